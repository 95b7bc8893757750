#pragma once
// A combo box bound to a field. Its lines carry a value, a text and an optional image; the
// field takes the value of the chosen line. Three ways to fill it:
//   setTextItems   the combo storing text: each line's value is its text;
//   addItem        the image combo: value, text and image of each line;
//   setLookup      the lookup combo: one line per row of a list table, the key field as
//                  value and the list field as text (follows the list table's changes).
// An editable combo also stores a typed text that matches no line.

#include "platform/ui/field_link.h"

#include <QComboBox>
#include <QIcon>
#include <QPointer>

namespace ui {

class DbComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit DbComboBox(QWidget *parent = nullptr);

    FieldLink &link() { return *link_; }
    void bind(DataSource *source, const QString &field) { link_->bind(source, field); }

    void setTextItems(const QStringList &texts);
    void addItem(const QVariant &value, const QString &text, const QIcon &icon = {});
    void clearItems();
    void setLookup(DataSource *list, const QString &keyField, const QString &listField);

    int findValue(const QVariant &value) const;  // -1 when no line has it
    QVariant currentValue() const;
    bool commit();  // writes a typed text of an editable combo

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    void showField();
    void fillLookup();
    FieldLink *link_;
    QPointer<DataSource> lookup_;
    QString lookupKey_, lookupList_;
    bool filling_ = false;
};

} // namespace ui
