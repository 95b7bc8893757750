// "Calcola rendimento di generazione" on the generator page of the sample: the dialog of the
// generator's method opens, and only an efficiency confirmed on the tables page reaches ETAGN.

#include "../shell_fixture.h"

#include "archives/generators/ui/calcola_eta_gn_biomasse_form.h"
#include "archives/generators/ui/calcola_eta_gn_form.h"
#include "platform/ui/db_tree_list.h"
#include "support/dialogo_modale.h"

#include <QPushButton>
#include <QStackedWidget>

namespace {

// Presses the efficiency button on a boiler's page and checks which dialog opens and what ETAGN
// holds once it closes. Each test writes the generator's fields, registers what to do with the
// dialog when it appears, then clicks. The registration must come first, because the click returns
// only after the modal dialog has closed.
class RendimentoGenerazioneTest : public EsempioApertoTest {
protected:
    void SetUp() override
    {
        EsempioApertoTest::SetUp();
        db::Table &albero = finestra->pratica.DBISAMTableEDIFICIO;
        ASSERT_TRUE(albero.locate(QStringLiteral("DESCRIZIONEBREVE"), QStringLiteral("Caldaia murale a condensazione")));
        finestra->cxDBTreeListSTRUCT->focusKey(albero.field(QStringLiteral("IDUNICO")).asInteger());
        pulsante = finestra->findChild<QPushButton *>(QStringLiteral("SpeedButtonCalcolaEtaGN"));
        ASSERT_NE(pulsante, nullptr);
    }
    void imposta(std::initializer_list<std::pair<const char *, QVariant>> valori)
    {
        // One field at a time, as the page's controls write them: a change handler of the page
        // may post the row.
        db::Table &g = Generatore();
        // The editing state is tested again before each write and each post, since a handler may
        // have posted the row in between.
        for (const auto &[campo, v] : valori) {
            if (!g.editing())
                g.edit();
            g.field(QLatin1String(campo)).setValue(v);
            if (g.editing())
                g.post();
        }
    }
    db::Table &Generatore() { return finestra->pratica.DBISAMTableGENERATORE; }
    double etagn() { return Generatore().field(QStringLiteral("ETAGN")).asDouble(); }
    QPushButton *pulsante = nullptr;
};

TEST_F(RendimentoGenerazioneTest, TheTablesEfficiencyBecomesEtagnOnlyOnOk)
{
    imposta({{"METODO_ETAGN", 1}, {"ETAGN", 0.9}, {"P23TIPO", 6}, {"P23DIFFERENZAACQUAFUMI", 1},
             {"P23TEMPMESEFREDDO", 4}, {"P23GENERATOREMONOSTADIO", true}, {"P23ESTERNO", true}});
    ASSERT_TRUE(pulsante->isEnabled());
    QuandoAppare<TCalcolaEtaGNForm>([](TCalcolaEtaGNForm &f) { f.ButtonANNULLA->click(); });
    pulsante->click();
    // Cancelling leaves the 0.9 typed beforehand, a value unlike the 0.93 of the tables, so a
    // write would be noticed.
    EXPECT_DOUBLE_EQ(etagn(), 0.9);
    QuandoAppare<TCalcolaEtaGNForm>([](TCalcolaEtaGNForm &f) {
        EXPECT_EQ(f.PageControl->currentIndex(), 0);
        f.ButtonOK->click();
    });
    pulsante->click();
    EXPECT_DOUBLE_EQ(etagn(), 0.93);
}

TEST_F(RendimentoGenerazioneTest, AppendixMethodsOpenTheirPageAndKeepEtagn)
{
    // Pairs of method and expected page index: method 3 opens page 1, method 4 page 2.
    for (const auto [metodo, pagina] : {std::pair{3, 1}, std::pair{4, 2}}) {
        imposta({{"METODO_ETAGN", metodo}, {"ETAGN", 0.9}});
        // No page has index -1, so a dialog that never appeared fails the comparison.
        int vista = -1;
        QuandoAppare<TCalcolaEtaGNForm>([&vista](TCalcolaEtaGNForm &f) {
            vista = f.PageControl->currentIndex();
            f.ButtonOK->click();
        });
        pulsante->click();
        EXPECT_EQ(vista, pagina) << metodo;
        // Unlike on the tables page, OK here leaves ETAGN as it was.
        EXPECT_DOUBLE_EQ(etagn(), 0.9) << metodo;
    }
}

TEST_F(RendimentoGenerazioneTest, ABiomassGeneratorOpensItsOwnDialog)
{
    // The type is written in a call of its own, ahead of the fields of the biomass method.
    imposta({{"TIPOGENERATORE", "GENERATORE A BIOMASSA"}});
    imposta({{"METODO_ETAGN", 1}, {"METODO_BM", 1}, {"BM_TIPOBIOMASSA", "3"}, {"BM_RAPPORTOPOTENZA", "3"}, {"BM_ESTERNO", true},
             {"BM_SERBATOIOINERZIALE", false}, {"BM_VALOREDICHIARATO", false}});
    ASSERT_TRUE(pulsante->isEnabled());
    QuandoAppare<TCalcolaEtaGNBiomasseForm>([](TCalcolaEtaGNBiomasseForm &f) { f.ButtonOK->click(); });
    pulsante->click();
    EXPECT_DOUBLE_EQ(etagn(), 0.71);
    QuandoAppare<TCalcolaEtaGNBiomasseForm>([](TCalcolaEtaGNBiomasseForm &f) { f.ButtonANNULLA->click(); });
    // An input of the method changes before the dialog is cancelled; ETAGN must keep the 0.71
    // confirmed earlier.
    imposta({{"BM_ESTERNO", false}});
    pulsante->click();
    EXPECT_DOUBLE_EQ(etagn(), 0.71);
}

} // namespace
