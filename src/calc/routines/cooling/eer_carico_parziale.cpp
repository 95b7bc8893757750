/*
 * Computes a chiller's EER at load factor F as the product of three parts: a curve through the
 * rated points, a coefficient from the appendix C table and the efficiency factors of the plant
 * row. CalcolaEERCaricoParziale joins them, and the machine kind in TIPOMACCHINA_RFC steers which
 * multiples, temperatures, columns and factors apply. Loads without rows are gathered in
 * `mancanti` on the way down, and TestoCorrezioniEERMancanti turns that list into a message
 * afterwards. The archive table is opened and filtered anew for each load, so no cursor position
 * passes between lookups.
 */
#include "calc/routines/cooling/eer_carico_parziale.h"

#include "calc/routines/base/errore_calcolo.h"
#include "calc/routines/base/segno_riga.h"
#include "calc/routines/base/tabelle_archivio.h"
#include "common/numbers.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

double Campo(db::Table &t, const QString &nome) { return t.field(nome).asDouble(); }

int TipoMacchina(db::Table &generatore) { return int(generatore.field(QStringLiteral("TIPOMACCHINA_RFC")).asInteger()); }

struct Punto {
    double carico, eer;
};

// The condenser-side temperature bands of the two column sets: (lower bound, first column).
std::pair<int, double> ColonnaCondensatore(int tipo, double x)
{
    if (tipo == 1 || tipo == 3) {
        // Limits run downwards, so the first one not above x is the lower end of its band. The
        // pair holds the 1-based column, then that limit: 33 gives column 4 and 30. The highest
        // column is 6, which leaves column 7 as its upper neighbour.
        static constexpr std::array<double, 5> limiti = {40, 35, 30, 25, 20};
        for (int j = 0; j < 5; ++j)
            if (x >= limiti[j])
                return {6 - j, limiti[j]};
        return {1, 15};
    }
    // The highest column here is 4, with the fifth as its neighbour; anything below 22 takes
    // column 1, even below 16.
    static constexpr std::array<double, 3> limiti = {30, 26, 22};
    for (int j = 0; j < 3; ++j)
        if (x >= limiti[j])
            return {4 - j, limiti[j]};
    return {1, 16};
}

double TemperaturaColonna(int tipo, int colonna)
{
    // Column temperatures must agree with the limits in ColonnaCondensatore: the band of a column
    // starts at the temperature listed here. Both lists need one entry more than the highest
    // column returned there, because the lookup also asks for the next one.
    static constexpr std::array<double, 7> aria = {15, 20, 25, 30, 35, 40, 45};
    static constexpr std::array<double, 5> acqua = {16, 22, 26, 30, 32};
    return tipo == 1 || tipo == 3 ? aria[colonna - 1] : acqua[colonna - 1];
}

// The coefficient of one load row set at x (condenser side) and y (chilled water).
double CoefficienteCarico(int tipo, int carico, double x, double y, QStringList *mancanti)
{
    db::Table tabella;
    ApriTabellaArchivio(tabella, QStringLiteral("113003AppendiceC"));
    tabella.setFilter(QStringLiteral("TIPOMACCHINA = %1 AND FATTORECARICO = %2").arg(tipo).arg(carico));
    tabella.setFiltered(true);
    const int colonna = ColonnaCondensatore(tipo, x).first;
    const double x1 = TemperaturaColonna(tipo, colonna), x2 = TemperaturaColonna(tipo, colonna + 1);
    struct Riga {
        double temperatura, valore;
    };
    std::vector<Riga> righe;
    for (tabella.first(); !tabella.eof(); tabella.next()) {
        // Interpolating across the columns first leaves one value per row, so only the water
        // temperature remains to be resolved. For kind 1 at x = 33, columns 4 and 5 (30 and 35)
        // weigh 40% and 60%.
        const double v1 = Campo(tabella, QStringLiteral("COLONNA%1").arg(colonna));
        const double v2 = Campo(tabella, QStringLiteral("COLONNA%1").arg(colonna + 1));
        righe.push_back({Campo(tabella, QStringLiteral("TEMPERATURARIF")), InterpolaLineare(x, x1, x2, v1, v2)});
    }
    if (righe.empty()) {
        // Without a list a gap ends the calculation; with one, the load is noted and the neutral
        // 1.0 lets the run go on.
        if (!mancanti)
            throw ErroreCalcolo(QStringLiteral("Appendice C: nessun coefficiente per la macchina di tipo %1 al carico "
                                               "del %2%")
                                    .arg(tipo)
                                    .arg(carico));
        const QString riga = QStringLiteral("%1%").arg(carico);
        if (!mancanti->contains(riga))
            mancanti->append(riga);
        return 1.0;
    }
    if (righe.size() == 1)
        return righe.front().valore;
    // Finds the first row not below y. This relies on the rows arriving in ascending
    // TEMPERATURARIF, as nothing sorts them here.
    size_t i = 0;
    while (i < righe.size() && righe[i].temperatura < y)
        ++i;
    size_t a, b;
    if (i == righe.size()) {
        // Above the last row the top two rows are used, below the first the bottom two. At least
        // two rows exist by now, so the subtraction cannot wrap.
        a = righe.size() - 2;
        b = righe.size() - 1;
    } else if (i == 0) {
        a = 0;
        b = 1;
    } else {
        a = i - 1;
        b = i;
    }
    return InterpolaLineare(y, righe[a].temperatura, righe[b].temperatura, righe[a].valore, righe[b].valore);
}

} // namespace

double InterpolaEERCaricoParziale(db::Table &generatore, double F)
{
    const double eer4 = Campo(generatore, QStringLiteral("EER4_RFC"));
    const int tipo = TipoMacchina(generatore);
    const bool compressione = tipo == 1 || tipo == 2;
    // The three lists run in parallel, one multiple per load. With a 25% EER of 4, load 0.10 gives
    // 4 · 0.73 = 2.92 for kinds 1 and 2, and 4 · 0.87 = 3.48 for the others.
    static constexpr std::array<double, 6> carichiBassi = {0.20, 0.15, 0.10, 0.05, 0.02, 0.01};
    static constexpr std::array<double, 6> multipli12 = {0.94, 0.85, 0.73, 0.50, 0.26, 0.14};
    static constexpr std::array<double, 6> multipliAltri = {0.95, 0.94, 0.87, 0.71, 0.46, 0.29};
    std::vector<Punto> punti = {{1.0, Campo(generatore, QStringLiteral("EER1_RFC"))},
                                {0.75, Campo(generatore, QStringLiteral("EER2_RFC"))},
                                {0.5, Campo(generatore, QStringLiteral("EER3_RFC"))},
                                {0.25, eer4}};
    for (size_t j = 0; j < carichiBassi.size(); ++j)
        punti.push_back({carichiBassi[j], eer4 * (compressione ? multipli12[j] : multipliAltri[j])});
    // the interval whose upper end is the first point at or above F, counted from below
    size_t i = 0;  // pair (i, i + 1)
    // Loads descend along the points, so F = 0.6 stops at the pair 0.75 and 0.5. The bound on i
    // keeps the last pair, 0.02 and 0.01, for smaller loads; F above 1 stays on the first pair.
    while (i + 2 < punti.size() && F <= punti[i + 1].carico)
        ++i;
    return InterpolaLineare(F, punti[i].carico, punti[i + 1].carico, punti[i].eer, punti[i + 1].eer);
}

double LeggiCorrezioneEERAppendiceC(db::Table &generatore, double temperaturaAcqua, double temperaturaEsterna, double F,
                                    QStringList *mancanti)
{
    const int tipo = TipoMacchina(generatore);
    const double x = tipo == 1 || tipo == 3 ? temperaturaEsterna : Campo(generatore, QStringLiteral("RFC_T_ACQUAIN"));
    const double y = tipo == 1 || tipo == 2 ? temperaturaAcqua : Campo(generatore, QStringLiteral("RFC_T_ACQUAOUT"));
    int basso = 0, alto = 0;
    // Up to 0.25 the 25% rows serve unchanged, since the low-load decline is already in the EER
    // curve. F = 0.6 takes 50 and 75, and F above 1 falls to the last branch with 75 and 100.
    if (F <= 0.25) basso = alto = 25;
    else if (F < 0.5) { basso = 25; alto = 50; }
    else if (F == 0.5) basso = alto = 50;
    else if (F < 0.75) { basso = 50; alto = 75; }
    else if (F == 0.75) basso = alto = 75;
    else if (F == 1) basso = alto = 100;
    else { basso = 75; alto = 100; }
    // At a tabulated load one lookup is enough, so a gap in a neighbouring load is neither
    // reported nor thrown.
    double c = CoefficienteCarico(tipo, basso, x, y, mancanti);
    if (alto != basso)
        c = InterpolaLineare(F, basso / 100.0, alto / 100.0, c, CoefficienteCarico(tipo, alto, x, y, mancanti));
    return c > 0 ? c : 1;
}

double CalcolaEERCaricoParziale(db::Table &generatore, double, double temperaturaEsterna, double F,
                                QStringList *mancanti)
{
    const double eer = InterpolaEERCaricoParziale(generatore, F);
    const double acquaUscita = Campo(generatore, QStringLiteral("RFC_T_ACQUAOUT"));
    const double c =
        LeggiCorrezioneEERAppendiceC(generatore, acquaUscita > 0 ? acquaUscita : 19, temperaturaEsterna, F, mancanti);
    const auto eta = [&](int n) { return Campo(generatore, QStringLiteral("RFC_ETAMM_ETA%1").arg(n)); };
    const int tipo = TipoMacchina(generatore);
    // Factors 2 to 4 count for every kind; which of 5 to 7 join them depends on the kind and the
    // valve flag.
    double p = eta(2) * eta(3) * eta(4);
    if (tipo == 1 || tipo == 3)
        p *= eta(5);
    else if (!SegnoRiga(generatore, QStringLiteral("RFC_VALVOLAPRESSOSTATICA")))  // plant rows only
        p *= eta(5) * eta(6) * eta(7);
    // A single factor of 0 makes the whole product 0, which then counts as 1, so none of the
    // factors applies.
    return eer * c * (p > 0 ? p : 1);
}

QString TestoCorrezioniEERMancanti(db::Table &generatore, const QStringList &mancanti)
{
    QStringList carichi = mancanti;
    // Compares the numbers without their percent sign; as text, "100%" would come before "25%".
    std::sort(carichi.begin(), carichi.end(), [](const QString &a, const QString &b) {
        return a.chopped(1).toInt() < b.chopped(1).toInt();
    });
    // The loads and the description go into one arg call, so percent signs inside them are not
    // taken for place markers.
    return QStringLiteral("Tabella \"113003AppendiceC\" degli archivi (UNI/TS 11300-3, appendice C) senza i "
                          "coefficienti della macchina di tipo %1 ai carichi %2: l'EER di [%3] non è stato corretto. "
                          "Compilare la tabella negli archivi condivisi.")
        .arg(TipoMacchina(generatore))
        .arg(carichi.join(QStringLiteral(", ")), generatore.field(QStringLiteral("DESCRIZIONEBREVE")).asString());
}
