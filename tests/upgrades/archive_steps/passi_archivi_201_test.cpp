// The archive steps of schema "2.01d" to "2.04" on new archives brought back to their older
// layout: the question of the specific heats and the structures recalculated after it, the
// periodic transmittance made finer twice, the window fields, the package imported silently,
// Sessame and the ventilation category; then the chain from the empty version, from every
// gate of "1.02d" to "2.04", and archives of those layouts without the version field.

#include "../archivi_prime_versioni.h"

#include "support/passi_prova.h"

#include "common/pacchetto_archivi.h"
#include "upgrades/chain/aggiorna_archivi.h"
#include "upgrades/chain/completa_materiali.h"
#include "upgrades/archive_steps/passi_archivi_201.h"
#include "upgrades/chain/catena_archivi.h"
#include "upgrades/chain/passi_comuni.h"

#include <complex>
#include <numbers>
#include <stdexcept>

namespace prove_archivi_201 {

using PassiArchivi201Test = ArchiviPrimeVersioni;

const QString kMateriali = QStringLiteral("MATERIALI");
const QString kStrutture = QStringLiteral("STRUTTUREV");
const QString kStrati = QStringLiteral("STRATISTRUTTUREV");
const QString kDomanda = QStringLiteral("Sono disponibili nuovi dati relativi al Calore Specifico dei materiali.\r\n"
                                        "Si desidera aggiungerli all'archivio di sistema?");
const char *const kDinamici[] = {"CMUNITARIA", "CMINTERNA", "UPERIODICA", "FATTENUAZIONE", "SFASAMENTO",
                                 "CMUNITARIAINV", "UPERIODICAINV", "FATTENUAZIONEINV", "SFASAMENTOINV"};

class PassiArchivi201Fixture : public PassiArchivi201Test {
protected:
    // The update of the specific heats in the archive root: "MAT.100" of 1000 J/kgK.
    void AggiornamentoCalore()
    {
        TabellaAggiornamento(kTabellaCaloreSpecifico, {db::fString(QStringLiteral("CODICE"), 15),
                                                       {QStringLiteral("CALORESPECIFICO"), db::FieldType::Float, 0, {}}});
        RigaAggiornamento(kTabellaCaloreSpecifico, {{"CODICE", QStringLiteral("MAT.100")}, {"CALORESPECIFICO", 1000}});
    }
    // A concrete wall of one layer, 200 mm of "MAT.100" (2 W/mK, 2400 kg/m3), with the
    // structure archive's surface conductances 7.7 and 25: its key.
    qint64 Parete()
    {
        Svuota(kMateriali);
        Svuota(kStrutture);
        Svuota(kStrati);
        Riga(kMateriali, {{"PADRE", 0}, {"ORDINE", 1}, {"TIPO", 1}, {"CODICE", QStringLiteral("MAT.100")}, {"CONDUTTIVITAUTILE", 2.0},
                          {"MASSAVOLUMICA", 2400}, {"CALORESPECIFICO", 0}});
        const qint64 parete = Riga(kStrutture, {{"PADRE", 0}, {"ORDINE", 1}, {"TIPO", 1}, {"CODICE", QStringLiteral("STR.001")},
                                                {"STRUTTURACALCOLATA", true}, {"ADDUTTANZAINTERNA", 7.7},
                                                {"ADDUTTANZAESTERNA", 25}, {"TRASMITTANZA", UParete()}});
        Riga(kStrati, {{"IDUNICOSTRUTTURA", parete}, {"ORDINE", 1}, {"CODICESTRATO", QStringLiteral("MAT.100")}, {"SPESSORE", 200},
                       {"CONDUTTANZAUNITARIA", 10}, {"MASSAVOLUMICA", 2400}, {"RESISTENZATERMICA", 0.1}});
        return parete;
    }
    static double UParete() { return 1 / (1 / 7.7 + 0.2 / 2.0 + 1 / 25.0); }
    QString Dinamico(const char *campo) { return Valori(kStrutture, QLatin1String(campo)).value(0); }
};

// The periodic transmittance and the inner areal heat capacity of the wall by the heat-transfer
// matrices of EN ISO 13786 (period 24 h), worked out here for the single layer: Z = Zse Z Zsi.
struct PeriodicheParete {
    double trasmittanza, capacita;  // W/m2K, kJ/m2K
};
PeriodicheParete PeriodicheAttese()
{
    using C = std::complex<double>;
    const double periodo = 86400, lambda = 2, d = 0.2, rho = 2400, c = 1000;
    const double delta = std::sqrt(lambda * periodo / (std::numbers::pi * rho * c)), xi = d / delta;
    const C k = C(1, 1) * xi;
    const C z11 = std::cosh(k), z12 = -delta / (2 * lambda) * C(1, -1) * std::sinh(k);
    const C z21 = -lambda / delta * C(1, 1) * std::sinh(k);
    const auto prodotto = [](const C a[4], const C b[4], C r[4]) {
        r[0] = a[0] * b[0] + a[1] * b[2];
        r[1] = a[0] * b[1] + a[1] * b[3];
        r[2] = a[2] * b[0] + a[3] * b[2];
        r[3] = a[2] * b[1] + a[3] * b[3];
    };
    const C si[4] = {1, -1 / 7.7, 0, 1}, se[4] = {1, -1 / 25.0, 0, 1}, strato[4] = {z11, z12, z21, z11};
    C parziale[4], z[4];
    prodotto(strato, si, parziale);
    prodotto(se, parziale, z);
    return {std::abs(-1.0 / z[1]), periodo / (2 * std::numbers::pi) * std::abs((z[0] - 1.0) / z[1]) / 1000};
}

TEST_F(PassiArchivi201Fixture, OkFillsTheSpecificHeatsAndRecalculatesTheStructuresOnTheFinalLayout)
{
    Parete();
    AggiornamentoCalore();
    RiportaAllaVersioneVuota(archivi, QStringLiteral("2.01c"));
    messaggi.answer(Button::Ok);
    const EsitoPratica esito = AggiornaArchiviCondivisi();
    ASSERT_TRUE(esito) << esito.messaggio.toStdString();
    ASSERT_EQ(messaggi.texts(RecordedMessage::Kind::OkCancel), QStringList{kDomanda});
    EXPECT_EQ(messaggi.messages().front().focus, Button::Ok);
    EXPECT_EQ(messaggi.texts().size(), 1);

    EXPECT_EQ(Valori(kMateriali, QStringLiteral("CALORESPECIFICO")), QStringList{"1000"});
    EXPECT_EQ(Valori(kStrati, QStringLiteral("CALORESPECIFICO")), QStringList{"1000"});
    const PeriodicheParete attese = PeriodicheAttese();
    EXPECT_NEAR(Dinamico("UPERIODICA").toDouble(), attese.trasmittanza, 0.002);
    EXPECT_NEAR(Dinamico("FATTENUAZIONE").toDouble(), attese.trasmittanza / UParete(), 0.01);
    EXPECT_NEAR(Dinamico("CMUNITARIA").toDouble(), attese.capacita, 0.01 * attese.capacita);
    EXPECT_GT(Dinamico("SFASAMENTO").toDouble(), 0);
    EXPECT_EQ(CampoRichiesto(archivi, kStrutture, QStringLiteral("UPERIODICA")).size, 4);
}

TEST_F(PassiArchivi201Fixture, TheQuestionComesOnlyWithNewItemFieldsAndAnUpdateAndCancelLeavesTheFieldsEmpty)
{
    const struct {
        const char *caso;
        bool campiVoci, aggiornamento;
        bool domanda;
    } casi[] = {
        {"Cancel", false, true, true},
        {"the item tables have the field, the structures not", true, true, false},
        {"no update table", false, false, false},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        messaggi.clear();
        Parete();
        db::Database::openFolder(radice())->dropTableIfExists(kTabellaCaloreSpecifico);
        if (c.aggiornamento)
            AggiornamentoCalore();
        RiportaAllaVersioneVuota(archivi, QStringLiteral("2.01c"));
        if (c.campiVoci)
            for (const char *tabella : {"MATERIALI", "MURATURE", "SOLAI"})
                AggiungiCampi(archivi, QLatin1String(tabella), {{QStringLiteral("CALORESPECIFICO"), QStringLiteral("ftBCD"), 2}});
        messaggi.answer(Button::Cancel);
        AggiornaArchiviVersione201d();
        EXPECT_EQ(messaggi.texts(), c.domanda ? QStringList{kDomanda} : QStringList());
        EXPECT_EQ(Valori(kStrati, QStringLiteral("CALORESPECIFICO")), QStringList{"<null>"});
        for (const char *campo : kDinamici)
            EXPECT_EQ(Dinamico(campo), QStringLiteral("<null>")) << campo;
        if (!c.domanda)
            messaggi.clear();  // the answer not taken
    }
}

TEST_F(PassiArchivi201Fixture, ThePeriodicTransmittanceGrowsItsDecimalsAndEachResizeCompletesTheSpecificHeats)
{
    Parete();
    AggiornamentoCalore();
    // the layer's specific heat before each step: back to the update's value when the step
    // completed the specific heats
    const struct {
        const char *caso, *versione;
        int prima, dopo201f, dopo202c;  // decimals of STRUTTUREV's, the others' before as the version has them
        bool completa201f, completa202c;
    } casi[] = {
        {"2 decimals", "2.01d", 2, 3, 4, true, true},
        {"3 decimals", "2.01f", 3, 3, 4, false, true},
        {"4 decimals", "2.02c", 4, 4, 4, false, false},
        {"1 decimal: only the second resize", "2.01d", 1, 1, 4, false, true},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        RiportaAllaVersioneVuota(archivi, QLatin1String(c.versione));
        std::vector<db::FieldDef> campi = database->fieldDefs(kStrutture);
        for (db::FieldDef &f : campi)
            if (f.name == QLatin1String("UPERIODICA"))
                f.size = c.prima;
        database->restructure(kStrutture, campi);
        database->exec(QStringLiteral("UPDATE STRUTTUREV SET UPERIODICA=0.12"));
        for (const auto &[passo, misura, completa] : {std::tuple{&AggiornaArchiviVersione201f, c.dopo201f, c.completa201f},
                                                      {&AggiornaArchiviVersione202c, c.dopo202c, c.completa202c}}) {
            database->exec(QStringLiteral("UPDATE STRATISTRUTTUREV SET CALORESPECIFICO=5"));
            passo();
            EXPECT_EQ(CampoRichiesto(archivi, kStrutture, QStringLiteral("UPERIODICA")).size, misura);
            if (misura != c.prima)  // the others follow
                for (const char *tabella : {"STRUTTUREV", "STRUTTUREH"})
                    for (const char *campo : {"UPERIODICA", "UPERIODICAINV"})
                        EXPECT_EQ(CampoRichiesto(archivi, QLatin1String(tabella), QLatin1String(campo)).size, misura) << tabella << campo;
            EXPECT_EQ(Valori(kStrati, QStringLiteral("CALORESPECIFICO")), QStringList{completa ? "1000" : "5"});
            EXPECT_EQ(Valori(kStrutture, QStringLiteral("UPERIODICA")), QStringList{c.prima == 1 && misura == 1 ? "0.1" : "0.12"});
        }
    }
}

TEST_F(PassiArchivi201Fixture, WindowsGetTheNonCalculatedKindAndTheShutterFactorOnce)
{
    Svuota(kInfissi);
    for (int ordine : {1, 2})
        Riga(kInfissi, {{"PADRE", 0}, {"ORDINE", ordine}, {"TIPO", 1}});
    RiportaAllaVersioneVuota(archivi, QStringLiteral("2.02c"));
    AggiornaArchiviVersione202h();
    AggiornaArchiviVersione203();
    EXPECT_EQ(Valori(kInfissi, QStringLiteral("TIPONONCALCOLATO")), (QStringList{"0", "0"}));
    EXPECT_EQ(Valori(kInfissi, QStringLiteral("FSHUT")), (QStringList{"0.6", "0.6"}));
    EXPECT_TRUE(HaCampo(archivi, kInfissi, QStringLiteral("PROSPETTOC2ID")));
    database->exec(QStringLiteral("UPDATE INFISSI SET TIPONONCALCOLATO='2', FSHUT=0.8"));
    AggiornaArchiviVersione202h();
    AggiornaArchiviVersione203();
    EXPECT_EQ(Valori(kInfissi, QStringLiteral("TIPONONCALCOLATO")), (QStringList{"2", "2"}));
    EXPECT_EQ(Valori(kInfissi, QStringLiteral("FSHUT")), (QStringList{"0.8", "0.8"}));
}

class Pacchetto202iTest : public PassiArchivi201Test {
protected:
    // The package of the release: the materials of other archives, one of them new here.
    void SetUp() override
    {
        PassiArchivi201Test::SetUp();
        const QString altrove = CreaArchiviCondivisi(percorso(QStringLiteral("altrove")));
        const db::DatabasePtr origine = db::Database::openFolder(altrove);
        const qint64 cartella = AggiungiRigaProva(origine, kMateriali, {{"PADRE", 0}, {"ORDINE", 1}, {"TIPO", 0},
                                                                        {"DESCRIZIONEBREVE", QStringLiteral("ISOLANTI DEL PACCHETTO")}});
        AggiungiRigaProva(origine, kMateriali,
                          {{"PADRE", cartella}, {"ORDINE", 1}, {"TIPO", 1}, {"CODICE", QStringLiteral("MAT.001")},
                           {"DESCRIZIONEBREVE", QStringLiteral("Sughero del pacchetto")}, {"CONDUTTIVITAUTILE", 0.04}});
        pacchetto = QDir(radice()).filePath(QStringLiteral("agg202i.qvk"));
        ScriviPacchettoArchivi(altrove, {kMateriali}, pacchetto);
    }
    QStringList Sugheri() { return Valori(kMateriali, QStringLiteral("CODICE"), QStringLiteral("DESCRIZIONEBREVE='Sughero del pacchetto'")); }
    QString pacchetto;
};

TEST_F(Pacchetto202iTest, ThePackageIsImportedSilentlyAndThenDeleted)
{
    AggiornaArchiviVersione202i();
    EXPECT_EQ(Sugheri().size(), 1);
    EXPECT_TRUE(messaggi.messages().empty());
    EXPECT_FALSE(QFileInfo::exists(pacchetto));
    AggiornaArchiviVersione202i();  // nothing left to import
    EXPECT_EQ(Sugheri().size(), 1);
}

TEST_F(Pacchetto202iTest, AChainThatFailsAfterTheImportKeepsThePackageForTheNextStart)
{
    RiportaAllaVersioneVuota(archivi, QStringLiteral("2.02h"));
    const QString prima = ContenutoDatabase(archivi);
    qsizetype importati = -1;
    {
        PassoArchiviProva guasto(PassiArchivi(), QStringLiteral("AggiornaArchiviVersione204"), [&] {
            importati = Sugheri().size();
            throw std::runtime_error("guasto");
        });
        EXPECT_FALSE(AggiornaArchiviCondivisi());
    }
    EXPECT_EQ(importati, 1);  // imported inside the chain, then rolled back with it
    EXPECT_EQ(ContenutoDatabase(archivi), prima);
    EXPECT_TRUE(QFileInfo::exists(pacchetto));
    const EsitoPratica esito = AggiornaArchiviCondivisi();
    ASSERT_TRUE(esito) << esito.messaggio.toStdString();
    EXPECT_EQ(Sugheri().size(), 1);
    EXPECT_FALSE(QFileInfo::exists(pacchetto));
}

TEST_F(PassiArchivi201Fixture, SessameIsRewrittenOrAddedFromItsUpdateWhichStays)
{
    const QString comuni = QStringLiteral("DATICOMUNI"), aggiornamento = QStringLiteral("AGG203C");
    TabellaAggiornamento(aggiornamento, {db::fString(QStringLiteral("COMUNE"), 35), {QStringLiteral("IDUNICO"), db::FieldType::AutoInc, 0, {}},
                                         db::fString(QStringLiteral("SIGLA"), 2), {QStringLiteral("GRADIGIORNO"), db::FieldType::Integer, 0, {}},
                                         db::fString(QStringLiteral("ALTRO"), 5)});
    RigaAggiornamento(aggiornamento, {{"COMUNE", QStringLiteral("SESSAME")}, {"SIGLA", QStringLiteral("AT")}, {"GRADIGIORNO", 2700}});
    for (const bool presente : {true, false}) {
        SCOPED_TRACE(presente ? "there" : "missing");
        Svuota(comuni);
        Riga(comuni, {{"COMUNE", QStringLiteral("ASTI")}, {"SIGLA", QStringLiteral("AT")}, {"GRADIGIORNO", 2617}});
        const qint64 sessame = presente ? Riga(comuni, {{"COMUNE", QStringLiteral("SESSAME")}, {"SIGLA", QStringLiteral("TO")}, {"GRADIGIORNO", 1}}) : 0;
        AggiornaArchiviVersione203c();
        EXPECT_EQ(Valori(comuni, QStringLiteral("GRADIGIORNO")), (QStringList{"2617", "2700"}));
        EXPECT_EQ(Valori(comuni, QStringLiteral("SIGLA"), QStringLiteral("COMUNE='SESSAME'")), QStringList{"AT"});
        if (presente)  // it keeps its own key
            EXPECT_EQ(Valori(comuni, QStringLiteral("IDUNICO"), QStringLiteral("COMUNE='SESSAME'")), QStringList{QString::number(sessame)});
    }
    EXPECT_TRUE(EsisteTabellaAggiornamento(aggiornamento));
}

TEST_F(PassiArchivi201Fixture, TheIndustrialCategoryComesOnceWithItsTwoKinds)
{
    const QString ventilazione = QStringLiteral("VENTILAZIONEMINIMA");
    Svuota(ventilazione);
    Riga(ventilazione, {{"CAT", QStringLiteral("E1")}, {"PADRE", 0}, {"TIPO", 0}, {"DESCRIZIONE", QStringLiteral("RESIDENZA")}});
    AggiornaArchiviVersione204();
    AggiornaArchiviVersione204();
    const QString e8 = QStringLiteral("CAT='E8'");
    const QStringList chiavi = Valori(ventilazione, QStringLiteral("IDUNICO"), e8 + QStringLiteral(" AND TIPO=0"));
    ASSERT_EQ(chiavi.size(), 1);
    EXPECT_EQ(Valori(ventilazione, QStringLiteral("DESCRIZIONE"), e8 + QStringLiteral(" AND TIPO=0")),
              QStringList{"EDIFICI ADIBITI AD ATTIVITA INDUSTRIALI ED ARTIGIANALI"});
    const QString figli = QStringLiteral("CAT='E8' AND PADRE=%1").arg(chiavi[0]);
    EXPECT_EQ(Valori(ventilazione, QStringLiteral("DESCRIZIONE"), figli),
              (QStringList{QStringLiteral("Edifici adibiti ad attività industriali"), QStringLiteral("Edifici adibiti ad attività artigianali")}));
    EXPECT_EQ(Valori(ventilazione, QStringLiteral("QOP"), figli), (QStringList{"1", "1"}));
    EXPECT_EQ(Valori(ventilazione, QStringLiteral("NS"), figli), (QStringList{"1", "1"}));
    EXPECT_EQ(Valori(ventilazione, QStringLiteral("CAT")).size(), 4);
}

TEST_F(PassiArchivi201Test, ArchivesOfTheFirstLayoutsWithoutTheVersionFieldRunFrom502cOn)
{
    RiportaArchiviAllaVersione(archivi, QStringLiteral("1.02d"));
    ASSERT_EQ(LeggiVersioneArchivi(), QStringLiteral("5.02b"));
    PassiRegistrati<PassoArchivi> passi(PassiArchivi(), {{QStringLiteral("AggiornaArchiviVersione502c"), [&] {
                                                              AggiungiCampi(archivi, kMateriali, {{QStringLiteral("VERSIONEARCHIVI"), QStringLiteral("ftString"), 10}});
                                                          }}});
    ASSERT_TRUE(AggiornaArchiviCondivisi());
    ASSERT_FALSE(passi.eseguiti().isEmpty());
    EXPECT_EQ(passi.eseguiti().front(), QStringLiteral("AggiornaArchiviVersione502c"));
}

} // namespace prove_archivi_201
