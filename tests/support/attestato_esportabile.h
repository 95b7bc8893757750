#pragma once
// What only the certifier knows of the sample house's 2015 record, and what the record's check
// asks before any export: dates, inspection, one recommendation, construction year, postcode,
// cadastral sheet, parcel and floor, installation years of heating and hot water.

#include "platform/db/table.h"

#include <QDate>
#include <QString>

#include <utility>

inline void CompletaAttestatoEsempio(db::Table &q)
{
    q.edit();
    q.field(QStringLiteral("VALIDITA2015")).setDate(QDate(2034, 6, 1));
    q.field(QStringLiteral("DATAASSTECNICO")).setDate(QDate(2024, 6, 1));
    q.field(QStringLiteral("DATA_SOPRALLUOGO")).setDate(QDate(2024, 5, 20));
    q.field(QStringLiteral("SOPRALLUOGO")).setValue(true);
    q.field(QStringLiteral("CLASSERAGG")).setValue(QStringLiteral("B"));
    q.field(QStringLiteral("PRESTENERGRAGG")).setValue(60.0);
    for (const auto &[campo, valore] : {std::pair{"ANNOCOSTRUZIONE", "1975"}, {"EDIFICIO_CAP", "20100"}, {"FOGLIO", "12"},
                                        {"PARTICELLA", "345"}, {"PIANO", "1"}, {"RISCALDAMENTOANNO", "2010"},
                                        {"ACSANNO", "2010"}})
        q.field(QLatin1String(campo)).setValue(QString::fromLatin1(valore));
    q.post();
}
