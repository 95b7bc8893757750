#pragma once
// Field values as the composed texts write them, in the program's number format.

#include "platform/db/field.h"

#include <QString>

// The decimals a field shows: a fixed-point field's declared ones, 8 for a floating-point
// field, none for any other.
int DecimaliCampo(const db::Field &campo);

// The value with thousands grouping and the field's decimals (18 significant digits, or the
// precision given); an empty field gives zero with its decimals.
QString NumeroCampo(const db::Field &campo, int precisione = 18);
// The same with 15 significant digits.
inline QString Numero15(const db::Field &campo) { return NumeroCampo(campo, 15); }

// The field's own text: numbers without grouping and with the decimals they have ("2,5"),
// dates "dd/MM/yyyy" (and the time of day when it is not midnight), booleans "Si"/"No", texts as they are; empty for an empty field.
QString TestoCampo(const db::Field &campo);

// A field variable's text by the field's type: a date in words (empty when there is none), a
// fixed-point number with its decimals, a boolean "Si" or "No", anything else its own text.
QString TestoVariabileCampo(const db::Field &campo);

inline QString SiNo(bool si) { return si ? QStringLiteral("Si") : QStringLiteral("No"); }
