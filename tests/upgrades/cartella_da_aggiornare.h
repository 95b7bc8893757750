#pragma once
// A new document's work folder for the tests of the steps: rows added to it, brought back to an
// older layout and upgraded as the program does after unpacking, the values read back.

#include "ambiente_aggiornamenti.h"

#include "support/righe_prova.h"
#include "upgrades/chain/passi_comuni.h"
#include "upgrades/chain/versioni_schema.h"

#include "platform/db/table.h"

#include <functional>

class CartellaDaAggiornare : public AmbienteAggiornamenti {
protected:
    void SetUp() override
    {
        AmbienteAggiornamenti::SetUp();
        Ricomincia();
    }
    // A new document's work folder.
    void Ricomincia()
    {
        cartella = NuovaCartella();
        database = db::Database::openFolder(cartella);
    }

    qint64 Riga(const QString &tabella, ValoriProva valori) { return AggiungiRigaProva(database, tabella, valori); }

    // Brought back to the version and upgraded as the program does after unpacking.
    void Aggiorna(const QString &versione, const std::function<void()> &primaDellAggiornamento = {})
    {
        RiportaPraticaAllaVersione(cartella, versione);
        if (primaDellAggiornamento)
            primaDellAggiornamento();
        const EsitoPratica esito = AggiornaCartellaPratica(cartella);
        ASSERT_TRUE(esito) << esito.messaggio.toStdString();
        ASSERT_EQ(LeggiVersionePratica(cartella), QLatin1String(VersioneCorrente));
    }

    // The field of every row (through the filter), in primary order; "<null>" for an empty one.
    QStringList Valori(const QString &tabella, const QString &campo, const QString &filtro = {}, const QString &dove = {})
    {
        return ValoriTabella(dove.isEmpty() ? cartella : dove, tabella, campo, filtro);
    }

    void EliminaImpianti() { EliminaEdificio(QStringLiteral("TIPO=10")); }

    // The EDIFICIO rows the filter lets through.
    void EliminaEdificio(const QString &filtro)
    {
        db::Table t(database, kEdificio);
        t.setFilter(filtro);
        t.setFiltered(true);
        t.open();
        while (!t.isEmpty()) {
            t.first();
            t.remove();
        }
    }

    QString cartella;
    db::DatabasePtr database;
};
