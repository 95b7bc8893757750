#pragma once
// A uniform grid over the head records of an entity list, so that a pick or a snap search tests
// only the entities whose box lies near the cursor. Each head is filed under the cells its box
// touches; heads without a usable box (block references, entities without sides) are always
// candidates. The answer is the list positions in ascending order, so that the callers keep the
// walk order, and with it the order and tie rules, of a walk over the whole list.

#include "cad/geometry/info_entita.h"

#include <cstdint>
#include <vector>

namespace cad {

class IndiceSpaziale {
public:
    // Files every head of the list.
    void Costruisci(const ListaRecord &lista);
    void Invalida() { valido_ = false; }
    // False after Invalida, or when the list is no longer the one filed (a record added,
    // removed or replaced): the caller builds it again or walks the whole list.
    bool Valido(const ListaRecord &lista) const;
    // Builds it when it is not valid for the list.
    void Aggiorna(const ListaRecord &lista)
    {
        if (!Valido(lista))
            Costruisci(lista);
    }

    // The heads whose box touches the rectangle, and the heads that are always candidates, in
    // ascending position.
    void Candidati(double minEst, double minNord, double maxEst, double maxNord, std::vector<int> &posizioni) const;
    // The heads whose box touches the corridor of that half-width about the segment, and the heads
    // that are always candidates, in ascending position: a long diagonal piece meets only the
    // cells it crosses, not those of its whole box.
    void CandidatiLungo(double e1, double n1, double e2, double n2, double margine, std::vector<int> &posizioni) const;
    // The same along the half-line from the point in that direction (radians), to the far side
    // of the filed entities.
    void CandidatiRaggio(double est, double nord, double angolo, double margine, std::vector<int> &posizioni) const;

private:
    struct Scatola {
        double MinEst, MinNord, MaxEst, MaxNord;
    };
    long cella(double v, double origine) const;
    // Starts a query: the heads always candidates first; `prendi` files one position once.
    template <class Cella>
    void interroga(std::vector<int> &posizioni, Cella &&celle) const;

    bool valido_ = false;
    const void *dati_ = nullptr;
    size_t numero_ = 0;
    std::vector<const InfoEntita *> record_;  // by position, to notice a replaced record
    double origineEst_ = 0, origineNord_ = 0, lato_ = 1;
    long colonne_ = 1, righe_ = 1;
    std::vector<std::uint32_t> inizio_;  // per cell, into voci_ (one more than cells)
    std::vector<int> voci_;
    std::vector<int> sempre_;
    mutable std::vector<std::uint32_t> visto_;  // by position: the query that last met it
    mutable std::uint32_t interrogazione_ = 0;
};

}  // namespace cad
