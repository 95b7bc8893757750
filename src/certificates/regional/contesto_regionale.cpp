/*
 * Ties the project's record for one region to the life of the context: ApriRecord opens it on
 * request, and ChiudiTabelle posts and closes it, at the latest on destruction.
 */
#include "certificates/regional/contesto_regionale.h"

#include "certificates/regional/contesto_liguria.h"
#include "certificates/regional/record_unico.h"
#include "common/table_routines.h"
#include "project/pratica.h"

ContestoRegionale::ContestoRegionale(Pratica &pratica, qint64 zona, const QString &nomeTabella)
    : fPraticaForm(pratica), nIDUnicoZona(zona),
      cNomeProgetto(pratica.cNomeFileQuovara.isEmpty() ? QString() : NomeProgettoDocumento(pratica.cNomeFileQuovara)),
      nomeTabella_(nomeTabella)
{
}

ContestoRegionale::~ContestoRegionale()
{
    // A failure to post is swallowed here, so a caller that must hear of it has to run
    // ChiudiTabelle itself before the context goes.
    try {
        ChiudiTabelle();
    } catch (...) {
        // a destructor must not throw; the window has posted already
    }
}

void ContestoRegionale::ApriRecord()
{
    ApriRecordUnicoPratica(Record, fPraticaForm, nomeTabella_);
}

void ContestoRegionale::ChiudiTabelle()
{
    PostaTabelleAperte(Proprietario, true);
    Proprietario.closeAll();
}
