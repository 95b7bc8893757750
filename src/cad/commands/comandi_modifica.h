#pragma once
// The modify and inquiry commands as state machines over the drawing's command state: delete
// (122), move (201), copy (203), rotate (205), explode (207), join (214), divide (215), curve-fit
// (223), scale (225) and the inquiries of coordinates, distance and area (states 1000 to 1002,
// started as point commands 400 to 402). Without a selection the selecting ones wait in a state
// that the selection step closes (122, 202, 204, 206, 207, 214, 226); the others take their own
// points.

#include "cad/commands/convenzioni_comandi.h"
#include "cad/commands/modifica_entita.h"
#include "cad/draw/primitive.h"

#include <QString>
#include <functional>
#include <vector>

namespace cad {

namespace stato_modifica {
inline constexpr int AttesaSposta = 202, AttesaDuplica = 204, AttesaRuota = 206, AttesaScala = 226;
inline constexpr int Coordinate = 1000, Distanza = 1001, AreaPunti = 1002;
}

class ComandiModifica {
public:
    explicit ComandiModifica(ContestoDisegno &ctx) : ctx_(ctx) {}

    // The command codes Avvia starts (the inquiries 400 to 402 are started as point commands).
    static bool AvviaCodice(int codice);
    // The states whose clicks, keys and mouse moves come here.
    static bool GestisceStato(int stato);

    // Each routine answers the cursor slot to show (0 keeps it): 1 cross, 2 and 3 the snap
    // cursors, 4 the pick cursor.
    int Avvia(int codice, Bersaglio *b = nullptr);
    // Button 0 left, 1 right; other buttons do nothing.
    int PassoMouse(int x, int y, int pulsante, Bersaglio *b = nullptr);
    // Key 13 Enter with the text of the command line, 27 Esc; others do nothing.
    int PassoTastiera(int tasto, const QString &testo, Bersaglio *b = nullptr);
    void Elastico(int x, int y, Bersaglio *b = nullptr);
    // The selection step closed in a waiting state with entities selected: the command goes on
    // and the cursor slot is answered; 0 for the states that are not ours.
    int ChiudiSelezione(int stato, int selezionate, Bersaglio *b = nullptr);

    FunzioneOsnap Osnap;
    // Regeneration after a change of the drawing (none: the target is regenerated with rebuild).
    std::function<void()> Rigenera;
    // The state of the background tools: 10 while they move the background's entities.
    int StatoSfondo = 1;

private:
    DatiComando &stato() { return ctx_.Comando; }
    void scrivi(const QString &testo);
    void accoda(const QString &testo);
    void rigenera(Bersaglio *b);
    int cursoreSnap() const;
    int fine();
    // The right button or Esc of an inquiry: the area's results, or the end of the command.
    int annullaPassi(Bersaglio *b, bool deseleziona = true);

    // Delete, explode, join, curve-fit on the selection.
    void cancella(Bersaglio *b);
    void esplodi(Bersaglio *b);
    void unisci(Bersaglio *b);
    void arrotonda(Bersaglio *b);
    int mouseArrotonda(int x, int y, int pulsante, Bersaglio *b);
    int selezionaArrotonda(const Punto3D &p, bool digitato, Bersaglio *b);
    void rettangoloArrotonda(Bersaglio *b);

    // Move, copy, rotate, scale.
    int avviaTrasforma(int codice, Bersaglio *b);
    int sceltaTrasforma(int codice, Bersaglio *b);
    int mouseTrasforma(int x, int y, int pulsante, Bersaglio *b);
    int tastieraTrasforma(int tasto, const QString &testo, Bersaglio *b);
    void primoPuntoTrasforma(const Punto3D &p, const Punto3D &eco, Bersaglio *b);
    // The angle of a rotation, the factor of a scale.
    int eseguiTrasforma(double valore, Bersaglio *b);
    void elasticoTrasforma(Bersaglio *b);

    // Divide.
    int mouseDividi(int x, int y, int pulsante, Bersaglio *b);
    int tastieraDividi(int tasto, const QString &testo, Bersaglio *b);
    void sceltaDividi(const Punto3D &p);

    // Inquiries.
    int puntoInterrogazione(const Punto3D &p, Bersaglio *b);
    void coordinate(const Punto3D &p);
    void distanza(Bersaglio *b);
    void area();
    void tratteggiato(Bersaglio *b, const Punto3D &a, const Punto3D &c);

    ContestoDisegno &ctx_;
    std::vector<Punto3D> puntiInterrogazione_;
};

}  // namespace cad
