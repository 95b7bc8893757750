#pragma once
// The small project tree the tests share, in the layout of EDIFICIO:
//   1 building
//   ├─ 3 zone A (ORDINE 1)   ├─ 5 room (ORDINE 0)   └─ 4 room (ORDINE 1)
//   ├─ 2 zone B (ORDINE 2)
//   └─ 6 garage (ORDINE 3, TIPO 9)
// Each test adds the fields it needs after IDUNICO, PADRE, ORDINE, TIPO and DESCRIZIONE and
// gives their values row by row (rows of fewer values leave the rest null).

#include "platform/db/database.h"
#include "platform/db/table.h"

#include <QVariantList>
#include <array>
#include <vector>

namespace prova {

inline void CreaAlbero(db::Database &database, const std::vector<db::FieldDef> &altriCampi,
                       const std::array<QVariantList, 6> &altriValori, bool conCodIndex = true)
{
    using db::FieldType;
    std::vector<db::FieldDef> campi = {{QStringLiteral("IDUNICO"), FieldType::AutoInc, 0, {}},
                                       {QStringLiteral("PADRE"), FieldType::Integer, 0, {}},
                                       {QStringLiteral("ORDINE"), FieldType::Integer, 0, {}},
                                       {QStringLiteral("TIPO"), FieldType::Integer, 0, {}},
                                       {QStringLiteral("DESCRIZIONE"), FieldType::String, 40, {}}};
    campi.insert(campi.end(), altriCampi.begin(), altriCampi.end());
    std::vector<db::IndexDef> indici = {{QString(), QStringLiteral("PADRE;ORDINE;IDUNICO"), true, true, false}};
    if (conCodIndex)
        indici.push_back({QStringLiteral("CodIndex"), QStringLiteral("IDUNICO"), false, false, false});
    database.createTable(QStringLiteral("EDIFICIO"), campi, indici);

    const QVariantList albero[] = {
        {QVariant(), 0, 1, 0, QStringLiteral("Edificio")}, {QVariant(), 1, 2, 1, QStringLiteral("Zona B")},
        {QVariant(), 1, 1, 1, QStringLiteral("Zona A")},   {QVariant(), 3, 1, 2, QStringLiteral("Cucina")},
        {QVariant(), 3, 0, 2, QStringLiteral("Bagno")},    {QVariant(), 1, 3, 9, QStringLiteral("Garage")},
    };
    db::Table t(database.shared_from_this(), QStringLiteral("EDIFICIO"));
    t.open();
    for (size_t i = 0; i < 6; ++i)
        t.appendRecord(albero[i] + altriValori[i]);
}

} // namespace prova
