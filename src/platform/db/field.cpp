/*
 * Reads one field of the cursor's record through its table and converts the stored form to the
 * type asked for at each call. Nothing is kept here, so results follow the table's current record.
 */
#include "platform/db/field.h"

#include "platform/db/table.h"
#include "platform/db/values.h"

namespace db {

const QString &Field::name() const { return def().name; }
FieldType Field::type() const { return def().type; }
int Field::size() const { return def().size; }

bool Field::isNull() const { return !table_->value(index_).isValid(); }
QVariant Field::value() const { return storedToValue(def(), table_->value(index_)); }
QVariant Field::oldValue() const
{
    if (table_->state() == State::Insert)
        return {};
    return storedToValue(def(), table_->oldStored(index_));
}
bool Field::asBool() const { return storedToBool(table_->value(index_)); }
QString Field::asString() const { return storedToString(def(), table_->value(index_)); }
QDate Field::asDate() const { return storedToDate(table_->value(index_)); }
QDateTime Field::asDateTime() const { return storedToDateTime(table_->value(index_)); }
QTime Field::asTime() const { return storedToTime(table_->value(index_)); }
QByteArray Field::asBytes() const
{
    // A blob comes back byte for byte. Other stored values go through their text, so an integer 12
    // gives the two bytes "12" and null gives an empty array.
    const QVariant &v = table_->value(index_);
    return v.typeId() == QMetaType::QByteArray ? v.toByteArray() : v.toString().toUtf8();
}

QString Field::displayText() const { return table_->displayText(index_, true); }
QString Field::editText() const { return table_->displayText(index_, false); }

} // namespace db
