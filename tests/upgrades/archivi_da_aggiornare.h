#pragma once
// New shared archives for the tests of the archive steps: rows added, the layout brought back
// to an older version, a step run on them, the values read back.

#include "ambiente_aggiornamenti.h"

#include "support/righe_prova.h"

#include "platform/db/table.h"

class ArchiviDaAggiornare : public AmbienteAggiornamenti {
protected:
    void SetUp() override
    {
        AmbienteAggiornamenti::SetUp();
        archivi = CreaArchivi();
        database = db::Database::openFolder(archivi);
    }

    qint64 Riga(const QString &tabella, ValoriProva valori) { return AggiungiRigaProva(database, tabella, valori); }
    // A table of the archive root, as the update files are.
    void TabellaAggiornamento(const QString &tabella, const std::vector<db::FieldDef> &campi)
    {
        db::Database::openFolder(radice())->createTable(tabella, campi);
    }
    qint64 RigaAggiornamento(const QString &tabella, ValoriProva valori)
    {
        return AggiungiRigaProva(db::Database::openFolder(radice()), tabella, valori);
    }

    void Svuota(const QString &tabella) { database->emptyTable(tabella); }

    QStringList Valori(const QString &tabella, const QString &campo, const QString &filtro = {})
    {
        return ValoriTabella(archivi, tabella, campo, filtro);
    }

    QString archivi;
    db::DatabasePtr database;
};
