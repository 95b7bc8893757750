/*
 * Small helpers that edit the first generator or the rows of one kind, widen decimals and put off
 * a message; they keep no state of their own between calls.
 */
#include "upgrades/document_steps/passi_pratica_prime.h"

#include "upgrades/chain/campi_tabella.h"
#include "upgrades/chain/contesto_catena.h"
#include "upgrades/chain/passi_comuni.h"

#include "common/messages.h"
#include "platform/db/database.h"
#include "platform/db/table.h"

void ScriviPrimoGeneratore(const QString &cartella, const std::function<void(db::Table &)> &scrivi)
{
    db::Table t(db::Database::openFolder(cartella), kGeneratore);
    t.open();
    t.first();
    if (t.isEmpty())
        return;
    t.edit();
    scrivi(t);
    t.post();
}

void ScriviOgniZona(const QString &cartella, const std::function<void(db::Table &)> &scrivi)
{
    ScriviOgniRiga(cartella, kEdificio, QStringLiteral("TIPO=1"), scrivi);
}

void ScriviOgniZonaNonServita(const QString &cartella, const std::function<void(db::Table &)> &scrivi)
{
    ScriviOgniRiga(cartella, kEdificio, QStringLiteral("TIPO=9"), scrivi);
}

void AllargaDecimaliFinoA(const QString &cartella, const QString &tabella, std::initializer_list<const char *> campi,
                          int finoA, int decimali)
{
    // The first field stands for the whole list, which must not be empty. With finoA 2 and
    // decimali 4, a size of 2 is resized to 4; on a second run 4 exceeds 2 and nothing happens.
    const auto primo = DefinizioneCampo(cartella, tabella, QLatin1String(*campi.begin()));
    if (!primo || primo->size > finoA)
        return;
    ElencoCampi elenco;
    for (const char *campo : campi)
        elenco.aggiungi(QLatin1String(campo), QStringLiteral("ftBCD"), decimali);
    RidimensionaCampi(cartella, tabella, elenco);
}

void MostraDopoConferma(const QString &testo)
{
    // The text is captured by value because the lambda runs after this call has returned.
    RinviaDopoConferma([testo] { MostraMessaggio(testo); });
}
