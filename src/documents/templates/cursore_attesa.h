#pragma once
// The hourglass over a load or a save, restored on every way out.

#include <QCursor>
#include <QGuiApplication>

class CursoreAttesa {
public:
    CursoreAttesa()
    {
        if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            attivo_ = true;
        }
    }
    ~CursoreAttesa()
    {
        if (attivo_)
            QGuiApplication::restoreOverrideCursor();
    }
    CursoreAttesa(const CursoreAttesa &) = delete;
    CursoreAttesa &operator=(const CursoreAttesa &) = delete;

private:
    bool attivo_ = false;
};
