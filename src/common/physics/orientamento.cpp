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
    return 0;
}

double ArcoTangenteGradi(double a, double b)
{
    if (b == 0.0)
        return 0.0;
    return std::atan(a / b) * 57.29577951308232;
}
