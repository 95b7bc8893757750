/*
 * Pushes a wait cursor on Qt's override stack and pops it at the end, which is why guards can
 * nest.
 */
#include "platform/ui/hourglass.h"

#include <QCursor>
#include <QGuiApplication>

namespace ui {

Hourglass::Hourglass()
{
    // False without a GUI application, where there is no cursor to set; set_ then keeps the
    // destructor from popping an entry it never pushed.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        set_ = true;
    }
}

Hourglass::~Hourglass()
{
    if (set_)
        QGuiApplication::restoreOverrideCursor();
}

} // namespace ui
