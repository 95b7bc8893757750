/*
 * Loads every CSV extract of a folder into the archive table of the same name, inside one
 * transaction that is committed only after the last file. Each file's header is first resolved to
 * fields of its table, then each row is appended and its texts converted by field type. Refusals
 * go through the extract object, which knows the file being read.
 */
#include "project/archives/tabelle_estratti.h"

#include "platform/db/error.h"
#include "platform/db/table.h"
#include "project/archives/estratti_csv.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include <optional>

namespace {

// The column of the extracts that records where a row was copied from.
constexpr char kColonnaCopie[] = "COPIE";

void Assegna(const Estratto &e, const db::Field &campo, const QString &testo)
{
    // An empty text is skipped before any conversion, so it is never refused as a bad number or
    // date.
    if (testo.isEmpty())
        return;
    bool ok = true;
    switch (campo.type()) {
    case db::FieldType::SmallInt:
    case db::FieldType::Integer:
        campo.setInteger(testo.toLongLong(&ok));
        break;
    case db::FieldType::Float:
    case db::FieldType::BCD:
        campo.setDouble(testo.toDouble(&ok));
        break;
    case db::FieldType::Boolean:
        ok = testo == QLatin1String("0") || testo == QLatin1String("1");
        campo.setBool(testo == QLatin1String("1"));
        break;
    case db::FieldType::Date: {
        const QDate d = QDate::fromString(testo, Qt::ISODate);
        ok = d.isValid();
        campo.setDate(d);
        break;
    }
    case db::FieldType::String:
    case db::FieldType::Memo:
    case db::FieldType::FmtMemo:
        campo.setString(testo);
        break;
    default:
        ok = false;
    }
    if (!ok)
        e.errore(QStringLiteral("il valore \"%1\" non va bene per il campo %2").arg(testo, campo.name()));
}

int CaricaEstratto(const db::DatabasePtr &archivi, const QString &cartella, const QString &file)
{
    const QString tabella = QFileInfo(file).completeBaseName();
    Estratto e(cartella, file);
    if (!archivi->tableExists(tabella))
        e.errore(QStringLiteral("%1 non è una tabella degli archivi").arg(tabella));
    db::Table t(archivi, tabella);
    t.open();
    // Runs parallel to e.colonne(): the COPIE column takes an empty place, so that index i means
    // the same column in both lists.
    QList<std::optional<db::Field>> campi;
    for (const QString &colonna : e.colonne()) {
        if (colonna == QLatin1String(kColonnaCopie)) {
            campi << std::nullopt;
            continue;
        }
        const auto campo = t.findField(colonna);
        if (!campo)
            e.errore(QStringLiteral("la tabella %1 non ha il campo %2").arg(tabella, colonna));
        campi << campo;
    }
    int n = 0;
    while (e.riga()) {
        t.append();
        for (qsizetype i = 0; i < campi.size(); ++i)
            if (campi[i])
                Assegna(e, *campi[i], e.testo(e.colonne()[i]));
        t.post();
        ++n;
    }
    return n;
}

} // namespace

int CaricaTabelleEstratti(const db::DatabasePtr &archivi, const QString &cartella)
{
    // Sorting by name makes the loading order the same on every run.
    const QStringList files = QDir(cartella).entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name);
    db::Database::Transaction t(*archivi);
    int n = 0;
    for (const QString &file : files)
        n += CaricaEstratto(archivi, cartella, file);
    t.commit();
    return n;
}
