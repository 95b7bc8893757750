#include "analysis/ui/finestre_analisi.h"

#include "project/uscite_pratica.h"

void UsaFinestreAnalisi()
{
}
