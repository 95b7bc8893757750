// The thermal sheet of a wall or floor, printed and composed: the values and conductances with
// and without an element category, the layers and their numbering, the temperatures of the
// section, the symbol font and its plain-text fallback, when the sheet and its condensation
// sheet are composed, and the structure's rows left as they were.

#include "../progetto_schede_fixture.h"

#include "archives/envelope/pratica_condensa.h"
#include "documents/datasheets/common/schede_pennalo_form.h"
#include "documents/datasheets/common/stampa_scheda_form.h"
#include "common/drawing/structure_section.h"
#include "documents/datasheets/archive_items/struttura_scheda.h"
#include "platform/report/fonts.h"
#include "project/document/pratica.h"
#include "support/qt_applicazione.h"

#include <QGuiApplication>
#include <QRegularExpression>

namespace {

// Builds one insulated wall in the tables of PraticaCondensa and reads its sheet back as content,
// as printed items or as a composed document. Numbers that could come from several places are set
// differently in each, so an expected text shows which row it was read from: the plaster's density
// is 1000 in the archive and 1800 in the layer, for example.
class StrutturaTest : public PraticaCondensa {
protected:
    // Drawing sections and measuring text need a running Qt GUI application, so it is started once
    // for the suite, before any fixture is built.
    static void SetUpTestSuite() { AvviaApplicazioneDiTest<QGuiApplication>("documents_datasheets_tests"); }
    void SetUp() override
    {
        PraticaCondensa::SetUp();
        materiale("MAT.001", 0.04, 20);
        materiale("MAT.002", 1.0, 1000, 0.01);
        // The descriptions are written on the material rows themselves. A layer finds its name
        // through its code, and the printed sheet leaves out a layer that has none.
        for (const auto &[codice, descrizione] : {std::pair{"MAT.001", "Pannello isolante"}, std::pair{"MAT.002", "Intonaco"}}) {
            ASSERT_TRUE(materiali.locate("CODICE", codice));
            materiali.edit();
            materiali.field("DESCRIZIONEESTESA").setString(descrizione);
            materiali.post();
        }
        // The conductances choose the surface resistances by category: 7.7 and 25 for a wall to
        // the outside, 10 for upward flow and 5.9 for downward flow. The -5 is the outdoor
        // temperature the section is expected to show.
        dati.edit();
        dati.field("TEMPERATURA").setDouble(-5);
        dati.field("ADDUTTANZAINTSTRUTTURE").setDouble(7.7);
        dati.field("ADDUTTANZAEXTSTRUTTURE").setDouble(25);
        dati.field("ADDUTTANZAINTASCENDENTE").setDouble(10);
        dati.field("ADDUTTANZAINTDISCENDENTE").setDouble(5.9);
        dati.post();
        // The zone must be the current row before the edit, since its 20 degrees become the
        // section's inner temperature, and the outer one too for an internal wall.
        ASSERT_TRUE(edificio.locate("IDUNICO", zona));
        edificio.edit();
        edificio.field("TEMPERATURAINTERNA").setDouble(20);
        edificio.post();
    }
    // The wall: plaster (C 50) and insulation (C 0.4), and a layer whose code no archive has
    // when asked; U 0.372 with 7.7 and 25.
    void Parete(bool stratoSenzaDescrizione = false, bool calcolata = true, const char *tipologia = "")
    {
        // The extra layer sits between the two known ones, so a wrong numbering or a shifted row
        // shows up in what follows it. MAT.099 is not among the materials added in SetUp.
        if (stratoSenzaDescrizione)
            struttura(strutture, strati, "STR.001", {{"MAT.002", 20}, {"MAT.099", 10}, {"MAT.001", 100}}, 0.372, tipologia);
        else
            struttura(strutture, strati, "STR.001", {{"MAT.002", 20}, {"MAT.001", 100}}, 0.372, tipologia);
        strutture.edit();
        strutture.field("DESCRIZIONEBREVE").setString("Parete isolata");
        strutture.field("DESCRIZIONEESTESA").setString("Parete con intonaco e pannello isolante");
        strutture.field("STRUTTURACALCOLATA").setBool(calcolata);
        // The thickness is the sum of the layers: 20 + 100 = 120, or 130 with the 10 of the
        // unknown layer.
        strutture.field("SPESSORE").setInteger(stratoSenzaDescrizione ? 130 : 120);
        // Kept at two decimals on purpose of the checks: a total read from here prints as 2,690,
        // while one summed from the layers and surfaces gives 2,6899.
        strutture.field("RESISTENZA").setDouble(2.69);
        strutture.field("MASSASUPERFICIALE").setDouble(41);
        strutture.field("CMUNITARIA").setDouble(30.5);
        strutture.field("FATTENUAZIONE").setDouble(0.8);
        strutture.field("SFASAMENTO").setDouble(4.25);
        strutture.field("UPERIODICA").setDouble(0.2975);
        // Unlike the zone's 20 and the outdoor -5, so these two can appear in a section only when
        // no element is given.
        strutture.field("TEMPERATURAINTERNA").setDouble(18);
        strutture.field("TEMPERATURAESTERNA").setDouble(2);
        strutture.post();
        const std::pair<const char *, double> conduttanze[] = {{"MAT.002", 50}, {"MAT.099", 0}, {"MAT.001", 0.4}};
        // The layers are matched by code and not by position, because their number and order
        // depend on stratoSenzaDescrizione.
        for (strati.first(); !strati.eof(); strati.next())
            for (const auto &[codice, c] : conduttanze)
                if (strati.field("CODICESTRATO").asString() == QLatin1String(codice)) {
                    strati.edit();
                    strati.field("CONDUTTANZAUNITARIA").setDouble(c);
                    // A conductance of 0 gives resistance 0 instead of a division by zero; the
                    // others give 1/50 = 0.02 and 1/0.4 = 2.5.
                    strati.field("RESISTENZATERMICA").setDouble(c ? 1 / c : 0);
                    strati.field("MASSAVOLUMICA").setDouble(c == 50 ? 1800 : 30);
                    strati.post();
                }
        elemento(3, "STR.001");
        elementi.edit();
        // The reversed-flow values differ from the direct ones and from the structure's 30.5 and
        // 0.2975. UPERIODICA is left unset on the element, which is why the downward case expects
        // 0,0000.
        for (const auto &[campo, v] : {std::pair{"CMUNITARIA", 11.0}, std::pair{"CMUNITARIAINV", 22.0},
                                       std::pair{"FATTENUAZIONEINV", 0.5}, std::pair{"SFASAMENTOINV", 6.0},
                                       std::pair{"UPERIODICAINV", 0.123}})
            elementi.field(campo).setDouble(v);
        elementi.post();
        // The structure is located again before its id is read, and the layers are then limited to
        // that id. Contenuto and Righe rely on this range to see the layers of this wall.
        strutture.locate("CODICE", "STR.001");
        const qint64 id = strutture.field("IDUNICO").asInteger();
        strati.setRange({id}, {id});
    }
    // Reads the sheet's content from the tables as they stand, so Parete must have run first.
    // Without an element, a table that was never opened takes the place of both the elements and
    // the building, and the content must then fall back on the structure's own data.
    ContenutoStruttura Contenuto(int categoria, Supporto supporto, bool conElemento = true)
    {
        CondizioniStruttura k;
        k.categoria = categoria;
        db::Table chiusa;
        return ContenutoSchedaStruttura(strutture, strati, conElemento ? elementi : chiusa, conElemento ? edificio : chiusa,
                                        dir.path(), k, supporto);
    }
    // Flattens the structures and the layers in range into one list of values, so two calls can be
    // compared with a single equality. It moves both cursors: the structures return to their first
    // row, but the layers stay at the end.
    QVariantList Righe()
    {
        QVariantList v;
        for (db::Table *t : {&strutture, &strati})
            for (t->first(); !t->eof(); t->next())
                for (int i = 0; i < t->fieldCount(); ++i)
                    v << t->field(i).value();
        strutture.first();
        return v;
    }
    // Collects one column of the layer table through a pointer to member, surface rows and totals
    // included, so a whole column is compared at once.
    static QStringList Colonna(const ContenutoStruttura &c, QString RigaStrato::*campo)
    {
        QStringList v;
        for (const RigaStrato &r : c.righe)
            v << r.*campo;
        return v;
    }
};

TEST_F(StrutturaTest, ValuesAndConductancesByCategory)
{
    Parete();
    // The expected texts follow the sheet: total resistance, transmittance, capacity, periodic
    // transmittance, then conductance and resistance of the first and second surface, and the
    // total row. They are compared as text because decimals and separators are part of what is
    // checked.
    struct Caso {
        const char *nome;
        int categoria;
        Supporto supporto;
        const char *rt, *u, *k1, *yie, *h1, *r1, *h2, *r2, *totale;
    };
    // Towards the outside the layers keep 2.688 - 0.040 - 0.130 = 2.518. Upward flow adds 0.040 +
    // 0.100 for 2.658, and 1/2.658 gives 0.376. Downward flow adds 0.169 + 0.040 for 2.727, and
    // 1/2.727 gives 0.367. The steps are rounded to three decimals: unrounded, the last sum would
    // come to 2.728.
    const Caso casi[] = {
        // the structure's own values: its conductances, RESISTENZA and TRASMITTANZA
        {"SenzaElementoStampa", -1, Supporto::Stampa, "2,690", "0,372", "30,50", "0,2975", "7,70", "0,1299", "25,00", "0,0400", "2,690"},
        // composed: the total resistance from the layers' conductances and the two surfaces
        {"SenzaElementoComposta", -1, Supporto::Composizione, "2,690", "0,372", "30,50", "0,2975", "7,70", "0,1299", "25,00", "0,0400",
         "2,6899"},
        // towards the outside: 1/25 + (1/0.372 - 1/25 - 1/7.7) + 1/7.7 to three decimals
        {"EsternoStampa", 1, Supporto::Stampa, "2,688", "0,372", "30,50", "0,2975", "7,700", "0,130", "25,000", "0,040", "2,688"},
        {"EsternoComposta", 1, Supporto::Composizione, "2,688", "0,372", "30,50", "0,2975", "7,700", "0,130", "25,000", "0,040", "2,6880"},
        // upward flow to the outside: the element's reversed-flow values, its field's decimals when composed
        {"VersoLaltoStampa", 10, Supporto::Stampa, "2,658", "0,376", "22,00", "0,1230", "25,000", "0,040", "10,000", "0,100", "2,658"},
        {"VersoLaltoComposta", 10, Supporto::Composizione, "2,658", "0,376", "22,00", "0,123", "25,000", "0,040", "10,000", "0,100",
         "2,6580"},
        // downward flow to the outside: the element's own values
        {"VersoIlBasso", 11, Supporto::Stampa, "2,727", "0,367", "11,00", "0,0000", "5,900", "0,169", "25,000", "0,040", "2,727"},
    };
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.nome);
        const ContenutoStruttura c = Contenuto(k.categoria, k.supporto);
        // Stops the test here if the count is wrong, since the lines below index into the list.
        ASSERT_EQ(c.valori.size(), 8u);
        EXPECT_EQ(c.valori[1].valore, QLatin1String(k.rt));
        EXPECT_EQ(c.valori[7].valore, QLatin1String(k.u));
        EXPECT_EQ(c.valori[3].valore, QLatin1String(k.k1));
        EXPECT_EQ(c.valori[6].valore, QLatin1String(k.yie));
        // Inner surface, two layers, outer surface and totals make five rows, so index 3 is the
        // second surface.
        ASSERT_EQ(c.righe.size(), 5u);
        EXPECT_EQ(c.righe.front().conduttanza, QLatin1String(k.h1));
        EXPECT_EQ(c.righe.front().resistenza, QLatin1String(k.r1));
        EXPECT_EQ(c.righe[3].conduttanza, QLatin1String(k.h2));
        EXPECT_EQ(c.righe[3].resistenza, QLatin1String(k.r2));
        EXPECT_EQ(c.righe.back().resistenza, QLatin1String(k.totale));
        EXPECT_EQ(c.righe.back().descrizione, QStringLiteral("TOTALI"));
    }
}

TEST_F(StrutturaTest, TheTwoMediaWriteTheirOwnUnitsAndLayerValues)
{
    Parete();
    // The same wall is read twice, once for each medium, so a difference between the two results
    // comes from the medium and not from the data.
    const ContenutoStruttura s = Contenuto(-1, Supporto::Stampa), k = Contenuto(-1, Supporto::Composizione);
    EXPECT_EQ(s.valori[2].unita, QStringLiteral("Kg/m²"));
    EXPECT_EQ(k.valori[2].unita, QStringLiteral("kg/m²"));
    EXPECT_EQ(s.valori[3].simbolo, QStringLiteral("k1"));
    EXPECT_EQ(k.valori[3].simbolo, QStringLiteral("K1"));
    EXPECT_EQ(s.valori[0].simbolo2, QStringLiteral("Σ s"));
    // the plaster: printed from its archive row (density 1000), composed from the layer (1800)
    const RigaStrato &ps = s.righe[1], &pk = k.righe[1];
    EXPECT_EQ(ps.descrizione, QStringLiteral("Intonaco"));
    EXPECT_EQ(ps.conduttivita, QStringLiteral("1,0000"));
    EXPECT_EQ(pk.conduttivita, ps.conduttivita);
    EXPECT_EQ(ps.densita, QStringLiteral("1.000,00"));
    EXPECT_EQ(pk.densita, QStringLiteral("1.800,00"));
    EXPECT_EQ(ps.conduttanza, QStringLiteral("50,0000"));
    // The resistance of the plaster is 1/50 = 0.02, with four decimals.
    EXPECT_EQ(pk.resistenza, QStringLiteral("0,0200"));
    EXPECT_EQ(pk.calore, QStringLiteral("1.000,00"));
    // the permeability, a floating-point field: 8 decimals in print, none composed
    EXPECT_EQ(ps.permeabilita, QStringLiteral("0,20000000"));
    EXPECT_EQ(pk.permeabilita, QStringLiteral("0"));
    EXPECT_EQ(s.righe.back().spessore, QStringLiteral("120"));
    EXPECT_EQ(k.righe.back().spessore, QStringLiteral("120"));
}

TEST_F(StrutturaTest, ALayerWithoutDescriptionAndWithoutConductance)
{
    Parete(true);
    const ContenutoStruttura s = Contenuto(-1, Supporto::Stampa), k = Contenuto(-1, Supporto::Composizione);
    // printed: skipped and not numbered, the last surface row takes the next number
    EXPECT_EQ(Colonna(s, &RigaStrato::numero), (QStringList{"1", "2", "3", "4", ""}));
    EXPECT_EQ(Colonna(s, &RigaStrato::descrizione),
              (QStringList{"Adduttanza interna", "Intonaco", "Pannello isolante", "Adduttanza esterna", "TOTALI"}));
    // composed: its own row with an empty description, resistance 0, nothing added to the total
    EXPECT_EQ(Colonna(k, &RigaStrato::numero), (QStringList{"1", "2", "3", "4", "5", ""}));
    EXPECT_EQ(k.righe[2].descrizione, QString());
    EXPECT_EQ(k.righe[2].resistenza, QStringLiteral("0,0000"));
    // The conductivity belongs to the material's archive row, which does not exist here, while the
    // density of 30 is found on the layer row that Parete filled in.
    EXPECT_EQ(k.righe[2].conduttivita, QString());
    EXPECT_EQ(k.righe[2].densita, QStringLiteral("30,00"));
    EXPECT_EQ(k.righe.back().resistenza, QStringLiteral("2,6899"));  // 0.02 + 2.5 + 1/25 + 1/7.7
    // The thickness of the undescribed layer still counts: 20 + 10 + 100.
    EXPECT_EQ(k.righe.back().spessore, QStringLiteral("130"));
}

TEST_F(StrutturaTest, TemperaturesOfTheSectionWithoutWritingTheRows)
{
    Parete();
    // Taken before the first sheet is worked out, so the comparison at the end covers what all the
    // cases did.
    const QVariantList prima = Righe();
    struct Caso {
        int categoria;
        bool conElemento;
        double ti, te;
    };
    // The zone gives 20, the project data -5, and the structure 18 and 2, so each pair names its
    // source. Categories 2 and 12 must ignore the outdoor temperature altogether.
    const Caso casi[] = {
        {1, true, 20, -5},    // the zone of the room and the outdoor design temperature
        {2, true, 20, 20},    // an internal wall: the zone's temperature on both sides
        {12, true, 20, 20},
        {-1, true, 20, -5},   // no category given: the element still sets the temperatures
        {-1, false, 18, 2},   // without element the structure's own
    };
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.categoria);
        // Righe has left the layers at their end and a previous case may have moved the cursors,
        // so structure, range and element are put back before the content is read.
        strutture.first();
        const qint64 id = strutture.field("IDUNICO").asInteger();
        strati.setRange({id}, {id});
        elementi.first();
        const ContenutoStruttura c = Contenuto(k.categoria, Supporto::Stampa, k.conElemento);
        EXPECT_DOUBLE_EQ(c.temperaturaInterna, k.ti);
        EXPECT_DOUBLE_EQ(c.temperaturaEsterna, k.te);
        EXPECT_FALSE(c.sezione.isNull());
        EXPECT_EQ(c.sezione.height(), 240 + 10);  // a wall stands upright: 240 pixels along its face
    }
    EXPECT_EQ(Righe(), prima);  // worked out on copies
}

TEST_F(StrutturaTest, ThePrintedSheetWithAndWithoutTheSymbolFont)
{
    Parete(true);
    // Both runs print the same wall, so the texts that differ depend on lSymbolExist alone.
    for (const bool simboli : {true, false}) {
        SCOPED_TRACE(simboli);
        TStampaSchedaForm f;
        // The form is used without its usual start, so the test opens its tables, finds the wall
        // and limits the layers to it. The print method reads them from where they stand.
        const std::pair<db::Table *, const char *> tabelle[] = {{&f.DBISAMTableSTRUTTURE, "STRUTTUREV"},
                                                                {&f.DBISAMTableSTRATISTRUTTURE, "STRATISTRUTTUREV"}};
        for (const auto &[t, nome] : tabelle) {
            t->setDatabase(db);
            t->setTableName(QLatin1String(nome));
            t->open();
        }
        f.DBISAMTableSTRUTTURE.locate(QStringLiteral("CODICE"), QStringLiteral("STR.001"));
        const QVariant id = f.DBISAMTableSTRUTTURE.field(QStringLiteral("IDUNICO")).value();
        f.DBISAMTableSTRATISTRUTTURE.setRange({id}, {id});
        f.cDatabaseName = dir.path();
        // The printable width in millimetres: the page's 210 less a margin of 15 on both sides.
        f.nAreaStampa = 180;
        f.lSymbolExist = simboli;
        f.cTitolo = QStringLiteral("PARETE ISOLATA");
        report::Report r(210, 297, 15, {});
        // The page is opened by the caller, not by the print method, which adds its items to the
        // current page.
        r.begin();
        f.CaratteristicheTermichePrint(r);
        r.end();
        ASSERT_EQ(r.pages().size(), 1u);  // the sheet starts no page of its own
        const report::PageRecord &p = r.pages().front();
        for (const char *t : {"DESCRIZIONE ESTESA DELLA STRUTTURA", "STRATIGRAFIA DELLA STRUTTURA", "Parete con intonaco e pannello isolante",
                              "SPESSORE", "TRASMITTANZA PERIODICA", "0,2975", "Adduttanza interna", "Pannello isolante", "TOTALI",
                              "LEGENDA", "Resistenza della struttura", "1/Rt"})
            EXPECT_NE(p.findText(QString::fromUtf8(t)), nullptr) << t;
        // The two lists exclude each other: with the font the Greek letters must appear and the
        // words must not, and without it the reverse.
        const char *const conFont[] = {"λ", "ρ", "Σ"}, *const senzaFont[] = {"lambda", "M.V.", "Sommatoria s", "Sommatoria R",
                                                                              "P<50*10¹²"};
        for (const char *t : conFont) {
            const report::TextItem *i = p.findText(QString::fromUtf8(t));
            EXPECT_EQ(i != nullptr, simboli) << t;
            // Without the font the item is null, as expected, and has no font to check.
            if (i)
                EXPECT_EQ(i->font.name, QLatin1String(report::kSymbolFont));
        }
        for (const char *t : senzaFont)
            EXPECT_EQ(p.findText(QString::fromUtf8(t)) != nullptr, !simboli) << t;
        // the last surface row numbered on after the layers that print
        const report::TextItem *esterna = p.findText(QStringLiteral("Adduttanza esterna"));
        ASSERT_NE(esterna, nullptr);
        // The number is a text item of its own, so it is recognised by standing at the same height
        // as the surface's description. With the undescribed layer left out it is 4; counting that
        // layer would make it 5.
        bool quattro = false;
        for (const report::Item &i : p.items)
            if (const auto *t = std::get_if<report::TextItem>(&i); t && t->text == QLatin1String("4") && std::abs(t->y - esterna->y) < 0.01)
                quattro = true;
        EXPECT_TRUE(quattro);
        // The section is one picture, held within 68 by 58 mm in the column at the right edge: its
        // left side may not go below 15 + 180 - 69 = 126, with a small tolerance for rounding.
        int immagini = 0;
        for (const report::Item &i : p.items)
            if (const auto *im = std::get_if<report::ImageItem>(&i)) {
                ++immagini;
                EXPECT_LE(im->rect.width(), 68);
                EXPECT_LE(im->rect.height(), 58);
                EXPECT_GE(im->rect.left(), 15 + 180 - 69 - 0.01);
            }
        EXPECT_EQ(immagini, 1);
        // The sheet records one bookmark, and its text is the title set above, after a semicolon.
        ASSERT_EQ(f.aCapitoliOutlinePos.size(), 1u);
        EXPECT_EQ(f.cCapitoliOutline, QStringLiteral(";PARETE ISOLATA"));
    }
}

// One row of the table of cases: how the wall and the form are set up, then which of the two
// sheets must be composed. The name becomes part of the test's name, so it must be unique and hold
// just letters, digits or underscores.
struct CasoComposto {
    const char *nome;
    bool calcolata;
    const char *tipologia;
    int categoria;
    bool interno;
    bool scheda, igrometrica;
};

// Adds the parameter to the wall fixture, so these tests can use Parete while the others remain
// plain TEST_F tests.
class ComposizioneStrutturaTest : public StrutturaTest, public testing::WithParamInterface<CasoComposto> {};

TEST_P(ComposizioneStrutturaTest, WhenTheSheetAndItsCondensationSheetAreComposed)
{
    const CasoComposto &k = GetParam();
    Parete(false, k.calcolata, k.tipologia);
    // Declared before the form, which keeps a pointer to it, so that it is destroyed after the
    // form.
    Pratica pratica(QStringLiteral("PraticaStruttura"));
    pratica.cArchivioPath = dir.path();
    TStSchedePennaloForm f;
    f.fPraticaForm = &pratica;
    f.cDatabaseName = dir.path();
    f.nAreaStampa = 9666;
    // The condensation sheet is requested in every case, so where it is missing the structure, its
    // category or the internal flag has ruled it out.
    f.lStampaIgrometrica = true;
    f.lElementoInterno = k.interno;
    f.nApplicazioneElemento = k.categoria;
    elementi.first();
    // The id is the element's, not the structure's: with the last argument false the sheet is
    // reached through the element.
    f.ComponiCaratteristicheTermiche(elementi.field("IDUNICO").asInteger(), 3, false);
    const QString testo = f.TX.plainText();
    // The headings tell the two sheets apart in the plain text, so no table has to be looked up.
    EXPECT_EQ(testo.contains(QStringLiteral("Caratteristiche termiche della struttura")), k.scheda);
    EXPECT_EQ(testo.contains(QStringLiteral("Caratteristiche igrometriche della struttura")), k.igrometrica);
    // the flags and the category come back for the next sheet
    EXPECT_TRUE(f.lStampaIgrometrica);
    EXPECT_FALSE(f.lStrutturaHSuperiore);
    // Back to -1 even after a case that set 3 or 15, so a category cannot carry over to the next
    // sheet.
    EXPECT_EQ(f.nApplicazioneElemento, -1);
    EXPECT_FALSE(f.DBISAMTableSTRUTTURE.active());
}

// A structure that is not calculated loses both sheets. A door, an internal element and the
// categories 3, 13, 14 and 15 lose the condensation sheet alone, while -1 and 1 keep both.
INSTANTIATE_TEST_SUITE_P(
    Casi, ComposizioneStrutturaTest,
    testing::Values(CasoComposto{"Calcolata", true, "", -1, false, true, true},
                    CasoComposto{"NonCalcolata", false, "", -1, false, false, false},
                    CasoComposto{"Porta", true, "porta", -1, false, true, false},
                    CasoComposto{"ElementoInterno", true, "", -1, true, true, false},
                    CasoComposto{"VersoAltraZona", true, "", 3, false, true, false},
                    CasoComposto{"SolaioVersoZona", true, "", 13, false, true, false},
                    CasoComposto{"VersoNonRiscaldatoSopra", true, "", 14, false, true, false},
                    CasoComposto{"VersoNonRiscaldatoSotto", true, "", 15, false, true, false},
                    CasoComposto{"VersoEsterno", true, "", 1, false, true, true}),
    [](const testing::TestParamInfo<CasoComposto> &i) { return std::string(i.param.nome); });

TEST_F(StrutturaTest, TheComposedTables)
{
    Parete(true);
    TStSchedePennaloForm f;
    f.cDatabaseName = dir.path();
    f.nAreaStampa = 9666;
    elementi.first();
    f.ComponiCaratteristicheTermiche(elementi.field("IDUNICO").asInteger(), 3, false);
    const richtext::Document &d = f.TX;
    EXPECT_FALSE(d.plainText().contains(QChar(12)));  // the document's first sheet needs no page break
    // TabellaCon finds a table by the text at a given row and column and gives 0 when there is
    // none, so each id is checked before its cells are read.
    const int titolo = TabellaCon(d, 2, 1, QStringLiteral("Caratteristiche termiche della struttura"));
    ASSERT_NE(titolo, 0);
    EXPECT_EQ(d.cellText(titolo, 1, 1), QStringLiteral("PARETE ISOLATA"));
    EXPECT_EQ(d.cellText(titolo, 2, 2), QStringLiteral("STR.001"));
    const int valori = TabellaCon(d, 6, 3, QStringLiteral("SPESSORE"));
    ASSERT_NE(valori, 0);
    EXPECT_EQ(d.tableRows(valori), 15);
    EXPECT_EQ(d.cellText(valori, 6, 4), QStringLiteral("130"));  // no grouping
    EXPECT_EQ(d.cellText(valori, 5, 3), QString());
    EXPECT_EQ(d.cellText(valori, 13, 1), QStringLiteral("U"));
    // Σ in the symbol font before " s"
    const int inizio = d.cellStart(valori, 6, 2);
    // The text holds the letter S, which the symbol font draws as Σ; the font of the first
    // character is therefore checked as well.
    EXPECT_EQ(d.cellText(valori, 6, 2), QStringLiteral("S s"));
    EXPECT_EQ(d.charStyleAt(inizio).font, QLatin1String(report::kSymbolFont));
    const int strati = TabellaCon(d, 2, 2, QStringLiteral("Adduttanza interna"));
    ASSERT_NE(strati, 0);
    // Three layers plus the heading, the two surfaces and the totals make seven rows. Row 4 is the
    // undescribed layer and row 6 the outer surface, numbered 5.
    EXPECT_EQ(d.tableRows(strati), 3 + 4);
    EXPECT_EQ(d.cellText(strati, 6, 1), QStringLiteral("5"));
    EXPECT_EQ(d.cellText(strati, 6, 2), QStringLiteral("Adduttanza esterna"));
    EXPECT_EQ(d.cellText(strati, 7, 2), QStringLiteral("TOTALI"));
    EXPECT_EQ(d.cellText(strati, 4, 9), QStringLiteral("0,0000"));
    EXPECT_TRUE(d.cellText(strati, 1, 8).contains(QStringLiteral("[kg/msPa]")));
    EXPECT_EQ(d.charStyleAt(d.cellStart(strati, 1, 4)).font, QLatin1String(report::kSymbolFont));
    EXPECT_NE(TabellaCon(d, 1, 1, QStringLiteral("LEGENDA")), 0);
    EXPECT_NE(TabellaCon(d, 3, 4, QStringLiteral("Massa Volumica")), 0);
    // the section, kept within its 3500-twip column with its proportions
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("picture (\\d+)x(\\d+)")).match(d.dump());
    ASSERT_TRUE(m.hasMatch());
    const int w = m.captured(1).toInt(), h = m.captured(2).toInt();
    EXPECT_LE(w, 3500 - 200);
    EXPECT_NEAR(double(h) / w, 250.0 / 282.0, 0.01);  // 282 x 250 pixels
}

} // namespace

namespace {

// The sheets draw the sections of copies in MEMORY: a copy of the wall table draws walls too.
TEST(TabellaParetiTest, WallsAndTheirCopies)
{
    // The match ignores case and accepts the bare name or a QVN copy with a number.
    // STRATISTRUTTUREV ends in the same letters and must still be refused, so comparing the end of
    // the name is not enough.
    const std::pair<const char *, bool> casi[] = {
        {"STRUTTUREV", true}, {"strutturev", true}, {"QVNSTRU_STRUTTUREV_3", true}, {"QVNIGRO_STRUTTUREV_12", true},
        {"STRUTTUREH", false}, {"QVNSTRU_STRUTTUREH_4", false}, {"COPIA_STRUTTUREV_1", false}, {"STRATISTRUTTUREV", false},
    };
    for (const auto &[nome, parete] : casi)
        EXPECT_EQ(TabellaPareti(QLatin1String(nome)), parete) << nome;
}

} // namespace
