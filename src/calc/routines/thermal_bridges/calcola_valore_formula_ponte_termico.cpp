#include "calc/routines/thermal_bridges/calcola_valore_formula_ponte_termico.h"

#include "calc/routines/thermal_bridges/formula_ponte_termico.h"
#include "platform/db/table.h"

double CalcolaValoreFormulaPonteTermico(db::Table &ponte)
{
    if (ponte.field(QStringLiteral("FORMULAPT")).asString().isEmpty())
        return 0.0;
    if (!ponte.field(QStringLiteral("PTVALIDO")).asBool())
        return 0.0;
    // A formula the evaluator cannot read whole has no value: never its partial result.
    const ValoreFormulaPonte v = ValutaFormulaPonte(ponte);
    return v.errore.isEmpty() ? v.valore : 0.0;
}
