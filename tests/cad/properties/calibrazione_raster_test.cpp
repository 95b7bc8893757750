/*
 * Checks the scaling of a background image from two points and the real distance between them. The
 * new factor is the distance given divided by the distance measured; it goes into the image on the
 * current tab and into the drawing's row of the plan table, found by the number in the file name.
 * Each test works on a project of its own in a temporary folder, with the distance question and
 * the message boxes replaced by recorded answers. The image is changed before the row is written,
 * so a failure at the table still leaves the image scaled.
 */
#include "cad/base/messaggi.h"
#include "cad/base/tavola_pianta.h"
#include "cad/properties/calibrazione_raster.h"
#include "platform/db/database.h"
#include "platform/db/query.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A work folder with the plans 12 (a JPEG background turned by 0.25) and 13.
struct Progetto {
    QTemporaryDir cartella;
    cad::RisposteRegistrate risposte;
    // Routes messages to the recorder above, so it must be declared after it: members are built in
    // this order and destroyed in reverse.
    cad::UsaMessaggi legame{risposte};
    cad::ContestoDisegno ctx;
    cad::ImmaginiRaster immagini;
    // The answer to the distance question; no value stands for a cancelled box.
    std::optional<QString> distanza;
    // Stays at -1 until the question is asked, which lets a test prove that it was not.
    double misurata = -1;

    Progetto()
    {
        auto db = db::Database::openFolder(cartella.path(), db::Database::Mode::Create);
        db->createTable(QStringLiteral("TAVOLE"),
                        {db::fField(QStringLiteral("IDZONA"), db::FieldType::Integer),
                         db::fField(QStringLiteral("IDTAVOLA"), db::FieldType::Integer),
                         db::fString(QStringLiteral("ESTENSIONE"), 4), db::fField(QStringLiteral("MOLTX"), db::FieldType::Float),
                         db::fField(QStringLiteral("MOLTY"), db::FieldType::Float),
                         db::fField(QStringLiteral("ANGOLO"), db::FieldType::Float)});
        // The two rows start with different factors, so a write that reaches the wrong plan shows.
        db->exec(QStringLiteral("INSERT INTO TAVOLE VALUES (1, 12, 'JPG', 1, 1, 0.25), (1, 13, 'DXF', 3, 3, 0)"));
        cad::InfoImmagini i;
        i.NomeFile = QStringLiteral("scansione.jpg");
        // An origin other than zero, so that its reset by a calibration can be seen.
        i.OrigEst = 7, i.OrigNord = 8;
        immagini.Lista.push_back(i);
        immagini.Scheda = 0;
    }
    // The callback keeps a pointer to this project, so the services must not outlive it. The zoom
    // callback is left unset, and calibration works without it.
    cad::ServiziCalibrazione servizi(const QString &disegno = QStringLiteral("12.dxf"))
    {
        cad::ServiziCalibrazione s;
        s.CartellaLavoro = cartella.path();
        s.NomeDisegno = cartella.path() + QLatin1Char('/') + disegno;
        s.ChiediDistanza = [this](double d) {
            misurata = d;
            return distanza;
        };
        return s;
    }
    double campo(int tavola, const char *nome)
    {
        // Opens the folder again to see what was stored. A column name cannot be a bound
        // parameter, so it is put into the text and must come from the tests themselves; the plan
        // number is bound.
        db::Query q(db::Database::openFolder(cartella.path()),
                    QStringLiteral("SELECT %1 FROM TAVOLE WHERE IDTAVOLA = ?1").arg(QLatin1String(nome)));
        q.bind(1, tavola);
        q.open();
        return q.field(QLatin1String(nome)).asDouble();
    }
};

}  // namespace

TEST(CalibrazioneRaster, TwoPointsHalfAMetreApartWithFiveMetresGiveFactorTen)
{
    Progetto p;
    p.distanza = QStringLiteral("5");
    // The points are 0.3 and 0.4 apart, so 0.5 in all, and 5 / 0.5 = 10. The two zeros after them
    // mean that no stored factors are given and the distance has to be asked.
    const auto esito = cad::CalibraRaster(p.ctx, p.immagini, 1, 1, 1.3, 1.4, 0, 0, p.servizi());
    EXPECT_EQ(esito, cad::EsitoCalibrazione::Applicata);
    // The measured distance is what the question receives, so the user can be shown it.
    EXPECT_NEAR(p.misurata, 0.5, 1e-12);
    const cad::InfoImmagini &i = p.immagini.Lista[0];
    EXPECT_NEAR(i.MoltEst, 10, 1e-9);
    EXPECT_NEAR(i.MoltNord, 10, 1e-9);
    EXPECT_EQ(i.OrigEst, 0);
    EXPECT_EQ(i.OrigNord, 0);
    EXPECT_NEAR(p.campo(12, "MOLTX"), 10, 1e-9);
    EXPECT_NEAR(p.campo(12, "MOLTY"), 10, 1e-9);
    // The row keeps the image's angle negated: read back with the sign it was stored with.
    EXPECT_NEAR(i.AngRot, -0.25, 1e-12);
    // The other plan is untouched.
    EXPECT_EQ(p.campo(13, "MOLTX"), 3);
}

TEST(CalibrazioneRaster, RefusalsChangeNeitherTheImageNorThePlan)
{
    struct Caso {
        double p2e, p2n;
        std::optional<QString> distanza;
        cad::EsitoCalibrazione esito;
        QString messaggio;
    };
    // Points 5e-8 apart count as one, which avoids dividing by almost nothing. Text that is no
    // number is refused like zero. Cancelling is the one refusal without a message.
    const Caso casi[] = {
        {1, 1, QStringLiteral("5"), cad::EsitoCalibrazione::PuntiCoincidenti, QStringLiteral("Attenzione: i 2 punti coincidono")},
        {1 + 5e-8, 1, QStringLiteral("5"), cad::EsitoCalibrazione::PuntiCoincidenti, QStringLiteral("Attenzione: i 2 punti coincidono")},
        {2, 1, QStringLiteral("0"), cad::EsitoCalibrazione::DistanzaNulla,
         QStringLiteral("Attenzione: la distanza deve essere maggiore di zero")},
        {2, 1, QStringLiteral("-3"), cad::EsitoCalibrazione::DistanzaNulla,
         QStringLiteral("Attenzione: la distanza deve essere maggiore di zero")},
        {2, 1, QStringLiteral("cinque"), cad::EsitoCalibrazione::DistanzaNulla,
         QStringLiteral("Attenzione: la distanza deve essere maggiore di zero")},
        {2, 1, std::nullopt, cad::EsitoCalibrazione::Annullata, QString()},
    };
    for (const Caso &c : casi) {
        // A new project for each case, so that the message count and the stored factors start
        // clean.
        Progetto p;
        p.distanza = c.distanza;
        EXPECT_EQ(cad::CalibraRaster(p.ctx, p.immagini, 1, 1, c.p2e, c.p2n, 0, 0, p.servizi()), c.esito);
        if (c.messaggio.isEmpty()) {
            EXPECT_TRUE(p.risposte.mostrati.empty());
        } else {
            ASSERT_EQ(p.risposte.mostrati.size(), 1u);
            EXPECT_EQ(p.risposte.mostrati[0].testo, c.messaggio);
        }
        EXPECT_EQ(p.immagini.Lista[0].MoltEst, 1);
        EXPECT_EQ(p.immagini.Lista[0].OrigEst, 7);
        EXPECT_EQ(p.campo(12, "MOLTX"), 1);
    }
}

TEST(CalibrazioneRaster, StoredFactorsAreAppliedWithoutAsking)
{
    Progetto p;
    bool zoom = false;
    cad::ServiziCalibrazione s = p.servizi();
    s.ZoomEstensione = [&zoom] { zoom = true; };
    // Factors other than zero skip the question and the check of the points, which here coincide.
    // They are copied without arithmetic, hence the exact comparisons below.
    EXPECT_EQ(cad::CalibraRaster(p.ctx, p.immagini, 0, 0, 0, 0, 0.02, 0.03, s), cad::EsitoCalibrazione::Applicata);
    EXPECT_EQ(p.misurata, -1) << "no distance asked";
    EXPECT_EQ(p.immagini.Lista[0].MoltEst, 0.02);
    EXPECT_EQ(p.immagini.Lista[0].MoltNord, 0.03);
    EXPECT_EQ(p.immagini.Lista[0].OrigEst, 0);
    EXPECT_TRUE(zoom);
    EXPECT_EQ(p.campo(12, "MOLTX"), 1) << "the plan's row is only read";
    // No image on the current tab: nothing to apply.
    p.immagini.Scheda = 3;
    EXPECT_EQ(cad::CalibraRaster(p.ctx, p.immagini, 0, 0, 0, 0, 2, 2, s), cad::EsitoCalibrazione::SenzaImmagine);
}

TEST(CalibrazioneRaster, PlanRowIsFoundByItsKeyAsANumber)
{
    // A drawing whose name is no plan key reaches no row; the image keeps its new factors.
    for (const QString nome : {QStringLiteral("12 OR 1=1.dxf"), QStringLiteral("pianta.dxf"), QStringLiteral("99.dxf")}) {
        Progetto p;
        p.distanza = QStringLiteral("5");
        // The whole name before the extension must be a number with a row of its own: the first
        // name starts with 12 and still does not reach plan 12. The points are 1 apart, so the
        // image's factor becomes 5 even though the call reports the table error.
        EXPECT_EQ(cad::CalibraRaster(p.ctx, p.immagini, 0, 0, 1, 0, 0, 0, p.servizi(nome)), cad::EsitoCalibrazione::ErroreTavola)
            << nome.toStdString();
        EXPECT_EQ(p.immagini.Lista[0].MoltEst, 5);
        EXPECT_EQ(p.campo(12, "MOLTX"), 1);
        EXPECT_EQ(p.campo(13, "MOLTX"), 3);
        // The failure is also reported on the message line.
        EXPECT_FALSE(p.ctx.Messaggi.righe().isEmpty());
    }
    Progetto p;
    QString errore;
    const auto riga = cad::LeggiRigaTavola(p.cartella.path(), p.cartella.path() + QStringLiteral("/12.dxf"), errore);
    ASSERT_TRUE(riga);
    EXPECT_EQ(riga->Estensione, QStringLiteral("JPG"));
    // A bare file name works as well as the full path used above, since only the number in it is
    // needed.
    EXPECT_TRUE(cad::ScriviAngoloTavola(p.cartella.path(), QStringLiteral("13.dxf"), -0.5, errore));
    EXPECT_EQ(p.campo(13, "ANGOLO"), -0.5);
    // No row 14 exists, and a write that changes no row counts as a failure. An empty work folder
    // likewise gives no row.
    EXPECT_FALSE(cad::ScriviAngoloTavola(p.cartella.path(), QStringLiteral("14.dxf"), 1, errore));
    EXPECT_FALSE(cad::LeggiRigaTavola(QString(), QStringLiteral("12.dxf"), errore));
}

TEST(CalibrazioneRaster, ClicksTakeP1ThenRefuseP2OnItThenCalibrate)
{
    Progetto p;
    p.distanza = QStringLiteral("2");
    p.ctx.Comando.Codice = cad::kCodiceCalibraRaster;
    // The target works on the project's own context, so the step and code changed by a click can
    // be read from the project.
    cad::Bersaglio b{p.ctx};
    EXPECT_FALSE(cad::PassoMouseCalibrazione(b, p.immagini, 3, 4, 0, p.servizi()));
    EXPECT_EQ(p.ctx.Comando.Passo, 1);
    EXPECT_EQ(p.ctx.Messaggi.righe().back(), QStringLiteral("Inserire il punto P2 (e,n,q)"));
    // The same point again: the step stays at 1 and the first point is kept, so the user only has
    // to give the second one anew.
    EXPECT_FALSE(cad::PassoMouseCalibrazione(b, p.immagini, 3, 4, 0, p.servizi()));
    EXPECT_EQ(p.ctx.Comando.Passo, 1);
    EXPECT_EQ(p.risposte.mostrati.back().testo, QStringLiteral("Attenzione: i 2 punti coincidono"));
    EXPECT_EQ(p.ctx.Messaggi.righe().back(), QStringLiteral("Reinserire il secondo punto:"));
    // True means that the command has ended. The points are 4 apart and the distance is 2, so the
    // factor is 0.5.
    EXPECT_TRUE(cad::PassoMouseCalibrazione(b, p.immagini, 3, 8, 0, p.servizi()));
    EXPECT_EQ(p.ctx.Comando.Codice, 0);
    EXPECT_NEAR(p.immagini.Lista[0].MoltEst, 0.5, 1e-12);
    // The right button cancels.
    p.ctx.Comando.Codice = cad::kCodiceCalibraRaster;
    // The finished command has cleared its code, so code and step are set again to cancel halfway,
    // after the first point.
    p.ctx.Comando.Passo = 1;
    EXPECT_TRUE(cad::PassoMouseCalibrazione(b, p.immagini, 0, 0, 1, p.servizi()));
    EXPECT_EQ(p.ctx.Comando.Codice, 0);
    EXPECT_EQ(p.ctx.Messaggi.righe().back(), QStringLiteral("- Annullato -"));
}

TEST(CalibrazioneRaster, DistanceBoxCheck)
{
    // An empty answer means that the text is accepted. Zero and unreadable text get different
    // messages here, and a decimal comma counts as unreadable.
    EXPECT_EQ(cad::ControllaDistanzaCalibrazione(QStringLiteral("4.5")), QString());
    EXPECT_EQ(cad::ControllaDistanzaCalibrazione(QStringLiteral("0")),
              QStringLiteral("Attenzione: la distanza deve essere maggiore di zero"));
    EXPECT_EQ(cad::ControllaDistanzaCalibrazione(QStringLiteral("4,5")), QStringLiteral("Attenzione: la distanza non è corretta"));
    EXPECT_EQ(cad::ControllaDistanzaCalibrazione(QString()), QStringLiteral("Attenzione: la distanza non è corretta"));
}
