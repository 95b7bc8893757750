#pragma once
// The commands of the main window's menus and toolbar: their names, captions and the number
// of the project window's action that each project command runs, and the layout of the menus
// and the toolbar.

#include <QString>
#include <span>

struct ComandoPrincipale {
    const char *nome;            // "btnSalva"
    const char *testo;           // caption in the menus
    int azione = 0;              // the project window's action it runs (Trafficator), 0 for none
    const char *scorciatoia = "";
    bool maiMostrato = false;    // exists but is never shown
};

std::span<const ComandoPrincipale> ComandiPrincipali();
const ComandoPrincipale *CercaComando(const QString &nome);

// Menus in order, each a caption and its entries: an item name, "|" a separator, "[Caption"
// the start of a submenu, "]" its end and "@ParametriEdificioRif" the two submenus of the
// reference-building tables.
struct MenuPrincipale {
    const char *titolo;
    std::span<const char *const> voci;
};
std::span<const MenuPrincipale> MenuPrincipali();

// The toolbar: item names and "|", each with the button's own short caption.
struct PulsanteBarra {
    const char *nome;
    const char *testo;  // "" for a separator; a button without caption shows its hint
};
std::span<const PulsanteBarra> BarraPrincipale();
