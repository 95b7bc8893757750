#include "analysis/uscite_analisi.h"

#include "project/uscite_pratica.h"

void UsaUsciteAnalisi()
{
}
