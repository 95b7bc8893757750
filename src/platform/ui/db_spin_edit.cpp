#include "platform/ui/db_spin_edit.h"

namespace ui {

DbSpinEdit::DbSpinEdit(QWidget *parent)
    : QSpinBox(parent), link_(new FieldLink(this, [this] { showField(); }, [this] { commit(); }))
{
    setRange(-1000000000, 1000000000);
    connect(this, &QSpinBox::editingFinished, this, [this] { commit(); });
    showField();
}

bool DbSpinEdit::commit()
{
    if (showing_ || !link_->canModify())
        return true;
    const QVariant stored = link_->value();
    if (!stored.isNull() && stored.toLongLong() == value())
        return true;
    if (link_->write(value()))
        return true;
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
    showing_ = false;
}

} // namespace ui
