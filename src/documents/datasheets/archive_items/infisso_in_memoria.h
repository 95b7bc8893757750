#pragma once
// A window element recalculated for a sheet on copies in MEMORY: the cursors of the window type
// and of the element are moved onto one-row copies of their rows, the window is computed there,
// and the sheet reads every value of the element from the copies. The project's own rows stay
// as they are. The copies are dropped when the object goes.

#include "platform/db/table.h"

#include <QString>

#include <vector>

class Pratica;

class InfissoInMemoria {
public:
    InfissoInMemoria() = default;
    ~InfissoInMemoria();
    InfissoInMemoria(const InfissoInMemoria &) = delete;
    InfissoInMemoria &operator=(const InfissoInMemoria &) = delete;

    // `infisso` and `elemento` stand on the window type and on its element; `edificio` is the
    // project's tree, on the index "CodIndex". Afterwards both cursors stand on the computed
    // copies, each holding that one row.
    void Ricalcola(Pratica &pratica, db::Table &infisso, db::Table &elemento, db::Table &edificio);

private:
    std::vector<QString> tabelle_;
};
