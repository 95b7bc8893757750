/*
 * Finds the generation efficiency of the reference building in two steps: the generator kind and
 * its row become a TIPOGENERATORE key, then the EtaGn_EdRef row with that key gives INSITU and the
 * column of the service. COMBUSTIBILI is consulted just for the kinds whose key depends on the
 * fuel's STATO. The overload without cursors makes a temporary pair and forwards to the other,
 * which works on the pair its caller keeps. A missing row or an empty cell yields 1 with `trovato`
 * false, so the caller can tell it from a real 100 %.
 */
#include "calc/routines/generation/efficienza_generazione_riferimento.h"

#include "calc/routines/base/tabelle_archivio.h"

namespace {

QString Testo(db::Table *t, const char *campo)
{
    // A missing or closed row reads as empty text, like a missing field, so the comparisons in the
    // callers simply fail and their last branch applies.
    if (!t || !t->active())
        return {};
    const auto f = t->findField(QLatin1String(campo));
    return f ? f->asString() : QString();
}

// STATO of the fuel of the generator row; nothing when COMBUSTIBILI has no such fuel.
std::optional<int> StatoCombustibile(db::Table *generatore, db::Table &combustibili)
{
    ApriTabellaArchivio(combustibili, QStringLiteral("COMBUSTIBILI"));  // only the kinds that need it
    if (!combustibili.locate(QStringLiteral("DESCRIZIONE"), Testo(generatore, "COMBUSTIBILE")))
        return std::nullopt;
    return int(combustibili.field(QStringLiteral("STATO")).asInteger());
}

} // namespace

const char *ColonnaServizioRiferimento(int servizio)
{
    // Any service other than 1 and 2 falls to W, so a caller must check the range first, as the
    // reading below does.
    return servizio == 1 ? "H" : servizio == 2 ? "C" : "W";
}

QString NotaRiferimentoMancante(int codice, int servizio)
{
    return QStringLiteral("Valore da inserire: EtaGn_EdRef (DM 26/06/2015, Tab. 8), TIPOGENERATORE %1, colonna %2, negli "
                          "archivi ARCHIVI2015 (nessuna finestra)")
        .arg(codice)
        .arg(QLatin1String(ColonnaServizioRiferimento(servizio)));
}

int CodiceGeneratoreRiferimento(int tipo, db::Table *generatore, bool tipoFisso, db::Table &combustibili)
{
    switch (tipo) {
    case 2: {
        if (tipoFisso)
            return 2;
        const auto stato = StatoCombustibile(generatore, combustibili);
        if (!stato)
            return 0;
        return *stato == 1 ? 3 : *stato == 2 ? 1 : 2;
    }
    case 4: {
        const auto stato = StatoCombustibile(generatore, combustibili);
        if (!stato)
            return 0;
        return *stato == 1 ? 4 : 5;
    }
    case 6:
        // Upper-casing makes the match independent of case, and the word stops before its last
        // letter so that an accented or a plain ending both match.
        if (Testo(generatore, "COMBUSTIBILE").toUpper().contains(QLatin1String("ELETTRICIT")))
            return 6;
        return Testo(generatore, "PDC_TIPOLOGIAPOMPA") == QLatin1String("1") ? 11 : 8;
    case 7: {
        if (tipoFisso)
            return 7;
        // Without a row, or without the field, the test is skipped; with neither field the kind
        // ends at key 9.
        const auto vettore = generatore && generatore->active()
                                 ? generatore->findField(QStringLiteral("VETTOREENERGETICO_RFC"))
                                 : std::nullopt;
        if (vettore && vettore->asInteger() == 1)
            return 7;
        const auto fiamma = generatore && generatore->active()
                                ? generatore->findField(QStringLiteral("FIAMMADIRETTA_RFC"))
                                : std::nullopt;
        return fiamma && fiamma->asBool() ? 10 : 9;
    }
    default:
        return tipo;
    }
}

double LeggiEfficienzaGenerazioneRiferimento(double &inSitu, int servizio, int tipo, db::Table *generatore,
                                             double fattore, bool tipoFisso, bool *trovato)
{
    TabelleEfficienzaRiferimento tabelle;
    return LeggiEfficienzaGenerazioneRiferimento(tabelle, inSitu, servizio, tipo, generatore, fattore, tipoFisso,
                                                 trovato);
}

double LeggiEfficienzaGenerazioneRiferimento(TabelleEfficienzaRiferimento &tabelle, double &inSitu, int servizio,
                                             int tipo, db::Table *generatore, double fattore, bool tipoFisso,
                                             bool *trovato)
{
    // The outputs are reset before the tables are opened, so an early return or an exception
    // leaves no values of a previous call.
    inSitu = 0.0;
    if (trovato)
        *trovato = false;
    db::Table &tabella = tabelle.rendimenti;
    ApriTabellaArchivio(tabella, QStringLiteral("EtaGn_EdRef"));
    const int codice = CodiceGeneratoreRiferimento(tipo, generatore, tipoFisso, tabelle.combustibili);
    if (!tabella.locate(QStringLiteral("TIPOGENERATORE"), codice))
        return 1.0;
    // INSITU is read before the service cell is tested, so a row with an empty cell still reports
    // it.
    inSitu = tabella.field(QStringLiteral("INSITU")).asDouble();
    double valore = 1.0;
    // A service outside 1 to 3 keeps the value 1 and still counts as found, provided the row
    // exists.
    if (servizio >= 1 && servizio <= 3) {
        const db::Field campo = tabella.field(QLatin1String(ColonnaServizioRiferimento(servizio)));
        // an empty cell: the act gives no value for the service, which is neither 0 nor 100 %
        if (campo.isNull())
            return 1.0;
        valore = campo.asDouble();
        // The factor touches key 9 alone: a cell of 0.6 with `fattore` 1.2 gives 0.72.
        if (codice == 9)
            valore *= fattore;
    }
    if (trovato)
        *trovato = true;
    return valore;
}
