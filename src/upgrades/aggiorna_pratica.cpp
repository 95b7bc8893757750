#include "upgrades/aggiorna_pratica.h"

#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/db/table.h"
#include "project/pratica.h"
#include "upgrades/versioni.h"

namespace {

const QString kDati = QStringLiteral("DATI");
const QString kVersione = QStringLiteral("VERSIONEDATABASE");

// Decimal fields that earlier documents declared with fewer decimals than they need.
struct DecimaliCampo {
    const char *tabella, *campo;
    int decimali;
};
constexpr DecimaliCampo kDecimali[] = {
    {"TERRENO", "AREAAPERTURE", 4},  // openings per metre of perimeter: 0.003 m²/m is usual
};

// Widens those fields, keeping every stored value (a value already rounded stays as it is).
void AllargaDecimali(const QString &cartellaLavoro)
{
    const db::DatabasePtr database = db::Database::openFolder(cartellaLavoro);
    for (const DecimaliCampo &d : kDecimali) {
        const QString tabella = QLatin1String(d.tabella);
        if (!database->tableExists(tabella))
            continue;
        std::vector<db::FieldDef> campi = database->fieldDefs(tabella);
        bool cambiato = false;
        for (db::FieldDef &f : campi)
            if (f.name.compare(QLatin1String(d.campo), Qt::CaseInsensitive) == 0 && f.type == db::FieldType::BCD
                && f.size < d.decimali) {
                f.size = d.decimali;
                cambiato = true;
            }
        if (cambiato)
            database->restructure(tabella, campi);
    }
}

// Text fields that earlier documents declared shorter than the values they take.
struct LunghezzaCampo {
    const char *tabella, *campo;
    int caratteri;
};
constexpr LunghezzaCampo kLunghezze[] = {
    {"TAVOLE", "ESTENSIONE", 4},  // the extension of a plan's background: "JPEG"
};

void AllargaTesti(const QString &cartellaLavoro)
{
    const db::DatabasePtr database = db::Database::openFolder(cartellaLavoro);
    for (const LunghezzaCampo &l : kLunghezze) {
        const QString tabella = QLatin1String(l.tabella);
        if (!database->tableExists(tabella))
            continue;
        std::vector<db::FieldDef> campi = database->fieldDefs(tabella);
        bool cambiato = false;
        for (db::FieldDef &f : campi)
            if (f.name.compare(QLatin1String(l.campo), Qt::CaseInsensitive) == 0 && f.type == db::FieldType::String
                && f.size < l.caratteri) {
                f.size = l.caratteri;
                cambiato = true;
            }
        if (cambiato)
            database->restructure(tabella, campi);
    }
}

} // namespace

QString LeggiVersionePratica(const QString &cartellaLavoro)
{
    if (!db::Database::folderHasTable(cartellaLavoro, kDati))
        return {};
    db::Table dati(db::Database::openFolder(cartellaLavoro), kDati);
    dati.open();
    if (dati.fieldIndex(QStringLiteral("CALCOLIREALTIME")) < 0)
        return QStringLiteral("3.02c");
    dati.first();
    return dati.fieldIndex(kVersione) < 0 || dati.isEmpty() ? QString() : dati.field(kVersione).asString();
}

void ScriviVersionePratica(const QString &cartellaLavoro)
{
    db::Table dati(db::Database::openFolder(cartellaLavoro), kDati);
    dati.open();
    dati.first();
    if (dati.isEmpty())
        dati.append();
    else
        dati.edit();
    dati.field(kVersione).setString(QLatin1String(VersioneCorrente));
    dati.post();
}

bool AggiornaTutto(Pratica &pratica)
{
    AllargaDecimali(pratica.cArchivioPath);
    AllargaTesti(pratica.cArchivioPath);
    const QString versione = LeggiVersionePratica(pratica.cArchivioPath);
    return !VersionePrecedente(versione, QLatin1String(VersioneCorrente));
}
