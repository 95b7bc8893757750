/*
 * Prepares the diagnosis's hourly temperatures and switch-off days for editing and sums them up.
 * The two opening functions point the caller's table at the work folder, narrow it to one key and
 * create the row if it is missing, so the caller always has a current record. LeggiOreProfilo and
 * TotaleGiorniEsclusione read that record and therefore come after them. The rest are plain
 * calculations on values passed in.
 */
#include "analysis/diagnosis/profili_diagnosi.h"

#include "common/months.h"
#include "platform/db/database.h"
#include "platform/db/table.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

const QString kOre = QStringLiteral("ORE%1");

// The table is closed just when it belongs to another database; one already on this folder stays
// open, and the callers test for that before opening.
db::DatabasePtr Cartella(db::Table &t, const QString &cartella)
{
    const db::DatabasePtr d = db::Database::openFolder(cartella);
    if (t.database() != d) {
        t.close();
        t.setDatabase(d);
    }
    return d;
}

} // namespace

double TemperaturaPredefinita(const QString &servizio) { return servizio == QLatin1String("RFC") ? 26 : 20; }

void ApriProfiloOrario(db::Table &torarie, const QString &cartella, qint64 zona, const QString &servizio)
{
    Cartella(torarie, cartella);
    torarie.setTableName(QStringLiteral("TORARIE_DGN"));
    if (!torarie.active())
        torarie.open();
    // The range compares zone and service together, and the row appended below carries the same
    // two values, so it falls inside the range.
    torarie.setRange({zona, servizio}, {zona, servizio});
    if (!torarie.isEmpty())
        return;
    torarie.append();
    torarie.field(QStringLiteral("IDZONA")).setInteger(zona);
    torarie.field(QStringLiteral("SERVIZIO")).setString(servizio);
    for (int ora = 1; ora <= 24; ++ora)
        torarie.field(kOre.arg(ora)).setDouble(TemperaturaPredefinita(servizio));
    torarie.post();
}

OreProfilo LeggiOreProfilo(db::Table &torarie)
{
    OreProfilo ore{};
    for (int ora = 1; ora <= 24; ++ora)
        ore[size_t(ora - 1)] = torarie.field(kOre.arg(ora)).asDouble();
    return ore;
}

// Each hour weighs the same: 16 hours at 20 and 8 at 16 give 448 / 24 = 18.67.
double MediaProfilo(const OreProfilo &ore)
{
    double somma = 0;
    for (double t : ore)
        somma += t;
    return somma / 24;
}

int NumeroOraDaCampo(const QString &campo)
{
    // The whole name has to match: "ore07" gives 7, while "ORE123" and "ORE7B" do not match and
    // ORE0 or ORE25 fail the range test.
    static const QRegularExpression ora(QStringLiteral("^ORE([0-9]{1,2})$"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = ora.match(campo);
    const int n = m.hasMatch() ? m.captured(1).toInt() : 0;
    return n >= 1 && n <= 24 ? n : 0;
}

int GiorniMese(int mese) { return mese >= 1 && mese <= 12 ? LunghezzeMesi[size_t(mese - 1)] : 0; }

void ApriGiorniEsclusione(db::Table &esclusioni, const QString &cartella, const QString &servizio)
{
    Cartella(esclusioni, cartella);
    esclusioni.setTableName(QStringLiteral("GGESCLUSIONEIMPIANTI_DGN"));
    if (!esclusioni.active())
        esclusioni.open();
    esclusioni.setRange({servizio}, {servizio});
    if (!esclusioni.isEmpty())
        return;
    esclusioni.append();
    esclusioni.field(QStringLiteral("SERVIZIO")).setString(servizio);
    // The abbreviated month names serve as field names, here and in TotaleGiorniEsclusione.
    for (const char *m : MesiAbbreviati)
        esclusioni.field(QLatin1String(m)).setInteger(0);
    esclusioni.post();
}

int TotaleGiorniEsclusione(db::Table &esclusioni)
{
    int totale = 0;
    // A row still being entered counts too, even if the table has no posted rows yet.
    if (esclusioni.active() && (esclusioni.editing() || !esclusioni.isEmpty()))
        for (const char *m : MesiAbbreviati)
            totale += int(esclusioni.field(QLatin1String(m)).asInteger());
    return totale;
}

DifferenzaFabbisogni CalcolaDifferenzaFabbisogniZone(const std::vector<double> &fabbisogni)
{
    DifferenzaFabbisogni d;
    bool primo = true;
    for (double f : fabbisogni) {
        // Written as a negation so that a value that is not a number is skipped as well.
        if (!(f > 0))
            continue;
        d.massimo = std::max(d.massimo, f);
        // The first need sets the minimum; starting from 0 would keep it at 0. Needs of 80, 0 and
        // 60 give 80, 60 and a spread of 25 %.
        d.minimo = primo ? f : std::min(d.minimo, f);
        primo = false;
    }
    if (d.massimo > 0)
        d.percentuale = (d.massimo - d.minimo) / d.massimo * 100;
    return d;
}
