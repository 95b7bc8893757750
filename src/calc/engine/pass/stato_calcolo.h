#pragma once
// The state of one calculation pass: its arguments, its own cursors on the project tables,
// the month and season tables, the zone accumulators and the plant state. It lives for one
// pass, or for a whole calculation whose passes set its cursors back and start its data again;
// every step reads and writes it.

#include "calc/engine/results/righe_risultati.h"
#include "calc/engine/zones/stagione_zona.h"
#include "calc/routines/generation/efficienza_generazione_riferimento.h"
#include "calc/routines/base/mensili.h"
#include "common/physics/appendice_d.h"
#include "platform/db/table.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <array>
#include <functional>
#include <unordered_map>

class Pratica;
class FinestraProgetto;

// Monthly quantities of the zone being calculated (MJ unless said), cleared before every zone.
struct AccumulatoriZona {
    Mensili QHtr{}, QHve{}, QHhtRiga{}, QsolH{}, QintH{}, QHnd{};
    Mensili QCtr{}, QCve{}, QCht{}, QsolC{}, QintC{}, QCnd{};
    Mensili QWnd{}, QHnetto{}, QHle{}, QHdOut{}, QHld{}, QHauxDrvd{}, QHgnOut{}, QHauxEl{}, QWgnOut{}, QWld{};
    Mensili QVel{};
    Mensili QLintEl{}, QLestEl{};
    Mensili QlrhW{}, QWauxEl{};
    Mensili FlussoCieloNonRisc{};  // W, calendar order
    Mensili QtrSkyH{}, QHht{}, QsolOpH{}, QtrSkyC{}, QChtRiga{}, QsolOpC{}, AsolEst{};
    double QsolHStagione = 0, QsolCStagione = 0, PhiInt = 0, SommaApportiInterni = 0;
    double TempEsternaMese = 0, ScambioTrasmMese = 0;
    // What the needs are computed from: the zone's own values, or without the ventilation
    // exchange for a zone ventilated by its air-conditioning plant.
    Mensili QHhtImp{}, QsolHImp{}, QintHImp{}, QsolOpHImp{}, QChtImp{}, QsolCImp{}, QintCImp{}, QsolOpCImp{};
    Mensili EtaUHImp{}, EtaUH{}, EtaUCImp{}, EtaUC{}, QHndInv{}, QCndInv{};
    Mensili BufferRiga{};          // the values of the row about to be written
};

// Solar gains of a zone over the months of a season (season order, MJ; the summer solar area m²).
struct ApportiSolariStagione {
    Mensili vetrati{}, opachi{}, areaEstiva{};
    double totaleStagione = 0;
};

// The cursors of a pass on the project's and the archive's tables. A whole calculation keeps
// them for all its passes (CursoriCalcolo): each pass sets them back as just opened, and they keep
// their statements and row lists.
struct CursoriPassaggio {
    // Cursors of the pass on the project work folder.
    db::Table TabZone, TabImpianti, TabImpiantiPerZona, TabEdificioA, TabEdificioB, TabEdificioC;
    db::Table TabElementi, TabElementiNonRisc, TabStruttureV, TabStruttureH, TabInfissi, TabInfissiNonRisc;
    db::Table TabGeneratoriPerZona, TabIlluminazione, TabCondotteAria, TabTrasporto;
    db::Table TabPesiMese;                        // "CALCOLOPESI_" + the window's name, in MEMORY
    TabelleEfficienzaRiferimento TabelleRiferimentoPassaggio;  // the archive's, kept for the pass
};

// What a pass works out, its arguments first: every pass starts from these values.
struct DatiPassaggio {
    // Arguments of the pass.
    db::Table *TabDATI = nullptr, *RisultatiH = nullptr, *TabGeneratori = nullptr, *RisultatiC = nullptr,
              *TabTubazioni = nullptr, *RisultatiL = nullptr, *RisultatiT = nullptr;
    bool VistaInterventi = false;
    QString SuffissoCampi;
    bool PrimoPassaggio = false, RiferimentoStandard = false, Diagnosi = false;

    db::Table *TabDatiProvince = nullptr;         // the shared archive's, when open
    db::Table *TabStazione = nullptr;             // the climate station of the site, when open
    TabelleAppendiceD AppendiceD;                 // shading tables of the shared archive (null: missing)
    db::Table *TabProspettoC1UG = nullptr;        // glass kinds of the shared archive, when set

    // Month and season tables (season order unless said).
    NomiMesi MesiCalendario;
    GiorniMensili GiorniCalendario{};
    QString ZonaClimatica;
    int PrimoMeseH = 0, NumMesiH = 0;             // first month 1..12
    NomiMesi MesiH;
    GiorniMensili GiorniMeseH{}, GiorniH{};
    int PrimoMeseC = 0, NumMesiC = 0;             // first month 0-based, shared with the seasons
    NomiMesi MesiC;
    GiorniMensili GiorniMeseC{}, GiorniC{};
    GiorniMensili GiorniEsclusioneW{};
    Mensili TempEsterneDati{};                    // calendar order
    GiorniMensili GiorniHMax{}, GiorniCMax{};
    int NumMesiHMax = 0, NumMesiCMax = 0;
    int GiorniTotaliH = 0, GiorniTotaliC = 0;
    EstensioneStagioni Estensione;                // of the building, over the zones so far
    int PrimoMeseCZona = 0;                       // of the zone being calculated, 1..12
    ApportiStagioneZona ApportiStagione;          // solar areas and sky flow of the current zone
    // The solar gains of the current zone over the months of a season; empty gives none.
    std::function<ApportiSolariStagione(bool raffrescamento, const NomiMesi &mesi)> ApportiSolariZona;

    // Values of the pass.
    double FpNrenMetano = 0, FpEleNren = 0, FpEleRen = 0;
    double VolumeNettoEdificio = 0;
    bool SoloImpiantoAssente = false;
    QString SuffissoZona;
    double HveZona = 0;
    // Hot water: the zone's daily volume (l), the use code and units last set, whether a zone
    // set them, the mean outdoor temperature last used.
    double VolumeAcsZona = 0;
    QString CodiceAcs;
    int UnitaAcs = 0;
    bool FlagAcs = false;
    double TempMediaEsterna = 0;
    GiorniMensili GiorniMeseHSalvati{};
    int PassoProgresso = 0;

    AccumulatoriZona Zona;

    // Plant and generator state.
    bool ImpiantoAssente = false, ProduzioneLocale = false, HaFotovoltaico = false, HaCogeneratore = false;
    bool AccumulatoreCombinato = false;
    int IndiceGeneratore = 0;
    double EnergiaResistenzaRsc = 0, EnergiaResistenzaAcs = 0;
    Mensili QResistenzaRsc{}, QResistenzaAcs{};
    double FattoreEpCogeneratore = 0, FcEpnrCogeneratore = 0;

    // Heating emission, regulation and plant distribution: the emission efficiency of the
    // current link, its monthly regulation efficiency, the specific thermal load of its zone
    // (W/m³), the emitters' auxiliary electricity (MJ), and the air flow of the plant's
    // air-handling unit (m³/h) that the coil step sets for the fan step; the plant's own
    // distribution losses (MJ, beyond those of its zones) and the pumps' heat its circuit takes
    // back, which the apportioning shares out.
    double EtaE = 0;
    Mensili EtaRg{};
    double CaricoTermicoSpecifico = 0;
    Mensili QHauxEEl{};
    double PortataUTA = 0;
    Mensili QHldImpianto{}, QHauxDrvdImpianto{};
    // Cooling chain of the link being calculated: emission, regulation and chilled-water network
    // efficiencies, the mean outdoor temperature of the cooling season, the load factors of the
    // auxiliaries and the emitters' auxiliary electricity (MJ, season order). `PortataUTA` above is
    // also the air flow that a plant with one cooling generation last worked out.
    double EtaEC = 0, EtaRgC = 0, EtaDwC = 0, TempMediaRaffrescamento = 0;
    Mensili FattoreCaricoAusC{}, QCauxEEl{};
    // Generation, generator by generator (MJ, heating-season order; efficiencies in per cent).
    bool RipetiRipartizione = false;
    int GeneratoriRaggiunti = 0;                          // the last generator the split reached
    Mensili FabbisogniDaRipartireRsc{}, FabbisogniDaRipartireAcs{};
    Mensili PerditeDistribGeneratoreAcs{}, PerditeDistribGeneratoriAcs{}, EtaDGeneratore{};
    double TemperaturaEsternaMediaRsc = 0;
    Mensili QHRichiesto{}, QWRichiesto{};                 // the current generator's share
    Mensili EtaGnMese{}, EtaGnMeseAcs{}, QHgnInAppendice{}, QWgnInAppendice{};
    Mensili EnergiaIngressoPdcRsc{}, EnergiaIngressoPdcAcs{}, QHNonCopertoPdc{}, QWNonCopertoPdc{};
    double EnergiaIngressoPdc = 0, EtaGnCorrente = 0;
    Mensili QresGeneratore{};                             // heat a heat pump made beyond the need, kWh
    Mensili QcgElOut{};                                   // electricity of a cogenerator
    double QuotaCogElettrica = 0, QuotaCogTermica = 0;    // shares of its fuel input
    Mensili QHauxGnEl{}, QWauxGnEl{};
    double PotenzaScambiatoreAcs = 0;                     // kW, the plant's hot-water exchanger
    Mensili EpHnrenGeneratore{}, QHgnInGeneratore{}, EpHrenGeneratore{};
    Mensili EpWnrenGeneratore{}, QWgnInGeneratore{}, EpWrenGeneratore{};
    double EpHrenTotale = 0, EpWrenTotale = 0, QWFuoriStagione = 0;
    double SpfMinimo = 0, SpfPdcValore = 0, EHpdcResTotale = 0, EWpdcResTotale = 0;
    Mensili SpfPdc{}, EHpdcRes{}, EWpdcRes{};
    // The reference generation efficiency (a fraction) of a service (1 heating, 3 hot water) and
    // kind code for the current generator; empty reads the shared archive.
    std::function<double(int servizio, int tipo, bool tipoFisso)> EfficienzaRiferimento;

    // Totals of the pass.
    double FabbEnergiaLocale = 0, FabbEnergiaLocaleAcqua = 0;

    // Solar thermal of the current plant: whether it has collectors; the zones' heat at the
    // generation output that the collectors work on (MJ); what the current collector can give
    // and its auxiliaries' electricity (MJ), their season and yearly sums; the solar heat the
    // current zone uses, counted as renewable primary energy (MJ).
    bool FlagSolare = false;
    Mensili FabbisognoZoneSolareRsc{}, FabbisognoZoneSolareAcs{};
    Mensili QHsolMax{}, QWsolMax{}, QHauxSol{}, QWauxSol{};
    double AusiliariSolareRscStagione = 0, AusiliariSolareAcsAnno = 0;
    Mensili EpHrenSol{}, EpWrenSol{};

    // Lookups kept for the pass, as the window types, the rooms and the archive do not change
    // during it: the glass (kind, double window) of a window type by its cursor and code, the
    // glass exposure factor by kind, double window, orientation and month, the rooms of a node,
    // whether a node is an unheated space.
    struct VetroPassaggio {
        QString tipo;
        bool doppio = false;
    };
    QHash<QPair<const db::Table *, QString>, VetroPassaggio> VetriInfissiPassaggio;
    // fe by glass kind, double window, archive table and orientation, month by month (1-12);
    // an element's months are asked one after the other, so the last glass asked is kept.
    struct EsposizioniVetro {
        std::array<double, 12> fe{};
        std::array<bool, 12> letto{};
    };
    std::unordered_map<QString, EsposizioniVetro> EsposizioniVetroPassaggio;
    struct UltimoVetro {
        QString tipo, orientamento;
        bool doppio = false, tabella = false;
        EsposizioniVetro *voce = nullptr;
    } UltimoVetroPassaggio;
    QHash<qint64, QList<qint64>> VaniPassaggio;  // the rooms of a zone or unheated space by its key
    bool VaniLettiPassaggio = false;
    bool SpaziNonRiscaldatiInPassaggio = false;  // whether the building has an unheated space
    bool IrradiazioneDatiSegnalata = false;  // the error list names the project's irradiation as the source
    bool OmbreMancantiSegnalate = false;     // the error list names the shading rows the archives lack
    int TipoDistribuzioneRiferimentoPassaggio = 0;  // 1..3 once read, 0 before
    QHash<QString, AreeSolariZona> AreeSolariPassaggio;  // a zone's solar areas by zone, suffix and months
    QHash<qint64, bool> SpaziNonRiscaldatiPassaggio;  // whether a node is an unheated space
};

struct StatoCalcolo : CursoriPassaggio, DatiPassaggio {
    StatoCalcolo(Pratica &pratica, FinestraProgetto &finestra) : pratica(pratica), finestra(finestra) {}
    StatoCalcolo(const StatoCalcolo &) = delete;
    StatoCalcolo &operator=(const StatoCalcolo &) = delete;

    // Another pass of the same calculation: its data start again, its cursors stay.
    void NuovoPassaggio() { static_cast<DatiPassaggio &>(*this) = DatiPassaggio(); }

    Pratica &pratica;
    FinestraProgetto &finestra;
};

inline void AzzeraAccumulatoriZona(StatoCalcolo &stato) { stato.Zona = AccumulatoriZona{}; }

// The season days of a zone or of the building (-2) as the pass wrote them.
inline void LeggiGiorniStagioneZona(GiorniMensili &giorni, const QString &servizio, qint64 idEdificio, StatoCalcolo &stato)
{
    LeggiGiorniStagioneZona(giorni, servizio, idEdificio, *stato.RisultatiH, *stato.RisultatiC, stato.SuffissoCampi);
}
