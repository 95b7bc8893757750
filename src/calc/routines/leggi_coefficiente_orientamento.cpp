/*
 * Finds the coefficient with a locate that moves the table's cursor; a result of 0 can also be a
 * stored value.
 */
#include "calc/routines/leggi_coefficiente_orientamento.h"

#include "platform/db/table.h"

double LeggiCoefficienteOrientamento(const QString &orientamento, db::Table *tabella)
{
    if (!tabella || !tabella->active())
        return 0.0;
    if (!tabella->locate(QStringLiteral("ORIENTAMENTO"), orientamento.toUpper()))
        return 0.0;
    return tabella->field(QStringLiteral("VALORE")).asDouble();
}
