// The bin method against a seasonal calculation written here from the standards: the
// bin hours of the EN 14825 average climate, the 20 °C load line of UNI/TS 11300-4, a
// modulating machine with a COP linear in the source temperature and ample capacity.
#include "calc/routines/generation/pompa_calore_bin.h"
#include "generatore_fixture.h"

#include <gtest/gtest.h>

namespace {

struct BinNorma {
    int t;
    double ore;
};
// EN 14825, average heating season: hours of each bin from -10 °C to 15 °C (4910 h).
constexpr BinNorma kClimaMedio[] = {
    {-10, 1},   {-9, 25},   {-8, 23},   {-7, 24},   {-6, 27},   {-5, 68},   {-4, 91},
    {-3, 89},   {-2, 165},  {-1, 173},  {0, 240},   {1, 280},   {2, 320},   {3, 357},
    {4, 356},   {5, 303},   {6, 330},   {7, 326},   {8, 348},   {9, 335},   {10, 315},
    {11, 215},  {12, 169},  {13, 151},  {14, 105},  {15, 74}};

double COPMacchina(double t) { return 2.5 + 0.08 * t; }

constexpr double kCaricoPerGrado = 0.1;  // kW/K of the building
constexpr double kPotenza = 10;          // kW at every temperature
constexpr double kAusiliari = 20;        // W
constexpr int kCutOff = -7;

class ScopTest : public GeneratoreTest {};

} // namespace

TEST_F(ScopTest, CoincideConUnCalcoloStagionaleIndipendente)
{
    Generatore({{"PDC_TIPOLOGIAPOMPA", "1"}, {"COMBUSTIBILE", "Elettricità"}, {"PDC_FONTESORGFREDDA", "2"},
                {"SERVIZIO_RSC", true}, {"SERVIZIO_ACS", false}, {"PDC_T_FREDDA_OFF", kCutOff},
                {"PDC_T_CALDA_OFF", 40}, {"PDC_TIPOFUNZIONAMENTO", "2"}, {"PDC_CARICOMINIMO", 0},
                {"FLUIDOTERMOVETTORE", "ACQUA"}, {"PDC_PN_AUX_ESTERNI", kAusiliari}});
    for (int c = -10; c <= 15; ++c) {
        Punti(pratica->DBISAMTablePDCCOP, {{35, c, COPMacchina(c)}});
        Punti(pratica->DBISAMTablePDCPOTENZETERMICHE, {{35, c, kPotenza}});
    }

    TabellaBin bin;
    double carico = 0, caricoMacchina = 0, elettrica = 0, ausiliari = 0, integrazione = 0;
    for (const BinNorma &b : kClimaMedio) {
        bin.push_back({double(b.t), 0, b.ore, b.ore});
        const double potenzaCarico = kCaricoPerGrado * (20 - b.t);
        const double energia = potenzaCarico * b.ore;
        carico += energia;
        if (b.t < kCutOff) {
            integrazione += energia;
            continue;
        }
        caricoMacchina += energia;
        elettrica += energia / COPMacchina(b.t);
        ausiliari += b.ore * kAusiliari / 1000 * potenzaCarico / kPotenza;  // runs the load ratio
    }
    const double scop = caricoMacchina / elettrica;

    const PompaCaloreBin pompa(generatore(), *pratica);
    const EsitoMeseBin e = pompa.ValutaMese(bin, 35, 3.6 * carico, 0, 0, 0);
    EXPECT_NEAR(e.etaH / 100, scop, 0.005 * scop);
    EXPECT_NEAR(e.eInH, 3.6 * elettrica, 0.005 * 3.6 * elettrica);
    EXPECT_NEAR(e.eAuxH, 3.6 * ausiliari, 0.005 * 3.6 * ausiliari);
    EXPECT_NEAR(e.qIntH, 3.6 * integrazione, 1e-6);  // the bins below the cut-off, no more
}
