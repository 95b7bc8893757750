#pragma once
#include <QString>
#include <stdexcept>

namespace sheet {

// Every failure of the workbook layer: the message is the Italian text the user may see.
class Error : public std::runtime_error {
public:
    explicit Error(const QString &message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString &message() const { return message_; }

private:
    QString message_;
};

} // namespace sheet
