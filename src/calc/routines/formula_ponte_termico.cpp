#include "calc/routines/formula_ponte_termico.h"

#include "common/formula/expression.h"
#include "common/number_format.h"
#include "platform/db/table.h"

namespace {

// Two decimals with the program's separator and no thousands grouping, which the
// evaluator would not read; a negative value in brackets so that "2-VAR1" stays a formula.
QString TestoVariabile(double valore)
{
    QString testo = QString::number(valore, 'f', 2);
    testo.replace(u'.', FormatoNumeriProgramma().separatoreDecimale);
    return valore < 0 ? QLatin1Char('(') + testo + QLatin1Char(')') : testo;
}

} // namespace

double CalcolaValoreFormulaPonteTermico(db::Table &ponte)
{
    QString formula = ponte.field(QStringLiteral("FORMULAPT")).asString();
    if (formula.isEmpty())
        return 0.0;
    for (int n = 1; n <= 3; ++n) {
        const QString numero = QString::number(n);
        if (ponte.field(QStringLiteral("DESCPTVAR") + numero).asString().isEmpty())
            continue;
        formula.replace(QStringLiteral("VAR") + numero,
                        TestoVariabile(ponte.field(QStringLiteral("FORMULAPTVAR") + numero).asDouble()));
    }
    if (!ponte.field(QStringLiteral("PTVALIDO")).asBool())
        return 0.0;
    const EsitoEspressione esito = ValutaEspressione(formula);
    return esito.errore() ? 0.0 : esito.valore;
}
