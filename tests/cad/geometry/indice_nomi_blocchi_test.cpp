#include "cad/geometry/indice_nomi_blocchi.h"

#include <gtest/gtest.h>

namespace {

void testa(cad::ListaRecord &l, const QString &nome, int membri = 1)
{
    auto h = std::make_unique<cad::InfoEntita>();
    h->Entita = QChar(cad::entita::Blocco);
    h->Testo = nome;
    l.push_back(std::move(h));
    for (int k = 0; k < membri; ++k) {
        auto r = std::make_unique<cad::InfoEntita>();
        r->Entita = QChar(cad::entita::Linea);
        l.push_back(std::move(r));
    }
}

// The index of the head of that name as a walk from the start finds it.
int camminando(const cad::ListaRecord &l, const QString &nome)
{
    for (int i = 0; i < int(l.size()); ++i)
        if (l[i]->testata() && l[i]->Entita == QChar(cad::entita::Blocco)
            && l[i]->Testo.trimmed().toUpper() == nome.trimmed().toUpper())
            return i;
    return -1;
}

TEST(IndiceNomiBlocchi, FindsTheFirstHeadOfANameTrimmedInAnyCase)
{
    cad::ListaRecord l;
    testa(l, QStringLiteral("Porta"), 2);
    testa(l, QStringLiteral(" TAVOLO "), 3);
    testa(l, QStringLiteral("tavolo"));  // a second of the same name is never the one found
    testa(l, QStringLiteral("*Model_Space"), 0);
    const cad::IndiceNomiBlocchi indice;
    const struct {
        const char *nome;
        int atteso;
    } casi[] = {{"Porta", 0}, {"PORTA", 0}, {"  porta", 0}, {"tavolo", 3}, {"Tavolo  ", 3}, {"*MODEL_SPACE", 9},
                {"Porte", -1}, {"", -1}, {"Tavolo2", -1}};
    for (const auto &c : casi) {
        EXPECT_EQ(indice.Cerca(l, QString::fromUtf8(c.nome)), c.atteso) << c.nome;
        EXPECT_EQ(camminando(l, QString::fromUtf8(c.nome)), c.atteso) << c.nome;
    }
}

TEST(IndiceNomiBlocchi, FollowsTheListAppendedShrunkReplacedOrRenamed)
{
    cad::ListaRecord l;
    for (int i = 0; i < 50; ++i)
        testa(l, QStringLiteral("B%1").arg(i), i % 3);
    const cad::IndiceNomiBlocchi indice;
    ASSERT_EQ(indice.Cerca(l, QStringLiteral("B49")), camminando(l, QStringLiteral("B49")));

    testa(l, QStringLiteral("Nuovo"));
    EXPECT_EQ(indice.Cerca(l, QStringLiteral("nuovo")), camminando(l, QStringLiteral("Nuovo")));

    // A definition taken out of the middle: the ones after it moved up.
    const int b10 = camminando(l, QStringLiteral("B10")), b11 = camminando(l, QStringLiteral("B11"));
    l.erase(l.begin() + b10, l.begin() + b11);
    EXPECT_EQ(indice.Cerca(l, QStringLiteral("B10")), -1);
    for (const char *nome : {"B11", "B30", "B49", "Nuovo", "B9"})
        EXPECT_EQ(indice.Cerca(l, QLatin1String(nome)), camminando(l, QLatin1String(nome))) << nome;

    // Taken out and as many records put back at the end: the list as long as before.
    const int b20 = camminando(l, QStringLiteral("B20")), b21 = camminando(l, QStringLiteral("B21"));
    l.erase(l.begin() + b20, l.begin() + b21);
    testa(l, QStringLiteral("Dopo"), b21 - b20 - 1);
    for (const char *nome : {"Dopo", "B21", "B49"})
        EXPECT_EQ(indice.Cerca(l, QLatin1String(nome)), camminando(l, QLatin1String(nome))) << nome;
    EXPECT_EQ(indice.Cerca(l, QStringLiteral("B20")), -1);

    // Another list in its place, of as many records.
    cad::ListaRecord altra;
    for (int i = 0; i < 50; ++i)
        testa(altra, QStringLiteral("C%1").arg(i), 0);
    altra.resize(l.size());
    for (auto &r : altra)
        if (!r) {
            r = std::make_unique<cad::InfoEntita>();
            r->Entita = QChar(cad::entita::Linea);
        }
    l = std::move(altra);
    EXPECT_EQ(indice.Cerca(l, QStringLiteral("B49")), -1);
    EXPECT_EQ(indice.Cerca(l, QStringLiteral("C7")), 7);

    // A head renamed where it stands: its old name is no longer found; the new one after Dimentica.
    l[7]->Testo = QStringLiteral("Rinominato");
    EXPECT_EQ(indice.Cerca(l, QStringLiteral("C7")), -1);
    indice.Dimentica();
    EXPECT_EQ(indice.Cerca(l, QStringLiteral("rinominato")), 7);
}

TEST(IndiceNomiBlocchi, APassInsideAnotherUsesTheOuterIndex)
{
    cad::ContestoDisegno ctx;
    EXPECT_EQ(ctx.IndiceBlocchiPasso, nullptr);
    {
        const cad::PassoConIndiceBlocchi esterno(ctx);
        const cad::IndiceNomiBlocchi *indice = ctx.IndiceBlocchiPasso;
        ASSERT_NE(indice, nullptr);
        {
            const cad::PassoConIndiceBlocchi interno(ctx);
            EXPECT_EQ(ctx.IndiceBlocchiPasso, indice);
        }
        EXPECT_EQ(ctx.IndiceBlocchiPasso, indice);
    }
    EXPECT_EQ(ctx.IndiceBlocchiPasso, nullptr);
}

}  // namespace
