/*
 * Chooses the path of an export; an installed substitute takes precedence and gets the folder and
 * name but not the filter.
 */
#include "certificates/regional/ui/scelta_file_regionale.h"

#include "common/ui/scelta_file.h"

QString ScegliFileRegionale(const SceltaFileRegionale &sostituta, QWidget *parent, const QString &cartella,
                            const QString &proposto, const QString &filtro)
{
    if (sostituta)
        return sostituta(cartella, proposto);
    return ScegliFileDaSalvare(parent, cartella, proposto, filtro, QStringLiteral("XML"));
}
