/*
 * Refills zone pickers from the list that ZoneEdificio returns, emptying each one first so that
 * repeated calls do not pile up lines. The boundary refill reads the list once and shares it among
 * four pickers.
 */
#include "shell/project_window/combo_zone.h"

#include "platform/ui/db_combo_box.h"
#include "shell/project_window/pratica_form.h"

#include <QComboBox>

void RiempiComboZoneEdificio(TPraticaForm &f, bool vuoto, ui::DbComboBox *combo, int tipo)
{
    if (!combo)
        return;
    combo->setLookup(nullptr, {}, {});
    combo->clearItems();
    for (const VoceZona &v : ZoneEdificio(f.pratica.cArchivioPath, tipo, vuoto))
        combo->addItem(v.valore, v.descrizione);
}

void RiempiComboZone(TPraticaForm &f, bool vuoto, QComboBox *combo, int tipo)
{
    if (!combo)
        return;
    // Clearing and adding move the current index. The blocker keeps those changes silent until the
    // function returns.
    const QSignalBlocker blocco(combo);
    combo->clear();
    // The argument order is reversed here: QComboBox takes the text first and keeps the key as
    // item data.
    for (const VoceZona &v : ZoneEdificio(f.pratica.cArchivioPath, tipo, vuoto))
        combo->addItem(v.descrizione, v.valore);
}

void RiempiComboConfine(TPraticaForm &f)
{
    db::Table &albero = f.pratica.DBISAMTableEDIFICIO;
    if (!albero.active())
        return;
    // An empty tree has no current row to read, so 0 stands in for the parent key.
    const qint64 padre = albero.isEmpty() ? 0 : albero.field(QStringLiteral("PADRE")).asInteger();
    const QList<VoceZona> voci = ZoneEdificio(f.pratica.cArchivioPath, 0, true, padre);
    for (ui::DbComboBox *c : {f.ComboConfineParete, f.ComboConfineFinestra, f.ComboConfineSolaio, f.ComboConfinePonte}) {
        if (!c)
            continue;
        c->setLookup(nullptr, {}, {});
        c->clearItems();
        for (const VoceZona &v : voci)
            c->addItem(v.valore, v.descrizione);
    }
}
