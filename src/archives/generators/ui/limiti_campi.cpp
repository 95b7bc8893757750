/*
 * Adds a range check to the number fields of a window: each bound line edit whose table and field
 * have a limit gets a closure in its number rule, and the rest of that rule is kept.
 */
#include "archives/generators/ui/limiti_campi.h"

#include "calc/routines/base/limiti_valori.h"
#include "platform/db/table.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/field_link.h"

#include <QWidget>

#include <algorithm>

void ApplicaLimitiCampi(QWidget &radice, db::Table *combustibili)
{
    for (ui::DbLineEdit *e : radice.findChildren<ui::DbLineEdit *>()) {
        ui::DataSource *sorgente = e->link().source();
        const QString campo = e->link().fieldName();
        if (!sorgente || !sorgente->table() || campo.isEmpty())
            continue;
        const std::vector<QString> campi = CampiConLimite(sorgente->table()->tableName());
        if (std::none_of(campi.begin(), campi.end(),
                         [&](const QString &c) { return c.compare(campo, Qt::CaseInsensitive) == 0; }))
            continue;
        ui::NumberRule regola = e->numberRule();
        // Table and row are read at each check, since other fields of the row can move the
        // interval. An empty string accepts the value, also when the table is closed or no
        // interval applies. Both captured pointers must outlive the control's rule.
        regola.range = [sorgente, campo, combustibili, scala = regola.scale](double valore) -> QString {
            db::Table *t = sorgente->table();
            if (!t || !t->active())
                return {};
            // A field the table lacks reads as a null value.
            const CampoRiga riga = [t](const char *c) {
                const QString nome = QLatin1String(c);
                return t->fieldIndex(nome) >= 0 ? t->field(nome).value() : QVariant();
            };
            const std::optional<IntervalloAmmesso> i = IntervalloCampo(t->tableName(), campo, riga, combustibili);
            if (!i || i->Contiene(valore))
                return {};
            return QStringLiteral("%1 (%2)").arg(i->Testo(scala), i->motivo);
        };
        e->setNumberRule(regola);
    }
}
