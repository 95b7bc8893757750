#pragma once
// What the detail pages of a window type show and let the user type, as rules over the row:
// the outer window's panels of a double window and the captions that say which window a
// panel is, the sub-page of each transmittance method, the frame sections and their
// dimensions by material, the panes by glazing kind, the central frame piece by sashes, the
// daylight data of a skylight, and what a project's copy or an improvement measure hides.
// The window archive dialog binds its controls to these answers.

#include <QString>
#include <array>

namespace db { class Table; }

// The row's fields the layout follows.
struct DatiAspettoInfisso {
    bool calcolato = true;        // INFISSOCALCOLATO
    bool doppio = false;          // INFISSODOPPIO
    bool lucernario = false;      // LUCERNARIO
    QString tipoLucernario;       // TIPOLUCERNARIO: "1" skylight, "2" single-pitch canopy
    int tipoCalcoloTelaio = 1;    // TIPOCALCOLOTELAIO: 1 10077-1, 2 appendix, 3 declared
    int tipoCalcoloVetro = 1;     // TIPOCALCOLOVETRO, the same
};
DatiAspettoInfisso LeggiDatiAspettoInfisso(db::Table &infisso);

// How the dialog was opened.
struct ModoAspettoInfisso {
    bool progetto = false;     // the project's own copy of one type (no tree)
    bool fattoreLuce = true;   // a project's DATI TIPOCALCOLOFATTORELUCE is "1" (always true without one)
    bool interventi = false;   // the dialog serves an improvement measure
};

// Sub-pages of the frame and glazing methods, and of the structure page.
inline constexpr int kPaginaNorma = 0, kPaginaAppendice = 1, kPaginaDichiarato = 2;
inline constexpr int kStrutturaCalcolata = 0, kStrutturaDichiarata = 1;

struct AspettoInfisso {
    bool esterno = false;  // the outer window's panels, the gap panel, its patterns and its drawing
    QString voceVedi, voceVediEsterno;  // the detail menu's drawing entries
    QString titoloTelaio, titoloVetro, titoloStruttura, titoloPannello;
    // The declared frame sub-page: a single window declares Uw of the whole window, a double
    // window Uf of each frame.
    QString simboloDichiarato, etichettaDichiarato, titoloDichiarato, campoDichiarato;
    int paginaTelaio = kPaginaNorma, paginaVetro = kPaginaNorma, paginaStruttura = kStrutturaCalcolata;
    bool dimensioni = true;          // width and height of the window
    bool dimensioniBloccate = false; // at the top, read only (a project's element gives them)
    bool adduttanze = true;          // the surface conductances
    bool elementiAggiuntivi = true;  // under-window wall, shutter box and thermal bridge
    bool calcolatoModificabile = true;  // "Infisso Calcolato"
    bool schedaStruttura = true, schedaPannello = true, schedaDisegno = true;  // the tabs
    bool schedaIlluminazione = true, casellaLucernario = true;
    bool datiLucernario = false;     // the skylight sub-page, else the ordinary window's
    bool apertura = false, tettoia = false;  // its panels: opening and light well, canopy
    bool giuntoOpaco = false;        // the opaque-panel joint's linear transmittance is typed
    // Why the glazing's Ug does not enter the window's Uw: a single window whose maker declares
    // its Uw; empty when it does.
    QString notaVetro;
};
AspettoInfisso RegoleAspettoInfisso(const DatiAspettoInfisso &dati, const ModoAspettoInfisso &modo);

// Frame sections and dimensions by MATERIALETELAIO and TIPOTELAIO of one window.
struct StatoTelaio {
    bool sezioniLegno = false, sezioniMetallo = false;  // which list of sections is shown
    bool geometria = false;                             // the section label
    std::array<bool, 4> dimensioni{};                   // d1 to d4
    bool aree = false;                                  // Ad,i, Ad,e, Af,i, Af,e
};
StatoTelaio RegoleTelaio(int materiale, int sezione);

// The second-pane and third-pane groups by TIPOVETRO: on, with their cavity resistances shown.
struct StatoVetro {
    bool secondo = false, terzo = false;
};
StatoVetro RegoleVetro(const QString &tipoVetro);

// DIMTELAIOCENTRALE is typed only between sashes.
bool TelaioCentraleAbilitato(int numeroAnte);
