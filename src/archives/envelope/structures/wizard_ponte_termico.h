#pragma once
// The thermal-bridge wizard without its window: an abacus bridge's formula, variables and
// ranges carried into the row the user fills (the project's element, or the one-row scratch
// table WIZARDPT of an editor), and the bridge handed on to the editor that asked for it.
// Ψ is computed by the formula handler of the variables (ValutaFormulaPonteTermico), from
// the numbers of the variables, never from the texts the window shows.

#include "platform/db/table.h"
#include "platform/db/types.h"

#include <QString>
#include <vector>

struct EditorPontiTermici;

inline const QString kTabellaWizardPT = QStringLiteral("WIZARDPT");

// The scratch table has exactly the fields of the project's ELEMENTI.
std::vector<db::FieldDef> CampiWizardPT();

// " " + the archive's name of a variable + ":"; an empty name stays empty.
QString DescrizioneVariabileWizard(const QString &nome);

// A new scratch row (left in insert state) with the formula of the archive bridge `ponte`:
// VALIDITAPT1..3, FORMULAPT, UMPTVAR1..3, TIPOBTNCLICKPTVAR1..3, FORMULAPTDESC and the three
// variable names. Values and length start empty.
void NuovaRigaWizardPT(db::Table &riga, db::Table &ponte);

// Change mode of an unheated-zone row (`altre`, current row) of the archive bridge `ponte`:
// the scratch row with the row's length, values and Ψ and the archive's formula, posted; the
// bridge is valid when those values lie inside their ranges.
void RigaWizardPTDaEditore(db::Table &riga, db::Table &altre, db::Table &ponte);

// Whether variable n (1 to 3) of the bridge row is used: its name is not empty.
bool VariabilePonteUsata(db::Table &riga, int n);

// OK in the editor setting: the bridge of the scratch row into the editor's list (appended;
// the unheated-zone editor's current row changed in change mode), with the code and the
// description the wizard shows, its length, values and Ψ, valid as the row says; the
// unheated-zone row then takes its own key as its place.
void ScriviPonteWizardInEditore(db::Table &riga, const QString &codice, const QString &descrizione,
                                const EditorPontiTermici &editor, bool modifica);

inline const QString kTestoPsiZero = QStringLiteral("Attenzione, la trasmittanza lineica del ponte termico è uguale a zero");
