#pragma once
// Room detection: the wall sides of the plan's element polylines become a planar graph whose
// smallest cycles, when large enough, are the rooms. In create mode each room is written as a
// polyline on the layer "VANO" whose sides carry their walls' attributes (orientation from the
// north symbol, height, length, area, the room behind them), with copies of the doors and
// windows that lie on those walls. The result is a plain list for the rooms window.

#include "cad/building/elementi.h"
#include "cad/building/grafo_vani.h"
#include "cad/building/poligono_isole.h"
#include "cad/geometry/intersezioni.h"

#include <functional>
#include <set>
#include <unordered_map>
#include <vector>

namespace cad {

// An element side: its two ends and the element's data; `Record` the entity-list index of the
// record that carries the data (-1 when none does).
struct Mur_PorteFin {
    double Est1 = 0, Nord1 = 0, Est2 = 0, Nord2 = 0;
    Mur_Entita Dati;
    int Record = -1;
};

// A room polyline read back from the layer "VANO": its data, its openings and its wall sides.
struct Mur_AllInfo {
    Mur_Entita InfoVano;
    std::vector<Mur_PorteFin> PorteFin;
    std::vector<Mur_PorteFin> Muri;
    int Record = -1;
};

// One room found: the rooms window's row and the cycle's corners (closed: last = first).
struct VanoRilevato {
    int Numero = 0;
    int ID = 0;  // 0 in preview
    QString Descrizione;
    double Area = 0, Perimetro = 0;
    int Muri = 0, Porte = 0, Infissi = 0;
    std::vector<PuntoPiano> Contorno;
};

struct RisultatoVani {
    std::vector<VanoRilevato> Vani;
    double AreaVani = 0;    // of the rooms
    double AreaTotale = 0;  // of every cycle traced, room or not
    bool ConNord = false;   // false: orientations take the drawing's east axis as north
};

// How much a line of text looks like the name of a room: the letters of its words of two letters
// or more ("WC", "Camera 2"); 0 for a measure, which names nothing: a formula ("H=2.60"), an area
// or a volume ("10 m2", "12,5 mq", "30 m³"), a number with a unit or the name of a quantity
// ("2.70 m", "Sup. 12,50", "80 x 210"), a line of lone letters and numbers ("P.T.", "+0.00").
int PunteggioNomeVano(const QString &riga);

// Raises the drawing's geometric tolerance for a while; the old value comes back however the
// scope is left.
class TolleranzaTemporanea {
public:
    TolleranzaTemporanea(ContestoDisegno &ctx, double tolleranza);
    ~TolleranzaTemporanea();
    TolleranzaTemporanea(const TolleranzaTemporanea &) = delete;
    TolleranzaTemporanea &operator=(const TolleranzaTemporanea &) = delete;

private:
    ContestoDisegno &ctx_;
    double precedente_;
};

// The outward normal of a side of a ring turning clockwise (`orario`) or not: the side's
// direction plus or minus a quarter turn, in 0 to 2π.
double DirezioneFaccia(double e1, double n1, double e2, double n2, bool orario);

class GestioneVani {
public:
    explicit GestioneVani(ContestoDisegno &ctx) : ctx_(ctx) {}

    // The detection; `crea` writes the rooms (the previous ones on "VANO" deleted first).
    RisultatoVani RilevaVani(bool crea);
    // ElencoVani from the room polylines and opening copies on "VANO".
    void CostruisciElencoVani();
    // Each opening copy takes the wall it lies on; each wall side and opening the room behind it.
    void CollegaApertureVaniAdiacenti();
    // Another drawing: the names given to the rooms of the last one are forgotten.
    void DisegnoCambiato() { nomiDati_.clear(); }
    // ModoComputo := some record lies on "VANO".
    bool EsistonoVani();
    // Measurement mode: the element layers frozen, "VANO" thawed and current; editing mode the
    // other way round with "MURO_ESTERNO" current.
    void ImpostaLayerElementi(bool computo);
    // "VANO" made current (added when missing) and the wall layers frozen.
    void PreparaLayerVani();
    // The element layers, which the two modes freeze, all thawed: so the plan goes to its file,
    // the walls and the rooms in sight.
    void ScongelaLayerElementi();

    bool ModoComputo = false;        // false editing mode, true measurement mode
    int ModoSelezioneOggetti = 0;    // a click with no command: 0 selection, 1 element pick, 2 nothing

    GrafoVani Grafo;
    PercorsoVano Percorso;           // the last trace kept
    std::vector<Mur_AllInfo> ElencoVani;
    std::vector<Mur_PorteFin> ElencoAperture;

    // The window's layer list and the drawing (after the layers changed).
    std::function<void()> AggiornaElencoLayer;
    std::function<void()> Rigenera;

private:
    void eliminaPolilineeVani();
    void costruisciGrafo();
    void raccogliAperture();
    // The room's name: the line of a text inside it that looks most like a name, or the name the
    // room of those corners had, when the user gave it. `crea`: the name is written, and the next
    // detection knows it as the one it gave.
    QString descrizioneVano(const PercorsoVano &percorso, const QString &chiave, bool crea);
    void CreaPolilineaVano(const QString &descrizione, int idVano, double area, double perimetro, double nord);
    void AssegnaApertureVano(int idVano, bool crea, int &porte, int &infissi);
    CPolig poligonoPercorso(const PercorsoVano &percorso) const;
    bool ritornaOrario(const PercorsoVano &percorso) const;
    void aggiornaLayer();
    // A new detection gives the rooms, sides and opening copies it finds again the identifiers
    // they had, found by their corners: the project's plan rows keep following them.
    void ricordaIdentita();
    int identita(const QString &chiave);

    ContestoDisegno &ctx_;
    std::unordered_map<QString, int> identitaPrecedenti_;
    std::unordered_map<QString, QString> descrizioniPrecedenti_;  // by the room's corners
    std::unordered_map<QString, QString> nomiDati_;               // the names detections gave, by the corners
    std::set<int> identitaDate_;
    QString chiaveVano_;  // of the room being written
};

}  // namespace cad
