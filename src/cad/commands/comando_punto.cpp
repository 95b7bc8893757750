// The point command: every click or typed point adds a point entity, in the shared style and
// size of the drawing's points, until the command is ended; all of one run are one undo group.

#include "cad/commands/comandi_disegno.h"

#include "cad/base/messaggi.h"
#include "cad/draw/costruttori_curve.h"
#include "cad/geometry/punti_digitati.h"

namespace cad {

using namespace codice_comando;

void ComandiDisegno::creaPunto(const Punto3D &p, Bersaglio *b)
{
    penna(b, ctx_.ColoreCorrente);
    const int indice = CreaEntitaPunto(ctx_, ctx_.LayerCorrente, ctx_.ColoreCorrente, 0, p.Est, p.Nord, p.Quota, 0,
                                       QLatin1Char(' '), 0, Punto, ctx_.ContatoreUndo);
    if (!b)
        return;
    const ImpostazioniCAD &imp = ctx_.Impostazioni;
    if (b->Rigenerazione && b->Rigenerazione->Modo == rigenerazione::DaCache)
        AggiungiElementoRigenerazione(*b->Rigenerazione, rigenerazione::SimboloPunto, StilePenna::Continua,
                                      std::int32_t(ctx_.ListaEntita[indice]->Gestore), b->Colore, imp.TipoPunto, {},
                                      p.Est, p.Nord, p.Quota, imp.ScalaPunto, 0, 0);
    DisegnaSimboloPunto(*b, PennaCopia, imp.TipoPunto, imp.ScalaPunto, p.Est, p.Nord);
}

void ComandiDisegno::mousePunto(int x, int y, int pulsante, Bersaglio *b)
{
    if (pulsante == 1)
        return annulla(b, true);
    // The perpendicular snap has no base here.
    const Punto3D p = puntoCliccato(x, y, -1, false);
    creaPunto(p, b);
    ecoMondo(p);
    ctx_.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("Inserire il punto")) + QLatin1Char(' ') + assi());
    RigaComando.clear();
}

void ComandiDisegno::tastieraPunto(int tasto, Bersaglio *b)
{
    if (tasto == 27)
        return annulla(b, true);
    Punto3D tal;
    const auto p = puntoDigitato(RigaComando, &tal);
    if (!p)
        return rifiuta(kPuntoNonValido);
    creaPunto(*p, b);
    ecoDigitato(tal);
    ctx_.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("Inserire il punto")) + QLatin1Char(' ') + assi());
    RigaComando.clear();
}

}  // namespace cad
