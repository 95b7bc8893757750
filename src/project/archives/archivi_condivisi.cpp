/*
 * Builds the shared archives: creates their tables, fills some with built-in rows inside one
 * transaction, loads further ones from extracts when a source folder is given, and finally makes
 * two system tables in the root. The filling functions share one database handle and need the
 * tables to exist already. Rows go through appendRecords, except for the energy carriers, which
 * are written field by field so that a value can stay empty. In the item tables PADRE holds the
 * key of the category row, which ties the numbers in the rows to the order in which they are
 * appended.
 */
#include "project/archives/archivi_condivisi.h"

#include "platform/db/database.h"
#include "project/archives/comuni.h"
#include "project/archives/tabelle_estratti.h"
#include "project/schema/archivi.h"
#include "project/schema/table_layout.h"

#include "platform/db/table.h"

#include <QDir>

#include <optional>

namespace {

using schema::appendRecords;

// Illustrative items, not values of the standards, that the sample project and the tests
// use. Categories first (keys 1 to 4), then the materials; an item's ORDINE is its own key.
// The first record in the archive's order carries the version of the whole archive.
void materiali(const db::DatabasePtr &a)
{
    // A category has TIPO 0 and PADRE 0; a material has TIPO 1 and its category's key in PADRE, so
    // the polystyrene with PADRE 3 belongs to "Isolanti". A category inserted among the first four
    // shifts the keys after it, and every PADRE and ORDINE that uses them must follow. Some values
    // depend on others in the same row and must change together: CONDUTTIVITAUTILE is
    // CONDUTTIVITAINDICATIVA raised by MAGGIORAZIONE percent (0.034 by 5 percent gives 0.0357),
    // and PERMEABILITA1 times RESISTENZAVAPORE comes to about 193 (4 times 48.25).
    appendRecords(a, QStringLiteral("MATERIALI"), {
        {{"PADRE", 0}, {"ORDINE", 1}, {"TIPO", 0}, {"DESCRIZIONEBREVE", "Intonaci e malte"},
         {"SELEZIONATO", -1}, {"VERSIONEARCHIVI", "8.01s"}},
        {{"PADRE", 0}, {"ORDINE", 2}, {"TIPO", 0}, {"DESCRIZIONEBREVE", "Calcestruzzi"}, {"SELEZIONATO", -1}},
        {{"PADRE", 0}, {"ORDINE", 3}, {"TIPO", 0}, {"DESCRIZIONEBREVE", "Isolanti"}, {"SELEZIONATO", -1}},
        {{"PADRE", 0}, {"ORDINE", 4}, {"TIPO", 0}, {"DESCRIZIONEBREVE", "Intercapedini"}, {"SELEZIONATO", -1}},
        {{"PADRE", 1}, {"ORDINE", 5}, {"TIPO", 1}, {"CODICE", "MAT.001"},
         {"DESCRIZIONEBREVE", "Intonaco di calce e sabbia"}, {"DESCRIZIONEESTESA", "Intonaco di calce e sabbia"},
         {"MASSAVOLUMICA", 1800}, {"CALORESPECIFICO", 1000}, {"CONDUTTIVITAINDICATIVA", 0.8},
         {"MAGGIORAZIONE", 0}, {"CONDUTTIVITAUTILE", 0.8}, {"PERMEABILITA1", 18}, {"RESISTENZAVAPORE", 10.72},
         {"TIPOFORMULACONDENSA", 0}, {"PATTERN", 3}, {"SELEZIONATO", 0}},
        {{"PADRE", 1}, {"ORDINE", 6}, {"TIPO", 1}, {"CODICE", "MAT.002"},
         {"DESCRIZIONEBREVE", "Malta di cemento"}, {"DESCRIZIONEESTESA", "Malta di cemento"},
         {"MASSAVOLUMICA", 2000}, {"CALORESPECIFICO", 1000}, {"CONDUTTIVITAINDICATIVA", 1.4},
         {"MAGGIORAZIONE", 0}, {"CONDUTTIVITAUTILE", 1.4}, {"PERMEABILITA1", 10}, {"RESISTENZAVAPORE", 19.3},
         {"TIPOFORMULACONDENSA", 0}, {"PATTERN", 3}, {"SELEZIONATO", 0}},
        {{"PADRE", 2}, {"ORDINE", 7}, {"TIPO", 1}, {"CODICE", "MAT.003"},
         {"DESCRIZIONEBREVE", "Calcestruzzo di inerti ordinari"},
         {"DESCRIZIONEESTESA", "Calcestruzzo di inerti ordinari, massa volumica 2400"},
         {"MASSAVOLUMICA", 2400}, {"CALORESPECIFICO", 1000}, {"CONDUTTIVITAINDICATIVA", 1.91},
         {"MAGGIORAZIONE", 0}, {"CONDUTTIVITAUTILE", 1.91}, {"PERMEABILITA1", 2.5}, {"RESISTENZAVAPORE", 77.2},
         {"TIPOFORMULACONDENSA", 0}, {"PATTERN", 5}, {"SELEZIONATO", 0}},
        {{"PADRE", 3}, {"ORDINE", 8}, {"TIPO", 1}, {"CODICE", "MAT.004"},
         {"DESCRIZIONEBREVE", "Polistirene espanso sinterizzato"},
         {"DESCRIZIONEESTESA", "Polistirene espanso sinterizzato in lastre, massa volumica 30"},
         {"MASSAVOLUMICA", 30}, {"CALORESPECIFICO", 1450}, {"CONDUTTIVITAINDICATIVA", 0.034},
         {"MAGGIORAZIONE", 5}, {"CONDUTTIVITAUTILE", 0.0357}, {"PERMEABILITA1", 4}, {"RESISTENZAVAPORE", 48.25},
         {"CONDENSAAMMISSIBILE", 0.5}, {"TIPOFORMULACONDENSA", 0}, {"PATTERN", 12}, {"SELEZIONATO", 0}},
        {{"PADRE", 4}, {"ORDINE", 9}, {"TIPO", 1}, {"CODICE", "MAT.005"},
         {"DESCRIZIONEBREVE", "Strato di aria non ventilato 2 cm"},
         {"DESCRIZIONEESTESA", "Strato di aria non ventilato, spessore 2 cm"},
         {"MASSAVOLUMICA", 1.3}, {"CALORESPECIFICO", 1008}, {"CONDUTTIVITAINDICATIVA", 0.125},
         {"MAGGIORAZIONE", 0}, {"CONDUTTIVITAUTILE", 0.125}, {"PERMEABILITA1", 193}, {"RESISTENZAVAPORE", 1},
         {"TIPOFORMULACONDENSA", 0}, {"PATTERN", 22}, {"SELEZIONATO", 0}},
    });
}

// Fills the two tables of block elements, each with one category and one item below it. Keys start
// again in each table, so PADRE 1 means the category of the same table.
void blocchi(const db::DatabasePtr &a)
{
    // The derived figures follow from SPESSORE in millimetres: 0.24 m times 1250 gives the 300 of
    // MASSASUPERFICIALE, and 0.24 m divided by the resistance 0.33 gives the 0.7273 of
    // CONDUTTIVITATERMICA.
    appendRecords(a, QStringLiteral("SOLAI"), {
        {{"PADRE", 0}, {"ORDINE", 1}, {"TIPO", 0}, {"DESCRIZIONEBREVE", "Solai in laterocemento"}, {"SELEZIONATO", -1}},
        {{"PADRE", 1}, {"ORDINE", 2}, {"TIPO", 1}, {"CODICE", "SOL.001"},
         {"DESCRIZIONEBREVE", "Solaio in laterocemento 20+4"},
         {"DESCRIZIONEESTESA", "Solaio in laterocemento, blocco da 20 cm e soletta da 4 cm"},
         {"MASSAVOLUMICA", 1250}, {"CALORESPECIFICO", 840}, {"SPESSORE", 240}, {"MASSASUPERFICIALE", 300},
         {"RESISTENZAGIUNTO12MM", 0.33}, {"CONDUTTIVITATERMICA", 0.7273}, {"PERMEABILITA1", 20},
         {"RESISTENZAVAPORE", 9.65}, {"TIPOFORMULACONDENSA", 0}, {"PATTERN", 7}, {"SELEZIONATO", 0}},
    });
    // The same relations hold here: 0.30 m times 850 gives 255, and 0.30 divided by 1.47 gives
    // 0.2041. RESISTENZAGIUNTO5MM is the 12 mm value raised by MAGGIORAZIONE, 1.47 by 10 percent
    // giving 1.617.
    appendRecords(a, QStringLiteral("MURATURE"), {
        {{"PADRE", 0}, {"ORDINE", 1}, {"TIPO", 0}, {"DESCRIZIONEBREVE", "Murature in laterizio"}, {"SELEZIONATO", -1}},
        {{"PADRE", 1}, {"ORDINE", 2}, {"TIPO", 1}, {"CODICE", "MUR.001"},
         {"DESCRIZIONEBREVE", "Blocco in laterizio alveolato 30 cm"},
         {"DESCRIZIONEESTESA", "Muratura in blocchi di laterizio alveolato, spessore 30 cm"},
         {"MASSAVOLUMICA", 850}, {"CALORESPECIFICO", 840}, {"MAGGIORAZIONE", 10}, {"SPESSORE", 300},
         {"MASSASUPERFICIALE", 255}, {"RESISTENZAGIUNTO12MM", 1.47}, {"RESISTENZAGIUNTO5MM", 1.617},
         {"CONDUTTIVITATERMICA", 0.2041}, {"PERMEABILITA1", 19.3}, {"RESISTENZAVAPORE", 10},
         {"TIPOFORMULACONDENSA", 0}, {"PATTERN", 8}, {"SELEZIONATO", 0}},
    });
}

// Factors keyed by the name of the orientation, from 1.0 for SUD to 1.2 for NORD. East and west
// are not mirror images (EST 1.15, OVEST 1.1), so one side cannot be filled in from the other.
void orientamento(const db::DatabasePtr &a)
{
    appendRecords(a, QStringLiteral("ORIENTAMENTO"), {
        {{"ORIENTAMENTO", "NORD"}, {"VALORE", 1.2}},
        {{"ORIENTAMENTO", "NORD EST"}, {"VALORE", 1.2}},
        {{"ORIENTAMENTO", "EST"}, {"VALORE", 1.15}},
        {{"ORIENTAMENTO", "SUD EST"}, {"VALORE", 1.1}},
        {{"ORIENTAMENTO", "SUD"}, {"VALORE", 1.0}},
        {{"ORIENTAMENTO", "SUD OVEST"}, {"VALORE", 1.05}},
        {{"ORIENTAMENTO", "OVEST"}, {"VALORE", 1.1}},
        {{"ORIENTAMENTO", "NORD OVEST"}, {"VALORE", 1.15}},
        // Floors and roofs look up "ORIZZONTALE": no correction for orientation.
        {{"ORIENTAMENTO", "ORIZZONTALE"}, {"VALORE", 1.0}},
    });
}

// The template rows (no IDGENERATORE): the factor CD at load ratios CR 0,1 to 1,0, from
// CR / (Cc CR + 1 - Cc) with Cc 0,9 for on-off units (27) and 0,95 for modulating ones (28).
void prospetto2728(const db::DatabasePtr &a)
{
    const QString tabella = QStringLiteral("PDCPROSPETTO2728_BASE");
    // Gives twenty rows, ten for each value of PROSPETTO. At CR 0.5 the factor is 0.5 / 0.55,
    // about 0.909, for 27 and 0.5 / 0.525, about 0.952, for 28; at CR 1 both reach 1.
    for (const auto &[prospetto, cc] : {std::pair{27, 0.9}, std::pair{28, 0.95}})
        for (int i = 1; i <= 10; ++i) {
            // Dividing the counter each time keeps CR at the double nearest to each tenth; adding
            // 0.1 ten times would end at 0.9999999999999999 instead of 1.
            const double cr = i / 10.0;
            appendRecords(a, tabella, {{{"PROSPETTO", prospetto}, {"CR", cr}, {"CD", cr / (cc * cr + 1 - cc)}}});
        }
}

// The energy carriers with the values the archive's updates give them: physical state,
// primary-energy factors, CO2 factor and lower heating value (MJ per unit), cost per unit.
// The primary-energy factors are those of Table 1 of Annex 1 of DM 26/06/2015 (checked in
// data/archivi/sorgenti/README.md). A value no update gives stays empty (the heating value of
// LPG and district heating).
void combustibili(const db::DatabasePtr &a)
{
    // The rows below fill this by position, so exchanging two numeric members would still compile
    // and put the values in the wrong columns. The optional members tell "no value" apart from a
    // real zero.
    struct Combustibile {
        const char *descrizione, *unita;
        int stato;
        double fpNren, fpRen, co2;
        std::optional<double> pci, costo;
    };
    // An empty pair of braces leaves an optional value unset. The heating value is per unit of
    // `unita`: electricity is sold by the kWh, hence 3.6 MJ. Its two primary-energy factors, 1.95
    // and 0.47, add up to 2.42.
    const Combustibile righe[] = {
        {"Metano", "m³", 3, 1.05, 0, 0.21, 34.02, 0.863},
        {"G.P.L.", "kg", 2, 1.05, 0, 0.24, {}, 0.56},
        {"Propano", "m³", 3, 1.05, 0, 0.21, 34.02, {}},
        {"Butano", "m³", 3, 1.05, 0, 0.21, 34.02, {}},
        {"Gasolio", "kg", 2, 1.07, 0, 0.28, 42.7, 1.81},
        {"Kerosene", "kg", 0, 1.07, 0, 0.28, 42.7, {}},
        {"Olio Combustibile", "kg", 2, 1.07, 0, 0.29, 41.29, 0.72},
        {"Antracite", "kg", 1, 1.1, 0, 0.37, 28.51, {}},
        {"Carbon coke", "kg", 1, 1.1, 0, 0.37, 28.51, {}},
        {"Legname", "kg", 1, 0.2, 0.8, 0.05, 13.32, {}},
        {"Pellets", "kg", 1, 0.2, 0.8, 0.05, 17.57, {}},
        {"Elettricità", "kWh", 0, 1.95, 0.47, 0.46, 3.6, 0.2},
        {"Teleriscaldamento", "kWh", 0, 1.5, 0, 0.3, {}, {}},
        {"Rifiuti solidi urbani", "kg", 1, 0.2, 0.2, 0.18, 14.4, {}},
        {"Biomasse liquide", "kg", 2, 0.4, 0.6, 0.11, 39.35, {}},
        {"Biomasse gassose", "m³", 3, 0.4, 0.6, 0.11, 23.04, {}},
    };
    db::Table t(a, QStringLiteral("COMBUSTIBILI"));
    t.open();
    for (const Combustibile &c : righe) {
        t.append();
        // The literals hold characters beyond ASCII, such as "m³" and "Elettricità", so they are
        // read as UTF-8.
        t.field(QStringLiteral("DESCRIZIONE")).setString(QString::fromUtf8(c.descrizione));
        t.field(QStringLiteral("UNITAMISURA")).setString(QString::fromUtf8(c.unita));
        t.field(QStringLiteral("STATO")).setInteger(c.stato);
        t.field(QStringLiteral("FP_NREN")).setDouble(c.fpNren);
        t.field(QStringLiteral("FP_REN")).setDouble(c.fpRen);
        t.field(QStringLiteral("FATTORECO2")).setDouble(c.co2);
        // PCS gets an explicit 0 in every row, unlike PCI and the cost, whose fields are left
        // untouched when there is no value.
        t.field(QStringLiteral("PCS")).setDouble(0);
        if (c.pci)
            t.field(QStringLiteral("PCI")).setDouble(*c.pci);
        if (c.costo)
            t.field(QStringLiteral("COSTOUNITARIO")).setDouble(*c.costo);
        // Ends the record begun by append(); the fields must be set between the two calls.
        t.post();
    }
}

// The answers offered for paragraphs 9 and 11 of chapter "51A" of the plant descriptions.
void descrizioniImpianti(const db::DatabasePtr &a)
{
    // Each answer is a row of its own, and CAPITOLO and PARAGRAFO together say which question it
    // belongs to.
    appendRecords(a, QStringLiteral("DESCRIZIONIIMPIANTI"), {
        {{"CAPITOLO", "51A"}, {"PARAGRAFO", 9}, {"DESCRIZIONE", "Si"}},
        {{"CAPITOLO", "51A"}, {"PARAGRAFO", 9}, {"DESCRIZIONE", "No"}},
        {{"CAPITOLO", "51A"}, {"PARAGRAFO", 11}, {"DESCRIZIONE", "Si"}},
        {{"CAPITOLO", "51A"}, {"PARAGRAFO", 11}, {"DESCRIZIONE", "No"}},
    });
}

} // namespace

// Returns the folder that received the shared tables; the system tables go into `radiceArchivi`
// itself. With an empty `cartellaSorgenti` the extracts are skipped and the archives hold the
// built-in rows alone.
QString CreaArchiviCondivisi(const QString &radiceArchivi, const QString &cartellaSorgenti)
{
    const QString cartella = schema::PercorsoArchivi(radiceArchivi);
    QDir().mkpath(cartella);
    const db::Database::KeepOpen aperti;  // one connection per folder for every table made
    // All tables are made before any is filled, because the functions called below append to
    // tables they do not create.
    for (const schema::TabellaArchivio &t : schema::TabelleArchivi())
        t.crea(cartella);
    const auto archivi = db::Database::openFolder(cartella);
    {
        // The six fills belong to one transaction, and an exception in any of them leaves the
        // block before commit(). The braces end the transaction before the extracts are loaded and
        // the root is opened.
        db::Database::Transaction t(*archivi);
        materiali(archivi);
        blocchi(archivi);
        orientamento(archivi);
        prospetto2728(archivi);
        combustibili(archivi);
        descrizioniImpianti(archivi);
        t.commit();
    }
    if (!cartellaSorgenti.isEmpty()) {
        CaricaComuniProvince(archivi, cartellaSorgenti);
        // The extracts for this call are looked for in the subfolder "tabelle", while the
        // municipalities and provinces are given the source folder itself.
        CaricaTabelleEstratti(archivi, QDir(cartellaSorgenti).filePath(QStringLiteral("tabelle")));
    }

    // The system tables in the root, one empty record each for the settings to edit.
    schema::CreaTabellaCHIAVE(radiceArchivi);
    schema::CreaTabellaAUTOUPDATE(radiceArchivi);
    const auto radice = db::Database::openFolder(radiceArchivi);
    for (const char *tabella : {"CHIAVE", "AUTOUPDATE"}) {
        db::Table t(radice, QLatin1String(tabella));
        t.open();
        // Posting straight after append(), with no field set, is what stores the empty record.
        t.append();
        t.post();
    }
    return cartella;
}
