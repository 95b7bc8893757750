/*
 * Picks one of three fixed texts by exact comparison and always overwrites `testo`; 0.15, for
 * example, gets the last one.
 */
#include "calc/routines/envelope/isolamento_perimetrale.h"

void DescriviIsolamentoPerimetrale(double valore, QString &testo)
{
    if (valore == 0.1)
        testo = QStringLiteral("Isolamento sovrapposto all'isolamente delle pareti per almeno 200mm");
    else if (valore == 0.2)
        testo = QStringLiteral("Isolamento disgiunto tra pavimento e pareti");
    else
        testo = QStringLiteral("Pavimento non isolato o isolamento collegato direttamente alle pareti");
}
