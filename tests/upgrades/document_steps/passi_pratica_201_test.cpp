// The steps of schema "2.01" to "2.03d" on documents made by the program and brought back to the
// layout of their versions: the first generator's data moved as the 2008 calculation reads them
// and copied to the zones, the zones' gains, the sizes of the periodic transmittance, the memo
// that keeps its text, the hot-water storage's table row, the condensation check's months.

#include "../prime_versioni.h"

#include "upgrades/document_steps/passi_pratica_201.h"
#include "upgrades/document_steps/passi_pratica_202.h"

namespace {

using PassiPratica201Test = PrimeVersioni;

// Several steps here work on the first generator alone, so the tests add a second row that must
// keep its values or stay null in the new fields.
const QString kGeneratoreTab = QStringLiteral("GENERATORE");

TEST_F(PassiPratica201Test, ADocumentWithThePumpsEnergyOfHotWaterIsLeftAsItIs)
{
    RiportaAllaPrimaVersione(cartella, QStringLiteral("1.05"));
    std::vector<db::FieldDef> campi = database->fieldDefs(kGeneratoreTab);
    // The mere presence of this column makes the step leave the document alone; it is added by
    // hand to the "1.05" layout, and no row needs a value in it.
    campi.push_back(db::fField(QStringLiteral("ACSENERGIAPOMPE"), db::FieldType::BCD, 2));
    database->restructure(kGeneratoreTab, campi);
    Riga(kGeneratoreTab, {{"TIPOEMISSIONE", 6}});  // no ORDINE before "5.01"
    // The whole content of the database is compared, so a change in any table would show, not just
    // one in the generators. The row has emission 6, which the step would otherwise turn into 8.
    const QString prima = ContenutoDatabase(cartella);
    AggiornaPraticaVersione201(cartella);
    EXPECT_EQ(ContenutoDatabase(cartella), prima);
    EXPECT_TRUE(messaggi.texts().isEmpty());
}

TEST_F(PassiPratica201Test, TheFirstGeneratorAndTheZonesTakeTheDataOfThe2008Calculation)
{
    // The two cases cover the renumbering of the emission type (6 becomes 8, 8 becomes 10) and the
    // burner's energy: 0 leaves ENERGIABRUCIATOREZERO null, 120 gives 15.
    const struct {
        const char *caso;
        int emissione, emissioneAttesa;
        int bruciatore;
        const char *zero;
    } casi[] = {{"emission 6, no burner energy", 6, 8, 0, "<null>"}, {"emission 8, a burner", 8, 10, 120, "15"}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        Ricomincia();
        Riga(kGeneratoreTab, {{"ORDINE", 1}, {"TIPOEMISSIONE", c.emissione}, {"POTENZANOMINALE", 24}, {"ENERGIABRUCIATORE", c.bruciatore},
                              {"SISTEMAREGOLAZIONE", QStringLiteral("Solo di zona")}, {"TIPOPRODOTTO", QStringLiteral("Termostato di caldaia")}});
        // Has the emission and the regulation that the step changes in the first generator, so
        // their staying as they are proves that the second is passed over.
        Riga(kGeneratoreTab, {{"ORDINE", 2}, {"TIPOEMISSIONE", 6}, {"SISTEMAREGOLAZIONE", QStringLiteral("Solo di zona")}});
        // The two sizes of flat have a new name of their own; the empty text and "Uffici", which
        // have none, both become "Altri edifici (classificazione DPR 412/93)".
        const char *apporti[] = {"Appartamenti fino a 200m²", "Appartamenti oltre 200m²", "", "Uffici"};
        for (int i = 0; i < 4; ++i)
            Riga(kEdificio, {{"TIPO", 1}, {"PADRE", 1}, {"ORDINE", 10 + i}, {"TIPOLOGIAAPPORTI", QString::fromUtf8(apporti[i])}});
        Riga(kEdificio, {{"TIPO", 9}, {"PADRE", 1}, {"ORDINE", 20}});
        RiportaAllaPrimaVersione(cartella, QStringLiteral("1.05"));
        AggiornaPraticaVersione201(cartella);

        EXPECT_EQ(Valori(kGeneratoreTab, QStringLiteral("TIPOEMISSIONE")), (QStringList{QString::number(c.emissioneAttesa), "6"}));
        EXPECT_EQ(Valori(kGeneratoreTab, QStringLiteral("SISTEMAREGOLAZIONE")), (QStringList{"Solo zona con regolatore", "Solo di zona"}));
        EXPECT_EQ(Valori(kGeneratoreTab, QStringLiteral("TIPOPRODOTTO")).value(0), QStringLiteral("On Off"));
        // The first generator's 24 gives 7.2, three tenths of it; the second has no nominal power
        // set and its new field stays null.
        EXPECT_EQ(Valori(kGeneratoreTab, QStringLiteral("POTENZANOMINALEINT")), (QStringList{"7.2", "<null>"}));
        EXPECT_EQ(Valori(kGeneratoreTab, QStringLiteral("ENERGIABRUCIATOREZERO")), (QStringList{QLatin1String(c.zero), "<null>"}));
        EXPECT_EQ(Valori(kGeneratoreTab, QStringLiteral("ETAGN")), (QStringList{"1", "<null>"}));
        // The orders start at 10 so that this filter picks exactly the four zones added above.
        const QString zone = QStringLiteral("TIPO=1 AND ORDINE>=10");
        EXPECT_EQ(Valori(kEdificio, QStringLiteral("TIPOLOGIAAPPORTI"), zone),
                  (QStringList{QString::fromUtf8("Abitazioni fino a 170m²"), QString::fromUtf8("Abitazioni oltre 170m²"),
                               "Altri edifici (classificazione DPR 412/93)", "Altri edifici (classificazione DPR 412/93)"}));
        EXPECT_EQ(Valori(kEdificio, QStringLiteral("TEMPERATURAINTERNA_RFC"), zone), QStringList(4, "26"));
        // The row of TIPO 9 is outside the zone filter and is checked by itself: it takes
        // evaluation type 2.
        EXPECT_EQ(Valori(kEdificio, QStringLiteral("TIPOVALUTAZIONE"), QStringLiteral("TIPO=9")), QStringList{"2"});
        for (const char *tabella : {"ELEMENTINON_RISC", "STRATISTRUTTUREHNON_RISC", "PONTITERMICINON_RISC", "TUBAZIONI", "LIGURIA"})
            EXPECT_TRUE(database->tableExists(QLatin1String(tabella))) << tabella;
        // The list is compared as a whole, so the step must show this message and no other. The
        // text names the current version, "8.01s", not the step's own "2.01".
        EXPECT_EQ(messaggi.texts(), QStringList{"La pratica è stata aggiornata alla versione 8.01s. Le procedure di calcolo sono "
                                                "state modificate sulla base delle norme UNI/TS 11300:2008. Si consiglia di "
                                                "verificare i parametri in ingresso."});
        // The comparison above expects a single message, so the list has to be empty again before
        // the next case.
        messaggi.clear();
    }
}

TEST_F(PassiPratica201Test, ThePeriodicTransmittanceTakesThreeDecimalsThenFourInTheStructures)
{
    RiportaAllaPrimaVersione(cartella, QStringLiteral("2.01d"));
    // Looks the field up at each call, so the same helper shows the size before and after each
    // step.
    const auto decimali = [&](const char *tabella) { return CampoRichiesto(cartella, QLatin1String(tabella), QStringLiteral("UPERIODICAINV")).size; };
    // Fixes the starting point: the 3 found afterwards is then the step's work and not the
    // layout's.
    ASSERT_EQ(decimali("STRUTTUREV"), 2);
    AggiornaPraticaVersione201f(cartella);
    for (const char *tabella : {"STRUTTUREV", "STRUTTUREH", "ELEMENTI"})
        EXPECT_EQ(decimali(tabella), 3) << tabella;
    AggiornaPraticaVersione202c(cartella);
    EXPECT_EQ(decimali("STRUTTUREV"), 4);
    EXPECT_EQ(decimali("STRUTTUREH"), 4);
    // The second step widens the two structure tables only; ELEMENTI keeps the 3 decimals given by
    // the first.
    EXPECT_EQ(decimali("ELEMENTI"), 3);
}

TEST_F(PassiPratica201Test, TheTechniciansDeclarationKeepsItsTextAsAMemo)
{
    // The eight letters of "Dichiaro" replace eight of the 60 x's, so the text stays 60 characters
    // long, and a loss at the start or at the end would show.
    const QString testo = QString(60, QLatin1Char('x')).replace(0, 8, QStringLiteral("Dichiaro"));
    RiportaAllaPrimaVersione(cartella, QStringLiteral("2.02"));
    ASSERT_EQ(CampoRichiesto(cartella, kQualificazione, QStringLiteral("TECNICODICHIARAZIONE")).type, db::FieldType::String);
    // Written after the folder is brought back, while the field is still a string, so the text
    // goes through the step's own conversion to a memo.
    ScriviPrimaRiga(cartella, kQualificazione, [&](db::Table &t) { t.field(QStringLiteral("TECNICODICHIARAZIONE")).setString(testo); });
    AggiornaPraticaVersione202a(cartella);
    EXPECT_EQ(CampoRichiesto(cartella, kQualificazione, QStringLiteral("TECNICODICHIARAZIONE")).type, db::FieldType::Memo);
    EXPECT_EQ(Valori(kQualificazione, QStringLiteral("TECNICODICHIARAZIONE")), QStringList{testo});
}

TEST_F(PassiPratica201Test, TheHotWaterStorageRowFollowsItsLossFactor)
{
    // Each loss factor selects a row number: 0.45 gives 1, 0.75 gives 6 and 0.7 gives 8. A null
    // factor ends at 9, the same row as 0.6.
    const struct {
        QVariant fattore;
        const char *riga;
    } casi[] = {{0.45, "1"}, {0.75, "6"}, {0.7, "8"}, {0.6, "9"}, {QVariant(), "9"}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.fattore.toString().toStdString());
        Ricomincia();
        Riga(kGeneratoreTab, {{"ORDINE", 1}, {"ACSPROSPETTO31", c.fattore}});
        // This factor would give row 1, but the index of the second generator must stay null.
        Riga(kGeneratoreTab, {{"ORDINE", 2}, {"ACSPROSPETTO31", 0.45}});
        RiportaAllaPrimaVersione(cartella, QStringLiteral("2.02a"));
        AggiornaPraticaVersione202b(cartella);
        EXPECT_EQ(Valori(kGeneratoreTab, QStringLiteral("ACSPROSPETTO31INDEX")), (QStringList{QLatin1String(c.riga), "<null>"}));
    }
}

TEST_F(PassiPratica201Test, EveryZoneTakesTheFirstGeneratorsEmissionHotWaterAndFuel)
{
    Riga(kGeneratoreTab, {{"ORDINE", 1}, {"TIPOEMISSIONE", 3}, {"SISTEMAREGOLAZIONE", QStringLiteral("Solo zona con regolatore")},
                          {"ACSTEMPERATURACALDA", 48}, {"ACSETAGN", 0.9}, {"COMBUSTIBILE", QStringLiteral("Metano")}});
    // Differs from the first generator in emission, regulation, hot-water temperature and fuel, so
    // a zone filled from the wrong row would be noticed.
    Riga(kGeneratoreTab, {{"ORDINE", 2}, {"TIPOEMISSIONE", 5}, {"SISTEMAREGOLAZIONE", QStringLiteral("Altro")},
                          {"ACSTEMPERATURACALDA", 60}, {"COMBUSTIBILE", QStringLiteral("Gasolio")}});
    for (int i = 1; i <= 2; ++i)
        Riga(kEdificio, {{"TIPO", 1}, {"PADRE", 1}, {"ORDINE", 10 + i}});
    RiportaAllaPrimaVersione(cartella, QStringLiteral("2.02i"));
    // The steps run in the order of their versions, and the zones are checked only after both.
    AggiornaPraticaVersione203(cartella);
    AggiornaPraticaVersione203c(cartella);
    const QString zone = QStringLiteral("TIPO=1 AND ORDINE>10");
    EXPECT_EQ(Valori(kEdificio, QStringLiteral("TIPOEMISSIONE"), zone), QStringList(2, "3"));
    EXPECT_EQ(Valori(kEdificio, QStringLiteral("SISTEMAREGOLAZIONE"), zone), QStringList(2, "Solo zona con regolatore"));
    EXPECT_EQ(Valori(kEdificio, QStringLiteral("ACSTEMPERATURACALDA"), zone), QStringList(2, "48"));
    EXPECT_EQ(Valori(kEdificio, QStringLiteral("ACSETAGN"), zone), QStringList(2, "0.9"));
    // No distribution efficiency was given to the generators above; the zones still end with 1,
    // not null.
    EXPECT_EQ(Valori(kEdificio, QStringLiteral("RENDIMENTODISTRIBW"), zone), QStringList(2, "1"));
    EXPECT_EQ(Valori(kEdificio, QStringLiteral("COMBUSTIBILEACS"), zone), QStringList(2, "Metano"));
    // The first generator's own hot-water fuel is filled from its fuel, while the second stays
    // null although it has "Gasolio".
    EXPECT_EQ(Valori(kGeneratoreTab, QStringLiteral("COMBUSTIBILEACS")), (QStringList{"Metano", "<null>"}));
}

TEST_F(PassiPratica201Test, TheCondensationChecksHalfMonthsFollowTheClimateZone)
{
    // The expected numbers tell which months were read: B takes December and March (1.5 and 4), C
    // November and March, D November and April, E and F October and April (3.5 and 5). Without a
    // climate zone both values stay null.
    const struct {
        const char *zona, *primo, *ultimo;
    } casi[] = {{"B", "1.5", "4"}, {"C", "2.5", "4"}, {"D", "2.5", "5"}, {"E", "3.5", "5"}, {"F", "3.5", "5"}, {"", "<null>", "<null>"}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.zona);
        Ricomincia();
        RiportaAllaPrimaVersione(cartella, QStringLiteral("2.02i"));
        ScriviPrimaRiga(cartella, kDati, [&](db::Table &t) {
            t.field(QStringLiteral("ZONACLIMA")).setString(QLatin1String(c.zona));
            // Every month has a different temperature, so a value copied from the wrong month
            // cannot pass for the right one.
            const std::pair<const char *, double> mesi[] = {{"OTT", 3.5}, {"NOV", 2.5}, {"DIC", 1.5}, {"MAR", 4}, {"APR", 5}};
            for (const auto &[mese, valore] : mesi)
                t.field(QStringLiteral("GLASER_TEMPEXT_") + QLatin1String(mese)).setDouble(valore);
        });
        AggiornaPraticaVersione203(cartella);
        EXPECT_EQ(Valori(kDati, QStringLiteral("GLASER_TEMPEXT_MM1")), QStringList{QLatin1String(c.primo)});
        EXPECT_EQ(Valori(kDati, QStringLiteral("GLASER_TEMPEXT_MM2")), QStringList{QLatin1String(c.ultimo)});
        // The flag is written as False in every case, even when no climate zone is set and the two
        // temperatures stay null.
        EXPECT_EQ(Valori(kDati, QStringLiteral("T_MEZZIMESI_CALCOLATE")), QStringList{"False"});
    }
}

} // namespace
