#pragma once
// The CELESTE file of Regione Liguria, which the registry's software imports with "Importa XML":
// built whole in memory from the Liguria record and the project, without any window. Every
// missing value adds a line to the list of errors and the build goes on; the file is saved only
// when the list is empty, through a temporary file beside it, so that a failed save leaves an
// earlier file of that name as it was.

#include <QString>
#include <QStringList>

class ContestoLiguria;

struct EsitoCeleste {
    bool scritto = false;
    QStringList errori;  // one line each, every one beginning with "-"
    QString messaggio;   // what the user is told
    explicit operator bool() const { return scritto; }
};

// Builds the document and saves it when nothing is missing. Nothing is shown; a table that
// cannot be read or a file that cannot be written throws (db::Error, xml::Error).
EsitoCeleste EsportaDocumentoCeleste(ContestoLiguria &contesto, const QString &file);

// The export as the Liguria window runs it: the file and the completion message, or the
// message listing what is missing (and no file), or the reason the file could not be written.
// True when the file was written.
bool WriteCelesteXml(ContestoLiguria &contesto, const QString &file);
