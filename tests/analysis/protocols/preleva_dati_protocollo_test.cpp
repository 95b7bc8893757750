// The data draws of the two scoring records on a project whose legal checks and monthly results
// each test writes: the question on the real EPi, the values drawn and those only the user
// types, the reference unit (per m² of net area of a residential building, per m³ of gross
// volume of any other), the hot-water rows in MJ turned into kWh, the photovoltaic share capped
// at the auxiliaries, the carrier of the hot-water generators, a zero divisor leaving a value
// as it was, and a failed draw leaving the record as it was.

#include "analysis/protocols/preleva_dati_protocollo.h"

#include "common/recorded_messages.h"
#include "platform/db/database.h"
#include "support/protocollo_prova.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

const QString kDomandaEPiReale = QStringLiteral("Nelle verifiche di legge EPi è stato posto uguale ad EPi Limite.\r\n"
                                                "Utilizzare nella stampa dell'attestato il valore reale di EPi così "
                                                "come calcolato?");

// The scoring record of the project, open on its row.
class RecordProtocollo {
public:
    RecordProtocollo(Pratica &p, const char *tabella)
        : t(db::Database::openFolder(p.cArchivioPath), QLatin1String(tabella))
    {
        t.open();
        t.first();
    }
    double operator[](const char *campo) { return t.field(QLatin1String(campo)).asDouble(); }
    QString Testo(const char *campo) { return t.field(QLatin1String(campo)).asString(); }
    bool Nullo(const char *campo) { return t.field(QLatin1String(campo)).isNull(); }
    void Imposta(std::initializer_list<std::pair<const char *, QVariant>> campi)
    {
        t.edit();
        for (const auto &[campo, valore] : campi)
            t.field(QLatin1String(campo)).setValue(valore);
        t.post();
    }
    db::Table t;
};

TEST(PrelevaDatiITACA, TheRealEPiIsAskedForOnlyWhenTheChecksHaveIt)
{
    const struct {
        const char *nome;
        bool rigaReale;
        Button risposta;
        double epi, limite;
    } casi[] = {
        {"no real row", false, Button::Yes, 80, 70},
        {"real row, yes", true, Button::Yes, 95, 70},
        {"real row, no", true, Button::No, 80, 70},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        ProtocolloProva prova(QStringLiteral("PraticaEPiITACA"));
        prova.Verifica(QStringLiteral("EPi"), 80, 70);
        if (c.rigaReale)
            prova.Verifica(QStringLiteral("EPi,real"), 95, 70);
        RecordProtocollo r(*prova.pratica, "ITACA");
        RecordedMessages messaggi;
        if (c.rigaReale)
            messaggi.answer(c.risposta);
        EXPECT_EQ(PrelevaDatiITACA(*prova.pratica, r.t, true), QStringLiteral("m²"));
        EXPECT_EQ(messaggi.texts(), c.rigaReale ? QStringList{kDomandaEPiReale} : QStringList{});
        if (c.rigaReale)
            EXPECT_EQ(messaggi.messages().front().focus, Button::Yes);
        EXPECT_EQ(r["EPI"], c.epi);
        EXPECT_EQ(r["EPILIM"], c.limite);
        EXPECT_NEAR(r["CRITERIO214"], c.epi * 100 / c.limite, 0.005);

        // without overwrite a drawn EPi is kept, and nothing is asked
        messaggi.clear();
        r.Imposta({{"EPI", 60.0}});
        PrelevaDatiITACA(*prova.pratica, r.t, false);
        EXPECT_EQ(messaggi.texts(), QStringList{});
        EXPECT_EQ(r["EPI"], 60);
    }
}

TEST(PrelevaDatiITACA, DrawnValuesAndTheUsersOwn)
{
    ProtocolloProva prova(QStringLiteral("PraticaITACA"));
    prova.Verifica(QStringLiteral("EPi,invol"), 50);
    prova.Verifica(QStringLiteral("EPe"), 12);
    prova.Verifica(QStringLiteral("EPacs"), 20);
    prova.RinnovabileACS(1000);
    prova.Dati({{"NUMEROPIANI", "3"}});  // "3 or more": the user says how many
    RecordProtocollo r(*prova.pratica, "ITACA");
    r.Imposta({{"QHLIM", 100.0}, {"QCLIM", 16.0}, {"EPE", 7.0}, {"EPELIM", 10.0}, {"NPIANI", 4}, {"QH", 1.0}});
    EXPECT_EQ(PrelevaDatiITACA(*prova.pratica, r.t, true), QStringLiteral("m²"));
    EXPECT_EQ(r["QH"], 50);
    EXPECT_EQ(r["CRITERIO213"], 50);
    EXPECT_EQ(r["QC"], 12);
    EXPECT_EQ(r["CRITERIO217"], 75);
    EXPECT_EQ(r["RAPPORTOSV"], 0.75);  // 300 m² / 400 m³
    EXPECT_EQ(r["GRADIGIORNO"], 1821);
    EXPECT_EQ(r.Testo("ZONACLIMATICA"), QStringLiteral("D"));
    // EPE is typed: it stays, and scores
    EXPECT_EQ(r["EPE"], 7);
    EXPECT_EQ(r["CRITERIO218"], 70);
    // 1000 kWh of renewable heat over 100 m² against 20 kWh/m²: 50 %, 0 points with 4 floors
    EXPECT_EQ(r["EPACS"], 20);
    EXPECT_EQ(r["EPACSFS"], 50);
    EXPECT_EQ(r["CRITERIO221"], 0);
    EXPECT_EQ(r["QHLIM"], 100);
    EXPECT_EQ(r["NPIANI"], 4);
    // no elements: no periodic transmittance, so no score of 2.1.6, and neither 2.1.5 field is touched
    EXPECT_EQ(r["YIETOT"], 0);
    EXPECT_TRUE(r.Nullo("CRITERIO216"));
    EXPECT_TRUE(r.Nullo("GTOT"));
    EXPECT_TRUE(r.Nullo("CRITERIO215"));
}

TEST(PrelevaDatiITACA, TheFloorsComeFromTheProjectAndWithoutThem221IsNotAssessed)
{
    const struct {
        const char *nome;
        const char *pianiProgetto;
        bool centroStorico;
        QVariant pianiRecord;
        std::optional<qint64> piani;
        std::optional<double> punti;
    } casi[] = {
        // no solar heat: 0 %, below the first band whatever the floors
        {"one floor", "1", false, QVariant(), 1, -1},
        {"the project's two replace the record's", "2", false, 7, 2, -1},
        {"three or more: the user's count is needed", "3", false, QVariant(), std::nullopt, std::nullopt},
        {"three or more and the user's six", "3", false, 6, 6, -1},
        {"a historic centre chooses the bands alone", "3", true, QVariant(), std::nullopt, -1},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        ProtocolloProva prova(QStringLiteral("PraticaITACAPiani"));
        prova.Verifica(QStringLiteral("EPacs"), 20);
        prova.Dati({{"NUMEROPIANI", QLatin1String(c.pianiProgetto)}, {"CENTROSTORICO", c.centroStorico}});
        RecordProtocollo r(*prova.pratica, "ITACA");
        // a score an earlier draw left
        r.Imposta({{"NPIANI", c.pianiRecord}, {"CRITERIO221", -1.0}});
        PrelevaDatiITACA(*prova.pratica, r.t, true);
        EXPECT_EQ(r.Nullo("NPIANI") ? std::nullopt : std::optional(r.t.field(QStringLiteral("NPIANI")).asInteger()), c.piani);
        EXPECT_EQ(r.Nullo("CRITERIO221") ? std::nullopt : std::optional(r["CRITERIO221"]), c.punti);
        EXPECT_EQ(r.t.field(QStringLiteral("CENTROSTORICO")).asBool(), c.centroStorico);
    }
}

TEST(PrelevaDatiITACA, ANonResidentialBuildingIsPerCubicMetre)
{
    ProtocolloProva prova(QStringLiteral("PraticaITACAE2"), QStringLiteral("E2"));
    prova.Verifica(QStringLiteral("EPacs"), 20);
    prova.RinnovabileACS(1000);
    RecordProtocollo r(*prova.pratica, "ITACA");
    EXPECT_EQ(PrelevaDatiITACA(*prova.pratica, r.t, true), QStringLiteral("m³"));
    EXPECT_EQ(r["EPACSFS"], 12.5);  // 1000 kWh / 400 m³ against 20 kWh/m³

    // with no volume the share is 0
    prova.Dati({{"VOLUMELORDO", 0.0}});
    PrelevaDatiITACA(*prova.pratica, r.t, true);
    EXPECT_EQ(r["EPACSFS"], 0);
    EXPECT_EQ(r["RAPPORTOSV"], 0.75);  // kept: no volume to divide by
}

TEST(PrelevaDatiVEAITACA, ANonResidentialBuildingPerCubicMetre)
{
    ProtocolloProva prova(QStringLiteral("PraticaVEAE2"), QStringLiteral("E2"));
    prova.Verifica(QStringLiteral("EPacs"), 20);
    prova.Verifica(QStringLiteral("EPe"), 8, 10);
    prova.Mensile(9, 3600, QStringLiteral("MJ"));    // 1000 kWh of hot water
    prova.Mensile(23, 720, QStringLiteral("MJ"));    // 200 kWh for its auxiliaries
    prova.RinnovabileACS(400);
    prova.Generatore(QStringLiteral("FOTOVOLTAICO"), QString(), false, 500);
    RecordProtocollo r(*prova.pratica, "VEAITACA");
    r.Imposta({{"CO2", 50.0}, {"CO2_EDIFICIO_STD", 80.0}, {"FP", 1.1}});
    EXPECT_EQ(PrelevaDatiVEAITACA(*prova.pratica, r.t, true), QStringLiteral("m³"));
    EXPECT_EQ(r["QW"], 2.5);
    EXPECT_EQ(r["EPACS"], 20);
    EXPECT_EQ(r["QLW"], 17.5);
    EXPECT_EQ(r["QAUXW"], 0.5);
    EXPECT_EQ(r["QGW"], 1);
    EXPECT_EQ(r["QGELW"], 0.5);   // the 500 kWh of the panels capped at the 200 of the auxiliaries
    EXPECT_EQ(r["QGEL"], 1.25);
    EXPECT_EQ(r["QEL"], 7.5);     // 30 × 100 m² / 400 m³
    EXPECT_NEAR(r["CRITERIOB33"], 1.25 / 7.5 * 100, 0.005);
    EXPECT_EQ(r["EPEINVOL"], 8);
    EXPECT_EQ(r["EPEINVOLLIM"], 10);
    EXPECT_EQ(r["CRITERIOB62"], 80);
    EXPECT_EQ(r.Testo("ZONACLIMA"), QStringLiteral("D"));
    EXPECT_GT(r["FPEL"], 0);
    // no generator makes hot water: no carrier's factor; without results to summarise the
    // emissions and the standard building's stay as typed
    EXPECT_TRUE(r.Nullo("FP"));
    EXPECT_EQ(r["CO2"], 50);
    EXPECT_EQ(r["CO2_EDIFICIO_STD"], 80);
    EXPECT_EQ(r["CRITERIOC12"], 62.5);
}

TEST(PrelevaDatiVEAITACA, ThePhotovoltaicShareOfTheAuxiliaries)
{
    const struct {
        const char *nome;
        double fotovoltaico;
        bool rigaAusiliari;
        double qgelw;
    } casi[] = {
        {"less than the auxiliaries", 100, true, 1},   // 100 kWh / 100 m²
        {"more than the auxiliaries", 500, true, 2},   // capped at 200 kWh
        {"no auxiliaries row", 500, false, 0},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        ProtocolloProva prova(QStringLiteral("PraticaVEAFV"));
        if (c.rigaAusiliari)
            prova.Mensile(23, 200, QStringLiteral("kWh"));
        prova.Generatore(QStringLiteral("FOTOVOLTAICO"), QString(), false, c.fotovoltaico);
        RecordProtocollo r(*prova.pratica, "VEAITACA");
        r.Imposta({{"QAUXW", 9.0}});
        PrelevaDatiVEAITACA(*prova.pratica, r.t, true);
        EXPECT_EQ(r["QGELW"], c.qgelw);
        EXPECT_EQ(r["QGEL"], c.fotovoltaico / 100);
        EXPECT_EQ(r["QAUXW"], c.rigaAusiliari ? 2 : 9);
    }
}

TEST(PrelevaDatiVEAITACA, TheCarrierOfTheHotWaterGenerators)
{
    const struct {
        const char *nome;
        std::vector<std::pair<QString, bool>> generatori;  // fuel, serving hot water
        QString vettore;
    } casi[] = {
        {"none serves hot water", {{QStringLiteral("Metano"), false}}, QString()},
        {"two do", {{QStringLiteral("Metano"), true}, {QStringLiteral("Gasolio"), false}, {QStringLiteral("GPL"), true}},
         QStringLiteral("MetanoGPL")},
        {"the first 50 characters", {{QString(30, u'A'), true}, {QString(30, u'B'), true}},
         QString(30, u'A') + QString(20, u'B')},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        ProtocolloProva prova(QStringLiteral("PraticaVEAVettore"));
        for (const auto &[combustibile, acs] : c.generatori)
            prova.Generatore(QStringLiteral("CALDAIA"), combustibile, acs);
        RecordProtocollo r(*prova.pratica, "VEAITACA");
        PrelevaDatiVEAITACA(*prova.pratica, r.t, true);
        EXPECT_EQ(r.Testo("VETTOREENERGETICOACS"), c.vettore);
    }
}

TEST(PrelevaDatiVEAITACA, MissingRowsAndDivisorsLeaveTheValues)
{
    // residential with no net area: the quantities per m² keep what they had
    ProtocolloProva prova(QStringLiteral("PraticaVEAVuota"));
    prova.Mensile(9, 1000, QStringLiteral("kWh"));
    prova.Mensile(23, 200, QStringLiteral("kWh"));
    prova.RinnovabileACS(400);
    prova.Generatore(QStringLiteral("FOTOVOLTAICO"), QString(), false, 500);
    prova.SuperficieNetta(0);
    RecordProtocollo r(*prova.pratica, "VEAITACA");
    r.Imposta({{"QW", 3.0}, {"QAUXW", 4.0}, {"QGW", 5.0}, {"QGELW", 6.0}, {"QGEL", 7.0}, {"EPACS", 25.0},
               {"EPEINVOL", 9.0}});
    EXPECT_EQ(PrelevaDatiVEAITACA(*prova.pratica, r.t, true), QStringLiteral("m²"));
    for (const auto &[campo, valore] : {std::pair{"QW", 3.0}, {"QAUXW", 4.0}, {"QGW", 5.0}, {"QGELW", 6.0}, {"QGEL", 7.0}})
        EXPECT_EQ(r[campo], valore) << campo;
    // no legal-check rows: EPACS stays and Ql,W comes from it, the cooling index stays
    EXPECT_EQ(r["EPACS"], 25);
    EXPECT_EQ(r["QLW"], 22);
    EXPECT_EQ(r["EPEINVOL"], 9);
    EXPECT_EQ(r["QEL"], 30);

    // a building of another use without a volume keeps its standard consumption
    ProtocolloProva altra(QStringLiteral("PraticaVEASenzaVolume"), QStringLiteral("E4 (1)"));
    altra.Dati({{"VOLUMELORDO", 0.0}});
    RecordProtocollo s(*altra.pratica, "VEAITACA");
    s.Imposta({{"QEL", 12.0}});
    EXPECT_EQ(PrelevaDatiVEAITACA(*altra.pratica, s.t, true), QStringLiteral("m³"));
    EXPECT_EQ(s["QEL"], 12);
}

TEST(PrelevaDatiVEAITACA, AFailedDrawLeavesTheRecordAsItWas)
{
    ProtocolloProva prova(QStringLiteral("PraticaVEAGuasta"));
    prova.Verifica(QStringLiteral("EPi"), 80, 70);
    // monthly results the draw cannot read: a table of another layout under their name
    Pratica &p = *prova.pratica;
    const QString mensili = p.DBISAMTableVERIFICHEMENSILI.tableName();
    p.DBISAMTableVERIFICHEMENSILI.close();
    db::Database::memory()->dropTableIfExists(mensili);
    schema::CreaMemoriaVerificheLegge(mensili);
    RecordProtocollo r(*prova.pratica, "VEAITACA");
    r.Imposta({{"EPI", 3.0}});
    EXPECT_ANY_THROW(PrelevaDatiVEAITACA(p, r.t, true));
    EXPECT_FALSE(r.t.editing());
    r.t.refresh();
    EXPECT_EQ(r["EPI"], 3);
}

} // namespace
