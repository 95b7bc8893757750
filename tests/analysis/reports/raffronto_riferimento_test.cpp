// The comparison with a reference document on the sample house: the sample as calculated and
// saved is the building before the works, a copy with 12 cm of expanded polystyrene on its
// outside walls the building after them. The cases of the reference taken in and refused, the
// yearly saving from both documents calculated again, the payback and its formula, the
// report's text, and no work folder of a reference left behind.

#include "analysis/reports/raffronto_riferimento.h"

#include "support/documenti_raffronto.h"

#include "calc/verification/finestra_bilancio.h"
#include "calc/verification/riepilogo_prestazione.h"
#include "common/number_text.h"
#include "common/recorded_messages.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "project/archives/archivi_condivisi.h"
#include "project/document/documento.h"
#include "project/document/pratica.h"
#include "support/esempio_verificato.h"
#include "support/poppler.h"
#include "support/qt_applicazione.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

constexpr qint64 kZona = 4;  // "Abitazione", the sample's one zone

using Modifica = DocumentiRaffronto::Modifica;

// The two documents are built once for the suite and shared by its tests, while each test opens
// the "after" document anew as dopo_. A test hangs a RaffrontoRiferimento on dopo_, takes in a
// reference file by its path, and reads back the fields and the texts. The RaffrontoRiferimento is
// a local of the test, so it is gone before TearDown releases the Pratica it refers to.
class RaffrontoTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        AvviaApplicazioneDiTest<QGuiApplication>("analysis_tests");
        documenti_ = new DocumentiRaffronto;
    }
    static void TearDownTestSuite()
    {
        delete documenti_;
        documenti_ = nullptr;
    }

    // Needs documenti_, so it can be called only between SetUpTestSuite and TearDownTestSuite.
    static QString Percorso(const char *nome) { return documenti_->Percorso(nome); }

    // A reference made from the calculated sample with its stored results changed.
    static QString Riferimento(const char *nome, const Modifica &modifica)
    {
        const QString file = Percorso(nome);
        // A file already there is returned as it is and modifica is not applied, so a name must
        // stand for one modification throughout the suite.
        if (!QFileInfo::exists(file))
            DocumentiRaffronto::Salva(documenti_->Prima(), file, modifica);
        return file;
    }
    static Modifica Dati(std::initializer_list<std::pair<const char *, QVariant>> valori)
    {
        // The returned function runs after this call has ended, when the initializer list's array
        // may be gone, so it holds its own copy of the pairs.
        std::vector<std::pair<const char *, QVariant>> v(valori);
        return [v](Pratica &p) {
            db::Table &dati = p.DBISAMTableDATI;
            dati.edit();
            for (const auto &[campo, valore] : v)
                dati.field(QLatin1String(campo)).setValue(valore);
            dati.post();
        };
    }
    // Places the table on the record of zone kZona and leaves the rest to modifica, which must do
    // its own edit and post, or remove the record.
    static Modifica Zona(std::function<void(db::Table &)> modifica)
    {
        return [modifica](Pratica &p) {
            db::Table edificio(db::Database::openFolder(p.cArchivioPath), QStringLiteral("EDIFICIO"));
            edificio.open();
            // A failed assertion returns from this lambda only: modifica is skipped and the test
            // is marked as failed, but the caller goes on.
            ASSERT_TRUE(edificio.locate(QStringLiteral("IDUNICO"), kZona));
            modifica(edificio);
        };
    }

    void SetUp() override
    {
        dopo_ = DocumentiRaffronto::Apri(documenti_->Dopo(), QStringLiteral("PraticaDopo"));
        ASSERT_TRUE(dopo_);
    }
    void TearDown() override
    {
        // The list of work folders is read after the release and must be empty, so a folder left
        // by dopo_ itself fails the test too.
        dopo_->Rilascia();
        // no reference's work folder stays behind
        EXPECT_EQ(DocumentiRaffronto::CartelleDiLavoro(), QStringList{});
    }

    static double Campo(RaffrontoRiferimento &r, const char *nome) { return r.Valore(nome); }
    // Writes straight into the current record, so r.Apri() has to come first. Nothing is
    // calculated here: values that depend on these fields change only when a method of r works
    // them out again, which also makes it fit for planting marker values.
    static void Imposta(RaffrontoRiferimento &r, std::initializer_list<std::pair<const char *, QVariant>> valori)
    {
        db::Table &t = r.DBISAMTableRACCOMANDAZIONI;
        t.edit();
        for (const auto &[campo, v] : valori)
            t.field(QLatin1String(campo)).setValue(v);
        t.post();
    }

    // Owned by the suite through a plain pointer: created in SetUpTestSuite, deleted in
    // TearDownTestSuite.
    static DocumentiRaffronto *documenti_;
    std::unique_ptr<Pratica> dopo_;
};
DocumentiRaffronto *RaffrontoTest::documenti_ = nullptr;

// Each case gets a new RaffrontoRiferimento on the same dopo_. A reference can be refused (nothing
// stored), taken in with its figures, or taken in without figures, as for a zone that was never
// calculated or does not exist in it.
TEST_F(RaffrontoTest, TheReferenceTakenInOrRefused)
{
    const QString vecchia = Percorso("Prima.QVN");
    struct Caso {
        const char *nome;
        QString file;
        // -1 stands for the whole building, any other value for the IDUNICO of a zone.
        qint64 zona;
        // The expected result of PrelevaRiferimento, which must agree with RiferimentoPresente and
        // with whether FILENAME is filled.
        bool memorizzato;
        // The exact messages in their order; for the missing document the list is not used and
        // only the start of the text is compared.
        QStringList messaggi;
        std::function<void(RaffrontoRiferimento &)> verifica;
    };
    const QString nonAggiornata = QStringLiteral("Pratica di riferimento non aggiornata alla versione 8.01s. E' necessario "
                                                 "prima: Aprire la pratica, Lanciare il calcolo, Salvare.");
    const QString nonCalcolata = QStringLiteral("Nella pratica di riferimento non è stato effettuato il calcolo. E' necessario "
                                                "prima: Aprire la pratica, Lanciare il calcolo, Salvare.");
    // In the last two cases the reference is stored although its zone gives no figures, so QPREC
    // keeps the 111 written beforehand. The zone without a calculation is reported by a message,
    // the absent zone is passed over silently.
    const Caso casi[] = {
        {"whole building", vecchia, -1, true, {},
         [](RaffrontoRiferimento &r) {
             EXPECT_GT(Campo(r, "QPREC"), Campo(r, "QRAGG"));
             EXPECT_DOUBLE_EQ(Campo(r, "RISPARMIORISCALDAMENTO"), Campo(r, "QPREC") - Campo(r, "QRAGG"));
             EXPECT_GT(Campo(r, "EPGLPREC"), Campo(r, "EPGLRAGG"));
         }},
        {"no heating in the reference", Riferimento("ZeroRiscaldamento.QVN", Dati({{"Q_COMPLESSIVO", 0}})), -1, true, {},
         [](RaffrontoRiferimento &r) {
             EXPECT_EQ(Campo(r, "QPREC"), 0);
             // The saving is 0 and not QPREC - QRAGG, which with QPREC at 0 would turn any heating
             // need of dopo_ into a negative saving. Hot water is still taken in, so one service
             // at zero does not stop the others.
             EXPECT_EQ(Campo(r, "RISPARMIORISCALDAMENTO"), 0);
             EXPECT_GT(Campo(r, "QWPREC"), 0);
         }},
        {"older version", Riferimento("Vecchia.QVN", Dati({{"VERSIONEDATABASE", "8.01p"}})), -1, false, {nonAggiornata}, {}},
        {"missing document", Percorso("Nessuna.QVN"), -1, false, {}, {}},
        {"one zone", vecchia, kZona, true, {},
         [](RaffrontoRiferimento &r) {
             EXPECT_GT(Campo(r, "QPREC"), Campo(r, "QRAGG"));
             EXPECT_GT(Campo(r, "EPGLPREC"), 0);
         }},
        {"a zone never calculated", Riferimento("ZonaNonCalcolata.QVN", Zona([](db::Table &z) {
             // A zone with EPHNREN at 0 counts as not calculated, and that is what brings up the
             // message.
             z.edit();
             z.field(QStringLiteral("EPHNREN")).setDouble(0);
             z.post();
         })),
         kZona, true, {nonCalcolata},
         [](RaffrontoRiferimento &r) { EXPECT_EQ(Campo(r, "QPREC"), 111); }},
        {"a zone the reference lacks", Riferimento("SenzaZona.QVN", Zona([](db::Table &z) { z.remove(); })), kZona, true, {},
         [](RaffrontoRiferimento &r) { EXPECT_EQ(Campo(r, "QPREC"), 111); }},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        RaffrontoRiferimento r(*dopo_, c.zona);
        r.Apri();
        // What one case stores in dopo_ would still be there for the next, so the reference is
        // cleared and QPREC gets the marker 111, which shows later whether the field was written.
        Imposta(r, {{"QPREC", 111}, {"PRATICARIFERIMENTO", QString()}, {"FILENAME", QString()}});
        // Created after Apri, so that it holds just the messages of PrelevaRiferimento.
        RecordedMessages messaggi;
        const bool esito = r.PrelevaRiferimento(c.file, QStringLiteral("Prima"));
        EXPECT_EQ(esito, c.memorizzato);
        if (c.file == Percorso("Nessuna.QVN")) {
            ASSERT_EQ(messaggi.texts().size(), 1);
            EXPECT_TRUE(messaggi.texts().front().startsWith(QLatin1String("Impossibile aprire il documento")));
        } else {
            EXPECT_EQ(messaggi.texts(), c.messaggi);
        }
        EXPECT_EQ(r.RiferimentoPresente(), c.memorizzato);
        EXPECT_EQ(r.Campo("FILENAME").asString(), c.memorizzato ? c.file : QString());
        // A refused reference must leave the earlier figures alone.
        if (!c.memorizzato)
            EXPECT_EQ(Campo(r, "QPREC"), 111);
        if (c.verifica)
            c.verifica(r);
        // Checked for refused references as well: the total has to match its five parts whether or
        // not they were rewritten. The tolerance lets a difference of 0.01 pass.
        double totale = 0;
        for (const char *s : {"RISPARMIORISCALDAMENTO", "RISPARMIOACS", "RISPARMIORAFFRESCAMENTO", "RISPARMIOILLUMINAZIONE",
                              "RISPARMIOVENTILAZIONE"})
            totale += Campo(r, s);
        EXPECT_NEAR(Campo(r, "RISPARMIOTOTALE"), totale, 0.011);
    }
}

TEST_F(RaffrontoTest, NoFloorAreaGivesNoGlobalIndex)
{
    {
        // Only dopo_ loses its floor area, on the record with TIPO 0, and the reference stays
        // whole. EPGLPREC must be 0 all the same, so the reference's index depends on the area of
        // dopo_ too, while QPREC, which is not per square metre, stays above 0.
        db::Table edificio(db::Database::openFolder(dopo_->cArchivioPath), QStringLiteral("EDIFICIO"));
        edificio.open();
        ASSERT_TRUE(edificio.locate(QStringLiteral("TIPO"), 0));
        edificio.edit();
        edificio.field(QStringLiteral("SUPERFICIENETTA")).setDouble(0);
        edificio.post();
    }
    RaffrontoRiferimento r(*dopo_, -1);
    r.Apri();
    ASSERT_TRUE(r.PrelevaRiferimento(Percorso("Prima.QVN"), QStringLiteral("Prima")));
    EXPECT_GT(Campo(r, "QPREC"), 0);
    EXPECT_EQ(Campo(r, "EPGLPREC"), 0);
    EXPECT_EQ(Campo(r, "EPGLRAGG"), 0);
}

TEST_F(RaffrontoTest, AStoredReferenceThatIsGoneIsForgotten)
{
    // The test deletes its reference, so it works on a copy: Prima.QVN is used by other tests.
    const QString copia = Percorso("Spostata.QVN");
    ASSERT_TRUE(QFile::copy(Percorso("Prima.QVN"), copia));
    {
        // This first object only stores the reference in dopo_ and then goes out of scope; the
        // second one below must find the stored path by itself.
        RaffrontoRiferimento r(*dopo_, -1);
        r.Apri();
        ASSERT_TRUE(r.PrelevaRiferimento(copia, QStringLiteral("Spostata")));
    }
    ASSERT_TRUE(QFile::remove(copia));
    RaffrontoRiferimento r(*dopo_, -1);
    // Has to exist before Apri, because it is Apri that looks for the stored file and gives the
    // message.
    RecordedMessages messaggi;
    r.Apri();
    EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("Attenzione Pratica di riferimento non individuata, sarà "
                                                           "necessario selezionarla attraverso l'apposito pulsante.")});
    EXPECT_EQ(r.NomeRiferimento(), QString());
    EXPECT_EQ(r.Campo("FILENAME").asString(), QString());
    EXPECT_FALSE(r.RiferimentoPresente());
}

TEST_F(RaffrontoTest, TheYearlySavingAndThePayback)
{
    RaffrontoRiferimento r(*dopo_, -1);
    r.Apri();
    ASSERT_TRUE(r.PrelevaRiferimento(Percorso("Prima.QVN"), QStringLiteral("Prima")));
    // 6000 of deductions over 10 years count as 600 a year, added to the yearly saving when the
    // payback is worked out.
    Imposta(r, {{"COSTOINTERVENTO", 12000}, {"DETRAZIONI", 6000}, {"ANNIDETRAZIONI", 10}});
    RecordedMessages messaggi;
    ASSERT_TRUE(r.ConfrontaCostiCombustibile());
    EXPECT_EQ(messaggi.texts(), QStringList{});

    // the saving from the two summaries' cost totals, the transport left out
    const auto costi = [](Pratica &p) {
        db::Table c(db::Database::memory(), p.DBISAMTableRIEPILOGOCOMBUSTIBILI.tableName());
        c.open();
        double totale = 0;
        for (c.first(); !c.eof(); c.next())
            totale += c.field(QStringLiteral("TOTALECOSTO")).asDouble() - c.field(QStringLiteral("TRACOSTO")).asDouble();
        return totale;
    };
    // Read from the summary that ConfrontaCostiCombustibile has left for dopo_; the costs of the
    // reference are worked out separately below.
    const double adesso = costi(*dopo_);
    double prima = 0;
    {
        // Repeats the reference's calculation independently of r. The calculation comes first,
        // then the summary for the whole building, and the costs are read before the document is
        // released. An empty string from the calculation means success.
        auto p = DocumentiRaffronto::Apri(documenti_->Prima(), QStringLiteral("PraticaPrima"));
        OpzioniCalcoloPratica o;
        o.miglioramento = true;
        EXPECT_EQ(CalcolaPraticaSenzaVideo(*p, o), QString());
        FinestraBilancioSenzaVideo senzaVideo;
        RiepilogaIndiciPrestazioneEnergetica(*p, senzaVideo, -1);
        prima = costi(*p);
        p->Rilascia();
    }
    // Without a positive saving the divisions below would prove nothing, so the test stops here.
    ASSERT_GT(prima, adesso);
    const double risparmio = Campo(r, "COSTOCOMBUSTIBILE");
    EXPECT_NEAR(risparmio, prima - adesso, 0.02);
    EXPECT_EQ(r.cRisparmioEconomico, QStringLiteral("€ ") + FormattaNumero(risparmio, 2));
    // With a saving of 400 a year, for example, this is 12000 / (400 + 600) = 12 years. The
    // tolerance of 0.006 leaves room for a field rounded to two decimals, which is off by at most
    // 0.005.
    const double anni = 12000 / (risparmio + 600);
    EXPECT_NEAR(Campo(r, "TEMPORITORNO"), anni, 0.006);
    EXPECT_EQ(r.cTempoRitorno, TestoTempoRitorno(Campo(r, "TEMPORITORNO")));
    // The formula shows whole years, rounded from the stored field, though the field itself keeps
    // decimals.
    const QString n = FormattaNumero(std::round(Campo(r, "TEMPORITORNO")), 0);
    EXPECT_EQ(r.FormulaTempoRitorno(),
              QStringLiteral("€ 12.000,00 / (€ %1 + € 600,00) = %2").arg(FormattaNumero(risparmio, 2), n));

    // deductions over less than a year are left out, and no cost gives no payback
    Imposta(r, {{"ANNIDETRAZIONI", 0}});
    // The new input counts only after another comparison. With 0 years there is no yearly share,
    // so 6000 is not divided by 0 and the formula loses both its second term and the brackets.
    ASSERT_TRUE(r.ConfrontaCostiCombustibile());
    EXPECT_NEAR(Campo(r, "TEMPORITORNO"), 12000 / risparmio, 0.006);
    EXPECT_EQ(r.FormulaTempoRitorno(), QStringLiteral("€ 12.000,00 / € %1 = %2")
                                           .arg(FormattaNumero(risparmio, 2), FormattaNumero(std::round(12000 / risparmio), 0)));
    Imposta(r, {{"COSTOINTERVENTO", 0}});
    ASSERT_TRUE(r.ConfrontaCostiCombustibile());
    EXPECT_EQ(Campo(r, "TEMPORITORNO"), 0);
    // No payback is shown as an empty text, not as "0 anni", which stands for a real payback of
    // under half a year.
    EXPECT_EQ(r.cTempoRitorno, QString());
}

TEST_F(RaffrontoTest, PaybackLabels)
{
    // The number is rounded first and the word chosen afterwards: 1.4 becomes 1 and takes the
    // singular, 1.5 becomes 2. Halves go up even next to an even number, so 2.5 gives 3, and
    // 1234.5 gives 1.235 with the thousands separator.
    const std::pair<double, const char *> casi[] = {{1.4, "1 anno"}, {1.5, "2 anni"}, {0.4, "0 anni"}, {2.5, "3 anni"},
                                                    {1234.5, "1.235 anni"}};
    for (const auto &[anni, testo] : casi)
        EXPECT_EQ(TestoTempoRitorno(anni), QString::fromUtf8(testo)) << anni;
}

TEST_F(RaffrontoTest, AReferenceThatCannotBeCalculatedStoresNothing)
{
    const QString senzaComune = Riferimento("SenzaComune.QVN", Dati({{"COMUNE", QString()}}));
    RaffrontoRiferimento r(*dopo_, -1);
    r.Apri();
    // Taking in the reference succeeds, since it needs only the stored results; the absent
    // municipality matters when the document is calculated again.
    ASSERT_TRUE(r.PrelevaRiferimento(senzaComune, QStringLiteral("SenzaComune")));
    // Markers: a failed comparison must leave both fields as they were.
    Imposta(r, {{"COSTOCOMBUSTIBILE", 77}, {"TEMPORITORNO", 5}});
    RecordedMessages messaggi;
    EXPECT_FALSE(r.ConfrontaCostiCombustibile());
    ASSERT_EQ(messaggi.texts().size(), 1);
    EXPECT_TRUE(messaggi.texts().front().contains(QStringLiteral("non è stato indicato il comune")))
        << messaggi.texts().front().toStdString();
    EXPECT_EQ(Campo(r, "COSTOCOMBUSTIBILE"), 77);
    EXPECT_EQ(Campo(r, "TEMPORITORNO"), 5);
    // The print gives up too, with an empty path and no file written.
    EXPECT_EQ(StampaRaffrontoRiferimento(r, Percorso("non stampato.pdf")), QString());
    EXPECT_FALSE(QFileInfo::exists(Percorso("non stampato.pdf")));
}

TEST_F(RaffrontoTest, NoCostOfTheReferenceGivesNoSaving)
{
    // a zone neither document has: no share of any cost
    RaffrontoRiferimento r(*dopo_, 999);
    r.Apri();
    ASSERT_TRUE(r.PrelevaRiferimento(Percorso("Prima.QVN"), QStringLiteral("Prima")));
    Imposta(r, {{"COSTOINTERVENTO", 12000}, {"TEMPORITORNO", 5}});
    // A cost share of zero is a valid result and not a failure: the call returns true and
    // overwrites the 5, whereas a failed calculation would have kept it. With nothing saved, the
    // 12000 can never be paid back, hence 0 and an empty text.
    ASSERT_TRUE(r.ConfrontaCostiCombustibile());
    EXPECT_EQ(r.cRisparmioEconomico, QStringLiteral("€ 0,00"));
    EXPECT_EQ(Campo(r, "COSTOCOMBUSTIBILE"), 0);
    EXPECT_EQ(Campo(r, "TEMPORITORNO"), 0);
    EXPECT_EQ(r.cTempoRitorno, QString());
}

TEST_F(RaffrontoTest, TheReportShowsBothDocumentsAndTheFormula)
{
    RaffrontoRiferimento r(*dopo_, -1);
    r.Apri();
    ASSERT_TRUE(r.PrelevaRiferimento(Percorso("Prima.QVN"), QStringLiteral("Prima")));
    Imposta(r, {{"COSTOINTERVENTO", 15000}, {"DETRAZIONI", 9000}, {"ANNIDETRAZIONI", 10}});
    // No comparison is made before printing. The formula and payback looked for below are read
    // from r after the print, so the page must agree with the state in which the print leaves r.
    const QString pdf = StampaRaffrontoNellaCartella(r);
    ASSERT_EQ(QFileInfo(pdf).fileName(), QStringLiteral("Riepilogo risultati interventi migliorativi.PDF"));
    EXPECT_EQ(PdfInfoField(pdf, QStringLiteral("Pages")), QStringLiteral("1"));
    // A4 portrait in points. Only the start is compared because pdfinfo adds the unit and the
    // paper name.
    EXPECT_TRUE(PdfInfoField(pdf, QStringLiteral("Page size")).startsWith(QLatin1String("595 x 842")))
        << PdfInfoField(pdf, QStringLiteral("Page size")).toStdString();
    const QString testo = PdfText(pdf);
    for (const QString &atteso :
         {QStringLiteral("RIEPILOGO RISULTATI INTERVENTI MIGLIORATIVI"), QStringLiteral("con sviluppo calcoli"),
          QStringLiteral("PRATICHE DI RIFERIMENTO"), QStringLiteral("Prima"), QStringLiteral("Dopo"),
          QStringLiteral("ACQUA"), QStringLiteral("SANITARIA"), QStringLiteral("ILLUMINAZIONE"), QStringLiteral("Ep,L,nren"),
          QStringLiteral("RIEPILOGO GLOBALE"), QStringLiteral("kWh/m²"), QStringLiteral("SVILUPPO DEI CALCOLI"),
          r.FormulaTempoRitorno(), r.cTempoRitorno, QStringLiteral("15.000,00")})
        EXPECT_TRUE(testo.contains(atteso)) << atteso.toStdString() << "\n" << testo.toStdString();
    // the sample has no lighting: its section prints all the same, with zeros
    EXPECT_EQ(Campo(r, "EPLRAGG"), 0);
    // Runs only when the variable is set, to keep the page for viewing. QFile::copy does not
    // overwrite, so a file of that name already in the folder stays.
    if (const QString cartella = qEnvironmentVariable("QV_SCREENSHOT_DIR"); !cartella.isEmpty())
        QFile::copy(pdf, QDir(cartella).filePath(QFileInfo(pdf).fileName()));
}

} // namespace
