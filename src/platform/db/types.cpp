#include "platform/db/types.h"

#include <QRegularExpression>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace db {

QStringList IndexDef::fieldList() const
{
    QStringList out;
    for (const QString &f : fields.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        out << f.trimmed();
    return out;
}

bool IndexDef::operator==(const IndexDef &o) const
{
    return name.compare(o.name, Qt::CaseInsensitive) == 0
        && fieldList().join(';').compare(o.fieldList().join(';'), Qt::CaseInsensitive) == 0
        && primary == o.primary && (unique || primary) == (o.unique || o.primary) && descending == o.descending;
}

namespace {
struct TypeName { FieldType type; const char *name; };
constexpr TypeName kTypeNames[] = {
    {FieldType::String, "String"},   {FieldType::SmallInt, "SmallInt"}, {FieldType::Integer, "Integer"},
    {FieldType::Boolean, "Boolean"}, {FieldType::Float, "Float"},       {FieldType::BCD, "BCD"},
    {FieldType::Date, "Date"},       {FieldType::Time, "Time"},         {FieldType::DateTime, "DateTime"},
    {FieldType::AutoInc, "AutoInc"}, {FieldType::Blob, "Blob"},         {FieldType::Memo, "Memo"},
    {FieldType::Graphic, "Graphic"}, {FieldType::FmtMemo, "FmtMemo"},
};
} // namespace

QString fieldTypeName(FieldType t)
{
    for (const auto &n : kTypeNames)
        if (n.type == t)
            return QString::fromLatin1(n.name);
    return QStringLiteral("Unknown");
}

FieldType fieldTypeFromName(const QString &name)
{
    for (const auto &n : kTypeNames)
        if (name.compare(QLatin1String(n.name), Qt::CaseInsensitive) == 0)
            return n.type;
    return FieldType::Unknown;
}

bool isNumericType(FieldType t)
{
    switch (t) {
    case FieldType::SmallInt: case FieldType::Integer: case FieldType::AutoInc:
    case FieldType::Float: case FieldType::BCD:
        return true;
    default:
        return false;
    }
}

bool isTextType(FieldType t) { return t == FieldType::String || t == FieldType::Memo || t == FieldType::FmtMemo; }
bool isBlobType(FieldType t) { return t == FieldType::Blob || t == FieldType::Graphic; }

double roundHalfAway(double value, int decimals)
{
    if (!std::isfinite(value) || value == 0.0)
        return value;
    // Far from a half, the nearest multiple is plain: n / 10^d is then exactly what the
    // decimal text of the result reads as (a division of two exact numbers rounds once).
    if (decimals >= 0 && decimals <= 15) {
        static const double kPow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        const double scale = kPow10[decimals];
        const double scaled = std::fabs(value) * scale;
        if (scaled < 1e11) {
            const double whole = std::floor(scaled);
            const double frac = scaled - whole;
            if (std::fabs(frac - 0.5) > 1e-4) {
                const double r = (frac > 0.5 ? whole + 1 : whole) / scale;
                return value < 0 ? -r : r;
            }
        }
    }
    // The shortest decimal form that reads back as the value: 2.675 is "2.675" here,
    // so its half is seen although the binary value lies just below it. The forms are
    // exact (correctly rounded) either way; the charconv ones cost a fraction of printf's.
    char buf[64];
    int prec = 15;
    for (; prec < 17; ++prec) {
        const auto w = std::to_chars(buf, buf + sizeof buf - 1, value, std::chars_format::scientific, prec - 1);
        double back = 0;
        std::from_chars(buf, w.ptr, back);
        if (back == value)
            break;
    }
    *std::to_chars(buf, buf + sizeof buf - 1, std::fabs(value), std::chars_format::scientific, prec - 1).ptr = '\0';
    // buf is "d.ddddde[+-]xx": digits and exponent of the decimal form.
    std::string digits;
    const char *p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            digits.push_back(*p);
    const int exponent = std::atoi(p + 1);
    const int keep = exponent + 1 + decimals;  // digits before the cut
    if (keep >= int(digits.size()))
        return value;
    std::string kept;
    if (keep < 0) {
        return value < 0 ? -0.0 : 0.0;
    } else {
        kept = digits.substr(0, size_t(keep));
        if (digits[size_t(keep)] >= '5') {
            int i = int(kept.size()) - 1;
            for (; i >= 0 && kept[size_t(i)] == '9'; --i)
                kept[size_t(i)] = '0';
            if (i >= 0)
                ++kept[size_t(i)];
            else
                kept.insert(kept.begin(), '1');
        }
        if (kept.empty())
            return value < 0 ? -0.0 : 0.0;
    }
    const std::string text = kept + "e" + std::to_string(-decimals);
    double r = 0;
    std::from_chars(text.data(), text.data() + text.size(), r);
    return value < 0 ? -r : r;
}

} // namespace db
