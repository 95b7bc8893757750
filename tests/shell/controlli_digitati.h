#pragma once
// The bound controls of a page driven as a user drives them: found by the field they show, typed
// into with the keys and left with Tab, a line of a list picked, a box ticked, a menu item found
// by its text through the submenus.

#include "platform/ui/db_check_box.h"
#include "platform/ui/db_combo_box.h"
#include "support/voce_menu.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

// The control of that class on the page bound to the field (case ignored); a failure without.
template <class Controllo>
Controllo *ControlloDelCampo(QWidget *pagina, const char *campo)
{
    for (Controllo *c : pagina->findChildren<Controllo *>())
        if (c->link().fieldName().compare(QLatin1String(campo), Qt::CaseInsensitive) == 0)
            return c;
    ADD_FAILURE() << "nessun controllo del campo " << campo;
    return nullptr;
}

// The field focused in its active window, its text selected, the keys typed (none: the text
// deleted), then Tab.
inline void DigitaETab(QWidget *campo, const QString &testo)
{
    ASSERT_NE(campo, nullptr);
    QWidget *finestra = campo->window();
    finestra->activateWindow();
    (void)QTest::qWaitForWindowActive(finestra, 5000);
    campo->setFocus();
    if (auto *e = qobject_cast<QLineEdit *>(campo))
        e->selectAll();
    else if (auto *d = qobject_cast<QAbstractSpinBox *>(campo))
        d->selectAll();
    if (testo.isEmpty())
        QTest::keyClick(campo, Qt::Key_Backspace);  // the value cleared
    QTest::keyClicks(campo, testo);
    QTest::keyClick(campo, Qt::Key_Tab);  // leaving the field writes it
    QCoreApplication::processEvents();
}

// A number as the user types it: Italian decimals, no grouping.
inline QString NumeroDigitato(double v) { return QString::number(v, 'g', 10).replace(QLatin1Char('.'), QLatin1Char(',')); }

// The line of the list with that text, picked.
inline void ScegliTesto(ui::DbComboBox *c, const QString &testo)
{
    ASSERT_NE(c, nullptr);
    const int i = c->findText(testo);
    ASSERT_GE(i, 0) << testo.toStdString();
    c->setCurrentIndex(i);
    emit c->activated(i);  // as the user's choice
    QCoreApplication::processEvents();
}
// The line of the list that stores that value, picked.
inline void ScegliValore(ui::DbComboBox *c, const QVariant &valore)
{
    ASSERT_NE(c, nullptr);
    const int i = c->findValue(valore);
    ASSERT_GE(i, 0) << valore.toString().toStdString();
    ScegliTesto(c, c->itemText(i));
}

inline void Spunta(QCheckBox *c, bool si)
{
    ASSERT_NE(c, nullptr);
    if (c->isChecked() != si)
        c->click();
    QCoreApplication::processEvents();
}
