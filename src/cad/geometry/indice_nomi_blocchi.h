#pragma once
// The block definitions of a block list by name, kept from one look-up to the next: a drawing
// of many references finds each block without going through the list. The heads appended since
// the last look-up join it; a list that shrank, was replaced or had records put before its end
// is looked through again, and so is one whose head found no longer bears the name. A head
// renamed where it stands is seen only through Dimentica.

#include "cad/geometry/contesto_disegno.h"
#include "cad/geometry/info_entita.h"

#include <QHash>
#include <QString>

#include <cstddef>

namespace cad {

// The name as block names compare: trimmed, its letters a to z in upper case.
QString ChiaveNomeBlocco(QStringView nome);
// Whether two names are one block's.
bool StessoNomeBlocco(QStringView a, QStringView b);

class IndiceNomiBlocchi {
public:
    // The index of the first definition head of the list whose name is the name (both trimmed,
    // in any letter case); -1 none.
    int Cerca(const ListaRecord &blocchi, const QString &nome) const;
    // After a head's name changed in place: the next look-up reads the list again.
    void Dimentica() const;

private:
    struct Testa {
        int Indice = -1;
        const InfoEntita *Record = nullptr;
    };
    bool valido(const ListaRecord &blocchi) const;
    void aggiungiNuovi(const ListaRecord &blocchi) const;

    mutable QHash<QString, Testa> teste_;
    mutable const ListaRecord *lista_ = nullptr;
    mutable std::size_t visti_ = 0;                 // records of the list looked at
    mutable const InfoEntita *ultimoVisto_ = nullptr;  // the last of them
};

// For the life of the object, the passes over the drawing (a regeneration, a selection, an
// explosion, the extents of the whole drawing) find the blocks of the context's block list
// through one index (ContestoDisegno::IndiceBlocchiPasso); one inside another uses the outer.
class PassoConIndiceBlocchi {
public:
    explicit PassoConIndiceBlocchi(const ContestoDisegno &ctx);
    ~PassoConIndiceBlocchi();
    PassoConIndiceBlocchi(const PassoConIndiceBlocchi &) = delete;
    PassoConIndiceBlocchi &operator=(const PassoConIndiceBlocchi &) = delete;

private:
    const ContestoDisegno &ctx_;
    IndiceNomiBlocchi indice_;
    bool proprio_ = false;
};

}  // namespace cad
