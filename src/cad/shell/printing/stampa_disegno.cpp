/*
 * Walks the entity list and draws it on a print page through the same primitives that serve the
 * target, with the page put in place of the target's own. The pen is set per entity, and its
 * colour lives in the target, where the page reads it through a pointer. Entities made of several
 * records are consumed whole, the index of their last record going back to the loop. The view must
 * already map the world onto the paper, which ScalaStampa and ImpostaVistaStampa prepare.
 */
#include "cad/shell/printing/stampa_disegno.h"

#include "cad/base/liste_disegno.h"
#include "cad/base/tratteggi.h"
#include "cad/building/simboli_elementi.h"
#include "cad/draw/curva_polilinea.h"
#include "cad/draw/rigenerazione.h"
#include "cad/draw/testo.h"
#include "cad/draw/tratteggio.h"

#include <cmath>

namespace cad {

namespace {

using namespace entita;

constexpr int kPassiAvanzamento = 500;

int coloreStampa(int colore) { return colore == kColoreBianco ? 0 : colore; }

int polilineaSuPagina(Bersaglio &b, PaginaStampa &pg, const ListaRecord &l, int testa, int spessore)
{
    const InfoEntita &h = *l[testa];
    const int ultimo = UltimoRecordEntita(l, testa);
    // A Val2 of 1 marks a smoothed polyline: the computed curve is drawn as one chain with the
    // head's colour, layer and line type, and those of the vertices are not used.
    if (std::lround(h.Val2) == 1) {
        ImpostaPennaReport(b, pg, int(h.Colore), int(h.Layer), spessore, false);
        std::vector<PuntoCatena> punti;
        for (const PuntoCurva &p : CalcolaPuntiCurvaPolilinea(l, testa, b.Ctx.Impostazioni.PolyArrotond,
                                                              b.Ctx.Impostazioni.PolyPrecis))
            punti.push_back({p.Est, p.Nord, p.Quota});
        DisegnaSpezzataConTipoLinea(b, punti, PennaCopia, int(h.TipoLinea), int(h.Layer));
        return ultimo;
    }
    // Every side in the colour, layer and line type of its start vertex.
    for (int k = testa + 1; k < ultimo; ++k) {
        // The loop stops one short of the last record because l[k + 1] is read: with the head at
        // 10 and the last at 14, the sides are 11-12, 12-13 and 13-14.
        const InfoEntita &v = *l[k];
        ImpostaPennaReport(b, pg, int(v.Colore), int(v.Layer), spessore, false);
        DisegnaLatoPolilinea(b, int(v.TipoLinea), int(v.Layer), v, *l[k + 1]);
    }
    return ultimo;
}

int areaSuPagina(Bersaglio &b, PaginaStampa &pg, const ListaRecord &l, int testa, int spessore)
{
    const InfoEntita &h = *l[testa];
    const int ultimo = UltimoRecordEntita(l, testa);
    // The hatch goes first so that the outline lies over it. It takes its colour from Ang2 and
    // needs the brush, so the pen is set again without brush for the outline.
    if (h.TipoLinea != kNessunTratteggio) {
        ImpostaPennaReport(b, pg, int(std::trunc(h.Ang2)), int(h.Layer), spessore, true);
        CalcolaTratteggio(b, testa, false, h.Entita, l);
    }
    ImpostaPennaReport(b, pg, int(h.Colore), int(h.Layer), spessore, false);
    const int tipoLinea = int(std::lround(h.Val2));
    // Here a record holds both ends of its own side, so the last one is included, unlike in a
    // polyline.
    for (int k = testa + 1; k <= ultimo; ++k)
        DisegnaSegmento(b, PennaCopia, tipoLinea, int(h.Layer), 0, l[k]->Est2, l[k]->Nord2, l[k]->Est1, l[k]->Nord1);
    return ultimo;
}

// One pass: the entity of the head record; answers the index of the last record it consumed.
int entitaSuPagina(Bersaglio &b, PaginaStampa &pg, const ListaRecord &l, int i, int spessore)
{
    const InfoEntita &r = *l[i];
    const int tl = int(r.TipoLinea), ly = int(r.Layer);
    // The kinds in this first switch set their pens themselves or need the brush; those in the
    // second share one pen without brush.
    switch (r.Entita.unicode()) {
    case Polilinea: return polilineaSuPagina(b, pg, l, i, spessore);
    case Area:
    case Faccia3D: return areaSuPagina(b, pg, l, i, spessore);
    case Blocco:
        // The block sets the colours of its own entities.
        ImpostaPennaReport(b, pg, int(r.Colore), ly, spessore, false);
        DisegnaBlocco(b, r, ly, 0, false);
        return i;
    case Tratteggio:
        ImpostaPennaReport(b, pg, int(r.Colore), ly, spessore, true);
        CalcolaTratteggio(b, i, false, r.Entita, l);
        return i;
    default: break;
    }
    ImpostaPennaReport(b, pg, int(r.Colore), ly, spessore, false);
    switch (r.Entita.unicode()) {
    case Linea: DisegnaSegmento(b, PennaCopia, tl, ly, i, r.Est2, r.Nord2, r.Est1, r.Nord1); break;
    case Muro:
    case MuroFittizio:
    case Finestra:
    case Porta:
    case Pilastro: DisegnaSimboloEntita(b, r); break;
    // The primitive wants points, not angles: the two ends are worked out from the centre, the
    // radius Val1 and the angles in radians. Radius 5 and Ang1 0 put the first end 5 east of the
    // centre.
    case Arco:
        DisegnaArco(b, PennaCopia, tl, ly, r.Est1, r.Nord1, r.Val1, r.Val1, 0, r.Est1 + r.Val1 * std::cos(r.Ang1),
                    r.Nord1 + r.Val1 * std::sin(r.Ang1), r.Est1 + r.Val1 * std::cos(r.Ang2),
                    r.Nord1 + r.Val1 * std::sin(r.Ang2));
        break;
    case Cerchio: DisegnaCerchio(b, PennaCopia, tl, ly, r.Est1, r.Nord1, r.Est2, r.Nord2); break;
    case Ellisse: DisegnaEllisse(b, PennaCopia, tl, ly, r.Est1, r.Nord1, r.Est2, r.Nord2, r.Val1, r.Ang1, r.Ang2); break;
    case Punto:
        DisegnaSimboloPunto(b, PennaCopia, b.Ctx.Impostazioni.TipoPunto, b.Ctx.Impostazioni.ScalaPunto, r.Est1, r.Nord1);
        break;
    // The second point lies Val1 away from the first, square to the baseline: with Ang1 0 and Val1
    // 3 it is 3 north of it.
    case Testo:
        // Printed with its width factor, as the screen shows it.
        DisegnaTesto(b, r.Testo, tl, false, r.Est1, r.Nord1, r.Est1 - r.Val1 * std::sin(r.Ang1),
                     r.Nord1 + r.Val1 * std::cos(r.Ang1), r.Ang1, r.Val2, 1, std::int32_t(r.Gestore), Impaginazione(r));
        break;
    // A dimension's block has precedence, then a hatch; a kept entity with neither prints nothing.
    case Conservata:
        if (const QString blocco = BloccoQuota(r); !blocco.isEmpty())
            DisegnaBlocco(b, blocco.trimmed().toUpper(), ly, int(r.Colore), 0, 0, 0, 1, 1, 1, 0, 0, false);
        else if (r.Conservato && r.Conservato->Tratteggio)
            CalcolaTratteggio(b, i, false, r.Entita, l);
        break;
    default: break;
    }
    return i;
}

}  // namespace

// A page not yet tied to a target draws black.
int PaginaStampa::ColoreEffettivo() const { return Colore ? coloreStampa(*Colore) : 0; }

void ImpostaPennaReport(Bersaglio &b, PaginaStampa &pagina, int colore, int layer, int spessore, bool pennello)
{
    if (colore == -1) {
        // A negative layer counts as layer 0, and one past the end of the list gives black instead
        // of reading outside it.
        const int ly = std::max(layer, 0);
        colore = ly < int(b.Ctx.ListaLayer.size()) ? b.Ctx.ListaLayer[size_t(ly)].Colore : 0;
    }
    b.Colore = coloreStampa(colore);
    // The page holds the address, not the value, so later changes to b.Colore reach its next
    // stroke. The target must therefore outlive the page's drawing. The font colour below is a
    // copy.
    pagina.Colore = &b.Colore;
    pagina.ImpostaColoreFonte(b.Colore);
    pagina.ImpostaPenna(spessore, pennello);
}

void StampaDisegnoSuReport(Bersaglio &b, PaginaStampa &pagina, int spessore, const AvanzamentoStampa &avanzamento)
{
    const ListaRecord &l = b.Ctx.ListaEntita;
    PaginaDisegno *prima = b.Pagina;
    b.Pagina = &pagina;
    pagina.Colore = &b.Colore;
    if (avanzamento.Inizio)
        avanzamento.Inizio(int(l.size()));
    int passi = 0;
    for (int i = 0; i < int(l.size()); ++i) {
        const InfoEntita &r = *l[i];
        // i moves to the last record consumed and the loop steps past it. The records after a
        // frozen head are not heads, so they are passed over one by one.
        if (r.testata() && r.Congelato == 0)
            i = entitaSuPagina(b, pagina, l, i, spessore);
        // The count is of passes, while the position sent is a record index, on the same scale as
        // the maximum given to Inizio. The increment stands first so that it happens even without
        // a callback.
        if (++passi % kPassiAvanzamento == 0 && avanzamento.Posizione)
            avanzamento.Posizione(i + 1);
    }
    b.Pagina = prima;
    if (avanzamento.Fine)
        avanzamento.Fine();
}

ImpostazioniStampa LeggiImpostazioniStampa(const IniFile &ini)
{
    // The defaults for missing keys repeat the initialisers of ImpostazioniStampa; change both
    // together.
    const QString s = QStringLiteral("STAMPA");
    ImpostazioniStampa i;
    i.Stampante = ini.readString(s, QStringLiteral("Stampante"));
    i.Paper = ini.readString(s, QStringLiteral("Paper"));
    i.Orient = ini.readBool(s, QStringLiteral("Orient"), true);
    i.Scala = ini.readString(s, QStringLiteral("Scala"), QStringLiteral("0"));
    i.OrigineX = ini.readString(s, QStringLiteral("OrigineX"), QStringLiteral("0"));
    i.OrigineY = ini.readString(s, QStringLiteral("OrigineY"), QStringLiteral("0"));
    i.DimLinee = ini.readInteger(s, QStringLiteral("DimLinee"), 2);
    i.CorrezioneX = ini.readString(s, QStringLiteral("CorrezioneX"), QStringLiteral("100"));
    i.CorrezioneY = ini.readString(s, QStringLiteral("CorrezioneY"), QStringLiteral("100"));
    return i;
}

double ScalaStampa(bool adatta, double rapporto, double larghezzaArea, double altezzaArea, const FoglioStampa &f)
{
    // A page unit is 1e-4 m, so with the world in metres 1:200 gives 0.02 per unit.
    if (!adatta)
        return 1e-4 * (rapporto > 0 ? rapporto : 1);
    const double w = std::abs(larghezzaArea), h = std::abs(altezzaArea);
    const double lu = f.Larghezza - f.ScartoSinistro - f.ScartoDestro;
    const double au = f.Altezza - f.ScartoSuperiore - f.ScartoInferiore;
    const bool senzaW = w < 1e-7, senzaH = h < 1e-7;
    // An empty area would give a scale of 0, so 1 is used.
    if (senzaW && senzaH)
        return 1;
    if (senzaW)
        return h / au;
    if (senzaH)
        return w / lu;
    // The larger quotient makes both sides fit: 50 by 20 on 2970 by 2100 gives 0.0168 and 0.0095;
    // at 0.0168 the height takes about 1188 units.
    return std::max(w / lu, h / au);
}

void ImpostaVistaStampa(StatoVista &v, double scala, double minEst, double minNord, const FoglioStampa &f,
                        double origineX, double origineY)
{
    v.ScalaVista = scala;
    // The canvas is the full paper, margins included, because page units start at its corner.
    v.AltezzaCanvas = int(std::lround(f.Altezza));
    v.LarghezzaCanvas = int(std::lround(f.Larghezza));
    // The view starts before the area by margin plus origin: minEst 100, margin 50, origin 30 and
    // scale 0.01 give 99.2, so the area begins 80 units from the left edge.
    v.MinimoEstVista = minEst - (f.ScartoSinistro + origineX) * scala;
    // North is measured from the bottom of the paper, hence the lower margin.
    v.MinimoNordVista = minNord - (f.ScartoInferiore + origineY) * scala;
}

}  // namespace cad
