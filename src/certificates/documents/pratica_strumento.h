#pragma once
// The project of a batch tool that works as the certificate commands do: the document opened in a
// work folder of its own, over the archives, and calculated as the certificate command calculates
// it (asset rating, legal checks); released when the tool ends. Refusals are printed on standard
// error with the exit codes of uscita_strumenti.h.

#include "platform/os/program_settings.h"
#include "project/document/pratica.h"

#include <QString>

namespace os {
class TemporaryFolder;
}

class PraticaStrumento {
public:
    explicit PraticaStrumento(const QString &nome) : pratica(nome) {}
    ~PraticaStrumento() { pratica.Rilascia(); }
    PraticaStrumento(const PraticaStrumento &) = delete;
    PraticaStrumento &operator=(const PraticaStrumento &) = delete;

    Pratica pratica;

    // Opens the document and calculates it: kUscitaEseguito, or the refusal's exit code with its
    // reason printed (`nonScritto` before the blocking errors, saying what was not made).
    int ApriECalcola(const QString &documento, const QString &nonScritto);
};

// The program's settings for a tool's run: the temporary files in `temp`, the archives below
// `archivi` when one is given.
os::ProgramSettings ImpostazioniStrumento(const os::TemporaryFolder &temp, const QString &archivi);
