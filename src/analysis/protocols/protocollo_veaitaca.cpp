/*
 * Describes the VEA ITACA 2011 protocol as one constant, with eight sections and one criterion for
 * each. A criterion's function reads the record into an IngressiVEAITACA and passes it to the
 * calculation, whose result goes back to the field that the criterion names. Small helpers adjust
 * a row where the page and the print use different words or units. No criterion's result is an
 * input of another, so the order of recalculation does not matter.
 */
#include "analysis/protocols/criteri_veaitaca.h"
#include "analysis/protocols/protocollo.h"

#include "platform/db/table.h"

namespace {

// Fills the whole structure for any one criterion, straight from the record, so nothing is cached
// between two calculations. Each field read here appears in an input list of the criteria below; a
// new input has to be added in both places, or its changes would not start a recalculation.
IngressiVEAITACA LeggiIngressiVEAITACA(db::Table &r)
{
    const auto n = [&r](const char *campo) { return r.field(QLatin1String(campo)).asDouble(); };
    IngressiVEAITACA d;
    d.EPI = n("EPI");
    d.EPILIM = n("EPILIM");
    d.QW = n("QW");
    d.QLW = n("QLW");
    d.QGW = n("QGW");
    d.QGELW = n("QGELW");
    d.QAUXW = n("QAUXW");
    d.FP = n("FP");
    d.FPEL = n("FPEL");
    d.QEL = n("QEL");
    d.QGEL = n("QGEL");
    d.EPEINVOL = n("EPEINVOL");
    d.EPEINVOLLIM = n("EPEINVOLLIM");
    d.UMEDIA = n("UMEDIA");
    d.UMEDIALIM = n("UMEDIALIM");
    d.SOMMATORIA_G_INF = n("SOMMATORIA_G_INF");
    d.SOMMATORIA_PESO_ESP = n("SOMMATORIA_PESO_ESP");
    d.YIEMED = n("YIEMED");
    d.YIELIM = n("YIELIM");
    d.CO2 = n("CO2");
    d.CO2_EDIFICIO_STD = n("CO2_EDIFICIO_STD");
    return d;
}

// Turns a calculation on the structure into one on the record. The template argument takes the
// place of a capture, which the plain function pointer in calcola could not hold.
template <std::optional<double> (*F)(const IngressiVEAITACA &)>
std::optional<double> CalcolaVEAITACA(db::Table &record)
{
    return F(LeggiIngressiVEAITACA(record));
}

// The same path as the template, read and then calculate, written out for the one criterion whose
// result is an energy and not an indicator.
std::optional<double> CalcolaEPacs(db::Table &record) { return CalcolaEPacsVEAITACA(LeggiIngressiVEAITACA(record)); }

// A row whose page label is not the printed description.
RigaProtocollo ConDescrizioneFinestra(RigaProtocollo r, const char *finestra)
{
    // This text bypasses the automatic colon, so it must bring its own punctuation: "... per la
    // produzione di ACS:" is shown exactly so, while the print keeps the shorter "Fabbisogno
    // complessivo di energia termica per ACS".
    r.descrizioneFinestra = QString::fromUtf8(finestra);
    return r;
}

// Transmittances stay per m² whatever the reference unit; the page writes "W/m² K".
RigaProtocollo RigaTrasmittanza(const char *simbolo, const char *descrizione, const char *campo, const char *stampata)
{
    // The unit passed in is the printed one; UnitaFinestra prefers the one set here. For UMEDIA
    // the print therefore has "W/m²K" and the page "W/m² K". Neither holds "{u}", so
    // UnitaProtocollo leaves them as they are for a building measured in m³ too.
    RigaProtocollo r = RigaCampo(simbolo, descrizione, campo, stampata);
    r.unitaFinestra = QStringLiteral("W/m² K");
    return r;
}

// Energies and emissions per unit of reference: per m² of net floor area of a residential
// building, per m³ of gross volume of any other.
Protocollo CreaVEAITACA()
{
    Protocollo p;
    p.tabella = QStringLiteral("VEAITACA");
    p.titoloFinestra = QStringLiteral("Prospetto riassuntivo Protocollo VEA ITACA 2011 - Mod. Energia - Friuli Venezia Giulia");
    p.nomeStampa = QStringLiteral("Prospetto Riassuntivo Protocollo VEA-ITACA 2011");
    p.intestazioneStampa = QStringLiteral("Prospetto Riassuntivo Protocollo VEA-ITACA 2011 - Modulo Energia");
    // Sections and rows are printed in this order, and none is hidden. Units with "{u}" are
    // completed only when they are shown: "kgCO2/{u}" becomes "kgCO2/m²" or "kgCO2/m³" with the
    // building. VETTOREENERGETICOACS and ZONACLIMA are shown for information and are inputs of no
    // criterion.
    p.sezioni = {
        SezioneCriterio(
            "B.1.2", "Criterio B.1.2 - Energia primaria per il riscaldamento",
            {RigaCampo("EPi", "Energia primaria annua per il riscaldamento", "EPI", "kWh/{u}"),
             ConDescrizioneFinestra(
                 RigaCampo("EPi Lim", "Energia primaria limite prevista dal D.Lgs. 192/2005 e ss.mm.ii.", "EPILIM", "kWh/{u}"),
                 "Energia primaria limite prevista dal D.Lgs. 192/2005 e s.m.i. :"),
             RigaCampo("B.1.2", "Indicatore di prestazione, rapporto percentuale tra EPi ed EPi Lim", "CRITERIOB12", "%",
                       true)}),
        SezioneCriterio(
            "B.1.5", "Criterio B.1.5 - Energia primaria per acqua calda sanitaria",
            {ConDescrizioneFinestra(RigaCampo("Qw", "Fabbisogno complessivo di energia termica per ACS", "QW", "kWh/{u}"),
                                    "Fabbisogno complessivo di energia termica per la produzione di ACS:"),
             RigaCampo("Ql,W", "Perdite complessive dell'impianto di produzione ACS", "QLW", "kWh/{u}"),
             RigaCampo("Qaux,W", "Fabbisogno di energia ausiliaria elettrica complessiva", "QAUXW", "kWh/{u}"),
             RigaCampo("Qg,W", "Energia termica per ACS prodotta complessivamente da fonti rinnovabili", "QGW", "kWh/{u}"),
             RigaCampo("Qg,el,W", "Energia elettrica per ausiliari di ACS prodotta da fonti rinnovabili", "QGELW", "kWh/{u}"),
             RigaCampo(" ", "Vettore energetico per la produzione di ACS", "VETTOREENERGETICOACS", ""),
             RigaCampo("fp", "Fattore di conversione in energia primaria", "FP", ""),
             ConDescrizioneFinestra(
                 RigaCampo("fp,el", "Fattore di conversione dell'energia elettrica in energia primaria", "FPEL", ""),
                 "Fattore di conversione in energia primaria dell'energia elettrica:"),
             RigaCampo("EPacs", "Fabbisogno annuo di energia primaria per Acqua Calda per uso Sanitario", "EPACS",
                       "kWh/{u}", true)}),
        SezioneCriterio(
            "B.3.3", "Criterio B.3.3  - Energia prodotta nel sito per usi elettrici",
            {RigaCampo("Qel", "Consumo standard di energia elettrica (da UNI 13790:2008)", "QEL", "kWh/{u}"),
             RigaCampo("Qg,el", "Contributo di energia elettrica prodotta da impianti a fonti rinnovabili", "QGEL",
                       "kWh/{u}"),
             RigaCampo("B.3.3", "Indicatore di prestazione, rapporto percentuale tra Qg,el e Qel:", "CRITERIOB33", "%",
                       true)}),
        SezioneCriterio(
            "B.6.2", "Criterio B.6.2 - Energia netta per il raffrescamento",
            {RigaCampo("EPe,invol", "Indice di prestazione per raffescamento estivo dell'involucro edilizio", "EPEINVOL",
                       "kWh/{u}"),
             RigaCampo(" ", "Zona climatica di reiferimento dell'edificio", "ZONACLIMA", ""),
             RigaCampo("EPe,invol Lim", "Limite di legge per prestazione per raffescamento dell'involucro edilizio",
                       "EPEINVOLLIM", "kWh/{u}"),
             RigaCampo("B.6.2", "Indicatore di prestazione, rapporto percentuale tra EPe,invol ed EPe,invol Lim",
                       "CRITERIOB62", "%", true)}),
        SezioneCriterio(
            "B.6.3", "Criterio B.6.3 - Trasmittanza termica dell'involucro edilizio",
            {RigaTrasmittanza("U", "Trasmittanza media di progetto degli elementi di involucro, inclusi ponti termici",
                              "UMEDIA", "W/m²K"),
             RigaTrasmittanza("U Lim", "Trasmittanza media corrispondente ai valori limite di legge", "UMEDIALIM", "W/m²K"),
             RigaCampo("B.6.3", "Indicatore di prestazione, rapporto percentuale tra U+PT ed U Lim", "CRITERIOB63", "%",
                       true)}),
        SezioneCriterio(
            "B.6.4", "Criterio B.6.4 - Controllo della radiazione solare",
            {RigaCampo(" ", "Sommatoria trasmittanze solare effettive degli infissi pesate su esposizioni",
                       "SOMMATORIA_G_INF", " "),
             RigaCampo(" ", "Sommatoria dei pesi delle esposizioni degli infissi", "SOMMATORIA_PESO_ESP", " "),
             RigaCampo("B.6.4", "Indicatore di prestazione, trasmittanza solare totale effettiva", "CRITERIOB64", " ",
                       true)}),
        SezioneCriterio(
            "B.6.5", "Criterio B.6.5 - Inerzia termica edificio",
            {RigaTrasmittanza("Yie,med", "Trasmittanza termica periodica media degli elementi", "YIEMED", "W/m² K"),
             RigaTrasmittanza("Yie Lim", "Trasmittanza termica periodica limite", "YIELIM", "W/m² K"),
             // printed without shade, unlike the other indicators
             RigaCampo("B.6.5", "Indicatore di prestazione, rapporto percentuale tra Yie,med e Yie Lim", "CRITERIOB65",
                       "%")}),
        SezioneCriterio(
            "C.1.2", "Criterio C.1.2 - Emissioni previste in fase operativa",
            {ConDescrizioneFinestra(RigaCampo("CO2", "Emissioni di CO2 equivalente annua per l'esercizio dell'edificio",
                                              "CO2", "kgCO2/{u}"),
                                    "Emissioni di CO2 equivalente annua per l'esercizio dell'edificio in esame:"),
             RigaCampo("CO2 std", "Emissioni di CO2 equivalente annua per edificio standard di riferimento",
                       "CO2_EDIFICIO_STD", "kgCO2/{u}"),
             RigaCampo("C.1.2", "Indicatore di prestazione, rapporto percentuale tra CO2 e CO2 std", "CRITERIOC12", "%")}),
    };
    // The first name of an entry is the field that RicalcolaCriterio writes, the list holds the
    // fields whose change calls for it. Since EPACS is a result here, an empty one prints as "non
    // valutato"; in the ITACA protocol the field of the same name is an input of CRITERIO221 and
    // prints as an empty cell. The lists are kept by hand: a function that starts to read one more
    // field needs that field added to its list.
    p.criteri = {
        {QStringLiteral("CRITERIOB12"), ElencoCampi({"EPI", "EPILIM"}), CalcolaVEAITACA<CalcolaCriterioB12>},
        // B.1.5: its result is EPACS itself
        {QStringLiteral("EPACS"), ElencoCampi({"QW", "QLW", "QGW", "QGELW", "QAUXW", "FP", "FPEL"}), CalcolaEPacs},
        {QStringLiteral("CRITERIOB33"), ElencoCampi({"QEL", "QGEL"}), CalcolaVEAITACA<CalcolaCriterioB33>},
        {QStringLiteral("CRITERIOB62"), ElencoCampi({"EPEINVOL", "EPEINVOLLIM"}), CalcolaVEAITACA<CalcolaCriterioB62>},
        {QStringLiteral("CRITERIOB63"), ElencoCampi({"UMEDIA", "UMEDIALIM"}), CalcolaVEAITACA<CalcolaCriterioB63>},
        {QStringLiteral("CRITERIOB64"), ElencoCampi({"SOMMATORIA_G_INF", "SOMMATORIA_PESO_ESP"}),
         CalcolaVEAITACA<CalcolaCriterioB64>},
        {QStringLiteral("CRITERIOB65"), ElencoCampi({"YIEMED", "YIELIM"}), CalcolaVEAITACA<CalcolaCriterioB65>},
        {QStringLiteral("CRITERIOC12"), ElencoCampi({"CO2", "CO2_EDIFICIO_STD"}), CalcolaVEAITACA<CalcolaCriterioC12>},
    };
    return p;
}

} // namespace

const Protocollo &ProtocolloVEAITACA()
{
    // A local static is built once, at the first call, even when several threads ask for it
    // together, and lives until the program ends. The reference can therefore be kept by a window
    // or a print.
    static const Protocollo p = CreaVEAITACA();
    return p;
}
