/*
 * Sets the group margins of the navigation bars and paints a red frame on push buttons over the
 * Fusion style. One registration call installs both. After that, margins are chosen by the bar's
 * object name, and drawControl turns a button's flags into one state for DrawButtonBorder.
 */
#include "shell/project_window/navigazione_pratica.h"

#include "platform/ui/nav_bar.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOptionButton>

QSize MarginiGruppiNavigazione(const QString &nomeBarra)
{
    // One bar gets tighter margins; any other name, even an empty one, gets 7 and 4.
    return nomeBarra == QLatin1String("dxNavBarDIAGNOSI") ? QSize(3, 0) : QSize(7, 4);
}

TMyCustomPainter::TMyCustomPainter() : ui::LookAndFeelPainter(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void TMyCustomPainter::DrawButtonBorder(QPainter *canvas, const QRect &rettangolo, StatoPulsante stato) const
{
    QRect r = rettangolo;
    // Save and restore keep the red pen from leaking into whatever is painted next on the same
    // canvas.
    canvas->save();
    canvas->setPen(QPen(QColor(255, 0, 0), 1));
    canvas->setBrush(Qt::NoBrush);
    // a frame covers the rectangle's outer pixels, as the frame of a rectangle does
    const auto cornice = [canvas](const QRect &q) { canvas->drawRect(q.adjusted(0, 0, -1, -1)); };
    // A default button gets two nested frames. At 80 by 24 from 0,0 the outer one covers columns 0
    // to 79 and the inner one 1 to 78, a border two pixels thick.
    if (stato == StatoPulsante::Predefinito) {
        cornice(r);
        r.adjust(1, 1, -1, -1);
    }
    cornice(r);
    canvas->restore();
}

void TMyCustomPainter::drawControl(ControlElement elemento, const QStyleOption *opzione, QPainter *painter,
                                   const QWidget *widget) const
{
    // The base style paints first so that the frame lies on top of its bevel. Other elements stay
    // as Fusion draws them.
    ui::LookAndFeelPainter::drawControl(elemento, opzione, painter, widget);
    if (elemento != CE_PushButtonBevel)
        return;
    const auto *pulsante = qstyleoption_cast<const QStyleOptionButton *>(opzione);
    if (!pulsante)
        return;
    StatoPulsante stato = StatoPulsante::Normale;
    // The order of the tests decides when several flags are set: a disabled default button counts
    // as disabled and gets one frame, while a pressed default button keeps its two.
    if (!(pulsante->state & State_Enabled))
        stato = StatoPulsante::Disabilitato;
    else if (pulsante->features & QStyleOptionButton::DefaultButton)
        stato = StatoPulsante::Predefinito;
    else if (pulsante->state & (State_Sunken | State_On))
        stato = StatoPulsante::Premuto;
    else if (pulsante->state & State_MouseOver)
        stato = StatoPulsante::Evidenziato;
    DrawButtonBorder(painter, pulsante->rect, stato);
}

void RegistraVistaNavigazionePratica()
{
    // Held for the run: the view goes when the program ends, the painter with the application.
    struct Registrazione {
        // The application owns the painter and may delete it first; the QPointer then turns null
        // instead of dangling.
        QPointer<TMyCustomPainter> pittore;
        Registrazione()
        {
            ui::registerNavBarView(kVistaNavigazionePratica,
                                   {QStringLiteral("MyNavBarExplorerBarView"),
                                    [](const ui::NavBar &barra) { return MarginiGruppiNavigazione(barra.objectName()); }});
            pittore = new TMyCustomPainter;
            // Needs a living application object, so the first call must come after its creation.
            pittore->setParent(qApp);
            ui::registerLookAndFeelPainter(pittore);
        }
        ~Registrazione()
        {
            ui::unregisterNavBarView(kVistaNavigazionePratica);
            ui::unregisterLookAndFeelPainter(QStringLiteral("MyPainter"));
        }
    };
    // The first call builds this object and registers; later calls find it built and do nothing.
    static Registrazione registrazione;
}
