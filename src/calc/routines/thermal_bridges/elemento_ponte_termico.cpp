/*
 * Computes a bridge's loss in a chain on the bridge row: Ψ, times the temperature difference,
 * times the length. With an element, its data and the temperatures of its room and boundary are
 * put on the bridge row first, because the chain reads its input from there. The results then go
 * back to the element, together with a loss per kelvin that is spread over the months. Without an
 * element the chain runs on the values already in the row and stops before the post.
 */
#include "calc/routines/thermal_bridges/elemento_ponte_termico.h"

#include "calc/routines/base/campi_calcolo.h"
#include "calc/routines/base/contesto_calcolo.h"
#include "calc/routines/thermal_bridges/formula_ponte_termico.h"
#include "calc/routines/base/letture_memorizzate.h"
#include "calc/routines/envelope/temperature_confine.h"
#include "common/table_routines.h"

namespace {

double Psi(const ContestoCalcolo &contesto, db::Table &ponte, db::Table *elemento)
{
    // Without a formula, Ψ is the coupling coefficient less the loss of the two flanking parts:
    // 0.90 - (1.5 * 0.30 + 1.0 * 0.25) = 0.20.
    if (ponte.field(QStringLiteral("FORMULAPT")).asString().isEmpty())
        return LeggiCampo(ponte, QStringLiteral("COEFFICIENTELINEICO")) -
               (LeggiCampo(ponte, QStringLiteral("MISURAINTERNA1")) * LeggiCampo(ponte, QStringLiteral("TRASMITTANZAU1")) +
                LeggiCampo(ponte, QStringLiteral("MISURAINTERNA2")) * LeggiCampo(ponte, QStringLiteral("TRASMITTANZAU2")));

    const qint64 vano = elemento ? elemento->field(QStringLiteral("IDVANO")).asInteger() : 0;
    const QString nome = ponte.field(QStringLiteral("CODICE")).asString();
    // PTVALIDO is the stored outcome of the range check; the ranges are not evaluated again here,
    // so the flag must be up to date before the call.
    if (!ponte.field(QStringLiteral("PTVALIDO")).asBool()) {
        SegnalaErroreElemento(contesto,
                              QStringLiteral("Ponte termico [%1]: i valori delle variabili sono fuori dai limiti di "
                                             "validità della formula, trasmittanza lineica non calcolata")
                                  .arg(nome),
                              vano);
        return 0.0;
    }
    const ValoreFormulaPonte v = ValutaFormulaPonte(ponte);
    if (!v.errore.isEmpty())
        SegnalaErroreElemento(contesto,
                              QStringLiteral("Ponte termico [%1]: formula della trasmittanza lineica non valida (%2)")
                                  .arg(nome, v.errore),
                              vano);
    return v.valore;
}

} // namespace

void CalcolaElementoPonteTermico(const ContestoCalcolo &contesto, db::Table &ponte, db::Table *elemento,
                                 db::Table &edificio, double thetaE, db::Table &dati)
{
    // Pending changes of the archive row are posted first, then the row is opened again for the
    // results.
    if (!elemento)
        PostaSeInModifica(ponte);
    ponte.edit();

    TemperatureConfine lato;
    bool interno = false;
    // The copy has to come before Psi, which reads FORMULAPT, PTVALIDO and the transmittances from
    // the bridge row. COEFFICIENTELINEICO and the two internal measures are not copied, so they
    // remain the bridge's own.
    if (elemento) {
        CopiaCampi(*elemento, ponte,
                   {"TRASMITTANZAU1", "TRASMITTANZAU2", "LUNGHEZZAPONTE", "ORIENTAMENTO", "FORMULAPT", "FORMULAPTDESC",
                    "FORMULAPTVAR1", "FORMULAPTVAR2", "FORMULAPTVAR3", "DESCPTVAR1", "DESCPTVAR2", "DESCPTVAR3",
                    "VALIDITAPTDESC", "PTVALIDO"});
        interno = elemento->field(QStringLiteral("PARETEINTERNA")).asBool();
        // stored for the prints; the exposure does not enter a bridge's loss
        ponte.field(QStringLiteral("COEFFICIENTEESPOSIZIONE"))
            .setDouble(interno ? 0.0
                               : CoefficienteOrientamento(contesto.letture,
                                                          ponte.field(QStringLiteral("ORIENTAMENTO")).asString(),
                                                          contesto.orientamento));
        // When no zone temperature is found for the room, the one already in the bridge row stays
        // and is read back below.
        if (const auto ti =
                TemperaturaZonaDelVano(contesto.letture, edificio, elemento->field(QStringLiteral("IDVANO")).asInteger()))
            ponte.field(QStringLiteral("TEMPERATURAINTERNA")).setDouble(*ti);
        const double ti = LeggiCampo(ponte, QStringLiteral("TEMPERATURAINTERNA"));
        const ValoriMensili esterne = TemperatureEsterneMensili(contesto.letture, dati);
        // An internal element takes its other side from the zone or boundary type in CONFINE, any
        // other from outdoors; both also give the monthly differences used at the end.
        lato = interno ? TemperatureVersoConfine(ti, thetaE, elemento->field(QStringLiteral("CONFINE")).asInteger(),
                                                 edificio, esterne)
                       : TemperatureVersoEsterno(ti, thetaE, esterne);
        ponte.field(QStringLiteral("TEMPERATURAESTERNA")).setDouble(lato.esterna);
    }

    // Each step works on the value returned by the previous write. With Ψ = 0.2, 20 °C inside, -5
    // °C outside and a length of 3, the difference is 25, the unit loss 5 and the total 15.
    const double psi = ScriviCampo(ponte, QStringLiteral("TRASMITTANZALINEICA"), Psi(contesto, ponte, elemento));
    const double dt = ScriviCampo(ponte, QStringLiteral("DELTATEMPERATURE"),
                                  LeggiCampo(ponte, QStringLiteral("TEMPERATURAINTERNA")) -
                                      LeggiCampo(ponte, QStringLiteral("TEMPERATURAESTERNA")));
    const double unitaria = ScriviCampo(ponte, QStringLiteral("DISPERSIONEUNITARIA"), psi * dt);
    const double totale =
        ScriviCampo(ponte, QStringLiteral("DISPERSIONETOTALE"), unitaria * LeggiCampo(ponte, QStringLiteral("LUNGHEZZAPONTE")));
    if (!elemento)
        return;
    ponte.post();

    // Dividing the total by the difference gives the loss per kelvin, 15 / 25 = 0.6 in the same
    // example. A zero or negative difference gives 0, which avoids the division and also makes the
    // monthly losses 0.
    const double H = dt > 0.0 ? totale / dt : 0.0;
    // only what changed is written: an unchanged element is not posted
    AggiornaCampi(ponte, *elemento, {"COEFFICIENTEESPOSIZIONE", "TRASMITTANZALINEICA", "DISPERSIONEUNITARIA", "DISPERSIONETOTALE"});
    // Each month scales H by its own difference: 0.6 over 10 K gives 6.
    for (size_t m = 0; m < 12; ++m)
        AggiornaCampo(*elemento, CampoDispersioneMese(m), H * lato.differenze[m]);
    AggiornaCampo(*elemento, QStringLiteral("DISPERSIONE_PER_K"), H);
    PostaSeInModifica(*elemento);
}
