#pragma once
// The project document: a ZIP archive (".QVN") of one work folder, the folder holding the
// project's database and its other files, sub-folders included. An open document is worked
// on in its own numbered folder below TempPath; saving packs that folder back.

#include "project/document/esito_pratica.h"

#include <QString>
#include <functional>

// The work folder holds a project: its database with the table DATI.
bool ContienePratica(const QString &workFolder);

// Unpacks the document into the first free numbered folder below TempPath and returns that
// folder in `workFolder`. A document that does not exist yet gives the folder empty: that is
// a new document, whose tables the caller then makes (CreaTabellePratica); the file itself is
// written by the first save. A document is refused when it is not a whole ZIP archive, when
// an entry is absolute or would land outside the folder, when it holds no project database
// or when its storage format is newer or unknown (an older one is converted, see
// AggiornaFormatoTabelle); so is one that holds links, entries that inflate past their
// declared size or past the limits of the ZIP layer, or more than the free space. The
// folder is then deleted again, `workFolder` is empty and the
// message begins "Impossibile aprire il documento " and the path. What the database holds besides
// the tables (a trigger, a view, an index or a table rule of another form) is removed from the
// work copy before anything reads it, and the user is told which (the document file changes
// only by a save). With lProgressBar the
// status-bar progress bar shows the unpacking, and is hidden again in every case. A backup
// rotation that a killed save left half done is completed first (CompletaCopieSicurezza).
EsitoPratica ApriPratica(const QString &documentPath, bool lProgressBar, QString &workFolder);

// ApriPratica for a document that must be there (a tool's input, a reference document): a
// missing file is refused by its path ("Impossibile aprire il documento ..." and "Il file non
// esiste"), rather than taken for a new document.
EsitoPratica ApriDocumentoEsistente(const QString &documentPath, QString &workFolder);

// A new document: the first free numbered folder below TempPath with every project table
// (CreaTabellePratica, the archive tables copied from below `radiceArchivi`, by default the
// SystemPath2015 setting). The document file is written by the first save. On failure the
// folder is deleted again and the message begins "Impossibile creare il nuovo documento".
EsitoPratica NuovaPratica(QString &workFolder, const QString &radiceArchivi = {});

// Writes the work folder (its tables closed by the caller) into the document. Its databases
// are checkpointed first, and their log files left out. The new archive is written beside the
// document, read back whole and compared with the folder, and only then put in the document's
// place by a rename; the previous document then becomes the newest of the nine backups (see
// copie_sicurezza.h). On any failure before the rename the document and its backups stay as
// they were, and the message says so. A save first completes what a killed one left half
// done: the backup rotation, and its temporary files beside the document are removed. `avanzamento`, when given, receives the percent
// written; answering false stops the save (as a failure).
EsitoPratica SalvaPratica(const QString &workFolder, const QString &documentPath,
                          const std::function<bool(int percent)> &avanzamento = {});
