#include "calc/routines/leggi_coefficiente_orientamento.h"

#include "common/physics/cursori.h"

#include "platform/db/table.h"

double LeggiCoefficienteOrientamento(const QString &orientamento, db::Table *tabella)
{
    if (!tabella)
        return 0.0;
    ApriSeChiusa(*tabella);
    if (!tabella->locate(QStringLiteral("ORIENTAMENTO"), orientamento.toUpper()))
        return 0.0;
    return tabella->field(QStringLiteral("VALORE")).asDouble();
}
