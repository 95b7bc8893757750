#include "platform/ui/db_date_edit.h"

#include <QCalendarWidget>

namespace ui {

DbDateEdit::DbDateEdit(QWidget *parent)
    : QDateEdit(parent), link_(new FieldLink(this, [this] { showField(); }, [this] { commit(); }))
{
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setCalendarPopup(true);
    setMinimumDate(blankDate());
    setSpecialValueText(QStringLiteral(" "));
    connect(this, &QDateEdit::editingFinished, this, [this] { commit(); });
    connect(this, &QDateEdit::dateChanged, this, [this] {
        if (calendarWidget() && calendarWidget()->isVisible())
            commit();
    });
    showField();
}

bool DbDateEdit::commit()
{
    if (showing_ || !link_->canModify())
        return true;
    const QDate shown = date() == blankDate() ? QDate() : date();
    const auto f = link_->field();
    if (f && f->asDate() == shown)
        return true;
    if (link_->write(shown.isValid() ? QVariant(shown) : QVariant()))
        return true;
    showField();
    return false;
}

void DbDateEdit::showField()
{
    showing_ = true;
    setReadOnly(!link_->canModify());
    const auto f = link_->field();
    const QDate d = f ? f->asDate() : QDate();
    setDate(d.isValid() ? d : blankDate());
    showing_ = false;
}

} // namespace ui
