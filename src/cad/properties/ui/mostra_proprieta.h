#pragma once
// The property windows of the walk on the screen: the window of the entity's kind, made afresh
// for every entity, filled, shown modally and, unless Esc closed it, applied to the record.

#include "cad/properties/percorso_proprieta.h"

class QDialog;
class QWidget;

namespace cad {

class FinestreProprietaQt : public FinestreProprieta {
public:
    explicit FinestreProprietaQt(QWidget *parent = nullptr) : parent_(parent) {}
    int Mostra(ContestoDisegno &ctx, int indice, int posizione, int selezionati) override;
    // Set when the north symbol's compass was closed with its "Chiudi": the drawing is to be
    // saved once the walk is over. The caller clears it.
    bool SalvaRichiesto = false;
    // After the walk: the save asked for, the drawing changed (a north symbol placed, a sector
    // chosen...) and the user's yes (the flag cleared). Nothing to save asks nothing.
    bool SalvataggioConfermato(const ContestoDisegno &ctx);

private:
    QWidget *parent_;
};

// The window's own loop, or the test's routine (EseguiFinestraProva); the modal result as the
// window gave it (0 for Esc).
int EseguiFinestraProprieta(QDialog &finestra);

}  // namespace cad
