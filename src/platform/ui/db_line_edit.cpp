#include "platform/ui/db_line_edit.h"

#include <QAction>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>

namespace ui {

namespace {

QIcon ellipsisIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(Qt::black);
    for (int x : {3, 7, 11})
        p.drawRect(x, 11, 1, 1);
    return QIcon(pixmap);
}

} // namespace

DbLineEdit::DbLineEdit(QWidget *parent)
    : QLineEdit(parent), link_(new FieldLink(this, [this] { showField(); }, [this] { commit(); }))
{
    connect(this, &QLineEdit::returnPressed, this, [this] { commit(); });
    showField();
}

QAction *DbLineEdit::addButton(const QIcon &icon, const QString &toolTip)
{
    QAction *a = addAction(icon.isNull() ? ellipsisIcon() : icon, QLineEdit::TrailingPosition);
    a->setToolTip(toolTip);
    const int number = buttons_++;
    connect(a, &QAction::triggered, this, [this, number] { emit buttonClicked(number); });
    return a;
}

bool DbLineEdit::commit()
{
    if (!isModified() || !link_->canModify())
        return true;
    if (!link_->write(text()))
        return false;
    setModified(false);
    return true;
}

void DbLineEdit::showField()
{
    setReadOnly(!link_->canModify());
    setText(hasFocus() ? link_->editText() : link_->displayText());
}

void DbLineEdit::focusInEvent(QFocusEvent *event)
{
    if (!isModified()) {
        setText(link_->editText());
        if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
            selectAll();
    }
    QLineEdit::focusInEvent(event);
}

void DbLineEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (commit())
        showField();
}

void DbLineEdit::keyPressEvent(QKeyEvent *event)
{
    // Escape gives back the field's value, as long as nothing was written.
    if (event->key() == Qt::Key_Escape && isModified()) {
        setModified(false);
        showField();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace ui
