/*
 * Rebuilds the project's check table as an empty one in the in-memory database before each test
 * and drops it afterwards. Tests append rows under the table's own name, and the readers go
 * through a second handle on that name, so reading does not move the project's own cursor. Lookups
 * and order lists are both built on one full read of the table.
 */
#pragma once
// A project with an empty check table, for checks that append their rows to it, and the rows
// read back in table order.

#include "common/table_routines.h"
#include "project/schema/memoria.h"
#include "verifiche_fixture.h"

#include <optional>
#include <vector>

class RigheVerificheTest : public VerificheTest {
protected:
    void SetUp() override
    {
        VerificheTest::SetUp();
        db::Table &t = verifiche();
        // Closed before the drop, since the table is recreated under the same name and must be
        // opened on the new one.
        t.close();
        CancellaTabellaMemoria(t.tableName());
        schema::CreaMemoriaVerificheLegge(t.tableName());
        t.open();
    }
    void TearDown() override
    {
        db::Table &t = verifiche();
        // The name is kept for the drop, and the base class goes last because verifiche() reaches
        // the table through pratica.
        const QString nome = t.tableName();
        t.close();
        CancellaTabellaMemoria(nome);
        VerificheTest::TearDown();
    }
    db::Table &verifiche() { return pratica->DBISAMTableVERIFICHELEGGE; }

    struct Riga {
        int ordine;
        QString tipo, descrizione, unita, esito;
        double calcolato, limite;
        bool visibile, ulim, ulim30, divisori, gglsh;
    };
    // Rows by ORDINE, then in the order appended.
    std::vector<Riga> righe()
    {
        std::vector<Riga> r;
        db::Table t(db::Database::memory(), verifiche().tableName());
        t.open();
        const auto b = [&](const char *f) { return t.field(QLatin1String(f)).asBool(); };
        for (t.first(); !t.eof(); t.next())
            r.push_back({int(t.field(QStringLiteral("ORDINE")).asInteger()), t.field(QStringLiteral("TIPOCALCOLO")).asString(),
                         t.field(QStringLiteral("DESCRIZIONE")).asString(), t.field(QStringLiteral("UNITA")).asString(),
                         t.field(QStringLiteral("ESITO")).asString(), t.field(QStringLiteral("CALCOLATO")).asDouble(),
                         t.field(QStringLiteral("LIMITE")).asDouble(), b("VISIBILE"), b("VERIFICAULIM"),
                         b("VERIFICAULIM30"), b("VERIFICAULIMDIVISORI"), b("VERIFICAGGLSH")});
        return r;
    }
    std::vector<int> ordini()
    {
        std::vector<int> o;
        for (const Riga &r : righe())
            o.push_back(r.ordine);
        return o;
    }
    // The first row of that ORDINE (and TIPOCALCOLO when given); nothing when missing.
    std::optional<Riga> riga(int ordine, const char *tipo = nullptr)
    {
        // The row is copied into the result, as the list it comes from ends with this call.
        for (const Riga &r : righe())
            if (r.ordine == ordine && (!tipo || r.tipo == QLatin1String(tipo)))
                return r;
        return std::nullopt;
    }
    void svuota()
    {
        db::Table t(db::Database::memory(), verifiche().tableName());  // hidden rows too
        t.open();
        // Taking the first row until none is left avoids stepping a cursor across rows being
        // deleted.
        while (!t.isEmpty()) {
            t.first();
            t.remove();
        }
    }
};
