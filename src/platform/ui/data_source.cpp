#include "platform/ui/data_source.h"

namespace ui {

DataSource::DataSource(db::Table *table, QObject *parent) : QObject(parent)
{
    observer_.owner = this;
    setTable(table);
}

DataSource::~DataSource()
{
    if (table_)
        table_->removeObserver(&observer_);
}

void DataSource::setTable(db::Table *table)
{
    if (table == table_)
        return;
    if (table_)
        table_->removeObserver(&observer_);
    table_ = table;
    if (table_)
        table_->addObserver(&observer_);
    cursorRow_ = -1;
    cursorRowid_ = 0;
    noteCursorRow();
    emit tableChanged();
}

void DataSource::Observer::dataChanged(db::Table &)
{
    owner->noteCursorRow();
    emit owner->dataChanged();
}

void DataSource::Observer::recordChanged(db::Table &)
{
    owner->noteCursorRow();
    emit owner->recordChanged();
}

void DataSource::Observer::stateChanged(db::Table &)
{
    owner->noteCursorRow();
    emit owner->stateChanged();
}

// A value a control cannot write stops the post: the poster reports it, and the typed
// text stays in the control instead of being replaced by the posted record.
void DataSource::updateRecord()
{
    refused_.reset();
    emit updateRequested();
    if (refused_) {
        const db::Error error = *refused_;
        refused_.reset();
        throw error;
    }
}

void DataSource::refuseUpdate(const db::Error &error)
{
    if (!refused_)
        refused_ = error;
}

void DataSource::noteCursorRow()
{
    if (active() && table_->state() != db::State::Insert) {
        cursorRow_ = table_->recNo() - 1;
        cursorRowid_ = table_->currentRowid();
    }
}

int DataSource::bufferRow()
{
    if (table_->state() != db::State::Insert)
        return table_->recNo() - 1;
    return table_->currentRowid() == cursorRowid_ ? cursorRow_ : -1;
}

QString DataSource::displayTextAt(int row, int field)
{
    if (!active() || field < 0 || field >= table_->fieldCount())
        return {};
    if (table_->editing() && row == bufferRow())
        return table_->field(field).displayText();
    return table_->displayTextAt(row, field);
}

} // namespace ui
