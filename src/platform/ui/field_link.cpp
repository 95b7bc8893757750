/*
 * Keeps one control and one field of a data source in step, in both directions. The source's
 * signals lead to reread(), which calls the control's own callback, while a typed value arrives
 * through write() and ends either in writeField() or, during a post, straight in the record. The
 * flags writing_ and inPost_ steer this: the first silences rereads caused by the link's own
 * write, the second picks the route. The field is looked up by name at each use, so nothing goes
 * stale when the table is closed or reopened.
 */
#include "platform/ui/field_link.h"

#include "platform/db/values.h"
#include "platform/ui/field_write.h"

#include <QApplication>
#include <QScopedValueRollback>
#include <QWidget>

namespace ui {

namespace {

// Strings count when they parse after trimming and turning commas into dots: " 1,5 " gives 1.5,
// but "1.234,5" becomes "1.234.5" and fails.
bool asNumber(const QVariant &v, double &out)
{
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
        out = v.toDouble();
        return true;
    case QMetaType::QString: {
        QString t = v.toString().trimmed();
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        out = t.toDouble(&ok);
        return ok;
    }
    default:
        return false;
    }
}

} // namespace

bool sameValue(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    double x = 0, y = 0;
    // Two strings are compared as text even if both look like numbers, so "1" and "1,0" differ;
    // the integer 1 and "1,0" match.
    const bool numeric = a.typeId() != QMetaType::QString || b.typeId() != QMetaType::QString;
    if (numeric && asNumber(a, x) && asNumber(b, y))
        return x == y;
    return a.toString() == b.toString();
}

FieldLink::FieldLink(QObject *control, std::function<void()> reread, std::function<void()> commit)
    : QObject(control), reread_(std::move(reread)), commit_(std::move(commit))
{
}

void FieldLink::bind(DataSource *source, const QString &field)
{
    // Drops every connection from the old source to this link, lambdas included, so a rebind
    // cannot leave two sources driving one control.
    if (source_)
        disconnect(source_, nullptr, this, nullptr);
    source_ = source;
    fieldName_ = field;
    connectSource();
    // Runs for a null source too, so that an unbound control stops showing the old value.
    reread();
}

void FieldLink::connectSource()
{
    if (!source_)
        return;
    connect(source_, &DataSource::recordChanged, this, &FieldLink::reread);
    connect(source_, &DataSource::dataChanged, this, &FieldLink::reread);
    connect(source_, &DataSource::stateChanged, this, &FieldLink::reread);
    connect(source_, &DataSource::tableChanged, this, &FieldLink::reread);
    connect(source_, &DataSource::fieldChanged, this, [this](int f) {
        if (f == fieldIndex())
            reread();
    });
    connect(source_, &DataSource::commitRequested, this, &FieldLink::commitControl);
    connect(source_, &DataSource::updateRequested, this, [this] {
        if (!commit_)
            return;
        // While the flag is up, write() called by the callback takes the storeInPost() route; the
        // rollback restores it even if the callback throws.
        const QScopedValueRollback<bool> posting(inPost_, true);
        commit_();
    });
    // Queued, so the reread runs from the event loop once the source is gone and source_ reads
    // null.
    connect(source_, &QObject::destroyed, this, &FieldLink::reread, Qt::QueuedConnection);
}

int FieldLink::fieldIndex() const
{
    const db::Table *t = table();
    return t && t->active() ? t->fieldIndex(fieldName_) : -1;
}

std::optional<db::Field> FieldLink::field() const
{
    const int i = fieldIndex();
    if (i < 0)
        return std::nullopt;
    return db::Field(table(), i);
}

db::FieldType FieldLink::fieldType() const
{
    const int i = fieldIndex();
    // A non-negative index implies an open table, so table() needs no check of its own here.
    return i < 0 ? db::FieldType::Unknown : table()->fieldDefs()[size_t(i)].type;
}

QVariant FieldLink::value() const
{
    const auto f = field();
    return f ? f->value() : QVariant();
}

QString FieldLink::displayText() const
{
    const auto f = field();
    return f ? f->displayText() : QString();
}

QString FieldLink::editText() const
{
    const auto f = field();
    return f ? f->editText() : QString();
}

void FieldLink::setReadOnly(bool on)
{
    readOnly_ = on;
    reread();
}

bool FieldLink::write(const QVariant &value)
{
    if (writing_ || !canModify())
        return false;
    // Storing and posting raise source signals that would reread the control halfway through; they
    // are ignored until the flag drops, and a nested write() returns false.
    writing_ = true;
    const bool ok = inPost_ ? storeInPost(value) : writeField(*table(), fieldIndex(), value, autoPost_);
    writing_ = false;
    if (ok)  // a refused value stays in the control, so that nothing typed is lost
        reread();
    return ok;
}

// The post has begun, so the table is editing: no edit to begin, no post to make.
bool FieldLink::storeInPost(const QVariant &value)
{
    try {
        table()->field(fieldIndex()).setValue(value);
        return true;
    } catch (const db::Error &e) {
        // The refusal goes to the source instead of reportError(), because whoever posts does the
        // reporting.
        source_->refuseUpdate(e);
    } catch (const std::exception &e) {
        source_->refuseUpdate(db::Error(QString::fromUtf8(e.what()), db::Error::Kind::Value));
    }
    return false;
}

void FieldLink::commitControl()
{
    if (commit_)
        commit_();
}

void commitFocusedControl()
{
    for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        // Direct children only: a link is a child of its control, and a deeper search from a
        // container would find the link of some other control inside it.
        if (auto *link = w->findChild<FieldLink *>(QString(), Qt::FindDirectChildrenOnly)) {
            link->commitControl();
            return;
        }
        // Tested after the search, so a window's own link still counts, but the climb does not
        // pass from a dialog to the window that owns it.
        if (w->isWindow())
            return;
    }
}

void FieldLink::reread()
{
    if (writing_)
        return;
    const bool modifiable = canModify();
    if (reread_)
        reread_();
    if (modifiable != lastModifiable_) {
        // Stored before the signal, so a slot that triggers another reread does not get the same
        // change twice. It starts false, hence a field writable from the first bind is announced.
        lastModifiable_ = modifiable;
        emit modifiableChanged(modifiable);
    }
}

} // namespace ui
