#pragma once
// Loading a picture file into a picture field, choosing the file when none is given.

#include "platform/db/field.h"

#include <QString>
#include <functional>

// Drawings (".DXF", ".DWG") and PDF pages become pictures through their own dialogs,
// which register here; true when they stored a picture in the field.
using ImportatoreImmagine = std::function<bool(db::Field campo, const QString &file)>;
void ImpostaImportatoriImmagine(ImportatoreImmagine disegni, ImportatoreImmagine pdf);
void ImpostaImportatoreDisegni(ImportatoreImmagine disegni);
void ImpostaImportatorePdf(ImportatoreImmagine pdf);

// With no file name, the picture-open dialog is shown. ".BMP" files are stored as JPEG,
// ".JPG" and ".JPEG" as they are, drawings and PDF files through their importers; any other
// file stores nothing. True when something was stored.
bool CaricaImmagineInCampo(db::Field campo, QString file = {});

// True when the file to take a picture from exists and holds at most `massimo` bytes; otherwise
// an error message says which it is and the answer is false.
bool FileImmagineAccettabile(const QString &file, qint64 massimo);
