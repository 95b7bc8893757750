// The unheated-zone editor on a project over the shipped archives: the rows the picker's lines
// give, the grid's editing rules, the shading factor of a row, the zone's ground exchange, and
// what OK writes into the project; the shading-factor dialog's colours.

#include "ui_prova.h"

#include "archives/envelope/structures/elemento_composto.h"
#include "archives/envelope/structures/scrivi_zona_non_riscaldata.h"
#include "archives/envelope/common/tabella_lavoro.h"
#include "archives/envelope/ui/calcolo_fattore_ombreggiatura_form.h"
#include "archives/envelope/ui/definizione_zona_non_rsc_form.h"
#include "archives/envelope/structures/zona_non_riscaldata.h"
#include "calc/routines/base/archivi_calcolo.h"
#include "common/physics/appendice_d.h"
#include "common/table_routines.h"
#include "project/schema/memoria.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_line_edit.h"
#include "support/righe_prova.h"

#include <QPushButton>
#include <QStackedWidget>

namespace {

// Puts a building, an unheated zone below it and an in-memory working table on top of the base
// fixture. The tests fill the working table as the editor's grid would and pass it to the
// functions under test; nothing in it reaches the project until ScriviZonaNonRiscaldata runs.
class ZonaNonRscTest : public ArchiviUiProva {
protected:
    void SetUp() override
    {
        // The base set-up has to come first: it makes the archives and sets the system path from
        // which ApriPraticaDiProva creates the project.
        ArchiviUiProva::SetUp();
        ApriPraticaDiProva(QStringLiteral("PraticaZonaNonRsc"));
        // A second handle on the project's folder. Rows are written through the tables of pratica
        // or by the code under test and counted through this one, so the checks see what was
        // posted, not what an open table still holds.
        progetto = db::Database::openFolder(pratica->cArchivioPath);
        db::Table &e = pratica->DBISAMTableEDIFICIO;
        // under the building, as the project tree holds it
        const qint64 edificio = AggiungiRigaProva(e, {{"TIPO", 0}, {"PADRE", 0}, {"DESCRIZIONEBREVE", "Edificio"}});
        zona = AggiungiRigaProva(e, {{"TIPO", 9}, {"PADRE", edificio}, {"DESCRIZIONEBREVE", "Autorimessa"}});
        // Leaves the project tree on the zone. The ground exchange test edits and recalculates the
        // current row of this table without locating it again, so moving the cursor here would
        // change the wrong row.
        ASSERT_TRUE(e.locate(QStringLiteral("IDUNICO"), zona));
        db::Table &d = pratica->DBISAMTableDATI;
        d.edit();
        d.field(QStringLiteral("LATITUDINEGRADI")).setInteger(44);
        d.field(QStringLiteral("LATITUDINEPRIMI")).setInteger(0);
        // This 25 and the -5 below are checked again in
        // OkWritesTheRowsAndCopiesEachMissingItemOnce, as the outside coefficient and outside
        // temperature of the copied wall. Change them in both places.
        d.field(QStringLiteral("ADDUTTANZAEXTSTRUTTURE")).setDouble(25);
        d.field(QStringLiteral("TEMPERATURA")).setDouble(-5);
        d.post();
        // The project was opened before its data row was edited, so the member is set by hand to
        // agree with the field.
        pratica->nAdduttanzaExtStrutture = 25;
        lavoro = std::make_unique<TabellaLavoro>(kTabellaAltreStrutture, CampiAltreStruttureZona(), IndiciAltreStruttureZona());
    }
    void TearDown() override
    {
        // The working table goes before the base releases the project; after this, a reference
        // obtained from Altre() no longer holds.
        lavoro.reset();
        ArchiviUiProva::TearDown();
    }
    db::Table &Altre() { return lavoro->tabella(); }
    // Builds a picker line, whose numbers are text with a decimal comma. A null pointer means the
    // line lacks that part and clears its flag, while an unreadable text such as "abc" keeps the
    // flag set. A length alone ("5,2" for a bridge) sets conMisure and leaves misura2 empty.
    static RigaSceltaStrutture Riga(int tipo, const char *codice, const char *u, const char *m1 = nullptr, const char *m2 = nullptr)
    {
        RigaSceltaStrutture r;
        r.tipo = tipo;
        r.codice = QString::fromUtf8(codice);
        r.tipologia = QStringLiteral("Tipo %1").arg(tipo);
        r.descrizione = QStringLiteral("Elemento ") + r.codice;
        r.conMisure = m1 != nullptr;
        r.misura1 = QString::fromUtf8(m1 ? m1 : "");
        r.misura2 = QString::fromUtf8(m2 ? m2 : "");
        r.conTrasmittanza = u != nullptr;
        r.trasmittanza = QString::fromUtf8(u ? u : "");
        return r;
    }
    // Valore and Testo read the current row of the working table, so a test must place the cursor
    // with first() or next() before using them.
    double Valore(const char *campo) { return Altre().field(QLatin1String(campo)).asDouble(); }
    QString Testo(const char *campo) { return Altre().field(QLatin1String(campo)).asString(); }

    db::DatabasePtr progetto;
    qint64 zona = 0;
    std::unique_ptr<TabellaLavoro> lavoro;
};

// Five picked lines go in and four rows come out. The type number selects the starting values: 3
// for a wall, 4 for a floor, 5 for a window, 6 for a thermal bridge.
TEST_F(ZonaNonRscTest, PickedLinesStartAsTheEditorSetsThemAndAnUnreadableValueSkipsOnlyItsLine)
{
    // The picked line of a bridge carries only its code, U and length. The formula, the variable's
    // description and unit and the button type must be looked up in the archive by code, so this
    // record has to exist before the call.
    AggiungiRigaProva(archivi, QStringLiteral("PONTITERMICI"),
                      {{"TIPO", 1}, {"PADRE", 0}, {"CODICE", "PTR.105"}, {"FORMULAPT", "VAR1*0,1"}, {"DESCPTVAR1", "Spessore"},
                       {"UMPTVAR1", "m"}, {"VALIDITAPT1", "0<VAR1<1"}, {"PTVALIDO", true}, {"TIPOBTNCLICKPTVAR1", 3}});
    const QStringList scartate = AggiungiSceltaZonaNonRiscaldata(
        Altre(),
        {Riga(3, "STR.001", "0,8"), Riga(4, "SOL.002", "1,2"), Riga(5, "INF.003", "abc", "1200", "1400"),
         Riga(5, "INF.004", "2,5", "1200", "1400"), Riga(6, "PTR.105", "0,33", "5,2")},
        archivi);
    // The returned list names the dropped lines. INF.003 has good measures but "abc" as U, so the
    // whole line goes, and the lines after it are still added.
    EXPECT_EQ(scartate, QStringList{QStringLiteral("INF.003")});
    ASSERT_EQ(Altre().recordCount(), 4);
    db::Table &t = Altre();
    t.first();
    // a wall
    EXPECT_EQ(Testo("CODICE"), QStringLiteral("STR.001"));
    EXPECT_EQ(Testo("TIPOLOGIA"), QStringLiteral("Tipo 3"));
    EXPECT_DOUBLE_EQ(Valore("TRASMITTANZA"), 0.8);
    EXPECT_EQ(Testo("ORIENTAMENTO"), QStringLiteral("Sud"));
    EXPECT_EQ(Valore("TILT"), 90);
    EXPECT_DOUBLE_EQ(Valore("COEFFICIENTEASSORBIMENTOSOLARE"), 0.3);
    EXPECT_TRUE(t.field(QStringLiteral("ESTERNO")).asBool());
    EXPECT_DOUBLE_EQ(Valore("TEMPERATURA"), 20);
    EXPECT_DOUBLE_EQ(Valore("FATTOREOMBREGGIATURA"), 1);
    EXPECT_EQ(Valore("ORDINE"), 1);
    // a floor
    t.next();
    EXPECT_EQ(Testo("TIPOSOLAIO"), QStringLiteral("1"));
    EXPECT_EQ(Valore("TILT"), 0);
    EXPECT_DOUBLE_EQ(Valore("COEFFICIENTEASSORBIMENTOSOLARE"), 0.3);
    // The skipped line leaves no trace in the table, so the next row after the floor is INF.004.
    EXPECT_EQ(Valore("ORDINE"), 2);
    // the window after the skipped one: mm to m
    t.next();
    EXPECT_EQ(Testo("CODICE"), QStringLiteral("INF.004"));
    // 1200 in the picked line is divided by 1000 and gives 1.2. The bridge's "5,2" further down is
    // not divided, so the unit of a measure depends on the type of the line.
    EXPECT_DOUBLE_EQ(Valore("LUNGHEZZA"), 1.2);
    EXPECT_DOUBLE_EQ(Valore("ALTEZZA"), 1.4);
    EXPECT_DOUBLE_EQ(Valore("EMISSIVITARADIAZIONIVETRI"), 0.837);
    EXPECT_EQ(Testo("ORIENTAMENTO"), QStringLiteral("Sud"));
    EXPECT_EQ(Valore("TILT"), 90);
    // the bridge: its length in m as written, no "%" value, the archive's formula
    t.next();
    EXPECT_DOUBLE_EQ(Valore("LUNGHEZZA"), 5.2);
    // The line did bring "0,33", yet the field stays null, which is not the same as 0. The shading
    // factor of a bridge is null too, where a wall starts from 1.
    EXPECT_TRUE(t.field(QStringLiteral("TRASMITTANZA")).isNull());
    EXPECT_EQ(Testo("FORMULAPT"), QStringLiteral("VAR1*0,1"));
    EXPECT_EQ(Testo("DESCPTVAR1"), QStringLiteral(" Spessore"));
    EXPECT_EQ(Testo("UMPTVAR1"), QStringLiteral(" m"));
    EXPECT_EQ(Valore("TIPOBTNCLICKPTVAR1"), 3);
    EXPECT_TRUE(t.field(QStringLiteral("FATTOREOMBREGGIATURA")).isNull());
}

TEST_F(ZonaNonRscTest, TheGridOpensOnlyTheCellsItsRulesAllow)
{
    using enum ColonnaZona;
    struct Caso {
        ColonnaZona colonna;
        const char *codice;
        bool esterno, divisorio, atteso;
    };
    // ESTERNO and DIVISORIOSERRA exclude each other: while one is set, the cell of the other is
    // closed. The temperature of a wall opens only when the wall is not external, whereas PTR.050
    // keeps it open even then.
    const Caso casi[] = {
        {U, "STR.001", true, false, true},          {U, "PTR.105", true, false, false},  // the formula gives Ψ
        {U, "PTR.050", true, false, true},          {Temperatura, "PTR.050", true, false, true},
        {Esterno, "STR.001", false, true, false},   {Esterno, "STR.001", true, false, true},
        {Divisorio, "STR.001", true, false, false}, {Divisorio, "INF.001", false, false, true},
        {Temperatura, "STR.001", true, false, false}, {Temperatura, "SOL.001", false, false, true},
        {Esterno, "PTR.150", false, true, false},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(CellaZonaModificabile(c.colonna, QLatin1String(c.codice), c.esterno, c.divisorio), c.atteso)
            << c.codice << ' ' << int(c.colonna);
    // The formula range is tested at its upper edge: 199 is in, 200 is out. A suffix such as ".A"
    // does not take a code out of the range, which matters because the writing step creates such
    // codes.
    EXPECT_TRUE(PonteConFormulaZona(QStringLiteral("PTR.199")));
    EXPECT_TRUE(PonteConFormulaZona(QStringLiteral("PTR.105.A")));
    EXPECT_FALSE(PonteConFormulaZona(QStringLiteral("PTR.200")));

    // in the editor: a formula bridge marked invalid is red, its U cell closed
    TDefinizioneZonaNonRSCForm f(pratica.get());
    f.show();
    db::Table &altre = f.AltreStrutture();
    // These rows go into the form's own table, not the fixture's. ORDINE puts the bridge in grid
    // row 0 and the wall in row 1, and the index checks below depend on that.
    AggiungiRigaProva(altre, {{"ORDINE", 1}, {"TIPO", 6}, {"CODICE", "PTR.105"}, {"PTVALIDO", false}, {"ESTERNO", true}});
    AggiungiRigaProva(altre, {{"ORDINE", 2}, {"TIPO", 3}, {"CODICE", "STR.001"}, {"ESTERNO", false}, {"DIVISORIOSERRA", false}});
    altre.refresh();
    const QAbstractItemModel *m = f.cxGridALTRESTRUTTURE->model();
    using C = TDefinizioneZonaNonRSCForm;
    EXPECT_EQ(m->data(m->index(0, C::ColCodice), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_FALSE(m->flags(m->index(0, C::ColU)) & Qt::ItemIsEditable);
    EXPECT_TRUE(m->flags(m->index(1, C::ColU)) & Qt::ItemIsEditable);
    EXPECT_TRUE(m->flags(m->index(1, C::ColTemperatura)) & Qt::ItemIsEditable);
    // The bridge is external and its code is in the formula range, so its temperature is closed;
    // the wall above is open because its ESTERNO is false.
    EXPECT_FALSE(m->flags(m->index(0, C::ColTemperatura)) & Qt::ItemIsEditable);
    EXPECT_TRUE(f.cxGridALTRESTRUTTURE->isColumnHidden(C::ColDivisorio));  // not a sun space
    f.reject();
}

TEST_F(ZonaNonRscTest, TheShadingFactorIsTheProductOfTheThreeAndOneInside)
{
    // January at 44°, south: obstruction 20°, overhang 30°, fin 45°
    AggiungiRigaProva(archivi, QStringLiteral("APPENDICED1"), {{"MESE", 1}, {"ANGOLO", 20}, {"S44", 0.8}});
    AggiungiRigaProva(archivi, QStringLiteral("APPENDICED2"), {{"MESE", 1}, {"ANGOLO", 30}, {"S44", 0.9}});
    AggiungiRigaProva(archivi, QStringLiteral("APPENDICED3"), {{"MESE", 1}, {"ANGOLO", 45}, {"S44", 0.7}});
    ArchiviCalcolo a = ArchiviCalcoloPratica(*pratica);
    db::Table &t = Altre();
    // The two rows differ only in ESTERNO. Both start from 0.1, a value neither result can give,
    // so the checks prove that the factor was really rewritten.
    for (const bool esterno : {true, false})
        AggiungiRigaProva(t, {{"ORDINE", esterno ? 1 : 2}, {"TIPO", 5}, {"CODICE", "INF.001"}, {"ESTERNO", esterno},
                              {"ORIENTAMENTO", "Sud"}, {"OSTRUZIONIESTERNE", 20}, {"AGGETTIORIZZONTALI", 30},
                              {"AGGETTIVERTICALI", 45}, {"FATTOREOMBREGGIATURA", 0.1}});
    t.first();
    EXPECT_FALSE(AggiornaFattoreOmbreggiaturaZona(t, a.appendiceD, 44, 0));
    // The product is 0.504. Taking the smaller of overhang and fin would give 0.8 × 0.7 = 0.56,
    // far outside the tolerance, so the test tells the two rules apart.
    EXPECT_NEAR(Valore("FATTOREOMBREGGIATURA"), 0.8 * 0.9 * 0.7, 1e-4);  // not 0.8 × min(0.9, 0.7)
    t.next();
    EXPECT_FALSE(AggiornaFattoreOmbreggiaturaZona(t, a.appendiceD, 44, 0));
    EXPECT_DOUBLE_EQ(Valore("FATTOREOMBREGGIATURA"), 1);
    // The function posts its change itself; a row left in edit mode would leave the caller with a
    // pending change.
    EXPECT_FALSE(t.editing());
}

TEST_F(ZonaNonRscTest, TheShadingDialogWithoutAProjectUsesTheButtonFaceColours)
{
    db::Table &t = Altre();
    AggiungiRigaProva(t, {{"ORDINE", 1}, {"TIPO", 3}, {"CODICE", "STR.001"}, {"FATTOREOMBREGGIATURA", 0.5}});
    TCalcoloFattoreOmbreggiaturaForm senza(nullptr, &t);
    const QPalette p = senza.cxDBTextEditFATTOREOMBREGGIATURA->palette();
    // The field is disabled, so its Disabled colour group is the one that shows and the one to
    // compare.
    EXPECT_EQ(p.color(QPalette::Disabled, QPalette::Base), p.color(QPalette::Button));
    EXPECT_FALSE(senza.cxDBTextEditFATTOREOMBREGGIATURA->isEnabled());
    db::Table &d = pratica->DBISAMTableDATI;
    d.edit();
    // The flag is posted before the second dialog is built, so that its colours can depend on it.
    // With a project and this flag the field has a fixed colour instead of the button face.
    d.field(QStringLiteral("CALCOLIREALTIME")).setBool(true);
    d.post();
    TCalcoloFattoreOmbreggiaturaForm con(pratica.get(), &t);
    EXPECT_EQ(con.cxDBTextEditFATTOREOMBREGGIATURA->palette().color(QPalette::Disabled, QPalette::Base), QColor(240, 202, 166));
    // 2 m at distance 0 gives no new angle: the calculator started from 0 writes 0
    QuandoModale<QDialog>([](QDialog &calcolatrice) {
        // This runs in the calculator's own event loop. CalcolaAngolo below does not return while
        // the calculator is open, so the action has to be scheduled before that call.
        for (ui::DbLineEdit *e : calcolatrice.findChildren<ui::DbLineEdit *>()) {
            e->setText(e->objectName().endsWith(QLatin1String("_H")) ? QStringLiteral("2") : QStringLiteral("0"));
            // In Qt, setText clears the modified flag of a line edit. Setting it again makes the
            // text count as typed by the user when commit runs.
            e->setModified(true);
            e->commit();
        }
        for (QPushButton *b : calcolatrice.findChildren<QPushButton *>())
            if (b->text() == QLatin1String("&Ok"))
                b->click();
    });
    t.edit();
    // Starting from 15 makes the 0 expected below a sign of a write, not of a field that was never
    // touched.
    t.field(QStringLiteral("OSTRUZIONIESTERNE")).setDouble(15);
    t.post();
    // Argument 1 selects the obstruction: the result goes to OSTRUZIONIESTERNE and the height that
    // was entered to the field of the same name ending in _H.
    con.CalcolaAngolo(1);
    EXPECT_DOUBLE_EQ(Valore("OSTRUZIONIESTERNE"), 0);
    EXPECT_DOUBLE_EQ(Valore("OSTRUZIONIESTERNE_H"), 2);
}

TEST_F(ZonaNonRscTest, AZoneWhoseFloorIsMissingExchangesNothingWithTheGround)
{
    db::Table &e = pratica->DBISAMTableEDIFICIO;
    db::Table &errori = pratica->DBISAMTableERRORI;
    // The error list is a memory table, dropped and created again so that it starts empty. It is
    // opened last because it has to exist by then.
    CancellaTabellaMemoria(errori.tableName());
    schema::CreaMemoriaErroriCalcolo(errori.tableName());
    errori.open();
    // a floor of the project, and the zone naming another key
    db::Table terreno(progetto, QStringLiteral("TERRENO"));
    terreno.open();
    AggiungiRigaProva(terreno, {{"TIPO", 1}, {"AREA", 100}, {"PERIMETRO", 40}, {"SPESSOREPARETI", 0.4},
                                {"RESISTENZAVERSOTERRENO", 0.5}, {"CONDUTTIVITATERRENO", 2}, {"PONTEPERIMETRALE", 0}});
    const qint64 pavimento = terreno.field(QStringLiteral("IDUNICO")).asInteger();
    e.edit();
    e.field(QStringLiteral("SUPERFICIEVERSOTERRENO")).setDouble(30);
    // A key 10 above the only floor added here matches no row, which stands for a zone whose floor
    // was deleted.
    e.field(QStringLiteral("IDUNICOTERRENO")).setInteger(pavimento + 10);
    // The old 99 shows that a missing floor overwrites the stored loss with 0, so no stale value
    // stays in the heat balance.
    e.field(QStringLiteral("DISPERSIONETERRENO")).setDouble(99);
    e.post();
    EXPECT_EQ(RicalcolaScambioTerrenoZona(*pratica, e), 0);
    EXPECT_EQ(e.field(QStringLiteral("DISPERSIONETERRENO")).asDouble(), 0);
    QStringList elencati;
    for (errori.first(); !errori.eof(); errori.next())
        elencati << errori.field(QStringLiteral("DESCRIZIONE")).asString();
    EXPECT_TRUE(elencati.contains(QStringLiteral(
        "Scambio con il terreno della zona non riscaldata [Autorimessa]: nessun pavimento assegnato")))
        << elencati.join(u'|').toStdString();
    // naming the floor: its U × the zone's floor area on the ground
    e.edit();
    e.field(QStringLiteral("IDUNICOTERRENO")).setInteger(pavimento);
    e.post();
    const double dispersione = RicalcolaScambioTerrenoZona(*pratica, e);
    // The floor was added without a TRASMITTANZAGLOBALE; the calculation fills it in. This table
    // must be refreshed and placed on the row again before the new value can be read.
    terreno.refresh();
    ASSERT_TRUE(terreno.locate(QStringLiteral("IDUNICO"), pavimento));
    EXPECT_GT(terreno.field(QStringLiteral("TRASMITTANZAGLOBALE")).asDouble(), 0.3);
    // The area is the zone's 30, not the floor's own 100: with a U of 0.5 the exchange would be
    // 15, not 50.
    EXPECT_NEAR(dispersione, 30 * terreno.field(QStringLiteral("TRASMITTANZAGLOBALE")).asDouble(), 1e-9);
    // The returned value is checked to 1e-9 but the stored one only to 0.006, which leaves room
    // for a field rounded to two decimals, off by at most 0.005.
    EXPECT_NEAR(e.field(QStringLiteral("DISPERSIONETERRENO")).asDouble(), dispersione, 0.006);
}

class ScriviZonaTest : public ZonaNonRscTest {
protected:
    int Elementi(qint64 vano)
    {
        db::Query q(progetto, QStringLiteral("SELECT COUNT(*) AS N FROM ELEMENTINON_RISC WHERE IDVANO = ?"));
        q.bind(1, vano);
        return int(q.open().field(QStringLiteral("N")).asInteger());
    }
    int Codici(const char *tabella, const char *codice)
    {
        // A table name cannot be bound as a parameter, so it is put into the text of the query;
        // the code is bound.
        db::Query q(progetto, QStringLiteral("SELECT COUNT(*) AS N FROM %1 WHERE CODICE = ?").arg(QLatin1String(tabella)));
        q.bind(1, QString::fromUtf8(codice));
        return int(q.open().field(QStringLiteral("N")).asInteger());
    }
};

TEST_F(ScriviZonaTest, OkWritesTheRowsAndCopiesEachMissingItemOnce)
{
    const qint64 muro = AggiungiRigaProva(archivi, QStringLiteral("STRUTTUREV"),
                                          {{"TIPO", 1}, {"PADRE", 0}, {"CODICE", "STR.801"}, {"DESCRIZIONEBREVE", "Muro"},
                                           {"TRASMITTANZA", 0.9}});
    AggiungiRigaProva(archivi, QStringLiteral("STRATISTRUTTUREV"), {{"IDUNICOSTRUTTURA", muro}, {"ORDINE", 1}, {"CODICESTRATO", "MAT.001"}});
    AggiungiRigaProva(archivi, QStringLiteral("INFISSI"), {{"TIPO", 1}, {"PADRE", 0}, {"CODICE", "INF.801"}, {"DESCRIZIONEBREVE", "Finestra"}});
    // the zone's table already holds its own copy of this window
    AggiungiRigaProva(progetto, QStringLiteral("INFISSINON_RISC"), {{"TIPO", 1}, {"PADRE", 0}, {"CODICE", "INF.802"}, {"DESCRIZIONEBREVE", "Propria"}});
    AggiungiRigaProva(archivi, QStringLiteral("INFISSI"), {{"TIPO", 1}, {"PADRE", 0}, {"CODICE", "INF.802"}, {"DESCRIZIONEBREVE", "Archivio"}});
    // an old row of the zone and one of another zone
    AggiungiRigaProva(progetto, QStringLiteral("ELEMENTINON_RISC"), {{"IDVANO", zona}, {"CODICESTRUTTURA", "STR.000"}});
    // The row of another zone must survive both writes below, which shows that the deletion is
    // limited to the key passed in.
    AggiungiRigaProva(progetto, QStringLiteral("ELEMENTINON_RISC"), {{"IDVANO", zona + 100}, {"CODICESTRUTTURA", "STR.000"}});
    db::Table &t = Altre();
    AggiungiRigaProva(t, {{"ORDINE", 1}, {"TIPO", 3}, {"CODICE", "STR.801"}, {"TIPOLOGIA", "Muratura"}, {"LUNGHEZZA", 4},
                          {"ALTEZZA", 2.5}, {"ESTERNO", false}, {"TEMPERATURA", 20}, {"TRASMITTANZA", 0.9},
                          {"FATTOREOMBREGGIATURA", 0}, {"COEFFICIENTEASSORBIMENTOSOLARE", 0.6}});
    AggiungiRigaProva(t, {{"ORDINE", 2}, {"TIPO", 3}, {"CODICE", "STR.801"}, {"ESTERNO", true}, {"FATTOREOMBREGGIATURA", 0.75}});
    AggiungiRigaProva(t, {{"ORDINE", 3}, {"TIPO", 5}, {"CODICE", "INF.801"}, {"ESTERNO", true}, {"EMISSIVITARADIAZIONIVETRI", 0.837}});
    AggiungiRigaProva(t, {{"ORDINE", 4}, {"TIPO", 5}, {"CODICE", "INF.802"}, {"ESTERNO", true}});
    const EsitoZonaNonRiscaldata esito = ScriviZonaNonRiscaldata(*pratica, zona, t, archivi);
    EXPECT_EQ(esito.elementi, 4);
    // Two copies for four rows: STR.801 is used twice but copied once, INF.801 is copied, and
    // INF.802 is already in the zone's table, so its own record is kept.
    EXPECT_EQ(esito.copiati, 2);
    EXPECT_EQ(Elementi(zona), 4);
    EXPECT_EQ(Elementi(zona + 100), 1);
    EXPECT_EQ(Codici("STRUTTUREVNON_RISC", "STR.801"), 1);
    EXPECT_EQ(Codici("INFISSINON_RISC", "INF.801"), 1);
    EXPECT_EQ(Codici("INFISSINON_RISC", "INF.802"), 1);
    EXPECT_EQ(ContaInPratica("SELECT COUNT(*) AS N FROM INFISSINON_RISC WHERE DESCRIZIONEBREVE = 'Propria'"), 1);
    EXPECT_EQ(ContaInPratica("SELECT COUNT(*) AS N FROM STRUTTUREV WHERE CODICE = 'STR.801'"), 0);  // the heated ones untouched
    // The archive wall was added without surface coefficients or temperatures, so these values are
    // set during the copy: the outside ones come from the project data of SetUp.
    EXPECT_EQ(ContaInPratica("SELECT COUNT(*) AS N FROM STRUTTUREVNON_RISC WHERE CODICE = 'STR.801' AND ADDUTTANZAESTERNA = 25 "
                             "AND ADDUTTANZAINTERNA = 7.7 AND TEMPERATURAINTERNA = 20 AND TEMPERATURAESTERNA = -5"),
              1);
    // The copied wall gets a new key in the project. The join finds the layer only if its
    // IDUNICOSTRUTTURA was changed to that key, not left at the archive's.
    EXPECT_EQ(ContaInPratica("SELECT COUNT(*) AS N FROM STRATISTRUTTUREVNON_RISC S JOIN STRUTTUREVNON_RISC V "
                             "ON S.IDUNICOSTRUTTURA = V.IDUNICO WHERE V.CODICE = 'STR.801'"),
              1);
    db::Query q(progetto, QStringLiteral("SELECT * FROM ELEMENTINON_RISC WHERE IDVANO = ? ORDER BY ORDINE"));
    q.bind(1, zona);
    db::Table &r = q.open();
    EXPECT_EQ(r.field(QStringLiteral("IDPARETE")).asInteger(), -1);
    // The stored names differ from the grid's: PARETEINTERNA is the opposite of ESTERNO,
    // COEFFICIENTEESPOSIZIONE holds TEMPERATURA, TRASMITTANZALINEICA holds TRASMITTANZA,
    // DIMENSIONE holds LUNGHEZZA and DESCRIZIONE holds TIPOLOGIA. The editor has to undo the same
    // mapping when it reads a zone.
    EXPECT_TRUE(r.field(QStringLiteral("PARETEINTERNA")).asBool());
    EXPECT_DOUBLE_EQ(r.field(QStringLiteral("COEFFICIENTEESPOSIZIONE")).asDouble(), 20);
    EXPECT_DOUBLE_EQ(r.field(QStringLiteral("TRASMITTANZALINEICA")).asDouble(), 0.9);
    EXPECT_DOUBLE_EQ(r.field(QStringLiteral("DIMENSIONE")).asDouble(), 4);
    EXPECT_DOUBLE_EQ(r.field(QStringLiteral("FATTOREOMBREGGIATURA")).asDouble(), 1);  // 0 is written 1
    EXPECT_EQ(r.field(QStringLiteral("DESCRIZIONE")).asString(), QStringLiteral("Muratura"));
    EXPECT_EQ(r.field(QStringLiteral("CENED_FT")).asString(), QStringLiteral("1"));
    EXPECT_EQ(r.field(QStringLiteral("TIPO")).asInteger(), 3);
    r.next();
    EXPECT_FALSE(r.field(QStringLiteral("PARETEINTERNA")).asBool());
    EXPECT_DOUBLE_EQ(r.field(QStringLiteral("FATTOREOMBREGGIATURA")).asDouble(), 0.75);
    r.next();
    EXPECT_DOUBLE_EQ(r.field(QStringLiteral("EMISSIVITARADIAZIONIVETRI")).asDouble(), 0.837);
    EXPECT_EQ(r.field(QStringLiteral("TIPO")).asInteger(), 5);

    // OK again on an empty list: the zone's rows go, nothing else
    Altre().first();
    while (!Altre().isEmpty())
        Altre().remove();
    EXPECT_EQ(ScriviZonaNonRiscaldata(*pratica, zona, Altre(), archivi).elementi, 0);
    EXPECT_EQ(Elementi(zona), 0);
    EXPECT_EQ(Elementi(zona + 100), 1);
    EXPECT_EQ(Codici("STRUTTUREVNON_RISC", "STR.801"), 1);  // copies stay
}

TEST_F(ScriviZonaTest, ABridgeWithOtherVariablesGetsASisterCodeAndAZoneKeyOfZeroDeletesNothing)
{
    AggiungiRigaProva(archivi, QStringLiteral("PONTITERMICI"),
                      {{"TIPO", 1}, {"PADRE", 0}, {"CODICE", "PTR.105"}, {"FORMULAPT", "VAR1*0,1"}, {"FORMULAPTVAR1", 0.2},
                       {"VALIDITAPT1", "0<VAR1<10"}, {"PTVALIDO", true}, {"LUNGHEZZAPONTE", 1}});
    db::Table &t = Altre();
    const auto ponte = [&t](qint64 ordine, double var) {
        AggiungiRigaProva(t, {{"ORDINE", ordine}, {"TIPO", 6}, {"CODICE", "PTR.105"}, {"LUNGHEZZA", 3}, {"ESTERNO", true},
                              {"FORMULAPTVAR1", var}, {"TRASMITTANZA", var * 0.1}, {"PTVALIDO", true}});
    };
    // Values 2, 3 and 2 for one code: the first row stores PTR.105, the second differs and gets
    // PTR.105.A, and the third matches the first record and uses it again.
    ponte(1, 2);
    ponte(2, 3);
    ponte(3, 2);
    ScriviZonaNonRiscaldata(*pratica, zona, t, archivi);
    EXPECT_EQ(Codici("PONTITERMICINON_RISC", "PTR.105"), 1);
    EXPECT_EQ(Codici("PONTITERMICINON_RISC", "PTR.105.A"), 1);
    // The stored record carries the variable of the grid row, 2, and not the archive's 0.2.
    EXPECT_EQ(ContaInPratica("SELECT COUNT(*) AS N FROM PONTITERMICINON_RISC WHERE CODICE = 'PTR.105' AND FORMULAPTVAR1 = 2"), 1);
    EXPECT_EQ(ContaInPratica("SELECT COUNT(*) AS N FROM PONTITERMICINON_RISC WHERE CODICE = 'PTR.105.A' AND FORMULAPTVAR1 = 3"), 1);
    db::Query q(progetto, QStringLiteral("SELECT CODICESTRUTTURA, LUNGHEZZAPONTE, TIPO FROM ELEMENTINON_RISC WHERE IDVANO = ? ORDER BY ORDINE"));
    q.bind(1, zona);
    QStringList codici;
    for (db::Table &r = q.open(); !r.eof(); r.next()) {
        codici << r.field(QStringLiteral("CODICESTRUTTURA")).asString();
        EXPECT_DOUBLE_EQ(r.field(QStringLiteral("LUNGHEZZAPONTE")).asDouble(), 3);
        EXPECT_EQ(r.field(QStringLiteral("TIPO")).asInteger(), 6);
    }
    EXPECT_EQ(codici, (QStringList{QStringLiteral("PTR.105"), QStringLiteral("PTR.105.A"), QStringLiteral("PTR.105")}));
    // the same rows again: the stored records serve, nothing new
    EXPECT_EQ(ScriviZonaNonRiscaldata(*pratica, zona, t, archivi).copiati, 0);

    // a zone key of 0: nothing deleted, the rows written with that key
    const int prima = ContaInPratica("SELECT COUNT(*) AS N FROM ELEMENTINON_RISC");
    ScriviZonaNonRiscaldata(*pratica, 0, t, archivi);
    // Compared with the count taken just before, so only the three new rows matter. For a real key
    // the old rows would have been replaced and the total would not grow.
    EXPECT_EQ(ContaInPratica("SELECT COUNT(*) AS N FROM ELEMENTINON_RISC"), prima + 3);
    EXPECT_EQ(Elementi(0), 3);
    EXPECT_EQ(Elementi(zona), 3);
}

TEST_F(ScriviZonaTest, TheEditorReadsTheZoneBackAndAnnullaLeavesTheProject)
{
    AggiungiRigaProva(progetto, QStringLiteral("STRUTTUREVNON_RISC"), {{"TIPO", 1}, {"PADRE", 0}, {"CODICE", "STR.801"}, {"DESCRIZIONEBREVE", "Muro del garage"}});
    AggiungiRigaProva(progetto, QStringLiteral("ELEMENTINON_RISC"),
                      {{"IDVANO", zona}, {"ORDINE", 5}, {"TIPO", 3}, {"CODICESTRUTTURA", "STR.801"}, {"DESCRIZIONE", "Muratura"},
                       {"DIMENSIONE", 6}, {"ALTEZZA", 3}, {"PARETEINTERNA", true}, {"COEFFICIENTEESPOSIZIONE", 18},
                       {"TRASMITTANZALINEICA", 1.1}, {"ORIENTAMENTO", "Nord"}});
    bool visto = false;
    // Scheduled before the editor is opened, because ApriDefinizioneZonaNonRSC returns only after
    // the dialog has closed.
    QuandoModale<TDefinizioneZonaNonRSCForm>(
        [this](TDefinizioneZonaNonRSCForm &f) {
            db::Table &altre = f.AltreStrutture();
            // A failed ASSERT leaves only this lambda. QuandoModale then rejects the dialog, so
            // the test ends instead of hanging in the modal loop.
            ASSERT_EQ(altre.recordCount(), 1);
            // The description comes from the item's record, found through CODICESTRUTTURA, while
            // the element's own DESCRIZIONE fills TIPOLOGIA.
            EXPECT_EQ(altre.field(QStringLiteral("DESCRIZIONE")).asString(), QStringLiteral("Muro del garage"));
            EXPECT_EQ(altre.field(QStringLiteral("TIPOLOGIA")).asString(), QStringLiteral("Muratura"));
            EXPECT_FALSE(altre.field(QStringLiteral("ESTERNO")).asBool());
            EXPECT_DOUBLE_EQ(altre.field(QStringLiteral("TEMPERATURA")).asDouble(), 18);
            EXPECT_DOUBLE_EQ(altre.field(QStringLiteral("TRASMITTANZA")).asDouble(), 1.1);
            EXPECT_EQ(f.PageControlELEMENTO->currentIndex(), 1);
            EXPECT_EQ(f.windowTitle(), QStringLiteral(" Definizione zona non riscaldata: Autorimessa"));
            // deleted here, but not in the project after "Annulla"
            messaggi.answer(Button::Ok);
            // The Ok answer has to be recorded before this call, so that a question asked during
            // the deletion finds it. Removing the last row also takes the page control back from
            // page 1 to page 0.
            f.EliminaStruttura();
            EXPECT_TRUE(altre.isEmpty());
            EXPECT_EQ(f.PageControlELEMENTO->currentIndex(), 0);
            f.ButtonANNULLA->click();
        },
        &visto);
    EXPECT_FALSE(ApriDefinizioneZonaNonRSC(pratica.get(), zona, QStringLiteral("Autorimessa"), false));
    // Without this check a dialog that never appeared would skip everything in the lambda
    // unnoticed.
    EXPECT_TRUE(visto);
    EXPECT_EQ(Elementi(zona), 1);
    // The working table has a fixed name in the shared memory database, so the editor must not
    // leave it behind for the next opening.
    EXPECT_FALSE(db::Database::memory()->tableExists(kTabellaAltreStrutture));
}

} // namespace
