#pragma once
// What the sources of the cursor share and no user of it needs: a compiled filter and the
// short lists of recently made statements.

#include "platform/db/table.h"

#include "platform/db/filter.h"
#include "platform/db/values.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace db {

struct Table::Compiled {
    QString text;
    FilterExpression expression;
    QStringList fields;  // read by the expression
    // The condition for the table's fields as they were when it was made, and its values.
    std::shared_ptr<const TableShape> sqlShape;
    QString sql;
    QVariantList params;

    // Throws when a field is unknown.
    void makeSql(const std::shared_ptr<const TableShape> &shape, const QString &table)
    {
        if (sqlShape == shape)
            return;
        QVariantList values;
        sql = expression.toSql(shape->fields, table, values);
        params = std::move(values);
        sqlShape = shape;
    }
};

namespace table_detail {
// Keeps `item` among the few recent ones of `list`, the oldest giving way.
template <typename T>
typename std::vector<T>::iterator Remember(std::vector<T> &list, size_t &next, T item)
{
    constexpr size_t kKept = 8;
    if (list.size() < kKept) {
        list.push_back(std::move(item));
        return list.end() - 1;
    }
    const size_t at = next;
    next = (next + 1) % kKept;
    list[at] = std::move(item);
    return list.begin() + qsizetype(at);
}

// The key of a statement kept by set of fields: `kind`, then the fields' positions, as bytes.
inline std::string FieldSetKey(int kind, const std::vector<int> &fields)
{
    std::string key(sizeof(int) * (fields.size() + 1), '\0');
    std::memcpy(key.data(), &kind, sizeof(int));
    if (!fields.empty())
        std::memcpy(key.data() + sizeof(int), fields.data(), sizeof(int) * fields.size());
    return key;
}

constexpr size_t kMaxKeptValues = 4'000'000;  // of a table: about 64 MB; the rows beyond are read again

// Keeps, for the calculation that keeps rows, `value(c)` as what row `rowid` holds in `fields[c]`.
template <typename Value>
void Keep(Database::KeptRows *kept, qint64 rowid, const std::vector<int> &fields, const Value &value)
{
    if (!kept || (kept->rows.size() * kept->fields >= kMaxKeptValues && !kept->rows.count(rowid)))
        return;
    Database::KeptRow &r = kept->rows[rowid];
    if (r.values.empty()) {
        r.values.resize(kept->fields);
        r.known.assign(kept->fields, 0);
    }
    for (size_t c = 0; c < fields.size(); ++c) {
        const size_t f = size_t(fields[c]);
        assignStored(r.values[f], value(c));
        r.known[f] = 1;
    }
}
} // namespace table_detail

} // namespace db
