/*
 * Looks up the monthly exposure factor of a glazing in a table keyed by glass type and month,
 * averaging the columns its orientation touches. TipoVetroEsposizione supplies the glass text, and
 * LeggiFattoreEsposizioneVetro searches that text for a word that picks the row. The lookup moves
 * the cursor of the table it is given.
 */
#include "calc/routines/windows/componenti_infisso.h"
#include "common/physics/cursori.h"

#include "platform/db/table.h"

double LeggiFattoreEsposizioneVetro(int mese, const QString &tipoVetro, db::Table *esposizione, bool infissoDoppio,
                                    const QString &orientamento)
{
    constexpr double kMancante = 0.9;
    // Row 3 covers double windows, whatever their glass, and texts holding neither word, such as
    // "Triplo". The match is case-sensitive.
    int tipo = 3;
    if (!infissoDoppio) {
        if (tipoVetro.contains(QLatin1String("Singolo")))
            tipo = 1;
        else if (tipoVetro.contains(QLatin1String("Doppio")))
            tipo = 2;
    }
    // the columns that the orientation reads, averaged
    QStringList colonne;
    const QString o = orientamento.toUpper();
    if (o == QLatin1String("NORD"))
        colonne = {QStringLiteral("N")};
    else if (o == QLatin1String("SUD"))
        colonne = {QStringLiteral("S")};
    else if (o == QLatin1String("EST") || o == QLatin1String("OVEST"))
        colonne = {QStringLiteral("EO")};
    else if (o == QLatin1String("NORD OVEST") || o == QLatin1String("NORD EST"))
        colonne = {QStringLiteral("N"), QStringLiteral("EO")};
    else if (o == QLatin1String("SUD OVEST") || o == QLatin1String("SUD EST"))
        colonne = {QStringLiteral("S"), QStringLiteral("EO")};
    // An orientation outside the eight, a missing table or a missing row gives 0.9 instead of
    // failing.
    if (colonne.isEmpty() || !esposizione)
        return kMancante;
    ApriSeChiusa(*esposizione);
    if (!esposizione->locate(QStringLiteral("TIPOVETRO;MESE"), {tipo, mese}))
        return kMancante;
    // For "NORD EST", N = 0.80 and EO = 0.90 would give 0.85.
    double somma = 0.0;
    for (const QString &c : colonne)
        somma += esposizione->field(c).asDouble();
    return somma / colonne.size();
}

QString TipoVetroEsposizione(db::Table &infisso, db::Table *prospettoC1UG)
{
    if (infisso.field(QStringLiteral("TIPOCALCOLOVETRO")).asInteger() != 2)
        return infisso.field(QStringLiteral("TIPOVETRO")).asString();
    // Without an open table or a matching row the glass counts as "Doppio".
    int tipo = 1;
    if (prospettoC1UG && prospettoC1UG->active()
        && prospettoC1UG->locate(QStringLiteral("IDUNICO"), infisso.field(QStringLiteral("PROSPETTOC1ID")).asInteger()))
        tipo = int(prospettoC1UG->field(QStringLiteral("TIPO")).asInteger());
    return tipo == 1 ? QStringLiteral("Doppio") : QStringLiteral("Triplo");
}
