/*
 * Turns stored values into the text forms of the CELESTE file and reads whole numbers back from
 * stored texts.
 */
#include "certificates/regional/liguria/valori_celeste.h"

#include "common/number_text.h"

#include <cmath>

QString FormattaNumeroCeleste(double valore, int decimali)
{
    if (!std::isfinite(valore))
        return {};
    return FormattaNumeroPunto(valore, decimali, 18);
}

QString FormattaCampoCeleste(const db::Field &campo)
{
    const int decimali = campo.type() == db::FieldType::BCD ? campo.size() : 0;
    return FormattaNumeroCeleste(campo.asDouble(), decimali);
}

void ImpostaTestoNodoCeleste(xml::Element nodo, const QString &testo) { nodo.setText(testo); }

qint64 InteroTestoCeleste(const QString &testo)
{
    // Outer blanks are ignored: " 12 " gives 12, while "12.5" and the empty text give 0.
    bool ok = false;
    const qint64 n = testo.trimmed().toLongLong(&ok);
    return ok ? n : 0;
}
