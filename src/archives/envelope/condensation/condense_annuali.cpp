/*
 * Defines the columns and key order of the yearly condensation table once, for two ways of
 * creating it: on a cursor the caller owns, or as an object that drops the table when destroyed.
 * Both use the same fixed name in the memory database, so creating one replaces the other's table.
 */
#include "archives/envelope/condensation/condense_annuali.h"

#include "platform/db/database.h"

namespace {

std::vector<db::FieldDef> CampiCondenseAnnuali()
{
    using db::FieldType;
    return {{QStringLiteral("ORDINE"), FieldType::Integer, 0, {}},
            {QStringLiteral("TIPO"), FieldType::Integer, 0, {}},
            {QStringLiteral("AUTOINC"), FieldType::AutoInc, 0, {}},
            {QStringLiteral("MESE"), FieldType::Integer, 0, {}},
            {QStringLiteral("DESCRIZIONE"), FieldType::String, 30, {}},
            {QStringLiteral("CONDENSAMENSILE"), FieldType::Float, 0, {}},
            {QStringLiteral("CONDENSACUMULATA"), FieldType::Float, 0, {}},
            {QStringLiteral("CONDENSAMMISSIBILE"), FieldType::BCD, 3, {}},
            {QStringLiteral("GLASER"), FieldType::Graphic, 0, {}}};
}

// Within a month the interface rows come first, the total row (9999) last.
std::vector<db::IndexDef> IndiciCondenseAnnuali()
{
    // The monthly calculation searches by ORDINE and TIPO and sets ranges on ORDINE alone, so
    // these fields must stay first and in this order.
    return {{QString(), QStringLiteral("ORDINE;TIPO;AUTOINC"), true, true, false}};
}

} // namespace

void CreaTabellaCondenseAnnuali(db::Table &tabella)
{
    // The cursor lets go of its former table before that table may be dropped and made anew.
    tabella.close();
    const db::DatabasePtr memoria = db::Database::memory();
    tabella.setDatabase(memoria);
    tabella.setTableName(QLatin1String(NomeTabellaCondenseAnnuali));
    memoria->dropTableIfExists(QLatin1String(NomeTabellaCondenseAnnuali));
    memoria->createTable(QLatin1String(NomeTabellaCondenseAnnuali), CampiCondenseAnnuali(), IndiciCondenseAnnuali());
    tabella.open();
}

void EliminaTabellaSeEsiste(db::Table &tabella)
{
    // Database and name are taken before closing, as the drop below still needs them. A cursor
    // without either is just closed.
    const db::DatabasePtr database = tabella.database();
    const QString nome = tabella.tableName();
    tabella.close();
    if (database && !nome.isEmpty())
        database->dropTableIfExists(nome);
}

TabellaCondenseAnnuali::TabellaCondenseAnnuali()
    : TabellaLavoro(QLatin1String(NomeTabellaCondenseAnnuali), CampiCondenseAnnuali(), IndiciCondenseAnnuali())
{
}
