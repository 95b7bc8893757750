#include "certificates/documents/area_solare_estiva.h"

#include "calc/routines/results/risultati_mensili.h"
#include "certificates/documents/contesto_certificato.h"
#include "common/months.h"

std::optional<double> AreaSolareEstivaDelCalcolo(ContestoCertificato &c)
{
    db::Table &rfc = c.DBISAMTableVERIFICHEMENSILIRFCTEMP;
    const double area = c.Campo(QStringLiteral("SUPERFICIEUTILE")).asDouble();
    if (!rfc.active() || area <= 0
        || !rfc.locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE;IDIMPIANTO"), {c.nIDUnicoZona, 7, kImpiantoNessuno}))
        return std::nullopt;
    const int luglio = MappaColonneMesiRisultati(rfc)[6];
    if (luglio == 0)
        return std::nullopt;
    return rfc.field(ColonnaMese(luglio, QString())).asDouble() / area;
}
