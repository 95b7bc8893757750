/*
 * Checks the solar gains of heated zones, unheated spaces and sunspaces, and the solar areas by
 * orientation. Elements belong to a room through IDVANO and the room to its zone through PADRE, so
 * a routine started on a zone has to find its elements through the rooms. The fixture shares one
 * StatoCalcolo with a January-only season and a one-record climate station. Tests add elements,
 * put TabZone on the zone or space to compute and then call the routine, because the position of
 * that cursor selects what is calculated. Expected values come from hand calculation or from the
 * library's own irradiance routine.
 */
#include "calc/engine/zones/apporti_solari_zona.h"

#include "calc/engine/pass/finestra_progetto.h"
#include "calc/routines/climate/irradianza_superficie.h"
#include "calc/routines/windows/leggi_valore_mensile_orientamento.h"
#include "../progetto_motore.h"
#include "project/schema/archivi.h"

namespace {

// A January of 31 days at latitude 45°: 3 MJ/m² of beam and 2 of diffuse irradiation a day on
// the horizontal.
class ApportiSolari : public ProgettoMotore {
protected:
    void SetUp() override
    {
        ProgettoMotore::SetUp();
        // Emptied so that only the elements and structures a test adds itself can contribute.
        for (const char *t : {"ELEMENTI", "ELEMENTINON_RISC", "INFISSI", "INFISSINON_RISC", "STRUTTUREV", "STRUTTUREH"})
            database->emptyTable(QLatin1String(t));
        Imposta(dati(), {{"LATITUDINEGRADI", 45}, {"LATITUDINEPRIMI", 0}, {"RIFLETTANZACIRCOSTANTE", 0.2}});
        archivio = std::make_unique<QTemporaryDir>();
        schema::CreaTabellaDATISTAZIONI(archivio->path());
        stazione.setDatabase(db::Database::openFolder(archivio->path()));
        stazione.setTableName(QStringLiteral("DATISTAZIONI"));
        stazione.open();
        Aggiungi(stazione, {{"IRRADIAMENTOORIZDIRGEN", 3}, {"IRRADIAMENTOORIZDIFGEN", 2}});
        stato = std::make_unique<StatoCalcolo>(pratica, finestra);
        StatoCalcolo &s = *stato;
        s.TabDATI = &dati();
        s.TabStazione = &stazione;
        // Three of these cursors read EDIFICIO. Each has its own position, so a search for rooms
        // or bordering spaces need not move TabZone off the current zone.
        for (auto [t, nome] : {std::pair{&s.TabZone, "EDIFICIO"}, {&s.TabEdificioA, "EDIFICIO"}, {&s.TabEdificioC, "EDIFICIO"},
                               {&s.TabElementi, "ELEMENTI"}, {&s.TabElementiNonRisc, "ELEMENTINON_RISC"},
                               {&s.TabInfissi, "INFISSI"}, {&s.TabInfissiNonRisc, "INFISSINON_RISC"},
                               {&s.TabStruttureV, "STRUTTUREV"}, {&s.TabStruttureH, "STRUTTUREH"}}) {
            t->setDatabase(database);
            t->setTableName(QLatin1String(nome));
            t->open();
        }
        // The season is a single month, so January's results are found at index 0 of the seasonal
        // arrays.
        s.MesiH[0] = QStringLiteral("GEN");
        s.GiorniH[0] = s.GiorniMeseH[0] = 31;
        s.NumMesiH = 1;
        s.PrimoMeseH = 1;
        zona = Aggiungi(s.TabZone, {{"TIPO", 1}, {"DESCRIZIONEBREVE", "Zona"}});
        vano = Aggiungi(s.TabZone, {{"TIPO", 2}, {"PADRE", zona}, {"DESCRIZIONEBREVE", "Vano"}});
    }

    ApportiSolariStagione Zona(const QString &suffisso = {})
    {
        // The suffix selects the pass and stays in the state after the call; the default argument
        // sets it back to empty. The zone is located again because adding records or an earlier
        // calculation may have moved the cursor.
        stato->SuffissoCampi = suffisso;
        EXPECT_TRUE(stato->TabZone.locate(QStringLiteral("IDUNICO"), zona));
        return CalcolaApportiSolariZona(*stato, false);
    }

    // Irradiation of a plane in January from the library's irradiance routine.
    double Irradiazione(double inclinazione, double azimut)
    {
        Piano p;
        p.inclinazione = inclinazione;
        p.azimut = azimut;
        // Must equal the RIFLETTANZACIRCOSTANTE written in SetUp, or the expected irradiation
        // would be that of other surroundings. The result is a daily value: the tests multiply it
        // by 31 for the month's total.
        p.riflettanza = 0.2;
        Mensili r{};
        GiorniMensili g{31};
        CalcolaIrradianzaSuperficie(r, MesiCalendario(), g, g, 1, p, dati(), stazione, false, false);
        return r[0];
    }

    FinestraSenzaVideo finestra;
    // Members are destroyed in reverse order: first stato, which points to stazione, then the
    // table, and only then the temporary folder that holds its data.
    std::unique_ptr<QTemporaryDir> archivio;
    db::Table stazione;
    std::unique_ptr<StatoCalcolo> stato;
    qint64 zona = 0, vano = 0;
};

TEST_F(ApportiSolari, IlTettoContaSempreComeOrizzontale)
{
    // The element is a roof marked Sud; the orientation must have no effect on its 10 · 5 · 31 =
    // 1550 MJ.
    Aggiungi(stato->TabElementi, {{"IDVANO", vano}, {"TIPO", 4}, {"ORIENTAMENTO", "Sud"}, {"TILT", 0},
                                  {"AREAEFFETTIVASOLEGGIATA", 10}});
    const ApportiSolariStagione a = Zona();
    // A horizontal plane takes the whole beam and diffuse irradiation: 10 m² · 5 MJ/m² · 31 days.
    EXPECT_NEAR(a.opachi[0], 10 * 5 * 31, 1e-6);
    EXPECT_EQ(a.vetrati[0], 0);
    // The seasonal total counts glazed gains only, so it stays 0 beside 1550 MJ of opaque ones.
    EXPECT_EQ(a.totaleStagione, 0);
}

TEST_F(ApportiSolari, TendaggiSoloANordNelPassaggioDiRiferimento)
{
    const Valori finestra{{"IDVANO", vano}, {"TIPO", 5}, {"TILT", 90}, {"AREAEFFETTIVASOLEGGIATA", 2},
                          {"FATTORETENDAGGI", 0.5}, {"TRASMISSIONESOLARETOTALE", 0.6}};
    Valori nord = finestra, sud = finestra;
    nord.emplace_back("ORIENTAMENTO", "Nord");
    sud.emplace_back("ORIENTAMENTO", "Sud");
    const qint64 n = Aggiungi(stato->TabElementi, nord);
    const double reale = Zona().vetrati[0];
    EXPECT_GT(reale, 0);
    EXPECT_NEAR(Zona(QStringLiteral("_2015")).vetrati[0], reale, 1e-9);  // the north keeps fd

    // The north window has to go: its gains are the same in both passes and would hide the ratio
    // fd expected for the south.
    ASSERT_TRUE(stato->TabElementi.locate(QStringLiteral("IDUNICO"), n));
    stato->TabElementi.remove();
    Aggiungi(stato->TabElementi, sud);
    const double fw = LeggiValoreMensileOrientamento(QStringLiteral("SUD"), 1);
    // The curtains act on the share fw of the radiation only. With fw = 0.8, for instance, fd =
    // 0.2 + 0.8 · 0.5 = 0.6.
    const double fd = (1 - fw) + fw * 0.5;
    // With fw = 0 the factor would be 1, and the comparison below would hold even if the curtains
    // were ignored.
    ASSERT_LT(fd, 1);
    const ApportiSolariStagione r = Zona(), rif = Zona(QStringLiteral("_2015"));
    EXPECT_NEAR(rif.vetrati[0] * fd, r.vetrati[0], 1e-9);
    EXPECT_NEAR(rif.totaleStagione, rif.vetrati[0], 1e-9);
}

TEST_F(ApportiSolari, FinestraVersoUnaSerraSolare)
{
    const qint64 serra = Aggiungi(stato->TabZone,
                                  {{"TIPO", 9}, {"ZONANONRISCALDATA", true}, {"SOMMATORIA_TRASMITTANZE_AREE_N", 10},
                                   {"APPORTISOLARI_ZONE_NONRSC_GEN", 50}, {"APPORTISOLARI_W_ZONE_NONRSC_GEN", 100},
                                   {"DISPINFRAROSSA_ZONE_NONRSC_GEN", 40}});
    Aggiungi(stato->TabInfissi, {{"CODICE", "INF1"}, {"CONDUTTIVITATERMICA", 2}});
    Aggiungi(stato->TabElementi, {{"IDVANO", vano}, {"TIPO", 5}, {"PARETEINTERNA", true}, {"CONFINE", serra},
                                  {"CODICESTRUTTURA", "INF1"}, {"DIMENSIONE", 2.5}});
    const ApportiSolariStagione a = Zona();
    // U·A = 5 W/K of the 10 towards the heated side: half of the solar heat and of the sky flow;
    // the whole direct gain of the sunspace.
    EXPECT_NEAR(a.vetrati[0], 100, 1e-9);
    // The dividing element is a window, yet the solar heat collected by the space counts as
    // opaque: 50 · 5/10 = 25. Only the space's direct gain of 100 goes to the glazed part.
    EXPECT_NEAR(a.opachi[0], 25, 1e-9);
    Mensili flusso{};
    // A start value of 1 tells adding from overwriting: 1 + 40 · 5/10 = 21. A caller that wants
    // the flow alone must pass zeros.
    flusso[0] = 1;
    CalcolaFlussoCieloNonRisc(flusso, MesiCalendario(), *stato, {});
    EXPECT_NEAR(flusso[0], 21, 1e-9);  // added to what was there
}

TEST_F(ApportiSolari, SerraSolareApportiDirettiEIndiretti)
{
    const qint64 serra = Aggiungi(stato->TabZone, {{"TIPO", 9}, {"ZONANONRISCALDATA", true}, {"SERRASOLARE", true},
                                                   {"COEFFICIENTEHUI", 30}, {"COEFFICIENTEHUE", 10}});
    // glass 80 % of the window's area (FF 0.2): the share the window calculation writes
    Aggiungi(stato->TabInfissiNonRisc, {{"CODICE", "S1"}, {"TRASMISSIONESOLARETOTALE", 0.6}, {"FATTORETELAIO", 0.8}});
    db::Table &e = stato->TabElementiNonRisc;
    // The glazed front, 4 × 2.5 m with U 3; a partition wall 3 × 2.5 m with U 1 and α 0.6; a
    // partition window 1 × 2 m with U 2.
    Aggiungi(e, {{"IDVANO", serra}, {"TIPO", 5}, {"ORIENTAMENTO", "Sud"}, {"TILT", 90}, {"CODICESTRUTTURA", "S1"},
                 {"DIMENSIONE", 4}, {"ALTEZZA", 2.5}, {"TRASMITTANZALINEICA", 3}, {"AREAEFFETTIVASOLEGGIATA", 8}});
    Aggiungi(e, {{"IDVANO", serra}, {"TIPO", 3}, {"PARETEINTERNA", true}, {"DIVISORIOSERRA", true},
                 {"ORIENTAMENTO", "Sud"}, {"TILT", 90}, {"DIMENSIONE", 3}, {"ALTEZZA", 2.5},
                 {"TRASMITTANZALINEICA", 1}, {"COEFFICIENTEASSORBIMENTOSOLARE", 0.6}});
    Aggiungi(e, {{"IDVANO", serra}, {"TIPO", 5}, {"PARETEINTERNA", true}, {"DIVISORIOSERRA", true},
                 {"ORIENTAMENTO", "Sud"}, {"TILT", 90}, {"CODICESTRUTTURA", "S1"}, {"DIMENSIONE", 1}, {"ALTEZZA", 2},
                 {"TRASMITTANZALINEICA", 2}});
    ASSERT_TRUE(stato->TabZone.locate(QStringLiteral("IDUNICO"), serra));
    // Both calls work on the sunspace located above and both contribute to the stored gains: the
    // field checked at the end holds the share of this total plus the indirect gains.
    const double totale = CalcolaApportiSolariZonaNonRiscaldata(*stato);
    CalcolaApportiSerraSolare(*stato);

    const double i = Irradiazione(90, 0);
    const double fe = 0.9;  // no exposure table: the archive's default
    EXPECT_NEAR(totale, fe * 8 * i * 31, 1e-6);
    // hpe adds U·A of the front, the partition wall and the partition window: 30 + 7.5 + 4 = 41.5
    // W/K. hp is the partition wall alone, so the indirect gains come to 0.6 · 41.5 = 24.9 times
    // i.
    const double hpe = 3 * 10 + 1 * 7.5 + 2 * 2, hp = 7.5;
    const double indiretti = 0.6 * 7.5 * (hpe / hp) * i;
    const double tau = 0.6 * 0.8;
    // The sun crosses two glazings of type S1, the front and the partition window, each passing
    // 0.6 · 0.8 = 0.48. For the window's 2 m² that makes 0.48 · 2 · 0.48 = 0.4608 times i.
    const double diretti = 1 * 0.8 * 0.6 * 2 * tau * i;
    // Rereads the table, so that the checks see the stored fields and not values this cursor held
    // from before the calculation.
    stato->TabZone.refresh();
    ASSERT_TRUE(stato->TabZone.locate(QStringLiteral("IDUNICO"), serra));
    // b = 10/40: three quarters of the space's gains reach the zones.
    EXPECT_NEAR(stato->TabZone.field("APPORTISOLARI_ZONE_NONRSC_GEN").asDouble(), 0.75 * totale + indiretti, 0.01);
    EXPECT_NEAR(stato->TabZone.field("APPORTISOLARI_W_ZONE_NONRSC_GEN").asDouble(), diretti, 0.01);
}

TEST(MeseDellaStagione, DopoDicembreRicomincia)
{
    EXPECT_EQ(MeseDellaStagione(1, 10), 10);
    // Both arguments count from 1: the position in the season, then the calendar month it starts
    // with. 4 + 10 − 1 = 13 goes past December and becomes 1.
    EXPECT_EQ(MeseDellaStagione(4, 10), 1);
    EXPECT_EQ(MeseDellaStagione(12, 1), 12);
}

} // namespace

namespace {

TEST_F(ApportiSolari, AreeSolariPerOrientamento)
{
    Aggiungi(stato->TabElementi, {{"IDVANO", vano}, {"TIPO", 4}, {"ORIENTAMENTO", "Nord"}, {"AREAEFFETTIVASOLEGGIATA", 10}});
    Aggiungi(stato->TabElementi, {{"IDVANO", vano}, {"TIPO", 3}, {"ORIENTAMENTO", "Sud Est"}, {"AREAEFFETTIVASOLEGGIATA", 4}});
    Aggiungi(stato->TabElementi, {{"IDVANO", vano}, {"TIPO", 5}, {"ORIENTAMENTO", "Nord"}, {"AREAEFFETTIVASOLEGGIATA", 2}});
    Aggiungi(stato->TabElementi, {{"IDVANO", vano}, {"TIPO", 3}, {"ORIENTAMENTO", "Parete Interna"}, {"AREAEFFETTIVASOLEGGIATA", 9}});
    const qint64 spazio = Aggiungi(stato->TabZone, {{"TIPO", 9}, {"ZONANONRISCALDATA", true},
                                                    {"SOMMATORIA_TRASMITTANZE_AREE_N", 4}, {"APPORTISOLARI_ZONE_NONRSC_MAR", 80}});
    Aggiungi(stato->TabStruttureV, {{"CODICE", "PV1"}, {"TRASMITTANZA", 0.5}});
    // This wall passes U·A = 0.5 · 2 · 2 = 2 W/K of the space's 4, so the zone receives half of
    // the 80 stored for March.
    Aggiungi(stato->TabElementi, {{"IDVANO", vano}, {"TIPO", 3}, {"PARETEINTERNA", true}, {"CONFINE", spazio},
                                  {"CODICESTRUTTURA", "PV1"}, {"DIMENSIONE", 2}, {"ALTEZZA", 2}});
    ASSERT_TRUE(stato->TabZone.locate(QStringLiteral("IDUNICO"), zona));
    NomiMesi mesi = MesiCalendario();
    // Only this local copy of the names is rotated. Its first name must agree with the start month
    // 3 passed below; index 0 of the results is then March and index 1 April.
    std::rotate(mesi.begin(), mesi.begin() + 2, mesi.end());  // from March
    const AreeSolariZona a = CalcolaAreeSolariOrientamento(*stato, mesi, 3, 12, {});
    EXPECT_DOUBLE_EQ(a.opache[0][8], 10);  // the roof is horizontal
    EXPECT_DOUBLE_EQ(a.opache[0][5], 4);
    EXPECT_DOUBLE_EQ(a.vetrate[0][0], 2 * 0.9);  // the archive's default exposure factor
    // Column 9 collects gains from unheated spaces and not an area by orientation: 0.5 · 4 / 4 ·
    // 80 = 40. April has no stored gains, hence the 0 below.
    EXPECT_DOUBLE_EQ(a.opache[0][9], 0.5 * 4 / 4 * 80);
    EXPECT_DOUBLE_EQ(a.opache[1][9], 0);
}

// One pass walks zone after zone on one state: each zone gets its own rooms' elements only,
// and an internal wall towards a heated room brings no unheated space's gains.
TEST_F(ApportiSolari, OgniZonaDelPassaggioContaISuoiElementi)
{
    const qint64 zona2 = Aggiungi(stato->TabZone, {{"TIPO", 1}, {"DESCRIZIONEBREVE", "Zona 2"}});
    const qint64 vano2 = Aggiungi(stato->TabZone, {{"TIPO", 2}, {"PADRE", zona2}, {"DESCRIZIONEBREVE", "Vano 2"}});
    Aggiungi(stato->TabElementi, {{"IDVANO", vano}, {"TIPO", 3}, {"ORIENTAMENTO", "Sud"}, {"AREAEFFETTIVASOLEGGIATA", 4}});
    Aggiungi(stato->TabElementi, {{"IDVANO", vano2}, {"TIPO", 3}, {"ORIENTAMENTO", "Sud"}, {"AREAEFFETTIVASOLEGGIATA", 7}});
    Aggiungi(stato->TabStruttureV, {{"CODICE", "PV1"}, {"TRASMITTANZA", 0.5}});
    // Each room borders the other. Both are heated, so these walls must leave column 9 at 0
    // although they are internal and have a structure with a U-value.
    for (const qint64 v : {vano, vano2})
        Aggiungi(stato->TabElementi, {{"IDVANO", v}, {"TIPO", 3}, {"PARETEINTERNA", true}, {"CONFINE", v == vano ? vano2 : vano},
                                      {"CODICESTRUTTURA", "PV1"}, {"DIMENSIONE", 2}, {"ALTEZZA", 2}});
    NomiMesi mesi = MesiCalendario();
    // The first zone comes round again after the second: sums carried over from an earlier call
    // would show up as more than 4.
    for (const auto &[z, area] : {std::pair{zona, 4.0}, {zona2, 7.0}, {zona, 4.0}}) {
        ASSERT_TRUE(stato->TabZone.locate(QStringLiteral("IDUNICO"), z));
        const AreeSolariZona a = CalcolaAreeSolariOrientamento(*stato, mesi, 1, 12, {});
        EXPECT_DOUBLE_EQ(a.opache[0][4], area);
        EXPECT_DOUBLE_EQ(a.opache[0][9], 0);
    }
}

} // namespace
