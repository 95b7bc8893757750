/*
 * Exercises the message, confirmation and text boxes without showing them. A RecordedMessages
 * object takes over as the sink while it lives: a test creates it, queues answers, calls the box
 * functions and then reads back what was recorded. Queued answers are used in call order, and a
 * box that finds none acts as if Enter had been pressed and is counted as unscripted. Other tests
 * cover what happens with no sink at all and with one recorder inside another.
 */
#include "common/messages.h"
#include "common/recorded_messages.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Kind = RecordedMessage::Kind;

// Gives functions with different parameters and results one common shape, so that a single loop
// can check the text of them all. The name serves only to identify the routine in a failure
// report.
struct Routine {
    const char *nome;
    std::function<void(const QString &)> chiama;
};

// The lambdas drop the result of the confirmations, since only the recorded text matters here. A
// new box function that ends its text with a stop should get a row.
const Routine kRoutine[] = {
    {"MostraMessaggio", [](const QString &t) { MostraMessaggio(t); }},
    {"MostraMessaggioErrore", [](const QString &t) { MostraMessaggioErrore(t); }},
    {"ChiediConfermaOkAnnulla", [](const QString &t) { ChiediConfermaOkAnnulla(t, QStringLiteral("OK")); }},
    {"ChiediConfermaSiNo", [](const QString &t) { ChiediConfermaSiNo(t, QStringLiteral("SI")); }},
    {"ChiediConfermaSiNoAnnulla", [](const QString &t) { ChiediConfermaSiNoAnnulla(t, QStringLiteral("YES")); }},
};

TEST(Messaggi, EveryBoxEndsItsTextWithAStop)
{
    // Pairs of the text passed in and the text expected in the box. A stop is added unless the
    // text already ends in a stop, a question mark or an exclamation mark; a digit gets one, and
    // an empty text stays empty.
    const std::pair<const char *, const char *> casi[] = {{"Operazione completata", "Operazione completata."},
                                                          {"Fine.", "Fine."},
                                                          {"Procedere?", "Procedere?"},
                                                          {"Attenzione!", "Attenzione!"},
                                                          {"Valore: 3", "Valore: 3."},
                                                          {"", ""}};
    for (const Routine &r : kRoutine)
        for (const auto &[testo, atteso] : casi) {
            // A fresh recorder for each pair keeps the list at exactly one text; a shared one
            // would also return the texts of earlier rounds.
            RecordedMessages messaggi;
            r.chiama(QString::fromUtf8(testo));
            EXPECT_EQ(messaggi.texts(), QStringList{QString::fromUtf8(atteso)}) << r.nome << ": " << testo;
        }
}

TEST(Messaggi, InformationAndErrorKinds)
{
    RecordedMessages messaggi;
    MostraMessaggio(QStringLiteral("Fatto"));
    MostraMessaggioErrore(QStringLiteral("Errore grave"));
    // texts() with a kind filters the record, so each list holds one entry although two boxes were
    // recorded.
    EXPECT_EQ(messaggi.texts(Kind::Information), QStringList{QStringLiteral("Fatto.")});
    EXPECT_EQ(messaggi.texts(Kind::Error), QStringList{QStringLiteral("Errore grave.")});
}

// One row gives the box type, the button name passed by the caller and the button that must
// receive the focus.
struct CasoFuoco {
    ConfirmKind tipo;
    const char *nome;
    Button fuoco;
};

class FuocoTest : public testing::TestWithParam<CasoFuoco> {};

TEST_P(FuocoTest, NamedButtonHasTheFocusAndEnterPressesIt)
{
    const CasoFuoco &c = GetParam();
    RecordedMessages messaggi;  // nothing scripted: Enter presses the focused button
    const QString nome = QString::fromLatin1(c.nome);
    // The three functions report their result differently, two as a bool and one as a Risposta
    // value, so the expected focus is translated for each type. As Enter presses the focused
    // button, the returned value must agree with it.
    switch (c.tipo) {
    case ConfirmKind::OkCancel:
        EXPECT_EQ(ChiediConfermaOkAnnulla(QStringLiteral("x"), nome), c.fuoco == Button::Ok);
        break;
    case ConfirmKind::YesNo:
        EXPECT_EQ(ChiediConfermaSiNo(QStringLiteral("x"), nome), c.fuoco == Button::Yes);
        break;
    case ConfirmKind::YesNoCancel:
        EXPECT_EQ(ChiediConfermaSiNoAnnulla(QStringLiteral("x"), nome),
                  c.fuoco == Button::Yes ? RispostaSi : c.fuoco == Button::No ? RispostaNo : RispostaAnnulla);
        break;
    }
    ASSERT_EQ(messaggi.messages().size(), 1u);
    EXPECT_EQ(messaggi.messages()[0].focus, c.fuoco) << c.nome;
    // Proves that the result above came from the focus and not from a queued answer.
    EXPECT_EQ(messaggi.unscripted(), 1);
}

// A name that matches no button of the box falls back to the first one, Ok or Yes. So "CANCEL"
// focuses Cancel in a YesNoCancel box but Yes in a YesNo box, which has no such button, and "SI"
// reaches Yes by the same fallback.
INSTANTIATE_TEST_SUITE_P(
    Cases, FuocoTest,
    testing::Values(CasoFuoco{ConfirmKind::OkCancel, "OK", Button::Ok},
                    CasoFuoco{ConfirmKind::OkCancel, "CANCEL", Button::Cancel},
                    CasoFuoco{ConfirmKind::OkCancel, "cancel", Button::Ok},  // compared with upper-case names
                    CasoFuoco{ConfirmKind::OkCancel, "", Button::Ok},
                    CasoFuoco{ConfirmKind::YesNo, "SI", Button::Yes},  // no button is named so
                    CasoFuoco{ConfirmKind::YesNo, "NO", Button::No}, CasoFuoco{ConfirmKind::YesNo, "YES", Button::Yes},
                    CasoFuoco{ConfirmKind::YesNo, "CANCEL", Button::Yes},
                    CasoFuoco{ConfirmKind::YesNoCancel, "CANCEL", Button::Cancel},
                    CasoFuoco{ConfirmKind::YesNoCancel, "NO", Button::No},
                    CasoFuoco{ConfirmKind::YesNoCancel, "SI", Button::Yes}));

TEST(Messaggi, ConfirmationResults)
{
    RecordedMessages messaggi;
    messaggi.answer(Button::Yes);
    messaggi.answer(Button::No);
    messaggi.answer(Button::Cancel);
    // The results are written as plain numbers, so a change in the value of a Risposta constant
    // fails here even if the names still agree with each other.
    EXPECT_EQ(ChiediConfermaSiNoAnnulla(QStringLiteral("a"), QStringLiteral("NO")), 6);
    EXPECT_EQ(ChiediConfermaSiNoAnnulla(QStringLiteral("b"), QStringLiteral("NO")), 7);
    EXPECT_EQ(ChiediConfermaSiNoAnnulla(QStringLiteral("c"), QStringLiteral("NO")), 2);

    // The queued answer goes against the focused button in both calls: Cancel with the focus on OK
    // gives false, and Ok with the focus on CANCEL gives true. The answer decides, not the focus.
    messaggi.answer(Button::Cancel);
    messaggi.answer(Button::Ok);
    EXPECT_FALSE(ChiediConfermaOkAnnulla(QStringLiteral("d"), QStringLiteral("OK")));
    EXPECT_TRUE(ChiediConfermaOkAnnulla(QStringLiteral("e"), QStringLiteral("CANCEL")));

    messaggi.answer(Button::No);
    EXPECT_FALSE(ChiediConfermaSiNo(QStringLiteral("f"), QStringLiteral("SI")));
    // Six answers were queued and six boxes opened, so nothing may be left over and no box may
    // have fallen back on its focus.
    EXPECT_EQ(messaggi.unscripted(), 0);
    EXPECT_EQ(messaggi.pendingAnswers(), 0);
    // Index 3 is box "d", the first one after the three YesNoCancel boxes.
    EXPECT_EQ(messaggi.messages()[3].kind, Kind::OkCancel);
    EXPECT_EQ(messaggi.messages()[3].answer, Button::Cancel);
}

TEST(Messaggi, AnswerThatFitsNoButtonIsATestError)
{
    RecordedMessages messaggi;
    // An OK/Cancel box has no Yes button, so the recorder throws instead of choosing another
    // answer. A wrongly scripted test thus stops at the box concerned.
    messaggi.answer(Button::Yes);
    EXPECT_THROW(ChiediConfermaOkAnnulla(QStringLiteral("x"), QStringLiteral("OK")), std::logic_error);
    // The second case must not depend on what the first left in the recorder. A text answer does
    // not fit a box with buttons either.
    messaggi.clear();
    messaggi.answerText(QStringLiteral("t"));
    EXPECT_THROW(ChiediConfermaSiNo(QStringLiteral("x"), QStringLiteral("SI")), std::logic_error);
}

TEST(ChiediTesto, ConfirmedCancelledAndUnscripted)
{
    // Two answers are queued for three calls. The string is both the proposal and the result:
    // confirming replaces it, cancelling leaves it as it was, and the unscripted third call
    // accepts the proposal unchanged.
    RecordedMessages messaggi;
    messaggi.answerText(QStringLiteral("Zona giorno"));
    messaggi.cancelText();
    QString testo = QStringLiteral("Nuova zona");
    EXPECT_TRUE(ChiediTesto(QStringLiteral("Inserimento nuova zona termica"), QStringLiteral("Digitare la descrizione:"),
                            testo));
    EXPECT_EQ(testo, QStringLiteral("Zona giorno"));
    EXPECT_FALSE(ChiediTesto(QStringLiteral("Titolo"), QStringLiteral("Richiesta"), testo));
    EXPECT_EQ(testo, QStringLiteral("Zona giorno"));
    EXPECT_TRUE(ChiediTesto(QStringLiteral("Titolo"), QStringLiteral("Richiesta"), testo));  // Enter
    EXPECT_EQ(testo, QStringLiteral("Zona giorno"));

    const RecordedMessage &primo = messaggi.messages()[0];
    EXPECT_EQ(primo.kind, Kind::Text);
    EXPECT_EQ(primo.title, QStringLiteral("Inserimento nuova zona termica"));
    EXPECT_EQ(primo.text, QStringLiteral("Digitare la descrizione:"));  // no stop added
    // The record keeps the proposal as it stood when the box opened, although the variable was
    // overwritten by the answer afterwards.
    EXPECT_EQ(primo.proposed, QStringLiteral("Nuova zona"));
    EXPECT_EQ(messaggi.unscripted(), 1);
}

TEST(Messaggi, WithoutASinkBoxesAnswerAsIfClosed)
{
    // No recorder is alive in this test, so confirmations return their negative result, the text
    // box returns false and the message goes to stderr. The capture has to start before the first
    // call.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(ChiediConfermaOkAnnulla(QStringLiteral("x"), QStringLiteral("OK")));
    EXPECT_FALSE(ChiediConfermaSiNo(QStringLiteral("x"), QStringLiteral("SI")));
    EXPECT_EQ(ChiediConfermaSiNoAnnulla(QStringLiteral("x"), QStringLiteral("SI")), RispostaAnnulla);
    QString testo = QStringLiteral("t");
    EXPECT_FALSE(ChiediTesto(QStringLiteral("a"), QStringLiteral("b"), testo));
    MostraMessaggio(QStringLiteral("Da nessuna parte"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Da nessuna parte."), std::string::npos);
}

TEST(RecordedMessages, RestoresThePreviousSink)
{
    // Recorders nest like scopes. When the inner one is destroyed the outer one receives boxes
    // again, and its list shows that "dentro" was not passed on to it.
    RecordedMessages esterno;
    {
        RecordedMessages interno;
        MostraMessaggio(QStringLiteral("dentro"));
        EXPECT_EQ(interno.texts().size(), 1);
    }
    MostraMessaggio(QStringLiteral("fuori"));
    EXPECT_EQ(esterno.texts(), QStringList{QStringLiteral("fuori.")});
}

} // namespace
