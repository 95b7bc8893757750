// A folder database copied into another folder: one state of it while another program writes it,
// nothing of the origin written, and whole or not at all on a disk that fills up.

#include "platform/db/copia_database.h"
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/db/table.h"
#include "support/altro_programma.h"
#include "support/disco_pieno.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

namespace {

const QString kTabella = QStringLiteral("ALTRO_PROGRAMMA");  // the other program's table
const QString kTesto = QStringLiteral("riga dell'altro programma");

// What a copy holds, read with SQLite alone.
struct Copia {
    std::string integrita;
    qint64 righe = -1, chiaveMassima = -1, testiDiversi = -1;
};

Copia LeggiCopia(const QString &cartella)
{
    Copia c;
    sqlite3 *d = nullptr;
    const QByteArray file = QDir(cartella).filePath(db::Database::kFileName).toUtf8();
    if (sqlite3_open_v2(file.constData(), &d, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        const auto uno = [d](const char *sql) {
            sqlite3_stmt *st = nullptr;
            QString valore;
            if (sqlite3_prepare_v2(d, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
                valore = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
            sqlite3_finalize(st);
            return valore;
        };
        c.integrita = uno("PRAGMA integrity_check").toStdString();
        c.righe = uno("SELECT count(*) FROM ALTRO_PROGRAMMA").toLongLong();
        c.chiaveMassima = uno("SELECT coalesce(max(IDUNICO), 0) FROM ALTRO_PROGRAMMA").toLongLong();
        c.testiDiversi = uno("SELECT count(*) FROM ALTRO_PROGRAMMA WHERE TESTO <> 'riga dell''altro programma'").toLongLong();
    }
    sqlite3_close_v2(d);
    return c;
}

// Every file of a folder with its bytes.
QMap<QString, QByteArray> File(const QString &cartella)
{
    QMap<QString, QByteArray> out;
    for (const QString &nome : QDir(cartella).entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        QFile f(QDir(cartella).filePath(nome));
        out[nome] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<illeggibile>");
    }
    return out;
}

class CopiaDatabaseTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(radice.isValid()); }

    QString percorso(const QString &nome) const { return QDir(radice.path()).filePath(nome); }

    // A database of `righe` rows of the other program's table, closed, its log in its file.
    QString Origine(const QString &nome, int righe)
    {
        const QString cartella = percorso(nome);
        const db::DatabasePtr d = db::Database::openFolder(cartella, db::Database::Mode::Create);
        d->createTable(kTabella, {db::fField(QStringLiteral("IDUNICO"), db::FieldType::AutoInc), db::fString(QStringLiteral("TESTO"), 40)});
        db::Table t(d, kTabella);
        t.open();
        db::Database::Transaction tr(*d);
        for (int i = 0; i < righe; ++i)
            t.appendRecord({QVariant(), kTesto});
        tr.commit();
        return cartella;
    }

    QTemporaryDir radice;
};

// The other program appends rows five at a time, each five in a transaction with its flush, which
// writes its log into the file while the copies are taken: every copy is whole and holds the rows
// of one of its commits, never half of one, nor a file from one moment with a log of another.
TEST_F(CopiaDatabaseTest, ACopyTakenWhileAnotherProgramWritesIsOneStateOfIt)
{
    const QString origine = percorso(QStringLiteral("origine"));
    QDir().mkpath(origine);
    db::Database::openFolder(origine, db::Database::Mode::Create).reset();
    AltroProgramma altro;
    ASSERT_EQ(altro.chiedi(QStringLiteral("apri ") + origine), "ok");
    ASSERT_EQ(altro.chiedi(QStringLiteral("scrivi 5")), "ok");
    ASSERT_EQ(altro.chiedi(QStringLiteral("scrivi-fino-a-basta")), "ok");
    const db::DatabasePtr lettore = db::Database::openFolder(origine);  // to see the writer go on

    qint64 prima = 0;
    for (int i = 0; i < 60; ++i) {
        // the writer has committed since the last copy
        const QDeadlineTimer limite(60000);
        while (lettore->rowCount(kTabella) <= prima && !limite.hasExpired())
            QThread::msleep(1);
        const QString copia = percorso(QStringLiteral("copia%1").arg(i));
        ASSERT_NO_THROW(db::CopiaDatabaseDiCartella(origine, copia));
        const Copia c = LeggiCopia(copia);
        SCOPED_TRACE(i);
        EXPECT_EQ(c.integrita, "ok");
        EXPECT_GT(c.righe, prima) << "the copy holds what the writer had committed before it";
        EXPECT_EQ(c.righe % 5, 0) << "half a transaction";
        EXPECT_EQ(c.chiaveMassima, c.righe) << "rows missing between the first and the last";
        EXPECT_EQ(c.testiDiversi, 0);
        prima = std::max(prima, c.righe);
    }
    altro.manda(QStringLiteral("basta"));
    const std::string fine = altro.risposta();
    ASSERT_EQ(fine.rfind("ok ", 0), 0u) << fine;
    EXPECT_LE(prima, 5 + std::stoll(fine.substr(3)));
}

// A folder of another installation is only read: one that no program has open keeps its files as
// they were (no log left beside them); one whose program stopped short keeps its log, whose rows
// the copy holds, though no program writes them into the file.
TEST_F(CopiaDatabaseTest, TheOriginIsOnlyReadItsLogRowsIncluded)
{
    const QString chiusa = Origine(QStringLiteral("chiusa"), 7);
    const QMap<QString, QByteArray> fileChiusa = File(chiusa);
    ASSERT_EQ(fileChiusa.keys(), QStringList{db::Database::kFileName});
    db::CopiaDatabaseDiCartella(chiusa, percorso(QStringLiteral("copia1")));
    EXPECT_EQ(LeggiCopia(percorso(QStringLiteral("copia1"))).righe, 7);
    EXPECT_EQ(File(chiusa), fileChiusa);

    // rows committed to the log by a program that ended without writing it into the file
    const QString interrotta = Origine(QStringLiteral("interrotta"), 3);
    sqlite3 *altro = nullptr;
    ASSERT_EQ(sqlite3_open(QDir(interrotta).filePath(db::Database::kFileName).toUtf8().constData(), &altro), SQLITE_OK);
    sqlite3_db_config(altro, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    ASSERT_EQ(sqlite3_exec(altro, "INSERT INTO ALTRO_PROGRAMMA (TESTO) VALUES ('riga dell''altro programma'), "
                                  "('riga dell''altro programma')", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(altro);
    const QMap<QString, QByteArray> fileInterrotta = File(interrotta);
    ASSERT_TRUE(fileInterrotta.contains(db::Database::kFileName + QStringLiteral("-wal")));
    db::CopiaDatabaseDiCartella(interrotta, percorso(QStringLiteral("copia2")));
    EXPECT_EQ(QDir(percorso(QStringLiteral("copia2"))).entryList(QDir::Files), QStringList{db::Database::kFileName})
        << "the copy stands alone, its rows in its file";
    const Copia c = LeggiCopia(percorso(QStringLiteral("copia2")));
    EXPECT_EQ(c.integrita, "ok");
    EXPECT_EQ(c.righe, 5);
    const QMap<QString, QByteArray> dopo = File(interrotta);
    for (const QString &nome : {db::Database::kFileName, db::Database::kFileName + QStringLiteral("-wal")})
        EXPECT_EQ(dopo.value(nome), fileInterrotta.value(nome)) << nome.toStdString();
}

// Archives on a disk that cannot be written (a read-only medium), whose log cannot be made there.
TEST_F(CopiaDatabaseTest, AFolderOnAReadOnlyDiskIsCopied)
{
    DiscoPieno disco(DiscoPieno::Guasto::SolaLettura);
    if (!disco.montato())
        GTEST_SKIP() << "no file system of its own can be mounted here";
    QFile file(QDir(Origine(QStringLiteral("origine"), 12)).filePath(db::Database::kFileName));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    disco.prepara(db::Database::kFileName, file.readAll());
    disco.guasta();
    db::CopiaDatabaseDiCartella(disco.cartella(), percorso(QStringLiteral("copia")));
    const Copia c = LeggiCopia(percorso(QStringLiteral("copia")));
    EXPECT_EQ(c.integrita, "ok");
    EXPECT_EQ(c.righe, 12);
    disco.controllaInvariato();
}

// The copy of a folder and that of an open database onto a full disk, into a folder there and into
// one to be made: nothing of the copy stays, and the error names the disk full.
TEST_F(CopiaDatabaseTest, ACopyOntoAFullDiskLeavesTheTargetAsItWasAndSaysWhy)
{
    const QString origine = Origine(QStringLiteral("origine"), 2000);
    for (const bool aperto : {false, true})
        for (const bool nuova : {false, true}) {
            SCOPED_TRACE(std::string(aperto ? "database aperto" : "cartella") + (nuova ? ", cartella nuova" : ""));
            DiscoPieno disco;
            disco.prepara(QStringLiteral("NOTE.TXT"), "quel che c'era");
            disco.guasta();
            const QString cartella = nuova ? disco.file(QStringLiteral("INT1")) : disco.cartella();
            try {
                if (aperto)
                    db::CopiaDatabaseInCartella(*db::Database::openFolder(origine), cartella);
                else
                    db::CopiaDatabaseDiCartella(origine, cartella);
                ADD_FAILURE() << "copied without an error";
            } catch (const db::Error &e) {
                const QString atteso = aperto ? QStringLiteral("Impossibile copiare il database \"%1\" nella cartella \"%2\": ")
                                              : QStringLiteral("Impossibile copiare il database della cartella \"%1\" nella "
                                                               "cartella \"%2\": ");
                EXPECT_TRUE(e.message().startsWith(atteso.arg(origine, cartella) + disco.motivoAtteso())) << e.message().toStdString();
                EXPECT_EQ(e.kind(), db::Error::Kind::Full);
            }
            disco.controllaInvariato();
        }
    EXPECT_EQ(db::Database::openFolder(origine)->rowCount(kTabella), 2000);
}

TEST_F(CopiaDatabaseTest, WhatIsNoDatabaseOrAlreadyHoldsOneIsRefused)
{
    const QString origine = Origine(QStringLiteral("origine"), 1);
    const QString vuota = percorso(QStringLiteral("vuota"));
    const QString estranea = percorso(QStringLiteral("estranea"));
    QDir().mkpath(vuota);
    QDir().mkpath(estranea);
    QFile f(QDir(estranea).filePath(db::Database::kFileName));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(8192, 'x'));
    f.close();
    const QString piena = percorso(QStringLiteral("piena"));
    db::CopiaDatabaseDiCartella(origine, piena);
    const QMap<QString, QByteArray> filePiena = File(piena);

    const struct {
        const char *caso;
        QString da, a;
        db::Error::Kind tipo;
    } casi[] = {
        {"senza database", vuota, percorso(QStringLiteral("a1")), db::Error::Kind::NotFound},
        {"non un database", estranea, percorso(QStringLiteral("a2")), db::Error::Kind::Open},
        {"destinazione con un database", origine, piena, db::Error::Kind::Exists},
        {"su se stessa", origine, origine, db::Error::Kind::Exists},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        try {
            db::CopiaDatabaseDiCartella(c.da, c.a);
            ADD_FAILURE() << "copied";
        } catch (const db::Error &e) {
            EXPECT_EQ(e.kind(), c.tipo) << e.message().toStdString();
        }
    }
    EXPECT_FALSE(QFileInfo::exists(percorso(QStringLiteral("a1"))));
    EXPECT_FALSE(QFileInfo::exists(percorso(QStringLiteral("a2")))) << "the folder made for the copy goes with it";
    EXPECT_EQ(File(piena), filePiena);
    EXPECT_EQ(LeggiCopia(origine).righe, 1);
}

} // namespace
