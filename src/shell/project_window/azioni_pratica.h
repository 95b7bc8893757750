#pragma once
// The action list of the project window, in its fixed order: the number of an action (from 1)
// is what the main window passes to Trafficator.

#include <span>

struct AzionePratica {
    const char *nome;             // "ActionTaglia"
    const char *testo = "";       // caption; empty for an action that has none of its own
    const char *scorciatoia = "";
    const char *suggerimento = "";
};

std::span<const AzionePratica> AzioniPratica();  // 70 actions
