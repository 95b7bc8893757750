#include "certificates/documents/sillabazione.h"

#include <array>

namespace {

constexpr std::array<const char *, 28> kGruppi{"BL", "BR", "CH", "CL",  "CR", "DR",  "FL",  "FR",  "GH",  "GL",
                                               "GN", "GR", "PL", "PNE", "PR", "PSE", "PSI", "PTE", "PTI", "PTO",
                                               "SB", "SC", "SD", "SF",  "SG", "SM",  "SP",  "SQ"};

QChar MaiuscolaAZ(QChar c)
{
    return c >= QLatin1Char('a') && c <= QLatin1Char('z') ? QChar(c.unicode() - 32) : c;
}

}  // namespace

bool GruppoInseparabile(const QString &parola, int posizione)
{
    if (posizione < 1 || parola.size() <= posizione + 1)
        return false;
    for (const char *gruppo : kGruppi) {
        const int lunghezza = static_cast<int>(qstrlen(gruppo));
        if (posizione - 1 + lunghezza > parola.size())
            continue;
        bool uguale = true;
        for (int k = 0; k < lunghezza && uguale; ++k)
            uguale = MaiuscolaAZ(parola.at(posizione - 1 + k)) == QLatin1Char(gruppo[k]);
        if (uguale)
            return true;
    }
    return false;
}

bool Vocale(QChar c)
{
    static const QString vocali = QStringLiteral("AEIOUaeiou\u00E0\u00E8\u00E9\u00EC\u00F2\u00F9");
    return vocali.contains(c);
}

void PuntiDivisione(const QString &parola, PuntiSillabe &punti)
{
    punti.clear();
    const int n = static_cast<int>(parola.size());
    // 1-based access; past either end a character that is no vowel and equals nothing
    auto w = [&](int i) { return i >= 1 && i <= n ? parola.at(i - 1) : QChar(0xFFFF); };
    int i = 1;
    while (i <= n) {
        const QChar c = w(i);
        if (i > 1 && w(i + 1) == c && !Vocale(c)) {
            punti.append(i + 1);
            i += 2;
        } else if (i > 1 && i < n && Vocale(w(i - 1)) && !Vocale(c) && Vocale(w(i + 1))) {
            punti.append(i);
            i += 1;
        } else if (i < n && (c == QLatin1Char('s') || c == QLatin1Char('S')) && !Vocale(w(i + 1))) {
            if (i > 1)
                punti.append(i);
            while (i <= n && !Vocale(w(i)))
                ++i;
        } else if (i < n && !Vocale(c) && !Vocale(w(i + 1))) {
            if (!GruppoInseparabile(parola, i)) {
                punti.append(i + 1);
                i += 2;
            } else if (i > 1) {
                punti.append(i);
                i += 2;
            } else {
                i += 1;
            }
        } else {
            i += 1;
        }
    }
}

QString HyphenateWord(const QString &parola)
{
    PuntiSillabe punti;
    PuntiDivisione(parola, punti);
    QString risultato;
    int da = 0;
    for (const int p : punti) {
        risultato += parola.mid(da, p - 1 - da) + QLatin1Char('-');
        da = p - 1;
    }
    return risultato + parola.mid(da);
}

QString AggiungiTrattino(const QString &testo)
{
    static const QString separatori = QStringLiteral(" -,\"'.;:\\/|=*+()[]<>_@!?\u20AC$\u00A3&");
    if (!testo.isEmpty() && separatori.contains(testo.back()))
        return testo;
    return testo + QLatin1Char('-');
}
