#pragma once
// The item of a menu or of its submenus with that text, as a test finds it to trigger it.

#include <QAction>
#include <QMenu>

// nullptr without one.
inline QAction *VoceDelMenu(QMenu *menu, const QString &testo)
{
    for (QAction *a : menu->actions()) {
        if (a->text() == testo)
            return a;
        if (a->menu())
            if (QAction *b = VoceDelMenu(a->menu(), testo))
                return b;
    }
    return nullptr;
}
