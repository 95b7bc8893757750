/*
 * Converts between month numbers, Italian names and abbreviations, and supplies the column names
 * of monthly rows. Names with a valid month number, and the totals, are built once and returned by
 * reference, so repeated calls on a thread give the same address. Those that carry a suffix are
 * cached per thread, while the NOMEMESE names are one set for all threads.
 */
#include "common/months.h"

#include <memory>
#include <vector>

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
    // The search does not stop at a match, so a later month overwrites an earlier one: "gen-mar"
    // first gives "01", then "03".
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
    // The given day counts on both sides: "GEN" with day 10 gives 10 from the start and 31 - 10 +
    // 1 = 22 to the end. The day is not checked against the month's length.
    for (int m = 0; m < 12; ++m)
        if (abbreviazione == QLatin1String(MesiAbbreviati[size_t(m)]))
            return daInizio ? giorno : LunghezzeMesi[size_t(m)] - giorno + 1;
    return 1;
}

namespace {

struct ColonnePassaggio {
    QString suffisso;
    std::array<QString, 12> mesi;
    QString totale;
};

// The few suffixes of a program's passes, each made once per thread.
const ColonnePassaggio &Colonne(const QString &suffisso)
{
    // The entries are held by pointer so that growth of the vector moves only the pointers;
    // references already handed out stay valid until the thread ends.
    thread_local std::vector<std::unique_ptr<ColonnePassaggio>> fatte;
    // Comparing the data addresses first spares the text comparison when both strings share their
    // storage.
    for (const auto &c : fatte)
        if (c->suffisso.constData() == suffisso.constData() || c->suffisso == suffisso)
            return *c;
    auto c = std::make_unique<ColonnePassaggio>();
    c->suffisso = suffisso;
    for (int k = 0; k < 12; ++k)
        c->mesi[size_t(k)] = QStringLiteral("MESE%1").arg(k + 1) + suffisso;
    c->totale = QStringLiteral("TOTALE") + suffisso;
    fatte.push_back(std::move(c));
    return *fatte.back();
}

// A column outside 1 to 12 has a name all the same, which no table holds.
const QString &FuoriMese(const char *prefisso, int colonna, const QString &suffisso)
{
    // One string per thread, rewritten by the next call for an invalid column, so the reference
    // keeps its text only until then.
    thread_local QString nome;
    nome = QLatin1String(prefisso) + QString::number(colonna) + suffisso;
    return nome;
}

} // namespace

const QString &ColonnaMese(int colonna, const QString &suffisso)
{
    if (colonna < 1 || colonna > 12)
        return FuoriMese("MESE", colonna, suffisso);
    return Colonne(suffisso).mesi[size_t(colonna - 1)];
}

const QString &ColonnaTotale(const QString &suffisso) { return Colonne(suffisso).totale; }

const QString &ColonnaNomeMese(int colonna)
{
    static const std::array<QString, 12> nomi = [] {
        std::array<QString, 12> n;
        for (int k = 0; k < 12; ++k)
            n[size_t(k)] = QStringLiteral("NOMEMESE%1").arg(k + 1);
        return n;
    }();
    if (colonna < 1 || colonna > 12)
        return FuoriMese("NOMEMESE", colonna, QString());
    return nomi[size_t(colonna - 1)];
}
