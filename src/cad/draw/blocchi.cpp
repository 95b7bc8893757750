#include "cad/draw/blocchi.h"

#include "cad/base/messaggi.h"
#include "cad/base/testi.h"
#include "cad/draw/estensioni.h"
#include "cad/geometry/geometria_piana.h"

#include <algorithm>
#include <cmath>

namespace cad {

namespace {

bool testataBlocco(const InfoEntita &r) { return r.testata() && r.Entita == QChar(entita::Blocco); }

}  // namespace

int FineDefinizioneBlocco(const ListaRecord &blocchi, int testa)
{
    int i = testa + 1;
    while (i < int(blocchi.size()) && !testataBlocco(*blocchi[i]))
        ++i;
    return i;
}

int CercaDefinizioneBlocco(const ListaRecord &blocchi, const QString &nome)
{
    // Compared in place, without copies: trimmed, letters in either case.
    const auto taglia = [](QStringView t) {
        while (!t.isEmpty() && t.front().unicode() <= 32)
            t = t.sliced(1);
        while (!t.isEmpty() && t.back().unicode() <= 32)
            t.chop(1);
        return t;
    };
    const auto maiuscola = [](QChar c) {
        return c >= QLatin1Char('a') && c <= QLatin1Char('z') ? c.unicode() - 32 : c.unicode();
    };
    const auto uguali = [&](QChar a, QChar b) { return maiuscola(a) == maiuscola(b); };
    const QStringView cercato = taglia(nome);
    for (int i = 0; i < int(blocchi.size()); ++i) {
        if (!testataBlocco(*blocchi[i]))
            continue;
        const QStringView t = taglia(blocchi[i]->Testo);
        if (t.size() == cercato.size() && std::equal(t.begin(), t.end(), cercato.begin(), uguali))
            return i;
    }
    return -1;
}

bool CreaDefinizioneBlocco(ContestoDisegno &ctx, const QString &nome, const QString &descrizione, std::int64_t layer,
                           double est, double nord, double quota, std::int64_t colore)
{
    return CreaDefinizioneBlocco(ctx, CercaDefinizioneBlocco(ctx.ListaBlocchi, nome), nome, descrizione, layer, est,
                                 nord, quota, colore);
}

bool CreaDefinizioneBlocco(ContestoDisegno &ctx, int esistente, const QString &nome, const QString &descrizione,
                           std::int64_t layer, double est, double nord, double quota, std::int64_t colore)
{
    if (esistente >= 0) {
        ctx.Messaggi.ScriviMessaggio(
            AssegnaTesto(QStringLiteral("Il blocco %1 non è stato caricato perchè già presente!")).arg(nome));
        return true;
    }
    auto r = std::make_unique<InfoEntita>();
    r->Entita = QChar(entita::Blocco);
    // The name as given: a drawing file's block keeps its letter case; names compare in any case.
    r->Testo = TogliSpazi(nome);
    r->Descrizione = descrizione;
    r->Layer = layer;
    r->Colore = colore;
    r->TipoLinea = 0;
    r->Est1 = est, r->Nord1 = nord, r->Quota1 = quota;
    ctx.ListaBlocchi.push_back(std::move(r));
    return false;
}

int CreaEntitaBlocco(ContestoDisegno &ctx, ListaRecord &lista, const QString &nome, const QString &info, double est,
                     double nord, double quota, double scalaX, double scalaY, double scalaZ, double rotazione,
                     std::int64_t layer, std::int64_t colore, std::int32_t gestoreFile, std::int16_t congelato,
                     std::int16_t selezionato, QChar top, int gruppo, int codiceComando, int gruppoUndo)
{
    auto r = std::make_unique<InfoEntita>();
    r->Entita = QChar(entita::Blocco);
    r->Testo = nome;
    r->Info = info;
    r->Est1 = est, r->Nord1 = nord, r->Quota1 = quota;
    r->Est2 = scalaX, r->Nord2 = scalaY, r->Quota2 = scalaZ;
    r->Ang1 = rotazione;
    r->Layer = layer;
    r->Colore = colore;
    r->TipoLinea = 0;
    r->Gestore = ctx.NuovoGestore(gestoreFile);
    r->Congelato = congelato;
    r->Selezionato = selezionato;
    r->Top = top;
    r->Gruppo = gruppo;
    r->Undo = gruppoUndo;
    lista.push_back(std::move(r));
    if (gruppoUndo != 0 && ctx.IniziaPassoUndo)
        ctx.IniziaPassoUndo(gruppoUndo, codiceComando);
    return int(lista.size()) - 1;
}

void TrasformaPuntoBlocco(double &est, double &nord, double &quota, double insEst, double insNord, double insQuota,
                          double scalaX, double scalaY, double scalaZ, double rotazione)
{
    est *= scalaX;
    nord *= scalaY;
    quota *= scalaZ;
    const double a = AngoloDirezione(0, 0, est, nord);
    const double r = Distanza2D(0, 0, est, nord);
    est = r * std::cos(a + rotazione) + insEst;
    nord = r * std::sin(a + rotazione) + insNord;
    quota += insQuota;
}

void EstensioneRiferimentoBlocco(ContestoDisegno &ctx, const ListaRecord &riferimenti, const ListaRecord &definizioni,
                                 int indice, int modo)
{
    EstensioneRiferimentoBlocco(ctx, riferimenti, definizioni, indice, modo,
                                CercaDefinizioneBlocco(definizioni, riferimenti[indice]->Testo));
}

void EstensioneRiferimentoBlocco(ContestoDisegno &ctx, const ListaRecord &riferimenti, const ListaRecord &definizioni,
                                 int indice, int modo, int testa)
{
    const InfoEntita &rif = *riferimenti[indice];
    if (testa < 0)
        return;
    Estensione &e = ctx.Vista.EstensioneDisegno;
    const Estensione salvata = e;
    e = Estensione();
    // With mode 0 the block's own entities start the box; otherwise it holds the block origin.
    int ordinale = modo == 0 ? 0 : 1;
    const int fine = FineDefinizioneBlocco(definizioni, testa);
    for (int i = testa + 1; i < fine; ++i) {
        const InfoEntita &r = *definizioni[i];
        if (!r.testata() || !HaEstensione(r, false))
            continue;
        i = AggiornaEstensioneEntita(ctx, i, ++ordinale, definizioni, false);
    }
    const Estensione box = e;
    struct Angolo {
        double e, n, q;
    };
    Angolo angoli[] = {{box.MinEst, box.MinNord, box.MinQuota},
                       {box.MaxEst, box.MinNord, box.MinQuota},
                       {box.MaxEst, box.MaxNord, box.MaxQuota},
                       {box.MinEst, box.MaxNord, box.MaxQuota}};
    for (Angolo &a : angoli)
        TrasformaPuntoBlocco(a.e, a.n, a.q, rif.Est1, rif.Nord1, rif.Quota1, rif.Est2, rif.Nord2, rif.Quota2, rif.Ang1);
    e = modo <= 1 ? Estensione{angoli[0].e, angoli[0].n, angoli[0].q, angoli[0].e, angoli[0].n, angoli[0].q} : salvata;
    for (const Angolo &a : angoli) {
        e.MinEst = std::min(e.MinEst, a.e), e.MaxEst = std::max(e.MaxEst, a.e);
        e.MinNord = std::min(e.MinNord, a.n), e.MaxNord = std::max(e.MaxNord, a.n);
        e.MinQuota = std::min(e.MinQuota, a.q), e.MaxQuota = std::max(e.MaxQuota, a.q);
    }
}

bool BloccoUsatoNelDisegno(const ContestoDisegno &ctx, const QString &nome)
{
    for (const auto &r : ctx.ListaEntita)
        if (testataBlocco(*r) && StessoNome(r->Testo, nome))
            return true;
    return false;
}

void EliminaDefinizioneBlocco(ContestoDisegno &ctx, const QString &nome)
{
    const int testa = CercaDefinizioneBlocco(ctx.ListaBlocchi, nome);
    if (testa < 0)
        return;
    ctx.ListaBlocchi.erase(ctx.ListaBlocchi.begin() + testa, ctx.ListaBlocchi.begin() + FineDefinizioneBlocco(ctx.ListaBlocchi, testa));
}

}  // namespace cad
