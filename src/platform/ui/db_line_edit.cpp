#include "platform/ui/db_line_edit.h"

#include "platform/ui/field_write.h"

#include <QAction>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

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
    const auto field = link_->field();
    QString refused;
    const std::optional<QString> checked = check_ ? check_(text(), refused) : std::optional<QString>(text());
    std::optional<QVariant> value;
    if (checked)
        value = field ? typedValue(field->def(), *checked, rule_, refused) : QVariant(*checked);
    if (!value) {
        // Refused before it reaches the field: the stored value comes back. Within a post the
        // post goes on without it, and the message waits until the post is over.
        setModified(false);
        showField();
        if (link_->posting())
            QTimer::singleShot(0, this, [refused] { reportError(refused); });
        else
            reportError(refused);
        return false;
    }
    if (!link_->write(*value))
        return false;
    setModified(false);
    return true;
}

void DbLineEdit::setNumberRule(const NumberRule &rule)
{
    rule_ = rule;
    showField();
}

QString DbLineEdit::fieldText(bool editing) const
{
    if (rule_.scale != 1)
        if (const auto field = link_->field(); field && db::isNumericType(field->def().type))
            return scaledText(field->def(), link_->value(), rule_, editing);
    return editing ? link_->editText() : link_->displayText();
}

void DbLineEdit::showField()
{
    setReadOnly(!link_->canModify());
    if (Bound()) {
        setText(fieldText(hasFocus()));
        // a text longer than the edit shows its beginning, not its last letters
        if (!hasFocus())
            setCursorPosition(0);
    }
}

bool DbLineEdit::Bound() const { return !link_->fieldName().isEmpty(); }

bool DbLineEdit::numberField() const
{
    const auto field = link_->field();
    return field && db::isNumericType(field->def().type);
}

void DbLineEdit::focusInEvent(QFocusEvent *event)
{
    // A number is replaced, not added to: its whole text is selected however the focus came,
    // a click's selection when the button is released (the click would place the cursor).
    const bool numero = !isModified() && numberField();
    const bool mouse = event->reason() == Qt::MouseFocusReason;
    if (!isModified() && Bound()) {
        setText(fieldText(true));
        if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason || (numero && !mouse))
            selectAll();
    }
    QLineEdit::focusInEvent(event);
    selectOnRelease_ = numero && mouse;
}

void DbLineEdit::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (selectOnRelease_ && !hasSelectedText())
        selectAll();
    selectOnRelease_ = false;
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
