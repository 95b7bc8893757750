#pragma once
// Documents of the first schemas ("1.01" to "2.03d"), for the tests of their steps. The chain
// reads a document without DATI's CALCOLIREALTIME as "3.02c", so a document reaches these
// steps only when its DATI holds the two fields of the version: the fixtures keep them, with
// the version written (empty: older than every step). The steps are run as the chain runs them,
// in one transaction, up to a version: the later steps are not all built yet.

#include "cartella_da_aggiornare.h"

#include "upgrades/chain/catena_pratica.h"
#include "upgrades/chain/contesto_catena.h"

// Brings the work folder back to the layout of the version, DATI keeping the version's fields.
inline void RiportaAllaPrimaVersione(const QString &cartella, const QString &versione)
{
    RiportaPraticaAllaVersione(cartella, versione);
    const db::DatabasePtr database = db::Database::openFolder(cartella);
    const QString dati = QStringLiteral("DATI");
    std::vector<db::FieldDef> campi = database->fieldDefs(dati);
    if (!schema_precedente::Campo(campi, QStringLiteral("CALCOLIREALTIME"))) {
        campi.push_back(db::fField(QStringLiteral("CALCOLIREALTIME"), db::FieldType::Boolean));
        campi.push_back(db::fString(QStringLiteral("VERSIONEDATABASE"), 10));
        database->restructure(dati, campi);
    }
    schema_precedente::Timbra(cartella, dati, QStringLiteral("VERSIONEDATABASE"), versione);
}

// Runs the chain's steps for the folder's version up to `ultimo` (included), as the chain runs
// them: one transaction, the boxes and what is put off after the commit.
inline void EseguiPassiFinoA(const QString &cartella, const QString &ultimo)
{
    const db::DatabasePtr database = db::Database::openFolder(cartella);
    ContestoCatena contesto;
    db::Database::Transaction transazione(*database);
    const QString versione = LeggiVersionePratica(cartella);
    for (const PassoPratica *p : PassiDaEseguire(PassiPratica(), versione, !database->tableExists(kQualificazione))) {
        if (VersionePrecedente(ultimo, QLatin1String(p->versione)))
            break;
        if (!p->esegui)
            throw std::logic_error(std::string("passo non costruito: ") + p->nome);
        p->esegui(cartella);
    }
    contesto.conferma(transazione);
    contesto.eseguiRinviate();
}

inline const QString kUltimaPrimaVersione = QStringLiteral("2.03d");

// A new document's work folder at a version of the first schemas, upgraded up to "2.03d".
class PrimeVersioni : public CartellaDaAggiornare {
protected:
    void AggiornaFinoA203d(const QString &versione, const std::function<void()> &primaDellAggiornamento = {})
    {
        RiportaAllaPrimaVersione(cartella, versione);
        if (primaDellAggiornamento)
            primaDellAggiornamento();
        EseguiPassiFinoA(cartella, kUltimaPrimaVersione);
    }
};
