#pragma once
// The ellipse's property window without its widgets: the fill of every box and label from the
// record, the leave of a box (a valid number is stored in the record at once and the boxes are
// filled again) and the save at close, which stores what the boxes still hold, keeps a full
// ellipse whole and swaps the axes of a ratio above 1.

#include "cad/properties/campi_proprieta.h"

namespace cad {

struct ProprietaEllisse {
    CampiPunto Centro;
    CampoNumero RapRaggi, Rotaz, RaggioMag, RaggioMin, AngIniz, AngFin;
    // Shown only.
    QString Est1, Nord1, Quota1, Est2, Nord2, Quota2, AssMagX, AssMagY, AssMagZ, Sviluppo, Area;
    double Rotazione = 0;  // the major axis's direction in the user system, radians
    CampiComuni Comuni;
};

enum class CampoEllisse { EstC, NordC, QuotaC, RapRaggi, Rotaz, RaggioMag, RaggioMin, AngIniz, AngFin };

// Every box and label from the record.
ProprietaEllisse AggiornaDatiEllisse(const ContestoDisegno &ctx, const InfoEntita &r);
// The box was left: false ("Valore non valido") when it holds no valid number, and nothing is
// stored; otherwise its value goes into the record and the boxes are filled again (the
// layer, line type, colour and frozen choices stay as the window holds them).
bool UscitaCampoEllisse(const ContestoDisegno &ctx, InfoEntita &r, ProprietaEllisse &p, CampoEllisse campo);
// At close: the boxes still edited, the full ellipse kept whole or the angles wrapped into a
// turn, the common fields, the axes swapped for a ratio above 1.
void SalvaDatiEllisse(ContestoDisegno &ctx, int indice, ProprietaEllisse p);

}  // namespace cad
