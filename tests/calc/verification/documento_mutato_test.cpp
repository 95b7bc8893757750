// Documents that a hostile or broken program may leave: the sample with bytes of its ZIP changed,
// pages of its inner database overwritten, values of its tables at the ends of what the database
// holds (the lowest and highest integers, infinities, texts that are no number, huge texts), its
// keys changed, a table or a field gone, a trigger that refuses writes. Each is opened as the
// program opens it, calculated with its legal checks and released: it is refused or calculated,
// with a message for the user when it stops, and never crashes, hangs or runs into undefined
// behaviour (the sanitizer run stops at the first).

#include "calc/engine/pass/calcolo_pratica.h"
#include "calc/engine/pass/finestra_progetto.h"
#include "calc/verification/controlli_legge.h"
#include "calc/verification/finestra_verifiche.h"
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/os/program_settings.h"
#include "platform/zip/folder_zip.h"
#include "platform/zip/zip_error.h"
#include "project/document/documento.h"
#include "project/document/modifiche_pratica.h"
#include "project/document/pratica.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>

namespace {

using Muta = std::function<void(db::Database &)>;

class DocumentoMutato : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        cartella_ = std::make_unique<QTemporaryDir>();
        precedenti_ = os::programSettings();
        os::ProgramSettings s = precedenti_;
        s.TempPath = cartella_->filePath(QStringLiteral("temp"));
        s.SystemPath2015 = qEnvironmentVariable("QV_RADICE_ARCHIVI");
        QDir().mkpath(s.TempPath);
        os::setProgramSettings(s);
        // the sample's database, unpacked once: every mutation starts from a copy of it
        QString lavoro;
        ASSERT_TRUE(ApriPratica(Esempio(), false, lavoro)) << "sample not opened";
        QDir().mkpath(Percorso("originale"));
        ASSERT_TRUE(QFile::copy(QDir(lavoro).filePath(db::Database::kFileName),
                                QDir(Percorso("originale")).filePath(db::Database::kFileName)));
        QDir(lavoro).removeRecursively();
    }
    static void TearDownTestSuite()
    {
        os::setProgramSettings(precedenti_);
        cartella_.reset();
    }

    static QString Esempio() { return qEnvironmentVariable("QV_DATA") + QStringLiteral("/esempio/Esempio.QVN"); }
    static QString Percorso(const QString &relativo) { return cartella_->filePath(relativo); }

    // The sample with its database changed by `muta` (through SQLite, as another program would).
    static QString Documento(const QString &nome, const Muta &muta)
    {
        const QString cartella = Percorso(QStringLiteral("mutati/") + nome);
        QDir().mkpath(cartella);
        QFile::copy(QDir(Percorso("originale")).filePath(db::Database::kFileName), QDir(cartella).filePath(db::Database::kFileName));
        {
            const db::DatabasePtr d = db::Database::openFolder(cartella);
            muta(*d);
            d->checkpoint();
        }
        return Impacchetta(cartella, nome);
    }
    // The sample's database with bytes of its file replaced by noise from `inizio`.
    static QString DocumentoConPagine(const QString &nome, qint64 inizio, int quanti, quint32 seme)
    {
        const QString cartella = Percorso(QStringLiteral("mutati/") + nome);
        QDir().mkpath(cartella);
        const QString file = QDir(cartella).filePath(db::Database::kFileName);
        QFile::copy(QDir(Percorso("originale")).filePath(db::Database::kFileName), file);
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(inizio);
        f.write(Rumore(quanti, seme));
        f.close();
        return Impacchetta(cartella, nome);
    }
    static QString Impacchetta(const QString &cartella, const QString &nome)
    {
        const QString documento = Percorso(nome + QStringLiteral(".QVN"));
        QFile::remove(documento);
        zipfile::zipFolder(cartella, documento, {zipfile::workFolderLeftovers(cartella), {}});
        return documento;
    }
    static QByteArray Rumore(int quanti, quint32 seme)
    {
        QRandomGenerator caso(seme);
        QByteArray dati(quanti, Qt::Uninitialized);
        for (char &c : dati)
            c = char(caso.bounded(256));
        return dati;
    }

    // Opened, calculated and checked as the program does, then released: how it ended. A
    // failure must come with a message for the user.
    static QString Prova(const QString &documento)
    {
        Pratica pratica(QStringLiteral("PraticaMutata"));
        struct Fine {
            Pratica &p;
            ~Fine() { p.Rilascia(); }
        } fine{pratica};
        try {
            QString cartella;
            if (const EsitoPratica esito = ApriPratica(documento, false, cartella); !esito) {
                EXPECT_TRUE(esito.messaggio.startsWith(QStringLiteral("Impossibile aprire il documento "))) << esito.messaggio.toStdString();
                return QStringLiteral("rifiutato");
            }
            pratica.cArchivioPath = cartella;
            pratica.ApriTabelleArchivio();
            pratica.ApriTutto();
            FinestraSenzaVideo finestra;
            if (const EsitoCalcoloPratica esito = EseguiCalcoloPratica(pratica, finestra); !esito) {
                EXPECT_FALSE(esito.messaggio.isEmpty());
                return QStringLiteral("non calcolato");
            }
            FinestraVerificheSenzaVideo verifiche;
            EseguiVerificheLegge(pratica, verifiche, true, false);
            return QStringLiteral("calcolato");
        } catch (const db::Error &e) {
            EXPECT_FALSE(MessaggioErrorePratica(e).trimmed().isEmpty());
            return QStringLiteral("errore del database");
        } catch (const std::exception &e) {
            EXPECT_GT(std::strlen(e.what()), 0u);
            return QStringLiteral("errore: ") + QString::fromUtf8(e.what()).section(QLatin1Char('\n'), 0, 0);
        }
    }

    // The fields of the tables of the sample, by kind: numbers (keys and links apart) and texts.
    static QStringList Campi(db::Database &d, const QString &tabella, bool numeri)
    {
        QStringList campi;
        for (const db::FieldDef &f : d.fieldDefs(tabella)) {
            const QString n = f.name.toUpper();
            const bool chiave = n == QLatin1String("IDUNICO") || n == QLatin1String("PADRE") || n == QLatin1String("ORDINE")
                                || n == QLatin1String("TIPO") || n.startsWith(QLatin1String("ID"));
            const bool numero = f.type == db::FieldType::SmallInt || f.type == db::FieldType::Integer
                                || f.type == db::FieldType::Float || f.type == db::FieldType::BCD
                                || f.type == db::FieldType::Boolean;
            const bool testo = f.type == db::FieldType::String || f.type == db::FieldType::Memo;
            if (numeri ? numero && !chiave : testo)
                campi << QLatin1Char('"') + f.name + QLatin1Char('"');
        }
        return campi;
    }
    // Every field of the kind in the tables given set to `valore` (an SQL expression).
    static Muta Ovunque(const QStringList &tabelle, bool numeri, const QString &valore)
    {
        return [=](db::Database &d) {
            for (const QString &t : tabelle) {
                QStringList assegna;
                for (const QString &c : Campi(d, t, numeri))
                    assegna << c + QStringLiteral(" = ") + valore;
                if (!assegna.isEmpty())
                    d.exec(QStringLiteral("UPDATE \"%1\" SET %2").arg(t, assegna.join(QStringLiteral(", "))));
            }
        };
    }

    static inline std::unique_ptr<QTemporaryDir> cartella_;
    static inline os::ProgramSettings precedenti_;
};

const QStringList kGruppi[] = {
    {QStringLiteral("DATI")},
    {QStringLiteral("EDIFICIO")},
    {QStringLiteral("ELEMENTI"), QStringLiteral("STRUTTUREV"), QStringLiteral("STRUTTUREH"), QStringLiteral("STRATISTRUTTUREV"),
     QStringLiteral("STRATISTRUTTUREH"), QStringLiteral("INFISSI"), QStringLiteral("PONTITERMICI")},
    {QStringLiteral("GENERATORE"), QStringLiteral("IMPIANTIPERZONA"), QStringLiteral("GENERATORIPERZONA")},
};

TEST_F(DocumentoMutato, ValuesAtTheEndsOfWhatTheDatabaseHoldsAreCalculatedOrRefused)
{
    // SQLite keeps no NaN (it stores a null): a text that reads as one stands for it
    const char *valori[] = {"-9223372036854775808", "9223372036854775807", "9e999", "-9e999", "'nan'", "1e308"};
    std::map<QString, int> esiti;
    for (size_t v = 0; v < std::size(valori); ++v)
        for (size_t g = 0; g < std::size(kGruppi); ++g) {
            SCOPED_TRACE((QLatin1String(valori[v]) + QStringLiteral(" in ") + kGruppi[g].join(QLatin1Char(','))).toStdString());
            const QString nome = QStringLiteral("valore_%1_%2").arg(v).arg(g);
            ++esiti[Prova(Documento(nome, Ovunque(kGruppi[g], true, QLatin1String(valori[v]))))];
        }
    for (const auto &[esito, volte] : esiti)
        std::printf("%s: %d\n", esito.toUtf8().constData(), volte);
}

TEST_F(DocumentoMutato, HugeTextsKeysTablesAndTriggersAreCalculatedOrRefused)
{
    const struct {
        const char *nome;
        Muta muta;
    } casi[] = {
        {"testi enormi", Ovunque({QStringLiteral("EDIFICIO"), QStringLiteral("ELEMENTI"), QStringLiteral("GENERATORE")}, false,
                                 QStringLiteral("printf('%.*c', 200000, 'x')"))},
        {"testi non numeri nei numeri", Ovunque(kGruppi[2], true, QStringLiteral("'1,5e400 abc'"))},
        {"chiavi agli estremi",
         [](db::Database &d) {
             d.exec(QStringLiteral("UPDATE EDIFICIO SET PADRE = -9223372036854775808, ORDINE = 9223372036854775807 WHERE TIPO > 1"));
             d.exec(QStringLiteral("UPDATE ELEMENTI SET IDVANO = -9223372036854775808"));
             d.exec(QStringLiteral("UPDATE GENERATORE SET IDIMPIANTO = 9223372036854775807"));
         }},
        {"tipi fuori elenco", [](db::Database &d) { d.exec(QStringLiteral("UPDATE EDIFICIO SET TIPO = -9223372036854775808 WHERE TIPO > 1")); }},
        {"campo tolto", [](db::Database &d) { d.exec(QStringLiteral("ALTER TABLE DATI DROP COLUMN CALCOLIREALTIME")); }},
        {"tabella tolta", [](db::Database &d) { d.exec(QStringLiteral("DROP TABLE GENERATORIPERZONA")); }},
        {"trigger sugli aggiornamenti",
         [](db::Database &d) {
             d.exec(QStringLiteral("CREATE TRIGGER rifiuta BEFORE UPDATE ON EDIFICIO BEGIN SELECT RAISE(ABORT, 'no'); END"));
         }},
        {"trigger sugli inserimenti",
         [](db::Database &d) {
             d.exec(QStringLiteral("CREATE TRIGGER rifiuta BEFORE INSERT ON GENERATORIPERZONA BEGIN SELECT RAISE(FAIL, 'no'); END"));
         }},
        {"trigger che scrive altrove",
         [](db::Database &d) {
             d.exec(QStringLiteral("CREATE TRIGGER altrove AFTER UPDATE ON DATI BEGIN "
                                   "UPDATE EDIFICIO SET TEMPERATURAINTERNA = 9e999; END"));
         }},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        const QString esito = Prova(Documento(QString::fromUtf8(c.nome).replace(QLatin1Char(' '), QLatin1Char('_')), c.muta));
        std::printf("%s: %s\n", c.nome, esito.toUtf8().constData());
    }
}

TEST_F(DocumentoMutato, DamagedArchivesAndDatabasePagesAreRefusedOrRead)
{
    QFile f(Esempio());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray originale = f.readAll();
    std::map<QString, int> esiti;
    QRandomGenerator caso(155);
    for (int i = 0; i < 12; ++i) {
        QByteArray dati = originale;
        const int quanti = 1 + int(caso.bounded(8));
        for (int k = 0; k < quanti; ++k)
            dati[int(caso.bounded(quint32(dati.size())))] = char(caso.bounded(256));
        const QString documento = Percorso(QStringLiteral("zip_%1.QVN").arg(i));
        QFile out(documento);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(dati);
        out.close();
        SCOPED_TRACE(i);
        ++esiti[Prova(documento)];
    }
    // the header of the file, one page of the schema, pages of the rows
    const qint64 pagina = 4096;
    const struct {
        qint64 inizio;
        int quanti;
    } pagine[] = {{16, 84}, {pagina, int(pagina)}, {3 * pagina + 100, 600}, {20 * pagina, int(pagina)}, {60 * pagina, 2 * int(pagina)},
                  {100 * pagina + 8, 200}};
    for (size_t i = 0; i < std::size(pagine); ++i) {
        SCOPED_TRACE(pagine[i].inizio);
        ++esiti[Prova(DocumentoConPagine(QStringLiteral("pagine_%1").arg(i), pagine[i].inizio, pagine[i].quanti, quint32(i + 1)))];
    }
    for (const auto &[esito, volte] : esiti)
        std::printf("%s: %d\n", esito.toUtf8().constData(), volte);
}

} // namespace
