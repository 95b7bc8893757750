#pragma once
// Conversions between the values callers assign or read and the stored form of a field.

#include "platform/db/types.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>

namespace db {

// The stored form of a value assigned to the field (texts cut to the size, BCD rounded,
// dates as ISO text, Booleans as 0/1, "" as null for non-text fields); throws db::Error
// naming the table and field when the value does not fit the type.
QVariant toFieldStorage(const FieldDef &f, const QString &table, const QVariant &v);
// Whether writing the stored form `b` over the stored `a` would store the same value: a column
// of numeric affinity keeps 5.0 as the integer 5, so numbers compare by value.
bool sameStored(const QVariant &a, const QVariant &b);

// `to = from` for stored values: a number goes into a number already there in place.
inline void assignStored(QVariant &to, const QVariant &from)
{
    switch (from.typeId()) {
    case QMetaType::Double: to.setValue(*static_cast<const double *>(from.constData())); return;
    case QMetaType::LongLong: to.setValue(*static_cast<const qlonglong *>(from.constData())); return;
    default: to = from;
    }
}

// What a column of the affinity ('I', 'T', 'B', 'R' or 'N') gives back for the stored form `v`
// written into it: `v` becomes that value. False when that is not sure, and `v` is left as it was.
bool readBackAs(char affinity, QVariant &v);

// A number typed or stored as text: "," or "." as the decimal separator, no grouping.
bool parseNumberText(const QString &text, double &out);

qint64 storedToInteger(const FieldDef &f, const QVariant &v);
double storedToOtherDouble(const FieldDef &f, const QVariant &v);
// A stored number as most are read: a real or an integer, zero without rounding.
inline double storedToDouble(const FieldDef &f, const QVariant &v)
{
    double d;
    if (v.typeId() == QMetaType::Double)
        d = *static_cast<const double *>(v.constData());
    else if (v.typeId() == QMetaType::LongLong)
        d = double(*static_cast<const qlonglong *>(v.constData()));
    else
        return storedToOtherDouble(f, v);
    return f.type == FieldType::BCD && d != 0 ? roundHalfAway(d, f.size) : d;
}
bool storedToBool(const QVariant &v);
QString storedToString(const FieldDef &f, const QVariant &v);
QDate storedToDate(const QVariant &v);
QDateTime storedToDateTime(const QVariant &v);
QTime storedToTime(const QVariant &v);
QVariant storedToValue(const FieldDef &f, const QVariant &v);  // typed QVariant (qint64, double, bool, QString, QDate ...)

// Default texts of a field without a text handler: Italian numbers and dates for display.
QString defaultText(const FieldDef &f, const QVariant &stored, bool display);

} // namespace db
