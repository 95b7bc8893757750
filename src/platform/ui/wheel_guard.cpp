#include "platform/ui/wheel_guard.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QPointer>

namespace ui {

namespace {

constexpr char kNome[] = "qvWheelGuard";

bool Guarded(const QWidget *w) { return qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w); }

// The list or box a widget is part of (itself, or the edit inside a combo or spin box), within
// its window: the popup list of a combo and the calendar of a date box scroll as their own.
QWidget *Controllo(QObject *o)
{
    for (QWidget *w = o->isWidgetType() ? static_cast<QWidget *>(o) : nullptr; w; w = w->parentWidget()) {
        if (Guarded(w))
            return w;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

// Inside the control, its popups included.
bool Dentro(const QWidget *controllo, const QWidget *w)
{
    for (; w; w = w->parentWidget())
        if (w == controllo)
            return true;
    return false;
}

class GuardiaRotella : public QObject {
public:
    explicit GuardiaRotella(QObject *padre) : QObject(padre)
    {
        setObjectName(QLatin1String(kNome));
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *ora) {
            if (cliccato_ && !Dentro(cliccato_, ora))
                cliccato_ = nullptr;
        });
    }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::Polish:
            // Qt gives these controls the focus on a wheel turn over them.
            if (o->isWidgetType() && Guarded(static_cast<QWidget *>(o))
                && static_cast<QWidget *>(o)->focusPolicy() == Qt::WheelFocus)
                static_cast<QWidget *>(o)->setFocusPolicy(Qt::StrongFocus);
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (QWidget *c = Controllo(o))
                cliccato_ = c;
            break;
        case QEvent::Wheel:
            if (QWidget *c = Controllo(o); c && !(c == cliccato_ && c->hasFocus())) {
                e->ignore();  // left to the parents: the page scrolls
                return true;
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    QPointer<QWidget> cliccato_;  // the control the user clicked last, while it keeps the focus
};

} // namespace

void installWheelGuard()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!qobject_cast<QApplication *>(app) || app->findChild<QObject *>(QLatin1String(kNome), Qt::FindDirectChildrenOnly))
        return;
    app->installEventFilter(new GuardiaRotella(app));
}

} // namespace ui
