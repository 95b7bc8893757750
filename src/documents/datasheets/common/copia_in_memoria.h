#pragma once
// Copies of project rows in MEMORY, so that a sheet can recalculate them without writing into
// the project, and the tables a sheet reads where they exist.

#include "platform/db/table.h"

#include <QString>

#include <optional>

// Makes the MEMORY table `nome` (replacing one of that name) with the layout and indexes of
// the cursor's table, its auto-increment keys kept as plain integers, and copies into it the
// row the cursor stands on (soloRigaCorrente) or every row it shows; the cursor goes back to
// its row.
void CopiaRigheInMemoria(db::Table &sorgente, const QString &nome, bool soloRigaCorrente);

// The rows the cursor shows (or its current row), copied into a MEMORY table of their own named
// `prefisso`, "_", the source table's name, "_" and a serial number, open on its first row and
// dropped with the object; the cursor goes back to its row.
class CopiaInMemoria {
public:
    CopiaInMemoria(db::Table &sorgente, bool soloRigaCorrente, const QString &prefisso);
    ~CopiaInMemoria();
    CopiaInMemoria(const CopiaInMemoria &) = delete;
    CopiaInMemoria &operator=(const CopiaInMemoria &) = delete;
    db::Table &tabella() { return *tabella_; }

private:
    QString nome_;
    std::optional<db::Table> tabella_;
};

// The table of the folder, opened; left closed when no folder is given or it lacks the table.
void ApriSeEsiste(db::Table &t, const QString &cartella, const QString &nome);

// What the sheets of a structure read besides its rows: DATI of the structure's folder (a
// project), the layer archives MATERIALI, SOLAI and MURATURE of `cartellaArchivi`; each left
// closed where its folder lacks it.
struct TabelleStruttura {
    TabelleStruttura(const QString &cartellaStruttura, const QString &cartellaArchivi);
    db::Table dati, materiali, solai, murature;
};
