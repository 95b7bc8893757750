/*
 * Routes mouse and keyboard events of the drawing window to the routines registered for the
 * running command, whose state is read from ctx_.Comando.Codice at each event. TabellaStati finds
 * the routines, and ServiziEventi::Passo runs them with the drawing target. Around this,
 * GestoreEventi keeps the pans in Mouse: Ancora follows Corrente until a pan starts, then stays
 * behind, and the gap between them is the shift applied when the button or Ctrl is let go. Moves
 * must therefore keep arriving during a pan.
 */
#include "cad/shell/window/instradamento_eventi.h"

#include "cad/base/messaggi.h"
#include "cad/geometry/geometria_piana.h"
#include "cad/geometry/orto_griglia.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cad {

void TabellaStati::Registra(std::initializer_list<int> stati, const RoutineStato &routine)
{
    for (int s : stati)
        routine_[s] = routine;
}

// Both ends are included, and a range with primo above ultimo registers nothing.
void TabellaStati::RegistraIntervallo(int primo, int ultimo, const RoutineStato &routine)
{
    for (int s = primo; s <= ultimo; ++s)
        routine_[s] = routine;
}

// The pointer leads into the map itself, so a later registration of the same state changes what it
// shows.
const RoutineStato *TabellaStati::Trova(int stato) const
{
    const auto i = routine_.find(stato);
    return i == routine_.end() ? nullptr : &i->second;
}

GestoreEventi::GestoreEventi(ContestoDisegno &ctx, const TabellaStati &tabella, ServiziEventi &servizi)
    : ctx_(ctx), tabella_(tabella), servizi_(servizi)
{
}

std::pair<QLine, QLine> LineeMirino(int larghezza, int altezza, int x, int y, double rotazione, bool orto)
{
    constexpr double pi = std::numbers::pi;
    double r = rotazione;
    // A quarter turn swaps the two lines and leaves the cross the same, so the angle is brought
    // below π/2. Angles of zero or less end up in the level and upright case.
    while (r >= pi / 2)
        r -= pi / 2;
    const int w = larghezza, h = altezza;
    if (!orto || r <= 0)
        return {QLine(0, y, w, y), QLine(x, 0, x, h)};
    const double t = std::tan(r), c = std::tan(pi / 2 - r);
    const auto px = [](double v) { return int(std::abs(std::lround(v))); };
    const auto cx = [w](int v) { return std::clamp(v, 0, w); };
    const auto cy = [h](int v) { return std::clamp(v, 0, h); };
    // Each end pairs the x where the line meets the top or bottom with the y where it meets a
    // side. For a cursor on the canvas, the coordinate that falls outside is clamped, which leaves
    // the true border point. At the centre of 100 × 100 with r = π/4, t and c are 1: a runs from
    // (0, 0) to (100, 100), b from (100, 0) to (0, 100).
    const QLine a(cx(x - px(t * y)), cy(y - px(c * x)), cx(x + px(t * (h - y))), cy(y + px(c * (w - x))));
    const QLine b(cx(x + px(c * y)), cy(y - px(t * (w - x))), cx(x - px(c * (h - y))), cy(y + px(t * x)));
    return {a, b};
}

void GestoreEventi::MouseSpostato(int x, int y)
{
    // The drawing aids: the grid dot the cursor would snap to, the cross-hair.
    Mouse.MarcatoreGriglia.reset();
    if (ctx_.Impostazioni.Snap) {
        // Snapping works on copies, so the rubber-band routine and the stored cursor below get the
        // raw position; a click, by contrast, is snapped itself.
        int gx = x, gy = y;
        if (AgganciaGriglia(ctx_, gx, gy))
            Mouse.MarcatoreGriglia = QPoint(gx, gy);
    }
    Mouse.Mirino.reset();
    if (ctx_.Impostazioni.CursoreACad) {
        const ImpostazioniCAD &imp = ctx_.Impostazioni;
        Mouse.Mirino = LineeMirino(ctx_.Vista.LarghezzaCanvas, ctx_.Vista.AltezzaCanvas, x, y,
                                   ConvertiAngoloUtente(imp.Angoli, 0, imp.Ucs.Rotazione), imp.Orto);
    }
    if (const RoutineStato *r = tabella_.Trova(ctx_.Comando.Codice); r && r->Elastico)
        servizi_.Passo([&](Bersaglio *b) {
            r->Elastico(b, x, y);
            return 0;
        });
    // The anchor stays where a pan began.
    if (!Mouse.PanCtrl && !Mouse.PanCentrale)
        Mouse.Ancora = {x, y};
    Mouse.Corrente = {x, y};
}

bool GestoreEventi::MousePremuto(int x, int y, int pulsante, bool centralePremuto)
{
    // The snapped point replaces x and y for the rest of the method, so it reaches the click
    // routine and also becomes the anchor of a pan.
    if (ctx_.Impostazioni.Snap)
        AgganciaGriglia(ctx_, x, y);
    const RoutineStato *r = tabella_.Trova(ctx_.Comando.Codice);
    const bool preso = r && r->Clic;
    if (preso)
        servizi_.ImpostaCursore(servizi_.Passo([&](Bersaglio *b) { return r->Clic(b, x, y, pulsante); }));
    // The pan starts even when a routine took the same click, and its cursor is set last so that
    // it wins over the routine's.
    if (centralePremuto) {
        Mouse.PanCentrale = true;
        servizi_.ImpostaCursore(kCursoreSpostaTutto);
        Mouse.Ancora = {x, y};
    }
    return preso || centralePremuto;
}

void GestoreEventi::MouseRilasciato(bool centralePremuto)
{
    // Letting go of another button while the middle one is still down must not end the pan.
    if (!Mouse.PanCentrale || centralePremuto)
        return;
    if (Mouse.Corrente != Mouse.Ancora)
        spostaVista(Mouse.Ancora, Mouse.Corrente);
    Mouse.PanCentrale = false;
    servizi_.ImpostaCursore(kCursorePredefinito);
}

// Both points are converted before the step, while the view is still the one they were seen in.
// The call takes the destination first, and north before east.
void GestoreEventi::spostaVista(QPoint da, QPoint a)
{
    const StatoVista &v = ctx_.Vista;
    const double pe = v.SchermoXAEst(da.x()), pn = v.SchermoYANord(da.y());
    const double qe = v.SchermoXAEst(a.x()), qn = v.SchermoYANord(a.y());
    servizi_.Passo([&](Bersaglio *b) {
        SpostaVistaTraPunti(ctx_, b, qn, qe, pn, pe);
        return 0;
    });
}

void GestoreEventi::Rotella(int delta, bool sulDisegno, std::optional<QPoint> punto)
{
    // Off the drawing there is no point to zoom about, so fixed commands run instead; a delta of 0
    // goes with the negative ones to 103.
    if (!sulDisegno) {
        servizi_.EseguiComando(delta <= 0 ? 103 : 102);
        return;
    }
    // The wheel's own position: the cursor may have come back over the drawing unseen.
    if (punto && !Mouse.PanCtrl && !Mouse.PanCentrale)
        Mouse.Ancora = Mouse.Corrente = *punto;
    servizi_.Passo([&](Bersaglio *b) {
        ZoomRotella(ctx_, b, delta, Mouse.Ancora.x(), Mouse.Ancora.y());
        return 0;
    });
}

void GestoreEventi::Scorri(bool orizzontale, Scorrimento passo)
{
    servizi_.Passo([&](Bersaglio *b) {
        ScorriVista(ctx_, b, orizzontale, passo);
        return 0;
    });
    // The thumbs are computed after the step, since they depend on the view it has just moved.
    servizi_.PosizioniScorrimento(PosizioneScorrimento(ctx_, true), PosizioneScorrimento(ctx_, false));
}

bool GestoreEventi::TastoPremuto(int tasto, bool ctrl)
{
    const QString testo = servizi_.TestoComando();
    // Delete acts on the drawing when the command line is empty; otherwise it belongs to the text.
    // The method then goes on, and the state is read after the command, which may have changed it.
    if (tasto == tasto::Canc && testo.isEmpty())
        servizi_.EseguiComando(122);
    bool preso = false;
    const int stato = ctx_.Comando.Codice;
    if (stato == 0) {
        if (tasto == tasto::Invio) {
            servizi_.GestisciTastiComando(tasto);
            preso = true;
        }
    } else {
        // A measured area takes typed points and options as the outline being drawn.
        const bool area = stato == 4000 || stato == 4006 || stato == 4007;
        const RoutineStato *r = tabella_.Trova(area ? 11 : stato);
        if (r && r->Tasto) {
            // The outline routine must see its own state 11 while it runs. The measuring state is
            // put back afterwards, over anything the routine left in Codice.
            if (area)
                ctx_.Comando.Codice = 11;
            servizi_.ImpostaCursore(servizi_.Passo([&](Bersaglio *b) { return r->Tasto(b, tasto, testo); }));
            if (area)
                ctx_.Comando.Codice = stato;
            // The routine gets every key, but just Enter and Esc count as taken and clear the
            // command line; other keys return false even though the routine saw them.
            preso = tasto == tasto::Invio || tasto == tasto::Esc;
            if (preso)
                servizi_.PulisciComando();
        }
    }
    // Key repeat sends this again while Ctrl is held; the flag keeps the pan from starting twice.
    if (ctrl && !Mouse.PanCtrl) {
        Mouse.PanCtrl = true;
        servizi_.ImpostaCursore(kCursoreSpostaTutto);
    }
    return preso;
}

void GestoreEventi::TastoRilasciato(int tasto, bool ctrl)
{
    if (Mouse.PanCtrl && !ctrl) {
        if (Mouse.Corrente != Mouse.Ancora)
            spostaVista(Mouse.Ancora, Mouse.Corrente);
        // The view has caught up with the cursor, so the anchor joins it, or the next pan would
        // add this shift again.
        Mouse.Ancora = Mouse.Corrente;
        Mouse.PanCtrl = false;
        servizi_.ImpostaCursore(kCursorePredefinito);
    }
    if (tasto == tasto::Esc) {
        servizi_.DeselezionaTutto();
        servizi_.Rigenera(false);
    }
    // The space may already be in the command line, hence the trim; it is cleared before the last
    // command runs.
    if (tasto == tasto::Spazio && servizi_.TestoComando().trimmed().isEmpty()) {
        servizi_.PulisciComando();
        servizi_.EseguiComando(UltimoComando);
    }
}

void GestoreEventi::Azzera()
{
    // The flag is saved before the reset, so the cursor is restored just when a pan was under way.
    // The pan is dropped without moving the view.
    const bool pan = Mouse.PanCtrl || Mouse.PanCentrale;
    Mouse.PanCtrl = Mouse.PanCentrale = false;
    Mouse.Ancora = Mouse.Corrente;
    Mouse.MarcatoreGriglia.reset();
    Mouse.Mirino.reset();
    if (pan)
        servizi_.ImpostaCursore(kCursorePredefinito);
}

void GestoreEventi::TestoCambiato(const QString &testo)
{
    // Two letters are enough to try an alias without Enter, but not while a command runs, when the
    // text is its input.
    if (ctx_.Comando.Codice == 0 && testo.trimmed().size() == 2)
        servizi_.GestisciTastiComando(0);
}

void GestoreEventi::RipetiComando(int ultimoComando)
{
    // Positive codes are commands, 0 to -11 are buttons, and anything lower does nothing.
    if (ultimoComando > 0)
        servizi_.EseguiComando(ultimoComando);
    else if (ultimoComando >= -11)
        servizi_.RipetiPulsante(ultimoComando);
}

QString VoceMenuRapido(const ContestoDisegno &ctx)
{
    static const std::pair<const char *, const char *> strati[] = {
        {"VANI", "vano"},         {"STRUTTURE", "struttura"}, {"PROSPETTI", "prospetto"}, {"PARETI", "parete"},
        {"MURI", "muro"},         {"LUNGHEZZE", "lunghezza"}, {"PARTIMO", "Partimo"}};
    // The order of this table decides before that of the entities: a selected room on VANI wins
    // over a selected wall on MURI that comes earlier in the drawing.
    for (const auto &[nome, voce] : strati) {
        const int layer = CercaNomeLayer(QLatin1String(nome), ctx.ListaLayer);
        if (layer <= 0)
            continue;
        for (const auto &r : ctx.ListaEntita)
            if (r->testata() && r->Selezionato > 0 && r->Layer == layer)
                return AssegnaTesto(QStringLiteral("&Modifica dati ")) + AssegnaTesto(QLatin1String(voce));
    }
    return {};
}

}  // namespace cad
