// The updates of the base report texts on small VEL templates written by the program: every
// occurrence replaced in order, the offset before the found text, a template without the text
// or one that cannot be loaded, a second run, and the chain running only the updates newer
// than the archives.

#include "../archivi_da_aggiornare.h"

#include "documents/templates/controllo_tx.h"
#include "upgrades/chain/aggiorna_archivi.h"
#include "upgrades/chain/testi_base.h"

#include <QFile>

namespace {

// Fixture that points TestiPath at a folder of the test's own, so the updates under test find
// there the templates each test writes. Templates are saved and read back with the program's own
// document functions, and the checks compare plain text after loading; the test of an unloadable
// file compares raw bytes instead.
class TestiBaseTest : public ArchiviDaAggiornare {
protected:
    void SetUp() override
    {
        // The base fixture goes first: the settings copied next are the ones it leaves, and only
        // TestiPath is changed in them.
        ArchiviDaAggiornare::SetUp();
        os::ProgramSettings s = os::programSettings();
        s.TestiPath = percorso(QStringLiteral("TESTI"));
        QDir().mkpath(s.TestiPath);
        os::setProgramSettings(s);
    }
    // Takes the folder from the program settings at each call, so it gives a usable path only
    // after SetUp has stored TestiPath.
    QString File(const QString &nome) const { return QDir(os::programSettings().TestiPath).filePath(nome); }

    // A VEL template holding the paragraphs.
    QString Modello(const QString &nome, const QString &testo)
    {
        // The text is put into a prepared control and saved under the name, replacing what a test
        // wrote there before; a failed save fails the test but still returns the path.
        richtext::Document TX;
        PreparaControlliTX(TX, true);
        InserisciTestoTX(TX, testo, 0);
        RecordPagina pagina;
        EXPECT_TRUE(SalvaDocumentoTX(File(nome), 0, {}, TX, false, pagina));
        return File(nome);
    }
    QString Testo(const QString &nome)
    {
        richtext::Document TX;
        RecordPagina pagina;
        EXPECT_TRUE(CaricaDocumentoTX(File(nome), FormatoVel, false, {}, TX, false, pagina));
        return TX.plainText();
    }
    // A file that cannot be opened gives an empty array, the same as an empty file.
    static QByteArray Byte(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(TestiBaseTest, EveryOccurrenceInOrderTheOffsetBeforeTheTextAndASecondRunChangesNothing)
{
    // The last line tests the offset: FINE stands at position 3 of "AB-FINE", so offset -3 puts
    // the new text at position 0 while FINE itself goes, giving "NOTA FINEAB-". The saved "\r\n"
    // reads back as "\n".
    const QString a = Modello(QStringLiteral("a.vel"), QStringLiteral("Uno $X$ e $X$.\r\nAB-FINE"));
    const QString b = Modello(QStringLiteral("b.vel"), QStringLiteral("Niente da cercare."));
    const auto esegui = [&] {
        EseguiAggiornaTestiBase({a, b}, {QStringLiteral("$X$"), QStringLiteral("FINE")},
                                {QStringLiteral("$Y$"), QStringLiteral("NOTA FINE")}, {QStringLiteral("3"), QStringLiteral("3")},
                                {QStringLiteral("0"), QStringLiteral("-3")});
    };
    esegui();
    EXPECT_EQ(Testo(QStringLiteral("a.vel")), QStringLiteral("Uno $Y$ e $Y$.\nNOTA FINEAB-"));
    EXPECT_EQ(Testo(QStringLiteral("b.vel")), QStringLiteral("Niente da cercare."));
    // The replacement "NOTA FINE" itself contains FINE, so a second run that went by the searched
    // text alone would insert it again; the text has to stay equal to that of the first run.
    esegui();
    EXPECT_EQ(Testo(QStringLiteral("a.vel")), QStringLiteral("Uno $Y$ e $Y$.\nNOTA FINEAB-"));
}

TEST_F(TestiBaseTest, ATemplateThatCannotBeLoadedIsLeftByteForByte)
{
    QFile f(File(QStringLiteral("rotto.vel")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("non un modello");
    f.close();
    const QByteArray prima = Byte(File(QStringLiteral("rotto.vel")));
    // The searched word occurs in the raw bytes of the file, so a replacement made without a
    // successful load would show in the comparison.
    EseguiAggiornaTestiBase({File(QStringLiteral("rotto.vel"))}, {QStringLiteral("modello")}, {QStringLiteral("x")},
                            {QStringLiteral("0")}, {QStringLiteral("0")});
    EXPECT_EQ(Byte(File(QStringLiteral("rotto.vel"))), prima);
}

TEST_F(TestiBaseTest, TheTwoUpdatesOnTheirTemplatesWhateverTheLetterCaseOfTheirNames)
{
    Modello(QStringLiteral("Relazione59Piemonte.vel"), QStringLiteral("Impianto: $GENERATORE.DESCRIZIONEIMPIANTO$, $GENERATORE.DESCRIZIONEIMPIANTO$"));
    Modello(QStringLiteral("Relazione59.vel"), QStringLiteral("Testo.\r\n\r\nData $DATAODIERNA$"));
    Modello(QStringLiteral("Asseverazione.vel"), QStringLiteral("Vedi (allegato alla presente asseverazione)."));
    AggiornaTestiBaseVersione601l();
    EXPECT_EQ(Testo(QStringLiteral("Relazione59Piemonte.vel")),
              QStringLiteral("Impianto: $EDIFICIO.DESCRIZIONEIMPIANTO$, $EDIFICIO.DESCRIZIONEIMPIANTO$"));
    // Run twice on purpose: the counts of 1 below show that the declaration is inserted once and
    // recognised the second time.
    AggiornaTestiBaseVersione502e();
    AggiornaTestiBaseVersione502e();
    const QString relazione = Testo(QStringLiteral("Relazione59.vel"));
    // The declaration lands right behind "Testo.", before the two line breaks that lead to the
    // date line, which is why no break separates it from "Testo." and why "identità." is followed
    // by them.
    EXPECT_TRUE(relazione.startsWith(QStringLiteral("Testo.Ai sensi dell'art. 15, comma 1 del D.Lgs. 192/2005"))) << relazione.toStdString();
    EXPECT_EQ(relazione.count(QStringLiteral("RELAZIONE TECNICA è resa, dal sottoscritto")), 1);
    EXPECT_TRUE(relazione.contains(QString::fromUtf8("identità.\n\nData $DATAODIERNA$")));
    const QString asseverazione = Testo(QStringLiteral("Asseverazione.vel"));
    // Here the declaration follows the found text, full stop included, and brings its own blank
    // line, so it becomes the end of the template.
    EXPECT_TRUE(asseverazione.startsWith(QStringLiteral("Vedi (allegato alla presente asseverazione).\n\nAi sensi dell'art. 15")));
    EXPECT_EQ(asseverazione.count(QStringLiteral("ASSEVERAZIONE DELLE OPERE")), 1);
    EXPECT_TRUE(asseverazione.endsWith(QString::fromUtf8("445/2000.\nSi allega copia fotostatica del documento di identità.")));
}

TEST_F(TestiBaseTest, ArchivesBetween502eAnd601lGetOnlyThe601lUpdate)
{
    // The template holds the anchors of both updates. A run of the "5.02e" update would put its
    // declaration before the date line, so the exact comparison at the end shows that only the
    // placeholder changed.
    Modello(QStringLiteral("Relazione59.vel"), QStringLiteral("$GENERATORE.DESCRIZIONEFOTOVOLTAICO$\r\nData $DATAODIERNA$"));
    RiportaArchiviAllaVersione(archivi, QStringLiteral("6.01i"));
    const EsitoPratica esito = AggiornaArchiviCondivisi();
    // Stops with the chain's own message, since the template's text says nothing about the choice
    // of updates when the chain has failed.
    ASSERT_TRUE(esito) << esito.messaggio.toStdString();
    EXPECT_EQ(Testo(QStringLiteral("Relazione59.vel")), QStringLiteral("$EDIFICIO.DESCRIZIONEFOTOVOLTAICO$\nData $DATAODIERNA$"));
}

} // namespace
