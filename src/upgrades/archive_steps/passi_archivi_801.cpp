/*
 * Adds municipalities and completes the fuel table for "8.01d" to "8.01p". Two steps share
 * ComuniDaAggiornamento, which reads an update table, while "8.01d" writes its single municipality
 * from values listed here. The "8.01o" step first adds the emission factor field, then the new
 * fuels, and last passes over the table with ValoriDi to set the values of the known ones. Rows
 * are looked up before they are appended, so those already there are not doubled.
 */
#include "upgrades/archive_steps/passi_archivi_801.h"

#include "upgrades/chain/passi_comuni.h"
#include "upgrades/chain/versioni_schema.h"

#include "common/numbers.h"
#include "platform/db/database.h"
#include "platform/db/table.h"

#include <optional>

namespace {

const QString kDescrizione = QStringLiteral("DESCRIZIONE");

// Appends every municipality of the update table that the archives lack by name and province
// code, with the fields both tables have (the archives' own keys left to them). Existing
// municipalities stay as they are. The update table goes once the chain has committed.
void ComuniDaAggiornamento(const QString &aggiornamento)
{
    if (!EsisteTabellaAggiornamento(aggiornamento))
        return;
    db::Table comuni(DatabaseArchiviCondivisi(), kComuni);
    comuni.open();
    db::Table righe(DatabaseAggiornamenti(), aggiornamento);
    righe.open();
    // The field pairs are worked out once, before the rows are read. A field that the
    // municipalities lack gives a negative index and is dropped.
    std::vector<std::pair<int, int>> campi;  // (update field, municipality field)
    for (int i = 0; i < righe.fieldCount(); ++i) {
        const int j = comuni.fieldIndex(righe.fieldDefs()[size_t(i)].name);
        if (j >= 0 && comuni.fieldDefs()[size_t(j)].type != db::FieldType::AutoInc)
            campi.emplace_back(i, j);
    }
    for (righe.first(); !righe.eof(); righe.next()) {
        // Name and province together form the key, so a municipality with the same name in another
        // province does not stop the append.
        const QVariantList chiave{righe.field(QStringLiteral("COMUNE")).asString(), righe.field(QStringLiteral("SIGLA")).asString()};
        if (comuni.locate(QStringLiteral("COMUNE;SIGLA"), chiave))
            continue;
        comuni.append();
        for (const auto &[i, j] : campi)
            comuni.field(j).setValue(righe.field(i).value());
        comuni.post();
    }
    EliminaTabellaAggiornamento(aggiornamento);
}

// The values "8.01o" gives each fuel by its upper-case description, the first row that
// matches winning; a missing value leaves the field as it is.
struct ValoriCombustibile {
    // The two values are optional separately, because some fuels receive a factor but no heating
    // value.
    std::optional<double> fattoreCO2, pci;
};

// Most names must match in full, while coal, pellets and electricity match by a part of the text.
// The argument must already be upper-case.
ValoriCombustibile ValoriDi(const QString &d)
{
    const auto uno = [&](std::initializer_list<const char *> nomi) {
        for (const char *n : nomi)
            if (d == QLatin1String(n))
                return true;
        return false;
    };
    if (uno({"METANO", "PROPANO", "BUTANO"}))
        return {0.21, 34.02};
    if (uno({"G.P.L."}))
        return {0.24, std::nullopt};
    if (uno({"GASOLIO", "KEROSENE"}))
        return {0.28, 42.7};
    if (uno({"OLIO COMBUSTIBILE"}))
        return {0.29, 41.29};
    // The partial match takes in "CARBON COKE" and any other description that contains "CARBON".
    if (uno({"ANTRACITE"}) || d.contains(QLatin1String("CARBON")))
        return {0.37, 28.51};
    if (uno({"LEGNAME"}))
        return {0.05, 13.32};
    // Matches both "PELLET" and "PELLETS".
    if (d.contains(QLatin1String("PELLET")))
        return {0.05, 17.57};
    if (d.contains(QLatin1String("ELETTRICIT")))
        return {0.46, 3.6};
    if (uno({"TELERISCALDAMENTO"}))
        return {0.3, std::nullopt};
    // With both values empty the caller leaves the row as it is. The three fuels added by "8.01o"
    // end here and keep the values they were appended with.
    return {};
}

} // namespace

void AggiornaArchiviVersione801d()
{
    // Makes sure the cadastral code field exists, since the new row fills it.
    AggiungiCampiMancanti(CartellaArchiviCondivisi(), kComuni, Campi({{{"CODICECATASTALE"}, "ftString", 4}}));
    db::Table comuni(DatabaseArchiviCondivisi(), kComuni);
    comuni.open();
    // The name alone decides here, without the province code.
    if (comuni.locate(QStringLiteral("COMUNE"), QStringLiteral("BORGOMEZZAVALLE")))
        return;
    // QVariant lets one list hold text, whole numbers and decimals, which a single loop then
    // writes by field name.
    const std::pair<const char *, QVariant> valori[] = {
        {"COMUNE", QStringLiteral("BORGOMEZZAVALLE")},
        {"SIGLA", QStringLiteral("VB")},
        {"GRADIGIORNO", 3061},
        {"ZONACLIMA", QStringLiteral("F")},
        {"GGRISCALDAMENTO", 200},
        {"ALTITUDINE", 582},
        {"TEMPERATURA", -7.16},
        {"VELOCITAVENTO", 4.17},
        {"LATITUDINEGRADI", 46},
        {"LATITUDINEPRIMI", 3},
        {"LONGITUDINEGRADI", 8},
        {"LONGITUDINEPRIMI", 11},
        {"CODICEISTAT", QStringLiteral("103978")},
        {"CODICECATASTALE", QStringLiteral("M370")},
        {"ZONAVENTO", 2},
    };
    comuni.append();
    for (const auto &[campo, valore] : valori)
        comuni.field(QLatin1String(campo)).setValue(valore);
    comuni.post();
}

void AggiornaArchiviVersione801m() { ComuniDaAggiornamento(QStringLiteral("AGGCOMUNI801M")); }

void AggiornaArchiviVersione801o()
{
    const QString archivi = CartellaArchiviCondivisi();
    // The emission factor field marks the whole step as done.
    if (HaCampo(archivi, kCombustibili, QStringLiteral("FATTORECO2")))
        return;
    // Must come before the appends, which write FATTORECO2.
    AggiungiCampiMancanti(archivi, kCombustibili, Campi({{{"FATTORECO2"}, "ftBCD", 2}}));
    const struct {
        const char *descrizione;
        double pci;
        const char *unita;
        int stato;
        double nonRinnovabile, rinnovabile, fattoreCO2;
    } nuovi[] = {
        {"Rifiuti solidi urbani", 14.4, "kg", 1, 0.2, 0.2, 0.18},
        {"Biomasse liquide", 39.35, "kg", 2, 0.4, 0.6, 0.11},
        {"Biomasse gassose", 23.04, "m³", 3, 0.4, 0.6, 0.11},
    };
    db::Table combustibili(DatabaseArchiviCondivisi(), kCombustibili);
    combustibili.open();
    for (const auto &n : nuovi) {
        // A fuel already present under this exact description is not appended, and its row keeps
        // its own values.
        if (combustibili.locate(kDescrizione, QString::fromUtf8(n.descrizione)))
            continue;
        combustibili.append();
        combustibili.field(kDescrizione).setString(QString::fromUtf8(n.descrizione));
        combustibili.field(QStringLiteral("PCI")).setDouble(n.pci);
        // The unit "m³" is not plain ASCII, so the text is read as UTF-8.
        combustibili.field(QStringLiteral("UNITAMISURA")).setString(QString::fromUtf8(n.unita));
        combustibili.field(QStringLiteral("STATO")).setInteger(n.stato);
        combustibili.field(QStringLiteral("FP_NREN")).setDouble(n.nonRinnovabile);
        combustibili.field(QStringLiteral("FP_REN")).setDouble(n.rinnovabile);
        combustibili.field(QStringLiteral("FATTORECO2")).setDouble(n.fattoreCO2);
        combustibili.post();
    }
    combustibili.close();
    // For "Gasolio" this writes 0.28 and 42.7. For "G.P.L." it writes 0.24 only, and the heating
    // value stays.
    ScriviOgniRiga(archivi, kCombustibili, {}, [](db::Table &t) {
        const ValoriCombustibile v = ValoriDi(t.field(kDescrizione).asString().toUpper());
        if (v.fattoreCO2)
            t.field(QStringLiteral("FATTORECO2")).setDouble(*v.fattoreCO2);
        if (v.pci)
            t.field(QStringLiteral("PCI")).setDouble(*v.pci);
    });
}

void AggiornaArchiviVersione801p()
{
    CorreggiRiga(CartellaArchiviCondivisi(), kCombustibili, kDescrizione, {QString::fromUtf8("Elettricità")}, [](db::Table &t) {
        // Rounding to two decimals before the comparison lets a stored 3.6000001 count as 3.6, so
        // the row is cancelled and not rewritten.
        if (ArrotondaDecimali(2, t.field(QStringLiteral("PCI")).asDouble()) == 3.6)
            t.cancel();
        else
            t.field(QStringLiteral("PCI")).setDouble(3.6);
    });
    // Runs whether or not the electricity row needed a correction.
    ComuniDaAggiornamento(QStringLiteral("AGGCOMUNI801P"));
}
