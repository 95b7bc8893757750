/*
 * Both functions walk GENERATORE from the first row to the last through tables they open
 * themselves, keep the rows whose service field is true, and return 0 or an empty list when none
 * is.
 */
#include "certificates/documents/generatori_certificato.h"

#include "platform/db/table.h"

// A cogenerator with active modules of 10 and 12 and an inactive one of 8 adds 22; with no active
// module it adds 0, whatever its POTENZANOMINALE says.
double PotenzaGeneratoriServizio(const db::DatabasePtr &lavoro, const char *servizio)
{
    db::Table generatori(lavoro, QStringLiteral("GENERATORE"));
    db::Table moduli(lavoro, QStringLiteral("COGENERATORI"));
    generatori.open();
    moduli.open();
    double potenza = 0;
    for (generatori.first(); !generatori.eof(); generatori.next()) {
        if (!generatori.field(QLatin1String(servizio)).asBool())
            continue;
        if (generatori.field(QStringLiteral("TIPOGENERATORE")).asString() != QLatin1String("COGENERATORE")) {
            potenza += generatori.field(QStringLiteral("POTENZANOMINALE")).asDouble();
            continue;
        }
        const qint64 id = generatori.field(QStringLiteral("IDUNICO")).asInteger();
        // The module table is rewound for each cogenerator, since the previous scan left it at its
        // end.
        for (moduli.first(); !moduli.eof(); moduli.next())
            if (moduli.field(QStringLiteral("IDGENERATORE")).asInteger() == id
                && moduli.field(QStringLiteral("MODULOATTIVO")).asBool())
                potenza += moduli.field(QStringLiteral("P_TH_OUT_NOM")).asDouble();
    }
    return potenza;
}

QStringList TipiGeneratoriServizio(const db::DatabasePtr &lavoro, const char *servizio)
{
    db::Table generatori(lavoro, QStringLiteral("GENERATORE"));
    generatori.open();
    QStringList tipi;
    for (generatori.first(); !generatori.eof(); generatori.next()) {
        const QString tipo = generatori.field(QStringLiteral("TIPOGENERATORE")).asString().trimmed();
        // Duplicates are recognised regardless of case, and the spelling met first is the one
        // kept.
        if (generatori.field(QLatin1String(servizio)).asBool() && !tipo.isEmpty() && tipo != QLatin1String("FOTOVOLTAICO")
            && tipo != QLatin1String("SOLARE TERMICO") && !tipi.contains(tipo, Qt::CaseInsensitive))
            tipi << tipo;
    }
    return tipi;
}
