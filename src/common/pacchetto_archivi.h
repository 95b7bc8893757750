#pragma once
// The archive package ".QVK": chosen tables of an archive folder, with the tables they
// depend on, copied into one database file "TABELLE.DB" that travels as the only entry of a
// ZIP archive. Another installation reads it back through its archive import.

#include <QString>
#include <QStringList>

// The archives a user can hand over, as the export dialog's boxes.
struct ArchiviDaEsportare {
    bool generatori = true;
    bool infissi = true;
    bool struttureVerticali = true;
    bool struttureOrizzontali = true;
    bool pontiTermici = true;
    bool murature = true;
    bool solai = true;
    bool materiali = true;
};

// The tables of the package, in package order: structures bring their layers, the
// non-homogeneous materials they are made of and the homogeneous materials.
QStringList TabellePacchetto(const ArchiviDaEsportare &scelta);

// Those of `tabelle` the archive folder does not hold.
QStringList TabelleMancanti(const QString &cartellaArchivi, const QStringList &tabelle);

// The note naming the missing tables ("Non è stata trovata la seguente tabella:" and the
// lines "- NAME", CR LF between lines); empty when none is missing.
QString NotaTabelleMancanti(const QStringList &mancanti);

// Writes the package `file` (replacing it) with those of `tabelle` that the folder holds, in
// that order; the archive folder is only read. Throws db::Error or zipfile::Error; a failed
// write leaves no package behind.
void ScriviPacchettoArchivi(const QString &cartellaArchivi, const QStringList &tabelle, const QString &file);

// The name of the package's only entry.
QString VocePacchettoArchivi();
