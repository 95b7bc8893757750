// The project window's 2015 certificate commands on the sample house: the refusals before
// anything is calculated, the asset rating the energy certificate is calculated in, the stop at
// blocking calculation errors, and the project's own checks on its page once the certificate's
// window is closed.

#include "../shell_fixture.h"

#include "certificates/documents/ui/stampa_attestato_2015_form.h"
#include "platform/db/table.h"
#include "shell/project_window/pages/pagine_risultati.h"
#include "support/dialogo_modale.h"
#include "project/items/nuove_voci.h"
#include "platform/ui/db_line_edit.h"

namespace {

const QString kBloccanti =
    QStringLiteral("Sono stati trovati errori bloccanti per il calcolo. Premere su OK per visualizzarli.");

class AttestatiTest : public EsempioConComuniTest {
protected:
    db::Table &Dati() { return finestra->pratica.DBISAMTableDATI; }
    void ImpostaDati(const char *campo, const QVariant &valore)
    {
        Dati().edit();
        Dati().field(QLatin1String(campo)).setValue(valore);
        Dati().post();
        messaggi.clear();
    }
};

TEST_F(AttestatiTest, EnergyCertificateIsCalculatedAsAnAssetRatingAndStopsAtBlockingErrors)
{
    const qint64 valutazione = Dati().field(QStringLiteral("TIPOVALUTAZIONE")).asInteger();
    const QString intervento = Dati().field(QStringLiteral("TIPOINTERVENTO")).asString();
    ASSERT_NE(valutazione, 2);
    // a zone without elements stops the checks
    AppendiZonaProgetto(finestra->pratica, QStringLiteral("Zona senza elementi"), true);
    finestra->Trafficator(34);
    EXPECT_EQ(messaggi.texts(), QStringList{kBloccanti});
    EXPECT_EQ(finestra->PaginaAttiva(), QStringLiteral("TabSheetCALCOLI"));
    EXPECT_EQ(Dati().field(QStringLiteral("TIPOVALUTAZIONE")).asInteger(), valutazione);
    EXPECT_EQ(Dati().field(QStringLiteral("TIPOINTERVENTO")).asString(), intervento);
}

TEST_F(AttestatiTest, TaxLimitModeAndEarlierDatesPrintNothing)
{
    ImpostaDati("USALIMITIFISCALI", true);
    finestra->Trafficator(34);
    ASSERT_EQ(messaggi.texts().size(), 1);
    EXPECT_TRUE(messaggi.texts()[0].startsWith(QStringLiteral("Per la stampa della documentazione è necessario disattivare")));
    ImpostaDati("USALIMITIFISCALI", false);
    ImpostaDati("DATAAPPLICAZIONE", QDate(2015, 9, 30));
    finestra->Trafficator(58);  // the announcement sheet exists from October 2015 only
    EXPECT_TRUE(messaggi.texts().isEmpty());
    // the earlier certificate models make the calculation's checks before their window: a zone
    // without elements stops them
    AppendiZonaProgetto(finestra->pratica, QStringLiteral("Zona senza elementi"), true);
    finestra->Trafficator(24);
    EXPECT_EQ(messaggi.texts(), QStringList{kBloccanti});
}

// A design rating (the sample's new house) is certified in asset rating: once the certificate's
// window is closed the page of the checks shows the project's own rows again, the condensation
// check among them, as the last "Calcola" left them.
TEST_F(AttestatiTest, TheChecksOfTheProjectComeBackAfterTheCertificatesCalculation)
{
    const auto righe = [this] {
        QStringList r;
        db::Table &t = finestra->risultati->RigheVerifiche();
        for (t.first(); !t.eof(); t.next())
            r << t.field(QStringLiteral("TIPOCALCOLO")).asString() + QLatin1Char('|') + t.field(QStringLiteral("DESCRIZIONE")).asString()
                     + QLatin1Char('|') + t.field(QStringLiteral("ESITO")).asString();
        return r;
    };
    ASSERT_TRUE(finestra->cxBtnVerificaClick());
    const QStringList progetto = righe();
    ASSERT_FALSE(progetto.filter(QStringLiteral("Cond|")).isEmpty()) << progetto.join(u'\n').toStdString();
    bool aperta = false;
    QuandoAppare<TStampaAttestato2015Form>([&aperta](TStampaAttestato2015Form &f) {
        aperta = true;
        f.reject();
    });
    messaggi.clear();
    finestra->Trafficator(34);
    ASSERT_TRUE(aperta) << messaggi.texts().join(u'|').toStdString();
    EXPECT_EQ(Dati().field(QStringLiteral("TIPOVALUTAZIONE")).asInteger(), 1);
    EXPECT_EQ(righe(), progetto);
}

// Opening the certificate's window and trying its XML export (which the sample's missing
// cadastral data refuse) change nothing of the document: closing it asks nothing. A value typed
// in the window is a change to save.
TEST_F(AttestatiTest, TheCertificatesWindowAloneLeavesNothingToSave)
{
    ASSERT_FALSE(finestra->pratica.lPraticaModificata);
    const auto scelta = TStampaAttestato2015Form::ImpostaSceltaFileXML(
        [this](const QString &, const QString &) { return percorso("stampe") + QStringLiteral("/APE.xml"); });
    bool esportato = false;
    QuandoAppare<TStampaAttestato2015Form>([&esportato](TStampaAttestato2015Form &f) {
        f.btnEsportaClick();
        esportato = true;
        f.reject();
    });
    messaggi.clear();
    finestra->Trafficator(34);
    TStampaAttestato2015Form::ImpostaSceltaFileXML(scelta);
    ASSERT_TRUE(esportato);
    EXPECT_TRUE(messaggi.texts().join(u'|').contains(QStringLiteral("Il file XML non è stato scritto")))
        << messaggi.texts().join(u'|').toStdString();
    EXPECT_FALSE(QFileInfo::exists(percorso("stampe") + QStringLiteral("/APE.xml")));
    EXPECT_FALSE(finestra->pratica.lPraticaModificata);
    EXPECT_FALSE(finestra->pratica.ContenutoCambiato());

    // a text typed in the window
    QuandoAppare<TStampaAttestato2015Form>([](TStampaAttestato2015Form &f) {
        for (ui::DbLineEdit *e : f.findChildren<ui::DbLineEdit *>())
            if (e->link().canModify() && e->link().fieldType() == db::FieldType::String) {
                DigitaCampo(e, e->text() + QStringLiteral(" X"));
                break;
            }
        f.reject();
    });
    finestra->Trafficator(34);
    EXPECT_TRUE(finestra->pratica.lPraticaModificata || finestra->pratica.ContenutoCambiato());
}

// The condensation check's verdict of "Calcola" is still on the page of the checks after the
// certificate was printed (or its printing tried) and the results asked for again from the
// navigation bar, which may leave the check out for speed (the sample's option).
TEST_F(AttestatiTest, TheCondensationVerdictStaysAfterTheCertificateWasPrinted)
{
    const auto condensa = [this] {
        QStringList r;
        db::Table &t = finestra->risultati->RigheVerifiche();
        for (t.first(); !t.eof(); t.next())
            if (t.field(QStringLiteral("TIPOCALCOLO")).asString() == QLatin1String("Cond"))
                r << t.field(QStringLiteral("ESITO")).asString();
        return r;
    };
    ASSERT_TRUE(Dati().field(QStringLiteral("OMETTICONDENSAVIDEO")).asBool());
    ASSERT_TRUE(finestra->cxBtnVerificaClick());
    const QStringList calcolata = condensa();
    ASSERT_EQ(calcolata, QStringList{QStringLiteral("VERIFICATA")});
    QuandoAppare<TStampaAttestato2015Form>([](TStampaAttestato2015Form &f) {
        f.btnStampaClick();
        f.reject();
    });
    finestra->Trafficator(34);
    EXPECT_EQ(condensa(), calcolata);
    finestra->CollegamentoNavigazione(QStringLiteral("Dati dell'opera"))->click();
    finestra->CollegamentoNavigazione(QStringLiteral("Rendimenti, fabbisogni ed EP"))->click();
    EXPECT_EQ(finestra->PaginaAttiva(), QStringLiteral("TabSheetCALCOLI"));
    EXPECT_EQ(condensa(), calcolata);
}

} // namespace
