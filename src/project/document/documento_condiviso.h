#pragma once
// A document that another window or another copy of the program may have open: told when it is
// opened, and never written over without a word. The questions go through the message routines.

#include "project/document/blocco_documento.h"

#include <QString>
#include <memory>

class Pratica;

// What opening an existing document may do: the lock taken (or not, when another holds it and
// the user chose to open it read-only), or nothing at all when the user chose not to open it. A
// document on a medium the program may not write is opened read-only without a question.
struct AperturaDocumento {
    std::unique_ptr<BloccoDocumento> blocco;
    bool solaLettura = false;
    bool apri = true;
};
AperturaDocumento PrendiDocumentoDaAprire(const QString &documento);

// Before the project is written into `destinazione`: false, with the reason shown, when another
// holds that document; false too when the project's own document changed on disk since it was
// read or written here and the user does not want it replaced. A lock newly taken for the
// destination comes back in `bloccoNuovo`, for SalvataggioRiuscito.
bool ConsentiSalvataggio(Pratica &pratica, const QString &destinazione, std::unique_ptr<BloccoDocumento> &bloccoNuovo);
// After the document was written: the project holds it, as it now is on disk.
void SalvataggioRiuscito(Pratica &pratica, std::unique_ptr<BloccoDocumento> bloccoNuovo);
