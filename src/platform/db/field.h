#pragma once
// A handle on one field of a cursor's record buffer.

#include "platform/db/types.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>

namespace db {

class Table;

class Field {
public:
    Field(Table *table, int index) : table_(table), index_(index) {}

    const QString &name() const;
    FieldType type() const;
    int size() const;
    const FieldDef &def() const;
    int index() const { return index_; }
    Table &table() const { return *table_; }

    bool isNull() const;
    QVariant value() const;           // null QVariant when null
    // The value the field had when the current edit began (the stored row's), before any
    // assignment of this edit; null in an insert; the value itself outside an edit.
    QVariant oldValue() const;
    qint64 asInteger() const;         // 0 when null
    double asDouble() const;          // 0 when null; BCD rounded to its decimals
    bool asBool() const;              // false when null
    QString asString() const;         // "" when null; numbers with "." as decimal separator
    QDate asDate() const;
    QDateTime asDateTime() const;
    QTime asTime() const;
    QByteArray asBytes() const;

    // Assignments need the cursor in edit or insert state; a value that the field's type
    // cannot hold throws. The field's change handler runs after the value is set.
    void setValue(const QVariant &v) const;
    void setInteger(qint64 v) const { setValue(QVariant(v)); }
    void setDouble(double v) const { setValue(QVariant(v)); }
    void setBool(bool v) const { setValue(QVariant(v)); }
    void setString(const QString &v) const { setValue(QVariant(v)); }
    void setDate(const QDate &v) const { setValue(QVariant(v)); }
    void setDateTime(const QDateTime &v) const { setValue(QVariant(v)); }
    void setBytes(const QByteArray &v) const { setValue(QVariant(v)); }
    void clear() const { setValue(QVariant()); }

    // The text shown for the field (its display handler, if any) or the text to edit.
    QString displayText() const;
    QString editText() const;

private:
    Table *table_;
    int index_;
};

} // namespace db
