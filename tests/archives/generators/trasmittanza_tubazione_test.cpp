// The linear transmittance of a pipe run against the formulas of conduction through coaxial
// cylinders (UNI/TS 11300-2 Appendix A), computed here from their terms.

#include "archives/generators/trasmittanza_tubazione.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

// ln(do/di)/(2λ): one cylindrical layer.
double Strato(double interno, double esterno, double lambda) { return std::log(esterno / interno) / (2 * lambda); }

DatiTubazione Tubo(const char *ubicazione, double d0, std::initializer_list<std::pair<double, double>> strati = {})
{
    DatiTubazione d;
    d.ubicazione = QLatin1String(ubicazione);
    d.fattoreBtrx = QStringLiteral("1");
    d.diametro = d0;
    size_t i = 0;
    for (const auto &[diametro, lambda] : strati) {
        d.diametri[i] = diametro;
        d.lambda[i++] = lambda;
    }
    return d;
}

TEST(TrasmittanzaTubazione, CasesAgainstCylindricalConduction)
{
    struct Caso {
        const char *nome;
        DatiTubazione d;
        double atteso;
    };
    DatiTubazione caldo = Tubo("2", 20);
    caldo.temperatura = 60;
    DatiTubazione nonRiscaldato = Tubo("3", 20);  // btr code "1": 0.4 × 20 °C around it
    nonRiscaldato.temperatura = 60;
    DatiTubazione incassato = Tubo("6", 20, {{30, 0.04}});  // structure value 0: 0.7 is taken
    incassato.profondita = 50;
    DatiTubazione nudoIncassato = Tubo("9", 20);
    nudoIncassato.profondita = 50;
    nudoIncassato.lambdaStruttura = 1.0;
    DatiTubazione interrataCoppia = Tubo("4", 20);
    interrataCoppia.profondita = 500;
    interrataCoppia.interasse = 100;
    interrataCoppia.lambdaTerreno = 2.0;
    const Caso casi[] = {
        {"nuda all'esterno", Tubo("5", 20), pi * 16.5 * 0.02},
        {"nuda in ambiente riscaldato", caldo, pi * 3.24 * 0.02 * std::pow(40.0, 0.3)},
        {"nuda in ambiente non riscaldato", nonRiscaldato, pi * 3.24 * 0.02 * std::pow(52.0, 0.3)},
        // d1 = d0: only the surface term 1/(h d1), h = 4 inside
        {"strato di spessore nullo", Tubo("1", 20, {{20, 0.04}}), pi / (1 / (4 * 0.02))},
        {"uno strato all'esterno", Tubo("5", 20, {{40, 0.04}}), pi / (Strato(0.02, 0.04, 0.04) + 1 / (10 * 0.04))},
        {"due strati", Tubo("1", 20, {{30, 0.04}, {50, 0.035}}),
         pi / (Strato(0.02, 0.03, 0.04) + Strato(0.03, 0.05, 0.035) + 1 / (4 * 0.05))},
        {"incassata isolata", incassato, pi / (Strato(0.02, 0.03, 0.04) + std::log(4 * 0.05 / 0.03) / (2 * 0.7))},
        {"incassata nuda", nudoIncassato, pi / (std::log(4 * 0.05 / 0.02) / (2 * 1.0))},
        {"interrata in coppia", interrataCoppia,
         pi / (std::log(4 * 0.5 / 0.02) / 4.0 + std::log(std::sqrt(4 * 0.25 / 0.01 + 1)) / 4.0)},
    };
    for (const Caso &c : casi) {
        const EsitoTrasmittanza e = CalcolaTrasmittanzaTubazione(c.d);
        EXPECT_FALSE(e.errore) << c.nome;
        EXPECT_TRUE(e.valore) << c.nome;
        EXPECT_NEAR(e.u, c.atteso, 1e-9) << c.nome;
    }
    EXPECT_NEAR(CalcolaTrasmittanzaTubazione(Tubo("5", 20)).u, 1.037, 5e-4);
}

TEST(TrasmittanzaTubazione, IncompleteOrInconsistentData)
{
    // Insulation thinner than the pipe: the message says why.
    const EsitoTrasmittanza minore = CalcolaTrasmittanzaTubazione(Tubo("2", 30, {{20, 0.04}}));
    EXPECT_TRUE(minore.errore);
    EXPECT_TRUE(minore.dettaglio.contains(QStringLiteral("non può essere minore del diametro della sola tubazione")));
    EXPECT_TRUE(MessaggioTrasmittanzaTubazione(minore).startsWith(
        QStringLiteral("Impossibile calcolare la trasmittanza della tubazione. \r\n\r\nInserire correttamente")));
    // A layer without conductivity, an embedded run without depth: an error without detail.
    for (DatiTubazione d : {Tubo("1", 20, {{30, 0}}), Tubo("8", 20), Tubo("1", 20, {{30, 0.04}, {40, 0}})}) {
        const EsitoTrasmittanza e = CalcolaTrasmittanzaTubazione(d);
        EXPECT_TRUE(e.errore);
        EXPECT_TRUE(e.dettaglio.isEmpty());
    }
    // A bare pipe in air not warmer than its room has no transmittance, and no error either.
    DatiTubazione freddo = Tubo("2", 20);
    freddo.temperatura = 20;
    const EsitoTrasmittanza f = CalcolaTrasmittanzaTubazione(freddo);
    EXPECT_FALSE(f.errore);
    EXPECT_FALSE(f.valore);
}

} // namespace
