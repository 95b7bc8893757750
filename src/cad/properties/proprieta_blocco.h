#pragma once
// The block reference's property window without its widgets: insertion point, scale factors
// (east and north through the user system's factors), rotation without the user's zero
// direction, block name, layer, colour (by block too) and frozen flag. The north symbol (the
// block "^ORIENTAMENTO" on the layer of the same name) shows instead a compass of eight
// sectors: the sector chosen rotates the symbol and becomes the drawing's SettoreNordCorrente.

#include "cad/properties/campi_proprieta.h"

#include <QStringList>

namespace cad {

struct ProprietaBlocco {
    CampiPunto Inserimento;
    CampoNumero Scalax, Scalay, Scalaz;
    CampoNumero Angolo;               // hidden in the compass layout, where the sector sets it
    QStringList NomiBlocchi;          // the definitions, in list order
    int NomeBlocco = -1;              // the item of the reference's name, -1 when none is
    int NomeRiempito = -1;            // the item it was filled with: the name is written only
                                      // when another is chosen
    CampiComuni Comuni;
    bool SimboloNord = false;         // the reference is the drawing's north symbol
    int Settore = -1;                 // the sector chosen on the compass (GBOrientamento's Tag)
    bool AngoloDaSettore = false;     // a sector button set the rotation
};

ProprietaBlocco RiempiBlocco(const ContestoDisegno &ctx, const InfoEntita &r);
// The compass layout: the layer item's text without its state mark and the block name, both
// trimmed, are "^ORIENTAMENTO" in any case.
bool ModoOrientamento(const QString &voceLayer, const QString &nomeBlocco);
// The rotation (radians) that points the symbol's arrow to the sector's direction.
double RotazioneSettore(int settore);
// A sector button pressed: the sector and the rotation box that carries it.
void ScegliSettore(const ContestoDisegno &ctx, ProprietaBlocco &p, int settore);
// At close: the point, scales, rotation, name (kept when the box offers none), layer, colour,
// frozen flag; for the north symbol the sector into SettoreNordCorrente.
void ApplicaBlocco(ContestoDisegno &ctx, const ProprietaBlocco &p, InfoEntita &r);

}  // namespace cad
