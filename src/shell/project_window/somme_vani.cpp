/*
 * Reads the building tree from the project's folder and reports whether some room has a net area
 * while a building or zone row has none stored.
 */
#include "shell/project_window/somme_vani.h"

#include "project/document/pratica.h"

bool SommeVaniMancanti(const Pratica &pratica)
{
    if (pratica.cArchivioPath.isEmpty())
        return false;
    db::Table albero(db::Database::openFolder(pratica.cArchivioPath), QStringLiteral("EDIFICIO"));
    albero.open();
    bool vani = false, senzaSomme = false;
    for (albero.first(); !albero.eof(); albero.next()) {
        const qint64 tipo = albero.field(QStringLiteral("TIPO")).asInteger();
        // Null, not zero, marks a missing sum: a stored 0 on a zone counts as made, whereas a room
        // needs an area above 0.
        const db::Field area = albero.field(QStringLiteral("SUPERFICIENETTA"));
        if (tipo == 2)
            vani = vani || area.asDouble() > 0;
        else if (tipo == 0 || tipo == 1)  // the building and its heated zones
            senzaSomme = senzaSomme || area.isNull();
    }
    return vani && senzaSomme;
}
