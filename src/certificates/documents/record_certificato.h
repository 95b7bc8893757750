#pragma once
// How the values of the certificate data record (QUALIFICAZIONE) are written: what counts as
// empty, the fill-when-empty rule of the gatherings, the lists of lines (CR LF), the fuel lists
// ("; "), the cadastral lines and the plant grid of the renewable plants.

#include "platform/db/field.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

inline const QString kFineRiga = QStringLiteral("\r\n");
inline const QString kSeparatoreCombustibili = QStringLiteral("; ");
inline const QString kSeparatoreCelle = QStringLiteral("§");

// The text of a field as the record's checks and the files take it: without the white space
// around it.
inline QString TestoRecord(const db::Field &campo) { return campo.asString().trimmed(); }

// A text or memo of blanks, tabs and line ends only (or none), a number 0, a boolean false, a
// date 0 (no date), an empty picture; a null field of any type.
bool CampoVuoto(const db::Field &campo);
// The gatherings fill a field only when it is empty, unless they overwrite.
inline bool DaRiempire(const db::Field &campo, bool sovrascrivi) { return sovrascrivi || CampoVuoto(campo); }

// Lines joined by CR LF, none after the last.
QString UnisciRighe(const QStringList &righe);
// The lines of a text split at CR LF (a lone LF too); empty lines dropped unless asked.
QStringList DividiRighe(const QString &testo, bool tieniVuote = false);
// The lines, as many whole ones as fit in `larghezza` characters joined by CR LF: a long list is
// cut at a line end, never inside a line.
QString TagliaAFineRiga(const QString &righe, int larghezza);

// Adds the name to the list unless it is empty or listed already (as written).
void AggiungiDistinto(QStringList &voci, const QString &voce);
inline QString UnisciCombustibili(const QStringList &voci) { return voci.join(kSeparatoreCombustibili); }
// The name of a fuel as the certificates write it: METANO (any case) is "Gas naturale".
QString NomeCombustibileCertificato(const QString &combustibile);

// One cadastral range of DATICATASTALIMULTIPLI.
struct DatoCatastale {
    int numero = 0;                       // the row number written after "#"
    QString comune;                       // cadastral code of the municipality
    QString sezione, foglio, particella;
    QString catasto = QStringLiteral("CF");  // register kind as shown, "CT" or "CF"
    std::array<QString, 4> subalternoDa, subalternoA;  // four ranges of sub-units
    std::array<QString, 20> altriSubalterni;
};

// "#" + number + ";" then the 33 values each followed by ";", then CR LF.
QString CodificaDatoCatastale(const DatoCatastale &dato);
// One line, split at ";" keeping empty parts; a line with fewer parts leaves the rest empty.
DatoCatastale DecodificaDatoCatastale(const QString &riga);
// Every range of the field, its empty lines skipped.
std::vector<DatoCatastale> DecodificaDatiCatastali(const QString &campo);
// The sub-units as the grid and the prints show them: "1-5,7", "1-5,7; Altri: 12".
QString DescriviSubalterni(const DatoCatastale &dato);

// One renewable plant of the plant grid text (FRDATIIMPIANTOMULTIPLO).
struct ImpiantoRinnovabile {
    QString tipo, anno, potenza, codice;
};

// The grid text from the four parallel lists of the record (kind, year, power, code), one row
// per kind; a value that a list lacks is one blank.
QString ComponiGrigliaImpianti(const QString &tipi, const QString &anni, const QString &potenze,
                               const QString &codici);
// Rows of a grid text: CR LF between rows dropping empty lines, "§" between cells keeping
// empty ones; a row of fewer than four cells leaves the rest empty.
std::vector<ImpiantoRinnovabile> DecodificaGrigliaImpianti(const QString &griglia);
// Rows joined by CR LF, cells by "§"; an empty cell stays empty.
QString CodificaGrigliaImpianti(const std::vector<ImpiantoRinnovabile> &impianti);
