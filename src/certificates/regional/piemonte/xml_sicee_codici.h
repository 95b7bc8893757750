#pragma once
// The code lists of the Piemonte SICEE file: the texts of the QUADROSICEE record (the sheet's
// pick lists, fuel names typed or fetched) turned into the registry's codes. The tests of a
// list run in a fixed order and the first match decides; any other text takes the list's
// fallback code. An empty text that the registry needs takes the fallback too and reports the
// field (the name given beside each routine) to the list of missing fields.

#include <QString>
#include <QStringList>

// Destination of use, as stored (lower case matches nothing): "E1 (1)" "2" ... "E8" "17",
// "E1 (A)" "19", else "18". Reports DESTINAZIONEUSO.
QString CodiceDestinazioneUsoSICEE(const QString &testo, QStringList &mancanti);
// Piemonte energy class, upper case: "A+" "1" ... "G" "8", else "9". Reports CLASSEENERGETICA.
QString CodiceClasseEnergeticaSICEE(const QString &testo, QStringList &mancanti);
// Reason of the certificate, upper case: "1" to "7" and "9", else "8". Reports MOTIVAZIONE.
QString CodiceMotivazioneSICEE(const QString &testo, QStringList &mancanti);
// National class, upper case: "A+" "1" ... "F" "7", else (G included) "8". Reports CLASSENAZIONALE.
QString CodiceClasseNazionaleSICEE(const QString &testo, QStringList &mancanti);
// Summer thermal quality, upper case: "I" "1" ... "IV" "4", else "5". Reports QUALITAINVOLUCRO.
QString CodiceQualitaEstivaSICEE(const QString &testo, QStringList &mancanti);
// Origin of the data, upper case: project documents "1", survey "2", else "3". Reports DATIREDAZIONE.
QString CodiceOrigineDatiSICEE(const QString &testo, QStringList &mancanti);
// Generator efficiency class, as stored: "1 Stella" "2" ... "4 Stelle" "5", else "1". Never reported.
QString CodiceClasseEfficienzaSICEE(const QString &testo);
QString CodiceClasseEfficienzaAcsSICEE(const QString &testo);
// Fuel of heating, upper case, the words looked for anywhere in the text: else "1". Reports COMBUSTIBILE.
QString CodiceFonteEnergeticaSICEE(const QString &testo, QStringList &mancanti);
// Plant kind, upper case: "AUTONOMO" "1", "CENTRALIZZATO" "2", else "3"; empty stays empty.
// Reports TIPOIMPIANTO.
QString CodiceTipoImpiantoSICEE(const QString &testo, QStringList &mancanti);
// Fuel of hot water: the tests of heating, else "10". Reports "COMBUSTIBILE PER ACS".
QString CodiceFonteEnergeticaAcsSICEE(const QString &testo, QStringList &mancanti);
