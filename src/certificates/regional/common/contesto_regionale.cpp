/*
 * Keeps the tables of a regional sheet from opening to closing. ApriRecord points Record at the
 * project's table for the region; ChiudiTabelle, which the destructor runs as well, posts and
 * closes what belongs to Proprietario. ApriComuniArchivio stands apart and works on whatever
 * cursor it is handed.
 */
#include "certificates/regional/common/contesto_regionale.h"

#include "certificates/regional/liguria/contesto_liguria.h"
#include "certificates/regional/common/record_unico.h"
#include "common/table_routines.h"
#include "platform/db/database.h"
#include "platform/os/program_settings.h"
#include "project/document/pratica.h"
#include "project/schema/archivi.h"

ContestoRegionale::ContestoRegionale(Pratica &pratica, qint64 zona, const QString &nomeTabella)
    : fPraticaForm(pratica), nIDUnicoZona(zona),
      cNomeProgetto(pratica.cNomeFileQuovara.isEmpty() ? QString() : NomeProgettoDocumento(pratica.cNomeFileQuovara)),
      nomeTabella_(nomeTabella)
{
}

ContestoRegionale::~ContestoRegionale()
{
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
    // Posting comes before closing, so that an edit still pending is written rather than dropped
    // with its cursor.
    PostaTabelleAperte(Proprietario, true);
    Proprietario.closeAll();
}

void ApriComuniArchivio(db::Table &comuni)
{
    // Closed before the checks, so that the early return leaves no earlier table open; a caller
    // has to test whether the cursor is open before reading it.
    comuni.close();
    const QString cartella = schema::PercorsoArchivi(os::programSettings().SystemPath2015);
    if (os::programSettings().SystemPath2015.isEmpty() || !db::Database::folderHasTable(cartella, QStringLiteral("DATICOMUNI")))
        return;
    comuni.setDatabase(db::Database::openFolder(cartella));
    comuni.setTableName(QStringLiteral("DATICOMUNI"));
    comuni.open();
}
