// The thermal-bridge sheet: the family of a bridge by its code, the rooms of a formula bridge,
// the transmittances and drawing of a catalogue bridge, printed and composed for the elements
// of a new project.

#include "../progetto_schede_fixture.h"

#include "documents/datasheets/archive_items/ponte_termico_scheda.h"

#include <QBuffer>

#include <cmath>

namespace {

using Campi = std::vector<std::pair<const char *, QVariant>>;

// No project is needed: the family follows from the code and the custom flag alone. With the flag
// present, a number below 100 is a catalogue bridge, 100 to 299 a formula bridge and 300 upwards a
// custom one.
TEST(FamigliaPonteTest, TheNumberOfTheCodeTellsTheFamily)
{
    struct Caso {
        const char *codice;
        // Empty stands for a table without the field, which is not the same as false: PTR.300 is
        // custom with false, but a formula bridge when the field does not exist.
        std::optional<bool> personale;
        FamigliaPonte famiglia;
    };
    // The cases sit on both sides of each limit, 099 and 105, 299 and 300. PTR.050 shows that a
    // set flag wins over the number, and a code without a number falls to the custom family.
    const Caso casi[] = {
        {"PTR.105", false, FamigliaPonte::Formula},
        {"PTR.099", false, FamigliaPonte::Catalogo},
        {"PTR.000", false, FamigliaPonte::Catalogo},
        {"PTR.299", false, FamigliaPonte::Formula},
        {"PTR.300", false, FamigliaPonte::Personale},
        {"PTR.050", true, FamigliaPonte::Personale},
        // a table without the field: by the number only
        {"PTR.300", std::nullopt, FamigliaPonte::Formula},
        {"PTR.099", std::nullopt, FamigliaPonte::Catalogo},
        // no number where it should stand
        {"PTR.AB1", std::nullopt, FamigliaPonte::Personale},
        {"PTR.", false, FamigliaPonte::Personale},
    };
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.codice);
        EXPECT_EQ(FamigliaPonteTermico(QLatin1String(k.codice), k.personale), k.famiglia);
    }
}

// A bridge and its elements are tied by the code alone, CODICE in one table and CODICESTRUTTURA in
// the other, so Ponte returns no key. The print and compose helpers take the key of an element.
// Fields given to Ponte or Elemento are written after the defaults and replace them.
class PonteTermicoSchedaTest : public ProgettoSchedeTest {
protected:
    void Ponte(const QString &codice, const Campi &campi = {})
    {
        db::Table &t = pratica().DBISAMTablePONTITERMICI;
        t.append();
        t.field(QStringLiteral("CODICE")).setString(codice);
        t.field(QStringLiteral("DESCRIZIONEBREVE")).setString(QStringLiteral("Giunto parete-solaio"));
        t.field(QStringLiteral("DESCRIZIONEESTESA")).setString(QStringLiteral("Giunto tra parete esterna e solaio intermedio"));
        t.field(QStringLiteral("FORMULAPTDESC")).setString(QStringLiteral("Psi = a * s + b"));
        // Four decimals that all matter, so a sheet that rounds L2d to three would show 0,457 and
        // be noticed.
        t.field(QStringLiteral("COEFFICIENTELINEICO")).setDouble(0.4567);
        t.field(QStringLiteral("MISURAINTERNA1")).setDouble(0.3);
        t.field(QStringLiteral("MISURAINTERNA2")).setDouble(0.25);
        // The archive's values differ from those the tests give to the elements, so the printed
        // number tells which of the two rows it was read from.
        t.field(QStringLiteral("TRASMITTANZAU1")).setDouble(0.5);
        t.field(QStringLiteral("TRASMITTANZAU2")).setDouble(0.6);
        t.field(QStringLiteral("TRASMITTANZALINEICA")).setDouble(0.111);
        for (const auto &[campo, valore] : campi)
            t.field(QLatin1String(campo)).setValue(valore);
        t.post();
    }
    qint64 Vano(const QString &nome)
    {
        // The zone is made once and shared, but each call adds a new room, even for a name used
        // before.
        if (zona_ == 0)
            zona_ = Nodo(1, kEdificioNuovo, QStringLiteral("Zona"));
        return Nodo(2, zona_, nome);
    }
    qint64 Elemento(qint64 vano, const QString &codice, const Campi &campi = {})
    {
        db::Table &e = pratica().DBISAMTableELEMENTI;
        e.append();
        e.field(QStringLiteral("IDVANO")).setInteger(vano);
        e.field(QStringLiteral("ORDINE")).setInteger(++ordine_);
        e.field(QStringLiteral("TIPO")).setInteger(6);
        e.field(QStringLiteral("CODICESTRUTTURA")).setString(codice);
        // The three names are stored for every element, whether its variables have values or not,
        // so a variable without a value leaves an empty cell under a named column.
        for (int i = 1; i <= 3; ++i)
            e.field(QStringLiteral("DESCPTVAR%1").arg(i)).setString(QStringLiteral("spessore %1").arg(i));
        for (const auto &[campo, valore] : campi)
            e.field(QLatin1String(campo)).setValue(valore);
        e.post();
        return e.field(QStringLiteral("IDUNICO")).asInteger();
    }
    // With simbolo false the page is printed as on a system without the symbol font.
    std::unique_ptr<TStampaSchedaForm> StampaPonte(qint64 elemento, bool simbolo = true)
    {
        auto f = std::make_unique<TStampaSchedaForm>();
        f->nTipo = SchedaPonteTermico;
        f->nIDUnico = elemento;
        f->fPraticaForm = &pratica();
        f->cDatabaseName = pratica().cArchivioPath;
        if (!simbolo) {
            // The handler captures the plain pointer because the unique_ptr f is a local that is
            // moved out on return. The form itself stays at its address, so the pointer holds for
            // as long as the form and its report do.
            TStampaSchedaForm *p = f.get();
            // The assignment takes the place of the handler, so the form's own one is called from
            // inside it. The flag is cleared after that call, whatever value the call leaves in
            // it, and all this must be in place before EseguiStampaScheda starts the report.
            f->ReportSystem1.onBeforePrint = [p](report::Report &r) {
                p->ReportSystem1BeforePrint(r);
                p->lSymbolExist = false;
            };
        }
        f->EseguiStampaScheda();
        return f;
    }
    std::unique_ptr<TStSchedePennaloForm> ComponiPonte(qint64 elemento)
    {
        auto f = std::make_unique<TStSchedePennaloForm>();
        f->nTipoStampa = ComposizioneElemento;
        // The same number as the TIPO that Elemento writes.
        f->nTipo = 6;
        f->nIDUnico = elemento;
        f->fPraticaForm = &pratica();
        f->cDatabaseName = pratica().cArchivioPath;
        f->EseguiComponiSchede();
        return f;
    }
    static QByteArray Bitmap(int larghezza, int altezza)
    {
        QImage i(larghezza, altezza, QImage::Format_RGB32);
        // A new QImage has undefined pixels, so it is filled before it is saved. The bytes
        // returned are a whole BMP file, ready to be stored in the DISEGNO field.
        i.fill(Qt::darkGray);
        QByteArray dati;
        QBuffer b(&dati);
        b.open(QIODevice::WriteOnly);
        i.save(&b, "BMP");
        return dati;
    }
    static int Immagini(const report::PageRecord &p)
    {
        int n = 0;
        for (const report::Item &i : p.items)
            n += std::holds_alternative<report::ImageItem>(i) ? 1 : 0;
        return n;
    }
    static int ImmaginiComposte(const richtext::Document &d)
    {
        // Each inline picture stands in Qt's raw text as one object replacement character.
        return int(d.textDocument().toRawText().count(QChar::ObjectReplacementCharacter));
    }
    // Compares whole texts and counts the hits, for the checks where findText, which tells only
    // that a text is there, is not enough.
    static int Conta(const report::PageRecord &p, const QString &testo)
    {
        int n = 0;
        for (const report::TextItem &t : p.texts())
            n += t.text == testo ? 1 : 0;
        return n;
    }
    qint64 zona_ = 0;
};

TEST_F(PonteTermicoSchedaTest, AFormulaBridgeShowsItsVariablesRoomByRoom)
{
    Ponte(QStringLiteral("PTR.105"));
    // keys out of name order: the rooms follow IDVANO
    const qint64 cucina = Vano(QStringLiteral("Cucina")), bagno = Vano(QStringLiteral("Bagno")),
                 camera = Vano(QStringLiteral("Camera"));
    // The element of the last room is added first, so the expected order Cucina, Bagno, Camera is
    // neither that of the names nor that in which the elements were added.
    const qint64 primo = Elemento(camera, QStringLiteral("PTR.105"),
                                  {{"FORMULAPTVAR1", 0.3}, {"FORMULAPTVAR2", 0}, {"FORMULAPTVAR3", 1.5}, {"TRASMITTANZALINEICA", 0}});
    // Two equal elements and one with another first variable: three elements of the kitchen that
    // must give two rows. FORMULAPTVAR3 is left unset and its cell is expected empty.
    Elemento(cucina, QStringLiteral("PTR.105"), {{"FORMULAPTVAR1", 0.3}, {"FORMULAPTVAR2", 0.2}, {"TRASMITTANZALINEICA", 0.25}});
    Elemento(cucina, QStringLiteral("PTR.105"), {{"FORMULAPTVAR1", 0.3}, {"FORMULAPTVAR2", 0.2}, {"TRASMITTANZALINEICA", 0.25}});
    Elemento(cucina, QStringLiteral("PTR.105"), {{"FORMULAPTVAR1", 0.4}, {"FORMULAPTVAR2", 0.2}, {"TRASMITTANZALINEICA", 0.3}});
    Elemento(bagno, QStringLiteral("PTR.105"), {{"FORMULAPTVAR1", 0.3}, {"FORMULAPTVAR2", 0.2}, {"TRASMITTANZALINEICA", 0.25}});
    Elemento(bagno, QStringLiteral("PTR.099"));  // another bridge

    db::Table &p = pratica().DBISAMTablePONTITERMICI;
    // ContenutoSchedaPonte gets the table and no code, so the table must stand on the wanted
    // bridge before the call.
    ASSERT_TRUE(p.locate(QStringLiteral("CODICE"), QStringLiteral("PTR.105")));
    const ContenutoPonte c = ContenutoSchedaPonte(p, nullptr, pratica().cArchivioPath);
    EXPECT_EQ(c.famiglia, FamigliaPonte::Formula);
    ASSERT_EQ(c.vani.size(), 3u);
    EXPECT_EQ(c.vani[0].nome, QStringLiteral("CUCINA"));
    EXPECT_EQ(c.vani[1].nome, QStringLiteral("BAGNO"));
    EXPECT_EQ(c.vani[2].nome, QStringLiteral("CAMERA"));
    EXPECT_EQ(c.vani[0].variabili, (QStringList{"SPESSORE 1", "SPESSORE 2", "SPESSORE 3"}));
    ASSERT_EQ(c.vani[0].righe.size(), 2u);  // equal values give one row
    // Variables have two decimals and the transmittance in the last place has three.
    EXPECT_EQ(c.vani[0].righe[0], (QStringList{"0,30", "0,20", "", "0,250"}));
    EXPECT_EQ(c.vani[0].righe[1], (QStringList{"0,40", "0,20", "", "0,300"}));
    EXPECT_EQ(c.vani[2].righe.at(0), (QStringList{"0,30", "", "1,50", "0,000"}));  // a variable 0 empty, psi 0 written
    // Building the content must leave no table of this name behind in the memory database.
    EXPECT_FALSE(db::Database::memory()->tableExists(QStringLiteral("QVNPTR_1")));

    const auto f = StampaPonte(primo);
    ASSERT_EQ(f->ReportSystem1.pages().size(), 1u);
    const report::PageRecord &pagina = f->ReportSystem1.pages().at(0);
    EXPECT_NE(pagina.findText(QStringLiteral("FORMULA DI CALCOLO")), nullptr);
    EXPECT_NE(pagina.findText(QStringLiteral("Psi = a * s + b")), nullptr);
    EXPECT_EQ(pagina.findText(QStringLiteral("L2d")), nullptr);
    EXPECT_EQ(Conta(pagina, QStringLiteral("TRASMITTANZA LINEICA")), 3);  // one header per room
    const report::TextItem *cucinaT = pagina.findText(QStringLiteral("CUCINA")), *bagnoT = pagina.findText(QStringLiteral("BAGNO")),
                           *cameraT = pagina.findText(QStringLiteral("CAMERA"));
    ASSERT_TRUE(cucinaT && bagnoT && cameraT);
    // The first room starts at 103 mm. The kitchen with two rows takes 20 mm, so the bathroom
    // starts at 123, and with one row of 4 mm less it takes 16, so the bedroom starts at 139.
    EXPECT_NEAR(cucinaT->y, 15 + 85 + 3, 1e-6);
    EXPECT_NEAR(bagnoT->y, cucinaT->y + 12 + 4 + 4, 1e-6);  // header, two rows, the gap
    EXPECT_NEAR(cameraT->y, bagnoT->y + 12 + 4, 1e-6);
    // Three elements hold 0.25, but the two equal ones of the kitchen share a row, which leaves
    // one text there and one in the bathroom.
    EXPECT_EQ(Conta(pagina, QStringLiteral("0,250")), 2);
    EXPECT_EQ(Conta(pagina, QStringLiteral("0,300")), 1);
    EXPECT_EQ(Conta(pagina, QStringLiteral("0,000")), 1);
    EXPECT_EQ(Conta(pagina, QStringLiteral("SPESSORE 1")), 3);

    const auto d = ComponiPonte(primo);
    const richtext::Document &tx = d->TX;
    const int titolo = TabellaCon(tx, 1, 2, QStringLiteral("CODICE"));
    ASSERT_NE(titolo, 0);
    EXPECT_EQ(tx.cellText(titolo, 1, 1), QStringLiteral("GIUNTO PARETE-SOLAIO"));
    EXPECT_EQ(tx.cellText(titolo, 2, 1), QStringLiteral("Caratteristiche del ponte termico"));
    EXPECT_EQ(tx.cellText(titolo, 2, 2), QStringLiteral("PTR.105"));
    const int formula = TabellaCon(tx, 17, 1, QStringLiteral("FORMULA DI CALCOLO"));
    ASSERT_NE(formula, 0);
    EXPECT_EQ(tx.cellText(formula, 17, 2), QStringLiteral(" Psi = a * s + b"));
    QStringList nomi;
    std::vector<int> righe;
    // In the composed text a room is a table of one cell with its name, and its values are in a
    // table of four columns. Both lists are gathered in the order of the ids, so the comparison
    // below also checks the order of the rooms.
    for (int id : tx.tableIds()) {
        if (tx.tableRows(id) == 1 && tx.tableColumns(id) == 1)
            nomi << tx.cellText(id, 1, 1);
        if (tx.tableColumns(id) == 4 && tx.cellText(id, 1, 4) == QStringLiteral("TRASMITTANZA LINEICA"))
            righe.push_back(tx.tableRows(id));
    }
    EXPECT_EQ(nomi, (QStringList{"CUCINA", "BAGNO", "CAMERA"}));
    // The heading row is counted too: 3 for the kitchen with its two rows, 2 for the other rooms.
    EXPECT_EQ(righe, (std::vector<int>{3, 2, 2}));
    // The bedroom's table is found by its transmittance of 0, the only one in this project. Its
    // second variable is 0 as well, but that cell stays empty.
    const int camera4 = TabellaCon(tx, 2, 4, QStringLiteral("0,000"));
    ASSERT_NE(camera4, 0);
    EXPECT_EQ(tx.cellText(camera4, 2, 2), QString());
    EXPECT_EQ(ImmaginiComposte(tx), 0);  // no drawing: the cell keeps its blank
    const int descrizione = TabellaCon(tx, 1, 1, QStringLiteral("DESCRIZIONE ESTESA DEL PONTE TERMICO"));
    ASSERT_NE(descrizione, 0);
    EXPECT_EQ(tx.cellText(descrizione, 3, 2), QStringLiteral(" "));
    EXPECT_EQ(tx.cellText(descrizione, 2, 1), QStringLiteral("Giunto tra parete esterna e solaio intermedio"));
}

TEST_F(PonteTermicoSchedaTest, ACatalogueBridgeShowsTheElementsTransmittancesAndItsDrawing)
{
    struct Caso {
        int larghezza, altezza;
        int immagini;
    };
    // One picture wider than high, one higher than wide, and 0 for a bridge without a drawing.
    const Caso casi[] = {{460, 200, 1}, {200, 444, 1}, {0, 0, 0}};
    int n = 0;
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.larghezza);
        // The rows of earlier turns stay in the table, so each turn needs a new code: PTR.090,
        // PTR.091, PTR.092. They must stay below 100 to remain catalogue bridges.
        const QString codice = QStringLiteral("PTR.%1").arg(90 + n++, 3, 10, QLatin1Char('0'));
        Ponte(codice, k.larghezza > 0 ? Campi{{"DISEGNO", Bitmap(k.larghezza, k.altezza)}} : Campi{});
        // All three values differ from the archive's 0.5, 0.6 and 0.111, and the 0 must be taken
        // over as a value, not as a missing one.
        const qint64 elemento = Elemento(Vano(QStringLiteral("Soggiorno")), codice,
                                         {{"TRASMITTANZAU1", 0.321}, {"TRASMITTANZAU2", 0.654}, {"TRASMITTANZALINEICA", 0}});
        const auto f = StampaPonte(elemento);
        const report::PageRecord &p = f->ReportSystem1.pages().at(0);
        EXPECT_NE(p.findText(QStringLiteral("0,4567")), nullptr);  // L2d with its 4 decimals
        EXPECT_NE(p.findText(QStringLiteral("0,30")), nullptr);
        EXPECT_NE(p.findText(QStringLiteral("0,321")), nullptr);   // the element's, not the archive's 0,500
        EXPECT_EQ(p.findText(QStringLiteral("0,500")), nullptr);
        EXPECT_NE(p.findText(QStringLiteral("0,000")), nullptr);   // psi 0 written
        EXPECT_NE(p.findText(QStringLiteral("Ψ")), nullptr);
        EXPECT_EQ(p.findText(QStringLiteral("FORMULA DI CALCOLO")), nullptr);
        EXPECT_EQ(Immagini(p), k.immagini);
        for (const report::Item &i : p.items)
            if (const auto *img = std::get_if<report::ImageItem>(&i)) {
                EXPECT_LE(img->rect.width(), 48 + 1e-9);
                EXPECT_LE(img->rect.height(), 58 + 1e-9);
                // The picture is centred on the point 170, 65 mm whatever its shape, so the edges
                // move with its size but the centre does not.
                EXPECT_NEAR(img->rect.center().x(), 15 + 180 - 25, 1e-6);
                EXPECT_NEAR(img->rect.center().y(), 15 + 50, 1e-6);
            }

        const auto d = ComponiPonte(elemento);
        const richtext::Document &tx = d->TX;
        const int dati = TabellaCon(tx, 15, 1, QStringLiteral("L2d"));
        ASSERT_NE(dati, 0);
        EXPECT_EQ(tx.tableRows(dati), 17);
        EXPECT_EQ(tx.cellText(dati, 15, 3), QStringLiteral("0,4567"));
        EXPECT_EQ(tx.cellText(dati, 17, 3), QStringLiteral("0,25"));
        const int u = TabellaCon(tx, 1, 1, QStringLiteral("U1"));
        ASSERT_NE(u, 0);
        EXPECT_EQ(tx.cellText(u, 1, 3), QStringLiteral("0,321"));
        // The composed text writes psi as the letter Y in the Symbol font, which draws it as Ψ,
        // while the printed page has the character itself. Without the font a plain Y would be
        // read, so the font is checked together with the text.
        EXPECT_EQ(tx.cellText(u, 3, 1), QStringLiteral("Y"));
        EXPECT_EQ(tx.charStyleAt(tx.cellStart(u, 3, 1)).font, QStringLiteral("Symbol"));
        EXPECT_EQ(tx.cellText(u, 3, 3), QStringLiteral("0,000"));
        EXPECT_EQ(ImmaginiComposte(tx), k.immagini);
    }
}

TEST_F(PonteTermicoSchedaTest, ACustomBridgeShowsItsStoredTransmittanceOnly)
{
    struct Caso {
        const char *codice;
        bool personale;
    };
    // Three ways into the custom family: a number from 300 on, the flag on a number that would
    // otherwise be a catalogue one, and a code without a number.
    const Caso casi[] = {{"PTR.301", false}, {"PTR.010", true}, {"PTR.X1Z", false}};
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.codice);
        // The bridge does get a drawing, so the counts of 0 pictures below show that the sheet
        // leaves it out and not that there was none.
        Ponte(QLatin1String(k.codice), {{"PTPERSONALE", k.personale}, {"DISEGNO", Bitmap(100, 100)}});
        // The element sets no transmittance of its own, so the 0,111 expected below can come only
        // from the archive row.
        const qint64 elemento = Elemento(Vano(QStringLiteral("Studio")), QLatin1String(k.codice));
        const auto f = StampaPonte(elemento, false);
        const report::PageRecord &p = f->ReportSystem1.pages().at(0);
        EXPECT_NE(p.findText(QStringLiteral("0,111")), nullptr);
        EXPECT_NE(p.findText(QStringLiteral("TRASMITTANZA LINEICA")), nullptr);
        EXPECT_EQ(p.findText(QStringLiteral("Ψ")), nullptr);  // no symbol font: a blank
        EXPECT_EQ(p.findText(QStringLiteral("L2d")), nullptr);
        EXPECT_EQ(p.findText(QStringLiteral("U1")), nullptr);
        EXPECT_EQ(p.findText(QStringLiteral("FORMULA DI CALCOLO")), nullptr);
        EXPECT_EQ(Immagini(p), 0);

        const auto d = ComponiPonte(elemento);
        // The value is expected in the last row used by the composed table, and the table is found
        // by it; its label is then checked in the cell to the left.
        const int dati = TabellaCon(d->TX, 17, 3, QStringLiteral("0,111"));
        ASSERT_NE(dati, 0);
        EXPECT_EQ(d->TX.cellText(dati, 17, 2), QStringLiteral("TRASMITTANZA LINEICA"));
        EXPECT_EQ(TabellaCon(d->TX, 1, 1, QStringLiteral("U1")), 0);
        EXPECT_EQ(ImmaginiComposte(d->TX), 0);
    }
}

TEST_F(PonteTermicoSchedaTest, AQuoteInTheCodeAndRoomsBeyondThePage)
{
    // An apostrophe ends a quoted text if the code is put into a query as it is. The number 120
    // before it keeps the bridge in the formula family.
    const QString codice = QStringLiteral("PTR.120'X");
    Ponte(codice);
    qint64 primo = 0;
    // one room with many variable sets, then more rooms: the table goes on over the pages
    const qint64 grande = Vano(QStringLiteral("Salone"));
    // The first variable runs from 0.1 to 5.0, all different, because equal sets would merge into
    // one row. At 4 mm a row the 50 rows need 200 mm, and from 103 mm down they cannot end above
    // the bottom margin at 282.
    for (int i = 1; i <= 50; ++i) {
        const qint64 e = Elemento(grande, codice, {{"FORMULAPTVAR1", i / 10.0}, {"TRASMITTANZALINEICA", 0.05}});
        // Keeps the key of the first element; 0 means none yet.
        primo = primo ? primo : e;
    }
    // These rooms set no transmittance, so they add nothing to the count of 0,050 below.
    for (int v = 0; v < 12; ++v)
        Elemento(Vano(QStringLiteral("Vano %1").arg(v)), codice, {{"FORMULAPTVAR1", 1}});

    const auto f = StampaPonte(primo);
    const auto &pagine = f->ReportSystem1.pages();
    // Fatal, since the second page is indexed further down.
    ASSERT_GE(pagine.size(), 2u);
    int valori = 0, intestazioni = 0;
    for (const report::PageRecord &p : pagine) {
        for (const report::TextItem &t : p.texts()) {
            // The page is 297 mm high with a margin of 15, so no text may start below 282 mm. The
            // message names the text and its page.
            EXPECT_LE(t.y, 297 - 15 + 1e-6) << t.text.toStdString() << " page " << p.number;
            // Counted over all pages together: a row lost at the page break or written on both
            // sides of it would change the total of 50.
            valori += t.text == QStringLiteral("0,050") ? 1 : 0;
            intestazioni += t.text == QStringLiteral("SALONE") ? 1 : 0;
        }
        for (const report::RectItem &r : p.rects())  // the room boxes, within the bottom margin
            EXPECT_LE(r.rect.bottom(), 297 - 15 + 1e-6);
    }
    EXPECT_EQ(valori, 50);
    EXPECT_EQ(intestazioni, 2);  // the room's header again on the page it goes on
    EXPECT_NE(pagine[1].findText(QStringLiteral("SALONE")), nullptr);
    // The last room added has to stand on the last page, so the table was carried through to its
    // end.
    EXPECT_NE(pagine.back().findText(QStringLiteral("VANO 11")), nullptr);

    const auto d = ComponiPonte(primo);
    const int titolo = TabellaCon(d->TX, 1, 2, QStringLiteral("CODICE"));
    ASSERT_NE(titolo, 0);
    // The code comes back with its apostrophe, neither doubled nor cut.
    EXPECT_EQ(d->TX.cellText(titolo, 2, 2), codice);
    EXPECT_NE(TabellaCon(d->TX, 1, 1, QStringLiteral("SALONE")), 0);
    EXPECT_NE(TabellaCon(d->TX, 1, 1, QStringLiteral("VANO 11")), 0);
}

} // namespace
