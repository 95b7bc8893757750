#pragma once
// The check of a number typed into a bound control or a grid cell, before it reaches its
// field: a text that is no number, a value below zero where none makes sense, or one not above
// zero where nothing real has it (a transmittance, a thickness, a density), is refused
// with a message that names the caption the user reads beside the control. A fraction may be
// shown scaled (0,97 shown as 97,00 beside a "%").

#include "platform/db/types.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

namespace ui {

struct NumberRule {
    QString caption;           // as the user reads it, without its unit
    bool nonNegative = false;  // lengths, areas, volumes, powers ...
    double scale = 1;          // shown = stored × scale
    int decimals = -1;         // of a scaled value; -1: those of the field
    bool positive = false;     // above zero: transmittances, thicknesses, densities
    // The interval of the stored value where it depends on what the row holds (a fuel, a
    // source temperature): empty when the value is taken, otherwise what it must be, as the
    // message goes on ("maggiore di 0 e al più 111,11 (...)").
    std::function<QString(double stored)> range;
};

// The value to write for `text` typed into a field of `type`: the number (divided by the
// scale), or null for an empty text; a text field takes the text as it is. Nothing, with
// `message` set, when the text is refused.
std::optional<QVariant> typedValue(const db::FieldDef &field, const QString &text, const NumberRule &rule,
                                   QString &message);

// A stored number as a scaled control shows it: Italian decimals, grouping unless editing.
QString scaledText(const db::FieldDef &field, const QVariant &stored, const NumberRule &rule, bool editing);

// The caption of a label without its unit and punctuation: " Altezza media [m]:" gives
// "Altezza media".
QString captionWithoutUnit(const QString &label);

// The unit written between brackets in a label (" Portata [m³/h]:" gives "m³/h"), or empty.
QString unitOfLabel(const QString &label);

} // namespace ui
