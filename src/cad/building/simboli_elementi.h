#pragma once
// The thermal element entities (walls, fictitious walls, windows, doors, pillars): their
// constructors and the symbols that the regeneration, the print and the commands draw. They
// carry no attribute lines.

#include "cad/draw/primitive.h"

namespace cad {

// Constructors: one head record from the start to the end point, appended with a new handle,
// the extents widened, the undo step of (group, command code) opened. Answer the index.
int CreaEntitaMuro(ContestoDisegno &ctx, int layer, int colore, int tipoLinea, int gruppoUndo, int codiceComando,
                   int gruppo, QChar top, std::int16_t selezionato, std::int16_t congelato, double spessore,
                   double quotaFine, double nordFine, double estFine, double quotaInizio, double nordInizio,
                   double estInizio);
int CreaEntitaMuroFittizio(ContestoDisegno &ctx, int layer, int colore, int tipoLinea, int gruppoUndo,
                           int codiceComando, int gruppo, QChar top, std::int16_t selezionato, std::int16_t congelato,
                           double spessore, double quotaFine, double nordFine, double estFine, double quotaInizio,
                           double nordInizio, double estInizio);
int CreaEntitaFinestra(ContestoDisegno &ctx, int layer, int colore, int tipoLinea, int gruppoUndo, int codiceComando,
                       int gruppo, QChar top, std::int16_t selezionato, std::int16_t congelato, double spessore,
                       double altezza, double quotaFine, double nordFine, double estFine, double quotaInizio,
                       double nordInizio, double estInizio);
int CreaEntitaPorta(ContestoDisegno &ctx, int layer, int colore, int tipoLinea, int gruppoUndo, int codiceComando,
                    int gruppo, QChar top, std::int16_t selezionato, std::int16_t congelato, double spessore,
                    double altezza, double quotaFine, double nordFine, double estFine, double quotaInizio,
                    double nordInizio, double estInizio);
int CreaEntitaPilastro(ContestoDisegno &ctx, int layer, int colore, int tipoLinea, int gruppoUndo, int codiceComando,
                       int gruppo, QChar top, std::int16_t selezionato, std::int16_t congelato, double spessore,
                       double quotaFine, double nordFine, double estFine, double quotaInizio, double nordInizio,
                       double estInizio);

// Symbols, points given as north and east, the end point first. Every stroke goes through
// DisegnaSegmento, so one routine serves the canvas, the cache and the report page.
void DisegnaSimboloMuro(Bersaglio &b, int modo, int tipoLinea, int layer, int handle, double spessore, double nFine,
                        double eFine, double nInizio, double eInizio);
void DisegnaSimboloMuroFittizio(Bersaglio &b, int modo, int tipoLinea, int layer, int handle, double nFine,
                                double eFine, double nInizio, double eInizio);
void DisegnaSimboloFinestra(Bersaglio &b, int modo, int tipoLinea, int layer, int handle, double altezza,
                            double spessore, double nFine, double eFine, double nInizio, double eInizio);
void DisegnaSimboloPorta(Bersaglio &b, int modo, int tipoLinea, int layer, int handle, double altezza, double spessore,
                         double nFine, double eFine, double nInizio, double eInizio);
void DisegnaSimboloPilastro(Bersaglio &b, int modo, int tipoLinea, int layer, int handle, double spessore,
                            double nFine, double eFine, double nInizio, double eInizio);

// The symbol of one entity record as the regeneration draws it (copy pen, its own line type,
// layer and handle, Val1 the thickness, Val2 the height).
void DisegnaSimboloEntita(Bersaglio &b, const InfoEntita &r);
// Gives the regeneration and the print these symbols in place of plain segments.
void InstallaSimboliElementi();

}  // namespace cad
