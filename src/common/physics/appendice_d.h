#pragma once
// Shading reduction factors of the appendix D tables: D.1 external obstructions,
// D.2 horizontal overhangs, D.3 vertical fins. A table has the fields MESE, ANGOLO,
// one column per orientation group and latitude ("S36" .. "N46") and DIFFUSA.

#include <QString>
#include <functional>
#include <optional>

// Column group of an (upper-case) orientation: "N", "EO", "SEO", "NEO", "DIFFUSA" or "S".
QString GruppoColonneAppendiceD(const QString &orientamento);

// The latitude used and the even-degree columns around it (equal when it is one of them).
struct ColonneLatitudine {
    double latitudine = 36.0;
    int inferiore = 36;
    int superiore = 36;
};
ColonneLatitudine ColonneLatitudineAppendiceD(int gradi, int primi);

// The angle used and the table rows around it (equal when it has its own row):
// obstructions 0..40 by tens, overhangs and fins 0..60 at 0, 30, 45, 60.
struct RigheAngolo {
    double angolo = 0.0;
    int inferiore = 0;
    int superiore = 0;
};
RigheAngolo RigheAngoloAppendiceD(double angolo, bool ostruzione);

// Reads the value of a column on the row of one angle (of the month being read);
// nothing when the row is missing.
using LettoreAppendiceD = std::function<std::optional<double>(int angolo, const QString &colonna)>;

// The factor from the rows the reader gives: interpolated over the latitude between its
// columns and over the angle between its rows. An angle of exactly 0 gives 1 without
// reading; so does a missing row (no data, no reduction), which sets `mancante` when given.
double FattoreOmbreAppendiceD(const LettoreAppendiceD &lettore, const QString &orientamento,
                              int latitudineGradi, int latitudinePrimi, double angolo, bool ostruzione,
                              bool *mancante = nullptr);

namespace db {
class Table;
}

// The main window's table objects of APPENDICED1, APPENDICED2 and APPENDICED3, set on the
// archive database; each is opened on first use with MeseAngoloIndex and left open.
struct TabelleAppendiceD {
    db::Table *d1 = nullptr;
    db::Table *d2 = nullptr;
    db::Table *d3 = nullptr;
};

// The factor of the month from "APPENDICED1", "APPENDICED2" or (any other name)
// "APPENDICED3", for the upper-case orientation, the latitude and the angle in degrees; the
// obstruction flag selects the angle rows of D.1. A table not given or a row it lacks gives 1
// and sets `mancante` when given: the caller lists it.
double LeggiFattoreOmbreAppendiceD(TabelleAppendiceD &tabelle, const QString &tabella, const QString &orientamento,
                                   int latitudineGradi, int latitudinePrimi, int mese, double angolo, bool ostruzione,
                                   bool *mancante = nullptr);

// What shades an element: the angles of its external obstructions, overhangs and side fins, in
// degrees.
struct AngoliOmbreggiamento {
    double ostruzioni = 0, aggettiOrizzontali = 0, aggettiVerticali = 0;
};

// The element's shading factor of the month: the product of the obstructions' factor of D.1, the
// overhangs' (D.2) and the fins' (D.3), as UNI/TS 11300-1 writes it, for the upper-case
// orientation and the latitude.
// A missing table or row counts as 1 and sets `mancante` when given.
double FattoreOmbreElemento(TabelleAppendiceD &tabelle, const QString &orientamento, int latitudineGradi,
                            int latitudinePrimi, int mese, const AngoliOmbreggiamento &angoli, bool *mancante = nullptr);
