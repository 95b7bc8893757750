/*
 * Appends entity records to the drawing's list and returns the index of each. An entity is either
 * a single head record, as a line is, or a head followed by continuation records, so the head has
 * to be created first and its continuations right after it. The constructors share the helpers
 * that fill the common marks, give the handle and append. Heads with a non-negative selection mark
 * are counted as entities, and the line constructor also widens the drawing's extents. The undo
 * step is announced once the record is in the list.
 */
#include "cad/geometry/costruttori.h"

#include <algorithm>

namespace cad {

namespace {

// Asks for handle 0, so the record takes the next one from the counter even while a file's own
// handles are being kept. The list owns the record from here on.
InfoEntita &accoda(ContestoDisegno &ctx, std::unique_ptr<InfoEntita> record)
{
    record->Gestore = ctx.NuovoGestore(0);
    ctx.ListaEntita.push_back(std::move(record));
    return *ctx.ListaEntita.back();
}

// A record with the marks every constructor takes from its caller.
std::unique_ptr<InfoEntita> nuovo(QChar tipo, QChar entita, std::int16_t congelato, std::int16_t selezionato, QChar top,
                                  int gruppo, int gruppoUndo)
{
    auto r = std::make_unique<InfoEntita>();
    r->Tipo = tipo;
    r->Entita = entita;
    r->Congelato = congelato;
    r->Selezionato = selezionato;
    r->Top = top;
    r->Gruppo = gruppo;
    r->Undo = gruppoUndo;
    return r;
}

void punti(InfoEntita &r, double e1, double n1, double q1, double e2, double n2, double q2)
{
    r.Est1 = e1, r.Nord1 = n1, r.Quota1 = q1;
    r.Est2 = e2, r.Nord2 = n2, r.Quota2 = q2;
}

// Group 0 means that no undo step is wanted; the hook may also not be installed, and then nothing
// happens.
void passoUndo(ContestoDisegno &ctx, int gruppoUndo, int codiceComando)
{
    if (gruppoUndo != 0 && ctx.IniziaPassoUndo)
        ctx.IniziaPassoUndo(gruppoUndo, codiceComando);
}

// Gives the new record's index only if called before anything else is appended; -1 on an empty
// list.
int ultimo(const ContestoDisegno &ctx) { return int(ctx.ListaEntita.size()) - 1; }

}  // namespace

int CreaEntitaLinea(ContestoDisegno &ctx, std::int64_t Layer, std::int64_t Colore, std::int64_t TipoLinea,
                    double Est1, double Nord1, double Quota1, double Est2, double Nord2, double Quota2,
                    std::int16_t Congelato, std::int16_t Selezionato, QChar Top, int Gruppo, int CodiceComando,
                    int GruppoUndo)
{
    auto r = nuovo(QChar(entita::Testata), QChar(entita::Linea), Congelato, Selezionato, Top, Gruppo, GruppoUndo);
    r->Layer = Layer;
    r->Colore = Colore;
    r->TipoLinea = TipoLinea;
    punti(*r, Est1, Nord1, Quota1, Est2, Nord2, Quota2);
    accoda(ctx, std::move(r));
    const int indice = ultimo(ctx);
    // A negative selection mark keeps the line out of both the entity count and the extents.
    if (Selezionato >= 0) {
        ++ctx.ContatoreEntita;
        // The counter must already include this line: the value 1 is what tells the extents to
        // start afresh.
        AggiornaEstensioneLinea(ctx, indice, ctx.ContatoreEntita);
    }
    passoUndo(ctx, GruppoUndo, CodiceComando);
    return indice;
}

// Starts no undo step itself: the group is only stored in the record.
int CreaEntitaGenerica(ContestoDisegno &ctx, QChar Entita, std::int64_t Layer, std::int64_t Colore, int riempimento,
                       int contorno, std::int64_t TipoLinea, double Val1, double Ang1, double Est1, double Nord1,
                       std::int16_t Congelato, std::int16_t Selezionato, QChar Top, int Gruppo, int GruppoUndo)
{
    auto r = nuovo(QChar(entita::Testata), Entita, Congelato, Selezionato, Top, Gruppo, GruppoUndo);
    r->Layer = Layer;
    r->Colore = Colore;
    // riempimento and contorno travel in Ang2 and Val2, so code reading these records has to take
    // them from there.
    r->Ang2 = riempimento;
    r->Val2 = contorno;
    r->TipoLinea = TipoLinea;
    r->Val1 = Val1;
    r->Ang1 = Ang1;
    r->Est1 = Est1, r->Nord1 = Nord1;
    accoda(ctx, std::move(r));
    // Continuation constructors do not move this index, so it still leads to the head after they
    // have run.
    ctx.IndiceUltimaTestata = ultimo(ctx);
    if (Selezionato >= 0)
        ++ctx.ContatoreEntita;
    // Zero counts as an entity but not as selected; a positive mark counts as both.
    if (Selezionato > 0)
        ++ctx.ContatoreSelezione;
    return ctx.IndiceUltimaTestata;
}

// The record is neither frozen nor selected and changes no counter, since its head already stands
// for the whole entity. Layer, colour and line type are left as a new record has them.
int CreaRecordSecondario(ContestoDisegno &ctx, QChar Entita, QChar Top, int Gruppo, double Est1, double Nord1,
                         double Quota1, double Est2, double Nord2, double Quota2, int CodiceComando, int GruppoUndo)
{
    auto r = nuovo(QChar(entita::Continuazione), Entita, 0, 0, Top, Gruppo, GruppoUndo);
    punti(*r, Est1, Nord1, Quota1, Est2, Nord2, Quota2);
    accoda(ctx, std::move(r));
    passoUndo(ctx, GruppoUndo, CodiceComando);
    return ultimo(ctx);
}

// Takes no layer, colour or line type: the head receives them when the first vertex is added right
// after it.
int CreaTestataPolilinea(ContestoDisegno &ctx, std::int16_t Congelato, std::int16_t Selezionato, QChar Top, int Gruppo,
                         int GruppoUndo)
{
    accoda(ctx, nuovo(QChar(entita::Testata), QChar(entita::Polilinea), Congelato, Selezionato, Top, Gruppo, GruppoUndo));
    ctx.IndiceUltimaTestata = ultimo(ctx);
    if (Selezionato >= 0)
        ++ctx.ContatoreEntita;
    return ctx.IndiceUltimaTestata;
}

// indice must be the position the new vertex gets, because the loop below is what gives the vertex
// its layer, line type and colour. With the head at 10 and the first vertex at 11, both take the
// first vertex's values; the next call, with 12, writes 11 and 12, so 11 ends up with the values
// of the vertex after it.
int CreaVerticePolilinea(ContestoDisegno &ctx, std::int64_t Layer, std::int64_t TipoLinea, std::int64_t Colore,
                         double Est1, double Nord1, double Quota1, double bulge, std::int16_t Congelato,
                         std::int16_t Selezionato, int indice, QChar Top, int Gruppo, int CodiceComando,
                         int GruppoUndo)
{
    auto r = nuovo(QChar(entita::Continuazione), QChar(entita::Polilinea), Congelato, Selezionato, Top, Gruppo, GruppoUndo);
    r->Est1 = Est1, r->Nord1 = Nord1, r->Quota1 = Quota1;
    r->Val1 = bulge;
    accoda(ctx, std::move(r));
    // The side that ends at a vertex draws with that vertex's values.
    for (const int i : {indice - 1, indice}) {
        if (i < 0 || i >= int(ctx.ListaEntita.size()))
            continue;
        InfoEntita &e = *ctx.ListaEntita[i];
        e.Layer = Layer;
        e.TipoLinea = TipoLinea;
        e.Colore = Colore;
    }
    passoUndo(ctx, GruppoUndo, CodiceComando);
    return ultimo(ctx);
}

int CreaTestataTratteggio(ContestoDisegno &ctx, std::int64_t Layer, std::int64_t Colore, int selettore, double scala,
                          double rotazione, double baseEst, double baseNord, std::int16_t Congelato,
                          std::int16_t Selezionato, QChar Top, int Gruppo, int GruppoUndo)
{
    auto r = nuovo(QChar(entita::Testata), QChar(entita::Tratteggio), Congelato, Selezionato, Top, Gruppo, GruppoUndo);
    // For a hatch head the TipoLinea field carries the selector, not a line type.
    r->TipoLinea = selettore;
    r->Layer = Layer, r->Colore = Colore;
    r->Val1 = scala, r->Ang1 = rotazione;
    r->Est1 = baseEst, r->Nord1 = baseNord;
    accoda(ctx, std::move(r));
    ctx.IndiceUltimaTestata = ultimo(ctx);
    if (Selezionato >= 0)
        ++ctx.ContatoreEntita;
    return ctx.IndiceUltimaTestata;
}

int CreaBordoTratteggio(ContestoDisegno &ctx, QChar Top, int Gruppo, int CodiceComando, double Est1, double Nord1,
                        double Quota1, double Est2, double Nord2, double Quota2, int GruppoUndo)
{
    auto r = nuovo(QChar(entita::Continuazione), QChar(entita::Tratteggio), 0, 0, Top, Gruppo, GruppoUndo);
    // Edges carry these fixed values whatever the head has.
    r->Layer = 0, r->Colore = -1, r->TipoLinea = -1;
    // Computed before the append: with 7 records in the list the edge gets index 7 and Ordine 8,
    // its position counted from 1.
    r->Ordine = std::int32_t(ctx.ListaEntita.size()) + 1;
    punti(*r, Est1, Nord1, Quota1, Est2, Nord2, Quota2);
    accoda(ctx, std::move(r));
    passoUndo(ctx, GruppoUndo, CodiceComando);
    return ultimo(ctx);
}

// indice should be that of the polyline's head. On a vertex Val1 holds the bulge, which this call
// would overwrite. An index outside the list is ignored.
void ImpostaChiusuraPolilinea(ContestoDisegno &ctx, int indice, double Est1, double Nord1, double Quota1, double Est2,
                              double Nord2, double Quota2)
{
    if (indice < 0 || indice >= int(ctx.ListaEntita.size()))
        return;
    // The comparison is exact and includes the height: ends at (0, 0, 0) and (0, 0, 2) leave the
    // polyline open.
    const bool chiusa = Est1 == Est2 && Nord1 == Nord2 && Quota1 == Quota2;
    ctx.ListaEntita[indice]->Val1 = chiusa ? 1.0 : 0.0;
}

// Only a count of 1 replaces the box with the point, discarding what it held; with any other value
// the box can only grow.
void EstendiEstensione(Estensione &e, int conteggio, double est, double nord, double quota)
{
    if (conteggio == 1) {
        e = {est, nord, quota, est, nord, quota};
        return;
    }
    e.MinEst = std::min(e.MinEst, est);
    e.MinNord = std::min(e.MinNord, nord);
    e.MinQuota = std::min(e.MinQuota, quota);
    e.MaxEst = std::max(e.MaxEst, est);
    e.MaxNord = std::max(e.MaxNord, nord);
    e.MaxQuota = std::max(e.MaxQuota, quota);
}

// indice must be valid in lista, as it is not checked. The box widened is that of the context,
// whichever list the record comes from.
void AggiornaEstensioneLinea(ContestoDisegno &ctx, int indice, int conteggio, const ListaRecord &lista)
{
    const InfoEntita &r = *lista[indice];
    EstendiEstensione(ctx.Vista.EstensioneDisegno, conteggio, r.Est1, r.Nord1, r.Quota1);
    // The fixed 2 makes the second end extend the box just started. A first line from (10, 5) to
    // (2, 8) sets it to the point (10, 5), then widens it to 2..10 east and 5..8 north.
    EstendiEstensione(ctx.Vista.EstensioneDisegno, 2, r.Est2, r.Nord2, r.Quota2);
}

}  // namespace cad
