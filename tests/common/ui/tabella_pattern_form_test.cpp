// The hatch-pattern table over a small archive: pictures stored as 16 x 16 bitmaps from bitmap
// and JPEG files, append, duplicate and delete with their confirmation, the picture items and
// the viewer. With QV_CARTELLA_SCHERMATE set, a picture of the dialog is kept there.

#include "common/ui/widget_fixture.h"

#include "common/recorded_messages.h"
#include "common/ui/tabella_pattern_form.h"
#include "platform/os/program_settings.h"
#include "platform/ui/db_image.h"
#include "platform/ui/db_tree_list.h"
#include "project/schema/archivi.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>

namespace {

// A picture of a diagonal hatch, w x h pixels.
QImage Tratteggio(int w, int h)
{
    QImage i(w, h, QImage::Format_RGB32);
    i.fill(Qt::white);
    QPainter p(&i);
    // The pen grows with the picture: 1 pixel at a width of 16 and 18 at 300. At 8 the division
    // gives 0, and the lower bound makes it 1.
    p.setPen(QPen(Qt::black, std::max(1, w / 16)));
    // Each line climbs from the bottom edge at x = k to the top edge at x = k + h. Starting at -h
    // lets the lines cover the left part too. The step is 4 pixels for a width of 16 and 75 for
    // 300, and never below 4.
    for (int k = -h; k < w; k += std::max(4, w / 4))
        p.drawLine(k, h, k + h, 0);
    return i;
}

// Each test works on its own archive folder with two patterns: Laterizio, which has a picture, and
// Isolante, which has none.
class TabellaPatternTest : public testing::Test {
protected:
    static void SetUpTestSuite() { AvviaApplicazioneQt(); }

    void SetUp() override
    {
        ASSERT_TRUE(radice.isValid());
        os::ProgramSettings s;
        s.SystemPath2015 = radice.path();
        // The settings must be in place before the folder is asked for, because
        // sharedArchivesFolder goes by them.
        os::setProgramSettings(s);
        cartella = os::sharedArchivesFolder();
        QDir().mkpath(cartella);
        // The table is created in the folder before the folder is opened as a database.
        schema::CreaTabellaArchivio(cartella, QStringLiteral("PATTERN"));
        archivi = db::Database::openFolder(cartella);
        db::Table t(archivi, QStringLiteral("PATTERN"));
        t.open();
        for (const char *nome : {"Laterizio", "Isolante"}) {
            t.append();
            t.field("PADRE").setInteger(0);
            t.field("DESCRIZIONE").setString(QLatin1String(nome));
            if (QLatin1String(nome) == QLatin1String("Laterizio")) {
                QByteArray dati;
                QBuffer b(&dati);
                b.open(QIODevice::WriteOnly);
                // Already a 16 x 16 bitmap, the form in which the dialog stores pictures.
                Tratteggio(16, 16).save(&b, "BMP");
                t.field("PATTERN").setBytes(dati);
            }
            t.post();
        }
    }
    void TearDown() override
    {
        // The database is let go before the settings are reset and before radice, when destroyed,
        // deletes the folder.
        archivi.reset();
        os::setProgramSettings({});
    }
    // Reads through a table object of its own, so it shows what has been posted and leaves the
    // dialog's current record where it is.
    QStringList Descrizioni()
    {
        db::Table t(archivi, QStringLiteral("PATTERN"));
        t.open();
        QStringList d;
        for (t.first(); !t.eof(); t.next())
            d << t.field("DESCRIZIONE").asString();
        return d;
    }
    // The format is passed explicitly and decides the content, whatever ending the name has.
    QString File(const QString &nome, const QImage &immagine, const char *formato)
    {
        const QString percorso = QDir(radice.path()).filePath(nome);
        EXPECT_TRUE(immagine.save(percorso, formato));
        return percorso;
    }
    // The dialog on the pattern of that description.
    void Su(TTabellaPatternForm &f, const QString &descrizione)
    {
        // A failed ASSERT leaves only this helper. The test goes on with the dialog on another
        // record, but is marked as failed.
        ASSERT_TRUE(f.DBISAMTablePATTERN.locate(QStringLiteral("DESCRIZIONE"), descrizione));
    }

    // Declared before archivi and so destroyed after it, which keeps the folder in place as long
    // as the database object exists.
    QTemporaryDir radice;
    QString cartella;
    db::DatabasePtr archivi;
    RecordedMessages messaggi;
};

TEST_F(TabellaPatternTest, PicturesAreStoredAsSixteenPixelBitmaps)
{
    struct Caso {
        const char *file, *formato;
        QSize dimensione;
    };
    // One picture has to shrink, one is a JPEG with a capital ending, and one is smaller than 16
    // pixels and has to grow.
    const Caso casi[] = {{"grande.bmp", "BMP", {300, 200}}, {"foto.JPG", "JPG", {120, 90}}, {"piccolo.BMP", "BMP", {8, 8}}};
    TTabellaPatternForm f;
    f.show();
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.file);
        const QString file = File(QLatin1String(k.file), Tratteggio(k.dimensione.width(), k.dimensione.height()), k.formato);
        Su(f, QStringLiteral("Isolante"));
        // Stands in for the file dialog, which would otherwise wait for a user.
        f.ScegliFileImmagine = [file] { return file; };
        f.InserisciImmagine();
        // A second table object on the same data shows that the dialog has posted the picture and
        // not just kept it in its edit buffer.
        db::Table t(archivi, QStringLiteral("PATTERN"));
        t.open();
        ASSERT_TRUE(t.locate(QStringLiteral("DESCRIZIONE"), QStringLiteral("Isolante")));
        const QByteArray dati = t.field("PATTERN").asBytes();
        EXPECT_TRUE(dati.startsWith("BM"));  // a bitmap, whatever the file
        const QImage salvata = QImage::fromData(dati);
        EXPECT_EQ(salvata.size(), QSize(16, 16));
        // The enlarged preview shows the 16 pixels at ten times their size.
        EXPECT_EQ(f.cxDBImagePATTERNZOOM->pixmap().size(), QSize(160, 160));
    }
    // a file that is no picture stores nothing and says so
    const QString testo = QDir(radice.path()).filePath(QStringLiteral("note.bmp"));
    // The ending says bitmap but the content is plain text, so only reading the file can reveal
    // it.
    QFile n(testo);
    ASSERT_TRUE(n.open(QIODevice::WriteOnly));
    n.write("non un'immagine");
    n.close();
    // The loop left a picture in Isolante. Without removing it first, the null check below could
    // not tell a refused file from a stored one.
    f.EliminaImmagine();
    f.ScegliFileImmagine = [testo] { return testo; };
    f.InserisciImmagine();
    EXPECT_TRUE(f.DBISAMTablePATTERN.field(QStringLiteral("PATTERN")).isNull());
    ASSERT_EQ(messaggi.texts().size(), 1);
    EXPECT_TRUE(messaggi.texts().front().contains(QStringLiteral("note.bmp")));
}

TEST_F(TabellaPatternTest, AppendDuplicateAndDeleteWithItsConfirmation)
{
    TTabellaPatternForm f;
    f.show();
    EXPECT_EQ(f.cxDBTreeListPATTERN->model()->rowCount(), 2);
    f.Appendi();
    EXPECT_EQ(f.DBISAMTablePATTERN.field(QStringLiteral("DESCRIZIONE")).asString(), QStringLiteral("Nuovo Pattern"));
    EXPECT_EQ(f.DBISAMTablePATTERN.field(QStringLiteral("PADRE")).asInteger(), 0);
    Su(f, QStringLiteral("Laterizio"));
    const QByteArray originale = f.DBISAMTablePATTERN.field(QStringLiteral("PATTERN")).asBytes();
    f.Duplica();
    EXPECT_EQ(f.DBISAMTablePATTERN.field(QStringLiteral("DESCRIZIONE")).asString(), QStringLiteral("Laterizio (copia)"));
    // The copy takes over the picture byte for byte, not only the description.
    EXPECT_EQ(f.DBISAMTablePATTERN.field(QStringLiteral("PATTERN")).asBytes(), originale);
    // Two patterns from the set-up, one appended and one duplicated.
    EXPECT_EQ(Descrizioni().size(), 4);

    // The answer is set before the call because Elimina asks its question and acts on the reply
    // within the same call.
    messaggi.answer(Button::Cancel);
    f.Elimina();
    ASSERT_EQ(messaggi.messages().size(), 1u);
    EXPECT_EQ(messaggi.messages().front().text, QStringLiteral("Eliminare il pattern \"Laterizio (copia)\"?"));
    // Cancel has the focus, so pressing Return by habit deletes nothing.
    EXPECT_EQ(messaggi.messages().front().focus, Button::Cancel);
    EXPECT_EQ(Descrizioni().size(), 4);
    messaggi.answer(Button::Ok);
    f.Elimina();
    EXPECT_FALSE(Descrizioni().contains(QStringLiteral("Laterizio (copia)")));
    EXPECT_EQ(f.cxDBTreeListPATTERN->model()->rowCount(), 3);
}

TEST_F(TabellaPatternTest, ViewingAPatternWithoutPictureAsksForOne)
{
    TTabellaPatternForm f;
    f.show();
    QImage vista;
    int scelte = 0;
    // Takes the viewer's place and keeps the picture it would have shown.
    f.VisualizzaImmagine = [&vista](const QImage &i) { vista = i; };
    const QString file = File(QStringLiteral("nuovo.bmp"), Tratteggio(64, 64), "BMP");
    f.ScegliFileImmagine = [&scelte, file] {
        ++scelte;
        return file;
    };
    Su(f, QStringLiteral("Laterizio"));
    f.MostraImmagine();
    EXPECT_EQ(scelte, 0);
    EXPECT_EQ(vista.size(), QSize(16, 16));
    Su(f, QStringLiteral("Isolante"));
    // Emptied because it still holds Laterizio's picture, which would hide whether the viewer was
    // called again.
    vista = QImage();
    f.MostraImmagine();
    EXPECT_EQ(scelte, 1);  // the picture dialog, not the viewer
    EXPECT_TRUE(vista.isNull());
    // The chosen picture has been stored in the record, so viewing it the next time finds one.
    EXPECT_FALSE(f.DBISAMTablePATTERN.field(QStringLiteral("PATTERN")).isNull());
}

TEST_F(TabellaPatternTest, ThePictureItemsNeedARecordAndTheDialogLooksRight)
{
    {
        // The inner block destroys this dialog before the records are removed below, so it never
        // sees its table emptied.
        TTabellaPatternForm f;
        f.show();
        EXPECT_TRUE(f.InserisciImmagine1->isEnabled());
        Su(f, QStringLiteral("Laterizio"));
        // Moves the tree's focus to the record by its key, so that the screenshot shows Laterizio
        // selected.
        f.cxDBTreeListPATTERN->focusKey(f.DBISAMTablePATTERN.field(QStringLiteral("IDUNICO")).asInteger());
        QApplication::processEvents();
        const QString schermate = qEnvironmentVariable("QV_CARTELLA_SCHERMATE");
        if (!schermate.isEmpty() && QDir().mkpath(schermate))
            f.grab().save(QDir(schermate).filePath(QStringLiteral("tabella_pattern.png")));
    }
    db::Table t(archivi, QStringLiteral("PATTERN"));
    t.open();
    // Goes back to the first record before each removal, until none is left.
    while (!t.isEmpty()) {
        t.first();
        t.remove();
    }
    TTabellaPatternForm vuota;
    vuota.show();
    for (QAction *a : {vuota.InserisciImmagine1, vuota.EliminaImmagine1, vuota.VisualizzaImmagine1})
        EXPECT_FALSE(a->isEnabled());
    // Without a record both calls must do nothing, not even ask for confirmation.
    vuota.Elimina();
    vuota.Duplica();
    EXPECT_TRUE(messaggi.texts().isEmpty());
}

} // namespace
