/*
 * Writes a date as day, month name and year, the year padded to four digits, or an empty text when
 * invalid.
 */
#include "common/dates.h"

#include "common/months.h"

QString FormattaDataEstesa(const QDate &data)
{
    if (!data.isValid())
        return {};
    return QStringLiteral("%1 %2 %3").arg(data.day()).arg(NomeMese(data.month())).arg(data.year(), 4, 10, QChar(u'0'));
}

QString FormattaDataEstesaOVuota(const QDate &data)
{
    return data.isValid() ? FormattaDataEstesa(data) : QString();
}
