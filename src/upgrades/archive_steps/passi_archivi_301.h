#pragma once
// The archive steps of schema "3.01b" and "3.01e": the national statistics code of every
// municipality from the update table AGG301B, the region of the Ligurian and of the Emilian
// provinces.

#include <initializer_list>

// Unless some province already has the region: the region on each listed province code found
// through SiglaIndex (codes not found are passed over).
void RegioneSeAssente(const char *regione, std::initializer_list<const char *> sigle);

void AggiornaArchiviVersione301b();
void AggiornaArchiviVersione301e();
