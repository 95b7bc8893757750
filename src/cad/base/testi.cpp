#include "cad/base/testi.h"

#include <QStringList>
#include <algorithm>

namespace cad {

namespace {

QChar maiuscola(QChar c) { return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ? QChar(c.unicode() - 32) : c; }
QChar minuscola(QChar c) { return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ? QChar(c.unicode() + 32) : c; }
bool cifra(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

}  // namespace

bool ELettera(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

int Posizione(const QString &testo, const QString &parte)
{
    if (parte.isEmpty())
        return 0;
    return int(testo.indexOf(parte)) + 1;
}

QString RiempiSinistra(const QString &testo, int larghezza, QChar riempimento)
{
    larghezza = std::clamp(larghezza, 0, 255);
    if (testo.size() >= larghezza)
        return testo.left(larghezza);
    return QString(larghezza - testo.size(), riempimento) + testo;
}

QString RiempiDestra(const QString &testo, int larghezza, QChar riempimento)
{
    larghezza = std::clamp(larghezza, 0, 255);
    if (testo.size() >= larghezza)
        return testo.left(larghezza);
    return testo + QString(larghezza - testo.size(), riempimento);
}

QString RipetiTesto(const QString &testo, int volte) { return testo.repeated(std::clamp(volte, 0, 255)); }

QString SostituisciInPosizione(const QString &testo, int posizione, int lunghezza, const QString &inserto)
{
    QString risultato = testo;
    const int da = std::max(posizione, 1) - 1;
    if (da < risultato.size())
        risultato.remove(da, std::max(lunghezza, 0));
    risultato.insert(std::min<qsizetype>(da, risultato.size()), inserto);
    return risultato;
}

QString SostituisciOccorrenze(const QString &testo, const QString &cerca, const QString &sostituto,
                              int quante, int prima, bool maiuscoleMinuscole)
{
    if (cerca.isEmpty())
        return testo;
    QString risultato = testo;
    // The search copy stays aligned with the result: skipped and replaced occurrences are masked
    // with underscores there, so that they are never found again.
    QString copia = maiuscoleMinuscole ? testo : Maiuscolo(testo);
    const QString chiave = maiuscoleMinuscole ? cerca : Maiuscolo(cerca);
    const QString nuovo = maiuscoleMinuscole ? sostituto : Maiuscolo(sostituto);
    for (int i = 1; i < prima; ++i) {
        const qsizetype p = copia.indexOf(chiave);
        if (p < 0)
            return risultato;
        copia.replace(p, chiave.size(), QString(chiave.size(), QLatin1Char('_')));
    }
    for (int i = 0; i < quante; ++i) {
        const qsizetype p = copia.indexOf(chiave);
        if (p < 0)
            break;
        risultato.replace(p, chiave.size(), nuovo);
        copia.replace(p, chiave.size(), QString(nuovo.size(), QLatin1Char('_')));
    }
    return risultato;
}

QString TogliSpazi(const QString &testo)
{
    qsizetype inizio = 0;
    qsizetype fine = testo.size();
    while (inizio < fine && testo[inizio].unicode() <= 32)
        ++inizio;
    while (fine > inizio && testo[fine - 1].unicode() <= 32)
        --fine;
    return testo.mid(inizio, fine - inizio);
}

QString Maiuscolo(const QString &testo)
{
    QString r = testo;
    for (QChar &c : r)
        c = maiuscola(c);
    return r;
}

QString Minuscolo(const QString &testo)
{
    QString r = testo;
    for (QChar &c : r)
        c = minuscola(c);
    return r;
}

QString InizialiMaiuscole(const QString &testo)
{
    QString r = Minuscolo(TogliSpazi(testo));
    for (qsizetype i = 0; i < r.size(); ++i)
        if (i == 0 || r[i - 1] == QLatin1Char(' '))
            r[i] = maiuscola(r[i]);
    return r;
}

QString EstraiCampoSeparato(const QString &testo, int n, const QString &separatore)
{
    const QString sep = separatore.isEmpty() ? QStringLiteral(",") : separatore;
    if (n < 1)
        return {};
    qsizetype inizio = 0;
    for (int campo = 1; campo < n; ++campo) {
        const qsizetype p = testo.indexOf(sep, inizio);
        if (p < 0)
            return {};
        inizio = p + 1;
    }
    const qsizetype fine = testo.indexOf(sep, inizio);
    return fine < 0 ? testo.mid(inizio) : testo.mid(inizio, fine - inizio);
}

QString EstraiCampoDelimitato(const QString &testo, const QString &delimitatore, int n)
{
    if (n < 1)
        return {};
    if (delimitatore.isEmpty())
        return n == 1 ? testo : QString();
    const QStringList campi = testo.split(delimitatore);
    return n <= campi.size() ? campi[n - 1] : QString();
}

bool ECifra(const QString &testo) { return !testo.isEmpty() && cifra(testo[0]); }

QString EstraiCifre(const QString &testo)
{
    QString r;
    for (const QChar c : testo)
        if (cifra(c) || c == QLatin1Char('.'))
            r.append(c);
    return r;
}

bool IniziaConLettera(const QString &testo) { return !testo.isEmpty() && ELettera(testo[0]); }

QString NormalizzaNome(const QString &testo)
{
    QString r = TogliSpazi(testo);
    if (r.isEmpty())
        return QStringLiteral("_");
    for (QChar &c : r)
        if (!cifra(c) && !ELettera(c) && c != QLatin1Char('$') && c != QLatin1Char('_') && c != QLatin1Char('-'))
            c = QLatin1Char('_');
    return r;
}

bool StessoNome(const QString &a, const QString &b) { return Maiuscolo(TogliSpazi(a)) == Maiuscolo(TogliSpazi(b)); }

}  // namespace cad
