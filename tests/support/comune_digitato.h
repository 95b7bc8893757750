#pragma once
// The municipality typed on the project's general data page as the window takes it: the name
// (and the province, when given) in DATI, then the site derived again as a change of the
// municipality derives it, so that a name of one province brings its own province.

#include "calc/routines/climate/dati_climatici_comune.h"
#include "platform/db/table.h"
#include "project/document/pratica.h"

#include <QString>

inline EsitoDatiClimatici DigitaComune(Pratica &pratica, const QString &comune, const QString &provincia = {})
{
    db::Table &dati = pratica.DBISAMTableDATI;
    dati.first();
    dati.edit();
    if (!provincia.isEmpty())
        dati.field(QStringLiteral("SIGLA")).setString(provincia);
    dati.field(QStringLiteral("COMUNE")).setString(comune);
    dati.post();
    return CalcolaDatiClimaticiComune(pratica, QStringLiteral("COMUNE"));
}
