/*
 * Turns the days that each season has in each of its months into start and end dates, and counts
 * the months between two dates. The list helpers tolerate a missing entry, giving 0 or an empty
 * string, while Data throws on a date that the calendar does not have. Heating dates stay empty
 * when their days are missing, whereas cooling dates fall back to 1 July and 31 August.
 */
#include "common/physics/stagioni.h"

#include "common/physics/numero_mese.h"

#include <stdexcept>

int ContaMesiTraDate(const QDate &inizio, const QDate &fine)
{
    // Years play no part: November to March gives (3 - 11 + 12) % 12 + 1 = 5, and two dates in the
    // same month give 1.
    return (fine.month() - inizio.month() + 12) % 12 + 1;
}

namespace {

int Elemento(const QList<int> &lista, int i)
{
    return i >= 0 && i < lista.size() ? lista[i] : 0;
}

QString Mese(const QStringList &lista, int i)
{
    return i >= 0 && i < lista.size() ? lista[i] : QString();
}

QDate Data(int anno, int mese, int giorno)
{
    const QDate d(anno, mese, giorno);
    if (!d.isValid())
        throw std::invalid_argument(QStringLiteral("Data non valida: %1/%2/%3")
                                        .arg(giorno).arg(mese).arg(anno).toStdString());
    return d;
}

// The day a season starts in its first month: it runs to the month's end.
QDate Inizio(int anno, const QStringList &mesi, const QList<int> &lunghezze, const QList<int> &giorni)
{
    // With 17 season days in a month of 31, the start is 31 - 17 + 1 = 15, as the 15th to the 31st
    // are 17 days. A missing length brings the day to 0 or below, which Data refuses.
    return Data(anno, NumeroMeseAbbreviato(Mese(mesi, 0)), Elemento(lunghezze, 0) - Elemento(giorni, 0) + 1);
}

} // namespace

DateStagioniCalcolo CalcolaDateStagioniCalcolo(int anno, int nR, int nF,
                                               const QStringList &mesiR, const QStringList &mesiF,
                                               const QList<int> &lunghezzeR, const QList<int> &lunghezzeF,
                                               const QList<int> &giorniR, const QList<int> &giorniF)
{
    DateStagioniCalcolo date;
    if (Elemento(giorniR, 0) > 0)
        date.inizioRiscaldamento = Inizio(anno, mesiR, lunghezzeR, giorniR);

    date.inizioRaffrescamento = Elemento(giorniF, 0) > 0 ? Inizio(anno, mesiF, lunghezzeF, giorniF)
                                                         : QDate(anno, 7, 1);

    // The last month is counted from its first day, so its number of season days is also the
    // closing day: 15 days end on the 15th.
    if (nR >= 1 && Elemento(giorniR, nR - 1) > 0) {
        const int mese = NumeroMeseAbbreviato(Mese(mesiR, nR - 1));
        // a season over the year's end finishes in the next year
        const int annoFine = mese < NumeroMeseAbbreviato(Mese(mesiR, 0)) ? anno + 1 : anno;
        date.fineRiscaldamento = Data(annoFine, mese, Elemento(giorniR, nR - 1));
    }

    if (nF >= 1 && Elemento(giorniF, nF - 1) > 0)
        date.fineRaffrescamento = Data(anno, NumeroMeseAbbreviato(Mese(mesiF, nF - 1)), Elemento(giorniF, nF - 1));
    else
        date.fineRaffrescamento = QDate(anno, 8, 31);
    return date;
}

bool SempreFalso()
{
    return false;
}
