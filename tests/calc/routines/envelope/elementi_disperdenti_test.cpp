// Recalculation of the heat-loss elements of a whole project: a seeded two-zone house whose
// sums are checked against hand values and against the element rows, the passes of the
// calculation command, the project window's cursors, and the sample house.

#include "../elementi_disperdenti_fixture.h"

#include "calc/routines/base/archivi_calcolo.h"
#include "calc/routines/envelope/calcola_elementi_disperdenti.h"
#include "calc/routines/envelope/capacita_termica_tabellare.h"
#include "calc/routines/ventilation/ventilazione_zona.h"
#include "common/calculation_progress.h"

#include <QDate>
#include <QFileInfo>

#include <cmath>
#include <map>

namespace {

// Month endings of field names such as GLASER_TEMPEXT_GEN and DISP_TRASMISSIONE_DIC. They are in
// calendar order, and the seeded outdoor temperatures follow their index.
const char *const kMesi[] = {"GEN", "FEB", "MAR", "APR", "MAG", "GIU", "LUG", "AGO", "SET", "OTT", "NOV", "DIC"};
// The kind of gains is stored in the zone as this very text, so the spelling, superscript
// included, is part of the data.
const QString kFino120 = QStringLiteral(u"Abitazioni fino a 120m²");
const QString kOltre120 = QStringLiteral(u"Abitazioni oltre 120m²");

// Records what the calculation shows in the shared progress window while it lives.
class ProgressoRegistrato {
public:
    // Installing a creator returns the one in force, which is kept for the destructor. Any open
    // progress window is then closed, so that the next one shown comes from the creator installed
    // here.
    ProgressoRegistrato()
        : precedente_(ImpostaCreatoreProgressBar([this] { return std::make_unique<Finestra>(*this); }))
    {
        ChiudiProgressBar();
    }
    ~ProgressoRegistrato()
    {
        // The window holds a reference to this object, so it has to be closed before the object
        // goes and before the former creator is put back.
        ChiudiProgressBar();
        ImpostaCreatoreProgressBar(std::move(precedente_));
    }
    // The texts pile up over all the calculations run while the recorder lives, so the last entry
    // belongs to the latest run.
    QStringList righe, lavori;

private:
    class Finestra : public ProgressoCalcolo {
    public:
        explicit Finestra(ProgressoRegistrato &r) : r_(r) {}
        // Showing the window clears the current job text but not the recorded lists.
        void mostra() override { lavoro_.clear(); }
        void impostaLavoro(const QString &testo) override { r_.lavori << (lavoro_ = testo); }
        QString lavoro() const override { return lavoro_; }
        // The two numbers are dropped because the text already carries the count, as in "Elemento
        // 7 di 7".
        void impostaPasso(const QString &riga, int, int) override { r_.righe << riga; }
        void elaboraMessaggi() override {}

    private:
        ProgressoRegistrato &r_;
        QString lavoro_;
    };
    CreatoreProgressBar precedente_;
};

//   building ─ zone A (20 °C, natural, 100 m²) ─ A1 80 m² × 3 m: north wall, window, roof, bridge
//            │                                 └ A2 20 m² × 3 m: internal wall to the unheated space
//            ├ zone B (20 °C, mechanical, E5)   ─ B1 30 m² × 2.7 m, B2 20 m² × 2.7 m: one wall each
//            └ unheated space (standard btr "3")
class DueZoneTest : public PraticaNuovaTest {
protected:
    void SetUp() override
    {
        PraticaNuovaTest::SetUp();
        // The outdoor temperature of -5 °C gives the 25 K difference to zones at 20 °C that many
        // expected values below rest on.
        Modifica("DATI", 0, {{"TEMPERATURA", -5.0}, {"ADDUTTANZAEXTSTRUTTURE", 25.0}, {"ADDUTTANZAINTSTRUTTURE", 7.7},
                             {"ADDUTTANZAINTASCENDENTE", 10.0}, {"ADDUTTANZAINTDISCENDENTE", 5.9}, {"ZONACLIMA", "E"},
                             {"DATAAPPLICAZIONE", QDate(2012, 5, 1)}, {"LATITUDINEGRADI", 45}, {"LATITUDINEPRIMI", 0},
                             {"ALTITUDINE", 100}, {"SV_AUTOMATICO", true}, {"TIPOVALUTAZIONECM", 1},
                             {"SUPERFICIESOLOESTERNO", false}, {"UNICAZONAAPPORTIINTERNI", false},
                             {"PROTEZIONEVENTO", "Posizione protetta"}, {"PERMEABILITAALVENTO", "Media"}});
        // The months get 1 to 12 °C, all different, so a loss stored under the wrong month cannot
        // go unnoticed. The field name is a temporary, which lives until the call has returned.
        for (int m = 0; m < 12; ++m)
            Modifica("DATI", 0, {{(QByteArray("GLASER_TEMPEXT_") + kMesi[m]).constData(), m + 1.0}});

        const qint64 radice = Radice();
        // Zones come before rooms and rooms before elements, because each row stores the key of
        // its parent. The 150 m³/h here is the minimum outdoor air used in the ventilation
        // figures.
        zonaA = Riga("EDIFICIO", {{"TIPO", 1}, {"PADRE", radice}, {"ORDINE", 1}, {"DESCRIZIONEBREVE", "Zona A"},
                                  {"TEMPERATURAINTERNA", 20.0}, {"ADDUTTANZAINTDISCENDENTE", 5.9},
                                  {"TIPOLOGIAAPPORTI", kFino120}, {"CATEGORIAZONA", "E1 (1)"}, {"TIPOVENTILAZIONE", "1"},
                                  {"VENTILAZIONE_QVE_EXT", 150.0}, {"VENTILAZIONEFVET", 0.6}, {"TASSORICAMBIOARIA", 0.0}});
        zonaB = Riga("EDIFICIO", {{"TIPO", 1}, {"PADRE", radice}, {"ORDINE", 2}, {"DESCRIZIONEBREVE", "Zona B"},
                                  {"TEMPERATURAINTERNA", 20.0}, {"ADDUTTANZAINTDISCENDENTE", 5.9},
                                  {"TIPOLOGIAAPPORTI", "Altri edifici (classificazione DPR 412/93)"},
                                  {"CATEGORIAZONA", "E5"}, {"TIPOVENTILAZIONE", "2"}, {"VENTILAZIONE_QVE_SUP", 100.0},
                                  {"VENTILAZIONE_QVE_EXT", 100.0}, {"VENT_TIPOFLUSSO", "3"}, {"VENTILAZIONE_FCVE", 1.0}});
        // Code "3" stands for a factor of 0.6 in the standard table, and evaluation kind 2 makes
        // the calculation use it.
        nonRiscaldata = Riga("EDIFICIO", {{"TIPO", 9}, {"PADRE", radice}, {"ORDINE", 3}, {"ZONANONRISCALDATA", true},
                                          {"TIPOVALUTAZIONE", 2}, {"FATTOREBTRX", "3"}});
        // No volume is stored, so the calculation must supply it: 240 and 60 m³ in zone A, 81 and
        // 54 m³ in zone B.
        a1 = Vano(zonaA, 1, 80, 3.0);
        a2 = Vano(zonaA, 2, 20, 3.0);
        b1 = Vano(zonaB, 1, 30, 2.7);
        b2 = Vano(zonaB, 2, 20, 2.7);

        // The structures carry their thermal values directly and are marked as not calculated, as
        // no layers are seeded. Thickness is in millimetres and enters the footprint sums in
        // metres, 300 as 0.3.
        Riga("STRUTTUREV", {{"CODICE", "PAR.EST"}, {"STRUTTURACALCOLATA", false}, {"RESISTENZA", 2.0},
                            {"SPESSORE", 300}, {"MASSASUPERFICIALE", 300.0}, {"TRASMITTANZA", 0.5}, {"ADDUTTANZAINTERNA", 7.7}, {"ADDUTTANZAESTERNA", 25.0}});
        Riga("STRUTTUREV", {{"CODICE", "PAR.INT"}, {"STRUTTURACALCOLATA", false}, {"RESISTENZA", 1.0},
                            {"SPESSORE", 100}, {"MASSASUPERFICIALE", 150.0}, {"TRASMITTANZA", 1.0}, {"ADDUTTANZAINTERNA", 7.7}, {"ADDUTTANZAESTERNA", 7.7}});
        Riga("STRUTTUREV", {{"CODICE", "PAR.B"}, {"STRUTTURACALCOLATA", false}, {"RESISTENZA", 3.0},
                            {"SPESSORE", 400}, {"MASSASUPERFICIALE", 300.0}, {"TRASMITTANZA", 0.3}, {"ADDUTTANZAINTERNA", 7.7}, {"ADDUTTANZAESTERNA", 25.0}});
        Riga("STRUTTUREH", {{"CODICE", "COP"}, {"STRUTTURACALCOLATA", false}, {"RESISTENZA", 2.5},
                            {"SPESSORE", 250}, {"MASSASUPERFICIALE", 350.0}, {"TRASMITTANZA", 0.4}, {"ADDUTTANZAINTERNA", 10.0}, {"ADDUTTANZAESTERNA", 25.0}});
        // The frame size is in millimetres, while the element below gives the same window in
        // metres, 1.2 by 1.4, which makes 1.68 m².
        Riga("INFISSI", {{"CODICE", "INF.1"}, {"INFISSOCALCOLATO", false}, {"TIPOCALCOLOTELAIO", 3},
                         {"CONDUTTIVITATERMICA", 2.0}, {"ALTEZZAINFISSO", 1400}, {"LARGHEZZAINFISSO", 1200}});
        Riga("PONTITERMICI", {{"CODICE", "PT.001"}, {"FORMULAPTDESC", "Angolo"}, {"COEFFICIENTELINEICO", 0.8},
                              {"MISURAINTERNA1", 1.0}, {"MISURAINTERNA2", 1.0}});

        parete = Elemento(a1, 1, 3, "PAR.EST", {{"DIMENSIONE", 10.0}, {"ALTEZZA", 3.0}, {"ORIENTAMENTO", "Nord"}});
        finestra = Elemento(a1, 2, 5, "INF.1", {{"DIMENSIONE", 1.2}, {"ALTEZZA", 1.4}, {"ORIENTAMENTO", "Nord"}});
        copertura = Elemento(a1, 3, 4, "COP", {{"DIMENSIONE", 80.0}, {"TIPOSOLAIO", "3"}});
        ponte = Elemento(a1, 4, 6, "PT.001", {{"LUNGHEZZAPONTE", 3.0}, {"TRASMITTANZAU1", 0.3}, {"TRASMITTANZAU2", 0.2},
                                              {"ORIENTAMENTO", "Nord"}});
        // This wall borders the unheated space through CONFINE, so it loses heat and counts in the
        // envelope although its orientation says internal.
        interna = Elemento(a2, 1, 3, "PAR.INT", {{"DIMENSIONE", 5.0}, {"ALTEZZA", 3.0}, {"ORIENTAMENTO", "Parete Interna"},
                                                 {"PARETEINTERNA", true}, {"CONFINE", nonRiscaldata}});
        pareteB1 = Elemento(b1, 1, 3, "PAR.B", {{"DIMENSIONE", 6.0}, {"ALTEZZA", 2.7}, {"ORIENTAMENTO", "Sud"}});
        pareteB2 = Elemento(b2, 1, 3, "PAR.B", {{"DIMENSIONE", 4.0}, {"ALTEZZA", 2.7}, {"ORIENTAMENTO", "Est"}});
        // an element whose structure is not in the project keeps its loss in the room sums
        orfano = Elemento(b2, 2, 3, "NON.ESISTE", {{"DIMENSIONE", 1.0}, {"ALTEZZA", 1.0}, {"DISPERSIONETOTALE", 7.0}});

        // Emitter kind 4 has the exponent 1.3, which returns in the expected power of the
        // terminals.
        collegamento = Riga("IMPIANTIPERZONA", {{"IDZONA", zonaA}, {"RSC", true}, {"CALCOLOTERMINALI", true},
                                                {"TIPOEMISSIONE", 4}});
    }

    qint64 Vano(qint64 zona, int ordine, double superficie, double altezza)
    {
        return Riga("EDIFICIO", {{"TIPO", 2}, {"PADRE", zona}, {"ORDINE", ordine}, {"SUPERFICIENETTA", superficie},
                                 {"ALTEZZAMEDIA", altezza}});
    }

    qint64 Elemento(qint64 vano, int ordine, int tipo, const char *codice, ValoriRiga valori)
    {
        // The row is made in two steps, since a list of values cannot be joined to another: first
        // the columns common to all elements, then the caller's own.
        const qint64 id = Riga("ELEMENTI", {{"IDVANO", vano}, {"ORDINE", ordine}, {"TIPO", tipo}, {"CODICESTRUTTURA", codice}});
        Modifica("ELEMENTI", id, valori);
        return id;
    }

    double E(qint64 chiave, const char *campo) { return Leggi("ELEMENTI", chiave, campo); }
    double Z(qint64 chiave, const char *campo) { return Leggi("EDIFICIO", chiave, campo); }
    // DELTATEMPERATURE left on a structure row (one element per structure here)
    double Dt(const char *tabella, const char *codice)
    {
        // The difference is read from the structure, so it belongs to one element only as long as
        // no other shares the code. PAR.B serves two walls and is therefore not asked for. An
        // unknown code gives 0, and a caller that divides by it would get no finite value.
        db::Table t(database, QLatin1String(tabella));
        t.open();
        return t.locate(QStringLiteral("CODICE"), QLatin1String(codice)) ? t.field(QStringLiteral("DELTATEMPERATURE")).asDouble()
                                                                         : 0.0;
    }

    // Every number field of EDIFICIO, by row key.
    std::map<qint64, std::map<QString, double>> Istantanea()
    {
        // Rows are matched by key and fields by name, so two snapshots compare equal whatever
        // order the rows are read in.
        std::map<qint64, std::map<QString, double>> righe;
        db::Table t(database, QStringLiteral("EDIFICIO"));
        t.open();
        for (t.first(); !t.eof(); t.next())
            for (int i = 0; i < t.fieldCount(); ++i) {
                // Integer and text fields are left out; the comparison is about calculated
                // quantities.
                const db::Field f = t.field(i);
                if (f.type() == db::FieldType::Float || f.type() == db::FieldType::BCD)
                    righe[t.field(QStringLiteral("IDUNICO")).asInteger()][f.name()] = f.asDouble();
            }
        return righe;
    }

    // The keys are filled by the setup, and 0 stands for a row not yet made.
    qint64 zonaA = 0, zonaB = 0, nonRiscaldata = 0, a1 = 0, a2 = 0, b1 = 0, b2 = 0;
    qint64 parete = 0, finestra = 0, copertura = 0, ponte = 0, interna = 0, pareteB1 = 0, pareteB2 = 0, orfano = 0;
    qint64 collegamento = 0;
};

TEST_F(DueZoneTest, OneCallFillsRoomZoneAndBuildingSums)
{
    // A single call is enough: the checks below go from elements to rooms, zones and building, and
    // read what that one run stored.
    CalcolaElementiDisperdenti(*pratica, ArchiviCalcoloPratica(*pratica));

    // unheated space: 20 − (20 − θe)·btr with btr 0.6
    EXPECT_DOUBLE_EQ(Z(nonRiscaldata, "TEMPERATURAINTERNA"), 20 - 25 * 0.6);

    // the elements were calculated; the bridge by Ψ = 0.8 − 0.3 − 0.2 over 3 m
    EXPECT_NEAR(E(ponte, "DISPERSIONETOTALE"), 22.5, 1e-9);
    // The losses themselves are not fixed by hand here. It is enough that they are positive,
    // because the sums further down are compared with these same rows.
    for (qint64 e : {parete, finestra, copertura, interna, pareteB1, pareteB2})
        EXPECT_GT(E(e, "DISPERSIONETOTALE"), 0.0) << e;
    // The calculation finds no structure for this element and leaves the seeded 7 in place.
    EXPECT_DOUBLE_EQ(E(orfano, "DISPERSIONETOTALE"), 7.0);

    // rooms
    EXPECT_DOUBLE_EQ(Z(a1, "VOLUMENETTO"), 240.0);
    EXPECT_DOUBLE_EQ(Z(b2, "VOLUMENETTO"), 54.0);
    // The bridge's 22.5 is 0.3 × 3 m × 25 K. The tolerance of half a hundredth allows for the
    // rounding of the stored sum.
    EXPECT_NEAR(Z(a1, "DISPERSIONETRASMISSIONE"),
                E(parete, "DISPERSIONETOTALE") + E(finestra, "DISPERSIONETOTALE") + E(copertura, "DISPERSIONETOTALE") + 22.5,
                0.005);
    EXPECT_NEAR(Z(b2, "DISPERSIONETRASMISSIONE"), E(pareteB2, "DISPERSIONETOTALE") + 7.0, 0.005);
    EXPECT_NEAR(Z(a1, "AREAVETRATA"), 1.68, 1e-12);
    // The bridge is absent from this sum, as it has no share in the infrared loss.
    EXPECT_NEAR(Z(a1, "DISPERSIONETOTINFRAROSSA"),
                E(parete, "DISPERSIONETOTINFRAROSSA") + E(finestra, "DISPERSIONETOTINFRAROSSA")
                    + E(copertura, "DISPERSIONETOTINFRAROSSA"),
                0.005);
    for (int m = 0; m < 12; ++m) {
        const QByteArray campo = QByteArray("DISP_TRASMISSIONE_") + kMesi[m];
        double somma = 0;
        for (qint64 e : {parete, finestra, copertura, ponte})
            somma += E(e, campo.constData());
        EXPECT_NEAR(Z(a1, campo.constData()), somma, 0.005) << kMesi[m];
        // The zone's monthly figure also takes in the internal wall of the second room. Two
        // rounded rooms are added, hence the wider tolerance.
        EXPECT_NEAR(Z(zonaA, campo.constData()), somma + E(interna, campo.constData()), 0.01) << kMesi[m];
    }

    // natural ventilation: 150 m³/h × 0.33333 / 300 m³ × 25 K, shared by volume (stored to the
    // field's decimals)
    EXPECT_NEAR(Z(zonaA, "VENTILAZIONE_COEFFICIENTE"), 4.1666, 1e-9);
    EXPECT_NEAR(Z(a2, "DISPERSIONEVENTILAZIONE"), 250.00, 1e-9);
    EXPECT_NEAR(Z(a1, "DISPERSIONEVENTILAZIONE"), 999.99, 1e-9);
    // mechanical ventilation: the zone's loss shared by the rooms' net volumes
    const double cz = Z(zonaB, "VENTILAZIONE_COEFFICIENTE");
    EXPECT_GT(cz, 0.0);
    EXPECT_NEAR(Z(b1, "DISPERSIONEVENTILAZIONE"), cz * 81.0 / 135.0, 0.005);
    EXPECT_NEAR(Z(b1, "DISPERSIONEVENTILAZIONE") + Z(b2, "DISPERSIONEVENTILAZIONE"), cz, 0.01);
    EXPECT_NEAR(Z(zonaB, "DISPERSIONEVENTILAZIONE"), cz, 0.005);

    // zone A: areas, internal gains, losses, H
    EXPECT_DOUBLE_EQ(Z(zonaA, "SUPERFICIENETTA"), 100.0);
    // The footprint adds each wall's length times its thickness: 100 + 3 + 0.5 = 103.5 m². The
    // wall towards the unheated space is included.
    EXPECT_NEAR(Z(zonaA, "SUPERFICIELORDA"), 100 + 10 * 0.3 + 5 * 0.1, 1e-12);
    EXPECT_NEAR(Z(zonaA, "APPORTIINTERNI"), 445.7, 1e-9);
    // Category E5 gives 8 W for each of the zone's 50 m², 400 W in all.
    EXPECT_NEAR(Z(zonaB, "APPORTIINTERNI"), 8 * 50.0, 1e-9);
    EXPECT_NEAR(Z(zonaA, "DISPTRASMZONENONRSC"), E(interna, "DISPERSIONETOTALE"), 1e-9);
    EXPECT_NEAR(Z(zonaA, "DISPERSIONETRASMISSIONE"), Z(a1, "DISPERSIONETRASMISSIONE") + Z(a2, "DISPERSIONETRASMISSIONE"), 0.01);
    EXPECT_NEAR(Z(zonaA, "DISPERSIONEVENTILAZIONE"), 1249.99, 1e-9);  // 300 × 4.166625
    EXPECT_NEAR(Z(zonaA, "DISPERSIONETOTALE"),
                Z(zonaA, "DISPERSIONETRASMISSIONE") + Z(zonaA, "DISPERSIONEVENTILAZIONE") + Z(zonaA, "DISPERSIONETERRENO"), 0.01);
    // An element's part in H is its loss without the infrared share, divided by its temperature
    // difference and weighted by the reduction factor. Elements facing outdoors have the weight 1.
    const auto quota = [&](qint64 e, const char *tabella, const char *codice, double b) {
        return (E(e, "DISPERSIONETOTALE") - E(e, "DISPERSIONETOTINFRAROSSA")) / Dt(tabella, codice) * b;
    };
    const double htr = quota(parete, "STRUTTUREV", "PAR.EST", 1) + quota(finestra, "INFISSI", "INF.1", 1)
                     + quota(copertura, "STRUTTUREH", "COP", 1) + 22.5 / 25
                     + quota(interna, "STRUTTUREV", "PAR.INT", 0.6);  // the unheated space's btr
    // Ventilation adds 150 × 0.33333, about 50 W/K. The bridge gives 22.5 / 25 = 0.9 W/K.
    EXPECT_NEAR(Z(zonaA, "COEFFICIENTEH"), htr + 150 * 0.33333, 0.005);
    EXPECT_DOUBLE_EQ(Z(zonaA, "VOLUMENETTO"), 300.0);
    EXPECT_NEAR(Z(zonaA, "AREAVETRATA"), 1.68, 1e-12);

    // capacity by the design method: the elements' internal capacities
    EXPECT_NEAR(Z(zonaA, "CAPACITATERMICAZONA"),
                E(parete, "CMINTERNA") + E(copertura, "CMINTERNA") + E(interna, "CMINTERNA"), 0.01);

    // S/V: gross volume of the rooms and the dispersing envelope (areas in m², lengths in m)
    // (the wall towards the unheated space is a dispersing one)
    const double volumeA = 3.0 * (80 + 3.0) + 0.25 * (80 + 3.0) + 3.0 * (20 + 0.5);
    // The roof's 0.25 m lies over a footprint widened by the wall: 3 × 83 + 0.25 × 83 + 3 × 20.5 =
    // 331.25 m³.
    EXPECT_NEAR(Z(zonaA, "VOLUMELORDO"), volumeA, 1e-9);
    // Each wall is lengthened by its thickness at both ends: 31.8 + 1.68 + 83 + 15.6 = 132.08 m².
    const double areaA = (30 + 2 * 3 * 0.3) + 1.68 + (80 + 3.0) + (15 + 2 * 3 * 0.1);
    const double lunghezzaA = (10 + 0.6) + (5 + 0.2);
    // The wall lengths, 10.6 + 5.2 = 15.8 m, also count over twice the roof's thickness, which
    // adds 7.9 m² and brings the envelope to 139.98 m².
    EXPECT_NEAR(Z(zonaA, "SUPERFICIEINVOLUCRO"), lunghezzaA * (2 * 0.25) + areaA, 1e-9);
    const double volumeB = 2.7 * (30 + 6 * 0.4) + 2.7 * (20 + 4 * 0.4);
    // Zone B has no horizontal structure, so its volume is 87.48 + 58.32 = 145.8 m³, and the
    // project's total is 477.05 m³.
    EXPECT_NEAR(Leggi("DATI", 0, "VOLUMELORDO"), volumeA + volumeB, 1e-9);

    // terminal power of zone A's heating link: (A × radiators' exponent + losses) / 1000
    EXPECT_NEAR(Leggi("IMPIANTIPERZONA", collegamento, "POTENZATERMICA_PRG"),
                (100 * 1.3 + Z(zonaA, "DISPERSIONETRASMISSIONE") + Z(zonaA, "DISPERSIONEVENTILAZIONE")) / 1000, 0.005);

    // building row: the sums of the zones
    const qint64 radice = Radice();
    for (const char *campo : {"SUPERFICIENETTA", "SUPERFICIELORDA", "VOLUMENETTO", "COEFFICIENTEH", "CAPACITATERMICAZONA",
                              "DISPERSIONETRASMISSIONE", "DISPERSIONEVENTILAZIONE", "DISPERSIONETERRENO",
                              "DISPTRASMZONENONRSC"})
        EXPECT_NEAR(Z(radice, campo), Z(zonaA, campo) + Z(zonaB, campo), 0.01) << campo;
    // The only heating link belongs to zone A, so the building's power equals it.
    EXPECT_NEAR(Z(radice, "POTENZATERMICA_PRG"), Leggi("IMPIANTIPERZONA", collegamento, "POTENZATERMICA_PRG"), 0.005);

    // the internal wall leaves with no orientation
    db::Table e(database, QStringLiteral("ELEMENTI"));
    // This table is opened after the calculation, so it shows the orientation as the run stored
    // it.
    e.open();
    ASSERT_TRUE(e.locate(QStringLiteral("IDUNICO"), interna));
    EXPECT_EQ(e.field(QStringLiteral("ORIENTAMENTO")).asString(), QString());
    // The element without a structure raises no message either, so the list stays empty for the
    // whole seeded house.
    EXPECT_TRUE(Errori().isEmpty()) << Errori().join(QLatin1Char('\n')).toStdString();
}

// A room's volume made from its area before the area was stored to the centimetre (a plan's room
// of 8.2152 m² under 2.70 m: 22.18 m³, stored area 8.22 m²) stands, and the zone sums it; a
// volume the stored area and height do not give, or an area or height changed since, gives
// way to area × height.
TEST_F(DueZoneTest, ARoomsVolumeFromItsUnroundedAreaStands)
{
    // A stored 8.22 may come from anything between 8.215 and 8.225 m², and under 2.70 m these give
    // 22.18 to 22.21 m³. A given volume in that band is kept, so 22.18 and 22.20 stand while 22.25
    // does not.
    const struct {
        double superficie, altezza, volume, atteso;
    } casi[] = {
        {8.22, 2.70, 22.18, 22.18},        // 8.2152 × 2.70 = 22.181
        {8.22, 2.70, 22.20, 22.20},        // 8.2185 × 2.70 = 22.200
        {8.22, 2.70, 0, 22.19},            // none given: 8.22 × 2.70 = 22.194
        {8.30, 2.70, 22.18, 22.41},        // the area changed
        {8.22, 3.00, 22.18, 24.66},        // the height changed
        {8.22, 2.70, 22.25, 22.19},        // no area that rounds to 8.22 gives it
    };
    for (const auto &c : casi) {
        // The three fields are written again for each case, because the run before it may have
        // replaced the volume.
        Modifica("EDIFICIO", b2, {{"SUPERFICIENETTA", c.superficie}, {"ALTEZZAMEDIA", c.altezza}, {"VOLUMENETTO", c.volume}});
        CalcolaElementiDisperdenti(*pratica, ArchiviCalcoloPratica(*pratica));
        EXPECT_NEAR(Z(b2, "VOLUMENETTO"), c.atteso, 1e-9) << c.superficie << " " << c.altezza << " " << c.volume;
        // Room B1 adds its unchanged 81 m³, so the zone must follow whichever volume the room
        // ended up with.
        EXPECT_NEAR(Z(zonaB, "VOLUMENETTO"), 30 * 2.7 + c.atteso, 0.005 + 1e-9) << c.volume;
    }
}

TEST_F(DueZoneTest, TabularCapacityTakesTheCapacityAreas)
{
    // Kind 2 switches the capacity from the sum of the elements' own values to a tabulated value
    // per square metre.
    Modifica("DATI", 0, {{"TIPOVALUTAZIONECM", 2}});
    CalcolaElementiDisperdenti(*pratica, ArchiviCalcoloPratica(*pratica));
    db::Table dati(database, QStringLiteral("DATI")), zona(database, QStringLiteral("EDIFICIO"));
    dati.open();
    zona.open();
    ASSERT_TRUE(zona.locate(QStringLiteral("IDUNICO"), zonaA));
    const double c = CalcolaCapacitaTermicaTabellare(dati, zona);
    // Without this check a missing table value would make both sides 0 and the comparison would
    // pass.
    ASSERT_GT(c, 0.0);
    // wall 30 m², internal wall 15 m², roof 80 m², window 1.68 m²
    EXPECT_NEAR(Z(zonaA, "CAPACITATERMICAZONA"), c * (30 + 15 + 80 + 1.68), 0.01);
}

TEST_F(DueZoneTest, TheRealBuildingPassLeavesItsOwnValues)
{
    CalcolaElementiDisperdenti(*pratica, ArchiviCalcoloPratica(*pratica));
    // The reference pass below works on the same rows, so this picture of the real building is
    // what the last run must bring back.
    const auto soloReale = Istantanea();
    CalcolaElementiDisperdenti(*pratica, ArchiviCalcoloPratica(*pratica));
    // The comparison is exact, so a repeated run may not drift even by a rounding: what it reads
    // must not depend on what it wrote.
    EXPECT_EQ(Istantanea(), soloReale);  // a second run of an unchanged project changes nothing
    // The recorder starts after the two plain runs, so its lists hold just the two passes that
    // show progress.
    ProgressoRegistrato progresso;
    OpzioniElementiDisperdenti riferimento;
    riferimento.mostraProgresso = true;
    riferimento.suffisso = QStringLiteral("_2015");
    riferimento.descrizione = QStringLiteral("Edificio di riferimento");
    CalcolaElementiDisperdenti(*pratica, ArchiviCalcoloPratica(*pratica), riferimento);
    // the reference building has no thermal bridges, and counts none among its steps
    EXPECT_DOUBLE_EQ(E(ponte, "DISPERSIONETOTALE"), 0.0);
    EXPECT_DOUBLE_EQ(E(ponte, "DISP_TRASMISSIONE_GEN"), 0.0);
    ASSERT_FALSE(progresso.righe.isEmpty());
    // Eight elements are seeded; without the bridge seven are left, and the one with no structure
    // still counts as a step.
    EXPECT_EQ(progresso.righe.back(), QStringLiteral("Elemento 7 di 7"));
    EXPECT_EQ(progresso.lavori.back(), QStringLiteral("Edificio di riferimento - Calcolo elementi disperdenti"));
    EXPECT_TRUE(pratica->lProgressBarVisibile);

    OpzioniElementiDisperdenti reale;
    reale.mostraProgresso = true;
    CalcolaElementiDisperdenti(*pratica, ArchiviCalcoloPratica(*pratica), reale);
    // No description is given for this pass, so the default name of the real building appears.
    EXPECT_EQ(progresso.lavori.back(), QStringLiteral("Edificio reale - Calcolo elementi disperdenti"));
    EXPECT_EQ(progresso.righe.back(), QStringLiteral("Elemento 8 di 8"));
    const auto dopo = Istantanea();
    // The walk follows the first picture, and a row or field that has vanished since ends the test
    // with an exception.
    for (const auto &[chiave, campi] : soloReale)
        for (const auto &[campo, valore] : campi)
            EXPECT_NEAR(dopo.at(chiave).at(campo), valore, 1e-9) << chiave << " " << campo.toStdString();
}

TEST_F(DueZoneTest, ProjectCursorsKeepRowFilterAndRange)
{
    db::Table &albero = pratica->DBISAMTableEDIFICIO;
    // The project's element table follows the current row of the tree, so the room has to be
    // chosen first.
    ASSERT_TRUE(albero.locate(QStringLiteral("IDUNICO"), b2));
    db::Table &elementi = pratica->DBISAMTableELEMENTI;  // the elements of the tree's row
    elementi.setFilter(QStringLiteral("TIPO = 3"));
    elementi.setFiltered(true);
    elementi.first();
    elementi.next();
    // Room B2 has two elements of kind 3, and the second is the one without a structure. Standing
    // on the second row shows that the position is restored and not merely reset to the first.
    ASSERT_EQ(elementi.field(QStringLiteral("IDUNICO")).asInteger(), orfano);
    pratica->DBISAMTableDATI.edit();
    pratica->DBISAMTableDATI.field(QStringLiteral("TEMPERATURA")).setDouble(-7.0);  // a pending edit is posted first

    CalcolaElementiDisperdenti(*pratica, ArchiviCalcoloPratica(*pratica));

    EXPECT_TRUE(elementi.filtered());
    EXPECT_EQ(elementi.filter(), QStringLiteral("TIPO = 3"));
    EXPECT_EQ(elementi.field(QStringLiteral("IDUNICO")).asInteger(), orfano);
    // Two rows again, so both the filter and the restriction to the room are still in force.
    EXPECT_EQ(elementi.recordCount(), 2);
    EXPECT_EQ(albero.field(QStringLiteral("IDUNICO")).asInteger(), b2);
    EXPECT_NEAR(albero.field(QStringLiteral("VOLUMENETTO")).asDouble(), 54.0, 1e-12);  // refreshed
    EXPECT_FALSE(pratica->DBISAMTableDATI.editing());
    // The unposted -7 °C was used: the difference is 27 K, and 20 - 27 × 0.6 = 3.8 °C.
    EXPECT_DOUBLE_EQ(Z(nonRiscaldata, "TEMPERATURAINTERNA"), 20 - 27 * 0.6);
}

TEST_F(DueZoneTest, GroundThatCannotBeComputedIsListedAndLosesNothing)
{
    // The ground row has a kind and nothing else, so the exchange cannot be worked out although
    // room A2 refers to it and has 20 m² on it.
    const qint64 terreno = Riga("TERRENO", {{"TIPO", 1}});
    Modifica("EDIFICIO", a2, {{"IDUNICOTERRENO", terreno}, {"SUPERFICIEVERSOTERRENO", 20.0}});
    CalcolaElementiDisperdenti(*pratica, ArchiviCalcoloPratica(*pratica));
    EXPECT_DOUBLE_EQ(Z(a2, "DISPERSIONETERRENO"), 0.0);
    EXPECT_TRUE(Errori().contains(
        QStringLiteral("Non sono stati inseriti i dati necessari per il calcolo dello scambio terreno-pavimento")));
}

TEST_F(DueZoneTest, ReductionFactorOfAnUnheatedSpaceByItsCoefficients)
{
    // not by the standard table: b = Hue / (Hui + Hue), and 1 when both are 0
    struct Caso {
        double hui, hue, b;
    };
    // For the first case the factor is 10 / (30 + 10) = 0.25; the second would divide by 0 and
    // takes the full loss instead.
    for (const Caso c : {Caso{30, 10, 0.25}, Caso{0, 0, 1.0}}) {
        // Evaluation kind 1 turns the standard code off, and the space keeps the 10 °C given here.
        Modifica("EDIFICIO", nonRiscaldata, {{"TIPOVALUTAZIONE", 1}, {"COEFFICIENTEHUI", c.hui}, {"COEFFICIENTEHUE", c.hue},
                                             {"TEMPERATURAINTERNA", 10.0}});
        // A calculation clears the orientation of this wall, so it must be set again before each
        // round.
        Modifica("ELEMENTI", interna, {{"ORIENTAMENTO", "Parete Interna"}});
        CalcolaElementiDisperdenti(*pratica, ArchiviCalcoloPratica(*pratica));
        // The factor is not read directly. The wall's share of H, weighted with the expected
        // factor, is taken off here, before the next run changes the rows, and what remains must
        // equal H with the wall out of play.
        const double senzaParete = Z(zonaA, "COEFFICIENTEH")
                                 - E(interna, "DISPERSIONETOTALE") / Dt("STRUTTUREV", "PAR.INT") * c.b;
        // An unknown structure takes the wall out of H without deleting the row, and the code is
        // put back at the end of the round.
        Modifica("ELEMENTI", interna, {{"CODICESTRUTTURA", "NON.ESISTE"}});
        CalcolaElementiDisperdenti(*pratica, ArchiviCalcoloPratica(*pratica));
        EXPECT_NEAR(Z(zonaA, "COEFFICIENTEH"), senzaParete, 1e-9) << c.b;
        Modifica("ELEMENTI", interna, {{"CODICESTRUTTURA", "PAR.INT"}});
    }
}

TEST_F(DueZoneTest, AZoneAtTheOutdoorTemperatureIsListedAndKeepsAFiniteH)
{
    // The zone now equals the outdoor -5 °C, so the difference by which losses are divided to get
    // H is 0. Ventilation is left out, H stays finite and a message names the zone.
    Modifica("EDIFICIO", zonaA, {{"TEMPERATURAINTERNA", -5.0}});
    CalcolaElementiDisperdenti(*pratica, ArchiviCalcoloPratica(*pratica));
    EXPECT_TRUE(std::isfinite(Z(zonaA, "COEFFICIENTEH")));
    EXPECT_DOUBLE_EQ(Z(zonaA, "DISPERSIONEVENTILAZIONE"), 0.0);
    EXPECT_TRUE(Errori().contains(QStringLiteral("Zona Zona A: la temperatura interna è uguale alla temperatura esterna di "
                                                 "progetto, il coefficiente H non comprende la ventilazione")))
        << Errori().join(QLatin1Char('\n')).toStdString();
}

TEST_F(DueZoneTest, AWallWrittenAsInternalLeavesNoFootprintInAnyCase)
{
    CalcolaElementiDisperdenti(*pratica, ArchiviCalcoloPratica(*pratica));
    // Both walls count at first: 50 + 2.4 + 1.6 = 54 m². Once B1's wall is internal, its 2.4 m² go
    // and 51.6 are left.
    EXPECT_NEAR(Z(zonaB, "SUPERFICIELORDA"), 50 + 6 * 0.4 + 4 * 0.4, 1e-12);
    // The text differs from the usual one in case and has a double space, and must still be
    // recognised. Unlike zone A's internal wall, this one names no bordering space.
    Modifica("ELEMENTI", pareteB1, {{"ORIENTAMENTO", "PARETE  interna"}});
    CalcolaElementiDisperdenti(*pratica, ArchiviCalcoloPratica(*pratica));
    EXPECT_NEAR(Z(zonaB, "SUPERFICIELORDA"), 50 + 4 * 0.4, 1e-12);
}

TEST_F(DueZoneTest, SharedInternalGainsOfLargeDwellings)
{
    Modifica("DATI", 0, {{"UNICAZONAAPPORTIINTERNI", true}});
    Modifica("EDIFICIO", zonaA, {{"TIPOLOGIAAPPORTI", kOltre120}});
    Modifica("EDIFICIO", zonaB, {{"TIPOLOGIAAPPORTI", kOltre120}});
    CalcolaElementiDisperdenti(*pratica, ArchiviCalcoloPratica(*pratica));
    // With the shared option the 450 W go once to the two dwellings together, divided by net area:
    // 300 W for 100 m² and 150 W for 50 m². Without it the kind gives 450 W whatever the area.
    EXPECT_NEAR(Z(zonaA, "APPORTIINTERNI"), 100.0 / 150 * 450, 1e-9);
    EXPECT_NEAR(Z(zonaB, "APPORTIINTERNI"), 50.0 / 150 * 450, 1e-9);
}


struct CasoVentilazione {
    const char *nome;
    const char *tipo;
    double fvet, ricambi;      // the zone's fraction of time and air changes
    // The first and third are stored in the zone, as VENTILAZIONEPERVANO and VENTILAZIONE_PRATICA;
    // the second is passed to the routine as an argument.
    bool perVano, diagnosi, pratica;
    double cz;                 // W/m³ at the design difference
    double vanoA1, vanoA2;     // room losses, W
};

// Building on the two-zone fixture gives each case its own freshly seeded project.
class VentilazioneZonaTest : public DueZoneTest, public testing::WithParamInterface<CasoVentilazione> {};

// Zone A: 300 m³ of rooms at 20 °C, outdoor −5 °C, minimum outdoor air 150 m³/h.
TEST_P(VentilazioneZonaTest, CoefficientOfTheZoneAndLossOfItsRooms)
{
    const CasoVentilazione c = GetParam();
    CalcolaElementiDisperdenti(*pratica, ArchiviCalcoloPratica(*pratica));  // the rooms' stored volumes
    // The "_DGN" pair is set to 1 for all cases. It differs from the ordinary fields of the
    // diagnosis cases, so their result tells which set was used.
    Modifica("EDIFICIO", zonaA, {{"TIPOVENTILAZIONE", c.tipo}, {"VENTILAZIONEFVET", c.fvet}, {"TASSORICAMBIOARIA", c.ricambi},
                                 {"VENTILAZIONEFVET_DGN", 1.0}, {"TASSORICAMBIOARIA_DGN", 1.0},
                                 {"VENTILAZIONEPERVANO", c.perVano}, {"VENTILAZIONE_PRATICA", c.pratica}});
    // The rooms' flows add up to the zone's 150 m³/h, so the coefficient alone cannot tell the two
    // ways apart; the room losses do.
    Modifica("EDIFICIO", a1, {{"VENTILAZIONE_QVE_EXT", 100.0}, {"VENTILAZIONEFVET", 0.6}});
    Modifica("EDIFICIO", a2, {{"VENTILAZIONE_QVE_EXT", 50.0}, {"VENTILAZIONEFVET", 0.6}});

    // Two cursors on the same table, because the zone's must stay on its row while the rooms are
    // visited. DATI has its own.
    db::Table zona(database, QStringLiteral("EDIFICIO")), vani(database, QStringLiteral("EDIFICIO")),
        dati(database, QStringLiteral("DATI"));
    // The order starts with the parent's key, which brings a zone's rooms together, and it is set
    // before the table is opened.
    vani.setIndexFieldNames(QStringLiteral("PADRE;ORDINE;IDUNICO"));
    for (db::Table *t : {&zona, &vani, &dati})
        t->open();
    ASSERT_TRUE(zona.locate(QStringLiteral("IDUNICO"), zonaA));
    const VentilazioneZona v = CalcolaVentilazioneZona(zona, vani, dati, c.diagnosi, cartella_, nullptr);
    EXPECT_NEAR(v.cz, c.cz, 1e-9) << c.nome;
    EXPECT_DOUBLE_EQ(v.ti, 20.0);
    EXPECT_DOUBLE_EQ(v.vr, 300.0);
    EXPECT_FALSE(zona.editing());
    // The expected losses stand in the same order as the rooms in the loop.
    const double perdite[] = {c.vanoA1, c.vanoA2};
    int i = 0;
    for (const qint64 vano : {a1, a2}) {
        ASSERT_TRUE(vani.locate(QStringLiteral("IDUNICO"), vano));
        // The routine is called with the room's row in edit state, and the edit is dropped
        // afterwards, so neither room changes the table.
        vani.edit();
        EXPECT_NEAR(CalcolaDispersioneVentilazioneVano(vani, v, -5.0), perdite[i++], 1e-9) << c.nome;
        vani.cancel();
    }
}

// 1 air change of 300 m³ is 0.0833 m³/s as VENTILAZIONENATURALE stores it
constexpr double kCz1 = 0.0833 * 3600 * 0.33333 / 300 * 25;
// The same flow over 0.6 of the time is about 180 m³/h, still above the minimum of 150, and gives
// about 5.0 W/m³ against 8.33 for the whole time.
constexpr double kCz06 = 0.0833 * 0.6 * 3600 * 0.33333 / 300 * 25;

// By zone coefficient room A1 loses 240 × 4.166625 = 999.99 W, by its own flow 100 × 0.33333 × 25
// = 833.325 W. The room-by-room flag has no effect with ventilation kind "4" or in a diagnosis
// that does not use the ordinary fields, where the first figure's method applies.
INSTANTIATE_TEST_SUITE_P(
    Ventilazione, VentilazioneZonaTest,
    testing::Values(
        // the minimum outdoor air wins over the natural flow: 150 × 0.33333 / 300 × 25
        CasoVentilazione{"naturale", "1", 0.6, 0.0, false, false, false, 4.166625, 240 * 4.166625, 249.9975},
        // 1 air change over the whole time, or 0.6 of it when the fraction is 0
        CasoVentilazione{"ricambi", "1", 1.0, 1.0, false, false, false, kCz1, 240 * kCz1, 60 * kCz1},
        CasoVentilazione{"frazione nulla", "1", 0.0, 1.0, false, false, false, kCz06, 240 * kCz06, 60 * kCz06},
        CasoVentilazione{"da impianto", "4", 0.6, 0.0, true, false, false, 4.166625, 240 * 4.166625, 249.9975},
        // room by room: each room its own flow, the zone the sum over its stored volume
        CasoVentilazione{"per vano", "1", 0.6, 0.0, true, false, false, 4.166625, 100 * 0.33333 * 25, 50 * 0.33333 * 25},
        // a diagnosis without the ordinary fields: zone level with the "_DGN" twins
        CasoVentilazione{"diagnosi", "1", 0.6, 0.0, true, true, false, kCz1, 240 * kCz1, 60 * kCz1},
        CasoVentilazione{"diagnosi pratica", "1", 0.6, 0.0, true, true, true, 4.166625, 100 * 0.33333 * 25,
                         50 * 0.33333 * 25},
        CasoVentilazione{"nessuna", "", 0.6, 0.0, false, false, false, 0.0, 0.0, 0.0}));

struct CasoApporti {
    const char *tipologia, *categoria;
    // The middle value is what the zone already holds; it comes back when the category has no
    // figure of its own.
    double area, attuale, attesi;
};

TEST(ApportiInterniZona, ByKindOfGainsThenByCategory)
{
    // For other buildings the gain is a rate per square metre chosen by category, such as 8 for E5
    // and 5 for E6 (2). An area of 0 therefore gives 0 and replaces the 99, while an unlisted
    // category returns its 123 untouched.
    const CasoApporti casi[] = {
        {"Abitazioni fino a 120m²", "E1 (1)", 100, 0, 445.7},
        {"Abitazioni fino a 120m²", "E1 (1)", 250, 0, 0},  // the formula turns negative
        {"Abitazioni oltre 120m²", "E1 (1)", 0, 0, 450},
        {"Altri edifici (classificazione DPR 412/93)", "E5", 200, 0, 1600},
        {"Altri edifici (classificazione DPR 412/93)", "E2", 10, 0, 60},
        {"Altri edifici (classificazione DPR 412/93)", "E6 (1)", 10, 0, 100},
        {"Altri edifici (classificazione DPR 412/93)", "E7", 10, 0, 40},
        {"Altri edifici (classificazione DPR 412/93)", "E6 (2)", 10, 0, 50},
        {"Altri edifici (classificazione DPR 412/93)", "E1 (1)", 10, 123, 123},  // not in the table: kept
        {"Altri edifici (classificazione DPR 412/93)", "E5", 0, 99, 0},          // a zone without rooms
    };
    // The kind of gains contains a superscript, which takes two bytes in UTF-8, so it cannot go
    // through the Latin-1 conversion used for the category.
    for (const CasoApporti &c : casi)
        EXPECT_NEAR(CalcolaApportiInterniZona(QString::fromUtf8(c.tipologia), QLatin1String(c.categoria), c.area, c.attuale),
                    c.attesi, 1e-9)
            << c.tipologia << " " << c.categoria << " " << c.area;
}

// The sample house that ships with the program recalculates without errors and its sums agree.
class EsempioDisperdentiTest : public PraticaNuovaTest {};

TEST_F(EsempioDisperdentiTest, SampleHouseRecalculates)
{
    // The sample is looked up under the folder named by the environment variable, and the test
    // fails here if the file is not there.
    const QString documento = qEnvironmentVariable("QV_DATA") + QStringLiteral("/esempio/Esempio.QVN");
    ASSERT_TRUE(QFileInfo::exists(documento));
    database.reset();  // the new project's folder goes, and its number may be claimed again
    pratica->Rilascia();
    pratica.reset();
    QString cartella;
    const EsitoPratica esito = ApriPratica(documento, false, cartella);
    ASSERT_TRUE(esito) << esito.messaggio.toStdString();
    // From here the members refer to the sample, so the common teardown releases it like any other
    // project.
    Apri(cartella);
    // the gas layer of the house's glazing, as the shared archives hold it
    database->createTable(QStringLiteral("TRASMITTANZAINTERCAPEDINI"),
                          {db::fField(QStringLiteral("GAS"), db::FieldType::Integer),
                           db::fField(QStringLiteral("SPESSORE"), db::FieldType::Integer),
                           db::fField(QStringLiteral("EMISSIVITA"), db::FieldType::Integer),
                           db::fField(QStringLiteral("VALORE"), db::FieldType::Float)});
    Riga("TRASMITTANZAINTERCAPEDINI", {{"GAS", 2}, {"SPESSORE", 16}, {"EMISSIVITA", 5}, {"VALORE", 0.5}});
    // The calculation gets a pointer to this table, so it must be open and outlive the call.
    db::Table intercapedini(database, QStringLiteral("TRASMITTANZAINTERCAPEDINI"));
    intercapedini.open();
    ArchiviCalcolo archivi;
    archivi.intercapedini = &intercapedini;
    CalcolaElementiDisperdenti(*pratica, archivi);

    db::Table t(database, QStringLiteral("EDIFICIO"));
    t.open();
    double trasmissione = 0, h = 0;
    int zone = 0;
    for (t.first(); !t.eof(); t.next()) {
        // Rooms and the building row are checked too, so a division by 0 at any level shows, with
        // the name of the field.
        for (int i = 0; i < t.fieldCount(); ++i)
            if (t.field(i).type() == db::FieldType::Float)
                EXPECT_TRUE(std::isfinite(t.field(i).asDouble())) << t.field(i).name().toStdString();
        if (t.field(QStringLiteral("TIPO")).asInteger() == 1) {
            // Losses and H are added up over the zones here, to be compared with the building row
            // below.
            ++zone;
            trasmissione += t.field(QStringLiteral("DISPERSIONETRASMISSIONE")).asDouble();
            h += t.field(QStringLiteral("COEFFICIENTEH")).asDouble();
            EXPECT_GT(t.field(QStringLiteral("DISPERSIONETOTALE")).asDouble(), 0.0);
            EXPECT_GT(t.field(QStringLiteral("SUPERFICIENETTA")).asDouble(), 0.0);
        }
    }
    // With a single zone the building row repeats its figures and no rounding comes between, which
    // allows the tight tolerance below.
    ASSERT_EQ(zone, 1);
    const qint64 radice = Radice();
    EXPECT_NEAR(Leggi("EDIFICIO", radice, "DISPERSIONETRASMISSIONE"), trasmissione, 1e-9);
    EXPECT_NEAR(Leggi("EDIFICIO", radice, "COEFFICIENTEH"), h, 1e-9);
    // The comparison above would also hold with 0 on both sides, so H must be positive as well.
    EXPECT_GT(h, 0.0);
    EXPECT_TRUE(Errori().isEmpty()) << Errori().join(QLatin1Char('\n')).toStdString();
}

}  // namespace
