#pragma once
// The four recent-drawing items of the File menu, captioned "&1 " to "&4 " and a path.

#include <QStringList>

namespace cad {

// The path of an item: its trimmed caption without the first three characters.
QString PercorsoFileRecente(const QString &didascalia);
// A path already in one of the items (with case) changes nothing; otherwise it becomes the first
// and the others move down, the fourth dropped. `didascalie` holds the four captions.
void AggiornaFileRecenti(QStringList &didascalie, const QString &percorso);

}  // namespace cad
