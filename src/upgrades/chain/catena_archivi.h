#pragma once
// The upgrade chain of the shared archives: 47 rows in a fixed order, which differs from the
// order of the versions in three places (the template update of "5.02e" after step "6.01";
// step "6.02e" before the template update of "6.01l" and before step "6.02b"). Every gate is
// tested against the version read once, so the order decides only which change comes first.

#include "upgrades/chain/catena.h"

#include <functional>
#include <vector>

// An archive step takes no argument: it works on the archives that the settings name.
using RoutinePassoArchivi = std::function<void()>;
using PassoArchivi = PassoCatena<RoutinePassoArchivi>;

// The chain's rows. The two updates of the report templates run after the chain has
// committed, in their places of the order.
std::vector<PassoArchivi> &PassiArchivi();

using PassoArchiviProva = PassoSostituito<PassoArchivi>;
