/*
 * Checks the dialog that offers a list of tabulated values and returns the chosen value, its
 * position and whether it was confirmed. The opener takes the starting position, the number of the
 * list, the sequence flag and the value to give back if the user cancels. One group of tests goes
 * through the opener, while the last one fills in the form's fields directly to reach lists and
 * positions that have no row.
 */
#include "archives/generators/ui/scegli_valore_form.h"
#include "dialoghi_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

class ScegliValoreTest : public DialoghiGeneratore {};

TEST_F(ScegliValoreTest, OkGivesTheRowChosenAndSaysSo)
{
    QString preselezionato;
    QuandoAppare<TScegliValoreForm>([&](TScegliValoreForm &f) {
        preselezionato = f.cxImageComboBox1->currentText();
        EXPECT_EQ(f.cxLabelCAPTION->text(), QStringLiteral(" UNI/TS 11300-1 prospetto B.5 - Trasmittanza di energia "
                                                           "solare totale ggl,n di alcuni tipi di vetro"));
        EXPECT_EQ(f.cxLabel5->text(), QStringLiteral(" Tipo di vetro:"));
        EXPECT_EQ(f.OkButton->text(), QStringLiteral("&OK"));
        f.OkButton->click();
    });
    // Position 1 of list 30 is preselected and confirmed as it is, so the result is that row's
    // 0.75 and not the 0.5 passed in.
    const SceltaValore s = ApriScegliValore(1, 30, false, 0.5);
    EXPECT_EQ(preselezionato, QStringLiteral("Doppio vetro normale"));
    EXPECT_TRUE(s.ok);
    EXPECT_DOUBLE_EQ(s.valore, 0.75);
    EXPECT_EQ(s.indice, 1);

    // Two rows of the same list, to show that value and position belong together: row 2 gives 42.5
    // and row 9 gives 12.5.
    for (const auto [riga, valore] : {std::pair{2, 42.5}, std::pair{9, 12.5}}) {
        QuandoAppare<TScegliValoreForm>([riga](TScegliValoreForm &f) {
            f.cxImageComboBox1->setCurrentIndex(riga);
            f.OkButton->click();
        });
        const SceltaValore k = ApriScegliValore(0, 20, false, 0);
        EXPECT_TRUE(k.ok);
        EXPECT_DOUBLE_EQ(k.valore, valore);
        EXPECT_EQ(k.indice, riga);
    }
}

TEST_F(ScegliValoreTest, AnnullaGivesBackWhatCameInAndSaysSo)
{
    for (int modo = 0; modo < 3; ++modo) {  // the button, Escape, the close box
        QuandoAppare<TScegliValoreForm>([modo](TScegliValoreForm &f) {
            // Row 5 is selected before leaving, yet the position returned must be the 2 passed in,
            // along with the value 33.
            f.cxImageComboBox1->setCurrentIndex(5);
            if (modo == 0)
                f.AnnullaButton->click();
            else if (modo == 1)
                static_cast<QDialog &>(f).reject();  // Escape
            else
                f.close();
        });
        const SceltaValore s = ApriScegliValore(2, 14, false, 33);
        EXPECT_FALSE(s.ok) << modo;
        EXPECT_DOUBLE_EQ(s.valore, 33) << modo;
        EXPECT_EQ(s.indice, 2) << modo;
    }
}

TEST_F(ScegliValoreTest, AStepOfASequenceReadsAvanti)
{
    QuandoAppare<TScegliValoreForm>([](TScegliValoreForm &f) {
        EXPECT_EQ(f.OkButton->text(), QStringLiteral("&Avanti"));
        f.cxImageComboBox1->setCurrentIndex(5);
        f.OkButton->click();
    });
    const SceltaValore s = ApriScegliValore(0, 14, true, 0);
    EXPECT_TRUE(s.ok);
    EXPECT_DOUBLE_EQ(s.valore, -45);  // "Sud Est"
}

TEST_F(ScegliValoreTest, WithoutARowThereIsNothingToConfirm)
{
    TScegliValoreForm f;
    f.nTipo = 26;  // no such list
    f.nResult = 7;
    f.show();
    EXPECT_TRUE(f.cxLabelCAPTION->text().isEmpty());
    EXPECT_EQ(f.cxLabel5->text(), QStringLiteral(" Tipologia del generatore:"));
    EXPECT_EQ(f.cxImageComboBox1->count(), 0);
    EXPECT_FALSE(f.OkButton->isEnabled());
    // The handler is called directly because a click on a disabled button does nothing; it must
    // refuse by itself when there is no row.
    f.OkButtonClick();
    EXPECT_FALSE(f.lOk);
    f.close();

    TScegliValoreForm g;
    g.nTipo = 13;
    g.nIndice = 9;  // outside the list: nothing selected until the user chooses
    g.show();
    EXPECT_EQ(g.cxImageComboBox1->currentIndex(), -1);
    EXPECT_FALSE(g.OkButton->isEnabled());
    g.cxImageComboBox1->setCurrentIndex(2);
    EXPECT_TRUE(g.OkButton->isEnabled());
    g.OkButtonClick();
    EXPECT_TRUE(g.lOk);
    // The result is the value attached to the row, not its position: row 2 gives 3.
    EXPECT_DOUBLE_EQ(g.nResult, 3);
}

} // namespace
