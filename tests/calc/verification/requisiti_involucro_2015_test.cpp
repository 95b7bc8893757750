/*
 * Checks which envelope rows are written for each code of works, climate zone and zone category,
 * and how the summer mass check picks the structure it reports. The transmittance function and the
 * mass and condensation function run one after the other on the same `ValoriInvolucro2015`. The
 * condensation check is reached through a replaceable function pointer, so a counting stub takes
 * its place here. The summer mass rule is also tested directly, through the structures and
 * elements of the project.
 */
#include "calc/verification/requisiti_involucro_2015.h"
#include "righe_verifiche_prova.h"

namespace {

// Its members are static because the check is installed as a plain function pointer, which carries
// no object. The state therefore outlives a test, and the counter must be set back before each
// one.
struct CondensaProva {
    static inline int chiamate = 0;
    static inline bool mantieni = false;
    static void Verifica(Pratica &, bool mantieniProgress, QString &esito)
    {
        ++chiamate;
        mantieni = mantieniProgress;
        esito = QStringLiteral("NON Verificata [STR.009]");
    }
};

} // namespace

class Involucro2015Test : public RigheVerificheTest {
protected:
    void SetUp() override
    {
        RigheVerificheTest::SetUp();
        // Keeps the function that was installed before, so that it can be put back; without that,
        // the stub would stay active for later tests in the same program.
        precedente = ImpostaVerificaCondensa(&CondensaProva::Verifica);
        CondensaProva::chiamate = 0;
        // Zone E with a design evaluation is a setting in which no row is dropped for climate or
        // evaluation type; tests change just what they examine.
        impostaDati({{"ZONACLIMA", "E"}, {"TIPOVALUTAZIONE", 1}, {"TIPOVALUTAZIONECM", 1}});
    }
    void TearDown() override
    {
        // Restores the pointer also when a test has set it to null, and does so before the base
        // class takes its own state down.
        ImpostaVerificaCondensa(precedente);
        RigheVerificheTest::TearDown();
    }
    // Returns the code of a structure that fails the summer requirement, or an empty string when
    // none does. The messages are discarded here; the test on uncomputed values passes its own
    // list.
    QString massa()
    {
        QStringList messaggi;
        return StrutturaSenzaMassaEstiva(cartella, true, messaggi);
    }
    // The structure alone does not fail: the tests add elements that carry the orientation or the
    // roof kind and refer to it by code.
    void parete(const char *codice, double uPeriodica, const char *tipologia = "PARETE")
    {
        progetto("STRUTTUREV", {{"CODICE", codice}, {"TIPOLOGIA", tipologia}, {"UPERIODICA", uPeriodica}});
    }
    void elemento(const char *codice, Valori valori)
    {
        // The row is first created with its structure code and then found again by id, so that the
        // further fields go to this element and not to an earlier one with the same code.
        const qint64 id = progetto("ELEMENTI", {{"CODICESTRUTTURA", codice}});
        db::Table e(lavoro, QStringLiteral("ELEMENTI"));
        e.open();
        ASSERT_TRUE(e.locate(QStringLiteral("IDUNICO"), id));
        imposta(e, valori);
    }
    VerificaCondensaProgetto precedente = nullptr;
};

TEST_F(Involucro2015Test, RowsByWorksCodeClimateZoneAndZoneCategories)
{
    struct Caso {
        const char *lavori, *zona;
        bool isolamentoInterno, e8, massaEstiva, omettiCondensa;
        int valutazione;
        std::vector<int> righe;
    };
    // Codes 15 and 16 lead to rows 7 and 51, codes 11, 12 and 14 to 50 and 52 where the climate
    // zone allows. Code 13 gets the condensation row alone, 17 and 18 nothing. Row 53 also needs
    // evaluation type 1, and an E8 zone leaves at most row 7.
    const Caso casi[] = {
        {"15", "E", false, false, true, false, 1, {7, 51, 53}},
        {"16", "E", false, false, true, false, 1, {7, 51, 53}},
        {"16", "E", true, false, true, false, 1, {7, 51, 53}},
        {"14", "E", false, false, true, false, 1, {50, 52, 53}},
        {"11", "C", false, false, true, false, 1, {50, 52, 53}},
        {"12", "F", false, false, true, false, 1, {50, 53}},   // no summer requirement in F
        {"14", "B", false, false, true, false, 1, {52, 53}},   // no partition limit in A and B
        {"11", "A", false, false, true, false, 1, {52, 53}},
        {"14", "E", false, false, false, false, 1, {50, 53}},  // an E6 zone or a cool province
        {"14", "E", false, true, false, false, 1, {}},         // E8 zones
        {"15", "E", false, true, false, false, 1, {7}},
        {"13", "E", false, false, true, false, 1, {53}},
        {"14", "E", false, false, true, true, 1, {50, 52, 53}},  // condensation omitted, its row kept
        {"14", "E", false, false, true, false, 2, {50, 52}},   // not a design evaluation
        {"17", "E", false, false, true, false, 1, {}},
        {"18", "E", false, false, true, false, 1, {}},
        {"5", "E", false, false, true, false, 1, {}},          // a code of the earlier rules
    };
    for (const Caso &k : casi) {
        svuota();
        // Every field that varies is written again in each round, since the project keeps what the
        // previous case stored.
        impostaDati({{"ZONACLIMA", k.zona}, {"ISOLAMENTOINTERNO", k.isolamentoInterno}, {"TIPOVALUTAZIONE", k.valutazione}});
        ValoriInvolucro2015 v;
        v.tipoIntervento = QLatin1String(k.lavori);
        v.zonaE8 = k.e8;
        v.massaEstiva = k.massaEstiva;
        v.riferimentoLegge = QStringLiteral("(DPR 59/2009, art. 4, c. 18)");
        v.omettiCondensa = k.omettiCondensa;
        VerificaTrasmittanze2015(*pratica, verifiche(), v);
        VerificaMassaECondensa2015(*pratica, verifiche(), v);
        const std::string nome = std::string(k.lavori) + " " + k.zona;
        EXPECT_EQ(ordini(), k.righe) << nome;
        // The internal-insulation case swaps one marker for the other, so exactly one of `ulim30`
        // and `ulim` is set, and the text shows the 30 % increase.
        if (const auto r7 = riga(7)) {
            EXPECT_EQ(r7->ulim30, k.isolamentoInterno) << nome;
            EXPECT_EQ(r7->ulim, !k.isolamentoInterno) << nome;
            EXPECT_EQ(r7->descrizione.endsWith(QLatin1String(" Ulim +30%")), k.isolamentoInterno) << nome;
            EXPECT_EQ(r7->esito, QStringLiteral("VERIFICATO")) << nome;  // no element to fail
        }
        if (const auto r50 = riga(50))
            EXPECT_TRUE(r50->divisori && r50->tipo == QLatin1String("U lim")) << nome;
        if (const auto r51 = riga(51))
            EXPECT_TRUE(r51->gglsh && r51->tipo == QLatin1String("ggl+sh lim")) << nome;
        if (const auto r52 = riga(52)) {
            EXPECT_EQ(r52->esito, QStringLiteral("VERIFICATA")) << nome;
            EXPECT_EQ(r52->descrizione, QStringLiteral("Massa superficiale o trasmittanza periodica (DPR 59/2009, art. 4, c. 18)"));
        }
        // These rows carry a verdict and no figures: limit and value stay 0 and the unit stays
        // empty.
        for (const Riga &r : righe())
            EXPECT_TRUE(r.visibile && r.limite == 0 && r.calcolato == 0 && r.unita.isEmpty()) << nome;
    }
}

TEST_F(Involucro2015Test, CondensationRowCarriesTheCheckOutcome)
{
    ValoriInvolucro2015 v;
    v.tipoIntervento = QStringLiteral("15");
    // This flag reaches the condensation check as its `mantieniProgress` argument, which the stub
    // records.
    v.misureMiglioramento = true;
    VerificaMassaECondensa2015(*pratica, verifiche(), v);
    EXPECT_EQ(CondensaProva::chiamate, 1);
    EXPECT_TRUE(CondensaProva::mantieni);
    const auto r = riga(53, "Cond");
    ASSERT_TRUE(r);
    // The text that the check writes into its output argument goes into the row unchanged, failing
    // structure included.
    EXPECT_EQ(r->esito, QStringLiteral("NON Verificata [STR.009]"));
    EXPECT_EQ(r->descrizione, QStringLiteral("Verifica condense interstiziali e superficiali"));

    // omitted for speed (the checks on screen): not run, and its row says how to run it
    svuota();
    v.omettiCondensa = true;
    VerificaMassaECondensa2015(*pratica, verifiche(), v);
    // The count is still 1 from the first run, which proves that the omitted check was not called.
    EXPECT_EQ(CondensaProva::chiamate, 1);
    ASSERT_TRUE(riga(53, "Cond"));
    EXPECT_EQ(riga(53)->esito, QStringLiteral("omessa a video: premere \"Calcola\""));
    EXPECT_EQ(riga(53)->descrizione, QStringLiteral("Verifica condense interstiziali e superficiali"));
    v.omettiCondensa = false;

    // a check that cannot run does not pass
    svuota();
    // With no function installed the row is still written, with a negative verdict, so a missing
    // check cannot be read as a pass.
    ImpostaVerificaCondensa(nullptr);
    VerificaMassaECondensa2015(*pratica, verifiche(), v);
    EXPECT_EQ(riga(53)->esito, QStringLiteral("NON Verificata"));
}

TEST_F(Involucro2015Test, WallsFailAbove012OnlyWhenTheyFaceTheSun)
{
    // The comparison is strict: 0.12 passes facing south and 0.121 is the first value here that
    // can fail.
    parete("STR.001", 0.12);
    elemento("STR.001", {{"ORIENTAMENTO", "Sud"}});
    EXPECT_EQ(massa(), QString());  // 0.12 itself is allowed
    parete("STR.002", 0.121);
    // Three northern orientations and the internal wall are exempt, so four elements above the
    // limit still give no failure.
    for (const char *nord : {"Nord", "Nord Est", "Nord Ovest", "Parete Interna"})
        elemento("STR.002", {{"ORIENTAMENTO", nord}});
    // The internal-wall flag wins over an eastern orientation that would otherwise count.
    elemento("STR.002", {{"ORIENTAMENTO", "Est"}, {"PARETEINTERNA", true}});
    EXPECT_EQ(massa(), QString());
    // One exposed element is enough to fail the structure, whatever its other elements are.
    elemento("STR.002", {{"ORIENTAMENTO", "Ovest"}});
    EXPECT_EQ(massa(), QStringLiteral("STR.002"));

    // enough surface mass, or not a wall or parapet: no requirement
    db::Table s(lavoro, QStringLiteral("STRUTTUREV"));
    s.open();
    ASSERT_TRUE(s.locate(QStringLiteral("CODICE"), QStringLiteral("STR.002")));
    // The mass flag exempts the wall although its periodic transmittance and its western element
    // are unchanged. Below, the lower-case "parapetto" shows that the type is matched without
    // regard to case.
    imposta(s, {{"MASSAVERIFICATA", true}});
    EXPECT_EQ(massa(), QString());
    imposta(s, {{"MASSAVERIFICATA", false}, {"TIPOLOGIA", "SOLAIO"}});
    EXPECT_EQ(massa(), QString());
    imposta(s, {{"TIPOLOGIA", "parapetto"}});
    EXPECT_EQ(massa(), QStringLiteral("STR.002"));
}

TEST_F(Involucro2015Test, RoofsByTheKindOfEveryElement)
{
    // The roof limit is 0.2, so 0.25 makes this structure a candidate. Its kind 5 element does not
    // fail it; the kind 1 element added next, with the same figures, does.
    progetto("STRUTTUREH", {{"CODICE", "STR.010"}, {"UPERIODICA", 0.25}, {"UPERIODICAINV", 0.1}});
    elemento("STR.010", {{"TIPOSOLAIO", "5"}, {"UPERIODICA", 0.25}, {"UPERIODICAINV", 0.1}});
    EXPECT_EQ(massa(), QString());
    elemento("STR.010", {{"TIPOSOLAIO", "1"}, {"UPERIODICA", 0.25}, {"UPERIODICAINV", 0.1}});
    EXPECT_EQ(massa(), QStringLiteral("STR.010"));

    // the reverse direction counts for every kind but 5; a roof not above 0.2 either way is no candidate
    progetto("STRUTTUREH", {{"CODICE", "STR.011"}, {"UPERIODICA", 0.1}, {"UPERIODICAINV", 0.3}});
    elemento("STR.011", {{"TIPOSOLAIO", "5"}, {"UPERIODICAINV", 0.3}});
    // At exactly 0.2 both ways the structure is dropped before its elements are looked at, so the
    // 0.3 of its kind 2 element has no effect.
    progetto("STRUTTUREH", {{"CODICE", "STR.012"}, {"UPERIODICA", 0.2}, {"UPERIODICAINV", 0.2}});
    elemento("STR.012", {{"TIPOSOLAIO", "2"}, {"UPERIODICAINV", 0.3}});
    EXPECT_EQ(massa(), QStringLiteral("STR.010"));
    elemento("STR.011", {{"TIPOSOLAIO", "2"}, {"UPERIODICAINV", 0.3}});
    EXPECT_EQ(massa(), QStringLiteral("STR.011"));  // the last failing structure

    // a failing wall comes before the floors and roofs
    parete("STR.001", 0.5);
    elemento("STR.001", {{"ORIENTAMENTO", "Sud"}});
    // Each failure replaces the previous one and walls are examined first, so the roof's code is
    // the one returned although STR.001 fails too.
    EXPECT_EQ(massa(), QStringLiteral("STR.011"));
}

TEST_F(Involucro2015Test, PeriodicTransmittanceNotComputedAndOmittedCheck)
{
    parete("STR.001", 0.0);
    progetto("STRUTTUREH", {{"CODICE", "STR.010"}, {"UPERIODICA", 0.0}});
    QStringList messaggi;
    StrutturaSenzaMassaEstiva(cartella, true, messaggi);
    // A periodic transmittance of 0 means not computed, and the message lists the wall. The roof
    // with the same 0 is not named.
    EXPECT_EQ(messaggi, QStringList{QStringLiteral("Impossibile calcolare la U periodica per alcune strutture, verificare "
                                                   "il calore specifico dei materiali [STR.001]")});
    messaggi.clear();
    StrutturaSenzaMassaEstiva(cartella, false, messaggi);  // simplified evaluation: no periodic U
    EXPECT_TRUE(messaggi.isEmpty());

    ValoriInvolucro2015 v;
    v.tipoIntervento = QStringLiteral("11");
    v.massaEstiva = true;
    v.riferimentoLegge = QStringLiteral("(DPR 59/2009, art. 4, c. 18)");
    v.omettiCondensa = true;
    VerificaMassaECondensa2015(*pratica, verifiche(), v);
    // The message about the uncomputed wall comes back in `datiMancanti` and does not turn the
    // verdict negative, since 0 is not above 0.12.
    ASSERT_EQ(v.datiMancanti.size(), 1);
    EXPECT_EQ(riga(52, "Ms")->esito, QStringLiteral("VERIFICATA"));

    svuota();
    // Emptied by hand, so that an empty list after the next run shows that the omitted check did
    // not look at the structures; the wall at 0 is still there.
    v.datiMancanti.clear();
    impostaDati({{"OMETTIVERIFICAMS", true}});
    VerificaMassaECondensa2015(*pratica, verifiche(), v);
    EXPECT_TRUE(v.datiMancanti.isEmpty());
    EXPECT_EQ(riga(52)->descrizione,
              QStringLiteral("Massa superficiale e trasmittanza periodica omessa ai sensi (DPR 59/2009, art. 4, c. 18)"));
    EXPECT_EQ(riga(52)->esito, QStringLiteral("VERIFICATA"));
}
