#pragma once
// The openings of a measure: the kinds of opening list chosen by the title of the openings
// window, the working copy "FORITEMP" in the in-memory database, the write-back into the drawing's
// openings table with the totals and calculation texts stored in the measure, and the files of
// predefined sizes ("DimFori.ini", "DimFori3D.ini") in the user's folder.

#include "cad/base/registro_cad.h"
#include "cad/building/tabelle_misure.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace cad {

inline const QString kTabellaForiTemp = QStringLiteral("FORITEMP");
inline const QString kFileDimensioniFori = QStringLiteral("DimFori.ini");
inline const QString kFileDimensioniFori3D = QStringLiteral("DimFori3D.ini");

// What an opening of a list has, by the tag of its title.
struct ElencoFori {
    int Tag = 0;           // 0 room, 1 structure, 2 elevation, 4 wall, 5 wall face
    bool Lettera = false;  // the side of a room's opening
    bool Spessore = false; // structures and walls
    QString FileDimensioni() const { return Spessore ? kFileDimensioniFori3D : kFileDimensioniFori; }
};

// The tag of a title ("Dimensioni fori vano" 0, "... struttura" 1, "... prospetto" 2,
// "... muro" 4, "... parete" 5); any other title gives 0.
int TagTitoloFori(const QString &titolo);
ElencoFori ElencoForiTag(int tag);

// One opening of a measure.
struct ForoMisura {
    double Larghezza = 0, Altezza = 0, Spessore = 0;
    QString Lettera;  // "E" external, any other value internal
    bool Esterno() const { return Lettera.trimmed().compare(QLatin1String("E"), Qt::CaseInsensitive) == 0; }
};

// The opening totals of a measure with their calculation texts (three decimals, no grouping;
// each non-empty text enclosed in brackets).
struct TotaliFori {
    double SupInterni = 0, LarghezzeInterni = 0, AltezzaInterni = 0;
    double SupEsterni = 0, LarghezzeEsterni = 0, AltezzaEsterni = 0;
    double Volumi = 0;
    QString FSupInterni, FLarghezzeInterni, FSupEsterni, FLarghezzeEsterni, FVolumi;
};
// The totals of the openings in their order: the height of a side is the first non-zero one; a
// volume counts the openings with a thickness.
TotaliFori CalcolaTotaliFori(const std::vector<ForoMisura> &fori);

// Makes the working copy "FORITEMP" anew with the fields of the list and fills it with the
// openings of the measure, padded with blank openings (internal ones for a room) or cut from the
// end to `numeroFori`. Answers the openings as copied.
std::vector<ForoMisura> PreparaForiTemp(const LuogoMisure &luogo, const ElencoFori &elenco, int numeroFori,
                                        qint64 chiave);
// The working copy as it stands, and the copy rewritten with these openings.
std::vector<ForoMisura> LeggiForiTemp();
void ScriviForiTemp(const ElencoFori &elenco, const std::vector<ForoMisura> &fori);
void EliminaForiTemp();

// Replaces the openings of the measure with those of the working copy (the side in upper case)
// and stores their totals in the measure; a key not in the measurement table keeps the
// openings and stores no totals. Answers the totals.
TotaliFori SalvaDimensioniFori(const LuogoMisure &luogo, qint64 chiave);

// The openings of a measure in the drawing's openings table, in its order.
std::vector<ForoMisura> ForiMisura(const LuogoMisure &luogo, qint64 chiave);

// The size file of the list in the user's folder: copied there from the program folder the first
// time, created empty when there is none.
QString FileDimensioniUtente(const CartelleCAD &cartelle, const ElencoFori &elenco);
// The sizes of a file, one a line, empty lines skipped; nothing when the file cannot be read.
std::optional<QStringList> LeggiDimensioniPredefinite(const QString &file);
// Rewrites the file with every size, one a line, whole or not at all; false with the message
// naming the file and the reason in `errore` when given.
bool ScriviDimensioniPredefinite(const QString &file, const QStringList &dimensioni, QString *errore = nullptr);

// The texts of the add dialog checked as numbers ("." as decimal separator). On success the size
// entry ("0.80 X 2.10", with " X " and the thickness when asked) and the texts rewritten with two
// decimals; otherwise the message and the index of the faulty text.
struct DimensioneInserita {
    QString Voce;
    QStringList Testi;
    QString Errore;
    int Campo = -1;
    bool valida() const { return Campo < 0; }
};
DimensioneInserita ValidaDimensione(const QStringList &testi, bool spessore);

}  // namespace cad
