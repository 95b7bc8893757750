#pragma once
// A click or a key on a control handed to a function, which returns true when it took it.

#include <QEvent>
#include <QObject>
#include <functional>

class FiltroEventi : public QObject {
public:
    FiltroEventi(QObject *controllo, std::function<bool(QEvent *)> f) : QObject(controllo), f_(std::move(f))
    {
        controllo->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *e) override { return f_(e); }

private:
    std::function<bool(QEvent *)> f_;
};
