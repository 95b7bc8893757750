/*
 * Exchanges the ORDINE of the current row with that of its neighbour in two separate posts, going
 * back to the starting row by key between them. A local guard object disables the table's controls
 * and, on every way out, enables them and refreshes the rows.
 */
#include "common/record_order.h"

#include <exception>

QString CampoPadreOrdinato(const db::Table &tabella)
{
    for (const char *nome : {"PADRE", "IDVANO", "IDZONA"})
        if (tabella.fieldIndex(QLatin1String(nome)) >= 0)
            return QLatin1String(nome);
    return {};
}

bool SpostaRecordPerOrdine(db::Table &tabella, bool su, bool stessoTipo)
{
    if (!tabella.active() || tabella.isEmpty())
        return false;
    struct Controlli {
        db::Table &t;
        explicit Controlli(db::Table &tabella) : t(tabella) { t.disableControls(); }
        ~Controlli()
        {
            t.enableControls();
            // A table closed in the meantime has no rows to refresh.
            if (!t.active())
                return;
            if (std::uncaught_exceptions() == 0)
                t.refresh();
            else
                try {  // the failure already on its way matters more than this one
                    t.refresh();
                } catch (...) {
                }
        }
    } controlli(tabella);

    const QString padre = CampoPadreOrdinato(tabella);
    // These values must be read before prior() or next() changes the current row: they are what
    // the neighbour receives and what finds the moved row again.
    const qint64 ordine = tabella.field(QStringLiteral("ORDINE")).asInteger();
    const qint64 id = tabella.field(QStringLiteral("IDUNICO")).asInteger();
    const QVariant legame = padre.isEmpty() ? QVariant() : tabella.field(padre).value();
    const qint64 tipo = stessoTipo ? tabella.field(QStringLiteral("TIPO")).asInteger() : 0;

    const bool vicino = su ? tabella.prior() : tabella.next();
    bool scambio = false;
    qint64 ordineVicino = 0;
    // A neighbour of another TIPO stops the exchange, but the cursor has already moved, so the
    // search below is needed in that case too.
    if (vicino && (!stessoTipo || tabella.field(QStringLiteral("TIPO")).asInteger() == tipo)) {
        ordineVicino = tabella.field(QStringLiteral("ORDINE")).asInteger();
        tabella.edit();
        // Moving 3 down past 4: the neighbour takes 3 here, and the moved row takes 4 after the
        // search.
        tabella.field(QStringLiteral("ORDINE")).setInteger(ordine);
        tabella.post();
        scambio = true;
    }
    // Both rows may now carry the same ORDINE: the key tells the moved one.
    if (padre.isEmpty())
        tabella.locate(QStringLiteral("ORDINE;IDUNICO"), {ordine, id});
    else
        tabella.locate(padre + QStringLiteral(";ORDINE;IDUNICO"), {legame, ordine, id});
    // Without an exchange the search has only brought the cursor back, and nothing is written.
    if (scambio) {
        tabella.edit();
        tabella.field(QStringLiteral("ORDINE")).setInteger(ordineVicino);
        tabella.post();
    }
    return scambio;
}
