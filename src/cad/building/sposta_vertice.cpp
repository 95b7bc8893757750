// The vertex move of traced elements (command 2222): a vertex of a polyline on an element layer
// (rooms on "VANO" left out) picked, then put at the destination; the attribute lines stay.

#include "cad/building/comandi_elementi.h"

#include "cad/base/liste_disegno.h"
#include "cad/base/messaggi.h"
#include "cad/building/elementi.h"
#include "cad/commands/convenzioni_comandi.h"
#include "cad/draw/annulla_comando.h"
#include "cad/geometry/geometria_piana.h"
#include "cad/geometry/punti_digitati.h"
#include "cad/selection/osnap.h"

#include <algorithm>
#include <cmath>

namespace cad {

namespace {

// The first and last vertex of the polyline the vertex belongs to.
std::pair<int, int> estremiPolilineaVertice(const ListaRecord &l, int vertice)
{
    int testa = vertice;
    while (testa > 0 && !l[std::size_t(testa)]->testata())
        --testa;
    return {testa + 1, UltimoRecordEntita(l, testa)};
}

}  // namespace

void ComandiElementi::avviaSpostaVertice(Bersaglio *b)
{
    AnnullaComandoCorrente(ctx_, b);
    Cursore = 0;
    if (ctx_.Osnap.Modi != 0)
        Cursore = 1 + std::clamp(ctx_.Osnap.DimensioneRicerca, 0, 2);
    ctx_.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("VERTICE DA SPOSTARE")) + QStringLiteral(": ") +
                                  AssegnaTesto(QStringLiteral("Inserire il punto")) + QLatin1Char(' ') + AssiCoordinate(ctx_));
    RigaComando.clear();
    penna(b, kColoreBianco);
    DatiComando &c = stato();
    c.Codice = codice_comando::SpostaVertice;
    c.Passo = 0;
    c.Elastico = false;
    VerticeDaSpostare = -1;
    ++ctx_.ContatoreUndo;
}

void ComandiElementi::mouseSpostaVertice(int x, int y, int pulsante, Bersaglio *)
{
    DatiComando &c = stato();
    if (pulsante == 1) {
        fine(true);
        return;
    }
    Punto3D p{ctx_.Vista.SchermoXAEst(x), ctx_.Vista.SchermoYANord(y), QuotaPredefinita(ctx_)};
    ListaRecord &l = ctx_.ListaEntita;
    if (c.Passo == 0) {
        std::vector<int> strati;
        for (int k = 0; k < tipo_elemento::Vano; ++k)
            if (const int layer = CercaNomeLayer(QLatin1String(LayerElementi[std::size_t(k)]), ctx_.ListaLayer); layer >= 0)
                strati.push_back(layer);
        const double tolleranza = MotoreOsnap(ctx_).Apertura();
        VerticeDaSpostare = -1;
        for (int i = 0; i < int(l.size()); ++i) {
            const InfoEntita &r = *l[std::size_t(i)];
            if (r.continuazione() && r.Entita == QChar(entita::Polilinea) &&
                std::find(strati.begin(), strati.end(), int(r.Layer)) != strati.end() &&
                Distanza2D(r.Est1, r.Nord1, p.Est, p.Nord) < tolleranza) {
                VerticeDaSpostare = i;
                break;
            }
        }
        if (VerticeDaSpostare < 0) {
            ctx_.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("Nessuna selezione valida.")));
            fine(false);
            return;
        }
        c.Passo = 1;
        c.UltimoPunto = p;
        snap(1, p);
        c.UltimoPunto = c.PrimoPunto = p;
        EcoPuntoMondo(ctx_, p);
        ctx_.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("Selezionare il punto di destinazione")));
        return;
    }
    c.UltimoPunto = p;
    snap(1, p);
    const int v = VerticeDaSpostare;
    if (v >= 0 && v < int(l.size())) {
        // One undo step for the move, over the whole polyline (the undo brings entities back
        // whole); the coincident first and last vertex of an outline closed on itself move
        // together, so that it stays closed.
        std::vector<int> mossi{v};
        const auto [primo, ultimo] = estremiPolilineaVertice(l, v);
        const InfoEntita &a = *l[std::size_t(primo)], &z = *l[std::size_t(ultimo)];
        if (ultimo > primo + 1 && (v == primo || v == ultimo) &&
            Distanza2D(a.Est1, a.Nord1, z.Est1, z.Nord1) <= ctx_.TolleranzaGeometrica)
            mossi.push_back(v == primo ? ultimo : primo);
        const int gruppo = ctx_.ContatoreUndo;
        for (int k = primo - 1; k <= ultimo; ++k) {
            if (ctx_.RegistraEntitaUndo)
                ctx_.RegistraEntitaUndo(gruppo, codice_comando::SpostaVertice, k);
            l[std::size_t(k)]->Undo = gruppo;
        }
        for (int k : mossi) {
            l[std::size_t(k)]->Est1 = p.Est;
            l[std::size_t(k)]->Nord1 = p.Nord;
        }
        ctx_.DisegnoModificato = true;
    }
    EcoPuntoMondo(ctx_, p);
    ctx_.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("Vertice spostato")));
    VerticeDaSpostare = -1;
    fine(false);
    Rigenera = true;
}

}  // namespace cad
