#include "platform/ui/column.h"

#include "platform/db/values.h"

namespace ui {

namespace {

CellTextFormatter &formatterSlot()
{
    static CellTextFormatter formatter;
    return formatter;
}

} // namespace

CellTextFormatter setCellTextFormatter(CellTextFormatter formatter)
{
    CellTextFormatter previous = std::move(formatterSlot());
    formatterSlot() = std::move(formatter);
    return previous;
}

QString cellText(const db::FieldDef &field, const QVariant &stored)
{
    if (formatterSlot())
        return formatterSlot()(field, stored);
    return db::defaultText(field, stored, true);
}

} // namespace ui
