/*
 * Copies field values of the current row at construction and later writes back those that differ.
 * A bookmark finds the row again, so the cursor may have moved in between.
 */
#include "shell/dialogs/riga_ripristinabile.h"

RigaRipristinabile::RigaRipristinabile(db::Table &tabella, const QStringList &campi) : tabella_(tabella)
{
    if (!tabella_.active() || tabella_.isEmpty())
        return;
    riga_ = tabella_.bookmark();
    QStringList nomi = campi;
    if (nomi.isEmpty())
        for (const db::FieldDef &d : tabella_.fieldDefs())
            if (d.type != db::FieldType::AutoInc)
                nomi << d.name;
    for (const QString &n : nomi)
        valori_.emplace_back(n, tabella_.field(n).value());
}

void RigaRipristinabile::Ripristina()
{
    if (!tabella_.active())
        return;
    // The pending edit goes first, so that the comparison below sees stored values and the move to
    // the bookmark does not start from a half-edited row.
    if (tabella_.editing())
        tabella_.cancel();
    if (!riga_ || !tabella_.gotoBookmark(riga_))
        return;
    std::vector<const std::pair<QString, QVariant> *> cambiati;
    for (const auto &v : valori_) {
        const QVariant ora = tabella_.field(v.first).value();
        // Nullness is compared apart from the value, so a field that went from null to 0 or to
        // empty text still counts as changed.
        if (ora.isNull() != v.second.isNull() || (!ora.isNull() && ora != v.second))
            cambiati.push_back(&v);
    }
    if (cambiati.empty())
        return;
    // A field's change handler may post the row: each value goes in through an edit of its own.
    for (const auto *v : cambiati) {
        if (!tabella_.editing())
            tabella_.edit();
        tabella_.field(v->first).setValue(v->second);
    }
    if (tabella_.editing())
        tabella_.post();
}
