#pragma once
// The independent reader of drawing files (ezdxf through Debian's Python): what it found in a
// file as JSON, or a test failure saying what is missing.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

namespace prova {

// What the independent reader found in each file, in order (one run for them all).
inline QJsonArray oracoli(const QStringList &file)
{
    const QString script = qEnvironmentVariable("QV_TEST_DATA") + QStringLiteral("/cad/files/oracolo_ezdxf.py");
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), QStringList{script} + file);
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
    const QJsonDocument d = QJsonDocument::fromJson(p.readAllStandardOutput());
    return file.size() == 1 ? QJsonArray{d.object()} : d.array();
}

// What the independent reader found in a file.
inline QJsonObject oracolo(const QString &file) { return oracoli({file}).at(0).toObject(); }

}  // namespace prova
