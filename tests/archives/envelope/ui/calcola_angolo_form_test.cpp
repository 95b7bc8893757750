// The shading calculator on a row of a lighting table: what it answers for each kind, and what
// its "&Ok" and "&Annulla" leave in the row.

#include "ui_prova.h"

#include "archives/envelope/ui/calcola_angolo_form.h"
#include "platform/ui/db_line_edit.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Drives the shading calculator on the single blank row of an in-memory table. The first test
// builds the form directly for three kinds, types into its fields with Digita and reads nAngolo
// and the result label. The second goes through ApriCalcolaAngolo, which blocks in a modal loop,
// so the button press is queued on a timer beforehand, and then reads the row to see what was
// kept.
class CalcolaAngoloTest : public ArchiviUiProva {
protected:
    void SetUp() override
    {
        ArchiviUiProva::SetUp();
        std::vector<db::FieldDef> campi{{QStringLiteral("IDUNICO"), db::FieldType::AutoInc, 0, {}}};
        for (const char *c : {"OSTRUZIONIESTERNE_H", "OSTRUZIONIESTERNE_D", "AGGETTIVERTICALI_H", "AGGETTIVERTICALI_D",
                              "AGGETTIORIZZONTALI_H", "AGGETTIORIZZONTALI_D", "CORTILI_L", "CORTILI_W", "CORTILI_H", "KAT1",
                              "KAT2", "KAT3", "TRASMITTANZALUCEAT", "TRASMITTANZALUCEGDF", "KGDF1", "KGDF2", "KGDF3"})
            campi.push_back({QLatin1String(c), db::FieldType::BCD, 2, {}});
        // The memory database is shared between tests, so a table of this name that was left
        // behind would make the creation fail or bring old values in.
        db::Database::memory()->dropTableIfExists(QStringLiteral("ANGOLI_PROVA"));
        db::Database::memory()->createTable(QStringLiteral("ANGOLI_PROVA"), campi);
        tabella.setDatabase(db::Database::memory());
        tabella.setTableName(QStringLiteral("ANGOLI_PROVA"));
        tabella.open();
        // The form edits the current row, so one must exist; its figures are left empty.
        tabella.append();
        tabella.post();
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the table is closed before it is dropped, and the base fixture
        // is taken down last.
        tabella.close();
        db::Database::memory()->dropTableIfExists(QStringLiteral("ANGOLI_PROVA"));
        ArchiviUiProva::TearDown();
    }
    static void Digita(TCalcolaAngoloForm &f, const char *campo, const QString &testo)
    {
        ui::DbLineEdit *e = f.Edit(QLatin1String(campo));
        ASSERT_NE(e, nullptr) << campo;
        e->setText(testo);
        // In Qt setText does not count as typing, so the modified flag is set by hand for commit
        // to treat the text as a user's entry.
        e->setModified(true);
        e->commit();
    }
    double Numero(const char *campo) { return tabella.field(QLatin1String(campo)).asDouble(); }
    db::Table tabella;
};

TEST_F(CalcolaAngoloTest, EachKindAnswersFromItsOwnFields)
{
    {
        TCalcolaAngoloForm f(tabella, 1, 12.5);
        Digita(f, "OSTRUZIONIESTERNE_H", QStringLiteral("2"));
        EXPECT_DOUBLE_EQ(f.nAngolo, 12.5);  // no distance yet: the caller's angle stays
        Digita(f, "OSTRUZIONIESTERNE_D", QStringLiteral("2"));
        // Height 2 at distance 2 is a slope of 1, hence 45 degrees.
        EXPECT_NEAR(f.nAngolo, 45, 1e-9);
        EXPECT_EQ(f.LabelRisultato->text(), QStringLiteral("45,00"));
        EXPECT_EQ(f.Edit(QStringLiteral("AGGETTIVERTICALI_H")), nullptr);
    }
    {
        TCalcolaAngoloForm f(tabella, 4, 0);
        Digita(f, "CORTILI_L", QStringLiteral("10"));
        Digita(f, "CORTILI_W", QStringLiteral("5"));
        Digita(f, "CORTILI_H", QStringLiteral("6"));
        // The expected figure is H·(L+W)/(2·L·W) = 6·15/100 = 0.90.
        EXPECT_NEAR(f.nAngolo, 0.90, 1e-9);
        EXPECT_EQ(f.LabelRisultato->text(), QStringLiteral("0,90"));
    }
    {
        TCalcolaAngoloForm f(tabella, 5, 0);
        Digita(f, "TRASMITTANZALUCEGDF", QStringLiteral("0,8"));
        Digita(f, "KGDF1", QStringLiteral("0,9"));
        Digita(f, "KGDF2", QStringLiteral("0,95"));
        Digita(f, "KGDF3", QStringLiteral("1"));
        // The product of the four inputs: 0.8 · 0.9 · 0.95 · 1 = 0.684.
        EXPECT_NEAR(f.nAngolo, 0.684, 1e-9);
        EXPECT_EQ(f.LabelRisultato, nullptr);  // no figure for the facade
    }
}

TEST_F(CalcolaAngoloTest, OkKeepsTheInputsAndAnnullaDropsThem)
{
    const auto apri = [this](bool ok) {
        QTimer::singleShot(0, [ok] {
            auto *f = qobject_cast<TCalcolaAngoloForm *>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            Digita(*f, "AGGETTIORIZZONTALI_H", QStringLiteral("1"));
            Digita(*f, "AGGETTIORIZZONTALI_D", QStringLiteral("1"));
            (ok ? f->ButtonOK : f->ButtonANNULLA)->click();
        });
        double angolo = 7;
        const bool esito = ApriCalcolaAngolo(tabella, 3, angolo);
        return std::pair{esito, angolo};
    };
    // Cancelling comes first, while the row is still blank: after a confirmed run the fields would
    // hold 1 and a reading of 0 could not show that the input was dropped.
    const auto [annullato, angoloAnnullato] = apri(false);
    EXPECT_FALSE(annullato);
    EXPECT_EQ(Numero("AGGETTIORIZZONTALI_H"), 0);
    EXPECT_FALSE(tabella.editing());
    (void)angoloAnnullato;
    const auto [confermato, angolo] = apri(true);
    EXPECT_TRUE(confermato);
    EXPECT_NEAR(angolo, 45, 1e-9);
    EXPECT_EQ(Numero("AGGETTIORIZZONTALI_H"), 1);
    EXPECT_EQ(Numero("AGGETTIORIZZONTALI_D"), 1);
    EXPECT_FALSE(tabella.editing());
}

} // namespace
