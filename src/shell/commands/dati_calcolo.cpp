/*
 * Tests the general data for a municipality, either silently or with an error that leads the user
 * to the field.
 */
#include "shell/commands/dati_calcolo.h"

#include "calc/engine/pass/calcolo_pratica.h"
#include "common/messages.h"
#include "platform/ui/db_line_edit.h"
#include "shell/project_window/pratica_form.h"

bool DatiGeneraliPerCalcoloPresenti(TPraticaForm &f)
{
    db::Table &dati = f.pratica.DBISAMTableDATI;
    // The order matters: the field is read only once the table is known to be open and to have a
    // row. A name made of blanks counts as missing.
    return dati.active() && !dati.isEmpty() && !dati.field(QStringLiteral("COMUNE")).asString().trimmed().isEmpty();
}

bool DatiGeneraliPerCalcolo(TPraticaForm &f)
{
    if (DatiGeneraliPerCalcoloPresenti(f))
        return true;
    MostraMessaggioErrore(MessaggioComuneMancante());
    f.MostraPagina(f.TabSheetDATIOPERA);
    for (ui::DbLineEdit *e : f.TabSheetDATIOPERA->findChildren<ui::DbLineEdit *>())
        if (e->link().fieldName() == QLatin1String("COMUNE")) {
            e->setFocus();
            break;
        }
    return false;
}
