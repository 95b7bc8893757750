#pragma once
// Small files of the tests: written whole, read back whole (empty when missing).

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

inline void ScriviFileProva(const QString &percorso, const QByteArray &testo)
{
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << percorso.toStdString();
    f.write(testo);
}

inline QByteArray LeggiFileProva(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
