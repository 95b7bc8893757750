#pragma once
// The renewable-energy obligations of new buildings and relevant renovations (D.Lgs. 28/2011,
// annex 3) as check rows: shares of the primary-energy need covered by renewable sources,
// the minimum photovoltaic peak power and Piemonte's own hot-water share.

#include <QDate>
#include <QString>

class Pratica;
namespace db { class Table; }

// The share in force at the application date and the letter of annex 3 it comes from
// ('a', 'b', 'c'); share 0 and letter 0 before 31 May 2012. Emilia-Romagna moves to the
// last share a year earlier.
struct PeriodoObbligo {
    double quota = 0;
    char lettera = 0;
};
PeriodoObbligo PeriodoObbligoRinnovabili(const QDate &data, bool emiliaRomagna);

// Halved in historic centres, then raised by 10 % for public buildings.
double AdeguaLimiteRinnovabili(double limite, bool centroStorico, bool pubblico);

// The minimum photovoltaic peak power (kW) of a building with footprint area S (m²), before
// the adjustment: S/80, S/65 or S/50 by period; S/50 in Emilia-Romagna.
double PotenzaFotovoltaicaMinima(double superficieEdificio, const QDate &data, bool emiliaRomagna);

// The building totals (kWh) and the values of the pass that the shares read.
struct ValoriRinnovabili {
    double epH = 0, epW = 0, epC = 0;           // total primary energy, else the non-renewable part
    double epHRen = 0, epWRen = 0, epCRen = 0;  // renewable primary energy
    double qhElUsata = 0, qwElUsata = 0, qcElUsata = 0;  // electricity from local production used
    double qwSolare = 0;                        // hot water from solar thermal
    double ewPdc = 0;                           // heat taken by heat pumps for hot water
    double superficieNetta = 0;                 // A, m²
    QString gruppoCategoria = QStringLiteral("E1");
    QString regione;                            // "PIEMONTE", "EMILIA ROMAGNA" or empty
    bool zonaE8 = false;
    QString tipoIntervento;
    bool nzeb = true;                           // cleared when the overall share fails
};

// The renewable shares (%) of the hot-water need and of the heating, cooling and hot-water
// need; 0 when the total is not above 0 or no renewable energy is left once the locally
// produced electricity used is taken off.
double QuotaRinnovabileAcs(const ValoriRinnovabili &v);
double QuotaRinnovabileComplessiva(const ValoriRinnovabili &v);

// Row 185 when the project has photovoltaic generators: each one's peak power against the
// least required, walked until one fails. Emilia-Romagna's second requirement counts A / 100
// by its integer part, or with `centinaiaArrotondate` to the nearest whole number.
void VerificaPotenzaFotovoltaica(Pratica &pratica, db::Table &verifiche, const ValoriRinnovabili &v,
                                 bool centinaiaArrotondate);

// Rows 170 (hot water), 180 (heating, cooling and hot water) and 185 (photovoltaic peak
// power) for new buildings and relevant renovations after 31 May 2012.
void VerificaObblighiRinnovabili(Pratica &pratica, db::Table &verifiche, ValoriRinnovabili &v);

// Row 169: Piemonte's hot-water share from solar thermal and heat pumps.
void VerificaAcsRinnovabilePiemonte(Pratica &pratica, db::Table &verifiche, const ValoriRinnovabili &v);

// The hidden rows 181 (heating), 182 (cooling) and 184 (heating and hot water) that prints
// and exports read, whatever the works and the date.
void RigheRinnovabiliNascoste(Pratica &pratica, db::Table &verifiche, const ValoriRinnovabili &v);
