/*
 * Checks the message boxes, the value prompt, the confirmed file copy, the removal of an in-memory
 * table and the message line. The box tests share a fixture that puts a recording object in place
 * of the user: a test queues answers, calls the cad functions, then reads the boxes back from
 * mostrati in the order they were shown. An answer is used up by one box, and a box that finds the
 * queue empty counts as closed. Answers therefore have to be queued before the call that needs
 * them.
 */
#include "cad/base/messaggi.h"
#include "cad/base/riga_messaggi.h"
#include "cad/base/servizi.h"
#include "platform/db/database.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class MessaggiTest : public ::testing::Test {
protected:
    cad::RisposteRegistrate risposte_;
    // Declared after risposte_ because it is built on a reference to it: members are built in
    // declaration order and destroyed in reverse, so the recorder outlives its user.
    cad::UsaMessaggi uso_{risposte_};
};

TEST_F(MessaggiTest, BoxesAnswerTheButtonPressedAndClosingIsCancel)
{
    // One answer for two boxes: the first takes Ok, the second finds the queue empty and gives
    // false.
    risposte_.accoda(cad::Risposta::Ok);
    EXPECT_TRUE(cad::ConfermaOkAnnulla(QStringLiteral("Procedere?")));
    EXPECT_FALSE(cad::ConfermaOkAnnulla(QStringLiteral("Procedere?")));  // closed
    risposte_.accoda(cad::Risposta::No);
    EXPECT_EQ(cad::DomandaSiNoAnnulla(QStringLiteral("Salvare?")), cad::Risposta::No);
    EXPECT_EQ(cad::DomandaSiNoAnnulla(QStringLiteral("Salvare?")), cad::Risposta::Annulla);  // Esc
    risposte_.accoda(cad::Risposta::Si);
    EXPECT_TRUE(cad::DomandaSiNo(QStringLiteral("Uscire?")));
    cad::MostraErrore(QStringLiteral("Chiavi di registro CAD mancanti!"));

    // Six boxes in call order: two Ok/Cancel, two Yes/No/Cancel, one Yes/No and the error. Index 2
    // below is therefore the first "Salvare?" and index 5 the error. ASSERT stops here if one is
    // lacking, before the indexes are used.
    ASSERT_EQ(risposte_.mostrati.size(), 6u);
    EXPECT_EQ(risposte_.mostrati[0].didascalia, QStringLiteral("Conferma"));
    EXPECT_EQ(risposte_.mostrati[2].pulsanti,
              (std::vector<cad::Risposta>{cad::Risposta::Si, cad::Risposta::No, cad::Risposta::Annulla}));
    EXPECT_EQ(risposte_.mostrati[5].didascalia, QStringLiteral("Errore"));
    EXPECT_EQ(risposte_.mostrati[5].tipo, cad::TipoMessaggio::Errore);
    // Of the six boxes the error alone beeps.
    EXPECT_EQ(risposte_.beep_, 1);
    EXPECT_EQ(cad::DidascaliaPulsante(cad::Risposta::Si), QStringLiteral("&Si"));
}

TEST_F(MessaggiTest, ApplicationBoxCarriesTheProgramTitle)
{
    // Longer than the box accepts: of the 600 characters 511 are shown.
    const QString lungo(600, QLatin1Char('x'));
    risposte_.accoda(cad::Risposta::Si);
    EXPECT_EQ(cad::MostraMessaggioApplicazione(lungo, cad::flagMessaggio::SiNo | cad::flagMessaggio::IconaDomanda,
                                               QStringLiteral("QuovaraCAD")),
              cad::Risposta::Si);
    EXPECT_EQ(cad::MostraMessaggioApplicazione(QStringLiteral("?"), cad::flagMessaggio::SiNo, QStringLiteral("Q")),
              cad::Risposta::No);  // closing a Yes/No box gives No
    EXPECT_EQ(risposte_.mostrati[0].didascalia, QStringLiteral("Messaggio QuovaraCAD"));
    EXPECT_EQ(risposte_.mostrati[0].testo.size(), 511);
    // The question icon in the flags is what becomes the type Conferma.
    EXPECT_EQ(risposte_.mostrati[0].tipo, cad::TipoMessaggio::Conferma);
}

TEST_F(MessaggiTest, ValuePromptCancelledGivesTheDefault)
{
    risposte_.accodaValore(QStringLiteral("PIANO 1"));
    // An empty optional stands for a cancelled prompt; the prompt then returns its third argument,
    // here "P".
    risposte_.accodaValore(std::nullopt);
    EXPECT_EQ(cad::ChiediValore(QStringLiteral("Testo"), QStringLiteral("Valore:"), QStringLiteral("P")),
              QStringLiteral("PIANO 1"));
    EXPECT_EQ(cad::ChiediValore(QStringLiteral("Testo"), QStringLiteral("Valore:"), QStringLiteral("P")),
              QStringLiteral("P"));
}

TEST_F(MessaggiTest, CopyOntoAnExistingFileAsksFirst)
{
    QTemporaryDir dir;
    const QString sorgente = dir.filePath(QStringLiteral("a.shp"));
    const QString destinazione = dir.filePath(QStringLiteral("A.FNT"));
    // ASSERT_TRUE needs a function returning void, which this lambda is; a failure leaves the
    // lambda only, not the test. The QFile closes on return, so the bytes are on disk before the
    // next read.
    const auto scrivi = [](const QString &p, const QByteArray &d) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(d);
    };
    const auto leggi = [](const QString &p) {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    scrivi(sorgente, "nuovo");
    scrivi(destinazione, "vecchio");

    // Refusing gives false and leaves the old content in place; the question names the destination
    // by its full path.
    risposte_.accoda(cad::Risposta::Annulla);
    EXPECT_FALSE(cad::CopiaFileConConferma(sorgente, destinazione, true));
    EXPECT_EQ(leggi(destinazione), QByteArray("vecchio"));
    EXPECT_EQ(risposte_.mostrati.back().testo,
              QStringLiteral("Il file %1 è già presente. Sostituire con il nuovo file?").arg(destinazione));

    risposte_.accoda(cad::Risposta::Ok);
    EXPECT_TRUE(cad::CopiaFileConConferma(sorgente, destinazione, true));
    EXPECT_EQ(leggi(destinazione), QByteArray("nuovo"));

    scrivi(destinazione, "vecchio");
    // Count taken before the copy: with false as last argument the file is replaced without a
    // question, so the count must not move.
    const auto domande = risposte_.mostrati.size();
    EXPECT_TRUE(cad::CopiaFileConConferma(sorgente, destinazione, false));
    EXPECT_EQ(risposte_.mostrati.size(), domande);
    EXPECT_EQ(leggi(destinazione), QByteArray("nuovo"));

    // A missing source fails before the destination is touched, which keeps the content of the
    // last good copy.
    EXPECT_FALSE(cad::CopiaFileConConferma(dir.filePath(QStringLiteral("manca")), destinazione, false));
    EXPECT_EQ(leggi(destinazione), QByteArray("nuovo"));
}

TEST(TabelleMemoria, DropsOnlyWhatIsThere)
{
    auto memoria = db::Database::memory();
    memoria->createTable(QStringLiteral("QVNCADPROVA"), {db::fField(QStringLiteral("A"), db::FieldType::Integer)});
    // Only the name is passed, so the function reaches the in-memory database by itself; the
    // handle held here sees the table go.
    cad::EliminaTabellaMemoriaCAD(QStringLiteral("QVNCADPROVA"));
    EXPECT_FALSE(memoria->tableExists(QStringLiteral("QVNCADPROVA")));
    cad::EliminaTabellaMemoriaCAD(QStringLiteral("QVNCADPROVA"));  // nothing there: nothing happens
}

TEST(RigaMessaggi, AppendsToTheLastLine)
{
    cad::RigaMessaggi riga;
    int aggiornamenti = 0;
    // Called once for each write or append, so the four calls below give 4, the appends that add
    // no line included.
    riga.aggiornata = [&] { ++aggiornamenti; };
    riga.AccodaMessaggio(QStringLiteral("primo"));  // no line yet: a new one
    riga.ScriviMessaggio(QStringLiteral("A"));
    riga.AccodaMessaggio(QStringLiteral("B"));
    // The text is trimmed and joined with one blank: "A B" and "  C  " give "A B C".
    riga.AccodaMessaggio(QStringLiteral("  C  "));
    EXPECT_EQ(riga.righe(), (QStringList{QStringLiteral("primo"), QStringLiteral("A B C")}));
    EXPECT_EQ(aggiornamenti, 4);
}

}  // namespace
