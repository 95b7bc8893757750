#include "platform/os/single_instance.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

namespace os {

namespace {

constexpr int kWaitMs = 3000;
constexpr qint32 kMaxArguments = 1000;
constexpr char kAnswer = '1';

} // namespace

SingleInstance::SingleInstance(const QString &folder, const QString &name, QObject *parent)
    : QObject(parent), folder_(folder), name_(name)
{
    QDir().mkpath(folder_);
    QFile::setPermissions(folder_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    lock_ = std::make_unique<QLockFile>(folder_ + QLatin1Char('/') + name_ + QStringLiteral(".lock"));
    // A lock left by a copy that crashed is taken over (QLockFile checks its process).
    lock_->setStaleLockTime(0);
    // Only a lock held by a running copy stops this one: a folder that cannot hold the lock
    // must not keep the program from starting.
    if (!lock_->tryLock(0) && lock_->error() == QLockFile::LockFailedError)
        return;
    primary_ = true;
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(socketPath());  // the socket of a copy that ended without closing it
    server_->listen(socketPath());
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *s = server_->nextPendingConnection()) {
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            connect(s, &QLocalSocket::readyRead, this, [this, s] {
                QDataStream in(s);
                in.startTransaction();
                qint32 count = 0;
                in >> count;
                if (count < 0 || count > kMaxArguments) {
                    s->abort();
                    return;
                }
                QStringList arguments;
                for (qint32 i = 0; i < count; ++i) {
                    QString a;
                    in >> a;
                    arguments << a;
                }
                if (!in.commitTransaction())
                    return;  // the rest is still on its way
                s->write(&kAnswer, 1);
                s->flush();
                emit argumentsReceived(arguments);
            });
        }
    });
}

SingleInstance::~SingleInstance()
{
    if (server_)
        server_->close();
}

QString SingleInstance::socketPath() const { return folder_ + QLatin1Char('/') + name_; }

bool SingleInstance::handOver(const QStringList &arguments) const
{
    QLocalSocket s;
    s.connectToServer(socketPath());
    if (!s.waitForConnected(kWaitMs))
        return false;
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out << qint32(arguments.size());
    for (const QString &a : arguments)
        out << a;
    s.write(data);
    s.flush();
    char answer = 0;
    const bool ok = s.waitForReadyRead(kWaitMs) && s.read(&answer, 1) == 1 && answer == kAnswer;
    s.disconnectFromServer();
    return ok;
}

} // namespace os
