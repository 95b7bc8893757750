#pragma once
#include <QString>
#include <stdexcept>

namespace db {

// Every failure of the database layer: the message is the Italian text the user may see.
class Error : public std::runtime_error {
public:
    // Refused: a rule of the database itself (a trigger, a check, a required value, a foreign
    // key) does not admit the change. NotFinite: an infinite or undefined number was to be
    // stored. Full: the disk holding the database has no room left. TimedOut: a statement ran past
    // the time limit and was interrupted (a damaged database).
    enum class Kind { Generic, Open, NotFound, Exists, Field, Value, KeyViolation, Filter, State, Sql, Refused, NotFinite, Full, TimedOut };
    explicit Error(const QString &message, Kind kind = Kind::Generic)
        : std::runtime_error(message.toStdString()), message_(message), kind_(kind) {}
    const QString &message() const { return message_; }
    Kind kind() const { return kind_; }

private:
    QString message_;
    Kind kind_;
};

} // namespace db
