/*
 * Supplies the column lists of the check tables as constant data. Three builders make the lists,
 * ColonneTrasmittanze builds them on its first call and hands out the one that fits the table, and
 * ColonnaVetro tells a caller which fields to filter out. The lists themselves always contain the
 * glass columns.
 */
#include "project/items/colonne_trasmittanze.h"

namespace {

std::vector<ColonnaTrasmittanze> Media()
{
    return {{QStringLiteral("DESCRIZIONE"), QStringLiteral("Elemento ")},
            {QStringLiteral("ZONA"), QStringLiteral("Zona")},
            {QStringLiteral("VANO"), QStringLiteral("Vano ")},
            {QStringLiteral("CONFINE"), QStringLiteral("Orientamento / Confine")},
            {QStringLiteral("CALCOLATO"), QStringLiteral("U med")},
            {QStringLiteral("LIMITE"), QStringLiteral("U lim")},
            {QStringLiteral("VERIFICATA"), QString()}};
}

// Limite and Limite30 differ only in the caption of LIMITE; the glass limit reads "U lim vetro" in
// both.
std::vector<ColonnaTrasmittanze> Strutture(const QString &limite)
{
    return {{QStringLiteral("TIPO"), QString()},
            {QStringLiteral("CODICE"), QStringLiteral("Codice")},
            {QStringLiteral("DESCRIZIONE"), QStringLiteral("Descrizione della struttura")},
            {QStringLiteral("CALCOLATO"), QStringLiteral("U")},
            {QStringLiteral("LIMITE"), limite},
            {QStringLiteral("VERIFICATA"), QString()},
            {QStringLiteral("CALCOLATOVETRO"), QStringLiteral("U vetro")},
            {QStringLiteral("LIMITEVETRO"), QStringLiteral("U lim vetro")},
            {QStringLiteral("VERIFICATAVETRO"), QString()}};
}

// The first six columns of Strutture, without glass. The computed value's caption is a parameter
// too, because the solar table shows "ggl+sh" where the others show "U".
std::vector<ColonnaTrasmittanze> Semplici(const QString &calcolato, const QString &limite)
{
    return {{QStringLiteral("TIPO"), QString()},
            {QStringLiteral("CODICE"), QStringLiteral("Codice")},
            {QStringLiteral("DESCRIZIONE"), QStringLiteral("Descrizione della struttura")},
            {QStringLiteral("CALCOLATO"), calcolato},
            {QStringLiteral("LIMITE"), limite},
            {QStringLiteral("VERIFICATA"), QString()}};
}

} // namespace

const std::vector<ColonnaTrasmittanze> &ColonneTrasmittanze(TabellaTrasmittanze tabella)
{
    // Function-local statics are built once and live until the program ends, so a caller may keep
    // the returned reference.
    static const std::vector<ColonnaTrasmittanze> media = Media();
    static const std::vector<ColonnaTrasmittanze> limite = Strutture(QStringLiteral("U lim"));
    static const std::vector<ColonnaTrasmittanze> limite30 = Strutture(QStringLiteral("U lim (+30%)"));
    static const std::vector<ColonnaTrasmittanze> divisori = Semplici(QStringLiteral("U"), QStringLiteral("U lim"));
    static const std::vector<ColonnaTrasmittanze> solare = Semplici(QStringLiteral("ggl+sh"), QStringLiteral("ggl+sh lim"));
    switch (tabella) {
    // Both mean tables share one list, so the raised limit of Media30 does not show in its
    // caption, unlike that of Limite30.
    case TabellaTrasmittanze::Media:
    case TabellaTrasmittanze::Media30: return media;
    case TabellaTrasmittanze::Limite: return limite;
    case TabellaTrasmittanze::Limite30: return limite30;
    case TabellaTrasmittanze::Divisori: return divisori;
    case TabellaTrasmittanze::TrasmissioneSolare: return solare;
    }
    // Reached only by a value outside the enumerators, such as 0 or 7 cast to the enum.
    return media;
}

bool ColonnaVetro(const QString &campo)
{
    return campo == QLatin1String("CALCOLATOVETRO") || campo == QLatin1String("LIMITEVETRO")
           || campo == QLatin1String("VERIFICATAVETRO");
}
