#pragma once
// Dates in words for documents. A null QDate is the zero date: no date.

#include <QDate>
#include <QString>

// "5 marzo 2015": the day without leading zero, the Italian month name and the year.
QString FormattaDataEstesa(const QDate &data);
// The same, or an empty text for no date.
QString FormattaDataEstesaOVuota(const QDate &data);
