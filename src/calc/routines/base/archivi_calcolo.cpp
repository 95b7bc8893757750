/*
 * Opens the project's cursors on the shared archives, then collects pointers to them. The tables
 * stay in the Pratica, so the result must not outlive it.
 */
#include "calc/routines/base/archivi_calcolo.h"

#include "platform/db/table.h"
#include "project/document/pratica.h"

ArchiviCalcolo ArchiviCalcoloPratica(Pratica &pratica)
{
    pratica.ApriTabelleArchivio();
    // Checking active() only makes sense after the opening call above; a closed table becomes
    // null.
    const auto aperta = [](db::Table &t) { return t.active() ? &t : nullptr; };
    ArchiviCalcolo a;
    a.intercapedini = aperta(pratica.DBISAMTableTRASMITTANZAINTERCAPEDINI);
    a.telai = aperta(pratica.DBISAMTableTRASMITTANZATELAI);
    a.struttureVerticali = aperta(pratica.DBISAMTableSTRUTTUREV_ARCHIVIO);
    a.parametriRiferimento = aperta(pratica.DBISAMTablePARAMETRIEDIFICIORIF);
    a.esposizioneVetri = aperta(pratica.DBISAMTablePROSPETTO20_11300_1);
    a.appendiceD = {aperta(pratica.DBISAMTableAPPENDICED1), aperta(pratica.DBISAMTableAPPENDICED2),
                    aperta(pratica.DBISAMTableAPPENDICED3)};
    return a;
}
