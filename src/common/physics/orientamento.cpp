/*
 * Translates orientation names to angles or short codes and turns a ratio into an angle. The two
 * name lookups differ in strictness: the angle needs exact spelling, while the code ignores case
 * but accepts full names only.
 */
#include "common/physics/orientamento.h"

#include <cmath>

int AngoloOrientamento(const QString &orientamento)
{
    struct Voce {
        const char *sigla;
        const char *nome;
        int gradi;
    };
    static constexpr Voce voci[] = {
        {"S", "Sud", 0},           {"SE", "Sud Est", -45},     {"E", "Est", -90},
        {"NE", "Nord Est", -135},  {"N", "Nord", 180},         {"NW", "Nord Ovest", 135},
        {"W", "Ovest", 90},        {"SW", "Sud Ovest", 45},
    };
    for (const Voce &v : voci)
        if (orientamento == QLatin1String(v.sigla) || orientamento == QLatin1String(v.nome))
            return v.gradi;
    // The same value as south, so the caller can't tell unknown text from "S".
    return 0;
}

QString SiglaOrientamento(const QString &orientamento)
{
    struct Sigla {
        const char *nome, *sigla;
    };
    static constexpr Sigla sigle[] = {{"NORD", "N"},       {"NORD OVEST", "NW"}, {"OVEST", "W"}, {"SUD OVEST", "SW"},
                                      {"SUD", "S"},        {"SUD EST", "SE"},    {"EST", "E"},   {"NORD EST", "NE"}};
    // "Nord Est" gives "NE", but "NE" itself matches no name and gives an empty text.
    const QString o = orientamento.toUpper();
    for (const Sigla &s : sigle)
        if (o == QLatin1String(s.nome))
            return QLatin1String(s.sigla);
    return {};
}

double ArcoTangenteGradi(double a, double b)
{
    if (b == 0.0)
        return 0.0;
    // The plain arctangent stays between -90 and 90; equal arguments give 45.
    return std::atan(a / b) * 57.29577951308232;
}
