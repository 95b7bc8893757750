// A plan of another program saved with the program's own save (the one of Ctrl+S): what other
// records name by their handles (groups, the draw-order table, extension dictionaries) and the
// tables of views, coordinate systems and viewports come back whole, as the independent reader
// finds them.
#include "banco_salvataggio.h"

#include "cad/files/oracolo_ezdxf.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using prova::BancoSalvataggio;

// A value of the independent reader's answer as its JSON text, for comparisons that show it.
std::string j(const QJsonValue &v)
{
    return (v.isArray() ? QJsonDocument(v.toArray()) : QJsonDocument(v.toObject())).toJson(QJsonDocument::Compact).toStdString();
}

QStringList ordinati(const QJsonArray &a)
{
    QStringList l;
    for (const QJsonValue v : a)
        l << v.toString();
    l.sort();
    return l;
}

TEST(SalvataggioGestori, GroupsDrawOrderViewsAndDictionariesComeBackWhole)
{
    BancoSalvataggio b;
    const QString file = b.copia(QStringLiteral("gruppi_viste.dxf"));
    const QJsonObject prima = prova::oracolo(file);
    ASSERT_FALSE(prima.isEmpty());
    ASSERT_TRUE(prima[QStringLiteral("correzioni")].toArray().isEmpty());
    ASSERT_TRUE(b.apri(file));
    ASSERT_TRUE(b.salva());
    const QJsonObject dopo = prova::oracolo(file);
    ASSERT_FALSE(dopo.isEmpty());

    // The five lines keep their handles, 2F to 33.
    QStringList linee;
    for (const QJsonValue v : dopo[QStringLiteral("entita")].toArray())
        linee << v.toObject()[QStringLiteral("gestore")].toString();
    EXPECT_EQ(linee, (QStringList{QStringLiteral("2F"), QStringLiteral("30"), QStringLiteral("31"),
                                  QStringLiteral("32"), QStringLiteral("33")}));
    // The last line keeps its extension dictionary.
    const QJsonArray entita = dopo[QStringLiteral("entita")].toArray();
    ASSERT_EQ(entita.size(), 5);
    EXPECT_EQ(j(entita[4].toObject()[QStringLiteral("dizionario")]), R"({"LUCE":"finestra a nastro"})");
    // The group has its three members, the draw order its three entities, each its own sort handle.
    const QJsonArray membri = dopo[QStringLiteral("gruppi")].toObject()[QStringLiteral("PARETI")].toArray();
    EXPECT_EQ(ordinati(membri), (QStringList{QStringLiteral("2F"), QStringLiteral("30"), QStringLiteral("31")}));
    EXPECT_EQ(j(dopo[QStringLiteral("ordine")]), j(prima[QStringLiteral("ordine")]));
    EXPECT_EQ(dopo[QStringLiteral("ordine")].toArray().size(), 3);
    // The named views with their handles, the first with its dictionary; the UCS; the viewport
    // set on the plan.
    EXPECT_EQ(j(dopo[QStringLiteral("viste")]), j(prima[QStringLiteral("viste")]));
    const QJsonArray sezione = prima[QStringLiteral("viste")].toObject()[QStringLiteral("SEZIONE_A")].toArray();
    ASSERT_EQ(sezione.size(), 2);
    EXPECT_EQ(j(sezione[1]), R"({"NOTA":"sezione sul soggiorno"})");
    EXPECT_TRUE(prima[QStringLiteral("viste")].toObject().contains(QStringLiteral("PIANO_TERRA")));
    EXPECT_EQ(j(dopo[QStringLiteral("ucs")]), j(prima[QStringLiteral("ucs")]));
    EXPECT_FALSE(dopo[QStringLiteral("ucs")].toObject().isEmpty());
    EXPECT_EQ(j(dopo[QStringLiteral("finestre")]), j(prima[QStringLiteral("finestre")]));
    // Every object of the file is there, under its handle.
    EXPECT_EQ(j(dopo[QStringLiteral("oggetti")]), j(prima[QStringLiteral("oggetti")]));
    // The audit finds nothing to mend, as in the file read.
    EXPECT_TRUE(dopo[QStringLiteral("errori")].toArray().isEmpty())
        << QJsonDocument(dopo[QStringLiteral("errori")].toArray()).toJson().toStdString();
    EXPECT_TRUE(dopo[QStringLiteral("correzioni")].toArray().isEmpty())
        << QJsonDocument(dopo[QStringLiteral("correzioni")].toArray()).toJson().toStdString();
}

// A plan whose file said metres and was drawn in millimetres: once the unit is put right, the
// named views, the coordinate system and the viewport frame the same part of the plan, now in
// metres.
TEST(SalvataggioGestori, TheViewsFollowAChangeOfTheDrawingsUnit)
{
    BancoSalvataggio b;
    const QString file = b.copia(QStringLiteral("gruppi_viste.dxf"));
    ASSERT_TRUE(b.apri(file));
    ASSERT_TRUE(b.file.CorreggiUnitaFile(4));
    ASSERT_TRUE(b.salva());
    const QJsonObject o = prova::oracolo(file);
    ASSERT_FALSE(o.isEmpty());
    EXPECT_TRUE(o[QStringLiteral("correzioni")].toArray().isEmpty())
        << QJsonDocument(o[QStringLiteral("correzioni")].toArray()).toJson().toStdString();
    // SEZIONE_A: centre (2, 1.5), 4 x 6 in the file; PIANO_TERRA (1, 1), 8 x 12.
    EXPECT_EQ(j(o[QStringLiteral("riquadri_viste")]),
              R"({"PIANO_TERRA":[[0.001,0.001,0],0.008,0.012],"SEZIONE_A":[[0.002,0.0015,0],0.004,0.006]})");
    // The UCS from (1, 1), its axes as they were; the active viewport at (2, 1.5), 5 high.
    EXPECT_EQ(j(o[QStringLiteral("ucs")].toObject()[QStringLiteral("INCLINATO")].toArray().at(1)), "[0.001,0.001,0]");
    EXPECT_EQ(j(o[QStringLiteral("ucs")].toObject()[QStringLiteral("INCLINATO")].toArray().at(2)), "[1,1,0]");
    const QJsonArray attiva = o[QStringLiteral("finestre")].toArray().at(0).toArray();
    EXPECT_EQ(j(attiva.at(2)), "[0.002,0.0015,0]");
    EXPECT_DOUBLE_EQ(attiva.at(3).toDouble(), 0.005);
}

}  // namespace
