#pragma once
#include <QString>
#include <stdexcept>

namespace xml {

// Every failure of the XML layer: the message is the Italian text the user may see.
class Error : public std::runtime_error {
public:
    enum class Kind { Generic, NotFound, Io, Malformed, Refused, BadName };
    explicit Error(const QString &message, Kind kind = Kind::Generic)
        : std::runtime_error(message.toStdString()), message_(message), kind_(kind) {}
    const QString &message() const { return message_; }
    Kind kind() const { return kind_; }

private:
    QString message_;
    Kind kind_;
};

} // namespace xml
