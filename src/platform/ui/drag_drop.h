#pragma once
// Drag and drop with formats known by name (such as "QuovaraCEDragInterno"), within a
// window and between windows of the program.

#include <QByteArray>
#include <QMimeData>
#include <QObject>
#include <QPoint>
#include <QStringList>
#include <functional>

class QWidget;

namespace ui {

QString dragMimeType(const QString &format);  // the MIME type that carries the named format
QMimeData *makeDragData(const QString &format, const QByteArray &payload);
bool hasDragFormat(const QMimeData *data, const QString &format);
QByteArray dragPayload(const QMimeData *data, const QString &format);

// Starts a drag of the payload from the control; returns the action the target took.
Qt::DropAction startDrag(QWidget *source, const QString &format, const QByteArray &payload,
                         Qt::DropActions actions = Qt::MoveAction | Qt::CopyAction);

// Makes a control (the viewport of a list or tree) accept drops of the named formats only:
// canDrop decides while dragging over a point, drop receives what was let go there.
class DropTarget : public QObject {
    Q_OBJECT
public:
    using CanDrop = std::function<bool(const QString &format, const QByteArray &payload, const QPoint &at)>;
    using Drop = std::function<void(const QString &format, const QByteArray &payload, const QPoint &at)>;
    DropTarget(QWidget *control, const QStringList &formats, CanDrop canDrop, Drop drop);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString formatOf(const QMimeData *data) const;
    QStringList formats_;
    CanDrop canDrop_;
    Drop drop_;
};

} // namespace ui
