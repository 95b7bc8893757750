/*
 * Works out the thermal transmittance Uw of a window component from the glass, frame and panel
 * data in its database row. CalcolaTrasmittanzaInfisso refreshes the panel transmittances from the
 * archive, computes one window or two in series and writes the results to the row, while
 * TrasmittanzaInfissoAlleMisure answers for another size and leaves the row as it is. Both end in
 * the same area-weighted formula. The glass, frame and spacer coefficients, and the gap resistance
 * of a double window, must already be in the row.
 */
#include "calc/routines/base/archivi_calcolo.h"
#include "calc/routines/base/codici_errore.h"
#include "calc/routines/windows/componenti_infisso.h"
#include "calc/routines/windows/geometria_infisso.h"
#include "calc/routines/envelope/leggi_parametro_edificio_riferimento.h"
#include "common/numbers.h"
#include "common/physics/cursori.h"
#include "project/document/errori_calcolo.h"

#include "platform/db/table.h"

#include <optional>

// Returns 0 both when the archive is absent and when it lacks the code, so the caller cannot tell
// these from a stored 0 and reports them alike. A closed archive table is opened here on first
// use.
double LeggiTrasmittanzaPannelloOpaco(const QString &codice, const ArchiviCalcolo &archivi)
{
    if (!archivi.struttureVerticali)
        return 0.0;
    ApriSeChiusa(*archivi.struttureVerticali);
    if (!archivi.struttureVerticali->locate(QStringLiteral("CODICE"), codice))
        return 0.0;
    return archivi.struttureVerticali->field(QStringLiteral("TRASMITTANZA")).asDouble();
}

namespace {

// Areas (m²) and edges (m) of one window.
struct Superfici {
    // Filled by position from the row in SuperficiFinestra and from the geometry in
    // TrasmittanzaInfissoAlleMisure, so a change of order here must be made in both lists.
    double ag = 0, af = 0, ap = 0, pg = 0, pp = 0;
};

Superfici SuperficiFinestra(db::Table &infisso, int finestra)
{
    const auto v = [&](const char *nome) { return infisso.field(CampoFinestra(nome, finestra)).asDouble(); };
    return {v("SUPERFICIEVETRO"), v("SUPERFICIETELAIO"), v("SUPERFICIEOPACO"), v("PERIMETROVETRO"), v("PERIMETROOPACO")};
}

// Area-weighted Uw of one window, the opaque panel counted when it has U, edge and area;
// nothing when the window has neither glass nor frame.
std::optional<double> TrasmittanzaFinestra(db::Table &infisso, int finestra, const Superfici &s)
{
    const auto v = [&](const char *nome) { return infisso.field(CampoFinestra(nome, finestra)).asDouble(); };
    // Keeps the divisions below from a zero area; an opaque panel alone does not make a window.
    if (s.ag + s.af == 0)
        return std::nullopt;
    const double up = v("COEFTRASMITTANZAOPACO");
    // With 1.2 m² of glass at 1.1, 0.4 m² of frame at 1.6 and 4.4 m of spacer at 0.06, the losses
    // are 1.32 + 0.64 + 0.264 = 2.224 W/K, and over 1.6 m² Uw is 1.39.
    const double perdite = v("COEFTRASMITTANZAVETRO") * s.ag + v("COEFTRASMITTANZATELAIO") * s.af
                           + v("TRASMITTANZADISTANZIAVETRO") * s.pg;
    // A panel that fails this test is left out of the losses and of the area alike, so it does not
    // lower Uw by adding area without loss.
    if (up > 0 && s.pp > 0 && s.ap > 0)
        return (perdite + up * s.ap + v("TRASMITTANZADISTANZIAOPACO") * s.pp) / (s.af + s.ag + s.ap);
    return perdite / (s.af + s.ag);
}

std::optional<double> TrasmittanzaFinestra(db::Table &infisso, int finestra)
{
    return TrasmittanzaFinestra(infisso, finestra, SuperficiFinestra(infisso, finestra));
}

double Reciproco(double x)
{
    return x != 0 ? 1.0 / x : 0.0;
}

void SegnalaErrore(db::Table *errori, db::Table &infisso, const QString &motivo)
{
    if (!errori)
        return;
    AggiungiErroreCalcolo(*errori,
                          QStringLiteral("Il componente finestrato [%1] %2: impossibile calcolarne la trasmittanza")
                              .arg(infisso.field(QStringLiteral("CODICE")).asString(), motivo),
                          int(infisso.field(QStringLiteral("IDUNICO")).asInteger()),
                          QLatin1String(kCodiceErroreElemento));
}

} // namespace

std::optional<double> TrasmittanzaInfissoAlleMisure(db::Table &infisso, double larghezza, double altezza)
{
    const auto campo = [&infisso](const char *nome) { return infisso.field(QLatin1String(nome)); };
    // No answer for rows whose Uw does not come from the single-window formula, or for a size that
    // is not positive.
    if (!campo("INFISSOCALCOLATO").asBool() || campo("INFISSODOPPIO").asBool() || campo("TIPOCALCOLOTELAIO").asInteger() == 3
        || larghezza <= 0 || altezza <= 0)
        return std::nullopt;
    // The other dimensions stay those of the row; width and height are in mm, as the divisions by
    // 1e6 and 1000 below show.
    DimensioniInfisso d = LeggiDimensioniInfisso(kFinestraInterna, infisso);
    d.larghezza = larghezza;
    d.altezza = altezza;
    const GeometriaInfisso g = CalcolaGeometria(d);
    // each value as its field keeps it, so that the size the row holds gives the row's own Uw
    const auto conservato = [&infisso](const QString &nome, double v) {
        const db::Field f = infisso.field(nome);
        return f.def().type == db::FieldType::BCD ? ArrotondaDecimali(f.def().size, v) : v;
    };
    const auto delCampo = [&](const char *nome, double v) { return conservato(CampoFinestra(nome, kFinestraInterna), v); };
    const std::optional<double> uw = TrasmittanzaFinestra(
        infisso, kFinestraInterna,
        {delCampo("SUPERFICIEVETRO", g.areaVetro / 1e6), delCampo("SUPERFICIETELAIO", g.areaTelaio / 1e6),
         delCampo("SUPERFICIEOPACO", g.areaOpaco / 1e6), delCampo("PERIMETROVETRO", g.perimetroVetro / 1000),
         delCampo("PERIMETROOPACO", g.perimetroOpaco / 1000)});
    if (!uw)
        return std::nullopt;
    return conservato(QStringLiteral("CONDUTTIVITATERMICA"), *uw);
}

double CalcolaTrasmittanzaInfisso(db::Table &infisso, const QString &suffisso, bool posta, double h1, double h2,
                                  const ArchiviCalcolo &archivi, db::Table *errori)
{
    const auto campo = [&infisso](const QString &nome) { return infisso.field(nome); };
    infisso.edit();
    for (const int finestra : {kFinestraInterna, kFinestraEsterna}) {
        const QString codice = campo(CampoFinestra("CODICEPANNELLOOPACO", finestra)).asString();
        const double u = codice.isEmpty() ? 0.0 : LeggiTrasmittanzaPannelloOpaco(codice, archivi);
        if (!codice.isEmpty() && u <= 0 && errori)
            AggiungiErroreCalcolo(*errori,
                                  QStringLiteral("Il componente finestrato [%1] ha il pannello opaco [%2] che non è "
                                                 "nell'archivio delle strutture verticali (o non ne ha la trasmittanza)")
                                      .arg(infisso.field(QStringLiteral("CODICE")).asString(), codice),
                                  int(infisso.field(QStringLiteral("IDUNICO")).asInteger()),
                                  QLatin1String(kCodiceErroreElemento));
        // Must be written before TrasmittanzaFinestra runs, which reads it back from the row. A
        // missing panel gives 0, which drops it from the weighting.
        campo(CampoFinestra("COEFTRASMITTANZAOPACO", finestra)).setDouble(u);
    }
    const db::Field trasmissione = campo(QStringLiteral("TRASMISSIONESOLARETOTALE"));
    trasmissione.setDouble(suffisso.isEmpty() ? campo(QStringLiteral("TRASMISSIONESOLAREVETRO")).asDouble()
                                              : LeggiTrasmissioneSolareRiferimento(archivi.parametriRiferimento));

    const db::Field uw = campo(QStringLiteral("CONDUTTIVITATERMICA"));
    if (campo(QStringLiteral("INFISSODOPPIO")).asBool()) {
        const std::optional<double> interna = TrasmittanzaFinestra(infisso, kFinestraInterna);
        const std::optional<double> esterna = TrasmittanzaFinestra(infisso, kFinestraEsterna);
        // Without an inner window no solar gain is kept, whatever the outer one gives.
        if (!interna)
            trasmissione.setDouble(0.0);
        campo(QStringLiteral("TRASMITTANZATOTALEINFISSO")).setDouble(interna.value_or(0.0));
        campo(QStringLiteral("TRASMITTANZATOTALEINFISSOEXT")).setDouble(esterna.value_or(0.0));
        // the two windows in series, less the surface resistances between them
        const double r = Reciproco(esterna.value_or(0.0)) - Reciproco(h1)
                         + campo(QStringLiteral("RESISTENZAINTERCAPEDINEINFISSO")).asDouble() - Reciproco(h2)
                         + Reciproco(interna.value_or(0.0));
        // With Uw 2.5 outside and 2.0 inside, h1 25, h2 8 and a gap of 0.18, r is 0.4 - 0.04 +
        // 0.18 - 0.125 + 0.5 = 0.915 and the total Uw 1.09. A window without a value adds 0 to r.
        if (r > 0) {
            uw.setDouble(1.0 / r);
        } else {
            uw.setDouble(0.0);
            SegnalaErrore(errori, infisso, QStringLiteral("è un infisso doppio con resistenza termica totale nulla"));
        }
    } else if (const std::optional<double> u = TrasmittanzaFinestra(infisso, kFinestraInterna)) {
        // With type 3 the transmittance already in the row is kept and returned, here and in the
        // branch below.
        if (campo(QStringLiteral("TIPOCALCOLOTELAIO")).asInteger() != 3)
            uw.setDouble(*u);
    } else {
        trasmissione.setDouble(0.0);
        if (campo(QStringLiteral("TIPOCALCOLOTELAIO")).asInteger() != 3) {
            uw.setDouble(0.0);
            SegnalaErrore(errori, infisso, QStringLiteral("non ha superficie di vetro né di telaio"));
        }
    }
    // Without posta the row stays in edit and the caller has to post it.
    if (posta)
        infisso.post();
    return uw.asDouble();
}
