#pragma once
// A spin edit bound to an integer field: typed values are written when the focus leaves or
// on Enter, arrow steps at once.

#include "platform/ui/field_link.h"

#include <QSpinBox>

namespace ui {

class DbSpinEdit : public QSpinBox {
    Q_OBJECT
public:
    explicit DbSpinEdit(QWidget *parent = nullptr);

    FieldLink &link() { return *link_; }
    void bind(DataSource *source, const QString &field) { link_->bind(source, field); }
    bool commit();
    void stepBy(int steps) override;

private:
    void showField();
    FieldLink *link_;
    bool showing_ = false;
    bool edited_ = false;  // the user changed the value since it was shown
};

} // namespace ui
