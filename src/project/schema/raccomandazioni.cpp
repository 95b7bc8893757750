#include "project/schema/raccomandazioni.h"

#include "project/schema/layouts.h"

namespace schema {

void CreaTabellaRACCOMANDAZIONI(const QString &d, bool diagnosi)
{
    const QString table = diagnosi ? QStringLiteral("RACCOMANDAZIONI_DGN") : QStringLiteral("RACCOMANDAZIONI");
    appendRecords(createTable(d, table, layouts::RACCOMANDAZIONI), table, {
        {{"PADRE", 0}, {"DESCRIZIONEBREVE", "Impianto"}, {"ICONA", 10}, {"ORDINE", 1}},
        {{"PADRE", 0}, {"DESCRIZIONEBREVE", "Edificio"}, {"ICONA", 0}, {"ORDINE", 2}},
    });
}

void CreaTabellaPLANIMETRIE(const QString &d)
{
    createTable(d, QStringLiteral("PLANIMETRIE"), layouts::PLANIMETRIE);
}

void CreaTabellaTAVOLE(const QString &d) { createTable(d, QStringLiteral("TAVOLE"), layouts::TAVOLE); }

} // namespace schema
