#pragma once
// The results of the calculation data section (`risultatiCalcolo` of `datiCalcolo`): the
// heating and cooling seasons, the two reference buildings, and the real building's general
// results, indices, CO2 emissions, renewable shares, electricity and energy balance. The values
// come from the result tables of the last calculation that the certificate holds (the reference
// building's under the suffixed columns), its legal checks and its record.

#include "certificates/xml/writing/scrittura_xml.h"
#include "platform/db/table.h"
#include "platform/xml/element.h"

#include <QDate>
#include <QString>

class ContestoCertificato;
class Pratica;

// One index group (`EP`, `EPr` or `EPnr`): per service and global, kWh/m².
struct IndiciServizi {
    double h = 0, c = 0, w = 0, v = 0, l = 0, t = 0, gl = 0;
};

// Appends `EPh`, `EPc`, `EPw`, `EPv`, `EPl`, `EPt`, `EPgl`, 4 decimals each.
void ScriviIndiciServizi(ScritturaXML &scrittura, xml::Element nodo, const IndiciServizi &indici);

// The two texts "dd mm" of a season, from its row (-101) of the result table: the first day of
// its first month and the last day of its last. The zone's row; for the whole building
// (`zona` -1), or a zone without one, the row -1 or, as the calculation writes it, the row of
// the longest season of its zones. A missing row, or one whose count of months is not 1 to 12, gives empty texts.
struct PeriodoCalcolo {
    QString inizio, fine;
    bool trovato() const { return !inizio.isEmpty(); }
};
PeriodoCalcolo LeggiPeriodoCalcolo(db::Table &risultati, qint64 zona = -1);

// Appends to `periodi` `periodoRiscaldamento` (`riscaldamento`) or `periodoRaffrescamento`
// with `inizio` and `fine`; a cooling season the calculation has not is the null period "00 00"
// where the profile wants one (the 2.0.0 schema requires the element) and is otherwise left out,
// a missing heating season is a missing datum of the file.
void ScriviPeriodoCalcolo(ScritturaXML &scrittura, xml::Element periodi, ContestoCertificato &certificato,
                          bool riscaldamento, qint64 zona = -1);

// The suffix of the results of a reference building: "_2021" for the class one (`classe`); for
// the one of the minimum requirements "_2021" when the rules apply after 1 January 2019 to a
// public building or after 1 January 2021 to any other, otherwise "_2015".
QString SuffissoEdificioRiferimento(bool classe, bool pubblico, const QDate &dataApplicazione);

// Appends the results of the reference building of the class (`classe`) or of the minimum
// requirements, for the zone (-1 the whole building): its needs, the building's own EPH,nd, its
// EPC,nd, its three index groups, its limit efficiencies and the building's CO2 emissions.
void ScriviEdificioRiferimento(ScritturaXML &scrittura, ContestoCertificato &certificato, Pratica &pratica,
                               xml::Element nodo, bool classe, qint64 zona);

// Appends `SPF` (only with a heat pump), `Cm`, `ricambiAria` and `rapportoSV`.
void ScriviRisultatiGenerali(ScritturaXML &scrittura, ContestoCertificato &certificato, Pratica &pratica,
                             xml::Element nodo, qint64 zona);

// Appends the real building's class, NZEB flag, indices and efficiencies. The efficiencies, HT
// and Asol of the legal checks refer to the whole building: a single zone gets 0, except its
// hot-water efficiency, which its own rows give.
void ScriviIndiciPrestazione(ScritturaXML &scrittura, ContestoCertificato &certificato, xml::Element nodo, qint64 zona);

// Appends the record's CO2 emissions per service, 3 decimals.
void ScriviEmissioniCO2(ScritturaXML &scrittura, ContestoCertificato &certificato, xml::Element nodo);

// Appends the renewable shares of the legal checks (rows 181, 182, 170, 184, 180).
void ScriviPercentualiFontiRinnovabili(ScritturaXML &scrittura, ContestoCertificato &certificato, xml::Element nodo,
                                       qint64 zona);

// The electricity of the building, kWh: from the grid, covered by the local production,
// re-imported and exported.
struct EnergiaElettricaXML {
    double rete = 0, produzioneLocale = 0, reimportata = 0, esportata = 0;
};
// The split of the yearly electricity need Q over the local production used on site P and
// exported E: covered min(Q, P + E), from the grid the rest of Q, re-imported min(P + E −
// covered, from the grid), exported E.
EnergiaElettricaXML RipartizioneEnergiaElettrica(double fabbisogno, double usataInSito, double esportata);
// The building's yearly electricity need from its energy balance: the electricity delivered to
// it (every row in "kWh,el" that is neither "on site" nor "exported") and the electricity
// produced on site and used there (the "on site" rows less the "exported" ones). 0 without the
// balance.
double FabbisognoElettricoBilancio(Pratica &pratica);

// Appends `Qelrete`, `QelPL`, `Qrdel` and `Qelexp`: the balance's need, split over the record's
// photovoltaic energy used on site (CONSUMOFOTOVOLTAICO) and exported (FRENERGIAANNUALE_ELE).
void ScriviEnergiaElettrica(ScritturaXML &scrittura, ContestoCertificato &certificato, Pratica &pratica,
                            xml::Element nodo);

// Appends the whole of `risultatiCalcolo` for the zone (-1 the whole building): `periodo`, the
// two reference buildings and `edificioReale` with its energy balance. `edificio` is the writer's
// own cursor on EDIFICIO (the hot-water emission losses walk its zones).
void ScriviRisultatiCalcolo(ScritturaXML &scrittura, ContestoCertificato &certificato, Pratica &pratica,
                            xml::Element risultatiCalcolo, db::Table &edificio, qint64 zona);
