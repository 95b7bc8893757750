#pragma once
// The value rules of the Piemonte SICEE file: how a QUADROSICEE field becomes the text of its
// element, the same on every machine (numbers with "." and no grouping, dates "yyyy-mm-dd").
// A required field that is empty or invalid gives its name to the list of missing fields, which
// names every field once, in the order met.

#include "platform/db/field.h"

#include <QString>
#include <QStringList>

// Whether an empty or invalid value is reported, and whether a zero is too.
enum class ObbligoSICEE { Facoltativo, Obbligatorio, NonZero };

// The name joins the list unless it is there already: a field read by two elements is
// reported once.
void AggiungiMancanteSICEE(QStringList &mancanti, const QString &nome);

// The first `larghezza` characters of a text, never splitting a character outside the
// basic plane in two.
QString TroncaTestoSICEE(const QString &testo, int larghezza);

// T: the field's text cut to its width.
QString TestoSICEE(db::Field campo, int larghezza);
// T*: as T; an empty result reports the field.
QString TestoObbligatorioSICEE(db::Field campo, int larghezza, QStringList &mancanti);
// I: the field's whole number in decimal digits, cut to its width. A field with no value, a
// text that is no number (thousands separators refused) or a number with a fraction gives the
// empty text, reported when required. Zero is "0".
QString InteroSICEE(db::Field campo, int larghezza, ObbligoSICEE obbligo, QStringList &mancanti);
// N: the field's number with `decimali` decimals after rounding it to `cifre` significant
// digits. No value (or a text that is no number) gives `seVuoto`, and a required field is
// reported; with NonZero a zero gives the empty text and is reported too.
QString NumeroSICEE(db::Field campo, int decimali, ObbligoSICEE obbligo, QStringList &mancanti, int cifre = 14,
                    const QString &seVuoto = {});
// F: "S" for a text that in upper case is "SI", "N" for anything else, empty included.
QString FlagSICEE(db::Field campo);
// D: the date "yyyy-mm-dd"; no date gives the empty text, reported when required.
QString DataSICEE(db::Field campo, ObbligoSICEE obbligo, QStringList &mancanti);
