#pragma once
// What a scope puts back on its way out (a cursor's filter, range, position or controls, the
// handlers it detached, a work table it made), run from the destructor of its guard. Nothing
// thrown leaves it: a destructor that throws while an exception unwinds ends the program, and
// the failure the user is told of is the first one. While an exception unwinds the cursors let
// an edit still open go instead of posting it (Table::checkBrowseMode), so that the row the
// database refused is not written again on the way out.

#include <QtGlobal>

#include <exception>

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

} // namespace db
