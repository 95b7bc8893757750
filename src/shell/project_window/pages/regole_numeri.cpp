/*
 * Builds the number rule of a field from its caption and unit. The unit, given by the caller or
 * read from the caption, alone decides whether the rule forbids values below zero.
 */
#include "shell/project_window/pages/regole_numeri.h"

#include "platform/ui/db_line_edit.h"

#include <QStringList>

bool UnitaNonNegativa(const QString &unita)
{
    // Not °C, ° (tilts and angles), € or W/mK: a linear transmittance may be below zero.
    static const QStringList elenco = {
        QStringLiteral("m"),    QStringLiteral("mm"),    QStringLiteral("cm"),   QStringLiteral("m²"),
        QStringLiteral("m³"),   QStringLiteral("W"),     QStringLiteral("kW"),   QStringLiteral("kWh"),
        QStringLiteral("m³/h"), QStringLiteral("m³/s"),  QStringLiteral("vol/h"), QStringLiteral("W/K"),
        QStringLiteral("W/m²K"), QStringLiteral("l"),    QStringLiteral("%"),
    };
    // The match is exact, capitals included, once outer spaces are gone. An empty or unlisted unit
    // gives false, so such a field gets no lower limit of zero.
    return elenco.contains(unita.trimmed());
}

void ImpostaRegolaNumero(ui::DbLineEdit *campo, const QString &didascalia, const QString &unita, bool percentuale)
{
    if (!campo)
        return;
    const QString u = unita.isEmpty() ? ui::unitOfLabel(didascalia) : unita;
    ui::NumberRule regola;
    regola.caption = ui::captionWithoutUnit(didascalia);
    regola.nonNegative = UnitaNonNegativa(u);
    if (percentuale)
        regola.scale = 100;
    campo->setNumberRule(regola);
}
