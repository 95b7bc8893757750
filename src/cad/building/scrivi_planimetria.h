#pragma once
// The writing of a plan into the project tables: the rooms (EDIFICIO), their lighting rows
// (ILLUMINAZIONE) and their heat-loss elements (ELEMENTI) made from the plan's PLANIMETRIE rows,
// in place of those an earlier export of the plan left; the archive items the plan uses copied
// into the project; the elements numbered and the openings taken off their walls' areas.

#include "cad/building/sincronizza_planimetria.h"

#include <QString>
#include <map>

namespace cad {

struct EsitoScritturaPlanimetria {
    bool Riuscita = false;
    QString Errore;        // the database's message when the writing failed (nothing was kept)
    bool Terreno = false;  // a room part lies on the ground
    int Vani = 0, Elementi = 0;
};

// One transaction: a failure leaves every table as it was. `cartellaArchivi` is the shared
// archives' folder (may be empty: "ARC." items are then not copied). `misure` are the elements'
// lengths and the rooms' areas as the drawing has them, by IDENTITA (MisureElementi): a wall's
// length and area, a room's volume are worked out from them, not from the rows' centimetres.
EsitoScritturaPlanimetria ScriviPlanimetriaInPratica(const QString &cartellaLavoro, const QString &cartellaArchivi,
                                                     int idTavola, int idZona, const MisureDisegno &misure = {});

// The item kinds of the copy into the project.
namespace tipo_voce {
inline constexpr int StruttureV = 1, StruttureH = 2, Infissi = 3, PontiTermici = 4;
}

}  // namespace cad
