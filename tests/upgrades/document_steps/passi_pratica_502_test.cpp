// The steps of schema "5.01a" to "5.02r" on documents made by the program and brought back to
// an older layout: the hours of the auxiliaries, the primary-energy factors of the generators,
// the solar collector and photovoltaic module kinds; and, for every gate from "2.04" on, the
// steps up to "5.02r" give the layout of a new document of "5.02r" and change nothing when run
// again.

#include "../passi_fino_502r.h"

namespace {

using PassiPratica502Test = PassiFino502r;

// Both documents go through the chain up to "5.02r" and differ just in the gate they start from.
// The null expected from "4.01h" shows that the later steps do not set the field for older
// documents.
TEST_F(PassiPratica502Test, TheAuxiliariesHoursAreSetOnlyForADocumentOfTheConversion)
{
    const struct {
        const char *versione, *atteso;
    } casi[] = {{"4.01h", "<null>"}, {"5.01", "True"}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.versione);
        Ricomincia();
        AggiornaFino502r(QLatin1String(c.versione));
        EXPECT_EQ(Valori(kDati, QStringLiteral("AUXWORE")), QStringList{QLatin1String(c.atteso)});
    }
}

// The expected factors are rounded to three decimals: 1 / 0.46 is 2.1739 and becomes 2.174, and
// 0.187 * 11860 / 1000 is 2.21782 and becomes 2.218. An unlisted method such as 7 falls back to
// 2.18. The electric carrier appears in three spellings, so its letter case must not matter.
TEST_F(PassiPratica502Test, EachGeneratorGetsThePrimaryEnergyFactorOfItsCarrier)
{
    // A marker for the table alone, never written to the document: it selects the branch that
    // clears the field. Zero could not be used, since 0 is itself one of the methods.
    constexpr int kMetodoVuoto = -1;
    const struct {
        const char *tipo, *combustibile;
        int metodo;
        double fattore, atteso;
    } casi[] = {
        {"POMPA DI CALORE", "Elettricità", 2, 0, 2.174},       // 1 / 0.46
        {"POMPA DI CALORE", "ELETTRICITà", 0, 0.187, 2.218},   // 0.187 per thousand of 11860
        {"CALDAIA ELETTRICA", "elettricità", 1, 0, 2.778},     // 1 / 0.36
        {"CALDAIA ELETTRICA", "Elettricità", 7, 0, 2.18},
        {"POMPA DI CALORE", "Elettricità", kMetodoVuoto, 0, 2.18},  // no method given: never 0
        {"POMPA DI CALORE", "Elettricità", 0, 0, 2.18},             // the authority's factor missing
        {"TELERISCALDAMENTO", "Teleriscaldamento", 2, 0, 0.35},  // its own factor
        {"Generatore a biomassa", "Legna", 2, 0, 0.35},
        {"CALDAIA A COMBUSTIONE STANDARD", "Metano", 2, 0, 1},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(testing::Message() << c.tipo << " " << c.metodo);
        Ricomincia();
        ScriviPrimaRiga(cartella, kDati, [&](db::Table &t) {
            if (c.metodo == kMetodoVuoto)
                t.field(QStringLiteral("METODOCONVERSIONEELETTRICA")).clear();
            else
                t.field(QStringLiteral("METODOCONVERSIONEELETTRICA")).setInteger(c.metodo);
            t.field(QStringLiteral("FATTORECONVERSIONEELETTRICA")).setDouble(c.fattore);
        });
        // TR_F_TEL is 0.35 in every case, also where it must be ignored: the electric rows and the
        // methane boiler have to show their own factor, and just district heating and biomass
        // return 0.35. The names are read as UTF-8 because of the accented letter.
        const qint64 id = Riga(kGeneratore, {{"ORDINE", 9}, {"TIPOGENERATORE", QString::fromUtf8(c.tipo)},
                                             {"COMBUSTIBILE", QString::fromUtf8(c.combustibile)}, {"TR_F_TEL", 0.35}});
        AggiornaFino502r(QStringLiteral("5.01g"));
        const QString riga = QStringLiteral("IDUNICO=%1").arg(id);
        EXPECT_NEAR(Valori(kGeneratore, QStringLiteral("FC_EPNR"), riga).value(0).toDouble(), c.atteso, 1e-9);
        EXPECT_EQ(Valori(kGeneratore, QStringLiteral("FC_EPR"), riga), QStringList{"0"});
        EXPECT_EQ(Valori(kGeneratore, QStringLiteral("PERCENTUALE_FR"), riga), QStringList{"1"});
    }
}

TEST_F(PassiPratica502Test, SolarCollectorsGetTheirKindFromTheirStoredValuesAndOtherRowsNone)
{
    const struct {
        const char *tipo;
        double eta0, iam, potenza, efficienza;
        const char *collettore, *modulo, *ventilazione;
    } casi[] = {
        {"SOLARE TERMICO", 0.9, 0.95, 0.035, 0.8, "1", "4", "3"},
        {"SOLARE TERMICO", 0.9, 1, 0.13, 0.75, "2", "2", "2"},
        {"SOLARE TERMICO", 0.76, 1, 0.06, 0.7, "4", "3", "1"},
        {"SOLARE TERMICO", 0.78, 1, 0.105, 0, "3", "5", "1"},
        {"SOLARE TERMICO", 0.5, 1, 0.095, 0, "1", "6", "1"},
        {"FOTOVOLTAICO", 0.9, 1, 0.13, 0.8, "<null>", "<null>", "<null>"},
        {"Solare termico", 0.9, 1, 0.13, 0.8, "<null>", "<null>", "<null>"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(testing::Message() << c.tipo << " " << c.eta0 << " " << c.iam);
        Ricomincia();
        // The last two cases carry values that would give a kind on a "SOLARE TERMICO" row, yet
        // expect null. The type is matched with its exact letter case, so "Solare termico" is left
        // out as the photovoltaic row is.
        const qint64 id = Riga(kGeneratore, {{"ORDINE", 9}, {"TIPOGENERATORE", QLatin1String(c.tipo)},
                                             {"ST_ETAPERDITEZERO", c.eta0}, {"ST_IAM", c.iam},
                                             {"FV_FATTOREPOTENZA", c.potenza}, {"FV_FATTOREEFFICIENZA", c.efficienza}});
        AggiornaFino502r(QStringLiteral("5.02b"));
        const QString riga = QStringLiteral("IDUNICO=%1").arg(id);
        EXPECT_EQ(Valori(kGeneratore, QStringLiteral("ST_TIPOCOLLETTORE"), riga), QStringList{QLatin1String(c.collettore)});
        EXPECT_EQ(Valori(kGeneratore, QStringLiteral("FV_TIPOMODULO"), riga), QStringList{QLatin1String(c.modulo)});
        EXPECT_EQ(Valori(kGeneratore, QStringLiteral("FV_TIPOVENTILAZIONE"), riga), QStringList{QLatin1String(c.ventilazione)});
    }
}

// The two temperatures are samples from the monthly fields, one for GEN with 15 and one for DIC
// with 20, so a single starting value used for both groups would fail.
TEST_F(PassiPratica502Test, TheHeatPumpsMonthlyTemperaturesAndTheCertificatesVersionGetTheirStartingValues)
{
    const qint64 id = Riga(kGeneratore, {{"ORDINE", 9}, {"TIPOGENERATORE", QStringLiteral("POMPA DI CALORE")}});
    Riga(QStringLiteral("INFISSI"), {{"CODICE", QStringLiteral("F1")}});
    AggiornaFino502r(QStringLiteral("5.01c"));
    const QString riga = QStringLiteral("IDUNICO=%1").arg(id);
    EXPECT_EQ(Valori(kGeneratore, QStringLiteral("PDC_T_SORGFREDDA_GEN"), riga), QStringList{"15"});
    EXPECT_EQ(Valori(kGeneratore, QStringLiteral("PDC_T_POZZOCALDO_H_DIC"), riga), QStringList{"20"});
    EXPECT_EQ(Valori(kGeneratore, QStringLiteral("PDC_PRES_SERVIZIO_ACS"), riga), QStringList{"True"});
    EXPECT_EQ(Valori(kGeneratore, QStringLiteral("PDC_PRES_SERVIZIO_RSC"), riga), QStringList{"False"});
    EXPECT_EQ(Valori(kGeneratore, QStringLiteral("AUXSEMPREACCESI"), riga), QStringList{"True"});
    EXPECT_EQ(Valori(QStringLiteral("INFISSI"), QStringLiteral("EMISSIVITARADIAZIONIVETRI")), QStringList{"0.837"});
    // The certificate keeps a version of its own, which stays at "5.02h" although the chain goes
    // on to "5.02r". It must not be compared with the document's version.
    EXPECT_EQ(Valori(kQualificazione, QStringLiteral("VERSIONEATTESTATO")), QStringList{"5.02h"});
    EXPECT_EQ(Valori(kDati, QStringLiteral("OMETTI_FR_ACS_PIE")), QStringList{"False"});
    EXPECT_EQ(Valori(kDati, QStringLiteral("RESISTENZAELETTRICA")), QStringList{"False"});
}

// The gates from which the steps up to "5.02r" run.
const char *const kGate[] = {"2.03d", "2.04",  "3.01b", "3.01c", "3.01e", "3.01f", "3.02",  "3.02a", "3.02b", "3.02c",
                             "3.02e", "4.01",  "4.01c", "4.01e", "4.01h", "5.01",  "5.01a", "5.01b", "5.01c", "5.01e",
                             "5.01f", "5.01g", "5.02a", "5.02b", "5.02c", "5.02f", "5.02i", "5.02n"};

// A class of its own is needed because GetParam works just in tests declared with TEST_P. It adds
// the starting gate to the fixture and no state.
class FinoA502r : public PassiFino502r, public testing::WithParamInterface<const char *> {};

// Each gate is checked for two properties: the layout reached equals that of a new document, and a
// second pass leaves the content as it was. A new step has to keep both, also when it finds its
// own work already done.
TEST_P(FinoA502r, TheStepsGiveTheLayoutOfANewDocumentAndChangeNothingWhenRunAgain)
{
    const QString versione = QLatin1String(GetParam());
    AggiornaFino502r(versione);
    EXPECT_EQ(DifferenzeDa502r(), QStringList());
    const QString prima = ContenutoDatabase(cartella);
    // The old gate is passed again on purpose instead of the version now stored, so the same steps
    // really run a second time over a document already up to date.
    EseguiPassi(versione);
    EXPECT_EQ(ContenutoDatabase(cartella), prima);
}

// Each entry of kGate becomes a separate test, so one failing gate does not hide the others. A new
// gate is covered here once it is added to the array.
INSTANTIATE_TEST_SUITE_P(Gate, FinoA502r, testing::ValuesIn(kGate));

} // namespace
