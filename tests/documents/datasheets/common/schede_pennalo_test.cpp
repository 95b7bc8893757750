// The composition frame on the sample house: names and formats by TipoWP, the page by print
// kind, the real-time switch held off and back on every way out, the sheets of the complete
// document in their order, the plant loop and the generator row's symbol.

#include "../datasheets_fixture.h"

#include "common/table_routines.h"
#include "documents/datasheets/common/schede_pennalo_form.h"
#include "documents/templates/controllo_tx.h"
#include "project/schema/memoria.h"

#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace {

// Values of IDUNICO in the sample project: the zone is a row of EDIFICIO, the wall and the window
// are rows of ELEMENTI. The same number can therefore occur in both tables for different things.
constexpr qint64 kZonaCampione = 4, kPareteCampione = 1, kInfissoCampione = 2;

// A break can be set on a table or on a paragraph, so both are looked at; each flag adds 0 or 1.
// The result is the number of breaks put in so far, not the number of pages the text would fill.
int InterruzioniPagina(const richtext::Document &d)
{
    int n = 0;
    for (const richtext::Item &i : d.model().body)
        n += i.isTable() ? i.table->pageBreakBefore : i.paragraph.style.pageBreakBefore;
    return n;
}

// A composition whose sheets note their calls ("<pages broken before>:<sheet> <arguments>") and
// run what the test gives them.
class ComposizioneProva : public TStSchedePennaloForm {
public:
    // One entry per sheet in the order of the calls. The overrides add nothing to TX, so the
    // number before the colon counts just the breaks made by the frame itself.
    QStringList chiamate;
    // Runs inside each sheet call, after the call has been noted. Tests use it to look at the
    // project in the middle of a composition, or to throw from there.
    std::function<void()> durante;

    void ComponiCaratteristicheImpianto(qint64 impianto) override { Nota(QStringLiteral("impianto %1").arg(impianto)); }
    void ComponiCaratteristicheGeneratore(qint64 impianto) override { Nota(QStringLiteral("generatore %1").arg(impianto)); }
    void ComponiCaratteristicheZona(qint64 zona) override { Nota(QStringLiteral("zona %1").arg(zona)); }
    void ComponiCaratteristicheVano(qint64 vano) override { Nota(QStringLiteral("vano %1").arg(vano)); }
    // The flag is written as 0 or 1: element 1 of type 3 from the project gives "struttura 1 3 0".
    void ComponiCaratteristicheTermiche(qint64 elemento, int tipo, bool archivio) override
    {
        Nota(QStringLiteral("struttura %1 %2 %3").arg(elemento).arg(tipo).arg(archivio));
    }
    void ComponiCaratteristicheInfisso(qint64 elemento) override { Nota(QStringLiteral("infisso %1").arg(elemento)); }
    void ComponiCaratteristichePonteTermico(qint64 elemento) override { Nota(QStringLiteral("ponte %1").arg(elemento)); }
    void ComponiVerificaTrasmittanzaLimite() override { Nota(QStringLiteral("trasmittanze")); }
    void ComponiScambioTerreno() override { Nota(QStringLiteral("terreno")); }

    // Fills in the inputs by hand so that the test keeps the object and can read TX and cResult
    // afterwards. The print kind comes before the element type here, while ComponiSchedeElemento
    // takes the type first. The project must not be null, as its path is read at once.
    void Prepara(int tipoStampa, int tipo, qint64 id, Pratica *pratica)
    {
        nTipoStampa = tipoStampa;
        nTipo = tipo;
        nIDUnico = id;
        fPraticaForm = pratica;
        cDatabaseName = pratica->cArchivioPath;
    }

private:
    void Nota(const QString &chiamata)
    {
        // The entry is added before the hook runs, so a hook that throws still leaves its call in
        // the list.
        chiamate << QString::number(InterruzioniPagina(TX)) + QLatin1Char(':') + chiamata;
        if (durante)
            durante();
    }
};

// A field of a project table set for the test and put back after it.
class CampoProvvisorio {
public:
    // Remembers the old value and writes the new one at once. The table is held by reference, so
    // it has to be declared before this object and outlive it.
    CampoProvvisorio(db::Table &t, const QString &chiave, qint64 id, const QString &campo, const QVariant &valore)
        : t_(t), chiave_(chiave), id_(id), campo_(campo)
    {
        EXPECT_TRUE(t_.locate(chiave_, id_));
        prima_ = t_.field(campo_).value();
        Scrivi(valore);
    }
    // Restoring in the destructor also covers an ASSERT that leaves the test early.
    ~CampoProvvisorio() { Scrivi(prima_); }

private:
    void Scrivi(const QVariant &v)
    {
        // The row is looked up again on every write because the table may have been moved in the
        // meantime. If the row no longer exists, nothing is written.
        if (!t_.locate(chiave_, id_))
            return;
        t_.edit();
        t_.field(campo_).setValue(v);
        t_.post();
    }
    db::Table &t_;
    QString chiave_;
    qint64 id_;
    QString campo_;
    QVariant prima_;
};

class ComposizioneTest : public SchedeTest {
protected:
    void SetUp() override
    {
        SchedeTest::SetUp();
        // Read after the base class has set up, and put back in TearDown before the base class
        // cleans up, so a format chosen by one test does not reach the next.
        tipoWP_ = os::programSettings().TipoWP;
    }
    void TearDown() override
    {
        ImpostaTipoWP(tipoWP_);
        SchedeTest::TearDown();
    }
    static void ImpostaTipoWP(int tipo)
    {
        // The settings are replaced as a whole, so they are copied, changed in one member and set
        // again; the other members keep their values.
        os::ProgramSettings s = os::programSettings();
        s.TipoWP = tipo;
        os::setProgramSettings(s);
    }
    int tipoWP_ = 0;
};

// The values tried are 0 for DOC, 1 for VEL, 3 for HTML and 7 for one that is not known. The base
// name comes from the print kind, not from the element's type, so the window and the wall share
// "SCHEDA ELEMENTO".
TEST_F(ComposizioneTest, TheNameAndFormatFollowTipoWP)
{
    ImpostaTipoWP(1);
    const QString elemento = Stampa(QStringLiteral("SCHEDA ELEMENTO.VEL"));
    {
        QFile vecchio(elemento);
        ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
        // The content put here cannot pass for a VEL header, so the check on the first two bytes
        // below also shows that the save replaced the file.
        vecchio.write("vecchio");
    }
    EXPECT_EQ(ComponiSchedeElemento(5, ComposizioneElemento, kInfissoCampione, &pratica()), elemento);
    EXPECT_EQ(aperti_, QStringList{elemento});
    QFile letto(elemento);
    ASSERT_TRUE(letto.open(QIODevice::ReadOnly));
    const QByteArray testa = letto.read(5);
    // The version is stored low byte first: the second byte is shifted by 8 and joined to the
    // first.
    EXPECT_EQ(quint8(testa[0]) | quint8(testa[1]) << 8, VersioneVel);  // the older file replaced by a VEL document
    letto.close();

    // Any other value: a bare "." and the VEL format, which the save takes for unknown names.
    ImpostaTipoWP(7);
    const QString nudo = Stampa(QStringLiteral("SCHEDA ELEMENTO."));
    EXPECT_EQ(ComponiSchedeElemento(3, ComposizioneElemento, kPareteCampione, &pratica()), nudo);
    EXPECT_EQ(FormatoSalvataggio(nudo), FormatoVel);
    QFile vel(nudo);
    ASSERT_TRUE(vel.open(QIODevice::ReadOnly));
    EXPECT_EQ(quint8(vel.read(1)[0]), VersioneVel & 0xFF);

    ImpostaTipoWP(3);
    EXPECT_EQ(ComponiSchedeElemento(0, ComposizioneZona, kZonaCampione, &pratica()), Stampa(QStringLiteral("SCHEDA ZONA.HTML")));
    ImpostaTipoWP(0);
    EXPECT_EQ(ComponiSchedeElemento(0, ComposizioneVano, 5, &pratica()), Stampa(QStringLiteral("SCHEDA VANO.DOC")));
    EXPECT_EQ(ComponiSchedeElemento(0, 9, 5, &pratica()), QString());  // no such print kind: nothing
    EXPECT_TRUE(messaggi_.messages().empty());
}

// The folder belongs to the Linux proc file system, where no file can be created whatever the
// user's rights. The save therefore fails at the write and not on a missing folder, and the user
// gets exactly one message.
TEST_F(ComposizioneTest, AFailedSaveGivesNoNameAndOpensNothing)
{
    ImpostaTipoWP(2);
    // a print folder that exists and takes no file
    os::ProgramSettings s = os::programSettings();
    s.StampePath = QStringLiteral("/proc/self");
    os::setProgramSettings(s);
    EXPECT_EQ(ComponiSchedeElemento(0, ComposizioneZona, kZonaCampione, &pratica()), QString());
    EXPECT_TRUE(aperti_.isEmpty());
    ASSERT_EQ(messaggi_.messages().size(), 1u);
    EXPECT_TRUE(messaggi_.texts().front().startsWith(QStringLiteral("Errore nel salvare il file ")));
}

TEST_F(ComposizioneTest, AnElementIsPortraitEveryOtherKindLandscape)
{
    // The print area is the page width less the two margins of 1120: 11906 - 2240 = 9666 upright
    // and 16837 - 2240 = 14597 across. A null chiamata marks a type with no sheet: the page is set
    // up all the same, but no sheet is called.
    const struct {
        int tipoStampa, tipo;
        qint64 id;
        int larghezza, area;
        const char *chiamata;
    } casi[] = {
        {ComposizioneElemento, 5, kInfissoCampione, 11906, 9666, "0:infisso 2"},
        {ComposizioneElemento, 3, kPareteCampione, 11906, 9666, "0:struttura 1 3 0"},
        {ComposizioneElemento, 4, 16, 11906, 9666, "0:struttura 16 4 0"},
        {ComposizioneElemento, 6, 3, 11906, 9666, "0:ponte 3"},
        {ComposizioneElemento, 7, 3, 11906, 9666, nullptr},
        {ComposizioneVerificheComplete, 0, 0, 16837, 14597, "0:impianto -1"},
        {ComposizioneSistemaEdificioImpianto, 0, 2, 16837, 14597, "0:impianto -1"},
        {ComposizioneZona, 0, kZonaCampione, 16837, 14597, "0:zona 4"},
        {ComposizioneVano, 0, 5, 16837, 14597, "0:vano 5"},
    };
    for (const auto &c : casi) {
        ComposizioneProva f;
        f.Prepara(c.tipoStampa, c.tipo, c.id, &pratica());
        f.EseguiComponiSchede();
        const richtext::PageSetup p = f.TX.page();
        EXPECT_EQ(p.width, c.larghezza) << c.tipoStampa << ' ' << c.tipo;
        EXPECT_EQ(p.left, 1120);
        EXPECT_EQ(p.right, 1120);
        EXPECT_EQ(p.top, 1120);
        EXPECT_EQ(p.bottom, 1120);
        EXPECT_EQ(f.nAreaStampa, c.area);
        // Just the first call is compared; value(0) gives an empty string when there was none,
        // which is what the row with a null chiamata expects.
        EXPECT_EQ(f.chiamate.value(0), c.chiamata ? QLatin1String(c.chiamata) : QString()) << c.tipoStampa << ' ' << c.tipo;
    }
    // The building system with one plant's generators: a page break between them.
    ComposizioneProva f;
    f.Prepara(ComposizioneSistemaEdificioImpianto, 0, 2, &pratica());
    f.EseguiComponiSchede();
    // With a single plant the summary is asked for with -1, while the generators still get the
    // plant's own id, 2.
    EXPECT_EQ(f.chiamate, (QStringList{QStringLiteral("0:impianto -1"), QStringLiteral("1:generatore 2")}));
}

// The switch has to be off while a sheet runs and on again afterwards, without firing its change
// handler or marking the project as modified. Both the normal end and an exception thrown by a
// sheet are tried.
TEST_F(ComposizioneTest, RealTimeIsHeldOffAndComesBackOnEveryWayOut)
{
    Pratica &p = pratica();
    db::Table &dati = p.DBISAMTableDATI;
    dati.edit();
    dati.field(QStringLiteral("CALCOLIREALTIME")).setBool(true);
    dati.post();
    int cambi = 0;
    dati.setOnChange(QStringLiteral("CALCOLIREALTIME"), [&cambi](db::Field) { ++cambi; });
    p.lPraticaModificata = false;

    // The failing run comes first: the normal one saves a document, which the check for a missing
    // file could otherwise find.
    for (const bool errore : {true, false}) {
        ComposizioneProva f;
        f.Prepara(ComposizioneZona, 0, kZonaCampione, &p);
        QVariant durante;
        f.durante = [&] {
            // Read from the project's own table at the moment the sheet runs; after the
            // composition the value would already be back to true.
            durante = p.DBISAMTableDATI.field(QStringLiteral("CALCOLIREALTIME")).value();
            if (errore)
                throw std::runtime_error("guasto del foglio");
        };
        if (errore) {
            EXPECT_THROW(f.EseguiComponiSchede(), std::runtime_error);
            EXPECT_EQ(f.cResult, QString());
            EXPECT_FALSE(QFileInfo::exists(Stampa(QStringLiteral("SCHEDA ZONA.DOC"))));
        } else {
            f.EseguiComponiSchede();
            EXPECT_FALSE(f.cResult.isEmpty());
        }
        EXPECT_EQ(durante, QVariant(false)) << errore;
        dati.refresh();
        EXPECT_TRUE(dati.field(QStringLiteral("CALCOLIREALTIME")).asBool()) << errore;
        // Zero calls after two writes of the switch mean that the handler was detached for both of
        // them, the one that turns it off and the one that restores it.
        EXPECT_EQ(cambi, 0) << errore;
        EXPECT_FALSE(p.lPraticaModificata) << errore;
        EXPECT_TRUE(dati.hasOnChange(QStringLiteral("CALCOLIREALTIME"))) << errore;
    }
    // the handler attached again is the project's own
    dati.edit();
    dati.field(QStringLiteral("CALCOLIREALTIME")).setBool(false);
    dati.post();
    // Exactly one call for one edit: the counting handler is attached again, and just once.
    EXPECT_EQ(cambi, 1);
    // The handler refers to the local counter and the table outlives this test, so it has to be
    // removed before returning.
    dati.clearOnChange(QStringLiteral("CALCOLIREALTIME"));
    p.lPraticaModificata = false;
}

// One run checks three things: the order of the sheets, where pages break, and that the project's
// tables stay quiet during the work and are as before at the end.
TEST_F(ComposizioneTest, TheCompleteDocumentCallsEverySheetInOrder)
{
    Pratica &p = pratica();
    auto elementi = Tabella(QStringLiteral("ELEMENTI"));
    // A wall of the sample's outside structure towards the zone itself: a second use of that
    // structure; the internal walls of the other structure have no boundary and no sheet.
    const CampoProvvisorio interna(*elementi, QStringLiteral("IDUNICO"), 9, QStringLiteral("PARETEINTERNA"), true);
    const CampoProvvisorio confine(*elementi, QStringLiteral("IDUNICO"), 9, QStringLiteral("CONFINE"), kZonaCampione);
    const bool scorreElementi = bool(p.DBISAMTableELEMENTI.afterScroll);
    // An empty handler serves as a marker: it does nothing, but its presence can be tested during
    // the run and after it.
    p.DBISAMTableEDIFICIO.afterScroll = [](db::Table &) {};
    ASSERT_TRUE(p.DBISAMTableEDIFICIO.locate(QStringLiteral("IDUNICO"), 6));

    ComposizioneProva f;
    f.Prepara(ComposizioneVerificheComplete, 0, 0, &p);
    bool fermi = true;
    // The result is accumulated over all calls, so one sheet run with the handler attached or the
    // controls enabled is enough to make it false for good.
    f.durante = [&] { fermi = fermi && !p.DBISAMTableEDIFICIO.afterScroll && p.DBISAMTableELEMENTI.controlsDisabled(); };
    f.EseguiComponiSchede();
    // A number that grows from one entry to the next means a page break between them. Structures
    // follow one another with no break, all at 6, while each window raises the count; the ground
    // sheet stays at 17 with the last bridge.
    EXPECT_EQ(f.chiamate, (QStringList{
                              // the building: its summary, a page break and its one plant's generators
                              QStringLiteral("0:impianto -1"), QStringLiteral("1:generatore 2"),
                              // the zone and its rooms in tree order, each on a page of its own
                              QStringLiteral("2:zona 4"), QStringLiteral("3:vano 5"), QStringLiteral("4:vano 6"),
                              QStringLiteral("5:vano 7"), QStringLiteral("6:trasmittanze"),
                              // one sheet per structure and use: the outside wall, the same wall towards
                              // the zone, the floor
                              QStringLiteral("6:struttura 1 3 0"), QStringLiteral("6:struttura 9 3 0"),
                              QStringLiteral("6:struttura 16 4 0"),
                              // every window, four of them of one type
                              QStringLiteral("7:infisso 2"), QStringLiteral("8:infisso 4"), QStringLiteral("9:infisso 7"),
                              QStringLiteral("10:infisso 10"), QStringLiteral("11:infisso 18"), QStringLiteral("12:infisso 21"),
                              QStringLiteral("13:infisso 29"),
                              // one sheet per bridge code, at its first element
                              QStringLiteral("14:ponte 3"), QStringLiteral("15:ponte 12"), QStringLiteral("16:ponte 13"),
                              QStringLiteral("17:ponte 14"), QStringLiteral("17:terreno")}));
    EXPECT_TRUE(fermi);
    // the project window as it was: handlers, controls, its tree's row
    EXPECT_FALSE(p.DBISAMTableELEMENTI.controlsDisabled());
    // Function objects cannot be compared with one another, so the check is whether a handler is
    // present, as it was before.
    EXPECT_EQ(bool(p.DBISAMTableELEMENTI.afterScroll), scorreElementi);
    ASSERT_TRUE(p.DBISAMTableEDIFICIO.afterScroll);
    EXPECT_EQ(p.DBISAMTableEDIFICIO.field(QStringLiteral("IDUNICO")).asInteger(), 6);
    p.DBISAMTableEDIFICIO.afterScroll = {};
}

TEST_F(ComposizioneTest, TwoPlantsEachHaveTheirSummaryAndGenerators)
{
    auto edificio = Tabella(QStringLiteral("EDIFICIO"));
    edificio->append();
    edificio->field(QStringLiteral("PADRE")).setInteger(0);
    edificio->field(QStringLiteral("ORDINE")).setInteger(100);
    edificio->field(QStringLiteral("TIPO")).setInteger(10);
    edificio->field(QStringLiteral("DESCRIZIONEBREVE")).setString(QStringLiteral("Impianto ACS"));
    edificio->post();
    // The key is read after the post, when the new row has received it.
    const qint64 acs = edificio->field(QStringLiteral("IDUNICO")).asInteger();
    ComposizioneProva f;
    f.Prepara(ComposizioneVerificheComplete, 0, 0, &pratica());
    f.ComponiSchedeGeneratori();
    // Removed before the comparison, while the table is still on the new row, so later tests find
    // the sample with its single plant.
    edificio->remove();
    // Each plant's summary gets its own id, not -1. A break separates a summary from its
    // generators, but none precedes the second plant's summary: the count stays at 1 there and
    // reaches 2 at its generators.
    EXPECT_EQ(f.chiamate, (QStringList{QStringLiteral("0:impianto 2"), QStringLiteral("1:generatore 2"),
                                       QStringLiteral("1:impianto %1").arg(acs), QStringLiteral("2:generatore %1").arg(acs)}));
}

TEST_F(ComposizioneTest, TheGeneratorRowDropsItsOrdinal)
{
    const QString nome = QStringLiteral("QVNPROVARIGHE");
    schema::CreaMemoriaRisultatiMensili(nome);
    db::Table righe(db::Database::memory(), nome);
    righe.open();
    // The composed row drops the suffix only when it equals the current ordinal, so "-3" stays
    // with ordinal 2. The printed row cuts at the "-" whatever follows it. A symbol without one is
    // left alone by both.
    const struct {
        int ordinale;
        const char *simbolo, *composto, *stampato;
    } casi[] = {
        {2, "QH,gn,out-2", "QH,gn,out", "QH,gn,out"},
        {2, "QH,gn,out-3", "QH,gn,out-3", "QH,gn,out"},
        {1, "etaGn-1", "etaGn", "etaGn"},
        {1, "EP", "EP", "EP"},
    };
    TStSchedePennaloForm f;
    for (const auto &c : casi) {
        righe.append();
        righe.field(QStringLiteral("TIPOCALCOLO")).setString(QLatin1String(c.simbolo));
        righe.field(QStringLiteral("MESIRISCALDAMENTO")).setInteger(2);
        righe.field(QStringLiteral("MESE1")).setDouble(1500);
        righe.field(QStringLiteral("UNITAMISURA")).setString(QStringLiteral("kWh"));
        righe.post();
        // Each case starts from an empty document, so the table inserted next is the only one in
        // it.
        f.TX.clear();
        f.InserisciTabella(1, 6);
        f.nOrdinaleGeneratore = c.ordinale;
        f.ComponiRigaRisultatiGeneratore(righe, 1);
        EXPECT_EQ(f.TX.cellText(f.nIDTabella, 1, 1), QLatin1String(c.composto));
        EXPECT_EQ(f.TX.cellText(f.nIDTabella, 1, 3), QStringLiteral("1.500,00"));
        // MESE2 was never set, and the composed sheet writes such a month as "0,00". Two heating
        // months take columns 3 and 4, which leaves 5 for the total and 6 for the unit.
        EXPECT_EQ(f.TX.cellText(f.nIDTabella, 1, 4), QStringLiteral("0,00"));  // a zero written
        EXPECT_EQ(f.TX.cellText(f.nIDTabella, 1, 5), QStringLiteral("0,00"));
        EXPECT_EQ(f.TX.cellText(f.nIDTabella, 1, 6), QStringLiteral("kWh"));

        SchedaProva s;
        s.ReportSystem1.onPrint = [&](report::Report &r) {
            r.clearTabs();
            for (int i = 0; i < 6; ++i)
                r.setTab({report::kAfterPrevious, report::Justify::Left, 20});
            // The same record goes through the printed version, which knows no ordinal; hence the
            // separate expected text.
            s.StampaRigaRisultatiGeneratore(r, righe);
        };
        s.ReportSystem1.execute(QString());
        EXPECT_NE(s.ReportSystem1.pages()[0].findText(QLatin1String(c.stampato)), nullptr) << c.simbolo;
    }
    CancellaTabellaMemoria(nome);
}

} // namespace
