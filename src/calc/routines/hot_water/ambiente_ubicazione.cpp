/*
 * Decides which surroundings a storage tank has, and so which temperature, reduction factor and
 * recovery flag its losses take. The kind of tank and its marker are tested first; then the cursor
 * of EDIFICIO moves to the zone given by key, and ZonaNonServita reads whatever row it finds
 * there. An exit before a case applies leaves the three outputs untouched, so they need meaningful
 * values beforehand.
 */
#include "calc/routines/hot_water/ambiente_ubicazione.h"

#include "calc/routines/envelope/leggi_fattore_btr.h"
#include "common/physics/cursori.h"
#include "platform/db/table.h"

namespace {

// The zone the cursor stands on, as the place of a tank that is not in a heated zone.
void ZonaNonServita(double &temperatura, double &fattore, bool &recuperabile, db::Table &edificio, db::Table &dati,
                    const QString &mese)
{
    if (!edificio.field(QStringLiteral("ZONANONRISCALDATA")).asBool()) {
        fattore = 1.0;
        temperatura = 20.0;
        recuperabile = true;
        return;
    }
    // Under 2 the outdoor temperature goes with the code's factor, for example 0.8 for code "4".
    if (edificio.field(QStringLiteral("TIPOVALUTAZIONE")).asInteger() == 2) {
        fattore = LeggiFattoreBtr(edificio.field(QStringLiteral("FATTOREBTRX")).asString());
        temperatura = dati.field(QStringLiteral("GLASER_TEMPEXT_") + mese).asDouble();
    } else {
        fattore = 1.0;
        temperatura = edificio.field(QStringLiteral("GLASER_TEMP_") + mese).asDouble();
    }
    recuperabile = false;
}

} // namespace

void LeggiAmbienteUbicazione(double &temperatura, double &fattore, bool &recuperabile, db::Table &edificio,
                             db::Table &dati, const QString &mese, qint64 idZona, int ubicazione,
                             const QString &suffisso)
{
    if (ubicazione != kUbicazioneAccumuloRiscaldamento && ubicazione != kUbicazioneAccumuloAcs)
        return;
    const PosizioneRipristinata torna(edificio);
    // This reads the row the caller stands on, so it has to come before the locate that moves the
    // cursor.
    if (ubicazione == kUbicazioneAccumuloAcs && edificio.field(QStringLiteral("ACCUMULATOREACSINTERNO")).asBool()) {
        fattore = 1.0;
        temperatura = edificio.field(QStringLiteral("TEMPERATURAINTERNA") + suffisso).asDouble();
        recuperabile = true;
        return;
    }
    if (!edificio.locate(QStringLiteral("IDUNICO"), idZona))
        return;
    // A hot-water tank that is not internal goes this way whatever the TIPO of the located row, a
    // heating tank only with TIPO 9.
    if (ubicazione == kUbicazioneAccumuloAcs || edificio.field(QStringLiteral("TIPO")).asInteger() == 9) {
        ZonaNonServita(temperatura, fattore, recuperabile, edificio, dati, mese);
        return;
    }
    fattore = 1.0;
    temperatura = edificio.field(QStringLiteral("TEMPERATURAINTERNA") + suffisso).asDouble();
    recuperabile = true;
}
