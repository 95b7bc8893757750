/*
 * Checks a drawing in a single pass and collects a report of what it found and repaired. The
 * global settings and tables come first, because later repairs fall back on the current layer and
 * text style. The handles that must not be reused are gathered next, then the entity list is
 * walked from head to head. Entities to delete are just flagged during the walk and are erased
 * together at the end, so record indexes stay valid and the reported positions refer to the list
 * as it was before.
 */
#include "cad/files/controlla_entita.h"

#include "cad/base/messaggi.h"
#include "cad/base/testi.h"
#include "cad/draw/ellisse.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace cad {

namespace {

using namespace entita;

// Absolute tolerance, applied alike to lengths, ratios, scale factors and angles.
constexpr double kZero = 1e-7;
constexpr int kComandoEliminazione = 122;

// Serves one run: counters, report and flags build up in the object and are not reset. It keeps
// references to the drawing and the options, so both must outlive it.
class Controllo {
public:
    Controllo(ContestoDisegno &ctx, const OpzioniControllo &o) : ctx_(ctx), o_(o), l_(ctx.ListaEntita) {}

    EsitoControllo esegui(const std::function<void()> &aggiornaLayer, const std::function<void()> &rigenera);

private:
    QString testo(const char *t) const { return AssegnaTesto(QString::fromUtf8(t)); }
    void riga(const QString &messaggio, const QString &esito = {})
    {
        e_.Rapporto += QStringLiteral("\n   ") + messaggio + esito;
    }
    QString corretto() const { return QStringLiteral("  ->  ") + AssegnaTesto(QStringLiteral("CORRETTO!")); }
    QString alla(const char *t, int i) const { return testo(t).arg(i); }
    // One error of the global checks, repaired: the text ends with its own "CORRETTO!".
    void erroreGlobale(const QString &messaggio)
    {
        ++e_.Errori, ++e_.ErroriCorretti;
        riga(messaggio);
    }
    // Counts an error as found and repaired at once, so the caller must make the repair itself.
    void erroreCorretto(const char *t, int i)
    {
        ++e_.Errori, ++e_.ErroriCorretti;
        riga(alla(t, i), corretto());
    }
    // Unlike line types and patterns, a layer has no negative special values.
    bool layerValido(std::int64_t layer) const { return layer >= 0 && layer < std::int64_t(ctx_.ListaLayer.size()); }
    // Besides real indexes, -1 and -2 pass as special values; with 3 entries the accepted range is
    // -2 to 2.
    static bool inIntervallo(std::int64_t v, std::size_t n) { return v >= -2 && v < std::int64_t(n); }

    void layer(int i, const char *t)
    {
        if (layerValido(l_[i]->Layer))
            return;
        // The current layer is a valid replacement because controlliGlobali has already checked
        // it.
        l_[i]->Layer = ctx_.LayerCorrente;
        erroreCorretto(t, i);
    }
    void tipoLinea(int i, const char *t)
    {
        if (inIntervallo(l_[i]->TipoLinea, ctx_.ListaTipiLinea.size()))
            return;
        l_[i]->TipoLinea = -1;
        erroreCorretto(t, i);
    }
    // With regeneration on, the record gets a new handle without any report line; otherwise a
    // handle of 0 or below is an error and the others are kept.
    void gestore(int i, const char *t)
    {
        InfoEntita &r = *l_[i];
        if (o_.RigeneraGestori) {
            r.Gestore = nuovoGestore();
        } else if (r.Gestore <= 0) {
            r.Gestore = nuovoGestore();
            erroreCorretto(t, i);
        }
    }
    // The handles the drawing holds outside the records walked: those of the sub-records kept as
    // read and those of the block definitions' entities.
    std::int64_t nuovoGestore()
    {
        std::int64_t g = ctx_.NuovoGestore(0);
        // Handles are drawn until one is free, so a reserved number is skipped and never shared by
        // two records.
        while (riservati_.count(g))
            g = ctx_.NuovoGestore(0);
        return g;
    }
    // Marks every record of the entity for deletion; each entity counts once.
    void elimina(int testa)
    {
        // An entity can fail several tests, such as an arc with neither radius nor span. Each
        // failure is reported, but the entity is counted once among the deletions.
        if (eliminata_[std::size_t(testa)])
            return;
        // Continuation records must go with their head, or they would stay behind as orphans.
        const int ultimo = UltimoRecordEntita(l_, testa);
        for (int k = testa; k <= ultimo; ++k)
            eliminata_[std::size_t(k)] = true;
        ++e_.Eliminate;
    }
    void imperfezione(int i, const char *t, bool elimina)
    {
        ++e_.Imperfezioni;
        if (!elimina) {
            riga(alla(t, i));
            return;
        }
        ++e_.ImperfezioniCorrette;
        riga(alla(t, i), corretto());
        // The parameter of the same name hides the method, hence the explicit this. The caller
        // goes on with its remaining checks even for an entity just marked.
        this->elimina(i);
    }
    // The check of an outline with continuation records: too few of them is an error, repaired
    // by the deletion when the option allows it.
    void pochiVertici(int testa, int vertici, const char *t)
    {
        // The count is that of the records after the head: a head at 10 with its last record at 12
        // has 2 and passes, with its last at 11 it has 1 and fails.
        if (vertici > 1)
            return;
        ++e_.Errori;
        if (!o_.Poly2Vert) {
            riga(alla(t, testa));
            return;
        }
        ++e_.ErroriCorretti;
        riga(alla(t, testa), corretto());
        elimina(testa);
    }

    void controlliGlobali();
    // The walk of one entity from its head; answers the index of its last record, or -1 when
    // the walk ends.
    int entita(int i);
    int areaFaccia(int i);
    int tratteggio(int i);
    int polilinea(int i);
    void blocco(int i);
    void eliminaMarcate();

    ContestoDisegno &ctx_;
    const OpzioniControllo &o_;
    ListaRecord &l_;
    EsitoControllo e_;
    // One flag per record, at the same index as in l_; the list must not change size between the
    // assignment of the flags and the final erase.
    std::vector<bool> eliminata_;
    // Handles that nuovoGestore must not give out; filled in esegui before the walk.
    std::unordered_set<std::int64_t> riservati_;
};

void Controllo::controlliGlobali()
{
    ImpostazioniCAD &imp = ctx_.Impostazioni;
    // The low five bits hold the value tested and higher bits are ignored: 34 leaves 2 and is
    // accepted, 5 is replaced by 1.
    if ((imp.TipoPunto & 31) > 4) {
        imp.TipoPunto = 1;
        erroreGlobale(testo("Errore: Stile punto corrente non valido  ->  CORRETTO!"));
    }
    // The free handle counter may not lie below the number of records. The new value is capped
    // because the counter is narrowed to 32 bits.
    if (ctx_.ContatoreGestori < std::int64_t(l_.size())) {
        ctx_.ContatoreGestori = std::int32_t(std::min<std::size_t>(l_.size(), INT32_MAX));
        erroreGlobale(testo("Errore: Identificativo di Gestore libero non valido 1  ->  CORRETTO!"));
    }
    // Here negative values are refused too: a layer needs a real line type, while an entity may
    // hold -1 or -2.
    for (DatiLayer &layer : ctx_.ListaLayer)
        if (layer.TipoLinea < 0 || layer.TipoLinea >= int(ctx_.ListaTipiLinea.size())) {
            layer.TipoLinea = 0;
            erroreGlobale(testo("Errore: Layer \"%1\" con tipolinea non valido  ->  CORRETTO!").arg(layer.Nome));
        }
    if (!layerValido(ctx_.LayerCorrente)) {
        ctx_.LayerCorrente = 0;
        erroreGlobale(testo("Errore: Layer corrente non valido  ->  CORRETTO!"));
    }
    for (InfoStile &stile : ctx_.ListaStiliTesto) {
        // The sign selects the font list and both lists count from 1: 2 is the second entry of
        // ListaFonti, -2 the second Windows font. Widening before the negation keeps the smallest
        // int from overflowing.
        const bool valida = stile.Fonte == 0 || (stile.Fonte > 0 && stile.Fonte <= int(ctx_.ListaFonti.size()))
                            || (stile.Fonte < 0 && -qint64(stile.Fonte) <= ctx_.FontiWindows.FontiWindows.size());
        if (!valida) {
            stile.Fonte = -1;
            erroreGlobale(testo("Errore: Stile testo \"%1\" con fonte non corretta  ->  CORRETTO!").arg(stile.Nome));
        }
    }
    if (ctx_.StileTestoCorrente < 0 || ctx_.StileTestoCorrente >= int(ctx_.ListaStiliTesto.size())) {
        ctx_.StileTestoCorrente = 0;
        erroreGlobale(testo("Errore: Stile testo corrente non valido  ->  CORRETTO!"));
    }
    if (!inIntervallo(ctx_.TratteggioCorrente, ctx_.ListaTratteggi.size())) {
        ctx_.TratteggioCorrente = -1;
        erroreGlobale(testo("Errore: Stile tratteggio corrente non valido  ->  CORRETTO!"));
    }
}

// In these outlines the head keeps the line type in Val2 and the pattern in TipoLinea, so the two
// fields are tested against different tables than in a line or an arc.
int Controllo::areaFaccia(int i)
{
    InfoEntita &h = *l_[i];
    layer(i, "Errore: Area o faccia 3d con layer non valido alla posizione %1");
    // Val2 is a floating-point field, so it is rounded before it is compared as an index.
    if (!inIntervallo(std::llround(h.Val2), ctx_.ListaTipiLinea.size())) {
        h.Val2 = -1;
        erroreCorretto("Errore: Area o faccia 3d con tipolinea non valido alla posizione %1", i);
    }
    if (!inIntervallo(h.TipoLinea, ctx_.ListaTratteggi.size())) {
        h.TipoLinea = -1;
        erroreCorretto("Errore: Area o faccia 3d con tratteggio non valido alla posizione %1", i);
    }
    const int ultimo = UltimoRecordEntita(l_, i);
    // The loop starts at the head, so head and continuation records get their handles in one
    // place.
    for (int k = i; k <= ultimo; ++k)
        gestore(k, "Errore: Area/Faccia 3D senza gestore alla posizione %1");
    pochiVertici(i, ultimo - i, "Errore: Area o faccia 3d con meno di 2 vertici alla posizione %1");
    return ultimo;
}

int Controllo::tratteggio(int i)
{
    layer(i, "Errore: Tratteggio con layer non valido alla posizione %1");
    // For a hatch, too, TipoLinea is an index into the patterns, not the line types.
    if (!inIntervallo(l_[i]->TipoLinea, ctx_.ListaTratteggi.size())) {
        l_[i]->TipoLinea = -1;
        erroreCorretto("Errore: Tratteggio con tratteggio non valido alla posizione %1", i);
    }
    const int ultimo = UltimoRecordEntita(l_, i);
    for (int k = i; k <= ultimo; ++k)
        gestore(k, "Errore: Tratteggio senza gestore alla posizione %1");
    pochiVertici(i, ultimo - i, "Errore: Tratteggio con meno di 2 lati alla posizione %1");
    return ultimo;
}

// Differs from the other outlines in that the vertices have layer and line type checks of their
// own, besides the handle.
int Controllo::polilinea(int i)
{
    layer(i, "Errore: Polilinea con layer non valido alla posizione %1");
    tipoLinea(i, "Errore: Polilinea con tipolinea non valido alla posizione %1");
    gestore(i, "Errore: testa di polilinea senza gestore alla posizione %1");
    const int ultimo = UltimoRecordEntita(l_, i);
    // In a list of 10 records this catches heads at 8 and 9, which have room for one vertex at
    // most.
    if (i >= int(l_.size()) - 2) {
        // A head among the last records goes with the vertex that may follow it: a vertex
        // left alone would be read as a polyline of its own.
        ++e_.Errori;
        if (o_.Poly2Vert) {
            ++e_.ErroriCorretti;
            riga(alla("Errore: Polilinea senza vertici alla posizione %1", i), corretto());
            elimina(i);
        } else {
            riga(alla("Errore: Polilinea senza vertici alla posizione %1", i));
        }
        // Ends the walk and skips the vertex count below, which would report the same polyline a
        // second time.
        return -1;
    }
    for (int k = i + 1; k <= ultimo; ++k) {
        layer(k, "Errore: Vertice di polilinea con layer non valido alla posizione %1");
        tipoLinea(k, "Errore: Vertice di polilinea con tipolinea non valido alla posizione %1");
        gestore(k, "Errore: Vertice di polilinea senza gestore alla posizione %1");
    }
    pochiVertici(i, ultimo - i, "Errore: Polilinea con meno di 2 vertici alla posizione %1");
    return ultimo;
}

// Repairs a reference in place and never marks it for deletion, whatever the options.
void Controllo::blocco(int i)
{
    InfoEntita &r = *l_[i];
    layer(i, "Errore: Blocco con layer non valido alla posizione %1");
    // A nameless reference takes the name of the first record in the block list; with an empty
    // list the error is counted but not as corrected.
    if (TogliSpazi(r.Testo).isEmpty()) {
        ++e_.Errori;
        const QString messaggio = alla("Errore: Blocco senza nome alla posizione %1", i);
        if (ctx_.ListaBlocchi.empty()) {
            riga(messaggio, QStringLiteral("  ->  ") + testo("NON CORRETTO! (Lista dei blocchi vuota)"));
        } else {
            r.Testo = ctx_.ListaBlocchi.front()->Testo;
            ++e_.ErroriCorretti;
            riga(messaggio, corretto());
        }
    }
    // In a block reference these three fields are the scale factors along the axes.
    double *scale[] = {&r.Est2, &r.Nord2, &r.Quota2};
    if (std::any_of(std::begin(scale), std::end(scale), [](double *s) { return std::abs(*s) < kZero; })) {
        ++e_.Imperfezioni;
        const QString messaggio = alla("Imperfezione: Blocco con fattore di scala nullo alla posizione %1", i);
        if (o_.BloccoScala) {
            // Just the null factors change: 2, 0, 1 becomes 2, 1, 1. However many are null, one
            // imperfection is counted.
            for (double *s : scale)
                if (std::abs(*s) < kZero)
                    *s = 1;
            ++e_.ImperfezioniCorrette;
            riga(messaggio, corretto());
        } else {
            riga(messaggio);
        }
    }
    gestore(i, "Errore: Blocco senza gestore alla posizione %1");
}

int Controllo::entita(int i)
{
    InfoEntita &r = *l_[i];
    switch (r.Entita.unicode()) {
    case Arco:
        if (std::abs(r.Val1) < kZero)
            imperfezione(i, "Imperfezione: Arco con raggio uguale a zero alla posizione %1", o_.CerchioRaggio0);
        // Equal angles may mean no span or a full turn, as the message says. Angles of 0 and 2 pi
        // differ by far more than the tolerance and pass.
        if (std::abs(r.Ang1 - r.Ang2) < kZero)
            imperfezione(i, "Imperfezione: Arco con ampiezza uguale a zero o angolo giro alla posizione %1",
                         o_.ArcoAmpiezza0);
        layer(i, "Errore: Arco con layer non valido alla posizione %1");
        tipoLinea(i, "Errore: Arco con tipolinea non valido alla posizione %1");
        gestore(i, "Errore: Arco senza gestore alla posizione %1");
        return i;
    case Cerchio:
        if (std::abs(r.Val1) < kZero)
            imperfezione(i, "Imperfezione: Cerchio con raggio uguale a zero alla posizione %1", o_.CerchioRaggio0);
        layer(i, "Errore: Cerchio con layer non valido alla posizione %1");
        tipoLinea(i, "Errore: Cerchio con tipolinea non valido alla posizione %1");
        gestore(i, "Errore: Cerchio senza gestore alla posizione %1");
        return i;
    case entita::Ellisse:
        // The normalisation comes before the ratio and span tests, so these judge the values it
        // leaves behind.
        if (NormalizzaEllisse(ctx_, i) == normalizza_ellisse::Normalizzata)
            erroreCorretto("Errore: Ellisse con asse maggiore inferiore a quello minore alla posizione %1", i);
        if (std::abs(r.Val1) < kZero)
            imperfezione(i, "Imperfezione: Ellisse con rapporto assi minore o uguale a zero alla posizione %1",
                         o_.CerchioRaggio0);
        if (std::abs(r.Ang1 - r.Ang2) < kZero)
            imperfezione(i, "Imperfezione: Arco di ellisse con ampiezza uguale a zero o angolo giro alla posizione %1",
                         o_.ArcoAmpiezza0);
        layer(i, "Errore: Ellisse con layer non valido alla posizione %1");
        tipoLinea(i, "Errore: Ellisse con tipolinea non valido alla posizione %1");
        gestore(i, "Errore: Ellisse senza gestore alla posizione %1");
        return i;
    case Area:
    case Faccia3D: return areaFaccia(i);
    case Tratteggio: return tratteggio(i);
    case Blocco: blocco(i); return i;
    case Linea:
        // The elevation counts as well, so a vertical line, reduced to a point in plan, is not
        // degenerate.
        if (std::abs(r.Est1 - r.Est2) < kZero && std::abs(r.Nord1 - r.Nord2) < kZero && std::abs(r.Quota1 - r.Quota2) < kZero)
            imperfezione(i, "Imperfezione: Linea con vertici coincidenti alla posizione %1", o_.Linea2Vert);
        layer(i, "Errore: Linea con layer non valido alla posizione %1");
        tipoLinea(i, "Errore: Linea con tipolinea non valido alla posizione %1");
        gestore(i, "Errore: Linea senza gestore alla posizione %1");
        return i;
    case Polilinea: return polilinea(i);
    // A point has no line type check.
    case Punto:
        layer(i, "Errore: Punto con layer non valido alla posizione %1");
        gestore(i, "Errore: Punto senza gestore alla posizione %1");
        return i;
    case Testo:
        if (std::abs(r.Val1) < kZero)
            imperfezione(i, "Imperfezione: Testo con altezza uguale a zero alla posizione %1", o_.TestoAltezza0);
        if (TogliSpazi(r.Testo).isEmpty())
            imperfezione(i, "Imperfezione: Testo vuoto alla posizione %1", o_.TestoVuoto);
        layer(i, "Errore: Testo con layer non valido alla posizione %1");
        // A text's TipoLinea is its style.
        if (r.TipoLinea < 0 || r.TipoLinea >= std::int64_t(ctx_.ListaStiliTesto.size())) {
            // The current text style was validated by the global checks, so it can stand in here.
            r.TipoLinea = ctx_.StileTestoCorrente;
            erroreCorretto("Errore: Testo con stile non valido alla posizione %1", i);
        }
        gestore(i, "Errore: Testo senza gestore alla posizione %1");
        return i;
    case Muro:
    case MuroFittizio:
    case Finestra:
    case Porta:
    case Pilastro:
        // Building elements are not tested.
        if (o_.RigeneraGestori)
            r.Gestore = nuovoGestore();
        return i;
    case Conservata:
        // Nor the entities kept as read, which keep the handle the file's objects name them by.
        if (o_.RigeneraGestori && ctx_.Conservati.Oggetti.empty())
            r.Gestore = nuovoGestore();
        return i;
    default:
        // An entity of unknown kind is marked for deletion under any options, even when the preset
        // allows no deletions.
        ++e_.Errori, ++e_.ErroriCorretti;
        riga(alla("Errore: Entità sconosciuta alla posizione %1", i), corretto());
        elimina(i);
        return i;
    }
}

void Controllo::eliminaMarcate()
{
    // With nothing marked, no undo group is opened and the modified flag is not touched by this
    // step.
    if (std::none_of(eliminata_.begin(), eliminata_.end(), [](bool b) { return b; }))
        return;
    // The deletions undo together, under a group of their own.
    const int gruppo = ++ctx_.ContatoreUndo;
    // The undo records are taken before the erase, while the indexes still point at the entities.
    // The hook is optional.
    if (ctx_.RegistraEntitaUndo)
        for (int i = 0; i < int(l_.size()); ++i)
            if (eliminata_[std::size_t(i)])
                ctx_.RegistraEntitaUndo(gruppo, kComandoEliminazione, i);
    std::size_t k = 0;
    // The predicate advances k at each call and so relies on being called once per record, in list
    // order. Capturing k by reference lets copies of the predicate share the same position.
    std::erase_if(l_, [&](const std::unique_ptr<InfoEntita> &) { return eliminata_[k++]; });
    // This counter is in entities, not records: deleting a polyline of four records lowers it by
    // one.
    ctx_.ContatoreEntita = std::max(0, ctx_.ContatoreEntita - e_.Eliminate);
    // Erasing shifts the records, so a remembered head index could point at the wrong one.
    ctx_.IndiceUltimaTestata = -1;
    ctx_.DisegnoModificato = true;
}

// The order matters: global repairs, reserved handles, counter, walk, deletion, then the window's
// regeneration, which thus sees the final list.
EsitoControllo Controllo::esegui(const std::function<void()> &aggiornaLayer, const std::function<void()> &rigenera)
{
    // The count is taken here, before any deletion.
    e_.Rapporto = testo("Controllo disegno corrente:\nEntità controllate: %1\n").arg(ctx_.ContatoreEntita);
    controlliGlobali();
    if (aggiornaLayer)
        aggiornaLayer();

    // The objects and the table records of the file keep their handles.
    riservati_.insert(ctx_.Conservati.GestoriOggetti.begin(), ctx_.Conservati.GestoriOggetti.end());
    for (const std::int64_t g : ctx_.Conservati.GestoriTabelle)
        riservati_.insert(g);
    // Kept entities retain their handles in a regeneration when the file's objects are present, so
    // those numbers are reserved; the walk tests the same condition.
    if (o_.RigeneraGestori && !ctx_.Conservati.Oggetti.empty())
        for (const auto &r : l_)
            if (r->testata() && r->Entita == QChar(entita::Conservata))
                riservati_.insert(r->Gestore);
    // Block definitions are not walked, so their handles stay and must be avoided.
    for (const auto &r : ctx_.ListaBlocchi) {
        riservati_.insert(r->Gestore);
        if (r->Conservato)
            riservati_.insert(r->Conservato->Gestori.begin(), r->Conservato->Gestori.end());
    }
    std::int64_t massimo = 0;
    for (const auto &r : l_) {
        massimo = std::max(massimo, r->Gestore);
        if (r->Conservato)
            riservati_.insert(r->Conservato->Gestori.begin(), r->Conservato->Gestori.end());
    }
    // Records without a handle have put 0 into the set, but 0 is not a handle to protect.
    riservati_.erase(0);
    // A regeneration restarts the numbering once the reserved set is complete. Otherwise the
    // counter is raised above the highest handle in use: with 250 in use and a counter of 200 it
    // becomes 251.
    if (o_.RigeneraGestori)
        ctx_.ContatoreGestori = 1;
    else if (massimo + 1 > ctx_.ContatoreGestori)
        ctx_.ContatoreGestori = std::int32_t(std::min<std::int64_t>(massimo + 1, INT32_MAX));

    eliminata_.assign(l_.size(), false);
    for (int i = 0; i < int(l_.size()); ++i) {
        const int ultimo = entita(i);
        if (ultimo < 0)
            break;
        // Jumps to the entity's last record, and the loop's increment then reaches the next head:
        // a polyline from 4 to 7 is followed by 8.
        i = ultimo;
    }
    eliminaMarcate();
    if (rigenera)
        rigenera();

    e_.Rapporto += QStringLiteral("\n\n") + testo("Totale errori: %1 (corretti: %2)").arg(e_.Errori).arg(e_.ErroriCorretti)
                   + QStringLiteral("\n")
                   + testo("Totale imperfezioni: %1 (corrette: %2)").arg(e_.Imperfezioni).arg(e_.ImperfezioniCorrette)
                   + QStringLiteral("\n") + testo("Totale entità eliminate: %1").arg(e_.Eliminate);
    MostraInformazione(e_.Rapporto);
    return e_;
}

}  // namespace

// No preset turns on RigeneraGestori; a caller that wants new handles must set it. Types other
// than 0 and 1 leave every option off.
OpzioniControllo OpzioniPredefinite(int tipo)
{
    OpzioniControllo o;
    if (tipo == 0) {
        o.Poly2Vert = o.Linea2Vert = o.CerchioRaggio0 = o.ArcoAmpiezza0 = o.TestoAltezza0 = o.TestoVuoto = o.BloccoScala = true;
    } else if (tipo == 1) {
        o.Poly2Vert = true;
    }
    return o;
}

EsitoControllo ControllaDisegno(ContestoDisegno &ctx, const OpzioniControllo &opzioni,
                                const std::function<void()> &aggiornaLayer, const std::function<void()> &rigenera)
{
    return Controllo(ctx, opzioni).esegui(aggiornaLayer, rigenera);
}

}  // namespace cad
