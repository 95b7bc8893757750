#pragma once
// An upgrade chain as a table: one row per step, in the order the steps run, each with the
// version that introduced it (its gate) and its routine. A step runs when the version read
// once before the chain is older than its gate. A row whose routine is empty stands for a step
// this program cannot make yet: a document or archive that needs it is refused whole, never
// half converted nor stamped.

#include "project/document/versioni.h"

#include <QString>
#include <functional>
#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

enum class TipoPasso {
    Versione,              // when the version read is older than the gate
    SenzaQualificazione,   // the same, and only in a work folder without QUALIFICAZIONE
    Riallineamento,        // whenever the chain runs, whatever the version (not a schema step:
                           // when not built it is passed over)
    DopoConferma,          // as Versione, but after the chain has committed (cannot be taken back)
};

template <typename Routine>
struct PassoCatena {
    const char *versione;  // the gate
    const char *nome;      // the routine's name
    Routine esegui;        // empty: not built yet
    TipoPasso tipo = TipoPasso::Versione;
};

// The rows a chain runs for the version read, in order. `senzaQualificazione`: the work
// folder has no QUALIFICAZIONE.
template <typename Passo>
std::vector<const Passo *> PassiDaEseguire(const std::vector<Passo> &catena, const QString &versione,
                                           bool senzaQualificazione = false)
{
    std::vector<const Passo *> passi;
    for (const Passo &p : catena) {
        bool esegui = VersionePrecedente(versione, QLatin1String(p.versione));
        if (p.tipo == TipoPasso::Riallineamento)
            esegui = true;
        else if (p.tipo == TipoPasso::SenzaQualificazione)
            esegui &= senzaQualificazione;
        if (esegui)
            passi.push_back(&p);
    }
    return passi;
}

// The first of those rows whose step is not built; null when every one is.
template <typename Passo>
const Passo *PassoMancante(const std::vector<const Passo *> &passi)
{
    for (const Passo *p : passi)
        if (!p->esegui && p->tipo != TipoPasso::Riallineamento)
            return p;
    return nullptr;
}

// What a chain says when it refuses, of `soggetto` ("il documento", "gli archivi condivisi
// ..."): a step it needs is not built; or the step at `gate` (empty: none) failed with `errore`.
QString MotivoPassoMancante(const QString &soggetto, const QString &versione, const char *gate);
QString MotivoFallimento(const QString &soggetto, const QString &versione, const QString &gate, const std::exception &errore);

// For a scope, the routine of the named row replaced (the tests' own steps).
template <typename Passo>
class PassoSostituito {
public:
    PassoSostituito(std::vector<Passo> &catena, const QString &nome, decltype(Passo::esegui) routine)
    {
        for (Passo &p : catena)
            if (nome == QLatin1String(p.nome)) {
                passo_ = &p;
                break;
            }
        if (!passo_)
            throw std::invalid_argument("passo sconosciuto: " + nome.toStdString());
        prima_ = std::exchange(passo_->esegui, std::move(routine));
    }
    ~PassoSostituito() { passo_->esegui = std::move(prima_); }
    PassoSostituito(const PassoSostituito &) = delete;
    PassoSostituito &operator=(const PassoSostituito &) = delete;

private:
    Passo *passo_ = nullptr;
    decltype(Passo::esegui) prima_;
};
