#include "calc/routines/base/dati_vuoti.h"

#include "calc/routines/base/etichette_campi.h"
#include "platform/db/database.h"
#include "platform/db/statement.h"

namespace {

// A field the calculation needs of the rows of a kind.
struct Necessario {
    const char *tabella, *campo, *condizione;
};
constexpr Necessario kNecessari[] = {
    {"EDIFICIO", "TEMPERATURAINTERNA", "TIPO = 1"},
    {"EDIFICIO", "SUPERFICIENETTA", "TIPO = 2"},
    {"EDIFICIO", "ALTEZZAMEDIA", "TIPO = 2"},
    // a room given a floor on the ground loses through that floor's area
    {"EDIFICIO", "SUPERFICIEVERSOTERRENO", "TIPO = 2 AND IDUNICOTERRENO >= 1"},
    // walls and windows by length (width) and height, floors and roofs by their area
    {"ELEMENTI", "DIMENSIONE", "TIPO IN (3, 4, 5)"},
    {"ELEMENTI", "ALTEZZA", "TIPO IN (3, 5)"},
};

} // namespace

std::vector<DatoVuoto> CercaDatiVuoti(const QString &cartellaPratica)
{
    std::vector<DatoVuoto> vuoti;
    if (cartellaPratica.isEmpty())
        return vuoti;
    const db::DatabasePtr d = db::Database::openFolder(cartellaPratica);
    for (const Necessario &n : kNecessari) {
        const QString tabella = QLatin1String(n.tabella), campo = QLatin1String(n.campo);
        if (!d->tableExists(tabella))
            continue;
        db::Statement s(d->handle(), QStringLiteral("SELECT rowid, IDUNICO FROM %1 WHERE %2 AND %3 IS NULL ORDER BY rowid")
                                         .arg(d->sqlName(tabella), QLatin1String(n.condizione), db::quoteName(campo)));
        std::vector<std::pair<qint64, qint64>> righe;
        while (s.step())
            righe.emplace_back(s.columnInt(0), s.columnInt(1));
        s.reset();
        const EtichettaCampo e = EtichettaCampoProgetto(tabella, campo);
        for (const auto &[rowid, id] : righe)
            vuoti.push_back({id, QStringLiteral("%1, \"%2\" (%3): valore mancante, il calcolo non lo prende come 0")
                                     .arg(DescrizioneRigaProgetto(*d, tabella, rowid), e.etichetta, e.dove)});
    }
    return vuoti;
}
