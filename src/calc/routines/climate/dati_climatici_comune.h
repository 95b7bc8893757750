#pragma once
// The climate of the site, derived from the municipality, its province and the nearest
// climate stations of the shared archives and stored in the project's DATI row.

#include "calc/routines/base/mensili.h"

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
// name of the field it runs for, and the question put when the municipality changes to one
// that no climate station serves while the project holds the monthly climate typed for the
// old site: true keeps it, false clears it (the calculation then asks for the new site's).
// Any of them may be left empty; without the question the typed values stay.
struct SeguitiDatiClimatici {
    std::function<void(const QString &campo)> AggiornaRisparmioSolareDetrazioni;
    std::function<void(const QString &campo)> AggiornaNormativaApplicazione;
    std::function<void(const QString &campo)> CambiaMetodoConversioneElettrica;
    std::function<bool(const QString &comune)> MantieniClimaMensile;
};

// Rows of the monthly climate of the site on the project's climate page: caption, field prefix
// (followed by the month's code) and unit. What the calculation needs of them without a station
// is ValoriClimaMancanti's (clima_digitato.h).
struct RigaClimaMensile {
    const char *didascalia, *prefisso, *unita;
};
inline constexpr RigaClimaMensile kRigheClimaMensili[] = {
    {" Temperature", "GLASER_TEMPEXT_", "°C"},
    {" Umidità Relativa", "GLASER_UMIDITAEXT_", "%"},
    {" Pressione Relativa", "PRESSIONE", "Pa"},
    {" Irradiamento Nord", "IRRADIAMENTON", "MJ/m²"},
    {" Irradiamento Nord - Est", "IRRADIAMENTONE", "MJ/m²"},
    {" Irradiamento Est", "IRRADIAMENTOE", "MJ/m²"},
    {" Irradiamento Sud - Est", "IRRADIAMENTOSE", "MJ/m²"},
    {" Irradiamento Sud", "IRRADIAMENTOS", "MJ/m²"},
    {" Irradiamento Sud - Ovest", "IRRADIAMENTOSW", "MJ/m²"},
    {" Irradiamento Ovest", "IRRADIAMENTOW", "MJ/m²"},
    {" Irradiamento Nord - Ovest", "IRRADIAMENTONW", "MJ/m²"},
    {" Irradiamento Orizzontale", "IRRADIAMENTOORIZ", "MJ/m²"},
};

// Empties every monthly row of the climate page in DATI (posted).
void SvuotaClimaMensile(db::Table &dati);

// The question of SeguitiDatiClimatici::MantieniClimaMensile for the new municipality.
QString DomandaClimaMensileNuovoComune(const QString &comune);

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
    // What the municipality's look-up said: why the name was refused (the candidates, the nearest
    // names), or what the former name typed was; empty when the name is the archive's own.
    QString comune;
    // The half-month captions after a run that computed them.
    std::array<QString, 5> didascalieMezziMesi = DidascalieMezziMesi{}.mesi;
    bool notaMezziMesi = false;
};

// Derives the climate of DATI's COMUNE from the project's archive cursors DATICOMUNI,
// DATIPROVINCE and DATISTAZIONI. The municipality is found by name, whatever its letter case,
// and DATI's province (CercaComune): a municipality just typed (`campo` COMUNE) takes the
// province of its one row; a name of several provinces, or a province that is not the
// municipality's, is reported as a missing municipality. DATI takes the archive's spelling.
// `campo` is the field whose change asks for it: the altitude and coordinates are copied from
// the municipality, except when `campo` is one of them (the user typing the site's own), when
// DATI's are used for that run. The
// handlers of the related DATI fields are detached meanwhile and attached again. A missing
// municipality or province is reported in the result and in the calculation error list, and
// DATI is left as it was. Without a climate station (a wind zone without stations, an empty
// station archive) the municipality's own data (province, region, coordinates, altitude,
// climate zone, degree days) are still written; only the monthly series (temperatures,
// humidities, pressures, irradiation, wind) keep their values, completed by CompletaClimaDigitato
// (the whole-month means, the partial months, ...), and that is reported: as an
// error, or, when the project holds a monthly climate of its own, as a note. With a station the
// temperatures it gives are completed by CompletaTemperatureMensili. The
// station cursor is left on the station of the site, where the irradiance routines read it.
EsitoDatiClimatici CalcolaDatiClimaticiComune(Pratica &pratica, const QString &campo,
                                              const SeguitiDatiClimatici &seguiti = {});

// Attaches CalcolaDatiClimaticiComune to the DATI fields that govern the site (COMUNE,
// T_MEZZIMESI_CALCOLATE, the coordinates and ALTITUDINE); `esito` hears each result.
void AgganciaDatiClimatici(Pratica &pratica, const SeguitiDatiClimatici &seguiti,
                           std::function<void(const EsitoDatiClimatici &)> esito = {});

// Temperature of the i-th month of the heating season (i from 1) when only part of it is
// heated: TemperaturaMezzoMese between the monthly temperatures GLASER_TEMPEXT_<m> of DATI;
// `valore` when the month is whole or the interpolation is not above 0.
double CalcolaTemperaturaMezzoMese(int giorniMese, int giorniRiscaldati, double valore, int indice,
                                   const NomiMesi &mesiStagione, db::Table &dati);
