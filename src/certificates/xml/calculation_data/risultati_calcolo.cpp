/*
 * Fills the calculation-results part of the certificate XML from tables already calculated and
 * from the certificate's own fields. ScriviRisultatiCalcolo drives it: the seasons first, then the
 * reference building twice, then the real building down to its monthly and yearly balances. Real
 * and reference figures come largely from the same readers and tables, told apart by a suffix:
 * SuffissoEdificioRiferimento picks the reference one, while the real building passes an empty
 * QString. Elements land in the document in the order of the calls, so moving a call moves its
 * output. The readers share the table cursors held by the certificate context and the project, so
 * no code here should count on a cursor staying where an earlier call left it.
 */
#include "certificates/xml/calculation_data/risultati_calcolo.h"

#include "calc/routines/base/controlla_edificio_pubblico.h"
#include "calc/routines/results/energia_primaria.h"
#include "calc/routines/results/letture_progetto.h"
#include "calc/routines/results/risultati_mensili.h"
#include "calc/routines/results/verifiche_legge.h"
#include "certificates/documents/contesto_certificato.h"
#include "certificates/xml/calculation_data/fabbisogni.h"
#include "certificates/xml/writing/valori_xml.h"
#include "common/months.h"
#include "platform/db/database.h"
#include "project/document/pratica.h"

#include <algorithm>
#include <utility>

namespace {

// Appends a new child on every call and never looks for an existing one: two calls with the same
// name give two elements. The number of decimals is chosen by each caller, 2 for energies and 4
// for indices and efficiencies, for example.
void NumeroRisultato(ScritturaXML &scrittura, xml::Element padre, const char *nome, double valore, int decimali)
{
    ImpostaNumeroNodo(scrittura, padre.appendChild(QLatin1String(nome)), valore, decimali);
}

// Takes no zone: the value depends on the certificate context alone, so figures read through it do
// not follow the `zona` argument of the functions that call it.
double NumeroCampoRisultati(ContestoCertificato &c, const char *campo)
{
    return c.Campo(QLatin1String(campo)).asDouble();
}

// Primary energy per m² of the services heating, cooling, hot water, ventilation and lighting
// (transport has none here), non-renewable and renewable.
struct EnergiaPrimariaServizi {
    // Both leave LeggiEnergiaPrimariaServizi with `gl` at 0; the global index is put in later, on
    // copies, by ScriviGruppiEP.
    IndiciServizi nonRinnovabile, rinnovabile;
};

// Reads one row per service and kind of energy, ten in all, and divides each by the useful area.
// The suffix selects the building, so the real and the reference one share this code.
EnergiaPrimariaServizi LeggiEnergiaPrimariaServizi(ContestoCertificato &c, const QString &suffisso, qint64 zona)
{
    const double superficie = NumeroCampoRisultati(c, "SUPERFICIEUTILE");
    const double area = superficie > 0 ? superficie : 1.0;  // no area: the totals undivided
    // Scratch space the reader requires: each call is handed the same array, and its months are
    // not used here, just the returned figure.
    Mensili mesi{};
    // The code selects the row and the table selects the service group. With a returned figure of
    // 12000 and an area of 150 the index is 80.
    const auto indice = [&](db::Table &t, int codice) {
        return LeggiRigaRisultatiMensili(t, suffisso, codice, mesi, zona, true, false, kImpiantoNessuno) / area;
    };
    db::Table &h = c.DBISAMTableVERIFICHEMENSILITEMP;
    db::Table &rfc = c.DBISAMTableVERIFICHEMENSILIRFCTEMP;
    db::Table &ill = c.DBISAMTableVERIFICHEMENSILIILLTEMP;
    EnergiaPrimariaServizi e;
    // The values are placed by position: heating, cooling, hot water, ventilation, lighting, then
    // transport and the global index, both 0. Reordering the members of IndiciServizi would
    // silently shift the values here and in the sum of ScriviGruppiEP.
    e.nonRinnovabile = {indice(h, 21), indice(rfc, 23), indice(h, 24), indice(h, 151), indice(ill, 4), 0, 0};
    e.rinnovabile = {indice(h, 280), indice(rfc, 284), indice(h, 281), indice(h, 152), indice(ill, 5), 0, 0};
    return e;
}

// `EP` with the three groups: the sums, the renewable and the non-renewable values, each with
// its global index.
void ScriviGruppiEP(ScritturaXML &scrittura, xml::Element ep, const EnergiaPrimariaServizi &e,
                    double globaleNonRinnovabile, double globaleRinnovabile)
{
    // Works on copies because `e` is const and lacks the global indices. These are passed in
    // rather than added up from the services, so `gl` may differ from the sum of the entries
    // beside it.
    IndiciServizi nr = e.nonRinnovabile, r = e.rinnovabile;
    nr.gl = globaleNonRinnovabile;
    r.gl = globaleRinnovabile;
    // Adds service by service: 60 non-renewable and 15 renewable for heating give 75 in EP, 15 in
    // EPr and 60 in EPnr. Transport is fixed at 0.
    const IndiciServizi somma{nr.h + r.h, nr.c + r.c, nr.w + r.w, nr.v + r.v, nr.l + r.l, 0, nr.gl + r.gl};
    ScriviIndiciServizi(scrittura, ep.appendChild(QStringLiteral("EP")), somma);
    ScriviIndiciServizi(scrittura, ep.appendChild(QStringLiteral("EPr")), r);
    ScriviIndiciServizi(scrittura, ep.appendChild(QStringLiteral("EPnr")), nr);
}

// Pads to two digits with a zero, so 5 becomes "05" and 15 stays "15".
QString DueCifrePeriodo(int numero) { return QStringLiteral("%1").arg(numero, 2, 10, QLatin1Char('0')); }

} // namespace

void ScriviIndiciServizi(ScritturaXML &scrittura, xml::Element nodo, const IndiciServizi &i)
{
    // The order of this list is the order of the elements in the XML, and all seven are appended
    // even when a service has the value 0.
    const std::pair<const char *, double> valori[] = {{"EPh", i.h}, {"EPc", i.c}, {"EPw", i.w},  {"EPv", i.v},
                                                      {"EPl", i.l}, {"EPt", i.t}, {"EPgl", i.gl}};
    for (const auto &[nome, valore] : valori)
        NumeroRisultato(scrittura, nodo, nome, valore, 4);
}

// Finds the season row, then builds the first and last day from its first and last month columns.
// An empty period means that no row was found or that its month count is unusable; callers test it
// with trovato(). The cursor of `risultati` is moved.
PeriodoCalcolo LeggiPeriodoCalcolo(db::Table &risultati, qint64 zona)
{
    const PeriodoCalcolo vuoto;
    // a zone's own season, else the building's: its row -1, or the row of its zones' longest season
    const QString chiave = QStringLiteral("IDUNICOEDIFICIO;ORDINE");
    // The order of the tests matters: each locate runs only if those before it failed, and the one
    // that succeeds leaves the cursor on the row read below. For the whole building the zone
    // lookup is skipped, as it would be the same search as the second one.
    if ((zona == kRisultatoProgetto || !risultati.locate(chiave, {zona, -101}))
        && !risultati.locate(chiave, {kRisultatoProgetto, -101}) && !risultati.locate(chiave, {kStagioneEdificio, -101}))
        return vuoto;
    // The count is also the number of the last column read, so anything outside 1 to 12 is
    // rejected before it can form a column name.
    const qint64 mesi = risultati.field(QStringLiteral("MESIRISCALDAMENTO")).asInteger();
    if (mesi < 1 || mesi > 12)
        return vuoto;
    // the first month counts its days to its end, the last from its start
    const auto data = [&](int colonna, bool daInizio) {
        // Columns are numbered by position in the season, not by calendar month, so the month's
        // name has to be read from the row too.
        const QString mese = risultati.field(ColonnaNomeMese(colonna)).asString();
        // The day count is stored as a decimal and cut, not rounded: 16.9 days count as 16.
        const int giorni = int(risultati.field(ColonnaMese(colonna, QString())).asDouble());
        const QString numero = NumeroMeseDaTesto(mese);
        // Day first, then month, with a space between, as in "05 04". A month name that is not
        // recognised gives "00" as its number.
        return DueCifrePeriodo(ContaGiorniMese(mese, giorni, daInizio)) + u' '
               + (numero.isEmpty() ? QStringLiteral("00") : numero);
    };
    // In a season of one month both dates come from column 1, once counted from the end of the
    // month and once from its start.
    return {data(1, false), data(int(mesi), true)};
}

// Writes one season under `periodi`; the caller calls it once for heating and once for cooling.
// When the heating season is not found the gap is reported on the writer and no element is added,
// and the export carries on.
void ScriviPeriodoCalcolo(ScritturaXML &scrittura, xml::Element periodi, ContestoCertificato &c, bool riscaldamento,
                          qint64 zona)
{
    // The flag chooses the table as well as the element name below; the two choices must stay in
    // step, or one season's dates would appear under the other's name.
    const PeriodoCalcolo periodo = LeggiPeriodoCalcolo(
        riscaldamento ? c.DBISAMTableVERIFICHEMENSILITEMP : c.DBISAMTableVERIFICHEMENSILIRFCTEMP, zona);
    if (!periodo.trovato()) {
        // a cooling season that is not there: the null period where the schema wants one, else
        // none; the heating one every format needs
        if (!riscaldamento) {
            if (scrittura.profilo().periodoRaffrescamentoNullo) {
                xml::Element nullo = periodi.appendChild(QStringLiteral("periodoRaffrescamento"));
                ImpostaTestoNodo(nullo.appendChild(QStringLiteral("inizio")), QStringLiteral("00 00"));
                ImpostaTestoNodo(nullo.appendChild(QStringLiteral("fine")), QStringLiteral("00 00"));
            }
            return;
        }
        scrittura.segnalaMancante(QStringLiteral("la stagione di riscaldamento del calcolo (giorni di riscaldamento "
                                                 "di ogni mese): ricalcolare la pratica"));
        return;
    }
    xml::Element nodo =
        periodi.appendChild(riscaldamento ? QStringLiteral("periodoRiscaldamento") : QStringLiteral("periodoRaffrescamento"));
    ImpostaTestoNodo(nodo.appendChild(QStringLiteral("inizio")), periodo.inizio);
    ImpostaTestoNodo(nodo.appendChild(QStringLiteral("fine")), periodo.fine);
}

// For the class the date and the kind of building play no part. Otherwise the switch comes earlier
// for public buildings: with a date in June 2020 a public building gets "_2021" and a private one
// "_2015". An invalid date gives "_2015".
QString SuffissoEdificioRiferimento(bool classe, bool pubblico, const QDate &data)
{
    if (classe)
        return QStringLiteral("_2021");
    const QDate passaggio = pubblico ? QDate(2019, 1, 1) : QDate(2021, 1, 1);
    return data.isValid() && data > passaggio ? QStringLiteral("_2021") : QStringLiteral("_2015");
}

// Called twice by ScriviRisultatiCalcolo, with `classe` true and then false; the flag acts only
// through the suffix, which then selects the rows in the readers below.
void ScriviEdificioRiferimento(ScritturaXML &scrittura, ContestoCertificato &c, Pratica &pratica, xml::Element nodo,
                               bool classe, qint64 zona)
{
    db::Table &dati = pratica.DBISAMTableDATI;
    // Must precede both reads of `dati` below, which take the current record. It moves the
    // project's own cursor on that table.
    dati.first();
    const QString s =
        SuffissoEdificioRiferimento(classe, ControllaEdificioPubblico(dati),
                                    DataRegistrata(dati.field(QStringLiteral("DATAAPPLICAZIONE")).asDate()));
    db::Table &h = c.DBISAMTableVERIFICHEMENSILITEMP;
    db::Table &rfc = c.DBISAMTableVERIFICHEMENSILIRFCTEMP;
    db::Table &legge = c.DBISAMTableVERIFICHELEGGETEMP;
    const double superficie = NumeroCampoRisultati(c, "SUPERFICIEUTILE");

    // One reader serves both needs, whatever its name says: the table passed decides, the heating
    // one for Qh and the cooling one for Qc. The two indices below work the same way, with the
    // area added.
    NumeroRisultato(scrittura, nodo, "Qh", LeggiFabbisognoRaffrescamentoInvolucro(h, s, zona), 2);
    NumeroRisultato(scrittura, nodo, "Qc", LeggiFabbisognoRaffrescamentoInvolucro(rfc, s, zona), 2);
    NumeroRisultato(scrittura, nodo, "EPhnd", LeggiIndiceRaffrescamentoInvolucro(h, s, zona, superficie), 4);
    NumeroRisultato(scrittura, nodo, "EPcnd", LeggiIndiceRaffrescamentoInvolucro(rfc, s, zona, superficie), 4);
    // The renewable global index of the reference building is summed from the four monthly tables,
    // whereas the real building takes its own from a certificate field.
    const double rinnovabile = SommaEnergiaPrimariaRinnovabile(
        h, rfc, c.DBISAMTableVERIFICHEMENSILIILLTEMP, c.DBISAMTableVERIFICHEMENSILITRATEMP, s, superficie, zona);
    ScriviGruppiEP(scrittura, nodo.appendChild(QStringLiteral("EP")), LeggiEnergiaPrimariaServizi(c, s, zona),
                   NumeroCampoRisultati(c, "EPGLEDRIF"), rinnovabile);
    // the limits of the reference building
    NumeroRisultato(scrittura, nodo, "ETAh", LeggiVerificaEtaH(legge, s, zona), 4);
    NumeroRisultato(scrittura, nodo, "ETAc", LeggiVerificaEtaC(legge, s, zona), 4);
    NumeroRisultato(scrittura, nodo, "ETAw", LeggiVerificaEtaW(legge, s, zona), 4);
    ScriviEmissioniCO2(scrittura, c, nodo.appendChild(QStringLiteral("emissioniCO2")));
}

void ScriviRisultatiGenerali(ScritturaXML &scrittura, ContestoCertificato &c, Pratica &pratica, xml::Element nodo,
                             qint64 zona)
{
    // Without a heat pump the SPF element is left out altogether rather than written as zero.
    if (EsistePompaDiCalore(pratica))
        NumeroRisultato(scrittura, nodo, "SPF",
                        CalcolaSPFMedioPompeCalore(pratica, c.DBISAMTableVERIFICHEMENSILITEMP, QString()), 2);
    // `zona` reaches just this value and the air changes; the SPF and the S/V ratio are read
    // without it.
    NumeroRisultato(scrittura, nodo, "Cm", LeggiCapacitaTermicaZona(pratica, zona), 2);
    NumeroRisultato(scrittura, nodo, "ricambiAria", LeggiPortataRicambioAria(pratica, zona), 2);
    NumeroRisultato(scrittura, nodo, "rapportoSV", NumeroCampoRisultati(c, "RAPPORTOSV"), 2);
}

// The real building's counterpart of ScriviEdificioRiferimento, mixing two sources: class, NZEB,
// EPhnd and the global indices come from certificate fields, the rest from the calculation tables
// for the given zone.
void ScriviIndiciPrestazione(ScritturaXML &scrittura, ContestoCertificato &c, xml::Element nodo, qint64 zona)
{
    db::Table &legge = c.DBISAMTableVERIFICHELEGGETEMP;
    ImpostaTestoNodo(nodo.appendChild(QStringLiteral("classe")),
                     c.Campo(QStringLiteral("CLASSEENERGETICA")).asString());
    // The flag is written as the text "1" or "0", not as true or false.
    ImpostaTestoNodo(nodo.appendChild(QStringLiteral("NZEB")),
                     c.Campo(QStringLiteral("ENERGIAQUASIZERO")).asBool() ? QStringLiteral("1") : QStringLiteral("0"));
    NumeroRisultato(scrittura, nodo, "EPhnd", NumeroCampoRisultati(c, "EPIINV"), 4);
    NumeroRisultato(scrittura, nodo, "EPcnd",
                    LeggiIndiceRaffrescamentoInvolucro(c.DBISAMTableVERIFICHEMENSILIRFCTEMP, QString(), zona,
                                                       NumeroCampoRisultati(c, "SUPERFICIEUTILE")),
                    4);
    ScriviGruppiEP(scrittura, nodo.appendChild(QStringLiteral("EP")), LeggiEnergiaPrimariaServizi(c, QString(), zona),
                   NumeroCampoRisultati(c, "EPGLNREN"), NumeroCampoRisultati(c, "EPGLREN"));
    NumeroRisultato(scrittura, nodo, "ETAh", LeggiVerificaEtaH(legge, QString(), zona), 4);
    NumeroRisultato(scrittura, nodo, "ETAc", LeggiVerificaEtaC(legge, QString(), zona), 4);
    // a zone's own hot-water efficiency comes from its monthly rows
    db::Table &acs = zona == kRisultatoProgetto ? legge : c.DBISAMTableVERIFICHEMENSILITEMP;
    NumeroRisultato(scrittura, nodo, "ETAw", LeggiVerificaEtaW(acs, QString(), zona), 4);
    NumeroRisultato(scrittura, nodo, "HT", LeggiVerificaHt(legge, QString(), zona), 2);
    NumeroRisultato(scrittura, nodo, "Asol", LeggiVerificaAsolEst(legge, QString(), zona), 2);
}

void ScriviEmissioniCO2(ScritturaXML &scrittura, ContestoCertificato &c, xml::Element nodo)
{
    // Pairs each element name with its certificate field; the two differ in the case of the last
    // letter, so neither can be derived by reusing the other.
    const std::pair<const char *, const char *> emissioni[] = {{"CO2h", "CO2H"}, {"CO2c", "CO2C"}, {"CO2w", "CO2W"},
                                                               {"CO2v", "CO2V"}, {"CO2l", "CO2L"}, {"CO2t", "CO2T"}};
    for (const auto &[nome, campo] : emissioni)
        NumeroRisultato(scrittura, nodo, nome, NumeroCampoRisultati(c, campo), 3);
}

void ScriviPercentualiFontiRinnovabili(ScritturaXML &scrittura, ContestoCertificato &c, xml::Element nodo, qint64 zona)
{
    // the kinds of the legal-check reader, in the order of the format
    const char *const quote[] = {"riscaldamento", "raffrescamento", "acs", "riscaldamentoACS",
                                 "riscaldamentoRaffrescamentoAcs"};
    // The kind starts at 1 and the array at 0, hence the `- 1`. The bound 5 is the length of
    // `quote`: a new name needs both the bound raised and a matching kind in the reader.
    for (int tipo = 1; tipo <= 5; ++tipo)
        NumeroRisultato(scrittura, nodo, quote[tipo - 1],
                        LeggiVerificaPerOrdine(c.DBISAMTableVERIFICHELEGGETEMP, QString(), tipo, zona), 2);
}

// Splits the yearly need into a local and a grid share that always add up to it, a negative need
// counting as 0. A need of 1000 with 300 used on site and 200 exported gives 300 local, 700 from
// the grid and 200 taken back. A need of 100 with the same 300 gives 100 local and nothing from
// the grid or taken back.
EnergiaElettricaXML RipartizioneEnergiaElettrica(double fabbisogno, double usataInSito, double esportata)
{
    EnergiaElettricaXML e;
    // what is used on site covers the need; the rest comes from the grid, of which the exported
    // energy is taken back
    e.produzioneLocale = std::clamp(usataInSito, 0.0, std::max(fabbisogno, 0.0));
    e.rete = std::max(fabbisogno, 0.0) - e.produzioneLocale;
    // Energy can be taken back only up to what the grid supplies: with 700 from the grid and 900
    // exported it is 700, while `esportata` keeps the full 900.
    e.reimportata = std::clamp(esportata, 0.0, e.rete);
    e.esportata = esportata;
    return e;
}

// Adds up the electricity rows of the in-memory energy balance, exported ones with a minus: rows
// of 900 and 300 and an exported one of 200 give 1000. The result can therefore be negative, which
// RipartizioneEnergiaElettrica treats as no need.
double FabbisognoElettricoBilancio(Pratica &pratica)
{
    const QString nome = pratica.DBISAMTableBILANCIOENERGETICO.tableName();
    // The balance may not have been built; the need is then 0 and the local, grid and taken-back
    // shares all come out as 0.
    if (nome.isEmpty() || !db::Database::memory()->tableExists(nome))
        return 0;
    // A separate table object on the same data, so the loop does not move the project's own
    // cursor.
    db::Table bilancio(db::Database::memory(), nome);
    bilancio.open();
    double fabbisogno = 0;
    for (bilancio.first(); !bilancio.eof(); bilancio.next()) {
        // The match is exact. Rows in other units are skipped because their totals cannot be added
        // to electrical energy.
        if (bilancio.field(QStringLiteral("UM")).asString() != QLatin1String("kWh,el"))
            continue;
        const double totale = bilancio.field(QStringLiteral("TOTALE")).asDouble();
        // The marker includes the double quotes: a description with the bare word exported does
        // not match and would be added instead of subtracted.
        const bool esportata =
            bilancio.field(QStringLiteral("DESCRIZIONE")).asString().contains(QLatin1String("\"exported\""));
        fabbisogno += esportata ? -totale : totale;
    }
    return fabbisogno;
}

// Takes no zone: the four figures are the same whichever zone the rest of the results is written
// for.
void ScriviEnergiaElettrica(ScritturaXML &scrittura, ContestoCertificato &c, Pratica &pratica, xml::Element nodo)
{
    const EnergiaElettricaXML e = RipartizioneEnergiaElettrica(FabbisognoElettricoBilancio(pratica),
                                                               NumeroCampoRisultati(c, "CONSUMOFOTOVOLTAICO"),
                                                               NumeroCampoRisultati(c, "FRENERGIAANNUALE_ELE"));
    NumeroRisultato(scrittura, nodo, "Qelrete", e.rete, 2);
    NumeroRisultato(scrittura, nodo, "QelPL", e.produzioneLocale, 2);
    NumeroRisultato(scrittura, nodo, "Qrdel", e.reimportata, 2);
    NumeroRisultato(scrittura, nodo, "Qelexp", e.esportata, 2);
}

// Entry point for the whole section. `zona` selects a zone or the building, but the general
// results, the emissions and the electricity do not follow it. `edificio` is merely handed on to
// ScriviFabbisogni.
void ScriviRisultatiCalcolo(ScritturaXML &scrittura, ContestoCertificato &c, Pratica &pratica, xml::Element nodo,
                            db::Table &edificio, qint64 zona)
{
    xml::Element periodo = nodo.appendChild(QStringLiteral("periodo"));
    // Both seasons go under the same `periodo` element, heating first.
    ScriviPeriodoCalcolo(scrittura, periodo, c, true, zona);
    ScriviPeriodoCalcolo(scrittura, periodo, c, false, zona);
    ScriviEdificioRiferimento(scrittura, c, pratica, nodo.appendChild(QStringLiteral("edificioRiferimentoCL")), true,
                              zona);
    ScriviEdificioRiferimento(scrittura, c, pratica, nodo.appendChild(QStringLiteral("edificioRiferimentoRM")), false,
                              zona);

    xml::Element reale = nodo.appendChild(QStringLiteral("edificioReale"));
    // the general results are those of the whole building
    ScriviRisultatiGenerali(scrittura, c, pratica, reale.appendChild(QStringLiteral("risultatiGenerali")),
                            kRisultatoProgetto);
    ScriviIndiciPrestazione(scrittura, c, reale.appendChild(QStringLiteral("indiciPrestazione")), zona);
    ScriviEmissioniCO2(scrittura, c, reale.appendChild(QStringLiteral("emissioniCO2")));
    ScriviPercentualiFontiRinnovabili(scrittura, c, reale.appendChild(QStringLiteral("percentualiFontiRinnovabili")),
                                      zona);
    ScriviEnergiaElettrica(scrittura, c, pratica, reale.appendChild(QStringLiteral("energiaElettrica")));
    xml::Element fabbisogni = reale.appendChild(QStringLiteral("fabbisogni"));
    // The same routine writes both forms, and the flag has to agree with the element it is given:
    // true fills the monthly node, false the yearly one.
    ScriviFabbisogni(scrittura, c, pratica, fabbisogni.appendChild(QStringLiteral("valoriMensili")), edificio, true,
                     zona);
    ScriviFabbisogni(scrittura, c, pratica, fabbisogni.appendChild(QStringLiteral("valoriAnnuali")), edificio, false,
                     zona);
}
