/*
 * Divides the July value of one cooling result row by the floor area, and returns no value, rather
 * than 0, when an input is lacking.
 */
#include "certificates/documents/area_solare_estiva.h"

#include "calc/routines/results/risultati_mensili.h"
#include "certificates/documents/contesto_certificato.h"
#include "common/months.h"

std::optional<double> AreaSolareEstivaDelCalcolo(db::Table &rfc, qint64 zona, double area)
{
    if (!rfc.active() || area <= 0
        || !rfc.locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE;IDIMPIANTO"), {zona, 7, kImpiantoNessuno}))
        return std::nullopt;
    // Months count from 0, so index 6 is July; a mapped column of 0 means that the results have no
    // July.
    const int luglio = MappaColonneMesiRisultati(rfc)[6];
    if (luglio == 0)
        return std::nullopt;
    return rfc.field(ColonnaMese(luglio, QString())).asDouble() / area;
}

std::optional<double> AreaSolareEstivaDelCalcolo(ContestoCertificato &c)
{
    return AreaSolareEstivaDelCalcolo(c.DBISAMTableVERIFICHEMENSILIRFCTEMP, c.nIDUnicoZona,
                                      c.Campo(QStringLiteral("SUPERFICIEUTILE")).asDouble());
}
