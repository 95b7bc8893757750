/*
 * Rates the project as an asset, calculates it, runs the legal checks and stores the two primary
 * energy figures in DATI before the energy summary is made. The order matters, since each step
 * runs on a project already brought up to date by those before it.
 */
#include "analysis/measures/interventi_stato_di_fatto.h"

#include "calc/engine/pass/finestra_progetto.h"
#include "calc/routines/climate/dati_climatici_comune.h"
#include "calc/routines/results/energia_primaria.h"
#include "calc/verification/controlli_legge.h"
#include "calc/verification/finestra_bilancio.h"
#include "calc/verification/finestra_verifiche.h"
#include "calc/verification/riepilogo_prestazione.h"
#include "project/document/pratica.h"
#include "project/items/zone.h"

EsitoCalcoloPratica CalcolaStatoDiFatto(Pratica &pratica, qint64 zona)
{
    db::Table &dati = pratica.DBISAMTableDATI;
    if (dati.field(QStringLiteral("TIPOVALUTAZIONE")).asInteger() != 2) {
        dati.edit();
        dati.field(QStringLiteral("TIPOVALUTAZIONE")).setInteger(2);
        dati.post();
    }
    CalcolaDatiClimaticiComune(pratica, QStringLiteral("SIGLA"));
    FinestraSenzaVideo finestra;
    const EsitoCalcoloPratica esito = EseguiCalcoloPratica(pratica, finestra);
    // A failed calculation stops here: the stored figures keep their earlier values, but
    // TIPOVALUTAZIONE has already been posted as 2.
    if (!esito)
        return esito;
    FinestraVerificheSenzaVideo verifiche;
    EseguiVerificheLegge(pratica, verifiche, false, false);
    const double superficie = LeggiSuperficieNetta(pratica.cArchivioPath, zona);
    // The suffix selects which set of results is summed: empty for the project itself, "_2021" for
    // the reference building.
    const auto ep = [&](const QString &suffisso) {
        return SommaEnergiaPrimariaNonRinnovabile(pratica.DBISAMTableVERIFICHEMENSILI, pratica.DBISAMTableVERIFICHEMENSILIRFC,
                                                  pratica.DBISAMTableVERIFICHEMENSILIILL,
                                                  pratica.DBISAMTableVERIFICHEMENSILITRA, suffisso, superficie, zona);
    };
    dati.edit();
    dati.field(QStringLiteral("EPGLPREC")).setDouble(ep(QString()));
    dati.field(QStringLiteral("EPGLPRECEDRIF")).setDouble(ep(QStringLiteral("_2021")));
    dati.post();
    FinestraBilancioSenzaVideo bilancio;
    // The summary is given -1 whatever zona is, while the area and both sums above follow zona.
    RiepilogaIndiciPrestazioneEnergetica(pratica, bilancio, -1);
    return esito;
}
