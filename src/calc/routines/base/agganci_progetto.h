#pragma once
// What a routine of this folder asks of the project window that runs it: its data and the
// hooks that detach and attach its change handlers or recalculate its losses. The window
// fills what it has; the tests fill what they check. Every hook may be left empty.

#include <functional>
#include "platform/db/restore_on_exit.h"

class Pratica;

// Detaches a group of handlers for its lifetime and attaches it again on every exit path.
class GestoriStaccati {
public:
    explicit GestoriStaccati(const std::function<void(bool)> *aggancia) : aggancia_(aggancia && *aggancia ? aggancia : nullptr)
    {
        if (aggancia_)
            (*aggancia_)(false);
    }
    ~GestoriStaccati()
    {
        db::restoreOnExit([&] {
            if (aggancia_)
                (*aggancia_)(true);
        });
    }
    GestoriStaccati(const GestoriStaccati &) = delete;
    GestoriStaccati &operator=(const GestoriStaccati &) = delete;

private:
    const std::function<void(bool)> *aggancia_;
};

struct AgganciProgetto {
    Pratica *pratica = nullptr;
    std::function<void(bool attacca)> agganciaEventiZona;
    std::function<void(bool attacca)> collegaGestoriElementi;
    std::function<void()> calcolaElementiDisperdenti;   // the whole project
};
