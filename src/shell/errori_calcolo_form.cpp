/*
 * Leads from a calculation error to the place in the project window it concerns, and tells whether
 * the legal checks were blocked. The code inside the result text chooses the route, while the
 * error's row supplies the key of the record. Seleziona then moves the tree and runs the window's
 * after-scroll handler, so the page follows.
 */
#include "shell/errori_calcolo_form.h"

#include "platform/ui/db_tree_list.h"
#include "shell/pratica_form.h"

#include <QTabWidget>

namespace {

const QString kTitoloBloccante = QStringLiteral("IMPOSSIBILE EFFETTUARE CORRETTAMENTE I CALCOLI E LE VERIFICHE DI LEGGE");

// The item shown as a click in the tree does: the tree's cursor moves and its page follows.
bool Seleziona(TPraticaForm &f, const QString &campo, qint64 chiave)
{
    db::Table &albero = f.pratica.DBISAMTableEDIFICIO;
    if (!albero.locate(campo, chiave))
        return false;
    // The search may use another field, such as IDGENERATORE, but the tree is focused by the
    // IDUNICO of the row found.
    f.cxDBTreeListSTRUCT->focusKey(albero.field(QStringLiteral("IDUNICO")).asInteger());
    f.DBISAMTableEDIFICIOAfterScroll();
    return true;
}

} // namespace

void VaiAErroreCalcolo(TPraticaForm &f, int ordine, const QString &esito)
{
    const int punto = esito.indexOf(QLatin1Char('.'));
    if (punto < 0)
        return;
    bool numero = false;
    // The code is the number between the first dot and the next one, if any: "A.7.2" gives 7 and
    // "A.04" gives 4. Text that is not a number, or a code outside 1 to 10, leaves the window as
    // it is.
    const int codice = esito.mid(punto + 1).trimmed().section(QLatin1Char('.'), 0, 0).toInt(&numero);
    if (!numero || codice < 1 || codice > 10)
        return;
    db::Table &errori = f.pratica.DBISAMTableERRORI;
    if (!errori.active() || !errori.locate(QStringLiteral("IDERRORE"), ordine))
        return;
    const qint64 chiave = errori.field(QStringLiteral("IDRECORD")).asInteger();
    switch (codice) {
    case 1:
    case 3:
    case 7: {
        // The generator's node and its row must both be there.
        if (!f.pratica.DBISAMTableGENERATORE.locate(QStringLiteral("IDUNICO"), chiave))
            return;
        Seleziona(f, QStringLiteral("IDGENERATORE"), chiave);
        // Located a second time because the after-scroll handler run by Seleziona may have moved
        // the generator's cursor.
        f.pratica.DBISAMTableGENERATORE.locate(QStringLiteral("IDUNICO"), chiave);
        break;
    }
    case 2:
        if (Seleziona(f, QStringLiteral("IDUNICO"), chiave) && f.PageControlIMPIANTO)
            f.PageControlIMPIANTO->setCurrentIndex(0);
        break;
    case 6:
        if (Seleziona(f, QStringLiteral("IDUNICO"), chiave) && f.pratica.DBISAMTableIMPIANTIPERZONA.active())
            f.pratica.DBISAMTableIMPIANTIPERZONA.refresh();
        break;
    default:  // 4, 5, 8, 9, 10: the zone, room or plant of the error
        Seleziona(f, QStringLiteral("IDUNICO"), chiave);
        break;
    }
}

bool EsistonoErroriBloccanti(TPraticaForm &f)
{
    // A cursor of its own on the same in-memory table leaves the window's current row where it is.
    // It is opened after the check that the window's table is active.
    db::Table righe(db::Database::memory(), f.pratica.DBISAMTableVERIFICHELEGGE.tableName());
    if (!f.pratica.DBISAMTableVERIFICHELEGGE.active())
        return false;
    righe.open();
    // The match is on the exact text in row 1, so the constant must stay identical to the title
    // written there.
    return righe.locate(QStringLiteral("ORDINE"), 1)
           && righe.field(QStringLiteral("DESCRIZIONE")).asString() == kTitoloBloccante;
}
