/*
 * Keeps the fixed catalogue of measure kinds and answers questions about a kind from its code:
 * text, picture, group and detail page. The lookups rest on the code being the position in the
 * table plus one. The tick list is built from the same table, split into two groups by the
 * impianto flag.
 */
#include "analysis/measures/interventi_tipi.h"

namespace {

// Entries must stay in code order without gaps, because TipoInterventoMigliorativoDi indexes the
// table directly instead of searching it.
constexpr std::array<TipoInterventoMigliorativo, 15> kTipi{{
    {1, "Isolamento strutture opache verticali verso l'esterno", false, 3},
    {2, "Isolamento strutture opache verticali verso zone non riscaldate", false, 3},
    {3, "Isolamento strutture opache orizzontali verso l'esterno (pavimenti)", false, 4},
    {4, "Isolamento strutture opache orizzontali verso zone non riscaldate", false, 4},
    {5, "Isolamento coperture esterne", false, 4},
    {6, "Sostituzione componenti finestrati", false, 5},
    {7, "Sostituzione generatore per riscaldamento", true, 11},
    {8, "Sostituzione generatore per ACS", true, 11},
    {9, "Sostituzione generatore combinato", true, 11},
    {10, "Installazione impianto solare termico per riscaldamento", true, 12},
    {11, "Installazione impianto solare termico per ACS", true, 12},
    {12, "Installazione impianto solare termico combinato", true, 12},
    {13, "Installazione impianto fotovoltaico", true, 13},
    {14, "Sostituzione macchina frigorifera per raffrescamento", true, 11},
    {15, "Sostituzione sistema di regolazione del riscaldamento", true, 11},
}};

VoceElencoInterventi Voce(const TipoInterventoMigliorativo &t, const QStringList &bloccati)
{
    VoceElencoInterventi v;
    v.testo = QString::fromUtf8(t.descrizione);
    v.codice = QString::number(t.codice);
    v.icona = t.icona;
    // Blocking compares text, so "7" in the list blocks kind 7 but "07" does not.
    v.stato = bloccati.contains(v.codice) ? kNodoBloccato : kNodoLibero;
    return v;
}

} // namespace

const std::array<TipoInterventoMigliorativo, 15> &TipiInterventiMigliorativi() { return kTipi; }

const TipoInterventoMigliorativo *TipoInterventoMigliorativoDi(int codice)
{
    // Code 15 gives index 14, the last entry; 0, 16 and negative codes give nullptr, which the
    // description and picture functions turn into their "unknown" results.
    return codice >= 1 && codice <= int(kTipi.size()) ? &kTipi[size_t(codice - 1)] : nullptr;
}

QString DescrizioneTipoIntervento(int codice)
{
    const TipoInterventoMigliorativo *t = TipoInterventoMigliorativoDi(codice);
    return t ? QString::fromUtf8(t->descrizione) : QString();
}

int IconaTipoIntervento(int codice)
{
    const TipoInterventoMigliorativo *t = TipoInterventoMigliorativoDi(codice);
    return t ? t->icona : -1;
}

PaginaIntervento PaginaTipoIntervento(int codice, bool acsLocale)
{
    if (codice >= 1 && codice <= 6)
        return PaginaIntervento::Strutture;
    switch (codice) {
    case 7:
    case 9: return PaginaIntervento::Generatore;
    // Only kind 8 depends on acsLocale; the flag has no effect on the page of any other code.
    case 8: return acsLocale ? PaginaIntervento::AcsLocale : PaginaIntervento::Generatore;
    case 10:
    case 11:
    case 12: return PaginaIntervento::SolareTermico;
    case 13: return PaginaIntervento::Fotovoltaico;
    case 14: return PaginaIntervento::MacchinaFrigorifera;
    case 15: return PaginaIntervento::Regolazione;
    default: return PaginaIntervento::Vuota;
    }
}

QStringList CodiciIntervento(const QString &elenco)
{
    QStringList codici;
    // SkipEmptyParts drops the empty items and the trimmed test drops those made of blanks: " 7;
    // ;;8" gives "7" and "8". Duplicates are kept, and nothing checks that an item is a number.
    for (const QString &c : elenco.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (const QString t = c.trimmed(); !t.isEmpty())
            codici << t;
    return codici;
}

std::vector<VoceElencoInterventi> RiempiElencoInterventiMigliorativi(const QString &nonSelezionabili)
{
    const QStringList bloccati = CodiciIntervento(nonSelezionabili);
    // The groups get an empty code and kNodoGruppo, which sets them apart from the kinds, whose
    // state is free or blocked.
    VoceElencoInterventi impianto{kGruppoImpianto, {}, kIconaGruppoImpianto, kNodoGruppo, {}};
    VoceElencoInterventi edificio{kGruppoEdificio, {}, kIconaGruppoEdificio, kNodoGruppo, {}};
    // The table is in code order, so each group's children come out in code order as well.
    for (const TipoInterventoMigliorativo &t : kTipi)
        (t.impianto ? impianto : edificio).figli.push_back(Voce(t, bloccati));
    return {impianto, edificio};
}
