/*
 * Computes one window row for one pass, real building or reference, and copies the results to the
 * project element it belongs to. CalcolaElementoInfisso sets the boundary first, then the parts of
 * the window, its transmittance, shading, sunlit area and losses, with later steps reading fields
 * that earlier ones left on the row. The row stays in edit throughout and is posted once, after
 * which the element is updated field by field. Without an element the row is computed from the
 * values it already holds.
 */
#include "calc/routines/windows/elemento_infisso.h"

#include "calc/routines/base/agganci_progetto.h"
#include "calc/routines/base/archivi_calcolo.h"
#include "calc/routines/envelope/calcola_extraflusso_elemento.h"
#include "calc/routines/climate/calcola_flusso_verso_cielo_mese.h"
#include "calc/routines/base/campi_calcolo.h"
#include "calc/routines/base/codici_errore.h"
#include "calc/routines/windows/componenti_infisso.h"
#include "calc/routines/envelope/leggi_fattore_btr.h"
#include "calc/routines/envelope/leggi_parametro_edificio_riferimento.h"
#include "calc/routines/windows/leggi_valore_mensile_orientamento.h"
#include "calc/routines/base/letture_memorizzate.h"
#include "calc/routines/windows/ombre_mancanti.h"
#include "calc/routines/windows/tapparelle.h"
#include "common/months.h"
#include "common/physics/appendice_d.h"
#include "common/physics/cursori.h"
#include "common/physics/elementi_progetto.h"
#include "project/document/errori_calcolo.h"

#include "platform/db/table.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

namespace {

constexpr double kAdduttanzaInternaInfissi = 7.7;  // without DATI

using Mensili = std::array<double, 12>;

// The monthly outdoor temperatures of DATI; the design temperature in every month without it.
Mensili TemperatureEsterne(LettureMemorizzate *letture, db::Table *dati, double temperaturaEsterna)
{
    if (dati)
        return TemperatureEsterneMensili(letture, *dati);
    Mensili t;
    t.fill(temperaturaEsterna);
    return t;
}

// The year that characters 2 to 5 of a pass suffix hold ("_2015"); 0 for the real building.
int AnnoRiferimento(const QString &suffisso)
{
    bool ok = false;
    const int anno = suffisso.mid(1, 4).toInt(&ok);
    return ok ? anno : 0;
}

// The spelling is compared exactly, so it needs the orientation as stored and not the upper-case
// copy made for the shading tables.
bool OrientamentoNord(const QString &orientamento)
{
    return orientamento == QLatin1String("Nord") || orientamento == QLatin1String("Nord Ovest")
           || orientamento == QLatin1String("Nord Est");
}

// Boundary of the element: sets TEMPERATURAESTERNA and ADDUTTANZAESTERNA of the window row
// and gives the monthly temperature differences.
Mensili ApplicaConfine(db::Table &infisso, db::Table &elemento, db::Table &edificio, int categoria, double he,
                       double temperaturaEsterna, double hiw, double ti, const Mensili &esterne)
{
    const auto campo = [&infisso](const char *nome) { return infisso.field(QLatin1String(nome)); };
    // An element that is not internal and has a category other than 21 and 22 keeps these zeros,
    // and its row's outside fields stay as they were.
    Mensili dt{};
    const auto versoEsterno = [&] {
        campo("ADDUTTANZAESTERNA").setDouble(he);
        campo("TEMPERATURAESTERNA").setDouble(temperaturaEsterna);
        for (int m = 0; m < 12; ++m)
            dt[m] = ti - esterne[m];
    };
    const bool interna = elemento.field(QStringLiteral("PARETEINTERNA")).asBool();
    if (interna && categoria != 22) {
        PosizioneRipristinata posizione(edificio);
        // The neighbour is looked up by key on the shared cursor, which goes back to its row when
        // the block ends. A missing neighbour, or one that is neither TIPO 1 nor 9, is treated as
        // the outdoors.
        const bool trovato = edificio.locate(QStringLiteral("IDUNICO"), elemento.field(QStringLiteral("CONFINE")).value());
        const int tipo = trovato ? int(edificio.field(QStringLiteral("TIPO")).asInteger()) : 0;
        if (tipo != 1 && tipo != 9) {
            versoEsterno();
        } else {
            const double oltre = edificio.field(QStringLiteral("TEMPERATURAINTERNA")).asDouble();
            campo("TEMPERATURAESTERNA").setDouble(oltre);
            if (tipo == 1) {
                dt.fill(ti - campo("TEMPERATURAESTERNA").asDouble());
            } else if (edificio.field(QStringLiteral("ZONANONRISCALDATA")).asBool()) {
                // Next to an unheated zone the monthly differences follow either the factor or the
                // zone's own monthly temperatures. With TIPOVALUTAZIONE 2, 20 inside, 5 outside
                // and a factor of 0.5 give 7.5 K.
                campo("ADDUTTANZAESTERNA").setDouble(he);
                const bool standard = edificio.field(QStringLiteral("TIPOVALUTAZIONE")).asInteger() == 2;
                const double btr = LeggiFattoreBtr(edificio.field(QStringLiteral("FATTOREBTRX")).asString());
                for (int m = 0; m < 12; ++m)
                    dt[m] = standard ? (ti - esterne[m]) * btr
                                     : ti - edificio.field(QStringLiteral("GLASER_TEMP_")
                                                           + QLatin1String(MesiAbbreviati[m])).asDouble();
            } else {
                // The other TIPO 9 neighbours count as 20 degrees whatever their stored
                // temperature, which this replaces.
                campo("ADDUTTANZAESTERNA").setDouble(hiw);
                campo("TEMPERATURAESTERNA").setDouble(20.0);
                dt.fill(ti - 20.0);
            }
        }
    } else if (categoria == 22) {
        // Both sides get the same temperature and conductance, so the window has no transmission
        // loss; the internal conductance must already be on the row.
        campo("ADDUTTANZAESTERNA").setDouble(campo("ADDUTTANZAINTERNA").asDouble());
        campo("TEMPERATURAESTERNA").setDouble(ti);
    } else if (categoria == 21) {
        versoEsterno();
    }
    return dt;
}

// Gap resistances of the glass kind and the glazing's Ug of one window.
void CalcolaVetri(db::Table &infisso, int finestra, double h1, double h2, const ArchiviCalcolo &archivi,
                  db::Table *errori)
{
    // The gaps come before the Ug, which is computed from the resistances on the row. A kind
    // outside the four names below fills no gap and goes straight to the Ug.
    const QString vetro = infisso.field(CampoFinestra("TIPOVETRO", finestra)).asString();
    const int primo = finestra == kFinestraInterna ? 1 : 3;
    const bool doppio = vetro == QLatin1String("Doppio") || vetro == QLatin1String("Doppio con pellicola riflettente");
    const bool triplo = vetro == QLatin1String("Triplo") || vetro == QLatin1String("Triplo con pellicola riflettente");
    if (doppio || triplo)
        CalcolaResistenzaIntercapedineVetro(primo, infisso, false, archivi, errori);
    if (triplo)
        CalcolaResistenzaIntercapedineVetro(primo + 1, infisso, false, archivi, errori);
    CalcolaTrasmittanzaVetro(infisso, finestra, false, h1, h2);
}

void CalcolaComponenti(db::Table &infisso, int finestra, double h1, double h2, const ArchiviCalcolo &archivi,
                       db::Table *errori)
{
    const int tipoVetro = int(infisso.field(QStringLiteral("TIPOCALCOLOVETRO")).asInteger());
    // Each part is computed only when the row asks for it; otherwise the values stored on the row
    // stand. The choice fields carry no "EXT", so one choice governs both windows of a double
    // window.
    if (infisso.field(QStringLiteral("INFISSOCALCOLATO")).asBool())
        CalcolaGeometriaInfisso(finestra, infisso, false);
    if (tipoVetro == 1)
        CalcolaPonteTermicoDistanziatore(finestra, infisso, false);
    // the frame by the standard's conventional surface conductances
    if (infisso.field(QStringLiteral("TIPOCALCOLOTELAIO")).asInteger() == 1)
        CalcolaTrasmittanzaTelaio(finestra, infisso, false, 8.0, 25.0, archivi, errori);
    if (tipoVetro == 1)
        CalcolaVetri(infisso, finestra, h1, h2, archivi, errori);
}

} // namespace

void CalcolaElementoInfisso(db::Table &infisso, db::Table *elemento, db::Table &edificio, double he,
                            double temperaturaEsterna, int latitudineGradi, int latitudinePrimi, db::Table *dati,
                            const ContestoElementi &contesto, const QString &suffisso, double b)
{
    // Without the archive set the gaps, frames and panels would all read as missing rows.
    if (!contesto.archivi)
        throw std::logic_error("CalcolaElementoInfisso senza gli archivi del calcolo");
    const ArchiviCalcolo &archivi = *contesto.archivi;
    const auto campo = [&infisso](const char *nome) { return infisso.field(QLatin1String(nome)); };
    const db::Field u = infisso.field(QStringLiteral("CONDUTTIVITATERMICA") + suffisso);

    const QString zonaClimatica =
        !suffisso.isEmpty() && dati ? dati->field(QStringLiteral("ZONACLIMA")).asString() : QString();
    infisso.edit();
    if (const int anno = AnnoRiferimento(suffisso)) {
        double riferimento =
            LeggiParametroEdificioRiferimento(archivi.parametriRiferimento, 5, anno, false, false, false, zonaClimatica);
        // Dividing by b makes U times b equal the table value: 1.8 with b 0.6 is stored as 3. A
        // zero b leaves the value as read.
        if (b != 0)
            riferimento /= b;
        u.setDouble(riferimento);
    }

    Mensili dtMensili{};
    bool versoEsterno = false;
    if (elemento) {
        const auto e = [elemento](const char *nome) { return elemento->field(QLatin1String(nome)); };
        const double hiw = dati ? dati->field(QStringLiteral("ADDUTTANZAINTINFISSI")).asDouble() : kAdduttanzaInternaInfissi;
        int categoria = 0;
        {
            PosizioneRipristinata posizione(edificio);
            categoria = CategoriaElemento(*elemento, &edificio);
        }
        // This governs the loss to the sky further down. An internal wall whose neighbour is
        // missing gets outdoor temperatures but not that loss.
        versoEsterno = categoria == 21 && !e("PARETEINTERNA").asBool();

        const QString orientamento = e("ORIENTAMENTO").asString();
        campo("ORIENTAMENTO").setString(orientamento);
        campo("COEFFICIENTEESPOSIZIONE")
            .setDouble(CoefficienteOrientamento(contesto.letture, orientamento, contesto.orientamento));
        // The obstruction angles and the curtain factor must be on the row before the shading and
        // sunlit area use them; the two shading factors copied here are recomputed later.
        for (const char *nome : {"OSTRUZIONIESTERNE", "AGGETTIORIZZONTALI", "AGGETTIVERTICALI", "FATTOREOMBREGGIATURA",
                                 "FOMBREGGIATURA_VCELESTE", "FATTORETENDAGGI"})
            campo(nome).setValue(e(nome).value());
        campo("LARGHEZZAINFISSO").setDouble(e("DIMENSIONE").asDouble() * 1000);
        campo("ALTEZZAINFISSO").setDouble(e("ALTEZZA").asDouble() * 1000);

        // The zone's temperature, read by key: the cursor stays where it is.
        if (const auto t = TemperaturaZonaDelVano(contesto.letture, edificio, e("IDVANO").asInteger()))
            campo("TEMPERATURAINTERNA").setDouble(*t);
        const double ti = campo("TEMPERATURAINTERNA").asDouble();
        // Must come before ApplicaConfine, which copies this field to the outside for category 22.
        campo("ADDUTTANZAINTERNA").setDouble(hiw);
        dtMensili = ApplicaConfine(infisso, *elemento, edificio, categoria, he, temperaturaEsterna, hiw, ti,
                                   TemperatureEsterne(contesto.letture, dati, temperaturaEsterna));
    }

    // Read back from the row, so that a window without an element goes through the same steps with
    // its own stored temperatures and sizes.
    campo("DELTATEMPERATURE").setDouble(campo("TEMPERATURAINTERNA").asDouble() - campo("TEMPERATURAESTERNA").asDouble());
    campo("SUPERFICIEINFISSO").setDouble(campo("ALTEZZAINFISSO").asDouble() * campo("LARGHEZZAINFISSO").asDouble() / 1e6);
    const double h1 = campo("ADDUTTANZAINTERNA").asDouble();
    const double h2 = campo("ADDUTTANZAESTERNA").asDouble();

    // The order matters: the joint glazing value needs the glass of both windows and the space
    // between them, and the whole-window transmittance comes last because it draws on the parts
    // computed before it.
    CalcolaComponenti(infisso, kFinestraInterna, h1, h2, archivi, contesto.errori);
    if (campo("INFISSODOPPIO").asBool()) {
        CalcolaComponenti(infisso, kFinestraEsterna, h1, h2, archivi, contesto.errori);
        CalcolaResistenzaIntercapedineInfisso(infisso, false, archivi, contesto.errori);
        CalcolaTrasmittanzaVetriInfissoDoppio(infisso, false, h1, h2);
    }
    CalcolaResistenzaAggiuntivaTapparelle(infisso, false);
    CalcolaTrasmittanzaInfisso(infisso, suffisso, false, h1, h2, archivi, contesto.errori);

    // the reference building's glazing faces east to west through south
    const QString orientamento = campo("ORIENTAMENTO").asString();
    // Any suffix counts here, not only one that holds a year. Such a window takes the reference
    // solar transmission and no curtains, while one facing north keeps its own values.
    const bool riferimento = !suffisso.isEmpty() && elemento && !OrientamentoNord(orientamento);
    campo("TRASMISSIONESOLARETOTALE")
        .setDouble(riferimento ? LeggiTrasmissioneSolareRiferimento(archivi.parametriRiferimento)
                               : campo("TRASMISSIONESOLAREVETRO").asDouble());

    TabelleAppendiceD appendice = archivi.appendiceD;
    const QString orientamentoOmbre = orientamento.toUpper();
    bool ombreMancanti = false;
    const AngoliOmbreggiamento angoli{campo("OSTRUZIONIESTERNE").asDouble(), campo("AGGETTIORIZZONTALI").asDouble(),
                                      campo("AGGETTIVERTICALI").asDouble()};
    // Both shading factors use the same angles and share one flag, so missing data is listed once
    // for the window.
    const auto ombre = [&](const QString &o) {
        return FattoreOmbreElemento(appendice, o, latitudineGradi, latitudinePrimi, 1, angoli, &ombreMancanti);
    };
    campo("FATTOREOMBREGGIATURA").setDouble(ombre(orientamentoOmbre));
    campo("FOMBREGGIATURA_VCELESTE").setDouble(ombre(QStringLiteral("DIFFUSA")));
    if (ombreMancanti && contesto.errori)
        AggiungiErroreCalcolo(*contesto.errori,
                              QStringLiteral("Il componente finestrato [%1]: ").arg(campo("CODICE").asString())
                                  + TestoOmbreMancanti(),
                              int(elemento ? elemento->field(QStringLiteral("IDVANO")).asInteger() : 0),
                              QLatin1String(kCodiceErroreElemento));

    const double aw = AreaComponenteFinestrato(infisso);
    // The share of glass in the window: 1.26 m² out of 1.8 m² is 0.7. Without area it is 0, and
    // the sunlit area is 0 as well.
    campo("FATTORETELAIO").setDouble(aw > 0 ? campo("SUPERFICIEVETRO").asDouble() / aw : 0.0);
    const db::Field soleggiata = campo("AREAEFFETTIVASOLEGGIATA");
    soleggiata.setDouble(campo("FATTORETELAIO").asDouble() * aw);
    double tende = 1.0;
    if (!riferimento && campo("FATTORETENDAGGI").asDouble() > 0) {
        const double f = LeggiValoreMensileOrientamento(orientamento, 1);
        // The curtain acts only on the fraction f: with f 0.5 and a factor of 0.6 the area is
        // multiplied by 0.5 + 0.3 = 0.8.
        tende = (1.0 - f) + f * campo("FATTORETENDAGGI").asDouble();
        soleggiata.setDouble(soleggiata.asDouble() * tende);
    }
    // A transmission of 0 leaves the area unscaled. For 1.26 m² of glass with curtains at 0.8 and
    // a transmission of 0.6 the result is about 0.605 m².
    if (campo("TRASMISSIONESOLARETOTALE").asDouble() > 0)
        soleggiata.setDouble(soleggiata.asDouble() * campo("TRASMISSIONESOLARETOTALE").asDouble());

    // design loss; closed shutters weigh the two transmittances by the time they are closed
    const bool regime192 = elemento && dati && RegimeLegislativo(contesto.letture, *dati) == 192;
    const double uw = u.asDouble();
    const double deltaT = campo("DELTATEMPERATURE").asDouble();
    const double esposizione = campo("COEFFICIENTEESPOSIZIONE").asDouble();
    double uEffettiva = uw;
    if (campo("CONSIDERATAPPARELLE").asBool()) {
        // The closed fraction is hours over 24 in the 192 regime, 12 giving 0.5, and the stored
        // FSHUT otherwise.
        const double fshut = regime192 ? campo("ORETAPPARELLE").asDouble() / 24.0 : campo("FSHUT").asDouble();
        uEffettiva = TrasmittanzaConChiusure(uw, campo("RESISTENZAAGGIUNTIVATAPP").asDouble(), fshut);
    }
    // Watts per square metre; the exposure coefficient enters only in the 192 regime. There a U of
    // 1.8 at 25 K with a coefficient of 1.1 gives 49.5, and 89.1 W over 1.2 by 1.5 m.
    campo("DISPERSIONEUNITARIA").setDouble((regime192 ? esposizione : 1.0) * uEffettiva * deltaT);
    const db::Field totale = campo("DISPERSIONETOTALE");
    totale.setDouble(campo("DISPERSIONEUNITARIA").asDouble() * campo("LARGHEZZAINFISSO").asDouble() / 1000
                     * campo("ALTEZZAINFISSO").asDouble() / 1000);
    // Taken before the sky loss is added, so the monthly losses hold transmission alone: 89.1 / 25
    // = 3.564 W/K, and 53.46 W in a month of 15 K. A zero design difference gives 0 in every
    // month.
    const double h = elemento && deltaT != 0 ? totale.asDouble() / deltaT : 0.0;

    const db::Field infrarossa = campo("DISPERSIONETOTINFRAROSSA");
    infrarossa.setDouble(0.0);
    if (versoEsterno) {
        // The outside resistance is 1 / he, so a conductance of zero is reported, when there is a
        // list, and the sky loss stays 0.
        if (he > 0) {
            const double x = CalcolaExtraflussoElemento(campo("EMISSIVITARADIAZIONIVETRI").asDouble(), aw, uEffettiva,
                                                        1.0 / he, 90.0, campo("FOMBREGGIATURA_VCELESTE").asDouble());
            infrarossa.setDouble(dati ? x * CalcolaFlussoVersoCieloMese(*dati, QStringLiteral("GEN")) : 0.0);
        } else if (contesto.errori) {
            AggiungiErroreCalcolo(*contesto.errori,
                                  QStringLiteral("Adduttanza esterna nulla: impossibile calcolare l'extraflusso verso "
                                                 "la volta celeste del componente finestrato [%1]")
                                      .arg(campo("CODICE").asString()),
                                  int(elemento->field(QStringLiteral("IDUNICO")).asInteger()),
                                  QLatin1String(kCodiceErroreElemento));
        }
        totale.setDouble(totale.asDouble() + infrarossa.asDouble());
    }
    infisso.post();

    if (!elemento)
        return;
    GestoriStaccati staccati(contesto.progetto ? &contesto.progetto->collegaGestoriElementi : nullptr);
    const auto e = [elemento](const char *nome) { return elemento->field(QLatin1String(nome)); };
    // Only what changed is written: an unchanged element is left out of edit. The element
    // keeps the area without the curtains.
    const bool senzaTende = !riferimento && tende > 0;
    // The sunlit area is held back from this loop when the curtain factor is to be divided out at
    // the end: 0.605 m² at 0.8 goes to the element as about 0.756, while the window row keeps the
    // reduced value. A reference window has its area copied here as it is.
    for (const char *nome : {"COEFFICIENTEESPOSIZIONE", "FATTOREOMBREGGIATURA", "FOMBREGGIATURA_VCELESTE",
                             "AREAEFFETTIVASOLEGGIATA", "DISPERSIONEUNITARIA", "DISPERSIONETOTALE",
                             "DISPERSIONETOTINFRAROSSA", "TRASMISSIONESOLARETOTALE"})
        if (!senzaTende || std::strcmp(nome, "AREAEFFETTIVASOLEGGIATA") != 0)
            AggiornaCampo(e(nome), campo(nome).value());
    AggiornaCampo(e("CENED_HT"), campo("CONDUTTIVITATERMICA").asDouble() * aw);
    AggiornaCampo(e("DIMENSIONE"), campo("LARGHEZZAINFISSO").asDouble() / 1000);
    AggiornaCampo(e("ALTEZZA"), campo("ALTEZZAINFISSO").asDouble() / 1000);
    for (size_t m = 0; m < 12; ++m)
        AggiornaCampo(*elemento, CampoDispersioneMese(m), h * dtMensili[m]);
    AggiornaCampo(e("DISPERSIONE_PER_K"), h);
    if (senzaTende)
        AggiornaCampo(e("AREAEFFETTIVASOLEGGIATA"), campo("AREAEFFETTIVASOLEGGIATA").asDouble() / tende);
}

// For a computed window the sum of the parts is used, which can differ from width times height.
// Only the internal or single window is measured.
double AreaComponenteFinestrato(db::Table &infisso)
{
    const auto area = [&](const char *campo) { return infisso.field(QLatin1String(campo)).asDouble(); };
    if (!infisso.field(QStringLiteral("INFISSOCALCOLATO")).asBool())
        return area("SUPERFICIEINFISSO");
    return area("SUPERFICIEVETRO") + area("SUPERFICIETELAIO") + area("SUPERFICIEOPACO");
}

// True only with a panel and no glass: a row whose areas are all 0 gives false. The external
// window counts only when INFISSODOPPIO is set, so leftover "EXT" values do not matter.
bool InfissoSenzaVetro(db::Table &infisso)
{
    const auto area = [&](const char *campo) { return infisso.field(QLatin1String(campo)).asDouble(); };
    const bool doppio = infisso.field(QStringLiteral("INFISSODOPPIO")).asBool();
    const bool vetro = area("SUPERFICIEVETRO") > 0 || (doppio && area("SUPERFICIEVETROEXT") > 0);
    const bool pannello = area("SUPERFICIEOPACO") > 0 || (doppio && area("SUPERFICIEOPACOEXT") > 0);
    return !vetro && pannello;
}
