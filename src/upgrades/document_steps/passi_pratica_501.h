#pragma once
// The project step of schema "5.01": the single generator of the older documents (generation,
// distribution, hot-water arrangement and storage in one row) becomes a plant of the building
// tree with its generator nodes, generators with their own services, priority and order, the
// pipes of the plant or of a generator, and a dedicated hot-water generator where there was
// one; the heat-pump and cogeneration tables are made, the season's irradiation of the
// municipality is filled in, and the user is warned about heat pumps.

#include <QString>

void AggiornaPraticaVersione501(const QString &cartella);
