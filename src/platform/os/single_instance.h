#pragma once
// One running copy of a program per user: the first start holds a lock file and listens on a
// local socket beside it; a later start hands its command line to the first over that socket
// and ends. Both live in a folder only this user can reach.

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class QLocalServer;
class QLockFile;

namespace os {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // `name` names the lock and the socket; `folder` holds them (made, owner-only).
    SingleInstance(const QString &folder, const QString &name, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when this is the only running copy: it then holds the lock and listens.
    bool primary() const { return primary_; }

    // From a later copy: hands the arguments to the running one; true when it answered.
    bool handOver(const QStringList &arguments) const;

signals:
    void argumentsReceived(const QStringList &arguments);  // in the running copy

private:
    QString socketPath() const;

    QString folder_;
    QString name_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer *server_ = nullptr;
    bool primary_ = false;
};

} // namespace os
