/*
 * Finds block definitions through a hash from the folded name to the first head that bears it.
 * Cerca lets aggiungiNuovi take in the records not yet seen, starting over when valido finds that
 * the list is no longer the one read, and then checks a hit against the list itself. The kept
 * state is mutable, so even a const look-up changes it. PassoConIndiceBlocchi lends one such index
 * to the context while a pass runs.
 */
#include "cad/geometry/indice_nomi_blocchi.h"

#include <algorithm>

namespace cad {

namespace {

bool testataBlocco(const InfoEntita &r) { return r.testata() && r.Entita == QChar(entita::Blocco); }

QStringView taglia(QStringView t)
{
    while (!t.isEmpty() && t.front().unicode() <= 32)
        t = t.sliced(1);
    while (!t.isEmpty() && t.back().unicode() <= 32)
        t.chop(1);
    return t;
}

char16_t maiuscola(QChar c) { return c >= QLatin1Char('a') && c <= QLatin1Char('z') ? c.unicode() - 32 : c.unicode(); }

}  // namespace

QString ChiaveNomeBlocco(QStringView nome)
{
    QString k = taglia(nome).toString();
    for (QChar &c : k)
        c = QChar(maiuscola(c));
    return k;
}

bool StessoNomeBlocco(QStringView a, QStringView b)
{
    a = taglia(a), b = taglia(b);
    return a.size() == b.size()
           && std::equal(a.begin(), a.end(), b.begin(), [](QChar x, QChar y) { return maiuscola(x) == maiuscola(y); });
}

bool IndiceNomiBlocchi::valido(const ListaRecord &blocchi) const
{
    // A record inserted earlier shifts the last one seen: after five records were read, an
    // insertion at index 2 puts a different record at index 4.
    if (lista_ != &blocchi || blocchi.size() < visti_)
        return false;
    return visti_ == 0 || blocchi[visti_ - 1].get() == ultimoVisto_;
}

void IndiceNomiBlocchi::Dimentica() const
{
    teste_.clear();
    lista_ = nullptr;
    visti_ = 0;
    ultimoVisto_ = nullptr;
}

void IndiceNomiBlocchi::aggiungiNuovi(const ListaRecord &blocchi) const
{
    if (!valido(blocchi)) {
        Dimentica();
        lista_ = &blocchi;
    }
    for (; visti_ < blocchi.size(); ++visti_) {
        const InfoEntita &r = *blocchi[visti_];
        if (!testataBlocco(r))
            continue;
        const QString chiave = ChiaveNomeBlocco(r.Testo);
        if (!teste_.contains(chiave))  // the first of a name is the one found
            teste_.insert(chiave, Testa{int(visti_), &r});
    }
    ultimoVisto_ = visti_ > 0 ? blocchi[visti_ - 1].get() : nullptr;
}

int IndiceNomiBlocchi::Cerca(const ListaRecord &blocchi, const QString &nome) const
{
    const QString chiave = ChiaveNomeBlocco(nome);
    for (int volta = 0; volta < 2; ++volta) {
        aggiungiNuovi(blocchi);
        const auto t = teste_.constFind(chiave);
        if (t == teste_.cend())
            return -1;
        const Testa &h = t.value();
        // Index and address are compared before the record is read, since the kept pointer may
        // belong to a record already freed.
        if (h.Indice < int(blocchi.size()) && blocchi[h.Indice].get() == h.Record && testataBlocco(*h.Record)
            && StessoNomeBlocco(h.Record->Testo, chiave))
            return h.Indice;
        Dimentica();  // the head moved or was renamed: the list is read again
    }
    return -1;
}

PassoConIndiceBlocchi::PassoConIndiceBlocchi(const ContestoDisegno &ctx) : ctx_(ctx)
{
    if (!ctx.IndiceBlocchiPasso) {
        ctx.IndiceBlocchiPasso = &indice_;
        proprio_ = true;
    }
}

PassoConIndiceBlocchi::~PassoConIndiceBlocchi()
{
    // Only the object that set the pointer clears it, so the end of an inner pass leaves the outer
    // index in use.
    if (proprio_)
        ctx_.IndiceBlocchiPasso = nullptr;
}

}  // namespace cad
