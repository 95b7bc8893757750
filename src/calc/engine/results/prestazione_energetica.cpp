/*
 * Copies five yearly totals from the result tables into the project's own records, first for the
 * building and then zone by zone. One routine does both, given the id to look up and the names of
 * the destination fields.
 */
#include "calc/engine/results/prestazione_energetica.h"

#include "platform/db/table.h"

#include <QVariantList>

namespace {

// TOTALE (the real building's) of the first row of the key, in kWh; 0 when there is none.
double Totale(db::Table &t, qint64 id, int ordine)
{
    if (!t.locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE"), QVariantList{id, ordine}))
        return 0;
    const double totale = t.field(QStringLiteral("TOTALE")).asDouble();
    return t.field(QStringLiteral("UNITAMISURA")).asString() == QLatin1String("MJ") ? totale / 3.6 : totale;
}

struct Campi {
    const char *riscaldamento, *acs, *raffrescamento, *illuminazione, *ventilazione;
};

void Scrivi(db::Table &t, const Campi &campi, db::Table &h, db::Table &c, db::Table &l, qint64 id)
{
    // All values are read before the record is edited. A service without a row yields 0, which
    // replaces whatever an earlier calculation left. The order must match that of `nomi` below.
    const double valori[] = {Totale(h, id, 21), Totale(h, id, 24), Totale(c, id, 23), Totale(l, id, 4),
                             Totale(h, id, 151)};
    const char *nomi[] = {campi.riscaldamento, campi.acs, campi.raffrescamento, campi.illuminazione,
                          campi.ventilazione};
    // The record may already be in edit mode when it gets here; post() then also stores the
    // changes pending on it.
    if (!t.editing())
        t.edit();
    for (int i = 0; i < 5; ++i)
        t.field(QLatin1String(nomi[i])).setDouble(valori[i]);
    t.post();
}

} // namespace

void ScriviCampiPrestazioneEnergetica(db::Table &risultati, db::Table &risultatiRaffrescamento,
                                      db::Table &risultatiIlluminazione, db::Table &dati, db::Table &zone)
{
    // Writes to the current record of DATI, which the caller must have positioned; -1 is the
    // building's id in the results.
    Scrivi(dati, {"Q_COMPLESSIVO", "QW_COMPLESSIVO", "EPCNREN", "EPLNREN", "EPVNREN"}, risultati,
           risultatiRaffrescamento, risultatiIlluminazione, -1);
    for (zone.first(); !zone.eof(); zone.next())
        Scrivi(zone, {"EPHNREN", "EPWNREN", "EPCNREN", "EPLNREN", "EPVNREN"}, risultati, risultatiRaffrescamento,
               risultatiIlluminazione, zone.field(QStringLiteral("IDUNICO")).asInteger());
}
