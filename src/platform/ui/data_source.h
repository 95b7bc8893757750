#pragma once
// The link between one cursor and the controls that show it: a single observer on the
// table that every bound control listens to through Qt signals.
//
// Declare a data source after its table (a plain member after the table member), so that
// it is destroyed first; controls hold it by QPointer and may outlive it.

#include "platform/db/table.h"

#include <QObject>

namespace ui {

class DataSource : public QObject {
    Q_OBJECT
public:
    explicit DataSource(db::Table *table = nullptr, QObject *parent = nullptr);
    ~DataSource() override;

    db::Table *table() const { return table_; }
    void setTable(db::Table *table);  // nullptr unbinds; every control rereads
    bool active() const { return table_ && table_->active(); }

    // Writes the pending edits of the bound controls into the record (before a post
    // made by code, for instance by a toolbar button that does not take the focus).
    void commitControls() { emit commitRequested(); }

signals:
    void dataChanged();          // rows or their order changed
    void recordChanged();        // the current row moved or was reread
    void fieldChanged(int field);
    void stateChanged();         // open, close, edit, insert, post, cancel
    void tableChanged();         // another table was bound
    void commitRequested();

private:
    struct Observer : db::TableObserver {
        DataSource *owner = nullptr;
        void dataChanged(db::Table &) override { emit owner->dataChanged(); }
        void recordChanged(db::Table &) override { emit owner->recordChanged(); }
        void fieldChanged(db::Table &, int field) override { emit owner->fieldChanged(field); }
        void stateChanged(db::Table &) override { emit owner->stateChanged(); }
    };
    db::Table *table_ = nullptr;
    Observer observer_;
};

} // namespace ui
