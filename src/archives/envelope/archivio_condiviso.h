#pragma once
// Tables of the shared archives ("ARCHIVI2015" below SystemPath2015) that the calculations read:
// one routine for the whole program, the calculation library's.

#include "calc/routines/tabelle_archivio.h"
