/*
 * Builds the coloured caption cells and the badge from Qt labels. CellaEtichetta gives both kinds
 * of cell the same frame, colour, font and height, and the badge shares the height so that they
 * line up in a row. The help cell lays a button, a thin divider and a second label over its own
 * surface. Its visible caption is therefore the text of PanelRight, and a click on the button goes
 * through PulsanteClick to a handler or a linked action.
 */
#include "cad/building/ui/pannelli_misura.h"

#include "cad/building/ui/immagini_misura.h"
#include "platform/ui/colors.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QToolButton>

namespace cad {

namespace {

constexpr int kAltezza = 20;
constexpr quint32 kInfoBackground = 0x80000018;  // the system's tooltip background
constexpr quint32 kOmbraPulsante = 0x80000010;

// Left caption, no bevel, tile-like single frame, tooltip colour, plain font, 20 pixels.
void CellaEtichetta(QLabel &l)
{
    l.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l.setFrameShape(QFrame::Panel);
    l.setFrameShadow(QFrame::Plain);
    l.setLineWidth(1);
    // A label paints its Window colour only with this on; without it the colour set below would
    // not show.
    l.setAutoFillBackground(true);
    QPalette p = l.palette();
    p.setColor(QPalette::Window, ui::colorFromBgr(kInfoBackground, p));
    l.setPalette(p);
    QFont f = l.font();
    f.setBold(false);
    f.setItalic(false);
    f.setUnderline(false);
    l.setFont(f);
    l.setFixedHeight(kAltezza);
}

}  // namespace

QColor ColoreAlbicocca()
{
    // The number is read as blue, green, red: A6 is blue 166, CA green 202, F0 red 240.
    return ui::colorFromBgr(0xA6CAF0);
}

TLabelPanelVel::TLabelPanelVel(QWidget *parent, const QString &nome) : QLabel(parent)
{
    setObjectName(nome);
    CellaEtichetta(*this);
    setText(QLatin1Char(' ') + nome);
}

TLabelPanelHelpVel::TLabelPanelHelpVel(QWidget *parent, const QString &nome) : QLabel(parent)
{
    setObjectName(nome);
    CellaEtichetta(*this);
    // The label's own text stays blank, because the child widgets cover it; callers set the
    // caption with setCaptionLabel, not setText.
    setText(QStringLiteral(" "));
    resize(121, kAltezza);
    // At the first width of 121, PanelRight gets what the others leave: 121 - 2 for the margins -
    // 18 - 2 = 99 pixels. It alone stretches when the cell grows.
    auto *riga = new QHBoxLayout(this);
    riga->setContentsMargins(1, 1, 1, 1);
    riga->setSpacing(0);
    PanelLeft = new QFrame(this);
    PanelLeft->setObjectName(QStringLiteral("PanelLeft"));
    PanelLeft->setFixedSize(18, 17);
    PanelLeft->setFrameShape(QFrame::NoFrame);
    SpeedButton1 = new QToolButton(PanelLeft);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setCursor(Qt::WhatsThisCursor);
    SpeedButton1->setIcon(QIcon(GlifoPuntoInterrogativo()));
    SpeedButton1->setIconSize(QSize(16, 16));
    SpeedButton1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The button is larger than the 18 by 17 panel that holds it and starts above and left of it.
    // The panel clips its child, so the button's border is cut off and the picture fills the
    // space.
    SpeedButton1->setGeometry(-4, -3, 23, 22);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { PulsanteClick(); });
    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFixedSize(2, 17);
    Shape1->setAutoFillBackground(true);
    QPalette ombra = Shape1->palette();
    ombra.setColor(QPalette::Window, ui::colorFromBgr(kOmbraPulsante, ombra));
    Shape1->setPalette(ombra);
    PanelRight = new QLabel(QStringLiteral(" "), this);
    PanelRight->setObjectName(QStringLiteral("PanelRight"));
    PanelRight->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    PanelRight->setAutoFillBackground(true);
    QPalette destra = PanelRight->palette();
    destra.setColor(QPalette::Window, ui::colorFromBgr(kInfoBackground, destra));
    destra.setColor(QPalette::WindowText, ui::colorFromBgr(0x80000008, destra));
    PanelRight->setPalette(destra);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSize(8);
    PanelRight->setFont(f);
    PanelRight->setMinimumWidth(0);
    riga->addWidget(PanelLeft);
    riga->addWidget(Shape1);
    riga->addWidget(PanelRight, 1);
}

QString TLabelPanelHelpVel::CaptionLabel() const
{
    return PanelRight->text();
}

void TLabelPanelHelpVel::setCaptionLabel(const QString &testo)
{
    PanelRight->setText(testo);
}

// A handler takes precedence over the action, and the two never both run. The action is held by a
// QPointer, so one deleted meanwhile counts as none, and with neither set the click does nothing.
void TLabelPanelHelpVel::PulsanteClick()
{
    // The handler is called with the component; without one a linked action runs.
    if (OnButtonClick)
        OnButtonClick(this);
    else if (azione_)
        azione_->trigger();
}

TInfoPanelVel::TInfoPanelVel(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Plain);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, ColoreAlbicocca());
    setPalette(p);
    QFont f = font();
    f.setBold(true);
    setFont(f);
    setFixedHeight(kAltezza);
}

}  // namespace cad
