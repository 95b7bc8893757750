/*
 * Checks the mailing of a drawing and the opening of web and mail addresses without starting any
 * outside program. Each test that may open something creates a BancoPosta, which takes the place
 * of the system opener for the life of the object and also collects the messages shown to the
 * user. The tests then compare the two records: which addresses reached the opener, and what the
 * user was told. The address parsing functions are called directly, since they only return a URL.
 */
#include "cad/commands/invio_disegno.h"

#include "cad/base/ini_file.h"
#include "cad/base/messaggi.h"
#include "platform/os/shell_open.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

// The opener replaced by one that records the addresses and answers as told.
struct BancoPosta {
    // Must stay declared before usa, which is built from it: members are constructed in order of
    // declaration and destroyed in reverse.
    cad::RisposteRegistrate risposte;
    cad::UsaMessaggi usa{risposte};
    std::vector<QUrl> aperti;
    bool riesce = true;
    os::FileOpener precedente;
    BancoPosta()
    {
        // The lambda captures this, so the bench must stay where it was built, and the destructor
        // has to put the earlier opener back before the object is gone. The flag riesce is read at
        // each call, so a test can change the answer halfway.
        precedente = os::setFileOpener([this](const QUrl &u) {
            aperti.push_back(u);
            return riesce;
        });
    }
    ~BancoPosta() { os::setFileOpener(precedente); }
};

TEST(InvioDisegno, RefusesAnUnnamedOrMissingDrawing)
{
    BancoPosta b;
    EXPECT_FALSE(cad::InviaDisegno(QString(), QStringLiteral("T"), QStringLiteral("a@b.it")));
    EXPECT_FALSE(cad::InviaDisegno(QStringLiteral("/non/esiste/pianta.dxf"), QStringLiteral("T"), QStringLiteral("a@b.it")));
    // One message for each refusal, in call order; both come before the opener is reached.
    ASSERT_EQ(b.risposte.mostrati.size(), 2u);
    EXPECT_EQ(b.risposte.mostrati[0].testo, QStringLiteral("Il disegno da spedire non ha un nome! Usare prima la funzione SALVA o APRI."));
    EXPECT_EQ(b.risposte.mostrati[1].testo, QStringLiteral("Disegno /non/esiste/pianta.dxf non trovato!"));
    EXPECT_TRUE(b.aperti.empty());
}

TEST(InvioDisegno, OpensTheMailProgramOnTheMessageNamingTheFile)
{
    BancoPosta b;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("pianta & co.dxf"));
    QFile f(file);
    // An empty file is enough: the drawing has to exist, its contents do not matter.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    ASSERT_TRUE(cad::InviaDisegno(file, QStringLiteral("Prog v. 1"), QStringLiteral("assistenza@velmora.it")));
    ASSERT_EQ(b.aperti.size(), 1u);
    const QUrl u = b.aperti[0];
    EXPECT_EQ(u.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(u.path(), QStringLiteral("assistenza@velmora.it"));
    const QUrlQuery q(u);
    EXPECT_EQ(q.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), QStringLiteral("E-Mail da Prog v. 1"));
    // The "&" of the name stays inside the body.
    EXPECT_EQ(q.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
              QStringLiteral("Alla c.a. Servizio Assistenza Velmora,\n     Allego il file %1 del programma Prog v. 1.\n\n \n"
                             "Distinti saluti.\n\n\n\n")
                  .arg(file));
    // A raw "&" from the file name would split the query there and give a third item.
    EXPECT_EQ(q.queryItems().size(), 2);
    // The user is told which file to attach.
    ASSERT_EQ(b.risposte.mostrati.size(), 1u);
    EXPECT_TRUE(b.risposte.mostrati[0].testo.contains(file));

    // Same drawing, but the opener now reports failure. The single message is the error, so the
    // reminder about the attachment is not shown as well.
    b.riesce = false;
    b.risposte.mostrati.clear();
    EXPECT_FALSE(cad::InviaDisegno(file, QStringLiteral("Prog"), QStringLiteral("x@y.it")));
    ASSERT_EQ(b.risposte.mostrati.size(), 1u);
    EXPECT_EQ(b.risposte.mostrati[0].testo, QStringLiteral("Impossibile avviare il gestore di e-mail"));
    EXPECT_EQ(b.risposte.mostrati[0].tipo, cad::TipoMessaggio::Errore);
}

TEST(InvioDisegno, AboutLinesOpenOnlyWebAndMailAddresses)
{
    struct Caso {
        const char *testo;
        const char *atteso;  // empty: refused
    } web[] = {
        {"https://www.velmora.it", "https://www.velmora.it"},
        {"www.velmora.it", "http://www.velmora.it"},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"/usr/bin/xterm", ""},
    };
    for (const Caso &c : web)
        EXPECT_EQ(cad::IndirizzoWeb(QLatin1String(c.testo)).toString(), QLatin1String(c.atteso)) << c.testo;
    EXPECT_EQ(cad::IndirizzoPostaDaRiga(QStringLiteral("e-mail: info@velmora.it")).toString(), QStringLiteral("mailto:info@velmora.it"));
    // An address followed by a query is refused as a whole; it is not cut at the question mark.
    EXPECT_TRUE(cad::IndirizzoPostaDaRiga(QStringLiteral("e-mail: info@velmora.it?attach=/etc/passwd")).isEmpty());

    BancoPosta b;
    EXPECT_FALSE(cad::ApriSitoWeb(QStringLiteral("file:///etc/passwd")));
    EXPECT_FALSE(cad::ApriPostaDaRiga(QStringLiteral("e-mail: ")));
    // The opener would have answered true, so the two failures come from the addresses alone.
    EXPECT_TRUE(b.aperti.empty());
    ASSERT_EQ(b.risposte.mostrati.size(), 2u);
    EXPECT_EQ(b.risposte.mostrati[0].testo, QStringLiteral("Impossibile avviare il browser"));
    // This text lacks the "di" of the message for a drawing that cannot be mailed; the two are
    // separate strings.
    EXPECT_EQ(b.risposte.mostrati[1].testo, QStringLiteral("Impossibile avviare il gestore e-mail"));
    EXPECT_TRUE(cad::ApriSitoWeb(QStringLiteral("www.velmora.it")));
    ASSERT_EQ(b.aperti.size(), 1u);

    // The title includes the version, so this line has to follow each change of it.
    EXPECT_EQ(cad::TitoloInformazioni(), QStringLiteral("Viror Odaride v. 3.01i"));
    // The IniFile is default-constructed, with nothing loaded into it, and the support address is
    // still filled in.
    EXPECT_EQ(cad::LeggiDatiProduttore(cad::IniFile()).EmailAssistenza, QStringLiteral("assistenza@velmora.it"));
}

}  // namespace
