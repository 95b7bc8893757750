/*
 * Stores one value in a table field and turns every standard exception on the way into a message
 * for the user. The reporter is one slot shared by the whole program, with a message box as
 * fallback.
 */
#include "platform/ui/field_write.h"

#include "platform/db/error.h"

#include <QApplication>
#include <QMessageBox>

namespace ui {

namespace {

ErrorReporter &reporterSlot()
{
    static ErrorReporter reporter;
    return reporter;
}

} // namespace

ErrorReporter setErrorReporter(ErrorReporter reporter)
{
    // Moving out leaves the slot in an unspecified state, so it must be assigned again before
    // anyone reports.
    ErrorReporter previous = std::move(reporterSlot());
    reporterSlot() = std::move(reporter);
    return previous;
}

void reportError(const QString &text)
{
    if (reporterSlot()) {
        reporterSlot()(text);
        return;
    }
    QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Errore"), text);
}

bool writeField(db::Table &table, int field, const QVariant &value, bool post)
{
    if (!table.active() || field < 0 || field >= table.fieldCount())
        return false;
    // Remembered before edit(): an edit that was already open may hold other changed fields and
    // must survive a refused value.
    const bool began = !table.editing();
    bool stored = false;
    QString failure;
    try {
        if (began)
            table.edit();
        table.field(field).setValue(value);
        // Separates the two failures: before this point the value was refused, after it only the
        // post failed and the edit stays open.
        stored = true;
        if (post)
            table.post();
        return true;
    } catch (const db::Error &e) {
        failure = e.message();
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    }
    if (!stored && began && table.editing())
        table.cancel();
    // Comes after the cancel, since the fallback box runs an event loop in which the table can be
    // read again.
    reportError(failure);
    return false;
}

} // namespace ui
