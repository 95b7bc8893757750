#pragma once
// The highlight of selected entities: each is drawn again with a dotted pen in the background
// colour over its normal image, so that it shows as a broken line, with small squares in the
// control-point colour at the points by which the user recognises it. The drawing goes through
// TelaEvidenziazione, which the drawing window binds to its canvas and the regeneration to its
// own target; the routines also write the selection mark into the records they walk.

#include "cad/draw/curva_polilinea.h"
#include "cad/geometry/contesto_disegno.h"

#include <vector>

namespace cad {

// The drawing primitives the highlight needs. Coordinates are world, angles radians. Every
// primitive draws in copy mode with the colour last set; lines and arcs with the dotted pen.
class TelaEvidenziazione {
public:
    virtual ~TelaEvidenziazione() = default;
    // The colour as it is, without a layer (never replaced by the layer's, never swapped
    // against the background).
    virtual void ImpostaColore(int colore) = 0;
    // The colour of an entity with its layer (-1 by layer).
    virtual void ImpostaColoreEntita(int colore, int layer) = 0;
    virtual void Segmento(double e1, double n1, double e2, double n2) = 0;
    // The arc of that centre and radius, counter-clockwise from the start point to the end point.
    virtual void Arco(double ce, double cn, double raggio, double eInizio, double nInizio, double eFine,
                      double nFine) = 0;
    // The circle about the centre through the point.
    virtual void Cerchio(double ce, double cn, double e, double n) = 0;
    virtual void Ellisse(double ce, double cn, double ae, double an, double rapporto, double inizio, double fine) = 0;
    // A point symbol of the style (negative: dotted) and size (above 0 pixels, else world units).
    virtual void SimboloPunto(int stile, double e, double n, double dimensione) = 0;
    virtual void Spezzata(const std::vector<PuntoCurva> &punti) = 0;
    // The text drawn again in its highlight form: insertion point, a point one height above it,
    // rotation, width factor, scale 1, how its lines lie.
    virtual void Testo(const QString &testo, int stile, double e, double n, double e2, double n2, double rotazione,
                       double larghezza, const ImpaginazioneTesto &impaginazione) = 0;
    // The hatch engine's highlight form of the hatch, area or face whose head is at the position.
    virtual void Tratteggio(int testa, QChar lettera) = 0;
    // The display-list record of a solid area kept for the cache (kind 4).
    virtual void ElementoRigenerazione(int tipo, std::int64_t gestore, QChar lettera, int testa, int colore) = 0;
    // The members of a selected block reference drawn highlighted, without control points.
    virtual void BloccoSelezionato(int indice) = 0;
};

// The highlight routines draw on `tela`; the settings come from the context.
class Evidenziatore {
public:
    Evidenziatore(ContestoDisegno &ctx, TelaEvidenziazione &tela) : ctx_(ctx), tela_(tela) {}

    void EvidenziaPunto(int stile, bool disegna, double e, double n);
    void EvidenziaLinea(bool controllo, double e1, double n1, double e2, double n2);
    void EvidenziaArco(bool controllo, double ce, double cn, double inizio, double fine, double raggio);
    void EvidenziaCerchio(bool controllo, double ce, double cn, double e, double n, double raggio);
    void EvidenziaEllisse(bool controllo, double ce, double cn, double ae, double an, double rapporto, double inizio,
                          double fine);
    void EvidenziaTesto(const QString &testo, int stile, bool controllo, double e, double n, double altezza,
                        double rotazione, double larghezza, const ImpaginazioneTesto &impaginazione = {});
    // `primo`: the position of the first vertex record; the mark goes into the vertex records
    // (a mark of 2 shows only the vertices already marked 2 and overwrites none).
    void EvidenziaPolilinea(QChar lettera, int primo, int valore, bool curva, bool controllo);
    void EvidenziaTratteggio(int testa, int valore);
    void EvidenziaArea(QChar lettera, int testa, int valore, bool controllo, ListaRecord &lista);

    // The routine of the entity's kind with control points (the block reference at its
    // insertion point and through its members).
    void EvidenziaEntita(int testa, bool controllo);

private:
    void controllo(double e, double n);
    void sfondo() { tela_.ImpostaColore(ctx_.Impostazioni.ColoreSfondo); }
    void colorePunti() { tela_.ImpostaColore(ctx_.Impostazioni.ColorePuntoControllo); }

    ContestoDisegno &ctx_;
    TelaEvidenziazione &tela_;
};

// The tick of a window record: across the wall at the middle of the opening.
struct Segmento {
    double Est1 = 0, Nord1 = 0, Est2 = 0, Nord2 = 0;
};
Segmento TaccaFinestra(const InfoEntita &w);

// True for the style codes that draw a symbol (not 0, 1 or unknown codes).
bool StileConSimbolo(int stile);

}  // namespace cad
