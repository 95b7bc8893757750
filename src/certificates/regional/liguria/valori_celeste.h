#pragma once
// Every value of the CELESTE file of Regione Liguria passes through these writers: numbers in
// one fixed text form, texts in UTF-8.

#include "platform/db/field.h"
#include "platform/xml/element.h"

#include <QString>

// The value with exactly `decimali` decimals, halves away from zero on its shortest decimal
// form, "." before the decimals and no grouping, whatever the program's number format
// (1234.5 with 2 decimals "1234.50", with 0 "1235"; -0.5 with 2 "-0.50"). A value that is not
// finite gives the empty text.
QString FormattaNumeroCeleste(double valore, int decimali);

// The field's value with the decimals of its declared size (a BCD's decimals; 0 for the
// fields that declare none).
QString FormattaCampoCeleste(const db::Field &campo);

// The element's text becomes the text as it stands; the empty text leaves it present and empty.
void ImpostaTestoNodoCeleste(xml::Element nodo, const QString &testo);

// A stored text read as a whole number, leniently: a text that is not one counts 0.
qint64 InteroTestoCeleste(const QString &testo);
