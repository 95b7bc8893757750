/*
 * Maps names to painters through guarded pointers, so a lookup gives null both for an unknown name
 * and for a painter since destroyed.
 */
#include "platform/ui/look_and_feel.h"

#include <QHash>
#include <QPointer>

namespace ui {

namespace {

QHash<QString, QPointer<LookAndFeelPainter>> &pittori()
{
    static QHash<QString, QPointer<LookAndFeelPainter>> p;
    return p;
}

} // namespace

void registerLookAndFeelPainter(LookAndFeelPainter *painter)
{
    // The name is read once, here, and is the key from then on.
    if (painter)
        pittori().insert(painter->LookAndFeelName(), painter);
}

void unregisterLookAndFeelPainter(const QString &name) { pittori().remove(name); }

LookAndFeelPainter *lookAndFeelPainter(const QString &name) { return pittori().value(name); }

} // namespace ui
