#include "cad/shell/commands/alias_comandi.h"

#include "cad/base/ini_file.h"
#include "cad/base/testi.h"

namespace cad {

std::optional<int> CodiceNomeAlias(const QString &nome)
{
    struct Nome {
        const char *nome;
        int codice;
    };
    static constexpr Nome kNomi[] = {
        {"ZoomFinestra", 101}, {"ZoomEstensione", 104}, {"ZoomPrecedente", 106}, {"Pan", 123}, {"Apri", 601},
    };
    for (const Nome &n : kNomi)
        if (nome == QLatin1String(n.nome))
            return n.codice;
    return std::nullopt;
}

std::optional<int> CodiceDaAlias(const IniFile &cadKey, const QString &testo)
{
    const QString cercato = testo.trimmed().toUpper();
    const int totale = cadKey.readInteger(QStringLiteral("Keys"), QStringLiteral("Tot"), 0);
    for (int i = 1; i <= totale; ++i) {
        const QString voce = cadKey.readString(QStringLiteral("Keys"), QStringLiteral("K%1").arg(i));
        if (EstraiCampoSeparato(voce, 2) != cercato)
            continue;
        if (const auto codice = CodiceNomeAlias(EstraiCampoSeparato(voce, 1)))
            return codice;
    }
    return std::nullopt;
}

}  // namespace cad
