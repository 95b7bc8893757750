#pragma once
// The archive dialogs' "Stampa scheda": the data sheet of a structure, window type, thermal
// bridge or ground floor, printed and shown. The program registers it at start-up.

void UsaSchedeArchivi();
