// The sample house through one whole pass: every zone gets its exchanges, needs and hot water
// as finite numbers.

#include "calc/engine/pass/calcolo_energetico.h"

#include "calc/engine/pass/finestra_progetto.h"
#include "calc/routines/base/archivi_calcolo.h"
#include "calc/routines/envelope/calcola_elementi_disperdenti.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "project/document/documento.h"
#include "project/document/pratica.h"
#include "platform/os/program_settings.h"
#include "../progetto_motore.h"
#include "project/schema/memoria.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QVariantList>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// The steps depend on each other: settings, opened project, heat-loss elements, then the pass,
// whose rows are read back zone by zone.
TEST(EsempioMotore, UnPassaggioSullaCasaDiEsempio)
{
    // With QV_DATA unset the path would begin at the file system root, where no sample is
    // expected, so the test is skipped and not failed.
    const QString documento = qEnvironmentVariable("QV_DATA") + QStringLiteral("/esempio/Esempio.QVN");
    if (!QFileInfo::exists(documento))
        GTEST_SKIP() << "no sample project";
    // Declared before everything that uses it: locals are destroyed in reverse order, so the
    // folder goes last, after the settings that point into it are reset.
    QTemporaryDir radice;
    QDir(radice.path()).mkpath(QStringLiteral("temp"));
    os::ProgramSettings impostazioni;
    impostazioni.TempPath = QDir(radice.path()).filePath(QStringLiteral("temp"));
    os::setProgramSettings(impostazioni);
    // ASSERT_TRUE returns from the test at once, so the reset sits in a destructor, which runs on
    // that way out too. It puts back default settings, not those found at the start.
    struct Ripristino {
        ~Ripristino() { os::setProgramSettings({}); }
    } ripristino;
    QString cartella;
    const EsitoPratica esito = ApriPratica(documento, false, cartella);
    ASSERT_TRUE(esito) << esito.messaggio.toStdString();
    db::DatabasePtr database = db::Database::openFolder(cartella);
    Pratica pratica{QStringLiteral("PraticaEsempio")};
    ApriTabelleMotore(pratica, database, cartella);
    // The stored totals of the zones come from their heat-loss elements.
    CalcolaElementiDisperdenti(pratica, ArchiviCalcoloPratica(pratica));
    QStringList primaDelPassaggio;  // what the elements list without the shared archives
    db::Table &errori = pratica.DBISAMTableERRORI;
    for (errori.first(); !errori.eof(); errori.next())
        primaDelPassaggio << errori.field("DESCRIZIONE").asString();
    FinestraSenzaVideo finestra;
    ASSERT_TRUE(EseguiCalcoloEnergetico(pratica, finestra, pratica.DBISAMTableDATI, pratica.DBISAMTableVERIFICHEMENSILI,
                                        pratica.DBISAMTableGENERATORE, pratica.DBISAMTableVERIFICHEMENSILIRFC,
                                        pratica.DBISAMTableTUBAZIONI, pratica.DBISAMTableVERIFICHEMENSILIILL,
                                        pratica.DBISAMTableVERIFICHEMENSILITRA, false, {}, true, false, false));

    db::Table &h = pratica.DBISAMTableVERIFICHEMENSILI;
    int zone = 0;
    // A cursor of its own keeps the filter off the project's EDIFICIO table. TIPO 1 selects the
    // zones, leaving out rows such as the building and the plants.
    db::Table z(database, QStringLiteral("EDIFICIO"));
    z.setFilter(QStringLiteral("TIPO=1"));
    z.setFiltered(true);
    z.open();
    for (z.first(); !z.eof(); z.next()) {
        const qint64 id = z.field("IDUNICO").asInteger();
        // Plant -1 picks the zone's own row. The locate is an ASSERT because, without a match,
        // TOTALE would not be this row's value. isfinite rejects NaN and infinities but accepts
        // zero and negative totals.
        for (int ordine : {1, 3, 7, 70}) {
            ASSERT_TRUE(h.locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE;IDIMPIANTO"), QVariantList{id, ordine, -1}))
                << id << " " << ordine;
            EXPECT_TRUE(std::isfinite(h.field("TOTALE").asDouble()));
        }
        ++zone;
    }
    // With no zone found the loop above would check nothing and still pass.
    EXPECT_GT(zone, 0);
    // Without the shared archives the station is missing: the project's own irradiation is the
    // source, which the list names, and the zones go on.
    for (errori.first(); !errori.eof(); errori.next()) {
        const QString d = errori.field("DESCRIZIONE").asString();
        EXPECT_TRUE(primaDelPassaggio.contains(d) || d.startsWith("Nessuna stazione climatica del sito"))
            << d.toStdString();
    }
    for (db::Table *t : {&pratica.DBISAMTableVERIFICHEMENSILI, &pratica.DBISAMTableVERIFICHEMENSILIRFC,
                         &pratica.DBISAMTableVERIFICHEMENSILIILL, &pratica.DBISAMTableVERIFICHEMENSILITRA}) {
        // The name is read before closing because the drop needs it afterwards.
        const QString nome = t->tableName();
        t->close();
        db::Database::memory()->dropTableIfExists(nome);
    }
    pratica.DBISAMTableERRORI.close();
    db::Database::memory()->dropTableIfExists(pratica.DBISAMTableERRORI.tableName());
}

} // namespace
