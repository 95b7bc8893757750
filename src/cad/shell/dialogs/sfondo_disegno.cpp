#include "cad/shell/dialogs/sfondo_disegno.h"

#include "cad/base/messaggi.h"
#include "cad/base/numeri.h"
#include "cad/draw/blocchi.h"
#include "cad/draw/estensioni.h"
#include "cad/draw/rigenerazione.h"
#include "cad/draw/primitive.h"
#include "cad/files/lettore_dxf.h"
#include "cad/files/unita_disegno.h"
#include "cad/properties/layer.h"

#include <QSet>
#include <cmath>

namespace cad {

namespace {

bool diTipo(const InfoEntita &r, char16_t k) { return r.Entita == QChar(k); }

bool conLati(const InfoEntita &r)
{
    return diTipo(r, entita::Polilinea) || diTipo(r, entita::Tratteggio) || diTipo(r, entita::Area) || diTipo(r, entita::Faccia3D);
}

// The kinds the preview draws and whose extents it counts.
bool inAnteprima(const InfoEntita &r)
{
    for (char16_t k : {entita::Arco, entita::Cerchio, entita::Ellisse, entita::Faccia3D, entita::Area, entita::Tratteggio,
                       entita::Blocco, entita::Linea, entita::Polilinea, entita::Punto, entita::Testo})
        if (diTipo(r, k))
            return true;
    return false;
}

// Whether the entity whose head is at `testa` has a point in the area (factor 1: the list's
// own units). `lati2`: the second points of area and face sides count too.
bool dentroArea(const ListaRecord &l, int testa, const AreaSfondo &area, double f, bool lati2)
{
    const InfoEntita &r = *l[testa];
    const auto in = [&](double e, double n) { return area.Contiene(f, n, e); };
    if (diTipo(r, entita::Punto) || diTipo(r, entita::Testo) || diTipo(r, entita::Blocco))
        return in(r.Est1, r.Nord1);
    if (diTipo(r, entita::Linea))
        return in(r.Est1, r.Nord1) || in(r.Est2, r.Nord2);
    if (conLati(r)) {
        const bool secondo = lati2 && (diTipo(r, entita::Area) || diTipo(r, entita::Faccia3D));
        for (int j = testa + 1; j < int(l.size()) && l[j]->continuazione() && l[j]->Entita == r.Entita; ++j)
            if (in(l[j]->Est1, l[j]->Nord1) || (secondo && in(l[j]->Est2, l[j]->Nord2)))
                return true;
        return false;
    }
    if (diTipo(r, entita::Arco))
        return in(r.Est1 + r.Val1 * std::cos(r.Ang1), r.Nord1 + r.Val1 * std::sin(r.Ang1)) ||
               in(r.Est1 + r.Val1 * std::cos(r.Ang2), r.Nord1 + r.Val1 * std::sin(r.Ang2));
    if (diTipo(r, entita::Cerchio)) {
        const double rr = std::hypot(r.Est2 - r.Est1, r.Nord2 - r.Nord1);
        return in(r.Est1 + rr, r.Nord1) || in(r.Est1 - rr, r.Nord1) || in(r.Est1, r.Nord1 + rr) || in(r.Est1, r.Nord1 - rr);
    }
    if (diTipo(r, entita::Ellisse))  // the centre or either end of the major axis
        return in(r.Est1, r.Nord1) || in(r.Est1 + r.Est2, r.Nord1 + r.Nord2) || in(r.Est1 - r.Est2, r.Nord1 - r.Nord2);
    return true;
}

QString nomeLayerSfondo(const ContestoDisegno &ctx, std::int64_t layer)
{
    return layer >= 0 && layer < std::int64_t(ctx.ListaLayer.size()) ? ctx.ListaLayer[layer].Nome.trimmed().toUpper()
                                                                      : QString();
}

const QString kPrefissoBlocchi = kLayerSfondo + QLatin1Char('_');

// A background block's name: the prefix after the star of an anonymous block, which stays one.
QString nomeBloccoSfondo(const QString &nome)
{
    return nome.startsWith(QLatin1Char('*')) ? QLatin1Char('*') + kPrefissoBlocchi + nome.mid(1) : kPrefissoBlocchi + nome;
}

bool bloccoSfondo(const InfoEntita &r)
{
    QString nome = r.Testo.trimmed().toUpper();
    if (nome.startsWith(QLatin1Char('*')))
        nome.remove(0, 1);
    return r.testata() && diTipo(r, entita::Blocco) && nome.startsWith(kLayerSfondo);
}

// The definitions of the model and paper spaces: their entities are not the drawing's.
bool spazio(const InfoEntita &r)
{
    const QString nome = r.Testo.trimmed().toUpper();
    return nome.startsWith(QLatin1String("*MODEL_SPACE")) || nome.startsWith(QLatin1String("*PAPER_SPACE"));
}

// The removal of the definitions whose heads lie in [da, a) and satisfy the test, with their
// entities; answers how many records went.
template <typename Test>
int eliminaDefinizioni(ListaRecord &blocchi, int da, int a, Test &&test)
{
    int tolti = 0;
    for (int i = std::min(a, int(blocchi.size())) - 1; i >= da; --i) {
        const InfoEntita &r = *blocchi[std::size_t(i)];
        if (!r.testata() || !diTipo(r, entita::Blocco) || !test(r))
            continue;
        const int fine = FineDefinizioneBlocco(blocchi, i);
        blocchi.erase(blocchi.begin() + i, blocchi.begin() + fine);
        tolti += fine - i;
    }
    return tolti;
}

// A kept reference or dimension of the background names its block by the new name.
void rinominaConservata(InfoEntita &r)
{
    if (!diTipo(r, entita::Conservata) || !r.Conservato
        || (r.Testo.compare(QLatin1String("INSERT"), Qt::CaseInsensitive) != 0
            && r.Testo.compare(QLatin1String("DIMENSION"), Qt::CaseInsensitive) != 0))
        return;
    auto dati = std::make_shared<DatiConservati>(*r.Conservato);
    for (std::size_t i = 1; i < dati->Coppie.size() && dati->Coppie[i].Codice != 0; ++i)
        if (dati->Coppie[i].Codice == 2) {
            dati->Coppie[i].Valore = nomeBloccoSfondo(dati->Coppie[i].Valore.trimmed().toUpper());
            break;
        }
    r.Conservato = std::move(dati);
}

}  // namespace

double FattoreScalaSfondo(const QString &unita, const QString &scala)
{
    const QString u = unita.trimmed().toUpper();
    const double fu = u == QLatin1String("MM.") ? 0.001 : u == QLatin1String("CM.") ? 0.01 : u == QLatin1String("KM.") ? 1000 : 1;
    return fu * StringaAReale(scala.trimmed());
}

bool AreaSfondo::Contiene(double f, double nord, double est) const
{
    return MinE * f <= est && est <= MaxE * f && MinN * f <= nord && nord <= MaxN * f;
}

bool FiltroLayerSfondo::Attivo(const QString &nome) const
{
    for (const auto &[n, spuntato] : Voci)
        if (n.compare(nome.trimmed(), Qt::CaseInsensitive) == 0)
            return spuntato;
    return true;
}

void SfondoDisegno::RegistraListe()
{
    NumOrigLayer = int(ctx_.ListaLayer.size());
    NumOrigBlock = int(ctx_.ListaBlocchi.size());
    NumOrigTLinea = int(ctx_.ListaTipiLinea.size());
}

bool SfondoDisegno::CaricaAnteprima(const QString &file, QString &errore)
{
    RipristinaListe();
    QString motivo;
    if (!LeggiFileDXF(ctx_, LetturaSfondo, file, LstEntitaAntep, QStringLiteral("*"), motivo, 0, 0)) {
        RipristinaListe();
        errore = AssegnaTesto(QStringLiteral("Errore nel caricamento del file DXF!\n\n")) + motivo;
        return false;
    }
    return true;
}

void SfondoDisegno::RipristinaListe()
{
    LstEntitaAntep.clear();
    // Only what the file added lies beyond the recorded sizes (the window is modal while a file
    // is loaded); a layer still in use stays.
    if (int(ctx_.ListaBlocchi.size()) > NumOrigBlock)
        ctx_.ListaBlocchi.resize(NumOrigBlock);
    bool layerTolti = true;
    for (int i = int(ctx_.ListaLayer.size()) - 1; i >= NumOrigLayer && i > 0; --i)
        if (EliminaLayer(ctx_, i, true) != 0)
            layerTolti = false;
    if (layerTolti && int(ctx_.ListaTipiLinea.size()) > NumOrigTLinea)
        ctx_.ListaTipiLinea.resize(NumOrigTLinea);
}

FiltroLayerSfondo SfondoDisegno::LayerAnteprima() const
{
    FiltroLayerSfondo f;
    std::int64_t precedente = -2;
    for (const auto &r : LstEntitaAntep) {
        if (r->Layer == precedente)
            continue;
        precedente = r->Layer;
        const QString nome = nomeLayerSfondo(ctx_, r->Layer);
        if (nome.isEmpty() || std::any_of(f.Voci.begin(), f.Voci.end(), [&](const auto &v) { return v.first == nome; }))
            continue;
        f.Voci.push_back({nome, ctx_.ListaLayer[r->Layer].Congelato == 0});
    }
    return f;
}

bool SfondoDisegno::EntitaAttiva(int indice, const FiltroLayerSfondo &filtro, const AreaSfondo &area) const
{
    return filtro.Attivo(nomeLayerSfondo(ctx_, LstEntitaAntep[indice]->Layer)) && dentroArea(LstEntitaAntep, indice, area, 1, false);
}

bool SfondoDisegno::EstensioneAnteprima(const FiltroLayerSfondo &filtro, const AreaSfondo &area, bool tutte,
                                        Estensione &est, int &nOgg, int &nOggVis)
{
    const Estensione prima = ctx_.Vista.EstensioneDisegno;
    nOgg = nOggVis = 0;
    int conteggio = 0;
    for (int i = 0; i < int(LstEntitaAntep.size()); ++i) {
        const InfoEntita &r = *LstEntitaAntep[i];
        if (!r.testata() || !inAnteprima(r))
            continue;
        ++nOgg;
        if (!tutte && !EntitaAttiva(i, filtro, area))
            continue;
        ++nOggVis;
        AggiornaEstensioneEntita(ctx_, i, ++conteggio, LstEntitaAntep, true);
    }
    est = ctx_.Vista.EstensioneDisegno;
    ctx_.Vista.EstensioneDisegno = prima;
    return conteggio > 0;
}

VistaAnteprima SfondoDisegno::AdattaVista(double minE, double minN, double maxE, double maxN, int larghezza, int altezza)
{
    VistaAnteprima v;
    v.ExtMinX = minE, v.ExtMinY = minN, v.ExtMaxX = maxE, v.ExtMaxY = maxN;
    v.Larghezza = std::max(1, larghezza);
    v.Altezza = std::max(1, altezza);
    const double dx = std::abs(maxE - minE), dy = std::abs(maxN - minN);
    v.AntRapp = std::max(dx / v.Larghezza * 1.03, dy / v.Altezza * 1.03);
    // A window of no size (one point, nothing active) would leave the primitives dividing by
    // a zero scale: one unit per pixel about it.
    if (!(v.AntRapp > kTolleranzaGeometrica))
        v.AntRapp = 1;
    v.AntMinX = minE - (maxE - minE) / 2 * 0.03;
    v.AntMinY = minN - (maxN - minN) / 2 * 0.03;
    return v;
}

int SfondoDisegno::DisegnaAnteprima(CanvasDisegno &canvas, const VistaAnteprima &vista, const FiltroLayerSfondo &filtro,
                                    const AreaSfondo &area)
{
    // The preview borrows the drawing's view and gives it back, whatever happens.
    struct Ripristino {
        ContestoDisegno &ctx;
        StatoVista vista;
        ~Ripristino() { ctx.Vista = vista; }
    } ripristino{ctx_, ctx_.Vista};
    canvas.Riempi(ctx_.Impostazioni.ColoreSfondo);
    ctx_.Vista.ScalaVista = vista.AntRapp;
    ctx_.Vista.MinimoEstVista = vista.AntMinX;
    ctx_.Vista.MinimoNordVista = vista.AntMinY;
    ctx_.Vista.AltezzaCanvas = canvas.Altezza();
    ctx_.Vista.LarghezzaCanvas = canvas.Larghezza();
    Bersaglio b{ctx_, &canvas};
    int disegnate = 0;
    for (int i = 0; i < int(LstEntitaAntep.size()); ++i) {
        const InfoEntita &r = *LstEntitaAntep[i];
        if (!r.testata() || !inAnteprima(r) || !EntitaAttiva(i, filtro, area))
            continue;
        i = DisegnaEntita(b, LstEntitaAntep, i);
        ++disegnate;
    }
    return disegnate;
}

int SfondoDisegno::IndiceLayerSfondo()
{
    const int i = CercaNomeLayer(kLayerSfondo, ctx_.ListaLayer);
    if (i >= 0)
        return i;
    return AggiungiLayer(kLayerSfondo, kColoreLayerSfondo, 0, ctx_.ListaLayer, 0);
}

int SfondoDisegno::RimuoviEntitaSfondo()
{
    const int layer = CercaNomeLayer(kLayerSfondo, ctx_.ListaLayer);
    if (layer < 0)
        return 0;
    ListaRecord &l = ctx_.ListaEntita;
    int tolte = 0;
    ListaRecord resto;
    resto.reserve(l.size());
    bool togli = false;
    for (auto &r : l) {
        if (r->testata())
            togli = r->Layer == layer;
        if (togli) {
            tolte += r->testata();
            continue;
        }
        resto.push_back(std::move(r));
    }
    l = std::move(resto);
    return tolte;
}

int SfondoDisegno::Importa(double f, const FiltroLayerSfondo &filtro, const AreaSfondo &area, const QString &file)
{
    // The former background goes only now, so that a cancelled window leaves it in place; its
    // blocks too, so that the new file's blocks of the same names take their place.
    RimuoviEntitaSfondo();
    NumOrigBlock -= eliminaDefinizioni(ctx_.ListaBlocchi, 0, NumOrigBlock, bloccoSfondo);
    // The file's model and paper spaces are no blocks of the background. A block reference takes
    // the factor in its scale; a dimension draws its block as it stands: that block takes it.
    eliminaDefinizioni(ctx_.ListaBlocchi, NumOrigBlock, int(ctx_.ListaBlocchi.size()), spazio);
    const double passo = PassoCorde(ctx_, false) * f;
    QSet<QString> dellaQuota;
    for (const auto &r : LstEntitaAntep)
        if (r->testata() && diTipo(*r, entita::Conservata) && r->Conservato
            && r->Testo.compare(QLatin1String("DIMENSION"), Qt::CaseInsensitive) == 0)
            for (std::size_t i = 1; i < r->Conservato->Coppie.size() && r->Conservato->Coppie[i].Codice != 0; ++i)
                if (r->Conservato->Coppie[i].Codice == 2) {
                    dellaQuota.insert(r->Conservato->Coppie[i].Valore.trimmed().toUpper());
                    break;
                }
    for (int i = NumOrigBlock; i < int(ctx_.ListaBlocchi.size()); ++i) {
        const InfoEntita &testaBlocco = *ctx_.ListaBlocchi[std::size_t(i)];
        const int fine = FineDefinizioneBlocco(ctx_.ListaBlocchi, i);
        if (dellaQuota.contains(testaBlocco.Testo.trimmed().toUpper()))
            for (int j = i; j < fine; ++j)
                ScalaRecord(*ctx_.ListaBlocchi[std::size_t(j)], f, passo);
        i = fine - 1;
    }
    ListaRecord &l = LstEntitaAntep;
    std::vector<bool> escluso(l.size(), false);
    for (int i = 0; i < int(l.size()); ++i) {
        InfoEntita &r = *l[i];
        if (!r.testata())
            continue;
        bool fuori = !filtro.Attivo(nomeLayerSfondo(ctx_, r.Layer));
        // Every length of the entity, hatches and dimensions kept as read among them.
        const int ultimo = UltimoRecordEntita(l, i);
        for (int j = i; j <= ultimo; ++j)
            ScalaRecord(*l[j], f, passo);
        if (diTipo(r, entita::Blocco) && !dellaQuota.contains(r.Testo.trimmed().toUpper()))
            r.Est2 *= f, r.Nord2 *= f, r.Quota2 *= f;
        if (!fuori)
            fuori = !dentroArea(l, i, area, f, true);
        for (int j = i; j <= ultimo; ++j)
            escluso[j] = fuori;
        i = ultimo;
    }
    // The file's blocks leave its layers (a mark no renumbering touches), so that the layers the
    // file added are no longer in use and go; those still in use stay. Then the background layer.
    constexpr std::int64_t kSegno = -1000;
    for (int i = NumOrigBlock; i < int(ctx_.ListaBlocchi.size()); ++i)
        ctx_.ListaBlocchi[i]->Layer = kSegno;
    for (int i = int(ctx_.ListaLayer.size()) - 1; i >= NumOrigLayer && i > 0; --i)
        EliminaLayer(ctx_, i, true);
    const int layer = IndiceLayerSfondo();
    for (int i = NumOrigBlock; i < int(ctx_.ListaBlocchi.size()); ++i) {
        InfoEntita &r = *ctx_.ListaBlocchi[i];
        r.Layer = layer;
        r.Colore = kColoreLayerSfondo;
        if (r.testata() && diTipo(r, entita::Blocco))
            r.Testo = nomeBloccoSfondo(r.Testo);
        rinominaConservata(r);
    }
    int prese = 0;
    bool escludiBlocco = false;
    for (int i = 0; i < int(l.size()); ++i) {
        InfoEntita &r = *l[i];
        r.Layer = layer;
        r.Colore = kColoreLayerSfondo;
        r.Congelato = 0;
        r.Selezionato = 0;
        r.Attributi.reset();
        if (r.testata()) {
            escludiBlocco = false;
            if (diTipo(r, entita::Blocco)) {
                r.Testo = nomeBloccoSfondo(r.Testo);
                escludiBlocco = CercaDefinizioneBlocco(ctx_.ListaBlocchi, r.Testo) < 0;
            }
            rinominaConservata(r);
        }
        if (escluso[i] || escludiBlocco)
            continue;
        auto copia = std::make_unique<InfoEntita>(r);
        copia->Gestore = ctx_.NuovoGestore();
        prese += copia->testata();
        ctx_.ListaEntita.push_back(std::move(copia));
    }
    l.clear();
    // What is left of the file now belongs to the background: nothing more to cut back.
    RegistraListe();
    FileSfondo = file;
    StatoSfondo = stato_sfondo::Posato;
    return prese;
}

void SfondoDisegno::EliminaSfondo()
{
    RimuoviEntitaSfondo();
    eliminaDefinizioni(ctx_.ListaBlocchi, 0, int(ctx_.ListaBlocchi.size()), bloccoSfondo);
    LstEntitaAntep.clear();
    RegistraListe();
    FileSfondo.clear();
}

int SfondoDisegno::SelezionaSfondo()
{
    const int layer = CercaNomeLayer(kLayerSfondo, ctx_.ListaLayer);
    int n = 0;
    bool sfondo = false;
    for (auto &r : ctx_.ListaEntita) {
        if (r->testata())
            sfondo = layer >= 0 && r->Layer == layer;
        r->Selezionato = sfondo ? 1 : 0;
        n += sfondo && r->testata();
    }
    ctx_.ContatoreSelezione = n;
    return n;
}

void SfondoDisegno::CongelaScongelaSfondo()
{
    const int layer = CercaNomeLayer(kLayerSfondo, ctx_.ListaLayer);
    const bool congela = StatoSfondo == stato_sfondo::Posato;
    bool sfondo = false;
    for (auto &r : ctx_.ListaEntita) {
        if (r->testata())
            sfondo = layer >= 0 && r->Layer == layer;
        if (sfondo)
            r->Congelato = congela ? 1 : 0;
        r->Selezionato = 0;
    }
    ctx_.ContatoreSelezione = 0;
    StatoSfondo = congela ? stato_sfondo::Congelato : stato_sfondo::Posato;
}

}  // namespace cad
