#pragma once
// The text in which the SACE record keeps each of its three grids (memo fields DATICATASTALI,
// PROPRIETA and RACCOMANDAZIONI): the number of columns and the captions, then the rows, each
// cell followed by a TAB and each row (the header included) by "·". An empty cell is "^^^^"; a
// cell holding a number is written as its shortest decimal text with "." (numbers are read back
// with either separator); the owners' tax codes are kept as typed, leading zeros included.

#include <QList>
#include <QString>
#include <QStringList>

const QStringList &ColonneDatiCatastaliSACE();
const QStringList &ColonneProprietariSACE();
const QStringList &ColonneRaccomandazioniSACE();

QString ScriviGrigliaSACE(const QStringList &colonne, const QList<QStringList> &righe);

// The rows of a grid text, each of `colonne` cells. An empty text is a grid without rows. False,
// with no rows, when the text does not follow the format (a column count other than the grid's,
// or cells that do not fill the rows): the caller warns and shows the grid empty.
bool LeggiGrigliaSACE(const QString &testo, int colonne, QList<QStringList> &righe);

// The number in a cell, written with "." or "," and without grouping; false when it is none.
bool NumeroCellaSACE(const QString &cella, double &valore);
