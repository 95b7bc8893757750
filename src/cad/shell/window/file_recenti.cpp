/*
 * Keeps four numbered captions by cutting them back to their paths, comparing these with the new
 * path and numbering the result again.
 */
#include "cad/shell/window/file_recenti.h"

namespace cad {

QString PercorsoFileRecente(const QString &didascalia) { return didascalia.trimmed().mid(3); }

void AggiornaFileRecenti(QStringList &didascalie, const QString &percorso)
{
    const QString nuovo = percorso.trimmed();
    // Padding keeps the fixed indexes below valid for a shorter list.
    while (didascalie.size() < 4)
        didascalie << QString();
    for (int i = 0; i < 4; ++i)
        if (PercorsoFileRecente(didascalie[i]) == nuovo)
            return;
    QStringList percorsi{nuovo};
    for (int i = 0; i < 3; ++i)
        percorsi << PercorsoFileRecente(didascalie[i]);
    for (int i = 0; i < 4; ++i)
        didascalie[i] = QStringLiteral("&%1 ").arg(i + 1) + percorsi[i];
}

}  // namespace cad
