/*
 * Works out what the measures cost, what the fuels cost per year and how many years an investment
 * takes to pay back. Some functions are plain arithmetic on values passed in; the others read
 * those values from the project's tables. The yearly fuel cost is the cost of each service times
 * the share of it that falls to the zone, summed over the summary rows. A payback time of 0 stands
 * for "none" throughout, and a total cost of -1 for a walk the user stopped.
 */
#include "analysis/measures/interventi_campi.h"
#include "analysis/measures/interventi_economia.h"

#include "analysis/measures/interventi_posizione.h"
#include "calc/routines/results/classi_energetiche.h"
#include "calc/routines/results/energia_primaria.h"
#include "calc/routines/results/risultati_mensili.h"
#include "common/messages.h"
#include "common/number_text.h"
#include "common/numbers.h"
#include "platform/db/table.h"
#include "project/document/pratica.h"

using namespace campi_interventi;

namespace {

const QString kCosto = QStringLiteral("COSTOINTERVENTO");

// Rounds to whole years; a zero divisor gives 0 instead of an infinite time.
double Dividi(double costo, double divisore) { return divisore != 0 ? ArrotondaDecimali(0, costo / divisore) : 0; }

// The measure rows in table order, the cursor back where it was and quiet meanwhile; the walk
// stops when the step answers false.
template <typename Passo>
void PerOgniIntervento(db::Table &raccomandazioni, Passo passo)
{
    // Restores the cursor on each way out, including the early return when the step answers false.
    PosizioneTenuta tenuta(raccomandazioni);
    for (raccomandazioni.first(); !raccomandazioni.eof(); raccomandazioni.next())
        if (raccomandazioni.field(kPadre).asInteger() > 0 && !passo())
            return;
}

} // namespace

// One row with 1000 for heating and 200 for hot water, at shares 0.5 and 0.25, gives 500 + 50 =
// 550. No rows give 0.
double CostoAnnuoCombustibili(const std::vector<CostiServizi> &vettori, const QuoteServizi &q)
{
    double totale = 0;
    for (const CostiServizi &c : vettori)
        totale += c.riscaldamento * q.riscaldamento + c.acs * q.acs + c.raffrescamento * q.raffrescamento
                  + c.illuminazione * q.illuminazione + c.ventilazione * q.ventilazione + c.trasporto * q.trasporto;
    return totale;
}

// The yearly part of the deductions counts as a gain beside the saving, as if it lasted for the
// whole payback time. A cost of 10000 with 5000 deducted over 10 years and a saving of 500 gives
// 10000 / (500 + 500) = 10 years. Without a number of years the deductions are ignored: 10000 /
// 500 = 20.
double TempoRitornoIntervento(double costo, double risparmioAnnuo, double detrazioni, int anniDetrazioni)
{
    if (anniDetrazioni <= 0)
        return Dividi(costo, risparmioAnnuo);
    return Dividi(costo, detrazioni / anniDetrazioni + risparmioAnnuo);
}

// Zero and negative times, which a negative saving can produce, are shown as a dash.
QString TestoRitornoIntervento(double anni) { return anni > 0 ? FormattaNumero(anni, 0) : QStringLiteral("-"); }

// Here a negative yearly benefit also gives 0, not only a zero one. For example, 12000 / (400 +
// 600) gives 12 years.
double TempoRitornoTotale(double costoTotale, double risparmioAnnuo, double detrazioniAnnue)
{
    const double beneficio = detrazioniAnnue + risparmioAnnuo;
    return beneficio > 0 ? ArrotondaDecimali(0, costoTotale / beneficio) : 0;
}

// Sums yearly instalments, not whole deductions: 5000 over 10 years and 3000 over 5 give 500 + 600
// = 1100. Entries without years are left out, which also avoids dividing by zero.
double DetrazioniAnnueTotali(const std::vector<CostoIntervento> &interventi)
{
    double totale = 0;
    for (const CostoIntervento &i : interventi)
        if (i.anniDetrazioni > 0)
            totale += i.detrazioni / i.anniDetrazioni;
    return totale;
}

std::vector<CostiServizi> LeggiCostiCombustibili(db::Table &riepilogo)
{
    std::vector<CostiServizi> righe;
    // A closed summary gives no rows, and so a fuel cost of 0 rather than an error.
    if (!riepilogo.active())
        return righe;
    const db::Bookmark posizione = riepilogo.bookmark();
    for (riepilogo.first(); !riepilogo.eof(); riepilogo.next()) {
        const auto costo = [&](const char *campo) { return riepilogo.field(QLatin1String(campo)).asDouble(); };
        // The values are matched by position, so their order must follow the members of
        // CostiServizi.
        righe.push_back({costo("RSCCOSTO"), costo("ACSCOSTO"), costo("RFCCOSTO"), costo("ILLCOSTO"), costo("VENCOSTO"),
                         costo("TRACOSTO")});
    }
    // Puts the caller's cursor back, but only if there was a position to keep.
    if (posizione)
        riepilogo.gotoBookmark(posizione);
    return righe;
}

QuoteServizi LeggiQuoteServizi(Pratica &pratica, qint64 zona)
{
    QuoteServizi q;
    // A negative zone asks for no split: the default shares are returned and no table is read.
    if (zona < 0)
        return q;
    const auto quota = [zona](db::Table &t, int codice) {
        // Without an open result table no share can be worked out, so the service is counted in
        // full.
        if (!t.active())
            return 1.0;
        // The share needs all the rows of the table; the filter is not put back afterwards.
        t.setFiltered(false);
        return CalcolaQuotaRisultatoEdificio(t, codice, zona);
    };
    q.riscaldamento = quota(pratica.DBISAMTableVERIFICHEMENSILI, 27);
    q.acs = quota(pratica.DBISAMTableVERIFICHEMENSILI, 28);
    q.raffrescamento = quota(pratica.DBISAMTableVERIFICHEMENSILIRFC, 31);
    q.illuminazione = quota(pratica.DBISAMTableVERIFICHEMENSILIILL, 4);
    q.ventilazione = quota(pratica.DBISAMTableVERIFICHEMENSILI, 151);
    q.trasporto = quota(pratica.DBISAMTableVERIFICHEMENSILITRA, 9);
    return q;
}

double CostoCombustibiliPratica(Pratica &pratica, qint64 zona)
{
    return CostoAnnuoCombustibili(LeggiCostiCombustibili(pratica.DBISAMTableRIEPILOGOCOMBUSTIBILI),
                                  LeggiQuoteServizi(pratica, zona));
}

// Returns the measures in table order, leaving out rows that have no positive parent. The list is
// in the form DetrazioniAnnueTotali takes.
std::vector<CostoIntervento> LeggiCostiInterventi(db::Table &raccomandazioni)
{
    std::vector<CostoIntervento> costi;
    PerOgniIntervento(raccomandazioni, [&] {
        CostoIntervento c;
        c.costo = raccomandazioni.field(kCosto).asDouble();
        c.detrazioni = raccomandazioni.field(QStringLiteral("DETRAZIONI")).asDouble();
        c.anniDetrazioni = int(raccomandazioni.field(QStringLiteral("ANNIDETRAZIONI")).asInteger());
        costi.push_back(c);
        return true;
    });
    return costi;
}

// Adds up the measures' costs and, unless silent, asks once whether to go on when it meets a zero
// cost. With costs 1000, 0, 500 and 0 the question comes at the second row: yes gives 1500, no
// gives -1. A silent call gives 1500 straight away.
double CostoTotaleInterventi(db::Table &raccomandazioni, bool silenzioso)
{
    double totale = 0;
    bool chiedi = !silenzioso, fermato = false;
    PerOgniIntervento(raccomandazioni, [&] {
        const double costo = raccomandazioni.field(kCosto).asDouble();
        if (chiedi && costo == 0) {
            if (!ChiediConfermaSiNo(QStringLiteral("Attenzione il costo deve essere specificato per ciascun intervento "
                                                   "migliorativo. In caso contrario non potrà essere calcolato il "
                                                   "tempo di ritorno dell'investimento. Proseguire ugualmente?"),
                                    QStringLiteral("NO"))) {
                fermato = true;
                return false;
            }
            // After a yes, later zero costs pass without another question.
            chiedi = false;
        }
        totale += costo;
        return true;
    });
    // The partial sum is dropped, so callers must test for -1 before using the result as a cost.
    return fermato ? -1 : totale;
}

// Reads the result tables of the copy, so the copy must have been calculated first; they hold the
// latest run only.
RisultatoIntervento LeggiRisultatoCopia(Pratica &copia, qint64 zona, double superficie, double epglRiferimento)
{
    RisultatoIntervento r;
    r.epgl = SommaEnergiaPrimariaNonRinnovabile(copia.DBISAMTableVERIFICHEMENSILI, copia.DBISAMTableVERIFICHEMENSILIRFC,
                                                copia.DBISAMTableVERIFICHEMENSILIILL,
                                                copia.DBISAMTableVERIFICHEMENSILITRA, QString(), superficie, zona);
    // The class compares the index just computed with the reference, so epgl has to be filled in
    // before this line.
    r.classe = CalcolaClasseEnergetica2015(r.epgl, epglRiferimento);
    r.costo = CostoCombustibiliPratica(copia, zona);
    return r;
}
