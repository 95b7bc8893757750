/*
 * Builds a text as a run of pieces, each either program text or project data, and turns it into a
 * plain string plus a list of data intervals and back. Additions of both kinds go through
 * aggiungi, which keeps the run in its shortest form.
 */
#include "documents/templates/testo_composto.h"

#include <algorithm>

void TestoComposto::aggiungi(const QString &testo, bool dato)
{
    // With empty texts skipped and neighbours of one kind merged, isEmpty() and operator== can
    // rely on the pieces alone.
    if (testo.isEmpty())
        return;
    if (!parti_.empty() && parti_.back().dato == dato)
        parti_.back().testo += testo;
    else
        parti_.push_back({testo, dato});
}

TestoComposto &TestoComposto::operator<<(const QString &codice)
{
    aggiungi(codice, false);
    return *this;
}

TestoComposto &TestoComposto::operator<<(const TestoComposto &altro)
{
    for (const Parte &p : altro.parti_)
        aggiungi(p.testo, p.dato);
    return *this;
}

TestoComposto &TestoComposto::dato(const QString &testo)
{
    aggiungi(testo, true);
    return *this;
}

QString TestoComposto::testo() const
{
    QString t;
    for (const Parte &p : parti_)
        t += p.testo;
    return t;
}

QString TestoComposto::intervalliDati() const
{
    QStringList intervalli;
    qsizetype inizio = 0;
    for (const Parte &p : parti_) {
        // "ZONA: " as code followed by "A1" as data gives "6,2".
        if (p.dato)
            intervalli << QStringLiteral("%1,%2").arg(inizio).arg(p.testo.size());
        inizio += p.testo.size();
    }
    return intervalli.join(QLatin1Char(';'));
}

TestoComposto TestoComposto::DaTesto(const QString &testo, const QString &intervalliDati)
{
    TestoComposto t;
    qsizetype fatto = 0;
    for (const QString &intervallo : intervalliDati.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList n = intervallo.split(QLatin1Char(','));
        if (n.size() != 2)
            continue;
        // The start is held between the end of the previous interval and the end of the text, so
        // mid() gets no negative length and no character is taken twice.
        const qsizetype inizio = std::clamp<qsizetype>(n[0].toLongLong(), fatto, testo.size());
        const qsizetype fine = std::clamp<qsizetype>(inizio + n[1].toLongLong(), inizio, testo.size());
        t << testo.mid(fatto, inizio - fatto);
        t.dato(testo.mid(inizio, fine - inizio));
        fatto = fine;
    }
    t << testo.mid(fatto);
    return t;
}

TestoComposto TestoComposto::Unisci(const std::vector<TestoComposto> &testi, const QString &separatore)
{
    TestoComposto t;
    for (size_t i = 0; i < testi.size(); ++i) {
        if (i > 0)
            t << separatore;
        t << testi[i];
    }
    return t;
}
