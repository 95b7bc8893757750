#pragma once
// The properties walk: every selected entity with a property window is shown in the window of
// its kind, one at a time, forward with "Succ.", back with "Prec.", until "Chiudi" or Esc; the
// list command 121 around it and the selection commands 397 (window), 398 (all) and 399 (none).

#include "cad/geometry/contesto_disegno.h"

namespace cad {

class Bersaglio;

namespace esito_proprieta {
// The windows' modal results; Esc answers Annullato: the walk ends and the window's boxes are
// not applied.
inline constexpr int Annullato = 0, Successivo = 1, Precedente = 2, Chiudi = 3;
}  // namespace esito_proprieta

// The caption word of a kind with a property window, empty for the kinds passed over.
QString ParolaProprieta(QChar entita);

// Shows the windows. `Mostra` fills the window of the record at the index, shows it at that
// position of the walk and, unless Esc closed it, applies it to the record; it answers the
// modal result.
class FinestreProprieta {
public:
    virtual ~FinestreProprieta() = default;
    virtual bool HaFinestra(QChar entita) const { return !ParolaProprieta(entita).isEmpty(); }
    virtual int Mostra(ContestoDisegno &ctx, int indice, int posizione, int selezionati) = 0;
};

// The walk under that command code and undo group. Every entity shown is recorded for undo once
// per group, before its window opens (group 0: the caller records it). The walk does not
// regenerate the drawing. Answers the number of windows applied.
int ModificaProprietaSelezionate(ContestoDisegno &ctx, FinestreProprieta &finestre, int codice, int gruppo);

// Command 121: with a selection the walk at once (true: the caller regenerates); without one
// the request to select, the command waiting in state 121.
bool ComandoModificaProprieta(ContestoDisegno &ctx, FinestreProprieta &finestre, Bersaglio *b);
// The selection made for command 121 was closed: the walk over it under a new undo group; the
// number of windows applied.
int ChiudiSelezioneProprieta(ContestoDisegno &ctx, FinestreProprieta &finestre);

// Command 397: the first corner of a selection window is asked for (state 111).
void ComandoSelezionaFinestra(ContestoDisegno &ctx, Bersaglio *b);
// Command 398: every record neither selected, frozen nor on "SFONDO_CAD" is selected; "trovati"
// with the number of entities of the drawing. The caller regenerates.
void ComandoSelezionaTutto(ContestoDisegno &ctx, Bersaglio *b);
// Command 399: the whole selection cleared, with the count on the message line.
void ComandoDeselezionaTutto(ContestoDisegno &ctx);

}  // namespace cad
