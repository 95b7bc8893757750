/*
 * Checks the XML document class by building or parsing trees, writing them out and reading them
 * again. Most tests compare the reread tree or the exact bytes with what went in, using one sample
 * document and a recursive comparison. The others check which input is refused, the kind and text
 * of the errors, and what a save leaves on disk. Files are written in temporary folders or on a
 * simulated faulty disk, so the tests share no state.
 */
#include "platform/xml/document.h"
#include "platform/xml/xml_error.h"
#include "support/convalida_xml.h"
#include "support/disco_pieno.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Returns empty bytes both for an empty file and for one that cannot be opened. The callers expect
// some content, so a failed read still shows up as a failed check.
QByteArray leggi(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns void because ASSERT_TRUE needs that. A failed open leaves only this helper, and the test
// that called it goes on. The data reaches the disk when the QFile is destroyed on return, so the
// file can be loaded straight afterwards.
void scrivi(const QString &percorso, const QByteArray &dati)
{
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dati);
}

// Names, attributes in order, texts and children, recursively.
void confronta(const xml::Element &a, const xml::Element &b)
{
    ASSERT_EQ(a.name(), b.name());
    // The attributes are compared as a list of pairs, so a different order is a difference too.
    EXPECT_EQ(a.attributes(), b.attributes()) << a.path().toStdString();
    EXPECT_EQ(a.text(), b.text()) << a.path().toStdString();
    const QList<xml::Element> fa = a.children(), fb = b.children();
    // Must stop here when the counts differ, since the loop indexes both lists with the same
    // number.
    ASSERT_EQ(fa.size(), fb.size()) << a.path().toStdString();
    for (qsizetype i = 0; i < fa.size(); ++i)
        confronta(fa[i], fb[i]);
}

// A sample with the cases that are easy to lose in a round trip: attributes out of alphabetical
// order, an accented letter, characters that need escaping, an empty element, text that is a
// single space, text with spaces at both ends, and siblings with the same name.
xml::Document esempio()
{
    xml::Document d = xml::Document::create(QStringLiteral("documento"));
    d.setStylesheet(QStringLiteral("APEx2015_(v8).xsl"));
    xml::Element r = d.root();
    r.setAttribute(QStringLiteral("zeta"), QStringLiteral("1"));
    r.setAttribute(QStringLiteral("alfa"), QStringLiteral("2"));
    r.setAttribute(QStringLiteral("emme"), QStringLiteral("3"));
    xml::Element dati = r.appendChild(QStringLiteral("datiExtra"));
    dati.appendChild(QStringLiteral("comune")).setText(QStringLiteral("Città di Castello"));
    dati.appendChild(QStringLiteral("nota")).setText(QStringLiteral("a < b & \"c\" > 'd'"));
    dati.appendChild(QStringLiteral("vuoto")).setText(QString());
    // Only white space, like the indentation between elements. A reader that dropped all such text
    // would lose it.
    dati.appendChild(QStringLiteral("spazio")).setText(QStringLiteral(" "));
    dati.appendChild(QStringLiteral("bordi")).setText(QStringLiteral("  dentro  "));
    xml::Element lista = r.appendChild(QStringLiteral("lista"));
    for (int i = 0; i < 3; ++i)
        lista.appendChild(QStringLiteral("valore")).setText(QString::number(i));
    return d;
}

} // namespace

TEST(DocumentoXml, SalvataggioConTabulazioniRiletto)
{
    QTemporaryDir cartella;
    const QString file = cartella.filePath(QStringLiteral("prova.xml"));
    const xml::Document d = esempio();
    d.save(file);

    const QByteArray bytes = leggi(file);
    // Pins down the head of the file byte for byte: declaration, stylesheet line, attributes in
    // the order they were set, one tab for each level. The bytes C3 A0 are the letter à in UTF-8.
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                 "<?xml-stylesheet type=\"text/xsl\" href=\"APEx2015_(v8).xsl\"?>\n"
                                 "<documento zeta=\"1\" alfa=\"2\" emme=\"3\">\n"
                                 "\t<datiExtra>\n"
                                 "\t\t<comune>Citt\xC3\xA0 di Castello</comune>\n"))
        << bytes.left(300).toStdString();
    EXPECT_TRUE(bytes.contains("\t\t<valore>2</valore>\n"));
    EXPECT_TRUE(convalida::BenFormato(file).valido);
    // Nothing is left beside the file.
    EXPECT_EQ(QDir(cartella.path()).entryList(QDir::Files), QStringList{QStringLiteral("prova.xml")});

    const xml::Document riletto = xml::Document::load(file);
    confronta(d.root(), riletto.root());
    EXPECT_EQ(riletto.findFirst(QStringLiteral("comune")).text(), QStringLiteral("Città di Castello"));
    EXPECT_EQ(riletto.findFirst(QStringLiteral("spazio")).text(), QStringLiteral(" "));
    // An element with empty text must still be found after reloading. Its text alone could not
    // show that, so the test asks whether the element is null.
    EXPECT_FALSE(riletto.findFirst(QStringLiteral("vuoto")).isNull());
    // The XML declaration also begins with "<?xml", but it is not a processing instruction, so
    // only the stylesheet is counted.
    const auto istruzioni = riletto.processingInstructions();
    ASSERT_EQ(istruzioni.size(), 1);
    EXPECT_EQ(istruzioni[0].first, QStringLiteral("xml-stylesheet"));
    EXPECT_EQ(istruzioni[0].second, QStringLiteral("type=\"text/xsl\" href=\"APEx2015_(v8).xsl\""));
    // Saved again, the file is the same byte for byte.
    EXPECT_EQ(riletto.toBytes(), bytes);
}

TEST(DocumentoXml, SalvataggioCompattoRiletto)
{
    const xml::Document d = esempio();
    const QByteArray compatto = d.toBytes(xml::Layout::Compact);
    // The sample's texts contain no tab, so a tab in the output could only be indentation. The
    // next check does the same for line breaks before a tag.
    EXPECT_FALSE(compatto.contains('\t'));
    EXPECT_FALSE(compatto.contains("\n<"));
    confronta(d.root(), xml::Document::parse(compatto).root());
}

TEST(DocumentoXml, AttributiNellOrdineDiInserimento)
{
    xml::Document d = xml::Document::create(QStringLiteral("a"));
    xml::Element r = d.root();
    r.setAttribute(QStringLiteral("zeta"), QStringLiteral("1"));
    r.setAttribute(QStringLiteral("alfa"), QStringLiteral("2"));
    r.setAttribute(QStringLiteral("zeta"), QStringLiteral("3"));  // changed in its place
    // Setting zeta again changes its value to 3 but keeps it in first place. Neither sorting by
    // name nor removing and adding it again would give this list.
    const QList<std::pair<QString, QString>> attesi{{QStringLiteral("zeta"), QStringLiteral("3")},
                                                    {QStringLiteral("alfa"), QStringLiteral("2")}};
    EXPECT_EQ(r.attributes(), attesi);
    EXPECT_EQ(xml::Document::parse(d.toBytes()).root().attributes(), attesi);
}

TEST(DocumentoXml, TestoVuotoLasciaElemento)
{
    xml::Document d = xml::Document::create(QStringLiteral("a"));
    xml::Element b = d.root().appendChild(QStringLiteral("b"));
    b.setText(QStringLiteral("pieno"));
    b.setText(QString());
    EXPECT_EQ(b.text(), QString());
    const xml::Document riletto = xml::Document::parse(d.toBytes());
    // Proves that the element itself came through. The text check alone could not tell an empty
    // element from a missing one if both read as empty.
    ASSERT_EQ(riletto.root().children().size(), 1);
    EXPECT_EQ(riletto.root().child(QStringLiteral("b")).text(), QString());
}

TEST(DocumentoXml, CaratteriNonAmmessiTolti)
{
    QTemporaryDir cartella;
    const QString file = cartella.filePath(QStringLiteral("controllo.xml"));
    xml::Document d = xml::Document::create(QStringLiteral("a"));
    // XML 1.0 does not allow control characters other than tab, line feed and carriage return, nor
    // U+FFFF, nor half of a surrogate pair such as U+D800. They are dropped without an error and
    // the tab stays, so the text reads back as "xyz", a tab and "w".
    d.root().appendChild(QStringLiteral("b")).setText(QStringLiteral("x\x01y\x1Fz\tw") + QChar(0xFFFF) + QChar(0xD800));
    // Attribute values go through the same filter: only the "k" is left.
    d.root().setAttribute(QStringLiteral("c"), QStringLiteral("\x02k"));
    d.save(file);
    EXPECT_TRUE(convalida::BenFormato(file).valido);
    const xml::Document riletto = xml::Document::load(file);
    EXPECT_EQ(riletto.root().child(QStringLiteral("b")).text(), QStringLiteral("xyz\tw"));
    EXPECT_EQ(riletto.root().attribute(QStringLiteral("c")), QStringLiteral("k"));
}

TEST(DocumentoXml, CaricaEAggiunge)
{
    QTemporaryDir cartella;
    const QString file = cartella.filePath(QStringLiteral("regionale.xml"));
    scrivi(file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- registro -->\n<Cert2016 versione=\"1\">"
                 "<Certificato><a>1 &amp; 2</a></Certificato></Cert2016>");
    xml::Document d = xml::Document::load(file);
    // Adds to a tree that came from a file. The new element must land after the existing
    // Certificato, which the checks on figli[0] and figli[1] confirm.
    d.root().appendChild(QStringLiteral("datiCalcolo")).appendChild(QStringLiteral("info")).setText(QStringLiteral("x"));
    d.save(file);

    const xml::Document riletto = xml::Document::load(file);
    const QList<xml::Element> figli = riletto.root().children();
    ASSERT_EQ(figli.size(), 2);
    EXPECT_EQ(figli[0].name(), QStringLiteral("Certificato"));
    EXPECT_EQ(figli[0].child(QStringLiteral("a")).text(), QStringLiteral("1 & 2"));
    EXPECT_EQ(figli[1].name(), QStringLiteral("datiCalcolo"));
    EXPECT_EQ(riletto.root().attribute(QStringLiteral("versione")), QStringLiteral("1"));
    // The comment stands before the root element, so this shows that loading and saving also keep
    // what lies outside the root.
    EXPECT_TRUE(leggi(file).contains("<!-- registro -->"));
}

TEST(DocumentoXml, RicercaPerNomeERinomina)
{
    xml::Document d = xml::Document::parse("<r><a><x>1</x></a><b><x>2</x><c/></b><x>3</x></r>");
    // The search goes through the whole tree in document order, so it meets the x inside a, with
    // text 1, before the other two. It includes the root, as the next check shows.
    EXPECT_EQ(d.findFirst(QStringLiteral("x")).text(), QStringLiteral("1"));
    EXPECT_EQ(d.findFirst(QStringLiteral("r")), d.root());
    // child() looks only at direct children: it skips the x elements inside a and b and gives the
    // third one, with text 3.
    EXPECT_EQ(d.root().child(QStringLiteral("x")).text(), QStringLiteral("3"));
    EXPECT_EQ(d.root().children(QStringLiteral("a")).size(), 1);
    EXPECT_TRUE(d.findFirst(QStringLiteral("assente")).isNull());
    // This handle is taken before its parent is renamed. The later check of its path gives
    // r/zoneLithing/c, so the path follows the current names of the tree and is not fixed when the
    // handle is made.
    const xml::Element c = d.findFirst(QStringLiteral("c"));
    EXPECT_EQ(c.path(), QStringLiteral("r/b/c"));
    d.findFirst(QStringLiteral("b")).rename(QStringLiteral("zoneLithing"));
    EXPECT_TRUE(d.toBytes(xml::Layout::Compact).contains("<zoneLithing><x>2</x><c/>"));
    EXPECT_EQ(c.path(), QStringLiteral("r/zoneLithing/c"));

    // Names that XML does not allow: empty, beginning with a digit or a hyphen, or holding a space
    // or a markup character. They must be refused when the element is made, since a saved file
    // with such a tag could not be parsed again.
    for (const char *nome : {"", "1a", "a b", "a<b", "-a"}) {
        try {
            d.root().appendChild(QString::fromLatin1(nome));
            ADD_FAILURE() << nome;
        } catch (const xml::Error &e) {
            EXPECT_EQ(e.kind(), xml::Error::Kind::BadName) << nome;
        }
    }
}

TEST(DocumentoXml, ElementoLeggibileDopoIlSuoDocumento)
{
    // an element taken from a document that is then dropped, or moved into another, still reads its tree
    const xml::Element x = xml::Document::parse("<r><a><x>1</x></a></r>").findFirst(QStringLiteral("a"));
    // The document was a temporary, destroyed at the end of the statement above. The child and the
    // parent can still be read, so the element keeps the whole tree alive and not just its own
    // branch.
    EXPECT_EQ(x.child(QStringLiteral("x")).text(), QStringLiteral("1"));
    EXPECT_EQ(x.parent().name(), QStringLiteral("r"));
    xml::Document d = xml::Document::create(QStringLiteral("s"));
    xml::Element figlio = d.root().appendChild(QStringLiteral("t"));
    xml::Document spostato = std::move(d);
    // Writes through a handle taken before the move. The new text is then read through the
    // document moved to, so both refer to the same tree and moving does not copy it.
    figlio.setText(QStringLiteral("2"));
    EXPECT_EQ(spostato.root().child(QStringLiteral("t")).text(), QStringLiteral("2"));
    EXPECT_EQ(figlio.path(), QStringLiteral("s/t"));
}

TEST(DocumentoXml, RiferimentiAmmessi)
{
    // The five entities that XML predefines and numeric references need no DTD, so they are
    // accepted in text and in attributes: &#65; is A, &#x263A; is ☺ and &#233; is é.
    const xml::Document d = xml::Document::parse("<a b=\"&quot;&#65;&apos;\">&lt;&amp;&gt;&#x263A;&#233;</a>");
    EXPECT_EQ(d.root().text(), QStringLiteral("<&>☺é"));
    EXPECT_EQ(d.root().attribute(QStringLiteral("b")), QStringLiteral("\"A'"));
}

TEST(DocumentoXml, FileRifiutati)
{
    struct Caso {
        const char *nome;
        QByteArray testo;
        xml::Error::Kind tipo;
        const char *nelMessaggio;
    };
    // Refused stands for input the parser will not process: any DOCTYPE here, even one that
    // declares no entity, and references to undefined entities, which the message quotes.
    // Malformed stands for broken structure. In the nested case l2 would expand to four l1 of four
    // l0 each, sixteen times "ha", but the error names the DOCTYPE.
    const Caso casi[] = {
        {"entità esterna",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE a [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>\n<a>&x;</a>",
         xml::Error::Kind::Refused, "DOCTYPE"},
        {"entità annidate",
         "<!DOCTYPE a [<!ENTITY l0 \"ha\"><!ENTITY l1 \"&l0;&l0;&l0;&l0;\"><!ENTITY l2 \"&l1;&l1;&l1;&l1;\">]><a>&l2;</a>",
         xml::Error::Kind::Refused, "DOCTYPE"},
        {"DTD esterna", "<!DOCTYPE a SYSTEM \"http://esempio.invalid/a.dtd\"><a/>", xml::Error::Kind::Refused, "DOCTYPE"},
        {"entità non definita", "<a>x &nbsp; y</a>", xml::Error::Kind::Refused, "&nbsp;"},
        {"entità in un attributo", "<a b=\"&x;\"/>", xml::Error::Kind::Refused, "&x;"},
        {"chiusura sbagliata", "<a>\n<b>\n</a>", xml::Error::Kind::Malformed, "riga"},
        {"due radici", "<a/><b/>", xml::Error::Kind::Malformed, "più di un elemento radice"},
        {"vuoto", "", xml::Error::Kind::Malformed, "nessun elemento radice"},
        {"testo fuori", "<a/>testo", xml::Error::Kind::Malformed, "fuori"},
    };
    for (const Caso &c : casi) {
        try {
            // The second argument is only a name for the messages; no such file is read. The last
            // check in the handler makes sure that the user is told which file was wrong.
            xml::Document::parse(c.testo, QStringLiteral("prova.xml"));
            ADD_FAILURE() << c.nome;
        } catch (const xml::Error &e) {
            EXPECT_EQ(e.kind(), c.tipo) << c.nome;
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.nelMessaggio))) << c.nome << ": " << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QStringLiteral("prova.xml"))) << c.nome;
        }
    }
}

TEST(DocumentoXml, ErroriDiFile)
{
    QTemporaryDir cartella;
    try {
        // A missing file has a kind of its own, so a caller can tell it from the read and write
        // errors reported as Io.
        xml::Document::load(cartella.filePath(QStringLiteral("manca.xml")));
        ADD_FAILURE();
    } catch (const xml::Error &e) {
        EXPECT_EQ(e.kind(), xml::Error::Kind::NotFound);
    }
    const QString dentroFile = cartella.filePath(QStringLiteral("file.txt"));
    // A plain file takes the place of the folder, so the save below fails whatever rights the user
    // running the tests has.
    scrivi(dentroFile, "x");
    try {
        esempio().save(dentroFile + QStringLiteral("/sotto.xml"));  // a folder that cannot exist
        ADD_FAILURE();
    } catch (const xml::Error &e) {
        EXPECT_EQ(e.kind(), xml::Error::Kind::Io);
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Impossibile scrivere il file")));
    }
}

TEST(DocumentoXml, SalvataggioSostituisceIlFile)
{
    QTemporaryDir cartella;
    const QString file = cartella.filePath(QStringLiteral("a.xml"));
    // The old content is far longer than the new. If the save wrote over it without cutting the
    // file, a tail of x would remain and the comparison of bytes would fail.
    scrivi(file, QByteArray(100000, 'x'));
    const xml::Document d = xml::Document::create(QStringLiteral("a"));
    d.save(file);
    EXPECT_EQ(leggi(file), d.toBytes());
}

// A full or read-only disk: the file saved before stays as it was, and the error says why.
TEST(DocumentoXml, UnDiscoPienoODiSolaLetturaLasciaIlFilePrecedente)
{
    for (const auto guasto : {DiscoPieno::Guasto::Pieno, DiscoPieno::Guasto::SolaLettura}) {
        DiscoPieno disco(guasto);
        // The old file has to be in place before the fault is switched on, because the test is
        // about what a failed save does to it.
        disco.prepara(QStringLiteral("ape.xml"), "<?xml version=\"1.0\"?>\n<ape2015>prima</ape2015>\n");
        disco.guasta();
        try {
            esempio().save(disco.file(QStringLiteral("ape.xml")));
            ADD_FAILURE() << "salvato senza errore";
        } catch (const xml::Error &e) {
            EXPECT_EQ(e.kind(), xml::Error::Kind::Io);
            // The message must give the full path and then the reason that belongs to this kind of
            // fault, so a full disk and a read-only one can be told apart.
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Impossibile scrivere il file \"%1\": %2")
                                                   .arg(disco.file(QStringLiteral("ape.xml")), disco.motivoAtteso())))
                << e.message().toStdString();
        }
        // Runs after the error was caught, and also when a check in the handler failed, since
        // EXPECT does not end the test.
        disco.controllaInvariato();
    }
}
