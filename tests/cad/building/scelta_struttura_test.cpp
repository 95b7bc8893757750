// The choice text of the structure picker, its readers and the selection marks of the item tables.

#include "cad/building/scelta_struttura.h"

#include "platform/db/query.h"
#include "archivi_prova.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace cad;

TEST(TestoScelta, Lettori)
{
    EXPECT_EQ(TestoPrimaDi(QStringLiteral("a\tb\tc"), QStringLiteral("\t")), QStringLiteral("a"));
    // The two readers differ when the separator is missing: the text before it is then the whole
    // text, the text after it is empty.
    EXPECT_EQ(TestoPrimaDi(QStringLiteral("abc"), QStringLiteral("\t")), QStringLiteral("abc"));
    EXPECT_EQ(TestoDopo(QStringLiteral("a\tb\tc"), QStringLiteral("\t")), QStringLiteral("b\tc"));
    EXPECT_EQ(TestoDopo(QStringLiteral("abc"), QStringLiteral("\t")), QString());
    // The text ends at the first closing mark after the opening one, so the later ">" plays no
    // part.
    EXPECT_EQ(TestoTra(QStringLiteral("x<a@b>y>"), QStringLiteral("<"), QStringLiteral(">")), QStringLiteral("a@b"));
    // A closing mark that comes before the opening one does not count, and the result is empty.
    EXPECT_EQ(TestoTra(QStringLiteral("x>a<b"), QStringLiteral("<"), QStringLiteral(">")), QString());
    EXPECT_EQ(TestoTra(QStringLiteral("xab"), QStringLiteral("<"), QStringLiteral(">")), QString());
}

TEST(TestoScelta, FinestraConEsenzaParti)
{
    // Code and description are split by a tab, then come the optional parts: parapet in < > with @
    // inside, box in [ ] with ° inside, each followed by its height between two words, and the
    // thermal bridge between ^ and §.
    const QString intera = QStringLiteral("PRA.INF.001\tFinestra PVC<PRA.STR.010@Muretto>ALTEZZA_PARAPETTO_INIZIO0.90"
                                          "ALTEZZA_PARAPETTO_FINE[ARC.STR.020°Cassonetto]ALTEZZA_CASSONETTO_INIZIO0.25"
                                          "ALTEZZA_CASSONETTO_FINE^PRA.PT.003§");
    const SceltaInfisso s = LeggiSceltaInfisso(intera);
    EXPECT_EQ(s.Codice, QStringLiteral("PRA.INF.001"));
    // The description ends where the first part begins; with no parts, as in the second text, it
    // runs to the end.
    EXPECT_EQ(s.Descrizione, QStringLiteral("Finestra PVC"));
    EXPECT_EQ(s.CodiceParapetto, QStringLiteral("PRA.STR.010"));
    EXPECT_EQ(s.DescrizioneParapetto, QStringLiteral("Muretto"));
    // Heights stay as text, so the trailing zero is kept.
    EXPECT_EQ(s.AltezzaParapetto, QStringLiteral("0.90"));
    EXPECT_EQ(s.CodiceCassonetto, QStringLiteral("ARC.STR.020"));
    EXPECT_EQ(s.DescrizioneCassonetto, QStringLiteral("Cassonetto"));
    EXPECT_EQ(s.AltezzaCassonetto, QStringLiteral("0.25"));
    EXPECT_EQ(s.CodicePonteTermico, QStringLiteral("PRA.PT.003"));

    const SceltaInfisso nuda = LeggiSceltaInfisso(QStringLiteral("ARC.INF.002\tFinestra legno"));
    EXPECT_EQ(nuda.Descrizione, QStringLiteral("Finestra legno"));
    EXPECT_TRUE(nuda.CodiceParapetto.isEmpty());
    // A missing part leaves its code empty but its height at "0", so the height is never empty
    // text.
    EXPECT_EQ(nuda.AltezzaParapetto, QStringLiteral("0"));
    EXPECT_TRUE(nuda.CodiceCassonetto.isEmpty());
    EXPECT_EQ(nuda.AltezzaCassonetto, QStringLiteral("0"));
    EXPECT_TRUE(nuda.CodicePonteTermico.isEmpty());
}

struct Archivi : ::testing::Test, prova::ArchiviProva {
    // Reads the last row of the table, which is the one a test has just added, and always passes
    // the archives as the place to look up descriptions.
    QString scelta(const db::DatabasePtr &d, const QString &tabella, int tipo, const char *prefisso)
    {
        db::Table t(d, tabella);
        t.open();
        t.last();
        return TestoSceltaStruttura(t, tipo, QLatin1String(prefisso), dbArchivi);
    }
};

TEST_F(Archivi, InfissoDellaPraticaConParapettoDellArchivio)
{
    // The box code the archives lack is left out; the parapet is described from the archives.
    infisso(QStringLiteral("STR.010"), QStringLiteral("STR.999"), QStringLiteral("PT.003"));
    // The parapet code takes the prefix of the job although its description is found in the
    // archives. Without a description the box loses its brackets and its height together.
    EXPECT_EQ(scelta(dbProgetto, QStringLiteral("INFISSI"), tipo_scelta::Infissi, kPrefissoPratica),
              QStringLiteral("PRA.INF.001\tFinestra PVC<PRA.STR.010@Muretto in laterizio>ALTEZZA_PARAPETTO_INIZIO0.90"
                             "ALTEZZA_PARAPETTO_FINE^PRA.PT.003§"));
    // A parapet chosen by itself is only code and description, with the prefix of the archives.
    EXPECT_EQ(scelta(dbArchivi, QStringLiteral("STRUTTUREV"), tipo_scelta::Parapetti, kPrefissoArchivio),
              QStringLiteral("ARC.STR.010\tMuretto in laterizio"));
}

TEST_F(Archivi, MarcheDiSelezioneAzzerate)
{
    struttura(dbProgetto, 0, 0, QString(), QStringLiteral("Cartella"), 0);
    struttura(dbProgetto, 1, 1, QStringLiteral("STR.001"), QStringLiteral("Muro"), 4);
    AzzeraSelezionati(*dbProgetto);
    // The reset is not one value for all rows: the folder ends at -1 and the item at 0.
    EXPECT_EQ(marche(dbProgetto, QStringLiteral("STRUTTUREV")), (QList<int>{-1, 0}));
    // Archives in a read-only folder keep their marks.
    const QFile::Permissions prima = QFile(archivi).permissions();
    QFile(archivi).setPermissions(QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser | QFile::ExeUser);
    AzzeraSelezionatiArchivi(dbArchivi);
    // These are the marks the archives had from the start. The check does not stop the test when
    // it fails, so the permissions below are restored in any case.
    EXPECT_EQ(marche(dbArchivi, QStringLiteral("STRUTTUREV")), (QList<int>{5, 3}));
    // Write access comes back before the second call, which now does reset the marks.
    QFile(archivi).setPermissions(prima);
    AzzeraSelezionatiArchivi(dbArchivi);
    EXPECT_EQ(marche(dbArchivi, QStringLiteral("STRUTTUREV")), (QList<int>{-1, 0}));
}

}  // namespace
