// The composed certificate of the 2009 guidelines: the record's fields, the titles, the ticks,
// the subjects' composed texts, the note's box, the tables and the pictures take the places of
// their placeholders, and the document is saved in the format of the settings and opened.

#include "certificates/documents/componi_attestato_2009.h"

#include "certificato_fixture.h"
#include "platform/richtext/document.h"

#include <QFile>

namespace {

// Feeds small templates to ComponiAttestato2009 and compares the composed text, table cells and
// pictures with what the record and the state call for. Imposta writes the record's fields, which
// stay in force for the later calls of a test, while Componi rebuilds the shared document from its
// template at each call. Choices that don't belong to the record, such as the kind of print or the
// layout, travel in a StatoComposizione2009. The last test goes through EseguiComposizione2009
// instead, where the program settings choose the file format, and reads the written RTF back.
class Composizione2009Test : public CertificatoTest {
protected:
    QString Componi(const QString &modello, const StatoComposizione2009 &stato = {})
    {
        // The document outlives the call, so without this a second template would be composed next
        // to the result of the first.
        documento.clear();
        documento.setSelStart(0);
        documento.setSelText(modello);
        ComponiAttestato2009(*contesto, documento, stato);
        return documento.plainText();
    }
    // Kept after Componi returns, so that a test can ask for tables, widths and RTF, which the
    // returned plain text doesn't show.
    richtext::Document documento;
};

TEST_F(Composizione2009Test, FieldsTitlesAndTicksTakeTheirPlaces)
{
    Imposta({{"EPI", 1234.5}, {"ACSINCLUSO", true}, {"TIPOCERTIFICATO", 2}, {"TEMPORITORNO1", 7},
             {"PROPRIETA_COGN", "Rossi"}, {"PROPRIETA_NOME", ""}, {"EDIFICIO_COMUNE", ""}, {"FOGLIO", "12"}});
    EXPECT_EQ(Componi("Nessun segnaposto qui."), "Nessun segnaposto qui.");
    EXPECT_EQ(Componi("$EPI$ e $EPI$"), "1.234,50 e 1.234,50");
    // The brackets prove that the placeholder goes away and leaves an empty text behind.
    EXPECT_EQ(Componi("[$ACSINCLUSO$]"), "[]");
    EXPECT_EQ(Componi("$TEMPORITORNO1$"), "7");
    const QString no(QChar(0x00A8));
    // TIPOCERTIFICATO is 2, so the second of the four choices gets the x and the others the
    // unticked sign.
    EXPECT_EQ(Componi("$1$$2$$3$$4$"), no + "x" + no + no);
    EXPECT_EQ(Componi("$7$"), "x");
    // Only FOGLIO is filled: the empty cadastral fields bring neither label nor separator, and
    // both occurrences are replaced.
    EXPECT_EQ(Componi("$DATICATASTALI$|$DATICATASTALI$"), "Foglio 12|Foglio 12");
    EXPECT_EQ(Componi("[$PROPRIETA-EDIFICIO$]"), "[Rossi]");
    // An unknown name stays as typed, dollar signs included; this is why a search for '$' in the
    // later tests finds whatever was not replaced.
    EXPECT_EQ(Componi("$SCONOSCIUTO$"), "$SCONOSCIUTO$");

    StatoComposizione2009 stato;
    stato.tipoStampa = 2;
    stato.tipoDocumento = 2;
    EXPECT_EQ(Componi("$TITOLO1$ - $TITOLO2$", stato), "ATTESTATO DI CERTIFICAZIONE ENERGETICA - Edifici Residenziali");
    stato.tipoDocumento = 1;
    EXPECT_EQ(Componi("$TITOLO1$", stato), "ATTESTATO DI PRESTAZIONE ENERGETICA");
    EXPECT_TRUE(Componi("$ATTO-NOTORIO$", stato).startsWith("Ai sensi dell’art.15"));
    stato.tipoDocumento = 0;
    EXPECT_EQ(Componi("[$ATTO-NOTORIO$]", stato), "[]");
    // tipoDocumento is still 0 here: the kind of print alone now changes both the title and the
    // residential wording.
    stato.tipoStampa = 4;
    EXPECT_EQ(Componi("$TITOLO1$ - $TITOLO2$", stato), "ATTESTATO DI QUALIFICAZIONE ENERGETICA - Edifici non Residenziali");
}

TEST_F(Composizione2009Test, TheCertifierIsTickedOnTheCertificateKindsOnly)
{
    const QString no(QChar(0x00A8));
    for (const int tipo : {1, 2, 3, 4})
        for (const int tecnico : {1, 2, 3, 4}) {
            StatoComposizione2009 stato;
            stato.tipoStampa = tipo;
            stato.tecnico = tecnico;
            QString atteso = no + no + no + no;
            // tecnico counts from 1 and the string from 0: tecnico 3 puts the x at index 2, the
            // place of $10$. On kinds 1 and 4 the technician is set too, yet nothing is ticked.
            if (tipo == 2 || tipo == 3)
                atteso[tecnico - 1] = u'x';
            EXPECT_EQ(Componi("$8$$9$$10$$11$", stato), atteso) << tipo << " " << tecnico;
        }
}

TEST_F(Composizione2009Test, SubjectsAndRenewablesFollowTheLayout)
{
    Imposta({{"COSTRUTTORE_COGN", "Bianchi"}, {"COSTRUTTORE_NOME", "Luca"}, {"COSTRUTTORENUMTELEMAIL", "011 123"},
             {"COSTRUTTORENUMTELEMAIL2", "luca@example.it"}, {"DIRLAVINDIRIZZO", "Via Po 3"}, {"DIRLAV_CAP", "10100"},
             {"DIRLAV_COMUNE", "Torino"}, {"DIRLAV_PROV", "TO"}, {"PROGIMP_PROV", "AT"},
             {"FRENERGIAANNUALE_ELE", 12.0}, {"FRENERGIAANNUALE", 0.0}, {"COSTRUTTORE", "Impresa Bianchi"}});
    EXPECT_EQ(Componi("$COSTRUTTORE-NOME$; $COSTRUTTORE-NUMTELEMAIL$"), "Bianchi Luca; 011 123/luca@example.it");
    EXPECT_EQ(Componi("$DIRLAV-INDIRIZZO$"), "Via Po 3, 10100, Torino (TO)");
    // With the province alone, the commas that would precede it are dropped.
    EXPECT_EQ(Componi("$PROGIMP-INDIRIZZO$"), "(AT)");
    // The zero becomes an empty text rather than "0,00", but the slash between the two figures
    // stays.
    EXPECT_EQ(Componi("$FR-ENERGIAANNUALE$"), "12,00/");
    // The old layout takes the builder from the single field COSTRUTTORE, not from surname and
    // name, both of which are filled as well.
    StatoComposizione2009 vecchio;
    vecchio.nuovoLayout = false;
    EXPECT_EQ(Componi("$COSTRUTTORE-NOME$", vecchio), "Impresa Bianchi");
}

TEST_F(Composizione2009Test, TheNoteKeepsItsBoxOfEighteenLines)
{
    // Composes without Componi because the placeholder has to stand in a table cell, under its
    // heading. The result counts line breaks in the cell, not lines.
    const auto righeDopo = [&](const QString &nota) {
        Imposta({{"NOTE", nota}});
        documento.clear();
        const int id = documento.insertTable(2, 1);
        documento.setCellText(id, 1, 1, QStringLiteral("NOTE"));
        documento.setCellText(id, 2, 1, QStringLiteral("$NOTE$"));
        ComponiAttestato2009(*contesto, documento, {});
        return int(documento.cellText(id, 2, 1).count(u'\n'));
    };
    // The long text has no break of its own, so all the breaks counted are added ones: 600 / 120 =
    // 5 lines, and 18 - 5 = 13.
    EXPECT_EQ(righeDopo(QString(600, u'a')), 13);  // 5 lines of 120 characters
    QStringList righe;
    for (int i = 0; i < 18; ++i)
        righe << QStringLiteral("riga");
    EXPECT_EQ(righeDopo(righe.join(u'\r')), 18);  // 17 paragraph ends count 17: one empty line more
    righe << QStringLiteral("riga");
    EXPECT_EQ(righeDopo(righe.join(u'\r')), 18);  // 18 paragraph ends count 18: nothing added
}

TEST_F(Composizione2009Test, TablesAndPicturesReplaceTheirPlaceholders)
{
    Imposta({{"INTERVENTI1", "Cappotto"}, {"PRESTAZIONEENERGETICA1", 80.0}, {"CLASSE1", "C"}, {"TEMPORITORNO1", 0},
             {"PRESTENERGRAGG", 75.0}, {"PRESTENERGRAGGTEMPORITORNO", 9}, {"SOPRALLUOGHI2", "12/03/2013"},
             {"QUALITAINVOLUCRO", "II"}, {"EPI", 60.0}, {"EPILIM", 100.0}});
    // The tables are created in the order of their placeholders, so the ids below index the
    // recommendations first, then the total, then the inspections.
    Componi("A $TABELLA-RACCOMANDAZIONI$ B $TOTALE-RISPARMIO-ENERGETICO$ C $TABELLA-SOPRALLUOGHI$ "
            "$GRAFICOPRESTAZIONI$ $GRAFICOQUALITAINVOLUCRO$ $GRAFICOCLASSI$");
    const QList<int> tabelle = documento.tableIds();
    ASSERT_EQ(tabelle.size(), 3);
    EXPECT_EQ(documento.tableRows(tabelle[0]), 5);
    EXPECT_EQ(documento.cellText(tabelle[0], 1, 2), "1) Cappotto");
    EXPECT_EQ(documento.cellText(tabelle[0], 1, 3), QStringLiteral("80,00 kWh/m²·anno/C"));
    // TEMPORITORNO1 is 0 and leaves the cell blank, while the 9 of the total row further down is
    // printed.
    EXPECT_EQ(documento.cellText(tabelle[0], 1, 4), "");
    // A row without an intervention keeps its number, and the table its five rows.
    EXPECT_EQ(documento.cellText(tabelle[0], 2, 2), "2) ");
    EXPECT_EQ(documento.columnWidth(tabelle[0], 2), 6293);
    EXPECT_EQ(documento.cellText(tabelle[1], 1, 2), "PRESTAZIONE ENERGETICA RAGGIUNGIBILE");
    EXPECT_EQ(documento.cellText(tabelle[1], 1, 4), "9");
    EXPECT_EQ(documento.cellText(tabelle[2], 2, 2), "2) 12/03/2013");
    EXPECT_FALSE(documento.plainText().contains(u'$'));
    // \pict opens a picture in RTF, and the template asks for three charts.
    EXPECT_GE(documento.toRtf().count("\\pict"), 3);
}

TEST_F(Composizione2009Test, TheDocumentIsSavedInTheSettingsFormatAndOpened)
{
    Imposta({{"EPI", 60.0}, {"EPILIM", 100.0}});
    const struct {
        int tipoWP;
        const char *file;
    } casi[] = {{0, "APE.DOC"}, {2, "APE.RTF"}, {3, "APE.HTML"}, {1, "APE.VEL"}};
    for (const auto &c : casi) {
        // The settings are shared by the whole program: they are read, changed in TipoWP only and
        // written back, so TempPath and the rest stay as they were.
        os::ProgramSettings s = os::programSettings();
        s.TipoWP = c.tipoWP;
        os::setProgramSettings(s);
        QString aperto;
        // No case uses -1, so a callback that never ran would show in the checks below.
        int tipoAperto = -1;
        const QString file = EseguiComposizione2009(*contesto, {}, [&](const QString &f, int tipo) {
            aperto = f;
            tipoAperto = tipo;
        });
        EXPECT_EQ(QFileInfo(file).fileName(), QString::fromLatin1(c.file));
        EXPECT_EQ(aperto, file);
        EXPECT_EQ(tipoAperto, c.tipoWP);
        EXPECT_GT(QFileInfo(file).size(), 1000) << c.file;
    }
    // The RTF reads back with the record's values and no placeholder of the template left.
    richtext::Document letto;
    // Each case wrote a file of its own name, so the one from the second round is still there
    // after the loop.
    QFile rtf(QDir(os::programSettings().TempPath).filePath("APE.RTF"));
    // Stopping here matters: an empty document would pass the final search for '$' without having
    // been read.
    ASSERT_TRUE(rtf.open(QIODevice::ReadOnly));
    ASSERT_TRUE(letto.loadRtf(rtf.readAll()));
    EXPECT_TRUE(letto.plainText().contains("ATTESTATO DI QUALIFICAZIONE ENERGETICA"));
    EXPECT_TRUE(letto.plainText().contains(QStringLiteral("60,00 kWh/m²·anno")));
    EXPECT_FALSE(letto.plainText().contains(u'$')) << letto.plainText().toStdString();
    if (const QString cartella = qEnvironmentVariable("QV_SCREENSHOT_DIR"); !cartella.isEmpty())
        letto.savePdf(cartella + QStringLiteral("/attestato_2009_composto.pdf"), {});
}

} // namespace
