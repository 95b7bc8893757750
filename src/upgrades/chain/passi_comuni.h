#pragma once
// What the upgrade steps share, table by table: the guard test, the field tests, missing
// tables created first, fields added only where missing, the first-row update and the loop
// over rows, the plant key, the twin tables, and the update files of the archive steps.

#include "upgrades/chain/campi_tabella.h"

#include "platform/db/types.h"

#include <QVariantList>
#include <memory>

#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <optional>

namespace db {
class Table;
class Database;
using DatabasePtr = std::shared_ptr<Database>;
}

// The tables that many steps alter.
inline const QString kDati = QStringLiteral("DATI");
inline const QString kEdificio = QStringLiteral("EDIFICIO");
inline const QString kGeneratore = QStringLiteral("GENERATORE");
inline const QString kQualificazione = QStringLiteral("QUALIFICAZIONE");
inline const QString kQuadroSace = QStringLiteral("QUADROSACE");
inline const QString kQuadroSicee = QStringLiteral("QUADROSICEE");
inline const QString kElementi = QStringLiteral("ELEMENTI");
inline const QString kRaccomandazioni = QStringLiteral("RACCOMANDAZIONI");

// The archive tables that several steps alter.
inline const QString kCombustibili = QStringLiteral("COMBUSTIBILI");
inline const QString kGeneratori = QStringLiteral("GENERATORI");
inline const QString kComuni = QStringLiteral("DATICOMUNI");
inline const QString kInfissi = QStringLiteral("INFISSI");

// Fields of every tree table.
inline const QString kIdUnico = QStringLiteral("IDUNICO");
inline const QString kTipo = QStringLiteral("TIPO");

// A run of fields of one type and size, as the steps list them.
struct Gruppo {
    std::initializer_list<const char *> nomi;
    const char *tipo;
    int misura = 0;
};
ElencoCampi Campi(std::initializer_list<Gruppo> gruppi);

// The guard: the folder's table has the field (letter case ignored).
bool HaCampo(const QString &cartella, const QString &tabella, const QString &campo);
// The definition of the field, for the tests of its present type or size; none when missing.
std::optional<db::FieldDef> DefinizioneCampo(const QString &cartella, const QString &tabella, const QString &campo);
// The definition of a field that an earlier step put there: the engine's error when missing.
db::FieldDef CampoRichiesto(const QString &cartella, const QString &tabella, const QString &campo);
// Each listed field that the table has with a type other than the listed one gets the listed
// type and size (CambiaTipoCampi, once for all of them).
void CambiaTipoSeDiverso(const QString &cartella, const QString &tabella, const ElencoCampi &campi);

// Creates the table with its creator when the folder's database lacks it; true when it did.
bool CreaTabellaSeManca(const QString &cartella, const QString &tabella,
                        const std::function<void(const QString &cartella)> &creatore);

// Adds the listed fields that the table lacks (AggiungiCampi); true when at least one was
// missing, so that the values that go with them are written.
bool AggiungiCampiMancanti(const QString &cartella, const QString &tabella, const ElencoCampi &campi,
                           bool sottocartelle = false);

// Edits and posts the first row of the table in its primary order; a table without rows gets
// one row holding only the values written.
void ScriviPrimaRiga(const QString &cartella, const QString &tabella, const std::function<void(db::Table &)> &scrivi);
// Edits and posts every row, from the first to the last, of those the filter lets through
// (every row with an empty filter).
void ScriviOgniRiga(const QString &cartella, const QString &tabella, const QString &filtro,
                    const std::function<void(db::Table &)> &scrivi);

// The plant key: IDUNICO of the first EDIFICIO row of TIPO 10, 2 when there is none.
qint64 ChiaveImpianto(const QString &cartella);

// The element tables' twins of the unheated zones ("INFISSINON_RISC"), DATI's and
// RACCOMANDAZIONI's of the energy diagnosis ("DATI_DGN"); empty for the other tables.
QString TabellaGemella(const QString &tabella);
// The table, then its twin when it has one: the order in which a step treats the pair.
QStringList TabellaEGemella(const QString &tabella);

// Finds the first row whose fields hold the values and, when there is one, lets `correggi`
// edit it (it may cancel) and posts what it changed.
void CorreggiRiga(const QString &cartella, const QString &tabella, const QString &campi, const QVariantList &valori,
                  const std::function<void(db::Table &)> &correggi);

// Within each structure's layers of the layer table, in its primary order (structure, then
// order), the first and the last do not count for the surface mass and those between them do:
// CONSIDERAMS written on every row.
void ConsideraMassaStrati(const QString &cartella, const QString &tabella);

// Update tables and files of the archive steps, in the archive root (SystemPath2015): a step
// whose update is missing does its changes of layout and skips what the update would write.
bool EsisteTabellaAggiornamento(const QString &tabella);
// The database of the shared archives (CartellaArchiviCondivisi).
db::DatabasePtr DatabaseArchiviCondivisi();
// The database of the archive root, which holds the update tables.
db::DatabasePtr DatabaseAggiornamenti();
// The path of the update file in the archive root; empty when there is none.
QString FileAggiornamento(const QString &nome);
// Deletes the update table, or the update file, once the chain has committed: a chain that
// fails finds it again at the next start.
void EliminaTabellaAggiornamento(const QString &tabella);
void EliminaFileAggiornamento(const QString &nome);

// The primary energy factor of electricity from the conversion a document used (DATI's
// METODOCONVERSIONEELETTRICA and FATTORECONVERSIONEELETTRICA): the energy authority's factor per
// thousand, or the grid efficiencies 0.36 and 0.46. An empty method, or a factor that is not
// positive, takes the default 2.18 rather than 0.
double FattoreConversioneElettrica(const QVariant &metodo, double fattore);
