#include "platform/os/local_broadcast.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace {

// Sends from another thread while this one serves the listeners, as two programs would.
int sendServing(const QString &folder, const QByteArray &message, const QByteArray &answer)
{
    std::atomic<bool> done = false;
    int answers = -1;
    std::thread sender([&] {
        answers = os::sendLocalBroadcast(folder, message, answer);
        done = true;
    });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    sender.join();
    return answers;
}

TEST(LocalBroadcast, EveryListenerHearsTheMessageOnceAndLeftoverSocketsGo)
{
    int argc = 1;
    char name[] = "platform_os_tests";
    char *argv[] = {name, nullptr};
    std::unique_ptr<QCoreApplication> app;
    if (!QCoreApplication::instance())
        app = std::make_unique<QCoreApplication>(argc, argv);

    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("messaggi"));
    EXPECT_EQ(sendServing(folder, "RICARICA", "-999"), 0);  // nobody listens yet: no folder, no answer

    int heardA = 0, heardB = 0;
    os::LocalBroadcastListener a(folder, "RICARICA", "-999");
    os::LocalBroadcastListener b(folder, "RICARICA", "-999");
    ASSERT_TRUE(a.listening());
    ASSERT_TRUE(b.listening());
    QObject::connect(&a, &os::LocalBroadcastListener::received, [&] { ++heardA; });
    QObject::connect(&b, &os::LocalBroadcastListener::received, [&] { ++heardB; });
    EXPECT_TRUE(QFileInfo(folder).permissions() & QFileDevice::ReadOwner);
    EXPECT_FALSE(QFileInfo(folder).permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther));

    EXPECT_EQ(sendServing(folder, "RICARICA", "-999"), 2);
    EXPECT_EQ(heardA, 1);
    EXPECT_EQ(heardB, 1);

    // Another message is not this one: nobody reacts or counts.
    EXPECT_EQ(sendServing(folder, "ALTRO", "-999"), 0);
    EXPECT_EQ(heardA, 1);

    // A socket file left by a program that ended is removed by the next sender.
    QFile stale(QDir(folder).filePath(QStringLiteral("finito")));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    EXPECT_EQ(sendServing(folder, "RICARICA", "-999"), 2);
    EXPECT_FALSE(QFile::exists(stale.fileName()));
}

} // namespace
