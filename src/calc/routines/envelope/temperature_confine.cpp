/*
 * Works out what lies beyond an envelope element as a design temperature and twelve monthly
 * differences from the inside. The kind of the boundary row decides the source of those values,
 * and the outdoor calculation is also the fallback for rows that are missing or of another kind.
 * The inside temperature is an argument, which a caller can obtain first through the room's zone.
 */
#include "calc/routines/envelope/temperature_confine.h"

#include "calc/routines/envelope/leggi_fattore_btr.h"
#include "common/months.h"
#include "common/physics/cursori.h"
#include "platform/db/table.h"

namespace {

double Mensile(db::Table &t, const char *prefisso, size_t m)
{
    return t.field(QLatin1String(prefisso) + QLatin1String(MesiAbbreviati[m])).asDouble();
}

} // namespace

std::optional<double> TemperaturaZonaDelVano(db::Table &edificio, qint64 idVano)
{
    // Looked up without moving the cursor: this runs once for every element of a project.
    const auto zona = edificio.lookup(QStringLiteral("IDUNICO"), idVano, QStringLiteral("PADRE"));
    if (!zona)
        return std::nullopt;
    const auto ti = edificio.lookup(QStringLiteral("IDUNICO"), qlonglong(zona->toLongLong()), QStringLiteral("TEMPERATURAINTERNA"));
    if (!ti)
        return std::nullopt;
    return ti->toDouble();
}

TemperatureConfine TemperatureVersoEsterno(double ti, double thetaE, db::Table &dati)
{
    ValoriMensili esterne;
    // Reads twelve fields at each call; a caller with many elements can read them once and use the
    // overload that takes the array.
    for (size_t m = 0; m < 12; ++m)
        esterne[m] = Mensile(dati, "GLASER_TEMPEXT_", m);
    return TemperatureVersoEsterno(ti, thetaE, esterne);
}

TemperatureConfine TemperatureVersoEsterno(double ti, double thetaE, const ValoriMensili &esterne)
{
    TemperatureConfine t;
    t.esterna = thetaE;
    for (size_t m = 0; m < 12; ++m)
        t.differenze[m] = ti - esterne[m];
    return t;
}

TemperatureConfine TemperatureVersoConfine(double ti, double thetaE, qint64 confine, db::Table &edificio,
                                           const ValoriMensili &esterne)
{
    // The search moves the cursor of the caller's table, so its row is restored on each return
    // below.
    PosizioneRipristinata posizione(edificio);
    if (!edificio.locate(QStringLiteral("IDUNICO"), confine))
        return TemperatureVersoEsterno(ti, thetaE, esterne);
    const int tipo = int(edificio.field(QStringLiteral("TIPO")).asInteger());
    TemperatureConfine t;
    if (tipo == 1) {
        t.esterna = edificio.field(QStringLiteral("TEMPERATURAINTERNA")).asDouble();
        // A zone at a fixed temperature gives the same difference in all months.
        t.differenze.fill(ti - t.esterna);
    } else if (tipo == 9 && edificio.field(QStringLiteral("ZONANONRISCALDATA")).asBool()) {
        t.esterna = edificio.field(QStringLiteral("TEMPERATURAINTERNA")).asDouble();
        const bool conBtr = edificio.field(QStringLiteral("TIPOVALUTAZIONE")).asInteger() == 2;
        const double btr = LeggiFattoreBtr(edificio.field(QStringLiteral("FATTOREBTRX")).asString());
        // With ti 20, an outside mean of 5 and btr 0.6 the difference is 9 K. Without the factor,
        // a monthly zone temperature of 12 gives 8 K.
        for (size_t m = 0; m < 12; ++m)
            t.differenze[m] = conBtr ? (ti - esterne[m]) * btr
                                     : ti - Mensile(edificio, "GLASER_TEMP_", m);
    } else if (tipo == 9) {
        // Reached only by kind 9 rows not marked as unheated, since the branch above has taken the
        // others. An inside temperature of 20 then gives no exchange.
        t.esterna = 20.0;
        t.differenze.fill(ti - 20.0);
    } else {
        return TemperatureVersoEsterno(ti, thetaE, esterne);
    }
    return t;
}
