/*
 * Reads the update rows into memory once, then makes three passes over the folder: it fills
 * missing specific heats in the block and material tables, overwrites those of the layers, and
 * works out densities again. The passes treat existing values differently, so a value kept in the
 * first may still be replaced in a layer by the second.
 */
#include "upgrades/chain/completa_materiali.h"

#include "upgrades/chain/passi_comuni.h"

#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"

#include <QHash>
#include <utility>
#include <vector>

namespace {

const QString kCodice = QStringLiteral("CODICE");
const QString kCalore = QStringLiteral("CALORESPECIFICO");
const char *const kStrati[] = {"STRATISTRUTTUREV", "STRATISTRUTTUREH"};

// The update's rows, code and specific heat, in the table's order.
std::vector<std::pair<QString, QVariant>> RigheAggiornamento()
{
    db::Table t(db::Database::openFolder(os::programSettings().SystemPath2015), kTabellaCaloreSpecifico);
    t.open();
    std::vector<std::pair<QString, QVariant>> righe;
    for (t.first(); !t.eof(); t.next())
        righe.emplace_back(t.field(kCodice).asString(), t.field(kCalore).value());
    return righe;
}

} // namespace

void AggiornaCaloreSpecifico(const QString &cartella)
{
    // Without the update table nothing at all is done, the density passes included.
    if (!EsisteTabellaAggiornamento(kTabellaCaloreSpecifico))
        return;
    const auto righe = RigheAggiornamento();
    const db::DatabasePtr database = db::Database::openFolder(cartella);

    // An item keeps a specific heat it has.
    for (const auto &[tabella, prefisso] : {std::pair{"SOLAI", "SOL"}, {"MURATURE", "MUR"}, {"MATERIALI", "MAT"}}) {
        db::Table t(database, QLatin1String(tabella));
        t.setIndexName(QStringLiteral("CodiceIndex"));
        t.open();
        for (const auto &[codice, calore] : righe) {
            // The order of the tests matters: the specific heat is read from the row that findKey
            // has just reached. The prefix, compared with its letter case, sends a code such as
            // "MAT012" to MATERIALI alone.
            if (!codice.startsWith(QLatin1String(prefisso)) || !t.findKey({codice}) || t.field(kCalore).asDouble() != 0)
                continue;
            t.edit();
            t.field(kCalore).setValue(calore);
            t.post();
        }
    }

    // Every layer of a listed code takes the update's value.
    QHash<QString, QVariant> calori;
    // Of a code listed twice the first row counts.
    for (const auto &[codice, calore] : righe)
        if (!calori.contains(codice))
            calori.insert(codice, calore);
    for (const char *strati : kStrati)
        ScriviOgniRiga(cartella, QLatin1String(strati), {}, [&](db::Table &t) {
            const auto trovato = calori.constFind(t.field(QStringLiteral("CODICESTRATO")).asString());
            if (trovato != calori.constEnd())
                t.field(kCalore).setValue(*trovato);
        });

    // The density of blocks and of the layers not made of a plain material: surface mass over
    // thickness (mm).
    const auto densita = [](db::Table &t) {
        const double spessore = t.field(QStringLiteral("SPESSORE")).asDouble();
        // With 240 in MASSASUPERFICIALE and 300 mm the result is 240 / 0.3 = 800. A thickness of
        // zero or less leaves the density as it was, which also avoids the division by zero.
        if (spessore > 0)
            t.field(QStringLiteral("MASSAVOLUMICA")).setDouble(t.field(QStringLiteral("MASSASUPERFICIALE")).asDouble() / (spessore / 1000));
    };
    for (const char *blocchi : {"SOLAI", "MURATURE"})
        ScriviOgniRiga(cartella, QLatin1String(blocchi), QStringLiteral("SPESSORE>0"), densita);
    for (const char *strati : kStrati)
        ScriviOgniRiga(cartella, QLatin1String(strati), QStringLiteral("SPESSORE>0"), [&](db::Table &t) {
            // Layers whose code begins with "MAT", in any letter case, keep the density they have.
            if (!t.field(QStringLiteral("CODICESTRATO")).asString().toUpper().startsWith(QLatin1String("MAT")))
                densita(t);
        });
}
