#pragma once
// Every value of the certificate XML passes through these writers: texts in UTF-8, numbers
// with a fixed count of decimals, "." before them and no grouping, dates year-month-day,
// whatever the locale of the machine and the number format of the program.

#include "certificates/xml/writing/scrittura_xml.h"
#include "platform/db/field.h"
#include "platform/xml/element.h"

#include <QDate>
#include <QString>

// The value rounded to the decimals, halves away from zero on its shortest decimal form
// (2.675 gives "2.68", -12.5 with 0 decimals "-13"), after rounding it to `precisione`
// significant digits; "-" only before a number that is not zero once rounded. A value that
// is not finite gives the empty text.
QString FormattaNumeroXML(double valore, int decimali, int precisione = 18);

// "2016-01-27": the year in full, month and day of two digits; empty for a null date.
QString TestoDataXML(const QDate &data);

// A date read from a project table: the zero of the old date scale (1899-12-30) that stored
// documents carry for an empty date counts as none.
QDate DataRegistrata(const QDate &data);

// The decimals a project field declares: those of a fixed-point field, 0 for any other kind.
int DecimaliDichiarati(const db::Field &campo);

// The first `lunghezza` characters of the text (the whole text when shorter), never half of
// a character outside the basic plane.
QString TestoTroncato(const QString &testo, int lunghezza);

// A number typed in a free text cell, with "." or "," before the decimals: the digits, the
// first sign and the last separator count, anything else is passed over ("12,5 kW" gives
// 12.5; "1.234,5" 1234.5); a text without digits gives 0.
double NumeroTollerante(const QString &testo);

// The element's text becomes the text as it stands: nothing is cut, trimmed or padded; the
// empty text leaves the element present and empty.
void ImpostaTestoNodo(xml::Element nodo, const QString &testo);

// The element's text becomes FormattaNumeroXML of the value. A value that is not finite
// leaves the element empty and is listed as missing.
void ImpostaNumeroNodo(ScritturaXML &scrittura, xml::Element nodo, double valore, int decimali);

// The element's text becomes the date. An empty date is never written as a date of its own
// (the zero of the old date scale, 1899-12-30): the element stays empty and the date is
// listed as missing, under `descrizione` or else the element's path.
void ImpostaDataNodo(ScritturaXML &scrittura, xml::Element nodo, const QDate &data, const QString &descrizione = {});
