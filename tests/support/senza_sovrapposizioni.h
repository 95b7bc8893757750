#pragma once
// The layout check of a window as the user sees it: no two visible controls (labels, edits,
// lists, buttons, spin boxes) overlap, each lies within the window, and no caption of a button
// or a one-line label is cut. With QV_SCREENSHOT_DIR
// set, the window's picture is left there as <name>.png.

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

inline std::string DescriviControllo(QWidget *w)
{
    QString testo = QString::fromLatin1(w->metaObject()->className());
    if (auto *l = qobject_cast<QLabel *>(w))
        testo += QLatin1Char(' ') + l->text();
    else if (auto *b = qobject_cast<QAbstractButton *>(w))
        testo += QLatin1Char(' ') + b->text();
    return testo.toStdString();
}

// `finestra` is shown (and left shown) and checked as it is laid out now.
inline void SenzaSovrapposizioni(QWidget &finestra, const char *nome)
{
    finestra.show();
    QCoreApplication::processEvents();
    std::vector<std::pair<QWidget *, QRect>> controlli;
    for (QWidget *w : finestra.findChildren<QWidget *>()) {
        if (!w->isVisible() || !(qobject_cast<QLabel *>(w) || qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w)
                                 || qobject_cast<QAbstractButton *>(w) || qobject_cast<QAbstractSpinBox *>(w)))
            continue;
        if (qobject_cast<QLineEdit *>(w->parentWidget()) || qobject_cast<QAbstractSpinBox *>(w->parentWidget())
            || qobject_cast<QComboBox *>(w->parentWidget()))
            continue;  // a part of a control: the buttons of an entry, the editor of a spin box
        controlli.emplace_back(w, QRect(w->mapTo(&finestra, QPoint(0, 0)), w->size()));
    }
    for (size_t i = 0; i < controlli.size(); ++i) {
        QWidget *w = controlli[i].first;
        EXPECT_TRUE(finestra.rect().contains(controlli[i].second)) << nome << " " << DescriviControllo(w);
        // a caption whole: a button or a one-line label as wide as its text needs
        const auto *etichetta = qobject_cast<QLabel *>(w);
        if ((qobject_cast<QAbstractButton *>(w) || (etichetta && !etichetta->wordWrap() && etichetta->pixmap().isNull()))
            && !(w->sizePolicy().horizontalPolicy() & QSizePolicy::IgnoreFlag))
            EXPECT_GE(w->width(), w->minimumSizeHint().width()) << nome << ": " << DescriviControllo(w) << " cut";
        for (size_t j = i + 1; j < controlli.size(); ++j)
            EXPECT_FALSE(controlli[i].second.intersects(controlli[j].second))
                << nome << ": " << DescriviControllo(controlli[i].first) << " and " << DescriviControllo(controlli[j].first);
    }
    const QString cartella = qEnvironmentVariable("QV_SCREENSHOT_DIR");
    if (!cartella.isEmpty())
        finestra.grab().save(cartella + QLatin1Char('/') + QLatin1String(nome) + QStringLiteral(".png"));
}
