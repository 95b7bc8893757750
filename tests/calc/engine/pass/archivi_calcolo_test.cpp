// The sample house calculated as the calculation command does, over the shared archives as
// the build makes them: what a row added to an archive changes in the element results, the
// site that follows its municipality, and the solar gains without a climate station.

#include "calc/engine/pass/calcolo_pratica.h"
#include "calc/engine/pass/finestra_progetto.h"
#include "calc/engine/results/indici_calcolo.h"
#include "calc/routines/climate/dati_climatici_comune.h"
#include "calc/routines/base/mensili.h"
#include "calc/routines/results/risultati_mensili.h"
#include "common/months.h"
#include "platform/db/table.h"
#include "support/documento_prova.h"

#include <QVariantList>
#include <gtest/gtest.h>

#include <cmath>

namespace {

class ArchiviNelCalcolo : public testing::Test {
protected:
    void SetUp() override
    {
        documento_ = DocumentoEsempio(QStringLiteral("PraticaArchivi"));
        // as the project window does when it opens a document
        CalcolaDatiClimaticiComune(p(), QStringLiteral("SIGLA"));
    }
    void TearDown() override { documento_.reset(); }

    Pratica &p() { return *documento_->pratica; }
    db::DatabasePtr archivio() { return p().DBISAMTableDATICOMUNI.database(); }

    IndiciCalcolo Calcola()
    {
        FinestraSenzaVideo finestra;
        EXPECT_TRUE(EseguiCalcoloPratica(p(), finestra));
        return LeggiIndiciCalcolo(p());
    }

    QStringList Errori()
    {
        QStringList errori;
        db::Table &e = p().DBISAMTableERRORI;
        for (e.first(); !e.eof(); e.next())
            errori << e.field(QStringLiteral("DESCRIZIONE")).asString();
        return errori;
    }

    double Infisso(const char *codice, const char *campo)
    {
        db::Table &t = p().DBISAMTableINFISSI;
        t.refresh();
        EXPECT_TRUE(t.locate(QStringLiteral("CODICE"), QLatin1String(codice))) << codice;
        return t.field(QLatin1String(campo)).asDouble();
    }

    void ModificaInfisso(const char *codice, std::initializer_list<std::pair<const char *, QVariant>> valori)
    {
        db::Table &t = p().DBISAMTableINFISSI;
        ASSERT_TRUE(t.locate(QStringLiteral("CODICE"), QLatin1String(codice))) << codice;
        t.edit();
        for (const auto &[nome, valore] : valori)
            t.field(QLatin1String(nome)).setValue(valore);
        t.post();
    }

    // A row of a shared archive table, replacing one with the same key fields.
    void Riga(const char *tabella, const char *chiave, std::initializer_list<std::pair<const char *, QVariant>> valori)
    {
        db::Table t(archivio(), QLatin1String(tabella));
        t.open();
        QVariantList chiavi;
        const QStringList campi = QString::fromLatin1(chiave).split(QLatin1Char(';'));
        for (const QString &c : campi)
            for (const auto &[nome, valore] : valori)
                if (c == QLatin1String(nome))
                    chiavi << valore;
        while (t.locate(QLatin1String(chiave), chiavi))
            t.remove();
        t.append();
        for (const auto &[nome, valore] : valori)
            t.field(QLatin1String(nome)).setValue(valore);
        t.post();
    }

    // Solar gains through the windows of the building over the heating season, MJ.
    double ApportiSolari()
    {
        Mensili m{};
        return LeggiRigaRisultatiMensili(p().DBISAMTableVERIFICHEMENSILI, {}, 4, m, -1, false, false, -1);
    }

    std::unique_ptr<DocumentoProva> documento_;
};

TEST_F(ArchiviNelCalcolo, EachArchiveRowReachesTheElementResults)
{
    // As shipped, the gap of the sample's glazing (argon, 16 mm, low-e class 5) has its row,
    // computed by the EN 673 method.
    Calcola();
    EXPECT_GT(Infisso("INF.001", "COEFTRASMITTANZAVETRO"), 1.0);
    EXPECT_LT(Infisso("INF.001", "COEFTRASMITTANZAVETRO"), 1.6);
    EXPECT_TRUE(Errori().filter(QStringLiteral("intercapedine")).isEmpty());

    // An archive without that row: the pane is taken as if it had no gap, and the list says so.
    {
        db::Table t(archivio(), QStringLiteral("TRASMITTANZAINTERCAPEDINI"));
        t.open();
        while (t.locate(QStringLiteral("GAS;SPESSORE;EMISSIVITA"), QVariantList{2, 16, 5}))
            t.remove();
    }
    Calcola();
    const double ugSenza = Infisso("INF.001", "COEFTRASMITTANZAVETRO");
    EXPECT_GT(ugSenza, 5.0);
    ASSERT_EQ(Errori().filter(QStringLiteral("[INF.001] ha un'intercapedine")).size(), 1);
    const double apportiDati = ApportiSolari();
    EXPECT_GT(apportiDati, 0.0);

    // The gap: 4-16-4 argon with a low-e coating. With the conventional surface resistances
    // (0.13 and 0.04 m²K/W) and 8 mm of glass at 1 W/mK, 0.731 m²K/W of gap gives Ug 1.10.
    const double hi = Infisso("INF.001", "ADDUTTANZAINTERNA"), he = Infisso("INF.001", "ADDUTTANZAESTERNA");
    const double resistenza = 1 / 1.10 - 0.008 - 1 / hi - 1 / he;
    Riga("TRASMITTANZAINTERCAPEDINI", "GAS;SPESSORE;EMISSIVITA",
         {{"GAS", 2}, {"SPESSORE", 16}, {"EMISSIVITA", 5}, {"VALORE", resistenza}});
    // The frame: INF.001 in hard wood of 68 and 72 mm, whose mean thickness has a row.
    ModificaInfisso("INF.001", {{"MATERIALETELAIO", 1}, {"TIPOTELAIO", 1}, {"TIPOTELAIODIM1", 68}, {"TIPOTELAIODIM2", 72}});
    Riga("TRASMITTANZATELAI", "MATERIALE;SPESSORE", {{"MATERIALE", 1}, {"SPESSORE", 70}, {"VALORE", 1.65}});
    // An archive structure as the opaque panel of the door.
    ModificaInfisso("INF.003", {{"CODICEPANNELLOOPACO", "STR.ARC"}});
    Riga("STRUTTUREV", "CODICE", {{"CODICE", "STR.ARC"}, {"TRASMITTANZA", 0.95}});

    Calcola();
    EXPECT_NEAR(Infisso("INF.001", "COEFTRASMITTANZAVETRO"), 1.10, 0.005);
    EXPECT_NEAR(Infisso("INF.002", "COEFTRASMITTANZAVETRO"), 1.10, 0.005);
    EXPECT_NEAR(Infisso("INF.001", "COEFTRASMITTANZATELAIO"), 1.65, 1e-9);
    EXPECT_NEAR(Infisso("INF.003", "COEFTRASMITTANZAOPACO"), 0.95, 1e-9);
    // Uw of the window by its areas: glass, frame and the spacer along the glass edge.
    const double ag = Infisso("INF.001", "SUPERFICIEVETRO"), af = Infisso("INF.001", "SUPERFICIETELAIO");
    const double uw = (ag * Infisso("INF.001", "COEFTRASMITTANZAVETRO") + af * 1.65
                       + Infisso("INF.001", "PERIMETROVETRO") * Infisso("INF.001", "TRASMITTANZADISTANZIAVETRO"))
        / (ag + af);
    EXPECT_NEAR(Infisso("INF.001", "CONDUTTIVITATERMICA"), uw, 0.002);
    const QStringList errori = Errori();
    EXPECT_TRUE(errori.filter(QStringLiteral("intercapedine")).isEmpty()) << errori.join('\n').toStdString();
    EXPECT_TRUE(errori.filter(QStringLiteral("telaio")).isEmpty()) << errori.join('\n').toStdString();
    EXPECT_TRUE(errori.filter(QStringLiteral("pannello opaco")).isEmpty()) << errori.join('\n').toStdString();

    // A climate station for the site (and the wind zone of the municipality it serves).
    db::Table comuni(archivio(), QStringLiteral("DATICOMUNI"));
    comuni.open();
    ASSERT_TRUE(comuni.locate(QStringLiteral("COMUNE"), QStringLiteral("FIRENZE")));
    comuni.edit();
    comuni.field(QStringLiteral("ZONAVENTO")).setInteger(1);
    comuni.post();
    const double temperature[12] = {5.6, 7.0, 10.0, 13.0, 17.5, 21.5, 24.5, 24.0, 20.5, 15.5, 10.0, 6.5};
    const double diretta[12] = {3.0, 4.5, 6.5, 9.0, 11.5, 13.5, 15.0, 13.0, 9.5, 6.0, 3.5, 2.5};
    const double diffusa[12] = {2.5, 3.3, 4.5, 5.7, 6.7, 7.1, 6.8, 6.1, 5.0, 3.8, 2.7, 2.2};
    db::Table stazioni(archivio(), QStringLiteral("DATISTAZIONI"));
    stazioni.open();
    stazioni.append();
    for (const auto &[nome, valore] : std::initializer_list<std::pair<const char *, QVariant>>{
             {"STAZIONE", "FIRENZE PERETOLA"}, {"SIGLA", "FI"}, {"ZONAVENTO", 1}, {"VELOCITAVENTO", 2.0},
             {"GRADIENTEVERTICALE", 0.006}, {"ALTITUDINE", 38}, {"LATITUDINEGRADI", 43}, {"LATITUDINEPRIMI", 48},
             {"LATITUDINESECONDI", 0}, {"LONGITUDINEGRADI", 11}, {"LONGITUDINEPRIMI", 12}, {"LONGITUDINESECONDI", 0}})
        stazioni.field(QLatin1String(nome)).setValue(valore);
    for (size_t m = 0; m < 12; ++m) {
        const QString mese = MesiCalendario()[m];
        stazioni.field(QStringLiteral("TEMPERATURA") + mese).setDouble(temperature[m]);
        stazioni.field(QStringLiteral("PRESSIONE") + mese).setDouble(900);
        stazioni.field(QStringLiteral("IRRADIAMENTOORIZDIR") + mese).setDouble(diretta[m]);
        stazioni.field(QStringLiteral("IRRADIAMENTOORIZDIF") + mese).setDouble(diffusa[m]);
    }
    stazioni.post();
    ASSERT_TRUE(CalcolaDatiClimaticiComune(p(), QStringLiteral("SIGLA")).aggiornati);

    db::Table &dati = p().DBISAMTableDATI;
    const double quota = double(dati.field(QStringLiteral("ALTITUDINE")).asInteger() - 38);
    EXPECT_NEAR(dati.field(QStringLiteral("TEMPERATUREMESIINTERI_GEN")).asDouble(), 5.6 - quota * 0.006, 0.005);  // stored with 2 decimals
    EXPECT_NEAR(dati.field(QStringLiteral("IRRADIAMENTOORIZGEN")).asDouble(), 5.5, 0.011);
    Calcola();
    const QStringList dopo = Errori();
    EXPECT_TRUE(dopo.filter(QStringLiteral("stazion")).isEmpty()) << dopo.join('\n').toStdString();
    EXPECT_GT(ApportiSolari(), 0.0);
    EXPECT_GT(std::abs(ApportiSolari() - apportiDati), 1.0);
}

// Florence, then Milan and Palermo, then Florence again: the site follows its municipality
// (from the municipality archive, without any station), and so does the heating season.
TEST_F(ArchiviNelCalcolo, TheSiteFollowsItsMunicipality)
{
    struct Sito {
        const char *comune, *zona;
        qint64 gradiGiorno;
        int latitudine;
    };
    const Sito siti[] = {{"FIRENZE", "D", 1821, 43}, {"MILANO", "E", 2404, 45}, {"PALERMO", "B", 751, 38},
                         {"FIRENZE", "D", 1821, 43}};
    db::Table &dati = p().DBISAMTableDATI;
    db::Table &comuni = p().DBISAMTableDATICOMUNI;
    std::vector<double> fabbisogni;
    for (const Sito &s : siti) {
        dati.edit();
        dati.field(QStringLiteral("COMUNE")).setString(QLatin1String(s.comune));
        dati.post();
        CalcolaDatiClimaticiComune(p(), QStringLiteral("COMUNE"));
        ASSERT_TRUE(comuni.locate(QStringLiteral("COMUNE"), QLatin1String(s.comune)));
        EXPECT_EQ(dati.field(QStringLiteral("ZONACLIMA")).asString(), QLatin1String(s.zona)) << s.comune;
        EXPECT_EQ(dati.field(QStringLiteral("GRADIGIORNO")).asInteger(), s.gradiGiorno) << s.comune;
        EXPECT_EQ(dati.field(QStringLiteral("LATITUDINEGRADI")).asInteger(), s.latitudine) << s.comune;
        EXPECT_EQ(dati.field(QStringLiteral("ALTITUDINE")).asInteger(), comuni.field(QStringLiteral("ALTITUDINE")).asInteger())
            << s.comune;
        EXPECT_EQ(dati.field(QStringLiteral("SIGLA")).asString(), comuni.field(QStringLiteral("SIGLA")).asString())
            << s.comune;
        fabbisogni.push_back(Calcola().QHnd);
    }
    // zone E heats from 15 October too (the second half of a mild October, at its own whole-month
    // mean: a few per cent more), zone B only from December to March
    EXPECT_GT(fabbisogni[1], fabbisogni[0] * 1.01);
    EXPECT_LT(fabbisogni[2], fabbisogni[0] * 0.9);
    EXPECT_NEAR(fabbisogni[3], fabbisogni[0], 1e-6 * fabbisogni[0]);
}

} // namespace
