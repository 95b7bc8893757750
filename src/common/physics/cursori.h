#pragma once
// Guards for walking a caller's cursor: its controls stay quiet during the walk and,
// when asked, it returns to the row it was on, on every exit path.

#include "platform/db/table.h"
#include "platform/db/restore_on_exit.h"

class ControlliSospesi {
public:
    explicit ControlliSospesi(db::Table &t) : t_(t) { t_.disableControls(); }
    ~ControlliSospesi() { db::restoreOnExit([&] { t_.enableControls(); }); }
    ControlliSospesi(const ControlliSospesi &) = delete;
    ControlliSospesi &operator=(const ControlliSospesi &) = delete;

private:
    db::Table &t_;
};

class PosizioneRipristinata {
public:
    explicit PosizioneRipristinata(db::Table &t) : t_(t), segno_(t.bookmark()) {}
    ~PosizioneRipristinata()
    {
        try {
            if (segno_)
                t_.gotoBookmark(segno_);
        } catch (...) {
            // the row may have gone meanwhile; the walk's own error matters more
        }
    }
    PosizioneRipristinata(const PosizioneRipristinata &) = delete;
    PosizioneRipristinata &operator=(const PosizioneRipristinata &) = delete;

private:
    db::Table &t_;
    db::Bookmark segno_;
};

// Opens a table object of the main window on first use; it then stays open.
inline void ApriSeChiusa(db::Table &t, const QString &indice = {})
{
    if (t.active())
        return;
    if (!indice.isEmpty())
        t.setIndexName(indice);
    t.open();
}
