/*
 * Adds fields to tables and changes their size or type, for the steps of the upgrade chains. A
 * step describes the fields in an ElencoCampi; the functions compare it with the table's present
 * definitions and restructure the table once, only if something differs, so repeating a call
 * changes nothing. Databases opened for a change join the running ContestoCatena, if there is one.
 * Errors follow the same split: inside a chain they pass on as exceptions, outside it they come
 * back as text.
 */
#include "upgrades/chain/campi_tabella.h"

#include "common/messages.h"
#include "common/months.h"
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "upgrades/chain/contesto_catena.h"

#include <QDir>
#include <QFileInfo>
#include <functional>

namespace {

struct NomeTipo {
    const char *nome;
    db::FieldType tipo;
};
// Type names as the steps write them; a name not listed here becomes Unknown.
constexpr NomeTipo kTipi[] = {
    {"ftString", db::FieldType::String},     {"ftBoolean", db::FieldType::Boolean},
    {"ftSmallint", db::FieldType::SmallInt}, {"ftInteger", db::FieldType::Integer},
    {"ftFloat", db::FieldType::Float},       {"ftBCD", db::FieldType::BCD},
    {"ftAutoInc", db::FieldType::AutoInc},   {"ftDate", db::FieldType::Date},
    {"ftTime", db::FieldType::Time},         {"ftDateTime", db::FieldType::DateTime},
    {"ftBlob", db::FieldType::Blob},         {"ftMemo", db::FieldType::Memo},
    {"ftFmtMemo", db::FieldType::FmtMemo},   {"ftGraphic", db::FieldType::Graphic},
};

db::FieldType Tipo(const QString &nome, Qt::CaseSensitivity confronto)
{
    for (const NomeTipo &t : kTipi)
        if (nome.compare(QLatin1String(t.nome), confronto) == 0)
            return t.tipo;
    return db::FieldType::Unknown;
}

// Stops with an error on an unknown name, so that no table is restructured with a field of type
// Unknown.
db::FieldType TipoNoto(const QString &nome, Qt::CaseSensitivity confronto)
{
    const db::FieldType tipo = Tipo(nome, confronto);
    if (tipo == db::FieldType::Unknown)
        throw db::Error(QStringLiteral("Tipo di campo sconosciuto: \"%1\"").arg(nome), db::Error::Kind::Field);
    return tipo;
}

// Field names are compared without regard to case. The pointer leads into the caller's vector and
// is valid only until that vector grows.
db::FieldDef *Campo(std::vector<db::FieldDef> &campi, const QString &nome)
{
    for (db::FieldDef &f : campi)
        if (f.name.compare(nome, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

// The folder's database; inside a chain its changes commit with the chain.
db::DatabasePtr DatabaseCatena(const QString &cartella)
{
    db::DatabasePtr database = db::Database::openFolder(cartella);
    if (ContestoCatena *c = ContestoCatena::corrente())
        c->partecipa(database);
    return database;
}

// Runs the change; outside a chain a failure gives its message, inside one it passes on.
QString Protetto(const std::function<void()> &modifica)
{
    // The exception must reach the chain, which would otherwise carry on and commit after a failed
    // change.
    if (ContestoCatena::corrente()) {
        modifica();
        return {};
    }
    try {
        modifica();
    } catch (const db::Error &e) {
        return e.message();
    }
    return {};
}

// Shows a failure to the user and hands it on; an empty text means success and shows nothing.
QString Mostrato(const QString &errore)
{
    if (!errore.isEmpty())
        MostraMessaggio(errore);
    return errore;
}

// Gives the table's listed fields their listed definition where `cambia` asks, restructuring
// once when one changed. A missing table is a failure.
void CambiaCampi(const QString &cartella, const QString &tabella, const ElencoCampi &elenco,
                 const std::function<bool(db::FieldDef &, const CampoPasso &)> &cambia)
{
    const db::DatabasePtr database = DatabaseCatena(cartella);
    if (!database->tableExists(tabella))
        throw db::Error(QStringLiteral("La tabella \"%1\" non esiste nel database \"%2\"").arg(tabella, database->displayName()),
                        db::Error::Kind::NotFound);
    std::vector<db::FieldDef> campi = database->fieldDefs(tabella);
    bool cambiato = false;
    for (const CampoPasso &c : elenco.campi())
        if (db::FieldDef *f = Campo(campi, c.nome))
            cambiato |= cambia(*f, c);
    if (cambiato)
        database->restructure(tabella, campi);
}

} // namespace

ElencoCampi &ElencoCampi::aggiungi(const QString &nome, const QString &tipo, int misura)
{
    campi_.push_back({nome, tipo, misura});
    return *this;
}

ElencoCampi &ElencoCampi::aggiungi(const ElencoCampi &altri)
{
    campi_.insert(campi_.end(), altri.campi_.begin(), altri.campi_.end());
    return *this;
}

// Adds one field for each entry of MesiAbbreviati, its name being the prefix followed by the
// month, all with the same type and size.
ElencoCampi &ElencoCampi::serieMensile(const QString &prefisso, const QString &tipo, int misura)
{
    for (const char *mese : MesiAbbreviati)
        aggiungi(prefisso + QLatin1String(mese), tipo, misura);
    return *this;
}

ElencoCampi ElencoCampi::mancantiIn(const QString &cartella, const QString &tabella) const
{
    std::vector<db::FieldDef> presenti = db::Database::openFolder(cartella)->fieldDefs(tabella);
    ElencoCampi mancanti;
    for (const CampoPasso &c : campi_)
        if (!Campo(presenti, c.nome)) {
            mancanti.campi_.push_back(c);
            // The field now counts as present, so a name listed twice, even in different case, is
            // returned once. Its type does not matter because only names are compared.
            presenti.push_back(db::fField(c.nome, db::FieldType::Unknown));
        }
    return mancanti;
}

db::FieldType TipoCampoDaNome(const QString &nome) { return Tipo(nome, Qt::CaseInsensitive); }

// Unlike the two functions below, this one does not show the error: the caller has to look at the
// returned text.
QString AggiungiCampi(const QString &cartella, const QString &tabella, const ElencoCampi &campi, bool sottocartelle)
{
    QStringList cartelle{cartella};
    if (sottocartelle) {
        const QDir dir(cartella);
        // Only the direct sub-folders are visited, in name order and without symbolic links.
        for (const QString &sotto : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name))
            cartelle << dir.filePath(sotto);
    }
    QString errore;
    for (const QString &c : cartelle) {
        // A folder without the table is no failure here, whereas CambiaCampi throws when the table
        // is missing.
        if (!db::Database::folderHasTable(c, tabella))
            continue;
        const QString esito = Protetto([&] {
            const ElencoCampi mancanti = campi.mancantiIn(c, tabella);
            if (mancanti.vuoto())
                return;
            const db::DatabasePtr database = DatabaseCatena(c);
            std::vector<db::FieldDef> definizioni = database->fieldDefs(tabella);
            for (const CampoPasso &m : mancanti.campi())
                definizioni.push_back(db::fField(m.nome, TipoNoto(m.tipo, Qt::CaseSensitive), m.misura));
            database->restructure(tabella, definizioni);
        });
        // Outside a chain the remaining folders are still tried after a failure, and the last
        // error is the one returned.
        if (!esito.isEmpty())
            errore = esito;
    }
    return errore;
}

// Sets the listed size whether it is larger or smaller than the present one; the type given in the
// list is not used.
QString RidimensionaCampi(const QString &cartella, const QString &tabella, const ElencoCampi &campi)
{
    return Mostrato(Protetto([&] {
        CambiaCampi(cartella, tabella, campi, [](db::FieldDef &f, const CampoPasso &c) {
            if (f.size == c.misura)
                return false;
            f.size = c.misura;
            return true;
        });
    }));
}

QString CambiaTipoCampi(const QString &cartella, const QString &tabella, const ElencoCampi &campi)
{
    return Mostrato(Protetto([&] {
        CambiaCampi(cartella, tabella, campi, [](db::FieldDef &f, const CampoPasso &c) {
            const db::FieldType tipo = TipoNoto(c.tipo, Qt::CaseInsensitive);
            // The type alone decides: a field that already has it keeps its size, even if the list
            // gives another one.
            if (f.type == tipo)
                return false;
            f.type = tipo;
            f.size = c.misura;
            return true;
        });
    }));
}
