/*
 * Reads an expected table layout from a text file and compares it with what a database reports.
 * Both sides are turned into short texts, and the comparison walks them position by position, so
 * the order of fields and indexes counts as much as their content. The result is a gtest assertion
 * naming the first difference, while a golden file that is missing or malformed throws instead of
 * failing a comparison.
 */
#include "golden.h"

#include <QFile>
#include <QTextStream>

#include <stdexcept>

namespace {

// QV_TEST_DATA must name the root of the test data. When it is not set the path starts at
// /project, and readGolden throws with that path in its message if no file is there.
QString dataPath(const QString &name)
{
    return qEnvironmentVariable("QV_TEST_DATA") + QStringLiteral("/project/schema/data/") + name
           + QStringLiteral(".txt");
}

QString describe(const db::FieldDef &f)
{
    return QStringLiteral("%1;%2;%3").arg(f.name, db::fieldTypeName(f.type)).arg(f.size);
}

// A primary index is written as primary without unique, so the two never appear together; a
// primary descending one gives "primary,descending".
QString describe(const db::IndexDef &i)
{
    QStringList options;
    if (i.primary)
        options << QStringLiteral("primary");
    else if (i.unique)
        options << QStringLiteral("unique");
    if (i.descending)
        options << QStringLiteral("descending");
    return QStringLiteral("%1|%2|%3").arg(i.name, i.fields, options.join(u','));
}

template <class T>
testing::AssertionResult compareLists(const char *what, const std::vector<T> &actual,
                                      const std::vector<T> &expected)
{
    // Going up to the longer list reports surplus and missing entries as well: with 3 fields got
    // and 2 expected, the third is shown against (none).
    const size_t n = std::max(actual.size(), expected.size());
    for (size_t i = 0; i < n; ++i) {
        const QString a = i < actual.size() ? describe(actual[i]) : QStringLiteral("(none)");
        const QString e = i < expected.size() ? describe(expected[i]) : QStringLiteral("(none)");
        if (a != e)
            return testing::AssertionFailure()
                   << what << " " << i + 1 << ": got " << a.toStdString() << ", expected "
                   << e.toStdString() << " (" << actual.size() << " got, " << expected.size()
                   << " expected)";
    }
    return testing::AssertionSuccess();
}

} // namespace

GoldenLayout readGolden(const QString &name)
{
    QFile file(dataPath(name));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("missing golden file " + file.fileName().toStdString());
    GoldenLayout golden;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty())
            continue;
        // Index lines are split at the bar and must be taken out before the field check below,
        // which wants three parts split at semicolons.
        if (line.startsWith(QStringLiteral("INDEX|"))) {
            const QStringList p = line.split(u'|');
            db::IndexDef index;
            index.name = p.value(1);
            index.fields = p.value(2);
            const QStringList options = p.value(3).split(u',', Qt::SkipEmptyParts);
            index.primary = options.contains(QStringLiteral("primary"));
            index.unique = index.primary || options.contains(QStringLiteral("unique"));
            index.descending = options.contains(QStringLiteral("descending"));
            golden.indexes.push_back(index);
            continue;
        }
        const QStringList p = line.split(u';');
        if (p.size() != 3 || db::fieldTypeFromName(p[1]) == db::FieldType::Unknown)
            throw std::runtime_error("bad golden line " + line.toStdString());
        golden.fields.push_back(db::fField(p[0], db::fieldTypeFromName(p[1]), p[2].toInt()));
    }
    return golden;
}

testing::AssertionResult matchesGolden(const db::Database &database, const QString &table,
                                       const GoldenLayout &golden)
{
    if (!database.tableExists(table))
        return testing::AssertionFailure() << "no table " << table.toStdString();
    auto fields = compareLists("field", database.fieldDefs(table), golden.fields);
    if (!fields)
        return fields;
    auto indexes = database.indexDefs(table);
    for (db::IndexDef &i : indexes)
        i.unique = i.unique || i.primary;  // a primary index is unique whatever it reports
    return compareLists("index", indexes, golden.indexes);
}
