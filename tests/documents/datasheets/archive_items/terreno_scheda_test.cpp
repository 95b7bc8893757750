// The ground heat-exchange sheet of a new project, printed and composed: the rows of each kind
// of calculation with and without its structure lines, the perimeter bridge's description, the
// labels and units each medium writes, and the archive sheets of the structures that follow
// the composed items, each once and none for a structure an element uses.

#include "../progetto_schede_fixture.h"

#include "documents/datasheets/archive_items/terreno_scheda.h"

#include <QDir>

namespace {

// A composition that notes the structure sheets it is asked for instead of composing them.
class ComposizioneTerreno : public TStSchedePennaloForm {
public:
    // The arguments of one request for a structure sheet. The defaulted comparison lets a test
    // compare the whole list of requests, order included.
    struct Struttura {
        qint64 id;
        int tipo;
        bool archivio;
        bool operator==(const Struttura &) const = default;
    };
    std::vector<Struttura> strutture;
    // Takes the place of the real composition and does not call it, so the document holds the
    // ground items alone and the requests can be checked without composing wall or floor sheets.
    void ComponiCaratteristicheTermiche(qint64 id, int tipo, bool archivio) override
    {
        strutture.push_back({id, tipo, archivio});
    }
};

// Writes ground items and structures into the tables of a new project and of the archive, then
// reads them back as content, as a printed sheet or as a composed document.
class TerrenoSchedaTest : public ProgettoSchedeTest {
protected:
    // Appends a row, sets the fields in the order given and returns its id. The id is read after
    // the post, while the new row is still the current one.
    static qint64 Riga(db::Table &t, const std::vector<std::pair<const char *, QVariant>> &campi)
    {
        t.append();
        for (const auto &[campo, valore] : campi)
            t.field(QLatin1String(campo)).setValue(valore);
        t.post();
        return t.field(QStringLiteral("IDUNICO")).asInteger();
    }
    // Opens a new table object at each call, with its own cursor, and keeps it until the fixture
    // is destroyed. The list holds pointers, so references already returned stay valid when it
    // grows.
    db::Table &Tabella(const QString &cartella, const QString &nome)
    {
        tabelle_.push_back(std::make_unique<db::Table>(db::Database::openFolder(cartella), nome));
        tabelle_.back()->open();
        return *tabelle_.back();
    }
    db::Table &Progetto(const char *nome) { return Tabella(pratica().cArchivioPath, QLatin1String(nome)); }
    db::Table &Archivio(const char *nome)
    {
        // The general archive lives under the program's system path, apart from the project's
        // folder. The same code can therefore exist in both with different ids and descriptions.
        return Tabella(QDir(os::programSettings().SystemPath2015).filePath(QStringLiteral("ARCHIVI2015")), QLatin1String(nome));
    }
    // The project's wall STR.001 and floor SOL.001, described.
    void StruttureProgetto()
    {
        Riga(Progetto("STRUTTUREV"), {{"CODICE", "STR.001"}, {"DESCRIZIONEESTESA", "Muro in laterizio"}});
        Riga(Progetto("STRUTTUREH"), {{"CODICE", "SOL.001"}, {"DESCRIZIONEESTESA", "Solaio su vespaio"}});
    }
    // Adds a ground item of the given kind with common values, and returns its id.
    qint64 Terreno(int tipo, const std::vector<std::pair<const char *, QVariant>> &campi = {})
    {
        std::vector<std::pair<const char *, QVariant>> tutti{
            {"TIPO", tipo}, {"DESCRIZIONE", "Pavimento soggiorno"}, {"AREA", 1234.5}, {"PERIMETRO", 42},
            {"SPESSOREPARETI", 0.3}, {"ALTEZZAPAVIMENTO", 0.6}, {"TRASMITTANZAPARETIINTERCAP", 1.25},
            {"COEFFACCOPPIAMENTO", 35.123}, {"TRASMITTANZAGLOBALE", 0.284}};
        // The caller's fields go after the common ones, and Riga writes them in order, so a field
        // given twice keeps the caller's value: "Vespaio" replaces "Pavimento soggiorno".
        tutti.insert(tutti.end(), campi.begin(), campi.end());
        return Riga(Progetto("TERRENO"), tutti);
    }
    ContenutoTerreno Contenuto(qint64 id, Supporto s)
    {
        db::Table &t = Progetto("TERRENO");
        // The item is found by id because a test may have added several, and the content is worked
        // out from the current row.
        t.locate(QStringLiteral("IDUNICO"), id);
        return ContenutoSchedaTerreno(t, pratica().cArchivioPath, s);
    }
    // Lists the rows by symbol. A structure line has none and is listed by its label, and the
    // ruled row, with neither, gives an empty string.
    static QStringList Simboli(const ContenutoTerreno &c)
    {
        QStringList s;
        for (const RigaScheda &r : c.righe)
            s << (r.simbolo.isEmpty() ? r.etichetta : r.simbolo);
        return s;
    }
    // Returns a reference into the content it is given. With a temporary content, as in many calls
    // below, it is valid just to the end of that expression and must not be kept.
    static const RigaScheda &Con(const ContenutoTerreno &c, const QString &simbolo)
    {
        for (const RigaScheda &r : c.righe)
            if (r.simbolo == simbolo)
                return r;
        // A missing symbol ends the test with its name in the message, instead of returning a row
        // that does not exist.
        throw std::runtime_error("nessuna riga " + simbolo.toStdString());
    }
    std::unique_ptr<TStampaSchedaForm> StampaTerreno(qint64 id)
    {
        // The kind, the id, the project and the folder must be set before the print is started,
        // since it takes no arguments.
        auto f = std::make_unique<TStampaSchedaForm>();
        f->nTipo = SchedaTerreno;
        f->nIDUnico = id;
        f->fPraticaForm = &pratica();
        f->cDatabaseName = pratica().cArchivioPath;
        f->EseguiStampaScheda();
        return f;
    }
    // Unlike the print, it is given no id: the composition goes through the project's ground items
    // by itself.
    std::unique_ptr<ComposizioneTerreno> ComponiTerreno()
    {
        auto f = std::make_unique<ComposizioneTerreno>();
        f->fPraticaForm = &pratica();
        f->cDatabaseName = pratica().cArchivioPath;
        f->nAreaStampa = 9666;
        f->ComponiScambioTerreno();
        return f;
    }

    std::vector<std::unique_ptr<db::Table>> tabelle_;
};

TEST_F(TerrenoSchedaTest, RowsOfEachKindWithAndWithoutStructureLines)
{
    StruttureProgetto();
    const QString solaio = QStringLiteral("SOL.001 - Solaio su vespaio"), parete = QStringLiteral("STR.001 - Muro in laterizio");
    struct Caso {
        int tipo;
        bool strutture;
        QStringList simboli;
    };
    // The wall line follows Uw or Rw, so kinds 1 and 2 show none even when a wall code is set. The
    // floor line follows Rf, or Uf in kind 3. Kinds 0 and 4 have the same rows.
    const Caso casi[] = {
        {1, false, {"A", "P", "w", "Rf", "lambda", "Pt", "Ls", "U"}},
        {1, true, {"A", "P", "w", "Rf", solaio, "lambda", "Pt", "Ls", "U"}},
        // the ruled row after the edge-insulation thickness keeps the table's eleven rows
        {2, false, {"A", "P", "w", "Rf", "lambda", "Dn", "", "D", "Rn", "Ls", "U"}},
        {2, true, {"A", "P", "w", "Rf", solaio, "lambda", "Dn", "", "D", "Rn", "Ls", "U"}},
        {3, false, {"A", "P", "w", "lambda", "Rg", "Uw", "v", "Fw", "h", "e", "Uf", "Ls", "U"}},
        {3, true, {"A", "P", "w", "lambda", "Rg", "Uw", parete, "v", "Fw", "h", "e", "Uf", solaio, "Ls", "U"}},
        {0, false, {"A", "P", "w", "Rf", "Rw", "lambda", "z", "Ubf", "Ubw", "Ls", "U"}},
        {4, true, {"A", "P", "w", "Rf", solaio, "Rw", parete, "lambda", "z", "Ubf", "Ubw", "Ls", "U"}},
    };
    for (const Caso &k : casi) {
        // Without structures the item still has a floor code, one the project does not hold, and
        // no wall code. Both an unknown code and a missing one must leave the line out.
        const qint64 id = k.strutture ? Terreno(k.tipo, {{"CODICESOLAIO", "SOL.001"}, {"CODICEPARETE", "STR.001"}})
                                      : Terreno(k.tipo, {{"CODICESOLAIO", "SOL.404"}});  // not in the project
        for (Supporto s : {Supporto::Stampa, Supporto::Composizione})
            EXPECT_EQ(Simboli(Contenuto(id, s)), k.simboli) << k.tipo << ' ' << k.strutture << ' ' << int(s);
    }
    EXPECT_EQ(TipoCalcoloTerreno(2), QStringLiteral("PAVIMENTO CONTROTERRA CON ISOLAMENTO PERIMETRALE"));
    EXPECT_EQ(TipoCalcoloTerreno(0), QStringLiteral("PIANO INTERRATO"));
    EXPECT_EQ(TipoCalcoloTerreno(4), QStringLiteral("PIANO INTERRATO"));
}

TEST_F(TerrenoSchedaTest, LabelsUnitsAndValuesOfEachMedium)
{
    // Each call to Terreno adds an item, and Contenuto finds it by its id, so items of different
    // kinds can stand side by side in the table.
    const ContenutoTerreno intercapedine = Contenuto(Terreno(3), Supporto::Stampa);
    const ContenutoTerreno interrato = Contenuto(Terreno(0), Supporto::Stampa);
    // the floor's height and depth
    EXPECT_EQ(Con(intercapedine, "h").etichetta, QStringLiteral("Altezza del pavimento dal livello del terreno"));
    EXPECT_EQ(Con(interrato, "z").etichetta, QStringLiteral("Profondità del pavimento dal livello del terreno"));
    // The 0.6 written by Terreno in ALTEZZAPAVIMENTO, shown with two decimals.
    EXPECT_EQ(Con(interrato, "z").valore.Scritto(Supporto::Stampa), QStringLiteral("0,60"));
    // the crawl-space walls' unit as written, in both media
    EXPECT_EQ(Con(intercapedine, "Uw").unita, QStringLiteral("W/m ² K"));
    EXPECT_EQ(Con(Contenuto(Terreno(3), Supporto::Composizione), "Uw").unita, QStringLiteral("W/m ² K"));
    // Spaces are compared too: this unit begins with one, and Uf has one before the ² in print and
    // none when composed.
    EXPECT_EQ(Con(intercapedine, "lambda").unita, QStringLiteral(" W/m K"));
    EXPECT_EQ(Con(intercapedine, "Uf").unita, QStringLiteral("W/m ² K"));
    EXPECT_EQ(Con(Contenuto(Terreno(3), Supporto::Composizione), "Uf").unita, QStringLiteral("W/m² K"));
    EXPECT_EQ(Con(Contenuto(Terreno(3), Supporto::Composizione), "U").unita, QStringLiteral("W/m² K"));
    EXPECT_EQ(Con(interrato, "Ubw").etichetta, QStringLiteral(" Trasmittanza termica pareti interrate:"));
    EXPECT_EQ(Con(interrato, "A").etichetta, QStringLiteral("Area complessiva del pavimento "));
    EXPECT_EQ(Con(Contenuto(Terreno(0), Supporto::Composizione), "A").etichetta,
              QStringLiteral("Area complessiva del pavimento"));
    // grouping and the declared decimals, a zero written in both media
    EXPECT_EQ(Con(interrato, "A").valore.Scritto(Supporto::Stampa), QStringLiteral("1.234,50"));
    EXPECT_EQ(Con(interrato, "Ls").valore.Scritto(Supporto::Composizione), QStringLiteral("35,123"));
    // Terreno sets neither this field nor the one behind "e", so both are zero and are still
    // written, with three and four decimals.
    EXPECT_EQ(Con(interrato, "Rw").valore.Scritto(Supporto::Stampa), QStringLiteral("0,000"));
    EXPECT_EQ(Con(intercapedine, "e").valore.Scritto(Supporto::Composizione), QStringLiteral("0,0000"));
    // the edge insulation's direction
    EXPECT_EQ(Con(Contenuto(Terreno(2, {{"ISOLAMENTOVERTICALE", true}}), Supporto::Stampa), "D").etichetta,
              QStringLiteral("Larghezza isolamento perimetrale (verticale)"));
    EXPECT_EQ(Con(Contenuto(Terreno(2), Supporto::Stampa), "D").etichetta,
              QStringLiteral("Altezza isolamento perimetrale (orizzontale)"));
}

TEST_F(TerrenoSchedaTest, ThePerimeterBridgeIsDescribedInPrintOnly)
{
    // Three values of the bridge give three descriptions in print. The composed label stays the
    // same for all three, and has no colon.
    const std::pair<double, const char *> casi[] = {
        {0.1, "Isolamento sovrapposto all'isolamente delle pareti per almeno 200mm"},
        {0.2, "Isolamento disgiunto tra pavimento e pareti"},
        {0.35, "Pavimento non isolato o isolamento collegato direttamente alle pareti"},
    };
    for (const auto &[ponte, testo] : casi) {
        const qint64 id = Terreno(1, {{"PONTEPERIMETRALE", ponte}});
        EXPECT_EQ(Con(Contenuto(id, Supporto::Stampa), "Pt").etichetta,
                  QStringLiteral("Ponte termico perimetrale: ") + QString::fromUtf8(testo));
        EXPECT_EQ(Con(Contenuto(id, Supporto::Composizione), "Pt").etichetta, QStringLiteral("Ponte termico perimetrale"));
    }
}

TEST_F(TerrenoSchedaTest, ThePrintedSheet)
{
    StruttureProgetto();
    const qint64 id = Terreno(3, {{"CODICESOLAIO", "SOL.001"}, {"CODICEPARETE", "STR.001"}});
    const auto f = StampaTerreno(id);
    ASSERT_EQ(f->ReportSystem1.pages().size(), 1u);
    const QString testo = f->ReportSystem1.pages().front().text();
    // The title is the item's description in capitals. The two structure lines join code and
    // description from the project's tables.
    for (const char *atteso : {"PAVIMENTO SOGGIORNO", "Caratteristiche scambio termico verso il terreno",
                               "Tipo di calcolo: PAVIMENTO SU INTERCAPEDINE", "STR.001 - Muro in laterizio",
                               "SOL.001 - Solaio su vespaio", "1.234,50", "W/m ² K", "0,284"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(atteso))) << atteso;
    EXPECT_TRUE(f->cCapitoliOutline.isEmpty());  // the ground sheet has no bookmark
    EXPECT_TRUE(QFileInfo::exists(f->cResult));
}

TEST_F(TerrenoSchedaTest, ComposedItemsAndTheArchiveSheetsOfTheirStructures)
{
    StruttureProgetto();
    // the archive holds the wall STR.001 and both floors; the project's element uses SOL.001
    db::Table &pareti = Archivio("STRUTTUREV");
    // The ids of the archive rows are kept because the sheets must be requested with them and not
    // with those of the project's rows.
    const qint64 pareteArchivio = Riga(pareti, {{"CODICE", "STR.001"}, {"DESCRIZIONEESTESA", "Muro dell'archivio"}});
    db::Table &solai = Archivio("STRUTTUREH");
    Riga(solai, {{"CODICE", "SOL.001"}});
    const qint64 solaioArchivio = Riga(solai, {{"CODICE", "SOL.002"}});
    Riga(Progetto("STRUTTUREH"), {{"CODICE", "SOL.002"}, {"DESCRIZIONEBREVE", "Solaio interrato"}});
    // An element of the project uses SOL.001, so no archive sheet may be requested for that floor,
    // although the archive holds it and the first item names it.
    Riga(pratica().DBISAMTableELEMENTI, {{"CODICESTRUTTURA", "SOL.001"}});

    // Two items share the wall STR.001, which must be requested once. The third names a floor that
    // exists nowhere, which must lead to no request.
    Terreno(3, {{"DESCRIZIONE", "Vespaio"}, {"CODICESOLAIO", "SOL.001"}, {"CODICEPARETE", "STR.001"}});
    Terreno(0, {{"DESCRIZIONE", "Cantina"}, {"CODICESOLAIO", "SOL.002"}, {"CODICEPARETE", "STR.001"}});
    Terreno(1, {{"DESCRIZIONE", "Garage"}, {"CODICESOLAIO", "SOL.777"}});  // in neither
    const auto f = ComponiTerreno();
    // The requests are expected in the order the items lead to them: the wall from the first item,
    // then SOL.002 from the second. The last member is true because the ids belong to the archive.
    const std::vector<ComposizioneTerreno::Struttura> attese{
        {pareteArchivio, SchedaStrutturaVerticale, true}, {solaioArchivio, SchedaStrutturaOrizzontale, true}};
    EXPECT_EQ(f->strutture, attese);

    // title, kind and table of each item, in the table's order
    const richtext::Document &d = f->TX;
    const int vespaio = TabellaCon(d, 1, 1, QStringLiteral("VESPAIO"));
    ASSERT_NE(vespaio, 0);
    EXPECT_EQ(d.cellText(vespaio, 2, 1), QStringLiteral("Caratteristiche scambio termico verso il terreno"));
    const int righe = TabellaCon(d, 1, 2, QStringLiteral("Area complessiva del pavimento"));
    ASSERT_NE(righe, 0);
    // Kind 3 has thirteen rows, and its wall and floor lines make fifteen. The wall line comes
    // after A, P, w, lambda, Rg and Uw, so it is row 7.
    EXPECT_EQ(d.tableRows(righe), 15);
    EXPECT_EQ(d.cellText(righe, 7, 2), QStringLiteral("STR.001 - Muro in laterizio"));
    EXPECT_EQ(d.cellText(righe, 6, 4), QStringLiteral("W/m ² K"));
    EXPECT_EQ(d.cellText(righe, 1, 3), QStringLiteral("1.234,50"));
    const QString testo = d.plainText();
    EXPECT_TRUE(testo.contains(QStringLiteral("Tipo di calcolo: PAVIMENTO SU INTERCAPEDINE")));
    EXPECT_TRUE(testo.contains(QStringLiteral("Tipo di calcolo: PIANO INTERRATO")));
    EXPECT_LT(testo.indexOf(QStringLiteral("VESPAIO")), testo.indexOf(QStringLiteral("CANTINA")));
    EXPECT_LT(testo.indexOf(QStringLiteral("CANTINA")), testo.indexOf(QStringLiteral("GARAGE")));
    // the garage's floor is missing from the project: no floor line
    int garage = 0;
    // The item tables have four columns and start with A. The loop does not stop at the first one
    // found, so it ends with the last.
    for (int id : d.tableIds())
        if (d.tableColumns(id) == 4 && d.cellText(id, 1, 1) == QStringLiteral("A"))
            garage = id;  // the last item's
    // A, P, w, Rf, lambda, Pt, Ls and U: eight rows, where a floor line would make nine.
    EXPECT_EQ(d.tableRows(garage), 8);
}

TEST_F(TerrenoSchedaTest, NoGroundItemsComposeNothing)
{
    // The ground table of the new project is still empty, and composing it must add no title or
    // table and request no structure sheet.
    const auto f = ComponiTerreno();
    EXPECT_TRUE(f->TX.tableIds().isEmpty());
    EXPECT_TRUE(f->strutture.empty());
}

} // namespace
