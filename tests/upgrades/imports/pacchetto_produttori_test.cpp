// Archive step "6.01l": a manufacturers' package made by this program from other archives,
// merged into new archives: the manufacturer folders, the trees linked again to the new keys,
// the codes after the highest one, the generator links, the quotes; without the package
// nothing changes, and a package that is not one merges nothing and stays.

#include "../archivi_da_aggiornare.h"

#include "common/pacchetto_archivi.h"
#include "platform/zip/zip_writer.h"
#include "project/archives/archivi_condivisi.h"
#include "upgrades/imports/pacchetto_produttori_601l.h"

#include <QFile>

namespace {

// Runs the archive step on tables whose rows the test itself has written, with or without a
// manufacturers' package in the archives' root. Rows for the existing archives go in through
// `Riga`; `ScriviPacchetto` builds a second set of archives, fills it with a small tree and packs
// it where the step looks. The package must be in place before the step is called, as the step
// takes no arguments and finds the file by itself. Results are read back by description or as
// whole columns, and new keys are compared with each other because their values are not known
// beforehand.
class PacchettoProduttoriTest : public ArchiviDaAggiornare {
protected:
    void SetUp() override
    {
        ArchiviDaAggiornare::SetUp();
        // With these tables empty, the rows found and the highest code depend only on what each
        // test writes.
        for (const char *t : {"GENERATORI", "MATERIALI", "PDCPOTENZETERMICHE"})
            Svuota(QLatin1String(t));
    }
    // The step looks for the package under this name in this folder; under another name the tests
    // would exercise only the case without a package.
    QString Pacchetto() const { return QDir(radice()).filePath(QStringLiteral("AGG601L.AGG")); }

    // The package's rows, written in other archives and packed as this program packs archives.
    void ScriviPacchetto()
    {
        // Separate archives, so that the package's keys are independent of those in the database
        // being updated.
        const QString fonte = CreaArchiviCondivisi(percorso(QStringLiteral("fonte")));
        const db::DatabasePtr f = db::Database::openFolder(fonte);
        // The package must carry only the rows written below, not those the new archives come
        // with.
        for (const char *t : {"GENERATORI", "MATERIALI", "PDCPOTENZETERMICHE"})
            f->emptyTable(QLatin1String(t));
        const QString g = QStringLiteral("GENERATORI"), m = QStringLiteral("MATERIALI");
        // Each call returns the key of the new row, which the next one uses as its parent: root,
        // manufacturer's folder, boiler.
        const qint64 radiceCaldaie = AggiungiRigaProva(f, g, {{"PADRE", 0}, {"ORDINE", 1}, {"TIPO", 0}, {"DESCRIZIONE", QStringLiteral("Caldaie")}});
        const qint64 marca = AggiungiRigaProva(f, g, {{"PADRE", radiceCaldaie}, {"ORDINE", 1}, {"TIPO", 0}, {"DESCRIZIONE", QStringLiteral("Marca")}});
        // Typographic quotes, a curly apostrophe and an efficiency of 0.9 are all values that the
        // merge is expected to change.
        caldaiaPacchetto = AggiungiRigaProva(f, g, {{"PADRE", marca}, {"ORDINE", 1}, {"TIPO", 1},
                                                    {"DESCRIZIONE", QString::fromUtf8("Caldaia “Super” d’oro")}, {"ETAGN", 0.9}});
        // Its parent 999 is not in the package, so there is no new key to link it to.
        AggiungiRigaProva(f, g, {{"PADRE", 999}, {"ORDINE", 7}, {"TIPO", 1}, {"DESCRIZIONE", QStringLiteral("Orfana")}});
        const qint64 cartellaMateriali = AggiungiRigaProva(f, m, {{"PADRE", 0}, {"ORDINE", 1}, {"TIPO", 0}, {"DESCRIZIONEBREVE", QStringLiteral("Produttore")}});
        AggiungiRigaProva(f, m, {{"PADRE", cartellaMateriali}, {"ORDINE", 1}, {"TIPO", 1}, {"CODICE", QStringLiteral("MAT.001")},
                                 {"DESCRIZIONEBREVE", QString::fromUtf8("Blocco “X”")}});
        // A material at the root, outside the manufacturer's folder, to be told apart from the one
        // inside it.
        AggiungiRigaProva(f, m, {{"PADRE", 0}, {"ORDINE", 5}, {"TIPO", 1}, {"CODICE", QStringLiteral("MAT.002")}, {"DESCRIZIONEBREVE", QStringLiteral("Libero")}});
        const QString pdc = QStringLiteral("PDCPOTENZETERMICHE");
        // One row is linked to the packaged boiler, the next to a key that no packaged generator
        // has.
        AggiungiRigaProva(f, pdc, {{"IDGENERATORE", caldaiaPacchetto}, {"TSORGENTECALDA", 35}});
        AggiungiRigaProva(f, pdc, {{"IDGENERATORE", 4242}, {"TSORGENTECALDA", 45}});
        ScriviPacchettoArchivi(fonte, {g, m, pdc}, Pacchetto());
    }

    // The row of the table whose field holds the value.
    std::map<QString, QString> RigaDi(const QString &tabella, const QString &campo, const QString &valore, const QStringList &campi)
    {
        db::Table t(database, tabella);
        t.open();
        // Stays empty when no row matches, so tests can check for absence. Values are kept as
        // text, and keys and numbers are therefore compared as strings.
        std::map<QString, QString> riga;
        if (t.locate(campo, valore))
            for (const QString &c : campi)
                riga[c] = t.field(c).asString();
        return riga;
    }

    // The boiler's key in the source archives, set by `ScriviPacchetto`. After the merge the
    // boiler has a key of its own in the updated archives, which the tests read from its row.
    qint64 caldaiaPacchetto = 0;
};

TEST_F(PacchettoProduttoriTest, WithoutThePackageNothingChangesNotEvenTheFolders)
{
    // With a package present this row would move into a new VAILLANT folder, so it shows that the
    // sorting into folders is skipped too.
    Riga(QStringLiteral("GENERATORI"), {{"PADRE", 35}, {"TIPO", 1}, {"DESCRIZIONE", QStringLiteral("VAILLANT ecoTEC")}});
    AggiornaArchiviVersione601l();
    EXPECT_EQ(Valori(QStringLiteral("GENERATORI"), QStringLiteral("DESCRIZIONE")), QStringList{"VAILLANT ecoTEC"});
}

TEST_F(PacchettoProduttoriTest, ThePackageMergesUnderNewKeysCodesAndFolders)
{
    const QString g = QStringLiteral("GENERATORI");
    Riga(g, {{"PADRE", 35}, {"ORDINE", 1}, {"TIPO", 1}, {"DESCRIZIONE", QStringLiteral("VAILLANT ecoTEC")}});
    // Differs from the row above in the case of the name: only the one in capitals is moved into
    // the manufacturer's folder.
    Riga(g, {{"PADRE", 35}, {"ORDINE", 2}, {"TIPO", 1}, {"DESCRIZIONE", QStringLiteral("Vaillant piccola")}});
    Riga(QStringLiteral("MATERIALI"), {{"PADRE", 0}, {"ORDINE", 1}, {"TIPO", 1}, {"CODICE", QStringLiteral("MAT.345")}});
    // The part after the dot is not a number. The new codes are still expected above MAT.345.
    Riga(QStringLiteral("MATERIALI"), {{"PADRE", 0}, {"ORDINE", 2}, {"TIPO", 1}, {"CODICE", QStringLiteral("MAT.A12")}});
    ScriviPacchetto();
    AggiornaArchiviVersione601l();

    const QStringList campi{"IDUNICO", "PADRE", "ORDINE", "TIPO", "DESCRIZIONE"};
    const auto vaillant = RigaDi(g, QStringLiteral("DESCRIZIONE"), QStringLiteral("VAILLANT"), campi);
    ASSERT_FALSE(vaillant.empty());
    EXPECT_EQ(vaillant.at("PADRE"), QStringLiteral("35"));
    // Rows that the step creates or links again take their own key as their order.
    EXPECT_EQ(vaillant.at("ORDINE"), vaillant.at("IDUNICO"));
    EXPECT_EQ(RigaDi(g, QStringLiteral("DESCRIZIONE"), QStringLiteral("VAILLANT ecoTEC"), campi).at("PADRE"), vaillant.at("IDUNICO"));
    EXPECT_EQ(RigaDi(g, QStringLiteral("DESCRIZIONE"), QStringLiteral("Vaillant piccola"), campi).at("PADRE"), QStringLiteral("35"));
    // These folders are made although no generator of those names exists here.
    for (const char *nome : {"ARISTON", "IMMERGAS"})
        EXPECT_FALSE(RigaDi(g, QStringLiteral("DESCRIZIONE"), QLatin1String(nome), campi).empty()) << nome;
    EXPECT_TRUE(RigaDi(g, QStringLiteral("DESCRIZIONE"), QStringLiteral("Caldaie"), campi).empty());  // the package's root is 35

    const auto marca = RigaDi(g, QStringLiteral("DESCRIZIONE"), QStringLiteral("Marca"), campi);
    // The parent was the package's root "Caldaie"; that row is not brought in, and its children go
    // under 35 instead.
    EXPECT_EQ(marca.at("PADRE"), QStringLiteral("35"));
    EXPECT_EQ(marca.at("ORDINE"), marca.at("IDUNICO"));
    // Finding the row by this name is itself the check on the quotes: the double ones are dropped
    // and the curly apostrophe becomes a straight one.
    const auto caldaia = RigaDi(g, QStringLiteral("DESCRIZIONE"), QStringLiteral("Caldaia Super d'oro"), {"IDUNICO", "PADRE", "ORDINE", "ETAGN", "ACSETAGN"});
    ASSERT_FALSE(caldaia.empty());
    EXPECT_EQ(caldaia.at("PADRE"), marca.at("IDUNICO"));
    EXPECT_EQ(caldaia.at("ORDINE"), caldaia.at("IDUNICO"));
    // The package held 0.9 here and no value was written for ACSETAGN; both are 1 after the merge.
    EXPECT_EQ(caldaia.at("ETAGN"), QStringLiteral("1"));
    EXPECT_EQ(caldaia.at("ACSETAGN"), QStringLiteral("1"));
    const auto orfana = RigaDi(g, QStringLiteral("DESCRIZIONE"), QStringLiteral("Orfana"), campi);
    // With no parent to follow, the row keeps both its parent and its order as they were in the
    // package.
    EXPECT_EQ(orfana.at("PADRE"), QStringLiteral("999"));
    EXPECT_EQ(orfana.at("ORDINE"), QStringLiteral("7"));

    const QString m = QStringLiteral("MATERIALI");
    const QStringList campiM{"IDUNICO", "PADRE", "ORDINE", "CODICE", "DESCRIZIONEBREVE"};
    const auto produttore = RigaDi(m, QStringLiteral("DESCRIZIONEBREVE"), QStringLiteral("Produttore"), campiM);
    // Unlike the generators' root, the materials' root folder is brought in as a row and stays at
    // the top level.
    EXPECT_EQ(produttore.at("PADRE"), QStringLiteral("0"));
    const auto blocco = RigaDi(m, QStringLiteral("DESCRIZIONEBREVE"), QStringLiteral("Blocco X"), campiM);
    ASSERT_FALSE(blocco.empty());
    EXPECT_EQ(blocco.at("CODICE"), QStringLiteral("MAT.348"));  // after "Libero", first in the package's order
    EXPECT_EQ(blocco.at("PADRE"), produttore.at("IDUNICO"));
    const auto libero = RigaDi(m, QStringLiteral("DESCRIZIONEBREVE"), QStringLiteral("Libero"), campiM);
    // The package said MAT.002, but codes are given anew above the existing MAT.345: this one gets
    // 347 and "Blocco X" 348.
    EXPECT_EQ(libero.at("CODICE"), QStringLiteral("MAT.347"));
    EXPECT_EQ(libero.at("PADRE"), QStringLiteral("0"));
    EXPECT_EQ(libero.at("ORDINE"), QStringLiteral("5"));

    // The boiler's link must follow it to its new key, while 4242 stays as written. Both lists are
    // sorted because the order of the rows is not part of the check.
    QStringList legati = Valori(QStringLiteral("PDCPOTENZETERMICHE"), QStringLiteral("IDGENERATORE"));
    legati.sort();
    QStringList attesi{caldaia.at("IDUNICO"), QStringLiteral("4242")};
    attesi.sort();
    EXPECT_EQ(legati, attesi);
    EXPECT_FALSE(QFile::exists(Pacchetto()));  // outside a chain it goes at once
}

TEST_F(PacchettoProduttoriTest, APackageWithAnEntryLeadingOutsideMergesNothingAndStays)
{
    {
        // The inner block closes the writer before the step opens the file. The name of the entry
        // climbs one folder up, so extracting it as it stands would write outside the work folder.
        zipfile::Writer w(Pacchetto());
        w.addData(QStringLiteral("../TABELLE.DB"), QByteArray("x"));
        w.commit();
    }
    EXPECT_ANY_THROW(AggiornaArchiviVersione601l());
    // The table was emptied in the set-up, so any row here, even a manufacturer's folder, would
    // mean that the step had begun to change the archives before it refused the package.
    EXPECT_TRUE(Valori(QStringLiteral("GENERATORI"), QStringLiteral("DESCRIZIONE")).isEmpty());
    EXPECT_TRUE(QFile::exists(Pacchetto()));
    EXPECT_FALSE(QFile::exists(percorso(QStringLiteral("TABELLE.DB"))));
}

} // namespace
