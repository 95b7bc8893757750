#pragma once
// A memo bound to a text field: writes its text when the focus leaves (or at commit()); Tab leaves
// it for the next field.

#include "platform/ui/field_link.h"

#include <QPlainTextEdit>

namespace ui {

class DbMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit DbMemo(QWidget *parent = nullptr);

    FieldLink &link() { return *link_; }
    void bind(DataSource *source, const QString &field) { link_->bind(source, field); }

    // Without line breaks, Enter inserts nothing and pasted line breaks become blanks.
    void setAcceptLineBreaks(bool on) { lineBreaks_ = on; }
    bool acceptLineBreaks() const { return lineBreaks_; }

    bool commit();  // true when nothing was pending or the field took the text

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    void showField();
    FieldLink *link_;
    bool lineBreaks_ = true;
};

} // namespace ui
