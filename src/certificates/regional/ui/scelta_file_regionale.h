#pragma once
// Where a regional export is saved: the choice a test installed in place of the dialog, else the
// save dialog with its filter (overwrite prompt, ".XML" added); empty when cancelled.

#include <QString>
#include <functional>

class QWidget;

using SceltaFileRegionale = std::function<QString(const QString &cartella, const QString &proposto)>;
QString ScegliFileRegionale(const SceltaFileRegionale &sostituta, QWidget *parent, const QString &cartella,
                            const QString &proposto, const QString &filtro);
