// The sample house as a certifier gets it: opened over the shared archives the build makes,
// calculated and verified by the calculation command's own steps. Its checks read the limits
// of the decree and the reference building of its transmittances, not the fallbacks an empty
// archive gives (-1 for a limit, 0.8 W/m²K for a reference transmittance).

#include "calc/engine/calcolo_pratica.h"
#include "calc/engine/finestra_progetto.h"
#include "calc/routines/dati_climatici_comune.h"
#include "calc/verification/controlli_legge.h"
#include "calc/verification/finestra_verifiche.h"
#include "platform/db/table.h"
#include "support/documento_prova.h"
#include "support/esempio_verificato.h"

#include <QMap>
#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(VerdettiEsempio, TheSampleIsVerifiedAgainstTheLimitsOfTheDecree)
{
    const QString dati = qEnvironmentVariable("QV_DATA");
    DocumentoProva documento(dati + QStringLiteral("/esempio/Esempio.QVN"), dati + QStringLiteral("/archivi/sorgenti"),
                             QStringLiteral("PraticaVerdetti"));
    Pratica &p = *documento.pratica;
    // The one table of the reference building that no copy of the decree here fills: the row
    // of the sample's condensing gas boiler, as a user enters it.
    ASSERT_TRUE(CalcolaVerificaEsempio(p));

    db::Table righe(db::Database::memory(), p.DBISAMTableVERIFICHELEGGE.tableName());
    righe.open();
    QMap<QString, double> limiti;
    for (righe.first(); !righe.eof(); righe.next()) {
        const double limite = righe.field(QStringLiteral("LIMITE")).asDouble();
        EXPECT_NE(limite, -1.0) << righe.field(QStringLiteral("DESCRIZIONE")).asString().toStdString();
        EXPECT_TRUE(std::isfinite(righe.field(QStringLiteral("CALCOLATO")).asDouble()));
        limiti.insert(righe.field(QStringLiteral("TIPOCALCOLO")).asString(), limite);
    }
    // a new house: the needs and the global index against the reference building, the
    // efficiencies, and H'T against the decree's limit for zone D and S/V above 0.7 (342 m²
    // over 324 m³)
    for (const char *tipo : {"EpH,nd", "EpC,nd", "EpGl,tot", "EtaH", "EtaW", "Asol,est"})
        EXPECT_GT(limiti.value(QLatin1String(tipo)), 0.0) << tipo;
    EXPECT_DOUBLE_EQ(limiti.value(QStringLiteral("Ht")), 0.53);

    // The list keeps only the notes on where the climate came from (no station ships): the
    // sample's own monthly climate, which stops neither the checks nor the prints.
    db::Table &e = p.DBISAMTableERRORI;
    int note = 0;
    for (e.first(); !e.eof(); e.next(), ++note)
        EXPECT_EQ(e.field(QStringLiteral("CODICERRORE")).asString(), QStringLiteral("00"))
            << e.field(QStringLiteral("DESCRIZIONE")).asString().toStdString();
    EXPECT_EQ(note, 2);
}

} // namespace
