#pragma once
// The report of the Piemonte SICEE file when required fields are missing: every field named by
// its caption on the printed summary sheet, prefixed with the number of the sheet's section.

#include <QString>
#include <QStringList>

// The fields that the file can report and their labels, in two parallel lists.
void ElencaEtichetteSICEE(QStringList &nomi, QStringList &etichette);

// The label of a field (the name matched without regard to case, the first entry winning);
// a name with no label is shown as it is.
QString EtichettaSICEE(const QStringList &nomi, const QStringList &etichette, const QString &nome);

// The labels of the fields, in their order.
QStringList EtichetteCampiSICEE(const QStringList &campi);

// The text of the error box: the labels of the missing fields, one a line, in order.
QString RapportoCampiMancantiSICEE(const QStringList &mancanti);
