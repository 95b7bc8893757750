// The computed variables of the building: its zones' classification, the plant flags of the
// building row, areas and ratios, the zones' temperatures, the generator's operation, today.

#include "documents/templates/stampa_documenti_form.h"
#include "documents/templates/tabelle_lavoro.h"
#include "documents/templates/testi_campo.h"
#include "documents/templates/testi_pratica.h"

#include "common/dates.h"
#include "common/number_text.h"
#include "project/document/pratica.h"

#include <utility>

namespace {

// Fills the building's variables from the EDIFICIO rows, where TIPO 1 selects the zones and TIPO 0
// the building itself. AggiungiTestiEdificio runs three helpers, each of which queries into
// working copies with their own name prefix and hands its texts straight to the form, then adds
// the generator's operation and the date. This shared tail of the zone queries needs a SELECT list
// ending in a space in front of it, and fixes the order in which zones are listed.
const QString kZoneOrdine = QStringLiteral("FROM EDIFICIO WHERE TIPO = :TIPO ORDER BY ORDINE, IDUNICO");
// Binds the TIPO parameter for the zone queries; a query that uses it must contain :TIPO.
const CopiaLavoro::Parametri kZone{{QStringLiteral("TIPO"), 1}};

// Ties a yes/no column to its two printed answers. campo serves twice, as the column to select and
// as the end of the variable's name.
struct Flag {
    const char *campo;
    const char *si;
    const char *no;
};

// Adding a row here is enough to create a new variable, but the column must exist in EDIFICIO: all
// the names go into one SELECT, so a wrong one would make the query fail for the others too.
// Answers that call for an explanation carry it after a line break.
constexpr Flag kFlag[] = {
    {"CONTABILIZZA_H", "Si", "No"},
    {"CONTABILIZZA_H_DIRETTO", "Si", "No"},
    {"CONTABILIZZA_C", "Si", "No"},
    {"CONTABILIZZA_C_DIRETTO", "Si", "No"},
    {"TELERISCALDAMENTO1000M",
     "Si\r\nDescrizione delle opere edili ed impiantistiche previste necessarie al collegamento alle reti o "
     "motivazione per cui non sono state predisposte tali opere: #DATI-MANCANTI#",
     "No"},
    {"ENERGYMETER", "Si\r\nDescrizione e caratteristiche principali dell'energy meter: #DATI-MANCANTI#", "No"},
    {"RIFLETTANZASOLARE_COPERTURE",
     "Si\r\nDescrizione e caratteristiche principali dei materiali riflettenti: #DATI-MANCANTI#",
     "No\r\nRagioni tecnico-economiche che hanno portato al non utilizzo dei materiali riflettenti: "
     "#DATI-MANCANTI#"},
    {"CLIMATIZZAZIONEPASSIVA_COPERTURE", "Si",
     "No\r\nRagioni tecnico-economiche che hanno portato al non utilizzo di tecnologie di climatizzazione "
     "passiva: #DATI-MANCANTI#"},
    {"NUOVOIMPIANTO100KW", "Si", "No"},
    {"ESEGUITADIAGNOSIENERGETICA",
     "Si\r\nMotivi che hanno portato alla scelta della soluzione progettuale attraverso la diagnosi energetica: "
     "#DATI-MANCANTI#",
     "No"},
};

// Writes one line per zone, in the form "Zona: name - Classificazione: category", and joins them
// with line breaks.
void Classificazione(TStampaDocumentiForm &f)
{
    CopiaLavoro zone(*f.fPraticaForm, QStringLiteral("QVNRTM1_"),
                     QStringLiteral("SELECT DESCRIZIONEBREVE, CATEGORIAZONA, ORDINE ") + kZoneOrdine, kZone);
    std::vector<TestoComposto> righe;
    db::Table &t = zone.tabella();
    for (t.first(); !t.eof(); t.next())
        righe.push_back(TestoComposto("Zona: ").dato(t.field(QStringLiteral("DESCRIZIONEBREVE")).asString())
                        << " - Classificazione: " << Dato(TestoCampo(t.field(QStringLiteral("CATEGORIAZONA")))));
    AggiungiVariabile(f, QStringLiteral("EDIFICIO.CLASSIFICAZIONE"), TestoComposto::Unisci(righe, kAcapo));
}

// Selects the flag columns in a single query, then turns each into its yes or no text.
void FlagImpianto(TStampaDocumentiForm &f)
{
    QStringList campi;
    for (const Flag &flag : kFlag)
        campi << QLatin1String(flag.campo);
    campi << QStringLiteral("CONTATORE_VOL_ACS") << QStringLiteral("CONTATORE_VOL_REINTEGRO");
    CopiaLavoro edificio(*f.fPraticaForm, QStringLiteral("QVNRTM2_"),
                         QStringLiteral("SELECT %1 FROM EDIFICIO WHERE TIPO = :TIPO ORDER BY PADRE, ORDINE, IDUNICO")
                             .arg(campi.join(QStringLiteral(", "))),
                         {{QStringLiteral("TIPO"), 0}});
    db::Table &t = edificio.tabella();
    // Only the first row is used; the query's order by PADRE, ORDINE and IDUNICO decides which one
    // that is.
    t.first();
    for (const Flag &flag : kFlag) {
        // The end-of-table test comes first so that no field is read without a row. A project with
        // no building row therefore gets the "no" text for every flag.
        const bool si = !t.eof() && t.field(QLatin1String(flag.campo)).asBool();
        // ENERGYMETER, for instance, fills EDIFICIO.IMPIANTO.ENERGYMETER. The texts are UTF-8
        // literals and are decoded as such.
        AggiungiVariabile(f, QStringLiteral("EDIFICIO.IMPIANTO.") + QLatin1String(flag.campo),
                          QString::fromUtf8(si ? flag.si : flag.no));
    }
}

// The window area of the elements of kind 5, by their window type's size in millimetres.
double SuperficieFinestre(Pratica &p)
{
    CopiaLavoro finestre(p, QStringLiteral("QVNRTM4_"),
                         QStringLiteral("SELECT CODICESTRUTTURA FROM ELEMENTI WHERE TIPO = :TIPO"),
                         {{QStringLiteral("TIPO"), 5}});
    db::Table infissi(db::Database::openFolder(p.cArchivioPath), QStringLiteral("INFISSI"));
    infissi.open();
    double somma = 0;
    // There is one row per element, not per window type, so a type used by three elements adds its
    // area three times.
    db::Table &t = finestre.tabella();
    for (t.first(); !t.eof(); t.next()) {
        const QString codice = t.field(QStringLiteral("CODICESTRUTTURA")).asString();
        // Without a match the cursor would not stand on this element's type, so an unknown code is
        // passed over and adds nothing.
        if (!infissi.locate(QStringLiteral("CODICE"), codice))
            continue;
        // Each side is turned into metres before multiplying: 1200 by 1500 gives 1.2 × 1.5 = 1.8
        // m².
        somma += infissi.field(QStringLiteral("LARGHEZZAINFISSO")).asDouble() / 1000.0
                 * (infissi.field(QStringLiteral("ALTEZZAINFISSO")).asDouble() / 1000.0);
    }
    return somma;
}

// Gathers the figures that depend on areas and zones. The useful floor area summed here is used
// again further down for the window ratio.
void SuperficiTemperature(TStampaDocumentiForm &f)
{
    Pratica &p = *f.fPraticaForm;
    db::Table &dati = p.DBISAMTableDATI;
    const double volume = dati.field(QStringLiteral("VOLUMELORDO")).asDouble();
    // Envelope surface over gross volume, 300 / 1000 = 0.3 for example. A volume of zero or less
    // gives an empty text instead of a division, and the decimals follow the volume's field.
    AggiungiVariabile(f, QStringLiteral("DATI.RAPPORTOSV"),
                      volume > 0 ? FormattaNumero(dati.field(QStringLiteral("SUPERFICIEINVOLUCRO")).asDouble() / volume,
                                                  DecimaliCampo(dati.field(QStringLiteral("VOLUMELORDO"))))
                                 : QString());

    // Declared outside the block because the ratio needs it after the zones' copy has gone out of
    // scope.
    double superficieUtile = 0;
    {
        // All columns are taken since the area and three temperature and humidity fields are read
        // from the same copy.
        CopiaLavoro zone(p, QStringLiteral("QVNRTM3_"),
                         QStringLiteral("SELECT * FROM EDIFICIO WHERE TIPO = :TIPO ORDER BY PADRE, ORDINE, IDUNICO"),
                         kZone);
        db::Table &t = zone.tabella();
        for (t.first(); !t.eof(); t.next())
            superficieUtile += t.field(QStringLiteral("SUPERFICIENETTA")).asDouble();
        AggiungiVariabile(f, QStringLiteral("EDIFICIO.SUP.CALPESTABILE"),
                          FormattaNumero(superficieUtile, DecimaliCampo(t.field(QStringLiteral("SUPERFICIENETTA")))));
        // The first zone's value that is not zero; zero, with its decimals, when all are.
        for (const auto &[variabile, campo] : {std::pair{"EDIFICIO.ZONA.T_INT", "TEMPERATURAINTERNA"},
                                               std::pair{"EDIFICIO.ZONA.UR_INT", "UMIDITARELATIVAINTERNAMAX"},
                                               std::pair{"EDIFICIO.ZONA.T_INT_C", "TEMPERATURAINTERNA_RFC"}}) {
            double valore = 0;
            // Each field starts again from the first row because the previous pass left the cursor
            // further down. The value is tested after the move to the next row, so 0, 20, 18 stops
            // with 20.
            for (t.first(); !t.eof() && valore == 0; t.next())
                valore = t.field(QLatin1String(campo)).asDouble();
            AggiungiVariabile(f, QLatin1String(variabile),
                              FormattaNumero(valore, DecimaliCampo(t.field(QLatin1String(campo)))));
        }
    }

    const double finestre = SuperficieFinestre(p);
    AggiungiVariabile(f, QStringLiteral("EDIFICIO.SUP.FINESTRE"), FormattaNumero(finestre, 2));
    // No ratio without a floor area to divide by.
    AggiungiVariabile(f, QStringLiteral("EDIFICIO.RAPPORTO.SUPFIN-SUPUTI"),
                      finestre > 0 && superficieUtile > 0 ? FormattaNumero(finestre / superficieUtile, 4) : QString());

    // A separate copy, since this list follows ORDINE and IDUNICO alone while the one above sorts
    // by PADRE first.
    CopiaLavoro zone(p, QStringLiteral("QVNRTM5_"),
                     QStringLiteral("SELECT DESCRIZIONEBREVE, TEMPERATURAINTERNA, ORDINE ") + kZoneOrdine, kZone);
    std::vector<TestoComposto> righe;
    db::Table &t = zone.tabella();
    for (t.first(); !t.eof(); t.next())
        righe.push_back(Dato(t.field(QStringLiteral("DESCRIZIONEBREVE")).asString())
                        << ": Temperatura " << Numero15(t.field(QStringLiteral("TEMPERATURAINTERNA"))) << " °C");
    AggiungiVariabile(f, QStringLiteral("EDIFICIO.ELENCO.DATITERMICI"), TestoComposto::Unisci(righe, kAcapo));
}

} // namespace

void AggiungiTestiEdificio(TStampaDocumentiForm &f)
{
    Classificazione(f);
    FlagImpianto(f);
    SuperficiTemperature(f);
    db::Table &generatore = f.fPraticaForm->DBISAMTableGENERATORE;
    // Continuous operation needs an open table, a row and the value 1; in each other case the text
    // is "intermittente". The order of the tests keeps the field from being read on a closed or
    // empty table.
    const bool continuo = generatore.active() && !generatore.isEmpty()
                          && generatore.field(QStringLiteral("FUNZIONAMENTO")).asInteger() == 1;
    AggiungiVariabile(f, QStringLiteral("GENERATORE.FUNZIONAMENTO.DATIESTESI"),
                      continuo ? QStringLiteral("continua con attenuazione notturna") : QStringLiteral("intermittente"));
    // The day comes from the form, so the text follows dOggi and not the clock at this moment.
    AggiungiVariabile(f, QStringLiteral("DATAODIERNA"), FormattaDataEstesa(f.dOggi));
}
