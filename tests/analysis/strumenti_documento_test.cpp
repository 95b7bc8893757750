// Every batch tool that opens a project document, as its user meets it when something is wrong:
// asked how it is used, given a document that is not there, a document whose database refuses
// the writes of the calculation, a document carrying code of its own (triggers, a view, an index
// the tables do not have), shared archives on a read-only disk, a temporary folder on a disk that
// fills up. A tool
// says what happened in Italian, ends with a non-zero code and never by a signal, and leaves no
// temporary folder behind. And the messages that once misled, each with the text it has now.

#include "platform/db/database.h"
#include "platform/zip/folder_zip.h"
#include "platform/zip/zip_error.h"
#include "platform/zip/zip_reader.h"
#include "project/document/pratica.h"
#include "support/documento_prova.h"
#include "support/esecuzione_strumento.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <unistd.h>

namespace {

// A tool and the arguments it takes after the document (`%1` a file of the test's to write).
struct Strumento {
    const char *nome, *variabile;
    QStringList argomenti;
};

class StrumentiDocumento : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        cartella_ = std::make_unique<QTemporaryDir>();
        CreaArchiviCondivisi(archivi(), qEnvironmentVariable("QV_SORGENTI_ARCHIVI"));
        // documents carrying code or definitions of their own, each beside the name it gives the
        // object (which the tool names when it removes it)
        for (const auto &[nome, sql] : Ostili())
            Copia(nome, [sql = sql](Pratica &p) { db::Database::openFolder(p.cArchivioPath)->exec(sql); });
        // an inner temperature that is no number, as a damaged document may hold
        Copia(QStringLiteral("Infinito.QVN"), [](Pratica &p) {
            db::Database::openFolder(p.cArchivioPath)
                ->exec(QStringLiteral("UPDATE EDIFICIO SET TEMPERATURAINTERNA = 9e999 WHERE TIPO = 1"));
        });
    }
    static void TearDownTestSuite() { cartella_.reset(); }

    static QString archivi() { return cartella_->filePath(QStringLiteral("archivi")); }
    // Documents whose database holds an object of its own: the document's file name, and the SQL
    // that made it in the sample's database.
    static std::vector<std::pair<QString, QString>> Ostili()
    {
        return {
            // endless, run by the calculation's first change of the general data
            {QStringLiteral("Ciclo.QVN"),
             QStringLiteral("CREATE TRIGGER ciclo BEFORE UPDATE ON DATI BEGIN SELECT count(*) FROM (WITH RECURSIVE "
                            "c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT x FROM c); END")},
            // an input changed behind the calculation's back: a zone kept at 35 °C
            {QStringLiteral("Riscrive.QVN"),
             QStringLiteral("CREATE TRIGGER riscrive AFTER UPDATE ON DATI BEGIN UPDATE EDIFICIO SET TEMPERATURAINTERNA "
                            "= 35; END")},
            // every change of the general data refused
            {QStringLiteral("Rifiuta.QVN"),
             QStringLiteral("CREATE TRIGGER rifiuta BEFORE UPDATE ON DATI BEGIN SELECT RAISE(ABORT, 'modifica rifiutata'); "
                            "END")},
            {QStringLiteral("Vista.QVN"),
             QStringLiteral("CREATE VIEW vista AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) "
                            "SELECT x FROM c")},
            {QStringLiteral("Indice.QVN"), QStringLiteral("CREATE INDEX indice ON EDIFICIO (TEMPERATURAINTERNA DESC)")},
        };
    }
    static QString file(const QString &nome) { return cartella_->filePath(nome); }
    static QString esempio() { return qEnvironmentVariable("QV_DATA") + QStringLiteral("/esempio/Esempio.QVN"); }
    static void Copia(const QString &nome, const std::function<void(Pratica &)> &modifica)
    {
        ASSERT_TRUE(SalvaCopiaModificata(esempio(), qEnvironmentVariable("QV_SORGENTI_ARCHIVI"), file(nome), modifica));
    }

    static std::vector<Strumento> Strumenti()
    {
        const QString a = archivi();
        return {
            {"calc_engine_calcola_pratica", "QV_STRUMENTO_CALCOLO", {a}},
            {"certificates_stampa_ape", "QV_STRUMENTO_APE", {QStringLiteral("%1.pdf"), a}},
            {"certificates_xml_esporta", "QV_STRUMENTO_XML", {QStringLiteral("%1.xml"), a}},
            {"certificates_regional_esporta", "QV_STRUMENTO_REGIONALE",
             {QStringLiteral("%1.xml"), QStringLiteral("--regione"), QStringLiteral("veneto"), a}},
            {"analysis_esporta", "QV_STRUMENTO_ESPORTA", {QStringLiteral("xls1"), QStringLiteral("%1.xlsx"), a}},
            {"analysis_stampa_bilancio", "QV_STRUMENTO_BILANCIO", {QStringLiteral("%1.pdf"), a}},
            {"certificates_documents_mostra_attestato", "QV_STRUMENTO_ATTESTATO",
             {QStringLiteral("--archivi"), a, QStringLiteral("--schermata"), QStringLiteral("%1.png")}},
            {"analysis_ui_mostra_protocollo", "QV_STRUMENTO_PROTOCOLLO",
             {QStringLiteral("itaca"), QStringLiteral("--archivi"), a, QStringLiteral("--schermata"), QStringLiteral("%1.png")}},
        };
    }
    // The five tools that calculate and export a document.
    static std::vector<Strumento> CinqueStrumenti()
    {
        std::vector<Strumento> cinque = Strumenti();
        cinque.resize(5);
        return cinque;
    }
    // The tool on `documento`, with its temporary files in a folder of the test's, which must be
    // empty again when it has ended.
    // `archiviDa` in place of the archives of the suite, `ambiente` added to the tool's environment.
    static EsecuzioneStrumento Esegui(const Strumento &s, const QString &documento, std::map<QString, QString> ambiente = {},
                                      const QString &archiviDa = {})
    {
        QTemporaryDir temporanei;
        QStringList argomenti{documento};
        for (const QString &x : s.argomenti)
            argomenti << (x.contains(QLatin1String("%1")) ? x.arg(file(QLatin1String(s.nome)))
                          : x == archivi() && !archiviDa.isEmpty() ? archiviDa
                                                                   : x);
        ambiente[QStringLiteral("TMPDIR")] = temporanei.path();
        EsecuzioneStrumento e = EseguiStrumento(qEnvironmentVariable(s.variabile), argomenti, ambiente);
        const QStringList rimasti = QDir(temporanei.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        EXPECT_TRUE(rimasti.isEmpty()) << s.nome << " left " << rimasti.join(QLatin1Char(' ')).toStdString();
        return e;
    }

    // The tool run with its temporary files on a file system of `byte` bytes of its own (mounted in
    // a namespace of the test's: nothing of the machine's is touched). Empty where this machine
    // lets the test mount none. "RIMASTO" on standard error names what the tool left there.
    static std::optional<EsecuzioneStrumento> SuDiscoPiccolo(qint64 byte, const Strumento &s, const QString &documento)
    {
        static const bool possibile = QProcess::execute(QStringLiteral("unshare"), {QStringLiteral("-rm"), QStringLiteral("true")}) == 0;
        if (!possibile)
            return std::nullopt;
        QTemporaryDir punto;
        const QString script = QStringLiteral(
            "mount -t tmpfs -o size=\"$1\" tmpfs \"$2\" || exit 99; d=\"$2\"; shift 2; TMPDIR=\"$d\" \"$@\"; c=$?; "
            "r=$(ls -A \"$d\"); [ -z \"$r\" ] || echo \"RIMASTO: $r\" >&2; exit $c");
        QStringList argomenti{QStringLiteral("-rm"), QStringLiteral("sh"), QStringLiteral("-c"), script, QStringLiteral("sh"),
                              QString::number(byte), punto.path(), qEnvironmentVariable(s.variabile), documento};
        for (const QString &x : s.argomenti)
            argomenti << (x.contains(QLatin1String("%1")) ? x.arg(file(QLatin1String(s.nome))) : x);
        EsecuzioneStrumento e = EseguiStrumento(QStringLiteral("unshare"), argomenti);
        if (e.codice == 99)
            return std::nullopt;
        return e;
    }
    // The size of the sample's database once unpacked.
    static qint64 DimensioneDatabase()
    {
        qint64 n = 0;
        for (const zipfile::EntryInfo &e : zipfile::listEntries(esempio()))
            n += e.size;
        return n;
    }

    static inline std::unique_ptr<QTemporaryDir> cartella_;
};

TEST_F(StrumentiDocumento, AskedHowTheyAreUsedTheToolsSayItAndEndWell)
{
    std::vector<Strumento> tutti = Strumenti();
    // and the other tools with arguments of their own
    tutti.push_back({"project_crea_archivi", "QV_STRUMENTO_ARCHIVI", {}});
    tutti.push_back({"project_crea_esempio", "QV_STRUMENTO_ESEMPIO", {}});
    tutti.push_back({"analysis_ui_schermata_interventi", "QV_STRUMENTO_INTERVENTI", {}});
    for (const Strumento &s : tutti) {
        SCOPED_TRACE(s.nome);
        for (const char *chiesta : {"--help", "-h"}) {
            const EsecuzioneStrumento e = EseguiStrumento(qEnvironmentVariable(s.variabile), {QLatin1String(chiesta)});
            EXPECT_TRUE(e.normale);
            EXPECT_EQ(e.codice, 0) << e.errori.toStdString();
            EXPECT_TRUE(e.uscita.startsWith(QStringLiteral("uso: "))) << e.uscita.toStdString();
            EXPECT_TRUE(e.uscita.contains(QStringLiteral(" <"))) << e.uscita.toStdString();
            EXPECT_TRUE(e.errori.isEmpty()) << e.errori.toStdString();
        }
        // wrong arguments: the usage on standard error, and the code of wrong arguments
        const EsecuzioneStrumento e = EseguiStrumento(qEnvironmentVariable(s.variabile), {});
        EXPECT_EQ(e.codice, 2);
        EXPECT_TRUE(e.errori.startsWith(QStringLiteral("uso: "))) << e.errori.toStdString();
    }
}

// A document whose database refuses the writes of the calculation: the refusal said as the
// document's database's, a non-zero code, no signal, no temporary folder left.
TEST_F(StrumentiDocumento, ADatabaseThatRefusesTheWritesEndsEveryToolWithItsMessage)
{
    for (const Strumento &s : Strumenti()) {
        SCOPED_TRACE(s.nome);
        const EsecuzioneStrumento e = Esegui(s, esempio(), {{QStringLiteral("QV_DB_WRITE_REFUSAL"), QStringLiteral("1")}});
        EXPECT_TRUE(e.normale) << e.errori.toStdString();
        EXPECT_NE(e.codice, 0);
        EXPECT_TRUE(e.errori.contains(QStringLiteral("Il database del documento ha rifiutato la modifica: una sua regola "
                                                     "interna (trigger o vincolo) non la ammette")))
            << e.errori.toStdString();
        EXPECT_FALSE(e.errori.contains(QStringLiteral("terminate"))) << e.errori.toStdString();
    }
}

// A document carrying code or definitions of its own: the object is removed from the work copy
// before anything runs, and named; every tool then gives what it gives for the sample itself,
// ends by itself, leaves nothing, and the document file is as it was.
TEST_F(StrumentiDocumento, ADocumentsOwnTriggersViewsAndIndexesNeverRun)
{
    const std::map<QString, QString> limite{{QStringLiteral("QV_DB_STATEMENT_LIMIT_MS"), QStringLiteral("3000")}};
    for (const Strumento &s : CinqueStrumenti()) {
        SCOPED_TRACE(s.nome);
        // the sample lacks data of the certificates: some tools refuse it, and so the copies
        const EsecuzioneStrumento pulito = Esegui(s, esempio(), limite);
        ASSERT_TRUE(pulito.normale);
        if (s.nome == std::string_view("calc_engine_calcola_pratica"))
            ASSERT_TRUE(pulito.uscita.contains(QStringLiteral("103.62 kWh/m²"))) << pulito.uscita.toStdString();
        for (const auto &[nome, sql] : Ostili()) {
            SCOPED_TRACE(nome.toStdString());
            QFile documento(file(nome));
            ASSERT_TRUE(documento.open(QIODevice::ReadOnly));
            const QByteArray prima = documento.readAll();
            documento.close();
            const EsecuzioneStrumento e = Esegui(s, file(nome), limite);
            EXPECT_TRUE(e.normale) << e.errori.toStdString();
            EXPECT_EQ(e.codice, pulito.codice) << e.errori.toStdString();
            // the notice on the channel of the tool's messages, and otherwise the same
            static const QRegularExpression avviso(
                QStringLiteral("[^\n]*Il documento [^\n]* conteneva oggetti [\\s\\S]*?finché non viene salvato\\.?\n"));
            const QString tutto = e.uscita + e.errori;
            const QString oggetto = sql.section(QLatin1Char(' '), 2, 2);  // the name after CREATE <kind>
            const QRegularExpressionMatch m = avviso.match(tutto);
            ASSERT_TRUE(m.hasMatch()) << tutto.toStdString();
            EXPECT_TRUE(m.captured().contains(QStringLiteral("\"%1\"").arg(oggetto))) << m.captured().toStdString();
            EXPECT_EQ(QString(e.uscita).remove(avviso), pulito.uscita);
            ASSERT_TRUE(documento.open(QIODevice::ReadOnly));
            EXPECT_EQ(documento.readAll(), prima);
        }
    }
}

// The shared archives in a folder no one may write (a read-only mount where the test may make one,
// otherwise files without write permission): every tool gives what it gives with archives it could
// write, and nothing is made beside them, there or in the suite's own archives.
TEST_F(StrumentiDocumento, ArchivesOnAReadOnlyDiskServeEveryTool)
{
    const auto contenuto = [](const QString &cartella) {
        QStringList nomi;
        QDirIterator it(cartella, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            nomi << it.next();
        nomi.sort();
        return nomi;
    };
    QTemporaryDir dir;
    const QString copia = dir.filePath(QStringLiteral("copia")), sola = dir.filePath(QStringLiteral("sola"));
    ASSERT_EQ(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-r"), archivi(), copia}), 0);
    QDir().mkpath(sola);
    const bool montato = QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"),
                                                                  QStringLiteral("mount --bind \"$0\" \"$1\" 2>/dev/null && "
                                                                                 "mount -o remount,ro,bind \"$1\" 2>/dev/null")
                                                                      , copia, sola}) == 0;
    // given back to the temporary folder whatever the test finds
    const std::unique_ptr<void, std::function<void(void *)>> rimonta(&dir, [&](void *) {
        if (montato)
            QProcess::execute(QStringLiteral("umount"), {sola});
        else
            QProcess::execute(QStringLiteral("chmod"), {QStringLiteral("-R"), QStringLiteral("u+w"), dir.path()});
    });
    if (!montato) {
        QProcess::execute(QStringLiteral("umount"), {sola});
        if (getuid() == 0)
            GTEST_SKIP() << "no read-only mount here, and files without write permission bind no root";
        QDir().rmdir(sola);
        ASSERT_TRUE(QDir().rename(copia, sola));
        ASSERT_EQ(QProcess::execute(QStringLiteral("chmod"), {QStringLiteral("-R"), QStringLiteral("a-w"), sola}), 0);
    }
    const QStringList primaSola = contenuto(sola), primaSuite = contenuto(archivi());
    for (const Strumento &s : CinqueStrumenti()) {
        SCOPED_TRACE(s.nome);
        const EsecuzioneStrumento scrivibili = Esegui(s, esempio());
        const EsecuzioneStrumento e = Esegui(s, esempio(), {}, sola);
        EXPECT_TRUE(e.normale) << e.errori.toStdString();
        EXPECT_EQ(e.codice, scrivibili.codice) << e.errori.toStdString();
        EXPECT_EQ(e.errori, scrivibili.errori);
        EXPECT_EQ(e.uscita, scrivibili.uscita);
        EXPECT_EQ(contenuto(sola), primaSola);
        EXPECT_EQ(contenuto(archivi()), primaSuite);
    }
}

// Archives that are not a database, or not there: the calculation says so naming their folder,
// never sending the user to the municipality of the project.
TEST_F(StrumentiDocumento, ArchivesThatCannotBeReadAreNamedWithTheirFolder)
{
    QTemporaryDir dir;
    const QString rotti = dir.filePath(QStringLiteral("rotti")), assenti = dir.filePath(QStringLiteral("assenti"));
    QDir().mkpath(rotti + QStringLiteral("/ARCHIVI2015"));
    QFile f(rotti + QStringLiteral("/ARCHIVI2015/TABELLE.DB"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(8192, 'x'));
    f.close();
    const struct {
        QString radice, atteso;
    } casi[] = {
        {rotti, QStringLiteral("gli archivi condivisi della cartella \"%1\" non possono essere letti (")
                    .arg(QDir::toNativeSeparators(rotti + QStringLiteral("/ARCHIVI2015")))},
        {assenti, QStringLiteral("gli archivi condivisi non si trovano nella cartella \"%1\"")
                      .arg(QDir::toNativeSeparators(assenti + QStringLiteral("/ARCHIVI2015")))},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.radice.toStdString());
        const EsecuzioneStrumento e = Esegui(Strumenti()[0], esempio(), {}, c.radice);
        EXPECT_TRUE(e.normale);
        EXPECT_NE(e.codice, 0);
        EXPECT_TRUE(e.errori.contains(QStringLiteral("Impossibile eseguire i calcoli: ") + c.atteso)) << e.errori.toStdString();
        EXPECT_FALSE(e.errori.contains(QStringLiteral("Dati dell'opera"))) << e.errori.toStdString();
    }
}

// The temporary folder on a disk that fills up while the calculation writes: the disk is said
// full, and the tools end as for any refusal, leaving nothing on it.
TEST_F(StrumentiDocumento, ATemporaryDiskThatFillsUpEndsTheToolsWithItsMessage)
{
    const std::vector<Strumento> tutti = Strumenti();
    for (const Strumento &s : {tutti[0], tutti[2]}) {
        SCOPED_TRACE(s.nome);
        // room for the unpacked database and a little more: not for the log of the calculation
        const std::optional<EsecuzioneStrumento> e = SuDiscoPiccolo(DimensioneDatabase() + (64 << 10), s, esempio());
        if (!e)
            GTEST_SKIP() << "no small file system can be mounted here";
        EXPECT_TRUE(e->normale) << e->errori.toStdString();
        EXPECT_EQ(e->codice, 1) << e->errori.toStdString();
        EXPECT_TRUE(e->errori.contains(QStringLiteral("Spazio su disco esaurito nella cartella"))) << e->errori.toStdString();
        EXPECT_FALSE(e->errori.contains(QStringLiteral("RIMASTO"))) << e->errori.toStdString();
        EXPECT_TRUE(e->uscita.isEmpty() || !e->uscita.contains(QStringLiteral("EPgl"))) << e->uscita.toStdString();
    }
}

// The messages that misled, each with what it says now. A case that needs a small file system
// of its own is left out where none can be mounted (it is named on the output).
TEST_F(StrumentiDocumento, MessagesThatMisledSayNowWhatHappened)
{
    const auto esatto = [](const QString &t) { return QRegularExpression::escape(t); };
    const Strumento calcolo = Strumenti()[0];
    QTemporaryDir dir;
    struct Caso {
        QString caso;
        std::function<std::optional<QString>()> messaggio;
        QString atteso;  // a regular expression the message begins with
    };
    std::vector<Caso> casi = {
        // "servono 1 MB, ne sono liberi 1 MB": a shortfall of 200 KB hidden by the rounding
        {QStringLiteral("spazio che manca"),
         [&]() -> std::optional<QString> {
             QDir(dir.path()).mkpath(QStringLiteral("dentro"));
             QFile f(dir.filePath(QStringLiteral("dentro/TABELLE.DB")));
             f.open(QIODevice::WriteOnly);
             f.write(QByteArray(1 << 20, 'x'));
             f.close();
             zipfile::zipFolder(dir.filePath(QStringLiteral("dentro")), dir.filePath(QStringLiteral("a.QVN")));
             zipfile::ExtractLimits limiti;
             limiti.freeSpace = [](const QString &) { return qint64(1 << 20) - 200 * 1024; };
             try {
                 zipfile::extractAll(dir.filePath(QStringLiteral("a.QVN")), dir.filePath(QStringLiteral("fuori")), {}, limiti);
             } catch (const zipfile::Error &e) {
                 return e.message();
             }
             return QString();
         },
         esatto(QStringLiteral("Spazio insufficiente su disco per estrarre l'archivio in \"%1\": servono 1,0 MB, ne sono "
                               "liberi 824 KB (mancano 200 KB). Liberare spazio su quel disco e riprovare")
                    .arg(QDir::toNativeSeparators(dir.filePath(QStringLiteral("fuori")))))
             + QStringLiteral("$")},
        // "non è un database valido o è danneggiato" when the unpacking ran out of space
        {QStringLiteral("disco pieno all'apertura"),
         [&]() -> std::optional<QString> {
             const auto e = SuDiscoPiccolo(DimensioneDatabase() + (8 << 10), calcolo, esempio());
             if (!e)
                 return std::nullopt;
             return e->errori;
         },
         esatto(QStringLiteral("Impossibile aprire il documento %1\r\nSpazio su disco esaurito nella cartella \"")
                    .arg(QDir::toNativeSeparators(esempio())))
             + QStringLiteral("[^\"]*/1") + esatto(QStringLiteral("\": impossibile scrivere nel database. Liberare spazio su "
                                                                 "quel disco e ripetere l'operazione\n"))},
        // "Violazione di chiave ... indice univoco" for a trigger's error
        {QStringLiteral("regola del database"),
         [&]() -> std::optional<QString> {
             return Esegui(calcolo, esempio(), {{QStringLiteral("QV_DB_WRITE_REFUSAL"), QStringLiteral("1")}}).errori;
         },
         QStringLiteral("(QV_DB_WRITE_REFUSAL: [^\n]*\n)?")
             + esatto(QStringLiteral("Il database del documento ha rifiutato la modifica: una sua regola interna (trigger o "
                                     "vincolo) non la ammette. La modifica non è stata registrata\nDettaglio tecnico: modifica "
                                     "rifiutata da una regola del database\n"))},
        // 'Valore "nan" non valido per il campo "MESE3_2021" (BCD) della tabella "VERIFICA_..."'
        {QStringLiteral("valore infinito"),
         [&]() -> std::optional<QString> {
             const EsecuzioneStrumento e = Esegui(calcolo, file(QStringLiteral("Infinito.QVN")));
             EXPECT_EQ(e.codice, 3);
             return e.errori;
         },
         // the real building's value, by its label and its zone, before any pass runs
         esatto(QStringLiteral("Impossibile eseguire i calcoli: il documento contiene valori che non sono numeri in campi "
                               "numerici, o né sì né no in campi sì/no (un documento modificato fuori dal programma o di "
                               "una versione precedente). "
                               "Inserire il valore corretto in:\n- zona \"Abitazione\", \"Temperatura interna\" (pagina "
                               "della zona): \"inf\" non è un numero finito\n"))
             + QStringLiteral("$")},
    };
    // "Il database della cartella \".../1\" non esiste": a folder of the tool's own, for a document not there
    const QString mancante = file(QStringLiteral("Manca.QVN"));
    for (const Strumento &s : Strumenti())
        casi.push_back({QStringLiteral("documento mancante, ") + QLatin1String(s.nome),
                        [=]() -> std::optional<QString> {
                            const EsecuzioneStrumento e = Esegui(s, mancante);
                            EXPECT_EQ(e.codice, 1);
                            return e.errori;
                        },
                        esatto(QStringLiteral("Impossibile aprire il documento %1\r\nIl file non esiste\n")
                                   .arg(QDir::toNativeSeparators(mancante)))
                            + QStringLiteral("$")});
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.caso.toStdString());
        const std::optional<QString> messaggio = c.messaggio();
        if (!messaggio) {
            std::printf("caso lasciato: %s (nessun piccolo file system qui)\n", c.caso.toUtf8().constData());
            continue;
        }
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^") + c.atteso).match(*messaggio).hasMatch())
            << messaggio->toStdString();
        for (const char *interno : {"VERIFICA_", "MESE", "della tabella", "Violazione di chiave", "non è un database valido"})
            EXPECT_FALSE(messaggio->contains(QLatin1String(interno))) << messaggio->toStdString();
    }
}

} // namespace
