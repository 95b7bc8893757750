/*
 * Blocks live in one flat list, where a head record opens a definition and the records after it
 * belong to it until the next head; a definition's extent is found by walking, not stored. Names
 * lead to a head index, and a reference record becomes a PosaBlocco, an affine map whose columns
 * are the images of the block's three axes. Nested references compose their map with the outer one
 * through Dopo, and the extents code recurses over definitions with the composed map. That
 * recursion borrows the drawing extents in the context as its working box and puts them back
 * before it returns.
 */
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

// The record at `testa` is not tested, only those after it. With heads at 0 and 4, testa 0 gives
// 4; the last definition ends at the list size, and a head with no entities gives testa + 1.
int FineDefinizioneBlocco(const ListaRecord &blocchi, int testa)
{
    int i = testa + 1;
    while (i < int(blocchi.size()) && !testataBlocco(*blocchi[i]))
        ++i;
    return i;
}

int IndiceBlocchi::Cerca(const QString &nome) const
{
    // A shorter list means records were destroyed. The cache is keyed by record address, and a new
    // record could reuse an old address, so the whole cache is dropped.
    if (blocchi_.size() < dimensione_)
        annidati_.clear();
    dimensione_ = blocchi_.size();
    return nomi_.Cerca(blocchi_, nome);
}

// Records are held by unique pointers, so their addresses survive growth of the list and can serve
// as keys. A failed reading is cached too, as an empty optional, and is not tried again. The
// returned reference points into the hash, so use it before another call can insert.
const std::optional<RiferimentoAnnidato> &IndiceBlocchi::Annidato(const InfoEntita &r) const
{
    static const std::optional<RiferimentoAnnidato> nessuno;
    if (r.Entita != QChar(entita::Conservata))
        return nessuno;
    auto a = annidati_.find(&r);
    if (a == annidati_.end())
        a = annidati_.insert(&r, LeggiRiferimentoAnnidato(r));
    return a.value();
}

// With duplicate names the first definition in list order wins.
int CercaDefinizioneBlocco(const ListaRecord &blocchi, const QString &nome)
{
    for (int i = 0; i < int(blocchi.size()); ++i)
        if (testataBlocco(*blocchi[i]) && StessoNomeBlocco(blocchi[i]->Testo, nome))
            return i;
    return -1;
}

int CercaDefinizioneBlocco(const ContestoDisegno &ctx, const QString &nome)
{
    return ctx.IndiceBlocchiPasso ? ctx.IndiceBlocchiPasso->Cerca(ctx.ListaBlocchi, nome)
                                  : CercaDefinizioneBlocco(ctx.ListaBlocchi, nome);
}

bool CreaDefinizioneBlocco(ContestoDisegno &ctx, const QString &nome, const QString &descrizione, std::int64_t layer,
                           double est, double nord, double quota, std::int64_t colore)
{
    return CreaDefinizioneBlocco(ctx, CercaDefinizioneBlocco(ctx.ListaBlocchi, nome), nome, descrizione, layer, est,
                                 nord, quota, colore);
}

// The name is not looked up again here: a wrong -1 in `esistente` would append a second head of
// the same name. True means the block was already there and nothing was added; false means a new
// head now ends the list, and records appended next become its entities.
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

// The scales go in the second point and the turn, in radians, in Ang1, which is where
// PosaBlocco::DelRiferimento reads them back. The extrusion keeps its default.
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
    // The record is already in the list when the undo step opens. The callback may be unset, in
    // which case only the record's Undo number remains.
    if (gruppoUndo != 0 && ctx.IniziaPassoUndo)
        ctx.IniziaPassoUndo(gruppoUndo, codiceComando);
    return int(lista.size()) - 1;
}

void TrasformaPuntoBlocco(double &est, double &nord, double &quota, double insEst, double insNord, double insQuota,
                          double scalaX, double scalaY, double scalaZ, double rotazione)
{
    // Scaling comes before the angle is measured, because unequal scales change the point's
    // direction. Point (1, 0) with scale 2, a quarter turn and insertion (10, 10) ends at (10,
    // 12).
    est *= scalaX;
    nord *= scalaY;
    quota *= scalaZ;
    const double a = AngoloDirezione(0, 0, est, nord);
    const double r = Distanza2D(0, 0, est, nord);
    est = r * std::cos(a + rotazione) + insEst;
    nord = r * std::sin(a + rotazione) + insNord;
    quota += insQuota;
}

PosaBlocco PosaBlocco::Riferimento(double insEst, double insNord, double insQuota, double scalaX, double scalaY,
                                   double scalaZ, double rotazione, const Normale &normale)
{
    PosaBlocco p;
    const double c = std::cos(rotazione), s = std::sin(rotazione);
    p.E = insEst, p.F = insNord, p.Quota = insQuota;
    if (normale.Standard()) {
        p.A = scalaX * c, p.B = -scalaY * s, p.C = scalaX * s, p.D = scalaY * c;
        p.ScalaQuota = scalaZ;
        p.Rotazione = rotazione, p.ScalaX = scalaX, p.ScalaY = scalaY;
        return p;
    }
    // The block's axes turned in the plane, scaled, then set along the plane's own axes.
    const AssiOggetto a = AssiDaNormale(normale);
    const Vettore3D x = a.NelMondo({scalaX * c, scalaX * s, 0}), y = a.NelMondo({-scalaY * s, scalaY * c, 0});
    const Vettore3D z = a.NelMondo({0, 0, scalaZ});
    p.A = x.x, p.C = x.y, p.I = x.z;
    p.B = y.x, p.D = y.y, p.J = y.z;
    p.G = z.x, p.H = z.y, p.ScalaQuota = z.z;
    p.ruotaEScalaInPianta();
    return p;
}

PosaBlocco PosaBlocco::DelRiferimento(const InfoEntita &r)
{
    return Riferimento(r.Est1, r.Nord1, r.Quota1, r.Est2, r.Nord2, r.Quota2, r.Ang1, r.Estrusione);
}

// ScalaX comes out as a length, never negative, so any mirroring moves into the sign of ScalaY
// through the determinant. For A -1 and D 1 the result is a half turn with scales 1 and -1, the
// same map as scales -1 and 1 unturned. When the east axis vanishes in plan there is no length to
// divide by, and ScalaY is the bare length of the north axis.
void PosaBlocco::ruotaEScalaInPianta()
{
    // The turn of the block's east axis in plan, its length, and the north scale that keeps the
    // area and the mirroring.
    Rotazione = std::atan2(C, A);
    ScalaX = std::hypot(A, C);
    ScalaY = ScalaX > 0 ? (A * D - B * C) / ScalaX : std::hypot(B, D);
}

// This is the matrix product with the inner map on the right, so the order of the operands
// matters. With an outer scale of 2 at east 100 and an inner scale of 3 at east 5, A becomes 6 and
// E becomes 2 * 5 + 100 = 110.
PosaBlocco PosaBlocco::Dopo(const PosaBlocco &i) const
{
    PosaBlocco p;
    p.A = A * i.A + B * i.C + G * i.I, p.B = A * i.B + B * i.D + G * i.J, p.G = A * i.G + B * i.H + G * i.ScalaQuota;
    p.C = C * i.A + D * i.C + H * i.I, p.D = C * i.B + D * i.D + H * i.J, p.H = C * i.G + D * i.H + H * i.ScalaQuota;
    p.I = I * i.A + J * i.C + ScalaQuota * i.I, p.J = I * i.B + J * i.D + ScalaQuota * i.J;
    p.ScalaQuota = I * i.G + J * i.H + ScalaQuota * i.ScalaQuota;
    p.E = A * i.E + B * i.F + G * i.Quota + E;
    p.F = C * i.E + D * i.F + H * i.Quota + F;
    p.Quota = I * i.E + J * i.F + ScalaQuota * i.Quota + Quota;
    p.ruotaEScalaInPianta();
    return p;
}

void PosaBlocco::Applica(double &est, double &nord) const
{
    // Both inputs are copied first, since the first assignment overwrites a value the second still
    // needs.
    const double e = est, n = nord;
    est = A * e + B * n + E;
    nord = C * e + D * n + F;
}

void PosaBlocco::Applica(double &est, double &nord, double &quota) const
{
    const double e = est, n = nord, q = quota;
    est = A * e + B * n + G * q + E;
    nord = C * e + D * n + H * q + F;
    quota = I * e + J * n + ScalaQuota * q + Quota;
}

bool PosaBlocco::InPianta() const
{
    // The height does not reach the plan, and the block's two axes stay square to each other.
    const double misura = A * A + B * B + C * C + D * D;
    // The tolerance grows with the squared axis lengths, so the answer does not depend on the
    // block's scale. An outer scale of 2 by 1 over an inner turn of 45 degrees gives A*B + C*D =
    // -2 + 0.5 = -1.5, a shear, and the answer is false.
    return G == 0 && H == 0 && std::abs(A * B + C * D) <= 1e-12 * misura;
}

std::optional<PosaBlocco::Parametri> PosaBlocco::ComeRiferimento() const
{
    Parametri r;
    r.Est = E, r.Nord = F, r.Quota = Quota;
    if (InPianta() && I == 0 && J == 0) {
        r.ScalaX = ScalaX, r.ScalaY = ScalaY, r.ScalaZ = ScalaQuota, r.Rotazione = Rotazione;
        return r;
    }
    // The plane is that of the block's height axis; the block's own axes seen in that plane's.
    const double lz = std::sqrt(G * G + H * H + ScalaQuota * ScalaQuota);
    // Written as a negation so that a NaN length is refused along with zero; a flattened height
    // axis leaves no normal to compute.
    if (!(lz > 0))
        return std::nullopt;
    r.Estrusione = {G / lz, H / lz, ScalaQuota / lz};
    const AssiOggetto a = AssiDaNormale(r.Estrusione);
    const Vettore3D x = a.NelPiano({A, C, I}), y = a.NelPiano({B, D, J});
    r.Rotazione = NormalizzaAngolo(std::atan2(x.y, x.x));
    r.ScalaX = std::hypot(x.x, x.y);
    // This is the north axis measured along the perpendicular to the left of the turned east axis,
    // so a mirrored block gives a negative scale. ScalaZ is a length, and a reversed height axis
    // therefore shows as a reversed normal.
    r.ScalaY = y.y * std::cos(r.Rotazione) - y.x * std::sin(r.Rotazione);
    r.ScalaZ = lz;
    // Axes leaving the plane, or not square in it: no reference gives that.
    const double tolleranza = 1e-9 * (r.ScalaX + std::abs(r.ScalaY) + lz);
    // The first two tests catch axes with a part along the normal, the third a north axis with a
    // part along the east one. The tolerance is relative to the scales, to absorb rounding at any
    // size.
    if (std::abs(x.z) > tolleranza || std::abs(y.z) > tolleranza
        || std::abs(y.x * std::cos(r.Rotazione) + y.y * std::sin(r.Rotazione)) > tolleranza)
        return std::nullopt;
    return r;
}

// A circle's point at angle t is the image of the east radius times cos t plus that of the north
// radius times sin t. The two images are thus conjugate semi-diameters, and the angles pass
// unchanged as parameters.
EllisseInPianta ArcoInPosa(const PosaBlocco &p, double raggio, double inizio, double fine)
{
    return EllisseDaDiametriConiugati(raggio * p.A, raggio * p.C, raggio * p.B, raggio * p.D, inizio, fine);
}

EllisseInPianta EllisseInPosa(const PosaBlocco &p, double asseEst, double asseNord, double rapporto, double inizio,
                              double fine)
{
    // The minor semi-axis lies on the major's left in the block's plane.
    const double me = -rapporto * asseNord, mn = rapporto * asseEst;
    return EllisseDaDiametriConiugati(p.A * asseEst + p.B * asseNord, p.C * asseEst + p.D * asseNord,
                                      p.A * me + p.B * mn, p.C * me + p.D * mn, inizio, fine);
}

// Values the record does not give keep their defaults: insertion at 0, scales 1, no turn. If a
// code repeats, the last readable value counts.
std::optional<RiferimentoAnnidato> LeggiRiferimentoAnnidato(const InfoEntita &r)
{
    if (r.Entita != QChar(entita::Conservata) || !r.Conservato
        || r.Testo.compare(QLatin1String("INSERT"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    RiferimentoAnnidato a;
    double e = 0, n = 0, q = 0, sx = 1, sy = 1, sz = 1, rotazione = 0;
    Normale normale;
    bool nome = false;
    for (const CoppiaDXF &c : r.Conservato->Coppie) {
        // The entity's own pairs: its attributes follow from the next keyword on.
        if (c.Codice == 0 && nome)
            break;
        bool ok = true;
        // Codes 0 and 2 hold text and skip the conversion. Any other pair that is not a finite
        // number, such as a layer name, is passed over without rejecting the reference.
        const double v = c.Codice == 2 || c.Codice == 0 ? 0 : c.Valore.trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(v))
            continue;
        switch (c.Codice) {
        case 2: a.Nome = c.Valore, nome = true; break;
        case 10: e = v; break;
        case 20: n = v; break;
        case 30: q = v; break;
        case 41: sx = v; break;
        case 42: sy = v; break;
        case 43: sz = v; break;
        case 50: rotazione = v * M_PI / 180; break;
        case 210: normale.x = v; break;
        case 220: normale.y = v; break;
        case 230: normale.z = v; break;
        default: break;
        }
    }
    if (a.Nome.trimmed().isEmpty())
        return std::nullopt;
    // The insertion point is given in the reference's own plane.
    if (!normale.Standard()) {
        const Vettore3D p = AssiDaNormale(normale).NelMondo({e, n, q});
        e = p.x, n = p.y, q = p.z;
    }
    a.Posa = PosaBlocco::Riferimento(e, n, q, sx, sy, sz, rotazione, normale);
    return a;
}

namespace {

// The box of what the definition at `testa` draws when placed so, its nested references
// followed; nothing when it draws nothing. The drawing extents are left as they were.
std::optional<Estensione> estensioneDefinizione(ContestoDisegno &ctx, const IndiceBlocchi &indice, int testa,
                                                const PosaBlocco &posa, std::vector<int> &pila)
{
    const ListaRecord &definizioni = indice.Blocchi();
    // The measuring call below writes its result into these shared extents, so they are saved here
    // and restored at the end, also at each level of nesting.
    Estensione &e = ctx.Vista.EstensioneDisegno;
    const Estensione salvata = e;
    std::optional<Estensione> totale;
    // The stack holds only the definitions now open, from the outermost to this one. As each is
    // popped on the way out, one block may still appear several times side by side.
    pila.push_back(testa);
    const int fine = FineDefinizioneBlocco(definizioni, testa);
    for (int i = testa + 1; i < fine; ++i) {
        const InfoEntita &r = *definizioni[i];
        if (!r.testata() || r.Congelato != 0)
            continue;
        // `a` refers into the index's hash, and the recursion may insert there and move its
        // values. Its placement is composed before the inner call starts, and `a` is not read
        // afterwards.
        if (const std::optional<RiferimentoAnnidato> &a = indice.Annidato(r)) {
            const int interna = indice.Cerca(a->Nome);
            // If A holds B and B holds A, the stack is [A, B] when A comes up again, so the cycle
            // ends there. An unknown name is skipped as well.
            if (interna >= 0 && int(pila.size()) < kProfonditaBlocchi
                && std::find(pila.begin(), pila.end(), interna) == pila.end())
                if (const auto box = estensioneDefinizione(ctx, indice, interna, posa.Dopo(a->Posa), pila))
                    UnisciEstensione(totale, *box);
            continue;
        }
        // Of the entities kept as their file gave them only other programs' hatches are drawn
        // inside a block.
        if (!HaEstensione(r, false)
            || (r.Entita == QChar(entita::Conservata) && !(r.Conservato && r.Conservato->Tratteggio)))
            continue;
        // The placement is not an argument of the measuring call, so this object has to stay alive
        // until that call returns.
        const MisuraInPosa inPosa(posa);
        e = Estensione();
        // The index handed back replaces `i`, and the loop goes on from the record after it.
        i = AggiornaEstensioneEntita(ctx, i, 1, definizioni, false);
        UnisciEstensione(totale, e);
    }
    pila.pop_back();
    e = salvata;
    return totale;
}

}  // namespace

bool EstensioneRiferimentoBlocco(ContestoDisegno &ctx, const ListaRecord &riferimenti, const ListaRecord &definizioni,
                                 int indice, int modo)
{
    // The temporary index lasts for this one call. For many references, pass a shared index to the
    // other overload so that names and nested references are not read again each time.
    return EstensioneRiferimentoBlocco(ctx, riferimenti, IndiceBlocchi(definizioni), indice, modo);
}

bool EstensioneRiferimentoBlocco(ContestoDisegno &ctx, const ListaRecord &riferimenti, const IndiceBlocchi &definizioni,
                                 int indice, int modo)
{
    const InfoEntita &rif = *riferimenti[indice];
    const int testa = definizioni.Cerca(rif.Testo);
    if (testa < 0)
        return false;
    std::vector<int> pila;
    const std::optional<Estensione> box =
        estensioneDefinizione(ctx, definizioni, testa, PosaBlocco::DelRiferimento(rif), pila);
    if (!box)
        return false;
    Estensione &e = ctx.Vista.EstensioneDisegno;
    if (modo <= 1) {
        e = *box;
    } else {
        std::optional<Estensione> totale = e;
        UnisciEstensione(totale, *box);
        e = *totale;
    }
    return true;
}

// Only ListaEntita is searched: a block named solely by a reference inside another definition
// gives false.
bool BloccoUsatoNelDisegno(const ContestoDisegno &ctx, const QString &nome)
{
    for (const auto &r : ctx.ListaEntita)
        if (testataBlocco(*r) && StessoNome(r->Testo, nome))
            return true;
    return false;
}

// A prefix test, because layouts add a number to the name, while the model's space must match in
// full. The capital literals rely on ChiaveNomeBlocco giving an upper-case key.
bool BloccoDiLayout(const QString &nome) { return ChiaveNomeBlocco(nome).startsWith(QLatin1String("*PAPER_SPACE")); }

bool BloccoDiSpazio(const QString &nome)
{
    return BloccoDiLayout(nome) || ChiaveNomeBlocco(nome) == QLatin1String("*MODEL_SPACE");
}

// Whether references still name the block is not checked here. Definitions after it move down, so
// indices taken earlier no longer hold.
void EliminaDefinizioneBlocco(ContestoDisegno &ctx, const QString &nome)
{
    const int testa = CercaDefinizioneBlocco(ctx.ListaBlocchi, nome);
    if (testa < 0)
        return;
    ctx.ListaBlocchi.erase(ctx.ListaBlocchi.begin() + testa, ctx.ListaBlocchi.begin() + FineDefinizioneBlocco(ctx.ListaBlocchi, testa));
}

}  // namespace cad
