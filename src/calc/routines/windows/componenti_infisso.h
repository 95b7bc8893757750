#pragma once
// The parts of a window's transmittance by EN ISO 10077-1, computed on its row of INFISSI
// (the project's or the archive's): geometry of glass, frame and opaque panel, glazing, frame,
// glass spacer, closed shutters and the area-weighted Uw, for a single window or a double
// window (the external one described by the fields ending in "EXT"). Lengths on the row are
// in millimetres. Each routine puts the row in edit state, writes its fields, posts only when
// asked and returns the main value it wrote.

#include "calc/routines/windows/geometria_infisso.h"

#include <QString>
#include <optional>

namespace db { class Table; }
struct ArchiviCalcolo;

// Window selector: 1 the internal (or only) window, 2 the external one of a double window.
inline constexpr int kFinestraInterna = 1;
inline constexpr int kFinestraEsterna = 2;

// The field of that window: the name, with "EXT" for the external window.
QString CampoFinestra(const QString &nome, int finestra);
QString CampoFinestra(const char *nome, int finestra);

// SUPERFICIEVETRO, SUPERFICIETELAIO, SUPERFICIEOPACO (m²), PERIMETROVETRO and PERIMETROOPACO (m)
// of the window from its dimensions, frame widths, sashes, transom bars and transom light.
void CalcolaGeometriaInfisso(int finestra, db::Table &infisso, bool posta);
// The sizes of one window of the row (overall, frame, panel, transom ...), in millimetres.
DimensioniInfisso LeggiDimensioniInfisso(int finestra, db::Table &infisso);

// RESISTENZAINTERCAPVETRO of gap 1 or 2 of the internal window (selector 1, 2) or of the
// external one (3, 4) from the archive by gas, width and emissivity class; 0 when missing,
// which is listed in `errori` when given (the same for the space between two windows).
double CalcolaResistenzaIntercapedineVetro(int intercapedine, db::Table &infisso, bool posta,
                                           const ArchiviCalcolo &archivi, db::Table *errori = nullptr);

// RESISTENZAINTERCAPEDINEINFISSO: the air space between the two windows of a double window.
double CalcolaResistenzaIntercapedineInfisso(db::Table &infisso, bool posta, const ArchiviCalcolo &archivi,
                                             db::Table *errori = nullptr);

// Pane thickness (mm) and gap resistance of the window's glass kind.
struct StratiVetro {
    double spessore = 0;
    double resistenza = 0;
};
StratiVetro LeggiStratiVetro(db::Table &infisso, int finestra);

// COEFTRASMITTANZAVETRO: Ug = 1/(Rgaps + t/1000 + 1/h1 + 1/h2), a zero conductance adding
// nothing; 0 when the sum is 0.
double CalcolaTrasmittanzaVetro(db::Table &infisso, int finestra, bool posta, double h1, double h2);

// TRASMITTANZATOTALEVETRI: the glazing of both windows and the space between them; the
// internal glazing's Ug for a single window. Returns false when the resistance is 0 (the
// field is then set to 0).
bool CalcolaTrasmittanzaVetriInfissoDoppio(db::Table &infisso, bool posta, double h1, double h2);

// COEFTRASMITTANZATELAIO by the frame material (EN ISO 10077-1 Annex D); a material outside
// 1..7 leaves the field unchanged. A frame missing from the archive gets 0 and is listed in
// `errori` when given.
double CalcolaTrasmittanzaTelaio(int finestra, db::Table &infisso, bool posta, double hi, double he,
                                 const ArchiviCalcolo &archivi, db::Table *errori = nullptr);

// TRASMITTANZADISTANZIAVETRO and TRASMITTANZADISTANZIAOPACO by glass kind and frame material
// (EN ISO 10077-1 Table E.1).
double CalcolaPonteTermicoDistanziatore(int finestra, db::Table &infisso, bool posta);

// RESISTENZAAGGIUNTIVATAPP: ΔR of closed shutters by air permeability and kind (EN ISO 10077-1
// Annex G); 0 without shutters.
double CalcolaResistenzaAggiuntivaTapparelle(db::Table &infisso, bool posta);

// TRASMITTANZA of the vertical structure of that code in the shared archives; 0 when missing.
double LeggiTrasmittanzaPannelloOpaco(const QString &codice, const ArchiviCalcolo &archivi);

// CONDUTTIVITATERMICA, the Uw of the whole window (and the Uw of either window of a double
// window). A double window whose total resistance is 0 is listed in `errori` (when given)
// and gets 0.
// The Uw of the window type of the row at another size (mm): its glass, frame, spacer and panel
// values, which the size leaves as they are, over the areas and edges of that size. None when the
// type's Uw is one for every size (declared areas or frame) or comes from two windows in series:
// the row's own Uw then holds.
std::optional<double> TrasmittanzaInfissoAlleMisure(db::Table &infisso, double larghezza, double altezza);

double CalcolaTrasmittanzaInfisso(db::Table &infisso, const QString &suffisso, bool posta, double h1, double h2,
                                  const ArchiviCalcolo &archivi, db::Table *errori = nullptr);

// Exposure factor of glazing for the month (1..12), by kind of glass (a double window counts
// as triple) and orientation, from the archive table of UNI/TS 11300-1; 0.9 when missing.
double LeggiFattoreEsposizioneVetro(int mese, const QString &tipoVetro, db::Table *esposizione, bool infissoDoppio,
                                    const QString &orientamento);

// The glass kind that the exposure factor reads, for the window type on the cursor's row: with
// TIPOCALCOLOVETRO 2, "Doppio" when its row of the standard's glazing table (PROSPETTOC1ID in
// `prospettoC1UG`) has TIPO 1, a table or row missing counting as such, otherwise "Triplo"; else
// the row's TIPOVETRO.
QString TipoVetroEsposizione(db::Table &infisso, db::Table *prospettoC1UG);
