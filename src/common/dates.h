#pragma once
// Dates in words for documents, and month counts of the calculation seasons.
// A null QDate is the zero date: no date.

#include <QDate>
#include <QString>

// "5 marzo 2015": the day without leading zero, the Italian month name and the year.
QString FormattaDataEstesa(const QDate &data);
// The same, or an empty text for no date.
QString FormattaDataEstesaOVuota(const QDate &data);

// Months from the start's month to the end's month, both included, going forward over the
// year's end: 15 October to 15 April gives 7, two days of one month give 1 (1 to 12).
// 0 when either date is missing.
int ContaMesiTraDate(const QDate &inizio, const QDate &fine);
