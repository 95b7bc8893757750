/*
 * Makes the project data table and, for a normal project, its starting record. A flag picks one of
 * two paths: the diagnosis table is made and left without rows, while the plain table is made
 * first and then filled through the database that createTable returned. A field missing from the
 * list gets no value from this code, so a new layout field that needs a starting value must be
 * added here too.
 */
#include "project/schema/dati.h"

#include "project/schema/layouts.h"

#include <QDate>

namespace schema {

void CreaTabellaDATI(const QString &directory, bool diagnosi)
{
    // The early return keeps the starting values out of DATI_DGN.
    if (diagnosi) {
        createTable(directory, QStringLiteral("DATI_DGN"), layouts::DATI_DGN);
        return;
    }
    const QString table = QStringLiteral("DATI");
    const auto database = createTable(directory, table, layouts::DATI);
    // The outer braces hold the records and the inner ones the fields of one record, so a second
    // inner block would add a second row. DETRAZIONECOMMA<344..347> sets four flags at once.
    // TIPOTERRENO and CONDUTTANZATERRENO describe the same ground and must change together. The
    // surface coefficients are inverse resistances: 1/0.04 = 25 outside; inside 1/0.13 = 7.7,
    // 1/0.17 = 5.9 downwards and 1/0.10 = 10 upwards.
    appendRecords(database, table, {{
        {"TIPOTERRENO", "Argilla o Fango (Categoria 1)"},
        {"TIPOINTERVENTO", "1"},
        {"CONDUTTANZATERRENO", 1.5},
        {"PROTEZIONEVENTO", "Posizione protetta"},
        {"COEFFICIENTEVENTO", 0.02},
        {"ADDUTTANZAEXTSTRUTTURE", 25},
        {"ADDUTTANZAEXTINFISSI", 25},
        {"TIPOLOGIAEDIFICIO", "A"},
        {"DISPOSTOART11", false},
        {"DISPOSTOPUNTO6", false},
        {"OMETTIVERIFICAMS", false},
        {"OMETTICONDENSAVIDEO", true},
        {"SUPERFICIESOLOESTERNO", true},
        {"DETRAZIONECOMMA<344..347>", false},
        {"TIPOCOLLETTORI", "1"},
        {"LEGGIREGIONALI", true},
        {"SV_AUTOMATICO", false},
        {"MOSTRAEPICALCOLATO", false},
        {"LOMBARDIA_CONTESTO", 1},
        {"LOMBARDIA_ANNOCOSTRUZIONE", 7},
        {"LOMBARDIA_STRUTTURA", 1},
        {"LOMBARDIA_NUMEROPIANI", 1},
        {"LOMBARDIA_N_APP_50", 0},
        {"LOMBARDIA_N_APP_120", 0},
        {"LOMBARDIA_N_APP_200", 0},
        {"LOMBARDIA_N_APP_OLTRE200", 0},
        {"LOMBARDIA_SU_APP_50", 0},
        {"LOMBARDIA_SU_APP_120", 0},
        {"LOMBARDIA_SU_APP_200", 0},
        {"LOMBARDIA_SU_APP_OLTRE200", 0},
        {"LOMBARDIA_ANNO_INSTAL", "dopo il 1994"},
        {"LOMBARDIA_TIPO_INSTAL", "entro lo spazio riscaldato"},
        {"LOMBARDIA_ETA_GENERATORE", "fino a 5 anni"},
        {"LOMBARDIA_UBI_CALDAIA", 0},
        {"TIPOVALUTAZIONE", 1},
        {"NUMEROPIANI", "1"},
        {"TIPOVALUTAZIONECM", 1},
        {"EDIFICIOPUBBLICO", false},
        {"EDIFICIOUSOPUBBLICO", false},
        {"DATAAPPLICAZIONE", QDate::currentDate()},
        {"METODOCONVERSIONEELETTRICA", 3},
        {"FATTORECONVERSIONEELETTRICA", 0.187},
        {"T_MEZZIMESI_CALCOLATE", true},
        {"DETRAI_FV_DAEPI", false},
        {"DETRAI_SOLARE_DAEP", false},
        {"USALIMITIFISCALI", false},
        {"FATTORECONVERSIONEBIOMASSE", 1},
        {"CALCOLIREALTIME", false},
        {"ADDUTTANZAINTSTRUTTURE", 7.7},
        {"ADDUTTANZAINTINFISSI", 7.7},
        {"ADDUTTANZAINTDISCENDENTE", 5.9},
        {"ADDUTTANZAINTASCENDENTE", 10},
        {"VERSIONEDATABASE", "8.01s"},
        {"AUXWORE", true},
        {"RESISTENZAELETTRICA", true},
        {"OMETTI_FR_ACS_PIE", false},
        {"PIUFACCEALVENTO", true},
        {"RESIDENZIALEMONOFAMILIARE", false},
        {"PERMEABILITAALVENTO", "Media"},
        {"CENTROSTORICO", false},
        {"RIFLETTANZACIRCOSTANTE", 0.2},
        {"PRESSIONEIMPUTATA", false},
        {"TIPOCALCOLOFATTORELUCE", "1"},
        {"USA_ETAUW_RIFERIMENTO", false},
        {"INTERVENTO_SU_RSC", true},
        {"INTERVENTO_SU_ACS", true},
        {"INTERVENTO_SU_RFC", true},
        {"HTDIVISOSUPTOTALE", false},
    }});
}

} // namespace schema
