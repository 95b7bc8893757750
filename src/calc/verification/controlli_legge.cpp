/*
 * Picks the legal verification pass for a project, runs it on the project's tables and afterwards
 * reads those tables to tell what stopped it. EseguiVerificheLegge has to run first, because the
 * reasons are recognised from the headline in the check table. ErroriBloccantiPratica then joins
 * them to the blocking errors of the calculation. LeggiRequisitoEpe stands apart and reads a limit
 * from the archives.
 */
#include "calc/verification/controlli_legge.h"

#include "calc/engine/pass/calcolo_pratica.h"
#include "calc/routines/base/determina_regime_legislativo.h"
#include "calc/routines/base/tabelle_archivio.h"
#include "calc/verification/verifiche_legge_192.h"
#include "calc/verification/verifiche_legge_2015.h"
#include "calc/verification/verifiche_legge_311.h"
#include "calc/verification/verifiche_legge_59.h"
#include "project/document/pratica.h"

#include "platform/db/database.h"
#include "platform/db/table.h"

double LeggiRequisitoEpe(const QString &categoriaZona, const QString &zonaClimatica, QString *mancante)
{
    db::Table requisiti;
    ApriTabellaArchivio(requisiti, QStringLiteral("REQUISITIEPE"));
    // A substring test, so a longer category text containing E1 also takes the residential column.
    const bool residenziale = categoriaZona.toUpper().contains(QLatin1String("E1"));
    const QString colonna = residenziale ? QStringLiteral("E1") : QStringLiteral("ALTRI");
    // A missing zone row and an empty value end alike in -1, so callers must test for a negative
    // result before comparing.
    if (requisiti.locate(QStringLiteral("ZONA"), zonaClimatica) && !requisiti.field(colonna).isNull())
        return requisiti.field(colonna).asDouble();
    if (mancante)
        *mancante = QStringLiteral("Limite da inserire: REQUISITIEPE, zona %1, colonna %2, in Strumenti > Tabelle di "
                                   "sistema > Limiti prestazionali per il raffrescamento estivo")
                        .arg(zonaClimatica, colonna);
    return -1.0;
}

void EseguiVerificheLegge(Pratica &p, FinestraVerifiche &finestra, bool omettiCondensa, bool misureMiglioramento)
{
    QString variante;
    db::Table &dati = p.DBISAMTableDATI;
    switch (DeterminaRegimeLegislativo(dati, variante, dati.field(QStringLiteral("DATAAPPLICAZIONE")).asDate())) {
    case 311:
        EseguiVerificheLegge311(p, finestra, p.DBISAMTableVERIFICHEMENSILI, omettiCondensa);
        break;
    case 59:
        EseguiVerificheLegge59(p, finestra, p.DBISAMTableVERIFICHEMENSILI, p.DBISAMTableVERIFICHEMENSILIRFC, omettiCondensa,
                               misureMiglioramento);
        break;
    case 2015:
        EseguiVerificheLegge2015(p, finestra, p.DBISAMTableVERIFICHEMENSILI, p.DBISAMTableVERIFICHEMENSILIRFC,
                                 p.DBISAMTableVERIFICHEMENSILIILL, p.DBISAMTableVERIFICHEMENSILITRA, omettiCondensa,
                                 misureMiglioramento);
        break;
    // Every regime number without its own case lands here.
    default:
        EseguiVerificheLegge192(p, finestra, p.DBISAMTableVERIFICHEMENSILI, omettiCondensa);
    }
}

QStringList MotiviVerificheImpossibili(Pratica &pratica)
{
    QStringList motivi;
    // A second table object on the same rows lets the scan use its own index and cursor without
    // moving the project's.
    db::Table righe(db::Database::memory(), pratica.DBISAMTableVERIFICHELEGGE.tableName());
    righe.setIndexFieldNames(QStringLiteral("ORDINE"));
    righe.open();
    // Without the headline in row 1 the checks were made, and the other rows are ordinary results,
    // not reasons.
    if (!righe.locate(QStringLiteral("ORDINE"), 1)
        || !righe.field(QStringLiteral("DESCRIZIONE")).asString().startsWith(QLatin1String("IMPOSSIBILE EFFETTUARE")))
        return motivi;
    for (righe.first(); !righe.eof(); righe.next())
        if (righe.field(QStringLiteral("ORDINE")).asInteger() > 2)
            motivi << righe.field(QStringLiteral("DESCRIZIONE")).asString();
    return motivi;
}

QStringList ErroriBloccantiPratica(Pratica &pratica)
{
    QStringList bloccanti = ErroriBloccantiCalcolo(pratica.DBISAMTableERRORI);
    // filter() looks for the reason inside each entry, so an error that carries a code before the
    // same words already covers it. Added reasons join the list, so a repeated one is dropped too.
    for (const QString &motivo : MotiviVerificheImpossibili(pratica))
        if (bloccanti.filter(motivo).isEmpty())
            bloccanti << motivo;
    return bloccanti;
}
