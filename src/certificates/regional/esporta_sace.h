#pragma once
// "Esporta" of the SACE window: the save dialog, the data check, the regional part of the file
// and the national calculation data appended to it. True when the file is complete (the window
// then closes); false when the run was cancelled, refused or failed, with its message shown.

class ContestoSACE;

bool EseguiEsportaSACE(ContestoSACE &contesto);
