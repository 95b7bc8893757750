#pragma once
// The highlight drawn on a drawing canvas through the primitives: copy mode, dotted pen, the
// colour the highlight last set. The canvas is reached through `Esegui`, which hands over the
// target of the moment (the window draws on its image and shows it afterwards).

#include "cad/draw/primitive.h"
#include "cad/draw/evidenzia.h"

#include <functional>

namespace cad {

class TelaCanvas : public TelaEvidenziazione {
public:
    using Esecutore = std::function<void(const std::function<void(Bersaglio &)> &)>;
    explicit TelaCanvas(Esecutore esegui) : esegui_(std::move(esegui)) {}

    void ImpostaColore(int colore) override { colore_ = colore; }
    void ImpostaColoreEntita(int colore, int layer) override;
    void Segmento(double e1, double n1, double e2, double n2) override;
    void Arco(double ce, double cn, double raggio, double eInizio, double nInizio, double eFine,
              double nFine) override;
    void Cerchio(double ce, double cn, double e, double n) override;
    void Ellisse(double ce, double cn, double ae, double an, double rapporto, double inizio, double fine) override;
    void SimboloPunto(int stile, double e, double n, double dimensione) override;
    void Spezzata(const std::vector<PuntoCurva> &punti) override;
    void Testo(const QString &testo, int stile, double e, double n, double e2, double n2, double rotazione,
               double larghezza, const ImpaginazioneTesto &impaginazione) override;
    void Tratteggio(int testa, QChar lettera) override;
    void ElementoRigenerazione(int tipo, std::int64_t gestore, QChar lettera, int testa, int colore) override;
    void BloccoSelezionato(int indice) override;

private:
    // Runs the drawing on the target with the pen colour of the highlight.
    void disegna(const std::function<void(Bersaglio &)> &azione);

    Esecutore esegui_;
    int colore_ = 0;
};

}  // namespace cad
