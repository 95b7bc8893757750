/*
 * Writes the thermal zones and the rooms of the CELESTE document from the EDIFICIO table. For each
 * zone `ScriviZona` writes ventilation, exchange factor and heat capacity, then reads the plant
 * rows once and hands the result to the heating and cooling parts. The helpers read whichever row
 * the table passed to them stands on, so they must not move it. Missing data do not stop the
 * writing: a line goes into `s.errori` and the element is left out or gets its fallback. The zones
 * and the unheated rooms share `kFiltroZone`, so an unheated room refers to a zone that the zone
 * list also selects.
 */
#include "certificates/regional/liguria/zone_celeste.h"

#include "calc/engine/plants/raffrescamento_impianto.h"
#include "calc/routines/envelope/capacita_termica_tabellare.h"
#include "calc/routines/ventilation/coefficienti_ventilazione.h"
#include "certificates/regional/liguria/campi_celeste.h"
#include "certificates/regional/liguria/circuito_celeste.h"
#include "certificates/regional/liguria/codici_celeste.h"
#include "certificates/regional/liguria/ricerche_celeste.h"
#include "certificates/regional/liguria/valori_celeste.h"
#include "project/document/pratica.h"

namespace {

using namespace celeste;

// The zones of the file in one fixed filter: every heated zone; an unheated one when it is
// calculated (1, 3) or its tabled factor is neither of the two entries that the registry
// takes as no exchange.
const QString kFiltroZone = QStringLiteral(
    "TIPO=1 OR (TIPO=9 AND ZONANONRISCALDATA=TRUE AND (TIPOVALUTAZIONE=1 OR TIPOVALUTAZIONE=3"
    " OR (TIPOVALUTAZIONE=2 AND (FATTOREBTRX=NULL OR (FATTOREBTRX<>'12' AND FATTOREBTRX<>'13')))))");


// Decides only how the ventilation of a heated zone is expressed: by air change rate for these
// categories, by flow per person or per floor area for the others. The comparison is exact, blank
// included, so "E1(1)" would not match.
bool Residenziale(const QString &categoria)
{
    for (const char *c : {"E1 (1)", "E1 (2)", "E1 (3)", "E1 (A)", "E8"})
        if (categoria == QLatin1String(c))
            return true;
    return false;
}

// Litres per second out of cubic metres per hour.
QString PortataUnitaria(db::Table &zona, const char *campo)
{
    // 36 cubic metres per hour become "10.00".
    return FormattaNumeroCeleste(zona.field(QLatin1String(campo)).asDouble() / 60 / 60 * 1000, 2);
}

void ScriviVentilazione(StatoCeleste &s, db::Table &zona, bool riscaldata, xml::Element padre)
{
    xml::Element v = padre.appendChild(QStringLiteral("ventilazione"));
    const QString tipoVentilazione = Testo(zona, "TIPOVENTILAZIONE");
    // Codes count from 1, so an empty or unreadable text, which reads as 0, is a missing type.
    // Only a heated zone is reported, and the writing goes on.
    if (riscaldata && InteroTestoCeleste(tipoVentilazione) < 1)
        s.errori.append(QStringLiteral("- Zona \"%1\": indicare il tipo di ventilazione").arg(Testo(zona, "DESCRIZIONEBREVE")));
    // The file counts the types from 0: a stored "3" is written as "2". The lower bound keeps a
    // missing type from becoming -1.
    Aggiungi(v, "tipo", riscaldata ? QString::number(qMax<qint64>(InteroTestoCeleste(tipoVentilazione) - 1, 0)) : QStringLiteral("0"));
    const QString categoria = Testo(zona, "CATEGORIAZONA");
    if (riscaldata && !Residenziale(categoria)) {
        xml::Element f = v.appendChild(QStringLiteral("formula33_units11300_1"));
        // A positive flow per floor area takes precedence; the flow per person with its crowding
        // index is used only without one.
        if (zona.field(QStringLiteral("VENTILAZIONEQOS")).asDouble() > 0) {
            Aggiungi(f.appendChild(QStringLiteral("superficie")), "portata_aria_per_unita",
                     PortataUnitaria(zona, "VENTILAZIONEQOS"));
        } else {
            xml::Element p = f.appendChild(QStringLiteral("persona"));
            Aggiungi(p, "portata_aria_per_unita", PortataUnitaria(zona, "MINIMOARIAQOP"));
            Aggiungi(p, "definizione_affollamento", QStringLiteral("1"));
            Aggiungi(p, "indice_affollamento", F2(zona, "MINIMOARIAAFFOLLAMENTO"));
            Aggiungi(p, "affollamento", QStringLiteral("0"));
        }
    } else {
        // Reached by residential heated zones and by all unheated ones; the two kinds keep their
        // rate in different fields.
        Aggiungi(v.appendChild(QStringLiteral("formula34_units11300_1")), "tasso_ricambio_aria",
                 F2(zona, riscaldata ? "TASSORICAMBIOARIA" : "VENTILAZIONENATURALE"));
    }
    Aggiungi(v, "tasso_ricambio_aria_ventilazione_natuale", QStringLiteral("0"));
    Aggiungi(v, "frazione_tempo", F2(zona, "VENTILAZIONEFVET"));
    Aggiungi(v, "IDuta", QStringLiteral("0"));
    // The elements below are written only for the stored types "2", "3" and "4"; for the others
    // the ventilation ends here.
    if (tipoVentilazione != QLatin1String("2") && tipoVentilazione != QLatin1String("3")
        && tipoVentilazione != QLatin1String("4"))
        return;
    // Permeability and wind exposure come from the project's general data, so they are the same
    // for all the zones; only the flows and efficiencies below belong to the zone.
    db::Table &dati = s.pratica.DBISAMTableDATI;
    const bool piuFacce = dati.field(QStringLiteral("PIUFACCEALVENTO")).asBool();
    Aggiungi(v, "risultati_interno_esterno",
             QString::number(LeggiRicambiPermeabilita(dati.field(QStringLiteral("PERMEABILITAALVENTO")).asString(),
                                                      dati.field(QStringLiteral("RESIDENZIALEMONOFAMILIARE")).asBool())));
    Aggiungi(v, "coeff_esposizione_vento_e",
             FormattaNumeroCeleste(
                 LeggiCoefficienteProtezioneVento(dati.field(QStringLiteral("PROTEZIONEVENTO")).asString(), piuFacce), 2));
    Aggiungi(v, "coeff_esposizione_vento_f", FormattaNumeroCeleste(LeggiCoefficienteFacceEsposte(piuFacce), 2));
    // The balance of the two flows gives the code: equal is "2", more extraction "0", more supply
    // "1". Extraction 100 with supply 80 gives "0"; two flows of zero count as equal.
    const double estrazione = zona.field(QStringLiteral("VENTILAZIONE_QVE_EXT")).asDouble();
    const double immissione = zona.field(QStringLiteral("VENTILAZIONE_QVE_SUP")).asDouble();
    Aggiungi(v, "ventilazione_meccanica",
             estrazione == immissione ? QStringLiteral("2") : estrazione > immissione ? QStringLiteral("0") : QStringLiteral("1"));
    Aggiungi(v, "portata_immissione", F2(zona, "VENTILAZIONE_QVE_SUP"));
    Aggiungi(v, "portata_estrazione", F2(zona, "VENTILAZIONE_QVE_EXT"));
    Aggiungi(v, "fattore_efficienza", F2(zona, "VENTILAZIONE_FCVE"));
    // This list differs from the one in `Residenziale`: "E3" runs 24 hours here, while "E1 (3)"
    // and "E8" run 8. The two cannot be merged without changing the output.
    const bool continua = categoria == QLatin1String("E1 (1)") || categoria == QLatin1String("E1 (2)")
                          || categoria == QLatin1String("E1 (A)") || categoria == QLatin1String("E3");
    Aggiungi(v, "ore", continua ? QStringLiteral("24") : QStringLiteral("8"));
    // The efficiency is exported only when the recovery unit is switched on, so a value left in
    // the field of a zone without one does not reach the file.
    Aggiungi(v, "efficienza_recuperatore_calore",
             zona.field(QStringLiteral("VENTILAZIONE_RECUPERATORE")).asBool() ? Dim(zona, "VENTILAZIONE_ETAHRUN")
                                                                              : QStringLiteral("0"));
    Aggiungi(v, "portata_ventilazione_notturna",
             zona.field(QStringLiteral("USA_FREECOOLING")).asBool() ? Dim(zona, "ESCURSIONE_FREECOOLING") : QStringLiteral("0"));
}

// The plant rows of a zone: those of the heated zone, or every row for an unheated one.
struct ImpiantiZona {
    // Totals over all the rows accepted; the remaining members come from the first of them.
    double potenza = 0, energiaEmissione = 0, energiaPompe = 0;
    // True once a row has been accepted. It tells a zone without plant rows from one whose first
    // row holds zeros.
    bool primo = false;
    double altezzaLocali = 0;
    QString altezzaTesto = QStringLiteral("0");
    int tipoEmissione = 0;
    // Stays -1 when no row was accepted.
    qint64 impianto = -1;
};

ImpiantiZona LeggiImpiantiZona(StatoCeleste &s, qint64 zona, bool riscaldata)
{
    db::Table impianti(s.progetto, QStringLiteral("IMPIANTIPERZONA"));
    impianti.open();
    ImpiantiZona r;
    for (impianti.first(); !impianti.eof(); impianti.next()) {
        // The zone test applies to heated zones only, so every unheated zone receives the same
        // totals and the same first row.
        if (riscaldata && impianti.field(QStringLiteral("IDZONA")).asInteger() != zona)
            continue;
        r.potenza += impianti.field(QStringLiteral("POTENZATERMICA_PRG")).asDouble();
        r.energiaEmissione += impianti.field(QStringLiteral("ENERGIAEMISSIONE")).asDouble();
        r.energiaPompe += impianti.field(QStringLiteral("ENERGIAPOMPE")).asDouble();
        // Powers and energies add up, but height, terminal type and plant cannot, so the first row
        // in table order decides them. Two rows of 5 and 3 give a power of 8 with the height of
        // the first.
        if (!r.primo) {
            r.primo = true;
            r.altezzaLocali = impianti.field(QStringLiteral("ALTEZZALOCALI")).asDouble();
            r.altezzaTesto = Dim(impianti, "ALTEZZALOCALI");
            r.tipoEmissione = int(impianti.field(QStringLiteral("TIPOEMISSIONE")).asInteger());
            r.impianto = impianti.field(QStringLiteral("IDIMPIANTO")).asInteger();
        }
    }
    return r;
}

// The circuit's design data as the plant holds them; for a heated zone whose plant lacks them,
// the missing-data line names the fields and their windows, and the elements are left out (as
// they are for a zone that no plant row serves).
void ScriviCircuito(StatoCeleste &s, db::Table &zona, const ImpiantiZona &i, bool riscaldata, xml::Element r)
{
    // a zone without a plant row has no circuit to describe
    riscaldata = riscaldata && i.primo;
    // From here on `riscaldata` also requires a plant row. It decides both the zone passed to the
    // lookup, -1 when false, and whether missing values are reported below.
    const CircuitoRiscaldamentoCeleste c =
        LeggiCircuitoRiscaldamentoCeleste(s.progetto, i.impianto, riscaldata ? Intero(zona, "IDUNICO") : -1, i.tipoEmissione);
    const QString descrizione = Testo(zona, "DESCRIZIONEBREVE");
    // Completes the phrase "del generatore %2" in both messages: the quoted name when there is
    // one, otherwise the generic wording, so that the sentence reads correctly either way.
    const QString generatore = c.generatore.isEmpty() ? QStringLiteral("di riscaldamento")
                                                      : QStringLiteral("\"%1\"").arg(c.generatore.simplified());
    // The value is written whenever the lookup finds it, for an unheated zone too; only its
    // absence is treated differently, with a message for heated zones and silence for the others.
    if (const std::optional<double> delta = c.DeltaNominale())
        Aggiungi(r, "delta_temperatura_nominale", F2(*delta));
    else if (riscaldata)
        s.errori.append(QStringLiteral("- Zona \"%1\": temperature di mandata e di ritorno di progetto del circuito di "
                                       "riscaldamento non specificate: indicare \"Temperatura mandata da progetto (°C)\" e "
                                       "\"Temperatura ritorno da progetto (°C)\" delle tubazioni dell'impianto (finestra "
                                       "\"Calcolo rendimento di distribuzione\") oppure \"Temperatura di mandata di "
                                       "progetto\" e \"Temperatura di ritorno di esercizio\" del generatore %2 (finestra "
                                       "\"Calcolo rendimento di generazione\")")
                            .arg(descrizione, generatore));
    // Same pattern as the nominal difference: the element, or for a heated zone a message naming
    // where to enter the value.
    if (c.esponente)
        Aggiungi(r, "esponente_curva_terminali", F2(*c.esponente));
    else if (riscaldata)
        s.errori.append(QStringLiteral("- Zona \"%1\": esponente della curva dei terminali non specificato: indicare "
                                       "\"Esponente della curva dei terminali di erogazione\" del generatore %2 (finestra "
                                       "\"Calcolo rendimento di generazione\") o il tipo di terminali della zona")
                            .arg(descrizione, generatore));
    Aggiungi(r, "temperatura_portata_rete", QStringLiteral("1"));
    Aggiungi(r, "portata_acqua_terminali", QStringLiteral("1"));
    // The flow temperature and the difference after it are optional here: when absent they are
    // left out without a message.
    if (c.mandata)
        Aggiungi(r, "temperatura_mandata", F2(*c.mandata));
    if (const std::optional<double> delta = c.DeltaMandataRitorno())
        Aggiungi(r, "delta_temperatura_mandata_ritorno", F2(*delta));
}

// The emission data come from `ImpiantiZona`, already summed; `zona` is needed only for the
// circuit and its messages.
void ScriviRiscaldamento(StatoCeleste &s, db::Table &zona, const ImpiantiZona &i, bool riscaldata, xml::Element padre)
{
    xml::Element r = padre.appendChild(QStringLiteral("riscaldamento"));
    xml::Element e = r.appendChild(QStringLiteral("calolo_rendimento_emissione"));
    Aggiungi(e, "altezza_locali", i.altezzaTesto);
    // Without a plant row the emission type is just the default 0, so an empty text is written
    // instead of a code derived from it. The height above is then "0".
    Aggiungi(e, "tipo_terminali", i.primo ? CodiceTipoTerminali(i.tipoEmissione, i.altezzaLocali) : QString());
    Aggiungi(e, "IDStruttura_radiante", QStringLiteral("0"));
    Aggiungi(r, "potenza_elettrica_ventilatore", FormattaNumeroCeleste(i.energiaEmissione, 2));
    Aggiungi(r, "potenza_elettrica_circolazione", FormattaNumeroCeleste(i.energiaPompe, 2));
    Aggiungi(r, "potenza_nominale_terminali", FormattaNumeroCeleste(i.potenza, 2));
    ScriviCircuito(s, zona, i, riscaldata, r);
}

// Combines two sources: the emission type and the auxiliary values come from the zone's own
// cooling fields, the terminal power from the same plant total that the heating part writes.
void ScriviRaffrescamento(db::Table &zona, const ImpiantiZona &i, xml::Element padre)
{
    xml::Element r = padre.appendChild(QStringLiteral("raffrescamento"));
    Aggiungi(r, "rendimento_emissione",
             FormattaNumeroCeleste(
                 LeggiRendimentoEmissioneRaffrescamento(int(zona.field(QStringLiteral("TIPOEMISSIONERFC")).asInteger())), 2));
    Aggiungi(r, "potenza_elettrica_ventilatore", F2(zona, "W_AUX_EMISSIONE_RFC"));
    Aggiungi(r, "potenza_elettrica_circolazione", F2(zona, "W_AUX_DISTR_VN_RFC"));
    Aggiungi(r, "potenza_nominale_terminali", FormattaNumeroCeleste(i.potenza, 2));
}

void ScriviZona(StatoCeleste &s, db::Table &zona, xml::Element lista)
{
    // The filter lets through only TIPO 1 and 9, so everything that is not 1 is an unheated zone.
    const bool riscaldata = zona.field(QStringLiteral("TIPO")).asInteger() == 1;
    const qint64 id = zona.field(QStringLiteral("IDUNICO")).asInteger();
    xml::Element z = lista.appendChild(QStringLiteral("zona"));
    Aggiungi(z, "ID", QString::number(id));
    Aggiungi(z, "descrizione", Testo(zona, "DESCRIZIONEBREVE"));
    // An unheated zone belongs to no unit and refers to 0.
    Aggiungi(z, "IDunitaimmobiliare", riscaldata ? IdUnitaImmobiliareCeleste() : QStringLiteral("0"));
    if (riscaldata) {
        // Heated zones are 2 or 1 according to the plant flag of the shared state; 3 is kept for
        // the unheated ones.
        Aggiungi(z, "tipo", s.flagImpianto ? QStringLiteral("2") : QStringLiteral("1"));
    } else {
        Aggiungi(z, "tipo", QStringLiteral("3"));
        // The list grows in the order in which the zones are written and holds the same ID text as
        // the element.
        s.zoneNonRiscaldate.append(QString::number(id));
    }
    ScriviVentilazione(s, zona, riscaldata, z);
    if (!riscaldata) {
        // Value 2 means a tabled factor; for an unheated zone the filter leaves 1 and 3 as the
        // other possibilities, both calculated.
        if (zona.field(QStringLiteral("TIPOVALUTAZIONE")).asInteger() == 2) {
            // `kFiltroZone` admits a zone whose factor is null, so that the missing choice is
            // reported here instead of the zone silently disappearing.
            const qint64 fattore = InteroTestoCeleste(Testo(zona, "FATTOREBTRX"));
            if (fattore < 1)
                s.errori.append(QStringLiteral("- Zona non riscaldata \"%1\": indicare il fattore di correzione b(tr,x)")
                                    .arg(Testo(zona, "DESCRIZIONEBREVE")));
            Aggiungi(z, "calcolo_cofficiente_accoppiamento_esterno", QStringLiteral("1"));
            // Table entries are stored from 1 and written from 0: "7" becomes "6", and a missing
            // factor becomes 0 next to its message.
            Aggiungi(z, "cofficiente_accoppiamento_esterno", QString::number(qMax<qint64>(fattore - 1, 0)));
        } else {
            Aggiungi(z, "calcolo_cofficiente_accoppiamento_esterno", QStringLiteral("0"));
            Aggiungi(z, "cofficiente_accoppiamento_esterno", QStringLiteral("0"));
            // One calculated zone is enough to set the flag; zones written later do not clear it.
            s.flagElementiNonRiscaldati = true;
        }
    }
    db::Table &dati = s.pratica.DBISAMTableDATI;
    // A choice for the whole project, not for the zone. It too is stored from 1: a 2 is written as
    // 1 and makes the capacity come from the table calculation, any other value takes the capacity
    // stored with the zone.
    const qint64 tipoCapacita = dati.field(QStringLiteral("TIPOVALUTAZIONECM")).asInteger();
    Aggiungi(z, "calcolo_capacita_termica", QString::number(tipoCapacita - 1));
    Aggiungi(z, "capacita_termica",
             FormattaNumeroCeleste(tipoCapacita == 2 ? CalcolaCapacitaTermicaTabellare(dati, zona)
                                                     : zona.field(QStringLiteral("CAPACITATERMICAZONA")).asDouble(),
                                   0));
    Aggiungi(z, "apporti_termici_sensibili", Dim(zona, "APPORTIINTERNI"));
    Aggiungi(z, "portata_vapore_acqueo", QStringLiteral("0"));
    Aggiungi(z, "funzionamento_intermittente_ventilatore", QStringLiteral("0"));
    // The field counts only for an unheated zone; a heated one is written as not being a sunspace
    // whatever it holds.
    Aggiungi(z, "serra_solare", Flag(!riscaldata && zona.field(QStringLiteral("SERRASOLARE")).asBool()));
    // Read once, because heating and cooling must describe the same rows.
    const ImpiantiZona impianti = LeggiImpiantiZona(s, id, riscaldata);
    ScriviRiscaldamento(s, zona, impianti, riscaldata, z);
    ScriviRaffrescamento(zona, impianti, z);
    Aggiungi(z.appendChild(QStringLiteral("acs")), "potenza_elettrica_circolazione", F2(zona, "ACSENERGIAPOMPE"));
}

// Expects `vano` on the room and `luce` on the lighting row of that room; the caller's `locate`
// provides the match.
void ScriviIlluminazione(db::Table &vano, db::Table &luce, xml::Element a)
{
    Aggiungi(a, "potenza_totale_installata", F2(luce, "POTENZAAPPARECCHI"));
    Aggiungi(a, "fattore_non_occupazione", F2(luce, "VALOREFA"));
    Aggiungi(a, "illuminamento_mantenuto",
             CodiceIlluminamento(luce.field(QStringLiteral("ILLUMINAMENTOMANTENUTO")).asDouble()));
    const double profondita = luce.field(QStringLiteral("PROFONDITAZONA")).asDouble();
    // The depth is divided by ALTEZZAMEDIA less HAREAOPERATIVA: depth 6, height 2.8 and 0.8 give 6
    // / 2 = "3.00". When the difference is zero or negative the depth itself is written, which
    // avoids a division by zero and a negative index.
    const double h = vano.field(QStringLiteral("ALTEZZAMEDIA")).asDouble() - luce.field(QStringLiteral("HAREAOPERATIVA")).asDouble();
    Aggiungi(a, "indice_profondita", FormattaNumeroCeleste(h > 0 ? profondita / h : profondita, 2));
    Aggiungi(a, "indice_ostruzione", IndiceOstruzioneLuce(luce));
    Aggiungi(a, "attivazione_illuminazione_appendice_D_UNIEN15193",
             Flag(luce.field(QStringLiteral("ATTIVAMENTOCENTRALE")).asBool()));
    // These are codes and not plain flags: automatic control is "0" and its absence "2". The
    // operating hours below are inverted as well, with true giving "0" and false "1".
    Aggiungi(a, "controllo_sistema_illuminazione_artificiale",
             luce.field(QStringLiteral("CONTROLLOAUTOILLUMIN")).asBool() ? QStringLiteral("0") : QStringLiteral("2"));
    Aggiungi(a, "orario_operativo",
             luce.field(QStringLiteral("ORARIOOPERATIVO817")).asBool() ? QStringLiteral("0") : QStringLiteral("1"));
    // The mean of the maintenance factor and 1: 0.8 gives "0.90", and a field at 0 gives "0.50".
    Aggiungi(a, "fattore_illuminamento_costante",
             FormattaNumeroCeleste((luce.field(QStringLiteral("FATTOREMANUTENZIONE")).asDouble() + 1) / 2, 2));
    Aggiungi(a, "sistema_controllo_illuminazione", QStringLiteral("0"));
}

} // namespace

// The list element is created before the zones are read, so it is present even when no zone passes
// the filter.
void ScriviZoneCeleste(StatoCeleste &s, xml::Element attestato)
{
    xml::Element lista = attestato.appendChild(QStringLiteral("elenco_zone"));
    db::Table zone(s.progetto, QStringLiteral("EDIFICIO"));
    zone.setFilter(kFiltroZone);
    zone.setFiltered(true);
    zone.open();
    for (zone.first(); !zone.eof(); zone.next())
        ScriviZona(s, zone, lista);
}

// Two passes fill the same list, the rooms first and the unheated zones after them. Each pass
// opens EDIFICIO through its own table object, so the filters do not interfere.
void ScriviAmbientiCeleste(StatoCeleste &s, xml::Element attestato)
{
    xml::Element lista = attestato.appendChild(QStringLiteral("elenco_ambienti"));
    db::Table vani(s.progetto, QStringLiteral("EDIFICIO"));
    vani.setFilter(QStringLiteral("TIPO=2"));
    vani.setFiltered(true);
    vani.open();
    db::Table luce(s.progetto, QStringLiteral("ILLUMINAZIONE"));
    luce.open();
    for (vani.first(); !vani.eof(); vani.next()) {
        const qint64 id = vani.field(QStringLiteral("IDUNICO")).asInteger();
        xml::Element a = lista.appendChild(QStringLiteral("ambiente"));
        Aggiungi(a, "ID", QString::number(id));
        Aggiungi(a, "descrizione", Testo(vani, "DESCRIZIONEBREVE"));
        Aggiungi(a, "IDZona", QString::number(vani.field(QStringLiteral("PADRE")).asInteger()));
        Aggiungi(a, "superficie_utile_netta", F2(vani, "SUPERFICIENETTA"));
        Aggiungi(a, "volume_netto", F2(vani, "VOLUMENETTO"));
        // `locate` moves `luce` to the room's row. A room without one gets no lighting elements at
        // all, unlike the unheated zones below, which get zeros.
        if (luce.locate(QStringLiteral("IDVANO"), id))
            ScriviIlluminazione(vani, luce, a);
    }
    db::Table zone(s.progetto, QStringLiteral("EDIFICIO"));
    // The parentheses are needed: AND binds tighter than OR, so without them the leading TIPO=1
    // would still let the heated zones through.
    zone.setFilter(QStringLiteral("(") + kFiltroZone + QStringLiteral(") AND TIPO=9"));
    zone.setFiltered(true);
    zone.open();
    for (zone.first(); !zone.eof(); zone.next()) {
        // An unheated zone acts as its own single room, so the same number serves as room ID and
        // as zone reference. Rooms and zones both take their numbers from IDUNICO of the same
        // table.
        const QString id = QString::number(zone.field(QStringLiteral("IDUNICO")).asInteger());
        xml::Element a = lista.appendChild(QStringLiteral("ambiente"));
        Aggiungi(a, "ID", id);
        Aggiungi(a, "descrizione", Testo(zone, "DESCRIZIONEBREVE"));
        Aggiungi(a, "IDZona", id);
        // the zone's own floor area and volume, however its temperature is found; a zone without
        // them is a missing-data line, never a stand-in value
        if (!(zone.field(QStringLiteral("SUPERFICIENETTA")).asDouble() > 0 && zone.field(QStringLiteral("VOLUMENETTO")).asDouble() > 0))
            s.errori.append(QStringLiteral("- Superficie utile netta e volume netto della zona non riscaldata \"%1\" non "
                                           "specificati")
                                .arg(Testo(zone, "DESCRIZIONEBREVE")));
        // Written even after the message above, with whatever the fields hold.
        Aggiungi(a, "superficie_utile_netta", F2(zone, "SUPERFICIENETTA"));
        Aggiungi(a, "volume_netto", F2(zone, "VOLUMENETTO"));
        // The same ten elements, in the same order, as `ScriviIlluminazione` writes; an element
        // added there belongs here too.
        for (const char *nome : {"potenza_totale_installata", "fattore_non_occupazione", "illuminamento_mantenuto",
                                 "indice_profondita", "indice_ostruzione", "attivazione_illuminazione_appendice_D_UNIEN15193",
                                 "controllo_sistema_illuminazione_artificiale", "orario_operativo",
                                 "fattore_illuminamento_costante", "sistema_controllo_illuminazione"})
            Aggiungi(a, nome, QStringLiteral("0"));
    }
}
