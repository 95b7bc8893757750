/*
 * Fills twelve temperatures for one tree row, looked up by key. A heated zone repeats its set
 * point, an unheated one takes either a value reduced from the outdoor temperatures in DATI or its
 * own stored months.
 */
#include "calc/routines/temperature_mensili_zona.h"

#include "calc/routines/errore_calcolo.h"
#include "calc/routines/leggi_fattore_btr.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "project/pratica.h"

void LeggiTemperatureMensiliZona(Pratica &pratica, qint64 zona, const NomiMesi &mesi, bool raffrescamento,
                                 Mensili &temperature)
{
    // a cursor of its own: the project window's tree and its handlers stay as they are
    db::Table albero(db::Database::openFolder(pratica.cArchivioPath), QStringLiteral("EDIFICIO"));
    albero.open();
    if (!albero.locate(QStringLiteral("IDUNICO"), zona))
        throw ErroreCalcolo(QStringLiteral("Zona %1 non trovata per la temperatura dell'ambiente di una condotta").arg(zona));
    // A row of type 9 counts as unheated even when its flag is not set.
    const bool nonRiscaldata = albero.field(QStringLiteral("ZONANONRISCALDATA")).asBool() ||
                               albero.field(QStringLiteral("TIPO")).asInteger() == 9;
    const double interna =
        albero.field(raffrescamento ? QStringLiteral("TEMPERATURAINTERNA_RFC") : QStringLiteral("TEMPERATURAINTERNA")).asDouble();
    if (nonRiscaldata && albero.field(QStringLiteral("TIPOVALUTAZIONE")).asInteger() == 2) {
        const double b = LeggiFattoreBtr(albero.field(QStringLiteral("FATTOREBTRX")).asString());
        db::Table dati(albero.database(), QStringLiteral("DATI"));
        dati.open();
        // With b = 0.5 and 4 °C outdoors the month gets 20 - 0.5 * 16 = 12 °C; b = 0 gives 20 °C
        // and b = 1 the outdoor temperature itself.
        for (int m = 0; m < 12; ++m)
            temperature[m] = 20 - b * (20 - dati.field(QStringLiteral("GLASER_TEMPEXT_") + mesi[m]).asDouble());
        return;
    }
    for (int m = 0; m < 12; ++m)
        temperature[m] = nonRiscaldata ? albero.field(QStringLiteral("GLASER_TEMP_") + mesi[m]).asDouble() : interna;
}
