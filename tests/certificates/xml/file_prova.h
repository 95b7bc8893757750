#pragma once
// The test data of this folder (below QV_TEST_DATA) and the bytes of a written file.

#include <QByteArray>
#include <QFile>
#include <QString>

inline QString DatiProvaXML(const QString &nome)
{
    return qEnvironmentVariable("QV_TEST_DATA") + QStringLiteral("/certificates/xml/") + nome;
}

inline QByteArray LeggiFileProva(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
