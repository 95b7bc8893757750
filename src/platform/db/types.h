#pragma once
// Field and index definitions of the tables, as the program declares them and reads them back.

#include <QString>
#include <QStringList>
#include <vector>

namespace db {

// The codes are those of the original dataset model, kept so that type numbers stored
// or compared by callers keep their meaning.
enum class FieldType {
    Unknown = 0,
    String = 1,    // size: maximum length in characters
    SmallInt = 2,
    Integer = 3,
    Boolean = 5,
    Float = 6,
    BCD = 8,       // size: decimals (0..4); values are rounded half away from zero
    Date = 9,
    Time = 10,
    DateTime = 11,
    AutoInc = 14,  // numbered by the engine on insert, increasing, never reused
    Blob = 15,
    Memo = 16,
    Graphic = 17,
    FmtMemo = 18,
};

struct FieldDef {
    QString name;
    FieldType type = FieldType::Unknown;
    int size = 0;
    // Only for a restructure: the existing field whose values the field takes
    // (empty: the field of the same name, if any; a field with no source starts null).
    QString origin;

    bool operator==(const FieldDef &o) const
    {
        return name.compare(o.name, Qt::CaseInsensitive) == 0 && type == o.type && size == o.size;
    }
};

struct IndexDef {
    QString name;        // empty for the primary index
    QString fields;      // field names separated by ";", e.g. "PADRE;ORDINE;IDUNICO"
    bool primary = false;
    bool unique = false; // a primary index is always unique
    bool descending = false; // the first field sorts descending

    QStringList fieldList() const;
    bool operator==(const IndexDef &o) const;
};

// Short constructors for declarative field lists.
inline FieldDef fString(const QString &n, int size) { return {n, FieldType::String, size, {}}; }
inline FieldDef fField(const QString &n, FieldType t, int size = 0) { return {n, t, size, {}}; }

QString fieldTypeName(FieldType t);          // "String", "SmallInt", ...
FieldType fieldTypeFromName(const QString &); // inverse of fieldTypeName, case-insensitive; Unknown otherwise
bool isNumericType(FieldType t);
bool isTextType(FieldType t);               // String, Memo, FmtMemo
bool isBlobType(FieldType t);               // Blob, Graphic

// Rounds to the given decimals, halves away from zero, reading the value as the
// shortest decimal that represents it (2.675 -> 2.68).
double roundHalfAway(double value, int decimals);

} // namespace db
