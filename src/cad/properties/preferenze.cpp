/*
 * Carries the preferences between the drawing's settings and the values edited in the window, and
 * checks the fields typed as text. LeggiValoriPreferenze fills the values from the settings, the
 * folders and some keys read straight from the INI file. ApplicaPreferenze takes them back,
 * clamping numbers and passing texts through the Controlla functions, and only then writes
 * CAD.INI, mostly from the settings just stored. The coordinate format is one string in the
 * settings but three pieces in the window, so splitting and joining depend on the same number of
 * decimals.
 */
#include "cad/properties/preferenze.h"

#include "cad/base/ini_file.h"
#include "cad/base/messaggi.h"
#include "cad/base/numeri.h"
#include "cad/properties/passo_impostazioni.h"

#include <algorithm>
#include <cmath>

namespace cad {

namespace {

// For 3 this is "%.3f", both the text put into the format and the separator it is split on.
QString segnaposto(int precisione) { return QStringLiteral("%.") + QString::number(precisione) + QLatin1Char('f'); }

// A refused field has no value and a message; an accepted one has a value and an empty message, so
// callers can test Valore alone.
EsitoCampo errore(const char *messaggio) { return {std::nullopt, AssegnaTesto(QString::fromUtf8(messaggio))}; }

// Fifteen significant digits keep a typed decimal as it was: 0.1 stays "0.1", where 17 digits
// would show the binary remainder.
QString testoReale(double v) { return QString::number(v, 'g', 15); }

}  // namespace

const std::array<VoceColore, 3> &ColoriSfondoPreferenze()
{
    static const std::array<VoceColore, 3> voci = {{{"Nero", 0x000000}, {"Grigio", 0xC0C0C0}, {"Bianco", 0xFFFFFF}}};
    return voci;
}

const std::array<VoceColore, 8> &ColoriPuntoControlloPreferenze()
{
    // Red is in the lowest byte and blue in the highest, the reverse of the usual RRGGBB notation:
    // "Rosso" is 0x0000FF and "Blu" 0xFF0000.
    static const std::array<VoceColore, 8> voci = {{{"Nero", 0x000000},
                                                    {"Rosso", 0x0000FF},
                                                    {"Verde", 0x00FF00},
                                                    {"Blu", 0xFF0000},
                                                    {"Giallo", 0x00FFFF},
                                                    {"Azzurro", 0xFFFF00},
                                                    {"Magenta", 0xFF00FF},
                                                    {"Bianco", 0xFFFFFF}}};
    return voci;
}

// A colour that is not in the table selects entry 0, "Nero".
int IndiceColoreSfondo(int colore)
{
    const auto &v = ColoriSfondoPreferenze();
    for (std::size_t i = 0; i < v.size(); ++i)
        if (v[i].Colore == colore)
            return int(i);
    return 0;
}

// A colour that is not in the table selects entry 3, "Blu".
int IndiceColorePuntoControllo(int colore)
{
    const auto &v = ColoriPuntoControlloPreferenze();
    for (std::size_t i = 0; i < v.size(); ++i)
        if (v[i].Colore == colore)
            return int(i);
    return 3;
}

QString TestoRealePreferenze(double valore, int decimali)
{
    // Zero decimals does not round to a whole number here: a zoom step of 1.25 would become "1",
    // which ControllaFattoreZoom refuses. With 2 decimals, 1.5 gives "1.50".
    if (decimali <= 0)
        return testoReale(valore);
    return QString::number(valore, 'f', decimali);
}

ValoriPreferenze LeggiValoriPreferenze(const ContestoDisegno &ctx, const IniFile &ini)
{
    const ImpostazioniCAD &i = ctx.Impostazioni;
    ValoriPreferenze v;
    // Taken from the INI file, not from the settings; a missing key counts as on, and a value
    // other than 1 as off.
    v.Scroll = ini.readInteger(QStringLiteral("STRUMENTI"), QStringLiteral("Scroll"), 1) == 1;
    v.ColoreSfondo = i.ColoreSfondo;
    v.ColorePuntoControllo = i.ColorePuntoControllo;
    v.CursoreACad = i.CursoreACad;
    const int d = i.DecimaliCoordinate;
    v.Fattore = TestoRealePreferenze(i.IncrementoZoom, d);
    v.PuntoTesti = i.DisegnaPuntoTesti;
    v.FastRigen = i.Rigenera != 0;
    // An empty format is replaced by the default for the same number of decimals, so that the
    // split finds its placeholders.
    const auto pezzi = DividiFormatoCoordinate(
        i.FormatoCoordinate.isEmpty() ? FormatoCoordinatePredefinito(d) : i.FormatoCoordinate, d);
    v.Str1 = pezzi[0];
    v.Str2 = pezzi[1];
    v.Str3 = pezzi[2];
    v.Ordinamento = i.AsseNordPrima != 0 ? 1 : 0;
    v.Precisione = d;
    v.PrecisAngoli = i.DecimaliAngoli;
    const QString p = QStringLiteral("PROTOTIPI");
    // The keys count from 1, the array from 0.
    for (int k = 0; k < 3; ++k)
        v.Prototipi[std::size_t(k)] = ini.readString(p, QStringLiteral("Prototipo%1").arg(k + 1));
    v.ProtCad = ini.readString(p, QStringLiteral("Cad"));
    v.ChiedereProtCad = ini.readBool(p, QStringLiteral("ChiedereProtCad"), true);
    v.AutoSave = i.AutosaveAbilitato;
    v.Minuti = i.AutosaveIntervallo;
    v.Progressivo = i.AutosaveProgressivo;
    v.Limite = QString::number(i.LimiteTratteggio);
    v.LimiteTLinea = QString::number(i.LimiteTipoLinea);
    v.Quota = TestoRealePreferenze(i.QuotaDefault, d);
    v.PrecisCerchi = TestoRealePreferenze(i.PrecisioneCerchio, d);
    v.PrecisPolilinee = i.PolyPrecis;
    v.ArrotondPolilinee = TestoRealePreferenze(i.PolyArrotond, d);
    v.DDTriangoliImg = ctx.Cartelle.DDTriangoliImg;
    v.DDLargImg = ctx.Cartelle.DDLargImg;
    return v;
}

// Pieces "N=", " E=" and "" with 2 decimals give "N=%.2f E=%.2f".
QString ComponiFormatoCoordinate(const QString &s1, const QString &s2, const QString &s3, int precisione)
{
    const QString n = segnaposto(precisione);
    return s1 + n + s2 + n + s3;
}

std::array<QString, 3> DividiFormatoCoordinate(const QString &formato, int precisione)
{
    // value() answers an empty string past the end, so a format without a placeholder of this
    // precision comes back whole in the first piece with the other two empty. Anything after a
    // third placeholder is dropped.
    const QStringList pezzi = formato.split(segnaposto(precisione));
    return {pezzi.value(0), pezzi.value(1), pezzi.value(2)};
}

// Interprets only "%%" and "%.nf" instead of handing the text to printf, because the pieces around
// the numbers are free text: a "%s" typed there is copied as it stands and does not ask for an
// argument.
QString ApplicaFormatoCoordinate(const QString &formato, double primo, double secondo)
{
    QString uscita;
    const double valori[] = {primo, secondo};
    int usati = 0;
    for (int i = 0; i < formato.size(); ++i) {
        const QChar c = formato[i];
        if (c != QLatin1Char('%')) {
            uscita += c;
            continue;
        }
        if (i + 1 < formato.size() && formato[i + 1] == QLatin1Char('%')) {
            uscita += c;
            ++i;
            continue;
        }
        // "%.nf" with one or two digits
        int j = i + 1;
        if (j < formato.size() && formato[j] == QLatin1Char('.')) {
            int k = j + 1;
            // Stops after two digits, so "%.12f" is a placeholder while "%.123f" finds a digit
            // where the "f" should be and is copied as text.
            while (k < formato.size() && k < j + 3 && formato[k].isDigit())
                ++k;
            // At least one digit is required, and only two values exist: a third placeholder stays
            // in the output as text.
            if (k > j + 1 && k < formato.size() && formato[k] == QLatin1Char('f') && usati < 2) {
                // For "%.12f" at the start of the string, j is 1 and k is 4, so two characters are
                // taken from position 2: "12".
                const int decimali = formato.mid(j + 1, k - j - 1).toInt();
                uscita += QString::number(valori[usati++], 'f', decimali);
                // Leaves i on the "f"; the loop's increment then moves past it.
                i = k;
                continue;
            }
        }
        // A "%" that starts nothing known is copied alone, and the characters after it are read
        // normally.
        uscita += c;
    }
    return uscita;
}

// Goes through the same composing as the stored format, so the sample follows what is typed: "N=",
// " E=" and "" with 2 decimals show "N=33.33 E=33.33", and "%%" in a piece shows one percent sign.
QString EsempioCoordinate(const QString &s1, const QString &s2, const QString &s3, int precisione)
{
    return ApplicaFormatoCoordinate(ComponiFormatoCoordinate(s1, s2, s3, precisione), 33.333333, 33.333333);
}

EsitoCampo ControllaFattoreZoom(const QString &testo)
{
    const auto v = ConvertiReale(testo.trimmed());
    if (!v)
        return errore("Il fattore di zoom non è corretto");
    // Exactly 1 is refused as well, since such a factor would leave the view unchanged. Written as
    // a negation, the test also refuses a value that is not a number.
    if (!(*v > 1))
        return errore("Il fattore di zoom deve essere maggiore di uno");
    return {v, {}};
}

EsitoCampo ControllaLimite(const QString &testo)
{
    const auto v = ConvertiIntero(testo.trimmed());
    if (!v || *v <= 0)
        return errore("Il valore deve essere intero e maggiore di zero");
    // EsitoCampo carries a double for every kind of field; ApplicaPreferenze turns it back into an
    // int.
    return {double(*v), {}};
}

// Only the number format is checked: zero and negative heights are accepted.
EsitoCampo ControllaQuota(const QString &testo)
{
    const auto v = ConvertiReale(testo.trimmed());
    if (!v)
        return errore("La quota non è corretta");
    return {v, {}};
}

EsitoCampo ControllaPrecisioneCerchi(const QString &testo)
{
    const auto v = ConvertiReale(testo.trimmed());
    if (!v)
        return errore("La precisione non è corretta");
    if (!(*v > 0 && *v <= 100))
        return errore("La precisione deve essere compresa tra 1 e 100");
    return {v, {}};
}

EsitoCampo ControllaArrotondamento(const QString &testo)
{
    const auto v = ConvertiReale(testo.trimmed());
    if (!v)
        return errore("L'arrotondamento non è corretto");
    // Both ends are excluded, so 0 and 1 are refused and 0.5 passes.
    if (!(*v > 0 && *v < 1))
        return errore("L'arrotondamento deve essere compreso tra 0 e 1");
    return {v, {}};
}

// Does not report errors: a text that fails its check leaves the previous setting in place, so the
// window has to show the messages of the Controlla functions beforehand.
void ApplicaPreferenze(ContestoDisegno &ctx, const ValoriPreferenze &v)
{
    ImpostazioniCAD &i = ctx.Impostazioni;
    i.ColoreSfondo = v.ColoreSfondo;
    i.ColorePuntoControllo = v.ColorePuntoControllo;
    i.CursoreACad = v.CursoreACad;
    // Clamped before the format is composed, because the placeholders must carry the stored
    // precision: 9 becomes 6 and gives "%.6f".
    i.DecimaliCoordinate = std::clamp(v.Precisione, 0, 6);
    i.FormatoCoordinate = ComponiFormatoCoordinate(v.Str1, v.Str2, v.Str3, i.DecimaliCoordinate);
    i.AsseNordPrima = v.Ordinamento;
    i.AutosaveAbilitato = v.AutoSave;
    // With autosave off, the interval and the progressive flag keep their former values, which are
    // also the ones written to CAD.INI below.
    if (v.AutoSave) {
        i.AutosaveIntervallo = std::clamp(v.Minuti, 1, 250);
        i.AutosaveProgressivo = v.Progressivo;
    }
    if (const auto f = ControllaFattoreZoom(v.Fattore).Valore)
        i.IncrementoZoom = *f;
    IncrementoZoomSessione().reset();  // CAD.INI holds it from now on
    if (const auto l = ControllaLimite(v.Limite).Valore)
        i.LimiteTratteggio = int(*l);
    if (const auto l = ControllaLimite(v.LimiteTLinea).Valore)
        i.LimiteTipoLinea = int(*l);
    if (const auto q = ControllaQuota(v.Quota).Valore)
        i.QuotaDefault = *q;
    i.DecimaliAngoli = std::clamp(v.PrecisAngoli, 0, 6);
    if (const auto c = ControllaPrecisioneCerchi(v.PrecisCerchi).Valore)
        i.PrecisioneCerchio = *c;
    i.DisegnaPuntoTesti = v.PuntoTesti;
    i.Rigenera = v.FastRigen ? 1 : 0;
    i.PolyPrecis = std::clamp(v.PrecisPolilinee, 2, 9);
    // Kept outside the condition because the INI step needs to know again whether the text was
    // valid.
    const auto arrotondamento = ControllaArrotondamento(v.ArrotondPolilinee).Valore;
    if (arrotondamento)
        i.PolyArrotond = *arrotondamento;
    ctx.Cartelle.DDTriangoliImg = v.DDTriangoliImg;
    ctx.Cartelle.DDLargImg = v.DDLargImg;

    // The lambda works on references to locals, which is fine because ScriviCadIni calls it before
    // returning. It writes from `i` where a setting exists, so the file receives the clamped and
    // checked values.
    ScriviCadIni(ctx, [&](IniFile &ini) {
        ini.writeInteger(QStringLiteral("STRUMENTI"), QStringLiteral("Scroll"), v.Scroll ? 1 : 0);
        ini.writeInteger(QStringLiteral("SFONDO"), QStringLiteral("Colore"), i.ColoreSfondo);
        ini.writeInteger(QStringLiteral("PUNTO_CONTROLLO"), QStringLiteral("Colore"), i.ColorePuntoControllo);
        ini.writeBool(QStringLiteral("CURSOREACAD"), QStringLiteral("Attivare"), i.CursoreACad);
        const QString c = QStringLiteral("COORDINATE");
        ini.writeInteger(c, QStringLiteral("Precisione"), i.DecimaliCoordinate);
        ini.writeString(c, QStringLiteral("Formato"), i.FormatoCoordinate);
        ini.writeInteger(c, QStringLiteral("Tipo"), i.AsseNordPrima);
        const QString a = QStringLiteral("AUTOSAVE");
        ini.writeBool(a, QStringLiteral("Abilitato"), i.AutosaveAbilitato);
        ini.writeInteger(a, QStringLiteral("Intervallo"), i.AutosaveIntervallo);
        ini.writeBool(a, QStringLiteral("Progressivo"), i.AutosaveProgressivo);
        // Real numbers are stored with 15 digits, not with the decimals chosen for display.
        ini.writeString(QStringLiteral("ZOOM"), QStringLiteral("Incremento"), testoReale(i.IncrementoZoom));
        ini.writeInteger(QStringLiteral("TRATTEGGIO"), QStringLiteral("Limite"), i.LimiteTratteggio);
        ini.writeInteger(QStringLiteral("TIPOLINEA"), QStringLiteral("Limite"), i.LimiteTipoLinea);
        const QString p = QStringLiteral("PROTOTIPI");
        for (int k = 0; k < 3; ++k)
            ini.writeString(p, QStringLiteral("Prototipo%1").arg(k + 1), v.Prototipi[std::size_t(k)]);
        ini.writeString(p, QStringLiteral("Cad"), v.ProtCad);
        ini.writeBool(p, QStringLiteral("ChiedereProtCad"), v.ChiedereProtCad);
        ini.writeString(QStringLiteral("QUOTA"), QStringLiteral("Default"), testoReale(i.QuotaDefault));
        ini.writeInteger(QStringLiteral("ANGOLI"), QStringLiteral("Precisione"), i.DecimaliAngoli);
        ini.writeString(QStringLiteral("CERCHIO"), QStringLiteral("Precisione"), testoReale(i.PrecisioneCerchio));
        ini.writeBool(QStringLiteral("PUNTOTESTI"), QStringLiteral("Disegnare"), i.DisegnaPuntoTesti);
        ini.writeInteger(QStringLiteral("VARIE"), QStringLiteral("Rigenera"), i.Rigenera);
        const QString l = QStringLiteral("INTERNAZIONALE");
        // Writes back the value just read: an existing language stays as it is, and a missing key
        // is created with 0.
        ini.writeInteger(l, QStringLiteral("Lingua"), ini.readInteger(l, QStringLiteral("Lingua"), 0));
        const QString r = QStringLiteral("ARROTONDAPOLY");
        ini.writeInteger(r, QStringLiteral("PolyPrecis"), i.PolyPrecis);
        // A valid text is stored as typed, without outer spaces. An invalid one leaves an existing
        // key alone, and only when the key is missing is the current setting written.
        if (arrotondamento)
            ini.writeString(r, QStringLiteral("PolyArrotond"), v.ArrotondPolilinee.trimmed());
        else if (!ini.keyExists(r, QStringLiteral("PolyArrotond")))
            ini.writeString(r, QStringLiteral("PolyArrotond"), testoReale(i.PolyArrotond));
    });
}

}  // namespace cad
