#include "common/months.h"

namespace {
constexpr std::array<const char *, 12> kNomiMesi = {"gennaio", "febbraio", "marzo",     "aprile",
                                                    "maggio",  "giugno",   "luglio",    "agosto",
                                                    "settembre", "ottobre", "novembre", "dicembre"};
}

void NomeMese(int mese, QString &testo)
{
    if (mese >= 1 && mese <= 12)
        testo = QString::fromLatin1(kNomiMesi[size_t(mese - 1)]);
}

QString NomeMese(int mese)
{
    QString testo;
    NomeMese(mese, testo);
    return testo;
}

void NumeroMeseDaTesto(const QString &testo, QString &risultato)
{
    const QString maiuscolo = testo.toUpper();
    for (int m = 0; m < 12; ++m)
        if (maiuscolo.contains(QLatin1String(MesiAbbreviati[size_t(m)])))
            risultato = QStringLiteral("%1").arg(m + 1, 2, 10, QChar(u'0'));
}

QString NumeroMeseDaTesto(const QString &testo)
{
    QString risultato;
    NumeroMeseDaTesto(testo, risultato);
    return risultato;
}

int ContaGiorniMese(const QString &abbreviazione, int giorno, bool daInizio)
{
    for (int m = 0; m < 12; ++m)
        if (abbreviazione == QLatin1String(MesiAbbreviati[size_t(m)]))
            return daInizio ? giorno : LunghezzeMesi[size_t(m)] - giorno + 1;
    return 1;
}
