#pragma once
// A generator's calculation error in the project's error list.

#include "platform/db/table.h"

#include <QString>

class Pratica;

// The error of a generator whose generation efficiency is 0.
inline const QString TestoRendimentoNullo =
    QStringLiteral("E' stato impostato a \"0\" il rendimento di generazione per il generatore");

// Adds testo + " [" + DESCRIZIONE + "]" with the generator's key and the code of generation
// errors ("03").
void ErroreGeneratore(Pratica &pratica, db::Table &generatore, const QString &testo);
