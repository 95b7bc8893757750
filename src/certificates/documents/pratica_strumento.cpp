/*
 * Opens a document and calculates it in one call, mapping the result to an exit code. The opening
 * stage ends before the calculation starts, and a failure in either stage returns at once with its
 * message printed.
 */
#include "certificates/documents/pratica_strumento.h"

#include "calc/engine/pass/uscita_strumenti.h"
#include "certificates/documents/calcolo_attestato.h"
#include "platform/db/database.h"
#include "platform/os/temporary_folder.h"
#include "project/document/documento.h"

#include <cstdio>

namespace {

// Converts to UTF-8, whatever the console's own encoding.
void Stampa(const QString &testo) { std::fprintf(stderr, "%s\n", testo.toUtf8().constData()); }

} // namespace

int PraticaStrumento::ApriECalcola(const QString &documento, const QString &nonScritto)
{
    {
        // The document's checks and the tables connect to each database once.
        const db::Database::KeepOpen aperti;
        QString cartella;
        if (const EsitoPratica esito = ApriDocumentoEsistente(documento, cartella); !esito) {
            Stampa(esito.messaggio);
            return kUscitaErrore;
        }
        // The two opening calls take no folder, so the project must hold it first.
        pratica.cArchivioPath = cartella;
        pratica.ApriTabelleArchivio();
        pratica.ApriTutto();
    }
    const EsitoCalcoloAttestato calcolo = CalcolaPerAttestato(pratica);
    if (!calcolo) {
        Stampa(calcolo.messaggio);
        return kUscitaRifiutato;
    }
    // The calculation ran here but met blocking errors, hence a code apart from the refusal above.
    if (calcolo.erroriBloccanti) {
        Stampa(nonScritto + QLatin1Char(' ') + calcolo.messaggio);
        return kUscitaBloccante;
    }
    return kUscitaEseguito;
}

os::ProgramSettings ImpostazioniStrumento(const os::TemporaryFolder &temp, const QString &archivi)
{
    os::ProgramSettings impostazioni = os::readProgramSettings();
    impostazioni.TempPath = temp.path();
    // An empty `archivi` keeps the root read from the program's settings.
    if (!archivi.isEmpty())
        impostazioni.SystemPath2015 = archivi;
    return impostazioni;
}
