/*
 * Loads hatch tiles into a list, finds one by its id, and moves the pattern table to the tile of a
 * given material.
 */
#include "common/drawing/patterns.h"

ElencoPattern CaricaElencoPattern(db::Table &pattern)
{
    ElencoPattern elenco;
    const int id = pattern.fieldIndex(QStringLiteral("IDUNICO"));
    const int descrizione = pattern.fieldIndex(QStringLiteral("DESCRIZIONE"));
    const int immagine = pattern.fieldIndex(QStringLiteral("PATTERN"));
    // The description column is optional; without it the texts stay empty.
    if (!pattern.active() || id < 0 || immagine < 0)
        return elenco;
    for (int r = 0, n = pattern.recordCount(); r < n; ++r) {
        const QByteArray dati = pattern.valueAt(r, immagine).toByteArray();
        QImage tessera;
        // Rows without a readable picture are skipped, so a position in the list is not a row
        // number.
        if (dati.isEmpty() || !tessera.loadFromData(dati))
            continue;
        elenco.push_back({pattern.valueAt(r, id).toLongLong(),
                          descrizione < 0 ? QString() : pattern.valueAt(r, descrizione).toString(), tessera});
    }
    return elenco;
}

// The pointer leads into `elenco` and holds only while that list is neither changed nor destroyed.
const QImage *ImmaginePattern(const ElencoPattern &elenco, qint64 id)
{
    for (const PatternTratteggio &p : elenco)
        if (p.id == id)
            return &p.immagine;
    return nullptr;
}

bool TrovaPatternMateriale(db::Table &materiali, db::Table &pattern, const QString &codice)
{
    // With either table closed the search is not started.
    if (!materiali.active() || !pattern.active() || !materiali.locate(QStringLiteral("CODICE"), codice))
        return false;
    return pattern.locate(QStringLiteral("IDUNICO"), materiali.field(QStringLiteral("PATTERN")).asInteger());
}
