// Output names in the document register, and opening what was written.

#include "project/document/nomi_uscita.h"
#include "project/document/visualizza_stampa.h"

#include "common/recorded_messages.h"
#include "platform/os/shell_open.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Checks which name NomeDocumentoUnivoco returns when earlier outputs exist, and what
// VisualizzaStampa does with a missing or present file. The tests lay out names in a temporary
// directory, where 0 is the plain name and n the one ending in "(n)", then compare the returned
// name with the files left on disk and the messages recorded.
class NomiUscitaTest : public testing::Test {
protected:
    QString base() const { return dir_.path() + QStringLiteral("/Grafico dispersioni"); }
    QString nome(int n) const
    {
        return n == 0 ? base() + QStringLiteral(".PDF") : base() + QStringLiteral(" (%1).PDF").arg(n);
    }
    void crea(int n) const
    {
        QFile f(nome(n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // A name that cannot be deleted, as a file a viewer holds open on other systems.
    void bloccato(int n) const { ASSERT_TRUE(QDir().mkpath(nome(n) + QStringLiteral("/aperto"))); }

    QTemporaryDir dir_;
    RecordedMessages messages_;
};

TEST_F(NomiUscitaTest, OverwriteDeletesThePlainNameOrTakesTheFirstNumberedOneItFrees)
{
    EXPECT_EQ(NomeDocumentoUnivoco(base(), QStringLiteral("PDF"), true, false), nome(0));
    crea(0);
    EXPECT_EQ(NomeDocumentoUnivoco(base(), QStringLiteral("PDF"), true, false), nome(0));
    EXPECT_FALSE(QFileInfo::exists(nome(0)));

    // A directory with something in it stands at the plain name, so deleting it as a file fails.
    // The search moves on to (1), which can be deleted, and returns that name free.
    bloccato(0);
    crea(1);
    EXPECT_EQ(NomeDocumentoUnivoco(base(), QStringLiteral("PDF"), true, false), nome(1));
    EXPECT_FALSE(QFileInfo::exists(nome(1)));
    bloccato(1);
    crea(2);
    EXPECT_EQ(NomeDocumentoUnivoco(base(), QStringLiteral("PDF"), true, false), nome(2));
    EXPECT_TRUE(messages_.messages().empty());
}

TEST_F(NomiUscitaTest, WithoutOverwriteTheQuestionNamesTheNumberedNameOffered)
{
    EXPECT_EQ(NomeDocumentoUnivoco(base(), QStringLiteral("PDF"), false, true), nome(0));
    crea(0);
    crea(1);
    const QString domanda = QStringLiteral("Documento già esistente nel registro documenti. Sovrascrivere? (Premendo NO "
                                           "verrà creato il documento \"Grafico dispersioni (2)\").");
    // The answer is set before the call that asks. With the plain name and (1) both taken, No
    // leads to (2), the name the question offered.
    messages_.answer(Button::No);
    EXPECT_EQ(NomeDocumentoUnivoco(base(), QStringLiteral("PDF"), false, true), nome(2));
    messages_.answer(Button::Cancel);
    // Cancel gives back this fixed word in place of a path, so a caller must compare the result
    // with it before using it as a file name.
    EXPECT_EQ(NomeDocumentoUnivoco(base(), QStringLiteral("PDF"), false, true), QStringLiteral("OPERAZIONEANNULLATA"));
    EXPECT_TRUE(QFileInfo::exists(nome(0)));
    messages_.answer(Button::Yes);
    EXPECT_EQ(NomeDocumentoUnivoco(base(), QStringLiteral("PDF"), false, true), nome(0));
    EXPECT_FALSE(QFileInfo::exists(nome(0)));
    ASSERT_EQ(messages_.messages().size(), 3u);
    for (const auto &m : messages_.messages()) {
        EXPECT_EQ(m.kind, RecordedMessage::Kind::YesNoCancel);
        EXPECT_EQ(m.text, domanda);
        EXPECT_EQ(m.focus, Button::Yes);
    }

    // Yes has just deleted the plain file, so it is made again; (1) still exists from the start,
    // which makes (2) the next free name.
    crea(0);
    EXPECT_EQ(NomeDocumentoUnivoco(base(), QStringLiteral("PDF"), false, false), nome(2));  // no question
    EXPECT_EQ(messages_.messages().size(), 3u);
    EXPECT_TRUE(QFileInfo::exists(nome(0)));
}

TEST_F(NomiUscitaTest, OpeningAMissingPrintSaysWhy)
{
    std::vector<QUrl> aperti;
    // Records the address and reports success, so no viewer is started during the test.
    os::setFileOpener([&aperti](const QUrl &url) {
        aperti.push_back(url);
        return true;
    });
    EXPECT_FALSE(VisualizzaStampa(nome(0)));
    EXPECT_EQ(messages_.texts(RecordedMessage::Kind::Error),
              QStringList{QStringLiteral("Impossibile visualizzare la stampa\r\nFile non trovato.")});
    crea(0);
    EXPECT_TRUE(VisualizzaStampa(nome(0)));
    EXPECT_EQ(aperti, std::vector<QUrl>{QUrl::fromLocalFile(nome(0))});
    EXPECT_EQ(messages_.messages().size(), 1u);
    // The opener holds a reference to the local vector aperti, so it must be replaced before the
    // test returns.
    os::setFileOpener({});
}

} // namespace
