// The sister structures and windows of the measures: the codes after one another and past Z,
// each sister with layers of its own, and a code the copy lacks.

#include "analysis/interventi_prova.h"
#include "analysis/measures/interventi_strutture.h"

#include <gtest/gtest.h>

namespace {

QString Id(const db::DatabasePtr &d, const QString &tabella, const QString &codice)
{
    db::Table t(d, tabella);
    t.open();
    const auto id = t.lookup(QStringLiteral("CODICE"), codice, QStringLiteral("IDUNICO"));
    return id ? id->toString() : QString();
}

TEST(StruttureSorelle, EachPickMakesTheNextSisterWithItsOwnLayers)
{
    EsempioInterventi e(false);
    const db::DatabasePtr d = e.Database();
    struct Caso {
        int tipo;
        QString tabella, strati;
    };
    for (const Caso &c : {Caso{kTabellaStruttureV, QStringLiteral("STRUTTUREV"), QStringLiteral("STRATISTRUTTUREV")},
                          Caso{kTabellaStruttureH, QStringLiteral("STRUTTUREH"), QStringLiteral("STRATISTRUTTUREH")},
                          Caso{kTabellaInfissi, QStringLiteral("INFISSI"), {}}}) {
        SCOPED_TRACE(c.tabella.toStdString());
        db::Table t(d, c.tabella);
        t.open();
        t.first();
        const QString codice = t.field(QStringLiteral("CODICE")).asString();
        const QString id = Id(d, c.tabella, codice);
        ASSERT_FALSE(id.isEmpty());
        const int righe = RigheTabella(e.Lavoro(), c.tabella);
        EXPECT_EQ(CreaStrutturaSorella(d, c.tipo, codice), codice + QStringLiteral(".A"));
        EXPECT_EQ(CreaStrutturaSorella(d, c.tipo, codice), codice + QStringLiteral(".B"));
        EXPECT_EQ(RigheTabella(e.Lavoro(), c.tabella), righe + 2);
        if (c.strati.isEmpty())
            continue;
        const int strati = RigheTabella(e.Lavoro(), c.strati, QStringLiteral("IDUNICOSTRUTTURA=") + id);
        ASSERT_GT(strati, 0);
        for (const QString &sorella : {codice + QStringLiteral(".A"), codice + QStringLiteral(".B")}) {
            const QString nuovo = Id(d, c.tabella, sorella);
            EXPECT_NE(nuovo, id);
            EXPECT_EQ(RigheTabella(e.Lavoro(), c.strati, QStringLiteral("IDUNICOSTRUTTURA=") + nuovo), strati);
        }
        // the original keeps its layers
        EXPECT_EQ(RigheTabella(e.Lavoro(), c.strati, QStringLiteral("IDUNICOSTRUTTURA=") + id), strati);
    }
    // past Z the code grows by ".A"
    db::Table t(d, QStringLiteral("STRUTTUREV"));
    t.open();
    t.first();
    const QString x = t.field(QStringLiteral("CODICE")).asString();
    {
        for (char l = 'C'; l <= 'Z'; ++l) {
            t.append();
            t.field(QStringLiteral("CODICE")).setString(x + QStringLiteral(".") + QLatin1Char(l));
            t.post();
        }
    }
    EXPECT_EQ(CreaStrutturaSorella(d, kTabellaStruttureV, x), x + QStringLiteral(".A.A"));
    EXPECT_EQ(CodiceStrutturaSorella(d, kTabellaStruttureV, x), x + QStringLiteral(".A.B"));
    // a code the copy lacks makes nothing
    const int righe = RigheTabella(e.Lavoro(), QStringLiteral("STRUTTUREV"));
    EXPECT_EQ(CreaStrutturaSorella(d, kTabellaStruttureV, QStringLiteral("NESSUNA")), QString());
    EXPECT_EQ(RigheTabella(e.Lavoro(), QStringLiteral("STRUTTUREV")), righe);
}

} // namespace
