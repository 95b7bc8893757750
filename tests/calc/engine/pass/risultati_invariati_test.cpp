// Every result of the whole calculation, compared to the last digit with the results of a reference
// build: the sample house and the 20-zone project of the benchmarks, each calculated twice in one
// process (the second run finds the statements, definitions and cursor hints the first one left).
// What is compared, read through SQLite connections of this test's own (not the database layer):
//  - every row of every in-memory table of the project (the result tables, the error list, the
//    work tables), every field, numbers as %.17g (which gives back the same double), texts as
//    stored, in rowid order;
//  - every table of the work folder (the elements' and zones' results written there, and the rest)
//    as the SHA-1 of the same text, one line a table: the data stay small.
//
// The expected files (attesi/risultati_*.txt.gz, gzip: `zcat` shows them) are made by this test
// itself: on the build whose results are the reference,
//     QV_RIGENERA_RISULTATI_ATTESI=1 ctest --test-dir build -R calc_engine_tests
// (or build/tests/calc/engine/calc_engine_tests --gtest_filter='RisultatiInvariati*' with QV_DATA
// and QV_TEST_DATA set as CTest sets them) writes them into the source tree instead of comparing;
// commit them with the commit they come from named in the message.

#include "calc/engine/pass/calcolo_pratica.h"
#include "calc/engine/pass/finestra_progetto.h"
#include "platform/db/table.h"
#include "project/document/pratica.h"
#include "support/documento_prova.h"
#include "support/progetto_20_zone.h"
#include "support/servizi_archivi_prova.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <zlib.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

namespace {

// A read-only connection of the test's own; closed at the end of the scope.
struct Connessione {
    sqlite3 *c = nullptr;
    explicit Connessione(const QByteArray &uri)
    {
        if (sqlite3_open_v2(uri.constData(), &c, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK)
            ADD_FAILURE() << "cannot open " << uri.constData() << ": " << sqlite3_errmsg(c);
    }
    ~Connessione() { sqlite3_close_v2(c); }
    Connessione(const Connessione &) = delete;
    Connessione &operator=(const Connessione &) = delete;
};

// One statement's rows, through `riga`.
void Righe(sqlite3 *c, const QString &sql, const std::function<void(sqlite3_stmt *)> &riga)
{
    sqlite3_stmt *s = nullptr;
    const QByteArray testo = sql.toUtf8();
    if (sqlite3_prepare_v2(c, testo.constData(), int(testo.size()), &s, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sqlite3_errmsg(c) << " in " << testo.constData();
        return;
    }
    while (sqlite3_step(s) == SQLITE_ROW)
        riga(s);
    sqlite3_finalize(s);
}

QString Virgolette(const QString &nome) { return QLatin1Char('"') + QString(nome).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"'); }

// A value as text that tells its kind and gives it back exactly; empty for null.
QByteArray Valore(sqlite3_stmt *s, int i)
{
    switch (sqlite3_column_type(s, i)) {
    case SQLITE_INTEGER: return "i" + QByteArray::number(sqlite3_column_int64(s, i));
    case SQLITE_FLOAT: {
        char testo[40];
        std::snprintf(testo, sizeof testo, "%.17g", sqlite3_column_double(s, i));
        return QByteArray("r") + testo;
    }
    case SQLITE_TEXT: {
        QByteArray t(reinterpret_cast<const char *>(sqlite3_column_text(s, i)), sqlite3_column_bytes(s, i));
        return "t" + t.replace('\\', "\\\\").replace('\n', "\\n").replace('\r', "\\r").replace('|', "\\p");
    }
    case SQLITE_BLOB:
        return "b" + QByteArray(static_cast<const char *>(sqlite3_column_blob(s, i)), sqlite3_column_bytes(s, i)).toHex();
    default: return {};
    }
}

// The rows of a table in rowid order, one line each: the rowid, then every field not null as
// NAME=value.
QByteArray RigheTabella(sqlite3 *c, const QString &schemaTabella, int *righe)
{
    QByteArray out;
    *righe = 0;
    Righe(c, QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid").arg(schemaTabella), [&](sqlite3_stmt *s) {
        out += QByteArray::number(sqlite3_column_int64(s, 0));
        for (int i = 1; i < sqlite3_column_count(s); ++i)
            if (const QByteArray v = Valore(s, i); !v.isEmpty())
                out += '|' + QByteArray(sqlite3_column_name(s, i)) + '=' + v;
        out += '\n';
        ++*righe;
    });
    return out;
}

QStringList Tabelle(sqlite3 *c)
{
    QStringList nomi;
    Righe(c, QStringLiteral("SELECT name FROM main.sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
                            "ORDER BY name"),
          [&](sqlite3_stmt *s) { nomi << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 0))); });
    return nomi;
}

// The text compared: the project's in-memory tables whole (their names without the project's
// component), then the work folder's tables as digests.
QByteArray Risultati(const Pratica &pratica)
{
    QByteArray out;
    const QString coda = QLatin1Char('_') + pratica.NomeComponente();
    {
        Connessione memoria("file:/quovara-memory?vfs=memdb");
        for (const QString &t : Tabelle(memoria.c)) {
            if (!t.endsWith(coda))  // another project's
                continue;
            int righe = 0;
            const QByteArray testo = RigheTabella(memoria.c, QStringLiteral("main.") + Virgolette(t), &righe);
            out += "= MEMORY " + t.chopped(coda.size()).toUtf8() + " " + QByteArray::number(righe) + "\n" + testo;
        }
    }
    Connessione cartella(QByteArray("file:") + QDir(pratica.cArchivioPath).filePath(QStringLiteral("TABELLE.DB")).toUtf8());
    for (const QString &t : Tabelle(cartella.c)) {
        int righe = 0;
        const QByteArray testo = RigheTabella(cartella.c, QStringLiteral("main.") + Virgolette(t), &righe);
        out += "= CARTELLA " + t.toUtf8() + " " + QByteArray::number(righe) + " "
            + QCryptographicHash::hash(testo, QCryptographicHash::Sha1).toHex() + "\n";
    }
    return out;
}

QString FileAtteso(const char *nome)
{
    return qEnvironmentVariable("QV_TEST_DATA") + QStringLiteral("/calc/engine/pass/attesi/") + QLatin1String(nome);
}

bool ScriviGzip(const QString &percorso, const QByteArray &testo)
{
    gzFile f = gzopen(QFile::encodeName(percorso).constData(), "wb9");
    if (!f)
        return false;
    const bool scritto = gzwrite(f, testo.constData(), unsigned(testo.size())) == int(testo.size());
    return gzclose(f) == Z_OK && scritto;
}

std::optional<QByteArray> LeggiGzip(const QString &percorso)
{
    gzFile f = gzopen(QFile::encodeName(percorso).constData(), "rb");
    if (!f)
        return std::nullopt;
    QByteArray out;
    char blocco[65536];
    int letti;
    while ((letti = gzread(f, blocco, sizeof blocco)) > 0)
        out.append(blocco, letti);
    const bool fine = letti == 0;
    gzclose(f);
    if (!fine)
        return std::nullopt;
    return out;
}

// Compares with the expected file, naming the first lines that differ (the table, the row and
// its fields). `scrivi`: the file is remade from these results first (so that a reference build
// whose second calculation gave other results than its first fails).
void Confronta(const QByteArray &ottenuto, const char *nome, const char *quando, bool scrivi)
{
    const QString percorso = FileAtteso(nome);
    if (scrivi) {
        QDir().mkpath(QFileInfo(percorso).path());
        ASSERT_TRUE(ScriviGzip(percorso, ottenuto)) << percorso.toStdString();
    }
    const std::optional<QByteArray> letto = LeggiGzip(percorso);
    ASSERT_TRUE(letto) << "cannot read " << percorso.toStdString();
    const QByteArray &atteso = *letto;
    if (atteso == ottenuto)
        return;
    const QList<QByteArray> a = atteso.split('\n'), o = ottenuto.split('\n');
    QByteArray tabella;
    int mostrate = 0;
    for (qsizetype i = 0; i < std::max(a.size(), o.size()) && mostrate < 5; ++i) {
        const QByteArray la = i < a.size() ? a[i] : QByteArray("(none)"), lo = i < o.size() ? o[i] : QByteArray("(none)");
        if (la.startsWith('='))
            tabella = la;
        if (la == lo)
            continue;
        ++mostrate;
        ADD_FAILURE() << nome << ", " << quando << ", table " << tabella.constData() << ", line " << i + 1
                      << "\n expected: " << la.left(2000).constData() << "\n got:      " << lo.left(2000).constData();
    }
    ADD_FAILURE() << nome << ", " << quando << ": the results differ from the expected ones";
}

void CalcolaEConfronta(Pratica &pratica, const char *nome)
{
    FinestraSenzaVideo finestra;
    const bool rifai = qEnvironmentVariableIsSet("QV_RIGENERA_RISULTATI_ATTESI");
    for (int volta = 0; volta < 2; ++volta) {
        const EsitoCalcoloPratica esito = EseguiCalcoloPratica(pratica, finestra);
        ASSERT_TRUE(esito) << esito.messaggio.toStdString();
        Confronta(Risultati(pratica), nome, volta == 0 ? "first calculation" : "second calculation", rifai && volta == 0);
    }
}

class RisultatiInvariati : public ::testing::Test {
protected:
    ServiziArchivi servizi_;  // as the program and the tool calculate
};

TEST_F(RisultatiInvariati, CasaDiEsempio)
{
    const auto esempio = DocumentoEsempio(QStringLiteral("PraticaRisultatiEsempio"));
    CalcolaEConfronta(*esempio->pratica, "risultati_esempio.txt.gz");
}

TEST_F(RisultatiInvariati, Progetto20Zone2000Elementi)
{
    const os::ProgramSettings precedenti = os::programSettings();
    {
        Progetto20Zone progetto(qEnvironmentVariable("QV_DATA"), QStringLiteral("PraticaRisultati20Zone"));
        CalcolaEConfronta(*progetto.pratica, "risultati_20_zone.txt.gz");
        progetto.pratica->Rilascia();
    }
    os::setProgramSettings(precedenti);
}

} // namespace
