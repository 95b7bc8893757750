#pragma once
// A check box bound to a field: Boolean by default, or any two values (setValues).
// A click is written (and posted) at once.

#include "platform/ui/field_link.h"

#include <QCheckBox>
#include <functional>

namespace ui {

class DbCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit DbCheckBox(QWidget *parent = nullptr);
    explicit DbCheckBox(const QString &text, QWidget *parent = nullptr);

    FieldLink &link() { return *link_; }
    void bind(DataSource *source, const QString &field) { link_->bind(source, field); }
    void setValues(const QVariant &checked, const QVariant &unchecked);
    // Asked before a click is written, with the state clicked: false keeps the field as it
    // was (and the box shows it again).
    void setValidator(std::function<bool(bool checked)> validator) { validator_ = std::move(validator); }

private:
    void showField();
    FieldLink *link_;
    QVariant checked_ = true, unchecked_ = false;
    std::function<bool(bool)> validator_;
};

} // namespace ui
