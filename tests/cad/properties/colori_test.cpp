// Colour names of the layer rows and the picker's sample and code label.

#include <gtest/gtest.h>

#include "cad/properties/colori.h"

namespace {

using namespace cad;

// Values hold red in the lowest byte, so 0x0000FF is "Rosso" and 0xFF0000 is "Blu". A value
// without a name becomes hex padded with zeros on the left: 0x12AB34 has six digits and takes
// seven zeros.
TEST(NomiColori, NamedColoursRoundTripAndOthersAreThirteenHexDigits)
{
    const struct {
        std::int64_t colore;
        const char *nome;
    } casi[] = {{0x000000, "Nero"},    {0x0000FF, "Rosso"},   {0x00FF00, "Verde"}, {0x00FFFF, "Giallo"},
                {0x424242, "Grigio1"}, {0x808080, "Grigio2"}, {0xC0C0C0, "Grigio3"}, {0xFF0000, "Blu"},
                {0xFF00FF, "Magenta"}, {0xFFFF00, "Ciano"},   {0xFFFFFF, "Bianco"}, {0x12AB34, "000000012AB34"}};
    for (const auto &c : casi) {
        EXPECT_EQ(NomeColore(c.colore), QString::fromLatin1(c.nome)) << c.nome;
        // The spaces around the name check that it is trimmed before the lookup.
        EXPECT_EQ(ColoreDaNome(QStringLiteral("  %1 ").arg(QString::fromLatin1(c.nome))), c.colore) << c.nome;
    }
    // The names compare exactly; a text that is no colour at all does not fail the window.
    EXPECT_EQ(ColoreDaNome(QStringLiteral("rosso")), 0xFFFFFF);
    // Hex is read at any length, without the padding to thirteen digits, whereas "rosso" above has
    // letters outside hex and falls back to white.
    EXPECT_EQ(ColoreDaNome(QStringLiteral("ab")), 0xAB);
}

TEST(CampioneColore, ValuesSamplesAndCodeLabels)
{
    // The style carries the meaning here: Colore is 0, the same number as black, so
    // ValoreDaCampione must look at Stile to give back -1.
    const CampioneColore layer = CampioneDaValore(-1);
    EXPECT_EQ(layer.Stile, StileCampione::DaLayer);
    EXPECT_EQ(layer.Colore, 0);
    EXPECT_EQ(ValoreDaCampione(layer), -1);
    EXPECT_EQ(TestoCodiceColore(layer), QStringLiteral("Codice colore: DA LAYER"));

    const CampioneColore blocco = CampioneDaValore(-2, true);
    EXPECT_EQ(blocco.Stile, StileCampione::DaBlocco);
    EXPECT_EQ(blocco.Colore, 0x0000FF);  // drawn red
    EXPECT_EQ(ValoreDaCampione(blocco), -2);
    EXPECT_EQ(TestoCodiceColore(blocco), QStringLiteral("Codice colore: DA BLOCCO"));

    // The literal is 0xA0B0C; the label pads it to eight digits after the dollar sign.
    const CampioneColore pieno = CampioneDaValore(0x00A0B0C);
    EXPECT_EQ(pieno.Stile, StileCampione::Pieno);
    EXPECT_EQ(ValoreDaCampione(pieno), 0x00A0B0C);
    EXPECT_EQ(TestoCodiceColore(pieno), QStringLiteral("Codice colore: $000A0B0C"));
    EXPECT_EQ(TestoCodiceColore(CampioneDaValore(0xFFFFFF)), QStringLiteral("Codice colore: $00FFFFFF"));
}

}  // namespace
