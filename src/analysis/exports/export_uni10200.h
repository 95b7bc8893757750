#pragma once
// The UNI 10200 export of a calculated project: the file asked for, the energy summary
// refreshed (the diagnosis keeps its own), the document gathered and written. Nothing is
// written into the project.

#include <QString>
#include <functional>

class Pratica;
class QWidget;

// Writes the file; false, with the reasons one "- ..." line each, when the project cannot give
// one (no heated zone, no generator, no results), and then nothing is written. Without
// `diagnosi` the summary of the whole building is refreshed first. On success the completion
// message names the file. Database and file errors pass to the caller.
bool ScriviXMLUNI10200(Pratica &pratica, bool diagnosi, QString &motivi, const QString &file);

// The command: the save dialog proposes the document's name (NomeFileXMLSenzaPunti) in the print
// folder; cancelled, nothing happens; a refusal or an error is shown. True when the file is written.
bool EseguiExportUNI10200(Pratica &pratica, QWidget *proprietario, bool diagnosi);

// The save dialog (parent window, folder, proposed name): the file chosen, or the empty text
// when cancelled; it asks before replacing a file. The program installs its dialog at start-up,
// the tests their answers; the previous one is returned.
using SceltaFileUNI10200 = std::function<QString(QWidget *finestra, const QString &cartella, const QString &proposto)>;
SceltaFileUNI10200 ImpostaSceltaFileUNI10200(SceltaFileUNI10200 scelta);
