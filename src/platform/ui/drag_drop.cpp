/*
 * Carries a byte payload between widgets as MIME data whose type names its format. startDrag packs
 * the payload and runs the drag; on the receiving side DropTarget filters the control's events,
 * picks a format it knows, asks canDrop_ and hands the dropped bytes to drop_. Enter, move and
 * drop events end in the filter and do not reach the control's own handlers.
 */
#include "platform/ui/drag_drop.h"

#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QWidget>

namespace ui {

QString dragMimeType(const QString &format) { return QStringLiteral("application/x-quovara-") + format; }

QMimeData *makeDragData(const QString &format, const QByteArray &payload)
{
    auto *data = new QMimeData;
    data->setData(dragMimeType(format), payload);
    return data;
}

bool hasDragFormat(const QMimeData *data, const QString &format) { return data && data->hasFormat(dragMimeType(format)); }

QByteArray dragPayload(const QMimeData *data, const QString &format)
{
    // An absent format and an empty payload both give empty bytes; hasDragFormat tells them apart.
    return hasDragFormat(data, format) ? data->data(dragMimeType(format)) : QByteArray();
}

Qt::DropAction startDrag(QWidget *source, const QString &format, const QByteArray &payload, Qt::DropActions actions)
{
    auto *drag = new QDrag(source);
    drag->setMimeData(makeDragData(format, payload));
    // Does not return until the drag is dropped or cancelled; a move is proposed by default.
    return drag->exec(actions, Qt::MoveAction);
}

DropTarget::DropTarget(QWidget *control, const QStringList &formats, CanDrop canDrop, Drop drop)
    : QObject(control), formats_(formats), canDrop_(std::move(canDrop)), drop_(std::move(drop))
{
    control->setAcceptDrops(true);
    control->installEventFilter(this);
}

QString DropTarget::formatOf(const QMimeData *data) const
{
    // The target's own order decides: with formats A and B, data holding both is taken as A.
    for (const QString &f : formats_)
        if (hasDragFormat(data, f))
            return f;
    return {};
}

bool DropTarget::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases.
        auto *e = static_cast<QDragMoveEvent *>(event);
        const QString f = formatOf(e->mimeData());
        const QPoint at = e->position().toPoint();
        if (!f.isEmpty() && (!canDrop_ || canDrop_(f, dragPayload(e->mimeData(), f), at)))
            e->acceptProposedAction();
        else
            e->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto *e = static_cast<QDropEvent *>(event);
        const QString f = formatOf(e->mimeData());
        const QPoint at = e->position().toPoint();
        const QByteArray payload = dragPayload(e->mimeData(), f);
        // Without a canDrop_ a known format is enough.
        if (f.isEmpty() || (canDrop_ && !canDrop_(f, payload, at))) {
            e->ignore();
            return true;
        }
        e->acceptProposedAction();
        if (drop_)
            drop_(f, payload, at);
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace ui
