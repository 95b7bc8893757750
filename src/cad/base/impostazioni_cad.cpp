#include "cad/base/impostazioni_cad.h"

#include "cad/base/ini_file.h"
#include "cad/base/numeri.h"
#include "cad/base/testi.h"

#include <algorithm>
#include <numbers>

namespace cad {

namespace {

// A byte-sized setting: values outside 0 to 255 are brought to the nearest bound.
int byte(int valore) { return std::clamp(valore, 0, 255); }

// Bounds of the settings that size the work of one drawing step: a hand-edited file may say
// anything, and a value past them would make a regeneration endless.
constexpr int kMassimoLimiteTipoLinea = 1000000;
constexpr int kMassimoLimiteTratteggio = 100000;
constexpr int kMassimaSuddivisione = 9;

double numeroTesto(const IniFile &ini, const char *sezione, const char *chiave, double predefinito)
{
    const auto testo = ini.value(QLatin1String(sezione), QLatin1String(chiave));
    return testo ? ConvertiReale(*testo).value_or(predefinito) : predefinito;
}

}  // namespace

QString FormatoCoordinatePredefinito(int decimali)
{
    const QString uno = QStringLiteral("%.") + QString::number(decimali) + QLatin1Char('f');
    return uno + QStringLiteral(" , ") + uno;
}

std::optional<double> &IncrementoZoomSessione()
{
    static std::optional<double> incremento;
    return incremento;
}

double FattoreAngoli(int formatoAngoli)
{
    switch (formatoAngoli) {
    case 0: return std::numbers::pi / 200.0;
    case 2: return std::numbers::pi / 180.0;
    default: return 1.0;
    }
}

ImpostazioniCAD LeggiImpostazioniCAD(const IniFile &ini, const QString &cartellaTipi)
{
    const auto intero = [&ini](const char *s, const char *k, int d) {
        return ini.readInteger(QLatin1String(s), QLatin1String(k), d);
    };
    const auto booleano = [&ini](const char *s, const char *k, bool d) {
        return ini.readBool(QLatin1String(s), QLatin1String(k), d);
    };
    const auto reale = [&ini](const char *s, const char *k, double d) {
        return ini.readFloat(QLatin1String(s), QLatin1String(k), d);
    };
    const auto testo = [&ini](const char *s, const char *k, const QString &d) {
        return ini.readString(QLatin1String(s), QLatin1String(k), d);
    };

    ImpostazioniCAD i;
    i.DivisionBy0 = booleano("ENVIROMENT", "DivisionBy0", false);
    i.ScalaPunto = numeroTesto(ini, "PUNTO", "Scala", -1);
    i.TipoPunto = intero("PUNTO", "Tipo", 1);
    i.FileTipiLinea = TogliSpazi(testo("TIPOLINEA", "Nome", cartellaTipi + QStringLiteral("LINEE.LIN")));
    i.ScalaTipoLinea = numeroTesto(ini, "TIPOLINEA", "Scala", 1);
    i.LimiteTipoLinea = std::clamp(intero("TIPOLINEA", "Limite", 50000), 1, kMassimoLimiteTipoLinea);
    i.PrecisioneCerchio = std::clamp(numeroTesto(ini, "CERCHIO", "Precisione", 100), 1.0, 100.0);
    i.DecimaliAngoli = intero("ANGOLI", "Precisione", 3);
    i.FormatoAngoli = intero("UNITAMISURA", "FormatoAngoli", 1);
    i.Angoli.Fattore = FattoreAngoli(i.FormatoAngoli);
    i.Angoli.DirezioneZero = intero("UNITAMISURA", "DirezioneAngoli", 0);
    i.Angoli.Senso = intero("UNITAMISURA", "SensoAngoli", 0);
    i.DecimaliCoordinate = byte(intero("COORDINATE", "Precisione", 4));
    i.FormatoCoordinate = testo("COORDINATE", "Formato", FormatoCoordinatePredefinito(i.DecimaliCoordinate));
    i.AsseNordPrima = intero("COORDINATE", "Tipo", 0);
    i.QuotaDefault = numeroTesto(ini, "QUOTA", "Default", 0);
    i.LimiteTratteggio = std::clamp(intero("TRATTEGGIO", "Limite", 1000), 1, kMassimoLimiteTratteggio);
    i.FileTratteggi = TogliSpazi(testo("TRATTEGGIO", "Nome", cartellaTipi + QStringLiteral("TRATTI.PAT")));
    i.ScalaTratteggio = numeroTesto(ini, "TRATTEGGIO", "Scala", 1);
    i.FileFonte = TogliSpazi(testo("FONTE", "Nome", cartellaTipi + QStringLiteral("TXT.FNT")));
    i.AutosaveAbilitato = booleano("AUTOSAVE", "Abilitato", false);
    i.AutosaveIntervallo = byte(intero("AUTOSAVE", "Intervallo", 1));
    i.AutosaveProgressivo = booleano("AUTOSAVE", "Progressivo", false);
    i.IncrementoZoom = IncrementoZoomSessione().value_or(numeroTesto(ini, "ZOOM", "Incremento", 2));
    i.ColoreSfondo = intero("SFONDO", "Colore", 0);
    i.ColorePuntoControllo = intero("PUNTO_CONTROLLO", "Colore", 16711680);
    i.DisegnaPuntoTesti = booleano("PUNTOTESTI", "Disegnare", true);
    i.Rigenera = byte(intero("VARIE", "Rigenera", 1));
    i.CursoreACad = booleano("CURSOREACAD", "Attivare", false);
    i.Bozza = booleano("BOZZA", "Attivata", false);
    i.PolyPrecis = std::clamp(intero("ARROTONDAPOLY", "PolyPrecis", 4), 1, kMassimaSuddivisione);
    i.PolyArrotond = numeroTesto(ini, "ARROTONDAPOLY", "PolyArrotond", 0.5);
    i.Orto = booleano("ORTO", "Attivata", false);
    i.Griglia.Attivata = booleano("GRIGLIA", "Attivata", false);
    i.Griglia.xMin = reale("GRIGLIA", "xMin", 0);
    i.Griglia.yMin = reale("GRIGLIA", "yMin", 0);
    i.Griglia.xMax = reale("GRIGLIA", "xMax", 0);
    i.Griglia.yMax = reale("GRIGLIA", "yMax", 0);
    i.Griglia.Passo = reale("GRIGLIA", "Passo", 0);
    i.Snap = booleano("SNAP", "Attivata", false);
    i.Ucs.Attivo = booleano("UCS", "Attivata", false);
    i.Ucs.Rotazione = reale("UCS", "Rotazione", 0);
    i.Ucs.xOrigine = reale("UCS", "xOrigine", 0);
    i.Ucs.yOrigine = reale("UCS", "yOrigine", 0);
    i.Ucs.zOrigine = reale("UCS", "zOrigine", 0);
    i.Ucs.xScala = reale("UCS", "xScala", 1);
    i.Ucs.yScala = reale("UCS", "yScala", 1);
    i.Ucs.zScala = reale("UCS", "zScala", 1);
    return i;
}

}  // namespace cad
