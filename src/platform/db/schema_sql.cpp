/*
 * Translates field and index definitions into the SQL that SQLite stores and back again, and
 * builds the statement that copies rows when a table changes form. declaredType() writes the type
 * words that fieldFromDeclared() reads, and indexSqlName() writes the names that parseIndexName()
 * reads, so each pair has to change together. The functions keep no state and run no SQL
 * themselves: they return text or definitions, and throw db::Error for a definition that cannot be
 * written.
 */
#include "platform/db/schema_sql.h"

#include "platform/db/database.h"
#include "platform/db/error.h"

#include <QHash>
#include <QSet>

#include <climits>
#include <cstring>

namespace db {

// The pointer leads into `fields` and holds only while that vector is unchanged; null means no
// such field. The first match wins.
const FieldDef *findDef(const std::vector<FieldDef> &fields, const QString &name)
{
    for (const auto &f : fields)
        if (f.name.compare(name, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

QString declaredType(const FieldDef &f)
{
    // `size` is a length for String and a number of decimals for BCD. FMTTEXT and GRAPHIC_BLOB are
    // words of this layer, but since they contain TEXT and BLOB, SQLite stores such columns as it
    // does those types. The key must read exactly INTEGER PRIMARY KEY for SQLite to make it the
    // rowid.
    switch (f.type) {
    case FieldType::String: return QStringLiteral("VARCHAR(%1)").arg(f.size);
    case FieldType::SmallInt: return QStringLiteral("SMALLINT");
    case FieldType::Integer: return QStringLiteral("INTEGER");
    case FieldType::Boolean: return QStringLiteral("BOOLEAN");
    case FieldType::Float: return QStringLiteral("FLOAT");
    case FieldType::BCD: return QStringLiteral("BCD(%1)").arg(f.size);
    case FieldType::Date: return QStringLiteral("DATE");
    case FieldType::Time: return QStringLiteral("TIME");
    case FieldType::DateTime: return QStringLiteral("DATETIME");
    case FieldType::AutoInc: return QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    case FieldType::Memo: return QStringLiteral("TEXT");
    case FieldType::FmtMemo: return QStringLiteral("FMTTEXT");
    case FieldType::Blob: return QStringLiteral("BLOB");
    case FieldType::Graphic: return QStringLiteral("GRAPHIC_BLOB");
    case FieldType::Unknown: break;
    }
    throw Error(QStringLiteral("Tipo non valido per il campo \"%1\"").arg(f.name), Error::Kind::Field);
}

namespace {

// Works on ASCII alone, whatever the locale; the bytes of other UTF-8 characters pass unchanged.
char upperAscii(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

// `word` (upper case) occurs in `text`, letters compared without case.
bool containsWord(QByteArrayView text, const char *word)
{
    // Finds the letters anywhere, not just as a separate word: INT is found in "SMALLINT" and in
    // "POINT". A text shorter than the word never enters the loop.
    const qsizetype n = qsizetype(std::strlen(word));
    for (qsizetype at = 0; at + n <= text.size(); ++at) {
        qsizetype k = 0;
        while (k < n && upperAscii(text[at + k]) == word[k])
            ++k;
        if (k == n)
            return true;
    }
    return false;
}

} // namespace

// Reads one word and, if present, one number in brackets, and ignores what follows. "varchar ( 30
// )" gives String of size 30, while "DECIMAL(10,2)" gives Unknown, as its word is not one of this
// layer's. The caller must check for Unknown, since nothing is thrown.
FieldDef fieldFromDeclared(const QString &name, QByteArrayView declared, bool primaryKey)
{
    // The leading word of the declared type, in upper case, and the number in brackets after it.
    qsizetype at = 0;
    const qsizetype n = declared.size();
    // False past the end of the text, so the loops that use it need no bounds check of their own.
    const auto space = [&](qsizetype i) { return i < n && (declared[i] == ' ' || (declared[i] >= '\t' && declared[i] <= '\r')); };
    while (space(at))
        ++at;
    // Room for 15 letters and the terminator; the longest known word, GRAPHIC_BLOB, has 12. A
    // longer word sets tooLong and comes out as Unknown instead of being matched by its beginning.
    char base[16];
    int length = 0;
    bool tooLong = false;
    for (; at < n; ++at) {
        const char c = upperAscii(declared[at]);
        if (!((c >= 'A' && c <= 'Z') || c == '_'))
            break;
        if (length < int(sizeof base) - 1)
            base[length++] = c;
        else
            tooLong = true;
    }
    base[length] = '\0';
    int size = 0;
    qsizetype after = at;
    while (space(after))
        ++after;
    if (after < n && declared[after] == '(') {
        qsizetype d = after + 1;
        while (space(d))
            ++d;
        qsizetype digits = d;
        // 2147483647 is still accepted, 2147483648 sets overflow. The value then goes back to 0 at
        // each digit, so that a long run of digits cannot overflow it as well, while the scan goes
        // on to the bracket.
        long long value = 0;
        bool overflow = false;
        while (digits < n && declared[digits] >= '0' && declared[digits] <= '9') {
            value = value * 10 + (declared[digits] - '0');
            overflow = overflow || value > INT_MAX;
            if (overflow)
                value = 0;
            ++digits;
        }
        qsizetype close = digits;
        while (space(close))
            ++close;
        // The size counts only when digits are followed directly, spaces aside, by the closing
        // bracket: "VARCHAR()", "VARCHAR(30" and "BCD(10,2)" all keep their type with size 0.
        if (digits > d && close < n && declared[close] == ')' && !overflow)
            size = int(value);
    }
    FieldDef f{name, FieldType::Unknown, 0, {}};
    if (tooLong || length == 0)
        return f;
    // Whole words are compared, so "INT" is not taken for INTEGER. The primary key has to be told
    // by the caller, because SQLite reports the declared type of such a column as INTEGER alone.
    const QByteArrayView b(base, length);
    if (b == "VARCHAR") { f.type = FieldType::String; f.size = size; }
    else if (b == "SMALLINT") f.type = FieldType::SmallInt;
    else if (b == "INTEGER") f.type = primaryKey ? FieldType::AutoInc : FieldType::Integer;
    else if (b == "BOOLEAN") f.type = FieldType::Boolean;
    else if (b == "FLOAT") f.type = FieldType::Float;
    else if (b == "BCD") { f.type = FieldType::BCD; f.size = size; }
    else if (b == "DATE") f.type = FieldType::Date;
    else if (b == "TIME") f.type = FieldType::Time;
    else if (b == "DATETIME") f.type = FieldType::DateTime;
    else if (b == "TEXT") f.type = FieldType::Memo;
    else if (b == "FMTTEXT") f.type = FieldType::FmtMemo;
    else if (b == "BLOB") f.type = FieldType::Blob;
    else if (b == "GRAPHIC_BLOB") f.type = FieldType::Graphic;
    return f;
}

FieldDef fieldFromDeclared(const QString &name, const QString &declared, bool primaryKey)
{
    // The temporary UTF-8 bytes live until the call returns, and the result keeps no view of them.
    return fieldFromDeclared(name, QByteArrayView(declared.toUtf8()), primaryKey);
}

// The first rule that matches decides, so the order must stay: "FLOATING POINT" is 'I' because of
// the INT in POINT, though it also contains FLOA. Of this layer's own words, BOOLEAN, DATE and
// BCD(2) match none and give 'N'.
char columnAffinity(QByteArrayView declared)
{
    // SQLite's rules, in their order.
    if (containsWord(declared, "INT"))
        return 'I';
    if (containsWord(declared, "CHAR") || containsWord(declared, "CLOB") || containsWord(declared, "TEXT"))
        return 'T';
    if (containsWord(declared, "BLOB") || QByteArrayView(declared).trimmed().isEmpty())
        return 'B';
    if (containsWord(declared, "REAL") || containsWord(declared, "FLOA") || containsWord(declared, "DOUB"))
        return 'R';
    return 'N';
}

char columnAffinity(const QString &declared) { return columnAffinity(QByteArrayView(declared.toUtf8())); }

// `sqlName` goes into the statement as it stands and must already be quoted; `table` serves only
// the messages.
QString createTableSql(const QString &sqlName, const QString &table, const std::vector<FieldDef> &fields)
{
    if (fields.empty())
        throw Error(QStringLiteral("La tabella \"%1\" non ha campi").arg(table), Error::Kind::Field);
    QStringList cols;
    QSet<QString> names;  // folded, as SQLite compares column names
    names.reserve(qsizetype(fields.size()));
    int autoIncs = 0;
    for (const auto &f : fields) {
        if (f.name.trimmed().isEmpty())
            throw Error(QStringLiteral("Campo senza nome nella tabella \"%1\"").arg(table), Error::Kind::Field);
        // A String needs a length from 1 to 8000, while 0 is valid for BCD and means no decimals.
        // What declaredType() writes for a field that passes is therefore read back with the same
        // size.
        if (f.type == FieldType::String && (f.size < 1 || f.size > 8000))
            throw Error(QStringLiteral("Dimensione %1 non valida per il campo \"%2\" della tabella \"%3\"")
                            .arg(f.size).arg(f.name, table), Error::Kind::Field);
        if (f.type == FieldType::BCD && (f.size < 0 || f.size > 20))
            throw Error(QStringLiteral("Decimali %1 non validi per il campo \"%2\" della tabella \"%3\"")
                            .arg(f.size).arg(f.name, table), Error::Kind::Field);
        autoIncs += f.type == FieldType::AutoInc;
        const QString folded = f.name.toCaseFolded();
        if (names.contains(folded))
            throw Error(QStringLiteral("Campo \"%1\" ripetuto nella tabella \"%2\"").arg(f.name, table), Error::Kind::Field);
        names.insert(folded);
        cols << quoteName(f.name) + QLatin1Char(' ') + declaredType(f);
    }
    // Each AutoInc field writes its own PRIMARY KEY, and SQLite accepts one per table.
    if (autoIncs > 1)
        throw Error(QStringLiteral("La tabella \"%1\" ha più di un campo autoincrementale").arg(table), Error::Kind::Field);
    // Both texts are passed in one arg() call, so a "%2" inside a field name is not taken for a
    // placeholder.
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(sqlName, cols.join(QStringLiteral(", ")));
}

// Index names are shared by a whole schema in SQLite, so the table's name in front lets two tables
// each have an index "Nome": DATI$ix$Nome and ALTRA$ix$Nome. The marker also records whether the
// index is the primary one, which CREATE INDEX has no word for.
QString indexSqlName(const QString &table, const IndexDef &ix)
{
    return table + (ix.primary ? QStringLiteral("$pk$") : QStringLiteral("$ix$")) + ix.name;
}

// Sets only the name and the primary flag: "DATI$pk$Primary" gives Primary and true. Without a
// marker `ix` is left as it was.
bool parseIndexName(const QString &sqlIndexName, IndexDef &ix)
{
    for (const auto &[marker, primary] : {std::pair{QStringLiteral("$pk$"), true}, std::pair{QStringLiteral("$ix$"), false}}) {
        const int at = sqlIndexName.indexOf(marker);
        if (at >= 0) {
            ix.primary = primary;
            ix.name = sqlIndexName.mid(at + marker.size());
            return true;
        }
    }
    return false;
}

QString createIndexSql(const QString &schema, const QString &table, const IndexDef &ix, const std::vector<FieldDef> &fields)
{
    const QStringList names = ix.fieldList();
    if (names.isEmpty())
        throw Error(QStringLiteral("Indice \"%1\" della tabella \"%2\" senza campi").arg(ix.name, table), Error::Kind::Field);
    QStringList cols;
    for (int i = 0; i < names.size(); ++i) {
        const FieldDef *f = findDef(fields, names[i]);
        if (!f)
            throw Error(QStringLiteral("Il campo \"%1\" dell'indice \"%2\" non esiste nella tabella \"%3\"")
                            .arg(names[i], ix.name, table), Error::Kind::Field);
        // The field is written with the table's spelling, not the index's. Descending applies to
        // the first field alone.
        cols << quoteName(f->name) + (i == 0 && ix.descending ? QStringLiteral(" DESC") : QString());
    }
    // SQLite wants the schema before the index name and none after ON. `schema` must come already
    // quoted. A primary index is made unique even when its unique flag is off.
    return QStringLiteral("CREATE %1INDEX %2.%3 ON %4 (%5)")
        .arg(ix.primary || ix.unique ? QStringLiteral("UNIQUE ") : QString(), schema,
             quoteName(indexSqlName(table, ix)), quoteName(table), cols.join(QStringLiteral(", ")));
}

namespace {

// The value of a field, converted to a new type and size.
QString convertedValue(const QString &src, const FieldDef &from, const FieldDef &to)
{
    // `src` is an SQL expression, not a value. With the same type and no loss of size the column
    // is copied as it is: VARCHAR(30) to VARCHAR(50), or BCD(2) to BCD(4). VARCHAR(50) to
    // VARCHAR(30) goes on to be cut.
    if (from.type == to.type && !(to.type == FieldType::String && to.size < from.size)
        && !(to.type == FieldType::BCD && to.size < from.size))
        return src;
    // A text that is no number becomes null, never 0.
    const QString number = isTextType(from.type) ? QStringLiteral("qv_number(%1)").arg(src) : src;
    // qv_number and qv_round are not built into SQLite, so the statement needs a connection on
    // which they are registered. Dates, times and blobs fall to the default and are copied
    // unconverted.
    switch (to.type) {
    case FieldType::String:
        return QStringLiteral("substr(CAST(%1 AS TEXT), 1, %2)").arg(src).arg(to.size);
    case FieldType::Memo: case FieldType::FmtMemo:
        return QStringLiteral("CAST(%1 AS TEXT)").arg(src);
    case FieldType::SmallInt: case FieldType::Integer: case FieldType::AutoInc:
        // CAST alone would cut the decimals off: 2.7 has to become 3, not 2.
        return QStringLiteral("CAST(round(%1) AS INTEGER)").arg(number);
    case FieldType::Boolean:
        // Null is tested first because CASE takes a null condition as false, which would turn an
        // unknown value into 0.
        return QStringLiteral("CASE WHEN %1 IS NULL THEN NULL WHEN %1 THEN 1 ELSE 0 END").arg(src);
    case FieldType::Float:
        return QStringLiteral("CAST(%1 AS REAL)").arg(number);
    case FieldType::BCD:
        return QStringLiteral("qv_round(%1, %2)").arg(number).arg(to.size);
    default:
        return src;
    }
}

} // namespace

QString copyRowsSql(const QString &fromSql, const std::vector<FieldDef> &from, const QString &toSql,
                    const std::vector<FieldDef> &to)
{
    // With an AutoInc field the rowid and the key are the same column, so the rowid is not listed
    // on its own; the key takes its values from its source field or is numbered by SQLite.
    const bool autoInc = std::any_of(to.begin(), to.end(), [](const FieldDef &f) { return f.type == FieldType::AutoInc; });
    QStringList targets, values;
    if (!autoInc) {  // keeps the rows' insertion order
        targets << QStringLiteral("rowid");
        values << QStringLiteral("rowid");
    }
    QHash<QString, const FieldDef *> byName;  // folded names, the first of each as findDef finds it
    byName.reserve(qsizetype(from.size()));
    for (const auto &f : from)
        if (const QString k = f.name.toCaseFolded(); !byName.contains(k))
            byName.insert(k, &f);
    for (const auto &f : to) {
        // A field renamed from OLD to NEW has origin OLD, so column NEW is filled from OLD. A
        // field with no source is left out of both lists, which must stay in step, and its rows
        // hold null.
        const FieldDef *src = byName.value((f.origin.isEmpty() ? f.name : f.origin).toCaseFolded());
        if (!src)
            continue;
        targets << quoteName(f.name);
        values << convertedValue(quoteName(src->name), *src, f);
    }
    // The order matters when an AutoInc field is new: SQLite then numbers the rows 1, 2, 3 in
    // their old order.
    return QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 ORDER BY rowid")
        .arg(toSql, targets.join(','), values.join(','), fromSql);
}

std::vector<IndexDef> indexesAfterRestructure(const std::vector<IndexDef> &old, const std::vector<FieldDef> &oldFields,
                                              const std::vector<FieldDef> &newFields)
{
    (void)oldFields;
    std::vector<IndexDef> out;
    for (IndexDef ix : old) {
        QStringList mapped;
        bool ok = true;
        for (const QString &name : ix.fieldList()) {
            // The search runs to the end, so when two new fields come from the same old one, the
            // later gets the index.
            const FieldDef *hit = nullptr;
            for (const auto &f : newFields)
                if ((f.origin.isEmpty() ? f.name : f.origin).compare(name, Qt::CaseInsensitive) == 0)
                    hit = &f;
            // An index that loses one field is dropped whole: a unique index on the fields left
            // could refuse rows that were valid before. With B renamed to C, "A;B" becomes "A;C".
            if (!hit) { ok = false; break; }
            mapped << hit->name;
        }
        if (ok) {
            ix.fields = mapped.join(QLatin1Char(';'));
            out.push_back(ix);
        }
    }
    return out;
}

} // namespace db
