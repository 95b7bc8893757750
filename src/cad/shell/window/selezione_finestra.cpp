#include "cad/shell/window/selezione_finestra.h"

#include "cad/draw/canvas_qt.h"

#include "cad/selection/marcatore_osnap.h"
#include "cad/draw/tela_canvas.h"
#include "cad/shell/window/finestra_principale.h"
#include "cad/shell/window/vista_disegno.h"
#include "platform/ui/hourglass.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace cad {

namespace {
// Pixels the mouse must travel, button down, for a release to close the window it opened.
constexpr int kTrascinamentoMinimo = 5;
}  // namespace

// The rubber band and the snap marker, over the canvas and transparent to the mouse.
class SelezioneFinestra::Sovrapposizione : public QWidget {
public:
    explicit Sovrapposizione(QWidget *canvas) : QWidget(canvas)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        resize(canvas->size());
    }

    bool Rettangolo = false;
    QRect Riquadro;
    bool Tratteggiato = false;
    std::vector<FiguraMarcatore> Marcatore;
    QColor ColoreMarcatore;
    QString Suggerimento;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        if (Rettangolo) {
            p.setPen(QPen(Qt::white, 1, Tratteggiato ? Qt::DotLine : Qt::SolidLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(Riquadro.normalized());
        }
        p.setPen(QPen(ColoreMarcatore, 2));
        p.setBrush(Qt::NoBrush);
        for (const FiguraMarcatore &f : Marcatore) {
            const std::vector<int> &v = f.punti;
            switch (f.tipo) {
            case FiguraMarcatore::Linea: p.drawLine(v[0], v[1], v[2], v[3]); break;
            case FiguraMarcatore::Ellisse: p.drawEllipse(QRect(QPoint(v[0], v[1]), QPoint(v[2], v[3]))); break;
            case FiguraMarcatore::Contorno: {
                QPolygon poligono;
                for (size_t k = 0; k + 1 < v.size(); k += 2)
                    poligono << QPoint(v[k], v[k + 1]);
                p.drawPolygon(poligono);
                break;
            }
            }
        }
        if (!Suggerimento.isEmpty()) {
            p.setPen(ColoreMarcatore);
            p.drawText(8, height() - 8, Suggerimento);
        }
    }
};

SelezioneFinestra::SelezioneFinestra(TFinPrincipale &finestra) : QObject(&finestra), finestra_(finestra)
{
    ContestoDisegno &ctx = finestra_.Contesto();
    servizi_.Indice = &indice_;
    // A selection changed: the next regeneration records the highlight into the cache again,
    // else the cache would paint the entities as they were before.
    servizi_.RicostruisciCache = [this] { finestra_.Disegno->Rigenerazione.Costruita = false; };
    servizi_.Clessidra = [this](bool attiva) {
        if (attiva)
            clessidra_ = std::make_unique<ui::Hourglass>();
        else
            clessidra_.reset();
    };
    passo_ = std::make_unique<PassoSelezione>(ctx, servizi_);
    osnap_ = std::make_unique<MotoreOsnap>(ctx, &indice_);
    osnap_->Clessidra = servizi_.Clessidra;
    strato_ = new Sovrapposizione(finestra_.Disegno);
    strato_->show();
    passo_->Rigenera = [this] {
        // A new selection changes no geometry: the index stays.
        soloSelezione_ = true;
        finestra_.RigeneraDisegno();
        soloSelezione_ = false;
    };
    passo_->PulisciComando = [this] { finestra_.Comando->clear(); };
    passo_->CancellaRettangolo = [this] {
        strato_->Rettangolo = false;
        strato_->update();
    };
    passo_->MenuRapido = [this] {
        QAction *proprieta = nullptr;
        for (QAction *a : finestra_.MenuRapido->actions())
            if (a->data().toInt() == 121)
                proprieta = a;
        const bool prima = proprieta && proprieta->isEnabled();
        if (proprieta && finestra_.Contesto().ContatoreSelezione <= 0)
            proprieta->setEnabled(false);
        finestra_.MenuRapido->popup(QCursor::pos());
        if (proprieta)
            QObject::connect(finestra_.MenuRapido, &QMenu::aboutToHide, proprieta,
                             [proprieta, prima] { proprieta->setEnabled(prima); }, Qt::SingleShotConnection);
    };
    // After the window's own handler, so that a snapped point replaces the cursor's coordinates.
    connect(finestra_.Disegno, &VistaDisegno::mouseSpostato, this, [this](double est, double nord) {
        ContestoDisegno &ctx = finestra_.Contesto();
        if (PassoSelezione::StatoDiSelezione(ctx.Comando.Codice) && passo_->FinestraAperta()) {
            passo_->TrascinaFinestraSelezione(est, nord);
            const StatoVista &v = ctx.Vista;
            strato_->Rettangolo = true;
            strato_->Tratteggiato = passo_->SecondoAngolo.Est < passo_->PrimoAngolo.Est;
            strato_->Riquadro = QRect(QPoint(int(v.EstASchermoX(passo_->PrimoAngolo.Est)),
                                             int(v.NordASchermoY(passo_->PrimoAngolo.Nord))),
                                      QPoint(int(v.EstASchermoX(est)), int(v.NordASchermoY(nord))));
        }
        marcatoreSottoCursore(est, nord);
    });
    finestra_.Disegno->installEventFilter(this);
    finestra_.Comando->installEventFilter(this);
    tela_ = std::make_unique<TelaCanvas>(
        [this](const std::function<void(Bersaglio &)> &azione) { finestra_.Disegno->Disegna(azione); });
    ImpostaTela(tela_.get());
}

SelezioneFinestra::~SelezioneFinestra() = default;

void SelezioneFinestra::DisegnoCambiato()
{
    if (!soloSelezione_)
        indice_.Invalida();
}

void SelezioneFinestra::ImpostaTela(TelaEvidenziazione *tela)
{
    servizi_.Tela = tela;
    passo_->Servizi.Tela = tela;
}

void SelezioneFinestra::aggiornaIndice() { indice_.Aggiorna(finestra_.Contesto().ListaEntita); }

const ServiziSelezione &SelezioneFinestra::ServiziAggiornati()
{
    aggiornaIndice();
    return servizi_;
}

bool SelezioneFinestra::CercaPuntoOsnap(int punti, double &e, double &n, double &q, double ce, double cn)
{
    aggiornaIndice();
    return osnap_->CercaPuntoOsnap(punti, e, n, q, ce, cn);
}

void SelezioneFinestra::CancellaMarcatoreSeFermo()
{
    const int codice = finestra_.Contesto().Comando.Codice;
    if ((codice != 0 && !PassoSelezione::StatoDiSelezione(codice)) || (strato_->Marcatore.empty() && strato_->Suggerimento.isEmpty()))
        return;
    strato_->Marcatore.clear();
    strato_->Suggerimento.clear();
    strato_->update();
}

bool SelezioneFinestra::MarcatoreVisibile() const { return strato_ && !strato_->Marcatore.empty(); }

void SelezioneFinestra::marcatoreSottoCursore(double est, double nord)
{
    ContestoDisegno &ctx = finestra_.Contesto();
    strato_->Marcatore.clear();
    strato_->Suggerimento.clear();
    if (ctx.Osnap.ConPointer && ctx.Osnap.Modi != 0 && ctx.Comando.Codice != 0
        && !PassoSelezione::StatoDiSelezione(ctx.Comando.Codice)) {
        aggiornaIndice();
        double e = est, n = nord, q = 0;
        osnap_->RicercaSincrona = false;
        osnap_->RicercaInterrotta = false;
        const int tipo = osnap_->CercaOsnapSottoCursore(1, e, n, q, est, nord);
        osnap_->RicercaSincrona = true;
        osnap_->RicercaInterrotta = false;
        if (tipo != tipo_osnap::Nessuno) {
            const StatoVista &v = ctx.Vista;
            strato_->Marcatore = FigureMarcatoreOsnap(int(v.EstASchermoX(e)), int(v.NordASchermoY(n)), tipo,
                                                      ctx.Osnap.DimPointer);
            strato_->ColoreMarcatore = ColoreQt(ctx.Osnap.ColorPointer);
            if (ctx.Osnap.DescrPointer)
                strato_->Suggerimento = QStringLiteral("Osnap: ") + NomeTipoOsnap(tipo);
            if (ctx.Osnap.CoordPointer) {
                const int d = ctx.Impostazioni.DecimaliCoordinate;
                const bool nordPrima = ctx.Impostazioni.AsseNordPrima != 0;
                finestra_.Coordinate->setText(QStringLiteral("%1 , %2")
                                                  .arg(nordPrima ? n : e, 0, 'f', d)
                                                  .arg(nordPrima ? e : n, 0, 'f', d));
            }
        }
    }
    strato_->update();
}

bool SelezioneFinestra::eventFilter(QObject *o, QEvent *e)
{
    ContestoDisegno &ctx = finestra_.Contesto();
    const bool seleziona = PassoSelezione::StatoDiSelezione(ctx.Comando.Codice);
    if (o == finestra_.Disegno) {
        if (e->type() == QEvent::Resize)
            strato_->resize(finestra_.Disegno->size());
        if (e->type() == QEvent::MouseButtonPress && seleziona) {
            const auto *m = static_cast<QMouseEvent *>(e);
            if (m->button() != Qt::LeftButton && m->button() != Qt::RightButton)
                return false;
            const QPoint p = m->position().toPoint();
            aggiornaIndice();
            const bool aperta = passo_->FinestraAperta();
            passo_->SelezioneConMouse(ctx.Vista.SchermoXAEst(p.x()), ctx.Vista.SchermoYANord(p.y()),
                                      m->button() == Qt::RightButton ? 1 : 0);
            inizioTrascinamento_.reset();
            if (!aperta && passo_->FinestraAperta())
                inizioTrascinamento_ = p;
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease && inizioTrascinamento_) {
            const auto *m = static_cast<QMouseEvent *>(e);
            const QPoint p = m->position().toPoint();
            const QPoint inizio = *inizioTrascinamento_;
            if (m->button() != Qt::LeftButton)
                return false;
            inizioTrascinamento_.reset();
            if (!seleziona || !passo_->FinestraAperta() || (p - inizio).manhattanLength() < kTrascinamentoMinimo)
                return false;
            aggiornaIndice();
            passo_->SelezioneConMouse(ctx.Vista.SchermoXAEst(p.x()), ctx.Vista.SchermoYANord(p.y()), 0);
            return true;
        }
        return false;
    }
    if (o == finestra_.Comando && e->type() == QEvent::KeyPress && seleziona) {
        const int tasto = static_cast<QKeyEvent *>(e)->key();
        if (tasto == Qt::Key_Escape) {
            passo_->SelezioneDaTastiera(27, QString());
            return true;
        }
        if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
            const QString testo = finestra_.Comando->text();
            // With no command running a typed word is a command alias, not a point.
            if (ctx.Comando.Codice == 0 && !testo.contains(QLatin1Char(',')))
                return false;
            aggiornaIndice();
            passo_->SelezioneDaTastiera(13, testo);
            return true;
        }
    }
    return false;
}

}  // namespace cad
