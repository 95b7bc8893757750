#pragma once
// The layers of one structure: a layer table narrowed to the rows of the structure, opened
// for the call when the caller has none, and the materials table likewise.

#include "platform/db/table.h"

#include <memory>

class StratiStruttura {
public:
    // `strati` and `materiali` may be null: they are then opened on `database` (layers as
    // "STRATI" + the structure table's name, MATERIALI) and freed with this object.
    StratiStruttura(db::Table &struttura, db::Table *strati, db::Table *materiali, const db::DatabasePtr &materialiDb);

    db::Table &strati() { return *strati_; }
    db::Table *materiali() { return materiali_; }  // null when the database has none
    // True when the current layer's code is a material of the archive whose description
    // says it is an air layer.
    bool stratoDiAria();

private:
    std::unique_ptr<db::Table> stratiPropri_, materialiPropri_;
    db::Table *strati_ = nullptr;
    db::Table *materiali_ = nullptr;
};
