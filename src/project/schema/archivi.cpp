#include "project/schema/archivi.h"

#include "project/schema/layouts.h"

#include <QDir>

namespace schema {

QString PercorsoArchivi(const QString &radiceArchivi)
{
    return QDir(radiceArchivi).filePath(QLatin1String(CartellaArchivi));
}

void CreaTabellaMATERIALI(const QString &d) { createTable(d, QStringLiteral("MATERIALI"), layouts::MATERIALI); }
void CreaTabellaSOLAI(const QString &d) { createTable(d, QStringLiteral("SOLAI"), layouts::SOLAI); }
void CreaTabellaMURATURE(const QString &d) { createTable(d, QStringLiteral("MURATURE"), layouts::MURATURE); }

void CreaTabellaORIENTAMENTO(const QString &d)
{
    createTable(d, QStringLiteral("ORIENTAMENTO"), layouts::ORIENTAMENTO);
}

void CreaTabellaPDCPROSPETTO2728(const QString &d, bool base)
{
    createTable(d, base ? QStringLiteral("PDCPROSPETTO2728_BASE") : QStringLiteral("PDCPROSPETTO2728"),
                layouts::PDCPROSPETTO2728);
}

} // namespace schema
