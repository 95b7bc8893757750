// The sample house calculated in its three passes and verified under the 2015 rules: check
// rows are written and every outcome is one the checks give. The archives here carry no table
// contents, so the checks that need a limit of theirs say "non verificabile".

#include "calc/engine/pass/calcolo_energetico.h"
#include "calc/engine/pass/finestra_progetto.h"
#include "calc/routines/base/archivi_calcolo.h"
#include "calc/routines/envelope/calcola_elementi_disperdenti.h"
#include "calc/verification/finestra_verifiche.h"
#include "calc/verification/verifiche_legge_2015.h"
#include "project/document/documento.h"
#include "verifiche_fixture.h"

#include <QRegularExpression>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace {

class EsempioVerificheTest : public VerificheTest {};

// The pattern is anchored at both ends, so the whole text must be one of the listed outcomes. An
// empty outcome is accepted. After "VERIFICATO" or "NON Verificato" a bracket must hold some text,
// while "NON Verificata []" may be empty.
bool EsitoAmmesso(const QString &esito)
{
    // Static, so the pattern is built once and not for every row.
    static const QRegularExpression ammessi(QStringLiteral(
        "^(|VERIFICATO|VERIFICATA|NON Verificato|non verificabile|(VERIFICATO|NON Verificato) \\[.+\\]|NON Verificata \\[.*\\]|CODICE\\.\\d\\d"
        "|omessa a video: premere \"Calcola\")$"));
    return ammessi.match(esito).hasMatch();
}

TEST_F(EsempioVerificheTest, CheckRowsOfTheSampleHouse)
{
    const QString documento = qEnvironmentVariable("QV_DATA") + QStringLiteral("/esempio/Esempio.QVN");
    // Without the sample the test is skipped, not failed.
    if (!QFileInfo::exists(documento))
        GTEST_SKIP() << "no sample project";
    os::ProgramSettings impostazioni = os::programSettings();
    // Changed before ApriPratica, so that the sample is unpacked under the test's own directory.
    impostazioni.TempPath = QDir(dir.path()).filePath(QStringLiteral("temp"));
    QDir().mkpath(impostazioni.TempPath);
    os::setProgramSettings(impostazioni);
    QString cartellaEsempio;
    const EsitoPratica esito = ApriPratica(documento, false, cartellaEsempio);
    ASSERT_TRUE(esito) << esito.messaggio.toStdString();
    Pratica esempio{QStringLiteral("PraticaEsempioVerifiche")};
    esempio.cArchivioPath = cartellaEsempio;
    esempio.ApriTutto();
    // Done once, ahead of the loop: the cases change the kind of works and not the envelope.
    CalcolaElementiDisperdenti(esempio, ArchiviCalcoloPratica(esempio));

    // the building row comes after the plant rows in the tree's order: its floor area is read all the same
    const std::pair<const char *, std::vector<int>> casi[] = {{"11", {20, 30, 50, 180}}, {"15", {3, 7, 51, 180}}, {"18", {3, 20}}};
    for (const auto &[lavori, attese] : casi) {
        db::Table &dati = esempio.DBISAMTableDATI;
        // The project data have to be posted before the passes below, which receive this same
        // table. The date lies after October 2015, so the 2015 rules apply.
        dati.first();
        dati.edit();
        dati.field(QStringLiteral("DATAAPPLICAZIONE")).setDate(QDate(2019, 6, 1));
        dati.field(QStringLiteral("TIPOINTERVENTO")).setString(QLatin1String(lavori));
        dati.field(QStringLiteral("RISTRUTTURAZIONERILEVANTE")).setBool(true);
        dati.post();
        FinestraSenzaVideo finestra;
        const char *suffissi[] = {"_2021", "_2015", ""};
        // The passes run in the array's order, the one without a suffix last. s is copied from the
        // array, so comparing it with suffissi[0] as a pointer is true in the first pass and false
        // in the other two.
        for (const char *s : suffissi)
            ASSERT_TRUE(EseguiCalcoloEnergetico(esempio, finestra, dati, esempio.DBISAMTableVERIFICHEMENSILI,
                                                esempio.DBISAMTableGENERATORE, esempio.DBISAMTableVERIFICHEMENSILIRFC,
                                                esempio.DBISAMTableTUBAZIONI, esempio.DBISAMTableVERIFICHEMENSILIILL,
                                                esempio.DBISAMTableVERIFICHEMENSILITRA, false, QLatin1String(s),
                                                s == suffissi[0], false, false));
        FinestraVerificheSenzaVideo verifiche;
        EseguiVerificheLegge2015(esempio, verifiche, esempio.DBISAMTableVERIFICHEMENSILI,
                                 esempio.DBISAMTableVERIFICHEMENSILIRFC, esempio.DBISAMTableVERIFICHEMENSILIILL,
                                 esempio.DBISAMTableVERIFICHEMENSILITRA, true, false);
        // A separate table on the in-memory database, opened by name, reads the rows the checks
        // have written.
        db::Table righe(db::Database::memory(), esempio.DBISAMTableVERIFICHELEGGE.tableName());
        righe.open();
        std::set<int> ordini;
        for (righe.first(); !righe.eof(); righe.next()) {
            ordini.insert(int(righe.field(QStringLiteral("ORDINE")).asInteger()));
            const QString e = righe.field(QStringLiteral("ESITO")).asString();
            EXPECT_TRUE(EsitoAmmesso(e)) << lavori << " " << righe.field(QStringLiteral("ORDINE")).asInteger() << " "
                                         << e.toStdString();
            // An infinity or a NaN, such as a division by a zero area would give, fails here even
            // when the outcome text is acceptable.
            EXPECT_TRUE(std::isfinite(righe.field(QStringLiteral("CALCOLATO")).asDouble()));
        }
        // The expected numbers are a minimum: further rows are allowed, and for works "11" rows
        // 20, 30, 50 and 180 must be among them.
        for (int o : attese)
            EXPECT_TRUE(ordini.count(o)) << lavori << " " << o;
        // The next case calculates on this same table, and a filter left on would hide part of its
        // rows.
        esempio.DBISAMTableVERIFICHEMENSILI.setFiltered(false);
    }
}

} // namespace
