#pragma once
// The upgrade chain of a project work folder: every step from the first schema to "8.01r", in
// the order they run.

#include "upgrades/chain/catena.h"

#include <QString>
#include <functional>
#include <vector>

// A project step: the work folder is its only argument.
using RoutinePassoPratica = std::function<void(const QString &cartellaLavoro)>;
using PassoPratica = PassoCatena<RoutinePassoPratica>;

// The chain's rows. Steps "1.01" to "1.03" run only in a work folder without QUALIFICAZIONE;
// the re-alignment of the project's materials with the archives follows step "1.03a" whenever
// the chain runs.
std::vector<PassoPratica> &PassiPratica();

// A test's own routine in place of a step's, for a scope.
using PassoPraticaProva = PassoSostituito<PassoPratica>;
