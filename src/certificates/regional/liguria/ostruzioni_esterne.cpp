/*
 * Turns the table of external obstructions into one delimited text and back. Composing ends each
 * cell with a TAB and each part with the middle dot; reading splits on the same two characters and
 * fills the eight new rows by position. Reading does not fail as a whole: a mismatch with the
 * expected layout clears one flag, and the rest is still read.
 */
#include "certificates/regional/liguria/ostruzioni_esterne.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

const QChar kTab = u'\t';
const QChar kFineRiga = QChar(0x00B7);  // "·"

QString TestoNumeroOstruzione(const std::optional<double> &valore)
{
    // An empty cell does not survive a round trip: written as "0", it reads back as the number
    // 0.0, no longer as a missing value.
    if (!valore)
        return QStringLiteral("0");
    char buffer[32];
    // Without a precision, to_chars gives the shortest text that reads back to the same double and
    // ignores the locale: 3.5 gives "3.5".
    const auto [fine, errore] = std::to_chars(buffer, buffer + sizeof buffer, *valore);
    return errore == std::errc() ? QString::fromLatin1(buffer, fine - buffer) : QStringLiteral("0");
}

// A cell as stored: nothing for an empty one, the number with "." or "," before its decimals;
// false in `letto` for a text that is no number.
std::optional<double> NumeroOstruzione(const QString &testo, bool &letto)
{
    letto = true;
    QString t = testo.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    t.replace(u',', u'.');
    bool ok = false;
    const double valore = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(valore) || t.count(u'.') > 1) {
        letto = false;
        return 0.0;
    }
    return valore;
}

} // namespace

QStringList ColonneOstruzioni()
{
    return {QStringLiteral("Esposizione"), QStringLiteral("Altezza edificio"), QStringLiteral("Distanza edificio adiacente"),
            QStringLiteral("Altezza edificio adiacente")};
}

QStringList EsposizioniOstruzioni()
{
    return {QStringLiteral("N"),   QStringLiteral("E"),   QStringLiteral("S"),   QStringLiteral("O"),
            QStringLiteral("N/E"), QStringLiteral("N/O"), QStringLiteral("S/E"), QStringLiteral("S/O")};
}

std::vector<RigaOstruzioni> RigheOstruzioniNuove()
{
    std::vector<RigaOstruzioni> righe;
    for (const QString &esposizione : EsposizioniOstruzioni())
        righe.push_back({esposizione, {}});
    return righe;
}

QString ComponiTestoOstruzioni(const std::vector<RigaOstruzioni> &righe)
{
    const QStringList colonne = ColonneOstruzioni();
    QString testo = QString::number(colonne.size()) + kTab;
    for (const QString &c : colonne)
        testo += c + kTab;
    testo += kFineRiga;
    for (const RigaOstruzioni &r : righe) {
        testo += r.esposizione + kTab;
        for (const auto &v : r.valori)
            testo += TestoNumeroOstruzione(v) + kTab;
        testo += kFineRiga;
    }
    return testo;
}

LetturaOstruzioni LeggiTabellaOstruzioni(const QString &testo)
{
    LetturaOstruzioni lettura;
    lettura.righe = RigheOstruzioniNuove();
    if (testo.isEmpty())
        return lettura;
    const QStringList parti = testo.split(kFineRiga);  // empty parts kept
    bool ok = false;
    const int colonne = parti.front().section(kTab, 0, 0).trimmed().toInt(&ok);
    const int attese = int(ColonneOstruzioni().size());
    // the rows are the parts between the header and the last "·"; what follows it is no row
    const qsizetype righe = std::max<qsizetype>(parti.size() - 2, 0);
    // Eight rows split into ten parts (header, rows, empty tail), so 10 - 2 = 8. The captions are
    // not compared, just their count.
    if (!ok || colonne != attese || righe != qsizetype(lettura.righe.size()) || !parti.back().isEmpty())
        lettura.integra = false;
    for (qsizetype i = 0; i < std::min<qsizetype>(righe, qsizetype(lettura.righe.size())); ++i) {
        RigaOstruzioni &riga = lettura.righe[size_t(i)];
        const QStringList pezzi = parti[i + 1].split(kTab);
        // "N", 3, 5 and 4, each with its TAB, split into five pieces with an empty last one: four
        // cells.
        const qsizetype celle = pezzi.size() - 1;  // each cell is followed by a TAB
        if (celle < attese || !pezzi.back().isEmpty() || pezzi.front() != riga.esposizione)
            lettura.integra = false;
        for (int c = 1; c < attese; ++c) {
            bool letto = c < celle;
            // The call updates `letto` through its reference, so an unreadable number and a
            // lacking cell both clear the flag below.
            riga.valori[size_t(c - 1)] = letto ? NumeroOstruzione(pezzi[c], letto) : std::optional<double>(0.0);
            lettura.integra = lettura.integra && letto;
        }
    }
    // rows the text lacks read as zeros, as its unreadable cells do
    for (qsizetype i = righe; i < qsizetype(lettura.righe.size()); ++i)
        lettura.righe[size_t(i)].valori.fill(0.0);
    return lettura;
}
