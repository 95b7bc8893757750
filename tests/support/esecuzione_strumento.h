#pragma once
// A batch tool run as a process, headless, with more environment when asked: how it ended (a
// signal is no exit code), what it printed on each channel.

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

struct EsecuzioneStrumento {
    bool normale = false;  // ended by itself, not by a signal
    int codice = -1;
    QString uscita, errori;
};

inline EsecuzioneStrumento EseguiStrumento(const QString &programma, const QStringList &argomenti,
                                           const std::map<QString, QString> &ambienteInPiu = {})
{
    QProcess p;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // a folder of the user's own, so that Qt writes no warning of its own on standard error
    static QTemporaryDir runtime;
    ambiente.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    for (const auto &[nome, valore] : ambienteInPiu)
        ambiente.insert(nome, valore);
    p.setProcessEnvironment(ambiente);
    p.start(programma, argomenti);
    EXPECT_TRUE(p.waitForFinished(300000)) << programma.toStdString();
    EsecuzioneStrumento e;
    e.normale = p.exitStatus() == QProcess::NormalExit;
    e.codice = e.normale ? p.exitCode() : -1;
    e.uscita = QString::fromUtf8(p.readAllStandardOutput());
    e.errori = QString::fromUtf8(p.readAllStandardError());
    return e;
}
