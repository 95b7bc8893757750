/*
 * Finds the orientation's row by its upper-cased name and reads its coefficient; a closed table is
 * not opened here.
 */
#include "calc/routines/coefficiente_orientamento.h"

#include "project/pratica.h"

double LeggiCoefficienteOrientamento(const QString &orientamento, Pratica &pratica)
{
    db::Table &t = pratica.DBISAMTableORIENTAMENTO;
    if (!t.active() || !t.locate(QStringLiteral("ORIENTAMENTO"), orientamento.toUpper()))
        return 0.0;
    return t.field(QStringLiteral("VALORE")).asDouble();
}
