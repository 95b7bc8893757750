#include "certificates/regional/preleva_sicee.h"

#include "certificates/regional/contesto_sicee.h"

void PrelevaDatiSICEE(ContestoSICEE &contesto)
{
    // The sheet keeps what it holds until the fetch from the project is in place.
    contesto.lErroreCalcolo = false;
}
