/*
 * Checks which table, title and rows the parameters window shows for a given table number. Numbers
 * up to 100 select the reference-building table and higher ones the renovation table, whose own
 * numbering starts again after 100. The fixture fills both archive tables with values that reveal
 * their table number, so a wrong filter or source shows up in the cells. One test goes through the
 * menus and the modal window, while the others set the number on a form and show it directly.
 */
#include "calc/verification/ui/tabella_parametri_edificio_rif.h"
#include "support/archivi_prova.h"
#include "support/qt_applicazione.h"
#include "support/righe_prova.h"

#include "common/recorded_messages.h"
#include "platform/ui/db_grid.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

// The window over the reference-building and renovation tables of the shared archives.
class TabellaParametriTest : public ArchiviProva {
protected:
    // Qt needs the application object before any widget is created, and one serves the whole
    // suite.
    static void SetUpTestSuite() { AvviaApplicazioneDiTest<QApplication>("calc_verification_ui_tests"); }

    void SetUp() override
    {
        ArchiviProva::SetUp();
        // Both tables have to exist in the archive folder before rows can be appended to them.
        const QString cartella = schema::PercorsoArchivi(radice.path());
        schema::CreaTabellaArchivio(cartella, QStringLiteral("PARAMETRIEDIFICIORIF"));
        schema::CreaTabellaArchivio(cartella, QStringLiteral("REQUISITI2015"));
        // zones "A" and "B" of every reference table, zone "E" of every renovation table, each
        // value naming its table
        for (int t = 1; t <= 6; ++t) {
            // Table 3, for example, gets 0.3 and 0.03, fractions that also test the decimal comma
            // in the grid.
            AggiungiRigaProva(archivi, QStringLiteral("PARAMETRIEDIFICIORIF"),
                              {{"TABELLA", t}, {"ZONA", "A"}, {"U2015", t / 10.0}, {"U2021", t / 100.0}});
            AggiungiRigaProva(archivi, QStringLiteral("PARAMETRIEDIFICIORIF"),
                              {{"TABELLA", t}, {"ZONA", "B"}, {"U2015", t / 10.0}, {"U2021", t / 100.0}});
        }
        // Table 4 gets 14 and 24, whole numbers that cannot be mistaken for the reference values.
        for (int t = 1; t <= 5; ++t)
            AggiungiRigaProva(archivi, QStringLiteral("REQUISITI2015"),
                              {{"TABELLA", t}, {"ZONA", "E"}, {"U2015", 10.0 + t}, {"U2021", 20.0 + t}});
    }

    // What the window shows once open: caption, title and the cells of its grid.
    struct Vista {
        QString caption, titolo, tabella;
        QStringList celle;
        bool modificabile = true;
    };
    static Vista leggi(TTabellaParametriEdificioRifForm &f)
    {
        // Starts as not editable, overriding the member's default, so that the loop can turn it
        // on.
        Vista v{f.windowTitle(), f.cxLabelTITOLO->text(), f.DBISAMTableREQUISITI.tableName(), {}, false};
        const QAbstractItemModel *m = f.cxGridREQUISITI->model();
        for (int r = 0; r < m->rowCount(); ++r)
            for (int c = 0; c < m->columnCount(); ++c) {
                // Cells are listed row by row, so every three entries make one row: zone, then the
                // two limits.
                v.celle << m->index(r, c).data().toString();
                // A single editable cell is enough to mark the whole grid as editable. An empty
                // grid stays not editable.
                v.modificabile = v.modificabile || (m->flags(m->index(r, c)) & Qt::ItemIsEditable);
            }
        return v;
    }
};

TEST_F(TabellaParametriTest, EveryMenuItemOpensItsFilteredTableReadOnlyUnderItsTitle)
{
    QMenu menu;
    AggiungiMenuParametriEdificioRif(&menu);
    ASSERT_EQ(menu.actions().size(), 2);
    EXPECT_EQ(menu.actions()[0]->text(),
              QStringLiteral("Parametri Edificio di Riferimento (DM \"requisiti minimi\", Appendice A)"));
    EXPECT_EQ(menu.actions()[1]->text(),
              QStringLiteral("Trasmittanza massima per riqualificazione energetica (DM Requisiti Minimi, Appendice B)"));

    // The number is the one the window works with, 101 to 104 being renovation tables 1 to 4. Only
    // the beginning of the title is compared.
    struct Atteso {
        int tabella;
        const char *voce, *inizioTitolo;
    };
    // Kept in menu order, first submenu then second, because the items are matched to it by
    // position.
    const Atteso attesi[] = {
        {1, "Tabella 1 - Trasmittanza strutture verticali", "Tabella 1. Trasmittanza termica U delle strutture opache verticali"},
        {2, "Tabella 2 - Trasmittanza strutture di copertura", "Tabella 2. Trasmittanza termica U delle strutture opache orizzontali o inclinate di copertura"},
        {3, "Tabella 3 - Trasmittanza strutture di pavimento", "Tabella 3. Trasmittanza termica U delle strutture opache orizzontali di pavimento, verso l'esterno, gli"},
        {4, "Tabella 4 - Trasmittanza infissi", "Tabella 4. Trasmittanza termica U delle chiusure trasparenti e opache di infissi, verso l'esterno o verso ambienti non riscaldati. (W/m²K)"},
        {5, "Tabella 5 - Trasmittanza strutture di separazione", "Tabella 5. Trasmittanza termica U delle strutture opache verticali e orizzontali di separazione"},
        {6, "Tabella 6 - Fattore trasmissione solare", "Tabella 6. Valore del fattore di trasmissione solare totale (ggl+sh)"},
        {101, "Tabella 1 - Trasmittanza massima strutture opache verticali", "Tabella 1. Trasmittanza termica U massima delle strutture opache verticali"},
        {102, "Tabella 2 - Trasmittanza massima strutture opache di copertura", "Tabella 2. Trasmittanza termica U massima delle strutture opache orizzontali"},
        {103, "Tabella 3 - Trasmittanza massima strutture opache di pavimento", "Tabella 3. Trasmittanza termica U delle strutture opache orizzontali di pavimento, verso l'esterno, soggette"},
        {104, "Tabella 4 - Trasmittanza massima chiusure trasparenti", "Tabella 4. Trasmittanza termica U delle chiusure trasparenti e opache di infissi, verso l'esterno o verso ambienti non riscaldati, soggette"},
    };
    std::vector<QAction *> voci;
    for (QAction *sotto : menu.actions())
        for (QAction *a : sotto->menu()->actions())
            voci.push_back(a);
    // Stops here on a different count, since the loop below indexes both lists together.
    ASSERT_EQ(voci.size(), std::size(attesi));

    for (size_t i = 0; i < voci.size(); ++i) {
        const Atteso &a = attesi[i];
        EXPECT_EQ(voci[i]->text(), QString::fromUtf8(a.voce));
        // the item opens the window modally; it is read as soon as it shows, then closed
        std::optional<Vista> vista;
        // Queued before the trigger, which does not return until the modal window closes, so the
        // callback runs inside that window's event loop. It may therefore hold a reference to the
        // local result.
        QTimer::singleShot(0, [&vista] {
            auto *f = qobject_cast<TTabellaParametriEdificioRifForm *>(QApplication::activeModalWidget());
            // With no such window active the result stays empty, and the assertion after the
            // trigger reports it.
            if (!f)
                return;
            // Everything is copied out before the click, as the check comes after the window has
            // closed.
            vista = leggi(*f);
            f->ButtonCHIUDI->click();
        });
        voci[i]->trigger();
        ASSERT_TRUE(vista) << a.tabella;
        const bool riferimento = a.tabella <= 100;
        EXPECT_EQ(vista->caption, riferimento ? QStringLiteral(" Parametri Edificio di Riferimento")
                                              : QStringLiteral(" Valori limiti per riqualificazione energetica"));
        EXPECT_TRUE(vista->titolo.startsWith(QString::fromUtf8(a.inizioTitolo))) << qPrintable(vista->titolo);
        EXPECT_EQ(vista->tabella.toUpper(), riferimento ? QStringLiteral("PARAMETRIEDIFICIORIF") : QStringLiteral("REQUISITI2015"));
        // Back to the number stored in TABELLA: 103 reads the rows of table 3.
        const int n = riferimento ? a.tabella : a.tabella - 100;
        // A reference table shows zones A and B, so table 3 gives A 0,3 0,03 and B 0,3 0,03. A
        // renovation table has only zone E, so 103 gives E 13 23.
        const QStringList celle = riferimento
            ? QStringList{"A", QString::number(n / 10.0).replace('.', ','), QString::number(n / 100.0).replace('.', ','),
                          "B", QString::number(n / 10.0).replace('.', ','), QString::number(n / 100.0).replace('.', ',')}
            : QStringList{"E", QString::number(10 + n), QString::number(20 + n)};
        EXPECT_EQ(vista->celle, celle) << a.tabella;
        EXPECT_FALSE(vista->modificabile) << a.tabella;
    }
}

TEST_F(TabellaParametriTest, NumbersOutsideTheMenusKeepTheDesignTitleAndFilterTheirTable)
{
    TTabellaParametriEdificioRifForm f;
    // Read before a number is set, to have the title the form is built with.
    const QString progetto = f.cxLabelTITOLO->text();
    // The highest number still taken as a reference table. No row has TABELLA 100, so the grid is
    // empty but keeps its columns.
    f.nTabella = 100;
    f.show();
    Vista v = leggi(f);
    EXPECT_EQ(v.titolo, progetto);
    EXPECT_EQ(v.tabella.toUpper(), QStringLiteral("PARAMETRIEDIFICIORIF"));
    EXPECT_TRUE(v.celle.isEmpty());
    const QAbstractItemModel *m = f.cxGridREQUISITI->model();
    // The count is asserted first, as the headers are then read by position.
    ASSERT_EQ(m->columnCount(), 3);
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Zona climatica"));
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Dal 01.10.2015"));
    EXPECT_EQ(m->headerData(2, Qt::Horizontal).toString(),
              QStringLiteral(" Dal 01.01.2019 (uso pubblico)  Dal 01.01.2021 (non pubblico)"));
    f.close();

    TTabellaParametriEdificioRifForm g;
    // No menu item leads to 105, yet it filters renovation table 5, whose row holds 10 + 5 and 20
    // + 5.
    g.nTabella = 105;
    g.show();
    v = leggi(g);
    EXPECT_EQ(v.tabella.toUpper(), QStringLiteral("REQUISITI2015"));
    EXPECT_EQ(v.celle, QStringList({"E", "15", "25"}));
    EXPECT_EQ(v.caption, QStringLiteral(" Valori limiti per riqualificazione energetica"));
}

TEST_F(TabellaParametriTest, MissingArchiveTableIsToldAndTheGridStaysEmpty)
{
    // Dropped before the form exists, so that the window meets the missing table when it opens.
    archivi->dropTableIfExists(QStringLiteral("REQUISITI2015"));
    // Set up before the window is shown, in order to catch the error raised while it opens.
    RecordedMessages registrati;
    TTabellaParametriEdificioRifForm f;
    f.nTabella = 101;
    f.show();
    // The failure leaves the window usable: its table is inactive, the grid still has a model with
    // no rows, and exactly one error names the table.
    EXPECT_FALSE(f.DBISAMTableREQUISITI.active());
    EXPECT_EQ(f.cxGridREQUISITI->model()->rowCount(), 0);
    const QStringList errori = registrati.texts(RecordedMessage::Kind::Error);
    ASSERT_EQ(errori.size(), 1);
    EXPECT_TRUE(errori[0].contains(QStringLiteral("Requisiti2015"), Qt::CaseInsensitive)) << qPrintable(errori[0]);
}
