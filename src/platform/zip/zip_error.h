#pragma once
#include <QString>
#include <stdexcept>

namespace zipfile {

// Every failure of the ZIP layer: the message is the Italian text the user may see.
class Error : public std::runtime_error {
public:
    enum class Kind { Generic, NotFound, NotZip, Damaged, BadEntry, TooLarge, NoSpace, Io, Cancelled };
    explicit Error(const QString &message, Kind kind = Kind::Generic)
        : std::runtime_error(message.toStdString()), message_(message), kind_(kind) {}
    const QString &message() const { return message_; }
    Kind kind() const { return kind_; }

private:
    QString message_;
    Kind kind_;
};

// The error of a libzip error code, about the archive `path`; `systemError`, the errno libzip
// met, says why a write failed.
Error libzipError(int code, const QString &path, int systemError = 0);

} // namespace zipfile
