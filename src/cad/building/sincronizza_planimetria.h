#pragma once
// "Sincronizza pratica": the rooms found again in the drawing and the plan's rows of the
// project table PLANIMETRIE rewritten from them (rooms, wall sides, doors, windows), with what
// the user typed at the previous synchronisation carried over by each row's identity, the rooms
// that a dividing wall splits joined into one room of two parts, and the rooms traced twice
// listed once.

#include "cad/building/righe_planimetria.h"
#include "cad/building/rilevamento_vani.h"

#include <functional>
#include <map>

namespace cad {

// What the drawing measures of a plan's rows beyond the plan table's centimetres: the lengths of
// the wall sides and openings of the room polylines (the layer "VANO") by their element's ID, and
// the rooms' net areas by theirs.
struct MisureDisegno {
    std::map<int, double> Lunghezze, Aree;
};
MisureDisegno MisureElementi(const ContestoDisegno &ctx);

struct EsitoSincronizzazione {
    bool Riuscita = false;
    QString Errore;  // why the plan was refused or could not be written
    int IDTavola = 0, IDZona = 0;
    int Vani = 0;         // room rows written, combined rooms included
    bool ConNord = true;  // false: the drawing has no north symbol
    MisureDisegno Misure;  // of the drawing synchronised
};

// The rows of the plan from the room polylines of the drawing (the layer "VANO"), given the plan's
// rows of the previous synchronisation. `descrizioneZona` names a zone by its key;
// `identitaLibera` is the first identity no row of the table carries.
std::vector<RigaPlanimetria> RighePlanimetriaDalDisegno(const ContestoDisegno &ctx, int idTavola,
                                                        const std::vector<RigaPlanimetria> &precedenti,
                                                        const std::function<QString(int)> &descrizioneZona,
                                                        int identitaLibera);

// The highest IDENTITA of PLANIMETRIE plus one (1 for an empty table).
int ProssimaIdentitaPlanimetria(db::Database &database);
// The short description of the EDIFICIO row of that key; empty when there is none.
QString GiveMeDescConfine(db::Database &database, int idZona);

// The whole synchronisation of the drawing `fileDisegno` with the project of the work folder:
// refused without changing anything when the drawing is no plan of the project; otherwise the
// detection in create mode, the copy PLANIMETRIE_TEMP of PLANIMETRIE in "MEMORY", and the plan's
// rows replaced in one transaction (a failure leaves them as they were).
EsitoSincronizzazione SincronizzaPratica(ContestoDisegno &ctx, GestioneVani &vani, const QString &cartellaLavoro,
                                         const QString &fileDisegno);

inline constexpr const char *kTabellaPlanimetrieTemp = "PLANIMETRIE_TEMP";

}  // namespace cad
