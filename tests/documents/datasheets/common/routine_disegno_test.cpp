// The drawing and formatting routines of the sheets, under both their names: fitted texts,
// memos cut at their last line, rule rows, numbers of fields, archive rows of elements and
// the monthly result rows.

#include "../datasheets_fixture.h"

#include "common/number_format.h"
#include "project/schema/memoria.h"

namespace {

// Runs `corpo` on the first page of a print object's report, without a file.
void Disegna(TStampaSchedaForm &f, const std::function<void(report::Report &)> &corpo)
{
    // Without a new-page handler the page holds just what corpo draws, so the tests can count the
    // texts and index them from 0. Replacing onPrint keeps the object's own sheet off the page as
    // well.
    f.ReportSystem1.onNewPage = {};
    f.ReportSystem1.onBeforePrint = [](report::Report &r) { r.setFont(QStringLiteral("Arial"), 8); };
    f.ReportSystem1.onPrint = corpo;
    f.ReportSystem1.execute(QString());
}

// Three calls per alignment give nine texts in a fixed order: whole, cut, dots alone. The box
// limits come from the measured width of the text, so the expectations hold whatever the metrics
// of the font in use. The two names take their arguments in a different order: one has the
// alignment right after the text, the other has it last.
TEST_F(SchedeTest, FittedTextsAtTheThreeAlignments)
{
    TStampaSchedaForm f;
    const QString testo = QStringLiteral("Trasmittanza termica periodica");
    Disegna(f, [&](report::Report &r) {
        const double w = r.textWidth(testo);
        for (int allineamento : {1, 2, 3}) {
            f.ScriviTestoAdattato(r, testo, allineamento, 20, 20 + w + 2, 30);  // exactly 2 mm narrower than the box
            f.StampaTestoAdattato(r, testo, 20, 20 + w + 1.9, 40, allineamento);  // 0.1 mm too wide
            f.ScriviTestoAdattato(r, testo, allineamento, 50, 51.5, 50);          // a box under 2 mm
        }
        // Neither this call nor the next may draw a text; one more would upset the count of nine
        // below, which is 3 alignments by 3 calls.
        f.ScriviTestoAdattato(r, testo, 4, 20, 200, 60);  // no such alignment
        f.ScriviTestoAdattato(r, testo, 1, 30, 30, 60);   // no width
    });
    const auto testi = f.ReportSystem1.pages().at(0).texts();
    ASSERT_EQ(testi.size(), 9u);
    // Steps of 3 walk the alignments: texts 0 to 2 are left, 3 to 5 centred, 6 to 8 right.
    for (size_t i = 0; i < 9; i += 3) {
        EXPECT_EQ(testi[i].text, testo);
        EXPECT_TRUE(testi[i + 1].text.endsWith(QStringLiteral(" ..."))) << testi[i + 1].text.toStdString();
        // The full text has 30 characters and the cut one 29: the last 5 are gone and the 4 of "
        // ..." stand in their place.
        EXPECT_EQ(testi[i + 1].text.size(), testo.size() - 1);
        EXPECT_EQ(testi[i + 2].text, QStringLiteral(" ..."));
    }
    // In a box from 20 to 20 + w + 2 the left text starts on the edge itself, the centred one at
    // 21 and the right one ends on the far edge. The 2 mm are therefore a condition for fitting,
    // not an inset on both sides.
    EXPECT_EQ(testi[0].x, 20);                                        // left
    EXPECT_NEAR(testi[3].x + testi[3].width / 2, 20 + (testi[3].width + 2) / 2, 1e-9);  // centred
    EXPECT_NEAR(testi[6].x + testi[6].width, 20 + testi[6].width + 2, 1e-9);            // right
}

TEST_F(SchedeTest, AMemoOfMLinesPrintsWholeOneOfMPlus1EndsWithDots)
{
    TStampaSchedaForm f;
    const QString testo = QStringLiteral(
        "Muratura portante in blocchi di laterizio alveolato dello spessore di trenta centimetri, intonacata sulle due "
        "facce con intonaco di calce e cemento, posata con malta bastarda su tutti i giunti.\r\n\r\n\r\n");
    int righe = 0;
    Disegna(f, [&](report::Report &r) {
        // M is measured on the page with the trailing breaks removed, as it depends on the font's
        // metrics. The calls below get the raw text, so they have to remove the breaks themselves
        // to arrive at the same M.
        righe = report::Memo(r, f.TogliFineRigaFinali(testo), 20, 80).lineCount();
        f.StampaMemoMaxRighe(r, testo, 20, 80, righe);          // M lines: whole
        const double dopo = r.yPos();
        f.StampaMemoLimitato(r, testo, 20, 80, righe - 1);      // M + 1 lines into M
        // The limited memo advances by exactly the lines it was allowed, so whatever is printed
        // after it starts right below the cut line.
        EXPECT_NEAR(r.yPos() - dopo, (righe - 1) * r.lineHeight(), 1e-9);
        f.StampaMemoMaxRighe(r, testo, 20, 80, 0);              // at least one line
    });
    // At least four lines, so that the memo cut to M - 1 still has full lines before its cut one.
    ASSERT_GE(righe, 4);
    const auto testi = f.ReportSystem1.pages().at(0).texts();
    // With M = 4 the texts are 0 to 3 for the whole memo, 4 to 6 for the cut one and 7 for the
    // single line, 8 in all. The last line of the cut memo is then at 2 * 4 - 2 = 6.
    ASSERT_EQ(int(testi.size()), righe + (righe - 1) + 1);  // no empty lines for the trailing breaks
    EXPECT_TRUE(testi[size_t(righe - 1)].text.endsWith(QStringLiteral("giunti.")));
    EXPECT_FALSE(testi[size_t(righe - 1)].justified);       // a paragraph's last line
    EXPECT_TRUE(testi[0].justified);
    EXPECT_EQ(testi[0].width, 60);
    const report::TextItem &tagliata = testi[size_t(2 * righe - 2)];
    EXPECT_TRUE(tagliata.text.endsWith(QStringLiteral(" ..."))) << tagliata.text.toStdString();
    // The cut line is not the end of its paragraph, so it stays justified and fills the 60 mm,
    // unlike the last line of the whole memo.
    EXPECT_TRUE(tagliata.justified);
    EXPECT_EQ(tagliata.x, 20);
    EXPECT_EQ(tagliata.x + tagliata.width, 80);  // inside the memo's box
    EXPECT_TRUE(testi.back().text.endsWith(QStringLiteral(" ...")));
}

// Both names must give the same result. Removal works from the end and stops at the first thing
// that is not a whole CR LF pair: a final lone CR protects the pair before it, and breaks inside
// the text stay.
TEST_F(SchedeTest, TrailingLineBreaksGo)
{
    const std::pair<QString, QString> casi[] = {
        {QStringLiteral("Parete\r\n\r\n\r\n"), QStringLiteral("Parete")},
        {QStringLiteral("Parete\r\nnord"), QStringLiteral("Parete\r\nnord")},
        {QStringLiteral("\r\n"), QString()},
        {QStringLiteral("Parete\n"), QStringLiteral("Parete\n")},  // only CR LF pairs
        {QStringLiteral("Parete\r\n\r"), QStringLiteral("Parete\r\n\r")},
    };
    for (const auto &[testo, atteso] : casi) {
        EXPECT_EQ(TStampaSchedaForm::TogliFineRigaFinali(testo), atteso);
        EXPECT_EQ(TStampaSchedaForm::TogliAcapoFinali(testo), atteso);
    }
}

TEST_F(SchedeTest, FieldsAsTextEmptyForZeroWithTheirDecimals)
{
    const QString nome = QStringLiteral("QVNPROVA_FORMATTACAMPO");
    auto memoria = db::Database::memory();
    // The in-memory database is shared, so a table of this name left by an earlier run is dropped
    // before it is created again.
    memoria->dropTableIfExists(nome);
    memoria->createTable(nome, {db::fField(QStringLiteral("F"), db::FieldType::Float), db::fField(QStringLiteral("B"), db::FieldType::BCD, 2),
                                db::fField(QStringLiteral("I"), db::FieldType::Integer), db::fString(QStringLiteral("S"), 10)});
    db::Table t(memoria, nome);
    t.open();
    // Appends a row and leaves the table positioned on it; the checks that follow each call read
    // that current row.
    const auto riga = [&t](const QVariant &f, const QVariant &b, const QVariant &i, const QVariant &s) {
        t.append();
        t.field(QStringLiteral("F")).setValue(f);
        t.field(QStringLiteral("B")).setValue(b);
        t.field(QStringLiteral("I")).setValue(i);
        t.field(QStringLiteral("S")).setValue(s);
        t.post();
    };
    // Without togliZeri the number of decimals comes from the field: eight for the float, the
    // declared two for the BCD, none for the integer. A string field gives "ERRORE" even though
    // its content, "1,5", reads as a number.
    const struct {
        const char *campo;
        bool zeroVuoto, togliZeri;
        QString atteso;
    } casi[] = {
        {"F", false, false, QStringLiteral("1,50000000")},
        {"F", false, true, QStringLiteral("1,5")},
        {"F", true, true, QStringLiteral("1,5")},
        {"B", false, false, QStringLiteral("1.234,50")},
        {"I", false, false, QStringLiteral("12")},
        {"S", false, false, QStringLiteral("ERRORE")},
    };
    riga(1.5, 1234.5, 12, QStringLiteral("1,5"));
    for (const auto &c : casi)
        EXPECT_EQ(TStampaSchedaForm::FormattaCampo(t.field(QLatin1String(c.campo)), c.zeroVuoto, c.togliZeri), c.atteso) << c.campo;
    riga(0.0, 0.0, 0, QString());  // zeros
    // A stored zero gives an empty text even when zeroVuoto is false. A null, further down,
    // differs: it becomes empty only when zeroVuoto is true.
    for (const char *campo : {"F", "B", "I"})
        for (bool togli : {false, true}) {
            EXPECT_EQ(TStampaSchedaForm::FormattaCampo(t.field(QLatin1String(campo)), false, togli), QString()) << campo;
            EXPECT_EQ(TStampaSchedaForm::FormattaCampoNumerico(t.field(QLatin1String(campo)), true, togli), QString());
        }
    riga(QVariant(), QVariant(), QVariant(), QVariant());  // nulls: written as 0 unless zeros are empty
    EXPECT_EQ(TStampaSchedaForm::FormattaCampo(t.field(QStringLiteral("F")), false, true), QStringLiteral("0"));
    EXPECT_EQ(TStampaSchedaForm::FormattaCampo(t.field(QStringLiteral("F")), false, false), QStringLiteral("0,00000000"));
    EXPECT_EQ(TStampaSchedaForm::FormattaCampo(t.field(QStringLiteral("B")), false, false), QStringLiteral("0,00"));
    EXPECT_EQ(TStampaSchedaForm::FormattaCampo(t.field(QStringLiteral("F")), true, true), QString());
    t.close();
    memoria->dropTable(nome);
}

TEST_F(SchedeTest, RuleRowsOpenAndCloseATable)
{
    TStampaSchedaForm f;
    Disegna(f, [&](report::Report &r) {
        r.clearTabs();
        // Four stops of 20 mm from the left margin at 15, so the first cell runs from 15 to 35.
        // Each has its side lines only; the rule rows have to add the top or the bottom one.
        for (int i = 0; i < 4; ++i)
            r.setTab({report::kAfterPrevious, report::Justify::Left, 20, 0, report::LineLeft | report::LineRight, 0});
        const double alto = r.lineTop();
        f.StampaRigaChiusuraTab(r, true, 3);
        // The row gets its small height from the font, which stays at size 2 after the call.
        // Whoever prints text next has to set the size again.
        EXPECT_EQ(r.font().size, 2);
        EXPECT_LT(r.lineTop() - alto, 1);  // a thin row
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(r.tab(i).lines, unsigned(report::LineLeft | report::LineRight | report::LineTop));
        // The count passed is a limit: with 3, the fourth stop keeps its own lines.
        EXPECT_EQ(r.tab(4).lines, unsigned(report::LineLeft | report::LineRight));
        f.StampaBordiTabulazioni(r, false, 4);
        // The bottom line takes the place of the top one set by the opening row instead of being
        // added to it.
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(r.tab(i).lines, unsigned(report::LineLeft | report::LineRight | report::LineBottom));
    });
    const auto linee = f.ReportSystem1.pages().at(0).lines();
    ASSERT_EQ(linee.size(), 3u * 3 + 4u * 3);
    EXPECT_EQ(linee[2].from.y(), linee[2].to.y());  // the first cell's top rule
    EXPECT_EQ(linee[2].from.x(), 15);
    EXPECT_EQ(linee[2].to.x(), 35);
    EXPECT_EQ(linee[9].from.y(), linee[0].to.y());  // the closing row right under the opening one
}

TEST_F(SchedeTest, TheArchiveRowOfAnElement)
{
    TStampaSchedaForm f;
    auto elementi = Tabella(QStringLiteral("ELEMENTI"));
    ASSERT_TRUE(elementi->locate(QStringLiteral("IDUNICO"), 1));  // a wall of STR.001
    auto strutture = Tabella(QStringLiteral("STRUTTUREV"));
    ASSERT_TRUE(strutture->locate(QStringLiteral("CODICE"), QStringLiteral("STR.001")));
    const auto campo = f.CampoArchivioElemento(*elementi, QStringLiteral("TRASMITTANZA"));
    ASSERT_TRUE(campo.has_value());
    // The value is compared with the structure row found independently by its code, not with a
    // fixed number, so the sample's transmittance may change without breaking this test.
    EXPECT_EQ(campo->asDouble(), strutture->field(QStringLiteral("TRASMITTANZA")).asDouble());
    EXPECT_EQ(f.DBISAMTableSTRUTTURE.field(QStringLiteral("CODICE")).asString(), QStringLiteral("STR.001"));  // left on the row
    // A field name the archive lacks gives an empty optional instead of an exception.
    EXPECT_FALSE(f.PosizionaStrutturaElemento(*elementi, QStringLiteral("NESSUNCAMPO")).has_value());
    ASSERT_TRUE(elementi->locate(QStringLiteral("IDUNICO"), 2));  // a window
    EXPECT_EQ(f.CampoArchivioElemento(*elementi, QStringLiteral("CODICE"))->asString(), QStringLiteral("INF.002"));
    // A code the archive does not have.
    elementi->edit();
    // The edit stays pending: the lookup reads the new code through this same table object, and
    // the cancel below discards it, so the sample's element is never written.
    elementi->field(QStringLiteral("CODICESTRUTTURA")).setString(QStringLiteral("INF.999"));
    EXPECT_FALSE(f.CampoArchivioElemento(*elementi, QStringLiteral("CODICE")).has_value());
    elementi->cancel();
}

TEST_F(SchedeTest, AMonthlyResultRowInTheSheetsTabs)
{
    const QString nome = QStringLiteral("QVNPROVA_MENSILI");
    // The assertions below can return before the final drop, so a leftover table is removed first.
    db::Database::memory()->dropTableIfExists(nome);
    schema::CreaMemoriaRisultatiMensili(nome);
    db::Table righe(db::Database::memory(), nome);
    righe.open();
    righe.append();
    righe.field(QStringLiteral("TIPOCALCOLO")).setString(QStringLiteral("QH-nd"));
    righe.field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("Fabbisogno di energia termica utile per il riscaldamento dell'edificio"));
    righe.field(QStringLiteral("MESIRISCALDAMENTO")).setInteger(3);
    righe.field(QStringLiteral("MESE1")).setDouble(1234.5);
    righe.field(QStringLiteral("MESE2")).setDouble(0);
    righe.field(QStringLiteral("MESE3")).setDouble(12.25);
    righe.field(QStringLiteral("MESE4")).setDouble(99);  // past the heating months: not printed
    righe.field(QStringLiteral("TOTALE")).setDouble(1246.75);
    righe.field(QStringLiteral("UNITAMISURA")).setString(QStringLiteral("kWh"));
    righe.post();

    TStampaSchedaForm f;
    // The stops match the record: symbol at 15 to 30, description at 30 to 70, then four of 18 mm
    // for the three heating months and the total, and the unit in the last 12.
    const auto tabs = [](report::Report &r) {
        r.clearTabs();
        r.setTab({r.marginLeft(), report::Justify::Center, 15, 0, report::LineLeft | report::LineRight, 0});
        r.setTab({report::kAfterPrevious, report::Justify::Left, 40, 0, report::LineLeft | report::LineRight, 0});
        for (int i = 0; i < 4; ++i)
            r.setTab({report::kAfterPrevious, report::Justify::Right, 18, 1, report::LineLeft | report::LineRight, 0});
        r.setTab({report::kAfterPrevious, report::Justify::Center, 12, 0, report::LineLeft | report::LineRight, 0});
    };
    int pagine = 0;
    Disegna(f, [&](report::Report &r) {
        tabs(r);
        f.StampaRigaRisultatiMensili(r, righe);
        f.StampaRigaRisultatiGeneratore(r, righe);
        // Too few lines left for the row: it goes to the next page.
        r.setFontSize(8);
        // Stops with at most two lines free. The description alone takes two or more at stop 2, so
        // the row cannot fit here.
        while (r.linesLeft() > 2)
            r.newLine();
        f.StampaRigaRisultatiMensili(r, righe);
        pagine = r.currentPage();
    });
    EXPECT_EQ(pagine, 2);
    const auto testi = f.ReportSystem1.pages().at(0).texts();
    QStringList scritti;
    for (const report::TextItem &t : testi)
        scritti << t.text;
    // The symbol, the months of the season (an empty cell for 0), the total, the unit, then
    // the description's lines at stop 2.
    ASSERT_GE(scritti.size(), 7);
    EXPECT_EQ(scritti.mid(0, 5), (QStringList{QStringLiteral("QH-nd"), QStringLiteral("1.234,50"), QStringLiteral("12,25"),
                                              QStringLiteral("1.246,75"), QStringLiteral("kWh")}));
    EXPECT_TRUE(scritti[5].startsWith(QStringLiteral("Fabbisogno")));
    // The description keeps 1 mm from the sides of its cell: from 31 to at most 69 in a cell of 30
    // to 70.
    EXPECT_EQ(testi[5].x, 15 + 15 + 1);
    EXPECT_LE(testi[5].x + testi[5].width, 15 + 15 + 40 - 1 + 1e-9);
    EXPECT_GT(testi[6].y, testi[5].y);  // the description goes on below, in the same row
    // indexOf on a string list compares whole items, so "QH-nd" does not match and the first hit
    // belongs to the generator's row.
    const qsizetype generatore = scritti.indexOf(QStringLiteral("QH"));
    ASSERT_GT(generatore, 5);  // the generator's row shows the symbol before its "-"
    EXPECT_EQ(scritti[generatore + 1], QStringLiteral("1.234,50"));
    // The symbol opens page 2, so the row moved as a whole; with no new-page handler nothing is
    // drawn before it.
    EXPECT_EQ(f.ReportSystem1.pages().at(1).texts().at(0).text, QStringLiteral("QH-nd"));
    righe.close();
    db::Database::memory()->dropTable(nome);
}

} // namespace
