#pragma once
// The thermal element commands (walls 40, fictitious walls 41, windows 42, doors 43, pillars 44)
// and the vertex move of traced elements (2222), as state machines over the drawing's command
// state like the drawing commands: an entry, a step per click, per key of the command line and
// per mouse move. They paint on the target given (none: headless).

#include "cad/draw/primitive.h"

#include <QString>
#include <functional>

namespace cad {

namespace codice_comando {
inline constexpr int Muro = 40, MuroFittizio = 41, FinestraElemento = 42, PortaElemento = 43, Pilastro = 44,
                     SpostaVertice = 2222;
}

// The layer the thermal element commands draw on.
inline constexpr const char *kLayerTermodinamica = "TERMODINAMICA";

class ComandiElementi {
public:
    explicit ComandiElementi(ContestoDisegno &ctx) : ctx_(ctx) {}

    static bool GestisceCodice(int codice);

    void Avvia(int codice, Bersaglio *b = nullptr);
    // Button 0 left, 1 right, 2 middle; false when the running code is not one of these.
    bool PassoMouse(int x, int y, int pulsante, Bersaglio *b = nullptr);
    // Key 13 Enter (the text of RigaComando), 27 Esc; others ignored.
    bool PassoTastiera(int tasto, Bersaglio *b = nullptr);
    bool Elastico(int x, int y, Bersaglio *b = nullptr);

    // Adds "TERMODINAMICA" (grey, line type 0) when missing and makes it the current layer.
    void ImpostaLayerTermodinamica();

    QString RigaComando;
    int Cursore = 0;          // the cursor slot the last step asks for; 0 keeps it
    bool Rigenera = false;    // the last step asks for a full regeneration

    // The click snap (`passo` points given) and the ortho constraint; without them the object
    // snap of the drawing and no constraint.
    std::function<bool(int passo, double &e, double &n, double &q, double ce, double cn)> Osnap;
    std::function<void(double &e, double &n, double eBase, double nBase)> VincolaOrtogonale;
    // The layer list changed (the window shows it again).
    std::function<void()> AggiornaElencoLayer;

    // The vertex record the move works on, -1 before the pick.
    int VerticeDaSpostare = -1;

private:
    DatiComando &stato() { return ctx_.Comando; }
    Punto3D puntoSchermo(int x, int y) const;
    bool snap(int passo, Punto3D &p);
    void penna(Bersaglio *b, int colore);
    void croce(Bersaglio *b, const Punto3D &p);
    void richiestaSecondo();
    void fine(bool annullato);

    // Walls and fictitious walls.
    void elasticoMuro(Bersaglio *b, const Punto3D &a);
    void pezzoMuro(const Punto3D &p, Bersaglio *b);
    void mouseMuro(int x, int y, int pulsante, Bersaglio *b);
    void tastieraMuro(int tasto, Bersaglio *b);
    void primoPuntoMuro(const Punto3D &p, Bersaglio *b);

    // Windows, doors and pillars placed on a wall.
    bool collocaApertura(Punto3D p, double semilarghezza, Bersaglio *b);
    void mouseApertura(int x, int y, int pulsante, Bersaglio *b);
    void tastieraApertura(int tasto, Bersaglio *b);

    // Vertex move.
    void avviaSpostaVertice(Bersaglio *b);
    void mouseSpostaVertice(int x, int y, int pulsante, Bersaglio *b);

    ContestoDisegno &ctx_;
};

}  // namespace cad
