#pragma once
// The changes of a table's fields that the upgrade steps make, in a project work folder (and
// its direct sub-folders) or in the shared archives' folder: fields added, resized and
// retyped over the database's restructure, which keeps every row, every value and the indexes.
// Each routine gathers its changes and restructures a table once at most.
//
// Outside an upgrade chain a failure is caught: AggiungiCampi returns its message,
// RidimensionaCampi and CambiaTipoCampi show it and return it. Inside a chain it passes on
// (db::Error), so that the chain is rolled back whole instead of failing later on a field
// that is missing.

#include "platform/db/types.h"

#include <QString>
#include <initializer_list>
#include <vector>

// One field of an upgrade step: its name, type name ("ftString", "ftBoolean", "ftSmallint",
// "ftInteger", "ftFloat", "ftBCD", "ftAutoInc", "ftDate", "ftTime", "ftDateTime", "ftBlob",
// "ftMemo", "ftFmtMemo", "ftGraphic") and size (characters of a text, decimals of a BCD, 0 for
// the other types).
struct CampoPasso {
    QString nome;
    QString tipo;
    int misura = 0;
};

// The field list of a step, in the order the fields are appended.
class ElencoCampi {
public:
    ElencoCampi() = default;
    ElencoCampi(std::initializer_list<CampoPasso> campi) : campi_(campi) {}

    ElencoCampi &aggiungi(const QString &nome, const QString &tipo, int misura = 0);
    // The other list's entries after these, in its order.
    ElencoCampi &aggiungi(const ElencoCampi &altri);
    // The month series: the prefix followed by "GEN", "FEB", ... "DIC".
    ElencoCampi &serieMensile(const QString &prefisso, const QString &tipo, int misura = 0);
    // The entries whose names the folder's table lacks (letter case ignored), in list order.
    ElencoCampi mancantiIn(const QString &cartella, const QString &tabella) const;

    bool vuoto() const { return campi_.empty(); }
    void svuota() { campi_.clear(); }
    const std::vector<CampoPasso> &campi() const { return campi_; }

private:
    std::vector<CampoPasso> campi_;
};

// The field type of a type name, letter case ignored; Unknown for any other text.
db::FieldType TipoCampoDaNome(const QString &nome);

// Appends to the table every listed field it lacks, in list order (names compared without
// regard to case; a name listed twice counts once), new fields empty in every row. With
// `sottocartelle` also in each direct sub-folder of the folder that holds the table; a
// folder without the table is passed over. The type names are compared exactly; an unknown
// one is a failure. Empty when all went well, otherwise the message of the last failure.
QString AggiungiCampi(const QString &cartella, const QString &tabella, const ElencoCampi &campi,
                      bool sottocartelle = false);
// Gives each listed field that the table has with another size the listed size (the type
// names are not read). Empty when all went well, otherwise the failure's message.
QString RidimensionaCampi(const QString &cartella, const QString &tabella, const ElencoCampi &campi);
// Gives each listed field that the table has with another type the listed type and size; a
// field already of that type keeps its size. Values are converted (a text kept in a memo).
QString CambiaTipoCampi(const QString &cartella, const QString &tabella, const ElencoCampi &campi);
