#include "platform/ui/db_combo_box.h"

#include "platform/db/values.h"

#include <QLineEdit>

namespace ui {

DbComboBox::DbComboBox(QWidget *parent)
    : QComboBox(parent), link_(new FieldLink(this, [this] { showField(); }, [this] { commit(); }))
{
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (filling_ || index < 0)
            return;
        if (!link_->canModify() || !link_->write(itemData(index)))
            showField();
    });
    showField();
}

void DbComboBox::setTextItems(const QStringList &texts)
{
    clearItems();
    for (const QString &t : texts)
        addItem(t, t);
}

void DbComboBox::addItem(const QVariant &value, const QString &text, const QIcon &icon)
{
    filling_ = true;
    QComboBox::addItem(icon, text, value);
    filling_ = false;
    showField();
}

void DbComboBox::clearItems()
{
    filling_ = true;
    clear();
    filling_ = false;
}

void DbComboBox::setLookup(DataSource *list, const QString &keyField, const QString &listField)
{
    if (lookup_)
        disconnect(lookup_, nullptr, this, nullptr);
    lookup_ = list;
    lookupKey_ = keyField;
    lookupList_ = listField;
    if (lookup_) {
        connect(lookup_, &DataSource::dataChanged, this, &DbComboBox::fillLookup);
        connect(lookup_, &DataSource::tableChanged, this, &DbComboBox::fillLookup);
    }
    fillLookup();
}

void DbComboBox::fillLookup()
{
    clearItems();
    db::Table *t = lookup_ ? lookup_->table() : nullptr;
    if (!t || !t->active())
        return;
    const int key = t->fieldIndex(lookupKey_);
    const int text = t->fieldIndex(lookupList_);
    if (key < 0 || text < 0)
        return;
    const db::FieldDef &keyDef = t->fieldDefs()[size_t(key)];
    const db::FieldDef &textDef = t->fieldDefs()[size_t(text)];
    filling_ = true;
    for (int row = 0, n = t->recordCount(); row < n; ++row)
        QComboBox::addItem(db::defaultText(textDef, t->valueAt(row, text), true),
                           db::storedToValue(keyDef, t->valueAt(row, key)));
    filling_ = false;
    showField();
}

int DbComboBox::findValue(const QVariant &value) const
{
    for (int i = 0; i < count(); ++i)
        if (sameValue(itemData(i), value))
            return i;
    return -1;
}

QVariant DbComboBox::currentValue() const { return currentIndex() < 0 ? QVariant() : itemData(currentIndex()); }

bool DbComboBox::commit()
{
    if (!isEditable() || !lineEdit()->isModified() || !link_->canModify())
        return true;
    const QString typed = currentText();
    const int line = findText(typed, Qt::MatchExactly);
    if (!link_->write(line >= 0 ? itemData(line) : QVariant(typed)))
        return false;
    lineEdit()->setModified(false);
    return true;
}

void DbComboBox::focusOutEvent(QFocusEvent *event)
{
    QComboBox::focusOutEvent(event);
    commit();
}

void DbComboBox::showField()
{
    filling_ = true;
    const QVariant v = link_->value();
    const int line = findValue(v);
    setCurrentIndex(line);
    if (line < 0 && isEditable())
        setEditText(link_->displayText());
    if (isEditable())
        lineEdit()->setModified(false);
    filling_ = false;
}

} // namespace ui
