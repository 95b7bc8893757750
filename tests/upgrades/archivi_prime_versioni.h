#pragma once
// Archives of the layouts before "5.02c" for the tests of the first archive steps. Those steps
// run only for archives whose version field is there and empty (the field added by "5.02c" and
// left empty): without the field the archives read "5.02b".

#include "archivi_da_aggiornare.h"

#include "upgrades/chain/campi_tabella.h"

#include <algorithm>
#include <vector>

// The archive folder brought back to the layout of the version, with the version field
// added and left empty.
inline void RiportaAllaVersioneVuota(const QString &archivi, const QString &versione)
{
    RiportaArchiviAllaVersione(archivi, versione);
    AggiungiCampi(archivi, QStringLiteral("MATERIALI"), {{QStringLiteral("VERSIONEARCHIVI"), QStringLiteral("ftString"), 10}});
}

class ArchiviPrimeVersioni : public ArchiviDaAggiornare {
protected:
    // The table without the fields, its rows kept: a layout between two gates.
    void TogliCampi(const QString &tabella, const QStringList &campi)
    {
        std::vector<db::FieldDef> definite = database->fieldDefs(tabella);
        definite.erase(std::remove_if(definite.begin(), definite.end(),
                                      [&](const db::FieldDef &f) { return campi.contains(f.name, Qt::CaseInsensitive); }),
                       definite.end());
        database->restructure(tabella, definite);
    }
};
