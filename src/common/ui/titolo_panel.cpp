/*
 * Styles a label as a title strip and, when its parent has no layout, keeps it as wide as the
 * parent by filtering the parent's resize events.
 */
#include "common/ui/titolo_panel.h"

#include "platform/ui/colors.h"

#include <QEvent>

namespace {
constexpr int kAltezza = 21;
}

TTitoloPanelVel::TTitoloPanelVel(QWidget *parent) : TTitoloPanelVel(QString(), parent) {}

TTitoloPanelVel::TTitoloPanelVel(const QString &caption, QWidget *parent) : QLabel(caption, parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, ui::colorFromBgr(0x80000010, p));  // button shadow
    p.setColor(QPalette::WindowText, Qt::white);
    setPalette(p);
    QFont f = font();
    f.setPixelSize(12);
    f.setBold(true);
    setFont(f);
    setFixedHeight(kAltezza);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (parent) {
        parent->installEventFilter(this);
        stendi();
    }
}

void TTitoloPanelVel::stendi()
{
    QWidget *p = parentWidget();
    // A parent's layout places the strip itself; setting the geometry here as well would fight
    // with it.
    if (p && !p->layout())
        setGeometry(0, 0, p->width(), kAltezza);
}

bool TTitoloPanelVel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        stendi();
    // The resize is only observed: the base filter lets it through, so the parent still handles
    // it.
    return QLabel::eventFilter(watched, event);
}
