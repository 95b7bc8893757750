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
    emit tableChanged();
}

} // namespace ui
