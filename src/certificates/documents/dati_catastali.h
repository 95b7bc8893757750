#pragma once
// What the dialog of one cadastral range refuses before it returns the range.

#include "certificates/documents/record_certificato.h"

// Empty when the range can be accepted; otherwise the message that says what to correct: the
// municipality code, the sheet and the parcel are required everywhere, and in Piemonte the
// registry's lengths hold (section and sheet 5 characters, parcel 9, every sub-unit 4).
QString VerificaDatoCatastale(const DatoCatastale &dato, const QString &regione);
