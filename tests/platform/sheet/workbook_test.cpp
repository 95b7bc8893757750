/*
 * Builds workbooks in temporary folders through sheet::saveWorkbook, which hands a Workbook to a
 * callback to fill, and then checks the outcome from outside. Two tests read the saved file back
 * with lettura_xlsx and compare names, cells and sizes. The others make the save fail, in the
 * callback, on a missing folder or on a faulty disk, and look at the error raised and, where an
 * earlier file existed, at whether it survived.
 */
#include "platform/sheet/workbook.h"
#include "support/lettura_xlsx.h"
#include "support/disco_pieno.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <cstdio>
#include <unistd.h>
#include <gtest/gtest.h>

namespace {

// A file that cannot be opened gives the same empty array as an empty file, so a test comparing
// two results must first make sure that one of them is not empty.
QByteArray Contenuto(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const sheet::Style kTesto{};
const sheet::Style kNumero{.horizontal = sheet::Align::Right, .borders = true, .numberFormat = sheet::kFormatoDueDecimali};

TEST(Workbook, SheetNamesAreCutToTheFormatsLengthAndKeptDistinct)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("nomi.xlsx"));
    // Holds the names addSheet really gave, not the captions asked for; the callback fills it by
    // reference while saveWorkbook runs, and the reread file is compared with it.
    QStringList nomi;
    sheet::saveWorkbook(file, [&](sheet::Workbook &w) {
        for (const char *didascalia : {"RIPARTIZIONE DEL FABBISOGNO DI COMBUSTIBILE TRA I SERVIZI",
                                       "Ripartizione del fabbisogno di combustibile per mese", "A/B: [prova]?",
                                       "'citato'", "RISCALDAMENTO"})
            nomi << w.addSheet(QString::fromUtf8(didascalia)).name();
    });
    // The first caption cut at 31 characters ends in a blank, which goes too, leaving 30. The
    // second then differs from it only in case, which the format does not count as different, so
    // it takes " (2)" and keeps 27 characters of its own: 27 + 4 = 31. Characters the format
    // forbids become underscores, and quotes at the ends are dropped.
    EXPECT_EQ(nomi, (QStringList{"RIPARTIZIONE DEL FABBISOGNO DI", "Ripartizione del fabbisogno (2)", "A_B_ _prova__",
                                 "citato", "RISCALDAMENTO"}));
    const lettura_xlsx::Cartella letta = lettura_xlsx::Leggi(file);
    ASSERT_TRUE(letta.letta) << letta.messaggi.toStdString();
    ASSERT_EQ(letta.fogli.size(), nomi.size());
    for (int i = 0; i < nomi.size(); ++i) {
        EXPECT_EQ(letta.fogli[i].nome, nomi[i]);
        EXPECT_LE(nomi[i].size(), 31);
    }
}

TEST(Workbook, TextsStayTextsNumbersKeepTheirFormatAndSizesArePixels)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("celle.xlsx"));
    sheet::saveWorkbook(file, [&](sheet::Workbook &w) {
        w.setFont(QStringLiteral("Arial"), 8);
        sheet::Sheet &s = w.addSheet(QStringLiteral("Prova"));
        const sheet::Style titolo{.bold = true, .fontColour = 0xFFFFFF, .fill = 0xC10000,
                                  .horizontal = sheet::Align::Centre, .verticalCentre = true};
        // Row 0, columns 0 to 3, both counted from zero and the last one included: this is the
        // A1:D1 expected below.
        s.writeMerged(0, 0, 3, QStringLiteral("Titolo"), titolo);
        // Text that looks like a formula, or like a signed number on the next line, must be stored
        // as a string: type "s" with the characters unchanged, not something a spreadsheet would
        // calculate.
        s.writeText(1, 0, QStringLiteral("=SOMMA(A1:A2)"), kTesto);
        s.writeText(1, 1, QStringLiteral("+39 055"), kTesto);
        s.writeNumber(1, 2, 1234567.891, kNumero);
        // An empty text still makes a cell: D2 comes back without a value but with the thin border
        // of its style.
        s.writeText(1, 3, QString(), kNumero);
        // Black has the value 0, so a fill of 0 must not be taken for no fill; E2 is expected to
        // read back as 000000.
        s.writeBlank(1, 4, sheet::Style{.fill = 0x000000});
        s.setColumnWidth(0, 0, 300);
        // The range is first column, last column, pixels: B, C and D all become 75 wide, and the
        // checks below look at both ends of it.
        s.setColumnWidth(1, 3, 75);
        s.setRowHeight(0, 25);
        s.setRowHeight(1, 37);
    });
    const lettura_xlsx::Cartella letta = lettura_xlsx::Leggi(file);
    ASSERT_TRUE(letta.letta) << letta.messaggi.toStdString();
    const lettura_xlsx::Foglio &f = letta.fogli.at(0);
    EXPECT_EQ(f.unioni, QStringList{"A1:D1"});
    const lettura_xlsx::Cella t = f.cella(QStringLiteral("A1"));
    EXPECT_EQ(t.valore.toString(), "Titolo");
    EXPECT_TRUE(t.grassetto);
    EXPECT_EQ(t.colore, "FFFFFF");
    EXPECT_EQ(t.riempimento, "C10000");
    EXPECT_EQ(t.allineamento, "center");
    EXPECT_EQ(t.verticale, "center");
    EXPECT_EQ(t.carattere, "Arial");
    EXPECT_EQ(t.dimensione, 8);
    EXPECT_EQ(f.cella(QStringLiteral("A2")).tipo, "s");
    EXPECT_EQ(f.cella(QStringLiteral("A2")).valore.toString(), "=SOMMA(A1:A2)");
    EXPECT_EQ(f.cella(QStringLiteral("B2")).valore.toString(), "+39 055");
    const lettura_xlsx::Cella n = f.cella(QStringLiteral("C2"));
    EXPECT_EQ(n.tipo, "n");
    // The format with two decimals affects the display alone; the cell keeps the third decimal of
    // 1234567.891.
    EXPECT_DOUBLE_EQ(n.valore.toDouble(), 1234567.891);
    EXPECT_EQ(n.formato, "#,##0.00");
    EXPECT_EQ(n.bordo, "thin");
    EXPECT_EQ(n.allineamento, "right");
    EXPECT_TRUE(f.cella(QStringLiteral("D2")).valore.isNull());
    EXPECT_EQ(f.cella(QStringLiteral("D2")).bordo, "thin");
    EXPECT_EQ(f.cella(QStringLiteral("E2")).riempimento, "000000");
    EXPECT_EQ(f.larghezze.value("A"), 300);
    EXPECT_EQ(f.larghezze.value("B"), 75);
    EXPECT_EQ(f.larghezze.value("D"), 75);
    // The reader numbers rows from 1 as the format does, so row 0 of the writer is 1 here.
    EXPECT_EQ(f.altezze.value(1), 25);
    EXPECT_EQ(f.altezze.value(2), 37);
}

TEST(Workbook, AFailedFillLeavesTheEarlierFileAndNoTemporaryOne)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("cartella.xlsx"));
    const auto riempi = [](const QString &testo) {
        return [testo](sheet::Workbook &w) {
            // The creation time is stored in the file, so it is fixed here; with the current time
            // the byte comparisons below could differ between two saves of the same text.
            w.setCreated(QDateTime(QDate(2024, 3, 1), QTime(9, 30), Qt::UTC));
            w.addSheet(QStringLiteral("Dati")).writeText(0, 0, testo, kTesto);
        };
    };
    sheet::saveWorkbook(file, riempi(QStringLiteral("prima")));
    const QByteArray prima = Contenuto(file);
    ASSERT_FALSE(prima.isEmpty());
    EXPECT_THROW(sheet::saveWorkbook(file,
                                     [](sheet::Workbook &w) {
                                         // The exception comes after a sheet and a cell have been
                                         // made, so the save is abandoned with a partly filled
                                         // workbook, and the callback's own exception must reach
                                         // the caller.
                                         w.addSheet(QStringLiteral("Dati")).writeText(0, 0, QStringLiteral("x"), kTesto);
                                         throw std::runtime_error("errore durante la compilazione");
                                     }),
                 std::runtime_error);
    EXPECT_EQ(Contenuto(file), prima);
    // Hidden files are listed too, so that a temporary file with a leading dot would also be
    // noticed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"cartella.xlsx"});

    // the same content and creation time give the same bytes; another content replaces the file
    sheet::saveWorkbook(file, riempi(QStringLiteral("prima")));
    EXPECT_EQ(Contenuto(file), prima);
    sheet::saveWorkbook(file, riempi(QStringLiteral("seconda")));
    EXPECT_EQ(lettura_xlsx::Leggi(file).fogli.at(0).cella(QStringLiteral("A1")).valore.toString(), "seconda");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"cartella.xlsx"});
}

TEST(Workbook, AFolderThatCannotBeWrittenIsAnError)
{
    QTemporaryDir dir;
    EXPECT_THROW(sheet::saveWorkbook(dir.filePath(QStringLiteral("manca/cartella.xlsx")), [](sheet::Workbook &) {}),
                 sheet::Error);
}

TEST(Workbook, AFullOrReadOnlyDiskLeavesTheOldWorkbookAndSaysWhy)
{
    for (const auto guasto : {DiscoPieno::Guasto::Pieno, DiscoPieno::Guasto::SolaLettura}) {
        DiscoPieno disco(guasto);
        // The old workbook has to be in place before the fault is switched on, since it is what
        // the failed save must leave untouched.
        disco.prepara(QStringLiteral("bilancio.xlsx"), "il foglio di prima");
        disco.guasta();
        // what reaches standard error meanwhile: the library's own English lines must not
        QTemporaryFile errori;
        ASSERT_TRUE(errori.open());
        // Flushed before the descriptor is swapped, so that earlier buffered output goes to the
        // real standard error and is not counted as the library's. The swap is made on the
        // descriptor itself, which also catches text printed by C code.
        std::fflush(stderr);
        const int salvato = ::dup(STDERR_FILENO);
        ::dup2(errori.handle(), STDERR_FILENO);
        try {
            sheet::saveWorkbook(disco.file(QStringLiteral("bilancio.xlsx")), [](sheet::Workbook &w) {
                sheet::Sheet &s = w.addSheet(QStringLiteral("Bilancio"));
                for (int r = 0; r < 200; ++r)
                    s.writeText(r, 0, QStringLiteral("riga %1").arg(r), kTesto);
            });
            // A failure that does not return from the test: the lines after the catch still have
            // to give standard error back.
            ADD_FAILURE() << "scritto senza errore";
        } catch (const sheet::Error &e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Impossibile scrivere il file \"%1\": %2")
                                                   .arg(disco.file(QStringLiteral("bilancio.xlsx")), disco.motivoAtteso())))
                << e.message().toStdString();
        }
        std::fflush(stderr);
        ::dup2(salvato, STDERR_FILENO);
        ::close(salvato);
        // The duplicated descriptor shares its position with this file, so whatever was printed
        // has moved it forward; reading must start again from the beginning.
        errori.seek(0);
        const QByteArray detto = errori.readAll();
        EXPECT_TRUE(detto.isEmpty()) << detto.toStdString();
        disco.controllaInvariato();
    }
}

} // namespace
