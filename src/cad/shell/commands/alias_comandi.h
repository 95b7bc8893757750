#pragma once
// Command-line aliases of CAD_KEY.INI: [Keys] Tot and K1 .. K<Tot>, each "name,ALIAS". Five
// command names are understood; an alias matches the typed text trimmed and in upper case.

#include <QString>
#include <optional>

namespace cad {

class IniFile;

// The command code of a name understood by the aliases ("ZoomFinestra", "ZoomEstensione",
// "ZoomPrecedente", "Pan", "Apri"); none for any other name.
std::optional<int> CodiceNomeAlias(const QString &nome);
// The code of the first alias equal to the typed text; entries naming other commands are skipped.
std::optional<int> CodiceDaAlias(const IniFile &cadKey, const QString &testo);

}  // namespace cad
