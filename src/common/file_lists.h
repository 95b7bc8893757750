#pragma once
// Listings of a folder's entries, as full paths (the folder, "/" and the entry's name), without
// "." and "..". Nothing is reported: a folder that cannot be read adds nothing.

#include <QString>
#include <QStringList>

// Adds every entry of the folder (files and sub-folders) whose name matches the mask
// ("*.*" and "*" match every name, case ignored) and, with `ricorsivo`, the entries of each
// sub-folder right after it, depth first. Links to folders are listed, never followed.
void ElencaFile(const QString &cartella, const QString &maschera, QStringList &elenco, bool ricorsivo);

// Adds every sub-folder of the folder.
void ElencaSottocartelle(const QString &cartella, QStringList &elenco);
