#pragma once
// The check of the numbers typed into the fields of the pages: the caption the user reads
// names the field in the message, and the unit beside it says whether a value below zero
// makes sense (a length, an area, a volume, a power, a flow ...).

#include <QString>

namespace ui {
class DbLineEdit;
}

// True for the units of quantities that are never below zero.
bool UnitaNonNegativa(const QString &unita);

// The rule of a field from its caption (" Altezza media:") and unit ("m"); the unit may also
// stand in brackets in the caption (" Portata [m³/h]:"). A fraction shown in per cent
// (0,97 as 97,00 beside "%") takes `percentuale`.
void ImpostaRegolaNumero(ui::DbLineEdit *campo, const QString &didascalia, const QString &unita = {},
                         bool percentuale = false);
