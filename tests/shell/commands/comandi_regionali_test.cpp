// The project window's Liguria commands on the sample house: the certificate command refuses
// in the tax-limit mode, and the external obstructions go into the project's DATI.

#include "../shell_fixture.h"

#include "certificates/regional/piemonte/contesto_sicee.h"
#include "certificates/regional/piemonte/localizzazione_torino.h"
#include "certificates/regional/piemonte/preleva_sicee.h"
#include "certificates/regional/ui/ostruzioni_esterne_liguria_form.h"
#include "common/recorded_progress.h"
#include "shell/dialogs/info_sicee_form.h"
#include "shell/commands/ricalcolo_sicee_finestra.h"
#include <QLabel>
#include "platform/ui/db_grid.h"
#include "support/dialogo_modale.h"

#include <QPushButton>

namespace {

class ComandiRegionaliTest : public EsempioApertoTest {};

TEST_F(ComandiRegionaliTest, LiguriaCertificateRefusesInTheTaxLimitMode)
{
    db::Table &dati = finestra->pratica.DBISAMTableDATI;
    dati.edit();
    dati.field(QStringLiteral("USALIMITIFISCALI")).setBool(true);
    dati.post();
    messaggi.clear();
    finestra->Trafficator(33);
    ASSERT_EQ(messaggi.texts().size(), 1);
    EXPECT_TRUE(messaggi.texts()[0].startsWith(QStringLiteral("Per la stampa della documentazione è necessario disattivare")));
}

TEST_F(ComandiRegionaliTest, ExternalObstructionsAreKeptInTheProject)
{
    bool comparsa = false;
    QuandoAppare<TOstruzioniEsterneLiguriaForm>([&](TOstruzioniEsterneLiguriaForm &f) {
        comparsa = &f.fPraticaForm == &finestra->pratica && f.cxGridOSTRUZIONI->model()->rowCount() == 8;
        QAbstractItemModel *m = f.cxGridOSTRUZIONI->model();
        m->setData(m->index(2, 1), QStringLiteral("9,5"), Qt::EditRole);
        f.ButtonOK->click();
    });
    finestra->pratica.lPraticaModificata = false;
    finestra->SpeedButtonOSTRUZIONILIGURIAClick();
    EXPECT_TRUE(comparsa);
    EXPECT_TRUE(finestra->pratica.DBISAMTableDATI.field(QStringLiteral("OSTRUZIONIESTERNELIGURIA"))
                    .asString()
                    .contains(QStringLiteral("\u00B7S\t9.5\t0\t0\t\u00B7")));
    EXPECT_TRUE(finestra->pratica.lPraticaModificata);
}

// The SICEE fetch from the open project runs the window's own calculation, in Torino and back,
// behind its notice: the calculation progress window stays hidden meanwhile.
class SiceeFinestraTest : public EsempioConComuniTest {};

TEST_F(SiceeFinestraTest, TheFetchCalculatesThroughTheProjectWindowBehindItsNotice)
{
    RecordedCalculationProgress progresso;
    TInfoSiceeForm avviso;
    AvvisoSICEE *precedente = ImpostaAvvisoSICEE(&avviso);
    UsaRicalcoloSICEEFinestra();
    db::Table &dati = finestra->pratica.DBISAMTableDATI;
    dati.first();
    const QString comune = dati.field(QStringLiteral("COMUNE")).asString();
    const QString sigla = dati.field(QStringLiteral("SIGLA")).asString();
    ASSERT_NE(comune.toUpper(), QStringLiteral("TORINO"));
    {
        ContestoSICEE sicee(finestra->pratica);
        sicee.ApriRecord();
        PrelevaDatiSICEE(sicee);
        // under the 2015 rules the checks give no global efficiency: no theoretical index, no class
        EXPECT_EQ(sicee.Campo(QStringLiteral("CLASSEENERGETICA")).asString().isEmpty(), sicee.lErroreCalcolo);
        EXPECT_EQ(sicee.Campo(QStringLiteral("COMUNE")).asString(), comune);
    }
    dati.first();
    EXPECT_EQ(dati.field(QStringLiteral("COMUNE")).asString(), comune);
    EXPECT_EQ(dati.field(QStringLiteral("SIGLA")).asString(), sigla);
    EXPECT_FALSE(avviso.isVisible());
    EXPECT_EQ(avviso.cxLabelFASE->text(), QStringLiteral("Fase 3 di 3 ..."));
    EXPECT_EQ(progresso.mostrate(), 0) << "the notice stood for the calculation progress window";
    EXPECT_TRUE(finestra->isEnabled());
    ImpostaCreatoreRicalcoloSICEE({});
    ImpostaAvvisoSICEE(precedente);
}

} // namespace
