#pragma once
// Drawing settings of CAD.INI, read at every drawing reset. Missing keys, and texts that are not
// numbers where a number is expected, give the defaults.

#include <QString>
#include <cstdint>
#include <optional>

namespace cad {

class IniFile;

// Angles as the user types and reads them: radians per user unit (π/200 gon, 1 radians, π/180
// degrees), the direction of zero in quarter turns counter-clockwise from east (0 to 3), and
// the sense (1 clockwise, otherwise counter-clockwise).
struct UnitaAngoli {
    double Fattore = 1;
    int DirezioneZero = 0;
    int Senso = 0;
};

// The user coordinate system (CAD.INI [UCS]); Rotazione is in the user's angle unit.
struct ParametriUcs {
    bool Attivo = false;
    double Rotazione = 0;
    double xOrigine = 0, yOrigine = 0, zOrigine = 0;
    double xScala = 1, yScala = 1, zScala = 1;
};

struct GrigliaImpostata {
    bool Attivata = false;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0, Passo = 0;
};

struct ImpostazioniCAD {
    bool DivisionBy0 = false;                 // [ENVIROMENT] DivisionBy0
    double ScalaPunto = -1;                   // [PUNTO] Scala
    int TipoPunto = 1;                        // [PUNTO] Tipo
    QString FileTipiLinea;                    // [TIPOLINEA] Nome; empty loads none
    double ScalaTipoLinea = 1;                // [TIPOLINEA] Scala
    int LimiteTipoLinea = 50000;              // [TIPOLINEA] Limite, 1 to 1000000
    double PrecisioneCerchio = 100;           // [CERCHIO] Precisione, 1 to 100
    int DecimaliAngoli = 3;                   // [ANGOLI] Precisione
    int FormatoAngoli = 1;                    // [UNITAMISURA] FormatoAngoli: 0 gon, 1 radians, 2 degrees
    UnitaAngoli Angoli;                       // from FormatoAngoli, DirezioneAngoli, SensoAngoli
    int DecimaliCoordinate = 4;               // [COORDINATE] Precisione, 0 to 255
    QString FormatoCoordinate;                // [COORDINATE] Formato, "%.4f , %.4f" by default
    int AsseNordPrima = 0;                    // [COORDINATE] Tipo: 0 east first, else north first
    double QuotaDefault = 0;                  // [QUOTA] Default
    int LimiteTratteggio = 1000;              // [TRATTEGGIO] Limite, 1 to 100000
    QString FileTratteggi;                    // [TRATTEGGIO] Nome
    double ScalaTratteggio = 1;               // [TRATTEGGIO] Scala
    QString FileFonte;                        // [FONTE] Nome
    bool AutosaveAbilitato = false;           // [AUTOSAVE] Abilitato
    int AutosaveIntervallo = 1;               // [AUTOSAVE] Intervallo, minutes, 0 to 255
    bool AutosaveProgressivo = false;         // [AUTOSAVE] Progressivo
    double IncrementoZoom = 2;                // [ZOOM] Incremento
    int ColoreSfondo = 0;                     // [SFONDO] Colore
    int ColorePuntoControllo = 16711680;      // [PUNTO_CONTROLLO] Colore
    bool DisegnaPuntoTesti = true;            // [PUNTOTESTI] Disegnare
    int Rigenera = 1;                         // [VARIE] Rigenera, 0 to 255: 2 keeps a display list
    bool CursoreACad = false;                 // [CURSOREACAD] Attivare
    bool Bozza = false;                       // [BOZZA] Attivata
    int PolyPrecis = 4;                       // [ARROTONDAPOLY] PolyPrecis, 1 to 9
    double PolyArrotond = 0.5;                // [ARROTONDAPOLY] PolyArrotond
    bool Orto = false;                        // [ORTO] Attivata
    GrigliaImpostata Griglia;                 // [GRIGLIA]
    bool Snap = false;                        // [SNAP] Attivata
    ParametriUcs Ucs;                         // [UCS]
};

// The default coordinate format for p decimals: "%.pf , %.pf".
QString FormatoCoordinatePredefinito(int decimali);
// The angle factor of an angle format; a value outside 0 to 2 keeps radians.
double FattoreAngoli(int formatoAngoli);

// A zoom factor accepted in the preferences and not saved (the window cancelled): it stands for
// [ZOOM] Incremento at every reset until the program ends or "Ok" writes one.
std::optional<double> &IncrementoZoomSessione();

// The settings of the file; `cartellaTipi` (ending with a separator) gives the default files.
ImpostazioniCAD LeggiImpostazioniCAD(const IniFile &ini, const QString &cartellaTipi);

}  // namespace cad
