/*
 * Checks how documents are saved and loaded in each format, with most care for the binary header
 * of the VEL files. The helpers build such headers byte by byte, so the tests can compare a saved
 * file with the expected bytes, or load files of other versions and damaged ones. A save and a
 * load share a RecordPagina, which carries the header values that the document itself does not
 * hold. The failure tests verify that a failed load leaves the document alone, and that a failed
 * save leaves the former file, the caption and the save mark alone.
 */
#include "templates_fixture.h"

#include "support/disco_pieno.h"

#include <QFile>
#include <QtEndian>

namespace {

class FileDocumentoTest : public ControlloTxTest {
protected:
    // A file that can't be opened gives an empty array, the same as an empty file, so the callers
    // compare the content and not just the call.
    QByteArray leggi(const QString &nome)
    {
        QFile f(file(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The ASSERT leaves only this helper when it fails; the test that called it goes on, with the
    // failure recorded.
    void scrivi(const QString &nome, const QByteArray &dati)
    {
        QFile f(file(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dati);
    }
    // Four bytes, lowest first, whatever the machine: 700 becomes BC 02 00 00.
    static QByteArray intero(qint32 v)
    {
        QByteArray b(4, '\0');
        qToLittleEndian<qint32>(v, reinterpret_cast<uchar *>(b.data()));
        return b;
    }
    // One page block of 27 bytes: the type, six integers and two reserved bytes. The height comes
    // before the width here, while PageSetup starts with the width, so take care when copying
    // values from one to the other.
    static QByteArray blocco(quint8 tipo, qint32 l, qint32 t, qint32 r, qint32 b, qint32 h, qint32 w)
    {
        return QByteArray(1, char(tipo)) + intero(l) + intero(t) + intero(r) + intero(b) + intero(h) + intero(w)
               + QByteArray("\x07\x09", 2);
    }
};

// The case of the letters does not matter, and a longer extension counts by its end: both "html"
// and "xhtml" end in "tml". A name with none of the known endings, such as "Report", falls back to
// VEL.
TEST_F(FileDocumentoTest, FormatByTheLastThreeLettersOfTheName)
{
    const std::pair<const char *, int> casi[] = {
        {"Report.html", FormatoHtml}, {"Report.HTM", FormatoHtml}, {"a.Rtf", FormatoRtf},
        {"a.TXT", FormatoTesto},      {"a.doc", FormatoDoc},       {"a.PDF", FormatoPdf},
        {"Report.vel", FormatoVel},   {"Report", FormatoVel},      {"Relazione.xhtml", FormatoHtml},
    };
    for (const auto &[nome, formato] : casi)
        EXPECT_EQ(FormatoSalvataggio(QString::fromLatin1(nome)), formato) << nome;
}

TEST_F(FileDocumentoTest, VelKeepsMarginsPageSizeAndReservedBytes)
{
    PreparaControlliTX(TX, false);
    // Four different margins and a landscape page, so that two values exchanged in the header show
    // up in the comparison.
    TX.setPage({16837, 11906, 1120, 1000, 1130, 900});
    TX.setSelText(QStringLiteral("Relazione tecnica € Σ"));
    // The same values that blocco() writes in its last two bytes; they must come through a save
    // and a load unchanged.
    record.riservati[0] = 7;
    record.riservati[1] = 9;
    record.marcaSalvataggio = 1;
    ASSERT_TRUE(SalvaDocumentoTX(file(QStringLiteral("r.vel")), 0, {}, TX, false, record));
    const QByteArray dati = leggi(QStringLiteral("r.vel"));
    // The header takes 4 bytes of version, 1 flag byte and a block of 27, 32 in all, and the RTF
    // text starts right after it.
    const QByteArray attesi = intero(700) + QByteArray(1, '\0') + blocco(1, 1120, 1000, 1130, 900, 11906, 16837);
    EXPECT_EQ(dati.left(32).toHex(), attesi.toHex());
    EXPECT_TRUE(dati.mid(32).startsWith("{\\rtf"));
    EXPECT_EQ(record.versione, 700);
    // A successful save clears the mark that was set to 1 above.
    EXPECT_EQ(record.marcaSalvataggio, 0);

    richtext::Document letto;
    RecordPagina recordLetto;
    ASSERT_TRUE(CaricaDocumentoTX(file(QStringLiteral("r.vel")), FormatoVel, false, {}, letto, false, recordLetto));
    EXPECT_EQ(letto.page(), TX.page());
    EXPECT_EQ(letto.plainText(), QStringLiteral("Relazione tecnica € Σ"));
    EXPECT_EQ(recordLetto.tipoBlocco, 1);
    EXPECT_EQ(recordLetto.larghezzaPagina, 16837);
    EXPECT_EQ(recordLetto.riservati[0], 7);
    EXPECT_EQ(recordLetto.riservati[1], 9);
    // Saved again, the same bytes.
    ASSERT_TRUE(SalvaDocumentoTX(file(QStringLiteral("r2.vel")), 0, {}, letto, false, recordLetto));
    EXPECT_EQ(leggi(QStringLiteral("r2.vel")), dati);
}

TEST_F(FileDocumentoTest, OtherVersionsReadFromByteFiveOnAnA4Page)
{
    TX.setPage({16837, 11906, 500, 500, 500, 500});
    // With a version such as 99 no page block is expected: the text is read straight after the 4
    // bytes of version and the flag byte.
    scrivi(QStringLiteral("vecchio.vel"), intero(99) + QByteArray(1, '\0') + "{\\rtf1 Vecchio testo\\par}");
    ASSERT_TRUE(CaricaDocumentoTX(file(QStringLiteral("vecchio.vel")), FormatoVel, false, {}, TX, false, record));
    // The landscape page and the margins of 500 set before must not survive, since the file gives
    // no page of its own.
    EXPECT_EQ(TX.page(), richtext::PageSetup({11906, 16837, 1440, 1440, 1440, 1440}));
    EXPECT_EQ(TX.plainText(), QStringLiteral("Vecchio testo"));
    EXPECT_EQ(record.versione, 0);  // not filled
}

TEST_F(FileDocumentoTest, VersionWithSectionsReadsEveryBlockAndEveryText)
{
    // Version 23 has a count after the flag byte, then all the blocks together, then all the texts
    // one after the other. With two sections the texts start at byte 4 + 1 + 4 + 2 * 27 = 63.
    const QByteArray dati = intero(23) + QByteArray(1, '\x01') + intero(2)
                            + blocco(2, 1000, 1100, 1200, 1300, 16837, 11906)
                            + blocco(3, 800, 900, 1000, 1100, 11906, 16837)
                            + "{\\rtf1{\\footer\\pard\\qc Pagina $PAGINA$\\par}Prima sezione\\par}"
                            + "{\\rtf1 Seconda sezione\\par}";
    scrivi(QStringLiteral("sezioni.vel"), dati);
    ASSERT_TRUE(CaricaDocumentoTX(file(QStringLiteral("sezioni.vel")), FormatoVel, false, {}, TX, false, record));
    // The last block decides the page of the whole document, and the record keeps its type, 3. The
    // first one, portrait with margins from 1000 to 1300, has to be read all the same to reach the
    // texts.
    EXPECT_EQ(TX.page(), richtext::PageSetup({16837, 11906, 800, 900, 1000, 1100}));
    EXPECT_EQ(TX.plainText(), QStringLiteral("Prima sezione\nSeconda sezione"));
    // The second section starts on a page of its own, though the plain text shows only a line
    // break.
    EXPECT_EQ(TX.pageCount(), 2);
    EXPECT_EQ(record.flagIntestazione, 1);
    EXPECT_EQ(record.numeroSezioni, 2);
    EXPECT_EQ(record.tipoBlocco, 3);
    // The $PAGINA$ of the footer has become a page number field; the footer is not part of the
    // plain text compared above.
    EXPECT_TRUE(TX.dump().contains(QStringLiteral("field page \"1\"")));
}

TEST_F(FileDocumentoTest, UnreadableFilesShowTheLoadMessageAndLeaveTheDocument)
{
    TX.setSelText(QStringLiteral("prima"));
    const richtext::PageSetup pagina = TX.page();
    // The header is complete and only the text is not RTF. The page of 6 by 5 it describes must
    // not reach the document, so the page can't be applied before the text has been read.
    scrivi(QStringLiteral("rotto.vel"), intero(700) + QByteArray(1, '\0') + blocco(1, 1, 2, 3, 4, 5, 6) + "PK\x03\x04");
    // Three bytes are fewer than the version number alone needs.
    scrivi(QStringLiteral("corto.vel"), "abc");
    // The count announces a million sections and no block follows, so the load must fail at the
    // end of the data rather than rely on the count.
    scrivi(QStringLiteral("sezioni.vel"), intero(23) + QByteArray(1, '\0') + intero(1000000));
    scrivi(QStringLiteral("word.doc"), QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(100, '\0'));
    const std::pair<const char *, int> casi[] = {
        {"rotto.vel", FormatoVel}, {"corto.vel", FormatoVel}, {"sezioni.vel", FormatoVel},
        {"word.doc", FormatoDoc},  {"mancante.rtf", FormatoRtf},
    };
    for (const auto &[nome, formato] : casi) {
        // The list is compared whole, so the message of the case before has to go first.
        messaggi.clear();
        bool titolato = false;
        EXPECT_FALSE(CaricaDocumentoTX(file(QString::fromLatin1(nome)), formato, false,
                                       [&](const QString &) { titolato = true; }, TX, true, record))
            << nome;
        EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("Errore durante l'apertura ")
                                                + file(QString::fromLatin1(nome)) + QLatin1Char('.')})
            << nome;
        EXPECT_FALSE(titolato);
        EXPECT_EQ(TX.plainText(), QStringLiteral("prima")) << nome;
        EXPECT_EQ(TX.page(), pagina) << nome;
    }
}

TEST_F(FileDocumentoTest, DocIsRtfUnderThatNameAndComesBackAsSuch)
{
    TX.setBold(true);
    TX.setSelText(QStringLiteral("Asseverazione"));
    QString titolo;
    ASSERT_TRUE(SalvaDocumentoTX(file(QStringLiteral("Asseverazione.doc")), 0,
                                 [&](const QString &t) { titolo = t; }, TX, true, record));
    // The caption receives the file name in capitals, without its folder.
    EXPECT_EQ(titolo, QStringLiteral("ASSEVERAZIONE.DOC"));
    EXPECT_TRUE(leggi(QStringLiteral("Asseverazione.doc")).startsWith("{\\rtf1"));
    richtext::Document letto;
    ASSERT_TRUE(CaricaDocumentoTX(file(QStringLiteral("Asseverazione.doc")), FormatoDoc, false, {}, letto, false,
                                  record));
    // The dump covers the formatting as well, so the bold has to come back along with the text.
    EXPECT_EQ(letto.dump(), TX.dump());
}

TEST_F(FileDocumentoTest, EveryFormatSavesAndLoadsBack)
{
    // The <b> and the & would turn into markup in an HTML file if they were not escaped, and the
    // accent and the euro sign test the encoding of each format.
    TX.setSelText(QStringLiteral("Città di Firenze <b> & €"));
    for (const char *nome : {"r.rtf", "r.html", "r.txt", "r.vel"}) {
        const QString percorso = file(QString::fromLatin1(nome));
        ASSERT_TRUE(SalvaDocumentoTX(percorso, 0, {}, TX, false, record)) << nome;
        richtext::Document letto;
        ASSERT_TRUE(CaricaDocumentoTX(percorso, FormatoSalvataggio(percorso), false, {}, letto, false, record))
            << nome;
        EXPECT_EQ(letto.plainText(), TX.plainText()) << nome;
        EXPECT_EQ(letto.selStart(), 0);
    }
    // Exact bytes: UTF-8, with no byte order mark and no line break added at the end.
    EXPECT_EQ(leggi(QStringLiteral("r.txt")), QStringLiteral("Città di Firenze <b> & €").toUtf8());
}

// Every format on a full or read-only disk: the file saved before stays as it was and the message
// says why; the caption and the save mark stay as they were.
TEST_F(FileDocumentoTest, AFullOrReadOnlyDiskKeepsTheFormerFileInEveryFormat)
{
    TX.setSelText(QStringLiteral("Relazione tecnica"));
    for (const auto guasto : {DiscoPieno::Guasto::Pieno, DiscoPieno::Guasto::SolaLettura})
        for (const char *nome : {"Relazione.rtf", "Relazione.doc", "Relazione.html", "Relazione.txt", "Relazione.vel",
                                 "Relazione.pdf"}) {
            SCOPED_TRACE(nome);
            // A new disk for each pair of fault and format, so one failure can't affect the next.
            DiscoPieno disco(guasto);
            // The former file has to be written before guasta(), while the disk still accepts it.
            disco.prepara(QLatin1String(nome), "il documento di prima");
            disco.guasta();
            messaggi.clear();
            // Set again on each round to a value that a successful save would clear.
            record.marcaSalvataggio = 1;
            QString titolo = QStringLiteral("prima");
            const QString uscita = disco.file(QLatin1String(nome));
            EXPECT_FALSE(SalvaDocumentoTX(uscita, 0, [&](const QString &t) { titolo = t; }, TX, true, record));
            // An ASSERT, because the next check reads element 0, which does not exist when no
            // message came.
            ASSERT_EQ(messaggi.texts().size(), 1);
            // The two-argument arg() fills both %1 and the %2 in one pass, so a percent sign in
            // the path is not taken for a placeholder. Only the start is compared, which leaves
            // the rest of the message free.
            EXPECT_TRUE(messaggi.texts()[0].startsWith(QStringLiteral("Errore nel salvare il file %1\nImpossibile scrivere il "
                                                                      "file \"%1\": %2")
                                                           .arg(uscita, disco.motivoAtteso())))
                << messaggi.texts()[0].toStdString();
            EXPECT_EQ(titolo, QStringLiteral("prima"));
            EXPECT_EQ(record.marcaSalvataggio, 1);
            disco.controllaInvariato();
        }
}

// The PDF is saved with the caption callback and the same true that changes the caption for a
// .doc, yet the caption stays as it was.
TEST_F(FileDocumentoTest, PdfNeverChangesTheCaptionAndFailuresAreReported)
{
    TX.setSelText(QStringLiteral("Scheda"));
    QString titolo = QStringLiteral("prima");
    ASSERT_TRUE(SalvaDocumentoTX(file(QStringLiteral("Scheda.pdf")), 0, [&](const QString &t) { titolo = t; }, TX,
                                 true, record));
    EXPECT_EQ(titolo, QStringLiteral("prima"));
    EXPECT_TRUE(leggi(QStringLiteral("Scheda.pdf")).startsWith("%PDF"));

    record.marcaSalvataggio = 1;
    // The folder part of this path is the PDF just written, so the file can't be created. The save
    // above must come first, or the reason in the message would be another.
    const QString dentroUnFile = file(QStringLiteral("Scheda.pdf")) + QStringLiteral("/x.rtf");
    EXPECT_FALSE(SalvaDocumentoTX(dentroUnFile, 0, [&](const QString &t) { titolo = t; }, TX, true, record));
    EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("Errore nel salvare il file %1\nImpossibile scrivere il file "
                                                           "\"%1\": una parte del percorso non è una cartella.")
                                                .arg(dentroUnFile)});
    // An RTF name, so the unchanged caption here comes from the failure and not from the PDF rule
    // tested above.
    EXPECT_EQ(titolo, QStringLiteral("prima"));
    EXPECT_EQ(record.marcaSalvataggio, 1);
}

} // namespace
