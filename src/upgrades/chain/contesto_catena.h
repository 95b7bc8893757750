#pragma once
// What an upgrade chain keeps while it runs, so that it either commits whole or leaves every
// database as it was: the transactions of the other databases its steps change (the measure
// copies in a work folder's sub-folders), and what cannot be taken back (template edits,
// deleting update files), put off until the chain has committed. The chains run one at a time
// on the window thread; inside one, the field services pass their errors on instead of
// swallowing them.

#include "platform/db/database.h"

#include <functional>
#include <memory>
#include <vector>

class ContestoCatena {
public:
    ContestoCatena();   // the chain's context from now on
    ~ContestoCatena();  // what is still open is rolled back, what was put off is dropped
    ContestoCatena(const ContestoCatena &) = delete;
    ContestoCatena &operator=(const ContestoCatena &) = delete;

    // The context of the chain that runs now; null outside a chain.
    static ContestoCatena *corrente();

    // The database's changes commit with the chain: a transaction is begun on it unless one is
    // open already (the chain's own database).
    void partecipa(const db::DatabasePtr &database);
    void rinvia(std::function<void()> azione);
    // Work that needs the layout the chain ends with (a structure recalculated by the current
    // calculation): run after the last step, before the stamp, inside the transaction.
    void allaFine(std::function<void()> azione);
    void eseguiAllaFine();

    // Commits the other databases, then the chain's own transaction.
    void conferma(db::Database::Transaction &principale);
    // Then runs what was put off, in the order it was put off, as outside a chain. An error
    // passes on, the rest not run; the databases stay committed.
    void eseguiRinviate();

private:
    struct Partecipante {
        db::DatabasePtr database;
        std::unique_ptr<db::Database::Transaction> transazione;
    };
    std::vector<Partecipante> partecipanti_;
    std::vector<std::function<void()>> rinviate_, allaFine_;
    ContestoCatena *precedente_;
};

// Runs the action after the chain's last step, before its stamp; at once outside a chain.
void EseguiAllaFineDellaCatena(std::function<void()> azione);

// Runs the action after the chain has committed, in order with the others; at once outside a
// chain.
void RinviaDopoConferma(std::function<void()> azione);
