#pragma once
// The picture of a window as the user sees it, for the screenshot tools: shown, given time to
// lay itself out, grabbed from the screen (or drawn, where the platform grabs nothing) and
// saved as <folder>/<name>.png.

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QString>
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
