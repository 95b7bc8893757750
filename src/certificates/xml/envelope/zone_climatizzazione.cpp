/*
 * Writes the heating and cooling nodes of a calculation zone: its size, the emission and control
 * descriptors, and the monthly and yearly balances of envelope, emission and control. Both zone
 * writers follow the same path: ScriviRisultatiInvolucro fills part of a BilancioEmissione, the
 * writer adds the control losses and the efficiency functions, and ScriviEmissioneRegolazione
 * turns it all into nodes. The energy results are read from the certificate's monthly tables, one
 * for heating and one for cooling, whose row codes differ in meaning. Periods 0 to 11 are the
 * months and 12 is the year.
 */
#include "certificates/xml/envelope/zone_climatizzazione.h"

#include "calc/engine/results/riferimento_edificio.h"
#include "calc/routines/results/risultati_mensili.h"
#include "certificates/documents/contesto_certificato.h"
#include "certificates/xml/writing/elementi_xml.h"
#include "certificates/xml/envelope/involucro_xml.h"
#include "certificates/xml/codes/liste_codici.h"
#include "certificates/xml/calculation_data/risultati_sottosistema.h"
#include "certificates/xml/writing/valori_xml.h"
#include "certificates/xml/calculation_data/zona_calcolo.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "project/document/pratica.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace {

double RapportoZona(double numeratore, double denominatore, double altrimenti)
{
    // A denominator of 0 or less gives the caller's fallback, so each caller decides what a period
    // without energy should show.
    return denominatore > 0 ? numeratore / denominatore : altrimenti;
}

// The zone's row of a result table (the zone, plant -1).
SerieRisultati RigaZona(db::Table &risultati, int codice, qint64 zona, bool inKWh = true)
{
    // Callers pass false for `inKWh` on efficiency rows, since a percentage must not go through
    // the conversion meant for energies.
    return LeggiSerieRisultati(risultati, codice, zona, kImpiantoNessuno, inKWh);
}

// identificativo, superficieNetta, volumeNetto and altezzaNettaMedia.
void ScriviTestaZona(ScritturaXML &s, ZonaCalcoloXML &z, xml::Element nodo)
{
    z.ScriviIdentificativo(nodo);
    FigliXML f(s, nodo);
    const db::Field area = z.campo("SUPERFICIENETTA");
    const db::Field volume = z.campo("VOLUMENETTO");
    f.numero("superficieNetta", area.asDouble(), DecimaliDichiarati(area));
    f.numero("volumeNetto", volume.asDouble(), DecimaliDichiarati(volume));
    // The mean height is volume over area, so 270 over 100 gives 2.7, written with the decimals of
    // the volume. An area of 0 would make this a division by zero, so a plain "0" is written.
    if (area.asDouble() > 0)
        f.numero("altezzaNettaMedia", volume.asDouble() / area.asDouble(), DecimaliDichiarati(volume));
    else
        f.testo("altezzaNettaMedia", QStringLiteral("0"));
}

// The zone's links to its plants (IMPIANTIPERZONA), in their order: the sums of their design
// powers and emitter electricity, and the kinds of the first.
struct CollegamentiZona {
    double potenza = 0, elettrica = 0;
    int tipoEmissione = 0;
    QString sistemaRegolazione, tipoProdotto;
};

// A zone without links returns the defaults: powers of 0, emission kind 0 and empty texts.
CollegamentiZona LeggiCollegamenti(ZonaCalcoloXML &z)
{
    db::Table t(z.lavoro(), QStringLiteral("IMPIANTIPERZONA"));
    t.open();
    // The same key as lower and upper bound limits the cursor to this zone's links; it has to be
    // set before the loop starts.
    t.setRange({z.chiave()}, {z.chiave()});
    CollegamentiZona c;
    bool primo = true;
    for (t.first(); !t.eof(); t.next()) {
        // `std::exchange` returns the old flag and clears it in one step, so this block runs for
        // the first link only, while the sums below run for each one: links of 5000 and 3000 give
        // a power of 8000 with the kinds of the first.
        if (std::exchange(primo, false)) {
            c.tipoEmissione = int(t.field(QStringLiteral("TIPOEMISSIONE")).asInteger());
            c.sistemaRegolazione = t.field(QStringLiteral("SISTEMAREGOLAZIONE")).asString();
            c.tipoProdotto = t.field(QStringLiteral("TIPOPRODOTTO")).asString();
        }
        c.potenza += t.field(QStringLiteral("POTENZATERMICA_PRG")).asDouble();
        c.elettrica += t.field(QStringLiteral("ENERGIAEMISSIONE")).asDouble();
    }
    return c;
}

// Shared by heating and cooling. It writes what it is given, so the caller has to resolve the
// codes and scale the electrical power beforehand.
void ScriviDescrittori(ScritturaXML &s, xml::Element nodo, const QString &emettitore, double potenza, double elettrica,
                       const QString &regolazione, const QString &caratteristiche)
{
    FigliXML e(s, nodo.appendChild(QStringLiteral("emissione")));
    e.testo("tipoEmettitore", emettitore);
    e.numero("potenzaTermica", potenza, 2);
    e.numero("potenzaElettrica", elettrica, 2);
    FigliXML r(s, nodo.appendChild(QStringLiteral("regolazione")));
    r.testo("tipoRegolazione", regolazione);
    r.testo("caratteristiche", caratteristiche);
}

// `involucro` of `risultati`: the heat capacity, then the envelope terms month by month and for
// the year.
void ScriviInvolucroZona(ScritturaXML &s, ZonaCalcoloXML &z, xml::Element risultati, db::Table &tabella)
{
    const qint64 zona = z.chiave();
    const double htr = z.campo("COEFFICIENTEH").asDouble();
    // Computed once outside `periodo`, because the coefficient is the same in every period and the
    // call can raise a warning, which would otherwise be repeated thirteen times.
    const double hve = CoefficienteVentilazioneZona(s, z.zona(), z.dati().field(QStringLiteral("TEMPERATURA")).asDouble());
    // The order matters: `periodo` picks these rows by index, from 0 for the extra flow to 5 for
    // the need. A row inserted in the middle would shift the values under the wrong names.
    const SerieRisultati righe[] = {RigaZona(tabella, -201, zona), RigaZona(tabella, 1, zona), RigaZona(tabella, 2, zona),
                                    RigaZona(tabella, 4, zona),    RigaZona(tabella, 5, zona), RigaZona(tabella, 70, zona)};
    xml::Element involucro = risultati.appendChild(QStringLiteral("involucro"));
    FigliXML(s, involucro).numero("capacitaTermica", z.campo("CAPACITATERMICAZONA").asDouble(), 2);
    // Serves months and year alike: an index below 12 picks a month, 12 picks the yearly total.
    const auto periodo = [&](xml::Element nodo, size_t p) {
        const auto v = [p](const SerieRisultati &r) { return p < 12 ? r.mesi[p] : r.anno; };
        FigliXML f(s, nodo);
        f.numero("HTR", htr, 2);
        f.numero("HVE", hve, 2);
        f.numero("extraFlusso", v(righe[0]), 2);
        f.numero("trasmissione", v(righe[1]), 2);
        f.numero("ventilazione", v(righe[2]), 2);
        f.numero("apportiSolari", v(righe[3]), 2);
        f.numero("apportiInterni", v(righe[4]), 2);
        // Latent gains are a constant 0 here, not a value read from the results.
        f.numero("apportiInterniLatenti", 0, 2);
        f.numero("fabbisogno", v(righe[5]), 2);
    };
    xml::Element mensili = involucro.appendChild(QStringLiteral("valoriMensili"));
    for (size_t m = 0; m < 12; ++m)
        periodo(mensili.appendChild(QStringLiteral("mese")), m);
    periodo(involucro.appendChild(QStringLiteral("valoriAnnuali")), 12);
}

// The emission and control balances from the need Q, the emission losses E and the control
// losses R of each period (0 to 11 a month, 12 the year), and the two efficiencies of each.
struct BilancioEmissione {
    SerieRisultati fabbisogno, perditeEmissione, perditeRegolazione;
    // These are functions because heating takes its monthly efficiencies from the table while
    // cooling derives them from the losses. They refer to local variables of the zone writer, so
    // they may be called only while that writer is still running.
    std::function<double(size_t)> efficienzaEmissione, efficienzaRegolazione;
};

// Appends `risultati` with the envelope's balance, and reads the zone's need (row 11) and
// emission losses (the row given) for the balances that follow it.
xml::Element ScriviRisultatiInvolucro(ScritturaXML &s, ZonaCalcoloXML &z, xml::Element nodo, db::Table &tabella,
                                      int perditeEmissione, BilancioEmissione &b)
{
    xml::Element risultati = nodo.appendChild(QStringLiteral("risultati"));
    ScriviInvolucroZona(s, z, risultati, tabella);
    // Only the need and the emission losses are filled in here. The caller must still set the
    // control losses and both functions before ScriviEmissioneRegolazione, as calling an empty
    // `std::function` throws.
    b.fabbisogno = RigaZona(tabella, 11, z.chiave());
    b.perditeEmissione = RigaZona(tabella, perditeEmissione, z.chiave());
    return risultati;
}

// Chains the two subsystems: what enters emission is what control has to deliver. With a need of
// 100, emission losses of 5 and control losses of 3, emission goes from 100 to 105 and control
// from 105 to 108.
void ScriviEmissioneRegolazione(ScritturaXML &s, xml::Element risultati, const BilancioEmissione &b)
{
    RisultatiSottosistema emissione, regolazione;
    // The conditional yields a reference to either the month or the year, and the value is
    // assigned to whichever was chosen.
    const auto imposta = [](SerieRisultati &serie, size_t p, double v) { (p < 12 ? serie.mesi[p] : serie.anno) = v; };
    // The bound is inclusive because period 12, the year, goes through the same steps as the
    // months.
    for (size_t p = 0; p <= 12; ++p) {
        const auto v = [p](const SerieRisultati &r) { return p < 12 ? r.mesi[p] : r.anno; };
        const double q = v(b.fabbisogno), e = v(b.perditeEmissione), r = v(b.perditeRegolazione);
        imposta(emissione.fabbisogno, p, q);
        imposta(emissione.energiaInIngresso, p, q + e);
        imposta(emissione.perdite, p, e);
        imposta(emissione.efficienza, p, b.efficienzaEmissione(p));
        imposta(regolazione.fabbisogno, p, q + e);
        imposta(regolazione.energiaInIngresso, p, q + e + r);
        imposta(regolazione.perdite, p, r);
        imposta(regolazione.efficienza, p, b.efficienzaRegolazione(p));
    }
    ScriviRisultatiSottosistema(s, risultati.appendChild(QStringLiteral("emissione")), emissione);
    ScriviRisultatiSottosistema(s, risultati.appendChild(QStringLiteral("regolazione")), regolazione);
}

// The mean of each row's months over the months in which one of the rows is above 0; 0 when
// none is.
std::array<double, 3> MedieMesiAttivi(const std::array<SerieRisultati, 3> &righe)
{
    // The count of active months is shared by the three rows, so a row is also divided by months
    // in which only another one is above 0. A row at 90 for six months beside one at 80 for all
    // twelve gives 540 / 12 = 45 and 80.
    int attivi = 0;
    std::array<double, 3> somme{};
    for (size_t m = 0; m < 12; ++m) {
        bool attivo = false;
        for (size_t i = 0; i < 3; ++i) {
            somme[i] += righe[i].mesi[m];
            attivo |= righe[i].mesi[m] > 0;
        }
        attivi += attivo ? 1 : 0;
    }
    for (double &v : somme)
        v = attivi > 0 ? v / attivi : 0;
    return somme;
}

// The rows of a plant as a whole carry this item key beside the plant's.
constexpr qint64 kImpiantoIntero = -2;

// The distribution efficiency of the zone's heating (percent, month by month): the zone's own
// row when the calculation keeps one, else the row of the plant that heats it (its first plant
// link), where the calculation keeps the distribution of a plant serving its zones together.
SerieRisultati DistribuzioneZona(ContestoCertificato &certificato, db::Table &risultati, qint64 zona)
{
    // One month above 0 is enough for the zone's own row to be used; its yearly value is not
    // looked at.
    if (const SerieRisultati propria = RigaZona(risultati, 17, zona, false);
        std::any_of(propria.mesi.begin(), propria.mesi.end(), [](double v) { return v > 0; }))
        return propria;
    db::Table collegamenti(db::Database::openFolder(certificato.fPraticaForm.cArchivioPath), QStringLiteral("IMPIANTIPERZONA"));
    collegamenti.open();
    collegamenti.setRange({zona}, {zona});
    // The first link marked for heating decides and ends the search. The plant's row is read with
    // kImpiantoIntero in the place where a zone's key would go.
    for (collegamenti.first(); !collegamenti.eof(); collegamenti.next())
        if (collegamenti.field(QStringLiteral("RSC")).asBool())
            return LeggiSerieRisultati(risultati, 17, kImpiantoIntero,
                                       collegamenti.field(QStringLiteral("IDIMPIANTO")).asInteger(), false);
    // With no heating link the series is empty, and no row of another plant is used in its place.
    return {};
}

// The mean of a row's months over the months in which the `attive` rows are above 0; 0 when
// none is.
double MediaMesiAttivi(const SerieRisultati &riga, std::initializer_list<const SerieRisultati *> attive)
{
    // Differs from MedieMesiAttivi in that the activity comes from other rows and only active
    // months are summed. An efficiency of 95 in all twelve months, with six of them active, gives
    // 570 / 6 = 95.
    int mesi = 0;
    double somma = 0;
    for (size_t m = 0; m < 12; ++m)
        if (std::any_of(attive.begin(), attive.end(), [m](const SerieRisultati *r) { return r->mesi[m] > 0; })) {
            ++mesi;
            somma += riga.mesi[m];
        }
    return mesi > 0 ? somma / mesi : 0;
}

} // namespace

double CoefficienteVentilazioneZona(ScritturaXML &scrittura, db::Table &zona, double temperaturaProgetto)
{
    // The coefficient is the ventilation loss divided by the difference between 20 °C and the
    // design temperature: at -5 °C the difference is 25, so a loss of 2500 gives 100.
    const double salto = 20.0 - temperaturaProgetto;
    // Without a temperature difference the division is impossible, so 0 is written and the user is
    // told through a warning that names the zone.
    if (salto == 0) {
        scrittura.segnalaAvviso(QStringLiteral("Zona \"%1\": la temperatura esterna di progetto è di 20 °C, il "
                                               "coefficiente di scambio per ventilazione (HVE) è scritto 0")
                                    .arg(zona.field(QStringLiteral("DESCRIZIONEBREVE")).asString()));
        return 0;
    }
    return zona.field(QStringLiteral("DISPERSIONEVENTILAZIONE")).asDouble() / salto;
}

void ScriviZonaRiscaldamento(ScritturaXML &s, ContestoCertificato &certificato, Pratica &pratica, xml::Element zonaH,
                             qint64 zona)
{
    ZonaCalcoloXML z(s, pratica, zona);
    // An unknown zone leaves the node without children, since everything below reads from the
    // zone's rows.
    if (!z.trovata())
        return;
    const FormatProfile &profilo = s.profilo();
    // the registry's own codes in the Emilia-Romagna file only
    const QString regione = s.fileEmiliaRomagna() ? z.regione() : QString();
    ScriviTestaZona(s, z, zonaH);
    // The descriptors are left out only when the profile asks for it and the heating plant is also
    // absent; the plant is not checked if the profile does not ask.
    if (!profilo.descrittoriZonaSenzaImpiantoAssente || !ControllaImpiantoRiscaldamentoAssente(pratica, false)) {
        const CollegamentiZona c = LeggiCollegamenti(z);
        ScriviDescrittori(s, zonaH, CodiceTipoEmettitore(profilo, regione, c.tipoEmissione), c.potenza,
                          c.elettrica / 1000.0, CodiceTipoRegolazione(profilo, regione, c.sistemaRegolazione),
                          CodiceCaratteristicheRegolazione(c.tipoProdotto));
    }

    db::Table &h = certificato.DBISAMTableVERIFICHEMENSILITEMP;
    BilancioEmissione b;
    const xml::Element risultati = ScriviRisultatiInvolucro(s, z, zonaH, h, 12, b);
    // Both rows hold percentages, hence the division by 100 wherever they are written as
    // efficiencies.
    const SerieRisultati etaE = RigaZona(h, 13, zona, false), etaR = RigaZona(h, 14, zona, false);
    // the control losses from the control efficiency (per cent) of each month; the year's are their
    // sum (the calculation's efficiency row has no yearly value), or without monthly efficiencies
    // those of the year's
    bool mesiConRendimento = false;
    // Has to run after ScriviRisultatiInvolucro, which supplies the need and the emission losses.
    // Their sum is what control delivers, and so the base to which its efficiency applies.
    for (size_t m = 0; m < 12; ++m) {
        b.perditeRegolazione.mesi[m] =
            PerditeDaRendimento(etaR.mesi[m], b.fabbisogno.mesi[m] + b.perditeEmissione.mesi[m]);
        b.perditeRegolazione.anno += b.perditeRegolazione.mesi[m];
        mesiConRendimento |= etaR.mesi[m] > 0;
    }
    if (!mesiConRendimento)
        b.perditeRegolazione.anno =
            PerditeDaRendimento(etaR.anno, b.fabbisogno.anno + b.perditeEmissione.anno);
    const double uscitaAnno = b.fabbisogno.anno + b.perditeEmissione.anno;
    // Months use the table's efficiency, while the year uses the ratio of the yearly totals: a
    // need of 900 with emission losses of 100 gives 0.9. A year without output gives 1.
    b.efficienzaEmissione = [&](size_t p) {
        return p < 12 ? etaE.mesi[p] / 100.0 : RapportoZona(b.fabbisogno.anno, uscitaAnno, 1);
    };
    // The yearly value uses the summed control losses, so it agrees with the written balance: an
    // output of 1000 with losses of 50 gives 1000 / 1050, about 0.952.
    b.efficienzaRegolazione = [&](size_t p) {
        if (p < 12)
            return etaR.mesi[p] / 100.0;
        return uscitaAnno > 0 ? RapportoZona(uscitaAnno, uscitaAnno + b.perditeRegolazione.anno, 1) : 1.0;
    };
    ScriviEmissioneRegolazione(s, risultati, b);

    // Comes last, so the regional fields follow `risultati` in the node.
    if (s.datiEmiliaRomagna(regione))
        ScriviDatiZonaEmiliaRomagna(s, certificato, zonaH, z.zona());
}

void ScriviZonaRaffrescamento(ScritturaXML &s, ContestoCertificato &certificato, Pratica &pratica, xml::Element zonaC,
                              qint64 zona)
{
    ZonaCalcoloXML z(s, pratica, zona);
    if (!z.trovata())
        return;
    const FormatProfile &profilo = s.profilo();
    const QString regione = s.fileEmiliaRomagna() ? z.regione() : QString();
    ScriviTestaZona(s, z, zonaC);
    // Emission and control kinds come from the zone's own cooling columns; of the plant links only
    // the summed power is used. Unlike in heating, the descriptors are written without checking
    // whether a plant is present.
    ScriviDescrittori(s, zonaC,
                      CodiceTipoEmettitoreRaffrescamento(profilo, regione, int(z.campo("TIPOEMISSIONERFC").asInteger())),
                      LeggiCollegamenti(z).potenza, z.campo("W_AUX_EMISSIONE_RFC").asDouble() / 1000.0,
                      CodiceTipoRegolazioneRaffrescamento(profilo, regione,
                                                          QString::number(z.campo("SISTEMAREGOLAZIONERFC").asInteger())),
                      CodiceCaratteristicheRegolazioneRaffrescamento(int(z.campo("TIPOREGOLAZIONERFC").asInteger())));

    db::Table &c = certificato.DBISAMTableVERIFICHEMENSILIRFCTEMP;
    BilancioEmissione b;
    // In the cooling table row 13 holds the emission losses and row 14 the control losses, while
    // in the heating table the same codes are efficiencies. The codes cannot be carried over from
    // one writer to the other.
    const xml::Element risultati = ScriviRisultatiInvolucro(s, z, zonaC, c, 13, b);
    b.perditeRegolazione = RigaZona(c, 14, zona);
    const auto v = [](const SerieRisultati &r, size_t p) { return p < 12 ? r.mesi[p] : r.anno; };
    // a month without output has no efficiency (0); a year without output loses nothing (1)
    b.efficienzaEmissione = [&](size_t p) {
        const double q = v(b.fabbisogno, p), e = v(b.perditeEmissione, p);
        // With a need of 90 and losses of 10 the efficiency is 90 / 100 = 0.9, by the same formula
        // for months and year.
        return RapportoZona(q, q + e, p < 12 ? 0 : 1);
    };
    b.efficienzaRegolazione = [&](size_t p) {
        const double q = v(b.fabbisogno, p) + v(b.perditeEmissione, p), r = v(b.perditeRegolazione, p);
        // The output is tested first because losses alone would make the denominator positive: an
        // output of 0 with losses of 5 would give the year an efficiency of 0 where 1 is wanted.
        return q > 0 ? RapportoZona(q, q + r, 1) : (p < 12 ? 0 : 1);
    };
    ScriviEmissioneRegolazione(s, risultati, b);
}

// Reads the zone from the cursor's current row and the results from the heating table, and appends
// directly to the heating node without a parent of its own.
void ScriviDatiZonaEmiliaRomagna(ScritturaXML &s, ContestoCertificato &certificato, xml::Element zonaH, db::Table &zona)
{
    FigliXML f(s, zonaH);
    const auto campo = [&](const char *nome) { return zona.field(QLatin1String(nome)); };
    f.numero("TemperaturaInternaRegolazioneRiscaldamento", campo("TEMPERATURAINTERNA").asDouble(), 2);
    f.numero("TemperaturaInternaRegolazioneRaffrescamento", campo("TEMPERATURAINTERNA_RFC").asDouble(), 2);
    const QString ventilazione = campo("TIPOVENTILAZIONE").asString();
    // The stored kinds 1, 2 and 3 become "0", "1" and "3"; with any other value the node is not
    // written.
    if (ventilazione == QLatin1String("1"))
        f.testo("tipologiaVentilazione", QStringLiteral("0"));
    else if (ventilazione == QLatin1String("2"))
        f.testo("tipologiaVentilazione", QStringLiteral("1"));
    else if (ventilazione == QLatin1String("3"))
        f.testo("tipologiaVentilazione", QStringLiteral("3"));
    const double ricambi = campo("TASSORICAMBIOARIA").asDouble();
    f.numero("PortataVentilazioneEffettiva", ricambi, 2);

    db::Table &h = certificato.DBISAMTableVERIFICHEMENSILITEMP;
    const qint64 chiave = campo("IDUNICO").asInteger();
    f.numero("FabbisognoEnergiaTermicaUtileClimatizzazioneInvernale", RigaZona(h, 7, chiave).anno, 2);
    f.numero("FabbisognoGlobaleEnergiaPrimariaRiscaldamento",
             RigaZona(h, 21, chiave).anno + RigaZona(h, 280, chiave).anno, 2);
    f.numero("FabbisognoEnergiaTermicaUtileProduzioneACS", RigaZona(h, 9, chiave).anno, 2);
    f.testo("IDTipoSistemaDistribuzione", certificato.Campo(QStringLiteral("SIS_DISTRIBUZIONE_SACE")).asString());
    const SerieRisultati etaE = RigaZona(h, 13, chiave, false), etaR = RigaZona(h, 14, chiave, false);
    // The zone's row 17 takes part because its months count towards the shared divisor. Its own
    // mean is not written: `ETAd` is computed below from the row that DistribuzioneZona chooses.
    const std::array<double, 3> medie = MedieMesiAttivi({etaE, etaR, RigaZona(h, 17, chiave, false)});
    f.numero("ETAe", medie[0], 2);
    f.numero("ETAr", medie[1], 2);
    // over the zone's heating months, whichever row gives it
    f.numero("ETAd", MediaMesiAttivi(DistribuzioneZona(certificato, h, chiave), {&etaE, &etaR}), 2);
    // The monthly values stay in percent as read, unlike the fractions written in the
    // `regolazione` results.
    ScriviDodiciValori(s, f.figlio("ETArValoriMensili"), etaR.mesi);
    // This node appears only for a positive rate, while `PortataVentilazioneEffettiva` above is
    // written from the same value even when it is 0.
    if (ricambi > 0)
        f.numero("TassoRicambioOrarioAria", ricambi, 2);
}
