/*
 * Turns numeric fields into the text a table shows or an editor starts from. The handlers read the
 * current record and end in TestoNumero or TestoSemplice, while TestoNumeroValore enters
 * TestoNumero with a stored value, so both routes format alike. ImpostaTestoNumeroCampi attaches
 * TestoNumeroCampo to the BCD fields.
 */
#include "common/field_display.h"

#include "common/number_format.h"
#include "common/number_text.h"
#include "platform/db/values.h"

namespace {

// The number as it is typed: no grouping, the program's decimal separator.
QString TestoSemplice(double valore)
{
    // Fifteen significant digits drop binary noise: 0.1 + 0.2 gives "0.3". From 1e15 upwards the
    // text takes an exponent.
    QString s = QString::number(valore, 'g', 15);
    s.replace(QLatin1Char('.'), FormatoNumeriProgramma().separatoreDecimale);
    return s;
}

QString TestoNumero(const db::FieldDef &def, const QVariant &registrato, bool visualizza)
{
    if (!registrato.isValid())
        return {};
    const double valore = db::storedToDouble(def, registrato);
    return visualizza ? FormattaNumero(valore, def.type == db::FieldType::BCD ? def.size : 0) : TestoSemplice(valore);
}

} // namespace

QString TestoNumeroCampo(db::Field campo, bool visualizza)
{
    return TestoNumero(campo.def(), campo.isNull() ? QVariant() : QVariant(campo.asDouble()), visualizza);
}

QString TestoLimiteCampo(db::Field campo, bool visualizza)
{
    // Zero is hidden only for display; when editing, the field still gives "0".
    if (visualizza && !campo.isNull() && campo.asDouble() == 0)
        return {};
    return TestoNumeroCampo(campo, visualizza);
}

QString TestoNumeroSenzaZeri(db::Field campo, bool visualizza)
{
    if (campo.isNull())
        return {};
    if (!visualizza)
        return TestoSemplice(campo.asDouble());
    return TogliZeriDecimali(FormattaNumero(campo.asDouble(), 8));
}

QString MostraTestoMemo(db::Field campo, bool) { return campo.asString(); }

QString TestoNumeroValore(const db::FieldDef &campo, const QVariant &registrato)
{
    return TestoNumero(campo, registrato, true);
}

void ImpostaTestoNumeroCampi(db::Table &tabella, const std::function<bool(const db::FieldDef &)> &escludi)
{
    // An inactive table is described through its database by name, so handlers can be attached
    // before it is opened.
    const std::vector<db::FieldDef> campi =
        tabella.active() ? tabella.fieldDefs() : tabella.database()->fieldDefs(tabella.tableName());
    // `escludi` may be empty, and calling an empty std::function throws, so it is tested first.
    for (const db::FieldDef &c : campi)
        if (c.type == db::FieldType::BCD && !(escludi && escludi(c)))
            tabella.setOnGetText(c.name, TestoNumeroCampo);
}
