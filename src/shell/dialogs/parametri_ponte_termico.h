#pragma once
// The value of a variable of a thermal bridge's formula taken from a component of the
// project or of the shared archives: by the variable's button kind (TIPOBTNCLICKPTVARn) the
// component's transmittance or frame value (1), a structure's equivalent conductivity
// without its insulation (2) or a structure's thickness in metres (3).

#include "platform/db/table.h"

#include <QString>
#include <optional>

class TPraticaForm;

// The value of kind `tipo` of the component of that code in `cartella` (the project's work
// folder or the archive folder), from STRUTTUREV (table digit "3"), STRUTTUREH ("4") or
// INFISSI ("5"); nothing when the code is not there. Windows and doors give 0 for kinds 2
// and 3.
std::optional<double> ValoreVariabilePonteTermico(const QString &cartella, QChar tabella, const QString &codice,
                                                  int tipo);

// The button of variable "1", "2" or "3" of the bridge in the current row of `tabella`: the
// user picks the component and the value is written and posted. On the project's elements
// the bridge's formula is then evaluated again, also when nothing was picked.
void AggiornaParametriPonteTermicoVariabile(TPraticaForm &finestra, db::Table &tabella, const QString &variabile);
