/*
 * Takes the user's choice from the ventilation table into the zone or room row, then refreshes the
 * losses if real-time calculation is on.
 */
#include "calc/routines/ventilation/minimo_aria_ventilazione.h"

#include "calc/routines/base/agganci_progetto.h"
#include "common/table_routines.h"
#include "project/document/pratica.h"

#include "platform/db/table.h"

void ImpostaMinimoAriaVentilazione(const ApriTabellaVentilazioneMinimaFn &apriTabella, AgganciProgetto *progetto,
                                   db::Table &edificio, const QString &suffisso)
{
    if (!apriTabella)
        return;
    const int tipologia = int(edificio.field(QStringLiteral("MINIMOARIATIPOLOGIA")).asInteger());
    DatiVentilazioneRec scelta;
    // A stored key below 1 is passed as -1, so the table opens with no row preselected.
    apriTabella(false, edificio.field(QStringLiteral("CATEGORIAZONA")).asString(), tipologia >= 1 ? tipologia : -1,
                scelta);
    if (scelta.nQOP <= -1 || scelta.nNS <= -1)
        return;

    // Lives to the end of the function, so the zone handlers stay detached during the writes and
    // the recalculation too.
    GestoriStaccati staccati(progetto ? &progetto->agganciaEventiZona : nullptr);
    if (progetto && progetto->pratica)
        PostaSeInModifica(progetto->pratica->DBISAMTableEDIFICIO);
    edificio.edit();
    edificio.field(QStringLiteral("MINIMOARIAQOP") + suffisso).setDouble(scelta.nQOP);
    edificio.field(QStringLiteral("MINIMOARIAAFFOLLAMENTO") + suffisso).setDouble(scelta.nNS);
    // This key and the vapour use below take no suffix: a later choice made with another suffix
    // replaces them, while the suffixed fields keep separate values.
    edificio.field(QStringLiteral("MINIMOARIATIPOLOGIA")).setInteger(scelta.nIDUnico);
    edificio.field(QStringLiteral("VENTILAZIONEFVET") + suffisso).setDouble(scelta.nFvet);
    edificio.field(QStringLiteral("VENTILAZIONEQOS") + suffisso).setDouble(scelta.nQOS);
    edificio.field(QStringLiteral("DESTINAZIONEUSOPRODVAPORE")).setString(scelta.cDestinazioneUsoVapore);
    edificio.post();
    // Runs after the post, when the new values are in the row. The tests go from pointer to
    // callback to open table, so CALCOLIREALTIME is read only from an active cursor.
    if (progetto && progetto->pratica && progetto->calcolaElementiDisperdenti
        && progetto->pratica->DBISAMTableDATI.active()
        && progetto->pratica->DBISAMTableDATI.field(QStringLiteral("CALCOLIREALTIME")).asBool())
        progetto->calcolaElementiDisperdenti();
}
