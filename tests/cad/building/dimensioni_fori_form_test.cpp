// The openings window and its add dialog: the openings of the measure listed to its number of
// openings, predefined sizes added, deleted and taken into an opening, and nothing written
// unless the window's own "OK" confirms.

#include "cad/base/messaggi.h"
#include "cad/building/dati_misura.h"
#include "cad/building/ui/dimensioni_fori_form.h"
#include "cad/properties/ui/modale.h"

#include "platform/db/table.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace cad;

// These tests drive the openings window and its add dialog through a hook that stands in for the
// user. The setup writes a file of predefined sizes and a measure with its openings into a
// temporary folder, then installs the hook. When a window is to run, the hook recognises its type
// and plays the matching script, and the window's result goes back to the caller. Each test sets
// its scripts before calling Mostra, and afterwards reads the database or the size file again to
// see what was really written. Messages are recorded instead of being shown, so a script can check
// them.
struct FinestraFori : ::testing::Test {
    QTemporaryDir dir;
    CartelleCAD cartelle;
    LuogoMisure luogo;
    RisposteRegistrate risposte;
    // Must stay declared after the recorder it is built from: members are constructed in this
    // order and destroyed in reverse.
    UsaMessaggi legame{risposte};
    qint64 chiave = 0;
    // What the user does in the openings window, and in the add dialog each time it shows.
    std::function<int(TFinDimensioni &)> utente;
    std::vector<std::function<void(TFinInsDimFori &)>> aggiunte;

    void SetUp() override
    {
        // The trailing slash matters, because file names are appended directly to this path.
        cartelle.BinPath = dir.filePath(QStringLiteral("bin/"));
        QDir().mkpath(cartelle.BinPath);
        QFile f(cartelle.BinPath + QStringLiteral("DimFori.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("0.80 X 2.10\n1.20 X 1.40\n");
        // Closing flushes the sizes to disk before a window reads them.
        f.close();
        luogo = *LuogoMisureDisegno(dir.filePath(QStringLiteral("Casa.dxf")));
        RigaMisura r;
        r.Tipologia = QStringLiteral("VANI");
        // Three openings are declared but only two are stored below, so the window has to supply
        // the third row itself.
        r.NumFori = 3;
        chiave = RegistraMisura(luogo, r);
        db::Table t(DatabaseMisure(luogo), luogo.TabellaFori());
        t.open();
        for (double l : {0.8, 1.2}) {
            t.append();
            t.field(QStringLiteral("ID_MISURA")).setInteger(chiave);
            t.field(QStringLiteral("LARGHEZZA")).setDouble(l);
            t.field(QStringLiteral("ALTEZZA")).setDouble(2);
            t.field(QStringLiteral("LETTERA")).setString(QStringLiteral("E"));
            t.post();
        }
        EseguiFinestraProva = [this](QDialog &d) {
            if (auto *agg = qobject_cast<TFinInsDimFori *>(&d)) {
                // Nothing in the hook shows the dialog, so its show handler is called by hand
                // before the script touches the fields.
                agg->FormShow();
                if (!aggiunte.empty()) {
                    // The script is copied before the erase, which would otherwise destroy it
                    // before it runs. Each showing uses up one script; with none left the dialog
                    // simply returns its current result.
                    auto a = aggiunte.front();
                    aggiunte.erase(aggiunte.begin());
                    a(*agg);
                }
                return d.result();
            }
            // Any other dialog is taken to be the openings window, so a test must have set its
            // script: calling an empty std::function throws.
            return utente(*qobject_cast<TFinDimensioni *>(&d));
        };
    }
    // The hook captures this fixture, so it must be removed before the fixture is destroyed.
    void TearDown() override { EseguiFinestraProva = nullptr; }
    // Gives the same empty text for a missing file and for an empty one.
    QString fileDimensioni() const
    {
        QFile f(cartelle.BinPath + QStringLiteral("DimFori.ini"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    static QStringList voci(const QListWidget &l)
    {
        QStringList v;
        for (int i = 0; i < l.count(); ++i)
            v << l.item(i)->text();
        return v;
    }
};

TEST_F(FinestraFori, TreForiDelVanoConfermati)
{
    utente = [](TFinDimensioni &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Dimensioni fori vano"));
        EXPECT_EQ(d.GrigliaFori->rowCount(), 3);
        EXPECT_EQ(d.GrigliaFori->columnCount(), 3);
        // Row 2 is the opening added to reach three, and it starts with the letter "I"; the stored
        // ones keep their "E".
        EXPECT_EQ(d.GrigliaFori->item(2, 2)->text(), QStringLiteral("I"));
        EXPECT_EQ(d.GrigliaFori->item(0, 2)->text(), QStringLiteral("E"));
        // The third opening takes the first predefined size.
        d.ListBox1->setCurrentRow(0);
        // The size chosen in the list goes into the current row of the grid, so both must be
        // selected before the call.
        d.GrigliaFori->setCurrentCell(2, 0);
        d.PrelevaDimensione();
        EXPECT_EQ(d.GrigliaFori->item(2, 1)->text(), QStringLiteral("2.10"));
        d.OKBtn->click();
        return d.result();
    };
    TFinDimensioni d(cartelle);
    EXPECT_TRUE(d.Mostra(QStringLiteral("Dimensioni fori vano"), 3, chiave, luogo));
    const auto fori = ForiMisura(luogo, chiave);
    ASSERT_EQ(fori.size(), 3u);
    EXPECT_DOUBLE_EQ(fori[2].Larghezza, 0.8);
    EXPECT_EQ(fori[2].Lettera, QStringLiteral("I"));
    db::Table t(DatabaseMisure(luogo), luogo.TabellaMisure());
    t.open();
    ASSERT_TRUE(t.locate(QStringLiteral("AUTOINC"), chiave));
    // The letter decides the total: the one "I" opening gives 0.80 × 2.10 = 1.68, the two "E"
    // openings 1.6 + 2.4 = 4.
    EXPECT_NEAR(t.field(QStringLiteral("SUPFORIINTERNI")).asDouble(), 1.68, 1e-9);
    EXPECT_NEAR(t.field(QStringLiteral("SUPFORIESTERNI")).asDouble(), 0.8 * 2 + 1.2 * 2, 1e-9);
    EXPECT_FALSE(db::Database::memory()->tableExists(kTabellaForiTemp));  // dropped on closing
}

TEST_F(FinestraFori, AggiuntaConVirgolaEPoiCorretta)
{
    aggiunte.push_back([this](TFinInsDimFori &a) {
        // Visibility is asked relative to the dialog, since isVisible would be false for every
        // field of a dialog that is not shown.
        EXPECT_FALSE(a.Edit3->isVisibleTo(&a));
        a.Edit1->setText(QStringLiteral("0,9"));
        a.Edit2->setText(QStringLiteral("2.2"));
        a.OKBtn->click();
        EXPECT_FALSE(a.Salva);
        ASSERT_EQ(risposte.mostrati.size(), 1u);
        EXPECT_EQ(risposte.mostrati[0].testo, QStringLiteral("Il valore dell'altezza non è un numero!"));
        // The refused text is left selected, ready to be typed over.
        EXPECT_EQ(a.Edit1->selectedText(), QStringLiteral("0,9"));
        a.Edit1->setText(QStringLiteral("0.9"));
        a.OKBtn->click();
        EXPECT_TRUE(a.Salva);
        // On acceptance the field is rewritten with two decimals, the form used by the entries of
        // the list.
        EXPECT_EQ(a.Edit1->text(), QStringLiteral("0.90"));
    });
    utente = [](TFinDimensioni &d) {
        // Opens the add dialog, which the hook answers with the script queued above.
        d.Button1Click();
        EXPECT_EQ(voci(*d.ListBox1),
                  (QStringList{QStringLiteral("0.80 X 2.10"), QStringLiteral("0.90 X 2.20"), QStringLiteral("1.20 X 1.40")}));
        // Deleting the last entry leaves none selected; with none selected nothing goes.
        d.ListBox1->setCurrentRow(2);
        d.Button2Click();
        EXPECT_EQ(d.ListBox1->count(), 2);
        EXPECT_EQ(d.ListBox1->currentRow(), -1);
        d.Button2Click();
        EXPECT_EQ(d.ListBox1->count(), 2);
        d.ListBox1->setCurrentRow(0);
        d.Button2Click();
        EXPECT_EQ(d.ListBox1->currentItem()->text(), QStringLiteral("0.90 X 2.20"));  // takes its place
        d.OKBtn->click();
        return d.result();
    };
    TFinDimensioni d(cartelle);
    d.Mostra(QStringLiteral("Dimensioni fori vano"), 3, chiave, luogo);
    // Of the three sizes, 1.20 and then 0.80 were deleted, so the added one is all that the
    // confirmed window leaves in the file.
    EXPECT_EQ(fileDimensioni(), QStringLiteral("0.90 X 2.20\n"));
}

// An addition confirmed and the window closed without its "OK": nothing is written.
TEST_F(FinestraFori, SenzaConfermaNienteScritto)
{
    aggiunte.push_back([](TFinInsDimFori &a) {
        a.Edit1->setText(QStringLiteral("1"));
        a.Edit2->setText(QStringLiteral("2"));
        a.Edit3->setText(QStringLiteral("0.3"));
        a.OKBtn->click();
    });
    utente = [](TFinDimensioni &d) {
        EXPECT_EQ(d.GrigliaFori->columnCount(), 3);  // width, height, thickness
        d.Button1Click();
        EXPECT_TRUE(d.InsDimFori->Salva);
        // Emptying the grid makes an unwanted save visible: the two stored openings would no
        // longer be found at the end.
        d.GrigliaFori->setRowCount(0);
        d.close();  // the close box
        return kModaleAnnulla;
    };
    TFinDimensioni d(cartelle);
    // This title goes with a thickness column and a size file of its own, which the setup does not
    // create.
    EXPECT_FALSE(d.Mostra(QStringLiteral("Dimensioni fori muro"), 3, chiave, luogo));
    // The size file, missing, was made empty when the window opened, and stays so.
    const QFileInfo file(cartelle.BinPath + QStringLiteral("DimFori3D.ini"));
    EXPECT_TRUE(file.exists());
    EXPECT_EQ(file.size(), 0);
    // Still the two openings of the setup, although the window was asked for three.
    EXPECT_EQ(ForiMisura(luogo, chiave).size(), 2u);
}

TEST_F(FinestraFori, ValoreDellaGrigliaNonNumerico)
{
    utente = [this](TFinDimensioni &d) {
        d.GrigliaFori->item(1, 0)->setText(QStringLiteral("1,2"));
        // A decimal comma in the grid is refused with one message, and the window is then left
        // through Cancel.
        d.OKBtn->click();
        EXPECT_EQ(risposte.mostrati.size(), 1u);
        d.CancelBtn->click();
        return d.result();
    };
    TFinDimensioni d(cartelle);
    EXPECT_FALSE(d.Mostra(QStringLiteral("Dimensioni fori vano"), 2, chiave, luogo));
    // The refused text never reached the table: the second opening keeps its stored width.
    EXPECT_DOUBLE_EQ(ForiMisura(luogo, chiave)[1].Larghezza, 1.2);
}

}  // namespace
