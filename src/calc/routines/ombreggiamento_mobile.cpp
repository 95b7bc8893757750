/*
 * Looks up a monthly fraction in four fixed rows, one per main compass point. Each accepted name
 * points to two rows that are averaged, so a main point lists its own row twice and gets it back
 * unchanged.
 */
#include "calc/routines/ombreggiamento_mobile.h"

#include <array>

namespace {

using Riga = std::array<double, 12>;
// Empty braces give twelve zeros, so "NORD EST" is half the east value: 0.26 in January.
constexpr Riga kNord{};
constexpr Riga kEst{0.52, 0.48, 0.66, 0.71, 0.71, 0.75, 0.74, 0.75, 0.73, 0.72, 0.62, 0.50};
constexpr Riga kSud{0.81, 0.82, 0.81, 0.74, 0.62, 0.56, 0.62, 0.76, 0.82, 0.86, 0.84, 0.86};
constexpr Riga kOvest{0.39, 0.55, 0.63, 0.62, 0.64, 0.68, 0.73, 0.72, 0.67, 0.60, 0.30, 0.42};

} // namespace

double LeggiValoreMensileOrientamento(const QString &orientamento, int mese)
{
    if (mese < 1 || mese > 12)
        return 0.0;
    const size_t m = size_t(mese - 1);
    const QString o = orientamento.toUpper();
    struct Voce {
        const char *nome;
        const Riga *a, *b;
    };
    // Names must be in capitals here, since the text is upper-cased before the comparison.
    static constexpr Voce kVoci[] = {
        {"NORD", &kNord, &kNord},       {"EST", &kEst, &kEst},          {"SUD", &kSud, &kSud},
        {"OVEST", &kOvest, &kOvest},    {"NORD EST", &kNord, &kEst},    {"NORD OVEST", &kNord, &kOvest},
        {"SUD EST", &kSud, &kEst},      {"SUD OVEST", &kSud, &kOvest},
    };
    for (const Voce &v : kVoci)
        if (o == QLatin1String(v.nome))
            return ((*v.a)[m] + (*v.b)[m]) / 2.0;
    return 0.0;
}
