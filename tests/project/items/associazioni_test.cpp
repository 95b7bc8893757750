// Repairs of the links between zones, plants and generators, and the order of a plant's
// generators.

#include "../pratica_fixture.h"

#include "common/recorded_messages.h"
#include "project/items/generatori_zone.h"
#include "project/items/nuove_voci.h"
#include "project/items/ordine_generatori.h"

namespace {

QVariant Valore(db::Table &t, const char *campo) { return t.field(QLatin1String(campo)).value(); }

void Imposta(db::Table &t, const char *campo, const QVariant &valore)
{
    t.edit();
    t.field(QLatin1String(campo)).setValue(valore);
    t.post();
}

TEST_F(PraticaTest, ServiceRefreshFollowsThePlantsAndLeavesOneCoolingPlantPerZone)
{
    VaiA(10);
    const qint64 primo = Chiave(Albero());
    AppendiNuovoGeneratore(*pratica, QStringLiteral("Caldaia"), QStringLiteral("CALDAIA A COMBUSTIONE STANDARD"), true,
                           false, false, primo);
    AppendiNuovoImpianto(*pratica, QStringLiteral("Impianto estivo"));
    const qint64 secondo = Chiave(Albero());
    for (qint64 impianto : {primo, secondo}) {
        ASSERT_TRUE(Albero().locate(QStringLiteral("IDUNICO"), impianto));
        Imposta(Albero(), "TIPOGENERAZIONERFC", 2);  // both cool
    }
    VaiA(0);
    AppendiZonaProgetto(*pratica, QStringLiteral("Zona"), false);  // linked to the first plant
    const qint64 zona = Chiave(Albero());
    AggiungiImpiantoAZona(*pratica, zona, secondo);
    // Stale flags on both rows: the refresh rewrites them from the plants.
    {
        db::Table righe(db::Database::openFolder(cartella), QStringLiteral("IMPIANTIPERZONA"));
        righe.open();
        for (righe.first(); !righe.eof(); righe.next()) {
            righe.edit();
            righe.field(QStringLiteral("RSC")).setBool(false);
            righe.field(QStringLiteral("VEN")).setBool(true);
            righe.field(QStringLiteral("RFC")).setBool(true);
            righe.post();
        }
    }
    AggiornaServiziImpiantiPerZona(cartella);

    db::Table righe(db::Database::openFolder(cartella), QStringLiteral("IMPIANTIPERZONA"));
    righe.open();
    ASSERT_EQ(righe.recordCount(), 2);
    ASSERT_TRUE(righe.locate(QStringLiteral("IDIMPIANTO"), primo));
    EXPECT_TRUE(Valore(righe, "RSC").toBool());
    EXPECT_TRUE(Valore(righe, "RFC").toBool());  // the first keeps cooling
    EXPECT_FALSE(Valore(righe, "VEN").toBool());
    ASSERT_TRUE(righe.locate(QStringLiteral("IDIMPIANTO"), secondo));
    EXPECT_FALSE(Valore(righe, "RSC").toBool());  // no generator heats
    EXPECT_FALSE(Valore(righe, "RFC").toBool());  // a later cooling plant of the zone loses it
}

TEST_F(PraticaTest, AnUnlinkedGeneratorIsFoundUntilTheNextAssociation)
{
    EXPECT_FALSE(EsisteGeneratoreNonAssociato(*pratica));  // no generator at all
    VaiA(0);
    AppendiZonaProgetto(*pratica, QStringLiteral("Zona"), false);
    VaiA(10);
    const qint64 impianto = Chiave(Albero());
    AppendiNuovoGeneratore(*pratica, QStringLiteral("Stufa"), QStringLiteral("GENERATORE A BIOMASSA"), true, false,
                           false, impianto);
    EXPECT_TRUE(EsisteGeneratoreNonAssociato(*pratica));
    EXPECT_TRUE(EsisteGeneratoreBiomassaImpianto(cartella, impianto));
    EXPECT_FALSE(EsisteGeneratoreBiomassaImpianto(cartella, impianto + 1000));
    AssociaGeneratoriZone(*pratica, false);
    EXPECT_FALSE(EsisteGeneratoreNonAssociato(*pratica));
}

class AcsLocaleTest : public PraticaTest {
protected:
    void SetUp() override
    {
        PraticaTest::SetUp();
        VaiA(10);
        impianto = Chiave(Albero());
    }
    void Generatore(const char *descrizione, const char *tipo, bool rsc, bool acs)
    {
        AppendiNuovoGeneratore(*pratica, QLatin1String(descrizione), QLatin1String(tipo), rsc, acs, false, impianto);
    }
    // The plant switches to local hot water in each zone; the deleter records its keys.
    void Attiva()
    {
        ASSERT_TRUE(Albero().locate(QStringLiteral("IDUNICO"), impianto));
        Imposta(Albero(), "ACS_LOCALEPERZONA", true);
        CambiaAcsLocalePerZona(*pratica, [this](qint64 chiave) {
            eliminati << chiave;
            db::Table &g = pratica->DBISAMTableGENERATORE;
            ASSERT_TRUE(g.locate(QStringLiteral("IDUNICO"), chiave));
            g.remove();
        });
    }
    QStringList Descrizioni()
    {
        QStringList out;
        db::Table g(db::Database::openFolder(cartella), QStringLiteral("GENERATORE"));
        g.open();
        for (g.first(); !g.eof(); g.next())
            out << QStringLiteral("%1:%2").arg(Valore(g, "DESCRIZIONE").toString()).arg(Valore(g, "SERVIZIO_ACS").toBool());
        return out;
    }
    qint64 impianto = -1;
    QList<qint64> eliminati;
    RecordedMessages messaggi;
};

TEST_F(AcsLocaleTest, OnYesHeatingGeneratorsLoseHotWaterAndTheOthersGo)
{
    Generatore("Caldaia", "CALDAIA A COMBUSTIONE STANDARD", true, true);
    Generatore("Bollitore", "BOLLITORE PER A.C.S.", false, true);
    Generatore("Solare", "SOLARE TERMICO", false, true);
    pratica->DBISAMTableGENERATORE.setFilter(QStringLiteral("IDUNICO>0"));  // the user's filter comes back
    messaggi.answer(Button::Yes);
    Attiva();
    ASSERT_EQ(messaggi.messages().size(), 1u);
    EXPECT_EQ(messaggi.messages()[0].kind, RecordedMessage::Kind::YesNo);
    EXPECT_EQ(messaggi.messages()[0].focus, Button::No);
    EXPECT_TRUE(messaggi.messages()[0].text.startsWith(QStringLiteral("Attenzione! Sono stati rilevati")));
    EXPECT_EQ(eliminati.size(), 1);
    EXPECT_EQ(Descrizioni(), (QStringList{QStringLiteral("Solare:1"), QStringLiteral("Caldaia:0")}));
    EXPECT_EQ(pratica->DBISAMTableGENERATORE.filter(), QStringLiteral("IDUNICO>0"));
    EXPECT_FALSE(pratica->DBISAMTableGENERATORE.controlsDisabled());
}

TEST_F(AcsLocaleTest, NoAnswerSolarOnlyOrSwitchingOffChangeNothing)
{
    Generatore("Solare", "SOLARE TERMICO", false, true);
    Attiva();  // only solar thermal makes hot water: nothing to ask
    EXPECT_TRUE(messaggi.messages().empty());

    Generatore("Bollitore", "BOLLITORE PER A.C.S.", false, true);
    messaggi.answer(Button::No);
    Attiva();
    EXPECT_EQ(messaggi.messages().size(), 1u);
    EXPECT_TRUE(eliminati.isEmpty());

    messaggi.clear();
    ASSERT_TRUE(Albero().locate(QStringLiteral("IDUNICO"), impianto));
    Imposta(Albero(), "ACS_LOCALEPERZONA", false);
    CambiaAcsLocalePerZona(*pratica, [this](qint64 chiave) { eliminati << chiave; });
    EXPECT_TRUE(messaggi.messages().empty());
    EXPECT_EQ(Descrizioni().size(), 2);
}

class SpostaTest : public PraticaTest {
protected:
    void SetUp() override
    {
        PraticaTest::SetUp();
        generatori = &pratica->DBISAMTableGENERATORE;
        db::Table &g = *generatori;
        for (const auto &[nome, priorita] : {std::pair{"A", 1}, std::pair{"B", 4}, std::pair{"C", 4}}) {
            g.append();
            g.field(QStringLiteral("DESCRIZIONE")).setString(QLatin1String(nome));
            g.field(QStringLiteral("PRIORITA")).setInteger(priorita);
            g.post();
            Imposta(g, "ORDINE", Valore(g, "IDUNICO"));
        }
    }
    QString Ordine()
    {
        db::Table &g = *generatori;
        QString out;
        for (g.first(); !g.eof(); g.next())
            out += Valore(g, "DESCRIZIONE").toString();
        return out;
    }
    void Vai(const char *nome) { ASSERT_TRUE(generatori->locate(QStringLiteral("DESCRIZIONE"), QLatin1String(nome))); }
    RecordedMessages messaggi;
    db::Table *generatori = nullptr;
};

TEST_F(SpostaTest, EqualPrioritiesSwapWithoutAsking)
{
    db::Table &g = *generatori;
    Vai("C");
    SpostaGeneratore(g, true);
    EXPECT_EQ(Valore(g, "DESCRIZIONE").toString(), QStringLiteral("C"));  // the moved one stays current
    EXPECT_EQ(Ordine(), QStringLiteral("ACB"));
    Vai("C");
    SpostaGeneratore(g, false);
    EXPECT_EQ(Ordine(), QStringLiteral("ABC"));
    Vai("A");
    SpostaGeneratore(g, true);  // the first one up, the last one down: nothing
    Vai("C");
    SpostaGeneratore(g, false);
    EXPECT_EQ(Ordine(), QStringLiteral("ABC"));
    EXPECT_TRUE(messaggi.messages().empty());
}

TEST_F(SpostaTest, MovingAheadOfAnEarlierPriorityAsks)
{
    db::Table &g = *generatori;
    messaggi.answer(Button::No);
    Vai("B");
    SpostaGeneratore(g, true);
    EXPECT_EQ(Ordine(), QStringLiteral("ABC"));
    messaggi.answer(Button::Yes);
    Vai("A");
    SpostaGeneratore(g, false);
    EXPECT_EQ(Ordine(), QStringLiteral("BAC"));
    EXPECT_EQ(messaggi.texts(),
              (QStringList{QStringLiteral("Il generatore precedente ha una priorità di intervento minore di quello "
                                          "selezionato, si desiderà continuare lo stesso?"),
                           QStringLiteral("Il generatore successivo ha una priorità di intervento maggiore di quello "
                                          "selezionato, si desiderà continuare lo stesso?")}));
    EXPECT_EQ(messaggi.messages()[0].focus, Button::No);
    EXPECT_FALSE(g.controlsDisabled());
}

} // namespace
