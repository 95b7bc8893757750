#pragma once
// A document older than "5.01" held no monthly climate of its site: the shipped archives give
// no provincial irradiation to derive it from, so the user types it when asked, here the
// sample's own values.

#include "calc/routines/dati_climatici_comune.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "upgrades/campi_tabella.h"

// Copies DATI's monthly climate of the work folder `da` into the work folder `a`.
inline void ClimaDelSito(const QString &da, const QString &a)
{
    db::Table origine(db::Database::openFolder(da), QStringLiteral("DATI")), dati(db::Database::openFolder(a), QStringLiteral("DATI"));
    origine.open();
    dati.open();
    dati.edit();
    for (const RigaClimaMensile &riga : kRigheClimaMensili) {
        const ElencoCampi mesi = ElencoCampi().serieMensile(QLatin1String(riga.prefisso), {});
        for (const CampoPasso &c : mesi.campi())
            dati.field(c.nome).setValue(origine.field(c.nome).value());
    }
    dati.post();
}
