/*
 * Prepares the project tables in a temporary folder as part of constructing the fixture, so
 * derived tests find them open without a SetUp call. The base class is built first and supplies
 * dir and db, which the table members use in their initialisers. The helpers append, edit and read
 * rows through those tables and depend on where each cursor stands.
 */
#pragma once
// A work folder with the project tables the routines read (their real layouts), a fresh
// error list in MEMORY, and short ways to edit and read their rows.

#include "common/physics/tabelle_prova.h"
#include "project/schema/dati.h"
#include "project/schema/edificio.h"
#include "project/schema/elementi.h"
#include "project/schema/impianti.h"
#include "project/schema/memoria.h"

#include "platform/db/database.h"

#include <QUuid>
#include <memory>

class ProgettoProva : public TabelleProva {
protected:
    ProgettoProva()
    {
        const QString cartella = dir.path();
        schema::CreaTabellaEDIFICIO(cartella);
        schema::CreaTabellaDATI(cartella, false);
        schema::CreaTabellaELEMENTI(cartella, true);
        schema::CreaTabellaINFISSI(cartella, true);
        schema::CreaTabellaIMPIANTIPERZONA(cartella);
        // MEMORY is shared, so a random suffix keeps the error lists of different fixtures apart.
        nomeErrori = QStringLiteral("ERRORI_") + QUuid::createUuid().toString(QUuid::Id128);
        schema::CreaMemoriaErroriCalcolo(nomeErrori);
        errori = std::make_unique<db::Table>(db::Database::memory(), nomeErrori);
        errori->open();
        // The members were bound to db before this body ran, but they can be opened only now that
        // their tables exist.
        for (db::Table *t : {&edificio, &dati, &elementi, &infissi})
            t->open();
    }
    ~ProgettoProva() override
    {
        // Releases the table object before the table under it is dropped.
        errori.reset();
        db::Database::memory()->dropTableIfExists(nomeErrori);
    }

    // Appends a row to EDIFICIO with the given fields; returns its key.
    qint64 nodo(int tipo, qint64 padre, std::initializer_list<std::pair<const char *, QVariant>> valori = {})
    {
        edificio.append();
        edificio.field(QStringLiteral("TIPO")).setInteger(tipo);
        edificio.field(QStringLiteral("PADRE")).setInteger(padre);
        for (const auto &[campo, v] : valori)
            edificio.field(QLatin1String(campo)).setValue(v);
        edificio.post();
        return edificio.field(QStringLiteral("IDUNICO")).asInteger();
    }

    static void imposta(db::Table &t, std::initializer_list<std::pair<const char *, QVariant>> valori)
    {
        // Edits the current row and never adds one; call first() or locate the row beforehand.
        t.edit();
        for (const auto &[campo, v] : valori)
            t.field(QLatin1String(campo)).setValue(v);
        t.post();
    }

    static double v(db::Table &t, const char *campo) { return t.field(QLatin1String(campo)).asDouble(); }

    QStringList descrizioniErrori()
    {
        QStringList d;
        // Walks the whole list and leaves the cursor at its end.
        for (errori->first(); !errori->eof(); errori->next())
            d << errori->field(QStringLiteral("DESCRIZIONE")).asString();
        return d;
    }

    db::Table edificio{db, QStringLiteral("EDIFICIO")};
    db::Table dati{db, QStringLiteral("DATI")};
    db::Table elementi{db, QStringLiteral("ELEMENTI")};
    db::Table infissi{db, QStringLiteral("INFISSI")};
    QString nomeErrori;
    std::unique_ptr<db::Table> errori;
};
