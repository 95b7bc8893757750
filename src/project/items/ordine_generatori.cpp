/*
 * Moves a generator one place up or down by exchanging ORDINE with its neighbour, on the caller's
 * own cursor. The selected row is remembered by IDUNICO, because the cursor leaves it to read the
 * neighbour and both edits can reorder the rows.
 */
#include "project/items/ordine_generatori.h"

#include "common/messages.h"
#include "common/physics/cursori.h"

void SpostaGeneratore(db::Table &generatori, bool suSu)
{
    if (!generatori.active() || generatori.isEmpty())
        return;
    {
        ControlliSospesi sospesi(generatori);
        const QVariant ordine = generatori.field(QStringLiteral("ORDINE")).value();
        const QVariant chiave = generatori.field(QStringLiteral("IDUNICO")).value();
        const qint64 priorita = generatori.field(QStringLiteral("PRIORITA")).asInteger();
        const bool vicino = suSu ? generatori.prior() : generatori.next();
        if (!vicino) {
            // At either end the cursor is put back on its row by key, and nothing is written.
            generatori.locate(QStringLiteral("IDUNICO"), chiave);
            return;
        }
        const qint64 prioritaVicino = generatori.field(QStringLiteral("PRIORITA")).asInteger();
        // The lower PRIORITA goes first and equal values swap without a question: moving a 3 up
        // past a 5 is silent, past a 2 it asks.
        const bool inOrdine = suSu ? prioritaVicino >= priorita : priorita >= prioritaVicino;
        const bool scambia =
            inOrdine
            || ChiediConfermaSiNo(suSu ? QStringLiteral("Il generatore precedente ha una priorità di intervento minore di "
                                                        "quello selezionato, si desiderà continuare lo stesso?")
                                       : QStringLiteral("Il generatore successivo ha una priorità di intervento maggiore "
                                                        "di quello selezionato, si desiderà continuare lo stesso?"),
                                  QStringLiteral("NO"));
        if (scambia) {
            const QVariant ordineVicino = generatori.field(QStringLiteral("ORDINE")).value();
            generatori.edit();
            generatori.field(QStringLiteral("ORDINE")).setValue(ordine);
            generatori.post();
            // For a moment both rows hold the same ORDINE, so the key is needed to tell them
            // apart. Moving row 2 up: the neighbour goes from 1 to 2, then this row goes from 2 to
            // 1.
            generatori.locate(QStringLiteral("ORDINE;IDUNICO"), {ordine, chiave});
            generatori.edit();
            generatori.field(QStringLiteral("ORDINE")).setValue(ordineVicino);
            generatori.post();
        }
        // The moved generator stays current, whether it moved or not.
        generatori.locate(QStringLiteral("IDUNICO"), chiave);
    }
    generatori.refresh();
}
