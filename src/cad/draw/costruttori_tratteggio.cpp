#include "cad/draw/costruttori_tratteggio.h"

#include "cad/base/messaggi.h"
#include "cad/draw/estensioni.h"

namespace cad {

namespace {

InfoEntita &accoda(ContestoDisegno &ctx, std::unique_ptr<InfoEntita> r)
{
    r->Gestore = ctx.NuovoGestore(0);
    ctx.ListaEntita.push_back(std::move(r));
    return *ctx.ListaEntita.back();
}

void passoUndo(ContestoDisegno &ctx, int gruppoUndo, int codice)
{
    if (gruppoUndo != 0 && ctx.IniziaPassoUndo)
        ctx.IniziaPassoUndo(gruppoUndo, codice);
}

// A boundary record of the command: the head's marks, layer and colour.
void lato(ContestoDisegno &ctx, const InfoEntita &h, double e1, double n1, double q1, double e2, double n2, double q2)
{
    auto r = std::make_unique<InfoEntita>();
    r->Tipo = QChar(entita::Continuazione);
    r->Entita = QChar(entita::Tratteggio);
    r->Layer = h.Layer, r->Colore = h.Colore, r->TipoLinea = -1;
    r->Congelato = h.Congelato, r->Selezionato = h.Selezionato, r->Top = h.Top, r->Undo = h.Undo, r->Gruppo = h.Gruppo;
    r->Est1 = e1, r->Nord1 = n1, r->Quota1 = q1;
    r->Est2 = e2, r->Nord2 = n2, r->Quota2 = q2;
    accoda(ctx, std::move(r));
}

}  // namespace

int CreaTestataTratteggio(ContestoDisegno &ctx, std::int64_t Layer, std::int64_t Colore, int selettore, double scala,
                          double rotazione, double baseEst, double baseNord, std::int16_t Congelato,
                          std::int16_t Selezionato, QChar Top, int Gruppo, int GruppoUndo)
{
    auto r = std::make_unique<InfoEntita>();
    r->Entita = QChar(entita::Tratteggio);
    r->TipoLinea = selettore;
    r->Layer = Layer, r->Colore = Colore;
    r->Val1 = scala, r->Ang1 = rotazione;
    r->Est1 = baseEst, r->Nord1 = baseNord;
    r->Congelato = Congelato, r->Selezionato = Selezionato, r->Top = Top, r->Gruppo = Gruppo, r->Undo = GruppoUndo;
    accoda(ctx, std::move(r));
    ctx.IndiceUltimaTestata = int(ctx.ListaEntita.size()) - 1;
    if (Selezionato >= 0)
        ++ctx.ContatoreEntita;
    return ctx.IndiceUltimaTestata;
}

int CreaBordoTratteggio(ContestoDisegno &ctx, QChar Top, int Gruppo, int CodiceComando, double Est1, double Nord1,
                        double Quota1, double Est2, double Nord2, double Quota2, int GruppoUndo)
{
    auto r = std::make_unique<InfoEntita>();
    r->Tipo = QChar(entita::Continuazione);
    r->Entita = QChar(entita::Tratteggio);
    r->Layer = 0, r->Colore = -1, r->TipoLinea = -1;
    r->Top = Top, r->Gruppo = Gruppo, r->Undo = GruppoUndo;
    r->Ordine = std::int32_t(ctx.ListaEntita.size()) + 1;
    r->Est1 = Est1, r->Nord1 = Nord1, r->Quota1 = Quota1;
    r->Est2 = Est2, r->Nord2 = Nord2, r->Quota2 = Quota2;
    accoda(ctx, std::move(r));
    passoUndo(ctx, GruppoUndo, CodiceComando);
    return int(ctx.ListaEntita.size()) - 1;
}

int CreaTratteggioDaSelezione(ContestoDisegno &ctx, std::int64_t Layer, std::int64_t Colore, int selettore,
                              double scala, double rotazione, double baseEst, double baseNord, std::int16_t Congelato,
                              std::int16_t Selezionato, QChar Top, int Gruppo, int CodiceComando, int GruppoUndo)
{
    const int testa = CreaTestataTratteggio(ctx, Layer, Colore, selettore, scala, rotazione, baseEst, baseNord,
                                            Congelato, Selezionato, Top, Gruppo, GruppoUndo);
    ListaRecord &l = ctx.ListaEntita;
    int valide = 0, nonValide = 0;
    for (int i = 0; i < testa; ++i) {
        const InfoEntita &r = *l[i];
        if (!r.testata() || r.Congelato != 0 || r.Selezionato <= 0)
            continue;
        const InfoEntita &h = *l[testa];
        if (r.Entita == QChar(entita::Linea)) {
            ++valide;
            lato(ctx, h, r.Est1, r.Nord1, r.Quota1, r.Est2, r.Nord2, r.Quota2);
        } else if (r.Entita == QChar(entita::Polilinea)) {
            ++valide;
            const int ultimo = UltimoRecordEntita(l, i);
            for (int k = i + 1; k < ultimo; ++k)
                lato(ctx, h, l[k]->Est1, l[k]->Nord1, l[k]->Quota1, l[k + 1]->Est1, l[k + 1]->Nord1, l[k + 1]->Quota1);
            i = ultimo;
        } else {
            ++nonValide;
        }
    }
    if (nonValide == 0)
        ctx.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("%1 entità valide")).arg(valide));
    else
        ctx.Messaggi.ScriviMessaggio(
            AssegnaTesto(QStringLiteral("%1 entità valide - %2 entità non valide")).arg(valide).arg(nonValide));
    if (valide == 0) {
        // Nothing could bound it (rejected or frozen entities only): the head goes again.
        ctx.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("Impossibile disegnare il tratteggio - Operazione non valida")));
        l.erase(l.begin() + testa, l.end());
        if (Selezionato >= 0)
            --ctx.ContatoreEntita;
        ctx.IndiceUltimaTestata = -1;
        return -1;
    }
    if (Selezionato >= 0)
        AggiornaEstensioneTratteggio(ctx, testa, ctx.ContatoreEntita, l);
    passoUndo(ctx, GruppoUndo, CodiceComando);
    return testa;
}

}  // namespace cad
