/*
 * Runs the offset and the stretch as two chains of steps over the drawing's shared command state.
 * The offset takes a distance, then an entity, then a side, and returns to the entity with the
 * same distance until it is cancelled. The stretch collects entities with windows, then takes a
 * base point and a second point, and ends. Mouse and keyboard steps turn their input into points
 * and meet in the same routines. Between the steps the distance lives in two of the extra points,
 * and the entity to copy is known by its selection mark 2.
 */
#include "cad/commands/comandi_offset_stira.h"

#include "cad/base/messaggi.h"
#include "cad/base/numeri.h"
#include "cad/draw/annulla_comando.h"
#include "cad/draw/griglia.h"
#include "cad/draw/rigenerazione.h"
#include "cad/geometry/geometria_piana.h"
#include "cad/geometry/punti_digitati.h"
#include "cad/geometry/ucs.h"

#include <algorithm>

namespace cad {

using namespace codice_offset;

namespace {

constexpr int kCursoreCroceOffset = 1, kCursoreSceltaOffset = 4;
const char *const kSelezionareEntita = "Selezionare l'entità";

}  // namespace

bool ComandiOffsetStira::AvviaCodice(int codice) { return codice == Distanza || codice == Finestre; }

// A range test, which relies on Distanza being the lowest state code and Punti the highest; a
// state added outside that range would receive no clicks or keys.
bool ComandiOffsetStira::GestisceStato(int stato) { return stato >= Distanza && stato <= Punti; }

void ComandiOffsetStira::scrivi(const QString &testo) { ctx_.Messaggi.ScriviMessaggio(AssegnaTesto(testo)); }

void ComandiOffsetStira::accoda(const QString &testo) { ctx_.Messaggi.AccodaMessaggio(AssegnaTesto(testo)); }

void ComandiOffsetStira::penna(Bersaglio *b, int layer)
{
    if (b)
        ImpostaColoreDisegno(*b, kColoreBianco, layer);
}

void ComandiOffsetStira::rigenera(Bersaglio *b)
{
    if (Rigenera)
        Rigenera();
    else if (b)
        RigeneraDisegno(*b, true);
}

// Without the callback the selection routines get default-constructed services.
ServiziSelezione ComandiOffsetStira::servizi() const { return Servizi ? Servizi() : ServiziSelezione{}; }

int ComandiOffsetStira::cursoreSnap() const { return CursoreSnapComando(ctx_); }

// The rubber shape is taken off first, because which shape it is depends on the code and the step
// cleared below.
int ComandiOffsetStira::annulla(Bersaglio *b)
{
    DatiComando &c = stato();
    scrivi(QStringLiteral("- Annullato -"));
    if (c.Passo > 0 && c.Elastico) {
        if (c.Codice == Finestre)
            rettangolo(b);
        else if (c.Codice == Distanza || c.Codice == Punti)
            elasticoLinea(b);
    }
    // The code is kept for the choice of the cursor after the state has been cleared.
    const int codice = c.Codice;
    c.Codice = 0;
    c.Passo = 0;
    c.Elastico = false;
    return codice == Finestre ? cursoreSnap() : kCursoreCroceOffset;
}

void ComandiOffsetStira::elasticoLinea(Bersaglio *b)
{
    if (b)
        ElasticoLineaComando(*b);
}

void ComandiOffsetStira::rettangolo(Bersaglio *b)
{
    if (b)
        ElasticoRettangoloComando(*b);
}

int ComandiOffsetStira::Avvia(int codice, Bersaglio *b)
{
    if (!AvviaCodice(codice))
        return 0;
    AnnullaComandoCorrente(ctx_, b);
    DatiComando &c = stato();
    // Both commands pick their own entities, so an earlier selection is dropped and the drawing
    // regenerated to show it.
    if (ctx_.ContatoreSelezione > 0) {
        DeselezionaTutto(ctx_, false, servizi());
        rigenera(b);
    }
    c.Passo = 0;
    c.Elastico = false;
    c.Codice = codice;
    if (codice == Distanza) {
        scrivi(QStringLiteral("OFFSET: Inserire la distanza"));
        penna(b, 0);
        return cursoreSnap();
    }
    scrivi(QStringLiteral("STIRA: Selezionare le entità"));
    return kCursoreSceltaOffset;
}

// The right button ends the windows of a stretch or cancels any other step, while the left button
// gives a point to the command in progress.
int ComandiOffsetStira::PassoMouse(int x, int y, int pulsante, Bersaglio *b)
{
    if ((pulsante != 0 && pulsante != 1) || !GestisceStato(stato().Codice))
        return 0;
    if (pulsante == 1) {
        // The end of the windows with something selected goes on to the points.
        if (stato().Codice == Finestre)
            return fineFinestre(b);
        return annulla(b);
    }
    if (stato().Codice == Finestre || stato().Codice == Punti)
        return mouseStira(x, y, b);
    return mouseOffset(x, y, b);
}

int ComandiOffsetStira::PassoTastiera(int tasto, const QString &testo, Bersaglio *b)
{
    if ((tasto != 13 && tasto != 27) || !GestisceStato(stato().Codice))
        return 0;
    // Esc follows the right button, so during the windows of a stretch with something selected it
    // goes on to the base point. The coordinates 0, 0 are not used on that path.
    if (tasto == 27)
        return PassoMouse(0, 0, 1, b);
    if (stato().Codice == Finestre || stato().Codice == Punti)
        return tastieraStira(testo, b);
    return tastieraOffset(testo, b);
}

// The old shape is drawn again to take it off before PuntoCursore moves, then the new one is
// drawn. The states that pick the entity and its side have no rubber shape and leave at the first
// test.
void ComandiOffsetStira::Elastico(int x, int y, Bersaglio *b)
{
    DatiComando &c = stato();
    if (c.Passo <= 0 || (c.Codice != Distanza && c.Codice != Finestre && c.Codice != Punti))
        return;
    const bool finestra = c.Codice == Finestre;
    if (c.Elastico)
        finestra ? rettangolo(b) : elasticoLinea(b);
    c.PuntoCursore.Est = ctx_.Vista.SchermoXAEst(x);
    c.PuntoCursore.Nord = ctx_.Vista.SchermoYANord(y);
    finestra ? rettangolo(b) : elasticoLinea(b);
    c.Elastico = true;
}

// ---- Offset ----

double ComandiOffsetStira::DistanzaUtente() const
{
    const DatiComando &c = ctx_.Comando;
    // Only the plan distance counts: points (0,0) and (3,4) give 5 whatever their heights.
    return Distanza2D(c.PuntiExtra[0].Est, c.PuntiExtra[0].Nord, c.PuntiExtra[1].Est, c.PuntiExtra[1].Nord);
}

// The world point serves the drawing on the screen and the user point serves the measure and the
// message, so the distance is the one seen in the user's coordinate system.
void ComandiOffsetStira::primoPuntoDistanza(const Punto3D &p, const Punto3D &utente, Bersaglio *b)
{
    DatiComando &c = stato();
    c.PrimoPunto = c.PuntoCursore = p;
    // Both ends start equal, so the distance is 0 until the second point replaces the other end.
    c.PuntiExtra[0] = c.PuntiExtra[1] = utente;
    if (b)
        DisegnaSimboloPunto(*b, PennaCopia, 2, 3, p.Est, p.Nord);
    ScriviCoordinateMessaggio(ctx_, utente.Est, utente.Nord, utente.Quota);
    accoda(QStringLiteral("- Inserire il secondo punto"));
    c.Passo = 1;
    // Nothing is drawn yet, so the first mouse move must not try to take a line off.
    c.Elastico = false;
}

int ComandiOffsetStira::secondoPuntoDistanza(const Punto3D &p, const Punto3D &utente, Bersaglio *b)
{
    DatiComando &c = stato();
    // The line has to go before PuntoCursore changes, or it would be redrawn elsewhere instead of
    // removed.
    if (c.Elastico)
        elasticoLinea(b);
    c.Elastico = false;
    c.PuntoCursore = p;
    c.PuntiExtra[1] = utente;
    if (b)
        DisegnaSimboloPunto(*b, PennaCopia, 2, 3, p.Est, p.Nord);
    return distanzaData(b);
}

// A typed and a measured distance both end here, with PuntiExtra[0] and PuntiExtra[1] already set.
// The step returns to 0, since the entity is chosen with a single point.
int ComandiOffsetStira::distanzaData(Bersaglio *b)
{
    DatiComando &c = stato();
    ctx_.Messaggi.ScriviMessaggio(TestoFisso(DistanzaUtente(), ctx_.Impostazioni.DecimaliCoordinate));
    accoda(QStringLiteral("- ") + QString::fromUtf8(kSelezionareEntita));
    c.Codice = Entita;
    c.Passo = 0;
    c.Elastico = false;
    penna(b, 0);
    return kCursoreSceltaOffset;
}

int ComandiOffsetStira::mouseOffset(int x, int y, Bersaglio *b)
{
    DatiComando &c = stato();
    const double e = ctx_.Vista.SchermoXAEst(x), n = ctx_.Vista.SchermoYANord(y);
    switch (c.Codice) {
    case Distanza: {
        const Punto3D p = PuntoCliccato(ctx_, x, y, c.Passo, Osnap);
        if (c.Passo == 0) {
            primoPuntoDistanza(p, PuntoUtente(ctx_, p), b);
            return 0;
        }
        return secondoPuntoDistanza(p, PuntoUtente(ctx_, p), b);
    }
    case Entita: return sceltaEntita(e, n, false, b);
    // While the side is awaited, a click gives it by its position, so the sign argument is just a
    // filler.
    default: return lato(modo_offset::PerPunto, e, n, 0, b);
    }
}

int ComandiOffsetStira::tastieraOffset(const QString &testo, Bersaglio *b)
{
    DatiComando &c = stato();
    const QString t = testo.trimmed();
    const bool virgola = t.contains(QLatin1Char(','));
    switch (c.Codice) {
    case Distanza: {
        // At the first step the comma decides: "2.5" is a distance and goes straight to the choice
        // of the entity, while "10,20" is the first of two points. After a first point the text is
        // read only as a point.
        if (c.Passo == 0 && !virgola) {
            const auto d = ConvertiReale(t);
            if (!d) {
                scrivi(QStringLiteral("Distanza non valida - Reinserirla"));
                return 0;
            }
            // A typed distance is kept as two points that far apart: its sign does not count.
            c.PrimoPunto = c.PuntiExtra[0] = Punto3D{};
            // For a typed -2.5 the second point lies 2.5 from the origin, and DistanzaUtente reads
            // 2.5.
            c.PuntoCursore = c.PuntiExtra[1] = Punto3D{0, *d, 0};
            return distanzaData(b);
        }
        if (c.Passo == 1)
            penna(b, ctx_.LayerCorrente);
        Punto3D digitato;
        const auto p = PuntoDigitato(ctx_, t, &digitato);
        if (!p) {
            scrivi(QString::fromUtf8(kPuntoNonValido));
            return 0;
        }
        if (c.Passo == 0) {
            primoPuntoDistanza(*p, digitato, b);
            return 0;
        }
        return secondoPuntoDistanza(*p, digitato, b);
    }
    case Entita: {
        const auto p = PuntoDigitato(ctx_, t);
        if (!p) {
            scrivi(QString::fromUtf8(kPuntoNonValido));
            return 0;
        }
        return sceltaEntita(p->Est, p->Nord, true, b);
    }
    default: {
        // The side too can be typed in two ways: a text with a comma is a point on the wanted
        // side, a plain number gives the side by its sign.
        if (virgola) {
            const auto p = PuntoDigitato(ctx_, t);
            if (!p) {
                scrivi(QString::fromUtf8(kPuntoNonValido));
                return 0;
            }
            return lato(modo_offset::PerPunto, p->Est, p->Nord, 0, b);
        }
        const auto s = ConvertiReale(t);
        if (!s) {
            scrivi(QStringLiteral("Lato non valido - Reinserirlo"));
            return 0;
        }
        return lato(modo_offset::PerSegno, 0, 0, *s, b);
    }
    }
}

// Finds the entity at the point and leaves it marked 2 for the copy that lato() makes. The state
// moves on to the side only when the type is accepted.
int ComandiOffsetStira::sceltaEntita(double est, double nord, bool digitata, Bersaglio *b)
{
    DatiComando &c = stato();
    ListaRecord &l = ctx_.ListaEntita;
    c.UltimoPunto = {est, nord, 0};
    // A mark left by an earlier pick would make the copy of the wrong entity.
    for (auto &r : l)
        if (r->Selezionato == 2)
            r->Selezionato = 0;
    // A refusal does not touch the state, so the command still waits for an entity and the
    // distance is kept.
    const auto rifiuta = [&](const char *messaggio) {
        scrivi(QString::fromUtf8(messaggio));
        scrivi(QString::fromUtf8(kSelezionareEntita));
        penna(b, 0);
        return kCursoreSceltaOffset;
    };
    if (SelezionaEntitaPerModo(ctx_, 1, 2, 2, est, nord, 0, 0, QStringLiteral("*"), QString(), false, servizi()) == 0)
        return rifiuta("Entità non trovata o non valida");
    // An entity is a run of records opened by a header; the first marked header gives its type and
    // the start of the run.
    int testa = -1;
    for (int i = 0; i < int(l.size()); ++i)
        if (l[i]->testata() && l[i]->Selezionato == 2) {
            testa = i;
            break;
        }
    // If no header is marked the type is a null character, and the pick ends among the refused
    // ones.
    const QChar tipo = testa >= 0 ? l[testa]->Entita : QChar();
    const bool ammessa = tipo == QChar(entita::Arco) || tipo == QChar(entita::Cerchio) || tipo == QChar(entita::Ellisse)
                         || tipo == QChar(entita::Linea) || tipo == QChar(entita::Polilinea);
    if (!ammessa) {
        if (testa >= 0) {
            // The mark is removed from all the records of the entity, from the header to the last,
            // so that a refused one does not stay selected.
            for (int k = testa; k <= UltimoRecordEntita(l, testa); ++k)
                l[k]->Selezionato = 0;
            rigenera(b);
        }
        return rifiuta("Impossibile effettuare l'offset dell'entità selezionata");
    }
    if (tipo == QChar(entita::Polilinea) && b) {
        // The grips of the first side show the polyline taken.
        ImpostaColoreDisegno(*b, ctx_.Impostazioni.ColorePuntoControllo + 255, -1);
        // The records after the header are the vertices; the bound keeps the loop from running
        // into the next entity when fewer than two follow.
        const int ultimo = UltimoRecordEntita(l, testa);
        for (int k = testa + 1; k <= std::min(testa + 2, ultimo); ++k)
            DisegnaSimboloPunto(*b, PennaCopia, digitata ? 33 : 96, digitata ? 4 : 3, l[k]->Est1, l[k]->Nord1);
        penna(b, 0);
    }
    scrivi(QStringLiteral("Selezionare il lato"));
    c.Codice = Lato;
    c.Passo = 0;
    return kCursoreCroceOffset;
}

// Makes the copy on the side given by a point or by a sign, according to the mode; the values the
// mode does not use arrive as 0. Whether or not the copy succeeds, the command returns to the
// choice of an entity, so several can be offset at the same distance.
int ComandiOffsetStira::lato(int modo, double est, double nord, double segno, Bersaglio *b)
{
    DatiComando &c = stato();
    c.PuntiExtra[2] = {est, nord, 0};
    const int gruppo = ++ctx_.ContatoreUndo;
    // The distance is typed or measured in user units; the copy is made in world units.
    const double d = ScalaEstUcs(ctx_.Impostazioni.Ucs, 1, DistanzaUtente());
    if (!OffsetEntita(ctx_, modo, Distanza, gruppo, d, est, nord, segno))
        scrivi(QStringLiteral("Impossibile effettuare l'offset"));
    rigenera(b);
    scrivi(QString::fromUtf8(kSelezionareEntita));
    c.Codice = Entita;
    c.Passo = 0;
    penna(b, 0);
    return kCursoreSceltaOffset;
}

// ---- Stretch ----

void ComandiOffsetStira::angoloFinestra(const Punto3D &p, Bersaglio *b)
{
    // The first point opens a window and the second selects with it. The state does not change, so
    // more windows can follow until the right button or Esc.
    DatiComando &c = stato();
    if (c.Passo == 0) {
        c.PrimoPunto = c.PuntoCursore = p;
        c.Passo = 1;
        c.Elastico = true;
        penna(b, 0);
        scrivi(QStringLiteral("Inserire il secondo punto"));
        return;
    }
    // Taken off with the old corner, before PuntoCursore receives the final one.
    if (c.Elastico)
        rettangolo(b);
    c.PuntoCursore = p;
    const int n = SelezionaEntitaPerModo(ctx_, 2, 1, 2, c.PrimoPunto.Est, c.PrimoPunto.Nord, p.Est, p.Nord,
                                         QStringLiteral("*"), QString(), false, servizi());
    scrivi(QStringLiteral("Trovati: %1").arg(n));
    // Each window adds what it finds to the count, which fineFinestre tests to decide whether the
    // stretch can go on.
    ctx_.ContatoreSelezione += n;
    c.Passo = 0;
    c.Elastico = false;
}

// Closes the selecting part: with entities selected it passes to the points, with none it cancels
// the command. A window with only its first corner is abandoned.
int ComandiOffsetStira::fineFinestre(Bersaglio *b)
{
    DatiComando &c = stato();
    if (c.Passo > 0 && c.Elastico)
        rettangolo(b);
    // The rectangle has just been taken off; with the flag still set, annulla could draw it again.
    c.Elastico = false;
    if (ctx_.ContatoreSelezione <= 0) {
        c.Passo = 0;
        return annulla(b);
    }
    scrivi(QStringLiteral("STIRA: Inserire il punto base"));
    c.Codice = Punti;
    c.Passo = 0;
    return cursoreSnap();
}

// The first call sets the base point, the second stretches the selection by the shift between the
// two and ends the command. The world point is used for the geometry, the other just for the
// message: from base (10,10) to (15,10) the shift is 5 east.
int ComandiOffsetStira::puntoStira(const Punto3D &p, const Punto3D &eco, Bersaglio *b)
{
    DatiComando &c = stato();
    if (c.Passo == 0) {
        c.PrimoPunto = c.PuntoCursore = p;
        penna(b, ctx_.LayerCorrente);
        if (b)
            DisegnaSimboloPunto(*b, PennaCopia, 2, 3, p.Est, p.Nord);
        ScriviCoordinateMessaggio(ctx_, eco.Est, eco.Nord, eco.Quota);
        accoda(QStringLiteral("- Inserire il secondo punto"));
        c.Passo = 1;
        c.Elastico = true;
        return 0;
    }
    if (c.Elastico)
        elasticoLinea(b);
    c.PuntoCursore = p;
    ScriviCoordinateMessaggio(ctx_, eco.Est, eco.Nord, eco.Quota);
    const int gruppo = ++ctx_.ContatoreUndo;
    // The stretch works on the selected entities, so they are deselected only afterwards, and the
    // regeneration then shows both changes.
    StiraEntitaSelezionate(ctx_, 2, Finestre, gruppo, c.PrimoPunto.Est, c.PrimoPunto.Nord, p.Est, p.Nord);
    DeselezionaTutto(ctx_, false, servizi());
    rigenera(b);
    c.Codice = 0;
    c.Passo = 0;
    c.Elastico = false;
    return kCursoreCroceOffset;
}

int ComandiOffsetStira::mouseStira(int x, int y, Bersaglio *b)
{
    if (stato().Codice == Finestre) {
        // The corners of a window are taken where the cursor is, without object snap, while the
        // base and second points below go through it.
        angoloFinestra({ctx_.Vista.SchermoXAEst(x), ctx_.Vista.SchermoYANord(y), QuotaPredefinita(ctx_)}, b);
        return 0;
    }
    const Punto3D p = PuntoCliccato(ctx_, x, y, stato().Passo, Osnap);
    return puntoStira(p, PuntoUtente(ctx_, p), b);
}

// Typed points serve the window corners as well as the two points of the stretch. An invalid text
// leaves the state and step as they were.
int ComandiOffsetStira::tastieraStira(const QString &testo, Bersaglio *b)
{
    if (stato().Codice == Punti && stato().Passo == 1)
        penna(b, ctx_.LayerCorrente);
    Punto3D digitato;
    const auto p = PuntoDigitato(ctx_, testo, &digitato);
    if (!p) {
        scrivi(QString::fromUtf8(kPuntoNonValido));
        return 0;
    }
    if (stato().Codice == Finestre) {
        angoloFinestra(*p, b);
        return 0;
    }
    // The world point moves the entities, and the coordinates as typed are echoed in the message.
    return puntoStira(*p, digitato, b);
}

}  // namespace cad
