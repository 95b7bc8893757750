#pragma once
// The title box of the composed window and thermal-bridge sheets: the item's name in navy
// beside "CODICE", the sheet's subtitle beside the element's code. The caret ends after two
// empty lines below it.

#include <QString>

class TStSchedePennaloForm;

void ComponiTitoloElemento(TStSchedePennaloForm &f, const QString &nome, const QString &sottotitolo,
                           const QString &codice);
