/*
 * Answers two questions about the current element with lookups that leave the cursors still: which
 * kind of composite it belongs to, and which description to show for it. Both fall back to a plain
 * answer, -1 or the field's own text, when a table is closed.
 */
#include "shell/project_window/pages/elementi_composti.h"

#include "project/document/pratica.h"

int TipoElementoComposto(db::Table &elementi)
{
    if (!elementi.active() || elementi.isEmpty())
        return -1;
    const qint64 parete = elementi.field(QStringLiteral("IDPARETE")).asInteger();
    if (parete <= 0)
        return -1;
    // lookup reads the first row of the view without moving: no scroll handler runs
    const std::optional<QVariant> tipo = elementi.lookup(QStringLiteral("IDPARETE"), parete, QStringLiteral("TIPO"));
    // The kind is that of the first row found with this IDPARETE, which may not be the current
    // one.
    return tipo ? tipo->toInt() : -1;
}

QString TestoDescrizioneElemento(Pratica &pratica, db::Field campo, bool)
{
    db::Table &elementi = pratica.DBISAMTableELEMENTI;
    const QString proprio = campo.asString();
    if (!elementi.active() || elementi.controlsDisabled())
        return proprio;
    db::Table *strutture = nullptr;
    switch (elementi.field(QStringLiteral("TIPO")).asInteger()) {
    case 4: strutture = &pratica.DBISAMTableSTRUTTUREH; break;
    case 5: strutture = &pratica.DBISAMTableINFISSI; break;
    case 6: strutture = &pratica.DBISAMTablePONTITERMICI; break;
    // Walls (3) come here, and so does a TIPO not listed above.
    default: strutture = &pratica.DBISAMTableSTRUTTUREV; break;
    }
    if (!strutture->active())
        return proprio;
    const std::optional<QVariant> descrizione =
        strutture->lookup(QStringLiteral("CODICE"), elementi.field(QStringLiteral("CODICESTRUTTURA")).value(),
                          QStringLiteral("DESCRIZIONEESTESA"));
    // The fallback serves a code that is not found; a row found with a null description gives an
    // empty text.
    return descrizione ? descrizione->toString() : proprio;
}
