/*
 * Sets up the regional context of the QUADROSICEE sheet and tells from the intended use whether
 * the unit is non-residential.
 */
#include "certificates/regional/piemonte/contesto_sicee.h"

#include "certificates/regional/piemonte/raccomandazioni_sicee.h"

#include <QStringList>

ContestoSICEE::ContestoSICEE(Pratica &pratica, qint64 zona, int tipoStampa)
    : ContestoRegionale(pratica, zona, QStringLiteral("QUADROSICEE")), nTipoStampa(tipoStampa)
{
    // The fetch ends by copying the first recommendations into the sheet's slots.
    CopiaRaccomandazioni = [](ContestoSICEE &c) { CopiaRaccomandazioniSICEE(c); };
}

bool ContestoSICEE::ControllaNonResidenziale()
{
    // Any other text, the empty one included, counts as non-residential. The callback, when set,
    // receives the result before the caller does.
    static const QStringList residenziali{QStringLiteral("E1 (1)"), QStringLiteral("E1 (2)"), QStringLiteral("E1 (3)")};
    const bool nonResidenziale = !residenziali.contains(Campo(QStringLiteral("DESTINAZIONEUSO")).asString());
    if (UnitaIndiciSpecifici)
        UnitaIndiciSpecifici(nonResidenziale);
    return nonResidenziale;
}
