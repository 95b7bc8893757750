#pragma once
// Cursor filters of the pass that its steps share.

#include "platform/db/restore_on_exit.h"
#include "platform/db/table.h"

#include <QString>

#include <vector>

// A filter set on a cursor for a loop, and the previous one put back on every exit path.
class FiltroTemporaneo {
public:
    FiltroTemporaneo(db::Table &t, const QString &filtro) : t_(t), filtro_(t.filter()), attivo_(t.filtered())
    {
        t_.setFilter(filtro);
        t_.setFiltered(true);
    }
    ~FiltroTemporaneo()
    {
        db::restoreOnExit([&] {
            if (!t_.active())
                return;
            // Unfiltered first, so that the view is read again once.
            if (!attivo_)
                t_.setFiltered(false);
            t_.setFilter(filtro_);
            t_.setFiltered(attivo_);
        });
    }
    FiltroTemporaneo(const FiltroTemporaneo &) = delete;
    FiltroTemporaneo &operator=(const FiltroTemporaneo &) = delete;

private:
    db::Table &t_;
    QString filtro_;
    bool attivo_;
};

// The rows of the filter that `tieni` keeps (it reads the current row), as bookmarks taken under
// the filter: written once the cursor's own view is back, no write makes the view read again.
template <typename Tieni>
std::vector<db::Bookmark> RigheFiltrate(db::Table &t, const QString &filtro, Tieni tieni)
{
    std::vector<db::Bookmark> righe;
    FiltroTemporaneo f(t, filtro);
    for (t.first(); !t.eof(); t.next())
        if (tieni())
            righe.push_back(t.bookmark());
    return righe;
}
