#pragma once
// A date edit bound to a date field, in the form "dd/MM/yyyy"; a null date shows blank.

#include "platform/ui/field_link.h"

#include <QDateEdit>

namespace ui {

class DbDateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit DbDateEdit(QWidget *parent = nullptr);

    FieldLink &link() { return *link_; }
    void bind(DataSource *source, const QString &field) { link_->bind(source, field); }
    bool commit();
    // The date that stands for "no date": the edit shows it blank and writes a null.
    static QDate blankDate() { return QDate(1753, 1, 1); }

private:
    void showField();
    FieldLink *link_;
    bool showing_ = false;
};

} // namespace ui
