#pragma once
// An in-memory work table of one calculation: made fresh in MEMORY (replacing one of that
// name), open, and dropped on every way out of the calculation.

#include "platform/db/table.h"
#include "platform/db/types.h"

#include <QString>
#include <vector>

class TabellaLavoro {
public:
    TabellaLavoro(const QString &nome, const std::vector<db::FieldDef> &campi,
                  const std::vector<db::IndexDef> &indici = {});
    ~TabellaLavoro();
    TabellaLavoro(const TabellaLavoro &) = delete;
    TabellaLavoro &operator=(const TabellaLavoro &) = delete;
    db::Table &tabella() { return tabella_; }

private:
    db::Table tabella_;
};
