#pragma once
// Folders of the older schema versions for the upgrade tests, made from folders the program
// makes (a new document, the unpacked sample, new shared archives): what the gates after a
// version introduced is taken away again and what they widened or retyped goes back to its
// earlier type and size, newest gate first, keeping the rows. The changes of each gate are
// the transcribed lists of tests/upgrades/dati/ (see its README), kept apart from the steps.

#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/db/types.h"
#include "project/document/documento.h"
#include "project/document/esito_pratica.h"
#include "project/schema/table_layout.h"
#include "project/document/versioni.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

// A field (or, with `campo` empty, a whole table) that a gate introduced, with the type and
// size it got there.
struct CampoIntrodotto {
    QString versione, tabella, campo;
    db::FieldType tipo = db::FieldType::Unknown;
    int misura = 0;
};

// A field that a gate resized or retyped, with the type and size it had before.
struct CampoModificato {
    QString versione, tabella, campo;
    db::FieldType tipoPrecedente = db::FieldType::Unknown;
    int misuraPrecedente = 0;
};

// A table whose primary index a gate changed, with the fields it had before ("IDUNICO").
struct IndiceModificato {
    QString versione, tabella, campiPrecedenti;
};

struct StoriaSchema {
    std::vector<CampoIntrodotto> introdotti;
    std::vector<CampoModificato> modificati;
    std::vector<IndiceModificato> indici;
    std::set<std::pair<QString, QString>> oltre;  // (table, field) in upper case: added beyond the current layout
};

// True when the gate came after the version: a folder of that version lacks its changes.
inline bool DopoLaVersione(const QString &gate, const QString &versione) { return VersionePrecedente(versione, gate); }

namespace schema_precedente {

// The rows of one list, each split at blanks, comments and empty lines left out; none for an
// optional list that is not there. A list may go on in files of its own beside it, named after
// it with a suffix ("archivi_introdotti_102_204.txt"), read after it in name order.
inline std::vector<QStringList> Righe(const QString &nome, bool facoltativa = false)
{
    const QDir dati(qEnvironmentVariable("QV_TEST_DATA") + QStringLiteral("/upgrades/dati"));
    const QString percorso = dati.filePath(nome);
    if (facoltativa && !QFileInfo::exists(percorso))
        return {};
    QStringList file{percorso};
    const QFileInfo lista(nome);
    for (const QString &seguito : dati.entryList({lista.completeBaseName() + QStringLiteral("_*.") + lista.suffix()},
                                                 QDir::Files, QDir::Name))
        file << dati.filePath(seguito);
    std::vector<QStringList> righe;
    for (const QString &f : file) {
        QFile lettura(f);
        if (!lettura.open(QIODevice::ReadOnly | QIODevice::Text))
            throw std::runtime_error("manca " + f.toStdString());
        QTextStream in(&lettura);
        while (!in.atEnd()) {
            const QString riga = in.readLine().section(QLatin1Char('#'), 0, 0).trimmed();
            if (!riga.isEmpty())
                righe.push_back(riga.split(QRegularExpression(QStringLiteral("\\s+"))));
        }
    }
    return righe;
}

// The rows of the list `nome` + ".txt" followed by those of its further parts, the lists named
// `nome` + "_" + anything + ".txt", in the order of their names.
inline std::vector<QStringList> RigheConParti(const QString &nome, bool facoltativa = false)
{
    std::vector<QStringList> righe = Righe(nome + QStringLiteral(".txt"), facoltativa);
    const QDir dati(qEnvironmentVariable("QV_TEST_DATA") + QStringLiteral("/upgrades/dati"));
    for (const QString &parte : dati.entryList({nome + QStringLiteral("_*.txt")}, QDir::Files, QDir::Name)) {
        std::vector<QStringList> altre = Righe(parte);
        righe.insert(righe.end(), altre.begin(), altre.end());
    }
    return righe;
}

// "ftString" and the others, as the steps name the types.
inline db::FieldType Tipo(const QString &nome)
{
    const db::FieldType tipo = nome.startsWith(QLatin1String("ft")) ? db::fieldTypeFromName(nome.mid(2)) : db::FieldType::Unknown;
    if (tipo == db::FieldType::Unknown)
        throw std::runtime_error("tipo sconosciuto nelle liste: " + nome.toStdString());
    return tipo;
}

inline StoriaSchema Leggi(const QString &prefisso)
{
    StoriaSchema storia;
    for (const QStringList &r : RigheConParti(prefisso + QStringLiteral("_introdotti"))) {
        if (r.size() == 3 && r[2] == QLatin1String("-")) {
            storia.introdotti.push_back({r[0], r[1].toUpper(), {}});
            continue;
        }
        if (r.size() != 5)
            throw std::runtime_error("riga non valida: " + r.join(' ').toStdString());
        for (const QString &campo : schema::expandName(r[2]))
            storia.introdotti.push_back({r[0], r[1].toUpper(), campo.toUpper(), Tipo(r[3]), r[4].toInt()});
    }
    for (const QStringList &r : RigheConParti(prefisso + QStringLiteral("_modificati"))) {
        if (r.size() != 5)
            throw std::runtime_error("riga non valida: " + r.join(' ').toStdString());
        for (const QString &campo : schema::expandName(r[2]))
            storia.modificati.push_back({r[0], r[1].toUpper(), campo.toUpper(), Tipo(r[3]), r[4].toInt()});
    }
    for (const QStringList &r : RigheConParti(prefisso + QStringLiteral("_indici"), true)) {
        if (r.size() != 3)
            throw std::runtime_error("riga non valida: " + r.join(' ').toStdString());
        storia.indici.push_back({r[0], r[1].toUpper(), r[2]});
    }
    for (const QStringList &r : RigheConParti(prefisso + QStringLiteral("_oltre"))) {
        if (r.size() != 2)
            throw std::runtime_error("riga non valida: " + r.join(' ').toStdString());
        for (const QString &campo : schema::expandName(r[1]))
            storia.oltre.insert({r[0].toUpper(), campo.toUpper()});
    }
    return storia;
}

inline db::FieldDef *Campo(std::vector<db::FieldDef> &campi, const QString &nome)
{
    for (db::FieldDef &f : campi)
        if (f.name.compare(nome, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

inline const db::FieldDef *Campo(const std::vector<db::FieldDef> &campi, const QString &nome)
{
    return Campo(const_cast<std::vector<db::FieldDef> &>(campi), nome);
}

// Undoes, in the folder's database, the changes of the gates after the version, newest first.
inline void Riporta(const QString &cartella, const QString &versione, const StoriaSchema &storia)
{
    struct Modifica {
        QString versione;
        const CampoIntrodotto *introdotto;
        const CampoModificato *modificato;
    };
    std::vector<Modifica> modifiche;
    for (const CampoIntrodotto &c : storia.introdotti)
        if (DopoLaVersione(c.versione, versione))
            modifiche.push_back({c.versione, &c, nullptr});
    for (const CampoModificato &c : storia.modificati)
        if (DopoLaVersione(c.versione, versione))
            modifiche.push_back({c.versione, nullptr, &c});
    std::stable_sort(modifiche.begin(), modifiche.end(),
                     [](const Modifica &a, const Modifica &b) { return VersionePrecedente(b.versione, a.versione); });

    const db::DatabasePtr database = db::Database::openFolder(cartella);
    std::map<QString, std::vector<db::FieldDef>> campi;  // the tables changed, by upper-case name
    std::set<QString> tolte;
    const auto definizioni = [&](const QString &tabella) -> std::vector<db::FieldDef> * {
        if (tolte.count(tabella) || !database->tableExists(tabella))
            return nullptr;
        auto it = campi.find(tabella);
        if (it == campi.end())
            it = campi.emplace(tabella, database->fieldDefs(tabella)).first;
        return &it->second;
    };
    for (const Modifica &m : modifiche) {
        const QString &tabella = m.introdotto ? m.introdotto->tabella : m.modificato->tabella;
        std::vector<db::FieldDef> *definite = definizioni(tabella);
        if (!definite)
            continue;
        if (m.introdotto && m.introdotto->campo.isEmpty()) {
            tolte.insert(tabella);
        } else if (m.introdotto) {
            definite->erase(std::remove_if(definite->begin(), definite->end(),
                                           [&](const db::FieldDef &f) {
                                               return f.name.compare(m.introdotto->campo, Qt::CaseInsensitive) == 0;
                                           }),
                            definite->end());
        } else if (db::FieldDef *f = Campo(*definite, m.modificato->campo)) {
            f->type = m.modificato->tipoPrecedente;
            f->size = m.modificato->misuraPrecedente;
        }
    }
    // The primary index of the oldest gate after the version wins: the one the table had then.
    std::map<QString, const IndiceModificato *> primari;  // by upper-case table name
    for (const IndiceModificato &i : storia.indici)
        if (DopoLaVersione(i.versione, versione) && definizioni(i.tabella)) {
            const IndiceModificato *&scelto = primari[i.tabella];
            if (!scelto || VersionePrecedente(i.versione, scelto->versione))
                scelto = &i;
        }
    for (const QString &tabella : tolte)
        database->dropTable(tabella);
    for (const auto &[tabella, definite] : campi) {
        if (tolte.count(tabella))
            continue;
        const auto primario = primari.find(tabella);
        if (primario == primari.end()) {
            if (definite != database->fieldDefs(tabella))
                database->restructure(tabella, definite);
            continue;
        }
        // The other indexes whose fields are all still there, then the earlier primary one.
        std::vector<db::IndexDef> indici;
        for (const db::IndexDef &i : database->indexDefs(tabella)) {
            const QStringList nomi = i.fieldList();
            if (!i.primary && std::all_of(nomi.begin(), nomi.end(), [&](const QString &n) { return Campo(definite, n) != nullptr; }))
                indici.push_back(i);
        }
        indici.insert(indici.begin(), db::IndexDef{{}, primario->second->campiPrecedenti, true, true});
        database->restructure(tabella, definite, indici);
    }
}

// Writes the version on the first row of the table, when the table has the field.
inline void Timbra(const QString &cartella, const QString &tabella, const QString &campo, const QString &versione)
{
    const db::DatabasePtr database = db::Database::openFolder(cartella);
    if (!database->tableExists(tabella))
        return;
    db::Table t(database, tabella);
    t.open();
    if (t.fieldIndex(campo) < 0 || (tabella == QLatin1String("DATI") && t.fieldIndex(QStringLiteral("CALCOLIREALTIME")) < 0))
        return;
    t.first();
    if (t.isEmpty())
        return;
    t.edit();
    t.field(campo).setString(versione);
    t.post();
}

} // namespace schema_precedente

inline const StoriaSchema &StoriaPratica()
{
    static const StoriaSchema storia = schema_precedente::Leggi(QStringLiteral("pratica"));
    return storia;
}

inline const StoriaSchema &StoriaArchivi()
{
    static const StoriaSchema storia = schema_precedente::Leggi(QStringLiteral("archivi"));
    return storia;
}

// Brings a project work folder, and the project copies in its direct sub-folders, back to the
// layout of the version, and writes the version into DATI (when DATI still has its field).
inline void RiportaPraticaAllaVersione(const QString &cartella, const QString &versione)
{
    QStringList cartelle{cartella};
    const QDir dir(cartella);
    for (const QString &sotto : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (QFileInfo::exists(QDir(dir.filePath(sotto)).filePath(db::Database::kFileName)))
            cartelle << dir.filePath(sotto);
    for (const QString &c : cartelle) {
        schema_precedente::Riporta(c, versione, StoriaPratica());
        schema_precedente::Timbra(c, QStringLiteral("DATI"), QStringLiteral("VERSIONEDATABASE"), versione);
    }
}

// Brings the folder of the shared archives back to the layout of the version, and writes the
// version on the first record of MATERIALI (when it still has its field).
inline void RiportaArchiviAllaVersione(const QString &cartellaArchivi, const QString &versione)
{
    schema_precedente::Riporta(cartellaArchivi, versione, StoriaArchivi());
    schema_precedente::Timbra(cartellaArchivi, QStringLiteral("MATERIALI"), QStringLiteral("VERSIONEARCHIVI"), versione);
}

// A document of the version: the work folder brought back and packed as the program saves
// (SalvaPratica). The work folder keeps the old layout.
inline EsitoPratica DocumentoAllaVersione(const QString &cartellaLavoro, const QString &versione, const QString &documento)
{
    RiportaPraticaAllaVersione(cartellaLavoro, versione);
    return SalvaPratica(cartellaLavoro, documento);
}

// The differences of layout between two folder databases, one line each: tables missing on
// either side, fields missing on either side, fields of another type or size. Fields of
// `oltre` that only `aggiornata` has do not count.
inline QStringList DifferenzeSchema(const QString &aggiornata, const QString &nuova,
                                    const std::set<std::pair<QString, QString>> &oltre = {})
{
    const db::DatabasePtr a = db::Database::openFolder(aggiornata), n = db::Database::openFolder(nuova);
    QStringList differenze;
    const auto descrivi = [](const db::FieldDef &f) { return db::fieldTypeName(f.type) + QLatin1Char(' ') + QString::number(f.size); };
    for (const QString &t : n->tables())
        if (!a->tableExists(t))
            differenze << QStringLiteral("manca la tabella %1").arg(t);
    for (const QString &t : a->tables()) {
        if (!n->tableExists(t)) {
            differenze << QStringLiteral("tabella %1 in più").arg(t);
            continue;
        }
        std::vector<db::FieldDef> campiNuova = n->fieldDefs(t);
        for (const db::FieldDef &f : a->fieldDefs(t)) {
            const db::FieldDef *g = schema_precedente::Campo(campiNuova, f.name);
            if (!g) {
                if (!oltre.count({t.toUpper(), f.name.toUpper()}))
                    differenze << QStringLiteral("%1.%2 in più (%3)").arg(t, f.name, descrivi(f));
            } else if (!(f == *g)) {
                differenze << QStringLiteral("%1.%2: %3 invece di %4").arg(t, f.name, descrivi(f), descrivi(*g));
            }
        }
        std::vector<db::FieldDef> campiAggiornata = a->fieldDefs(t);
        for (const db::FieldDef &g : campiNuova)
            if (!schema_precedente::Campo(campiAggiornata, g.name))
                differenze << QStringLiteral("manca %1.%2 (%3)").arg(t, g.name, descrivi(g));
    }
    return differenze;
}

// Every table of the folder's database with its fields and its rows (in primary order), as
// text: two folders hold the same when their texts are equal.
inline QString ContenutoDatabase(const QString &cartella)
{
    const db::DatabasePtr database = db::Database::openFolder(cartella);
    QStringList tabelle = database->tables();
    tabelle.sort(Qt::CaseInsensitive);
    QString testo;
    for (const QString &nome : tabelle) {
        db::Table t(database, nome);
        t.open();
        testo += nome + QLatin1Char('(');
        for (const db::FieldDef &f : t.fieldDefs())
            testo += f.name + QLatin1Char(' ') + db::fieldTypeName(f.type) + QString::number(f.size) + QLatin1Char(',');
        testo += QStringLiteral(")\n");
        for (t.first(); !t.eof(); t.next()) {
            for (int i = 0; i < t.fieldCount(); ++i)
                testo += t.field(i).isNull() ? QStringLiteral("<null>|") : t.field(i).asString() + QLatin1Char('|');
            testo += QLatin1Char('\n');
        }
    }
    return testo;
}
