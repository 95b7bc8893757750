// The sister structures and windows of the measures: the codes after one another and past Z,
// each sister with layers of its own, and a code the copy lacks; an archive window whose code the
// copy holds brought in under a sister code.

#include "analysis/interventi_prova.h"
#include "analysis/measures/interventi_strutture.h"
#include "common/table_routines.h"

#include <gtest/gtest.h>

namespace {

// Checks how structures and windows are duplicated under a derived code, both inside the working
// copy and from the shared archive. The tests call the functions on the database of an example
// project, then count rows and look codes up again to see what was really written. This helper
// turns a code into the row's IDUNICO, the key that ties layers to their structure, through a
// table opened anew on each call, and gives an empty text for an unknown code.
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
    // Windows have no layer table here, so their empty name makes the loop skip the layer checks.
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
        // The same original code is passed again, not the sister's, so the next letter comes from
        // the codes already taken: .A exists by now, and .B follows.
        EXPECT_EQ(CreaStrutturaSorella(d, c.tipo, codice), codice + QStringLiteral(".B"));
        EXPECT_EQ(RigheTabella(e.Lavoro(), c.tabella), righe + 2);
        if (c.strati.isEmpty())
            continue;
        const int strati = RigheTabella(e.Lavoro(), c.strati, QStringLiteral("IDUNICOSTRUTTURA=") + id);
        // With no layers on the original, the equal counts below would hold even if nothing had
        // been copied.
        ASSERT_GT(strati, 0);
        for (const QString &sorella : {codice + QStringLiteral(".A"), codice + QStringLiteral(".B")}) {
            const QString nuovo = Id(d, c.tabella, sorella);
            // The sister needs a key of its own. If it shared the original's, both would own the
            // same layers, and a change to one would alter the other.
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
        // The loop above already left .A and .B in this table, so adding .C to .Z takes all 26
        // letters. These rows carry only a code, which is enough to block a name.
        for (char l = 'C'; l <= 'Z'; ++l) {
            t.append();
            t.field(QStringLiteral("CODICE")).setString(x + QStringLiteral(".") + QLatin1Char(l));
            t.post();
        }
    }
    EXPECT_EQ(CreaStrutturaSorella(d, kTabellaStruttureV, x), x + QStringLiteral(".A.A"));
    // Depends on the call before it: .A.A has just been created, so the next free code is .A.B.
    EXPECT_EQ(CodiceStrutturaSorella(d, kTabellaStruttureV, x), x + QStringLiteral(".A.B"));
    // a code the copy lacks makes nothing
    const int righe = RigheTabella(e.Lavoro(), QStringLiteral("STRUTTUREV"));
    // An empty code is how the function reports that there was nothing to copy, and the row count
    // confirms that no half-made row stays behind.
    EXPECT_EQ(CreaStrutturaSorella(d, kTabellaStruttureV, QStringLiteral("NESSUNA")), QString());
    EXPECT_EQ(RigheTabella(e.Lavoro(), QStringLiteral("STRUTTUREV")), righe);
}

TEST(StruttureSorelle, AnArchiveWindowWhoseCodeTheCopyHoldsComesInUnderASisterCode)
{
    EsempioInterventi e(false);
    const db::DatabasePtr copia = e.Database(), archivio = ArchiviCondivisiInvolucro();
    ASSERT_TRUE(archivio);
    // the archive's window of the house's first code, better than the house's
    db::Table progetto(copia, QStringLiteral("INFISSI")), righe(archivio, QStringLiteral("INFISSI"));
    progetto.open();
    righe.open();
    progetto.first();
    const QString codice = progetto.field(QStringLiteral("CODICE")).asString();
    const double uw = progetto.field(QStringLiteral("CONDUTTIVITATERMICA")).asDouble();
    // The archive window gets 1.1 below, so the house's value must be clearly higher for the two
    // to be told apart when read back.
    ASSERT_GT(uw, 1.2);
    CopiaCampiRecord(progetto, righe, true);
    // Editing straight after the copy relies on the archive cursor standing on the row just added.
    righe.edit();
    righe.field(QStringLiteral("PADRE")).setInteger(0);
    righe.field(QStringLiteral("CONDUTTIVITATERMICA")).setDouble(1.1);
    righe.post();
    // Removes the added row from the archive when the test ends, also when an ASSERT returns
    // early. It deletes whichever row the cursor is on, so righe must not be moved after this
    // point; being declared after righe, it runs while the table still exists.
    struct Togli {
        db::Table &t;
        ~Togli() { t.remove(); }
    } togli{righe};
    const int prima = RigheTabella(e.Lavoro(), QStringLiteral("INFISSI"));
    // The copy already has this code, so the archive's window must not overwrite it; it arrives as
    // .A and the caller learns the new code from the return value.
    EXPECT_EQ(CopiaDallArchivioConCodiceProprio(archivio, copia, kTabellaInfissi, codice, {}), codice + QStringLiteral(".A"));
    EXPECT_EQ(RigheTabella(e.Lavoro(), QStringLiteral("INFISSI")), prima + 1);
    db::Table letti(copia, QStringLiteral("INFISSI"));
    letti.open();
    ASSERT_TRUE(letti.locate(QStringLiteral("CODICE"), codice + QStringLiteral(".A")));
    // The sister must carry the archive's 1.1. A copy of the house's own window under the new code
    // would show the higher value instead.
    EXPECT_DOUBLE_EQ(letti.field(QStringLiteral("CONDUTTIVITATERMICA")).asDouble(), 1.1);
    ASSERT_TRUE(letti.locate(QStringLiteral("CODICE"), codice));
    EXPECT_DOUBLE_EQ(letti.field(QStringLiteral("CONDUTTIVITATERMICA")).asDouble(), uw) << "the house's own stays";
    // a code the archive lacks brings nothing
    EXPECT_EQ(CopiaDallArchivioConCodiceProprio(archivio, copia, kTabellaInfissi, QStringLiteral("INF.999"), {}), QString());
    // The count is still one above the start, from the successful copy, so the failed call added
    // no row.
    EXPECT_EQ(RigheTabella(e.Lavoro(), QStringLiteral("INFISSI")), prima + 1);
}

} // namespace
