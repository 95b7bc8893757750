/*
 * The two tests read a field's definition and change nothing, and the writers look at the table
 * before they touch it, so a step can call them on folders in different states.
 */
#include "upgrades/chain/passi_condizionati.h"

#include "upgrades/chain/passi_comuni.h"

#include "platform/db/database.h"
#include "platform/db/table.h"

bool RidimensionaSeMisura(const QString &cartella, const QString &tabella, const QString &prova, int misura,
                          const ElencoCampi &campi)
{
    const auto definizione = DefinizioneCampo(cartella, tabella, prova);
    // Only the exact size counts: with misura 40 a field of 60 is left alone.
    if (!definizione || definizione->size != misura)
        return false;
    RidimensionaCampi(cartella, tabella, campi);
    return true;
}

bool HaCampoDiTipo(const QString &cartella, const QString &tabella, const QString &campo, db::FieldType tipo)
{
    const auto definizione = DefinizioneCampo(cartella, tabella, campo);
    return definizione && definizione->type == tipo;
}

void ScriviPrimaRigaEsistente(const QString &cartella, const QString &tabella,
                              const std::function<void(db::Table &)> &scrivi)
{
    db::Table t(db::Database::openFolder(cartella), tabella);
    t.open();
    t.first();
    // Leaving before edit() guarantees that scrivi has a current row to write on.
    if (t.isEmpty())
        return;
    t.edit();
    scrivi(t);
    t.post();
}

bool AggiungiBooleanoSullaPrimaRiga(const QString &cartella, const QString &tabella, const QString &campo, bool valore)
{
    // A field already there keeps its value, since the write below belongs only to a field just
    // added.
    if (HaCampo(cartella, tabella, campo))
        return false;
    AggiungiCampiMancanti(cartella, tabella, {{campo, QStringLiteral("ftBoolean")}});
    ScriviPrimaRiga(cartella, tabella, [&](db::Table &t) { t.field(campo).setBool(valore); });
    return true;
}
