#pragma once
// What a scope puts back on its way out (a cursor's filter, range, position or controls, the
// handlers it detached, a work table it made), run from the destructor of its guard. Nothing
// thrown leaves it: a destructor that throws while an exception unwinds ends the program, and
// the failure the user is told of is the first one. While an exception unwinds the cursors let
// an edit still open go instead of posting it (Table::checkBrowseMode), so that the row the
// database refused is not written again on the way out.

#include "platform/db/table.h"

#include <QtGlobal>

#include <exception>
#include <type_traits>

namespace db {

template <typename Restore>
void restoreOnExit(Restore &&restore) noexcept
{
    try {
        restore();
    } catch (const std::exception &e) {
        qWarning("%s", e.what());
    } catch (...) {
        qWarning("Errore nel ripristino alla fine di un'operazione");
    }
}

// Runs `work` and then `writeBack`, which writes back into `table` what the scope changed there for
// its time (a switch of the project's data), by the scope's own path and never from a destructor.
// When the work fails, its edit still open in `table` (the row refused, maybe) is let go and the
// handler writes back before the failure goes on; should that write fail too, the work's failure
// is the one the user is told.
template <typename Work, typename WriteBack>
auto withWriteBack(Table &table, Work &&work, WriteBack &&writeBack) -> decltype(work())
{
    const auto failed = [&] {
        if (table.editing())
            table.cancel();
        restoreOnExit(writeBack);
    };
    if constexpr (std::is_void_v<decltype(work())>) {
        try {
            work();
        } catch (...) {
            failed();
            throw;
        }
        writeBack();
    } else {
        auto result = [&] {
            try {
                return work();
            } catch (...) {
                failed();
                throw;
            }
        }();
        writeBack();
        return result;
    }
}

} // namespace db
