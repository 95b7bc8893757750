#pragma once
// Constructors of entity records: each appends one record with a new handle to the drawing's
// entity list and answers its index. With an undo group other than 0 the constructors of lines,
// continuation records and vertices open (or reuse) the undo step of that group and command.

#include "cad/geometry/contesto_disegno.h"

namespace cad {

// A line head ("L"). A record created with a negative Selezionato is not counted and leaves
// the extents alone; the first counted entity of a drawing starts them.
int CreaEntitaLinea(ContestoDisegno &ctx, std::int64_t Layer, std::int64_t Colore, std::int64_t TipoLinea,
                    double Est1, double Nord1, double Quota1, double Est2, double Nord2, double Quota2,
                    std::int16_t Congelato, std::int16_t Selezionato, QChar Top, int Gruppo, int CodiceComando,
                    int GruppoUndo);
// A head of a room area ("R") or 3D face ("F"): fill colour in Ang2 and outline line type in
// Val2, both whole numbers.
int CreaEntitaGenerica(ContestoDisegno &ctx, QChar Entita, std::int64_t Layer, std::int64_t Colore, int riempimento,
                       int contorno, std::int64_t TipoLinea, double Val1, double Ang1, double Est1, double Nord1,
                       std::int16_t Congelato, std::int16_t Selezionato, QChar Top, int Gruppo, int GruppoUndo);
// A continuation record with two points: a side of an area or of a 3D face.
int CreaRecordSecondario(ContestoDisegno &ctx, QChar Entita, QChar Top, int Gruppo, double Est1, double Nord1,
                         double Quota1, double Est2, double Nord2, double Quota2, int CodiceComando, int GruppoUndo);
// A polyline head ("O"), open and plain, on layer 0 by layer until its first vertex.
int CreaTestataPolilinea(ContestoDisegno &ctx, std::int16_t Congelato, std::int16_t Selezionato, QChar Top, int Gruppo,
                         int GruppoUndo);
// A vertex with the bulge of the side that starts there; the record before it (the head for the
// first vertex) and the new one take the layer, line type and colour. `indice` is the position
// of the new vertex.
int CreaVerticePolilinea(ContestoDisegno &ctx, std::int64_t Layer, std::int64_t TipoLinea, std::int64_t Colore,
                         double Est1, double Nord1, double Quota1, double bulge, std::int16_t Congelato,
                         std::int16_t Selezionato, int indice, QChar Top, int Gruppo, int CodiceComando,
                         int GruppoUndo);
// A hatch head with its fill selector (a pattern index, -2 solid), scale (-1 automatic),
// rotation and base point of the pattern; IndiceUltimaTestata becomes its index. No extents and
// no undo step: its boundary brings them.
int CreaTestataTratteggio(ContestoDisegno &ctx, std::int64_t Layer, std::int64_t Colore, int selettore, double scala,
                          double rotazione, double baseEst, double baseNord, std::int16_t Congelato,
                          std::int16_t Selezionato, QChar Top, int Gruppo, int GruppoUndo);
// One boundary record of the hatch being built: layer 0, colour and line type by layer.
int CreaBordoTratteggio(ContestoDisegno &ctx, QChar Top, int Gruppo, int CodiceComando, double Est1, double Nord1,
                        double Quota1, double Est2, double Nord2, double Quota2, int GruppoUndo);
// Marks the polyline at the index closed when the two points are exactly equal, else open.
void ImpostaChiusuraPolilinea(ContestoDisegno &ctx, int indice, double Est1, double Nord1, double Quota1, double Est2,
                              double Nord2, double Quota2);

// Sets (count 1) or widens the drawing extents with the two points of the record at the index
// of the list (the drawing's list, a block's or a background's).
void AggiornaEstensioneLinea(ContestoDisegno &ctx, int indice, int conteggio, const ListaRecord &lista);
inline void AggiornaEstensioneLinea(ContestoDisegno &ctx, int indice, int conteggio)
{
    AggiornaEstensioneLinea(ctx, indice, conteggio, ctx.ListaEntita);
}
// Sets (count 1) or widens the drawing extents with one point.
void EstendiEstensione(Estensione &estensione, int conteggio, double est, double nord, double quota);

}  // namespace cad
