#include "documents/templates/componi_documento.h"

#include <QStringList>

QString ModelloRelazioneTecnica(int regime, const QString &testoRegionale, const QString &tipoIntervento)
{
    switch (regime) {
    case 192: return QStringLiteral("Relazione.vel");
    case 311:
    case 59: return QStringLiteral("Relazione%1%2.vel").arg(regime).arg(testoRegionale);
    case 2015: {
        const QString codice = tipoIntervento.trimmed();
        QString suffisso = QStringLiteral("_RiqualificazioniImpianti");
        if (QStringList{"11", "12", "13", "14"}.contains(codice))
            suffisso = QStringLiteral("_NuoveCostruzioni");
        else if (QStringList{"15", "16"}.contains(codice))
            suffisso = QStringLiteral("_Ristrutturazioni2Livello");
        return QStringLiteral("Relazione2015") + suffisso + QStringLiteral(".vel");
    }
    default: return QString();
    }
}
