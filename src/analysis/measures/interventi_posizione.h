#pragma once
// The measure table held while a routine walks it.

#include "platform/db/table.h"
#include "platform/db/restore_on_exit.h"

// The table back on its row, with its controls and its after-scroll handler, on every
// way out; quiet meanwhile.
class PosizioneTenuta {
public:
    explicit PosizioneTenuta(db::Table &t) : t_(t), posizione_(t.bookmark()), scorrimento_(t.afterScroll)
    {
        t_.afterScroll = {};
        t_.disableControls();
    }
    ~PosizioneTenuta()
    {
        db::restoreOnExit([&] {
            if (t_.active() && posizione_)
                t_.gotoBookmark(posizione_);
            t_.enableControls();
            t_.afterScroll = scorrimento_;
        });
    }
    PosizioneTenuta(const PosizioneTenuta &) = delete;
    PosizioneTenuta &operator=(const PosizioneTenuta &) = delete;

private:
    db::Table &t_;
    db::Bookmark posizione_;
    db::Table::Event scorrimento_;
};
