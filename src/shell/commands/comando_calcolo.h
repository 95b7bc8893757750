#pragma once
// The project window's calculation command: the passes of the project with the progress window,
// the legal checks of the regime in force, the result pages brought up to date. Input to the
// window is refused while it runs, and so is a second start.

#include <QString>
#include <functional>

class TPraticaForm;

// Who starts the calculation: a few callers change the run.
enum class MittenteCalcolo {
    Nessuno,
    DiagnosiPrincipale,      // the energy-diagnosis window: DATI_DGN, no legal checks
    ActionDiagnosi,          // the project window's diagnosis action: one pass
    QuadroInterventi,        // the improvement-measures board
    StampaInterventi,        // the improvement report
    BarraNavigazione,        // a link of the navigation bar: the condensation setting of DATI
};

// False when nothing was calculated: a calculation is running, or the input stops it (the
// message was shown).
bool EseguiComandoCalcolo(TPraticaForm &finestra, MittenteCalcolo mittente = MittenteCalcolo::Nessuno);
bool CalcoloFinestraInCorso(const TPraticaForm &finestra);
// Before a print or an export: the generators associated with the zones when one has none, and
// the calculation unless the window shows the results of its last one. False when a calculation
// was needed and did not run.
bool CalcoloSeNecessario(TPraticaForm &finestra);
// The same, with what the print prepares before a calculation and the sender of it.
bool CalcoloSeNecessario(TPraticaForm &finestra, const std::function<void()> &preparazione, MittenteCalcolo mittente);

// Before a navigation link shows its page: the links of the results bring them up to date.
// False when the page is not to be shown: the calculation was refused for missing general
// data, whose page is open.
bool PrimaDelCollegamento(TPraticaForm &finestra, int collegamento);
