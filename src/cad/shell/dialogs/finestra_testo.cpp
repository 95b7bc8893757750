/*
 * Shows the lines of a report in a read-only window from which they can be saved, printed or
 * opened in a text editor. ApriFinestraDiTesto is the way in: it obtains the one shared window,
 * fills it, shows it through an installed function or as a modal dialog, and then releases it. The
 * buttons work on the text in the widget, and editing goes through saving first. Printing and
 * showing are function objects that other code can install, and each has a fallback while empty.
 */
#include "cad/shell/dialogs/finestra_testo.h"

#include "cad/base/messaggi.h"
#include "cad/shell/window/servizi_finestra.h"
#include "cad/shell/commands/tabella_comandi.h"
#include "platform/os/output_file.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

namespace cad {

TFinestraDiTesto::TFinestraDiTesto(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FinestraDiTesto"));
    setWindowTitle(AssegnaTesto(QStringLiteral("Finestra Di Testo")));
    resize(562, 300);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Testo = new QPlainTextEdit(this);
    Testo->setReadOnly(true);
    // Unwrapped lines in a fixed-pitch font keep the columns of a report aligned.
    Testo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Testo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Testo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont f(QStringLiteral("Courier New"), 9);
    // If the named face is not installed, the hint asks for another typewriter face instead of a
    // proportional one.
    f.setStyleHint(QFont::TypeWriter);
    Testo->setFont(f);
    // Selection by keyboard gives the read-only text a caret, which MostraRighe then places.
    Testo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(Testo, 1);
    Pannello1 = new QWidget(this);
    auto *pulsanti = new QHBoxLayout(Pannello1);
    pulsanti->setSpacing(5);
    pulsanti->setContentsMargins(5, 5, 10, 5);
    Edita = new QPushButton(AssegnaTesto(QStringLiteral("Edita")), Pannello1);
    Salva = new QPushButton(AssegnaTesto(QStringLiteral("Salva...")), Pannello1);
    StampaButton = new QPushButton(AssegnaTesto(QStringLiteral("Stampa...")), Pannello1);
    OkButton = new QPushButton(AssegnaTesto(QStringLiteral("Ok")), Pannello1);
    OkButton->setDefault(true);
    pulsanti->addStretch(1);
    for (QPushButton *b : {Edita, Salva, StampaButton, OkButton})
        pulsanti->addWidget(b);
    layout->addWidget(Pannello1);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(StampaButton, &QPushButton::clicked, this, &TFinestraDiTesto::StampaButtonClick);
    connect(Salva, &QPushButton::clicked, this, [this] { SalvaClick(); });
    connect(Edita, &QPushButton::clicked, this, &TFinestraDiTesto::EditaClick);
}

// Returned by reference so that the printing can be installed by assignment. It is one function
// for the whole program, and while it is empty the button shows a message instead.
std::function<void(const QStringList &)> &TFinestraDiTesto::ApriStampaTesto()
{
    static std::function<void(const QStringList &)> stampa;
    return stampa;
}

// Replaces the whole text, whatever it held. With mantieniCursore the caret goes to the end,
// otherwise to the top, and the view scrolls to it.
void TFinestraDiTesto::MostraRighe(const QStringList &righe, bool mantieniCursore)
{
    Testo->setPlainText(righe.join(QLatin1Char('\n')));
    QTextCursor c = Testo->textCursor();
    // Filling leaves the caret after the last line; the report opens at its top instead.
    c.movePosition(mantieniCursore ? QTextCursor::End : QTextCursor::Start);
    Testo->setTextCursor(c);
    Testo->ensureCursorVisible();
}

QStringList TFinestraDiTesto::Righe() const
{
    const QString t = Testo->toPlainText();
    // Splitting an empty string would give one empty line; an empty text has none. So one empty
    // line put in by MostraRighe comes back as no lines.
    return t.isEmpty() ? QStringList() : t.split(QLatin1Char('\n'));
}

void TFinestraDiTesto::StampaButtonClick()
{
    if (!ApriStampaTesto()) {
        MostraInformazione(MessaggioNonDisponibile(AssegnaTesto(QStringLiteral("Stampa del testo"))));
        return;
    }
    ApriStampaTesto()(Righe());
}

// Returns the path written, or an empty string when the user cancels, refuses to overwrite or the
// write fails. EditaClick relies on this to know whether there is a file to open.
QString TFinestraDiTesto::SalvaClick()
{
    const QString titolo = AssegnaTesto(QStringLiteral("Salva file..."));
    const QString proposto = QDir(CartellaTesti.isEmpty() ? QDir::homePath() : CartellaTesti).filePath(QStringLiteral("CAD.Txt"));
    // An installed ScegliFile takes the place of the file dialog. The dialog's own overwrite
    // question is turned off because the name may still gain an extension; the check further down
    // asks about the final name.
    QString file = ScegliFile ? ScegliFile(titolo, proposto)
                              : QFileDialog::getSaveFileName(this, titolo, proposto,
                                                             AssegnaTesto(QStringLiteral("File di testo (*.TXT *.txt);;Documento (*.DOC *.doc);;"
                                                                                         "Tutti i file (*)")),
                                                             nullptr, QFileDialog::DontConfirmOverwrite);
    if (file.isEmpty())
        return {};
    // "report" becomes "report.txt", while "report.doc" stays. This comes before the existence
    // check, or another file called report.txt would be overwritten without asking.
    if (QFileInfo(file).suffix().isEmpty())
        file += QStringLiteral(".txt");
    if (QFileInfo::exists(file)
        && !ConfermaOkAnnulla(AssegnaTesto(QStringLiteral("Il file %1 esiste già. Sovrascriverlo?")).arg(QDir::toNativeSeparators(file))))
        return {};
    // Plain text, whatever the extension chosen: the reader is a text editor.
    const QByteArray dati = Testo->toPlainText().toUtf8() + (Testo->document()->isEmpty() ? "" : "\n");
    // A non-empty text is written with a closing line break and an empty one gives an empty file.
    // The message is empty on success.
    if (const QString errore = os::writeWholeFileError(file, dati); !errore.isEmpty()) {
        MostraErrore(errore);
        return {};
    }
    return file;
}

// The editor needs a file on disk, so the text is saved first; if that is cancelled or fails,
// nothing opens.
void TFinestraDiTesto::EditaClick()
{
    const QString file = SalvaClick();
    if (!file.isEmpty())
        ApriInBloccoNote(file, CartellaTesti);
}

// The guarded pointer becomes null by itself when the window is deleted, so a later opening does
// not meet a dangling pointer. It is returned by reference so that creating and releasing the
// window act on the same variable.
QPointer<TFinestraDiTesto> &FinestraDiTesto()
{
    static QPointer<TFinestraDiTesto> finestra;
    return finestra;
}

std::function<void(TFinestraDiTesto &)> &MostraFinestraDiTesto()
{
    static std::function<void(TFinestraDiTesto &)> mostra;
    return mostra;
}

void ApriFinestraDiTesto(const QString &didascalia, const QStringList &righe, bool massimizzata, bool mantieniCursore,
                         const QString &cartellaTesti)
{
    QPointer<TFinestraDiTesto> &finestra = FinestraDiTesto();
    // Without a window there is nothing to fill or show, and the call ends silently.
    if (!CreaFormSeManca(finestra))
        return;
    {
        // The wait cursor covers only the filling: the block ends before the window is shown, or
        // it would stay on while the user reads.
        ui::Hourglass attesa;
        finestra->setWindowTitle(didascalia);
        finestra->CartellaTesti = cartellaTesti;
        finestra->MostraRighe(righe, mantieniCursore);
        // Sets the state in both cases, so a window that was already there does not keep an
        // earlier maximized state.
        finestra->setWindowState(massimizzata ? Qt::WindowMaximized : Qt::WindowNoState);
    }
    // An installed function replaces exec, which blocks until the window closes. The release below
    // follows as soon as either returns, so an installed function should not count on the window
    // after that.
    if (MostraFinestraDiTesto())
        MostraFinestraDiTesto()(*finestra);
    else
        finestra->exec();
    LiberaForm(finestra);
}

}  // namespace cad
