/*
 * Reads stored monthly result rows into series and writes them as the shared energy block. The
 * reader fills one series per quantity. The writer sends the twelve months and then the year
 * through one helper, so both parts carry the same elements in the same order.
 */
#include "certificates/xml/calculation_data/risultati_sottosistema.h"

#include "calc/routines/results/risultati_mensili.h"
#include "certificates/xml/writing/valori_xml.h"

SerieRisultati LeggiSerieRisultati(db::Table &risultati, int codice, qint64 voce, qint64 impianto, bool inKWh)
{
    SerieRisultati s;
    // The call fills `s.mesi` in place and returns the yearly value, so one read gives both halves
    // of the series.
    s.anno = LeggiRigaRisultatiMensili(risultati, QString(), codice, s.mesi, voce, inKWh, true, impianto);
    return s;
}

namespace {

// The five values of one period (0 to 11 a month, 12 the year).
void ScriviPeriodoSottosistema(ScritturaXML &scrittura, xml::Element nodo, const RisultatiSottosistema &r,
                               size_t periodo)
{
    // Period 12 lies past the last month, so it has to be turned into the yearly value before
    // `mesi` is indexed.
    const auto valore = [periodo](const SerieRisultati &s) { return periodo < 12 ? s.mesi[periodo] : s.anno; };
    const std::pair<const char *, const SerieRisultati *> voci[] = {
        {"fabbisogno", &r.fabbisogno}, {"energiaInIngresso", &r.energiaInIngresso}, {"perdite", &r.perdite},
        {"energiaElettrica", &r.energiaElettrica}, {"efficienza", &r.efficienza}};
    for (const auto &[nome, serie] : voci)
        ImpostaNumeroNodo(scrittura, nodo.appendChild(QLatin1String(nome)), valore(*serie), 2);
}

} // namespace

void ScriviRisultatiSottosistema(ScritturaXML &scrittura, xml::Element risultati, const RisultatiSottosistema &r)
{
    xml::Element mensili = risultati.appendChild(QStringLiteral("valoriMensili"));
    for (size_t m = 0; m < 12; ++m)
        ScriviPeriodoSottosistema(scrittura, mensili.appendChild(QStringLiteral("mese")), r, m);
    ScriviPeriodoSottosistema(scrittura, risultati.appendChild(QStringLiteral("valoriAnnuali")), r, 12);
}
