#pragma once
// The drawing context: everything the CAD program keeps for the drawing being edited (the
// entity list and the handle counter, the view, the tolerance, the settings, the current layer
// and styles, the loaded support lists, the message line). Several can live side by side.

#include "cad/base/fonti.h"
#include "cad/base/impostazioni_cad.h"
#include "cad/base/liste_disegno.h"
#include "cad/base/registro_cad.h"
#include "cad/base/riga_messaggi.h"
#include "cad/base/tipi_linea.h"
#include "cad/base/tratteggi.h"
#include "cad/geometry/info_entita.h"
#include "cad/geometry/vista.h"

#include <QHash>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace cad {

class IniFile;
class IndiceNomiBlocchi;

struct Punto3D {
    double Est = 0, Nord = 0, Quota = 0;
};

// Object-snap settings: the mode bits of cad::osnap, the aperture 0 to 2 (4, 6 or 11 pixels),
// the real-height switch and the live marker.
struct ModiOsnap {
    std::uint16_t Modi = 0;
    int DimensioneRicerca = 1;
    bool QuotaReale = true;
    bool ConPointer = true;
    int ColorPointer = 65280;
    int DimPointer = 23;
    bool CoordPointer = true;
    bool DescrPointer = false;
};

// The running command: its code (0 none), point counter, rubber-band flag and stored points.
struct DatiComando {
    int Codice = 0;
    int Passo = 0;
    bool Elastico = false;
    Punto3D UltimoPunto, PrimoPunto, PuntoCursore;
    std::array<Punto3D, 3> PuntiExtra{};
};

struct StatoComando : DatiComando {
    std::optional<DatiComando> ComandoSospeso;  // parked by a transparent view command
};

// What an opened drawing file held that the program does not use, kept to be written back with
// the drawing: the header variables the program does not set (each its name and its pairs) and
// the records of the tables it does not read (dimension styles, applications), each from its
// keyword on.
struct ConservatiDisegno {
    struct Variabile {
        QString Nome;
        std::vector<CoppiaDXF> Coppie;
    };
    std::vector<Variabile> VariabiliHeader;
    std::vector<std::vector<CoppiaDXF>> StiliQuota;
    std::vector<std::vector<CoppiaDXF>> Applicazioni;
    // The records of the CLASSES and OBJECTS sections (dictionaries, layouts, image definitions,
    // groups...), each from its keyword on, written back as read from R13 on.
    std::vector<std::vector<CoppiaDXF>> Classi;
    std::vector<std::vector<CoppiaDXF>> Oggetti;
    // What the block records of the file hold beyond the name, the handle, the owner and the
    // subclasses (the layout of a space, flags, extended data), by the block's name in upper
    // case: it goes back with the block.
    QHash<QString, std::vector<CoppiaDXF>> RecordBlocchi;
    // The records of the viewport, view and coordinate-system tables (VPORT, VIEW, UCS), each
    // from its keyword on, written back as read, their handles and extension dictionaries with
    // them.
    std::vector<std::vector<CoppiaDXF>> FinestreVista, VisteNominate, SistemiUtente;
    // The line types of the file as read, by name: the definition the reader made and the
    // record's pairs, which go back while the definition is still the one read.
    struct TipoLineaLetto {
        DefinizioneTipoLinea Definizione;
        std::vector<CoppiaDXF> Coppie;
    };
    QHash<QString, TipoLineaLetto> TipiLinea;
    // The record of the line type as the file gave it while the line type is still the one read
    // (its description and its elements), else none.
    const TipoLineaLetto *TipoLineaComeLetto(const DefinizioneTipoLinea &tipo) const;
    // The text styles of shape files (flag 1), which the program does not draw with and the
    // line types of shapes name: each record as read, its handle (a pair 5) only when the file
    // gave one and the drawing keeps it.
    std::vector<std::vector<CoppiaDXF>> StiliForme;
    // The handles of the objects and the kept records of the tables, which no record made later
    // takes.
    std::vector<std::int64_t> GestoriOggetti;
    // The handles the file gave its tables and their records (from R13 on), by table name and by
    // ChiaveGestoreTabella, so that a drawing read and written again keeps them.
    QHash<QString, std::int64_t> GestoriTabelle;
    // The handles the records that no file holds (the edges of 3D faces) took when the drawing
    // was opened, [da, a): the writer makes up the file's own handles from them first, so that a
    // drawing read and written again gives the same file.
    std::int64_t GestoriLiberiDa = 0, GestoriLiberiA = 0;
    // The version of the file opened, as the save choices number it: 0 none given; the save
    // keeps it. Once the user has answered whether to keep a version that cannot hold all the
    // drawing has, the save asks no more.
    int VersioneLetta = 0;
    bool VersioneConfermata = false;
    // The file opened gave its unit ($INSUNITS), none (0) among the values it may give.
    bool UnitaDichiarata = false;
    // The unit ($INSUNITS code) the drawing's file gave, or the one the user chose for it; 0 when
    // neither said. The drawing is in metres either way (a drawing begun here is so from the
    // start), but a save says so only when the unit is known.
    int UnitaLetta = 6;
    // The first line type the file opened brought (they follow the program's own), -1 none:
    // a change of the unit scales those.
    int PrimoTipoLineaLetto = -1;
    // The code page ($DWGCODEPAGE) the file opened named, empty when none.
    QString PaginaCodice;
    // The extents the header of the file opened declared ($EXTMIN and $EXTMAX): curves read back
    // rounded to a file's decimals measure a hair otherwise than before they were written, so a
    // save declares the file's extents again while they hold the entities' own to the decimals
    // written.
    std::optional<Estensione> EstensioneDichiarata;
};

// The key of a table record's handle: the table's name and the record's, in upper case.
inline QString ChiaveGestoreTabella(const QString &tabella, const QString &record)
{
    return tabella + QLatin1Char('/') + record.trimmed().toUpper();
}

class ContestoDisegno {
public:
    ContestoDisegno();

    // The next entity handle. While a drawing is opened with its own handles (GestoriDaFile) a
    // positive handle asked for is given and the counter moves above it.
    std::int64_t NuovoGestore(std::int32_t richiesto = 0);

    // Reads CAD.INI of the program folder and starts an empty drawing: settings, view, lists,
    // counters, layer "0", the support files named in the settings, the style "STANDARD".
    void CaricaImpostazioniCAD();
    void CaricaImpostazioniCAD(const IniFile &ini);

    // The lines of the window's line-type box ("Da Layer" first) and layer box ("+ " or "- ").
    QStringList VociElencoTipiLinea() const;
    QStringList VociElencoLayer() const;

    ListaRecord ListaEntita;
    ListaRecord ListaBlocchi;
    std::int32_t ContatoreGestori = 1;
    bool GestoriDaFile = false;      // owned by the drawing-file reader
    int IndiceUltimaTestata = -1;
    int ContatoreEntita = 0;         // "Ogg."
    int ContatoreSelezione = 0;      // "Sel."
    int ContatoreUndo = 0;
    bool DisegnoModificato = false;  // changes not yet saved
    double TolleranzaGeometrica = kTolleranzaGeometrica;
    int SettoreNordCorrente = -1;            // sector of the last north direction read, -1 without a symbol

    CartelleCAD Cartelle;
    ImpostazioniCAD Impostazioni;
    StatoVista Vista;
    int AltezzaSchermo = 1080;       // pixels of the screen, set by the program at start
    ModiOsnap Osnap;
    StatoComando Comando;

    std::vector<DatiLayer> ListaLayer;
    int LayerCorrente = 0;
    int ColoreCorrente = -1;
    int TipoLineaCorrente = -1;
    int TratteggioCorrente = -1;
    int StileTestoCorrente = 0;
    std::vector<DefinizioneTipoLinea> ListaTipiLinea;
    std::vector<DefinizioneTratteggio> ListaTratteggi;
    std::vector<InfoFonte> ListaFonti;
    ElencoFontiWindows FontiWindows;  // built once at start by the program
    std::vector<InfoStile> ListaStiliTesto;

    ConservatiDisegno Conservati;  // emptied by CaricaImpostazioniCAD

    RigaMessaggi Messaggi;

    // Registration points for the higher layers: the undo steps (group, command code), the
    // emptying of the undo lists at a reset, the progress of a font being read.
    std::function<void(int gruppo, int codice)> IniziaPassoUndo;
    std::function<void(int gruppo, int codice, int indice)> RegistraEntitaUndo;  // before a change or delete
    // A step that gives the whole drawing back through the function (a change of its unit).
    std::function<void(int gruppo, int codice, std::function<void(ContestoDisegno &)>)> RegistraRipristinoUndo;
    std::function<void()> SvuotaUndo;
    // Called before the selected entities are deleted (the command table installs it).
    std::function<void()> PrimaDiEliminare;
    // True for a head record that no drawing file receives, with its continuation records (the
    // temporary highlight of a room); installed by whoever makes such records.
    std::function<bool(const ContestoDisegno &, const InfoEntita &)> RecordTemporaneo;
    AvanzamentoLettura AvanzamentoFonte;
    // The index of ListaBlocchi by name while a pass over the drawing is under way (see
    // PassoConIndiceBlocchi), none outside one.
    mutable const IndiceNomiBlocchi *IndiceBlocchiPasso = nullptr;
};

}  // namespace cad
