#include "project/schema/tabelle_piccole.h"

#include "project/schema/layouts.h"

namespace schema {

namespace {

db::DatabasePtr create(const QString &directory, const char *table, const TableLayout &layout)
{
    return createTable(directory, QLatin1String(table), layout);
}

} // namespace

void CreaTabellaDETRAZIONI(const QString &d) { create(d, "DETRAZIONI", layouts::DETRAZIONI); }
void CreaTabellaSCHEDAINFORMATIVA(const QString &d) { create(d, "SCHEDAINFORMATIVA", layouts::SCHEDAINFORMATIVA); }
void CreaTabellaPDCPOTENZETERMICHE(const QString &d) { create(d, "PDCPOTENZETERMICHE", layouts::PDC); }
void CreaTabellaPDCPOTENZEAUX(const QString &d) { create(d, "PDCPOTENZEAUX", layouts::PDC); }
void CreaTabellaPDCCOP(const QString &d) { create(d, "PDCCOP", layouts::PDC); }
void CreaTabellaPDCPOTENZERESIDUE(const QString &d) { create(d, "PDCPOTENZERESIDUE", layouts::PDC); }
void CreaTabellaCOGENERATORI(const QString &d) { create(d, "COGENERATORI", layouts::COGENERATORI); }
void CreaTabellaCOGENCURVE(const QString &d) { create(d, "COGENCURVE", layouts::COGENCURVE); }
void CreaTabellaQUADROVENET(const QString &d) { create(d, "QUADROVENET", layouts::QUADROVENET); }
void CreaTabellaCONSUMI_DGN(const QString &d) { create(d, "CONSUMI_DGN", layouts::CONSUMI_DGN); }
void CreaTabellaTORARIE_DGN(const QString &d) { create(d, "TORARIE_DGN", layouts::TORARIE_DGN); }

void CreaTabellaGGESCLUSIONEIMPIANTI_DGN(const QString &d)
{
    const QString table = QStringLiteral("GGESCLUSIONEIMPIANTI_DGN");
    appendRecords(createTable(d, table, layouts::GGESCLUSIONEIMPIANTI_DGN), table, {
        {{"SERVIZIO", "RSC"}, {"<mese>", 0}},
        {{"SERVIZIO", "RFC"}, {"<mese>", 0}},
        {{"SERVIZIO", "ACS"}, {"<mese>", 0}},
    });
}

void CreaTabellaENEA(const QString &d)
{
    const QString table = QStringLiteral("ENEA");
    appendRecords(createTable(d, table, layouts::ENEA), table, {
        {{"TIPOBENEFICIARIO", 1}, {"TIPODATICATASTALI", 1}},
    });
}

} // namespace schema
