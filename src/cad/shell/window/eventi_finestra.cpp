/*
 * Installs itself as event filter on the canvas, the command line and the window, and turns their
 * Qt events into calls on `gestore_`. That dispatcher works from the routines registered by state
 * in `tabella_` and reaches the window back through the ServiziEventi overrides, most of which
 * forward to `finestra_`. Command procedures come out of Procedura as closures; most run through
 * Passo, which hands them the canvas as target and brings back a cursor slot. The overlay paints
 * straight from the dispatcher's mouse state, so whoever changes that state must ask it to
 * repaint. The context's undo hooks must not outlive this object, hence the destructor.
 */
#include "cad/shell/window/eventi_finestra.h"

#include "cad/base/messaggi.h"
#include "cad/draw/canvas_qt.h"
#include "cad/selection/selezione.h"
#include "cad/shell/commands/comando_griglia.h"
#include "cad/shell/commands/comando_pan.h"
#include "cad/shell/window/finestra_principale.h"
#include "cad/shell/bindings/legame_elementi.h"
#include "cad/shell/window/selezione_finestra.h"
#include "cad/shell/commands/stato_comando.h"
#include "cad/shell/window/vista_disegno.h"
#include "cad/shell/commands/zoom_estensione.h"
#include "cad/shell/commands/zoom_finestra.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace cad {

// The drawing aids that follow the cursor, over the canvas and transparent to the mouse.
class EventiFinestra::Ausili : public QWidget {
public:
    // Both arguments are kept as references, so each paint reads the state of that moment; the
    // context and the dispatcher's mouse state must outlive the overlay.
    Ausili(QWidget *canvas, const ContestoDisegno &ctx, const StatoMouse &mouse) : QWidget(canvas), ctx_(ctx), mouse_(mouse)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // No background is filled, so the drawing underneath stays visible between the lines.
        setAttribute(Qt::WA_NoSystemBackground);
        resize(canvas->size());
        // Qt does not show a child by itself when it is created after its parent is already
        // visible.
        show();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        if (mouse_.Mirino) {
            // Inverting the 24 colour bits makes the cross-hair contrast with the background:
            // black 0x000000 gives white 0xFFFFFF, and white gives black.
            p.setPen(QPen(ColoreQt(ctx_.Impostazioni.ColoreSfondo ^ 0xFFFFFF), 1));
            p.drawLine(mouse_.Mirino->first);
            p.drawLine(mouse_.Mirino->second);
        }
        if (mouse_.MarcatoreGriglia) {
            // The side is at least 2, so a small setting still leaves something to see. Shifting
            // by half the side centres the square: with d = 10 at (100, 50) it starts at (95, 45).
            const int d = std::max(ctx_.Osnap.DimPointer, 2);
            p.setPen(QPen(ColoreQt(ctx_.Osnap.ColorPointer), 2));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRect(*mouse_.MarcatoreGriglia - QPoint(d / 2, d / 2), QSize(d, d)));
        }
    }

private:
    const ContestoDisegno &ctx_;
    const StatoMouse &mouse_;
};

int CodiceTasto(int tastoQt)
{
    switch (tastoQt) {
    case Qt::Key_Return: case Qt::Key_Enter: return tasto::Invio;
    case Qt::Key_Escape: return tasto::Esc;
    case Qt::Key_Space: return tasto::Spazio;
    case Qt::Key_Delete: return tasto::Canc;
    case Qt::Key_Backspace: return 8;
    default: break;
    }
    if ((tastoQt >= Qt::Key_A && tastoQt <= Qt::Key_Z) || (tastoQt >= Qt::Key_0 && tastoQt <= Qt::Key_9))
        return tastoQt;  // the same codes as Windows
    // The function keys are consecutive in Qt too, so the offset is enough: F5 gives 112 + 4 =
    // 116.
    if (tastoQt >= Qt::Key_F1 && tastoQt <= Qt::Key_F12)
        return 112 + (tastoQt - Qt::Key_F1);
    return 0;
}

// `gestore_` is built from `tabella_` and from this object, so `tabella_` has to stay declared
// before it in the class. The filters are installed after the states and the overlay exist,
// because eventFilter uses both.
EventiFinestra::EventiFinestra(TFinPrincipale &finestra)
    : QObject(&finestra), finestra_(finestra), gestore_(finestra.Contesto(), tabella_, *this)
{
    ContestoDisegno &ctx = finestra_.Contesto();
    CollegaUndo(ctx, undo_);
    undo_.AggiornaPulsante = [this](bool abilitato, const QString &didascalia) {
        finestra_.ModificaAnnulla->setEnabled(abilitato);
        finestra_.ModificaAnnulla->setText(didascalia);
    };
    // Without Undo.ini a step is named by its command in the command table.
    undo_.NomeComando = [this](int codice) {
        const TabellaComandi &tabella = finestra_.Tabella();
        const int i = IndiceComando(tabella, codice);
        // Index 0 yields an empty name here, just as a negative index would; a step gets a name
        // from entry 1 onwards.
        return i > 0 ? tabella[std::size_t(i)].Descr : QString();
    };
    registraStati();
    ausili_ = new Ausili(finestra_.Disegno, ctx, gestore_.Mouse);
    // The first item of the quick menu names the measurement layer of the selection.
    connect(finestra_.MenuRapido, &QMenu::aboutToShow, this, [this] {
        // The text is worked out at each opening because the selection may have changed since. An
        // empty menu gives a null action, and a leading separator is left as it is.
        QAction *prima = finestra_.MenuRapido->actions().value(0);
        const QString voce = VoceMenuRapido(finestra_.Contesto());
        if (prima && !prima->isSeparator()) {
            prima->setText(voce);
            prima->setVisible(!voce.isEmpty());
        }
    });
    finestra_.Disegno->installEventFilter(this);
    finestra_.Comando->installEventFilter(this);
    finestra_.installEventFilter(this);
    // textEdited is emitted for the user's typing but not for setText or clear, so PulisciComando
    // does not come back in as typed text.
    connect(finestra_.Comando, &QLineEdit::textEdited, this, [this](const QString &t) { gestore_.TestoCambiato(t); });
    for (QScrollBar *s : {finestra_.ScrollBarOrizzontale, finestra_.ScrollBarVerticale})
        connect(s, &QScrollBar::actionTriggered, this, [this, s](int azione) {
            std::optional<Scorrimento> passo;
            switch (azione) {
            case QAbstractSlider::SliderSingleStepSub: passo = Scorrimento::LineaMeno; break;
            case QAbstractSlider::SliderSingleStepAdd: passo = Scorrimento::LineaPiu; break;
            case QAbstractSlider::SliderPageStepSub: passo = Scorrimento::PaginaMeno; break;
            case QAbstractSlider::SliderPageStepAdd: passo = Scorrimento::PaginaPiu; break;
            default: return;  // track, ends and drops only report
            }
            // Qt emits actionTriggered after moving the slider position but before the value
            // follows, so setting 50 here replaces the step the bar was about to take. The bar
            // serves as a pair of step buttons, and the view is moved by Scorri.
            s->setSliderPosition(50);
            gestore_.Scorri(s == finestra_.ScrollBarOrizzontale, *passo);
        });
}

void EventiFinestra::Azzera()
{
    gestore_.Azzera();
    // The overlay does not watch the mouse state; without this repaint the old cross-hair or
    // marker would stay on the canvas until the next mouse move.
    ausili_->update();
}

// The context belongs to the window and these hooks serve the history held in `undo_`. Emptying
// them keeps later drawing code from calling into a history that is gone.
EventiFinestra::~EventiFinestra()
{
    ContestoDisegno &ctx = finestra_.Contesto();
    ctx.IniziaPassoUndo = nullptr;
    ctx.RegistraEntitaUndo = nullptr;
    ctx.SvuotaUndo = nullptr;
}

// Returns a closure that looks up `finestra_.Selezione` at the time of the click, so the states
// can be registered before the selection exists. Without one the point stays as clicked.
AgganciaPunto EventiFinestra::aggancio()
{
    return [this](Punto3D &p) {
        if (finestra_.Selezione) {
            // The clicked position is copied first, because the search receives the coordinates of
            // `p` as well and the caller reads its result from them.
            const double ce = p.Est, cn = p.Nord;
            finestra_.Selezione->CercaPuntoOsnap(0, p.Est, p.Nord, p.Quota, ce, cn);
        }
    };
}

// Each entry gives the routines for click, typing and rubber band, in that order; an empty one
// means the state has none. The two corner states of the grid take clicks alone, the step state
// typing alone. The lambdas hold the context by reference.
void EventiFinestra::registraStati()
{
    ContestoDisegno &ctx = finestra_.Contesto();
    tabella_.Registra({kCodiceZoomFinestra},
                      {[&ctx](Bersaglio *b, int x, int y, int p) { return GestisciPuntoZoomFinestra(ctx, b, x, y, p); },
                       [&ctx](Bersaglio *b, int t, const QString &s) { return GestisciDigitazioneZoomFinestra(ctx, b, t, s); },
                       [&ctx](Bersaglio *b, int x, int y) { ElasticoZoomFinestra(ctx, b, x, y); }});
    tabella_.Registra({kCodicePan},
                      {[this, &ctx](Bersaglio *b, int x, int y, int p) { return ClicPan(ctx, b, x, y, p, aggancio()); },
                       [&ctx](Bersaglio *b, int t, const QString &s) { return TastoPan(ctx, b, t, s); },
                       [&ctx](Bersaglio *b, int x, int y) { ElasticoPan(ctx, b, x, y); }});
    tabella_.Registra({kStatoGrigliaPrimoAngolo, kStatoGrigliaSecondoAngolo},
                      {[this, &ctx](Bersaglio *, int x, int y, int p) { return ClicGriglia(ctx, x, y, p, aggancio()); },
                       {}, {}});
    tabella_.Registra({kStatoGrigliaPasso}, {{}, [&ctx](Bersaglio *b, int t, const QString &s) {
                                                 return TastoPassoGriglia(ctx, b, t, s);
                                             }, {}});
}

// Registering a code again replaces its earlier procedure.
void EventiFinestra::RegistraComando(int codice, std::function<void()> procedura) { comandi_[codice] = std::move(procedura); }

std::function<void()> EventiFinestra::Procedura(int codice)
{
    // Registered procedures are looked up first, so one stored under a code of the switch below,
    // say 102, takes the place of the built-in one.
    if (const auto i = comandi_.find(codice); i != comandi_.end())
        return i->second;
    ContestoDisegno &ctx = finestra_.Contesto();
    const auto passo = [this](std::function<int(Bersaglio *)> f) {
        // `f` is captured by copy, since the closure runs long after this call has returned. The
        // step's result is the cursor slot to show; then the command line is emptied and given the
        // focus for the next input.
        return [this, f] {
            ImpostaCursore(Passo(f));
            PulisciComando();
            finestra_.Comando->setFocus();
        };
    };
    switch (codice) {
    case 102: return passo([&ctx](Bersaglio *b) { return ComandoZoomIn(ctx, b); });
    case 103: return passo([&ctx](Bersaglio *b) { return ComandoZoomOut(ctx, b); });
    case 106: return passo([&ctx](Bersaglio *b) { return ComandoZoomPrecedente(ctx, b); });
    case kCodicePan: return passo([&ctx](Bersaglio *b) { return ComandoPan(ctx, b); });
    case 510: return passo([&ctx](Bersaglio *) { return ComandoImpostaGriglia(ctx); });
    case 104:
    case 105:
        return [this, &ctx, codice] {
            // When the zoom reports false, neither the drawing nor the scroll bars are touched.
            // The flag is true for 105 and false for 104.
            if (!ZoomEstensioneTutto(ctx, codice == 105))
                return;
            finestra_.RigeneraDisegno();
            PosizioniScorrimento(PosizioneScorrimento(ctx, true), PosizioneScorrimento(ctx, false));
        };
    case 120:
        return [this, &ctx] {
            // Here the number from Passo is no cursor slot but the undo's outcome, 1 or 0. On 0
            // nothing is refreshed; on 1 the cross cursor is set explicitly, then the lists and
            // the drawing are rebuilt.
            if (!Passo([this, &ctx](Bersaglio *b) { return ComandoAnnulla(ctx, undo_, b) ? 1 : 0; }))
                return;
            ImpostaCursore(kCursoreCroce);
            finestra_.AggiornaElenchi();
            finestra_.RigeneraDisegno(true);
        };
    default: return {};
    }
}

// Common path of the steps that draw: the routine runs on the target supplied by the canvas, then
// the selection gets the chance to clear its marker. The routine's number is returned unchanged,
// and the caller decides what it means.
int EventiFinestra::Passo(const std::function<int(Bersaglio *)> &passo)
{
    const int cursore = finestra_.Disegno->Passo([&](Bersaglio &b) { return passo(&b); });
    if (finestra_.Selezione)
        finestra_.Selezione->CancellaMarcatoreSeFermo();
    return cursore;
}

void EventiFinestra::ImpostaCursore(int slot)
{
    if (slot == kCursoreSpostaTutto)
        finestra_.Disegno->setCursor(Qt::SizeAllCursor);
    else if (slot == kCursorePredefinito)
        finestra_.ImpostaCursoreSe(finestra_.CursoreAttuale);
    else
        finestra_.ImpostaCursoreSe(slot);
}

void EventiFinestra::Rigenera(bool ricostruisci) { finestra_.RigeneraDisegno(ricostruisci); }

void EventiFinestra::EseguiComando(int codice) { finestra_.EseguiComando(codice); }

void EventiFinestra::GestisciTastiComando(int tasto) { finestra_.GestisciTastiComando(tasto); }

QString EventiFinestra::TestoComando() const { return finestra_.Comando->text(); }

void EventiFinestra::PulisciComando() { finestra_.Comando->clear(); }

void EventiFinestra::DeselezionaTutto()
{
    // The cad:: prefix is needed, because inside this method the plain name finds the member,
    // which takes no arguments. With a selection present its services are passed along.
    if (finestra_.Selezione)
        cad::DeselezionaTutto(finestra_.Contesto(), true, finestra_.Selezione->Passo().Servizi);
    else
        cad::DeselezionaTutto(finestra_.Contesto(), true);
}

void EventiFinestra::RipetiPulsante(int codice)
{
    // Code 0 asks for nothing, and a repeat accepted by `Elementi` ends here. Otherwise a message
    // names the missing function: -8 falls under "Modifica elementi", -3 under "Tracciamento
    // muri".
    if (codice == 0 || (finestra_.Elementi && finestra_.Elementi->Ripeti(codice)))
        return;
    finestra_.Contesto().Messaggi.ScriviMessaggio(
        MessaggioNonDisponibile(AssegnaTesto(codice <= -7 ? QStringLiteral("Modifica elementi")
                                                          : QStringLiteral("Tracciamento muri"))));
}

void EventiFinestra::PosizioniScorrimento(int orizzontale, int verticale)
{
    // Moving a slider from code is reported as a SliderMove action, which the constructor's switch
    // ignores, so this does not start another scroll.
    finestra_.ScrollBarOrizzontale->setSliderPosition(orizzontale);
    finestra_.ScrollBarVerticale->setSliderPosition(verticale);
}

bool EventiFinestra::eventFilter(QObject *o, QEvent *e)
{
    // Copied before any event is dispatched, so that the handler works with the window's current
    // last command.
    gestore_.UltimoComando = finestra_.UltimoComando;
    if (o == finestra_.Disegno) {
        switch (e->type()) {
        case QEvent::Resize: ausili_->resize(finestra_.Disegno->size()); return false;
        case QEvent::MouseMove: {
            const QPoint p = static_cast<QMouseEvent *>(e)->position().toPoint();
            gestore_.MouseSpostato(p.x(), p.y());
            ausili_->update();
            return false;  // the coordinates and the snap marker follow as well
        }
        case QEvent::MouseButtonPress: {
            const auto *m = static_cast<QMouseEvent *>(e);
            const int pulsante = m->button() == Qt::LeftButton ? 0 : m->button() == Qt::RightButton ? 1 : 2;
            const QPoint p = m->position().toPoint();
            // A click on the canvas returns the focus to the command line, whose key events are
            // the ones filtered below.
            finestra_.Comando->setFocus();
            // A state with no routine here leaves the click to the canvas's own signal.
            return gestore_.MousePremuto(p.x(), p.y(), pulsante, m->buttons() & Qt::MiddleButton);
        }
        case QEvent::MouseButtonRelease:
            // On a release Qt's buttons() no longer holds the button let go, so releasing the
            // middle one passes false, while releasing another with the middle one still down
            // passes true.
            gestore_.MouseRilasciato(static_cast<QMouseEvent *>(e)->buttons() & Qt::MiddleButton);
            return false;
        case QEvent::Wheel: {
            const auto *w = static_cast<QWheelEvent *>(e);
            gestore_.Rotella(w->angleDelta().y(), true, w->position().toPoint());
            // Consumed here; passed on, the same turn could climb to the window and be handled a
            // second time by the branch below.
            return true;
        }
        default: return false;
        }
    }
    if (o == &finestra_ && e->type() == QEvent::Wheel) {
        const auto *w = static_cast<QWheelEvent *>(e);
        // A list that scrolls (the message lines) keeps its wheel, also at the end of its
        // scrolling, where it lets the turn go on to the window.
        for (QWidget *sotto = finestra_.childAt(w->position().toPoint()); sotto && sotto != &finestra_;
             sotto = sotto->parentWidget())
            if (qobject_cast<QAbstractScrollArea *>(sotto))
                return true;
        gestore_.Rotella(w->angleDelta().y(), false);
        return true;
    }
    // Ctrl+Z on the command line is the drawing's undo, not the line's own.
    if (o == finestra_.Comando && e->type() == QEvent::ShortcutOverride
        && static_cast<QKeyEvent *>(e)->matches(QKeySequence::Undo))
        return true;
    if (o == finestra_.Comando && (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)) {
        const auto *k = static_cast<QKeyEvent *>(e);
        const bool ctrl = k->modifiers() & Qt::ControlModifier;
        // CodiceTasto gives 0 for Ctrl, so its code 17 is supplied here.
        const int codice = k->key() == Qt::Key_Control ? 17 : CodiceTasto(k->key());
        // Platforms differ on whether the modifiers of an event include the key that caused it. So
        // Ctrl's own press counts as held and its own release as not held, whatever the modifiers
        // say. A true result keeps the key from the line edit.
        if (e->type() == QEvent::KeyPress)
            return gestore_.TastoPremuto(codice, ctrl || k->key() == Qt::Key_Control);
        // A key held down can produce repeated releases; skipping them keeps the handler from
        // taking the key as let go.
        if (!k->isAutoRepeat())
            gestore_.TastoRilasciato(codice, ctrl && k->key() != Qt::Key_Control);
    }
    return false;
}

}  // namespace cad
