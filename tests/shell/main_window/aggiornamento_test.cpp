// The update check: the answer of the service and its news, the verdict on the offered version,
// the schedule, and the window against a local test server.

#include "support/qt_applicazione.h"
#include "common/recorded_messages.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/os/shell_open.h"
#include "project/archives/archivi_condivisi.h"
#include "shell/main_window/aggiornamento.h"
#include "shell/main_window/auto_update_form.h"
#include "platform/ui/db_grid.h"

#include <QApplication>
#include <QPushButton>
#include <QStackedWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <gtest/gtest.h>
#include <map>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// An answer of the service as it arrives: the lines joined by "<br>".
QString Risposta(const QStringList &righe) { return righe.join(QStringLiteral("<br>")); }

// Position decides what a line means: year, version and address come from the first three, the
// fourth is skipped, and news runs from the fifth up to the end line. Here "ignorata" and "coda"
// both drop out, and the three news lines come back joined by CR LF, although they arrived joined
// by "<br>".
TEST(RispostaAggiornamento, TheLinesGiveYearVersionAddressAndNews)
{
    const QString testo = Risposta({QStringLiteral("ANNO:2017"), QStringLiteral("VERSIONE:8.02a"),
                                    QStringLiteral("https://example.org/download"), QStringLiteral("ignorata"),
                                    QStringLiteral("8.02a##Nuovo attestato"), QStringLiteral("seconda riga"),
                                    QStringLiteral("8.01t##Correzioni"), QStringLiteral("FINE NOVITA"),
                                    QStringLiteral("coda")});
    const RispostaAggiornamento r = LeggiRispostaAggiornamento(testo);
    EXPECT_EQ(r.anno, QStringLiteral("2017"));
    EXPECT_EQ(r.versione, QStringLiteral("8.02a"));
    EXPECT_EQ(r.link, QStringLiteral("https://example.org/download"));
    EXPECT_EQ(r.novita, QStringLiteral("8.02a##Nuovo attestato\r\nseconda riga\r\n8.01t##Correzioni"));
}

// News needs both a fifth line and an end line, so each row lacks one or the other. In the last
// row the empty pieces are dropped before lines are counted: six pieces leave four lines, the end
// mark is the fourth, and nothing lies between. Had empty pieces counted, the address would have
// been the fifth line and would have passed for news.
TEST(RispostaAggiornamento, ShortOrUnendedAnswersHaveNoNews)
{
    const struct {
        const char *caso;
        QStringList righe;
    } casi[] = {
        {"four lines", {"ANNO:2017", "VERSIONE:8.02a", "https://example.org/d", "x"}},
        {"four lines and the end", {"ANNO:2017", "VERSIONE:8.02a", "https://example.org/d", "FINE NOVITA"}},
        {"news without their end", {"ANNO:2017", "VERSIONE:8.02a", "https://example.org/d", "x", "8.02a##Nuovo"}},
        {"empty pieces are no lines", {"ANNO:2017", "", "VERSIONE:8.02a", "", "https://example.org/d", "FINE NOVITA"}},
    };
    for (const auto &c : casi)
        EXPECT_TRUE(LeggiRispostaAggiornamento(Risposta(c.righe)).novita.isEmpty()) << c.caso;
    // The last end line closes the news: an earlier one is news.
    const RispostaAggiornamento r = LeggiRispostaAggiornamento(
        Risposta({"A:2017", "V:8.02a", "l", "x", "8.02a##a", "FINE NOVITA", "b", "FINE NOVITA"}));
    // The news is found by line position and end line, whatever labels the first two lines carry,
    // here "A:" and "V:". Of the two end lines, the first is kept as text and the second cuts.
    EXPECT_EQ(r.novita, QStringLiteral("8.02a##a\r\nFINE NOVITA\r\nb"));
    // A null answer must still be parsed and give empty fields.
    EXPECT_TRUE(LeggiRispostaAggiornamento(QString()).link.isEmpty());
}

// An entry opens at a line holding "##" and takes in the following lines until the next such line.
// Text before the first mark belongs to no entry and is dropped, and the line break before the
// next mark is not kept in the description. The version is cut to the first five characters of its
// line, so "8.02abc##x" gives "8.02a".
TEST(RispostaAggiornamento, NewsEntriesStartAtTheirMark)
{
    const std::vector<VoceNovita> voci =
        VociNovita(QStringLiteral("prima di ogni voce\r\n8.02a##Nuovo attestato\r\nseconda riga\r\n8.01t##Correzioni"));
    ASSERT_EQ(voci.size(), 2u);
    EXPECT_EQ(voci[0].versione, QStringLiteral("8.02a"));
    EXPECT_EQ(voci[0].descrizione, QStringLiteral("Nuovo attestato\r\nseconda riga"));
    EXPECT_EQ(voci[1].versione, QStringLiteral("8.01t"));
    EXPECT_EQ(voci[1].descrizione, QStringLiteral("Correzioni"));
    // The version is the five characters before the mark.
    EXPECT_EQ(VociNovita(QStringLiteral("8.02abc##x"))[0].versione, QStringLiteral("8.02a"));
    // Text without a mark gives an empty list, not one entry without a version.
    EXPECT_TRUE(VociNovita(QStringLiteral("solo testo\r\naltre righe")).empty());
    EXPECT_TRUE(VociNovita(QString()).empty());
}

// "ù" is the bytes C3 B9 in UTF-8, so reading byte by byte gives two characters where one was
// sent, and the repair maps such pairs back. The second case is the pair C3 92, capital O with
// grave: Windows-1252 reads 92 as the curly quote U+2019, and the repair writes the letter as
// "O'". Text that is already right holds no such pairs and must pass unchanged.
TEST(RispostaAggiornamento, LettersOfUtf8ReadByteByByteAreRepaired)
{
    // "più è città perché così però" sent as UTF-8 and read one byte at a time.
    const QString letto = QString::fromLatin1(QStringLiteral("più è città perché così però °").toUtf8());
    EXPECT_EQ(RiparaRigaNovita(letto), QStringLiteral("più è città perché così però °"));
    EXPECT_EQ(RiparaRigaNovita(QString::fromUtf16(u"\u00C3\u2019 qui")), QStringLiteral("O' qui"));
    EXPECT_EQ(RiparaRigaNovita(QStringLiteral("già corretto")), QStringLiteral("già corretto"));
    // The answer's bytes: valid UTF-8 as such, anything else a byte at a time.
    EXPECT_EQ(TestoRisposta(QStringLiteral("novità").toUtf8()), QStringLiteral("novità"));
    // A lone E0 at the end is not valid UTF-8, so the whole answer is read a byte at a time, where
    // E0 is "à".
    EXPECT_EQ(TestoRisposta(QByteArray("novit\xe0")), QStringLiteral("novità"));
}

TEST(RispostaAggiornamento, TheOfferedVersionIsComparedPartByPart)
{
    // The version is judged before the year: "8.01s" with 2018 is still no update. Once the
    // version is newer, the year picks the kind: the same year is free, a different or empty one
    // is paid. Blanks around both values are ignored, and an empty version counts as not newer.
    const struct {
        const char *versione, *anno;
        EsitoAggiornamento esito;
    } casi[] = {
        {"8.01s", "2017", EsitoAggiornamento::Nessuno},    // this very version
        {"8.01s", "2018", EsitoAggiornamento::Nessuno},
        {"8.01", "2017", EsitoAggiornamento::Nessuno},     // older: a missing letter sorts first
        {"7.99z", "2017", EsitoAggiornamento::Nessuno},
        {"8.01t", "2017", EsitoAggiornamento::Gratuito},
        {"8.01sa", "2017", EsitoAggiornamento::Gratuito},  // a sixth character is newer
        {"8.02", "2017", EsitoAggiornamento::Gratuito},
        {" 8.02a ", " 2017 ", EsitoAggiornamento::Gratuito},
        {"9.00", "2018", EsitoAggiornamento::APagamento},
        {"8.02", "", EsitoAggiornamento::APagamento},
        {"", "2017", EsitoAggiornamento::Nessuno},
    };
    for (const auto &c : casi)
        EXPECT_EQ(ValutaAggiornamento(QLatin1String(c.versione), QLatin1String(c.anno)), c.esito) << c.versione << " " << c.anno;
}

TEST(RispostaAggiornamento, TheRequestGoesOverHttpsWithTheReleaseOfThisProgram)
{
    // The host is passed in here to show that it ends up in the address. The last check calls the
    // function without an argument and expects the predefined host.
    const QUrl url = IndirizzoRichiestaAggiornamenti(QStringLiteral("servizio.example.org"));
    EXPECT_EQ(url.scheme(), QStringLiteral("https"));
    EXPECT_EQ(url.host(), QStringLiteral("servizio.example.org"));
    EXPECT_EQ(url.path(), QStringLiteral("/velbin/update.aspx"));
    const QUrlQuery q(url);
    EXPECT_EQ(q.queryItemValue(QStringLiteral("prodotto")), QStringLiteral("12"));
    EXPECT_EQ(q.queryItemValue(QStringLiteral("versione")), QStringLiteral("8.01s"));
    EXPECT_EQ(q.queryItemValue(QStringLiteral("anno")), QLatin1String(AnnoRilascio));
    EXPECT_EQ(IndirizzoRichiestaAggiornamenti().host(), QLatin1String(HostAggiornamentiPredefinito));
}

// Gives each test its own shared archives in a temporary folder, with a table object open on the
// schedule. The code under test gets just the folder path, so the two sides meet in the stored
// table alone.
class ProgrammaAggiornamenti : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes the test framework skip the test body, so no test runs on a
        // folder that could not be created.
        ASSERT_TRUE(dir.isValid());
        CreaArchiviCondivisi(dir.path());
        tabella = std::make_unique<db::Table>(db::Database::openFolder(dir.path()), QStringLiteral("AUTOUPDATE"));
        tabella->open();
    }
    // Overwrites the schedule in the first record, so a test can begin from a chosen last date and
    // interval in days.
    void Imposta(const QVariant &ultima, const QVariant &frequenza)
    {
        tabella->first();
        tabella->edit();
        tabella->field(QStringLiteral("LASTUPDATE")).setValue(ultima);
        tabella->field(QStringLiteral("FREQUENZA")).setValue(frequenza);
        tabella->post();
    }
    QDate Ultima()
    {
        // The function under test writes through a table object of its own, so this one has to
        // refresh before the new value can be relied on.
        tabella->refresh();
        return tabella->field(QStringLiteral("LASTUPDATE")).asDate();
    }
    // Declared before the table, so it is destroyed after it: the table is released while its
    // folder still exists.
    QTemporaryDir dir;
    std::unique_ptr<db::Table> tabella;
    // A fixed day keeps the day counts independent of the clock.
    const QDate oggi{2026, 12, 17};
};

TEST_F(ProgrammaAggiornamenti, AnEmptyScheduleStartsTodayWithoutACheck)
{
    int verifiche = 0;
    // The callback stands in for the update window: the comma expression counts the call, then
    // yields the window's answer.
    EXPECT_FALSE(EseguiProgrammaAggiornamenti(dir.path(), oggi, [&] { return ++verifiche, QStringLiteral("NOUPDATE"); }));
    EXPECT_EQ(verifiche, 0);
    EXPECT_EQ(Ultima(), oggi);
    // Read without another refresh, which works because Ultima() on the line above has just done
    // one.
    EXPECT_EQ(tabella->field(QStringLiteral("FREQUENZA")).asInteger(), 90);
    // Next day: 1 of 90 days gone.
    EXPECT_FALSE(EseguiProgrammaAggiornamenti(dir.path(), oggi.addDays(1), [&] { return ++verifiche, QString(); }));
    EXPECT_EQ(verifiche, 0);
}

// The last check is 30 days old, so an interval of 31 is not due and one of 30 is. The return
// value says that the check ran, not that it succeeded. The date moves for any non-empty answer
// tried here, a cancel included, while an empty one leaves it alone and the check due again.
TEST_F(ProgrammaAggiornamenti, TheCheckRunsWhenDueAndAnAnswerMovesTheDate)
{
    const QDate prima = oggi.addDays(-30);
    const struct {
        const char *caso;
        QVariant frequenza;
        QString risposta;
        bool eseguita;
        QDate ultima;
    } casi[] = {
        {"off", 0, QStringLiteral("NOUPDATE"), false, prima},
        {"off below zero", -7, QStringLiteral("NOUPDATE"), false, prima},
        {"not yet due", 31, QStringLiteral("NOUPDATE"), false, prima},
        {"due to the day", 30, QStringLiteral("NOUPDATE"), true, oggi},
        {"due, cancelled", 7, QStringLiteral("ANNULLAOP"), true, oggi},
        {"due, closed before the check", 7, QString(), true, prima},
    };
    for (const auto &c : casi) {
        // Needed for each row, since a row whose check was answered has moved the stored date to
        // today.
        Imposta(prima, c.frequenza);
        int verifiche = 0;
        EXPECT_EQ(EseguiProgrammaAggiornamenti(dir.path(), oggi, [&] { return ++verifiche, c.risposta; }), c.eseguita) << c.caso;
        EXPECT_EQ(verifiche, c.eseguita ? 1 : 0) << c.caso;
        EXPECT_EQ(Ultima(), c.ultima) << c.caso;
    }
}

// Neither a folder without the table nor an empty path may run the check or count as one that ran.
TEST(ProgrammaAggiornamentiSenzaTabella, AFolderWithoutTheScheduleDoesNothing)
{
    QTemporaryDir vuota;
    int verifiche = 0;
    EXPECT_FALSE(EseguiProgrammaAggiornamenti(vuota.path(), QDate(2026, 1, 1), [&] { return ++verifiche, QString(); }));
    EXPECT_FALSE(EseguiProgrammaAggiornamenti(QString(), QDate(2026, 1, 1), [&] { return ++verifiche, QString(); }));
    EXPECT_EQ(verifiche, 0);
}

// A local HTTP server answering each path with its text (and each HEAD with the length of a
// file of that path); it records the requests.
class ServerProva : public QObject {
public:
    // The sockets work through signals in the thread of the test, so requests are answered only
    // while an event loop runs there, such as the one the window needs while it waits.
    ServerProva()
    {
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, hence the loop until none is
            // left.
            while (QTcpSocket *s = server_.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, this, [this, s] { Rispondi(s); });
                // Deletion is deferred, because the socket is still emitting the signal at this
                // moment.
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
        // No port is given, so the system picks a free one; Indirizzo() reads it back.
        server_.listen(QHostAddress::LocalHost);
    }
    QUrl Indirizzo(const QString &percorso) const
    {
        // The path goes in last, so a "%" sequence inside it is not taken for a placeholder.
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(percorso));
    }
    struct Pagina {
        int stato = 200;
        QByteArray corpo;
    };
    // Keyed by path without the query. A path not listed here is answered with 404.
    std::map<QString, Pagina> pagine;
    QStringList richieste;  // "GET /path?query"

private:
    // Runs for every piece that arrives and answers once the blank line ending the headers is
    // there. A request body is not read, which is enough for GET and HEAD.
    void Rispondi(QTcpSocket *s)
    {
        // Collected per socket, since a request may come in several pieces and pieces of different
        // connections may alternate.
        QByteArray &ricevuto = buffer_[s];
        ricevuto += s->readAll();
        if (!ricevuto.contains("\r\n\r\n"))
            return;
        const QList<QByteArray> prima = ricevuto.left(ricevuto.indexOf("\r\n")).split(' ');
        // value() gives an empty text for a missing part, so a malformed request line does not
        // index past the list.
        const QString metodo = QString::fromLatin1(prima.value(0)), bersaglio = QString::fromLatin1(prima.value(1));
        richieste << metodo + QLatin1Char(' ') + bersaglio;
        // The last use of the buffer is above: the reference to it is dead after this. Removing
        // the entry also keeps old bytes from a later socket that gets the same address.
        buffer_.erase(s);
        const auto it = pagine.find(QUrl(bersaglio).path());
        const Pagina p = it == pagine.end() ? Pagina{404, "non trovata"} : it->second;
        QByteArray risposta = "HTTP/1.1 " + QByteArray::number(p.stato) + (p.stato == 200 ? " OK" : " Errore")
                              + "\r\nContent-Type: text/html\r\nConnection: close\r\nContent-Length: "
                              + QByteArray::number(p.corpo.size()) + "\r\n\r\n";
        // HEAD keeps the Content-Length of the full page but sends no body, which is how the
        // client learns a file's size without fetching it.
        if (metodo != QLatin1String("HEAD"))
            risposta += p.corpo;
        s->write(risposta);
        // The connection closes after the pending bytes are written, as the "Connection: close"
        // header announces.
        s->disconnectFromHost();
    }
    QTcpServer server_;
    std::map<QTcpSocket *, QByteArray> buffer_;
};

class FinestraAggiornamento : public testing::Test {
protected:
    static void SetUpTestSuite() { AvviaApplicazioneDiTest<QApplication>("shell_strumenti_tests"); }
    void SetUp() override
    {
        // Takes the place of the system's opener, so a test sees which addresses would have been
        // opened and no browser starts. The function refers to this fixture and has to be removed
        // before the fixture goes, which TearDown() does.
        os::setFileOpener([this](const QUrl &url) {
            aperti << url;
            return true;
        });
    }
    void TearDown() override { os::setFileOpener({}); }

    // The window in automatic mode over the test server, its check run from the welcome page.
    std::unique_ptr<TAutoUpdateForm> Verifica(const QByteArray &risposta, int stato = 200)
    {
        server.pagine[QStringLiteral("/velbin/update.aspx")] = {stato, risposta};
        // 2 MiB and 700 bytes is 2,097,852 bytes, or 2048.7 Kb. The window is expected to show
        // "2.048", so the fraction is cut, not rounded, and the point separates thousands.
        server.pagine[QStringLiteral("/setup")] = {200, QByteArray(2 * 1024 * 1024 + 700, 'x')};
        auto f = std::make_unique<TAutoUpdateForm>(true);
        f->urlServizio = server.Indirizzo(QStringLiteral("/velbin/update.aspx?prodotto=12&versione=8.01s&anno=2017"));
        f->show();
        // The exchange is over when this returns: the tests read verdict, lines and buttons
        // straight after it.
        f->ButtonAVANTIClick();
        return f;
    }
    // A complete answer whose address points at the test server, so the size request lands there
    // too. The "-" fills the fourth line, which is skipped; two news entries follow, the first
    // over two lines.
    QByteArray Offerta(const char *anno, const char *versione)
    {
        return Risposta({QStringLiteral("ANNO:") + QLatin1String(anno), QStringLiteral("VERSIONE:") + QLatin1String(versione),
                         server.Indirizzo(QStringLiteral("/setup")).toString(), QStringLiteral("-"),
                         QStringLiteral("8.02a##Attestato 2026 più completo"), QStringLiteral("e nuove stampe"),
                         QStringLiteral("8.01t##Correzioni"), QStringLiteral("FINE NOVITA")})
            .toUtf8();
    }

    ServerProva server;
    RecordedMessages messaggi;
    QList<QUrl> aperti;
};

// Follows the free update through the pages by index: 1 is the check, 2 the news, 3 the last one.
// The news button toggles between 1 and 2, and Avanti is blocked while the news shows. The first
// Avanti afterwards opens the address and moves to page 3, the second sets the address as the
// result.
TEST_F(FinestraAggiornamento, AFreeUpdateShowsItsSizeAndNewsAndOpensItsPage)
{
    const auto f = Verifica(Offerta("2017", "8.02a"));
    EXPECT_EQ(f->esito, EsitoAggiornamento::Gratuito);
    // Fatal, because the next lines index the first two requests.
    ASSERT_GE(server.richieste.size(), 2);
    EXPECT_EQ(server.richieste[0], QStringLiteral("GET /velbin/update.aspx?prodotto=12&versione=8.01s&anno=2017"));
    EXPECT_EQ(server.richieste[1], QStringLiteral("HEAD /setup"));
    EXPECT_TRUE(f->Righe().contains(QStringLiteral("E' disponibile un aggiornamento gratuito alla versione 8.02a")));
    EXPECT_TRUE(f->Righe().contains(QStringLiteral("Dimensione del file: 2.048 Kb."))) << f->Righe().join('|').toStdString();
    EXPECT_TRUE(f->ButtonAVANTI->isEnabled());
    EXPECT_TRUE(f->ButtonNOVITA->isVisible());

    f->ButtonNOVITAClick();
    EXPECT_EQ(f->PageControl->currentIndex(), 2);
    EXPECT_EQ(f->ButtonNOVITA->text(), QStringLiteral("<< Indietro"));
    EXPECT_FALSE(f->ButtonAVANTI->isEnabled());
    ASSERT_TRUE(f->TableFACTSHEET.active());
    ASSERT_EQ(f->TableFACTSHEET.recordCount(), 2);
    f->TableFACTSHEET.first();
    EXPECT_EQ(f->TableFACTSHEET.field(QStringLiteral("VERSIONE")).asString(), QStringLiteral("8.02a"));
    EXPECT_EQ(f->TableFACTSHEET.field(QStringLiteral("DESCRIZIONE")).asString(),
              QStringLiteral("Attestato 2026 più completo\r\ne nuove stampe"));
    EXPECT_EQ(f->GridNOVITA->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Ver."));
    f->ButtonNOVITAClick();  // back
    EXPECT_EQ(f->PageControl->currentIndex(), 1);
    EXPECT_TRUE(f->ButtonAVANTI->isEnabled());

    // Nothing is downloaded or started: the page opens in the browser.
    f->ButtonAVANTIClick();
    EXPECT_EQ(aperti, QList<QUrl>{server.Indirizzo(QStringLiteral("/setup"))});
    // Still the two requests of the check, so opening the page fetched nothing through the window.
    EXPECT_EQ(server.richieste.size(), 2);
    EXPECT_EQ(f->PageControl->currentIndex(), 3);
    f->ButtonAVANTIClick();
    EXPECT_EQ(f->cResult, server.Indirizzo(QStringLiteral("/setup")).toString());
    EXPECT_TRUE(messaggi.messages().empty());
}

TEST_F(FinestraAggiornamento, NoUpdateAndPaidUpgradeEndTheCheck)
{
    const struct {
        const char *caso, *anno, *versione;
        EsitoAggiornamento esito;
        QString riga, pulsante;
        bool avantiVisibile;
    } casi[] = {
        {"this version", "2017", "8.01s", EsitoAggiornamento::Nessuno,
         QStringLiteral("Nessun aggiornamento attualmente disponibile"), QStringLiteral("Fine"), true},
        {"another year", "2019", "9.00", EsitoAggiornamento::APagamento,
         QStringLiteral("E' disponibile un aggiornamento a pagamento alla v. 9.00"), QStringLiteral("Chiudi"), false},
    };
    for (const auto &c : casi) {
        const auto f = Verifica(Offerta(c.anno, c.versione));
        EXPECT_EQ(f->esito, c.esito) << c.caso;
        EXPECT_TRUE(f->Righe().contains(c.riga)) << c.caso << ": " << f->Righe().join('|').toStdString();
        EXPECT_EQ(f->ButtonANNULLA->text(), c.pulsante) << c.caso;
        EXPECT_EQ(f->ButtonAVANTI->isVisible(), c.avantiVisibile) << c.caso;
        // Avanti may stay visible but disabled, or be hidden; it must not be usable in either
        // case.
        EXPECT_FALSE(f->ButtonAVANTI->isEnabled() && f->ButtonAVANTI->isVisible()) << c.caso;
        EXPECT_EQ(server.richieste.size(), 1) << c.caso;  // no size asked
        // The server lives through the whole loop, so the requests of one row would be counted in
        // the next.
        server.richieste.clear();
        f->ButtonANNULLAClick();
        // A paid upgrade gives the same result as no update, even though something was offered.
        EXPECT_EQ(f->cResult, QStringLiteral("NOUPDATE")) << c.caso;
        EXPECT_TRUE(aperti.isEmpty()) << c.caso;
    }
    const auto pagamento = Verifica(Offerta("2019", "9.00"));
    EXPECT_TRUE(pagamento->Righe().contains(QStringLiteral("Contattare Velmora per conoscere le modalità di upgrade")));
}

TEST_F(FinestraAggiornamento, AFailedExchangeLeavesTheCheckDue)
{
    // The site answers with an error: the check ends and may only be closed.
    auto f = Verifica("errore interno", 500);
    EXPECT_TRUE(f->Righe().contains(QStringLiteral("Impossibile stabilire il collegamento al sito")));
    EXPECT_EQ(f->ButtonANNULLA->text(), QStringLiteral("Chiudi"));
    EXPECT_FALSE(f->ButtonAVANTI->isEnabled());

    // No service at all: the client's reason in an error box, the page stays, and closing it
    // after confirming leaves the answer of a cancel.
    f = std::make_unique<TAutoUpdateForm>(false);
    // Listening once and closing again yields a port on which nobody answers, so the connection is
    // refused at once.
    QTcpServer chiuso;
    ASSERT_TRUE(chiuso.listen(QHostAddress::LocalHost));
    const quint16 porta = chiuso.serverPort();
    chiuso.close();
    f->urlServizio = QUrl(QStringLiteral("http://127.0.0.1:%1/velbin/update.aspx").arg(porta));
    f->show();
    f->ButtonAVANTIClick();
    // Exactly one error box in the whole test so far: the 500 answer above was reported as a line
    // in the window, not as a box.
    ASSERT_EQ(messaggi.texts(RecordedMessage::Kind::Error).size(), 1);
    EXPECT_EQ(f->PageControl->currentIndex(), 1);
    EXPECT_EQ(f->ButtonANNULLA->text(), QStringLiteral("Annulla"));
    // Closing now asks for confirmation. Refused, it leaves the result empty; confirmed, it gives
    // "ANNULLAOP", which the schedule counts as an answer and so moves its date.
    messaggi.answer(Button::Cancel);
    f->ButtonANNULLAClick();
    EXPECT_TRUE(f->cResult.isEmpty());
    messaggi.answer(Button::Ok);
    f->ButtonANNULLAClick();
    EXPECT_EQ(f->cResult, QStringLiteral("ANNULLAOP"));

    // A welcome page closed: no answer, the check stays due. The automatic check says how to
    // turn it off; the one of the menu does not.
    TAutoUpdateForm benvenuto(true), menu(false);
    benvenuto.show();
    menu.show();
    const auto testo = [](TAutoUpdateForm &f) { return f.PageControl->widget(0)->property("text").toString(); };
    EXPECT_TRUE(testo(benvenuto).contains(QStringLiteral("Benvenuti nella funzione di auto aggiornamento")));
    EXPECT_TRUE(testo(benvenuto).contains(QStringLiteral("E' possibile disabilitare questa funzione")));
    EXPECT_FALSE(testo(menu).contains(QStringLiteral("E' possibile disabilitare questa funzione")));
    benvenuto.ButtonANNULLAClick();
    EXPECT_TRUE(benvenuto.cResult.isEmpty());
}

// The version is newer and of the same year, so the verdict is free and Avanti works. The address
// is tested when it is about to be opened: a "file:" one gives an error box, opens nothing and
// stays on the check page.
TEST_F(FinestraAggiornamento, AnAddressThatIsNoWebPageIsNeverOpened)
{
    const auto f = Verifica(Risposta({QStringLiteral("ANNO:2017"), QStringLiteral("VERSIONE:8.02a"),
                                      QStringLiteral("file:///bin/sh"), QStringLiteral("-")})
                                .toUtf8());
    ASSERT_EQ(f->esito, EsitoAggiornamento::Gratuito);
    f->ButtonAVANTIClick();
    EXPECT_TRUE(aperti.isEmpty());
    EXPECT_EQ(messaggi.texts(RecordedMessage::Kind::Error).size(), 1);
    EXPECT_EQ(f->PageControl->currentIndex(), 1);
}

// Two lines leave the address empty. Version 9.00 would be newer, yet the button stays "Annulla"
// instead of turning into "Chiudi" or "Fine", and Avanti stays disabled.
TEST_F(FinestraAggiornamento, AnAnswerWithoutAnAddressEndsNothing)
{
    const auto f = Verifica(Risposta({QStringLiteral("ANNO:2017"), QStringLiteral("VERSIONE:9.00")}).toUtf8());
    EXPECT_TRUE(f->cLink.isEmpty());
    EXPECT_EQ(f->ButtonANNULLA->text(), QStringLiteral("Annulla"));
    EXPECT_FALSE(f->ButtonAVANTI->isEnabled());
}

} // namespace
