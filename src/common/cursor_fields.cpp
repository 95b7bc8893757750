/*
 * Remembers in a static table, by name of the work and place of the cursor, the fields read in the
 * last run.
 */
#include "common/cursor_fields.h"

#include "platform/db/table.h"

#include <QHash>

namespace {
std::vector<QStringList> &CampiDelLavoro(const QString &lavoro)
{
    static QHash<QString, std::vector<QStringList>> lavori;
    return lavori[lavoro];
}
} // namespace

CampiLettiCursori::CampiLettiCursori(const QString &lavoro) : campi_(CampiDelLavoro(lavoro)) {}

void CampiLettiCursori::prepara(db::Table &cursore, size_t posto) const
{
    // In the first run nothing is known yet, and the cursor stays as it was opened.
    if (posto < campi_.size())
        cursore.readFields(campi_[posto]);
}

void CampiLettiCursori::ricorda(const db::Table &cursore, size_t posto)
{
    if (campi_.size() <= posto)
        campi_.resize(posto + 1);
    campi_[posto] = cursore.fieldsRead();
}
