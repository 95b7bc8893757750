/*
 * Walks the zones of the building table once and builds two results for one plant: a mean factor
 * weighted by flow, and a weighted flow for the caller. The wind and permeability coefficients
 * come from the single data row, so they are read once before the loop. The building cursor is
 * shared with the caller, hence the guard that restores its position.
 */
#include "calc/routines/ventilation/ventilazione_impianto.h"

#include "calc/routines/envelope/calcola_superficie_volume_vani.h"
#include "calc/routines/ventilation/coefficienti_ventilazione.h"
#include "calc/routines/ventilation/portate_ventilazione.h"
#include "common/physics/cursori.h"

#include "platform/db/table.h"

double CalcolaVentilazioneImpianto(db::Table &edificio, db::Table &dati, qint64 chiaveImpianto,
                                   double &portataPesata)
{
    const bool piuFacce = dati.field(QStringLiteral("PIUFACCEALVENTO")).asBool();
    const double e = LeggiCoefficienteProtezioneVento(dati.field(QStringLiteral("PROTEZIONEVENTO")).asString(), piuFacce);
    const int f = LeggiCoefficienteFacceEsposte(piuFacce);
    const int n50 = LeggiRicambiPermeabilita(dati.field(QStringLiteral("PERMEABILITAALVENTO")).asString(),
                                             dati.field(QStringLiteral("RESIDENZIALEMONOFAMILIARE")).asBool());

    portataPesata = 0.0;
    double sommaPesata = 0.0;
    double sommaPortate = 0.0;
    const QString cartella = edificio.database()->folder();
    db::Table impiantiPerZona(edificio.database(), QStringLiteral("IMPIANTIPERZONA"));
    impiantiPerZona.open();

    PosizioneRipristinata posizione(edificio);
    ControlliSospesi quieti(edificio);
    for (edificio.first(); !edificio.eof(); edificio.next()) {
        if (edificio.field(QStringLiteral("TIPO")).asInteger() != 1)
            continue;
        const qint64 zona = edificio.field(QStringLiteral("IDUNICO")).asInteger();
        // The link must hold both keys: a zone linked only to another plant is left out of both
        // sums.
        if (!impiantiPerZona.locate(QStringLiteral("IDZONA;IDIMPIANTO"), {zona, chiaveImpianto}))
            continue;
        const QString tipo = edificio.field(QStringLiteral("TIPOVENTILAZIONE")).asString();
        if (tipo == QLatin1String("1"))
            continue;
        const double naturale = edificio.field(QStringLiteral("VENTILAZIONENATURALE")).asDouble();
        const double fcve = edificio.field(QStringLiteral("VENTILAZIONE_FCVE")).asDouble();
        const double q = naturale * 3600.0;
        sommaPesata += fcve * q;
        sommaPortate += q;
        if (tipo == QLatin1String("4") && naturale > 0) {
            double superficie = 0.0;
            // The volume is needed only for infiltration, so the rooms are summed just for these
            // zones.
            const double volume = CalcolaSuperficieVolumeVani(zona, cartella, superficie);
            portataPesata += fcve * (q + CalcolaPortataInfiltrazione(n50, f, volume, e, q, 0.0));
        } else {
            portataPesata += fcve * q;
        }
    }
    // Infiltration stays out of the mean. Flows of 100 and 300 m3/h with factors 0.6 and 1 give
    // 360 / 400 = 0.9.
    return sommaPortate > 0 ? sommaPesata / sommaPortate : 1.0;
}
