// The information sheet of the tax deductions offscreen, on the sample house: what opening fills
// and what it keeps, "Preleva dati" overwriting after its confirmation, the placeholders of the
// replaced elements, the paragraphs written before composing, and the sample's sheet composed
// from the shipped template, read back as text. Its registration at start-up.

#include "analysis/diagnosis/scheda_informativa.h"
#include "analysis/ui/finestre_analisi.h"
#include "analysis/ui/scheda_informativa_form.h"
#include "common/recorded_messages.h"
#include "platform/richtext/document.h"
#include "project/document/uscite_pratica.h"
#include "support/cartelle_composizione.h"
#include "support/documento_prova.h"
#include "support/qt_applicazione.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Each test gets its own project built from the sample, with a client and a few deduction figures
// added in SetUp. The window runs on that project through Apri, which lets a callback act on the
// open form and then rejects it. Expected values are mostly read back with Valore, which opens the
// stored table separately from the form, so a check passes only if the window really saved its
// record. Dati changes the source figures between two openings, while Scrivi stands in for the
// user typing on the sheet.
class SchedaInformativaTest : public testing::Test {
protected:
    static void SetUpTestSuite() { AvviaApplicazioneDiTest<QApplication>("analysis_ui_tests"); }
    void SetUp() override
    {
        // QV_DATA must name the data folder, which has to hold both the esempio and the archivi
        // subfolders.
        const QString dati = qEnvironmentVariable("QV_DATA");
        documento_ = std::make_unique<DocumentoProva>(dati + QStringLiteral("/esempio/Esempio.QVN"),
                                                      dati + QStringLiteral("/archivi/sorgenti"),
                                                      QStringLiteral("PraticaSchedaInformativa"));
        p = documento_->pratica.get();
        db::Table &s = p->DBISAMTableSOGGETTI;
        // The table may already be open with the project, so it is opened only when inactive.
        if (!s.active())
            s.open();
        s.append();
        s.field(QStringLiteral("FIGURA")).setString(QStringLiteral("Committente"));
        s.field(QStringLiteral("NOMINATIVO")).setString(QStringLiteral("Bianchi Carla"));
        s.field(QStringLiteral("INDIRIZZO")).setString(QStringLiteral("Via Roma 3"));
        s.post();
        // These are the values the first opening draws: COMUNE and SIGLA together give "Asti
        // (AT)", and RISPARMIOTOTALE goes to RISPARMIOENERGIA.
        Dati({{"COMUNE", "Asti"}, {"SIGLA", "AT"}, {"RISPARMIOTOTALE", 1234.5}});
    }
    void TearDown() override { documento_.reset(); }

    // Writes into the current record of the open project's data table and posts at once, so the
    // next window opened on the project finds the new values. It adds no record.
    void Dati(std::initializer_list<std::pair<const char *, QVariant>> valori)
    {
        db::Table &d = p->DBISAMTableDATI;
        d.edit();
        for (const auto &[campo, v] : valori)
            d.field(QLatin1String(campo)).setValue(v);
        d.post();
    }
    // The window opened on the project, `azione` run, then closed.
    void Apri(const std::function<void(TSchedaInformativaForm &)> &azione = {})
    {
        TSchedaInformativaForm f(*p);
        f.show();
        if (azione)
            azione(f);
        // The form is closed by rejecting it, yet the tests expect the posted edits to survive:
        // closing this way is not an undo.
        f.reject();
    }
    // The stored sheet, read afresh.
    QVariant Valore(const char *campo)
    {
        db::Table t(db::Database::openFolder(p->cArchivioPath), QStringLiteral("SCHEDAINFORMATIVA"));
        t.open();
        t.first();
        return t.field(QLatin1String(campo)).value();
    }
    // Edits through the form's own table and posts, so the change is stored before the window
    // closes.
    void Scrivi(TSchedaInformativaForm &f, const char *campo, const QVariant &v)
    {
        db::Table &t = f.DBISAMTableSCHEDAINFORMATIVA;
        t.edit();
        t.field(QLatin1String(campo)).setValue(v);
        t.post();
    }

    std::unique_ptr<DocumentoProva> documento_;
    // Not owned: it points into documento_ and is valid only between SetUp and TearDown.
    Pratica *p = nullptr;
};

TEST_F(SchedaInformativaTest, OpeningFillsTheEmptyItemsAndTakingTheDataAgainOverwritesAfterTheConfirmation)
{
    Apri();
    EXPECT_TRUE(Valore("DATIANAGRAFICI").toString().contains(QLatin1String("Bianchi Carla")));
    EXPECT_EQ(Valore("UBICAZIONE").toString(), QStringLiteral("Asti (AT)"));
    EXPECT_DOUBLE_EQ(Valore("RISPARMIOENERGIA").toDouble(), 1234.5);

    Apri([&](TSchedaInformativaForm &f) {
        Scrivi(f, "DATIANAGRAFICI", QStringLiteral("Condominio Aurora, C.F. 90000000001"));
        Scrivi(f, "RISPARMIOENERGIA", 800.0);
    });
    // Both sources change after the sheet was filled. The typed 800 has to resist the new 2000,
    // and the emptied province shows up only once the data are taken again.
    Dati({{"RISPARMIOTOTALE", 2000.0}, {"SIGLA", ""}});
    Apri();
    EXPECT_EQ(Valore("DATIANAGRAFICI").toString(), QStringLiteral("Condominio Aurora, C.F. 90000000001"));
    EXPECT_DOUBLE_EQ(Valore("RISPARMIOENERGIA").toDouble(), 800.0);  // typed: kept
    // Zero counts as an empty item for a number, so the following opening draws 2000 from the
    // project.
    Apri([&](TSchedaInformativaForm &f) { Scrivi(f, "RISPARMIOENERGIA", 0.0); });
    Apri();
    EXPECT_DOUBLE_EQ(Valore("RISPARMIOENERGIA").toDouble(), 2000.0);  // 0: taken again

    RecordedMessages messaggi;
    // Answers are used in order: the first click is refused, the second accepted. Two recorded
    // messages therefore prove that the question comes back at each click.
    messaggi.answer(Button::No);
    messaggi.answer(Button::Yes);
    Apri([](TSchedaInformativaForm &f) {
        f.ButtonPRELEVADATIClick();
        f.ButtonPRELEVADATIClick();
    });
    ASSERT_EQ(messaggi.messages().size(), 2u);
    EXPECT_EQ(messaggi.messages()[0].text,
              QStringLiteral("Attenzione! I dati eventualmente modificati verranno sovrascritti. Proseguire?"));
    EXPECT_EQ(messaggi.messages()[0].focus, Button::No);
    EXPECT_TRUE(Valore("DATIANAGRAFICI").toString().contains(QLatin1String("Bianchi Carla")));
    // With SIGLA empty the brackets disappear as well, leaving "Asti" rather than "Asti ()".
    EXPECT_EQ(Valore("UBICAZIONE").toString(), QStringLiteral("Asti"));  // no province
}

TEST_F(SchedaInformativaTest, ThePlaceholdersOfTheReplacedElementsAndTheParagraphs)
{
    db::Table &detrazioni = p->DBISAMTableDETRAZIONI;
    if (!detrazioni.active())
        detrazioni.open();
    // One replaced element is enough to tell the two memos apart: this row yields the placeholder
    // in MEMOINFISSI and leaves MEMOSTRVERTICALI empty.
    detrazioni.append();
    detrazioni.field(QStringLiteral("TIPO")).setInteger(5);
    detrazioni.field(QStringLiteral("DESCRIZIONEBREVE")).setString(QStringLiteral("Finestra soggiorno"));
    detrazioni.field(QStringLiteral("SUPERFICIESOSTITUITA")).setDouble(2.4);
    detrazioni.post();
    // Paragraph 346 is left out on purpose, so the composed list must skip a number in the middle:
    // 344, 345, 347.
    Dati({{"DETRAZIONECOMMA344", true}, {"DETRAZIONECOMMA345", true}, {"DETRAZIONECOMMA346", false},
          {"DETRAZIONECOMMA347", true}});
    Apri([&](TSchedaInformativaForm &f) {
        db::Table &t = f.DBISAMTableSCHEDAINFORMATIVA;
        EXPECT_EQ(t.field(QStringLiteral("MEMOINFISSI")).asString(), QStringLiteral("$TABELLA.SCHEDAINFORMATIVA.INFISSI$"));
        EXPECT_EQ(t.field(QStringLiteral("MEMOSTRVERTICALI")).asString(), QString());  // no wall replaced
        EXPECT_TRUE(t.field(QStringLiteral("COMMA347")).asBool());
        // Builds COMMA from the COMMA344 to COMMA347 flags of the record, each ticked one followed
        // by a semicolon.
        ComponiElencoCommi(t);
        EXPECT_EQ(t.field(QStringLiteral("COMMA")).asString(), QStringLiteral("COMMA 344; COMMA 345; COMMA 347;"));
        Scrivi(f, "MEMOINFISSI", QStringLiteral("Serramenti in PVC con vetrocamera basso emissivo"));
    });
    Apri();
    EXPECT_EQ(Valore("MEMOINFISSI").toString(), QStringLiteral("Serramenti in PVC con vetrocamera basso emissivo"));
    // without paragraph 345 the typed text is kept all the same
    Dati({{"DETRAZIONECOMMA345", false}});
    Apri([](TSchedaInformativaForm &f) {
        db::Table &t = f.DBISAMTableSCHEDAINFORMATIVA;
        EXPECT_FALSE(t.field(QStringLiteral("COMMA345")).asBool());
        ComponiElencoCommi(t);
        EXPECT_EQ(t.field(QStringLiteral("COMMA")).asString(), QStringLiteral("COMMA 344; COMMA 347;"));
        // The loop calls no edit() of its own, so it relies on the record still being editable
        // after ComponiElencoCommi. With all four flags off the list must become empty, with no
        // stray separator.
        for (int comma = 344; comma <= 347; ++comma)
            t.field(QStringLiteral("COMMA%1").arg(comma)).setBool(false);
        ComponiElencoCommi(t);
        EXPECT_EQ(t.field(QStringLiteral("COMMA")).asString(), QString());
        // Discards the flags cleared above, which were only needed to try the empty list.
        t.cancel();
    });
    EXPECT_EQ(Valore("MEMOINFISSI").toString(), QStringLiteral("Serramenti in PVC con vetrocamera basso emissivo"));
}

TEST_F(SchedaInformativaTest, TheSamplesSheetIsComposedWithTheClientAndNoPlaceholderLeft)
{
    ImpostaCartelleComposizione(qEnvironmentVariable("QV_DATA"), documento_->dir);
    Dati({{"DETRAZIONECOMMA345", true}, {"DETRAZIONECOMMA347", true}});
    QString composto;
    RecordedMessages messaggi;
    Apri([&](TSchedaInformativaForm &f) {
        Scrivi(f, "TITOLOLAVORI", QStringLiteral("possessore"));
        Scrivi(f, "COSTOINTERVENTO", 12500.0);
        // Replaces the step that would open the finished document, so the test launches no
        // external program.
        f.apriDocumento = [](const QString &, int) {};
        f.btnComponiClick();
        // The path is copied out because the form is destroyed when Apri returns.
        composto = f.documentoComposto;
    });
    // On failure the recorded messages are printed, since they may tell why nothing was composed.
    ASSERT_FALSE(composto.isEmpty()) << messaggi.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Valore("COMMA").toString(), QStringLiteral("COMMA 345; COMMA 347;"));
    QFile file(composto);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    richtext::Document documento;
    ASSERT_TRUE(documento.loadRtf(file.readAll()));
    const QString testo = documento.plainText();
    EXPECT_TRUE(testo.contains(QLatin1String("Bianchi Carla"))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QLatin1String("Asti (AT)")));
    EXPECT_TRUE(testo.contains(QLatin1String("possessore")));
    // The 12500.0 written above appears in Italian notation, with a point for thousands, a comma
    // and two decimals.
    EXPECT_TRUE(testo.contains(QLatin1String("12.500,00")));
    EXPECT_TRUE(testo.contains(QLatin1String("COMMA 345; COMMA 347;")));
    EXPECT_TRUE(testo.contains(QLatin1String("Tipo generatore: ")));
    // Matches leftovers such as $TABELLA.SCHEDAINFORMATIVA.INFISSI$: capitals, underscores and
    // dots between two dollar signs.
    EXPECT_FALSE(testo.contains(QRegularExpression(QStringLiteral("\\$[A-Z_.]+\\$")))) << testo.toStdString();
}

TEST_F(SchedaInformativaTest, TheAnalysesRegisterTheSheet)
{
    // The registrations are shared by the whole process, so they are cleared first to start from a
    // known state, and again at the end so that later tests do not inherit them.
    RipristinaUscitePratica();
    EXPECT_FALSE(UsciteRegistrate().ApriSchedaInformativa);
    UsaFinestreAnalisi();
    EXPECT_TRUE(UsciteRegistrate().ApriSchedaInformativa);
    RipristinaUscitePratica();
}

} // namespace
