#pragma once
// The zones one generator serves (GENERATORIPERZONA of the work folder), read as the decimal
// keys of the zones and written back from such a list.

#include <QString>
#include <QStringList>

class Pratica;

// The IDZONA of every row of the generator, as decimal texts, in the table's order.
QStringList ZoneServiteDalGeneratore(const QString &cartellaLavoro, qint64 generatore);

// The generator's rows replaced by one per zone of the list, with the generator's PRIORITA as
// ORDINE and its three services; the project's cursors on the table are refreshed.
void AssociaGeneratoreAZone(Pratica &pratica, qint64 generatore, const QStringList &zone);
