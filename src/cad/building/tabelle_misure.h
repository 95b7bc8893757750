#pragma once
// The measurement tables of a drawing: the measures (rooms, structures, elevations, wall faces,
// walls), their openings and the components surveyed for the energy report. They live in a
// database of their own in the folder "Misure" beside the drawing, never among a project's
// tables, and carry fixed prefixes so that no drawing name reaches another drawing's tables.

#include "platform/db/database.h"
#include "platform/db/types.h"

#include <QString>
#include <optional>
#include <vector>

namespace cad {

// The place of the tables of one drawing.
struct LuogoMisure {
    QString CartellaDisegno;  // the drawing's folder
    QString Nome;             // the drawing's file name without its extension

    QString CartellaDatabase() const;  // the measurement database beside the drawing
    QString TabellaMisure() const;     // "MISURE_" and the name
    QString TabellaFori() const;       // "FORI_", the name and "DettFori"
};

// The place of a drawing's tables; nothing for a drawing without a file name.
std::optional<LuogoMisure> LuogoMisureDisegno(const QString &percorsoDisegno);

// The message of a measure asked on a drawing without a file name.
QString MessaggioDisegnoSenzaNome();

inline const QString kTabellaRilievo = QStringLiteral("LEGGE10");

const std::vector<db::FieldDef> &CampiMisure();
const std::vector<db::IndexDef> &IndiciMisure();
const std::vector<db::FieldDef> &CampiFori();
const std::vector<db::IndexDef> &IndiciFori();
const std::vector<db::FieldDef> &CampiRilievo();
const std::vector<db::IndexDef> &IndiciRilievo();

// The measurement database of a drawing's folder, made (with its folder) when missing.
db::DatabasePtr DatabaseMisure(const LuogoMisure &luogo);

// Creates the measure table of the drawing and its openings table; an openings table left over
// is replaced, empty. The measure table must not exist (the callers create it when missing).
// Engine errors reach the caller.
void CreaTabelleMisure(const LuogoMisure &luogo);
// The measure table of the drawing, with its openings table, made when missing.
void AssicuraTabelleMisure(const LuogoMisure &luogo);
// Creates the survey table of the folder; it exists once per folder.
void CreaTabellaLEGGE10(const LuogoMisure &luogo);
void AssicuraTabellaLEGGE10(const LuogoMisure &luogo);

// A point to come back to in the measurement database while a measure is being entered: what
// the data window writes stays when it is confirmed, and is taken back when the measure is
// cancelled (or the object goes without a confirmation).
class SalvataggioMisure {
public:
    explicit SalvataggioMisure(const LuogoMisure &luogo);
    ~SalvataggioMisure();
    SalvataggioMisure(const SalvataggioMisure &) = delete;
    SalvataggioMisure &operator=(const SalvataggioMisure &) = delete;

    void Conferma();
    void Annulla();
    const db::DatabasePtr &Database() const { return db_; }

private:
    db::DatabasePtr db_;
    std::optional<db::Database::Transaction> transazione_;
};

}  // namespace cad
