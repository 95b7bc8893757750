/*
 * Fills twelve monthly temperatures for one zone of the project tree. The key-based routine opens
 * the tree and DATI from the work folder, puts the cursor on the zone's row and hands both tables
 * to the row-based routine. That one only reads fields, so its caller must have positioned the
 * cursors.
 */
#include "calc/routines/envelope/temperature_mensili_zona.h"

#include "calc/routines/base/errore_calcolo.h"
#include "calc/routines/envelope/leggi_fattore_btr.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "project/document/pratica.h"

void TemperatureMensiliRecordZona(db::Table &zona, db::Table &dati, const NomiMesi &mesi, bool raffrescamento,
                                  Mensili &temperature)
{
    const qint64 tipo = zona.field(QStringLiteral("TIPO")).asInteger();
    if (tipo == 1) {
        temperature.fill(zona.field(raffrescamento ? QStringLiteral("TEMPERATURAINTERNA_RFC")
                                                   : QStringLiteral("TEMPERATURAINTERNA"))
                             .asDouble());
    } else if (tipo == 9) {
        // The flag is read once because it holds for the whole year; only the outdoor value
        // changes by month. With a factor of 0.4 and 5 °C outside, the month gets 20 - 0.4 * 15 =
        // 14 °C.
        const bool standard = zona.field(QStringLiteral("TIPOVALUTAZIONE")).asInteger() == 2;
        const double btr = LeggiFattoreBtr(zona.field(QStringLiteral("FATTOREBTRX")).asString());
        for (int m = 0; m < 12; ++m)
            temperature[m] = standard
                ? 20 - btr * (20 - dati.field(QStringLiteral("GLASER_TEMPEXT_") + mesi[m]).asDouble())
                : zona.field(QStringLiteral("GLASER_TEMP_") + mesi[m]).asDouble();
    }
}

void LeggiTemperatureMensiliZona(Pratica &pratica, qint64 zona, const NomiMesi &mesi, bool raffrescamento,
                                 Mensili &temperature)
{
    // cursors of its own: the project window's tree and its handlers stay as they are
    const auto database = db::Database::openFolder(pratica.cArchivioPath);
    db::Table albero(database, QStringLiteral("EDIFICIO"));
    albero.open();
    // Without this stop the cursor would not stand on the requested zone, and another row's
    // temperatures could be returned.
    if (!albero.locate(QStringLiteral("IDUNICO"), zona))
        throw ErroreCalcolo(QStringLiteral("Zona %1 non trovata per la temperatura dell'ambiente di una condotta").arg(zona));
    db::Table dati(database, QStringLiteral("DATI"));
    dati.open();
    TemperatureMensiliRecordZona(albero, dati, mesi, raffrescamento, temperature);
}
