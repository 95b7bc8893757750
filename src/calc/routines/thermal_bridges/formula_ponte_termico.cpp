/*
 * Turns the formula and validity texts of a bridge into numbers. Both go through the same
 * substitution of VAR1 to VAR3 before they reach the evaluator, so a formula and its ranges see
 * the same rounded variables. The functions only read the bridge row; storing the outcome is left
 * to the caller.
 */
#include "calc/routines/thermal_bridges/formula_ponte_termico.h"

#include "common/formula/expression.h"
#include "common/number_format.h"
#include "common/numbers.h"
#include "platform/db/table.h"

QString SostituisciVariabiliPonteTermico(db::Table &ponte, const QString &testo)
{
    QString risultato = testo;
    for (int n = 1; n <= 3; ++n) {
        const QString numero = QString::number(n);
        // A variable without a description is unused, and its placeholder stays in the text as it
        // is.
        if (ponte.field(QStringLiteral("DESCPTVAR") + numero).asString().isEmpty())
            continue;
        // The value is rounded before its sign is tested: 0.456 is written with 0.46, and -1.5
        // turns "2-VAR1" into "2-(-1,50)" where the separator is a comma.
        const double v = ArrotondaDecimali(2, ponte.field(QStringLiteral("FORMULAPTVAR") + numero).asDouble());
        QString scritto = QString::number(v, 'f', 2);
        scritto.replace(u'.', FormatoNumeriProgramma().separatoreDecimale);
        if (v < 0.0)
            scritto = u'(' + scritto + u')';
        risultato.replace(QStringLiteral("VAR") + numero, scritto);
    }
    return risultato;
}

ValoreFormulaPonte ValutaFormulaPonte(db::Table &ponte)
{
    const QString testo = SostituisciVariabiliPonteTermico(ponte, ponte.field(QStringLiteral("FORMULAPT")).asString());
    const EsitoEspressione esito = ValutaEspressione(testo);
    ValoreFormulaPonte v;
    v.valore = esito.valore;
    if (esito.errore())
        v.errore = esito.messaggio.isEmpty() ? QStringLiteral("Errore: testo non valido alla posizione %1")
                                                   .arg(esito.posizioneErrore)
                                             : esito.messaggio;
    return v;
}

ValiditaPonte LeggiValiditaPonte(db::Table &ponte, const QString &validita)
{
    // The text "0,05<VAR1>0,3" with VAR1 at 0.4 splits into 0.05, 0.4 and 0.3, which is out of
    // range. Without '<' the whole text is taken as the lower bound and the middle stays empty.
    const int minore = validita.indexOf(u'<');
    const int maggiore = validita.indexOf(u'>');
    const QString inferiore = minore < 0 ? validita : validita.left(minore);
    const QString superiore = maggiore < 0 ? QString() : validita.mid(maggiore + 1);
    QString centro;
    if (minore >= 0) {
        const int fine = validita.indexOf(u'>', minore + 1);
        if (fine >= 0)
            centro = validita.mid(minore + 1, fine - minore - 1);
    }
    ValiditaPonte v;
    // The bounds are evaluated as written, so a placeholder works only in the middle part.
    v.inferiore = ValutaEspressione(inferiore).valore;
    v.superiore = ValutaEspressione(superiore).valore;
    v.valore = ValutaEspressione(SostituisciVariabiliPonteTermico(ponte, centro)).valore;
    return v;
}

bool VerificaValiditaPonte(db::Table &ponte)
{
    // Stops at the first range that is not respected; a text whose bounds both evaluate to 0 sets
    // no limit.
    for (int k = 1; k <= 3; ++k)
        if (!LeggiValiditaPonte(ponte, ponte.field(QStringLiteral("VALIDITAPT") + QString::number(k)).asString())
                 .rispettata())
            return false;
    return true;
}
