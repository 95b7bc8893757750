// The zone sheet of a new project, printed and composed: its characteristics by kind of
// ventilation, the lists of its heating plants, the rooms, the monthly tables with their month
// counts and units, the page break before a row that does not fit, and result tables that the
// sheet leaves as they were.

#include "../progetto_schede_fixture.h"

#include "documents/datasheets/project_elements/zona_scheda.h"

#include <QRegularExpression>

namespace {

// Checks the zone sheet at three levels: the content built by ContenutoSchedaZona, the pages
// printed by TStampaSchedaForm, and the tables composed by TStSchedePennaloForm. The tests write
// nodes, plants and monthly rows into the fixture's project, then read texts, boxes and cells back
// and compare them with Italian-formatted strings. The zone and its rows must be in the tables
// before a form runs, since the run reads them from the project. Printing and composing give
// different results on purpose for missing values, units and the choice of rows, so many tests
// check both. The last test skips the project data and drives the row printing of the form
// directly.
class ZonaSchedaTest : public ProgettoSchedeTest {
protected:
    // Adds the zone as a level 1 node under the new building and returns its id, which the helpers
    // below take as their key. Rooms are later added as level 2 nodes under that id.
    qint64 Zona(const std::vector<std::pair<const char *, QVariant>> &campi = {})
    {
        return Nodo(1, kEdificioNuovo, QStringLiteral("Zona giorno"), campi);
    }
    // The order number comes from a fixture counter that rises with each call, whatever the zone,
    // so plants keep the order in which a test adds them. Passing false for riscaldamento stores a
    // plant that the heating lists must leave out.
    void ImpiantoDellaZona(qint64 zona, const QString &regolazione, const QString &prodotto, int emissione, bool riscaldamento = true)
    {
        db::Table &i = pratica().DBISAMTableIMPIANTIPERZONA;
        i.append();
        i.field(QStringLiteral("IDZONA")).setInteger(zona);
        i.field(QStringLiteral("ORDINE")).setInteger(++ordine_);
        i.field(QStringLiteral("RSC")).setBool(riscaldamento);
        i.field(QStringLiteral("SISTEMAREGOLAZIONE")).setString(regolazione);
        i.field(QStringLiteral("TIPOPRODOTTO")).setString(prodotto);
        i.field(QStringLiteral("TIPOEMISSIONE")).setInteger(emissione);
        i.post();
    }
    // A row of the zone in MJ with 36 in its first month and 72 as total.
    void RigaMJ(qint64 zona, int ordine, const QString &simbolo, int mesi = 3)
    {
        // RigaMensile creates the row first; it is then found again by its symbol and edited. The
        // symbol must therefore be unique in the table, or an earlier row with the same one could
        // be changed instead.
        db::Table &t = pratica().DBISAMTableVERIFICHEMENSILI;
        RigaMensile(t, zona, ordine, simbolo, 72, mesi, -1);
        // A failed ASSERT leaves only this helper, not the calling test, which would go on with
        // the row unconverted to MJ.
        ASSERT_TRUE(t.locate(QStringLiteral("TIPOCALCOLO"), simbolo));
        t.edit();
        t.field(QStringLiteral("UNITAMISURA")).setString(QStringLiteral("MJ"));
        // 36 is chosen to divide evenly by 3.6: 36 MJ are 10 kWh, and the total of 72 MJ is 20
        // kWh.
        t.field(QStringLiteral("MESE1")).setDouble(36);
        t.post();
    }
    // Runs the whole print and hands over the form, because the recorded pages live in its
    // ReportSystem1 and are read after the run. The form only borrows the project, which the
    // fixture must keep alive.
    std::unique_ptr<TStampaSchedaForm> StampaZona(qint64 zona)
    {
        auto f = std::make_unique<TStampaSchedaForm>();
        f->nTipo = SchedaZona;
        f->nIDUnico = zona;
        f->fPraticaForm = &pratica();
        f->cDatabaseName = pratica().cArchivioPath;
        f->EseguiStampaScheda();
        return f;
    }
    // Same inputs as StampaZona, but the result is the document TX of the returned form, whose
    // tables the tests read by cell.
    std::unique_ptr<TStSchedePennaloForm> ComponiZona(qint64 zona)
    {
        auto f = std::make_unique<TStSchedePennaloForm>();
        f->nTipoStampa = ComposizioneZona;
        f->nIDUnico = zona;
        f->fPraticaForm = &pratica();
        f->cDatabaseName = pratica().cArchivioPath;
        f->EseguiComponiSchede();
        return f;
    }
    static QStringList Etichette(const RigheScheda &righe)
    {
        QStringList e;
        for (const RigaScheda &r : righe)
            e << r.etichetta;
        return e;
    }
    // Finds the first row whose label starts with the given text, which allows labels that go on
    // with further wording. The pointer refers into the list passed in, so that list must outlive
    // it; with no match the result is null.
    static const RigaScheda *Riga(const RigheScheda &righe, const QString &inizio)
    {
        for (const RigaScheda &r : righe)
            if (r.etichetta.startsWith(inizio))
                return &r;
        return nullptr;
    }
};

TEST_F(ZonaSchedaTest, CharacteristicsByKindOfVentilation)
{
    // righe is the number of characteristics expected; nona, unitaNona and valoreNona describe the
    // row that depends on the flow type or on the absence of mechanical ventilation.
    struct Caso {
        bool meccanica;
        const char *flusso;
        int righe;
        const char *tipologia, *nona, *unitaNona, *valoreNona;
    };
    // Flow type 1 shows the contemporaneity factor, while 2 and 3 show the recovery efficiency;
    // only 3 reads as double flow. Without mechanical ventilation the flow type is ignored, two
    // rows fewer appear, and the dispersion coefficient takes that place with four decimals,
    // 0.34123 becoming 0,3412.
    const Caso casi[] = {
        {true, "1", 17, "Semplice", "Ventilazione meccanica - Coefficiente di contemporaneità", "", "0,80"},
        {true, "2", 17, "Semplice", "Ventilazione meccanica - Efficienza recuperatore di calore", "%", "65,00"},
        {true, "3", 17, "Doppio flusso", "Ventilazione meccanica - Efficienza recuperatore di calore", "%", "65,00"},
        {false, "1", 15, nullptr, "Coefficiente di dispersione termica per ventilazione", "W/m³", "0,3412"},
    };
    for (const Caso &k : casi) {
        // Each case gets its own zone with the same full set of values, both mechanical and
        // natural, so the rows that appear depend on the presence flag and flow type alone and not
        // on which fields are filled.
        const qint64 zona = Zona({{"VENTILAZIONEMECC_PRESENTE", k.meccanica},
                                  {"VENT_TIPOFLUSSO", QString::fromLatin1(k.flusso)},
                                  {"VENTILAZIONEMECC_ORE", 12},
                                  {"VENT_CONTEMPORANEITA", 0.8},
                                  {"VENTILAZIONEMECC_EFFICIENZA", 65},
                                  {"VENTILAZIONEMECC_PORTATA", 1250.5},
                                  {"VENTILAZIONENATURALE", 0.5},
                                  {"VENTILAZIONE_COEFFICIENTE", 0.34123},
                                  {"TEMPERATURAINTERNA", 20},
                                  {"CAPACITATERMICAZONA", 0}});
        SCOPED_TRACE(k.flusso);
        const ContenutoZona c = ContenutoSchedaZona(pratica(), zona, Supporto::Stampa);
        // the composed table has one more row, left empty
        ASSERT_EQ(int(c.caratteristiche.size()) + 2, k.righe + 2);
        EXPECT_EQ(c.caratteristiche[0].simbolo, QStringLiteral("T"));
        EXPECT_EQ(c.caratteristiche[0].valore.Scritto(Supporto::Stampa), QStringLiteral("20,00"));
        EXPECT_EQ(c.caratteristiche[4].valore.Scritto(Supporto::Stampa), QStringLiteral("0,00"));  // a zero is written
        const RigaScheda *nona = Riga(c.caratteristiche, QString::fromUtf8(k.nona));
        ASSERT_NE(nona, nullptr);
        EXPECT_EQ(nona->unita, QString::fromUtf8(k.unitaNona));
        EXPECT_EQ(nona->valore.Scritto(Supporto::Stampa), QString::fromUtf8(k.valoreNona));
        if (k.meccanica) {
            const RigaScheda *tipologia = Riga(c.caratteristiche, QStringLiteral("Ventilazione meccanica - Tipologia"));
            ASSERT_NE(tipologia, nullptr);
            EXPECT_EQ(tipologia->valore.Scritto(Supporto::Stampa), QString::fromUtf8(k.tipologia));
            // The typology has no unit, and the printed content holds a single blank for it; the
            // composed cell checked at the end of the loop is empty instead.
            EXPECT_EQ(tipologia->unita, QStringLiteral(" "));
            // Hours are written as a whole number, unlike the flow rate below, which gets two
            // decimals and a thousands point.
            EXPECT_EQ(Riga(c.caratteristiche, QStringLiteral("Ventilazione meccanica - Ore"))->valore.Scritto(Supporto::Stampa),
                      QStringLiteral("12"));
            EXPECT_EQ(Riga(c.caratteristiche, QStringLiteral("Ventilazione meccanica - Portata"))->valore.Scritto(Supporto::Stampa),
                      QStringLiteral("1.250,50"));
        } else {
            EXPECT_EQ(Riga(c.caratteristiche, QStringLiteral("Ricambi"))->valore.Scritto(Supporto::Stampa), QStringLiteral("0,5000"));
        }
        // The closing row is the same for the four cases, so rows that come and go with the
        // ventilation must stay above it.
        EXPECT_EQ(c.caratteristiche.back().simbolo, QStringLiteral("Qht,max"));

        // printed: a grey box of 5 mm rows; composed: the rows and one empty
        const auto stampa = StampaZona(zona);
        const report::PageRecord &pagina = stampa->ReportSystem1.pages().at(0);
        // The page may hold several grey rectangles, so one of the right height is enough. With 17
        // rows the box is 85 mm high, with 15 rows 75 mm; the small tolerance absorbs
        // floating-point error.
        bool riquadro = false;
        for (const report::RectItem &r : pagina.rects())
            if (r.brush.color == QColor(242, 242, 242))
                riquadro = riquadro || std::abs(r.rect.height() - 5.0 * k.righe) < 1e-6;
        EXPECT_TRUE(riquadro);
        const auto composto = ComponiZona(zona);
        // TabellaCon looks a table up by the text of one cell, here row 1, column 1, and 0 means
        // that none matches. Rows and columns count from 1, so with 17 characteristics the empty
        // row is number 18.
        const int b = TabellaCon(composto->TX, 1, 1, QStringLiteral("T"));
        ASSERT_NE(b, 0);
        EXPECT_EQ(composto->TX.tableRows(b), k.righe + 1);
        EXPECT_EQ(composto->TX.cellText(b, k.righe + 1, 2), QString());
        if (k.meccanica)
            EXPECT_EQ(composto->TX.cellText(b, 7, 4), QString());  // no blank in the composed unit
    }
}

TEST_F(ZonaSchedaTest, PlantListsAndTheTerminalsAnUnknownCodeEmpties)
{
    struct Caso {
        std::vector<ImpiantoZona> impianti;
        const char *regolazione, *terminali;
    };
    // Codes 4 and 9 have a description, 0 and 21 do not. An unknown code clears the terminals
    // gathered so far but not the list itself for later plants: 4, 0, 9 leaves only the text of 9.
    // The regulation list is unaffected and still reads A, B, C.
    const Caso casi[] = {
        {{{QStringLiteral("Climatica"), QStringLiteral("Caldaia"), 4}, {QStringLiteral("Ambiente"), QStringLiteral("Pompa"), 9}},
         "Climatica, Ambiente", "Radiatori su parete esterna isolata, Pannelli annegati a pavimento"},
        {{{QStringLiteral("A"), QStringLiteral("P1"), 4}, {QStringLiteral("B"), QStringLiteral("P2"), 0}, {QStringLiteral("C"), QStringLiteral("P3"), 9}},
         "A, B, C", "Pannelli annegati a pavimento"},
        {{{QStringLiteral("A"), QStringLiteral("P1"), 21}}, "A", ""},
        {{}, "", ""},
    };
    for (const Caso &k : casi) {
        const ImpiantiZona e = ElencaImpiantiZona(k.impianti);
        EXPECT_EQ(e.regolazione, QString::fromUtf8(k.regolazione));
        EXPECT_EQ(e.terminali, QString::fromUtf8(k.terminali));
    }
    // Code 20 is still known, whereas 21 above is not, which pins the upper edge of the codes.
    // Empty regulation and product texts do not stop the terminal from being listed.
    EXPECT_EQ(ElencaImpiantiZona({{QString(), QString(), 20}}).terminali,
              QStringLiteral("Pannelli a parete (disaccoppiati termicamente)"));

    // read from the zone's heating plants only, in their order
    const qint64 zona = Zona(), altra = Zona();
    ImpiantoDellaZona(zona, QStringLiteral("Climatica"), QStringLiteral("Caldaia"), 4);
    // Belongs to the right zone but is not a heating plant, so neither its texts nor its terminal
    // may reach the lists.
    ImpiantoDellaZona(zona, QStringLiteral("Solo ACS"), QStringLiteral("Boiler"), 1, false);
    ImpiantoDellaZona(altra, QStringLiteral("Altra"), QStringLiteral("Altro"), 2);
    ImpiantoDellaZona(zona, QStringLiteral("Ambiente"), QStringLiteral("Pompa"), 9);
    const ContenutoZona c = ContenutoSchedaZona(pratica(), zona, Supporto::Composizione);
    // The lists are part of the row's label, after the colon, rather than its value, so the whole
    // label is compared.
    EXPECT_TRUE(Etichette(c.caratteristiche).contains(
        QStringLiteral("Rendimento di regolazione (UNI/TS 11300-2 Prospetto 20): Climatica, Ambiente")));
    EXPECT_TRUE(Etichette(c.caratteristiche).contains(QStringLiteral("Tipologia di prodotto: Caldaia, Pompa")));
    EXPECT_TRUE(Etichette(c.caratteristiche).contains(
        QStringLiteral("Terminali di erogazione: Radiatori su parete esterna isolata, Pannelli annegati a pavimento")));
}

TEST_F(ZonaSchedaTest, RoomsAndAZoneWithoutThem)
{
    // One zone gets two rooms, the other none, to cover the room table with and without rows.
    const qint64 zona = Zona(), vuota = Zona();
    // Only three of the six room values are filled here, and one for the bathroom, so the
    // remaining fields show how unset values are written.
    Nodo(2, zona, QStringLiteral("Soggiorno"), {{"SUPERFICIENETTA", 25.5}, {"VOLUMENETTO", 68.85}, {"DISPERSIONETOTALE", 1234.567}});
    Nodo(2, zona, QStringLiteral("Bagno"), {{"SUPERFICIENETTA", 5}});

    const ContenutoZona stampa = ContenutoSchedaZona(pratica(), zona, Supporto::Stampa);
    ASSERT_EQ(stampa.vani.size(), 2u);
    EXPECT_EQ(stampa.vani[0].descrizione, QStringLiteral("Soggiorno"));
    // Unset values print as empty texts and keep their position, so the heat loss stays sixth;
    // 1234.567 is rounded to 1.234,57.
    EXPECT_EQ(stampa.vani[0].valori,
              (QStringList{QStringLiteral("25,50"), QStringLiteral("68,85"), QString(), QString(), QString(), QStringLiteral("1.234,57")}));
    const ContenutoZona composto = ContenutoSchedaZona(pratica(), zona, Supporto::Composizione);
    // The composed content writes an unset value as 0,00 where the printed one leaves it empty.
    EXPECT_EQ(composto.vani[1].valori.at(2), QStringLiteral("0,00"));

    const auto f = StampaZona(vuota);
    const QString testo = f->ReportSystem1.pages().at(0).text();
    EXPECT_TRUE(testo.contains(QStringLiteral("DESCRIZIONE DEL VANO")));
    const auto d = ComponiZona(vuota);
    // Without rooms the composed table still exists and has only its heading row: the description
    // and six value columns.
    const int vani = TabellaCon(d->TX, 1, 1, QStringLiteral("DESCRIZIONE DEL VANO"));
    ASSERT_NE(vani, 0);
    EXPECT_EQ(d->TX.tableRows(vani), 1);
    EXPECT_EQ(d->TX.tableColumns(vani), 7);
}

TEST_F(ZonaSchedaTest, AHeatingTableOfNoMonths)
{
    const qint64 zona = Zona();
    // A total of 50 with a month count of 0: the row has to appear although there is no month
    // column to show.
    RigaMensile(pratica().DBISAMTableVERIFICHEMENSILI, zona, 5, QStringLiteral("QH,nd"), 50, 0, -1);
    const auto f = StampaZona(zona);
    const report::PageRecord &p = f->ReportSystem1.pages().at(0);
    EXPECT_EQ(p.findText(QStringLiteral("GEN")), nullptr);
    const report::TextItem *descrizione = p.findText(QStringLiteral("DESCRIZIONE"));
    ASSERT_NE(descrizione, nullptr);
    // centred in a description column A - 46 wide after the 18 mm symbol column
    const double l = 15, a = 297 - 30;
    EXPECT_NEAR(descrizione->x + descrizione->width / 2, l + 18 + (a - 46) / 2, 0.01);
    EXPECT_NE(p.findText(QStringLiteral("50,00")), nullptr);

    const auto d = ComponiZona(zona);
    const int t = TabellaCon(d->TX, 1, 2, QStringLiteral("DESCRIZIONE"));
    ASSERT_NE(t, 0);
    // Symbol, description, total and unit remain, so the total moves to column 3 and the unit to
    // column 4.
    EXPECT_EQ(d->TX.tableColumns(t), 4);
    EXPECT_EQ(d->TX.cellText(t, 2, 3), QStringLiteral("50,00"));
    EXPECT_EQ(d->TX.cellText(t, 1, 4), QStringLiteral("U.M"));
}

TEST_F(ZonaSchedaTest, MJRowsPrintInKilowattHoursUnlessTheyAreTheZonesNeeds)
{
    struct Caso {
        int ordine;
        const char *simbolo, *mese, *totale, *unita;
    };
    // The same 36 and 72 MJ are expected either as 10 and 20 kWh or unchanged. QH,nd at order 30
    // is converted, while QH,tr at order 5 and Qsky at -201 stay in MJ. QW,el,used and Qcog also
    // get the electrical unit kWh,el.
    const Caso casi[] = {
        {30, "QW,el,used", "10,00", "20,00", "kWh,el"},
        {5, "QH,tr", "36,00", "72,00", "MJ"},
        {30, "QH,nd", "10,00", "20,00", "kWh"},
        {252, "Qcog", "10,00", "20,00", "kWh,el"},
        {-201, "Qsky", "36,00", "72,00", "MJ"},
    };
    const qint64 zona = Zona();
    for (const Caso &k : casi)
        RigaMJ(zona, k.ordine, QString::fromLatin1(k.simbolo));
    const ContenutoZona stampa = ContenutoSchedaZona(pratica(), zona, Supporto::Stampa);
    const ContenutoZona composto = ContenutoSchedaZona(pratica(), zona, Supporto::Composizione);
    // The sizes must agree before the loop indexes the rows by case.
    ASSERT_EQ(stampa.riscaldamento.righe.size(), std::size(casi));
    // Row i is compared with case i, so the sheet must keep the rows as they were added and not
    // sort them by order number: the orders run 30, 5, 30, 252, -201.
    for (size_t i = 0; i < std::size(casi); ++i) {
        const RigaMensileScheda &r = stampa.riscaldamento.righe[i];
        SCOPED_TRACE(r.simbolo.toStdString());
        EXPECT_EQ(r.mesi.at(0), QString::fromLatin1(casi[i].mese));
        EXPECT_EQ(r.totale, QString::fromLatin1(casi[i].totale));
        EXPECT_EQ(r.unita, QString::fromLatin1(casi[i].unita));
        EXPECT_EQ(composto.riscaldamento.righe[i].mesi.at(0), QStringLiteral("36,00"));  // composed as stored
        EXPECT_EQ(composto.riscaldamento.righe[i].unita, QStringLiteral("MJ"));
    }
}

TEST_F(ZonaSchedaTest, RowsOfEachMediumAndTheirMonthsWithTheResultsLeftAsTheyWere)
{
    const qint64 zona = Zona();
    db::Table &riscaldamento = pratica().DBISAMTableVERIFICHEMENSILI;
    // The arguments after the symbol are the total, the number of months and the plant, -1 for
    // rows of the zone itself. The expected cells further down show 300 in the third month and 500
    // in the fifth.
    RigaMensile(riscaldamento, zona, 1, QStringLiteral("a1"), 1, 3, -1);
    RigaMensile(riscaldamento, zona, 2, QStringLiteral("a2"), 2, 5, -1);   // two months more than the first
    // Order -20 is left out of both results, whereas -22 in the next row is printed but not
    // composed.
    RigaMensile(riscaldamento, zona, -20, QStringLiteral("a-20"), 0, 3, -1);
    RigaMensile(riscaldamento, zona, -22, QStringLiteral("a-22"), 0, 3, -1);
    // A row tied to a plant: the print leaves it out, the composition includes it.
    RigaMensile(riscaldamento, zona, 7, QStringLiteral("aP"), 0, 2, kImpiantoNuovo);
    RigaMensile(riscaldamento, zona + 100, 1, QStringLiteral("altra"), 0, 3, -1);
    db::Table &illuminazione = pratica().DBISAMTableVERIFICHEMENSILIILL;
    // Order 8 of the lighting rows is only composed; order 9 is both printed and composed.
    RigaMensile(illuminazione, zona, 8, QStringLiteral("l8"), 0, 12, -1);
    RigaMensile(illuminazione, zona, 9, QStringLiteral("l9"), 99, 12, -1);
    std::vector<int> mesiPrima;
    // Records the stored month counts before anything is printed, for the comparison after the
    // print.
    for (riscaldamento.first(); !riscaldamento.eof(); riscaldamento.next())
        mesiPrima.push_back(int(riscaldamento.field(QStringLiteral("MESIRISCALDAMENTO")).asInteger()));

    const auto f = StampaZona(zona);
    QStringList simboli;
    for (const report::PageRecord &p : f->ReportSystem1.pages())
        for (const report::TextItem &t : p.texts())
            if (QRegularExpression(QStringLiteral("^[al][0-9P-]")).match(t.text).hasMatch())
                simboli << t.text;
    // l9 occurs twice because its twelve months are printed in two halves, each repeating the
    // symbol.
    EXPECT_EQ(simboli, (QStringList{QStringLiteral("a1"), QStringLiteral("a2"), QStringLiteral("a-22"),
                                    QStringLiteral("l9"), QStringLiteral("l9")}));
    const ContenutoZona stampa = ContenutoSchedaZona(pratica(), zona, Supporto::Stampa);
    // The first row has three months, so the printed table has three month columns, and the fourth
    // and fifth months of a2 are dropped.
    EXPECT_EQ(stampa.riscaldamento.nomiMesi, (QStringList{QStringLiteral("GEN"), QStringLiteral("FEB"), QStringLiteral("MAR")}));
    EXPECT_EQ(stampa.riscaldamento.righe.at(1).mesi.size(), 3);  // the first row's count
    EXPECT_FALSE(stampa.raffrescamento.righe.size());
    // No transport rows were stored, so the optional table is absent altogether, while the cooling
    // table exists with no rows.
    EXPECT_FALSE(stampa.trasporto.has_value());

    // nothing written back
    std::vector<int> mesiDopo;
    // Reads the counts again once the form and the content function have both run; the shortened
    // a2 must still be stored with its five months.
    for (riscaldamento.first(); !riscaldamento.eof(); riscaldamento.next())
        mesiDopo.push_back(int(riscaldamento.field(QStringLiteral("MESIRISCALDAMENTO")).asInteger()));
    EXPECT_EQ(mesiDopo, mesiPrima);

    // composed: every row of the zone but -20 to -23, in as many month columns as the longest
    const auto d = ComponiZona(zona);
    const int t = TabellaCon(d->TX, 1, 2, QStringLiteral("DESCRIZIONE"));
    ASSERT_NE(t, 0);
    // Five months from a2, the longest row, plus symbol, description, total and unit. The total
    // thus stands in column 8 and the unit in column 9, also for a1 with its three months.
    EXPECT_EQ(d->TX.tableColumns(t), 5 + 4);
    // The table is sized for the five rows of the zone plus the heading. The two with orders -20
    // and -22 are skipped when it is filled, which leaves two empty rows at the end.
    EXPECT_EQ(d->TX.tableRows(t), 5 + 1);
    EXPECT_EQ(SimboliTabella(d->TX, t), (QStringList{QStringLiteral("a1"), QStringLiteral("a2"), QStringLiteral("aP"),
                                                     QString(), QString()}));
    EXPECT_EQ(d->TX.cellText(t, 2, 5), QStringLiteral("300,00"));
    EXPECT_EQ(d->TX.cellText(t, 2, 6), QString());          // its fourth month is none
    EXPECT_EQ(d->TX.cellText(t, 2, 8), QStringLiteral("1,00"));  // the total in its column
    EXPECT_EQ(d->TX.cellText(t, 3, 7), QStringLiteral("500,00"));
    EXPECT_EQ(d->TX.cellText(t, 3, 8), QStringLiteral("2,00"));
    EXPECT_EQ(d->TX.cellText(t, 3, 9), QStringLiteral("kWh"));
    const int luci = TabellaCon(d->TX, 1, 2, QStringLiteral("FABBISOGNO PER ILLUMINAZIONE"));
    ASSERT_NE(luci, 0);
    EXPECT_EQ(SimboliTabella(d->TX, luci), (QStringList{QStringLiteral("l8"), QStringLiteral("l9")}));
    EXPECT_EQ(d->TX.cellText(luci, 1, 9), QString());  // the first half's total column
    // 0 means that no such table was composed, matching the absent transport content above.
    EXPECT_EQ(TabellaCon(d->TX, 1, 2, QStringLiteral("FABBISOGNO PER TRASPORTO")), 0);
}

TEST_F(ZonaSchedaTest, ARowOfThreeLinesWithThreeLinesLeftStartsANewPage)
{
    TStampaSchedaForm f;
    // Removes the form's own new-page handler, so that page breaks add nothing to the page and the
    // lines left depend only on the rows printed here.
    f.ReportSystem1.onNewPage = {};
    // Replaces the form's usual preparation with the two things the row printing needs here: a
    // font, which sets the line height, and the width of the print area.
    f.ReportSystem1.onBeforePrint = [&f](report::Report &r) {
        r.setFont(QStringLiteral("Arial"), 8);
        f.nAreaStampa = r.printWidth();
    };
    struct Stampata {
        int righe = 0, linee = 0, pagina = 0;
    };
    // Filled inside the print callback by reference and checked after execute returns, once the
    // pages are complete.
    std::vector<Stampata> stampate;
    f.ReportSystem1.onPrint = [&](report::Report &r) {
        f.ImpostaTabulazioniTabella(r, {{18}, {60}, {17, report::Justify::Right}});
        // Stops count from 1, so this is the 60 mm description column.
        const report::Tab descrizione = r.tab(2);
        // descriptions of two and of three lines in their stop
        for (const int linee : {3, 2}) {
            r.setFontSize(8);  // the rows' own, which a rule row leaves at 2 pt
            QString testo = QStringLiteral("Fabbisogno");
            // Lengthens the text until it wraps to the wanted number of lines, measured 1 mm
            // inside the stop on both sides, 58 mm wide. Measuring avoids fixed texts whose
            // wrapping would depend on the font metrics.
            while (report::Memo(r, testo, descrizione.position + 1, descrizione.position + descrizione.width - 1).lineCount() < linee)
                testo += QStringLiteral(" ideale di energia");
            const int pagina = r.currentPage();
            // Moves down until at most three lines are left; the page check ends the loop if a new
            // line should start another page.
            while (r.linesLeft() > 3 && r.currentPage() == pagina)
                r.newLine();
            // Taken just before the row is printed, so that a break caused by the row itself shows
            // as a difference of one page.
            const int prima = r.currentPage();
            f.StampaRigaTabulata(r, {{QStringLiteral("riga%1").arg(linee)}, {testo, true}, {QStringLiteral("1")}});
            stampate.push_back({r.linesLeft(), linee, prima});
        }
    };
    f.ReportSystem1.execute(QString());
    ASSERT_EQ(stampate.size(), 2u);
    // Finds the page on which a row's symbol ended up; 0 stands for not found and cannot equal an
    // expected page, as pages count from 1.
    const auto paginaDi = [&f](const QString &testo) {
        for (const report::PageRecord &p : f.ReportSystem1.pages())
            if (p.findText(testo))
                return p.number;
        return 0;
    };
    EXPECT_EQ(paginaDi(QStringLiteral("riga3")), stampate[0].pagina + 1);  // 3 + 0.5 > 3
    EXPECT_EQ(paginaDi(QStringLiteral("riga2")), stampate[1].pagina);      // 2 + 0.5 fits in 3
}

} // namespace
