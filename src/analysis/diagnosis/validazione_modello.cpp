/*
 * Compares the energy bills with the consumption the diagnosis model gives, fuel by fuel and then
 * year by year. The bill sums weight each bill by its use share and feed the comparison, which
 * rewrites the raffronto table and returns the model's kWh. That total is meant to be handed on as
 * consumoModello to the validation, which builds one row per billed year in the memory database
 * and grades it. Thresholds are read separately and passed in, so the grading functions hold no
 * state.
 */
#include "analysis/diagnosis/validazione_modello.h"

#include "documents/templates/tabelle_documento.h"

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/table.h"

#include <QStringList>
#include <cmath>
#include <optional>

namespace {

// The bills, read in their index order (year first) through a cursor of this routine.
template <class Azione>
void PerOgniBolletta(db::Table &consumi, Azione azione)
{
    // A second table object on the same database and name has its own position, so the loop can
    // run while the caller is in the middle of its own rows.
    db::Table b(consumi.database(), consumi.tableName());
    b.open();
    for (b.first(); !b.eof(); b.next())
        azione(b);
}

double SommaBollette(db::Table &consumi, const QString &combustibile, int anno, const char *campo)
{
    double somma = 0;
    PerOgniBolletta(consumi, [&](db::Table &b) {
        // The fuel name must match exactly, case included. The share is applied bill by bill
        // before adding: 1000 at 80 % and 500 at 50 % give 800 + 250 = 1050.
        if (b.field(QStringLiteral("COMBUSTIBILE")).asString() == combustibile
            && b.field(QStringLiteral("ANNO")).asInteger() == anno)
            somma += b.field(QLatin1String(campo)).asDouble() * b.field(QStringLiteral("UTILIZZO")).asDouble() / 100;
    });
    return somma;
}

struct Vettore {
    double pci = 1;
    QString unita;
};

Vettore LeggiVettore(db::Table &combustibili, const QString &nome)
{
    // The defaults stand when the archive is closed or has no such fuel: a heating value of 1 and
    // an empty unit. A stored heating value of 0 also becomes 1, so the conversion to kWh never
    // gives 0 merely because the value was left blank.
    Vettore v;
    if (!combustibili.active())
        return v;
    const QString d = QStringLiteral("DESCRIZIONE");
    if (const std::optional<QVariant> pci = combustibili.lookup(d, nome, QStringLiteral("PCI"))) {
        v.pci = pci->toDouble() == 0 ? 1 : pci->toDouble();
        v.unita = combustibili.lookup(d, nome, QStringLiteral("UNITAMISURA")).value_or(QVariant()).toString();
    }
    return v;
}

} // namespace

bool Teleriscaldamento(const QString &combustibile)
{
    return combustibile.toUpper() == QLatin1String("TELERISCALDAMENTO");
}

double ConsumoInKWh(const QString &combustibile, double consumo, double pci, double utilizzo)
{
    const double quota = utilizzo / 100;
    if (Teleriscaldamento(combustibile))
        return consumo * quota;
    // 3.6 MJ make 1 kWh: 100 units at 36 MJ each with a 50 % share give 100 × 36 / 3.6 × 0.5 = 500
    // kWh.
    return consumo * (pci > 0 ? pci : 1) / 3.6 * quota;
}

double SommaConsumoReale(db::Table &consumi, const QString &combustibile, int anno)
{
    return SommaBollette(consumi, combustibile, anno, "CONSUMO");
}

double SommaCostoReale(db::Table &consumi, const QString &combustibile, int anno)
{
    return SommaBollette(consumi, combustibile, anno, "COSTOTOTALE");
}

double CalcolaRaffrontoConsumi(db::Table &riepilogo, db::Table &combustibili, db::Table &consumi, db::Table &raffronto,
                               const ServiziDiagnosi &servizi)
{
    if (!raffronto.active())
        raffronto.open();
    // The table is emptied through its database and not through this cursor, so the refresh must
    // follow before rows are appended.
    raffronto.database()->emptyTable(raffronto.tableName());
    raffronto.refresh();
    QList<int> anni;  // shared by the fuels: a later fuel gets rows for the years of the earlier ones
    double modello = 0;
    for (riepilogo.first(); !riepilogo.eof(); riepilogo.next()) {
        const QString nome = riepilogo.field(QStringLiteral("COMBUSTIBILE")).asString();
        const Vettore v = LeggiVettore(combustibili, nome);
        // Years are collected before this fuel's rows are written. If the first fuel is billed in
        // 2020 and 2021 and the second only in 2022, the first gets two rows and the second three,
        // its 2020 and 2021 rows with real figures of 0.
        PerOgniBolletta(consumi, [&](db::Table &b) {
            const int anno = int(b.field(QStringLiteral("ANNO")).asInteger());
            if (b.field(QStringLiteral("COMBUSTIBILE")).asString() == nome && !anni.contains(anno))
                anni << anno;
        });
        // Column names are built from a service prefix and the quantity, as in RSCCONSUMO or
        // ACSCOSTO. Heating always counts; cooling and hot water only when their flag is set.
        const auto somma = [&](const char *servizio) {
            const QString s = QLatin1String(servizio);
            double t = riepilogo.field(QStringLiteral("RSC") + s).asDouble();
            if (servizi.raffrescamento)
                t += riepilogo.field(QStringLiteral("RFC") + s).asDouble();
            if (servizi.acs)
                t += riepilogo.field(QStringLiteral("ACS") + s).asDouble();
            return t;
        };
        const double consumo = somma("CONSUMO"), costo = somma("COSTO");
        const double consumoKWh = Teleriscaldamento(nome) ? consumo : consumo * v.pci / 3.6;
        for (const int anno : anni) {
            const double reale = SommaConsumoReale(consumi, nome, anno), costoReale = SommaCostoReale(consumi, nome, anno);
            raffronto.append();
            raffronto.field(QStringLiteral("ANNO")).setInteger(anno);
            raffronto.field(QStringLiteral("COMBUSTIBILE")).setString(nome);
            raffronto.field(QStringLiteral("UMCONSUMO")).setString(v.unita);
            raffronto.field(QStringLiteral("COSTOUNITARIO")).setValue(riepilogo.field(QStringLiteral("COSTOUNITARIO")).value());
            raffronto.field(QStringLiteral("TOTALECONSUMO_DGN")).setDouble(consumo);
            raffronto.field(QStringLiteral("COSTO_DGN")).setDouble(costo);
            raffronto.field(QStringLiteral("TOTALECONSUMO_DGNKWH")).setDouble(consumoKWh);
            raffronto.field(QStringLiteral("TOTALECONSUMO_REA")).setDouble(reale);
            raffronto.field(QStringLiteral("COSTO_REA")).setDouble(costoReale);
            // Positive differences mean that the model consumes or costs more than the bills show.
            raffronto.field(QStringLiteral("DIFFERENZACONSUMO")).setDouble(consumo - reale);
            raffronto.field(QStringLiteral("DIFFERENZACOSTO")).setDouble(costo - costoReale);
            raffronto.post();
        }
        // Added once per fuel, outside the loop over the years, because the model's figure is
        // yearly: 1000 kWh compared with three years still adds 1000. While the year list is empty
        // the fuel has no rows and adds nothing.
        if (!anni.isEmpty())
            modello += db::roundHalfAway(consumoKWh, 2);  // as the rows hold it
    }
    raffronto.first();
    return modello;
}

ParametriValidazione LeggiParametriValidazione(db::Table &datiDgn)
{
    ParametriValidazione p;
    // With the table closed or empty the defaults of the structure apply: 5, 10 and 15 per cent,
    // and one non-conforming year accepted.
    if (!datiDgn.active() || datiDgn.isEmpty())
        return p;
    p.alta = datiDgn.field(QStringLiteral("CONGRUITAALTA")).asDouble();
    p.media = datiDgn.field(QStringLiteral("CONGRUITAMEDIA")).asDouble();
    p.bassa = datiDgn.field(QStringLiteral("CONGRUITABASSA")).asDouble();
    p.nonConformita = int(datiDgn.field(QStringLiteral("NONCONFORMITA")).asInteger());
    return p;
}

double VariazioneModello(double modello, double reale)
{
    // The model is the base of the percentage, not the bills: 1000 against 900 gives 10, 1000
    // against 1200 gives -20. The guard also avoids a division by 0.
    return modello > 0 ? (modello - reale) / modello * 100 : 100;
}

QString CongruitaModello(double variazione, const ParametriValidazione &p)
{
    // The sign is dropped, so too much and too little weigh the same. The tests run from the
    // strictest threshold and include the limit, so the thresholds must rise from alta to bassa:
    // with 5, 10 and 15, a variation of -7.5 gives "2".
    const double v = std::abs(variazione);
    if (v <= p.alta)
        return QStringLiteral("1");
    if (v <= p.media)
        return QStringLiteral("2");
    if (v <= p.bassa)
        return QStringLiteral("3");
    return QStringLiteral("4");
}

QString TestoConformita(const EsitoValidazione &esito)
{
    return esito.conforme ? QStringLiteral("CONFORME") : QStringLiteral("NON CONFORME");
}

QString TestoConformitaCompleto(const EsitoValidazione &esito)
{
    // Built from the counts alone; the conforme flag is not read here.
    return TestoConformitaModello(esito.anni, esito.anniNonConformi, esito.ammessi);
}

EsitoValidazione CalcolaValidazioneModello(double consumoModello, db::Table &consumi, db::Table &validazione,
                                           const ParametriValidazione &p)
{
    // The cursor is closed before its table is dropped, and stays closed until the new table
    // exists and the cursor points at the memory database.
    validazione.close();
    db::Database::memory()->dropTableIfExists(validazione.tableName());
    // The select adds only CONSUMOREALE, so CONSUMODGN, DIFFERENZA, VARIAZIONE and CONGRUITA,
    // written below, must already be columns of the bills table. CONSUMOKWH is summed as stored,
    // with no UTILIZZO applied here.
    db::Query q(consumi.database(), QStringLiteral("SELECT *,SUM(CONSUMOKWH) AS CONSUMOREALE FROM %1 GROUP BY ANNO ORDER BY ANNO")
                                        .arg(db::quoteName(consumi.tableName())));
    q.selectInto(validazione.tableName());
    validazione.setDatabase(db::Database::memory());
    validazione.open();
    EsitoValidazione esito;
    for (validazione.first(); !validazione.eof(); validazione.next()) {
        validazione.edit();
        validazione.field(QStringLiteral("CONSUMODGN")).setDouble(consumoModello);
        // Read back from the field, so that difference and variation start from the value the row
        // holds rather than from the argument.
        const double modello = validazione.field(QStringLiteral("CONSUMODGN")).asDouble();
        validazione.field(QStringLiteral("DIFFERENZA"))
            .setDouble(modello - validazione.field(QStringLiteral("CONSUMOREALE")).asDouble());
        validazione.field(QStringLiteral("VARIAZIONE"))
            .setDouble(VariazioneModello(modello, validazione.field(QStringLiteral("CONSUMOREALE")).asDouble()));
        // graded on the variation as it is kept and shown, to two decimals
        const QString codice = CongruitaModello(validazione.field(QStringLiteral("VARIAZIONE")).asDouble(), p);
        validazione.field(QStringLiteral("CONGRUITA")).setString(codice);
        validazione.post();
        ++esito.anni;
        if (codice == QLatin1String("4"))
            ++esito.anniNonConformi;
    }
    validazione.first();
    esito.ammessi = p.nonConformita;
    // Needs the final counts, so it comes after the loop.
    esito.conforme = ModelloConforme(esito.anni, esito.anniNonConformi, esito.ammessi);
    return esito;
}
