#pragma once
// What the hygrometric sheet of a wall or floor shows, in both media: the yearly condensation
// check of the structure (Glaser method) run on copies of the structure row and of its layers
// in MEMORY, so that neither the project nor the shared archive is written, with its outcome
// texts and the twelve months of the check's year, each with its monthly and accumulated
// condensate and its diagram.

#include "archives/envelope/condensation/finestra_condensa.h"
#include "platform/db/table.h"

#include <QByteArray>
#include <QSizeF>
#include <QString>

#include <vector>

struct MeseIgrometrico {
    QString nome;               // the month's name, first letter upper-case
    QString mensile, cumulata;  // kg/m², 8 decimals stripped of their trailing zeros
    QByteArray glaser;          // the month's diagram as image file data; empty without one
};

struct ContenutoIgrometrico {
    TVerificaCondensa esito;
    std::vector<MeseIgrometrico> mesi;  // in the order of the check's year
};

// The check of the structure on which `struttura` stands, with the layers `strati` shows (the
// cursor goes back to its row), under the conditions of the element's zone (`elemento` may be
// closed: archive structures) and the project data DATI of the structure's folder; layer
// archives from `cartellaArchivi`. The cursors are left as they stood.
ContenutoIgrometrico ContenutoSchedaIgrometrica(db::Table &struttura, db::Table &strati, db::Table &elemento,
                                                const QString &cartellaArchivi, bool superiore);

// A diagram of w x h mm fitted into a square of `lato` mm keeping its proportions: the longer
// side reduced to `lato`, the other in proportion to the pixel sizes in whole mm, truncated
// (the print) or rounded (the composed sheet).
QSizeF AdattaDiagramma(double larghezzaMm, double altezzaMm, int pixelLarghezza, int pixelAltezza, double lato,
                       bool tronca);
