#pragma once
// A message without data sent to every running program that listens for it, over local
// sockets: each listener has a socket of its own in one folder, and the sender writes the
// message to every socket there and counts the answers.

#include <QByteArray>
#include <QObject>
#include <QString>

class QLocalServer;

namespace os {

// A folder below the user's runtime folder (the temporary folder without one).
QString localBroadcastFolder(const QString &relative);

class LocalBroadcastListener : public QObject {
    Q_OBJECT
public:
    // Listens in `folder` (made, and readable by this user only) for `message`; every
    // message is answered with `answer`.
    LocalBroadcastListener(const QString &folder, const QByteArray &message, const QByteArray &answer,
                           QObject *parent = nullptr);
    ~LocalBroadcastListener() override;
    bool listening() const;

signals:
    void received();  // once per message

private:
    QLocalServer *server_;
};

// Sends `message` to every socket in `folder` and waits for the answers; the number of
// listeners that answered with `answer`. Sockets left behind by programs that ended are removed.
int sendLocalBroadcast(const QString &folder, const QByteArray &message, const QByteArray &answer);

} // namespace os
