#pragma once
// Filter expressions over a row's fields, turned into an SQL condition whose values are
// all bound parameters:
//   comparisons (= <> != < > <= >=), AND, OR, NOT, parentheses, + - * /,
//   bare Boolean fields, 'quoted texts' ('' for a quote), numbers, TRUE, FALSE, NULL,
//   UPPER(x), LOWER(x), x [NOT] LIKE 'pattern', x [NOT] IN (a, b), x IS [NOT] NULL,
//   x BETWEEN a AND b; field names plain or in "double quotes" or [brackets].

#include "platform/db/types.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

namespace db {

struct FilterNode;

class FilterExpression {
public:
    // Parses the text; throws db::Error naming the text when it does not parse.
    static FilterExpression parse(const QString &text);
    // The SQL condition for a table with these fields; throws when a field is unknown.
    QString toSql(const std::vector<FieldDef> &fields, const QString &table, QVariantList &params) const;
    const QString &text() const { return text_; }
    QStringList fieldNames() const;  // the fields the expression reads, as written
    bool empty() const { return !root_; }

private:
    QString text_;
    std::shared_ptr<FilterNode> root_;
};

// A text as a filter literal: 'O''Neil'. Callers build filters with it.
QString filterQuote(const QString &text);

} // namespace db
