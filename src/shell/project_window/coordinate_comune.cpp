/*
 * Copies a municipality's position into the site's row, posts it, then hands over to the climate
 * routine and returns its result. Both early exits come before the first write, so an empty result
 * means DATI kept its values.
 */
#include "shell/project_window/coordinate_comune.h"

#include "calc/routines/base/gestori_sospesi.h"
#include "project/archives/comuni.h"
#include "project/document/pratica.h"

std::optional<EsitoDatiClimatici> PrelevaCoordinateComune(Pratica &pratica, const SeguitiDatiClimatici &seguiti)
{
    db::Table &dati = pratica.DBISAMTableDATI;
    db::Table &comuni = pratica.DBISAMTableDATICOMUNI;
    if (!dati.active() || dati.isEmpty() || !comuni.active())
        return std::nullopt;
    // Lives until the function returns, so it covers the climate routine as well as the copying.
    const GestoriSospesi sospesi(dati, {"COMUNE", "T_MEZZIMESI_CALCOLATE", "ADDUTTANZAEXTSTRUTTURE",
                                        "ADDUTTANZAEXTINFISSI", "TEMPERATURA", "FASCIASOLARE", "LATITUDINEGRADI",
                                        "LATITUDINEPRIMI", "LONGITUDINEGRADI", "LONGITUDINEPRIMI", "ALTITUDINE"});
    if (!CercaComune(comuni, dati.field(QStringLiteral("COMUNE")).asString(), dati.field(QStringLiteral("SIGLA")).asString()))
        return std::nullopt;
    // An edit already open is continued, and its pending changes are posted together with the
    // coordinates.
    if (!dati.editing())
        dati.edit();
    for (const char *c : {"ALTITUDINE", "LATITUDINEGRADI", "LATITUDINEPRIMI", "LONGITUDINEGRADI", "LONGITUDINEPRIMI"})
        dati.field(QLatin1String(c)).setValue(comuni.field(QLatin1String(c)).value());
    // Seconds are zeroed so that those of the former site do not add to the new degrees and
    // minutes.
    dati.field(QStringLiteral("LATITUDINESECONDI")).setInteger(0);
    dati.field(QStringLiteral("LONGITUDINESECONDI")).setInteger(0);
    dati.post();
    return CalcolaDatiClimaticiComune(pratica, QStringLiteral("SIGLA"), seguiti);
}
