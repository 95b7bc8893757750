/*
 * Finds the generator type's row in an archive table and returns one of its efficiency columns,
 * chosen by service.
 */
#include "calc/routines/efficienza_generazione_riferimento.h"

#include "calc/routines/errore_calcolo.h"
#include "calc/routines/tabelle_archivio.h"

double LeggiEfficienzaGenerazioneRiferimento(double &inSitu, int servizio, int tipoGeneratore, db::Table &)
{
    db::Table tabella;
    ApriTabellaArchivio(tabella, QStringLiteral("EtaGn_EdRef"));
    if (!tabella.locate(QStringLiteral("TIPOGENERATORE"), tipoGeneratore))
        throw ErroreCalcolo(QStringLiteral("Generatore di tipo %1 non presente nella tabella dei rendimenti "
                                           "dell'edificio di riferimento")
                                .arg(tipoGeneratore));
    // Written only once the row is found, so the caller's variable keeps its value when the lookup
    // throws.
    inSitu = tabella.field(QStringLiteral("INSITU")).asDouble();
    // Codes other than 2 and 3 all read H.
    const char *colonna = servizio == 2 ? "C" : servizio == 3 ? "W" : "H";
    return tabella.field(QLatin1String(colonna)).asDouble();
}
