// The two scoring windows, offscreen, on a project whose legal checks each test writes: the
// question on the real EPi at every opening and every "Preleva dati", "Preleva dati" refused,
// the indicators recomputed as soon as their inputs are typed or ticked (not assessed when a
// divisor is 0), an empty table given its record, the unit labels of a building measured per m³, the
// hot-water primary energy by its formula once its factor changes, the handlers and the cursor
// back after a failed draw, the print, and the registration at start-up.

#include "analysis/ui/stampa_protocolli_form.h"

#include "analysis/ui/finestre_analisi.h"
#include "common/recorded_messages.h"
#include "platform/db/database.h"
#include "platform/ui/db_check_box.h"
#include "platform/ui/db_line_edit.h"
#include "project/document/uscite_pratica.h"
#include "support/poppler.h"
#include "support/protocollo_prova.h"
#include "support/qt_applicazione.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <optional>

namespace {

const QString kConfermaPreleva =
    QStringLiteral("Attenzione! I dati eventualmente modificati verranno sovrascritti. Proseguire?");
const QString kDomandaReale = QStringLiteral("Nelle verifiche di legge EPi è stato posto uguale ad EPi Limite.\r\n"
                                             "Utilizzare nella stampa dell'attestato il valore reale di EPi così "
                                             "come calcolato?");

class StampaProtocolliFormTest : public testing::Test {
protected:
    static void SetUpTestSuite() { AvviaApplicazioneDiTest<QApplication>("analysis_ui_tests"); }

    // Types the text into the field's editor and leaves it.
    static void Digita(FinestraProtocollo &f, const char *campo, const QString &testo)
    {
        auto *e = qobject_cast<ui::DbLineEdit *>(f.Editore(QLatin1String(campo)));
        ASSERT_NE(e, nullptr) << campo;
        e->setText(testo);
        e->setModified(true);
        e->commit();
    }
    static double Valore(FinestraProtocollo &f, const char *campo)
    {
        return f.DBISAMTable.field(QLatin1String(campo)).asDouble();
    }
    static QString Unita(FinestraProtocollo &f, const char *campo)
    {
        return f.EtichettaUnita(QLatin1String(campo))->text();
    }
};

TEST_F(StampaProtocolliFormTest, ItacaTakesEPiWithoutAskingWhenTheChecksHaveNoRealRow)
{
    ProtocolloProva prova(QStringLiteral("PraticaFinestraITACA"));
    prova.Verifica(QStringLiteral("EPi"), 80, 70);
    RecordedMessages messaggi;
    TStampaProtocolloITACAForm f(*prova.pratica);
    f.show();
    EXPECT_EQ(messaggi.texts(), QStringList{});
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Prospetto riassuntivo Protocollo ITACA "));
    EXPECT_EQ(Valore(f, "EPI"), 80);
    EXPECT_EQ(Valore(f, "EPILIM"), 70);
    EXPECT_EQ(f.PageControlITACA->currentIndex(), 0);
    // the hidden page of 2.1.5
    EXPECT_FALSE(f.PageControlITACA->isTabVisible(3));
    EXPECT_EQ(f.PageControlITACA->tabText(3), QStringLiteral("Criterio 2.1.5"));

    // "Preleva dati" asks only its confirmation, with "No" on focus
    messaggi.answer(Button::Yes);
    f.ButtonPRELEVADATI->click();
    ASSERT_EQ(messaggi.texts(), QStringList{kConfermaPreleva});
    EXPECT_EQ(messaggi.messages().front().focus, Button::No);
    f.reject();
}

TEST_F(StampaProtocolliFormTest, ItacaAsksForTheRealEPiAtEveryOpeningAndDraw)
{
    ProtocolloProva prova(QStringLiteral("PraticaFinestraReale"));
    prova.Verifica(QStringLiteral("EPi"), 80, 70);
    prova.Verifica(QStringLiteral("EPi,real"), 95, 70);
    RecordedMessages messaggi;
    {
        messaggi.answer(Button::Yes);
        TStampaProtocolloITACAForm f(*prova.pratica);
        f.show();
        EXPECT_EQ(messaggi.texts(), QStringList{kDomandaReale});
        EXPECT_EQ(Valore(f, "EPI"), 95);
        // "Preleva dati": the confirmation, then the question again; No takes EPi
        messaggi.clear();
        messaggi.answer(Button::Yes);
        messaggi.answer(Button::No);
        f.ButtonPRELEVADATI->click();
        EXPECT_EQ(messaggi.texts(), (QStringList{kConfermaPreleva, kDomandaReale}));
        EXPECT_EQ(Valore(f, "EPI"), 80);
        EXPECT_NEAR(Valore(f, "CRITERIO214"), 80 * 100.0 / 70, 0.005);
        f.reject();
    }
    messaggi.clear();
    messaggi.answer(Button::No);
    TStampaProtocolloITACAForm f(*prova.pratica);
    f.show();
    EXPECT_EQ(messaggi.texts(), QStringList{kDomandaReale});
    EXPECT_EQ(messaggi.unscripted(), 0);
    EXPECT_EQ(Valore(f, "EPI"), 80);
    f.reject();
}

TEST_F(StampaProtocolliFormTest, ItacaRecomputesAsTheInputsChange)
{
    ProtocolloProva prova(QStringLiteral("PraticaFinestraModifiche"));
    prova.Verifica(QStringLiteral("EPi,invol"), 50);
    prova.Verifica(QStringLiteral("EPacs"), 20);
    prova.RinnovabileACS(900);  // 9 kWh/m² of 20: 45 %
    RecordedMessages messaggi;
    TStampaProtocolloITACAForm f(*prova.pratica);
    f.show();

    // 2.2.1: 45 % is below 50 with up to 4 floors, between 40 and 52 with five, between 38 and 50
    // in a historic centre
    EXPECT_EQ(Valore(f, "CRITERIO221"), -1);
    Digita(f, "NPIANI", QStringLiteral("5"));
    EXPECT_EQ(Valore(f, "CRITERIO221"), 0);
    qobject_cast<ui::DbCheckBox *>(f.Editore(QStringLiteral("CENTROSTORICO")))->click();
    EXPECT_TRUE(f.DBISAMTable.field(QStringLiteral("CENTROSTORICO")).asBool());
    EXPECT_EQ(Valore(f, "CRITERIO221"), 3);
    for (const char *punteggio : {"CRITERIO221", "CRITERIO216"})  // scores, in points as printed
        EXPECT_EQ(Unita(f, punteggio), QStringLiteral("punti")) << punteggio;

    // each typed value and the indicator it leaves: a 0 divisor or transmittance leaves the
    // criterion not assessed
    const struct {
        const char *campo;
        const char *testo;
        const char *criterio;
        std::optional<double> atteso;
    } passi[] = {
        {"YIETOT", "0,15", "CRITERIO216", 0},  {"YIETOT", "0,1", "CRITERIO216", 5},
        {"YIETOT", "0", "CRITERIO216", std::nullopt}, {"QHLIM", "40", "CRITERIO213", 125},
        {"QHLIM", "0", "CRITERIO213", std::nullopt},
    };
    for (const auto &p : passi) {
        Digita(f, p.campo, QString::fromUtf8(p.testo));
        const db::Field criterio = f.DBISAMTable.field(QLatin1String(p.criterio));
        EXPECT_EQ(criterio.isNull() ? std::nullopt : std::optional(criterio.asDouble()), p.atteso)
            << p.campo << " " << p.testo;
    }
    // the editor of a criterion not assessed says so
    EXPECT_EQ(qobject_cast<ui::DbLineEdit *>(f.Editore(QStringLiteral("CRITERIO213")))->placeholderText(),
              QStringLiteral("non valutato"));
    // an indicator typed over stays until an input changes
    Digita(f, "CRITERIO213", QStringLiteral("99"));
    EXPECT_EQ(Valore(f, "CRITERIO213"), 99);
    EXPECT_EQ(messaggi.texts(), QStringList{});
    f.reject();

    // all of it was kept in the record
    db::Table t(db::Database::openFolder(prova.pratica->cArchivioPath), QStringLiteral("ITACA"));
    t.open();
    t.first();
    EXPECT_EQ(t.field(QStringLiteral("NPIANI")).asInteger(), 5);
    EXPECT_EQ(t.field(QStringLiteral("CRITERIO213")).asDouble(), 99);
}

TEST_F(StampaProtocolliFormTest, NoToPrelevaDatiChangesNothing)
{
    ProtocolloProva prova(QStringLiteral("PraticaFinestraNo"));
    prova.Verifica(QStringLiteral("EPi"), 80, 70);
    prova.Verifica(QStringLiteral("EPi,real"), 95, 70);
    RecordedMessages messaggi;
    messaggi.answer(Button::Yes);
    TStampaProtocolloITACAForm f(*prova.pratica);
    f.show();
    Digita(f, "EPI", QStringLiteral("12"));
    EXPECT_NEAR(Valore(f, "CRITERIO214"), 1200.0 / 70, 0.005);
    messaggi.clear();
    messaggi.answer(Button::No);
    f.ButtonPRELEVADATI->click();
    EXPECT_EQ(messaggi.texts(), QStringList{kConfermaPreleva});  // and no question on the real EPi
    EXPECT_EQ(Valore(f, "EPI"), 12);
    f.reject();
}

TEST_F(StampaProtocolliFormTest, AnEmptyTableGetsItsRecordOnOpening)
{
    ProtocolloProva prova(QStringLiteral("PraticaFinestraVuota"), QStringLiteral("E2"));
    prova.Verifica(QStringLiteral("EPacs"), 20);
    {
        db::Table t(db::Database::openFolder(prova.pratica->cArchivioPath), QStringLiteral("ITACA"));
        t.open();
        for (t.first(); !t.eof();)
            t.remove();
    }
    TStampaProtocolloITACAForm f(*prova.pratica);
    f.show();
    // a building of another use: energies per m³, transmittances per m²
    EXPECT_EQ(Unita(f, "EPACS"), QStringLiteral("kWh/m³"));
    EXPECT_EQ(Unita(f, "QHLIM"), QStringLiteral("kWh/m³"));
    EXPECT_EQ(Unita(f, "UMEDIA"), QStringLiteral("W/m² K"));
    f.reject();
    db::Table t(db::Database::openFolder(prova.pratica->cArchivioPath), QStringLiteral("ITACA"));
    t.open();
    ASSERT_EQ(t.recordCount(), 1);
    t.first();
    EXPECT_EQ(t.field(QStringLiteral("EPACS")).asDouble(), 20);
}

TEST_F(StampaProtocolliFormTest, AFailedDrawGivesBackTheHandlersAndTheCursor)
{
    ProtocolloProva prova(QStringLiteral("PraticaFinestraGuasta"));
    prova.Verifica(QStringLiteral("EPi"), 80, 70);
    RecordedMessages messaggi;
    TStampaProtocolloVEAITACAForm f(*prova.pratica);
    f.show();
    Digita(f, "EPI", QStringLiteral("40"));
    EXPECT_NEAR(Valore(f, "CRITERIOB12"), 40 * 100.0 / 70, 0.005);
    // monthly results the draw cannot read
    Pratica &p = *prova.pratica;
    const QString mensili = p.DBISAMTableVERIFICHEMENSILI.tableName();
    p.DBISAMTableVERIFICHEMENSILI.close();
    db::Database::memory()->dropTableIfExists(mensili);
    schema::CreaMemoriaVerificheLegge(mensili);
    messaggi.answer(Button::Yes);
    f.ButtonPRELEVADATI->click();
    ASSERT_EQ(messaggi.messages().size(), 2u);
    EXPECT_EQ(messaggi.messages().back().kind, RecordedMessage::Kind::Error);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(f.DBISAMTable.editing());
    EXPECT_EQ(Valore(f, "EPI"), 40);  // the record as it was
    // the handlers are back
    Digita(f, "EPILIM", QStringLiteral("80"));
    EXPECT_EQ(Valore(f, "CRITERIOB12"), 50);
    f.reject();
}

TEST_F(StampaProtocolliFormTest, VeaItacaPerCubicMetreAndItsHotWaterFormula)
{
    ProtocolloProva prova(QStringLiteral("PraticaFinestraVEA"), QStringLiteral("E2"));
    prova.Verifica(QStringLiteral("EPacs"), 20);
    prova.Mensile(9, 3600, QStringLiteral("MJ"));  // 1000 kWh
    prova.Mensile(23, 200, QStringLiteral("kWh"));
    RecordedMessages messaggi;
    TStampaProtocolloVEAITACAForm f(*prova.pratica);
    f.show();
    EXPECT_EQ(f.windowTitle(),
              QStringLiteral("Prospetto riassuntivo Protocollo VEA ITACA 2011 - Mod. Energia - Friuli Venezia Giulia"));
    EXPECT_EQ(f.cUMis, QStringLiteral("m³"));
    EXPECT_EQ(Unita(f, "QW"), QStringLiteral("kWh/m³"));
    EXPECT_EQ(Unita(f, "EPILIM"), QStringLiteral("kWh/m³"));
    EXPECT_EQ(Unita(f, "CO2"), QStringLiteral("kgCO2/m³"));
    EXPECT_EQ(Unita(f, "UMEDIA"), QStringLiteral("W/m² K"));
    EXPECT_EQ(Unita(f, "YIELIM"), QStringLiteral("W/m² K"));
    EXPECT_EQ(Unita(f, "CRITERIOB33"), QStringLiteral("%"));
    EXPECT_EQ(Unita(f, "FP"), QString());
    EXPECT_EQ(Valore(f, "QEL"), 7.5);  // 30 × 100 m² / 400 m³
    // no emissions of a standard building: C.1.2 is not assessed
    EXPECT_TRUE(f.DBISAMTable.field(QStringLiteral("CRITERIOC12")).isNull());
    // drawn: EPACS from the legal checks
    EXPECT_EQ(Valore(f, "EPACS"), 20);
    const double qw = 2.5, qlw = 17.5, qaux = 0.5, fpel = Valore(f, "FPEL");
    EXPECT_EQ(Valore(f, "QW"), qw);
    EXPECT_EQ(Valore(f, "QLW"), qlw);
    EXPECT_EQ(Valore(f, "QAUXW"), qaux);
    ASSERT_GT(fpel, 0);
    // a new factor: the formula takes over
    Digita(f, "FP", QStringLiteral("1,5"));
    EXPECT_NEAR(Valore(f, "EPACS"), (qw + qlw) * 1.5 + qaux * fpel, 0.005);
    // a change of EPACS itself recomputes nothing
    Digita(f, "EPACS", QStringLiteral("33"));
    EXPECT_EQ(Valore(f, "QLW"), qlw);
    EXPECT_EQ(Valore(f, "EPACS"), 33);
    // the emissions typed give C.1.2
    Digita(f, "CO2", QStringLiteral("30"));
    Digita(f, "CO2_EDIFICIO_STD", QStringLiteral("40"));
    EXPECT_EQ(Valore(f, "CRITERIOC12"), 75);
    EXPECT_EQ(messaggi.texts(), QStringList{});
    f.reject();
}

TEST_F(StampaProtocolliFormTest, ThePrintOfTheWindow)
{
    ProtocolloProva prova(QStringLiteral("PraticaFinestraStampa"), QStringLiteral("E2"));
    TStampaProtocolloVEAITACAForm f(*prova.pratica);
    QString aperto;
    f.apriStampa = [&](const QString &file) { aperto = file; };
    f.show();
    Digita(f, "CO2", QStringLiteral("2"));
    f.btnStampa->click();
    EXPECT_EQ(QFileInfo(aperto).fileName(), QStringLiteral("Prospetto Riassuntivo Protocollo VEA-ITACA 2011.PDF"));
    EXPECT_EQ(aperto, f.fileStampato);
    // without the standard building's emissions C.1.2 is not assessed
    QString testo = PdfText(aperto);
    EXPECT_TRUE(testo.contains(QLatin1String("non valutato"))) << testo.toStdString();
    Digita(f, "CO2_EDIFICIO_STD", QStringLiteral("4"));
    f.btnStampa->click();
    testo = PdfText(aperto);
    EXPECT_TRUE(testo.contains(QLatin1String("50,00"))) << testo.toStdString();  // C.1.2 with the typed emissions
    EXPECT_TRUE(testo.contains(QStringLiteral("kgCO2/m³")));
    f.reject();
}

TEST_F(StampaProtocolliFormTest, TheWindowsAreRegisteredAtStartUp)
{
    RipristinaUscitePratica();
    UsaFinestreAnalisi();
    EXPECT_TRUE(UsciteRegistrate().ApriStampaProtocolloITACA);
    EXPECT_TRUE(UsciteRegistrate().ApriStampaProtocolloVEAITACA);
    RipristinaUscitePratica();
}

} // namespace
