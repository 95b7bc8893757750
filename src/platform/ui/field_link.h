#pragma once
// One field of a data source as a control sees it. Every data-aware control owns one: the
// link rereads the control when the record, the field or the table's state changes, and
// writes the control's value back into the field (writeField). When a post begins, the
// control's pending edit goes into the record first (DataSource::updateRequested).

#include "platform/db/field.h"
#include "platform/ui/data_source.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

namespace ui {

class FieldLink : public QObject {
    Q_OBJECT
public:
    // `reread` shows the field's value in the control; `commit` writes a pending edit of
    // the control through write() (when the data source asks for it).
    FieldLink(QObject *control, std::function<void()> reread, std::function<void()> commit = {});

    void bind(DataSource *source, const QString &field);
    void unbind() { bind(nullptr, {}); }
    DataSource *source() const { return source_; }
    db::Table *table() const { return source_ ? source_->table() : nullptr; }
    const QString &fieldName() const { return fieldName_; }

    int fieldIndex() const;                 // -1 while the field cannot be reached
    std::optional<db::Field> field() const; // the table is open and has the field
    db::FieldType fieldType() const;        // Unknown while the field cannot be reached
    QVariant value() const;                 // typed value; null when unreachable or null
    QString displayText() const;
    QString editText() const;

    // Read only by the control's own choice; canModify() also needs an open table.
    void setReadOnly(bool on);
    bool readOnly() const { return readOnly_; }
    bool canModify() const { return !readOnly_ && fieldIndex() >= 0; }

    // With auto-post (the default) every write is posted at once; without it the table
    // stays in edit until someone posts or cancels.
    void setAutoPost(bool on) { autoPost_ = on; }
    bool autoPost() const { return autoPost_; }

    // See writeField; false when not modifiable. Within a post the value only goes into the
    // record, and a refused value stops the post (the poster reports it).
    bool write(const QVariant &value);
    bool writing() const { return writing_; }
    bool posting() const { return inPost_; }  // the control's edit is being asked for by a post
    void reread();
    // Writes the control's pending edit as its focus-out would (nothing without one).
    void commitControl();

signals:
    void modifiableChanged(bool canModify);

private:
    void connectSource();
    bool storeInPost(const QVariant &value);

    std::function<void()> reread_, commit_;
    QPointer<DataSource> source_;
    QString fieldName_;
    bool readOnly_ = false;
    bool autoPost_ = true;
    bool writing_ = false;
    bool inPost_ = false;    // committing for a post that has begun
    bool lastModifiable_ = false;
};

// True when a field's value and an item's value are the same: numbers by value (1 and
// "1,0" match), anything else as text.
bool sameValue(const QVariant &a, const QVariant &b);

// The bound control holding the keyboard focus (or the bound control around the focused
// widget, as the edit of a combo) writes its pending typed text, as leaving it would.
// Toolbar buttons and menus take no focus, so a command that reads or writes the data
// calls this first: otherwise the text typed last is not in the tables yet.
void commitFocusedControl();

} // namespace ui
