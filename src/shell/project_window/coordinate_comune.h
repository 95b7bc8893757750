#pragma once
// " preleva coordinate Comunali ": the site takes the altitude and the coordinates of its
// municipality, and its climate is derived again from them.

#include "calc/routines/climate/dati_climatici_comune.h"

#include <optional>

class Pratica;

// The municipality of DATI COMUNE and SIGLA is looked up in the project's municipality cursor; when it
// is there, DATI gets its altitude and coordinates (seconds 0) and the climate routine runs on
// them (as for SIGLA, so that they stay). The handlers of the site's fields are detached
// meanwhile and attached again, the same ones, on every exit. Nothing when the municipality is
// not in the archive.
std::optional<EsitoDatiClimatici> PrelevaCoordinateComune(Pratica &pratica, const SeguitiDatiClimatici &seguiti = {});
