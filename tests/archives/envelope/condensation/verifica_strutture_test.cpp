/*
 * Runs the condensation check over a whole project and looks at its single verdict, at the
 * progress shown and at what remains afterwards. The fixture fills the tables on disk with one
 * wall that stays dry, each test adds structures and elements, and a Pratica pointed at the same
 * folder is handed to VerificaCondensaStrutture. The later tests install Avanzamento before the
 * check, so that the shared progress window is a recorder, and then verify that the window and the
 * in-memory table are gone, or that the window is kept when asked for.
 */
#include "archives/envelope/condensation/verifica_condensa.h"
#include "../pratica_condensa.h"

#include "common/calculation_progress.h"
#include "platform/db/error.h"
#include "project/document/pratica.h"

#include <functional>

namespace {

// The lines the calculation window shows (a recorder of its own: the program has two classes
// of the recorders' name in different libraries).
struct Avanzamento {
    // Writes into the enclosing recorder rather than into itself, so the lines can still be read
    // after the check has closed and destroyed the window.
    struct Finestra : ProgressoCalcolo {
        explicit Finestra(Avanzamento &a) : a(a) {}
        void mostra() override {}
        void impostaLavoro(const QString &t) override { a.lavori << t; }
        // An empty list gives index -1, for which value returns an empty string instead of
        // failing.
        QString lavoro() const override { return a.lavori.value(a.lavori.size() - 1); }
        void impostaPasso(const QString &riga, int, int) override { a.righe << riga; }
        void elaboraMessaggi() override {}
        Avanzamento &a;
    };
    // Installing the creator returns the previous one, kept for the destructor. The lambda holds
    // this object's address, so the object must stay in place while the creator is installed.
    Avanzamento() : precedente(ImpostaCreatoreProgressBar([this] { return std::make_unique<Finestra>(*this); })) {}
    ~Avanzamento()
    {
        // The window goes first because it refers to this recorder; only then is the former
        // creator put back. This also closes a window that a test has deliberately left open.
        ChiudiProgressBar();
        ImpostaCreatoreProgressBar(std::move(precedente));
    }
    QStringList lavori, righe;
    CreatoreProgressBar precedente;
};

// A cold, damp climate all year: an insulated wall with its vapour barrier outside never
// dries; the same wall with the barrier inside never condenses.
class VerificaStruttureTest : public PraticaCondensa {
protected:
    void SetUp() override
    {
        PraticaCondensa::SetUp();
        std::array<double, 12> te, ue;
        te.fill(-2);
        ue.fill(85);
        impostaEsterno(te, ue);
        materiale("MAT.001", 0.04, 20);
        materiale("MAT.002", 1.0, 1000);
        struttura(strutture, strati, "STR.001", {{"MAT.002", 20}, {"MAT.001", 100}}, 0.37);
    }

    void parete(const char *codice, const char *tipologia = "")
    {
        struttura(strutture, strati, codice, {{"MAT.001", 100}, {"MAT.002", 20}}, 0.37, tipologia);
    }
    // Insulation first, barrier last. Below the zone the first layer is the inner one and the
    // floor stays wet; above it the order is reversed, the barrier comes to the warm side and the
    // floor is dry.
    void solaio(const char *codice)
    {
        struttura(struttureH, stratiH, codice, {{"MAT.001", 100}, {"MAT.002", 20}}, 0.37);
    }

    QString verifica()
    {
        Pratica pratica(QStringLiteral("PraticaForm1"));
        // The project reads its tables from the fixture's folder, so what the test has just
        // written is what gets checked.
        pratica.cArchivioPath = dir.path();
        QString risultato;
        VerificaCondensaStrutture(pratica, false, risultato);
        EXPECT_FALSE(pratica.lProgressBarVisibile);
        return risultato;
    }
};

TEST_F(VerificaStruttureTest, EsitoDelProgetto)
{
    struct Caso {
        const char *nome;
        std::function<void()> prepara;
        const char *atteso;
    };
    // A structure can fail the project only when an element uses it and is neither excluded nor
    // internal; doors are passed over too. With two failing walls, STR.002 is named although
    // STR.003 was given to an element first, so the order of the structures decides and not that
    // of the elements.
    const Caso casi[] = {
        {"solo pareti che non condensano", [this] { elemento(3, "STR.001"); }, "VERIFICATA"},
        {"parete che non asciuga",
         [this] { elemento(3, "STR.001"); parete("STR.002"); elemento(3, "STR.002"); },
         "NON Verificata [STR.002]"},
        {"condensa superficiale",
         [this] {
             // the dry layout with a poor transmittance: fRsi 1 - 0.25 × 5 < 0
             struttura(strutture, strati, "STR.002", {{"MAT.002", 20}, {"MAT.001", 100}}, 5);
             // A surface failure alone is enough: this wall has the barrier inside and no
             // interstitial condensation.
             elemento(3, "STR.002");
         },
         "NON Verificata [STR.002]"},
        {"solo la prima nominata",
         [this] { parete("STR.002"); parete("STR.003"); elemento(3, "STR.003"); elemento(3, "STR.002"); },
         "NON Verificata [STR.002]"},
        {"esclusa dalle verifiche", [this] { parete("STR.002"); elemento(3, "STR.002", true); }, "VERIFICATA"},
        {"parete interna",
         [this] { parete("STR.002"); elemento(3, "STR.002", false, "", true); }, "VERIFICATA"},
        {"porta", [this] { parete("STR.002", "Porta"); elemento(3, "STR.002"); }, "VERIFICATA"},
        {"usata da nessun elemento", [this] { parete("STR.002"); }, "VERIFICATA"},
        {"solaio inferiore", [this] { solaio("SOL.001"); elemento(4, "SOL.001", false, "1"); },
         "NON Verificata [SOL.001]"},
        {"solaio sopra e sotto la zona: conta la seconda prova",
         [this] { solaio("SOL.001"); elemento(4, "SOL.001", false, "1"); elemento(4, "SOL.001", false, "2"); },
         "NON Verificata [SOL.001]"},
        {"solaio solo sopra la zona: barriera dal lato caldo",
         [this] { solaio("SOL.001"); elemento(4, "SOL.001", false, "2"); }, "VERIFICATA"},
        {"solaio non usato", [this] { solaio("SOL.001"); elemento(3, "STR.001"); }, "VERIFICATA"},
        {"solaio interno alla zona", [this] { solaio("SOL.001"); elemento(4, "SOL.001", false, "5"); },
         "VERIFICATA"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // The cases share one fixture, so whatever the previous case added has to go before the
        // next one is prepared.
        for (db::Table *t : {&elementi, &stratiH, &struttureH})
            db->emptyTable(t->tableName());
        strutture.first();
        // Removes from the end until one record is left, which keeps STR.001, the wall created
        // first by SetUp, for the cases that use it.
        while (strutture.recordCount() > 1) {
            strutture.last();
            strutture.remove();
        }
        // The tables were emptied through the database, by name, while these objects were open;
        // refreshing makes them see the new contents.
        for (db::Table *t : {&elementi, &stratiH, &struttureH, &strutture})
            t->refresh();
        c.prepara();
        EXPECT_EQ(verifica(), c.atteso);
    }
}

TEST_F(VerificaStruttureTest, AvanzamentoPerStrutturaEFinestraChiusa)
{
    parete("STR.002", "Porta");
    elemento(3, "STR.001");
    Avanzamento progresso;
    EXPECT_EQ(verifica(), "VERIFICATA");
    EXPECT_EQ(progresso.lavori, (QStringList{"Calcolo condensa strutture opache verticali",
                                               "Calcolo condensa strutture opache orizzontali"}));
    // Progress counts the structures in the archive, not those checked: STR.002 is a door that no
    // element uses and still takes a step. The horizontal pass announces itself but has no
    // structure to list.
    EXPECT_EQ(progresso.righe, (QStringList{"Struttura 1 di 2", "Struttura 2 di 2"}));
    EXPECT_EQ(ProgressBarCondivisa(), nullptr);
    EXPECT_FALSE(db::Database::memory()->tableExists("CONDENSEANNUALI"));
}

TEST_F(VerificaStruttureTest, UnErroreLasciaPulito)
{
    elemento(3, "STR.001");
    // a document of an older layout, without the outside humidity of January
    std::vector<db::FieldDef> campi = db->fieldDefs("DATI");
    std::erase_if(campi, [](const db::FieldDef &f) { return f.name == "GLASER_UMIDITAEXT_GEN"; });
    // The table is closed before its layout is replaced. Without the field the check fails once it
    // is under way, which is what tests the clean-up: table, window and visibility flag must all
    // be released although an exception passes through.
    dati.close();
    db->restructure("DATI", campi);
    Avanzamento progresso;
    Pratica pratica(QStringLiteral("PraticaForm1"));
    pratica.cArchivioPath = dir.path();
    QString risultato;
    EXPECT_THROW(VerificaCondensaStrutture(pratica, false, risultato), db::Error);
    EXPECT_FALSE(db::Database::memory()->tableExists("CONDENSEANNUALI"));
    EXPECT_EQ(ProgressBarCondivisa(), nullptr);
    EXPECT_FALSE(pratica.lProgressBarVisibile);
}

TEST_F(VerificaStruttureTest, FinestraTenutaApertaPerChiLaChiede)
{
    elemento(3, "STR.001");
    Avanzamento progresso;
    Pratica pratica(QStringLiteral("PraticaForm1"));
    pratica.cArchivioPath = dir.path();
    QString risultato;
    VerificaCondensaStrutture(pratica, true, risultato);
    EXPECT_EQ(risultato, "VERIFICATA");
    ASSERT_NE(ProgressBarCondivisa(), nullptr);
    // The flag goes with the request to keep the window, which then outlives the call; comparing
    // pointers after the second check shows that no new window was made.
    EXPECT_TRUE(ProgressBarCondivisa()->lNeverCloseForm);
    EXPECT_TRUE(pratica.lProgressBarVisibile);
    // a second check inside the same operation uses that window
    ProgressoCalcolo *aperta = ProgressBarCondivisa();
    VerificaCondensaStrutture(pratica, true, risultato);
    EXPECT_EQ(ProgressBarCondivisa(), aperta);
}

} // namespace
