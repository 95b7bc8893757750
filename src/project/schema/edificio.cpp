/*
 * Makes the project tree table and gives it the two nodes a new project starts from. The table
 * must exist before the records go in, and both steps use the database that createTable returns,
 * so the rows land in the table just made.
 */
#include "project/schema/edificio.h"

#include "project/schema/layouts.h"

namespace schema {

// Both nodes have PADRE 0, which makes them siblings at the top. The distribution efficiencies
// start at 1, meaning no loss, and RFC_ETAMM_ETA<2..7> sets six factors to 1 in one entry.
void CreaTabellaEDIFICIO(const QString &directory)
{
    const QString table = QStringLiteral("EDIFICIO");
    const auto database = createTable(directory, table, layouts::EDIFICIO);
    // The plant sorts first (ORDINE 0) though the building, appended first, has the lower key.
    appendRecords(database, table, {
        {
            {"PADRE", 0}, {"ORDINE", 1}, {"TIPO", 0}, {"DESCRIZIONEBREVE", "Edificio"}, {"ICONA", 0},
        },
        {
            {"PADRE", 0},
            {"ORDINE", 0},
            {"TIPO", 10},
            {"ICONA", 10},
            {"DESCRIZIONEBREVE", "Impianto"},
            {"ACS_LOCALEPERZONA", false},
            {"METODO_ETAD", 1},
            {"RENDIMENTODISTRIB", 1},
            {"VELOCITAPOMPA", 0.6},
            {"POMPASEMPREACCESA", true},
            {"METODO_ETADW", kMetodoEtadwNuovo},
            {"RENDIMENTODISTRIBW", 1},
            {"TIPOGENERAZIONERFC", 1},
            {"RFC_ETAMM_ETA2TO7", 1},
            {"RFC_VALVOLAPRESSOSTATICA", false},
            {"RFC_UTA", false},
            {"DIST_ARIA_PRESENTE", false},
            {"METODO_ETADARIA", 1},
            {"POMPASEMPREACCESA_ACS", 1},
            {"RFC_QLD_APPENDICEA", false},
            {"RFC_AUXEMISSIONE_113002", true},
            {"CALCOLOTERMINALI", true},
            {"FIAMMADIRETTA_RFC", true},
            {"RFC_T_ACQUAIN", 22},
            {"RFC_T_ACQUAOUT", 7},
            {"RFC_ETAMM_ETA<2..7>", 1},
            {"VETTOREENERGETICO_RFC", 1},
        },
    });
}

} // namespace schema
