#pragma once
// The object snap: moves a picked point onto a characteristic point of a nearby entity. Each
// kind follows one contract: result point out, cursor point, aperture, best distance in and out
// (-1 when there is no candidate yet); a strictly nearer candidate wins, a tie keeps the one met
// first, and the answer tells whether a candidate exists at the end.

#include "cad/geometry/contesto_disegno.h"

#include <functional>
#include <vector>

namespace cad {

class IndiceSpaziale;

namespace tipo_osnap {
inline constexpr int Nodo = 0, Fine = 1, Medio = 2, Centro = 3, Intersezione = 4, Perpendicolare = 5, Tangente = 6,
                     Vicino = 7, Testo = 8, Tratteggio = 9, Nessuno = 10;
}

// The name of a snap kind code ("Nessuno" for codes out of the table).
QString NomeTipoOsnap(int codice);

class MotoreOsnap {
public:
    // `indice`, when given and valid for the list, limits every walk to the entities near the cursor.
    explicit MotoreOsnap(ContestoDisegno &ctx, const IndiceSpaziale *indice = nullptr) : ctx_(ctx), indice_(indice) {}

    // The interruption state of the live search, and what tells it that a mouse move waits in
    // the window's queue (without taking it out).
    bool RicercaSincrona = true;
    bool RicercaInterrotta = false;
    std::function<bool()> MovimentoInAttesa;
    std::function<void(bool)> Clessidra;

    // 4, 6 or 11 pixels by the search size; 0 for any other size.
    double Apertura() const;
    // The height of a point without a height of its own: the default, raised by the origin of an
    // active user coordinate system.
    double QuotaPredefinita() const;
    bool RicercaOsnapInterrotta();

    bool CercaOsnapNodo(double &e, double &n, double &q, double ce, double cn, double apertura, double &migliore);
    bool CercaOsnapTesto(double &e, double &n, double &q, double ce, double cn, double apertura, double &migliore);
    bool CercaOsnapFine(double &e, double &n, double &q, double ce, double cn, double apertura, double &migliore);
    bool CercaOsnapMedio(double &e, double &n, double &q, double ce, double cn, double apertura, double &migliore);
    bool CercaOsnapCentro(double &e, double &n, double &q, double ce, double cn, double apertura, double &migliore);
    // From the running command's last point; "Impossibile condurre la perpendicolare" for an arc or
    // circle that the line through its centre does not meet.
    bool CercaOsnapPerpendicolare(double &e, double &n, double &q, double ce, double cn, double apertura,
                                  double &migliore);
    bool CercaOsnapIntersezione(double &e, double &n, double &q, double ce, double cn, double apertura,
                                double &migliore);
    bool CercaOsnapVicino(double &e, double &n, double &q, double ce, double cn, double apertura, double &migliore);

    // The search of a click: every kind switched on, in the fixed order; the perpendicular only
    // when `punti` is above 0. Without a snap point the cursor and the default height.
    bool CercaPuntoOsnap(int punti, double &e, double &n, double &q, double ce, double cn);
    // The search of the live marker: answers the kind code that won (Nessuno when none).
    int CercaOsnapSottoCursore(int perpendicolare, double &e, double &n, double &q, double ce, double cn);

    // The pieces of an entity and the running candidate of a kind (osnap_interno.h).
    struct Pezzo;
    struct Candidato;

private:
    using Esamina = std::function<void(int testa, int ultimo)>;
    // Walks the heads of the kinds near the cursor (or all of them) in list order; false when
    // the walk was interrupted.
    bool cammina(const QString &tipi, double ce, double cn, double margine, const Esamina &esamina);
    void pezzi(int testa, int ultimo, std::vector<Pezzo> &out) const;
    bool passa(const Pezzo &p, double ce, double cn, double apertura) const;
    double quota(double reale) const;

    ContestoDisegno &ctx_;
    const IndiceSpaziale *indice_;
    std::vector<int> candidati_;
};

}  // namespace cad
