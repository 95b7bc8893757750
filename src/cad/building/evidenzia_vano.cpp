/*
 * Puts a temporary hatch over a room, finds the opening under a point and lists a room's elements,
 * all by walking the flat entity list in which a head is followed by its continuation records. The
 * highlight lives in that same list, at its front, so adding or removing it shifts the index of
 * every drawing entity. Its head is recognised by one predicate, which both the removal and the
 * context's RecordTemporaneo hook use.
 */
#include "cad/building/evidenzia_vano.h"

#include "cad/base/cartella_temporanea.h"
#include "cad/building/elementi.h"
#include "cad/selection/intercetta.h"

namespace cad {

namespace {

int indiceLayer(const ContestoDisegno &ctx, int tipo)
{
    return CercaNomeLayer(QLatin1String(LayerElementi[std::size_t(tipo)]), ctx.ListaLayer);
}

// A hatch edge between the first points of two vertex records.
std::unique_ptr<InfoEntita> bordo(const InfoEntita &da, const InfoEntita &a)
{
    auto r = std::make_unique<InfoEntita>();
    r->Tipo = QChar(entita::Continuazione);
    r->Entita = QChar(entita::Tratteggio);
    r->Layer = 0, r->Colore = -1, r->TipoLinea = -1;
    r->Est1 = da.Est1, r->Nord1 = da.Nord1, r->Quota1 = da.Quota1;
    r->Est2 = a.Est1, r->Nord2 = a.Nord1, r->Quota2 = a.Quota1;
    return r;
}

}  // namespace

bool EvidenziazioneVano(const ContestoDisegno &ctx, const InfoEntita &r)
{
    // The zero handle is what sets the highlight apart from a hatch of the drawing itself on the
    // same layer.
    return r.testata() && r.Entita == QChar(entita::Tratteggio) && r.Gestore == 0
           && r.Layer == indiceLayer(ctx, tipo_elemento::Vano);
}

void EvidenziaVano(ContestoDisegno &ctx, int &indice)
{
    ListaRecord &l = ctx.ListaEntita;
    if (indice < 0 || indice >= int(l.size()))
        return;
    const int vano = indiceLayer(ctx, tipo_elemento::Vano);
    ListaRecord nuovi;
    auto testa = std::make_unique<InfoEntita>();
    testa->Entita = QChar(entita::Tratteggio);
    testa->Layer = vano;
    testa->Colore = ColoriElementi[tipo_elemento::Vano];
    testa->TipoLinea = -2;  // solid
    testa->Val1 = 1;
    nuovi.push_back(std::move(testa));
    const int ultimo = UltimoRecordEntita(l, indice);
    // Edges run from each vertex back to the one before. For a head at 5 and a last vertex at 9
    // they are 7-6, 8-7 and 9-8, then the closing 9-6; with the hatch head that makes 5 records,
    // and `indice` becomes 10.
    for (int k = indice + 2; k <= ultimo; ++k) {
        const InfoEntita &v = *l[std::size_t(k)];
        if (v.continuazione() && v.Layer == vano && v.Congelato == 0)
            nuovi.push_back(bordo(v, *l[std::size_t(k - 1)]));
    }
    if (ultimo > indice)
        nuovi.push_back(bordo(*l[std::size_t(ultimo)], *l[std::size_t(indice + 1)]));
    indice += int(nuovi.size());
    // The insertion comes last because `ultimo` and the indices used above refer to the list
    // before it grows.
    l.insert(l.begin(), std::make_move_iterator(nuovi.begin()), std::make_move_iterator(nuovi.end()));
    ctx.RecordTemporaneo = [](const ContestoDisegno &c, const InfoEntita &r) { return EvidenziazioneVano(c, r); };
}

void RimuoviEvidenziaVano(ContestoDisegno &ctx)
{
    ListaRecord &l = ctx.ListaEntita;
    // Only the front of the list is examined, where EvidenziaVano inserts. Indices held by the
    // caller drop by the number of records erased.
    if (!l.empty() && EvidenziazioneVano(ctx, *l.front()))
        l.erase(l.begin(), l.begin() + UltimoRecordEntita(l, 0) + 1);
    for (auto &r : l)
        r->Selezionato = 0;
    ctx.ContatoreSelezione = 0;
}

int CercaAperturaSottoCursore(ContestoDisegno &ctx, int &indice, double est, double nord, TelaEvidenziazione *tela)
{
    ListaRecord &l = ctx.ListaEntita;
    const int porta = indiceLayer(ctx, tipo_elemento::Porta), finestra = indiceLayer(ctx, tipo_elemento::Finestra);
    const ParametriIntercetta parametri = ParametriDa(ctx);
    // A window collapsed to a point; the pixel tolerance is multiplied by the view scale to become
    // a drawing distance.
    const Finestra punto{est, nord, est, nord, 4 * ctx.Vista.ScalaVista};
    for (int i = 0; i < int(l.size()); ++i) {
        InfoEntita &r = *l[std::size_t(i)];
        if (!r.testata())
            continue;
        if (r.Entita != QChar(entita::Polilinea) || r.Congelato != 0 || (r.Layer != porta && r.Layer != finestra)) {
            i = UltimoRecordEntita(l, i);
            continue;
        }
        if (i + 2 >= int(l.size()))
            break;
        Mur_Entita m;
        // The attributes are read from the second vertex, the record that holds the first side's
        // data, hence the bounds check on i + 2 above.
        const int tipo = LeggiAttributiElemento(l, i + 2, m);
        if ((tipo == tipo_elemento::Porta || tipo == tipo_elemento::Finestra)
            && IntercettaPolilinea(parametri, l, i, modo_intercetta::Punto, QChar(entita::Polilinea), punto)) {
            r.Selezionato = 1;
            if (tela)
                Evidenziatore(ctx, *tela).EvidenziaPolilinea(QChar(entita::Polilinea), i + 1, 1, false, true);
            indice = i;
            return tipo;
        }
        i = UltimoRecordEntita(l, i);
    }
    // On a miss `indice` is left untouched, so the caller must test the result before using it.
    return -1;
}

QStringList ElencaElementiVano(const ContestoDisegno &ctx, int idVano)
{
    const int vano = indiceLayer(ctx, tipo_elemento::Vano);
    QStringList righe;
    if (vano < 0)
        return righe;
    const ListaRecord &l = ctx.ListaEntita;
    // Steps through single records instead of jumping over whole polylines: on the room layer the
    // walls keep their attributes on the vertices, the openings on the head.
    for (int i = 0; i < int(l.size()); ++i) {
        const InfoEntita &r = *l[std::size_t(i)];
        if (r.Entita != QChar(entita::Polilinea) || r.Congelato != 0 || r.Layer != vano)
            continue;
        Mur_Entita m;
        const int tipo = LeggiAttributiElemento(l, i, m);
        if (tipo >= tipo_elemento::MuroEsterno && tipo <= tipo_elemento::Finestra && m.ID_Vano == idVano)
            righe << QString::number(m.ID) + QStringLiteral("  ") + QString::fromUtf8(DescrizioniElementi[std::size_t(tipo)])
                         + QLatin1Char(' ') + NomeSettore(m.Orientamento);
    }
    return righe;
}

// A room without elements still produces a file, an empty one; each element's line ends with a
// newline.
QString ScriviElencoElementiVano(const ContestoDisegno &ctx, int idVano, QString &errore)
{
    const QStringList righe = ElencaElementiVano(ctx, idVano);
    QByteArray testo;
    for (const QString &r : righe)
        testo += r.toUtf8() + "\n";
    return ScriviFileTemporaneoPrivato(QStringLiteral("a.txt"), testo, errore);
}

}  // namespace cad
