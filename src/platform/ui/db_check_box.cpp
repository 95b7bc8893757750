#include "platform/ui/db_check_box.h"

namespace ui {

DbCheckBox::DbCheckBox(QWidget *parent) : DbCheckBox(QString(), parent) {}

DbCheckBox::DbCheckBox(const QString &text, QWidget *parent)
    : QCheckBox(text, parent), link_(new FieldLink(this, [this] { showField(); }))
{
    connect(this, &QCheckBox::clicked, this, [this](bool on) {
        if (!link_->canModify() || (validator_ && !validator_(on)) || !link_->write(on ? checked_ : unchecked_))
            showField();
    });
    showField();
}

void DbCheckBox::setValues(const QVariant &checked, const QVariant &unchecked)
{
    checked_ = checked;
    unchecked_ = unchecked;
    showField();
}

void DbCheckBox::showField()
{
    const QVariant v = link_->value();
    // A Boolean field compares as a Boolean, so that a null reads as unchecked.
    const bool on = link_->fieldType() == db::FieldType::Boolean && checked_.typeId() == QMetaType::Bool
                        ? v.toBool() == checked_.toBool() && !v.isNull()
                        : sameValue(v, checked_);
    setChecked(on);
}

} // namespace ui
