#include "common/physics/generatori.h"

#include <gtest/gtest.h>

namespace {

TEST(Generatori, PriorityOfEachType)
{
    const std::pair<const char *, int> casi[] = {
        {"FOTOVOLTAICO", -1}, {"SOLARE TERMICO", 1}, {"TELERISCALDAMENTO", 1}, {"COGENERATORE", 2},
        {"GENERATORE A BIOMASSA", 3}, {"POMPA DI CALORE", 4}, {"Pompa di calore", 5},
        {"CALDAIA A GAS A CONDENSAZIONE", 5}, {"", 5}};
    for (const auto &[tipo, atteso] : casi)
        EXPECT_EQ(ClassificaTipoGeneratore(tipo), atteso) << tipo;
}

DatiPotenzaGeneratore Caldaia(const char *tipo)
{
    DatiPotenzaGeneratore g;
    g.tipo = tipo;
    g.potenzaNominale = 24;
    g.perditeInvolucro = 2;
    g.perditeCaminoAcceso = 6;
    g.condensazioneC30 = 10;
    g.condensazioneC50 = 4;
    g.temperaturaRitorno = 40;
    return g;
}

TEST(Generatori, UsefulOutput)
{
    const DatiCombustibile sconosciuto;
    EXPECT_NEAR(CalcolaPotenzaUtileGeneratore(Caldaia("CALDAIA A GAS"), sconosciuto), 22.08, 1e-12);
    // a heat pump in any case gives its nominal output
    EXPECT_EQ(CalcolaPotenzaUtileGeneratore(Caldaia("Pompa di calore"), sconosciuto), 24.0);
    // a condensing boiler whose carrier is unknown counts as a plain one
    EXPECT_NEAR(CalcolaPotenzaUtileGeneratore(Caldaia("Caldaia a gas a condensazione"), sconosciuto), 22.08, 1e-12);

    // h = 7 at 40 °C between 10 (30 °C) and 4 (50 °C); r = 250 h / PCI
    DatiCombustibile metano;
    metano.nPCI = 9.45;
    metano.nPCS = 10.5;
    const double r = (10.5 - 9.45) / 9.45 * 100 * 7 / ((10.5 - 9.45) / 2.5);
    EXPECT_NEAR(CalcolaPotenzaUtileGeneratore(Caldaia("CALDAIA A GAS A CONDENSAZIONE"), metano),
                24 - (2 + (6 - r)) * 24 / 100, 1e-12);

    // equal heating values: no condensation gain
    DatiCombustibile uguali;
    uguali.nPCI = uguali.nPCS = 10;
    EXPECT_NEAR(CalcolaPotenzaUtileGeneratore(Caldaia("CALDAIA A GAS A CONDENSAZIONE"), uguali), 22.08, 1e-12);
}

} // namespace
