#pragma once
// The text window: a list of lines shown read-only (the message history, the system report),
// to print, to save as a plain text file, or to save and open in the text editor.

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <functional>

class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace cad {

class TFinestraDiTesto : public QDialog {
    Q_OBJECT
public:
    explicit TFinestraDiTesto(QWidget *parent = nullptr);

    QPlainTextEdit *Testo;
    QWidget *Pannello1;  // the buttons, in a row on its right edge
    QPushButton *OkButton, *StampaButton, *Salva, *Edita;
    QString CartellaTesti;  // where the save dialog starts (the text output folder)

    // The save dialog (title, proposed file); empty when cancelled. None: the real one.
    std::function<QString(const QString &titolo, const QString &proposto)> ScegliFile;
    // The text print window on the lines; none: printing is not offered.
    static std::function<void(const QStringList &righe)> &ApriStampaTesto();

    void MostraRighe(const QStringList &righe, bool mantieniCursore);
    QStringList Righe() const;
    void StampaButtonClick();
    // Saves the text to a chosen file, asking before replacing one; the file, empty when not saved.
    QString SalvaClick();
    void EditaClick();
};

// The window of the whole program while it is shown.
QPointer<TFinestraDiTesto> &FinestraDiTesto();
// How the window is shown: modally by default; tests look at it and close it.
std::function<void(TFinestraDiTesto &)> &MostraFinestraDiTesto();

// Shows the lines with that caption, maximised or not; with `mantieniCursore` clear the text
// opens at its first line. Returns when the window is closed.
void ApriFinestraDiTesto(const QString &didascalia, const QStringList &righe, bool massimizzata, bool mantieniCursore,
                         const QString &cartellaTesti = {});

}  // namespace cad
