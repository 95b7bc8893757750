#include "common/ui/kit_binding.h"

#include "common/field_display.h"
#include "common/messages.h"
#include "platform/db/values.h"
#include "platform/ui/column.h"
#include "platform/ui/field_write.h"

void UsaKitQt()
{
    ui::setErrorReporter([](const QString &testo) { MostraMessaggioErrore(testo); });
    ui::setCellTextFormatter([](const db::FieldDef &campo, const QVariant &registrato) {
        if (campo.type == db::FieldType::BCD)
            return TestoNumeroValore(campo, registrato);
        return db::defaultText(campo, registrato, true);
    });
}
