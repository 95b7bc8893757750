#pragma once
// The project window's prints and exports of the regional registries, the analyses and the
// energy diagnosis. Each runs its checks in a fixed order (date notice, tax-limit mode, result
// grids held, recalculation, blocking errors) before it hands the project to the output window
// that its subsystem registered; an output not registered yet says so after the checks.

#include <QList>
#include <QString>
#include <functional>

class TPraticaForm;
class QWidget;
enum class MittenteCalcolo;

// Binds actions 37 to 39, 45, 48, 50, 51, 53 to 55, 59, 66 to 70 (once, when the window is
// built) and fills the tree's submenu of the single-zone commands.
void CollegaComandiStampe(TPraticaForm &form);

// The checks, each one only where the command asks for it, always in this order. While the
// object lives the three monthly result grids (heating, cooling, lighting) do not repaint.
class ControlliStampa {
public:
    explicit ControlliStampa(TPraticaForm &form) : f_(form) {}
    ~ControlliStampa();
    ControlliStampa(const ControlliStampa &) = delete;
    ControlliStampa &operator=(const ControlliStampa &) = delete;

    // From 1 October 2015 an OK/Cancel notice (Cancel the default); false on Cancel.
    bool AvvisoData(const QString &testo);
    // False, after saying so, in the mode of the tax-deduction limits.
    bool LimitiFiscali();
    void BloccaGriglie();
    // The calculation when the results are not those shown, after `preparazione`; false when
    // it was needed and did not run.
    bool Ricalcolo(const std::function<void()> &preparazione = {});
    bool Ricalcolo(const std::function<void()> &preparazione, MittenteCalcolo mittente);
    // False, after saying so and showing the results page, at blocking calculation errors.
    bool ErroriBloccanti();

private:
    TPraticaForm &f_;
    QList<QWidget *> bloccate_;
};

// The zone of an output. Kind A (regional summaries): -1 unless a single-zone command runs; then
// the current zone, a room's zone, or -1 for any other item. Kind B (improvement measures): in
// that mode a room first moves the tree to its zone; then the current item's key.
qint64 ZonaUscitaTipoA(TPraticaForm &form);
qint64 ZonaUscitaTipoB(TPraticaForm &form);

// Where the Abruzzo file is saved: the chosen path, empty when cancelled. Tests put their own;
// an empty one restores the save dialog.
using SceltaFileCSV = std::function<QString(QWidget *parent, const QString &cartella)>;
SceltaFileCSV ImpostaSceltaFileCSV(SceltaFileCSV scelta);
