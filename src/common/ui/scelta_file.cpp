/*
 * Runs the save dialog of the exports and returns the chosen path.
 */
#include "common/ui/scelta_file.h"

#include <QFileDialog>

QString ScegliFileDaSalvare(QWidget *parent, const QString &cartella, const QString &proposto, const QString &filtro,
                            const QString &estensione)
{
    QFileDialog dialogo(parent, QString(), cartella, filtro);
    // Save mode is what makes the dialog accept a name that does not exist yet and ask before
    // overwriting one that does.
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setDefaultSuffix(estensione);
    dialogo.selectFile(proposto);
    return dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty() ? dialogo.selectedFiles().front()
                                                                                     : QString();
}
