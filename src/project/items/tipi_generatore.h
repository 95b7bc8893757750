#pragma once
// The twelve kinds of generator (GENERATORE TIPOGENERATORE), in the order of the generator
// page's list, with the standard that governs them and the picture of their tree node.

#include <QString>
#include <span>

struct TipoGeneratore {
    const char *nome;
    const char *norma;  // caption of the standard label
    int immagine;       // ICONA in the project tree's image list
};

std::span<const TipoGeneratore> TipiGeneratore();

// The tree picture of the kind, compared without regard to case; 11 for any other text.
int IndiceImmagineGeneratore(const QString &tipo);
