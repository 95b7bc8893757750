/*
 * Computes the efficiency of a biomass generator from the codes and flags of its row. The row is
 * first read into a plain structure; the calculation then starts from a base value for the class,
 * or from the declared value, and subtracts fixed points for the power ratio and the installation.
 * A separate function tells the dialog which features a class reads and which power ratio items it
 * offers, so its lists and the deductions have to change together.
 */
#include "archives/generators/rendimento_biomasse.h"

#include <cmath>

namespace {

bool Una(const QString &c, std::initializer_list<const char *> codici)
{
    for (const char *k : codici)
        if (c == QLatin1String(k))
            return true;
    return false;
}

} // namespace

DatiRendimentoBiomasse LeggiDatiRendimentoBiomasse(db::Table &g)
{
    const auto vero = [&g](const char *n) { return g.field(QLatin1String(n)).asBool(); };
    // The codes are compared by exact text further on, so blanks around a stored value have to go.
    const auto testo = [&g](const char *n) { return g.field(QLatin1String(n)).asString().trimmed(); };
    DatiRendimentoBiomasse d;
    d.classe = testo("BM_TIPOBIOMASSA");
    d.valoreDichiarato = vero("BM_VALOREDICHIARATO");
    d.valoreBase = g.field(QStringLiteral("BM_VALOREBASE")).asDouble();
    d.rapportoPotenza = testo("BM_RAPPORTOPOTENZA");
    d.tempMeseFreddo = testo("BM_TEMPMESEFREDDO");
    d.serbatoioInerziale = vero("BM_SERBATOIOINERZIALE");
    d.esterno = vero("BM_ESTERNO");
    d.camino10Metri = vero("BM_CAMINO10METRI");
    d.temperaturaOltre65 = vero("BM_TEMPERATURAOLTRE65");
    d.monostadio = vero("BM_GENERATOREMONOSTADIO");
    d.assenzaChiusuraAria = vero("BM_ASSENZACHIUSURAARIA");
    d.ante1996 = vero("BM_ANTE1996");
    d.potenzaNominale = g.field(QStringLiteral("POTENZANOMINALE")).asDouble();
    return d;
}

EsitoRendimentoBiomasse CalcolaRendimentoBiomasse(const DatiRendimentoBiomasse &d)
{
    EsitoRendimentoBiomasse e;
    // Only the first character is the class, and the text comparisons below accept just the digits
    // 1 to 8.
    const QString c = d.classe.left(1);
    if (c.isEmpty() || c < QLatin1String("1") || c > QLatin1String("8")) {
        // An unclassified generator has no efficiency of its own: 100 % would pass unnoticed.
        e.errore = TestoClasseGeneratoreMancante;
        return e;
    }
    const bool manuale = Una(c, {"1", "2", "5"});
    double eta = 0;
    // Classes 7 and 8 come first, so a declared value has no effect on them; before 1996 both
    // start from 86.
    if (Una(c, {"7", "8"}))
        eta = d.ante1996 ? 86 : (c == QLatin1String("7") ? 90 : 88);
    else if (d.valoreDichiarato)
        eta = d.valoreBase;
    else if (c == QLatin1String("2")) {
        // The logarithm needs a positive power. With 100 kW the base is 47 + 6 × 2 = 59; a
        // declared value is taken earlier and needs no power.
        if (d.potenzaNominale <= 0) {
            e.errore = TestoPotenzaNominaleMancante;
            return e;
        }
        eta = 47 + 6 * std::log10(d.potenzaNominale);
    } else
        eta = Una(c, {"1", "5"}) ? 50 : 75;

    // An inertial tank cancels the power ratio deduction. The codes stand for different ratios by
    // class: code 3 is a ratio of 2 for classes 1 to 6 and of 1,5 for 7 and 8, yet takes 2 points
    // in either case.
    if (!d.serbatoioInerziale) {
        const QString &r = d.rapportoPotenza;
        if (manuale)
            eta -= r == QLatin1String("3") ? 2 : r == QLatin1String("4") ? 6 : 0;
        else
            eta -= r == QLatin1String("2") ? 1 : r == QLatin1String("3") ? 2 : 0;
    }
    const auto togli = [&eta](bool caso, double punti) {
        if (caso)
            eta -= punti;
    };
    // Class 6 has no branch here and loses only the power ratio points. Class 2 at 100 kW, without
    // a tank, with ratio code 3 and outdoors, gives 59 − 2 − 9 = 48.
    if (Una(c, {"1", "5"}))
        togli(d.camino10Metri, 4);
    else if (c == QLatin1String("2")) {
        togli(d.esterno, 9);
        togli(d.camino10Metri, 2);
        togli(d.temperaturaOltre65, 2);
    } else if (c == QLatin1String("3")) {
        togli(d.esterno, 2);
        togli(d.temperaturaOltre65, 1);
        togli(d.monostadio, 1);
        togli(d.assenzaChiusuraAria, 2);
    } else if (c == QLatin1String("4")) {
        togli(d.esterno, 1);
        togli(d.monostadio, 2);
        togli(d.assenzaChiusuraAria, 2);
        const QString &t = d.tempMeseFreddo;
        // Any code other than 1, 2 or 3, an empty one included, takes the full 6 points.
        eta -= t == QLatin1String("1") ? 0 : t == QLatin1String("2") ? 3 : t == QLatin1String("3") ? 5 : 6;
    } else if (Una(c, {"7", "8"})) {
        togli(d.esterno, 1);
        togli(d.temperaturaOltre65, 1);
        togli(d.monostadio, 1);
        togli(d.assenzaChiusuraAria, 2);
    }
    e.rendimento = eta;
    return e;
}

const QList<QPair<QString, QString>> &ClassiBiomasse()
{
    static const QList<QPair<QString, QString>> classi = {
        {QStringLiteral("1"), QStringLiteral("Termocamini, termostufe e termocucine a biomassa a caricamento manuale")},
        {QStringLiteral("2"),
         QStringLiteral("Generatori di calore a biomassa a carimento manuale aspirati e con ventilatore")},
        {QStringLiteral("3"), QStringLiteral("Generatori di calore a biomassa a carimento automatico con ventilatore")},
        {QStringLiteral("4"), QStringLiteral("Generatori di calore a biomassa a condensazione a carimento automatico "
                                             "con ventilatore")},
        {QStringLiteral("5"),
         QStringLiteral("Caminetti, inserti a focolare chiuso, stufe e cucine a caricamento manuale")},
        {QStringLiteral("6"),
         QStringLiteral("Generatori di calore a biomassa a caricamento automatico con ventilatore")},
        {QStringLiteral("7"), QStringLiteral("Generatori di calore, bruciatori ad aria soffiata o premiscelati, "
                                             "modulanti (2 stelle)")},
        {QStringLiteral("8"), QStringLiteral("Generatore di calore, bruciatore ad aria soffiata o premiscelati, "
                                             "modulanti (1 stella)")},
    };
    return classi;
}

StatoControlliBiomasse StatoControlliClasseBiomasse(const QString &classe)
{
    StatoControlliBiomasse s;
    const QString c = classe.trimmed();
    if (c.isEmpty())
        return s;
    // Set before the class is recognised, so that an unknown one still clears the old items.
    s.aggiornaRapporti = true;
    const auto voci = [](std::initializer_list<std::pair<const char *, const char *>> v) {
        QList<QPair<QString, QString>> out;
        for (const auto &[testo, codice] : v)
            out.append({QString::fromUtf8(testo), QLatin1String(codice)});
        return out;
    };
    if (Una(c, {"1", "2", "5"}))
        s.rapporti = voci({{"1", "1"}, {"2", "3"}, {"4", "4"}});
    else if (Una(c, {"3", "4", "6"}))
        s.rapporti = voci({{"1", "1"}, {"1,5", "2"}, {"2", "3"}});
    else if (Una(c, {"7", "8"}))
        s.rapporti = voci({{"1", "1"}, {"1,25", "2"}, {"1,5", "3"}});
    else
        return s;  // an unknown class only empties the power ratio
    s.cambia = true;
    // Classes 7 and 8 start from fixed bases that depend on age, so they offer the pre-1996 flag
    // in place of the declared value and the tank.
    const bool settimaOttava = Una(c, {"7", "8"});
    s.esterno = Una(c, {"2", "3", "4", "7", "8"});
    s.camino10Metri = Una(c, {"1", "2", "5"});
    s.temperaturaOltre65 = Una(c, {"2", "3", "7", "8"});
    s.monostadio = Una(c, {"3", "4", "7", "8"});
    s.assenzaChiusuraAria = Una(c, {"3", "4", "7", "8"});
    s.tempMeseFreddo = c == QLatin1String("4");
    s.valoreDichiarato = !settimaOttava;
    s.serbatoioInerziale = !settimaOttava;
    s.ante1996 = settimaOttava;
    return s;
}
