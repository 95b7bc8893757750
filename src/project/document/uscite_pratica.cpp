/*
 * Holds one process-wide table of output windows, created on first use.
 */
#include "project/document/uscite_pratica.h"

UscitePratica &UsciteRegistrate()
{
    static UscitePratica uscite;
    return uscite;
}

void RipristinaUscitePratica() { UsciteRegistrate() = UscitePratica{}; }
