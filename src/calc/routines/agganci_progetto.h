#pragma once
// What a routine of this folder asks of the project window that runs it: its data and the
// hooks that detach and attach its change handlers or recalculate its losses. The window
// fills what it has; the tests fill what they check. Every hook may be left empty.

#include <functional>

class Pratica;

struct AgganciProgetto {
    Pratica *pratica = nullptr;
    std::function<void(bool attacca)> agganciaEventiZona;
    std::function<void(bool attacca)> collegaGestoriElementi;
    std::function<void()> calcolaElementiDisperdenti;   // the whole project
};
