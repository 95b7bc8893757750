#pragma once
// Text edit and button edit bound to a field: shows the field's display text, the edit
// text while it has the focus, and writes what was typed when the focus leaves or on Enter.
// Bound to no field (a button edit that shows what its button chose), it is read only and
// keeps the text the form gives it.

#include "platform/ui/field_link.h"
#include "platform/ui/number_input.h"

#include <QIcon>
#include <QLineEdit>

#include <functional>
#include <optional>

namespace ui {

class DbLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DbLineEdit(QWidget *parent = nullptr);

    FieldLink &link() { return *link_; }
    void bind(DataSource *source, const QString &field) { link_->bind(source, field); }

    // A button inside the edit, at its right; a null icon draws "...". Its press emits
    // buttonClicked with the button's number (0 for the first).
    QAction *addButton(const QIcon &icon = {}, const QString &toolTip = {});

    // Writes a pending edit; true when nothing was pending or the field took it. A number
    // the rule refuses is reported, and the control shows the stored value again.
    bool commit();

    // A check of the typed text before it reaches the field: the text to write (the typed one,
    // or its proper spelling), or nothing with `message` set, when the text is refused as a
    // number the rule refuses is.
    using TextCheck = std::function<std::optional<QString>(const QString &typed, QString &message)>;
    void setTextCheck(TextCheck check) { check_ = std::move(check); }

    // How a typed number is checked and how a number field is shown (see NumberRule).
    void setNumberRule(const NumberRule &rule);
    const NumberRule &numberRule() const { return rule_; }

signals:
    void buttonClicked(int button);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void showField();
    QString fieldText(bool editing) const;
    bool numberField() const;
    bool Bound() const;  // to a field, reachable or not
    FieldLink *link_;
    NumberRule rule_;
    TextCheck check_;
    int buttons_ = 0;
    bool selectOnRelease_ = false;  // focused by a click: the whole number, unless a part was dragged
};

} // namespace ui
