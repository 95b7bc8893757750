#pragma once
// What the climate page takes as the site's climate zone and reference municipality when they are
// typed: a value the calculation can work with, or a refusal that says why (nothing is written).

#include "platform/db/database.h"

#include <QString>

#include <optional>

// The climate zone typed: a letter from A to F (any letter case, blanks aside) or the zone the
// municipality's row gives, `zonaComune`; nothing, with `messaggio` set, for anything else.
std::optional<QString> ZonaClimaticaAmmessa(const QString &digitata, const QString &zonaComune, QString &messaggio);

// The reference municipality typed: a municipality of DATICOMUNI in `archivi`, found by the
// archive's own look-up with the project's province `sigla` (a name of one province takes that
// province), returned as the archive spells it; nothing, with `messaggio` set, when the archive
// has no such municipality.
std::optional<QString> ComuneRiferimentoAmmesso(const db::DatabasePtr &archivi, const QString &digitato,
                                                const QString &sigla, QString &messaggio);
