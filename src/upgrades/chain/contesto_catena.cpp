/*
 * Tracks the running chain through one global pointer; each context remembers the one before it
 * and restores it when destroyed, so contexts must end in the reverse order of their creation. The
 * free functions at the end queue work in the current context, or run it at once when there is
 * none.
 */
#include "upgrades/chain/contesto_catena.h"

namespace {
ContestoCatena *gCorrente = nullptr;
}

ContestoCatena::ContestoCatena() : precedente_(gCorrente) { gCorrente = this; }

ContestoCatena::~ContestoCatena()
{
    // newest first, as they were opened
    while (!partecipanti_.empty())
        partecipanti_.pop_back();
    gCorrente = precedente_;
}

ContestoCatena *ContestoCatena::corrente() { return gCorrente; }

void ContestoCatena::partecipa(const db::DatabasePtr &database)
{
    // Also keeps a database from being enrolled twice: after the first call it is in a
    // transaction.
    if (database->inTransaction())
        return;
    Partecipante p{database, nullptr};
    p.transazione = std::make_unique<db::Database::Transaction>(*database);
    partecipanti_.push_back(std::move(p));
}

void ContestoCatena::rinvia(std::function<void()> azione) { rinviate_.push_back(std::move(azione)); }

void ContestoCatena::allaFine(std::function<void()> azione) { allaFine_.push_back(std::move(azione)); }

void ContestoCatena::eseguiAllaFine()
{
    std::vector<std::function<void()>> azioni;
    // Emptying the member first lets an action queue another without disturbing the loop; this
    // call does not run the newcomer.
    azioni.swap(allaFine_);
    for (const auto &azione : azioni)
        azione();
}

void ContestoCatena::conferma(db::Database::Transaction &principale)
{
    for (Partecipante &p : partecipanti_)
        p.transazione->commit();
    // Reached only if none of the other commits threw.
    principale.commit();
    partecipanti_.clear();
}

void ContestoCatena::eseguiRinviate()
{
    std::vector<std::function<void()>> azioni;
    azioni.swap(rinviate_);
    // The chain is over: what they do is done at once and catches its own errors again.
    struct FuoriCatena {
        ContestoCatena *catena;
        // Restores the pointer even when an action throws.
        ~FuoriCatena() { gCorrente = catena; }
    } fuori{gCorrente};
    gCorrente = precedente_;
    for (const auto &azione : azioni)
        azione();
}

void EseguiAllaFineDellaCatena(std::function<void()> azione)
{
    if (ContestoCatena *c = ContestoCatena::corrente())
        c->allaFine(std::move(azione));
    else
        azione();
}

void RinviaDopoConferma(std::function<void()> azione)
{
    if (ContestoCatena *c = ContestoCatena::corrente())
        c->rinvia(std::move(azione));
    else
        azione();
}
