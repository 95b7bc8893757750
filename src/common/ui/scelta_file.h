#pragma once
// The save dialog of the exports: where it starts, the name it proposes, its filter and the
// extension a name typed without one takes; it asks before overwriting a file.

#include <QString>

class QWidget;

// The file chosen, or the empty text when the user cancels.
QString ScegliFileDaSalvare(QWidget *parent, const QString &cartella, const QString &proposto, const QString &filtro,
                            const QString &estensione);
