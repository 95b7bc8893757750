#pragma once
// The climate of the site, derived from the municipality, its province and the nearest
// climate stations of the shared archives and stored in the project's DATI row.

#include "calc/routines/mensili.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class Pratica;
namespace db {
class Table;
}

// The project window's handlers that follow a new climate (tax-deduction savings,
// regulation of the application date, electricity conversion factors), each given the
// name of the field it runs for. Any of them may be left empty.
struct SeguitiDatiClimatici {
    std::function<void(const QString &campo)> AggiornaRisparmioSolareDetrazioni;
    std::function<void(const QString &campo)> AggiornaNormativaApplicazione;
    std::function<void(const QString &campo)> CambiaMetodoConversioneElettrica;
};

// Captions of the half-month grid ("MAR", "APR", "OTT", "NOV", "DIC"), the partial
// months starred, and whether the note on half months shows.
struct DidascalieMezziMesi {
    std::array<QString, 5> mesi{QStringLiteral("MAR"), QStringLiteral("APR"), QStringLiteral("OTT"),
                                QStringLiteral("NOV"), QStringLiteral("DIC")};
    bool nota = false;
};
// The captions for a climate zone: stars and note only when half-month temperatures are
// computed; zone "B" (whole months only) and unknown zones have none.
DidascalieMezziMesi DidascalieMezziMesiZona(const QString &zonaClima, bool mezziMesiCalcolati);

struct EsitoDatiClimatici {
    bool aggiornati = false;       // DATI now holds the municipality's data (and, with a station, its climate)
    QStringList errori;            // the archive data that were missing, with what was left as it was
    QStringList note;              // a missing station while the project's own monthly climate is used
    QString titoloPannello;        // caption of the climate panel, naming the station
    // The half-month captions after a run that computed them.
    std::array<QString, 5> didascalieMezziMesi = DidascalieMezziMesi{}.mesi;
    bool notaMezziMesi = false;
};

// Derives the climate of DATI's COMUNE from the project's archive cursors DATICOMUNI,
// DATIPROVINCE and DATISTAZIONI. `campo` is the field whose change asks for it: with
// "COMUNE" the altitude and coordinates are copied from the municipality, with any other
// name (SIGLA when a project opens or a calculation starts) DATI's own are used. The
// handlers of the related DATI fields are detached meanwhile and attached again. A missing
// municipality or province is reported in the result and in the calculation error list, and
// DATI is left as it was. Without a climate station (a wind zone without stations, an empty
// station archive) the municipality's own data (province, region, coordinates, altitude,
// climate zone, degree days) are still written; only the monthly series (temperatures,
// humidities, pressures, irradiation, wind) keep their values, and that is reported: as an
// error, or, when the project holds a monthly climate of its own, as a note. The
// station cursor is left on the station of the site, where the irradiance routines read it.
EsitoDatiClimatici CalcolaDatiClimaticiComune(Pratica &pratica, const QString &campo,
                                              const SeguitiDatiClimatici &seguiti = {});

// Attaches CalcolaDatiClimaticiComune to the DATI fields that govern the site (COMUNE,
// T_MEZZIMESI_CALCOLATE, the coordinates and ALTITUDINE); `esito` hears each result.
void AgganciaDatiClimatici(Pratica &pratica, const SeguitiDatiClimatici &seguiti,
                           std::function<void(const EsitoDatiClimatici &)> esito = {});

// Temperature of the i-th month of the heating season (i from 1) when only part of it is
// heated: interpolated by the climate zone between the whole-month temperatures of DATI;
// `valore` when the month is whole or the interpolation is not above 0.
double CalcolaTemperaturaMezzoMese(int giorniMese, int giorniRiscaldati, double valore, int indice,
                                   const NomiMesi &mesiStagione, db::Table &dati);
