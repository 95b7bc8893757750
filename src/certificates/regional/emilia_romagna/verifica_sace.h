#pragma once
// The check before the SACE file is written: required fields of the record, installation years
// of the plants, building elements without dimensions, thermal bridges without linear
// transmittance, materials without density or specific heat, windows with negative areas.
// It changes no data.

#include <QString>
#include <QStringList>

class ContestoSACE;

// What the check found: one category text ("A-Dati generali") and one description
// ("A-il cap") per finding, both sorted without regard to case, so that the report pairs them
// entry by entry. Materials and windows are listed once each however often they occur.
struct RilievoDatiSACE {
    QStringList categorie;
    QStringList descrizioni;
    bool vuoto() const { return descrizioni.isEmpty(); }
};

// Reads the context's record and cadastral grid and the project's tables ELEMENTI, EDIFICIO, the
// layers, MATERIALI, SOLAI, MURATURE and INFISSI of the work folder. A table that cannot be
// opened throws db::Error.
RilievoDatiSACE RilevaDatiMancantiSACE(ContestoSACE &contesto);

// True when nothing was found; otherwise the warning, then the missing-data report, and false.
bool VerificaDatiSACE(ContestoSACE &contesto);

// A year of the record: a whole number from 1000 to 2100 ("1990.5" and "999" are not).
bool AnnoValidoSACE(const QString &testo);
