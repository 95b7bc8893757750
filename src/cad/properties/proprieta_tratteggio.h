#pragma once
// The hatch's property window without its widgets: layer, colour, frozen flag, the fill
// settings, and one boundary side at a time with its two points in the user system.

#include "cad/properties/cammino_vertici.h"
#include "cad/properties/proprieta_riempimento.h"

namespace cad {

struct ProprietaTratteggio {
    CampiComuni Comuni;
    ProprietaRiempimento Riempimento;
    CamminoVertici Cammino;
    CampiPunto Punto1, Punto2;  // the side shown
    QString GestoreLato;
};

ProprietaTratteggio RiempiTratteggio(const ContestoDisegno &ctx, int testa);
void SalvaLatoTratteggio(ContestoDisegno &ctx, const ProprietaTratteggio &p);
void MuoviLatoTratteggio(ContestoDisegno &ctx, ProprietaTratteggio &p, MossaVertice mossa);
// At close: the head's fields and the frozen flag into every side record.
void ApplicaTratteggio(ContestoDisegno &ctx, const ProprietaTratteggio &p, int testa);

}  // namespace cad
