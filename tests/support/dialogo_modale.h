#pragma once
// Drives a modal dialog from a test: the step runs on the dialog once it is the active modal
// window (other event loops may run before it shows).

#include <QApplication>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

template <class Dialogo>
void QuandoAppare(std::function<void(Dialogo &)> passo, int tentativi = 500)
{
    QTimer::singleShot(10, [passo, tentativi] {
        auto *d = qobject_cast<Dialogo *>(QApplication::activeModalWidget());
        if (!d && tentativi > 0) {
            QuandoAppare<Dialogo>(passo, tentativi - 1);
            return;
        }
        ASSERT_NE(d, nullptr);
        passo(*d);
    });
}
