/*
 * Converts between the text a user sees or types and the value a field stores. typedValue parses
 * and checks the number as shown, divides it by the rule's scale and then lets the rule's range
 * judge the stored value; scaledText goes the other way with the same scale. The last two
 * functions split a label into caption and unit.
 */
#include "platform/ui/number_input.h"

#include "platform/db/values.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace ui {

namespace {

QString named(const NumberRule &rule, const db::FieldDef &field)
{
    return rule.caption.isEmpty() ? field.name : rule.caption;
}

bool integral(db::FieldType t)
{
    return t == db::FieldType::SmallInt || t == db::FieldType::Integer || t == db::FieldType::AutoInc;
}

} // namespace

std::optional<QVariant> typedValue(const db::FieldDef &field, const QString &text, const NumberRule &rule,
                                   QString &message)
{
    if (!db::isNumericType(field.type))
        return QVariant(text);
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QVariant();
    double n = 0;
    // Grouping as the field shows it ("1.200,50") is read as well as a plain number.
    QString plain = t;
    // Beside a comma, dots can only be grouping: "1.200,50" becomes "1200,50". Without a comma a
    // dot stays for the parser to judge.
    if (plain.contains(QLatin1Char(',')))
        plain.remove(QLatin1Char('.'));
    // A fraction is refused for an integer field only when unscaled; a scaled entry is divided
    // first and rounded at the end.
    if (!db::parseNumberText(plain, n) || (integral(field.type) && rule.scale == 1 && n != std::floor(n))) {
        message = QStringLiteral("Valore non valido per \"%1\"").arg(named(rule, field));
        return std::nullopt;
    }
    if (rule.positive && n <= 0) {
        message = QStringLiteral("Il valore di \"%1\" deve essere maggiore di zero").arg(named(rule, field));
        return std::nullopt;
    }
    if (rule.nonNegative && n < 0) {
        message = QStringLiteral("Il valore di \"%1\" non può essere negativo").arg(named(rule, field));
        return std::nullopt;
    }
    if (rule.scale != 1)
        n /= rule.scale;
    // Runs after the division, so the rule sees what would be stored: 97 typed at scale 100
    // arrives as 0.97.
    if (rule.range)
        if (const QString why = rule.range(n); !why.isEmpty()) {
            message = QStringLiteral("Il valore di \"%1\" deve essere %2: %3 non è ammesso")
                          .arg(named(rule, field), why, t);
            return std::nullopt;
        }
    if (integral(field.type))
        return QVariant(qlonglong(std::llround(n)));
    return QVariant(n);
}

QString scaledText(const db::FieldDef &field, const QVariant &stored, const NumberRule &rule, bool editing)
{
    if (!stored.isValid() || stored.isNull())
        return QString();
    const double v = db::storedToDouble(field, stored) * rule.scale;
    // The stored decimals less those the scale moves before the point (0,9700 is 97,00 %).
    const int shift = int(std::lround(std::log10(std::max(rule.scale, 1.0))));
    // An explicit count wins. A BCD field of size 4 at scale 100 has shift 2 and shows 2 decimals.
    const int decimals = rule.decimals >= 0 ? rule.decimals
                         : field.type == db::FieldType::BCD ? std::max(0, field.size - shift)
                                                            : 2;
    const QLocale italiano(QLocale::Italian, QLocale::Italy);
    QString s = italiano.toString(v, 'f', decimals);
    if (editing)
        s.remove(italiano.groupSeparator());
    return s;
}

QString captionWithoutUnit(const QString &label)
{
    QString s = label.trimmed();
    if (s.endsWith(QLatin1Char(':')))
        s.chop(1);
    s = s.trimmed();
    if (s.endsWith(QLatin1Char(']'))) {
        const int open = int(s.lastIndexOf(QLatin1Char('[')));
        // A label that is nothing but a bracketed unit is kept whole, so the caption does not end
        // up empty.
        if (open > 0)
            s = s.left(open).trimmed();
    }
    return s;
}

QString unitOfLabel(const QString &label)
{
    const int close = int(label.lastIndexOf(QLatin1Char(']')));
    // Searching back from the last closing bracket pairs it with the nearest opening one before
    // it.
    const int open = close > 0 ? int(label.lastIndexOf(QLatin1Char('['), close)) : -1;
    return open >= 0 ? label.mid(open + 1, close - open - 1).trimmed() : QString();
}

} // namespace ui
