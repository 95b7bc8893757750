#pragma once
// The fill settings that the windows of areas, 3D faces and hatches share: the pattern (by its
// index in the loaded list, none for areas and faces, solid), the rotation in the user system
// and unit, the scale factor (automatic) and the offset, a shift scaled by the user system but
// neither rotated nor moved.

#include "cad/properties/campi_proprieta.h"

#include <QStringList>

namespace cad {

inline constexpr double kScalaTratteggioAutomatica = -1;

struct ProprietaRiempimento {
    QStringList NomiTratteggi;  // the loaded patterns, in order
    int Tratteggio = -1;        // item of the pattern box; -1 none (an index beyond the list)
    bool TrattNessuno = false;  // areas and faces only
    bool TrattPieno = false;
    CampoNumero Rotazione, Scala, SpostX, SpostY;
    bool ScalaAuto = false;
    std::int64_t TipoLinea = 0;  // the pattern the record held, kept when the box offers none

    // The pattern box is enabled while neither "Nessuno" nor "Pieno" is ticked.
    bool TratteggioAbilitato() const { return !TrattNessuno && !TrattPieno; }
};

// `conNessuno`: the pattern -1 is "Nessuno" (areas and faces); for hatches it is an index
// the list does not hold.
ProprietaRiempimento RiempimentoDa(const ContestoDisegno &ctx, const InfoEntita &testa, bool conNessuno);
// The pattern (-1 none, -2 solid, else the chosen item; the stored index when the box offers
// none), Ang1, Val1 (-1 automatic) and the offset Est1, Nord1.
void ApplicaRiempimento(const ContestoDisegno &ctx, const ProprietaRiempimento &f, InfoEntita &testa);
// The head's frozen flag into every record after it.
void CongelatoAiRecord(ContestoDisegno &ctx, int testa);

}  // namespace cad
