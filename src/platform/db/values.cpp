/*
 * Writing and reading follow opposite policies here. toFieldStorage is strict: it brings a value
 * to the one form its field type is stored in, or throws through bad or notFinite. The storedTo
 * readers are lenient: a stored text they cannot parse becomes zero, false or an invalid date, so
 * a damaged document can still be shown. Both sides share the same text parsers and roundings,
 * which keeps a value stable when it is written, read and written again. sameStored and readBackAs
 * work on the stored forms alone, to tell whether a write changes something and what the column
 * will return.
 */
#include "platform/db/values.h"

#include "platform/db/error.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace db {

namespace {

// Being noreturn, it can end a branch of a function that must give a value, as in toNumber and
// toFieldStorage. The four texts go through one arg call, so a "%2" typed inside the value is not
// taken for a placeholder.
[[noreturn]] void bad(const FieldDef &f, const QString &table, const QVariant &v)
{
    throw Error(QStringLiteral("Valore \"%1\" non valido per il campo \"%2\" (%3) della tabella \"%4\"")
                    .arg(v.toString(), f.name, fieldTypeName(f.type), table), Error::Kind::Value);
}

// An infinite or undefined number: the layer cannot say what it is a value of, and no table or
// field name means anything to the user; the caller, who knows, says it.
[[noreturn]] void notFinite(double d)
{
    throw Error(QStringLiteral("Il valore \"%1\" non è un numero finito e non può essere registrato")
                    .arg(std::isnan(d) ? QStringLiteral("nan") : d > 0 ? QStringLiteral("inf") : QStringLiteral("-inf")),
                Error::Kind::NotFinite);
}

// Bool is left out on purpose: callers that take a Boolean as a number test for it on their own.
bool isIntegral(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::Long: case QMetaType::ULong:
    case QMetaType::LongLong: case QMetaType::ULongLong: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Char: case QMetaType::SChar: case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

bool isFloating(const QVariant &v) { return v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float; }

bool parseNumber(const QString &text, double &out) { return parseNumberText(text, out); }

// Booleans count as 1 or 0, texts go through parseNumber, and whatever else is no number, a date
// for instance, ends in bad.
double toNumber(const FieldDef &f, const QString &table, const QVariant &v)
{
    if (v.typeId() == QMetaType::Bool) return v.toBool() ? 1 : 0;
    if (isIntegral(v)) return double(v.toLongLong());
    if (isFloating(v)) {
        const double d = v.toDouble();
        // Refused here with the message for non-finite numbers, before a rounding or a range check
        // can turn it into something plausible.
        if (!std::isfinite(d)) notFinite(d);
        return d;
    }
    if (v.typeId() == QMetaType::QString) {
        double d;
        if (parseNumber(v.toString(), d)) return d;
    }
    bad(f, table, v);
}

// Half away from zero; a number beyond the integers (a damaged document's) is held at their ends,
// and one that is no number reads as 0, as an unreadable text does.
qint64 roundToInteger(double d)
{
    // NaN fails every comparison below and would reach the cast, which is undefined for it.
    if (std::isnan(d))
        return 0;
    // Working on the magnitude makes both signs round alike: 2.5 gives 3 and -2.5 gives -3, where
    // floor(-2.5 + 0.5) would give -2.
    const double r = d < 0 ? -std::floor(-d + 0.5) : std::floor(d + 0.5);
    // As a double this literal is 2^63, one more than the largest qint64, so ">=" catches the
    // first value the cast could not hold.
    if (r >= 9223372036854775807.0)
        return std::numeric_limits<qint64>::max();
    if (r <= -9223372036854775808.0)
        return std::numeric_limits<qint64>::min();
    return qint64(r);
}

// The order of the formats decides: ISO first, then day before month, so "03/04/2024" is 3 April.
// An invalid date means that no format matched.
QDate parseDate(const QString &s)
{
    const QString t = s.trimmed();
    for (const char *fmt : {"yyyy-MM-dd", "dd/MM/yyyy", "d/M/yyyy", "dd-MM-yyyy", "dd.MM.yyyy"}) {
        // The two extra characters make room for a day and month longer than "d/M": "15/12/2024"
        // has 10 characters against the 8 of "d/M/yyyy".
        const QDate d = QDate::fromString(t.left(int(qstrlen(fmt)) + 2).trimmed(), QLatin1String(fmt));
        if (d.isValid()) return d;
        // A time after the date spoils the first attempt ("2024-03-05 10:20" is cut to "2024-03-05
        // 1"), so the part before the first space is tried by itself.
        const QDate e = QDate::fromString(t.section(QLatin1Char(' '), 0, 0), QLatin1String(fmt));
        if (e.isValid()) return e;
    }
    return {};
}

// The first format is the one toFieldStorage writes, so stored values match at once and keep their
// milliseconds; the others serve typed or foreign texts.
QDateTime parseDateTime(const QString &s)
{
    const QString t = s.trimmed();
    for (const char *fmt : {"yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss.zzz", "yyyy-MM-ddTHH:mm:ss",
                            "yyyy-MM-dd HH:mm", "dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy"}) {
        const QDateTime d = QDateTime::fromString(t, QLatin1String(fmt));
        if (d.isValid()) return d;
    }
    const QDate d = parseDate(t);
    // A date without a time means midnight: "5/3/2024" becomes 5 March 2024, 00:00.
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
}

// Goes from the most precise format to the least; "9:05" is read only by the last one, which takes
// an hour of one digit.
QTime parseTime(const QString &s)
{
    for (const char *fmt : {"HH:mm:ss.zzz", "HH:mm:ss", "HH:mm", "H:mm"}) {
        const QTime t = QTime::fromString(s.trimmed(), QLatin1String(fmt));
        if (t.isValid()) return t;
    }
    return {};
}

// BCD text: fixed point at the field's decimals (never an exponent), without trailing zeros.
QString bcdText(double d, int decimals)
{
    QString s = QString::number(d, 'f', std::max(decimals, 0));
    // Zeros may go only after a decimal point: with 2 decimals "100.00" becomes "100" and "12.50"
    // becomes "12.5", but with 0 decimals the text "100" must keep its zeros.
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    // A small negative number loses its digits but not its sign: -0.001 at 2 decimals is "-0.00",
    // then "-0".
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s;
}

// Enough only because QString::number puts no grouping separators: 1234.5 comes in as "1234.5" and
// leaves as "1234,5".
QString italianNumber(const QString &text)
{
    QString s = text;
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

} // namespace

bool parseNumberText(const QString &text, double &out)
{
    QString t = text.trimmed();
    // Both separators end up as a point, so a grouped number has two and is refused: "1.234,5"
    // becomes "1.234.5". A lone point is a decimal one: "1.234" is a little more than one.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    out = t.toDouble(&ok);
    return ok && std::isfinite(out);
}

// The shortcuts at the top must give what the switch below would give for the same type pair; a
// change to a rule in one place has to be made in the other too.
QVariant toFieldStorage(const FieldDef &f, const QString &table, const QVariant &v)
{
    // A number for a number field, as most values come, without QVariant's conversions.
    const int given = v.typeId();
    if (given == QMetaType::Double && (f.type == FieldType::BCD || f.type == FieldType::Float)) {
        const double d = *static_cast<const double *>(v.constData());
        if (!std::isfinite(d)) notFinite(d);
        return f.type == FieldType::BCD ? roundHalfAway(d, f.size) : d;
    }
    if (given == QMetaType::LongLong && f.type == FieldType::Integer) {
        const qint64 n = *static_cast<const qint64 *>(v.constData());
        // An integer field holds 32 bits although its stored form is a 64-bit number, so
        // 2147483648 is refused rather than wrapped.
        if (n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max()) bad(f, table, v);
        return v;
    }
    if (given == QMetaType::QString && f.type == FieldType::String) {
        const QString &s = *static_cast<const QString *>(v.constData());
        // A text that fits goes back as the caller's own variant; only a longer one is built anew
        // from its first f.size characters.
        return s.size() > f.size ? QVariant(s.left(f.size)) : v;
    }
    if (given == QMetaType::Bool && f.type == FieldType::Boolean)
        return qlonglong(*static_cast<const bool *>(v.constData()) ? 1 : 0);
    if (!v.isValid() || v.isNull())
        return {};
    const bool isText = v.typeId() == QMetaType::QString;
    // Only a truly empty text is null. One made of spaces goes on, and for a number field it is
    // refused, because nothing is left of it after trimming.
    if (isText && v.toString().isEmpty() && !isTextType(f.type))
        return {};
    switch (f.type) {
    case FieldType::String: case FieldType::Memo: case FieldType::FmtMemo: {
        QString s;
        if (isText) s = v.toString();
        else if (v.typeId() == QMetaType::Bool) s = v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        else if (isFloating(v)) s = QString::number(v.toDouble(), 'g', 15);
        else if (v.typeId() == QMetaType::QByteArray) bad(f, table, QStringLiteral("<dati binari>"));
        else s = v.toString();
        // Memo types have no limit here; only String is cut.
        if (f.type == FieldType::String && s.size() > f.size)
            s.truncate(f.size);
        return s;
    }
    case FieldType::SmallInt: case FieldType::Integer: case FieldType::AutoInc: {
        qint64 n;
        if (isIntegral(v)) n = v.toLongLong();
        else if (v.typeId() == QMetaType::Bool) n = v.toBool() ? 1 : 0;
        else if (isFloating(v)) n = roundToInteger(toNumber(f, table, v));
        else if (isText) {
            bool ok = false;
            // A text must be a whole number as it stands: "3,5" is refused, while the double 3.5
            // is rounded to 4.
            n = v.toString().trimmed().toLongLong(&ok);
            if (!ok) bad(f, table, v);
        } else bad(f, table, v);
        // The range is checked after the rounding: for a SmallInt 32767.4 is stored as 32767, but
        // 32767.5 becomes 32768 and is refused. AutoInc shares the bounds of Integer.
        const qint64 lo = f.type == FieldType::SmallInt ? -32768 : std::numeric_limits<qint32>::min();
        const qint64 hi = f.type == FieldType::SmallInt ? 32767 : std::numeric_limits<qint32>::max();
        if (n < lo || n > hi) bad(f, table, v);
        return qlonglong(n);
    }
    case FieldType::Float:
        return toNumber(f, table, v);
    case FieldType::BCD:
        return roundHalfAway(toNumber(f, table, v), f.size);
    case FieldType::Boolean: {
        if (v.typeId() == QMetaType::Bool) return qlonglong(v.toBool() ? 1 : 0);
        // Any number other than zero is true, fractions included: 0.3 is stored as 1.
        if (isIntegral(v) || isFloating(v)) return qlonglong(v.toDouble() != 0 ? 1 : 0);
        if (isText) {
            // Case and outer spaces do not matter, and both English and Italian words are taken. A
            // text in neither list is refused, not read as false.
            const QString t = v.toString().trimmed().toUpper();
            if (t == QLatin1String("TRUE") || t == QLatin1String("T") || t == QLatin1String("1") || t == QLatin1String("SI")
                || t == QLatin1String("S") || t == QLatin1String("VERO"))
                return qlonglong(1);
            if (t == QLatin1String("FALSE") || t == QLatin1String("F") || t == QLatin1String("0") || t == QLatin1String("NO")
                || t == QLatin1String("N") || t == QLatin1String("FALSO"))
                return qlonglong(0);
        }
        bad(f, table, v);
    }
    case FieldType::Date: {
        QDate d;
        if (v.typeId() == QMetaType::QDate) d = v.toDate();
        else if (v.typeId() == QMetaType::QDateTime) d = v.toDateTime().date();
        else if (isText) d = parseDate(v.toString());
        // A value of another type leaves d invalid, so this one test covers both unreadable texts
        // and wrong types.
        if (!d.isValid()) bad(f, table, v);
        return d.toString(Qt::ISODate);
    }
    case FieldType::DateTime: {
        QDateTime d;
        if (v.typeId() == QMetaType::QDateTime) d = v.toDateTime();
        else if (v.typeId() == QMetaType::QDate) d = QDateTime(v.toDate(), QTime(0, 0));
        else if (isText) d = parseDateTime(v.toString());
        if (!d.isValid()) bad(f, table, v);
        // Milliseconds are kept in the stored text even though storedToString does not show them.
        return d.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    }
    case FieldType::Time: {
        QTime t;
        if (v.typeId() == QMetaType::QTime) t = v.toTime();
        else if (v.typeId() == QMetaType::QDateTime) t = v.toDateTime().time();
        else if (isText) t = parseTime(v.toString());
        if (!t.isValid()) bad(f, table, v);
        return t.toString(QStringLiteral("HH:mm:ss.zzz"));
    }
    case FieldType::Blob: case FieldType::Graphic:
        if (v.typeId() == QMetaType::QByteArray) return v.toByteArray();
        // The same encoding storedToString uses to turn the bytes back into a text.
        if (isText) return v.toString().toUtf8();
        bad(f, table, v);
    case FieldType::Unknown:
        break;
    }
    bad(f, table, v);
}

// Null and unreadable texts give 0. A text with decimals is rounded, not refused as on assignment:
// a stored "3,5" reads as 4.
qint64 storedToInteger(const FieldDef &f, const QVariant &v)
{
    if (!v.isValid()) return 0;
    if (v.typeId() == QMetaType::LongLong) return *static_cast<const qint64 *>(v.constData());
    if (v.typeId() == QMetaType::Double) return roundToInteger(storedToDouble(f, v));
    double d;
    return parseNumber(v.toString(), d) ? roundToInteger(d) : 0;
}

// The slow path of storedToDouble, for stored values that are neither a real nor an integer, such
// as numbers kept as text.
double storedToOtherDouble(const FieldDef &f, const QVariant &v)
{
    if (!v.isValid()) return 0;
    double d;
    if (!parseNumber(v.toString(), d)) return 0;
    return f.type == FieldType::BCD ? roundHalfAway(d, f.size) : d;
}

// Fewer words than on assignment suffice, since toFieldStorage has already turned "SI" or "VERO"
// into 1; any other text reads as false.
bool storedToBool(const QVariant &v)
{
    if (!v.isValid()) return false;
    if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Double) return v.toDouble() != 0;
    const QString t = v.toString().trimmed().toUpper();
    return t == QLatin1String("1") || t == QLatin1String("TRUE") || t == QLatin1String("T");
}

QDate storedToDate(const QVariant &v) { return v.isValid() ? parseDate(v.toString()) : QDate(); }
QDateTime storedToDateTime(const QVariant &v) { return v.isValid() ? parseDateTime(v.toString()) : QDateTime(); }
QTime storedToTime(const QVariant &v) { return v.isValid() ? parseTime(v.toString()) : QTime(); }

// Numbers keep the decimal point here; defaultText is the one that puts the comma. A null gives an
// empty text, not "0" or "False".
QString storedToString(const FieldDef &f, const QVariant &v)
{
    if (!v.isValid()) return {};
    switch (f.type) {
    case FieldType::Boolean: return storedToBool(v) ? QStringLiteral("True") : QStringLiteral("False");
    case FieldType::SmallInt: case FieldType::Integer: case FieldType::AutoInc: return QString::number(storedToInteger(f, v));
    case FieldType::Float: return QString::number(storedToDouble(f, v), 'g', 15);
    case FieldType::BCD: return bcdText(storedToDouble(f, v), f.size);
    case FieldType::Date: return storedToDate(v).toString(QStringLiteral("dd/MM/yyyy"));
    case FieldType::DateTime: return storedToDateTime(v).toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    case FieldType::Time: return storedToTime(v).toString(QStringLiteral("HH:mm:ss"));
    case FieldType::Blob: case FieldType::Graphic: return QString::fromUtf8(v.toByteArray());
    default: return v.toString();
    }
}

// A null stays an invalid variant, so callers can tell it from a zero, which storedToInteger and
// storedToDouble cannot show.
QVariant storedToValue(const FieldDef &f, const QVariant &v)
{
    if (!v.isValid()) return {};
    switch (f.type) {
    case FieldType::Boolean: return storedToBool(v);
    case FieldType::SmallInt: case FieldType::Integer: case FieldType::AutoInc: return qlonglong(storedToInteger(f, v));
    case FieldType::Float: case FieldType::BCD: return storedToDouble(f, v);
    case FieldType::Date: return storedToDate(v);
    case FieldType::DateTime: return storedToDateTime(v);
    case FieldType::Time: return storedToTime(v);
    case FieldType::Blob: case FieldType::Graphic: return v.toByteArray();
    default: return v.toString();
    }
}

// Only Float and BCD need their own treatment, for the comma; storedToString already writes dates
// day first.
QString defaultText(const FieldDef &f, const QVariant &stored, bool display)
{
    (void)display;
    if (!stored.isValid()) return {};
    switch (f.type) {
    case FieldType::Float: return italianNumber(QString::number(storedToDouble(f, stored), 'g', 15));
    case FieldType::BCD: return italianNumber(bcdText(storedToDouble(f, stored), f.size));
    default: return storedToString(f, stored);
    }
}

// Two nulls are the same, but a null differs from 0 and from an empty text. Across types only an
// integer and a real can match: 5 equals 5.0, while the text "5" does not.
bool sameStored(const QVariant &a, const QVariant &b)
{
    const int ta = a.typeId(), tb = b.typeId();
    if (ta == tb) {
        switch (ta) {  // the stored kinds, compared without QVariant's dispatch
        case QMetaType::Double: return *static_cast<const double *>(a.constData()) == *static_cast<const double *>(b.constData());
        case QMetaType::LongLong: return *static_cast<const qint64 *>(a.constData()) == *static_cast<const qint64 *>(b.constData());
        case QMetaType::QString: return *static_cast<const QString *>(a.constData()) == *static_cast<const QString *>(b.constData());
        default: return a == b;
        }
    }
    const auto numero = [](int t) { return t == QMetaType::LongLong || t == QMetaType::Double; };
    if (!numero(ta) || !numero(tb))
        return false;
    const qlonglong i = ta == QMetaType::LongLong ? a.toLongLong() : b.toLongLong();
    const double d = ta == QMetaType::Double ? a.toDouble() : b.toDouble();
    // Every integer within 2^53 is a double: beyond, the two may round to each other. Bounded
    // on both sides, not through the magnitude: the lowest integer has no positive counterpart.
    constexpr qlonglong exact = qlonglong(1) << 53;
    return i > -exact && i < exact && double(i) == d;
}

// The variant is changed only on the way to a true answer, so after false the caller still holds
// what it wrote.
bool readBackAs(char affinity, QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::UnknownType:
        return true;
    case QMetaType::LongLong:
        // A real column would hand the integer back as a real, so that case is left to a read.
        return affinity == 'I' || affinity == 'N';
    case QMetaType::Double: {
        const double d = *static_cast<const double *>(v.constData());
        const bool numeric = affinity == 'I' || affinity == 'N';
        if ((!numeric && affinity != 'R') || !std::isfinite(d))
            return false;
        // A whole number goes into a numeric column as an integer, and into a real one as an
        // integer read back as a real: -0 comes back as 0.
        if (d == std::trunc(d)) {
            if (std::abs(d) >= 9007199254740992.0)  // 2^53: not every integer there is a double
                return false;
            // 5.0 becomes the integer 5 in a numeric column and stays 5.0 in a real one; 5.5 skips
            // this step and comes back unchanged from both.
            v = numeric ? QVariant(qlonglong(d)) : QVariant(double(qlonglong(d)));
        }
        return true;
    }
    case QMetaType::QString: {
        // UTF-16 without surrogates comes back from UTF-8 as it went; an empty text, as a
        // text or a null, is left to a read.
        if (affinity != 'T')
            return false;
        const QString &s = *static_cast<const QString *>(v.constData());
        return !s.isEmpty() && std::none_of(s.begin(), s.end(), [](QChar c) { return c.isSurrogate(); });
    }
    default:
        return false;
    }
}

} // namespace db
