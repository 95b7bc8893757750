#pragma once
// The file that the Veneto registry imports: one certificate per XML file (root `certificato`,
// elements only, compact UTF-8), written from the project's QUADROVENET record, the building's
// municipality of DATI and the ISTAT codes of the municipality archive. Writing and checking go
// together: every mandatory value missing and every number too long for its element is listed,
// and then no file is written.

#include <QString>
#include <QStringList>
#include <optional>

class ContestoVeneto;

// A number as the registry takes it: "." before the decimals, no grouping, two decimals, and
// fewer (rounded, halves away from zero) while the text is longer than `massimo`; nothing when
// even the whole number is too long. 12345.678 in 7 characters is "12345.7".
std::optional<QString> NumeroVENET(double valore, int massimo);

// A text as the registry takes it: one space for an empty text; a text that reads as a number
// (the program's thousands separators removed) in the "." form; cut to `massimo` characters.
// "1.234" is "1234", "12,5" is "12.5".
QString TestoVENET(const QString &valore, int massimo);

struct EsitoVENET {
    bool scritto = false;
    QStringList mancanti;  // the labels of what is missing or invalid, in document order
    QString messaggio;     // what the user is told
    explicit operator bool() const { return scritto; }
};

// Builds the document and saves it, replacing the file, when nothing is missing; otherwise the
// file is not touched. Nothing is shown; a table that cannot be read or a file that cannot be
// written throws (db::Error, xml::Error).
EsitoVENET EsportaDocumentoVENET(ContestoVeneto &contesto, const QString &file);

// The export as the Veneto window runs it, behind the hourglass: the completion message, or the
// list of what is missing, or the reason the file could not be written. True when written.
bool ScriviXMLVENET(ContestoVeneto &contesto, const QString &file);
