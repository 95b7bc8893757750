/*
 * Forwards the data-aware kit's error texts, unchanged, to the message routines.
 */
#include "common/ui/kit_binding.h"

#include "common/messages.h"
#include "platform/ui/field_write.h"

void UsaKitQt()
{
    ui::setErrorReporter([](const QString &testo) { MostraMessaggioErrore(testo); });
}
