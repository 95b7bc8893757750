#include "platform/ui/db_spin_edit.h"

namespace ui {

DbSpinEdit::DbSpinEdit(QWidget *parent)
    : QSpinBox(parent), link_(new FieldLink(this, [this] { showField(); }, [this] { commit(); }))
{
    setRange(-1000000000, 1000000000);
    connect(this, &QSpinBox::editingFinished, this, [this] { commit(); });
    connect(this, &QSpinBox::valueChanged, this, [this] { edited_ = edited_ || !showing_; });
    showField();
}

// Only a value the user changed is written: a null field shows 0, and every post asks the
// controls to commit, so comparing with the field would write 0 into it.
bool DbSpinEdit::commit()
{
    if (showing_ || !edited_ || !link_->canModify())
        return true;
    const QVariant stored = link_->value();
    if (!stored.isNull() && stored.toLongLong() == value()) {
        edited_ = false;
        return true;
    }
    if (link_->write(value()))
        return true;  // the link rereads the control
    showField();
    return false;
}

void DbSpinEdit::stepBy(int steps)
{
    if (!link_->canModify())
        return;
    QSpinBox::stepBy(steps);
    commit();
}

void DbSpinEdit::showField()
{
    showing_ = true;
    setReadOnly(!link_->canModify());
    setValue(int(link_->value().toLongLong()));
    edited_ = false;
    showing_ = false;
}

} // namespace ui
