#pragma once
// The link between one cursor and the controls that show it: a single observer on the
// table that every bound control listens to through Qt signals. A destroyed table is
// forgotten (the controls then show nothing and write nothing); controls hold the data
// source by QPointer and may outlive it.

#include "platform/db/error.h"
#include "platform/db/table.h"

#include <QObject>
#include <optional>

namespace ui {

class FieldLink;

class DataSource : public QObject {
    Q_OBJECT
public:
    explicit DataSource(db::Table *table = nullptr, QObject *parent = nullptr);
    ~DataSource() override;

    db::Table *table() const { return table_; }
    void setTable(db::Table *table);  // nullptr unbinds; every control rereads
    bool active() const { return table_ && table_->active(); }

    // Writes the pending typed text of the bound controls as leaving them would (posting
    // when they auto-post). Every post writes it by itself; this is for code that acts while
    // the table is still browsing, since typed text begins no edit until it is written.
    void commitControls() { emit commitRequested(); }

    // The text of a field in row `row` (0-based) of the cursor, through the field's display
    // handler, without moving the cursor. While editing, the cursor's row shows the record
    // buffer, so that an edit shows before its post.
    QString displayTextAt(int row, int field);

signals:
    void dataChanged();          // rows or their order changed
    void recordChanged();        // the current row moved or was reread
    void fieldChanged(int field);
    void stateChanged();         // open, close, edit, insert, post, cancel
    void tableChanged();         // another table was bound, or the table was destroyed
    void commitRequested();      // see commitControls
    void updateRequested();      // a post begins: write pending typed text into the record, without posting

private:
    friend class FieldLink;
    struct Observer : db::TableObserver {
        DataSource *owner = nullptr;
        void dataChanged(db::Table &) override;
        void recordChanged(db::Table &) override;
        void fieldChanged(db::Table &, int field) override { emit owner->fieldChanged(field); }
        void stateChanged(db::Table &) override;
        void updateRecord(db::Table &) override { owner->updateRecord(); }
        void tableDestroyed(db::Table &) override { owner->setTable(nullptr); }
    };
    void updateRecord();
    void refuseUpdate(const db::Error &error);  // a control could not write its pending text
    void noteCursorRow();
    int bufferRow();

    db::Table *table_ = nullptr;
    Observer observer_;
    std::optional<db::Error> refused_;
    // The cursor's row as last seen outside an insert: a new record stands in its place
    // (Table::valueAt reads the record buffer there), and recNo() does not tell it meanwhile.
    int cursorRow_ = -1;
    qint64 cursorRowid_ = 0;
};

} // namespace ui
