// The re-alignment of a project's layer archives with the shared archives, on a small project
// and archive that hold one case of each rule.

#include "upgrades/chain/riallinea_materiali.h"

#include "support/archivi_prova.h"
#include "support/righe_prova.h"

#include "platform/db/error.h"
#include "platform/db/table.h"
#include "project/document/recorded_progress.h"
#include "project/schema/archivi.h"
#include "project/schema/elementi.h"
#include "upgrades/chain/a_capo_finali.h"

#include <QDir>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The tables Istantanea reads: three archives of items and the two layer tables that refer to
// those items by code. A table the re-alignment writes must be listed here, or the unchanged
// checks would not see it.
constexpr const char *kTabelleProgetto[] = {"MATERIALI", "MURATURE", "SOLAI", "STRATISTRUTTUREV", "STRATISTRUTTUREH"};

TEST(TogliACapoFinaliTest, OnlyWholePairsAtTheEndGo)
{
    // Pairs are removed repeatedly from the end, but a lone \r or \n stays and so does a pair
    // inside the text. In "Isolanti\r\r\n" the last two characters go, and the \r left over is not
    // a pair.
    const struct {
        const char *testo, *atteso;
    } casi[] = {
        {"Isolanti\r\n\r\n", "Isolanti"}, {"\r\n", ""}, {"Isolanti\r\nfibrosi", "Isolanti\r\nfibrosi"},
        {"Isolanti\n", "Isolanti\n"},     {"Isolanti\r", "Isolanti\r"}, {"Isolanti\r\r\n", "Isolanti\r"},
        {"", ""},
    };
    for (const auto &c : casi)
        EXPECT_EQ(TogliACapoFinali(QLatin1String(c.testo)), QLatin1String(c.atteso)) << c.testo;
}

// Sets up a shared archive and a project whose rows differ in chosen ways, one per rule.
// RiempiArchivio and RiempiProgetto must be read side by side: a case is made by the pair of rows
// with the same code or label. The remaining methods read the project back after a run, as a full
// snapshot, a count, a single value or a column of the layers.
class RiallineaMaterialiTest : public ArchiviProva {
protected:
    void SetUp() override
    {
        // The base fixture comes first, since `radice` and `archivi` used below belong to it.
        ArchiviProva::SetUp();
        cartella = QDir(radice.path()).filePath(QStringLiteral("lavoro"));
        progetto = db::Database::openFolder(cartella, db::Database::Mode::Create);
        const QString archivio = schema::PercorsoArchivi(radice.path());
        // Project and archive get the same three item tables; the layer tables are made in the
        // project alone.
        for (const QString &d : {cartella, archivio}) {
            schema::CreaTabellaMATERIALI(d);
            schema::CreaTabellaMURATURE(d);
            schema::CreaTabellaSOLAI(d);
        }
        // The two calls differ in the first flag and give the V and H layer tables that
        // RiempiProgetto fills.
        schema::CreaTabellaSTRATISTRUTTURE(cartella, true, true);
        schema::CreaTabellaSTRATISTRUTTURE(cartella, false, true);
        RiempiArchivio();
        RiempiProgetto();
    }

    void RiempiArchivio()
    {
        // Returns the new row's key, which the rows below use as PADRE; a parent must therefore be
        // added before its children.
        const auto a = [this](const char *t, ValoriProva v) { return AggiungiRigaProva(archivi, QLatin1String(t), v); };
        const qint64 isolanti = a("MATERIALI", {{"PADRE", 0}, {"TIPO", 0}, {"DESCRIZIONEBREVE", "Isolanti"}});
        // The trailing line break is deliberate: the project's label is plain "Fibre", and the two
        // must still match.
        const qint64 fibre = a("MATERIALI", {{"PADRE", isolanti}, {"TIPO", 0}, {"DESCRIZIONEBREVE", "Fibre\r\n"}});
        // Conductivity 0.035 here against 0.04 in the project, with the other values equal, so
        // that difference alone decides the case.
        a("MATERIALI", {{"PADRE", fibre}, {"TIPO", 1}, {"CODICE", "MAT.012"}, {"DESCRIZIONEBREVE", "Lana di roccia"},
                        {"DESCRIZIONEESTESA", "Lana di roccia"}, {"CONDUTTIVITAUTILE", 0.035}, {"MASSAVOLUMICA", 100},
                        {"CALORESPECIFICO", 1030}});
        const qint64 intonaci = a("MATERIALI", {{"PADRE", 0}, {"TIPO", 0}, {"DESCRIZIONEBREVE", "Intonaci"}});
        a("MATERIALI", {{"PADRE", intonaci}, {"TIPO", 1}, {"CODICE", "MAT.001"}, {"DESCRIZIONEBREVE", "Intonaco di calce"},
                        {"DESCRIZIONEESTESA", "Intonaco di calce"}, {"CONDUTTIVITAUTILE", 0.8}, {"MASSAVOLUMICA", 1800},
                        {"CALORESPECIFICO", 1000}});
        // Missing from the project. Its group "Intonaci" exists there just as part of the longer
        // "Intonaci e malte".
        a("MATERIALI", {{"PADRE", intonaci}, {"TIPO", 1}, {"CODICE", "MAT.020"}, {"DESCRIZIONEBREVE", "Intonaco isolante"},
                        {"CONDUTTIVITAUTILE", 0.1}, {"MASSAVOLUMICA", 400}, {"CALORESPECIFICO", 1000}});
        // As a wildcard, the % would also match the project's "Malte 1000", and the group would
        // wrongly count as present.
        const qint64 percento = a("MATERIALI", {{"PADRE", 0}, {"TIPO", 0}, {"DESCRIZIONEBREVE", "Malte 100%"}});
        a("MATERIALI", {{"PADRE", percento}, {"TIPO", 1}, {"CODICE", "MAT.030"}, {"DESCRIZIONEBREVE", "Malta bastarda"}});
        // An apostrophe ends a quoted text in a filter expression, so this label tests that it is
        // passed on correctly.
        const qint64 apostrofo = a("MATERIALI", {{"PADRE", 0}, {"TIPO", 0}, {"DESCRIZIONEBREVE", "Malte d'allettamento"}});
        a("MATERIALI", {{"PADRE", apostrofo}, {"TIPO", 1}, {"CODICE", "MAT.031"}, {"DESCRIZIONEBREVE", "Malta di calce"}});
        // TIPO 2 instead of the 0 of the groups: the row is not copied, so the item under it finds
        // no parent in the project.
        const qint64 sezione = a("MATERIALI", {{"PADRE", 0}, {"TIPO", 2}, {"DESCRIZIONEBREVE", "Sezione senza gruppo"}});
        a("MATERIALI", {{"PADRE", sezione}, {"TIPO", 1}, {"CODICE", "MAT.040"}, {"DESCRIZIONEBREVE", "Sotto una sezione"}});
        // No row has key 9999, so this item has no parent label to search for.
        a("MATERIALI", {{"PADRE", 9999}, {"TIPO", 1}, {"CODICE", "MAT.041"}, {"DESCRIZIONEBREVE", "Senza padre"}});

        const qint64 laterizi = a("MURATURE", {{"PADRE", 0}, {"TIPO", 0}, {"DESCRIZIONEBREVE", "Laterizi"}});
        a("MURATURE", {{"PADRE", laterizi}, {"TIPO", 1}, {"CODICE", "MUR.001"}, {"DESCRIZIONEBREVE", "Blocco 30"},
                       {"DESCRIZIONEESTESA", "Blocco 30"}, {"RESISTENZAGIUNTO5MM", 1.617}, {"MASSAVOLUMICA", 850}});
        // Joint resistance 1.3 against the project's 1.2, while MUR.001 has 1.617 on both sides.
        a("MURATURE", {{"PADRE", laterizi}, {"TIPO", 1}, {"CODICE", "MUR.002"}, {"DESCRIZIONEBREVE", "Blocco 25"},
                       {"DESCRIZIONEESTESA", "Blocco 25"}, {"RESISTENZAGIUNTO5MM", 1.3}, {"MASSAVOLUMICA", 800}});
        const qint64 solai = a("SOLAI", {{"PADRE", 0}, {"TIPO", 0}, {"DESCRIZIONEBREVE", "Solai"}});
        // The resistance differs from the project's (0.33 against 0.5) but the descriptions agree,
        // so the code must stay as it is.
        a("SOLAI", {{"PADRE", solai}, {"TIPO", 1}, {"CODICE", "SOL.001"}, {"DESCRIZIONEBREVE", "Solaio 20+4"},
                    {"DESCRIZIONEESTESA", "Solaio 20+4"}, {"RESISTENZAGIUNTO12MM", 0.33}, {"MASSAVOLUMICA", 1250}});
        a("SOLAI", {{"PADRE", solai}, {"TIPO", 1}, {"CODICE", "SOL.002"}, {"DESCRIZIONEBREVE", "Solaio 16+4"},
                    {"DESCRIZIONEESTESA", "Solaio 16+4"}, {"MASSAVOLUMICA", 1100}});
    }

    void RiempiProgetto()
    {
        const auto p = [this](const char *t, ValoriProva v) { return AggiungiRigaProva(progetto, QLatin1String(t), v); };
        // Two groups whose label holds "Fibre": the one under "Isolanti" is the archive's.
        const qint64 altri = p("MATERIALI", {{"PADRE", 0}, {"TIPO", 0}, {"DESCRIZIONEBREVE", "Altri isolanti"}});
        p("MATERIALI", {{"PADRE", altri}, {"TIPO", 0}, {"DESCRIZIONEBREVE", "Fibre minerali"}});
        const qint64 isolanti = p("MATERIALI", {{"PADRE", 0}, {"TIPO", 0}, {"DESCRIZIONEBREVE", "Isolanti"}});
        // Kept in the fixture, like the other group keys, so that the cases can check under which
        // group a returning item was put.
        fibre = p("MATERIALI", {{"PADRE", isolanti}, {"TIPO", 0}, {"DESCRIZIONEBREVE", "Fibre"}});
        p("MATERIALI", {{"PADRE", fibre}, {"TIPO", 1}, {"CODICE", "MAT.012"}, {"DESCRIZIONEBREVE", "Lana di roccia"},
                        {"DESCRIZIONEESTESA", "Lana di roccia"}, {"CONDUTTIVITAUTILE", 0.04}, {"MASSAVOLUMICA", 100},
                        {"CALORESPECIFICO", 1030}});
        // Already carries the suffix, and the archive has no such code: it must not become
        // MAT.013.A.A.
        p("MATERIALI", {{"PADRE", fibre}, {"TIPO", 1}, {"CODICE", "MAT.013.A"}, {"DESCRIZIONEBREVE", "Lana modificata"},
                        {"CONDUTTIVITAUTILE", 0.05}});
        intonaci = p("MATERIALI", {{"PADRE", 0}, {"TIPO", 0}, {"DESCRIZIONEBREVE", "Intonaci e malte"}});
        // Differs from the archive in density alone, 0 against 1800. A zero counts as a value to
        // fill in, so the entry keeps its code.
        p("MATERIALI", {{"PADRE", intonaci}, {"TIPO", 1}, {"CODICE", "MAT.001"}, {"DESCRIZIONEBREVE", "Intonaco di calce"},
                        {"DESCRIZIONEESTESA", "Intonaco di calce"}, {"CONDUTTIVITAUTILE", 0.8}, {"MASSAVOLUMICA", 0},
                        {"CALORESPECIFICO", 1000}});
        // A code found in the project alone; one layer below uses it and must follow the renaming.
        p("MATERIALI", {{"PADRE", intonaci}, {"TIPO", 1}, {"CODICE", "MAT.099"}, {"DESCRIZIONEBREVE", "Materiale del progetto"},
                        {"CONDUTTIVITAUTILE", 0.5}, {"MASSAVOLUMICA", 0}, {"CALORESPECIFICO", 0}});
        p("MATERIALI", {{"PADRE", 0}, {"TIPO", 0}, {"DESCRIZIONEBREVE", "Malte 1000"}});
        allettamento = p("MATERIALI", {{"PADRE", 0}, {"TIPO", 0}, {"DESCRIZIONEBREVE", "Malte d'allettamento"}});

        laterizi = p("MURATURE", {{"PADRE", 0}, {"TIPO", 0}, {"DESCRIZIONEBREVE", "Laterizi"}});
        p("MURATURE", {{"PADRE", laterizi}, {"TIPO", 1}, {"CODICE", "MUR.001"}, {"DESCRIZIONEBREVE", "Blocco 30"},
                       {"DESCRIZIONEESTESA", "Blocco 30"}, {"RESISTENZAGIUNTO5MM", 1.617}, {"MASSAVOLUMICA", 850}});
        p("MURATURE", {{"PADRE", laterizi}, {"TIPO", 1}, {"CODICE", "MUR.002"}, {"DESCRIZIONEBREVE", "Blocco 25"},
                       {"DESCRIZIONEESTESA", "Blocco 25"}, {"RESISTENZAGIUNTO5MM", 1.2}, {"MASSAVOLUMICA", 800}});
        solai = p("SOLAI", {{"PADRE", 0}, {"TIPO", 0}, {"DESCRIZIONEBREVE", "Solai"}});
        p("SOLAI", {{"PADRE", solai}, {"TIPO", 1}, {"CODICE", "SOL.001"}, {"DESCRIZIONEBREVE", "Solaio 20+4"},
                    {"DESCRIZIONEESTESA", "Solaio 20+4"}, {"RESISTENZAGIUNTO12MM", 0.5}, {"MASSAVOLUMICA", 1250}});
        // Only the extended description differs, 16+5 against 16+4; the short one and the density
        // are equal. This shows which description is compared.
        p("SOLAI", {{"PADRE", solai}, {"TIPO", 1}, {"CODICE", "SOL.002"}, {"DESCRIZIONEBREVE", "Solaio 16+4"},
                    {"DESCRIZIONEESTESA", "Solaio 16+5"}, {"MASSAVOLUMICA", 1100}});

        // The cases pick layers by position, counted from 0: 0 and 1 are MAT.001, 2 is MAT.012, 3
        // is MAT.099, 4 is MUR.002. New rows belong at the end. The first pair is typed so that
        // the braced ones after it convert to its type.
        for (const auto &[codice, massa] : {std::pair{"MAT.001", 0}, {"MAT.001", 1500}, {"MAT.012", 100},
                                            {"MAT.099", 0}, {"MUR.002", 800}, {"MAT.013.A", 50}})
            p("STRATISTRUTTUREV", {{"IDUNICOSTRUTTURA", 1}, {"CODICESTRATO", codice}, {"MASSAVOLUMICA", massa},
                                   {"CALORESPECIFICO", 900}});
        // Positions here are 0 for MAT.001, 1 for SOL.002 and 2 for MAT.012.
        for (const auto &[codice, massa] : {std::pair{"MAT.001", 0}, {"SOL.002", 1100}, {"MAT.012", 100}})
            p("STRATISTRUTTUREH", {{"IDUNICOSTRUTTURA", 1}, {"CODICESTRATO", codice}, {"MASSAVOLUMICA", massa},
                                   {"CALORESPECIFICO", 900}});
    }

    // Every row of the project tables, every field, in key order.
    QStringList Istantanea()
    {
        QStringList righe;
        for (const char *nome : kTabelleProgetto) {
            db::Table t(progetto, QLatin1String(nome));
            // Sorting by key makes two snapshots comparable whatever order the rows are stored in.
            t.setIndexFieldNames(QStringLiteral("IDUNICO"));
            t.open();
            for (t.first(); !t.eof(); t.next()) {
                QStringList valori{QLatin1String(nome)};
                // Null gets its own mark, so a field that goes from null to empty text shows up as
                // a change.
                for (int i = 0; i < t.fieldCount(); ++i)
                    valori << (t.field(i).isNull() ? QStringLiteral("<null>") : t.field(i).asString());
                righe << valori.join(QLatin1Char('|'));
            }
        }
        return righe;
    }

    // The rows of the table whose field holds the value.
    int Conta(const char *tabella, const char *campo, const QVariant &valore)
    {
        db::Table t(progetto, QLatin1String(tabella));
        t.open();
        int n = 0;
        for (t.first(); !t.eof(); t.next())
            n += t.field(QLatin1String(campo)).value() == valore;
        return n;
    }

    // A field of the project row found by code (or label, for groups); nothing when none.
    std::optional<QVariant> Valore(const char *tabella, const char *chiave, const QVariant &valore, const char *campo)
    {
        db::Table t(progetto, QLatin1String(tabella));
        t.open();
        // A row not found gives an empty optional, which is unequal to any QVariant; a case
        // comparing it fails without reading a missing value.
        return t.lookup(QLatin1String(chiave), valore, QLatin1String(campo));
    }

    // The densities (or codes) of the layers of one table, in their order.
    QVariantList Strati(const char *tabella, const char *campo)
    {
        db::Table t(progetto, QLatin1String(tabella));
        t.setIndexFieldNames(QStringLiteral("IDUNICO"));
        t.open();
        QVariantList v;
        for (t.first(); !t.eof(); t.next())
            v << t.field(QLatin1String(campo)).value();
        return v;
    }

    static QStringList TabelleLavoroInMemoria()
    {
        // Lists the in-memory tables whose names begin with QVNRM, in any case. The tests expect
        // none after a run, whether it succeeds or throws.
        return db::Database::memory()->tables().filter(QRegularExpression(QStringLiteral("^QVNRM"),
                                                                          QRegularExpression::CaseInsensitiveOption));
    }

    QString cartella;
    db::DatabasePtr progetto;
    // Keys of the project's groups, set by RiempiProgetto and compared with the PADRE of the items
    // that come back.
    qint64 fibre = 0, intonaci = 0, allettamento = 0, laterizi = 0, solai = 0;
};

// One run handles all the cases together, so they must not disturb each other: each uses its own
// codes and labels. The checks read the result afterwards and do not write.
TEST_F(RiallineaMaterialiTest, EachRuleOnItsOwnCase)
{
    // Constructed before the run, so that it is in place to record the progress shown.
    RecordedProgress progresso;
    RiallineaMaterialiConArchivi(cartella, true);

    const auto padreDi = [&](const char *t, const char *codice) { return Valore(t, "CODICE", codice, "PADRE"); };
    const struct {
        const char *caso;
        // Each lambda has its own type; std::function lets them share one array.
        std::function<bool()> vale;
    } casi[] = {
        {"a code ending in .A that still differs keeps its code",
         [&] { return Conta("MATERIALI", "CODICE", "MAT.013.A") == 1 && Conta("MATERIALI", "CODICE", "MAT.013.A.A") == 0; }},
        {"a code the archive lacks gets .A and no density, its layers follow",
         [&] {
             return Conta("MATERIALI", "CODICE", "MAT.099") == 0 &&
                    Valore("MATERIALI", "CODICE", "MAT.099.A", "MASSAVOLUMICA") == QVariant(0.0) &&
                    Strati("STRATISTRUTTUREV", "CODICESTRATO")[3] == QVariant("MAT.099.A");
         }},
        {"density 0 against 1800 fills the entry and every layer of the code in both tables",
         [&] {
             // Both V layers of the code become 1800, the one at 0 and also the one at 1500. Their
             // specific heat stays 900 although the archive says 1000: the density alone is
             // carried over.
             return Valore("MATERIALI", "CODICE", "MAT.001", "MASSAVOLUMICA") == QVariant(1800.0) &&
                    Strati("STRATISTRUTTUREV", "MASSAVOLUMICA").mid(0, 2) == QVariantList{1800.0, 1800.0} &&
                    Strati("STRATISTRUTTUREH", "MASSAVOLUMICA")[0] == QVariant(1800.0) &&
                    Strati("STRATISTRUTTUREV", "CALORESPECIFICO")[0] == QVariant(900.0);
         }},
        {"MAT.012 turned into MAT.012.A comes back under the group chosen by label",
         [&] {
             // The project's 0.04 survives as MAT.012.A, and layers follow it, so their
             // calculation data stays the same. The archive's 0.035 returns as MAT.012 under
             // "Fibre", not under "Fibre minerali", whose label also contains the word.
             return Valore("MATERIALI", "CODICE", "MAT.012.A", "CONDUTTIVITAUTILE") == QVariant(0.04) &&
                    Strati("STRATISTRUTTUREV", "CODICESTRATO")[2] == QVariant("MAT.012.A") &&
                    Strati("STRATISTRUTTUREH", "CODICESTRATO")[2] == QVariant("MAT.012.A") &&
                    Valore("MATERIALI", "CODICE", "MAT.012", "CONDUTTIVITAUTILE") == QVariant(0.035) &&
                    padreDi("MATERIALI", "MAT.012") == QVariant(fibre);
         }},
        {"an archive group contained in a longer project label counts as present",
         [&] {
             return Conta("MATERIALI", "DESCRIZIONEBREVE", "Intonaci") == 0 &&
                    padreDi("MATERIALI", "MAT.020") == QVariant(intonaci);
         }},
        {"a label with % matches only itself: the group is copied with its item",
         [&] {
             // The optional is tested before it is dereferenced at the end of the condition.
             const auto gruppo = Valore("MATERIALI", "DESCRIZIONEBREVE", "Malte 100%", "IDUNICO");
             return Conta("MATERIALI", "DESCRIZIONEBREVE", "Malte 100%") == 1 && gruppo &&
                    padreDi("MATERIALI", "MAT.030") == *gruppo;
         }},
        {"a label with an apostrophe matches itself: the group is present, its item joins it",
         [&] {
             return Conta("MATERIALI", "DESCRIZIONEBREVE", "Malte d'allettamento") == 1 &&
                    padreDi("MATERIALI", "MAT.031") == QVariant(allettamento);
         }},
        {"an item whose parent label matches nothing, or that has no parent, is not added",
         [&] {
             return Conta("MATERIALI", "CODICE", "MAT.040") == 0 && Conta("MATERIALI", "CODICE", "MAT.041") == 0 &&
                    Conta("MATERIALI", "DESCRIZIONEBREVE", "Sezione senza gruppo") == 0;
         }},
        {"masonry compares on the joint resistance it has: equal stays, different gets .A and comes back",
         [&] {
             // 1.617 equals 1.617, so MUR.001 stays; 1.2 against 1.3 renames MUR.002, and layer 4
             // follows.
             return Conta("MURATURE", "CODICE", "MUR.001") == 1 && Conta("MURATURE", "CODICE", "MUR.002.A") == 1 &&
                    padreDi("MURATURE", "MUR.002") == QVariant(laterizi) &&
                    Strati("STRATISTRUTTUREV", "CODICESTRATO")[4] == QVariant("MUR.002.A");
         }},
        {"floor blocks compare on the description alone",
         [&] {
             return Conta("SOLAI", "CODICE", "SOL.001") == 1 && Conta("SOLAI", "CODICE", "SOL.002.A") == 1 &&
                    padreDi("SOLAI", "SOL.002") == QVariant(solai) &&
                    Strati("STRATISTRUTTUREH", "CODICESTRATO")[1] == QVariant("SOL.002.A");
         }},
    };
    // EXPECT, not ASSERT: a rule that fails is reported by its text and the others are still
    // checked.
    for (const auto &c : casi)
        EXPECT_TRUE(c.vale()) << c.caso;

    EXPECT_EQ(progresso.statusShown(), 6) << "two passes of three tables";
    EXPECT_FALSE(progresso.statusVisible());
    // The bar must end back at 0, while the next check wants 100 to have been reached at some
    // point.
    EXPECT_EQ(progresso.statusPositions().back(), 0);
    EXPECT_NE(std::find(progresso.statusPositions().begin(), progresso.statusPositions().end(), 100),
              progresso.statusPositions().end());
    EXPECT_TRUE(TabelleLavoroInMemoria().isEmpty());

    // Taken after the first run: the entries now ending in .A still differ from the archive, and a
    // second run must neither rename them again nor add the returned items twice.
    const QStringList dopo = Istantanea();
    RiallineaMaterialiConArchivi(cartella, false);
    EXPECT_EQ(Istantanea(), dopo) << "a second run changes nothing";
}

TEST_F(RiallineaMaterialiTest, AFailureInTheSecondPassLeavesTheProjectAsItWas)
{
    // The floor blocks of this project have no labels: their second pass cannot search them,
    // after the first pass of every table and the second of two have written.
    std::vector<db::FieldDef> campi = progetto->fieldDefs(QStringLiteral("SOLAI"));
    std::erase_if(campi, [](const db::FieldDef &f) { return f.name == QLatin1String("DESCRIZIONEBREVE"); });
    progetto->restructure(QStringLiteral("SOLAI"), campi);
    // Taken after the restructure, because the snapshot covers every field and the dropped column
    // would otherwise count as a difference.
    const QStringList prima = Istantanea();

    RecordedProgress progresso;
    EXPECT_THROW(RiallineaMaterialiConArchivi(cartella, true), db::Error);
    // The writes made before the error must all be undone, in the item tables and in the layers.
    EXPECT_EQ(Istantanea(), prima);
    EXPECT_TRUE(TabelleLavoroInMemoria().isEmpty());
    // The progress display must be closed on the error path too, not just at a normal end.
    EXPECT_FALSE(progresso.statusVisible());

    // No snapshot can follow from here on, since Istantanea opens this table as well.
    progetto->dropTable(QStringLiteral("STRATISTRUTTUREH"));
    EXPECT_THROW(RiallineaMaterialiConArchivi(cartella, false), db::Error) << "a table missing";
}

} // namespace
