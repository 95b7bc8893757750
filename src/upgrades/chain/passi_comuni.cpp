/*
 * Building blocks for the upgrade steps: they look up field definitions, change only what differs,
 * and rewrite rows through callbacks. The row writers open the table and put edit and post around
 * the callback, so a callback normally just sets field values. Removals from the archive root go
 * through RinviaDopoConferma, so within a chain they wait for its commit.
 */
#include "upgrades/chain/passi_comuni.h"

#include "upgrades/chain/contesto_catena.h"
#include "upgrades/chain/versioni_schema.h"

#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString RadiceArchivi() { return os::programSettings().SystemPath2015; }

} // namespace

// The names of a group share its type and size; the list follows the order of the groups, then of
// the names in each.
ElencoCampi Campi(std::initializer_list<Gruppo> gruppi)
{
    ElencoCampi campi;
    for (const Gruppo &g : gruppi)
        for (const char *nome : g.nomi)
            campi.aggiungi(QLatin1String(nome), QLatin1String(g.tipo), g.misura);
    return campi;
}

bool HaCampo(const QString &cartella, const QString &tabella, const QString &campo)
{
    return DefinizioneCampo(cartella, tabella, campo).has_value();
}

// Works from the folder's field definitions without opening the table, and gives nullopt when no
// name matches, letter case ignored.
std::optional<db::FieldDef> DefinizioneCampo(const QString &cartella, const QString &tabella, const QString &campo)
{
    for (const db::FieldDef &f : db::Database::openFolder(cartella)->fieldDefs(tabella))
        if (f.name.compare(campo, Qt::CaseInsensitive) == 0)
            return f;
    return std::nullopt;
}

db::FieldDef CampoRichiesto(const QString &cartella, const QString &tabella, const QString &campo)
{
    db::Table t(db::Database::openFolder(cartella), tabella);
    t.open();
    return t.field(campo).def();
}

void CambiaTipoSeDiverso(const QString &cartella, const QString &tabella, const ElencoCampi &campi)
{
    ElencoCampi diversi;
    for (const CampoPasso &c : campi.campi()) {
        const auto definizione = DefinizioneCampo(cartella, tabella, c.nome);
        // Fields the table lacks are passed over, and a field that differs only in size is not
        // picked.
        if (definizione && definizione->type != TipoCampoDaNome(c.tipo))
            diversi.aggiungi(c.nome, c.tipo, c.misura);
    }
    if (!diversi.vuoto())
        CambiaTipoCampi(cartella, tabella, diversi);
}

// True only when the table was created by this call. The creator receives just the folder, so it
// has to know itself which table to make.
bool CreaTabellaSeManca(const QString &cartella, const QString &tabella,
                        const std::function<void(const QString &)> &creatore)
{
    if (db::Database::openFolder(cartella)->tableExists(tabella))
        return false;
    creatore(cartella);
    return true;
}

bool AggiungiCampiMancanti(const QString &cartella, const QString &tabella, const ElencoCampi &campi, bool sottocartelle)
{
    const ElencoCampi mancanti = campi.mancantiIn(cartella, tabella);
    if (mancanti.vuoto())
        return false;
    // With sub-folders the whole list is passed, because a table there may lack fields that this
    // folder's table already has.
    AggiungiCampi(cartella, tabella, sottocartelle ? campi : mancanti, sottocartelle);
    return true;
}

void ScriviPrimaRiga(const QString &cartella, const QString &tabella, const std::function<void(db::Table &)> &scrivi)
{
    db::Table t(db::Database::openFolder(cartella), tabella);
    t.open();
    t.first();
    // An empty table gets a new row, so the callback has a row to write in either case.
    if (t.isEmpty())
        t.append();
    else
        t.edit();
    scrivi(t);
    t.post();
}

void ScriviOgniRiga(const QString &cartella, const QString &tabella, const QString &filtro,
                    const std::function<void(db::Table &)> &scrivi)
{
    db::Table t(db::Database::openFolder(cartella), tabella);
    if (!filtro.isEmpty()) {
        t.setFilter(filtro);
        t.setFiltered(true);
    }
    t.open();
    // The rows are taken first: a write may move a row out of the filter, or along the order.
    std::vector<db::Bookmark> righe;
    for (t.first(); !t.eof(); t.next())
        righe.push_back(t.bookmark());
    for (const db::Bookmark &riga : righe) {
        // A row that can no longer be reached is skipped, and the others are still written.
        if (!t.gotoBookmark(riga))
            continue;
        t.edit();
        scrivi(t);
        t.post();
    }
}

qint64 ChiaveImpianto(const QString &cartella)
{
    db::Table edificio(db::Database::openFolder(cartella), QStringLiteral("EDIFICIO"));
    edificio.open();
    // The key of the first row found with TIPO 10, or 2 when there is none.
    return edificio.locate(QStringLiteral("TIPO"), 10) ? edificio.field(QStringLiteral("IDUNICO")).asInteger() : 2;
}

// The twin's name is built in upper case: "strutturev" gives "STRUTTUREVNON_RISC" and "Dati" gives
// "DATI_DGN". Any other table gives an empty string, which TabellaEGemella reads as having no
// twin.
QString TabellaGemella(const QString &tabella)
{
    const QString nome = tabella.toUpper();
    for (const char *elemento : {"ELEMENTI", "STRUTTUREV", "STRUTTUREH", "INFISSI", "PONTITERMICI"})
        if (nome == QLatin1String(elemento))
            return nome + QStringLiteral("NON_RISC");
    if (nome == QLatin1String("DATI") || nome == QLatin1String("RACCOMANDAZIONI"))
        return nome + QStringLiteral("_DGN");
    return {};
}

QStringList TabellaEGemella(const QString &tabella)
{
    QStringList tabelle{tabella};
    if (const QString gemella = TabellaGemella(tabella); !gemella.isEmpty())
        tabelle << gemella;
    return tabelle;
}

void CorreggiRiga(const QString &cartella, const QString &tabella, const QString &campi, const QVariantList &valori,
                  const std::function<void(db::Table &)> &correggi)
{
    db::Table t(db::Database::openFolder(cartella), tabella);
    t.open();
    if (!t.locate(campi, valori))
        return;
    t.edit();
    correggi(t);
    // The callback may have ended the edit itself, so the post is made only if one is still open.
    if (t.editing())
        t.post();
}

void ConsideraMassaStrati(const QString &cartella, const QString &tabella)
{
    db::Table t(db::Database::openFolder(cartella), tabella);
    t.open();
    struct Strato {
        db::Bookmark riga;
        qint64 struttura;
    };
    std::vector<Strato> strati;
    for (t.first(); !t.eof(); t.next())
        strati.push_back({t.bookmark(), t.field(QStringLiteral("IDUNICOSTRUTTURA")).asInteger()});
    // A layer is compared with its neighbours in the list, so a structure's layers must follow one
    // another in the table's order. For structures 7, 7, 7, 9 only the second row gets true: the
    // first and third are the ends of 7, and the single layer of 9 is both first and last.
    for (size_t i = 0; i < strati.size(); ++i) {
        const bool primo = i == 0 || strati[i - 1].struttura != strati[i].struttura;
        const bool ultimo = i + 1 == strati.size() || strati[i + 1].struttura != strati[i].struttura;
        if (!t.gotoBookmark(strati[i].riga))
            continue;
        t.edit();
        t.field(QStringLiteral("CONSIDERAMS")).setBool(!primo && !ultimo);
        t.post();
    }
}

db::DatabasePtr DatabaseArchiviCondivisi() { return db::Database::openFolder(CartellaArchiviCondivisi()); }

db::DatabasePtr DatabaseAggiornamenti() { return db::Database::openFolder(RadiceArchivi()); }

bool EsisteTabellaAggiornamento(const QString &tabella)
{
    return !RadiceArchivi().isEmpty() && db::Database::folderHasTable(RadiceArchivi(), tabella);
}

QString FileAggiornamento(const QString &nome)
{
    // An empty root would make QDir stand for the current directory, and a file of the same name
    // there would be taken for the update.
    if (RadiceArchivi().isEmpty())
        return {};
    const QString percorso = QDir(RadiceArchivi()).filePath(nome);
    return QFileInfo(percorso).isFile() ? percorso : QString();
}

void EliminaTabellaAggiornamento(const QString &tabella)
{
    // The root is read now and captured by value, since the action may run long after this call;
    // whether the table exists is tested only then.
    const QString radice = RadiceArchivi();
    RinviaDopoConferma([radice, tabella] {
        if (db::Database::folderHasTable(radice, tabella))
            db::Database::openFolder(radice)->dropTableIfExists(tabella);
    });
}

void EliminaFileAggiornamento(const QString &nome)
{
    const QString percorso = FileAggiornamento(nome);
    if (!percorso.isEmpty())
        RinviaDopoConferma([percorso] { QFile::remove(percorso); });
}

double FattoreConversioneElettrica(const QVariant &metodo, double fattore)
{
    // Tested before the switch because toInt() turns a null into 0, which would select method 0.
    if (metodo.isNull())
        return 2.18;
    switch (metodo.toInt()) {
    case 1: return 1 / 0.36;
    case 2: return 1 / 0.46;
    // A factor of 0.2 gives 0.2 / 1000 * 11860 = 2.372; zero or a negative one falls back to 2.18.
    // Methods 1 and 2 ignore the factor and give about 2.78 and 2.17.
    case 0: return fattore > 0 ? fattore / 1000 * 11860 : 2.18;
    default: return 2.18;
    }
}
