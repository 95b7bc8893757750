#pragma once
// The tool windows of the drawing window (tracing, rooms, inspector): placed, when first shown,
// inside the window's central area so that they cover neither its menu bar nor its toolbars; and
// put out of the way of a dialog that opens over them.

#include <QPointer>
#include <QWidget>
#include <vector>

namespace cad {

// Moves the tool window into the corner of the central area of `finestra` (a main window: its
// central widget; otherwise the whole window), a few pixels in; a window moved already, by the
// program or by the user, stays where it is.
void PosizionaFinestraStrumento(QWidget &strumento, const QWidget *finestra, Qt::Corner angolo);

// Hides the tool windows of `finestra` that are visible and answers them, for MostraFinestre.
std::vector<QPointer<QWidget>> NascondiFinestreStrumento(const QWidget &finestra);
// Shows the windows again, those still there, while `finestra` is visible.
void MostraFinestre(const std::vector<QPointer<QWidget>> &finestre, const QWidget &finestra);

}  // namespace cad
