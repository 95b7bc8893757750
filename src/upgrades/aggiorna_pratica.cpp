#include "upgrades/aggiorna_pratica.h"

#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/db/table.h"
#include "project/pratica.h"
#include "project/versioni.h"

namespace {

const QString kDati = QStringLiteral("DATI");
const QString kVersione = QStringLiteral("VERSIONEDATABASE");

// Fields that earlier documents declared narrower than the values they take: decimals of a
// decimal field, characters of a text field.
struct AmpiezzaCampo {
    const char *tabella, *campo;
    db::FieldType tipo;
    int ampiezza;
};
constexpr AmpiezzaCampo kAmpiezze[] = {
    {"TERRENO", "AREAAPERTURE", db::FieldType::BCD, 4},  // openings per metre of perimeter: 0.003 m²/m is usual
    {"TAVOLE", "ESTENSIONE", db::FieldType::String, 4},  // the extension of a plan's background: "JPEG"
    {"QUADROSICEE", "BOSCOEQUIVALENTE", db::FieldType::BCD, 5},  // hectares of woodland: 0.02842 ha is usual
    {"QUADROSACE", "DESTINAZIONEUSO", db::FieldType::String, 10},  // the use "E1 (1.2)"
    {"QUADROSACE", "INDIRIZZO", db::FieldType::String, 150},       // the building's address from the project
};

// Widens those fields, keeping every stored value (a value already rounded stays as it is).
void AllargaCampi(const QString &cartellaLavoro)
{
    const db::DatabasePtr database = db::Database::openFolder(cartellaLavoro);
    for (const AmpiezzaCampo &a : kAmpiezze) {
        const QString tabella = QLatin1String(a.tabella);
        if (!database->tableExists(tabella))
            continue;
        std::vector<db::FieldDef> campi = database->fieldDefs(tabella);
        bool cambiato = false;
        for (db::FieldDef &f : campi)
            if (f.name.compare(QLatin1String(a.campo), Qt::CaseInsensitive) == 0 && f.type == a.tipo
                && f.size < a.ampiezza) {
                f.size = a.ampiezza;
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
    AllargaCampi(pratica.cArchivioPath);
    const QString versione = LeggiVersionePratica(pratica.cArchivioPath);
    return !VersionePrecedente(versione, QLatin1String(VersioneCorrente));
}
