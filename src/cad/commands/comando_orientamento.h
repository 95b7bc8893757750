#pragma once
// The north symbol command (command state 1020): the definition "^ORIENTAMENTO" loaded from its
// file, the placing of the one symbol with a ghost under the cursor, and the editing of its
// rotation in the property window of block references.

#include "cad/draw/orientamento.h"
#include "cad/draw/primitive.h"

#include <functional>

namespace cad {

class SimboloOrientamento {
public:
    explicit SimboloOrientamento(ContestoDisegno &ctx) : ctx_(ctx) {}

    // Loads the definition when missing and, when the drawing has no symbol yet, starts the
    // placing. Answers the cursor slot to show (0 keeps it).
    int ComandoSimboloOrientamento(Bersaglio *b);
    // Mouse move of state 1020: the ghost erased and, unless `soloCancella`, drawn at the cursor.
    void TrascinaSimboloOrientamento(Bersaglio *b, int x, int y, bool soloCancella);
    // Click of state 1020: the left button places the symbol; any button ends the placing and
    // goes on to the editing. Answers the cursor slot.
    int InserisciSimboloOrientamento(Bersaglio *b, int x, int y, int pulsante);
    // A key of state 1020: Enter with a point typed on the command line places the symbol there,
    // as a click does; a text that is no point says so and the placing waits. Answers the cursor
    // slot.
    int TastoSimboloOrientamento(Bersaglio *b, int tasto, const QString &testo);
    // "Imposta orientamento": the editing when the drawing has a symbol, else the placing.
    int ComandoImpostaOrientamento(Bersaglio *b);
    // "Modifica orientamento": the symbol alone selected and opened in the property window; a
    // change it makes is one undo step of its own.
    void ModificaOrientamento();

    // The object snap of a clicked point; none keeps the point.
    std::function<bool(double &est, double &nord, double &quota)> Snap;
    // The layer and line-type lists of the window are filled again.
    std::function<void()> AggiornaElenchi;
    // The property window of the selected entities (command code and undo group: 0, 0, no undo
    // step of its own). None: the window is not part of this release.
    std::function<void(int codice, int gruppo)> ModificaProprietaSelezionate;
    // The regeneration of the drawing (with the cache rebuilt).
    std::function<void()> Rigenera;
    QString TitoloProgramma;
    // The command line: cleared by the steps.
    QString RigaComando;

private:
    void fantasma(Bersaglio *b);
    // The symbol placed at the point (the drawing's), the placing ended and the editing begun.
    int inserisci(Bersaglio *b, const Punto3D &p);
    int concludi();

    ContestoDisegno &ctx_;
    double fantasmaEst_ = 0, fantasmaNord_ = 0;
    bool fantasma_ = false;
};

}  // namespace cad
