// The class G self-declaration offscreen: the record filled from the client and the building at
// opening, only its empty fields at a reopening, "Preleva dati" overwriting (never with an empty
// client value), and the composed declaration carrying the record's values.

#include "certificates/documents/ui/autodichiarazione_g_form.h"

#include "certificates/documents/autodichiarazione_g.h"
#include "certificates/documents/certificato_fixture.h"
#include "common/recorded_messages.h"
#include "platform/richtext/document.h"

#include <QApplication>
#include <QFile>

namespace {

// Drives the self-declaration form against a project database and checks what ends up in the
// AUTODICHIARAZIONEG table. A test first prepares the building with ImpostaDati and, where it
// needs one, a client row with Committente; this has to come before Apri, because the form takes
// its values over while opening. Apri runs one whole life of the form, with an optional action in
// the middle, and Valore then reads the stored row through a table of its own. The last test also
// follows the composed document to disk and reads it back as plain text.
class AutodichiarazioneGTest : public CertificatoTest {
protected:
    static void SetUpTestSuite() { AvviaApplicazioneDiTest<QApplication>("certificates_documents_ui_tests"); }

    // The caller's values are written after FIGURA, so a list that names FIGURA itself would
    // replace the role set here.
    void Committente(ValoriProva valori)
    {
        db::Table &s = pratica->DBISAMTableSOGGETTI;
        if (!s.active())
            s.open();
        s.append();
        s.field(QStringLiteral("FIGURA")).setString(QStringLiteral("Committente"));
        for (const auto &[campo, v] : valori)
            s.field(QLatin1String(campo)).setValue(v);
        s.post();
    }
    // The stored record, read afresh.
    QString Valore(const char *campo)
    {
        // A separate table object sees the posted row and not an edit still pending in the form.
        db::Table t(Lavoro(), QStringLiteral("AUTODICHIARAZIONEG"));
        t.open();
        t.first();
        return t.field(QLatin1String(campo)).asString();
    }
    void Apri(const std::function<void(TAutodichiarazioneGForm &)> &azione = {})
    {
        TAutodichiarazioneGForm f(*pratica);
        f.show();
        if (azione)
            azione(f);
        // The form is left by rejecting it, so whatever the tests find afterwards was stored
        // without any confirmation. The object also dies here, which makes the next Apri a real
        // reopening.
        f.reject();
    }
};

TEST_F(AutodichiarazioneGTest, WithoutAClientTheBuildingIsStillFilled)
{
    ImpostaDati({{"COMUNE", "Asti"}, {"SIGLA", "AT"}});
    Apri();
    EXPECT_EQ(Valore("NOMINATIVO"), "");
    EXPECT_EQ(Valore("CITTAEDIFICIO"), "Asti");
    EXPECT_EQ(Valore("PROVINCIAEDIFICIO"), "AT");
    // This test sets no cadastral type, yet a plain opening must leave one in the record.
    EXPECT_EQ(Valore("CATASTOTIPO"), "FABBRICATI");
    db::Table t(Lavoro(), QStringLiteral("AUTODICHIARAZIONEG"));
    t.open();
    EXPECT_EQ(t.recordCount(), 1);
    EXPECT_EQ(t.field(QStringLiteral("DATA")).asDate(), QDate::currentDate());
}

TEST_F(AutodichiarazioneGTest, AReopeningFillsOnlyEmptyFieldsAndTakingTheDataAgainOverwrites)
{
    ImpostaDati({{"COMUNE", "Asti"}, {"SIGLA", "AT"}});
    // The surname and the name are joined with a space into one field of the record: "Rossi" and
    // "Maria" give "Rossi Maria".
    Committente({{"NOMINATIVO", "Rossi"}, {"NOME", "Maria"}, {"TEL", "0141 1"}, {"CITTA", "Alba"}, {"PIVA", ""}});
    Apri([](TAutodichiarazioneGForm &f) {
        db::Table &t = f.DBISAMTableAUTODICHIARAZIONEG;
        EXPECT_EQ(t.field(QStringLiteral("NOMINATIVO")).asString(), "Rossi Maria");
        EXPECT_EQ(t.field(QStringLiteral("TELEFONO")).asString(), "0141 1");
        EXPECT_EQ(t.field(QStringLiteral("PARTITAIVA")).asString(), "");
        // Prepares both cases for the reopening: a telephone that differs from the client's and
        // must survive, and a blank town that must be filled again.
        t.edit();
        t.field(QStringLiteral("TELEFONO")).setString(QStringLiteral("333 9"));
        t.field(QStringLiteral("CITTARESIDENZA")).setString(QString());
        t.post();
    });
    // The client's telephone is cleared and the municipality changes in the project.
    db::Table &s = pratica->DBISAMTableSOGGETTI;
    s.first();
    s.edit();
    s.field(QStringLiteral("TEL")).setString(QString());
    s.post();
    ImpostaDati({{"COMUNE", ""}});
    Apri();
    EXPECT_EQ(Valore("TELEFONO"), "333 9");
    EXPECT_EQ(Valore("CITTARESIDENZA"), "Alba");  // empty, filled again
    EXPECT_EQ(Valore("CITTAEDIFICIO"), "Asti");   // filled, kept

    RecordedMessages messaggi;
    // The answer is queued before the form opens, because the click asks its question at once and
    // waits for the reply.
    messaggi.answer(Button::Yes);
    Apri([](TAutodichiarazioneGForm &f) { f.btnPrelevaDatiClick(); });
    ASSERT_EQ(messaggi.messages().size(), 1u);
    EXPECT_EQ(messaggi.messages()[0].focus, Button::No);
    EXPECT_EQ(Valore("TELEFONO"), "333 9");    // the client has none: never blanked
    EXPECT_EQ(Valore("CITTAEDIFICIO"), "");    // the project's empty municipality
    EXPECT_EQ(Valore("NOMINATIVO"), "Rossi Maria");
}

TEST_F(AutodichiarazioneGTest, TheDeclarationIsComposedWithTheRecordsValues)
{
    ImpostaDati({{"COMUNE", "Asti"}, {"SIGLA", "AT"}});
    Committente({{"NOMINATIVO", "Verdi"}, {"NOME", "Ugo"}, {"CODFISC", "VRDGUO50A01A479X"}});
    CopiaDatabaseProva(ProgettoModelloProva().archivi, os::programSettings().SystemPath2015);  // CHIAVE
    // The settings are shared by the whole program: a copy is changed and put back, and this must
    // happen before the form composes.
    os::ProgramSettings impostazioni = os::programSettings();
    impostazioni.TipoWP = 2;
    impostazioni.StampePath = dir.filePath(QStringLiteral("stampe"));
    QDir().mkpath(impostazioni.StampePath);
    os::setProgramSettings(impostazioni);
    QString composto;
    QString aperto;
    Apri([&](TAutodichiarazioneGForm &f) {
        // Replaces the step that opens the finished file, so only its path is recorded.
        f.apriDocumento = [&](const QString &file, int) { aperto = file; };
        f.btnComponiClick();
        // Copied out now because the form no longer exists once Apri returns.
        composto = f.documentoComposto;
    });
    ASSERT_FALSE(composto.isEmpty());
    EXPECT_EQ(aperto, composto);
    QFile file(composto);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    richtext::Document documento;
    ASSERT_TRUE(documento.loadRtf(file.readAll()));
    const QString testo = documento.plainText();
    EXPECT_TRUE(testo.contains("Verdi Ugo")) << testo.toStdString();
    EXPECT_TRUE(testo.contains("VRDGUO50A01A479X"));
    EXPECT_TRUE(testo.contains("Comune di Asti (AT)"));
    EXPECT_TRUE(testo.contains("Catasto FABBRICATI"));
    // A remaining marker with this prefix would mean that a field of the record was not replaced
    // in the text.
    EXPECT_FALSE(testo.contains("$AUTODICHIARAZIONEG.")) << testo.toStdString();
}

} // namespace
