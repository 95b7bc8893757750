// The measurement tables of a drawing: place and names, layouts, re-creation, the survey table
// of the folder, the project's tables left alone and the cancel of a measure.

#include "cad/building/tabelle_misure.h"

#include "platform/db/error.h"
#include "platform/db/table.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace cad;

struct Cartella : ::testing::Test {
    QTemporaryDir dir;
    QString percorso(const QString &file) const { return dir.filePath(file); }
    LuogoMisure luogo(const QString &file) const { return *LuogoMisureDisegno(percorso(file)); }
    // One row of the measure table with these kind, group and name; answers its key.
    static qint64 misura(const LuogoMisure &l, const QString &tipo, const QString &gruppo, const QString &nome)
    {
        db::Table t(DatabaseMisure(l), l.TabellaMisure());
        t.open();
        t.append();
        t.field(QStringLiteral("TIPOLOGIA")).setString(tipo);
        t.field(QStringLiteral("GRUPPO")).setString(gruppo);
        t.field(QStringLiteral("DESCRIZIONE")).setString(nome);
        t.field(QStringLiteral("SUPNETTA")).setDouble(12.345678);
        t.post();
        return t.field(QStringLiteral("AUTOINC")).asInteger();
    }
    static void foro(const LuogoMisure &l, qint64 idMisura)
    {
        db::Table t(DatabaseMisure(l), l.TabellaFori());
        t.open();
        t.append();
        t.field(QStringLiteral("ID_MISURA")).setInteger(idMisura);
        t.field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("Finestra"));
        t.field(QStringLiteral("LETTERA")).setString(QStringLiteral("E"));
        t.post();
    }
    static qint64 righe(const LuogoMisure &l, const QString &tabella) { return DatabaseMisure(l)->rowCount(tabella); }
};

TEST(LuogoMisure, NomiDalPercorsoDelDisegno)
{
    struct Caso {
        const char *percorso;
        const char *cartella;
        const char *nome;
    } casi[] = {
        {"/piante/Casa.dxf", "/piante", "Casa"},
        {"/piante/Casa", "/piante", "Casa"},               // no extension: the whole name
        {"/piante/pianta.v2.dxf", "/piante", "pianta.v2"}, // only the last extension goes
        {"C:\\Plans\\Casa.dxf", "C:/Plans", "Casa"},
    };
    for (const Caso &c : casi) {
        const auto l = LuogoMisureDisegno(QString::fromUtf8(c.percorso));
        ASSERT_TRUE(l) << c.percorso;
        EXPECT_TRUE(l->CartellaDisegno.endsWith(QString::fromUtf8(c.cartella))) << l->CartellaDisegno.toStdString();
        EXPECT_EQ(l->Nome, QString::fromUtf8(c.nome));
    }
    const LuogoMisure casa = *LuogoMisureDisegno(QStringLiteral("/piante/Casa.dxf"));
    EXPECT_EQ(casa.TabellaMisure(), QStringLiteral("MISURE_Casa"));
    EXPECT_EQ(casa.TabellaFori(), QStringLiteral("FORI_CasaDettFori"));
    EXPECT_EQ(QDir::cleanPath(casa.CartellaDatabase()), QStringLiteral("/piante/Misure"));
    // An unnamed drawing cannot be measured.
    for (const char *senza : {"", "   ", "/piante/", "/piante/.dxf"})
        EXPECT_FALSE(LuogoMisureDisegno(QString::fromUtf8(senza))) << senza;
}

TEST_F(Cartella, LeTabelleHannoCampiEIndiciDichiarati)
{
    const LuogoMisure l = luogo(QStringLiteral("Casa.dxf"));
    AssicuraTabelleMisure(l);
    AssicuraTabellaLEGGE10(l);
    const db::DatabasePtr d = DatabaseMisure(l);
    struct Caso {
        QString tabella;
        std::vector<db::FieldDef> campi;
        std::size_t quanti;
        std::size_t indici;
    } casi[] = {{l.TabellaMisure(), CampiMisure(), 27, 4}, {l.TabellaFori(), CampiFori(), 9, 1},
                {kTabellaRilievo, CampiRilievo(), 16, 2}};
    for (const Caso &c : casi) {
        EXPECT_EQ(c.campi.size(), c.quanti) << c.tabella.toStdString();
        EXPECT_EQ(d->fieldDefs(c.tabella), c.campi) << c.tabella.toStdString();
        EXPECT_EQ(d->indexDefs(c.tabella).size(), c.indici) << c.tabella.toStdString();
    }
    const auto campi = d->fieldDefs(l.TabellaMisure());
    EXPECT_EQ(campi[3].name, QStringLiteral("AUTOINC"));
    EXPECT_EQ(campi[3].type, db::FieldType::AutoInc);
    EXPECT_EQ(campi[17].type, db::FieldType::Graphic);
    EXPECT_EQ(campi[26].name, QStringLiteral("FSOMMAVOLUMIFORI"));
    // BCD with four decimals keeps them.
    misura(l, QStringLiteral("VANI"), QString(), QStringLiteral("Cucina"));
    db::Table t(d, l.TabellaMisure());
    t.open();
    EXPECT_DOUBLE_EQ(t.field(QStringLiteral("SUPNETTA")).asDouble(), 12.3457);
}

TEST_F(Cartella, MisureUgualiConvivonoERicreareSvuotaIFori)
{
    const LuogoMisure l = luogo(QStringLiteral("Casa.dxf"));
    AssicuraTabelleMisure(l);
    const qint64 a = misura(l, QStringLiteral("VANI"), QStringLiteral("P1"), QStringLiteral("Soggiorno"));
    const qint64 b = misura(l, QStringLiteral("VANI"), QStringLiteral("P1"), QStringLiteral("Soggiorno"));
    EXPECT_NE(a, b);
    foro(l, a);
    EXPECT_EQ(righe(l, l.TabellaMisure()), 2);
    // Asked again, the tables stay as they are.
    AssicuraTabelleMisure(l);
    EXPECT_EQ(righe(l, l.TabellaFori()), 1);
    // The measure table itself is never made over an existing one.
    EXPECT_THROW(CreaTabelleMisure(l), db::Error);
    // Its table gone, both come back empty although the openings still had a row.
    DatabaseMisure(l)->dropTable(l.TabellaMisure());
    AssicuraTabelleMisure(l);
    EXPECT_EQ(righe(l, l.TabellaMisure()), 0);
    EXPECT_EQ(righe(l, l.TabellaFori()), 0);
}

TEST_F(Cartella, IlRilievoEUnoPerCartella)
{
    const LuogoMisure casa = luogo(QStringLiteral("Casa.dxf")), villa = luogo(QStringLiteral("Villa.dxf"));
    AssicuraTabellaLEGGE10(casa);
    {
        db::Table t(DatabaseMisure(casa), kTabellaRilievo);
        t.open();
        t.appendRecord({1, QStringLiteral("Zona 1"), QStringLiteral("Cucina")});
    }
    AssicuraTabellaLEGGE10(villa);
    EXPECT_EQ(righe(villa, kTabellaRilievo), 1);
    EXPECT_THROW(CreaTabellaLEGGE10(villa), db::Error);
}

TEST_F(Cartella, NessunNomeDiDisegnoRaggiungeAltreTabelle)
{
    // The project's own table of the same name in the work folder.
    {
        const db::DatabasePtr progetto = db::Database::openFolder(dir.path(), db::Database::Mode::Create);
        progetto->createTable(QStringLiteral("EDIFICIO"), {db::fString(QStringLiteral("NOME"), 20)});
        db::Table t(progetto, QStringLiteral("EDIFICIO"));
        t.open();
        t.appendRecord({QStringLiteral("Palazzina")});
    }
    for (const char *nome : {"EDIFICIO.dxf", "Casa.dxf", "LEGGE10.dxf"})
        AssicuraTabelleMisure(luogo(QString::fromUtf8(nome)));
    const LuogoMisure casa = luogo(QStringLiteral("Casa.dxf"));
    foro(casa, misura(casa, QStringLiteral("VANI"), QString(), QStringLiteral("Bagno")));
    // A drawing named as the openings of another neither opens nor empties them.
    const LuogoMisure dettFori = luogo(QStringLiteral("CasaDettFori.dxf"));
    AssicuraTabelleMisure(dettFori);
    EXPECT_EQ(righe(dettFori, dettFori.TabellaMisure()), 0);
    EXPECT_EQ(righe(casa, casa.TabellaFori()), 1);
    EXPECT_EQ(righe(casa, casa.TabellaMisure()), 1);
    const db::DatabasePtr progetto = db::Database::openFolder(dir.path());
    EXPECT_EQ(progetto->tables(), QStringList{QStringLiteral("EDIFICIO")});
    EXPECT_EQ(progetto->rowCount(QStringLiteral("EDIFICIO")), 1);
    // The measure tables of LEGGE10.dxf are not the survey table.
    EXPECT_FALSE(DatabaseMisure(casa)->tableExists(kTabellaRilievo));
}

TEST_F(Cartella, UnaMisuraAnnullataLasciaLeTabelleComeErano)
{
    const LuogoMisure l = luogo(QStringLiteral("Casa.dxf"));
    AssicuraTabelleMisure(l);
    misura(l, QStringLiteral("VANI"), QString(), QStringLiteral("Cucina"));
    {
        SalvataggioMisure s(l);
        foro(l, misura(l, QStringLiteral("VANI"), QString(), QStringLiteral("Sala")));
        EXPECT_EQ(righe(l, l.TabellaMisure()), 2);
        s.Annulla();
    }
    EXPECT_EQ(righe(l, l.TabellaMisure()), 1);
    EXPECT_EQ(righe(l, l.TabellaFori()), 0);
    {
        SalvataggioMisure s(l);  // gone without a confirmation: taken back as well
        misura(l, QStringLiteral("VANI"), QString(), QStringLiteral("Sala"));
    }
    EXPECT_EQ(righe(l, l.TabellaMisure()), 1);
    {
        SalvataggioMisure s(l);
        misura(l, QStringLiteral("VANI"), QString(), QStringLiteral("Sala"));
        s.Conferma();
    }
    EXPECT_EQ(righe(l, l.TabellaMisure()), 2);
    // Tables made while the measure is open go with its cancel too.
    {
        SalvataggioMisure s(l);
        AssicuraTabelleMisure(luogo(QStringLiteral("Villa.dxf")));
    }
    EXPECT_FALSE(DatabaseMisure(l)->tableExists(luogo(QStringLiteral("Villa.dxf")).TabellaMisure()));
    // Inside a transaction already open a cancel could take nothing back: refused.
    const db::DatabasePtr d = DatabaseMisure(l);
    db::Database::Transaction aperta(*d);
    EXPECT_THROW(SalvataggioMisure s(l), db::Error);
}

}  // namespace
