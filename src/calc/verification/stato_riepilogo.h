#pragma once
// The state of one run of the energy performance summary, shared by its steps: the primary
// energy and indices, the delivered energy by carrier, the consumption and costs.

#include "calc/routines/base/mensili.h"
#include "platform/db/database.h"
#include "platform/db/table.h"  // the cursors it owns

#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>
#include <vector>

class Pratica;

// Services in the order of the carrier lists and of the balance columns.
enum ServizioRiepilogo { kRSC, kACS, kRFC, kVEN, kILL, kTRA, kNumServizi };
inline constexpr std::array<const char *, kNumServizi> kPrefissiServizi = {"RSC", "ACS", "RFC", "VEN", "ILL", "TRA"};

inline constexpr qint64 kChiaveIntegrazioneElettrica = -999990;
inline const QString kElettricita = QStringLiteral("Elettricità");

// One result row: its TOTALE, unit and months by calendar month (a month no column names is 0).
struct VoceRisultato {
    double totale = 0;
    QString unita;
    Mensili mesi{};
    double InKWh() const { return unita == QLatin1String("MJ") ? totale / 3.6 : totale; }
};

// The first row of the item and code in the table's primary order, whatever its plant; the
// table stands on its primary index with its filter off during a run.
std::optional<VoceRisultato> LeggiVoceRisultato(db::Table &risultati, qint64 chiave, int ordine);
// TOTALE of that row, 0 when it is missing.
double TotaleVoce(db::Table &risultati, qint64 chiave, int ordine);

struct StatoRiepilogo {
    StatoRiepilogo(Pratica &p, db::Table &bil, db::Table &comb, db::Table &h, db::Table &c, db::Table &l, db::Table &t,
                   db::Table &edif)
        : pratica(p), bilancio(bil), combustibili(comb), risH(h), risC(c), risL(l), risT(t), edificio(edif)
    {
    }

    Pratica &pratica;
    db::Table &bilancio, &combustibili;
    db::Table &risH, &risC, &risL, &risT;
    db::Table &edificio;
    db::DatabasePtr progetto;  // the project work folder

    // Work tables of the run in MEMORY, named after the project so two projects never share them.
    QString tabellaSolare, tabellaCombustibili, tabellaVettoriMensili;

    std::array<QStringList, kNumServizi> vettori;  // carriers of each service, in order of discovery

    // Delivered energy by carrier, kept for the consumption step.
    double fP = 0;               // non-renewable factor of grid electricity
    bool acsPerZona = false;     // hot water produced zone by zone
    bool fotovoltaico = false, cogenerazione = false;
    double produzioneFV = 0, produzioneCG = 0;
    bool Locale() const { return fotovoltaico || cogenerazione; }
    std::array<double, kNumServizi> Eel{}, Eu{};      // electricity of each service and its local share
    std::array<Mensili, kNumServizi> EelMesi{}, EuMesi{};
    int tipoRaffrescamento = 1;  // cooling generation: 2 for the building, 3 zone by zone
    qint64 nodoRaffrescamento = 0;
    std::unique_ptr<db::Table> impiantiPerZona;  // IMPIANTIPERZONA of the project, open for the run
    // Whether the zone is linked to the plant node of the cooling generation.
    bool CollegataAlRaffrescamento(qint64 zona);
    // A cursor of its own on the project tree's table, so that the caller's tree keeps its
    // filter and record; the project's EDIFICIO when the tree given was never opened.
    std::unique_ptr<db::Table> CursoreAlbero();
    // The plant node of the cooling generation; null when the tree has none.
    std::unique_ptr<db::Table> NodoRaffrescamento();

    // Cursors whose controls the run disabled; the close-down enables each once.
    std::vector<db::Table *> disabilitate;
    void Disabilita(db::Table &t);
    // Drops and makes again a summary table in MEMORY, opens it with its controls disabled and
    // shows zeros as numbers.
    void RicreaTabella(db::Table &t, void (*crea)(const QString &));

    // Entries of the project's error list, one per carrier whichever step finds it.
    void SegnalaErrore(const QString &descrizione);
    void SegnalaVettoreMancante(const QString &vettore);
    void SegnalaPotereCalorificoNullo(const QString &vettore);
};

// The "TIPO=1" zones of the project tree, on a cursor of their own.
class ZoneRiepilogo {
public:
    explicit ZoneRiepilogo(StatoRiepilogo &s);
    db::Table &tabella() { return *zone_; }
private:
    std::unique_ptr<db::Table> zone_;
};

// The steps after the primary energy, in their order.
void CalcolaBilancioVettori(StatoRiepilogo &s);
void CalcolaConsumiCombustibili(StatoRiepilogo &s);
