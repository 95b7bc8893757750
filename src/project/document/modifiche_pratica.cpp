#include "project/document/modifiche_pratica.h"

#include "common/messages.h"
#include "common/messaggio_database.h"
#include "platform/db/error.h"
#include "platform/db/table.h"
#include "project/document/pratica.h"

ModifichePratica::ModifichePratica(Pratica &pratica)
    : pratica_(pratica), cartella_(db::Database::openFolder(pratica.cArchivioPath)),
      parte_(std::make_unique<db::Database::Savepoint>(*cartella_)), modificata_(pratica.lPraticaModificata)
{
}

ModifichePratica::~ModifichePratica()
{
    if (!fatto_)
        Annulla();
}

void ModifichePratica::Conferma()
{
    if (fatto_)
        return;
    try {
        parte_->commit();
    } catch (...) {
        Annulla();
        throw;
    }
    fatto_ = true;
}

void ModifichePratica::Annulla() noexcept
{
    fatto_ = true;
    parte_.reset();  // the database takes back what the command wrote
    // The cursors drop what they still hold of it: an edit left open, rows read meanwhile.
    for (db::Table *t : pratica_.TabelleProgetto()) {
        try {
            if (!t->active())
                continue;
            if (t->editing())
                t->cancel();
            t->refresh();
        } catch (...) {  // a cursor that cannot read again is read at its next use
        }
    }
    // A result table that the command made in MEMORY went with it.
    const db::DatabasePtr memoria = db::Database::memory();
    for (db::Table *t : pratica_.TabelleRisultati()) {
        try {
            if (t->active() && !memoria->tableExists(t->tableName()))
                t->close();
        } catch (...) {
        }
    }
    pratica_.lPraticaModificata = modificata_;
}

QString MessaggioErrorePratica(const db::Error &e, const QString &cosa)
{
    const QString &testo = e.message();
    const MessaggioDatabase m = LeggiMessaggioDatabase(e);  // kept for support, the statement left out
    switch (e.kind()) {
    case db::Error::Kind::Refused:
        if (!cosa.isEmpty())
            return QStringLiteral("Impossibile %1: il database del documento ha rifiutato la modifica, perché una sua regola "
                                  "interna (trigger o vincolo) non la ammette%2. Nessuna modifica è stata registrata")
                .arg(cosa, m.ragione.isEmpty() ? QString() : QStringLiteral(" (\"%1\")").arg(m.ragione));
        return QStringLiteral("Il database del documento ha rifiutato la modifica: una sua regola interna (trigger o "
                              "vincolo) non la ammette. La modifica non è stata registrata")
            + m.dettagli;
    case db::Error::Kind::NotFinite: {
        // the value as the database layer quotes it
        const QString valore = testo.section(QLatin1Char('"'), 1, 1);
        return QStringLiteral("Impossibile completare %1: un valore calcolato non è un numero finito (\"%2\"). Un dato "
                              "numerico del progetto è infinito o fuori scala: controllare i dati inseriti")
            .arg(cosa.isEmpty() ? QStringLiteral("l'operazione") : cosa, valore);
    }
    default:
        if (cosa.isEmpty())
            return m.testo();
        return QStringLiteral("Impossibile %1: %2").arg(cosa, m.frase.left(1).toLower() + m.frase.mid(1)) + m.dettagli;
    }
}

bool EseguiModifichePratica(Pratica &pratica, const std::function<void()> &comando, const QString &cosa)
{
    try {
        ModifichePratica modifiche(pratica);
        comando();
        modifiche.Conferma();
        return true;
    } catch (const db::Error &e) {
        MostraMessaggioErrore(MessaggioErrorePratica(e, cosa));
    }
    return false;
}
