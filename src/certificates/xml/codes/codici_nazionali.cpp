/*
 * Translates the program's free texts into the codes of the national schema, mostly by searching
 * upper-cased text for key words. The order of the tests carries meaning throughout, because many
 * texts hold several key words. The region and the format profile switch some codes on, off or to
 * another number. Texts without a match get a fallback code, except for the region lookup, which
 * returns an empty string.
 */
#include "certificates/xml/codes/codici_nazionali.h"

#include "certificates/xml/writing/parole_chiave.h"

namespace {

// Exact comparison: the caller has to pass the region in capitals, or the general rules apply.
bool Umbria(const QString &regione) { return regione == QLatin1String("UMBRIA"); }

} // namespace

QStringList ElencaVettoriEnergetici(const FormatProfile &profilo, const QString &combustibile,
                                    const QString &tipoGeneratore, const QString &regione)
{
    const QString f = combustibile.toUpper();
    const QString g = tipoGeneratore.toUpper();
    // "PETROLIO" (of liquefied petroleum gas) holds "OLIO": it must not make an oil.
    const QString olii = QString(f).remove(QStringLiteral("PETROLIO"));
    const bool umbria = Umbria(regione);
    auto inF = [&](std::initializer_list<const char *> parole) { return Contiene(f, parole); };
    // Only the codes "8" to "12" also look at the generator type. Fuel "Energia elettrica" with
    // type "Solare termico" therefore gives "0" and then "9".
    auto inFoG = [&](std::initializer_list<const char *> parole) { return Contiene(f, parole) || Contiene(g, parole); };

    QStringList codici;
    // Codes are appended in the order of the calls, and a profile that writes a single carrier
    // uses the first, so moving a line can change the output.
    auto se = [&codici](bool condizione, const char *codice) {
        if (condizione)
            codici.append(QLatin1String(codice));
    };
    se(inF({"ELETTRIC"}), "0");
    se(inF({"METANO", "GAS NATURALE"}), "1");
    // The misspelt key word is kept beside the right one: names written either way exist.
    se(inF({"GPL", "PETROLIO LIQUEFATT", "PROPOANO LIQUID", "PROPANO LIQUID"}), "2");
    se(inF({"CARBONE", "COKE"}), "3");
    // "Gasolio" gives "4" and "13" in Umbria; elsewhere it gives "14" when the profile separates
    // the oils and "4" when it does not.
    if (umbria)
        se(olii.contains(QLatin1String("GASOLIO")), "4");
    else if (!profilo.vettoriOlioDistinti)
        se(olii.contains(QLatin1String("OLIO")), "4");  // "GASOLIO" included
    se(inF({"BIOMASSE SOLIDE", "LEGNA", "PELLET"}), "5");
    se(inF({"BIOMASSE LIQUID", "BIOMASSA LIQUID"}), "6");
    se(inF({"BIOMASSE GASSOS", "BIOMASSA GASSOS"}), "7");
    se(inFoG({"FOTOVOLTAICO"}), "8");
    se(inFoG({"SOLARE TERMICO"}), "9");
    se(inFoG({"EOLIC"}), "10");
    se(inFoG({"TELERISC"}), "11");
    se(inFoG({"TELERAF"}), "12");
    if (umbria) {
        se(olii.contains(QLatin1String("OLIO")), "13");  // a gas oil gets both "4" and "13"
        se(codici.isEmpty(), "14");
    } else {
        // "GASOLIO" contains "OLIO", so gas oil must be ruled out before the general test.
        if (profilo.vettoriOlioDistinti) {
            if (olii.contains(QLatin1String("GASOLIO")))
                codici.append(QStringLiteral("14"));
            else
                se(olii.contains(QLatin1String("OLIO")), "15");
        }
        // Has to stay last, since it applies only when nothing above has added a code.
        se(codici.isEmpty(), "13");
    }
    return codici;
}

QString CodiceTipoImpianto(const FormatProfile &profilo, const QString &tipoGeneratore, const QString &combustibile,
                           const QString &regione)
{
    const QString g = tipoGeneratore.toUpper();
    auto in = [&g](std::initializer_list<const char *> parole) { return Contiene(g, parole); };

    // Boilers come first: "Caldaia a pellet" gives "0" and never reaches the stove rule, which
    // also looks for "PELLET".
    if (in({"CALDAIA"}))
        return in({"CONDENSA"}) ? QStringLiteral("1") : QStringLiteral("0");
    if (in({"STUFA", "CAMINETTO", "PELLET"}))
        return QStringLiteral("2");
    if (in({"RISCALDAMENTO ELETTRICO"}))
        return QStringLiteral("3");
    if (in({"POMPA", "HP", "PDC"})) {
        // Electric heat pumps 4 to 7, engine-driven ones 12 to 15.
        const int base = combustibile.toUpper().contains(QLatin1String("ELETTRIC")) ? 4 : 12;
        // A heat pump that names no pair of media keeps 0, the same as air to air. With fuel
        // "Metano", "Pompa di calore aria-acqua" gives 12 + 1 = "13".
        int scarto = 0;
        if (in({"ARIA-ARIA"}))
            scarto = 0;
        else if (in({"ARIA-ACQUA"}))
            scarto = 1;
        else if (in({"ACQUA-ARIA"}))
            scarto = 2;
        else if (in({"ACQUA-ACQUA"}))
            scarto = 3;
        return QString::number(base + scarto);
    }
    static constexpr ParolaCodice regole[] = {
        {"SOLARE TERMIC", "16"},    {"FOTOVOLTAIC", "17"}, {"COGENERATOR", "18"},
        {"TELERISC", "19"},         {"EOLICO", "20"},      {"VENTILATORI", "21"},
        {"AD INCANDESCENZA", "22"}, {"FLUORESCENTI", "23"}, {"LED", "24"},
        {"LAMPADE A SCARICA", "25"},
    };
    // The first matching row wins, so a text with several of these words takes the code of the
    // earliest one.
    for (const ParolaCodice &r : regole)
        if (in({r.parola}))
            return QLatin1String(r.codice);
    // Transport and water-heater types are recognised only if the profile has their codes;
    // otherwise they end in the fallback.
    if (profilo.codiciTrasporto) {
        if (in({"ASCENSORE"}))
            return in({"IDRAULICO"}) ? QStringLiteral("28") : in({"ARGANO"}) ? QStringLiteral("27") : QStringLiteral("26");
        if (in({"SCALA"}))
            return QStringLiteral("29");
        if (in({"MARCIAPIEDE"}))
            return QStringLiteral("30");
    }
    if (profilo.codiciScaldacqua) {
        if (in({"GENERATORE A GAS ISTANTANEO"}))
            return QStringLiteral("32");
        if (in({"GENERATORE A GAS AD ACCUMULO"}))
            return QStringLiteral("33");
        if (in({"BOLLITORE ELETTRICO"}))
            return QStringLiteral("36");
    }
    // ScriviImpiantoServizio obtains this fallback by passing an empty type and compares against
    // it to detect an unrecognised text, so an empty type must keep leading here.
    return Umbria(regione) ? QStringLiteral("36") : QStringLiteral("31");
}

QString CodiceQualitaInvolucro(const QString &valutazione)
{
    if (valutazione == QLatin1String("1"))
        return QStringLiteral("0");
    if (valutazione == QLatin1String("2"))
        return QStringLiteral("1");
    // Any other rating, an empty one included, counts as "2".
    return QStringLiteral("2");
}

QString CodiceUnitaConsumo(const FormatProfile &profilo, const QString &unita)
{
    // Compared before the text is upper-cased, so "Nm³" must be spelt exactly this way; the other
    // units ignore letter case.
    if (unita == QStringLiteral("Nm³"))
        return profilo.codiceNormalMetroCubo ? QStringLiteral("0") : QStringLiteral("4");
    const QString u = unita.toUpper();
    if (u == QLatin1String("L"))
        return QStringLiteral("1");
    if (u == QLatin1String("KG"))
        return QStringLiteral("2");
    return QStringLiteral("3");
}

QString CodiceVettoreEsportato(const QString &vettore)
{
    // Both accepted values are their own codes; everything else, an empty text included, becomes
    // "0".
    if (vettore == QLatin1String("1") || vettore == QLatin1String("2"))
        return vettore;
    return QStringLiteral("0");
}

QString CodiceISTATRegione(const QString &regione, const QString &siglaProvincia)
{
    // ISTAT's list of the regions, in code order
    static const char *const kRegioni[] = {
        "PIEMONTE", "VALLE D'AOSTA", "LOMBARDIA", "TRENTINO ALTO ADIGE", "VENETO", "FRIULI VENEZIA GIULIA",
        "LIGURIA", "EMILIA ROMAGNA", "TOSCANA", "UMBRIA", "MARCHE", "LAZIO", "ABRUZZO", "MOLISE",
        "CAMPANIA", "PUGLIA", "BASILICATA", "CALABRIA", "SICILIA", "SARDEGNA"};
    // Hyphens become spaces to match the list: "Emilia-Romagna" is found at index 7 and gives
    // "08".
    const QString nome = regione.trimmed().toUpper().replace(u'-', u' ');
    // The bound is the length of the list and must change with it.
    for (int i = 0; i < 20; ++i) {
        if (nome != QLatin1String(kRegioni[i]))
            continue;
        // Index 3 is Trentino Alto Adige, whose two provinces have codes of their own; with any
        // other province the region's "04" is returned.
        if (i == 3) {
            const QString sigla = siglaProvincia.trimmed().toUpper();
            if (sigla == QLatin1String("BZ"))
                return QStringLiteral("21");
            if (sigla == QLatin1String("TN"))
                return QStringLiteral("22");
        }
        return QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
    }
    return {};
}
