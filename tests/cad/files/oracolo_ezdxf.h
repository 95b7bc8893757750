#pragma once
// The independent reader of drawing files (ezdxf through Debian's Python): what it found in a
// file as JSON, or a test failure saying what is missing.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

namespace prova {

// A script of the independent reader (a path under the test data) run on its arguments: the
// JSON it printed, or a test failure saying what is missing.
inline QJsonDocument perEzdxf(const QString &script, const QStringList &argomenti)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), QStringList{qEnvironmentVariable("QV_TEST_DATA") + script} + argomenti);
    if (!p.waitForFinished(600000)) {
        ADD_FAILURE() << "/usr/bin/python3 non parte o non finisce: serve Python 3 di Debian con python3-ezdxf";
        return {};
    }
    const QString errori = QString::fromUtf8(p.readAllStandardError());
    if (p.exitCode() == 3) {
        ADD_FAILURE() << "ezdxf manca per /usr/bin/python3: installare il pacchetto Debian python3-ezdxf "
                         "(tools/packages.sh lo installa). "
                      << errori.toStdString();
        return {};
    }
    if (p.exitCode() != 0) {
        ADD_FAILURE() << "il lettore indipendente rifiuta il file: " << errori.toStdString();
        return {};
    }
    return QJsonDocument::fromJson(p.readAllStandardOutput());
}

// What the independent reader found in each file, in order (one run for them all).
inline QJsonArray oracoli(const QStringList &file)
{
    const QJsonDocument d = perEzdxf(QStringLiteral("/cad/files/oracolo_ezdxf.py"), file);
    if (d.isNull())
        return {};
    return file.size() == 1 ? QJsonArray{d.object()} : d.array();
}

// What the independent reader found in a file.
inline QJsonObject oracolo(const QString &file) { return oracoli({file}).at(0).toObject(); }

// The independent reader's load and audit of a file found nothing to report and nothing to mend.
inline void senzaRiparazioni(const QJsonObject &o)
{
    ASSERT_FALSE(o.isEmpty());
    EXPECT_TRUE(o[QStringLiteral("errori")].toArray().isEmpty())
        << QJsonDocument(o[QStringLiteral("errori")].toArray()).toJson().toStdString();
    EXPECT_TRUE(o[QStringLiteral("correzioni")].toArray().isEmpty())
        << QJsonDocument(o[QStringLiteral("correzioni")].toArray()).toJson().toStdString();
}

}  // namespace prova
