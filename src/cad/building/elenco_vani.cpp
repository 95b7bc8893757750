// The rooms read back from the layer "VANO", the links between openings, walls and the rooms
// behind them, and the layers of the editing and measurement modes.

#include "cad/building/rilevamento_vani.h"

#include "cad/draw/passi_undo.h"
#include "cad/geometry/geometria_piana.h"

#include <cmath>

namespace cad {

namespace {

// Goes through AggiungiLayer with the kind's colour, so it serves the paths that need the layer to
// exist; the others use CercaNomeLayer and accept a negative index as "no such layer".
int indiceLayerElemento(ContestoDisegno &ctx, int tipo)
{
    return AggiungiLayer(QLatin1String(LayerElementi[std::size_t(tipo)]), ColoriElementi[std::size_t(tipo)], 0,
                         ctx.ListaLayer, 0);
}

// The sides of the polyline whose head is at `testa`, from its second vertex on; a vertex
// without attributes takes the data last read.
void latiPolilinea(const ListaRecord &l, int testa, Mur_Entita dati, bool datiDeiVertici, std::vector<Mur_PorteFin> &lati)
{
    const int ultimo = UltimoRecordEntita(l, testa);
    // The head is followed by its vertices, so the first side joins testa + 1 and testa + 2. With
    // the head at 10 and the last record at 14, the sides are 11-12, 12-13 and 13-14.
    for (int k = testa + 2; k <= ultimo; ++k) {
        Mur_PorteFin lato;
        const bool letto = datiDeiVertici && LeggiAttributiElemento(l, k, dati) >= 0;
        const InfoEntita &a = *l[std::size_t(k - 1)], &b = *l[std::size_t(k)];
        lato.Est1 = a.Est1, lato.Nord1 = a.Nord1, lato.Est2 = b.Est1, lato.Nord2 = b.Nord1;
        lato.Dati = dati;
        // Record tells where the side's data may be written back: its own vertex for a wall, -1
        // when that vertex had no attributes, the head for all the sides of an opening.
        lato.Record = datiDeiVertici ? (letto ? k : -1) : testa;
        lati.push_back(std::move(lato));
    }
}

// Both ends of the opening must lie near the side; one that only touches it with a corner does not
// count.
bool sulLato(const Mur_PorteFin &apertura, const Mur_PorteFin &lato)
{
    return DistanzaPuntoSegmento(apertura.Est1, apertura.Nord1, lato.Est1, lato.Nord1, lato.Est2, lato.Nord2)
               < kMezzaTolleranzaVani
           && DistanzaPuntoSegmento(apertura.Est2, apertura.Nord2, lato.Est1, lato.Nord1, lato.Est2, lato.Nord2)
                  < kMezzaTolleranzaVani;
}

}  // namespace

void GestioneVani::CostruisciElencoVani()
{
    ElencoVani.clear();
    const int vano = CercaNomeLayer(QLatin1String(LayerElementi[tipo_elemento::Vano]), ctx_.ListaLayer);
    if (vano < 0)
        return;
    const ListaRecord &l = ctx_.ListaEntita;
    // Visits the polyline heads on the room layer that carry readable attributes, then jumps to
    // the last record of the polyline so that its vertices are not taken for heads.
    const auto teste = [&](const std::function<void(int, const Mur_Entita &)> &azione) {
        for (int i = 0; i < int(l.size()); ++i) {
            const InfoEntita &r = *l[std::size_t(i)];
            if (!r.testata() || r.Entita != QChar(entita::Polilinea))
                continue;
            Mur_Entita m;
            if (r.Layer == vano && LeggiAttributiElemento(l, i, m) >= 0)
                azione(i, m);
            i = UltimoRecordEntita(l, i);
        }
    };
    teste([&](int i, const Mur_Entita &m) {
        if (m.Tipo != tipo_elemento::Vano)
            return;
        Mur_AllInfo v;
        v.InfoVano = m;
        v.Record = i;
        latiPolilinea(l, i, m, true, v.Muri);
        ElencoVani.push_back(std::move(v));
    });
    // A second pass over the list, because an opening can precede its room in the drawing and
    // needs that room already in ElencoVani. An opening whose ID_Vano matches no room is left out.
    teste([&](int i, const Mur_Entita &m) {
        if (m.Tipo != tipo_elemento::Porta && m.Tipo != tipo_elemento::Finestra)
            return;
        for (Mur_AllInfo &v : ElencoVani)
            if (v.InfoVano.ID == m.ID_Vano) {
                latiPolilinea(l, i, m, false, v.PorteFin);
                break;
            }
    });
}

// Works in two stages on a freshly built list: first each opening copies the data of its wall,
// then walls and openings are probed for the room on the other side. Changes go both to ElencoVani
// and, through riscrivi, to the drawing's records.
void GestioneVani::CollegaApertureVaniAdiacenti()
{
    CostruisciElencoVani();
    ListaRecord &l = ctx_.ListaEntita;
    const auto riscrivi = [&l](const Mur_PorteFin &lato) {
        // Sides without attributes of their own have Record -1 and are updated in memory only.
        if (lato.Record >= 0)
            ScriviAttributiElemento(l, lato.Record, lato.Dati);
    };
    // Each opening takes the wall it lies on.
    for (Mur_AllInfo &v : ElencoVani)
        for (Mur_PorteFin &a : v.PorteFin)
            for (const Mur_PorteFin &m : v.Muri)
                if (sulLato(a, m)) {
                    a.Dati.ID_Parete = m.Dati.ID;
                    a.Dati.Orientamento = m.Dati.Orientamento;
                    a.Dati.Confine = m.Dati.Confine;
                    if (a.Dati.Tipo == tipo_elemento::Porta || a.Dati.Tipo == tipo_elemento::Finestra)
                        riscrivi(a);
                    break;
                }

    // One polygon per room, at the same index as in ElencoVani. Each side gives only its first
    // point, the end of one side being the start of the next.
    std::vector<CPolig> poligoni(ElencoVani.size());
    std::vector<bool> orari(ElencoVani.size());
    for (std::size_t i = 0; i < ElencoVani.size(); ++i) {
        for (const Mur_PorteFin &m : ElencoVani[i].Muri)
            poligoni[i].AddVertex(m.Est1, m.Nord1, 0);
        poligoni[i].Check(kMezzaTolleranzaVani);
        // The winding is kept because DirezioneFaccia needs it to tell which face of a side looks
        // out of the room.
        orari[i] = poligoni[i].ClockWise();
    }
    // The first room holding the point one step out of the side's middle.
    const auto vanoOltre = [&](double e, double n, const Mur_PorteFin &lato, bool orario) {
        const double f = DirezioneFaccia(lato.Est1, lato.Nord1, lato.Est2, lato.Nord2, orario);
        const double se = e + kDistanzaSondaVani * std::cos(f), sn = n + kDistanzaSondaVani * std::sin(f);
        // When several rooms contain the probe point, the earliest in ElencoVani wins; -1 means
        // that none does.
        for (std::size_t k = 0; k < ElencoVani.size(); ++k)
            if (poligoni[k].PntInside(se, sn, false) == esito_poligono::Interno)
                return ElencoVani[k].InfoVano.ID;
        return -1;
    };
    for (std::size_t i = 0; i < ElencoVani.size(); ++i) {
        for (Mur_PorteFin &m : ElencoVani[i].Muri) {
            const int oltre = vanoOltre((m.Est1 + m.Est2) / 2, (m.Nord1 + m.Nord2) / 2, m, orari[i]);
            // Without a room beyond, ID_Vano2 keeps the value read from the drawing and the record
            // is not rewritten.
            if (oltre >= 0) {
                m.Dati.ID_Vano2 = oltre;
                riscrivi(m);
            }
        }
        for (Mur_PorteFin &a : ElencoVani[i].PorteFin)
            for (const Mur_PorteFin &m : ElencoVani[i].Muri) {
                if (!sulLato(a, m))
                    continue;
                // The probe starts from the middle of the opening, not of the wall: a long wall
                // can border two rooms, and the door must get the one behind itself. The wall only
                // supplies the direction.
                const int oltre = vanoOltre((a.Est1 + a.Est2) / 2, (a.Nord1 + a.Nord2) / 2, m, orari[i]);
                if (oltre >= 0) {
                    a.Dati.ID_Vano2 = oltre;
                    riscrivi(a);
                }
            }
    }
}

// Besides answering, sets ModoComputo to the same result. A single record of any type on the room
// layer is enough, frozen or not.
bool GestioneVani::EsistonoVani()
{
    const int vano = CercaNomeLayer(QLatin1String(LayerElementi[tipo_elemento::Vano]), ctx_.ListaLayer);
    ModoComputo = false;
    if (vano >= 0)
        for (const auto &r : ctx_.ListaEntita)
            if (r->Layer == vano) {
                ModoComputo = true;
                break;
            }
    return ModoComputo;
}

// Layer flags take effect on the entities only through this call, so it follows the changes to
// Congelato; the layer list callback is optional.
void GestioneVani::aggiornaLayer()
{
    AggiornaCongelamentoEntita(ctx_);
    if (AggiornaElencoLayer)
        AggiornaElencoLayer();
}

// With computo true the room layer is thawed and the other kinds are frozen; with false it is the
// reverse. The current layer is chosen among the thawed ones: the rooms or the outer walls.
void GestioneVani::ImpostaLayerElementi(bool computo)
{
    for (int tipo = 0; tipo < kTipiElemento; ++tipo) {
        // The index is taken before ListaLayer is subscripted, since this call can add a layer to
        // it.
        const int layer = indiceLayerElemento(ctx_, tipo);
        const bool congela = tipo == tipo_elemento::Vano ? !computo : computo;
        ctx_.ListaLayer[std::size_t(layer)].Congelato = congela ? 1 : 0;
    }
    ctx_.LayerCorrente = indiceLayerElemento(ctx_, computo ? tipo_elemento::Vano : tipo_elemento::MuroEsterno);
    aggiornaLayer();
    if (Rigenera)
        Rigenera();
}

void GestioneVani::ScongelaLayerElementi()
{
    // The entities are refreshed only if some layer was really frozen; layers not in the drawing
    // are skipped, not created.
    bool cambiati = false;
    for (const char *nome : LayerElementi) {
        const int layer = CercaNomeLayer(QLatin1String(nome), ctx_.ListaLayer);
        if (layer >= 0 && ctx_.ListaLayer[std::size_t(layer)].Congelato != 0) {
            ctx_.ListaLayer[std::size_t(layer)].Congelato = 0;
            cambiati = true;
        }
    }
    if (cambiati)
        aggiornaLayer();
}

void GestioneVani::PreparaLayerVani()
{
    ctx_.LayerCorrente = indiceLayerElemento(ctx_, tipo_elemento::Vano);
    // Freezes the wall kinds alone, from MuroEsterno to MuroDivisorio, and leaves the layers of
    // doors and windows as they are.
    for (int tipo = tipo_elemento::MuroEsterno; tipo <= tipo_elemento::MuroDivisorio; ++tipo) {
        const int layer = CercaNomeLayer(QLatin1String(LayerElementi[std::size_t(tipo)]), ctx_.ListaLayer);
        if (layer >= 0)
            ctx_.ListaLayer[std::size_t(layer)].Congelato = 1;
    }
    aggiornaLayer();
}

}  // namespace cad
