/*
 * Runs modal windows and file choices through replaceable routines, falling back to Qt's own
 * dialogs when none is set, and makes small widgets the property windows share.
 */
#include "cad/properties/ui/modale.h"

namespace cad {

std::function<int(QDialog &)> EseguiFinestraProva;

int EseguiModale(QDialog &finestra)
{
    if (EseguiFinestraProva)
        return EseguiFinestraProva(finestra);
    const int r = finestra.exec();
    // Esc makes exec return 0, which becomes 2 here, so callers need to test only two results.
    return r == kModaleOk ? kModaleOk : kModaleAnnulla;
}

}  // namespace cad

#include <QFileDialog>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPushButton>

#include "cad/base/messaggi.h"

namespace cad {

std::function<QString(const QString &, const QString &, const QString &)> ScegliFileProprieta;

QString ScegliFileDaCaricare(const QString &titolo, const QString &filtro, const QString &cartella, QWidget *parent)
{
    // The replacement gets no parent window, as it need not show anything.
    if (ScegliFileProprieta)
        return ScegliFileProprieta(titolo, filtro, cartella);
    return QFileDialog::getOpenFileName(parent, titolo, cartella, filtro);
}

QPushButton *PulsanteTesto(const char *testo, QWidget *parent)
{
    return new QPushButton(AssegnaTesto(QString::fromUtf8(testo)), parent);
}

void MaiuscoleDigitate(QLineEdit *casella)
{
    // setText emits textChanged again; the nested call finds the text already in upper case and
    // stops.
    QObject::connect(casella, &QLineEdit::textChanged, casella, [casella](const QString &testo) {
        const QString maiuscolo = testo.toUpper();
        if (maiuscolo == testo)
            return;
        // setText moves the cursor to the end, so typing in the middle of a word needs it put
        // back.
        const int cursore = casella->cursorPosition();
        casella->setText(maiuscolo);
        casella->setCursorPosition(cursore);
    });
}

QFont FonteColonne() { return QFontDatabase::systemFont(QFontDatabase::FixedFont); }

}  // namespace cad
