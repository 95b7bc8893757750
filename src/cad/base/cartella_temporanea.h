#pragma once
// The temporary folder of the user alone, for the work files the program writes under fixed
// names (the diagnostic listings): a folder others could write into would let them put a link
// in place of such a file.

#include <QByteArray>
#include <QString>

namespace cad {

// "quovaracad-<user id>" in the system's temporary folder, ending with a separator, made with
// rights for its owner alone; empty when it cannot be made or is not the user's alone (a link,
// another owner, rights for others).
QString CartellaTemporaneaPrivata();

// Writes the bytes into the file of that name in the private temporary folder, replacing it.
// Answers the path; empty on failure, with the reason in `errore`.
QString ScriviFileTemporaneoPrivato(const QString &nome, const QByteArray &dati, QString &errore);

}  // namespace cad
