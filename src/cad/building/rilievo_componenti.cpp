/*
 * Measures the entities selected in the drawing and records them as rows of the survey table. A
 * SessioneRilievo owns the table cursor from Apri to Chiudi: Apri appends one row per measurable
 * entity with SELEZIONATO at 1 and, through the filter, shows just the rows so marked; Chiudi
 * either clears the mark to keep them or deletes them. For the list type there is no filter and
 * nothing is appended. Row and entity stay linked by the entity's handle, stored as hexadecimal
 * text, which leads from the table back to the drawing.
 */
#include "cad/building/rilievo_componenti.h"

#include "cad/base/liste_disegno.h"
#include "cad/base/messaggi.h"
#include "cad/draw/arco.h"
#include "cad/draw/ellisse.h"
#include "cad/geometry/geometria_piana.h"
#include "cad/selection/selezione.h"

#include <QSet>
#include <algorithm>
#include <cmath>

namespace cad {

namespace {

// The mark is the only thing that separates the rows in progress from the finished ones in the
// same table.
const QString kFiltroRilievoInCorso = QStringLiteral("SELEZIONATO = 1");
// A bulge near zero means an arc of enormous radius; below this limit the side is measured as a
// straight line instead.
constexpr double kBulgeDritto = 1e-7;

// The first points of the continuation records of the head: the vertices of an area, a face or
// a polyline.
std::vector<const InfoEntita *> VerticiRilievo(const ContestoDisegno &ctx, int testa)
{
    // The pointers are borrowed from the entity list and hold only until records are removed. A
    // head without continuation records gives an empty vector.
    std::vector<const InfoEntita *> v;
    const int ultimo = UltimoRecordEntita(ctx.ListaEntita, testa);
    for (int j = testa + 1; j <= ultimo; ++j)
        v.push_back(ctx.ListaEntita[std::size_t(j)].get());
    return v;
}

// Plan length of the closed outline, heights ignored: 4 by 3 gives 14.
double PerimetroChiusoRilievo(const std::vector<const InfoEntita *> &v)
{
    double p = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        // The modulo joins the last vertex to the first. With no vertices the loop is not entered,
        // so nothing is divided by zero.
        const InfoEntita &a = *v[i], &b = *v[(i + 1) % v.size()];
        p += Distanza2D(a.Est1, a.Nord1, b.Est1, b.Nord1);
    }
    return p;
}

// Sums the sides in space without closing the outline. `curva` is only ever set to true, so the
// caller must start it at false.
double LunghezzaPolilineaRilievo(const std::vector<const InfoEntita *> &v, bool &curva)
{
    double l = 0;
    // Written as i + 1 < size because size - 1 would wrap around on an empty vector.
    for (std::size_t i = 0; i + 1 < v.size(); ++i) {
        const InfoEntita &a = *v[i], &b = *v[i + 1];
        const double bulge = a.Val1;  // the bulge of a side sits on the vertex where it starts
        if (std::fabs(bulge) < kBulgeDritto) {
            l += Distanza3D(a.Est1, a.Nord1, a.Quota1, b.Est1, b.Nord1, b.Quota1);
            continue;
        }
        curva = true;
        const ArcoDaBulge arco = CalcolaArcoDaBulge(a.Est1, a.Nord1, b.Est1, b.Nord1, bulge);
        const double s = LunghezzaArcoDaBulge(bulge, arco.Raggio, arco.Inizio, arco.Fine);
        const double dq = b.Quota1 - a.Quota1;
        // An arc whose ends differ in height is taken as an even climb along its plan length: 4 in
        // plan and 3 in height give 5.
        l += std::sqrt(s * s + dq * dq);
    }
    return l;
}

}  // namespace

// Any type other than horizontal structures and fixtures gets the text for vertical structures.
QString TestoAvvioRilievo(int tipo, const QString &nomeVoce)
{
    const char *inizio = tipo == tipo_rilievo::StruttureOrizzontali ? "Selezionare tutte le Strutture Orizzontali del tipo: "
                         : tipo == tipo_rilievo::Infissi            ? "Selezionare tutti gli Infissi del tipo: "
                                                                    : "Selezionare tutte le Strutture Verticali del tipo: ";
    return AssegnaTesto(QString::fromUtf8(inizio)) + QStringLiteral("\r\n") + nomeVoce.toUpper() +
           QStringLiteral("\r\n\r\n") + AssegnaTesto(QStringLiteral("Al termine premere il tasto destro del mouse."));
}

// Sets hatch, colour and layer for the outlines about to be drawn, and answers which kind of input
// the chosen method needs.
InputContorno PreparaRilievoOrizzontale(ContestoDisegno &ctx, StatoMisure &misure)
{
    ctx.Impostazioni.ScalaTratteggio = kScalaTratteggioMisura;
    // A drawing with too few hatches gets -1 rather than an index past the end of its list.
    ctx.TratteggioCorrente = kTratteggioMisura < int(ctx.ListaTratteggi.size()) ? kTratteggioMisura : -1;
    misure.ContatoreVani += 29;
    ctx.ColoreCorrente = ColoreMisura(stato_misura::Vani, misure.ContatoreVani);
    // AggiungiLayer answers the index to use, so the outlines drawn next fall on the survey layer.
    ctx.LayerCorrente = AggiungiLayer(kLayerRilievo, kColoreLayerMisura, 0, ctx.ListaLayer, 0);
    switch (MetodoArea(misure.Metodo)) {
    case MetodoArea::PuntoPunto: return InputContorno::Area;
    case MetodoArea::Diagonale: return InputContorno::Diagonale;
    default: return InputContorno::Nessuno;  // the click itself picks or finds the outline
    }
}

// Answers nothing for entities without a length, such as texts, and appendiRighe then skips them.
// Only a line fills the second point; the others leave it at its default.
std::optional<MisuraRilievo> MisuraEntitaRilievo(const ContestoDisegno &ctx, int testa)
{
    const InfoEntita &t = *ctx.ListaEntita[std::size_t(testa)];
    MisuraRilievo m;
    m.Est1 = t.Est1;
    m.Nord1 = t.Nord1;
    switch (t.Entita.unicode()) {
    case entita::Linea:
        m.TipoEntita = QStringLiteral("Linea");
        m.Dimensione = Distanza3D(t.Est1, t.Nord1, t.Quota1, t.Est2, t.Nord2, t.Quota2);
        m.Est2 = t.Est2;
        m.Nord2 = t.Nord2;
        return m;
    case entita::Arco: {
        m.TipoEntita = QStringLiteral("Arco");
        // An arc that crosses angle 0 has its end below its start. From 3π/2 to π/2 the end
        // becomes 5π/2 and the sweep π, so a radius of 2 gives about 6.28 instead of a negative
        // length.
        const double fine = t.Ang2 < t.Ang1 ? t.Ang2 + kDuePi : t.Ang2;
        m.Dimensione = t.Val1 * (fine - t.Ang1);
        return m;
    }
    case entita::Cerchio:
        m.TipoEntita = QStringLiteral("Cerchio");
        m.Dimensione = t.Val1 * kDuePi;
        return m;
    case entita::Ellisse:
        m.TipoEntita = QStringLiteral("Ellisse");
        m.Dimensione = LunghezzaArcoEllisse(ctx, EllisseDaRecord(t));
        return m;
    case entita::Area:
    case entita::Faccia3D:
        m.TipoEntita = t.Entita == QChar(entita::Area) ? QStringLiteral("Area - Poligono") : QStringLiteral("Faccia 3D");
        // For closed figures the length is the perimeter; the area is measured only by
        // AreaPerimetroEntita.
        m.Dimensione = PerimetroChiusoRilievo(VerticiRilievo(ctx, testa));
        return m;
    case entita::Polilinea: {
        bool curva = false;
        m.Dimensione = LunghezzaPolilineaRilievo(VerticiRilievo(ctx, testa), curva);
        m.TipoEntita = curva ? QStringLiteral("Polilinea curva") : QStringLiteral("Polilinea");
        return m;
    }
    default:
        return std::nullopt;
    }
}

// Adds the signed trapezoids under each side, closing side included. For the rectangle (0,0),
// (4,0), (4,3), (0,3) only the third side counts, 4 × 6 = 24, which halves to 12, with a perimeter
// of 14.
AreaRilievo AreaPerimetroEntita(const ContestoDisegno &ctx, int testa)
{
    const auto v = VerticiRilievo(ctx, testa);
    double doppia = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const InfoEntita &a = *v[i], &b = *v[(i + 1) % v.size()];
        doppia += (a.Est1 - b.Est1) * (a.Nord1 + b.Nord1);
    }
    // The sign depends only on the direction in which the outline was drawn, so it is dropped.
    return {std::fabs(doppia) / 2, PerimetroChiusoRilievo(v)};
}

// At least six digits, padded with zeros: 255 becomes "0000FF". A longer handle is not cut.
QString TestoGestore(std::int64_t gestore)
{
    return QStringLiteral("%1").arg(gestore, 6, 16, QLatin1Char('0')).toUpper();
}

// The reverse of TestoGestore, accepting spaces around the text and either letter case. Empty
// text, other characters, zero and negative numbers give nothing.
std::optional<std::int64_t> GestoreDaTesto(const QString &testo)
{
    bool ok = false;
    const qint64 g = testo.trimmed().toLongLong(&ok, 16);
    if (!ok || g <= 0)
        return std::nullopt;
    return g;
}

// Removes the entity with its continuation records and answers false when no head has that handle.
// List indices held by the caller beyond it are no longer valid after a true.
bool RimuoviEntitaGestore(ContestoDisegno &ctx, std::int64_t gestore)
{
    ListaRecord &l = ctx.ListaEntita;
    for (int i = 0; i < int(l.size()); ++i) {
        if (!l[std::size_t(i)]->testata() || l[std::size_t(i)]->Gestore != gestore)
            continue;
        // The selection counter must drop with a selected entity, and never below zero.
        if (l[std::size_t(i)]->Selezionato > 0)
            ctx.ContatoreSelezione = std::max(0, ctx.ContatoreSelezione - 1);
        const int ultimo = UltimoRecordEntita(l, i);
        l.erase(l.begin() + i, l.begin() + ultimo + 1);
        // The remembered head would lie past the end of the shortened list.
        if (ctx.IndiceUltimaTestata >= int(l.size()))
            ctx.IndiceUltimaTestata = -1;
        ctx.DisegnoModificato = true;
        return true;
    }
    return false;
}

QString DomandaEliminaRighe(int quante)
{
    if (quante > 1)
        return AssegnaTesto(QStringLiteral("Eliminare TUTTI i ")) + QString::number(quante) +
               AssegnaTesto(QStringLiteral(" record selezionati?"));
    return AssegnaTesto(QStringLiteral("Eliminare il record selezionato?"));
}

// The threshold of two matches ApplicaCampo, where fewer selected rows mean all of them; change
// one and the hints no longer tell what the buttons do. The order is zone, height, room.
QStringList SuggerimentiApplica(int selezionate)
{
    if (selezionate >= 2)
        return {AssegnaTesto(QStringLiteral("Applica ai RECORD SELEZIONATI questo Nome Zona")),
                AssegnaTesto(QStringLiteral("Applica ai RECORD SELEZIONATI questa Altezza")),
                AssegnaTesto(QStringLiteral("Applica ai RECORD SELEZIONATI questo Nome Vano"))};
    return {AssegnaTesto(QStringLiteral("Applica a TUTTI i record questo Nome Zona")),
            AssegnaTesto(QStringLiteral("Applica a TUTTI i record questa Altezza")),
            AssegnaTesto(QStringLiteral("Applica a TUTTI i record questo Nome Vano"))};
}

SessioneRilievo::SessioneRilievo(ContestoDisegno &ctx, const LuogoMisure &luogo, int tipo)
    : ctx_(ctx), luogo_(luogo), tipo_(tipo)
{
}

// Answers how many rows were added. The table is made sure of before it is opened.
int SessioneRilievo::Apri(const VoceRilievo &voce, double ultimaAltezza)
{
    AssicuraTabellaLEGGE10(luogo_);
    tabella_ = std::make_unique<db::Table>(DatabaseMisure(luogo_), kTabellaRilievo);
    tabella_->open();
    if (tipo_ == tipo_rilievo::Elenco)
        return 0;
    tabella_->setFilter(kFiltroRilievoInCorso);
    tabella_->setFiltered(true);
    const int aggiunte = appendiRighe(voce, ultimaAltezza);
    // Only after the rows are appended, since appendiRighe works from the selection.
    DeselezionaTutto(ctx_, false);
    tabella_->first();
    return aggiunte;
}

// One row per selected head, all within one transaction. Entities that the type cannot measure are
// passed over without a message and are not counted.
int SessioneRilievo::appendiRighe(const VoceRilievo &voce, double ultimaAltezza)
{
    db::Table &t = *tabella_;
    const ListaRecord &l = ctx_.ListaEntita;
    int aggiunte = 0;
    db::Database::Transaction tr(*t.database());
    for (int i = 0; i < int(l.size()); ++i) {
        const InfoEntita &r = *l[std::size_t(i)];
        if (!r.testata() || r.Selezionato <= 0)
            continue;
        // For vertical structures and fixtures the row starts from the height used last, which the
        // user can then correct.
        double dimensione = 0, altezza = ultimaAltezza;
        QString tipoEntita;
        double e1 = r.Est1, n1 = r.Nord1, e2 = 0, n2 = 0;
        if (tipo_ == tipo_rilievo::StruttureOrizzontali) {
            if (r.Entita != QChar(entita::Area))
                continue;
            const AreaRilievo a = AreaPerimetroEntita(ctx_, i);
            tipoEntita = QStringLiteral("Area - Poligono");
            dimensione = a.Area;
            // For a horizontal structure the two columns change meaning: DIMENSIONE holds the area
            // and ALTEZZA the perimeter.
            altezza = a.Perimetro;
        } else {
            const auto m = MisuraEntitaRilievo(ctx_, i);
            if (!m)
                continue;
            tipoEntita = m->TipoEntita;
            dimensione = m->Dimensione;
            e1 = m->Est1, n1 = m->Nord1, e2 = m->Est2, n2 = m->Nord2;
        }
        t.append();
        t.field(QStringLiteral("TIPOLOGIA")).setInteger(tipo_);
        t.field(QStringLiteral("TIPOENTITA")).setString(tipoEntita);
        t.field(QStringLiteral("GESTORE")).setString(TestoGestore(r.Gestore));
        t.field(QStringLiteral("EST1")).setDouble(e1);
        t.field(QStringLiteral("NORD1")).setDouble(n1);
        t.field(QStringLiteral("EST2")).setDouble(e2);
        t.field(QStringLiteral("NORD2")).setDouble(n2);
        t.field(QStringLiteral("DESCRIZIONE")).setString(voce.Descrizione);
        t.field(QStringLiteral("IDSTRUTTURA")).setInteger(voce.IdStruttura);
        // Puts the row inside the session's filter and marks it for Chiudi.
        t.field(QStringLiteral("SELEZIONATO")).setInteger(1);
        t.field(QStringLiteral("ALTEZZA")).setDouble(altezza);
        t.field(QStringLiteral("DIMENSIONE")).setDouble(dimensione);
        t.post();
        ++aggiunte;
    }
    tr.commit();
    return aggiunte;
}

// Uses a cursor of its own without the filter, so names from finished surveys are offered too and
// the session's current row does not move.
QStringList SessioneRilievo::NomiDistinti(const QString &campo) const
{
    db::Table t(tabella_->database(), kTabellaRilievo);
    t.open();
    QSet<QString> visti;
    QStringList nomi;
    for (t.first(); !t.eof(); t.next()) {
        const QString n = t.field(campo).asString();
        if (!n.trimmed().isEmpty() && !visti.contains(n)) {
            visti.insert(n);
            nomi << n;
        }
    }
    // The sorting ignores case but the duplicate test does not: "Bagno" and "bagno" both appear,
    // next to each other.
    nomi.sort(Qt::CaseInsensitive);
    return nomi;
}

// Turns row positions into bookmarks, which still lead to their rows when later changes shift the
// positions. Positions that do not exist are left out and the cursor goes back where it was.
std::vector<db::Bookmark> SessioneRilievo::segnalibri(const std::vector<int> &righe)
{
    db::Table &t = *tabella_;
    std::vector<db::Bookmark> b;
    const db::Bookmark dove = t.bookmark();
    for (int r : righe)
        if (t.setRecNo(r + 1))
            b.push_back(t.bookmark());
    if (dove)
        t.gotoBookmark(dove);
    return b;
}

// Copies the field of the current row to the selected rows or, with fewer than two selected, to
// every row in view.
void SessioneRilievo::ApplicaCampo(const QString &campo, const std::vector<int> &righe)
{
    db::Table &t = *tabella_;
    // A value still being typed must be posted first, or the bookmarks would move the cursor off a
    // row in edit.
    if (t.editing())
        t.post();
    if (t.isEmpty())
        return;
    // Read before the cursor leaves the source row.
    const QVariant valore = t.field(campo).value();
    const db::Bookmark dove = t.bookmark();
    std::vector<db::Bookmark> bersagli;
    if (righe.size() >= 2) {
        bersagli = segnalibri(righe);
    } else {
        for (t.first(); !t.eof(); t.next())
            bersagli.push_back(t.bookmark());
    }
    t.disableControls();
    db::Database::Transaction tr(*t.database());
    // The targets were gathered beforehand, so the writing does not depend on stepping through a
    // view that it is changing.
    for (const db::Bookmark &b : bersagli) {
        if (!t.gotoBookmark(b))
            continue;
        t.edit();
        t.field(campo).setValue(valore);
        t.post();
    }
    tr.commit();
    if (dove)
        t.gotoBookmark(dove);
    t.enableControls();
}

// Selects the entities of the given rows and returns the handle texts that could not be read. With
// no rows the present selection is left as it is.
QStringList SessioneRilievo::SelezionaNelDisegno(const std::vector<int> &righe)
{
    QStringList nonValidi;
    if (righe.empty())
        return nonValidi;
    db::Table &t = *tabella_;
    // The call below toggles, so the selection must be empty for it to select.
    DeselezionaTutto(ctx_, false);
    const db::Bookmark dove = t.bookmark();
    t.disableControls();
    for (int r : righe) {
        if (!t.setRecNo(r + 1))
            continue;
        const QString testo = t.field(QStringLiteral("GESTORE")).asString();
        if (const auto g = GestoreDaTesto(testo))
            InvertiSelezionePerGestore(ctx_, *g);
        else
            nonValidi << testo;
    }
    if (dove)
        t.gotoBookmark(dove);
    t.enableControls();
    return nonValidi;
}

// An empty handle is shown as "(vuoto)", since a pair of quotes around nothing would tell the user
// little.
QString SessioneRilievo::MessaggioGestoriNonValidi(const QStringList &testi)
{
    QStringList mostrati;
    for (const QString &s : testi)
        mostrati << (s.isEmpty() ? AssegnaTesto(QStringLiteral("(vuoto)")) : QLatin1Char('"') + s + QLatin1Char('"'));
    return AssegnaTesto(QStringLiteral("Gestore non valido: ")) + mostrati.join(QStringLiteral(", ")) +
           AssegnaTesto(QStringLiteral(".\r\nLe righe con questo gestore non sono state selezionate nel disegno."));
}

// Takes its own copy of the positions because it sorts them.
void SessioneRilievo::EliminaRighe(std::vector<int> righe)
{
    std::sort(righe.begin(), righe.end());
    // Taken before the first removal, after which the positions would no longer match.
    const std::vector<db::Bookmark> b = segnalibri(righe);
    db::Table &t = *tabella_;
    db::Database::Transaction tr(*t.database());
    // From the last row to the first, so that a removal does not move the rows still to go.
    for (auto i = b.rbegin(); i != b.rend(); ++i)
        if (t.gotoBookmark(*i))
            t.remove();
    tr.commit();
}

// Ends the session and answers true only when an entity was removed from the drawing. The list
// type has nothing to keep or discard; it just posts a pending edit.
bool SessioneRilievo::Chiudi(bool salva, double &ultimaAltezza, std::int64_t gestoreArea)
{
    db::Table &t = *tabella_;
    bool disegnoCambiato = false;
    if (tipo_ != tipo_rilievo::Elenco) {
        if (t.editing())
            t.post();
        db::Database::Transaction tr(*t.database());
        if (salva) {
            // Read before the rows leave the view; with no rows the caller's height stays
            // unchanged.
            if (!t.isEmpty())
                ultimaAltezza = t.field(QStringLiteral("ALTEZZA")).asDouble();
            // Each row posted leaves the live filter: the view empties row by row.
            for (t.first(); !t.isEmpty(); t.first()) {
                t.edit();
                t.field(QStringLiteral("SELEZIONATO")).setInteger(0);
                t.post();
            }
        } else {
            // No step forward is needed: each removal brings the next row under the cursor until
            // the view is empty.
            for (t.first(); !t.isEmpty();)
                t.remove();
            // Discarding a horizontal survey also removes the outline drawn for it, if the caller
            // passes its handle; 0 means there is none.
            if (tipo_ == tipo_rilievo::StruttureOrizzontali && gestoreArea > 0)
                disegnoCambiato = RimuoviEntitaGestore(ctx_, gestoreArea);
        }
        tr.commit();
    }
    if (t.editing())
        t.post();
    return disegnoCambiato;
}

}  // namespace cad
