/*
 * Writes calculated fields while sparing rows whose stored content would not change, and supplies
 * the column names of the monthly losses.
 */
#include "calc/routines/base/campi_calcolo.h"

#include "common/months.h"
#include "platform/db/values.h"

#include <array>

void AggiornaCampo(db::Field campo, const QVariant &valore)
{
    db::Table &t = campo.table();
    // A row already in edit skips the comparison and just takes the value.
    if (!t.editing()) {
        const db::FieldDef &def = campo.def();
        // Both sides are compared in stored form, so a difference the field cannot hold does not
        // count.
        if (db::sameStored(db::toFieldStorage(def, t.tableName(), campo.value()),
                           db::toFieldStorage(def, t.tableName(), valore)))
            return;
        t.edit();
    }
    campo.setValue(valore);
}

void AggiornaCampi(db::Table &da, db::Table &a, std::initializer_list<const char *> nomi)
{
    for (const char *nome : nomi)
        AggiornaCampo(a.field(QLatin1String(nome)), da.field(QLatin1String(nome)).value());
}

const QString &CampoDispersioneMese(size_t mese)
{
    // Built on the first call; mese runs from 0 to 11 and is not checked.
    static const std::array<QString, 12> nomi = [] {
        std::array<QString, 12> n;
        for (size_t m = 0; m < 12; ++m)
            n[m] = QStringLiteral("DISP_TRASMISSIONE_") + QLatin1String(MesiAbbreviati[m]);
        return n;
    }();
    return nomi[mese];
}
