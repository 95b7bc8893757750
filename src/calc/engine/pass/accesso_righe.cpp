/*
 * Finds result rows by building, order and plant, and moves twelve monthly values between them and
 * `Mensili` arrays. It works on the cursor's current row, so a lookup or `ApriRigaDiretta` comes
 * first; posting is left to the caller.
 */
#include "calc/engine/pass/accesso_righe.h"

#include "calc/engine/results/righe_risultati.h"
#include "common/months.h"

#include <QVariantList>

bool TrovaRigaRisultati(db::Table &risultati, qint64 idEdificio, int ordine, qint64 idImpianto)
{
    // A row that waits to be written is there for whoever looks for it.
    ScriviRigaRinviata(risultati, idEdificio, ordine, idImpianto);
    // The plant is part of the key because storage-loss rows, for one, share building -2 and order
    // -6 across plants.
    return risultati.locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE;IDIMPIANTO"),
                            QVariantList{idEdificio, ordine, idImpianto});
}

Mensili MesiRigaCorrente(db::Table &risultati, const QString &suffisso)
{
    Mensili valori{};
    for (int k = 0; k < 12; ++k)
        valori[k] = risultati.field(ColonnaMese(k + 1, suffisso)).asDouble();
    return valori;
}

double ImpostaMesiRigaCorrente(db::Table &risultati, const QString &suffisso, const Mensili &valori)
{
    double somma = 0;
    for (int k = 0; k < 12; ++k) {
        const db::Field f = risultati.field(ColonnaMese(k + 1, suffisso));
        f.setDouble(valori[k]);
        // Reading back keeps the sum equal to the stored months: twelve values of 0.004 give 0,
        // not 0.048.
        somma += f.asDouble();  // as stored, two decimals
    }
    return somma;
}

void ApriRigaDiretta(db::Table &risultati, qint64 idEdificio, int ordine, qint64 idImpianto, const TestiRiga &testi,
                     int mesiStagione, const NomiMesi &nomiMesi)
{
    // An existing row is reused, so its key is not duplicated, but its old months remain until the
    // caller overwrites them.
    if (TrovaRigaRisultati(risultati, idEdificio, ordine, idImpianto))
        risultati.edit();
    else
        NuovaRigaRisultati(risultati, idEdificio, ordine, idImpianto);
    risultati.field(QStringLiteral("INDICE")).setInteger(testi.indice);
    risultati.field(QStringLiteral("TIPOCALCOLO")).setString(QString::fromUtf8(testi.simbolo));
    risultati.field(QStringLiteral("DESCRIZIONE")).setString(QString::fromUtf8(testi.descrizione));
    risultati.field(QStringLiteral("UNITAMISURA")).setString(QString::fromUtf8(testi.unita));
    risultati.field(QStringLiteral("MESIRISCALDAMENTO")).setInteger(mesiStagione);
    for (int k = 0; k < 12; ++k)
        risultati.field(QStringLiteral("NOMEMESE%1").arg(k + 1)).setString(nomiMesi[k]);
}
