#include "project/document/ricalcolo.h"

#include <gtest/gtest.h>

namespace {

class Pratica : public PraticaDaStampare {
public:
    bool nonAssociato = false;
    bool risultati = false;
    int associazioni = 0;

    bool EsisteGeneratoreNonAssociato() override { return nonAssociato && associazioni == 0; }
    void AssociaGeneratoriZone() override { ++associazioni; }
    bool MostraRisultatiCalcolo() const override { return risultati; }
};

TEST(Ricalcolo, AssociatesWhenNeededAndRecalculatesUnlessResultsAreShown)
{
    const struct {
        bool nonAssociato, risultati;
        int associazioni;
        bool ricalcolo;
    } cases[] = {
        {false, false, 0, true},
        {false, true, 0, false},
        {true, false, 1, true},
        {true, true, 1, false},  // the association runs even when no recalculation follows
    };
    for (const auto &c : cases) {
        Pratica p;
        p.nonAssociato = c.nonAssociato;
        p.risultati = c.risultati;
        EXPECT_EQ(RicalcoloNecessario(p), c.ricalcolo) << c.nonAssociato << c.risultati;
        EXPECT_EQ(p.associazioni, c.associazioni) << c.nonAssociato << c.risultati;
    }
}

} // namespace
