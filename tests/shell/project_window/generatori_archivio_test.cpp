// Generators of the sample house taken from the generator archive through the tree's menu,
// and the solar and photovoltaic generators of the tree, placed by their priority.

#include "../shell_fixture.h"

#include "archives/generators/ui/calcola_eta_gn_pdc_form.h"
#include "archives/generators/ui/tabella_generatori_form.h"
#include "platform/ui/db_tree_list.h"
#include "platform/ui/popup_menu.h"
#include "project/schema/archivi.h"
#include "support/dialogo_modale.h"

#include <QAction>
#include <QDate>
#include <QPushButton>
#include <tuple>

namespace {

class GeneratoriArchivioTest : public EsempioApertoTest {
protected:
    db::Table &Albero() { return finestra->pratica.DBISAMTableEDIFICIO; }
    db::Table &Generatore() { return finestra->pratica.DBISAMTableGENERATORE; }
    // A generator of the shared archive.
    qint64 InArchivio(const char *descrizione, const char *tipo, const char *combustibile)
    {
        db::Table g(db::Database::openFolder(schema::PercorsoArchivi(percorso("archivi"))), QStringLiteral("GENERATORI"));
        g.open();
        g.append();
        for (const auto &[campo, valore] : {std::pair<const char *, QVariant>{"PADRE", 0}, {"TIPO", 1},
                                            {"DESCRIZIONE", descrizione}, {"TIPOGENERATORE", tipo},
                                            {"COMBUSTIBILE", combustibile}, {"FC_EPNR", 1.0}, {"FC_EPR", 0.0}})
            g.field(QLatin1String(campo)).setValue(valore);
        g.post();
        return g.field(QStringLiteral("IDUNICO")).asInteger();
    }
    void Scegli(int tipo)
    {
        ASSERT_TRUE(Albero().locate(QStringLiteral("TIPO"), tipo));
        finestra->cxDBTreeListSTRUCT->focusKey(Albero().field(QStringLiteral("IDUNICO")).asInteger());
    }
    QAction *Voce(const QString &testo)
    {
        for (QAction *a : finestra->PopupMenuSTRUTTURAEDIFICIO->findChildren<QAction *>())
            if (a->text() == testo)
                return a;
        return nullptr;
    }
    // "Da archivio ..." on the current row, picking the archive generator.
    void DaArchivio(qint64 id)
    {
        QuandoAppare<TTabellaGeneratoriForm>([id](TTabellaGeneratoriForm &f) {
            f.cxDBTreeListGENERATORI->focusKey(id);
            f.ButtonSELEZIONA->click();
        });
        emit finestra->PopupMenuSTRUTTURAEDIFICIO->aboutToShow();
        QAction *a = Voce(QStringLiteral("Da archivio ..."));
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isEnabled());
        a->trigger();
    }
    void ImpostaData(const QDate &data)
    {
        db::Table &dati = finestra->pratica.DBISAMTableDATI;
        dati.edit();
        dati.field(QStringLiteral("DATAAPPLICAZIONE")).setDate(data);
        dati.post();
        messaggi.clear();
    }
};

TEST_F(GeneratoriArchivioTest, AnArchiveGeneratorGoesToThePlantOfTheRowItWasAddedOn)
{
    ImpostaData(QDate(2016, 1, 1));
    const qint64 pompa = InArchivio("Pompa di calore aria-acqua", "POMPA DI CALORE", "Elettricità");
    for (const int riga : {11, 10}) {
        SCOPED_TRACE(riga);
        Scegli(riga);
        const qint64 impianto = riga == 10 ? Albero().field(QStringLiteral("IDUNICO")).asInteger()
                                           : Albero().field(QStringLiteral("PADRE")).asInteger();
        const int prima = Albero().recordCount();
        DaArchivio(pompa);
        EXPECT_EQ(Albero().recordCount(), prima + 1);
        EXPECT_EQ(Albero().field(QStringLiteral("TIPO")).asInteger(), 11);
        EXPECT_EQ(Albero().field(QStringLiteral("PADRE")).asInteger(), impianto);
        EXPECT_EQ(Albero().field(QStringLiteral("DESCRIZIONEBREVE")).asString(), QStringLiteral("Pompa di calore aria-acqua"));
        EXPECT_EQ(Generatore().field(QStringLiteral("IDUNICO")).asInteger(),
                  Albero().field(QStringLiteral("IDGENERATORE")).asInteger());
        EXPECT_EQ(Generatore().field(QStringLiteral("IDIMPIANTO")).asInteger(), impianto);
        EXPECT_EQ(Generatore().field(QStringLiteral("TIPOGENERATORE")).asString(), QStringLiteral("POMPA DI CALORE"));
        EXPECT_EQ(Generatore().field(QStringLiteral("PRIORITA")).asInteger(), 4);
        EXPECT_DOUBLE_EQ(Generatore().field(QStringLiteral("FC_EPNR")).asDouble(), 1.95) << "the carrier's factors";
    }
}

TEST_F(GeneratoriArchivioTest, ABiomassGeneratorTakesTheOldFactorsBefore2015AndItsCarriersFrom)
{
    const qint64 stufa = InArchivio("Stufa a pellet", "GENERATORE A BIOMASSA", "Pellets");
    for (const auto &[data, nonRinnovabile, rinnovabile] :
         {std::tuple{QDate(2015, 9, 30), 0.3, 0.7}, std::tuple{QDate(2015, 10, 1), 0.2, 0.8}}) {
        SCOPED_TRACE(data.toString().toStdString());
        ImpostaData(data);
        Scegli(10);
        DaArchivio(stufa);
        EXPECT_EQ(Generatore().field(QStringLiteral("DESCRIZIONE")).asString(), QStringLiteral("Stufa a pellet"));
        EXPECT_DOUBLE_EQ(Generatore().field(QStringLiteral("FC_EPNR")).asDouble(), nonRinnovabile);
        EXPECT_DOUBLE_EQ(Generatore().field(QStringLiteral("FC_EPR")).asDouble(), rinnovabile);
    }
}

TEST_F(GeneratoriArchivioTest, ThePageTakesTheGeneratorFromTheArchiveAndOpensItsPerformance)
{
    const qint64 pompa = InArchivio("Pompa di calore geotermica", "POMPA DI CALORE", "Elettricità");
    Scegli(11);
    const qint64 id = Generatore().field(QStringLiteral("IDUNICO")).asInteger();
    auto *preleva = finestra->findChild<QPushButton *>(QStringLiteral("SpeedButtonPRELEVAGENERATORE"));
    auto *prestazioni = finestra->findChild<QPushButton *>(QStringLiteral("SpeedButtonCalcolaEtaGNPdC"));
    ASSERT_NE(preleva, nullptr);
    ASSERT_NE(prestazioni, nullptr);
    QuandoAppare<TTabellaGeneratoriForm>([pompa](TTabellaGeneratoriForm &f) {
        f.cxDBTreeListGENERATORI->focusKey(pompa);
        f.ButtonSELEZIONA->click();
    });
    preleva->click();
    EXPECT_EQ(Generatore().field(QStringLiteral("IDUNICO")).asInteger(), id) << "the same generator, replaced";
    EXPECT_EQ(Generatore().field(QStringLiteral("DESCRIZIONE")).asString(), QStringLiteral("Pompa di calore geotermica"));
    EXPECT_TRUE(messaggi.texts().isEmpty()) << "a new generator's data are replaced without a question";
    bool aperta = false;
    QuandoAppare<TCalcolaEtaGNPdCForm>([&aperta](TCalcolaEtaGNPdCForm &f) {
        aperta = f.windowTitle() == QLatin1String("Prestazioni Pompa di Calore");
        f.ButtonANNULLA->click();
    });
    prestazioni->click();
    EXPECT_TRUE(aperta);
}

TEST_F(GeneratoriArchivioTest, SolarAndPhotovoltaicGeneratorsArePlacedByTheirPriority)
{
    for (const auto &[testo, tipo, priorita] : {std::tuple{"Nuovo Solare Termico", "SOLARE TERMICO", 1},
                                                std::tuple{"Nuovo Fotovoltaico", "FOTOVOLTAICO", -1}}) {
        SCOPED_TRACE(testo);
        Scegli(10);
        emit finestra->PopupMenuSTRUTTURAEDIFICIO->aboutToShow();
        QAction *a = Voce(QLatin1String(testo));
        ASSERT_NE(a, nullptr);
        a->trigger();
        EXPECT_TRUE(messaggi.texts().isEmpty()) << messaggi.texts().join(QLatin1Char('|')).toStdString();
        db::Table &g = Generatore();
        EXPECT_EQ(g.field(QStringLiteral("TIPOGENERATORE")).asString(), QLatin1String(tipo));
        EXPECT_EQ(g.field(QStringLiteral("PRIORITA")).asInteger(), priorita);
        const qint64 ordine = g.field(QStringLiteral("ORDINE")).asInteger();
        const qint64 id = g.field(QStringLiteral("IDUNICO")).asInteger();
        // every generator of the plant that ranks after it comes after it
        for (g.first(); !g.eof(); g.next())
            if (g.field(QStringLiteral("IDUNICO")).asInteger() != id && g.field(QStringLiteral("PRIORITA")).asInteger() > priorita)
                EXPECT_GT(g.field(QStringLiteral("ORDINE")).asInteger(), ordine);
        g.locate(QStringLiteral("IDUNICO"), id);
    }
}

} // namespace
