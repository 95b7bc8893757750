/*
 * Builds a throwaway fixture on disk: two folders under one temporary root, each given its
 * structure and window tables and opened as its own database. The constructor makes the folders,
 * then the tables, then opens the databases and inserts two archive rows through struttura. Tests
 * add further rows with struttura and infisso and read the SELEZIONATO marks back with marche.
 */
#pragma once
// A project work folder and the shared archives with their item tables, for the structure choice.

#include "cad/building/scelta_struttura.h"
#include "platform/db/query.h"
#include "project/schema/elementi.h"

#include <QDir>
#include <QTemporaryDir>

namespace prova {

using cad::CartellaArchiviStrutture;

struct ArchiviProva {
    // Declared first so that it is destroyed last: the database handles are let go before the
    // folder that holds their files is removed.
    QTemporaryDir cartella;
    QString progetto, archivi;
    db::DatabasePtr dbProgetto, dbArchivi;

    ArchiviProva()
    {
        progetto = cartella.filePath(QStringLiteral("pratica"));
        archivi = CartellaArchiviStrutture(cartella.filePath(QStringLiteral("radice")));
        for (const QString &d : {progetto, archivi}) {
            QDir().mkpath(d);
            schema::CreaTabellaSTRUTTURE(d, true, true);
            schema::CreaTabellaINFISSI(d, true);
        }
        dbProgetto = db::Database::openFolder(progetto);
        dbArchivi = db::Database::openFolder(archivi);
        struttura(dbArchivi, 0, 0, QString(), QStringLiteral("Parapetti"), 5);
        struttura(dbArchivi, 1, 1, QStringLiteral("STR.010"), QStringLiteral("Muretto in laterizio"), 3);
    }
    void struttura(const db::DatabasePtr &d, int padre, int tipo, const QString &codice, const QString &descrizione,
                   int selezionato, const QString &tipologia = QStringLiteral("Parapetto"))
    {
        db::Query q(d, QStringLiteral("INSERT INTO STRUTTUREV (PADRE, TIPO, CODICE, DESCRIZIONEBREVE, SELEZIONATO, TIPOLOGIA) "
                                      "VALUES (?, ?, ?, ?, ?, ?)"));
        // Binding goes by position, so the order of these calls is free; 6 is the last column,
        // TIPOLOGIA.
        q.bind(6, tipologia);
        q.bind(1, padre);
        q.bind(2, tipo);
        q.bind(3, codice);
        q.bind(4, descrizione);
        q.bind(5, selezionato);
        q.exec();
    }
    void infisso(const QString &muretto, const QString &cassonetto, const QString &ponte)
    {
        db::Query q(dbProgetto,
                    QStringLiteral("INSERT INTO INFISSI (PADRE, TIPO, CODICE, DESCRIZIONEBREVE, CODICEMURETTO, CONSIDERAMURETTO, "
                                   "MURETTOALTEZZA, CODICECASSONETTO, CONSIDERACASSONETTO, CASSONETTOALTEZZA, CODICEPONTETERMICO, "
                                   "CONSIDERAPONTETERMICO, SELEZIONATO) VALUES (0, 1, 'INF.001', 'Finestra PVC', ?, 1, 900, ?, 1, 250, ?, 1, 7)"));
        q.bind(1, muretto);
        q.bind(2, cassonetto);
        q.bind(3, ponte);
        q.exec();
    }
    QList<int> marche(const db::DatabasePtr &d, const QString &tabella)
    {
        QList<int> m;
        // A table name cannot be a bound parameter, so it is put into the text. IDUNICO fixes the
        // order of the marks, and a table without rows gives an empty list.
        db::Query q(d, QStringLiteral("SELECT SELEZIONATO FROM %1 ORDER BY IDUNICO").arg(tabella));
        for (q.open(); !q.eof(); q.next())
            m << int(q.field(QStringLiteral("SELEZIONATO")).asInteger());
        return m;
    }
};


}  // namespace prova
