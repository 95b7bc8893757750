#pragma once
// The pieces the snap kinds take an entity apart into.

#include "cad/draw/arco.h"
#include "cad/draw/ellisse.h"
#include "cad/selection/osnap.h"

namespace cad {

struct MotoreOsnap::Pezzo {
    enum Forma { SegmentoRetto, ArcoCircolare, CerchioIntero, EllisseArco } forma = SegmentoRetto;
    bool laterale = false;  // a polyline side (straight or bulged)
    double e1 = 0, n1 = 0, q1 = 0, e2 = 0, n2 = 0, q2 = 0;
    double ce = 0, cn = 0, raggio = 0, inizio = 0, fine = 0;  // arcs and circles
    Ellisse ellisse;
    int record = 0;  // where an inner walk of the intersection starts after
};

struct MotoreOsnap::Candidato {
    bool trovato = false;
    double &e, &n, &q, &migliore;
    Candidato(double &e_, double &n_, double &q_, double &m_) : e(e_), n(n_), q(q_), migliore(m_)
    {
        trovato = migliore != -1;
        if (!trovato)
            migliore = 0;
    }
    bool vince(double d) const { return !trovato || d < migliore; }
    void prendi(double d, double pe, double pn, double pq)
    {
        trovato = true;
        migliore = d;
        e = pe, n = pn, q = pq;
    }
    // Offers a point at its distance from the cursor.
    void offri(double ce, double cn, double pe, double pn, double pq);
};

}  // namespace cad
