// The mouse wheel over the bound list, number box and date box of a scrolled page: it changes
// nothing (and goes on to the page) until the user clicked the control, and again once the focus
// has left it.

#include "kit_fixture.h"

#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_date_edit.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/db_spin_edit.h"
#include "platform/ui/wheel_guard.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <functional>

namespace {

class RotellaTest : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        ui::installWheelGuard();
        tabella->edit();
        tabella->field(QStringLiteral("DATA")).setDate(QDate(2024, 3, 1));
        tabella->post();

        pagina = std::make_unique<QScrollArea>();
        auto *contenuto = new QWidget;
        auto *v = new QVBoxLayout(contenuto);
        lista = new ui::DbComboBox;
        for (const auto &[valore, testo] : {std::pair{0, "Edificio"}, {1, "Zona"}, {2, "Vano"}, {9, "Non servita"}})
            lista->addItem(valore, QString::fromUtf8(testo));
        lista->bind(sorgente.get(), QStringLiteral("TIPO"));
        numero = new ui::DbSpinEdit;
        numero->bind(sorgente.get(), QStringLiteral("ORDINE"));
        data = new ui::DbDateEdit;
        data->bind(sorgente.get(), QStringLiteral("DATA"));
        altro = new ui::DbLineEdit;
        altro->bind(sorgente.get(), QStringLiteral("DESCRIZIONE"));
        for (QWidget *w : std::initializer_list<QWidget *>{lista, numero, data, altro})
            v->addWidget(w);
        v->addSpacing(2000);  // a page longer than its window: the wheel scrolls it
        pagina->setWidget(contenuto);
        pagina->resize(300, 200);
        pagina->show();
        QApplication::setActiveWindow(pagina.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(pagina.get()));
    }
    void TearDown() override
    {
        pagina.reset();
        KitTest::TearDown();
    }

    // One notch of the wheel over the control; true when the control took it, false when it was
    // left to the page.
    static bool Rotella(QWidget *w, int delta = -120)
    {
        const QPointF centro = QRectF(w->rect()).center();
        QWheelEvent e(centro, w->mapToGlobal(centro), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
        return e.isAccepted();
    }
    // A click where the user clicks: the list itself (its popup closed again), the edit of a box.
    static void Clic(QWidget *w)
    {
        QWidget *bersaglio = qobject_cast<QComboBox *>(w) ? w : w->findChild<QLineEdit *>();
        QTest::mouseClick(bersaglio, Qt::LeftButton, {}, bersaglio->rect().center());
        if (auto *c = qobject_cast<QComboBox *>(w))
            c->hidePopup();
    }

    std::unique_ptr<QScrollArea> pagina;
    ui::DbComboBox *lista = nullptr;
    ui::DbSpinEdit *numero = nullptr;
    ui::DbDateEdit *data = nullptr;
    ui::DbLineEdit *altro = nullptr;
};

TEST_F(RotellaTest, TheWheelChangesAControlOnlyWhileItHasTheFocusTheUserClickedInto)
{
    struct Caso {
        const char *nome;
        QWidget *controllo;
        std::function<QString()> mostrato;  // what the control shows
        const char *campo;
    };
    const Caso casi[] = {
        {"list", lista, [this] { return lista->currentText(); }, "TIPO"},
        {"number box", numero, [this] { return numero->text(); }, "ORDINE"},
        {"date box", data, [this] { return data->text(); }, "DATA"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        const QString prima = c.mostrato();
        const QVariant registrato = Registrato(1, c.campo);

        altro->setFocus();
        EXPECT_FALSE(Rotella(c.controllo)) << "left to the page";
        EXPECT_FALSE(c.controllo->hasFocus()) << "the wheel takes no focus";
        c.controllo->setFocus(Qt::TabFocusReason);
        EXPECT_FALSE(Rotella(c.controllo)) << "reached by the keyboard, not clicked";
        EXPECT_EQ(c.mostrato(), prima);

        Clic(c.controllo);
        ASSERT_TRUE(c.controllo->hasFocus());
        EXPECT_TRUE(Rotella(c.controllo));
        EXPECT_NE(c.mostrato(), prima) << "clicked and focused: the wheel works";
        const QString girato = c.mostrato();

        altro->setFocus();  // the date box writes its date as the focus leaves it
        EXPECT_FALSE(Rotella(c.controllo));
        c.controllo->setFocus(Qt::TabFocusReason);
        EXPECT_FALSE(Rotella(c.controllo)) << "the click counts only until the focus leaves";
        EXPECT_EQ(c.mostrato(), girato);
        EXPECT_NE(Registrato(1, c.campo), registrato) << "the value turned to was written";
        EXPECT_EQ(tabella->state(), db::State::Browse);
    }
    EXPECT_TRUE(errori.isEmpty()) << errori.join(QLatin1Char('|')).toStdString();
}

TEST_F(RotellaTest, PlainQtControlsOfAnyWindowAreGuardedAlike)
{
    QComboBox combo;
    combo.addItems({QStringLiteral("uno"), QStringLiteral("due")});
    QSpinBox spin;
    for (QWidget *w : std::initializer_list<QWidget *>{&combo, &spin}) {
        w->show();
        EXPECT_EQ(w->focusPolicy(), Qt::StrongFocus);
        EXPECT_FALSE(Rotella(w));
    }
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_EQ(spin.value(), 0);
}

} // namespace
