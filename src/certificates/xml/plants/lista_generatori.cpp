/*
 * Builds the list of generators of one plant service. A cooling service gets a single
 * refrigerating machine, hot water by zone a single water heater, and the other services the rows
 * of the project's generators that match the plant and the service. An entry consists of its
 * general data with the monthly results, followed by the record of its kind. The results are found
 * in the certificate's monthly tables through keys and row numbers chosen in one place, by service
 * and kind of generator. A figure that cannot be computed is reported as missing and does not stop
 * the export.
 */
#include "certificates/xml/plants/lista_generatori.h"

#include "archives/generators/cogeneratore.h"
#include "calc/routines/generation/caldaia_elettrica.h"
#include "calc/routines/generation/efficienza_generazione_riferimento.h"
#include "calc/routines/base/errore_calcolo.h"
#include "calc/routines/results/letture_progetto.h"
#include "calc/routines/results/risultati_mensili.h"
#include "calc/routines/generation/sottostazione_teleriscaldamento.h"
#include "certificates/documents/contesto_certificato.h"
#include "certificates/xml/codes/codici_archivi.h"
#include "certificates/xml/writing/elementi_xml.h"
#include "certificates/xml/envelope/involucro_xml.h"
#include "certificates/xml/codes/liste_codici.h"
#include "certificates/xml/plants/macchina_frigorifera.h"
#include "certificates/xml/calculation_data/risultati_sottosistema.h"
#include "certificates/xml/writing/valori_xml.h"
#include "common/months.h"
#include "platform/db/database.h"
#include "project/document/pratica.h"

#include <functional>

namespace {

// Compared for equality with TIPOGENERATORE, so the text must stay exactly as it is stored, case
// and spaces included.
const QString kImpiantoAssente = QStringLiteral("IMPIANTO RISCALDAMENTO ASSENTE");
const QString kPompaDiCalore = QStringLiteral("POMPA DI CALORE");

bool Combustione(const QString &tipo)
{
    // This test selects both the `generatoreCombustione` record and, through DescrizionePropria,
    // the source of description and power. A kind added here also needs its efficiency method
    // handled in RendimentoNominaleCombustione.
    return tipo == QLatin1String("CALDAIA A COMBUSTIONE STANDARD") || tipo == QLatin1String("CALDAIA A GAS A CONDENSAZIONE") ||
           tipo == QLatin1String("CALDAIA A BASSA TEMPERATURA") || tipo == QLatin1String("GENERATORE A BIOMASSA");
}

// The kinds whose description and power are their own fields.
bool DescrizionePropria(const QString &tipo)
{
    return Combustione(tipo) || tipo == QLatin1String("CALDAIA ELETTRICA") || tipo == kPompaDiCalore ||
           tipo == QLatin1String("TELERISCALDAMENTO");
}

// A storage water heater of the standard's table 31 (rows 7 to 9) is electric.
bool BollitoreElettrico(qint64 prospetto31) { return prospetto31 >= 7 && prospetto31 <= 9; }

// `bollitoreAdAccumulo` / `potenzaElettrica` or `scaldaAcquaGas` / `potenzaAusiliari`.
void ScriviScaldacqua(ScritturaXML &s, xml::Element generatore, qint64 prospetto31, double potenza)
{
    // Rows 7, 8 and 9 give the electric heater; any other number, 0 included, gives the gas one.
    // The choice changes the name of the element and what the power stands for, so both
    // conditionals below must use the same test.
    const bool elettrico = BollitoreElettrico(prospetto31);
    FigliXML(s, generatore.appendChild(elettrico ? QStringLiteral("bollitoreAdAccumulo") : QStringLiteral("scaldaAcquaGas")))
        .numero(elettrico ? "potenzaElettrica" : "potenzaAusiliari", potenza, 2);
}

double CampoNumero(db::Table &t, const char *campo) { return t.field(QLatin1String(campo)).asDouble(); }
qint64 CampoIntero(db::Table &t, const char *campo) { return t.field(QLatin1String(campo)).asInteger(); }
QString CampoTesto(db::Table &t, const char *campo) { return t.field(QLatin1String(campo)).asString(); }

// A value of the calculation library that the data can make impossible: its reason is listed as
// missing and the element is left empty.
void NumeroCalcolato(ScritturaXML &s, FigliXML &figli, const char *nome, int decimali, const std::function<double()> &calcola)
{
    try {
        // The value is computed before `numero` is entered, so an exception leaves no element
        // behind and the handler adds the only one, at its place in the sequence. Exceptions of
        // other types pass through to the caller.
        figli.numero(nome, calcola(), decimali);
    } catch (const ErroreCalcolo &e) {
        figli.figlio(nome);
        s.segnalaMancante(e.messaggio());
    }
}

// The efficiency of a combustion generator that the calculation works with, as a pure number: the
// useful efficiency at full load (RENDIMENTOUTILE100, in %) for the methods of the standard's
// appendix B, otherwise the generation efficiency tabulated or declared (ETAGN, a fraction).
double RendimentoNominaleCombustione(db::Table &g, const QString &tipo)
{
    // Biomass generators keep their method in a field of their own, where only 3 means appendix B;
    // for the other combustion kinds it is 3 or 4.
    const bool appendiceB = tipo == QLatin1String("GENERATORE A BIOMASSA") ? CampoIntero(g, "METODO_BM") == 3
                                                                           : CampoIntero(g, "METODO_ETAGN") == 3 ||
                                                                                 CampoIntero(g, "METODO_ETAGN") == 4;
    // The two sources have different scales: a full-load efficiency of 92.5 becomes 0.925, while
    // an ETAGN of 0.9 is taken as it is.
    const double eta = appendiceB ? CampoNumero(g, "RENDIMENTOUTILE100") / 100 : CampoNumero(g, "ETAGN");
    // Written as a negation so that a value that is not a number is refused together with zero and
    // negative ones. The message names the field to fill in, because NumeroCalcolato passes it on
    // to the list of missing data.
    if (!(eta > 0))
        throw ErroreCalcolo(QStringLiteral("il rendimento %1 del generatore \"%2\" (Impianti | Generatori)")
                                .arg(appendiceB ? QStringLiteral("utile al 100% della potenza")
                                                : QStringLiteral("di generazione"),
                                     CampoTesto(g, "DESCRIZIONE")));
    return eta;
}

// What one list shares: the export, the project's DATI row, the per-zone count.
struct ContestoGeneratori {
    ScritturaXML &scrittura;
    ContestoCertificato &certificato;
    Pratica &pratica;
    const ServizioImpiantoXML &impianto;
    // ScriviListaGeneratori opens this cursor before the first generator; the loss factor of a
    // district heating substation is computed with it.
    db::Table dati;
    // Reused from one heat pump to the next. Both are replaced or cleared before they are written,
    // so no temperature of an earlier pump is carried over.
    QStringList pozzo, sorgente;
};

void ScriviPompaDiCalore(ContestoGeneratori &c, xml::Element nodo, db::Table &g)
{
    FigliXML p(c.scrittura, nodo);
    p.numero("copNominale", CampoNumero(g, "COPPOMPA"), DecimaliDichiarati(g.field(QStringLiteral("COPPOMPA"))));
    // The stored codes start at 1 and the format's at 0, so "1" becomes "0" and "3" becomes "2";
    // anything else, an empty field included, becomes "3".
    const QString fonte = CampoTesto(g, "PDC_FONTESORGFREDDA");
    p.testo("fonteEnergetica", fonte == QLatin1String("1")   ? QStringLiteral("0")
                               : fonte == QLatin1String("2") ? QStringLiteral("1")
                               : fonte == QLatin1String("3") ? QStringLiteral("2")
                                                             : QStringLiteral("3"));
    const bool aCompressione = CampoTesto(g, "PDC_TIPOFUNZIONAMENTO") == QLatin1String("1");  // on-off
    QString tipologia;
    // The search stops before the last letter, so the word matches whether it ends in an accented
    // letter or in a plain one with an apostrophe. For an electric pump only the way of operation
    // counts; for other fuels PDC_TIPOLOGIAPOMPA equal to "1" decides first, and the way of
    // operation only separates "3" from "4".
    if (CampoTesto(g, "COMBUSTIBILE").toUpper().contains(QLatin1String("ELETTRICIT")))
        tipologia = aCompressione ? QStringLiteral("0") : QStringLiteral("1");
    else if (CampoTesto(g, "PDC_TIPOLOGIAPOMPA") == QLatin1String("1"))
        tipologia = QStringLiteral("2");
    else
        tipologia = aCompressione ? QStringLiteral("3") : QStringLiteral("4");
    p.testo("tipologia", tipologia);
    p.numero("temperaturaCutOff", CampoNumero(g, "PDC_T_FREDDA_OFF"), 2);

    const bool metodoFisso = CampoIntero(g, "METODO_PDC") == 2;  // the standard's temperatures 55 and 20
    // One family of formats wants twelve monthly values for each side, the other a list of
    // distinct temperatures. The monthly branch returns early and does not touch the shared lists.
    if (c.scrittura.profilo().temperaturePompaMensili) {
        Mensili pozzo{}, sorgente{};
        for (size_t m = 0; m < 12; ++m) {
            const QLatin1String mese(MesiAbbreviati[m]);
            // The month's abbreviation completes the name of the column, so MesiAbbreviati must
            // agree with the names in the table.
            pozzo[m] = metodoFisso ? 55.0 : g.field(QStringLiteral("PDC_T_POZZOCALDO_H_") + mese).asDouble();
            sorgente[m] = metodoFisso ? 20.0 : g.field(QStringLiteral("PDC_T_SORGFREDDA_") + mese).asDouble();
        }
        ScriviDodiciValori(c.scrittura, p.figlio("temperaturePozzo"), pozzo);
        ScriviDodiciValori(c.scrittura, p.figlio("temperatureSorgente"), sorgente);
        return;
    }
    if (metodoFisso) {
        c.pozzo = {QStringLiteral("55")};
        c.sorgente = {QStringLiteral("20")};
    } else {
        // A pump without performance rows leaves both lists empty, because the same rows fill
        // them. The test on `pozzo` alone therefore covers the source temperatures too.
        LeggiTemperaturePompaCalore(c.pozzo, c.sorgente, c.pratica, CampoIntero(g, "IDUNICO"));
        // the format wants the temperatures of the pump's performance table
        if (c.pozzo.isEmpty())
            c.scrittura.segnalaMancante(QStringLiteral("le prestazioni della pompa di calore \"%1\" alle temperature "
                                                       "del pozzo caldo e della sorgente fredda")
                                            .arg(CampoTesto(g, "DESCRIZIONE")));
    }
    // The pairs hold pointers, so the lists are not copied. An empty list produces no element at
    // all, unlike the empty element NumeroCalcolato leaves.
    for (const auto &[nome, temperature] : {std::pair{"temperaturePozzo", &c.pozzo}, std::pair{"temperatureSorgente", &c.sorgente}}) {
        if (temperature->isEmpty())
            continue;
        xml::Element e = p.figlio(nome);
        for (const QString &t : *temperature)
            ImpostaTestoNodo(e.appendChild(QStringLiteral("temperature")), t);
    }
}

// The record of the generator's kind after its `datiGeneratore`; nothing for another kind.
void ScriviRecordTipo(ContestoGeneratori &c, xml::Element generatore, db::Table &g)
{
    ScritturaXML &s = c.scrittura;
    const QString tipo = CampoTesto(g, "TIPOGENERATORE");
    if (Combustione(tipo)) {
        FigliXML r(s, generatore.appendChild(QStringLiteral("generatoreCombustione")));
        const qint64 metodo = CampoIntero(g, "METODO_ETAGN");
        r.testo("fonteRendimento", metodo == 3 || metodo == 4 ? QStringLiteral("0") : QStringLiteral("1"));
        NumeroCalcolato(s, r, "rendimentoTermicoNominale", 2, [&] { return RendimentoNominaleCombustione(g, tipo); });
        r.numero("potenzaAusiliariCaricoNominale", CampoNumero(g, "ENERGIABRUCIATORE"), 2);
    } else if (tipo == kImpiantoAssente) {
        // A missing heating plant is described as a combustion generator with the reference
        // efficiency and no auxiliary power. The number of decimals comes from the format profile,
        // not from the 2 used for real generators.
        FigliXML r(s, generatore.appendChild(QStringLiteral("generatoreCombustione")));
        r.testo("fonteRendimento", QStringLiteral("1"));
        NumeroCalcolato(s, r, "rendimentoTermicoNominale", s.profilo().decimaliRendimentoImpiantoAssente, [&] {
            // The call needs a place for this second result, but it is not written. `trovato`
            // reports a missing archive entry, which is turned into an exception so that it takes
            // the same route as other missing data.
            double inSitu = 0;
            bool trovato = true;
            // the reference combustion generator, its kind kept fixed
            const double eta = LeggiEfficienzaGenerazioneRiferimento(inSitu, 1, 2, &g, 1.0, true, &trovato);
            if (!trovato)
                throw ErroreCalcolo(QStringLiteral("Archivio \"EtaGn_EdRef\": manca il rendimento di generazione di "
                                                   "riferimento del generatore a combustione (codice 2)"));
            return eta;
        });
        r.numero("potenzaAusiliariCaricoNominale", 0, 2);
    } else if (tipo == kPompaDiCalore) {
        ScriviPompaDiCalore(c, generatore.appendChild(QStringLiteral("pompaDiCalore")), g);
    } else if (tipo == QLatin1String("COGENERATORE")) {
        FigliXML r(s, generatore.appendChild(QStringLiteral("cogeneratore")));
        r.testo("numeroUnitaCogenerative", QString::number(ContaModuliCogenerazione(g)));
        const qint64 motore = CampoIntero(g, "CG_TIPOMOTORE");
        // Engine 3 gives "2" and engine 2 gives "1"; every other number, 0 included, falls back to
        // "0".
        r.testo("tipoMotore", motore == 3 ? QStringLiteral("2") : motore == 2 ? QStringLiteral("1") : QStringLiteral("0"));
        double etaEl = 0, etaTh = 0, pEl = 0, pTh = 0;
        // The totals cover all the modules of the cogenerator. The thermal power is not written
        // here because ScriviDatiGeneratore has already given it as the nominal power.
        TotaliModuliCogenerazione(g, etaEl, etaTh, pEl, pTh);
        r.numero("rendimentoElettricoNominale", etaEl, 2);
        r.numero("rendimentoTermicoNominale", etaTh, 2);
        r.numero("potenzaElettricaNominale", pEl, 2);
    } else if (tipo == QLatin1String("TELERISCALDAMENTO")) {
        FigliXML r(s, generatore.appendChild(QStringLiteral("teleriscaldamento")));
        NumeroCalcolato(s, r, "fattoreDiPerdita", 2, [&] { return CalcolaFattorePerditaSottostazione(g, c.dati); });
    } else if (tipo == QLatin1String("CALDAIA ELETTRICA")) {
        FigliXML r(s, generatore.appendChild(QStringLiteral("caldaiaElettrica")));
        NumeroCalcolato(s, r, "fattoreDiPerdita", 2, [&] { return CalcolaFattorePerditaCaldaiaElettrica(g); });
    } else if (tipo == QLatin1String("BOLLITORE PER A.C.S.")) {
        ScriviScaldacqua(s, generatore, CampoIntero(g, "ACSPROSPETTO31INDEX"), CampoNumero(g, "POTENZANOMINALE"));
    }
}

double QuotaACSZona(ContestoCertificato &certificato, db::Table &zone)
{
    const int n = zone.recordCount();
    const double potenza = certificato.Campo(QStringLiteral("ACSPOTENZANOMINALE")).asDouble();
    // The power is split evenly over the records, whatever their size: 24 over 3 zones gives 8
    // each. Without records it returns 1.0 and avoids dividing by zero.
    return n > 0 ? potenza / n : 1.0;
}

// The rows a generator's results are read from, with the key of each.
struct RigheGeneratore {
    // `voceFabbisogno` is separate from `voce` because the need of one kind of generator is stored
    // under another key than its input. The struct is filled by position, and the numbers would
    // convert silently if swapped.
    qint64 voce, voceFabbisogno, impianto;
    int fabbisogno, ingresso, elettrica, efficienza;  // efficienza 0: need over input
};

RigheGeneratore RigheDelGeneratore(const ServizioImpiantoXML &i, db::Table &riga, bool generatore)
{
    // A generator's rows are stored under -10 times its identifier, so generator 7 is read from
    // key -70. Without a generator row the key of the service is used.
    const qint64 chiave = generatore ? -10 * CampoIntero(riga, "IDUNICO") : i.chiave;
    if (i.servizio == 'C')
        return {i.chiave, i.chiave, i.impianto, 19, 31, 25, 21};
    // Efficiency 0 means that no row is read for hot water; ScriviDatiGeneratore then works it out
    // as need over input.
    if (i.servizio == 'W')
        return {chiave, chiave, i.impianto, -2, 28, 23, 0};
    // With no heating plant the need is taken from the project's own result, while input,
    // electricity and efficiency stay under the generator's key.
    if (generatore && CampoTesto(riga, "TIPOGENERATORE") == kImpiantoAssente)
        return {chiave, kRisultatoProgetto, i.impianto, 15, 27, 20, 19};
    return {chiave, chiave, i.impianto, -1, 27, 20, 19};
}

// A month without input, such as one in which the generator is off, gives 0 and no division by
// zero. Need 80 over input 100 gives 0.8.
double QuozienteGenerazione(double a, double b) { return b > 0 ? a / b : 0.0; }

} // namespace

void LeggiTemperaturePompaCalore(QStringList &pozzo, QStringList &sorgente, Pratica &pratica, qint64 generatore)
{
    pozzo.clear();
    sorgente.clear();
    db::Table prestazioni(db::Database::openFolder(pratica.cArchivioPath), QStringLiteral("PDCPOTENZETERMICHE"));
    // The range below bounds the first field of this index, so the index must be set before it.
    // The second field fixes the order in which the temperatures are met.
    prestazioni.setIndexFieldNames(QStringLiteral("IDGENERATORE;IDUNICO"));
    prestazioni.open();
    prestazioni.setRange({generatore}, {generatore});
    for (prestazioni.first(); !prestazioni.eof(); prestazioni.next()) {
        const QString caldo = QString::number(prestazioni.field(QStringLiteral("TSORGENTECALDA")).asInteger());
        const QString freddo = QString::number(prestazioni.field(QStringLiteral("TSORGENTEFREDDA")).asInteger());
        // The rows combine hot and cold temperatures, so each value repeats. Rows 35/-7, 35/2,
        // 45/-7 and 45/2 give 35, 45 for the hot side and -7, 2 for the cold one, in order of
        // first appearance.
        if (!pozzo.contains(caldo))
            pozzo.append(caldo);
        if (!sorgente.contains(freddo))
            sorgente.append(freddo);
    }
}

// With `generatore` true, `riga` is a row of GENERATORE; otherwise it is the zone row that carries
// the cooling or hot-water fields. `risultati` must be the table that holds the service's rows:
// the cooling table for 'C', the main one for the rest.
void ScriviDatiGeneratore(ScritturaXML &s, ContestoCertificato &certificato, Pratica &pratica, xml::Element nodo,
                          const ServizioImpiantoXML &impianto, db::Table &riga, bool generatore, db::Table &risultati)
{
    FigliXML d(s, nodo);
    const FormatProfile &profilo = s.profilo();
    // The kind is read only from a generator row and stays empty for a zone row, which is read for
    // other fields.
    const QString tipo = generatore ? CampoTesto(riga, "TIPOGENERATORE") : QString();
    if (!generatore && impianto.servizio == 'C') {
        d.testo("descrizione", QStringLiteral("Macchina frigorifera"));
        d.numero("potenzaNominale", CampoNumero(riga, "POTENZANOMINALE_RFC"), 2);
        // Energy carrier 1 is electricity whatever the fuel field says; the fuel is looked up only
        // for the other carriers.
        d.testo("combustibile", CodiceCombustibile(profilo, CampoIntero(riga, "VETTOREENERGETICO_RFC") == 1
                                                                ? QStringLiteral("ELETTRIC")
                                                                : CampoTesto(riga, "COMBUSTIBILERFC")));
        d.testo("ubicazione", QStringLiteral("2"));
        d.testo("fluidoTermovettore", QStringLiteral("1"));
    } else if (!generatore) {  // the hot-water generator of one zone
        d.testo("descrizione", QStringLiteral("Generatore ACS di zona"));
        // Without zone records the power is left out, since the share would be the stand-by value
        // 1.0 of QuotaACSZona and not a real power.
        if (impianto.edificio.recordCount() > 0)
            d.numero("potenzaNominale", QuotaACSZona(certificato, impianto.edificio), 2);
        d.testo("combustibile", CodiceCombustibile(profilo, CampoTesto(riga, "COMBUSTIBILEACS")));
        d.testo("ubicazione", QStringLiteral("2"));
        d.testo("fluidoTermovettore", QStringLiteral("0"));
    } else {
        if (DescrizionePropria(tipo)) {
            d.testo("descrizione", CampoTesto(riga, "DESCRIZIONE"));
            d.numero("potenzaNominale", CampoNumero(riga, "POTENZANOMINALE"), 2);
        } else if (tipo == QLatin1String("BOLLITORE PER A.C.S.")) {
            d.testo("descrizione", tipo);
            d.numero("potenzaNominale", CampoNumero(riga, "POTENZANOMINALE"), 2);
        } else if (tipo == QLatin1String("COGENERATORE")) {
            double etaEl = 0, etaTh = 0, pEl = 0, pTh = 0;
            TotaliModuliCogenerazione(riga, etaEl, etaTh, pEl, pTh);
            d.testo("descrizione", CampoTesto(riga, "DESCRIZIONE"));
            // The nominal power of a cogenerator is its total thermal one; the electrical one goes
            // into the record of its kind.
            d.numero("potenzaNominale", pTh, 2);
        } else if (tipo == kImpiantoAssente) {
            d.testo("descrizione", QStringLiteral("Impianto riscaldamento assente"));
            // Opened here because the cursor held by ContestoGeneratori does not reach this
            // function; only this kind of generator needs it.
            db::Table dati(db::Database::openFolder(pratica.cArchivioPath), QStringLiteral("DATI"));
            dati.open();
            // the Emilia-Romagna registry wants the zones' design heat loss
            const bool emilia = profilo.colonnaEmiliaRomagna && ProgettoEmiliaRomagna(s, dati);
            // The sum is scaled by 1000, so 12500 is written as 12.5. Outside that registry an
            // absent plant has power 0.
            d.numero("potenzaNominale", emilia ? SommaDispersioniZone(pratica) / 1000.0 : 0.0, 2);
        }
        d.testo("combustibile", CodiceCombustibile(profilo, CampoTesto(riga, "COMBUSTIBILE")));
        d.testo("ubicazione", CodiceUbicazioneGeneratore(riga));
        d.testo("fluidoTermovettore", CodiceFluidoTermovettore(CampoTesto(riga, "FLUIDOTERMOVETTORE")));
    }

    xml::Element r = d.figlio("risultati");
    // Written before the monthly results so that SPF comes first inside `risultati`.
    if (generatore && tipo == kPompaDiCalore)
        ScriviNumeroDueDecimali(s, r.appendChild(QStringLiteral("SPF")),
                                CalcolaSPFMedioPompeCalore(pratica, risultati, QString()));
    const RigheGeneratore righe = RigheDelGeneratore(impianto, riga, generatore);
    RisultatiSottosistema b;
    b.fabbisogno = LeggiSerieRisultati(risultati, righe.fabbisogno, righe.voceFabbisogno, righe.impianto);
    b.energiaInIngresso = LeggiSerieRisultati(risultati, righe.ingresso, righe.voce, righe.impianto);
    b.energiaElettrica = LeggiSerieRisultati(risultati, righe.elettrica, righe.voce, righe.impianto);
    // an efficiency row in per cent (the heating generators') is written as the pure number the
    // schema wants, and its year, which such a row does not total, as the year's output over input
    bool percentuale = false;
    if (righe.efficienza != 0) {
        b.efficienza = LeggiSerieRisultati(risultati, righe.efficienza, righe.voce, righe.impianto);
        // Moves the cursor of the shared table to the efficiency row. The unit is read only if the
        // row was found; a missing row counts as not being in per cent.
        percentuale = risultati.locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE;IDIMPIANTO"),
                                       {righe.voce, righe.efficienza, righe.impianto})
                      && risultati.field(QStringLiteral("UNITAMISURA")).asString() == QLatin1String("%");
    }
    for (size_t m = 0; m < 12; ++m) {
        // Losses are not stored but derived: input 120 and need 100 give 20. The result is not
        // held at 0, so a generator that delivers more than it takes in shows a negative loss. The
        // yearly loss is the sum of the months.
        b.perdite.mesi[m] = b.energiaInIngresso.mesi[m] - b.fabbisogno.mesi[m];
        b.perdite.anno += b.perdite.mesi[m];
        // Three cases: without a row the quotient is computed, a row in per cent is divided by 100
        // (92 becomes 0.92), and a row already given as a pure number is left alone.
        if (righe.efficienza == 0)
            b.efficienza.mesi[m] = QuozienteGenerazione(b.fabbisogno.mesi[m], b.energiaInIngresso.mesi[m]);
        else if (percentuale)
            b.efficienza.mesi[m] /= 100.0;
    }
    // Must follow the same cases as the loop. Need 1000 over input 1250 gives a yearly 0.8;
    // averaging the months would give the same weight to months with little and with much energy.
    if (righe.efficienza == 0 || percentuale)
        b.efficienza.anno = QuozienteGenerazione(b.fabbisogno.anno, b.energiaInIngresso.anno);
    ScriviRisultatiSottosistema(s, r, b);
}

void ScriviListaGeneratori(ScritturaXML &s, ContestoCertificato &certificato, Pratica &pratica, xml::Element generazione,
                           const ServizioImpiantoXML &impianto)
{
    xml::Element lista = generazione.appendChild(QStringLiteral("listaGeneratori"));
    db::Table &principale = certificato.DBISAMTableVERIFICHEMENSILITEMP;
    if (impianto.servizio == 'C') {
        xml::Element g = lista.appendChild(QStringLiteral("generatore"));
        ServizioImpiantoXML senzaZona = impianto;
        senzaZona.perZona = false;
        // The zone row serves as `riga`, and the results come from the cooling table, where the
        // row numbers for 'C' apply.
        ScriviDatiGeneratore(s, certificato, pratica, g.appendChild(QStringLiteral("datiGeneratore")), senzaZona,
                             impianto.edificio, false, certificato.DBISAMTableVERIFICHEMENSILIRFCTEMP);
        ScriviMacchinaFrigorifera(s, certificato, pratica, g.appendChild(QStringLiteral("macchinaFrigorifera")),
                                  impianto.edificio, impianto.perZona);
        return;
    }
    if (impianto.servizio == 'W' && impianto.perZona) {
        xml::Element g = lista.appendChild(QStringLiteral("generatore"));
        ScriviDatiGeneratore(s, certificato, pratica, g.appendChild(QStringLiteral("datiGeneratore")), impianto,
                             impianto.edificio, false, principale);
        // Uses the same share of power as `datiGeneratore` above, so the two figures of the zone's
        // heater agree.
        ScriviScaldacqua(s, g, CampoIntero(impianto.edificio, "ACSPROSPETTO31INDEX"),
                         QuotaACSZona(certificato, impianto.edificio));
        return;
    }

    const db::DatabasePtr lavoro = db::Database::openFolder(pratica.cArchivioPath);
    // Filled by position; the two empty lists at the end are the heat pump temperatures. It holds
    // references, so it must not outlive this call.
    ContestoGeneratori c{s, certificato, pratica, impianto, db::Table(lavoro, QStringLiteral("DATI")), {}, {}};
    c.dati.open();
    db::Table g(lavoro, QStringLiteral("GENERATORE"));
    g.open();
    for (g.first(); !g.eof(); g.next()) {
        const QString tipo = CampoTesto(g, "TIPOGENERATORE");
        // Solar collectors and photovoltaic panels share the table with the heat generators but do
        // not belong in this list.
        if (tipo == QLatin1String("SOLARE TERMICO") || tipo == QLatin1String("FOTOVOLTAICO"))
            continue;
        // A negative plant number means no restriction to one plant.
        if (impianto.impianto >= 0 && CampoIntero(g, "IDIMPIANTO") != impianto.impianto)
            continue;
        const bool rsc = g.field(QStringLiteral("SERVIZIO_RSC")).asBool();
        const bool acs = g.field(QStringLiteral("SERVIZIO_ACS")).asBool();
        // Hot water takes the generators that serve it alone, and a heating service those that
        // serve heating alone. A boiler flagged for both is thus listed only for a combined
        // service, which skips no row because of its flags.
        if (impianto.servizio == 'W' ? !(acs && !rsc) : !impianto.combinato && !(rsc && !acs))
            continue;
        xml::Element e = lista.appendChild(QStringLiteral("generatore"));
        ScriviDatiGeneratore(s, certificato, pratica, e.appendChild(QStringLiteral("datiGeneratore")), impianto, g, true,
                             principale);
        // Runs after the general data because the record of the kind has to follow
        // `datiGeneratore` in the entry.
        ScriviRecordTipo(c, e, g);
    }
}
