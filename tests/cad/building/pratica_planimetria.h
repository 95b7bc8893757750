/*
 * Builds a small project on disk for a test and reads back what the code under test writes to it.
 * The constructor creates the archive and project databases inside one temporary folder, opens
 * both, then fills them through the two static helpers, keeping the keys later steps need. A test
 * works on db and dbArchivi directly, and the const readers query the project database afresh at
 * each call, so they show its present rows rather than a copy taken at the start.
 */
#pragma once
// A project made by the main program's own creators, with the shared archives beside it: a
// heated zone and a zone not served by the plant, a plan of the zone in TAVOLE, and archive
// items (walls, floor, window, parapet, box, thermal bridge) the plans of the tests use.

#include "cad/building/righe_planimetria.h"
#include "platform/db/query.h"
#include "project/archives/archivi_condivisi.h"
#include "project/schema/pratica.h"
#include "project/schema/table_layout.h"

#include <QDir>
#include <QTemporaryDir>
#include <map>

namespace prova {

struct PraticaPlanimetria {
    // Declared first so that it is destroyed last: the database pointers below are released before
    // the temporary folder is deleted from disk.
    QTemporaryDir cartella;
    QString lavoro, radice, archivi;
    db::DatabasePtr db, dbArchivi;
    int zona = 0, zonaNonServita = 0, tavola = 0;

    PraticaPlanimetria()
    {
        radice = cartella.filePath(QStringLiteral("radice"));
        QDir().mkpath(radice);
        // The root and its archives must exist before the project tables are created, because
        // CreaTabellePratica takes the root as well. The databases are opened after both creators
        // have run.
        archivi = CreaArchiviCondivisi(radice);
        lavoro = cartella.filePath(QStringLiteral("lavoro"));
        QDir().mkpath(lavoro);
        schema::CreaTabellePratica(lavoro, radice);
        db = db::Database::openFolder(lavoro);
        dbArchivi = db::Database::openFolder(archivi);
        zona = int(inserisci(db, QStringLiteral("EDIFICIO"), {{"PADRE", 0}, {"TIPO", 1}, {"DESCRIZIONEBREVE", "Zona giorno"}}));
        zonaNonServita =
            int(inserisci(db, QStringLiteral("EDIFICIO"), {{"PADRE", 0}, {"TIPO", 9}, {"DESCRIZIONEBREVE", "Autorimessa"}}));
        // The sheet stores the key of the zone, so the zone has to be inserted first. The key
        // returned here also names the drawing file.
        tavola = int(inserisci(db, QStringLiteral("TAVOLE"), {{"IDZONA", zona}, {"ESTENSIONE", "DXF"}}));
        // The wall's key ties the two layers to it: 20 + 280 = 300, the 30 cm of its description
        // in millimetres.
        const qint64 muro = voce(dbArchivi, "STRUTTUREV", "STR.501", "Muratura in laterizio 30 cm", "Parete");
        for (const auto &[codice, spessore] : {std::pair{"MAT.001", 20}, std::pair{"MAT.002", 280}})
            inserisci(dbArchivi, QStringLiteral("STRATISTRUTTUREV"),
                      {{"IDUNICOSTRUTTURA", muro}, {"CODICESTRATO", codice}, {"SPESSORE", spessore}});
        voce(dbArchivi, "STRUTTUREV", "STR.502", "Parapetto in laterizio", "Parapetto");
        voce(dbArchivi, "STRUTTUREV", "STR.503", "Cassonetto coibentato", "Cassonetto");
        voce(dbArchivi, "STRUTTUREV", "STR.504", "Porta in legno", "Porta");
        voce(dbArchivi, "STRUTTUREH", "SOL.501", "Solaio in laterocemento", "");
        voce(dbArchivi, "INFISSI", "INF.501", "Finestra in PVC doppio vetro", "");
        const qint64 ponte = voce(dbArchivi, "PONTITERMICI", "PTR.501", "Ponte termico serramento", "");
        // voce() writes just the columns the archive tables share, so the formula, its variable
        // and the unit are added to the thermal bridge afterwards, by its key.
        db::Query q(dbArchivi, QStringLiteral("UPDATE PONTITERMICI SET FORMULAPTDESC = 'Perimetro', DESCPTVAR1 = 'Lato', "
                                              "UMPTVAR1 = 'm' WHERE IDUNICO = ?1"));
        q.bind(1, ponte);
        q.exec();
    }

    // With tavola equal to 1 this gives "1.dxf" in the project folder, matching the extension
    // stored in the TAVOLE row.
    QString fileDisegno() const { return QDir(lavoro).filePath(QString::number(tavola) + QStringLiteral(".dxf")); }

    // Appends one row and returns its key, read after post() while the table still stands on the
    // new row. A table without IDUNICO answers with IDTAVOLA instead, so the table must have one
    // of the two.
    static qint64 inserisci(const db::DatabasePtr &d, const QString &tabella, std::initializer_list<std::pair<const char *, QVariant>> valori)
    {
        db::Table t(d, tabella);
        t.open();
        t.append();
        for (const auto &[campo, valore] : valori)
            t.field(QLatin1String(campo)).setValue(valore);
        t.post();
        return (t.findField(QStringLiteral("IDUNICO")) ? t.field(QStringLiteral("IDUNICO")) : t.field(QStringLiteral("IDTAVOLA")))
            .asInteger();
    }
    // Adds a top-level archive item and returns its IDUNICO. The description is read as UTF-8, the
    // codes as Latin-1.
    static qint64 voce(const db::DatabasePtr &d, const char *tabella, const char *codice, const char *descrizione,
                       const char *tipologia)
    {
        db::Table t(d, QLatin1String(tabella));
        t.open();
        t.append();
        t.field(QStringLiteral("PADRE")).setInteger(0);
        t.field(QStringLiteral("TIPO")).setInteger(1);
        t.field(QStringLiteral("CODICE")).setString(QLatin1String(codice));
        t.field(QStringLiteral("DESCRIZIONEBREVE")).setString(QString::fromUtf8(descrizione));
        // An empty type skips the field altogether, so tables without a TIPOLOGIA column can be
        // filled too.
        if (*tipologia)
            t.field(QStringLiteral("TIPOLOGIA")).setString(QLatin1String(tipologia));
        t.post();
        return t.field(QStringLiteral("IDUNICO")).asInteger();
    }

    std::vector<cad::RigaPlanimetria> righe() const { return cad::LeggiRighePlanimetria(*db, QStringLiteral("PLANIMETRIE"), tavola); }
    // The rows of a table whose field equals the value, as field -> value maps, by IDUNICO.
    std::vector<std::map<QString, QVariant>> leggi(const QString &tabella, const QString &campo, const QVariant &valore) const
    {
        std::vector<std::map<QString, QVariant>> out;
        // Table and field names are pasted into the SQL text, so they must be plain identifiers;
        // the value is bound. The table also needs an IDUNICO column for the order.
        db::Query q(db, QStringLiteral("SELECT * FROM %1 WHERE %2 = ?1 ORDER BY IDUNICO").arg(tabella, campo));
        q.bind(1, valore);
        for (q.open(); !q.eof(); q.next()) {
            std::map<QString, QVariant> r;
            for (const db::FieldDef &f : q.result().fieldDefs())
                r[f.name] = q.field(f.name).value();
            out.push_back(std::move(r));
        }
        return out;
    }
    // Every row of the table as one text, to compare a table before and after.
    QStringList fotografia(const QString &tabella) const
    {
        QStringList out;
        // Ordering by rowid keeps two snapshots comparable row by row when nothing changed in
        // between.
        db::Query q(db, QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(tabella));
        for (q.open(); !q.eof(); q.next()) {
            QStringList r;
            for (const db::FieldDef &f : q.result().fieldDefs())
                r << q.field(f.name).asString();
            out << r.join(QLatin1Char('|'));
        }
        return out;
    }
};

}  // namespace prova
