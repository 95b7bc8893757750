/*
 * Fills in the generator rows of a measure. The functions that take a table work on the row its
 * cursor stands on: they put it in edit, set the fields and post it, so the caller has to position
 * the table first. Conversion factors come from fixed values, from the electricity calculation or
 * from the copy's carrier table, depending on the project's date and the fuel; the collector
 * figures come from a small constant table. The remaining functions compute from their arguments
 * alone and touch no data.
 */
#include "analysis/measures/interventi_generatore.h"

#include "calc/engine/plants/servizi_impianto.h"
#include "calc/routines/results/fattori_elettrici.h"
#include "platform/db/table.h"
#include "project/document/pratica.h"

#include <QDate>

#include <cmath>

namespace {

// The text searched for stops before the accented last letter, so the spelling of the accent does
// not matter, nor does the case.
bool Elettrico(const QString &combustibile) { return combustibile.toUpper().contains(QLatin1String("ELETTRICIT")); }

struct Collettore {
    double eta0, a1, a2, iam;
    int tipo;
};

} // namespace

void AggiornaFattoriConversione(Pratica &copia, db::Table &generatore)
{
    const QString combustibile = generatore.field(QStringLiteral("COMBUSTIBILE")).asString();
    const QDate data = copia.DBISAMTableDATI.field(QStringLiteral("DATAAPPLICAZIONE")).asDate();
    generatore.edit();
    db::Field nren = generatore.field(QStringLiteral("FC_EPNR")), ren = generatore.field(QStringLiteral("FC_EPR"));
    // The limit day belongs to the other branch: 30 September 2015 takes the fixed factors, 1
    // October 2015 the carrier table. A null QDate compares as earlier than a valid one.
    if (data < QDate(2015, 10, 1)) {
        if (Elettrico(combustibile)) {
            double nonRinnovabile = 0, rinnovabile = 0;
            CalcolaFattoriEnergiaElettrica(copia, nonRinnovabile, rinnovabile, false);
            nren.setDouble(nonRinnovabile + rinnovabile);
        } else if (generatore.field(QStringLiteral("TIPOGENERATORE")).asString() == QLatin1String("GENERATORE A BIOMASSA")) {
            nren.setDouble(0.3);
            ren.setDouble(0.7);
        } else {
            nren.setDouble(1);
            ren.setDouble(0);
        }
    } else {
        // A table object of its own, so the search does not move the cursor of the copy's carrier
        // table.
        db::Table vettori(copia.DBISAMTableCOMBUSTIBILI.database(), QStringLiteral("COMBUSTIBILI"));
        vettori.open();
        // A fuel whose description is not among the carriers leaves both factors as they were; the
        // row is posted all the same.
        if (vettori.locate(QStringLiteral("DESCRIZIONE"), combustibile)) {
            nren.setDouble(vettori.field(QStringLiteral("FP_NREN")).asDouble());
            ren.setDouble(vettori.field(QStringLiteral("FP_REN")).asDouble());
        }
    }
    generatore.post();
}

void AggiornaRendimentoAcsGeneratore(Pratica &progetto, db::Table &generatore)
{
    const int indice = int(generatore.field(QStringLiteral("ACSPROSPETTO31INDEX")).asInteger());
    generatore.edit();
    generatore.field(QStringLiteral("ACSETAGN")).setDouble(LeggiRendimentoGenerazioneACSProspetto31(indice, progetto));
    generatore.post();
}

void ImpostaCollettoreProspettoC2(db::Table &generatore, double valore)
{
    // The values follow the field order of Collettore; the last one is the type number stored in
    // the row.
    static constexpr Collettore kCollettori[] = {
        {0.9, 1.8, 0.008, 0.97, 1}, {0.9, 1.8, 0.008, 1, 2}, {0.78, 3.5, 0.015, 0.94, 3}, {0.76, 15, 0, 1, 4}};
    const long n = std::lround(valore);
    // The value is rounded first: 2.6 becomes 3 and takes index 2 (0.78, 3.5, 0.015, 0.94), while
    // 0 or 7 falls on index 3.
    const Collettore &c = kCollettori[n >= 1 && n <= 3 ? n - 1 : 3];
    generatore.edit();
    generatore.field(QStringLiteral("ST_ETAPERDITEZERO")).setDouble(c.eta0);
    generatore.field(QStringLiteral("ST_A1")).setDouble(c.a1);
    generatore.field(QStringLiteral("ST_A2")).setDouble(c.a2);
    generatore.field(QStringLiteral("ST_IAM")).setDouble(c.iam);
    generatore.field(QStringLiteral("ST_TIPOCOLLETTORE")).setInteger(c.tipo);
    generatore.post();
}

// For 4 m² the result is 4 * 5 + 50 = 70 W.
double PotenzaCircolatoriSolare(double superficie) { return superficie * 5 + 50; }

QString RifiutoPompaDiCalore(const QString &combustibile, const QString &tipologia)
{
    if (Elettrico(combustibile) && tipologia == QLatin1String("2"))
        return QStringLiteral("Per Pompe di Calore a motore elettrico non è possibile selezionare \"Tipologia pompa ad "
                              "assorbimento\"");
    return {};
}
