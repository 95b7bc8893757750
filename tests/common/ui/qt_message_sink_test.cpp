/*
 * Opens the real Qt message and input boxes through the program's message functions and answers
 * them by key. Those functions block until the box closes, so each test first queues a zero timer,
 * which then runs inside the box's own event loop. The timer's callback copies what the box shows
 * into the fixture, then answers it, and the test compares that copy with what it expects once the
 * function has returned. The Qt sink is installed for the whole suite and taken out at its end.
 */
#include "support/qt_applicazione.h"
#include "common/messages.h"
#include "common/ui/qt_message_sink.h"

#include <QApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// What the user sees of the box that opens next; then `azione` answers it.
struct BoxVisto {
    // fuoco is the object name of the focused button, such as "Cancel", whereas pulsanti holds the
    // captions, such as "Annulla".
    QString titolo, testo, fuoco;
    QStringList pulsanti;  // captions, left to right
    QMessageBox::Icon icona = QMessageBox::NoIcon;
};

// The events go straight to the widget, so the result does not depend on the desktop giving the
// window keyboard focus.
void PremiTasto(QWidget *w, int tasto)
{
    QKeyEvent premuto(QEvent::KeyPress, tasto, Qt::NoModifier);
    QKeyEvent rilasciato(QEvent::KeyRelease, tasto, Qt::NoModifier);
    QApplication::sendEvent(w, &premuto);
    QApplication::sendEvent(w, &rilasciato);
}

class QtMessaggiTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        AvviaApplicazioneDiTest<QApplication>("common_ui_tests");
        UsaMessaggiQt();
    }
    // The sink is global, and suites that run later must not open real boxes that nobody answers.
    static void TearDownTestSuite() { setMessageSink(nullptr); }

    // Looks at the box when it is open and answers it with a key or an action.
    void AlProssimoBox(std::function<void(QWidget *)> azione)
    {
        // azione is captured by value because this function has returned long before the timer
        // fires. It must be called before the function that opens the box.
        QTimer::singleShot(0, [this, azione] {
            QWidget *w = QApplication::activeModalWidget();
            ASSERT_NE(w, nullptr);
            // Clears the previous box's data, since several tests open more than one.
            visto = {};
            visto.titolo = w->windowTitle();
            // An input dialog is no QMessageBox, so for it only the title and the focus are
            // recorded.
            if (auto *box = qobject_cast<QMessageBox *>(w)) {
                visto.testo = box->text();
                visto.icona = box->icon();
                QList<QAbstractButton *> bs = box->buttons();
                // Sorted by position on screen, because buttons() does not promise the order the
                // user sees.
                std::sort(bs.begin(), bs.end(), [](auto *a, auto *b) { return a->x() < b->x(); });
                for (QAbstractButton *b : bs)
                    visto.pulsanti << b->text();
            }
            if (QWidget *f = w->focusWidget())
                visto.fuoco = f->objectName();
            // Comes last because the answer closes the box, and everything above has to be read
            // while it is open.
            azione(w);
        });
    }
    void RispondiConTasto(int tasto)
    {
        // The key goes to the focused button, so Return presses whichever button the caller asked
        // to have focused. Without a focused widget the box itself gets it.
        AlProssimoBox([tasto](QWidget *w) { PremiTasto(w->focusWidget() ? w->focusWidget() : w, tasto); });
    }

    BoxVisto visto;
};

TEST_F(QtMessaggiTest, InformationBox)
{
    RispondiConTasto(Qt::Key_Return);
    MostraMessaggio(QStringLiteral("Operazione completata"));
    // The message was passed without a full stop, and the box adds it.
    EXPECT_EQ(visto.testo, QStringLiteral("Operazione completata."));
    EXPECT_EQ(visto.icona, QMessageBox::Information);
    EXPECT_EQ(visto.pulsanti, QStringList{QStringLiteral("OK")});
}

TEST_F(QtMessaggiTest, ErrorBox)
{
    // Escape must also close a box that has OK as its only button.
    RispondiConTasto(Qt::Key_Escape);
    MostraMessaggioErrore(QStringLiteral("Impossibile procedere"));
    EXPECT_EQ(visto.testo, QStringLiteral("Impossibile procedere."));
    EXPECT_EQ(visto.icona, QMessageBox::Critical);
    EXPECT_EQ(visto.pulsanti, QStringList{QStringLiteral("OK")});
}

TEST_F(QtMessaggiTest, OkAnnullaWithCancelFocused)
{
    RispondiConTasto(Qt::Key_Return);
    // "CANCEL" finds the button named "Cancel", so case does not matter. Return then presses
    // Annulla, and the answer is false.
    EXPECT_FALSE(ChiediConfermaOkAnnulla(QStringLiteral("Continuare"), QStringLiteral("CANCEL")));
    EXPECT_EQ(visto.titolo, QStringLiteral("Conferma"));
    EXPECT_EQ(visto.icona, QMessageBox::Question);
    EXPECT_EQ(visto.testo, QStringLiteral("Continuare."));
    EXPECT_EQ(visto.pulsanti, (QStringList{QStringLiteral("OK"), QStringLiteral("Annulla")}));
    EXPECT_EQ(visto.fuoco, QStringLiteral("Cancel"));

    RispondiConTasto(Qt::Key_Return);
    EXPECT_TRUE(ChiediConfermaOkAnnulla(QStringLiteral("Continuare"), QStringLiteral("OK")));
    EXPECT_EQ(visto.fuoco, QStringLiteral("OK"));
}

TEST_F(QtMessaggiTest, SiNoFocusAndEscape)
{
    RispondiConTasto(Qt::Key_Return);
    EXPECT_TRUE(ChiediConfermaSiNo(QStringLiteral("Salvare?"), QStringLiteral("SI")));
    EXPECT_EQ(visto.pulsanti, (QStringList{QStringLiteral("&Si"), QStringLiteral("&No")}));
    EXPECT_EQ(visto.fuoco, QStringLiteral("Yes"));  // no button is named "SI": the first keeps it

    RispondiConTasto(Qt::Key_Return);
    EXPECT_FALSE(ChiediConfermaSiNo(QStringLiteral("Salvare?"), QStringLiteral("NO")));
    EXPECT_EQ(visto.fuoco, QStringLiteral("No"));

    RispondiConTasto(Qt::Key_Escape);
    // The focus is on Yes here, so the false answer comes from Escape and not from the focused
    // button.
    EXPECT_FALSE(ChiediConfermaSiNo(QStringLiteral("Salvare?"), QStringLiteral("YES")));
}

TEST_F(QtMessaggiTest, SiNoAnnullaResults)
{
    RispondiConTasto(Qt::Key_Return);
    // The results are numbers: 6 for Si, 7 for No and 2 for Annulla. Escape and closing the window
    // must both count as Annulla, even with the focus on Si.
    EXPECT_EQ(ChiediConfermaSiNoAnnulla(QStringLiteral("Salvare le modifiche?"), QStringLiteral("YES")), 6);
    EXPECT_EQ(visto.pulsanti, (QStringList{QStringLiteral("&Si"), QStringLiteral("&No"), QStringLiteral("Annulla")}));

    RispondiConTasto(Qt::Key_Return);
    EXPECT_EQ(ChiediConfermaSiNoAnnulla(QStringLiteral("Salvare le modifiche?"), QStringLiteral("NO")), 7);

    RispondiConTasto(Qt::Key_Escape);
    EXPECT_EQ(ChiediConfermaSiNoAnnulla(QStringLiteral("Salvare le modifiche?"), QStringLiteral("YES")), 2);

    AlProssimoBox([](QWidget *w) { w->close(); });  // the title bar's close button
    EXPECT_EQ(ChiediConfermaSiNoAnnulla(QStringLiteral("Salvare le modifiche?"), QStringLiteral("YES")), 2);
}

TEST_F(QtMessaggiTest, InputBox)
{
    // Checks the prompt and the starting text, then replaces the text and confirms with Return, as
    // a user would.
    AlProssimoBox([](QWidget *w) {
        auto *d = qobject_cast<QInputDialog *>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->labelText(), QStringLiteral("Digitare la descrizione:"));
        EXPECT_EQ(d->textValue(), QStringLiteral("Nuova zona"));
        d->setTextValue(QStringLiteral("Zona notte"));
        PremiTasto(d->focusWidget() ? d->focusWidget() : d, Qt::Key_Return);
    });
    QString testo = QStringLiteral("Nuova zona");
    // testo works both ways: its value fills the field at the start, and a confirmed entry
    // replaces it.
    EXPECT_TRUE(ChiediTesto(QStringLiteral("Inserimento nuova zona termica"), QStringLiteral("Digitare la descrizione:"),
                            testo));
    EXPECT_EQ(visto.titolo, QStringLiteral("Inserimento nuova zona termica"));
    EXPECT_EQ(testo, QStringLiteral("Zona notte"));

    // The text is changed before Escape, so the check below proves that a cancelled entry is
    // thrown away and testo keeps "Zona notte".
    AlProssimoBox([](QWidget *w) {
        qobject_cast<QInputDialog *>(w)->setTextValue(QStringLiteral("scartato"));
        PremiTasto(w, Qt::Key_Escape);
    });
    EXPECT_FALSE(ChiediTesto(QStringLiteral("Titolo"), QStringLiteral("Richiesta"), testo));
    EXPECT_EQ(testo, QStringLiteral("Zona notte"));
}

} // namespace
