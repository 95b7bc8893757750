/*
 * Describes the ITACA protocol as one constant: the pages with their rows, and the criteria with
 * the fields they depend on. A criterion's function takes the record, gathers its inputs into an
 * IngressiITACA and passes that structure to the calculation. Rows and criteria meet through field
 * names alone, so a name must be spelled alike in the row, the input list, the reader and the
 * record. No criterion takes another's result as an input, so they can be recalculated in any
 * order.
 */
#include "analysis/protocols/criteri_itaca.h"
#include "analysis/protocols/protocollo.h"

#include "platform/db/table.h"

namespace {

// Reads the full set at each call, whichever criterion is being computed, so a value changed a
// moment earlier is the one used and no copy has to be kept in step. The fields read here are the
// ones that the input lists below name; a new input belongs in both places.
IngressiITACA LeggiIngressiITACA(db::Table &r)
{
    const auto n = [&r](const char *campo) { return r.field(QLatin1String(campo)).asDouble(); };
    IngressiITACA d;
    d.UMEDIA = n("UMEDIA");
    d.UMEDIALIM = n("UMEDIALIM");
    d.QH = n("QH");
    d.QHLIM = n("QHLIM");
    d.EPI = n("EPI");
    d.EPILIM = n("EPILIM");
    d.YIETOT = n("YIETOT");
    d.QC = n("QC");
    d.QCLIM = n("QCLIM");
    d.EPE = n("EPE");
    d.EPELIM = n("EPELIM");
    d.EPACS = n("EPACS");
    d.EPACSFS = n("EPACSFS");
    d.NPIANI = int(r.field(QStringLiteral("NPIANI")).asInteger());
    d.CENTROSTORICO = r.field(QStringLiteral("CENTROSTORICO")).asBool();
    return d;
}

// The calculation is a template argument because calcola is a plain function pointer, which cannot
// carry a captured value: CalcolaITACA<CalcolaCriterio213> is a function of its own with the
// signature the pointer needs.
template <std::optional<double> (*F)(const IngressiITACA &)>
std::optional<double> CalcolaITACA(db::Table &record)
{
    return F(LeggiIngressiITACA(record));
}

RigaProtocollo RigaZonaClimaticaITACA()
{
    RigaProtocollo r = RigaCampo("", "Zona climatica", "ZONACLIMATICA", "");
    // A page text that is not empty is used as it stands; left empty, DescrizioneFinestra would
    // give "Zona climatica:".
    r.descrizioneFinestra = r.descrizione;  // the page's without a colon
    return r;
}

RigaProtocollo RigaCentroStoricoITACA()
{
    RigaProtocollo r = RigaCampo("", "Immobile situato in centro storico", "CENTROSTORICO", "");
    // With this type the print picks descrizione or descrizioneFalso by the field's state and
    // leaves the value cell empty, so each of the two texts has to say the whole thing by itself.
    r.tipo = RigaProtocollo::Tipo::Spunta;
    r.descrizioneFinestra = QStringLiteral("Edificio situato in centro storico");
    r.descrizioneFalso = QStringLiteral("Immobile NON situato in centro storico");
    return r;
}


// Energies are per unit of reference: per m² of net floor area of a residential building, per
// m³ of gross volume of any other, as the legal checks give them.
Protocollo CreaITACA()
{
    Protocollo p;
    p.tabella = QStringLiteral("ITACA");
    p.titoloFinestra = QStringLiteral("Prospetto riassuntivo Protocollo ITACA ");
    p.nomeStampa = QStringLiteral("Prospetto Riassuntivo Protocollo ITACA");
    p.intestazioneStampa = p.nomeStampa;
    // The order here is the order of the print. It also fixes the index used below to hide
    // criterion 2.1.5, the fourth section and so number 3: a section inserted above it, or a
    // change of order, would hide another one unless that index is changed too.
    p.sezioni = {
        SezioneCriterio("2.1.2", "Criterio 2.1.2 - Trasmittanza termica dell'involucro edilizio",
                {RigaCampo("U", "Trasmittanza media di progetto degli elementi di involucro, inclusi ponti termici", "UMEDIA",
                      "W/m² K"),
                 RigaCampo("U Lim", "Trasmittanza media corrispondente ai valori limite di legge", "UMEDIALIM", "W/m² K"),
                 RigaCampo("2.1.2", "Indicatore di prestazione, rapporto percentuale tra U+PT ed U Lim", "CRITERIO212", "%",
                      true)}),
        SezioneCriterio("2.1.3", "Criterio 2.1.3 - Energia netta per il riscaldamento",
                {RigaCampo("Qh", "Energia netta per il riscaldamento", "QH", "kWh/{u}"),
                 RigaCampo("Qh Lim", "Energia netta per riscaldamento corrispondente alla tipica pratica costruttiva", "QHLIM",
                      "kWh/{u}"),
                 RigaCampo("2.1.3", "Indicatore di prestazione, rapporto percentuale tra Qh e Qh Lim", "CRITERIO213", "%",
                      true)}),
        SezioneCriterio("2.1.4", "Criterio 2.1.4 - Energia primaria per il riscaldamento",
                {RigaCampo("EPi", "Energia primaria annua per il riscaldamento", "EPI", "kWh/{u}"),
                 RigaCampo("S/V", "Rapporto tra superficie disperdente e volume riscaldato", "RAPPORTOSV", ""),
                 RigaCampo("GG", "Gradi giorno della località", "GRADIGIORNO", ""),
                 RigaCampo("EPi Lim", "Energia primaria limite prevista dal D.Lgs. 311/2006", "EPILIM", "kWh/{u}"),
                 RigaCampo("2.1.4", "Indicatore di prestazione, rapporto tra EPi ed EPi Lim", "CRITERIO214", "%", true)}),
        SezioneCriterio("2.1.5", "Criterio 2.1.5 - Controllo della radiazione solare",
                {RigaCampo("g tot", "Trasmittanza solare totale, calcolata come media pesata sulle esposizioni", "GTOT", ""),
                 RigaCampo("2.1.5", "Indicatore di prestazione, benchmark basato su g tot", "CRITERIO215", "")}),
        SezioneCriterio("2.1.6", "Criterio 2.1.6 - Inerzia termica dell'edificio",
                {RigaCampo("Yie tot", "Trasmittanza termica periodica pesata sull'eseposizione degli elementi", "YIETOT",
                      "W/m ²K"),
                 RigaCampo("2.1.6", "Indicatore di prestazione, benchmark basato su Yie tot", "CRITERIO216", "punti", true)}),
        SezioneCriterio("2.1.7", "Criterio 2.1.7 - Energia netta per il raffrescamento",
                {RigaCampo("Qc", "Fabbisogno annuo di energia netta per il raffrescamento", "QC", "kWh/{u}"), RigaZonaClimaticaITACA(),
                 RigaCampo("Qc Lim", "Fabbisogno per raffrescamento corrispondente alla tipica pratica costruttiva", "QCLIM",
                      "kWh/{u}"),
                 RigaCampo("2.1.7", "Indicatore di prestazione, rapporto percentuale tra Qc e Qc Lim", "CRITERIO217", "%",
                      true)}),
        SezioneCriterio("2.1.8", "Criterio 2.1.8 - Energia primaria per il raffrescamento",
                {RigaCampo("EPe", "Energia primaria annua per il raffrescamento", "EPE", "kWh/{u}"),
                 RigaCampo("EPe Lim", "Energia primaria annua per raffrescamento alla tipica pratica costruttiva", "EPELIM",
                      "kWh/{u}"),
                 RigaCampo("2.1.8", "Indicatore di prestazione, rapporto percentuale tra EPe e EPe Lim", "CRITERIO218", "%",
                      true)}),
        SezioneCriterio("2.2.1", "Criterio 2.2.1 - Energia termica per ACS da fonti rinnovabili",
                {RigaCampo("EPacs", "Fabbisogno annuo di energia primaria per Acqua Calda per uso Sanitario", "EPACS", "kWh/{u}"),
                 RigaCampo("EPacs FS", "Percentuale di copertutra di EPacs prodotta da fonti rinnovabili (solare termico)",
                      "EPACSFS", "%"),
                 RigaCampo("piani", "Numero di piani abitabili dell'edificio", "NPIANI", ""), RigaCentroStoricoITACA(),
                 // a score, in points on the page as in the print
                 RigaCampo("2.2.1", "Indicatore di prestazione, fattore di copertura solare parametrizzata per i piani",
                           "CRITERIO221", "punti", true)}),
    };
    // criterion 2.1.5: nothing fills or prints it
    p.sezioni[3].nascosta = true;
    // The input lists are written by hand, not derived from the functions: a field missing from
    // its list would leave the old indicator standing after a change. RAPPORTOSV, GRADIGIORNO and
    // ZONACLIMATICA are rows of the pages but inputs of no criterion. A field named first in an
    // entry prints as "non valutato" when it is empty, where an ordinary field prints an empty
    // cell.
    p.criteri = {
        {QStringLiteral("CRITERIO212"), ElencoCampi({"UMEDIA", "UMEDIALIM"}), CalcolaITACA<CalcolaCriterio212>},
        {QStringLiteral("CRITERIO213"), ElencoCampi({"QH", "QHLIM"}), CalcolaITACA<CalcolaCriterio213>},
        {QStringLiteral("CRITERIO214"), ElencoCampi({"EPI", "EPILIM"}), CalcolaITACA<CalcolaCriterio214>},
        {QStringLiteral("CRITERIO216"), ElencoCampi({"YIETOT"}), CalcolaITACA<CalcolaCriterio216>},
        {QStringLiteral("CRITERIO217"), ElencoCampi({"QC", "QCLIM"}), CalcolaITACA<CalcolaCriterio217>},
        {QStringLiteral("CRITERIO218"), ElencoCampi({"EPE", "EPELIM"}), CalcolaITACA<CalcolaCriterio218>},
        {QStringLiteral("CRITERIO221"), ElencoCampi({"EPACS", "EPACSFS", "NPIANI", "CENTROSTORICO"}),
         CalcolaITACA<CalcolaCriterio221>},
    };
    return p;
}

} // namespace

const Protocollo &ProtocolloITACA()
{
    // Built at the first call and kept until the program ends, so callers may hold the reference,
    // as the print's deferred body does.
    static const Protocollo p = CreaITACA();
    return p;
}
