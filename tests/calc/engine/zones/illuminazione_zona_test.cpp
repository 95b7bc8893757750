#include "calc/engine/zones/illuminazione_zona.h"

#include "../passo_impianto.h"

namespace {

using Illuminazione = PassoImpianto;

TEST_F(Illuminazione, RigheDellaZonaEDellEdificio)
{
    // 100 kWh indoor and 40 kWh outdoor in January, twice as much in July.
    const qint64 zona = Zona({{"CATEGORIAZONA", "E3"}});
    StatoCalcolo &s = *stato;
    s.Zona.QLintEl[0] = 100;
    s.Zona.QLestEl[0] = 40;
    s.Zona.QLintEl[6] = 200;
    s.Zona.QLestEl[6] = 80;
    ScriviIlluminazioneTotale(s, false);
    ScriviEnergiaPrimariaIlluminazioneNren(s);
    ScriviEnergiaPrimariaIlluminazioneRen(s);
    ScriviEnergiaPrimariaIlluminazioneTot(s);
    db::Table &l = *s.RisultatiL;
    struct Riga {
        int ordine;
        qint64 id;
        double gennaio;
        const char *simbolo, *unita;
    } righe[] = {{3, zona, 140, "QL,el", "kWh,el"},      {8, zona, 140, "QL,el,res", "kWh,el"},
                 {4, zona, 195, "Ep,L,nren", "kWh"},     {5, zona, 47, "Ep,L,ren", "kWh"},
                 {6, zona, 242, "Ep,L,tot", "kWh"},      {3, -2, 140, "QL,el", "kWh,el"}};
    for (const Riga &r : righe) {
        ASSERT_TRUE(Trova(l, r.id, r.ordine, -1)) << r.ordine;
        EXPECT_EQ(l.field("TIPOCALCOLO").asString(), r.simbolo);
        EXPECT_EQ(l.field("UNITAMISURA").asString(), r.unita);
        EXPECT_EQ(l.field("NOMEMESE1").asString(), "GEN");
        EXPECT_EQ(l.field("MESIRISCALDAMENTO").asInteger(), 12);
        EXPECT_NEAR(Mesi(l, r.id, r.ordine, -1)[0], r.gennaio, 1e-9) << r.ordine;
        EXPECT_NEAR(Totale(l, r.id, r.ordine, -1), 3 * r.gennaio, 1e-9) << r.ordine;
    }

    // A second zone adds to the building's row and keeps its own rows.
    const qint64 altra = Zona({{"CATEGORIAZONA", "E3"}});
    s.Zona.QLintEl = Mensili{};
    s.Zona.QLestEl = Mensili{};
    s.Zona.QLintEl[1] = 10;
    ScriviIlluminazioneTotale(s, false);
    EXPECT_NEAR(Mesi(l, -2, 3, -1)[1], 10, 1e-9);
    EXPECT_NEAR(Totale(l, -2, 3, -1), 430, 1e-9);
    EXPECT_NEAR(Totale(l, altra, 8, -1), 10, 1e-9);
    EXPECT_NEAR(Totale(l, zona, 8, -1), 420, 1e-9);
}

TEST_F(Illuminazione, EsternaSuiGiorniDelCalendario)
{
    // 0.5 kW for 4200 h a year; 2100 h with flux reduction. "E1 (1)" has none.
    struct Caso {
        const char *categoria;
        bool riduzione;
        double annua;
    } casi[] = {{"E3", false, 2100}, {"E3", true, 1050}, {"E1 (1)", false, 0}, {"E1 (2)", true, 0}};
    for (const Caso &c : casi) {
        const qint64 zona = Zona({{"CATEGORIAZONA", c.categoria}, {"POTENZAAPPARECCHIEXT_ILL", 0.5},
                                  {"RIDUZIONEFLUSSO_ILL", c.riduzione}});
        CalcolaIlluminazioneEsterna(*stato);
        const Mensili m = Mesi(*stato->RisultatiL, zona, 2, -1);
        EXPECT_NEAR(m[0], c.annua / 365 * 31, 0.005) << c.categoria;
        EXPECT_NEAR(m[1], c.annua / 365 * 28, 0.005);
        EXPECT_NEAR(m[2], c.annua / 365 * 31, 0.005);
        EXPECT_NEAR(Totale(*stato->RisultatiL, zona, 2, -1), c.annua, 0.05);
    }
}

TEST_F(Illuminazione, SpazioNonRiscaldatoSenzaRigheDiEdificio)
{
    // The unheated space's indoor lighting goes to its own rows only, however the outdoor array
    // was left; a zone of category "E1 (1)" has no lighting at all.
    stato->TabZone.setFilter(QStringLiteral("TIPO=9"));
    const qint64 spazio = Aggiungi(stato->TabZone, {{"TIPO", 9}, {"CATEGORIAZONA", "E1 (1)"},
                                                    {"ZONANONRISCALDATA", true}, {"ILLUMAZIONEZONENONRSC", true}});
    ASSERT_TRUE(stato->TabZone.locate(QStringLiteral("IDUNICO"), spazio));
    stato->Zona.QLintEl.fill(7);
    CalcolaIlluminazioneZonaNonRiscaldata(*stato);
    db::Table &l = *stato->RisultatiL;
    for (int ordine : {1, 3, 4, 5, 6}) {
        ASSERT_TRUE(Trova(l, spazio, ordine, -1)) << ordine;
        EXPECT_EQ(Mesi(l, spazio, ordine, -1), Mensili{}) << ordine;
    }
    for (int ordine : {2, 8})
        EXPECT_FALSE(Trova(l, spazio, ordine, -1)) << ordine;
    EXPECT_FALSE(Trova(l, -2, 3, -1));

    // With indoor lighting left in the array by a flagged space, row 3 is its indoor lighting.
    stato->Zona.QLintEl.fill(5);
    ScriviIlluminazioneTotale(*stato, true);
    EXPECT_NEAR(Totale(l, spazio, 3, -1), 60, 1e-9);
    EXPECT_FALSE(Trova(l, -2, 3, -1));

    // A flagged space of 50 m² is its own room: 100 W over 3000 + 2000 h without daylight
    // access, and 6 kWh/m² of controls, spread over the hours of the year. The loop over the
    // spaces stays on it.
    const qint64 magazzino = Aggiungi(stato->TabZone, {{"TIPO", 9}, {"CATEGORIAZONA", "E3"}, {"SUPERFICIENETTA", 50},
                                                       {"ZONANONRISCALDATA", true}, {"ILLUMAZIONEZONENONRSC", true}});
    Aggiungi(stato->TabIlluminazione, {{"IDVANO", magazzino}, {"POTENZAAPPARECCHI", 100}, {"FATTOREMANUTENZIONE", 1}});
    ASSERT_TRUE(stato->TabZone.locate(QStringLiteral("IDUNICO"), magazzino));
    CalcolaIlluminazioneZonaNonRiscaldata(*stato);
    EXPECT_EQ(stato->TabZone.field("IDUNICO").asInteger(), magazzino);
    const double annua = 100 * 5000 / 1000.0 + 6 * 50;
    EXPECT_NEAR(Mesi(l, magazzino, 1, -1)[0], annua * 31 * 24 / 8760, 0.005);
    EXPECT_NEAR(Mesi(l, magazzino, 4, -1)[1], 1.95 * annua * 28 * 24 / 8760, 0.005);
    EXPECT_NEAR(Totale(l, magazzino, 3, -1), annua * 365 * 24 / 8760, 0.05);
}

} // namespace
