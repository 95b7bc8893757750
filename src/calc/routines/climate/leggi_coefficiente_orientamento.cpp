/*
 * Looks up an orientation's coefficient by name. The Pratica overload hands the project's own
 * table to the pointer overload, which does the search and leaves the cursor on the row found.
 */
#include "calc/routines/climate/leggi_coefficiente_orientamento.h"

#include "common/physics/cursori.h"

#include "platform/db/table.h"
#include "project/document/pratica.h"

double LeggiCoefficienteOrientamento(const QString &orientamento, db::Table *tabella)
{
    // A closed table is given up only when it has no database either; otherwise it goes on to
    // ApriSeChiusa.
    if (!tabella || (!tabella->active() && !tabella->database()))
        return 0.0;  // a project without its orientation table
    ApriSeChiusa(*tabella);
    if (!tabella->locate(QStringLiteral("ORIENTAMENTO"), orientamento.toUpper()))
        return 0.0;
    return tabella->field(QStringLiteral("VALORE")).asDouble();
}

double LeggiCoefficienteOrientamento(const QString &orientamento, Pratica &pratica)
{
    return LeggiCoefficienteOrientamento(orientamento, &pratica.DBISAMTableORIENTAMENTO);
}
