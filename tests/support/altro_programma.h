#pragma once
// Another copy of the program using a folder database beside the test, in a process of its own
// (tests/platform/db/altro_programma.cpp, whose path QV_ALTRO_PROGRAMMA gives): each request is
// a line, each answer a line.

#include <QProcess>
#include <QString>
#include <gtest/gtest.h>

#include <string>

class AltroProgramma {
public:
    AltroProgramma()
    {
        processo_.start(qEnvironmentVariable("QV_ALTRO_PROGRAMMA"), {});
        EXPECT_TRUE(processo_.waitForStarted()) << "QV_ALTRO_PROGRAMMA: " << qPrintable(qEnvironmentVariable("QV_ALTRO_PROGRAMMA"));
    }
    ~AltroProgramma()
    {
        processo_.closeWriteChannel();
        if (!processo_.waitForFinished(30000))
            processo_.kill();
        processo_.waitForFinished();
    }
    AltroProgramma(const AltroProgramma &) = delete;
    AltroProgramma &operator=(const AltroProgramma &) = delete;

    // The answer to one request ("ok" when done).
    std::string chiedi(const QString &richiesta)
    {
        manda(richiesta);
        return risposta();
    }
    void manda(const QString &richiesta)
    {
        processo_.write((richiesta + QLatin1Char('\n')).toLocal8Bit());
        processo_.waitForBytesWritten();
    }
    // The next line it answers.
    std::string risposta()
    {
        while (!processo_.canReadLine())
            if (!processo_.waitForReadyRead(60000))
                return "nessuna risposta";
        return processo_.readLine().trimmed().toStdString();
    }

private:
    QProcess processo_;
};
