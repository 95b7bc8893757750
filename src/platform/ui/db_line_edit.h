#pragma once
// Text edit and button edit bound to a field: shows the field's display text, the edit
// text while it has the focus, and writes what was typed when the focus leaves or on Enter.

#include "platform/ui/field_link.h"

#include <QIcon>
#include <QLineEdit>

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

    // Writes a pending edit; true when nothing was pending or the field took it.
    bool commit();

signals:
    void buttonClicked(int button);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showField();
    FieldLink *link_;
    int buttons_ = 0;
};

} // namespace ui
