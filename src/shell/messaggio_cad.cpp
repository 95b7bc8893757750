#include "shell/messaggio_cad.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace {

constexpr int kAttesaMs = 2000;
const QByteArray kRisposta = QByteArrayLiteral("-999\n");

QByteArray messaggio() { return QByteArray(MessaggioCAD) + '\n'; }

} // namespace

QString CartellaMessaggiCAD()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (base.isEmpty())
        base = QDir::tempPath();
    return base + QStringLiteral("/Velmora/") + QLatin1String(MessaggioCAD);
}

RicevitoreMessaggioCAD::RicevitoreMessaggioCAD(QObject *parent) : QObject(parent), server_(new QLocalServer(this))
{
    const QString cartella = CartellaMessaggiCAD();
    QDir().mkpath(cartella);
    // Only this user may write to the sockets.
    QFile::setPermissions(cartella, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    static int ricevitori = 0;
    const QString nome = cartella + QStringLiteral("/%1-%2").arg(QCoreApplication::applicationPid()).arg(++ricevitori);
    QLocalServer::removeServer(nome);  // a socket of an earlier process with the same number
    server_->listen(nome);
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *s = server_->nextPendingConnection()) {
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            connect(s, &QLocalSocket::readyRead, this, [this, s] {
                while (s->canReadLine()) {
                    if (s->readLine() != messaggio())
                        continue;
                    s->write(kRisposta);
                    s->flush();
                    emit ricevuto();
                }
            });
        }
    });
}

RicevitoreMessaggioCAD::~RicevitoreMessaggioCAD() { server_->close(); }

bool RicevitoreMessaggioCAD::inAscolto() const { return server_->isListening(); }

int InviaMessaggioCAD()
{
    int risposte = 0;
    const QDir cartella(CartellaMessaggiCAD());
    for (const QFileInfo &voce : cartella.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
        QLocalSocket s;
        s.connectToServer(voce.absoluteFilePath());
        if (!s.waitForConnected(kAttesaMs)) {
            if (s.error() == QLocalSocket::ConnectionRefusedError)
                QFile::remove(voce.absoluteFilePath());  // its program has ended
            continue;
        }
        s.write(messaggio());
        s.flush();
        if (s.waitForReadyRead(kAttesaMs) && s.readLine() == kRisposta)
            ++risposte;
        s.disconnectFromServer();
    }
    return risposte;
}
