#pragma once
// Month and season tables of a pass: the legal heating season of the climate zone, the
// seasons of an energy diagnosis from its dates, the month look-ups, and the project's
// monthly outdoor temperatures with the correction of the months only partly inside a season.

#include "calc/routines/base/mensili.h"
#include "calc/routines/climate/mezzo_mese_stagione.h"

#include <QDate>
#include <QString>

namespace db {
class Table;
}

// One season laid out from its first month: names, calendar lengths of those months (February
// always 28), days inside the season (0 after its last month).
struct TabelleStagione {
    NomiMesi mesi;
    GiorniMensili giorniMese{};
    GiorniMensili giorni{};
    int numeroMesi = 0;
    int primoMese = 0;  // 0-based: 0 = "GEN"
};

const GiorniMensili &GiorniMesiCalendario();  // 31, 28, 31, ...

// The legal heating season of a climate zone ("F" and any unknown text: the last row).
TabelleStagione StagioneRiscaldamentoZonaClimatica(const QString &zonaClimatica);

struct MesiRiscaldamentoProgetto {
    TabelleStagione riscaldamento;
    int ggRiscaldamento = 0;  // DATI GGRISCALDAMENTO
    QString zonaClimatica;    // DATI ZONACLIMA
};
// The legal heating season of the project whose work folder is given (its DATI record).
MesiRiscaldamentoProgetto ImpostaMesiRiscaldamentoProgetto(const QString &cartella);
MesiRiscaldamentoProgetto ImpostaMesiRiscaldamentoProgetto(db::Table &dati);

struct MesiStagioniDiagnosi {
    TabelleStagione riscaldamento, raffrescamento;
    GiorniMensili esclusioneW{};  // days without hot water, heating order
};
// Both seasons of a diagnosis from DDINI_/DDFIN_ RSC and RFC of the header, less the exclusion
// days of GGESCLUSIONEIMPIANTI_DGN (rows "RSC", "ACS", "RFC"; a closed table excludes nothing).
MesiStagioniDiagnosi ImpostaMesiStagioniDiagnosi(db::Table &datiDgn, db::Table &esclusioni);

int ContaMesiRiscaldamentoZonaClimatica(const QString &zona);
int PosizioneMese(const QString &mese, const NomiMesi &mesi);  // 0 when absent
// 1 when the legal heating season of the project's zone starts mid-month, 2 when it ends there.
int LeggiNumeroMese(const QString &mese);  // 1..12, 0 for any other text
int SommaGiorniStagione(const GiorniMensili &giorni);

Mensili LeggiTemperatureEsterneDati(db::Table &dati);  // GLASER_TEMPEXT_GEN..DIC
// Writes the twelve temperatures and, when not -1, GGRISCALDAMENTO and GGRAFFRESCAMENTO; posts.
void ScriviTemperatureEsterneDati(db::Table &dati, const Mensili &temperature, int giorniRiscaldamento,
                                  int giorniRaffrescamento);

// Mean outdoor temperature of the part of a month inside a season (dates of 2015): `fine` for
// the month the season ends in.
double TemperaturaMeseParziale(bool fine, double tMese, double tPrecedente, double tSuccessivo, const QDate &data);
// Rewrites in DATI the temperature of every month only partly inside the season (first month
// 1..12, days and lengths in season order).
void CorreggiTemperatureMesiParziali(db::Table &dati, bool riscaldamento, int primoMese, const GiorniMensili &giorni,
                                     const GiorniMensili &giorniMese);
