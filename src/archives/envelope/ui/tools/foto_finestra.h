#pragma once
// What the screenshot tools share: the Italian program set up for a run on scratch archives,
// and the picture of a window as the user sees it (shown, given time to lay itself out,
// grabbed from the screen, or drawn where the platform grabs nothing), saved as
// <folder>/<name>.png.

#include "common/ui/qt_message_sink.h"
#include "platform/os/program_settings.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QPixmap>
#include <QScreen>
#include <QString>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>

inline void FotoFinestra(QWidget &w, const QString &cartella, const QString &nome)
{
    w.show();
    w.raise();
    w.activateWindow();
    for (int i = 0; i < 25; ++i) {
        QApplication::processEvents();
        QThread::msleep(20);
    }
    QPixmap p = w.screen()->grabWindow(w.winId());
    if (p.isNull() || p.width() < 10)
        p = w.grab();
    p.save(cartella + QLatin1Char('/') + nome + QStringLiteral(".png"));
}

// Italian numbers and message boxes, the pictures' folder (the first argument, made when
// missing; empty without one), and settings whose shared archives and temporary folder are
// below `lavoro`.
inline QString PreparaSchermate(int argc, char **argv, const QTemporaryDir &lavoro)
{
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    UsaMessaggiQt();
    if (argc < 2)
        return {};
    const QString cartella = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(cartella);
    os::ProgramSettings s = os::programSettings();
    s.SystemPath2015 = lavoro.filePath(QStringLiteral("archivi"));
    s.TempPath = lavoro.filePath(QStringLiteral("temp"));
    QDir().mkpath(s.TempPath);
    os::setProgramSettings(s);
    return cartella;
}
