/*
 * Listeners and senders meet in a folder of sockets, with no central process. A listener answers
 * each matching line and emits its signal; the sender visits the sockets one after another and
 * blocks on each. Both sides end a message with a newline, added by the same helper, which marks
 * where it is complete.
 */
#include "platform/os/local_broadcast.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace os {

namespace {

// The limit applies to each wait, so one silent listener can hold up the sender for this long.
constexpr int kWaitMs = 2000;

QByteArray line(const QByteArray &text) { return text + '\n'; }

} // namespace

QString localBroadcastFolder(const QString &relative)
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (base.isEmpty())
        base = QDir::tempPath();
    return base + QLatin1Char('/') + relative;
}

LocalBroadcastListener::LocalBroadcastListener(const QString &folder, const QByteArray &message,
                                               const QByteArray &answer, QObject *parent)
    : QObject(parent), server_(new QLocalServer(this))
{
    QDir().mkpath(folder);
    // Only this user may write to the sockets.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // Numbers the listeners of this process, so that two of them in one folder get different
    // sockets.
    static int listeners = 0;
    const QString name = folder + QStringLiteral("/%1-%2").arg(QCoreApplication::applicationPid()).arg(++listeners);
    // Must come before listen, which fails when a file of that name is still there.
    QLocalServer::removeServer(name);  // a socket of an earlier process with the same number
    server_->listen(name);
    connect(server_, &QLocalServer::newConnection, this, [this, message = line(message), answer = line(answer)] {
        // One signal may stand for several waiting connections, so all are taken.
        while (QLocalSocket *s = server_->nextPendingConnection()) {
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            connect(s, &QLocalSocket::readyRead, this, [this, s, message, answer] {
                // Data may arrive in pieces; an incomplete line waits for the next readyRead.
                while (s->canReadLine()) {
                    if (s->readLine() != message)
                        continue;
                    s->write(answer);
                    s->flush();
                    emit received();
                }
            });
        }
    });
}

LocalBroadcastListener::~LocalBroadcastListener() { server_->close(); }

bool LocalBroadcastListener::listening() const { return server_->isListening(); }

int sendLocalBroadcast(const QString &folder, const QByteArray &message, const QByteArray &answer)
{
    int answers = 0;
    const QDir dir(folder);
    // Sockets are listed only with the System filter, since they are not regular files.
    for (const QFileInfo &entry : dir.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
        QLocalSocket s;
        s.connectToServer(entry.absoluteFilePath());
        if (!s.waitForConnected(kWaitMs)) {
            // A refused connection means the file is there but nobody listens; after a time-out
            // the file is kept, as its program may just be busy.
            if (s.error() == QLocalSocket::ConnectionRefusedError)
                QFile::remove(entry.absoluteFilePath());  // its program has ended
            continue;
        }
        s.write(line(message));
        s.flush();
        if (s.waitForReadyRead(kWaitMs) && s.readLine() == line(answer))
            ++answers;
        s.disconnectFromServer();
    }
    return answers;
}

} // namespace os
