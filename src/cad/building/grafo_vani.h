#pragma once
// The planar graph of the wall sides from which the rooms are traced: nodes where sides meet
// (points closer than the room tolerance are one node), edges of the four wall kinds, the split
// of edges where they cross, the capacity of each node (how many rooms may still pass through
// it) and the trace of the smallest cycle beside an edge, turning always right or always left.

#include <deque>
#include <unordered_map>
#include <vector>

namespace cad {

// Drawing units are metres.
inline constexpr double TolleranzaVani = 0.02;        // one node; an edge is split farther than this from its ends
inline constexpr double kMezzaTolleranzaVani = 0.01;  // polygon clean-up, openings on a side, the split's tolerance
inline constexpr double kAreaDegenereVani = 0.001;    // a trace of no more area is no cycle
inline constexpr double AreaMinimaVano = 0.1;
inline constexpr double RapportoMinimoVano = 0.2;     // area / perimeter of a room
inline constexpr double kDistanzaSondaVani = 1.0;     // from a side's middle to the room behind it

struct NodoVani {
    double X = 0, Y = 0, Z = 0;  // where the node was first met
    int Grado = 0;               // edge ends at the node
    int Capacita = 0;            // rooms that may still pass through it, plus one
    int Visite = 0;              // entries in the current trace; while preparing, a boundary mark
    int Numero = 0;              // position plus one when appended
};

struct LatoVani {
    int Nodo1 = 0, Nodo2 = 0;
    int Segno = 0;      // per-trace mark
    int Numero = 0;     // position plus one when appended
    int Tipo = 0;       // wall kind 0 to 3
    int Sorgente = -1;  // entity-list index of the vertex carrying the wall's attributes
};

// A trace: the nodes (first the start node, last the start node again when it closed) and the
// edges (first the start edge), by their positions.
struct PercorsoVano {
    std::vector<int> Nodi;
    std::vector<int> Lati;
};

class GrafoVani {
public:
    void Svuota();

    const std::vector<NodoVani> &NodiVani() const { return nodi_; }
    std::vector<NodoVani> &NodiVani() { return nodi_; }
    // Edges in list order: those of kinds 0 and 1 (the zone boundary) put first, newest first,
    // then the others in the order they came.
    const std::deque<LatoVani> &LatiVani() const { return lati_; }

    // The first node closer than TolleranzaVani to the point, else a new one.
    int AggiungiNodoVani(double x, double y, double z);
    // An edge already joining the two nodes (either way) takes the kind and the source; else a
    // new edge. With `conta` both nodes' degrees grow by one in either case.
    void AggiungiLatoVani(int nodo1, int nodo2, int tipo, int sorgente, bool conta);
    // Splits the edges at the points where they meet (segment intersection with the tolerance
    // given) farther than TolleranzaVani from their ends, until none is left to split.
    void SpezzaLatiIntersecati(double tolleranza);
    // A node off the zone boundary gets one more degree; then every capacity is the degree.
    void PreparaCapacitaNodi();
    void CapacitaDaGrado();

    // From the start edge, always the sharpest right (or left) turn among the edges whose
    // other node still has room; the area of the closed cycle, 0 when the trace fails.
    double PercorriVano(int lato, bool destra, PercorsoVano &percorso);
    double AreaPercorsoVano(const PercorsoVano &percorso) const;
    double PerimetroPercorsoVano(const PercorsoVano &percorso) const;

private:
    struct Cella {
        long long x, y;
        bool operator==(const Cella &) const = default;
    };
    struct HashCella {
        std::size_t operator()(const Cella &c) const noexcept
        {
            return std::size_t(c.x * 73856093LL) ^ std::size_t(c.y * 19349663LL);
        }
    };
    static long long chiaveCoppia(int a, int b);
    int posizione(int slot) const { return fronte_ + slot; }
    bool spezzaPassata(double tolleranza);
    void adiacenze();

    std::vector<NodoVani> nodi_;
    std::deque<LatoVani> lati_;
    int fronte_ = 0;  // edges put first so far
    std::unordered_map<long long, int> coppie_;  // node pair -> slot (position = fronte_ + slot)
    std::unordered_map<Cella, std::vector<int>, HashCella> celleNodi_;
    std::vector<std::vector<int>> adiacenti_;  // edge positions at each node, in list order
    std::vector<int> visitati_;
};

}  // namespace cad
