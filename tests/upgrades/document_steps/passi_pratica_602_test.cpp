// The steps of schema "6.02c" to "6.02h" on documents made by the program and brought back to
// an older layout, then opened as the program opens them: the register's descriptions widened
// only from one character, the opaque panels of windows taking the glass's spacer.

#include "../cartella_da_aggiornare.h"

#include "upgrades/chain/campi_tabella.h"

namespace {

using PassiPratica602Test = CartellaDaAggiornare;

TEST_F(PassiPratica602Test, OnlyTheOneCharacterDescriptionsOfTheRegisterAreWidened)
{
    Aggiorna(QStringLiteral("6.02b"), [&] {
        RidimensionaCampi(cartella, QStringLiteral("QUADROSACE"), {{QStringLiteral("SIS_GENERAZIONE"), QStringLiteral("ftString"), 100}});
    });
    const auto misura = [&](const char *campo) {
        for (const db::FieldDef &f : database->fieldDefs(QStringLiteral("QUADROSACE")))
            if (f.name == QLatin1String(campo))
                return f.size;
        return -1;
    };
    EXPECT_EQ(misura("SIS_GENERAZIONE"), 100);
    EXPECT_EQ(misura("SIS_EMISSIONE"), 200);
    EXPECT_EQ(misura("FONTE_VETTORE_ENERGETICO"), 200);
}

TEST_F(PassiPratica602Test, TheOpaquePanelsOfWindowsTakeTheGlasssSpacer)
{
    for (const char *infissi : {"INFISSI", "INFISSINON_RISC"})
        Riga(QLatin1String(infissi), {{"TRASMITTANZADISTANZIAVETRO", 0.081}, {"TRASMITTANZADISTANZIAVETROEXT", 0.06}});
    Aggiorna(QStringLiteral("6.02c"));
    for (const char *infissi : {"INFISSI", "INFISSINON_RISC"}) {
        SCOPED_TRACE(infissi);
        const QString t = QLatin1String(infissi);
        EXPECT_EQ(Valori(t, QStringLiteral("TRASMITTANZADISTANZIAOPACO")), QStringList{"0.081"});
        EXPECT_EQ(Valori(t, QStringLiteral("TRASMITTANZADISTANZIAOPACOEXT")), QStringList{"0.06"});
        EXPECT_EQ(Valori(t, QStringLiteral("PATTERNOPACO")), QStringList{"2"});
        EXPECT_EQ(Valori(t, QStringLiteral("PATTERNOPACOEXT")), QStringList{"2"});
    }
}

} // namespace
