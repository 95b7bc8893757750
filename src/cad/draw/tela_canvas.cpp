/*
 * Draws the selection highlight by handing each shape to the shared drawing primitives, in copy
 * mode with the dotted line type. Shapes go through disegna, which borrows the target of the
 * moment from esegui_ and first puts the remembered highlight colour on its pen. A colour must
 * therefore be set before the shapes it applies to, and it stays in force for the calls that
 * follow.
 */
#include "cad/draw/tela_canvas.h"

#include "cad/draw/rigenerazione.h"
#include "cad/draw/testo.h"
#include "cad/draw/tratteggio.h"

#include <cmath>

namespace cad {

namespace {
constexpr int kModo = PennaCopia;
constexpr int kTipo = tipo_linea::Punteggiata;
}  // namespace

// The pen colour is set again at each call because the target is lent for that call alone, and
// other drawing in between can have left a different colour on it.
void TelaCanvas::disegna(const std::function<void(Bersaglio &)> &azione)
{
    esegui_([&](Bersaglio &b) {
        b.Colore = colore_;
        azione(b);
    });
}

void TelaCanvas::ImpostaColoreEntita(int colore, int layer)
{
    // The layer's colour and the background swap are the primitives' rule: read the result back.
    esegui_([&](Bersaglio &b) {
        ImpostaColoreDisegno(b, colore, layer);
        colore_ = b.Colore;
    });
}

void TelaCanvas::Segmento(double e1, double n1, double e2, double n2)
{
    disegna([&](Bersaglio &b) { DisegnaSegmento(b, kModo, kTipo, 0, 0, e2, n2, e1, n1); });
}

void TelaCanvas::Arco(double ce, double cn, double raggio, double eInizio, double nInizio, double eFine, double nFine)
{
    disegna([&](Bersaglio &b) {
        DisegnaArco(b, kModo, kTipo, 0, ce, cn, raggio, raggio, 0, eInizio, nInizio, eFine, nFine);
    });
}

void TelaCanvas::Cerchio(double ce, double cn, double e, double n)
{
    disegna([&](Bersaglio &b) { DisegnaCerchio(b, kModo, kTipo, 0, ce, cn, e, n); });
}

void TelaCanvas::Ellisse(double ce, double cn, double ae, double an, double rapporto, double inizio, double fine)
{
    disegna([&](Bersaglio &b) { DisegnaEllisse(b, kModo, kTipo, 0, ce, cn, ae, an, rapporto, inizio, fine); });
}

void TelaCanvas::SimboloPunto(int stile, double e, double n, double dimensione)
{
    disegna([&](Bersaglio &b) { DisegnaSimboloPunto(b, kModo, stile, dimensione, e, n); });
}

void TelaCanvas::Spezzata(const std::vector<PuntoCurva> &punti)
{
    std::vector<PuntoCatena> catena;
    catena.reserve(punti.size());
    for (const PuntoCurva &p : punti)
        catena.push_back({p.Est, p.Nord, p.Quota});
    disegna([&](Bersaglio &b) { DisegnaSpezzataConTipoLinea(b, catena, kModo, kTipo, 0); });
}

void TelaCanvas::Testo(const QString &testo, int stile, double e, double n, double e2, double n2, double rotazione,
                       double larghezza, const ImpaginazioneTesto &impaginazione)
{
    disegna([&](Bersaglio &b) {
        // The dotted flag matters for stroke fonts alone: DisegnaTesto does not pass it on for a
        // platform font. With the height factor at 1 the text height is simply the distance
        // between the two points.
        DisegnaTesto(b, testo, stile, true, e, n, e2, n2, rotazione, larghezza, 1, 0, impaginazione);
    });
}

void TelaCanvas::Tratteggio(int testa, QChar lettera)
{
    // The fill again in its highlight form, in the colour of the moment (the background).
    disegna([&](Bersaglio &b) { CalcolaTratteggio(b, testa, true, lettera, b.Ctx.ListaEntita); });
}

void TelaCanvas::ElementoRigenerazione(int tipo, std::int64_t gestore, QChar lettera, int testa, int colore)
{
    // Goes to esegui_ directly, since the colour travels inside the cache element and the pen is
    // left alone. A target with no regeneration cache gets nothing.
    esegui_([&](Bersaglio &b) {
        if (b.Rigenerazione)
            AggiungiElementoRigenerazione(*b.Rigenerazione, std::uint8_t(tipo), StilePenna::Continua,
                                          std::int32_t(gestore), colore, testa, QString(lettera), 0, 0, 0, 0, 0, 0);
    });
}

void TelaCanvas::BloccoSelezionato(int indice)
{
    // The index is checked against the list of the target actually lent; a negative one, or one at
    // or past the end, draws nothing.
    disegna([&](Bersaglio &b) {
        const ListaRecord &l = b.Ctx.ListaEntita;
        if (indice < 0 || indice >= int(l.size()))
            return;
        const InfoEntita &r = *l[indice];
        DisegnaBlocco(b, r, int(r.Layer), 1, false);
    });
}

}  // namespace cad
