// The transmittance-limit check sheet of a new project, printed and composed: which tables the
// legal checks or the regime switch on, their titles, the glass columns of 2015, the cells of
// the outcomes and of zero values, the page breaks, and the project's tables left on their rows.

#include "../progetto_schede_fixture.h"

#include "documents/datasheets/project_elements/verifica_trasmittanze_scheda.h"
#include "project/schema/memoria.h"

#include <QDate>

namespace {

using enum TabellaTrasmittanze;

// The six result tables are rebuilt in memory, so each test decides which rows exist. Riga and
// UnaRigaOvunque fill them, Verifica adds a row of legal checks, and Regime sets the date and the
// fiscal limits that choose the rules. ContenutoVerificaTrasmittanze then gives the sections as
// data, while StampaVerifica and ComponiVerifica run the whole sheet. Content is computed when
// asked for, so a test can change the regime halfway and ask again.
class VerificaTrasmittanzeTest : public ProgettoSchedeTest {
protected:
    void SetUp() override
    {
        ProgettoSchedeTest::SetUp();
        Pratica &p = pratica();
        // Each table is paired with the function that creates its structure, so the loop below can
        // treat all six alike.
        const std::pair<db::Table *, void (*)(const QString &)> tabelle[] = {
            {&p.DBISAMTableTRASMITTANZAMEDIA, schema::CreaMemoriaTrasmittanzaMedia},
            {&p.DBISAMTableTRASMITTANZALIMITE, schema::CreaMemoriaTrasmittanzaLimite},
            {&p.DBISAMTableTRASMITTANZAMEDIA30, schema::CreaMemoriaTrasmittanzaMedia30},
            {&p.DBISAMTableTRASMITTANZALIMITE30, schema::CreaMemoriaTrasmittanzaLimite30},
            {&p.DBISAMTableTRASMITTANZADIVISORI, schema::CreaMemoriaTrasmittanzaDivisori},
            {&p.DBISAMTableTRASMISSIONESOLARE, schema::CreaMemoriaTrasmissioneSolare},
        };
        for (const auto &[t, crea] : tabelle) {
            // A table that has no name yet gets one built from its own address, which differs for
            // each of the six objects and so prevents two of them from sharing one memory table.
            if (t->tableName().isEmpty())
                t->setTableName(QStringLiteral("QVNTRASMPROVA_%1").arg(quintptr(t)));
            // The order matters: the structure has to exist under this name before open, and the
            // table is closed while its database is switched to the memory one.
            crea(t->tableName());
            t->close();
            t->setDatabase(db::Database::memory());
            t->open();
        }
        // The starting point is a date before the 2015 rules, with fiscal limits off. Tests that
        // need the newer rules call Regime again with a 2016 date.
        Regime(QDate(2012, 1, 1), false);
    }
    void Regime(const QDate &data, bool fiscali)
    {
        db::Table &d = pratica().DBISAMTableDATI;
        d.edit();
        d.field(QStringLiteral("DATAAPPLICAZIONE")).setDate(data);
        d.field(QStringLiteral("USALIMITIFISCALI")).setBool(fiscali);
        d.post();
    }
    // The flags name the check fields to switch on. An empty list is valid and adds a visible row
    // that asks for no table.
    void Verifica(const std::vector<const char *> &flag)
    {
        db::Table &v = pratica().DBISAMTableVERIFICHELEGGE;
        v.append();
        v.field(QStringLiteral("ORDINE")).setInteger(v.recordCount() + 1);
        v.field(QStringLiteral("VISIBILE")).setBool(true);  // the project's list shows the visible rows
        for (const char *f : flag)
            v.field(QLatin1String(f)).setBool(true);
        v.post();
    }
    void Riga(db::Table &t, int tipo, const QString &codice, double calcolato, double limite, int verificata,
              int verificataVetro = 0)
    {
        t.append();
        // The six tables do not share all their fields, so TIPO and VERIFICATAVETRO are looked up
        // first and written only where they exist.
        if (t.fieldIndex(QStringLiteral("TIPO")) >= 0)
            t.field(QStringLiteral("TIPO")).setInteger(tipo);
        t.field(QStringLiteral("CODICE")).setString(codice);
        t.field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("Struttura ") + codice);
        t.field(QStringLiteral("CALCOLATO")).setDouble(calcolato);
        t.field(QStringLiteral("LIMITE")).setDouble(limite);
        // The outcome is a number that the sheet turns into words: 1 gives "Verificata" and 0
        // gives "NON verificata".
        t.field(QStringLiteral("VERIFICATA")).setInteger(verificata);
        if (t.fieldIndex(QStringLiteral("VERIFICATAVETRO")) >= 0)
            t.field(QStringLiteral("VERIFICATAVETRO")).setInteger(verificataVetro);
        t.post();
    }
    // With a row in every table, a section absent from the result was not switched on; it cannot
    // be missing merely for want of rows.
    void UnaRigaOvunque()
    {
        Pratica &p = pratica();
        for (db::Table *t : {&p.DBISAMTableTRASMITTANZAMEDIA, &p.DBISAMTableTRASMITTANZALIMITE, &p.DBISAMTableTRASMITTANZAMEDIA30,
                             &p.DBISAMTableTRASMITTANZALIMITE30, &p.DBISAMTableTRASMITTANZADIVISORI,
                             &p.DBISAMTableTRASMISSIONESOLARE})
            Riga(*t, 3, QStringLiteral("STR.001"), 0.3, 0.34, 1);
    }
    std::unique_ptr<TStampaSchedaForm> StampaVerifica(bool sola)
    {
        auto f = std::make_unique<TStampaSchedaForm>();
        f->nTipo = SchedaVerificaTrasmittanze;
        f->fPraticaForm = &pratica();
        f->cDatabaseName = pratica().cArchivioPath;
        // When this is true the print ignores the legal checks and takes the tables the regime
        // allows; when false it follows the checks.
        f->lStampaSoloSchedaVerificaU = sola;
        f->EseguiStampaScheda();
        return f;
    }
    // The composition of the check alone into a document of its own.
    std::unique_ptr<TStSchedePennaloForm> ComponiVerifica()
    {
        auto f = std::make_unique<TStSchedePennaloForm>();
        f->fPraticaForm = &pratica();
        f->cDatabaseName = pratica().cArchivioPath;
        // The composition is called directly here, so the width of the print area is set by hand.
        // The column widths are shares of it, and the check of column 2 further down uses the same
        // 14597.
        f->nAreaStampa = 14597;
        f->ComponiVerificaTrasmittanzaLimite();
        return f;
    }
    // Reducing the sections to their table values keeps their order, so the comparisons check
    // sequence as well as presence.
    static std::vector<TabellaTrasmittanze> Tabelle(const std::vector<SezioneVerificaScheda> &s)
    {
        std::vector<TabellaTrasmittanze> t;
        for (const SezioneVerificaScheda &x : s)
            t.push_back(x.tabella);
        return t;
    }
    static QString Testo(const TStampaSchedaForm &f)
    {
        QString t;
        for (const report::PageRecord &p : f.ReportSystem1.pages())
            t += p.text();
        return t;
    }
};

TEST_F(VerificaTrasmittanzeTest, TheTablesTheChecksOrTheSheetAloneSwitchOn)
{
    UnaRigaOvunque();
    // This is the only check switched on in the whole test; the longer lists below therefore come
    // from the flag for the sheet alone and from the date.
    Verifica({"VERIFICAULIMDIVISORI"});
    EXPECT_EQ(Tabelle(ContenutoVerificaTrasmittanze(pratica(), Supporto::Stampa, false)), std::vector{Divisori});
    EXPECT_EQ(Tabelle(ContenutoVerificaTrasmittanze(pratica(), Supporto::Composizione, false)), std::vector{Divisori});
    const auto f = StampaVerifica(false);
    const QString testo = Testo(*f);
    EXPECT_TRUE(testo.contains(QStringLiteral("Trasmittanza divisori tra unità immobiliari (All. I, c. 7, D.Lgs. 311/2006)")));
    EXPECT_FALSE(testo.contains(QStringLiteral("Trasmittanza media")));
    EXPECT_EQ(f->cCapitoliOutline, QStringLiteral(";VERIFICA DELLA TRASMITTANZA LIMITE DELLE STRUTTURE"));

    // alone: 1 to 5, and 6 only from 2015
    const std::vector cinque{Media, Limite, Media30, Limite30, Divisori};
    EXPECT_EQ(Tabelle(ContenutoVerificaTrasmittanze(pratica(), Supporto::Stampa, true)), cinque);
    Regime(QDate(2016, 1, 1), false);
    std::vector sei = cinque;
    sei.push_back(TrasmissioneSolare);
    EXPECT_EQ(Tabelle(ContenutoVerificaTrasmittanze(pratica(), Supporto::Stampa, true)), sei);
    // the composed sheet follows the checks only
    EXPECT_EQ(Tabelle(ContenutoVerificaTrasmittanze(pratica(), Supporto::Composizione, true)), std::vector{Divisori});

    // a switched-on table without rows has no title
    pratica().DBISAMTableTRASMITTANZADIVISORI.first();
    // The table holds a single row, so removing it leaves the table switched on but empty.
    pratica().DBISAMTableTRASMITTANZADIVISORI.remove();
    EXPECT_TRUE(ContenutoVerificaTrasmittanze(pratica(), Supporto::Stampa, false).empty());
    // The match is case-sensitive: it finds the titles of the tables but not the chapter heading,
    // which is in capitals.
    EXPECT_FALSE(Testo(*StampaVerifica(false)).contains(QStringLiteral("Trasmittanza")));
    const auto d = ComponiVerifica();
    // Titles are composed as tables too, so an empty list of ids rules out both.
    EXPECT_TRUE(d->TX.tableIds().isEmpty());  // neither title nor table
}

TEST_F(VerificaTrasmittanzeTest, TitlesByRegimeAndFiscalLimits)
{
    // One case is one call of TitoloVerificaTrasmittanze, which needs no project rows: the title
    // depends only on these four inputs.
    struct Caso {
        int regime;
        bool fiscali;
        Supporto supporto;
        TabellaTrasmittanze tabella;
        const char *titolo;
    };
    // The cases pin how the inputs interact. Fiscal limits change the cited source in print but
    // not when composed, as the two Limite30 cases with regime 59 and fiscal limits show. For
    // Divisori they bring back the older citation even under regime 2015. The space that ends the
    // composed +30% title is part of the expected text.
    const Caso casi[] = {
        {59, false, Supporto::Stampa, Media30, "Trasmittanza media strutture composte (All. C D.Lgs. 311/2006)"},
        {59, false, Supporto::Stampa, Limite30, "Trasmittanza strutture ed infissi (All. C e All. I, c. 1, D.Lgs. 311/2006)"},
        {2015, false, Supporto::Composizione, Limite30, "Trasmittanza strutture ed infissi +30% (D.M. 26/06/2015) "},
        {2015, false, Supporto::Stampa, Divisori, "Trasmittanza divisori tra unità immobiliari (D.M. 26/06/2015)"},
        {59, true, Supporto::Stampa, Media30, "Trasmittanza media strutture composte (Tabella 2, D.M. 26/01/2010)"},
        {59, true, Supporto::Stampa, Limite30, "Trasmittanza strutture ed infissi (Tabella 2, D.M. 26/01/2010)"},
        {59, true, Supporto::Stampa, Limite, "Trasmittanza strutture ed infissi (Tabella 2, D.M. 26/01/2010)"},
        {2015, true, Supporto::Stampa, Divisori, "Trasmittanza divisori tra unità immobiliari (All. I, c. 7, D.Lgs. 311/2006)"},
        {59, true, Supporto::Composizione, Limite30, "Trasmittanza strutture ed infissi (All. C e All. I, c. 1, D.Lgs. 311/2006)"},
        {311, false, Supporto::Stampa, TrasmissioneSolare, "Trasmissione solare totale (ggl+sh) chiusure trasparenti verso l'esterno"},
    };
    // The titles contain accented letters in plain char literals, hence the conversion from UTF-8.
    // The regime and table number in the message tell which case failed.
    for (const Caso &k : casi)
        EXPECT_EQ(TitoloVerificaTrasmittanze(k.tabella, k.regime, k.fiscali, k.supporto), QString::fromUtf8(k.titolo))
            << k.regime << ' ' << int(k.tabella);
}

TEST_F(VerificaTrasmittanzeTest, GlassColumnsOutcomesAndEmptyZeros)
{
    db::Table &limite = pratica().DBISAMTableTRASMITTANZALIMITE;
    // The zero limit must come out as a blank cell, and the two outcomes differ so that a swap of
    // the general and the glass result would show.
    Riga(limite, 5, QStringLiteral("INF.001"), 1.8, 0, 1, 0);   // a window whose glass fails, no limit
    Riga(limite, 3, QStringLiteral("STR.001"), 0.4, 0.34, 0, 0);
    // After the two appends the cursor has to go back to the window, because Riga does not write
    // CALCOLATOVETRO.
    limite.first();
    limite.edit();
    limite.field(QStringLiteral("CALCOLATOVETRO")).setDouble(1.1);
    limite.post();
    Verifica({"VERIFICAULIM"});

    // Every call builds the content afresh, so the same lambda serves before and after the change
    // of regime. If the table is absent it returns an empty section, and the column count asserted
    // next stops the test.
    const auto sezione = [this](Supporto s) {
        for (const SezioneVerificaScheda &x : ContenutoVerificaTrasmittanze(pratica(), s, false))
            if (x.tabella == Limite)
                return x;
        return SezioneVerificaScheda{};
    };
    const SezioneVerificaScheda altri = sezione(Supporto::Stampa);
    ASSERT_EQ(altri.colonne.size(), 8u);
    EXPECT_EQ(altri.colonne[5].didascalia, QStringLiteral("U vetro"));
    // The description takes 200 beside the glass columns and widens to 385 once they are gone.
    EXPECT_EQ(altri.colonne[1].larghezza, 200);
    EXPECT_EQ(altri.margine, 2);
    // Traced from the row: 1.8 becomes 1,800, the limit 0 a blank, outcome 1 "Verificata", the
    // glass 1.1 becomes 1,100, its unset limit a blank and its outcome 0 "NON verificata".
    const QStringList finestra{"INF.001", "Struttura INF.001", "1,800", "", "Verificata", "1,100", "", "NON verificata"};
    EXPECT_EQ(altri.righe.at(0), finestra);
    EXPECT_EQ(altri.righe.at(1).at(4), QStringLiteral("NON verificata"));
    EXPECT_EQ(altri.righe.at(1).at(7), QString());  // an opaque row has no glass outcome
    // The wording depends on the medium: the composed text has a capital V, the printed one does
    // not.
    EXPECT_EQ(sezione(Supporto::Composizione).righe.at(0).at(7), QStringLiteral("NON Verificata"));

    Regime(QDate(2016, 1, 1), false);
    const SezioneVerificaScheda nuovo = sezione(Supporto::Stampa);
    ASSERT_EQ(nuovo.colonne.size(), 5u);
    EXPECT_EQ(nuovo.colonne[1].larghezza, 385);
    // Without the glass columns the remaining five cells are unchanged, so the first five of the
    // earlier row still serve.
    EXPECT_EQ(nuovo.righe.at(0), finestra.mid(0, 5));

    const auto d = ComponiVerifica();
    const richtext::Document &tx = d->TX;
    ASSERT_EQ(tx.tableIds().size(), 3);  // the sheet's title, the table's title and its rows
    EXPECT_EQ(tx.cellText(tx.tableIds()[0], 1, 1), QStringLiteral("VERIFICA TRASMITTANZA LIMITE"));
    const int righe = TabellaCon(tx, 1, 1, QStringLiteral("CODICE"));
    ASSERT_NE(righe, 0);
    EXPECT_EQ(tx.tableColumns(righe), 5);
    EXPECT_EQ(tx.cellText(righe, 1, 3), QStringLiteral("U"));
    // Row 1 is the header, so row 2 is the window, whose zero limit is blank when composed as
    // well.
    EXPECT_EQ(tx.cellText(righe, 2, 4), QString());
    EXPECT_EQ(tx.cellText(righe, 3, 5), QStringLiteral("NON Verificata"));
    // The description gets 385 parts of 633: 14597 * 385 / 633 is 8878.1, cut to 8878.
    EXPECT_EQ(tx.columnWidth(righe, 2), int(14597.0 * 385 / 633));
    EXPECT_EQ(tx.plainText().count(QStringLiteral("VERIFICA TRASMITTANZA LIMITE")), 1);
}

TEST_F(VerificaTrasmittanzeTest, TablesBreakAtThePageEndWithoutRepeatingTheirHeader)
{
    db::Table &limite = pratica().DBISAMTableTRASMITTANZALIMITE;
    // Enough rows to carry the second table over several pages, with a short table before it and
    // another after it.
    for (int i = 0; i < 120; ++i)
        Riga(limite, 3, QStringLiteral("STR.%1").arg(i, 3, 10, QLatin1Char('0')), 0.3, 0.34, 1);
    db::Table &media = pratica().DBISAMTableTRASMITTANZAMEDIA;
    for (int n = 0; n < 3; ++n)
        Riga(media, 3, QStringLiteral("M%1").arg(n), 0.3, 0.34, 1);
    db::Table &divisori = pratica().DBISAMTableTRASMITTANZADIVISORI;
    Riga(divisori, 3, QStringLiteral("DIV"), 0.3, 0.8, 1);
    // The sheet is printed alone, so the three filled tables appear without any legal check being
    // added.
    const auto f = StampaVerifica(true);
    const auto &pagine = f->ReportSystem1.pages();
    ASSERT_GE(pagine.size(), 3u);
    int conCodice = 0;
    // Header cells are counted by exact text, so a header repeated on a later page would push the
    // total above two. Titles must leave room below them: six lines of 3 mm above the bottom
    // margin of 15, so on a page 210 high a title has to stand above 177.
    for (const report::PageRecord &p : pagine) {
        for (const report::TextItem &t : p.texts())
            if (t.text == QStringLiteral("Codice"))
                ++conCodice;
        // a title box never stands in the last six lines of its page
        for (const report::TextItem &t : p.texts())
            if (t.text.startsWith(QStringLiteral("Trasmittanza ")))
                EXPECT_LT(t.y, p.height - 15 - 6 * 3.0) << t.text.toStdString() << " page " << p.number;
    }
    EXPECT_EQ(conCodice, 2);  // the header of tables 2 and 5, once each
    // every page a table crosses ends with its closing rule under its last row
    const report::PageRecord &prima = pagine.at(0);
    // These collect the lowest structure row and the lowest horizontal rule of the first page; y
    // grows downwards, so the lowest is the largest.
    double ultima = 0, regola = 0;
    for (const report::TextItem &t : prima.texts())
        if (t.text.startsWith(QStringLiteral("STR.")))
            ultima = std::max(ultima, t.y);
    for (const report::LineItem &l : prima.lines())
        if (std::abs(l.from.y() - l.to.y()) < 1e-9)
            regola = std::max(regola, l.from.y());
    // Without this check the next one would hold even if no row had been found, because ultima
    // would still be 0.
    EXPECT_GT(ultima, 0);
    EXPECT_GT(regola, ultima);
}

TEST_F(VerificaTrasmittanzeTest, TheProjectsTablesStayOnTheirRows)
{
    // The second call gives each table a second row, so that a cursor has somewhere other than the
    // first row to stand.
    UnaRigaOvunque();
    UnaRigaOvunque();
    // The first check row asks for nothing and the second switches tables on, so the sheet has to
    // read past the first row to find its work.
    Verifica({});
    Verifica({"VERIFICAULIM", "VERIFICAULIM30", "VERIFICAGGLSH", "VERIFICAULIMDIVISORI"});
    Pratica &p = pratica();
    const std::vector<db::Table *> tabelle{&p.DBISAMTableVERIFICHELEGGE, &p.DBISAMTableTRASMITTANZAMEDIA,
                                           &p.DBISAMTableTRASMITTANZALIMITE, &p.DBISAMTableTRASMITTANZADIVISORI,
                                           &p.DBISAMTableTRASMISSIONESOLARE};
    // Cursors are then placed on purpose: two tables on row 2 and the rest on row 1. A sheet that
    // rewinds a table is caught by the former, one that leaves it at its end by the latter.
    for (db::Table *t : tabelle)
        t->first();
    p.DBISAMTableTRASMITTANZALIMITE.next();
    p.DBISAMTableVERIFICHELEGGE.next();
    std::vector<int> prima;
    for (db::Table *t : tabelle)
        prima.push_back(t->recNo());
    // The results are dropped because only the side effects on the project's tables matter here.
    // Both media run before the comparison.
    StampaVerifica(false);
    ComponiVerifica();
    for (size_t i = 0; i < tabelle.size(); ++i) {
        EXPECT_EQ(tabelle[i]->recNo(), prima[i]) << tabelle[i]->tableName().toStdString();
        // A table whose controls are disabled while it is being read must have them enabled again
        // at the end.
        EXPECT_FALSE(tabelle[i]->controlsDisabled());
    }
    // The loop only compares before with after; this confirms that the table really stood on its
    // second row.
    EXPECT_EQ(p.DBISAMTableTRASMITTANZALIMITE.recNo(), 2);
}

TEST_F(VerificaTrasmittanzeTest, TheListsAndTheSheetsShareTheirColumns)
{
    // Field and caption are joined into one string per column, so a single list comparison covers
    // names, captions and order.
    const auto campi = [](TabellaTrasmittanze t) {
        QStringList c;
        for (const ColonnaTrasmittanze &x : ColonneTrasmittanze(t))
            c << x.campo + QLatin1Char('=') + x.didascalia;
        return c;
    };
    EXPECT_EQ(campi(Media), campi(Media30));
    EXPECT_EQ(campi(Limite30).at(4), QStringLiteral("LIMITE=U lim (+30%)"));
    // The type and outcome columns have empty captions but still take their place in the list.
    EXPECT_EQ(campi(TrasmissioneSolare),
              (QStringList{"TIPO=", "CODICE=Codice", "DESCRIZIONE=Descrizione della struttura", "CALCOLATO=ggl+sh",
                           "LIMITE=ggl+sh lim", "VERIFICATA="}));
}

} // namespace
