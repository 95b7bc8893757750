#include "calc/verification/controlli_legge.h"

#include "calc/routines/determina_regime_legislativo.h"
#include "calc/routines/tabelle_archivio.h"
#include "calc/verification/verifiche_legge_192.h"
#include "calc/verification/verifiche_legge_2015.h"
#include "calc/verification/verifiche_legge_311.h"
#include "calc/verification/verifiche_legge_59.h"
#include "project/pratica.h"

#include "platform/db/table.h"

double LeggiRequisitoEpe(const QString &categoriaZona, const QString &zonaClimatica)
{
    db::Table requisiti;
    ApriTabellaArchivio(requisiti, QStringLiteral("REQUISITIEPE"));
    if (!requisiti.locate(QStringLiteral("ZONA"), zonaClimatica))
        return 0.0;
    const bool residenziale = categoriaZona.toUpper().contains(QLatin1String("E1"));
    return requisiti.field(residenziale ? QStringLiteral("E1") : QStringLiteral("ALTRI")).asDouble();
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
    default:
        EseguiVerificheLegge192(p, finestra, p.DBISAMTableVERIFICHEMENSILI, omettiCondensa);
    }
}
