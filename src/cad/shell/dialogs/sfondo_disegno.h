#pragma once
// The background drawing: a DXF drawing read into a preview list of its own, filtered by layer
// and by area, scaled by its unit to metres and taken into the drawing on the layer
// "SFONDO_CAD" in light grey; the commands that delete, select, freeze and thaw it as a whole.
// Nothing here needs a window: the window "Sfondo" works these routines.

#include "cad/draw/canvas.h"
#include "cad/geometry/contesto_disegno.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace cad {

inline const QString kLayerSfondo = QStringLiteral("SFONDO_CAD");
inline constexpr int kColoreLayerSfondo = 0xC0C0C0;

// StatoSfondo: 0 none yet, 1 placed, 2 frozen, 10 being moved.
namespace stato_sfondo {
inline constexpr int Nessuno = 0, Posato = 1, Congelato = 2, InSpostamento = 10;
}

// The unit factor of the unit box ("MM." 0.001, "CM." 0.01, "KM." 1000, else 1) times the
// number of the scale box (0 for a text that is no number).
double FattoreScalaSfondo(const QString &unita, const QString &scala);

// The area of the four boxes, in the file's units.
struct AreaSfondo {
    double MinE = 0, MinN = 0, MaxE = 0, MaxN = 0;
    // The point lies in the area multiplied by the factor.
    bool Contiene(double fattore, double nord, double est) const;
};

// The layer filter: the file's layer names, each checked or not.
struct FiltroLayerSfondo {
    std::vector<std::pair<QString, bool>> Voci;
    // A name not in the list is active; otherwise its check mark decides.
    bool Attivo(const QString &nome) const;
};

// The preview of the window: the world rectangle shown and the view that fits it.
struct VistaAnteprima {
    double ExtMinX = 0, ExtMinY = 0, ExtMaxX = 0, ExtMaxY = 0;
    double AntRapp = 0, AntMinX = 0, AntMinY = 0;
    int Larghezza = 0, Altezza = 0;
    // Pixel and world: east = x AntRapp + AntMinX, north = (H - y - 1) AntRapp + AntMinY.
    double XAEst(int x) const { return x * AntRapp + AntMinX; }
    double YANord(int y) const { return (Altezza - y - 1) * AntRapp + AntMinY; }
};

class SfondoDisegno {
public:
    explicit SfondoDisegno(ContestoDisegno &ctx) : ctx_(ctx) {}

    // Records the sizes of the drawing's lists before a file is read.
    void RegistraListe();
    // Reads the file into the preview list (the drawing's lists cut back first); false with the
    // reason on failure ("Errore nel caricamento del file DXF!" and the reader's text).
    bool CaricaAnteprima(const QString &file, QString &errore);
    // Frees the preview list and removes from the drawing's lists what the last file added: its
    // layers when no entity uses them, its blocks and its line types.
    void RipristinaListe();

    // The layers of the preview's entities, each checked unless frozen or switched off.
    FiltroLayerSfondo LayerAnteprima() const;
    bool EntitaAttiva(int indice, const FiltroLayerSfondo &filtro, const AreaSfondo &area) const;
    // The extents of the preview's entities (only of the active ones without `tutte`), with the
    // entities counted; false when none has extents.
    bool EstensioneAnteprima(const FiltroLayerSfondo &filtro, const AreaSfondo &area, bool tutte, Estensione &est,
                             int &nOgg, int &nOggVis);
    // The view that shows the window on a picture of that size, with a margin of 1.5 %; a window
    // of no size gives the unit scale.
    static VistaAnteprima AdattaVista(double minE, double minN, double maxE, double maxN, int larghezza, int altezza);
    // Draws the active entities on the canvas in the view, the drawing's own view kept; answers
    // the number drawn.
    int DisegnaAnteprima(CanvasDisegno &canvas, const VistaAnteprima &vista, const FiltroLayerSfondo &filtro,
                         const AreaSfondo &area);

    // Takes the background in: the former background goes, the active entities inside the area
    // scaled by the factor are copied onto "SFONDO_CAD" in light grey, the file's blocks renamed
    // "SFONDO_CAD_" + name; answers the number of entities taken.
    int Importa(double fattore, const FiltroLayerSfondo &filtro, const AreaSfondo &area, const QString &file);

    // The index of "SFONDO_CAD", the layer made when missing.
    int IndiceLayerSfondo();
    // Removes every entity on "SFONDO_CAD"; answers how many head records went.
    int RimuoviEntitaSfondo();
    // "Elimina sfondo": the entities, the blocks "SFONDO_CAD..." and the file name go.
    void EliminaSfondo();
    // "Seleziona sfondo": the selection becomes the background; answers the count.
    int SelezionaSfondo();
    // "Congela/Scongela sfondo": placed, it freezes; otherwise it thaws; only background records
    // change.
    void CongelaScongelaSfondo();

    ListaRecord LstEntitaAntep;
    QString FileSfondo;
    int StatoSfondo = stato_sfondo::Nessuno;
    int NumOrigLayer = 0, NumOrigBlock = 0, NumOrigTLinea = 0;

private:
    ContestoDisegno &ctx_;
    QStringList layerAggiunti_, blocchiAggiunti_, tipiLineaAggiunti_;
};

}  // namespace cad
