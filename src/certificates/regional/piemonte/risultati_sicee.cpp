/*
 * Reads single figures from the in-memory tables of the last calculation and scales totals to the
 * sheet's area or volume. Both readers go through ApriRisultatiSICEE, which opens a local cursor
 * only when the table exists, so a project without results yields default values and no error.
 */
#include "certificates/regional/piemonte/risultati_sicee.h"

#include "platform/db/database.h"
#include "platform/db/table.h"
#include "project/document/pratica.h"
#include "project/schema/memoria.h"

namespace {

// The result table when the last calculation made it; nothing otherwise.
bool ApriRisultatiSICEE(db::Table &tabella, Pratica &pratica, const char *prefisso)
{
    const QString nome = schema::NomeTabellaRisultati(QLatin1String(prefisso), pratica.NomeComponente());
    if (!db::Database::memory()->tableExists(nome))
        return false;
    tabella.setDatabase(db::Database::memory());
    tabella.setTableName(nome);
    tabella.open();
    return true;
}

} // namespace

double ValoriSICEE::PerUnita(double totale) const
{
    // 5000 kWh on an SU of 100 give 50 for class "E1"; for another class with a Vz of 400 they
    // give 12.5.
    const double divisore = Residenziale() ? SU : Vz;
    return divisore != 0 ? totale / divisore : 0;
}

RigaLeggeSICEE LeggiVerificaSICEE(Pratica &pratica, const QString &tipo)
{
    db::Table legge;
    RigaLeggeSICEE riga;
    // The order of the two tests matters: locate runs only on a table that has been opened.
    if (!ApriRisultatiSICEE(legge, pratica, schema::prefisso::VERIFICALEGGE)
        || !legge.locate(QStringLiteral("TIPOCALCOLO"), tipo))
        return riga;
    riga.presente = true;
    riga.calcolato = legge.field(QStringLiteral("CALCOLATO")).asDouble();
    riga.limite = legge.field(QStringLiteral("LIMITE")).asDouble();
    return riga;
}

double TotaleZonaSICEE(Pratica &pratica, qint64 zona, int ordine, bool raffrescamento)
{
    db::Table mensili;
    if (!ApriRisultatiSICEE(mensili, pratica, raffrescamento ? schema::prefisso::VERIFICARFC : schema::prefisso::VERIFICA)
        || !mensili.locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE"), {zona, ordine}))
        return 0;
    // 360 MJ become 100 kWh.
    return mensili.field(QStringLiteral("TOTALE")).asDouble() / 3.6;
}
