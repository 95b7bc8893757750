/*
 * Lets the user edit one long text in a modal dialog and hands back either the edited version or
 * the original. EseguiVelEditor fills the input fields before running the dialog, because FormShow
 * reads them as the window appears. From then on cTesto stays as the reference: the OK button
 * compares the memo with it, and a rejection copies it back into cResult. Picking from an archive
 * only appends to the memo, so it too needs OK to count.
 */
#include "documents/templates/ui/vel_editor_form.h"

#include "common/ui/testo_descrizione.h"
#include "documents/templates/ui/scegli_descrizione_form.h"
#include "documents/templates/ui/tabella_descrizioni_form.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TVelEditorForm::TVelEditorForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("VelEditorForm"));
    cxMemoDESCRIZIONE = new QPlainTextEdit;
    cxMemoDESCRIZIONE->setObjectName(QStringLiteral("cxMemoDESCRIZIONE"));
    ButtonARCHIVIO = new QPushButton(QStringLiteral("Aggiungi da archivio"));
    ButtonARCHIVIO->setObjectName(QStringLiteral("ButtonARCHIVIO"));
    ButtonOK = new QPushButton(QStringLiteral("OK"));
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonCHIUDI = new QPushButton(QStringLiteral("Chiudi"));
    ButtonCHIUDI->setObjectName(QStringLiteral("ButtonCHIUDI"));
    // With auto-default off on the three buttons, Enter pressed while one has the focus does not
    // click it.
    ButtonOK->setAutoDefault(false);
    ButtonCHIUDI->setAutoDefault(false);
    ButtonARCHIVIO->setAutoDefault(false);
    auto *barra = new QHBoxLayout;
    barra->addWidget(ButtonARCHIVIO);
    barra->addStretch();
    barra->addWidget(ButtonOK);
    barra->addWidget(ButtonCHIUDI);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(cxMemoDESCRIZIONE);
    layout->addLayout(barra);
    resize(560, 360);

    // OK is enabled by comparison with cTesto, not by a modified flag, so typing a letter and
    // deleting it disables the button again.
    connect(cxMemoDESCRIZIONE, &QPlainTextEdit::textChanged, this,
            [this] { ButtonOK->setEnabled(cxMemoDESCRIZIONE->toPlainText() != cTesto); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] {
        cResult = cxMemoDESCRIZIONE->toPlainText();
        accept();
    });
    connect(ButtonCHIUDI, &QPushButton::clicked, this, &QDialog::reject);
    // Connected to rejected rather than to the button, so Esc and closing the window also give
    // back the original text.
    connect(this, &QDialog::rejected, this, [this] { cResult = cTesto; });
    connect(ButtonARCHIVIO, &QPushButton::clicked, this, [this] { ButtonARCHIVIOClick(); });
}

void TVelEditorForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for instance on restoring a minimised
    // window; reloading then would throw away what has been typed.
    if (!event->spontaneous())
        FormShow();
}

void TVelEditorForm::FormShow()
{
    cResult = cTesto;
    setWindowTitle(cTitolo);
    {
        // The textChanged handler stays silent while the text is loaded, so the state of OK is set
        // explicitly below.
        const QSignalBlocker blocco(cxMemoDESCRIZIONE);
        cxMemoDESCRIZIONE->setPlainText(cTesto);
    }
    ButtonOK->setEnabled(false);  // nothing changed yet
    ButtonOK->setVisible(lEditabile);
    cxMemoDESCRIZIONE->setEnabled(lEditabile);
    ButtonARCHIVIO->setVisible(nArchivio >= 0);
}

void TVelEditorForm::ButtonARCHIVIOClick()
{
    QString scelto;
    if (nArchivio == kArchivioDescrizioniImpianti)
        scelto = ApriTabellaDescrizioni(true, cCapitolo, this);
    else if (nArchivio == kArchivioTipologieImpianto)
        scelto = ApriScegliDescrizione(1, this);
    // An empty choice means nothing was picked, and the memo keeps its text and cursor.
    if (scelto.isEmpty())
        return;
    cxMemoDESCRIZIONE->setPlainText(cxMemoDESCRIZIONE->toPlainText() + scelto + QLatin1Char('\n'));
}

QString EseguiVelEditor(const QString &titolo, const QString &testo, bool editabile, int archivio, const QString &capitolo)
{
    TVelEditorForm editor(QApplication::activeWindow());
    editor.cTitolo = titolo;
    editor.cTesto = testo;
    editor.lEditabile = editabile;
    editor.nArchivio = archivio;
    editor.cCapitolo = capitolo;
    // The return code is not needed, since cResult already holds the right text for either
    // outcome.
    editor.exec();
    return editor.cResult;
}

void UsaEditorDescrizioni() { RegistraEditorDescrizione(EseguiVelEditor); }
