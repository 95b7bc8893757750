/*
 * Turns a table of text rows into one string and back. The writer puts the column count and
 * captions first, then pads or cuts rows to the column count and normalises numbers. The reader
 * splits on TAB, drops the row marks and accepts the text only when the number of cells is exactly
 * what that layout requires. Both sides depend on no written cell being empty.
 */
#include "certificates/regional/emilia_romagna/griglia_sace.h"

#include <QLocale>

namespace {

const QChar kFineRigaGriglia(0x00B7);  // "·"
// The reader skips empty parts when it splits, so a cell written as nothing would vanish and the
// count would no longer match.
const QString kCellaVuota = QStringLiteral("^^^^");

// A tax code or VAT number may be all digits with leading zeros: it is kept as typed.
bool ColonnaSoloTestoSACE(const QString &colonna)
{
    // Must equal the caption in ColonneProprietariSACE; otherwise "01234567890" would be written
    // as the number "1234567890".
    return colonna == QLatin1String("Codice fiscale / P. IVA");
}

QString TestoCella(const QString &cella, bool soloTesto)
{
    if (cella.isEmpty())
        return kCellaVuota;
    double valore = 0;
    if (!soloTesto && NumeroCellaSACE(cella, valore))
        return QString::number(valore, 'f', QLocale::FloatingPointShortest);
    return cella;
}

}  // namespace

const QStringList &ColonneDatiCatastaliSACE()
{
    static const QStringList c{QStringLiteral("Foglio"), QStringLiteral("Mappale/Particella"),
                               QStringLiteral("Subalterno"), QStringLiteral("Identificativo")};
    return c;
}

const QStringList &ColonneProprietariSACE()
{
    static const QStringList c{QStringLiteral("Tipo"), QStringLiteral("Cognome / Denominazione"), QStringLiteral("Nome"),
                               QStringLiteral("Codice fiscale / P. IVA")};
    return c;
}

const QStringList &ColonneRaccomandazioniSACE()
{
    static const QStringList c{QStringLiteral("#"),
                               QStringLiteral("Descrizione intervento"),
                               QStringLiteral("Ristrutturazione importante"),
                               QStringLiteral("Tempo di ritorno (anni)"),
                               QStringLiteral("Energia primaria risparmiata"),
                               QStringLiteral("Classe energetica ")};
    return c;
}

bool NumeroCellaSACE(const QString &cella, double &valore)
{
    const QString t = cella.trimmed();
    // Two separators mean grouping: "1.234,50" is not a number here and stays text.
    if (t.isEmpty() || t.count(QLatin1Char('.')) + t.count(QLatin1Char(',')) > 1)
        return false;
    // Letters are refused before the conversion, which would accept "1e5".
    for (const QChar c : t)
        if (!c.isDigit() && c != QLatin1Char('.') && c != QLatin1Char(',') && c != QLatin1Char('-') && c != QLatin1Char('+'))
            return false;
    bool ok = false;
    const double v = QLocale::c().toDouble(QString(t).replace(QLatin1Char(','), QLatin1Char('.')), &ok);
    if (ok)
        valore = v;
    return ok;
}

QString ScriviGrigliaSACE(const QStringList &colonne, const QList<QStringList> &righe)
{
    QString testo = QString::number(colonne.size()) + QLatin1Char('\t');
    for (const QString &c : colonne)
        testo += c + QLatin1Char('\t');
    testo += kFineRigaGriglia;
    for (const QStringList &riga : righe) {
        // A short row is filled with empty cells and a long one is cut, so a row always gives
        // colonne.size() cells.
        for (int i = 0; i < colonne.size(); ++i)
            testo += TestoCella(i < riga.size() ? riga.at(i) : QString(), ColonnaSoloTestoSACE(colonne.at(i)))
                     + QLatin1Char('\t');
        testo += kFineRigaGriglia;
    }
    return testo;
}

bool LeggiGrigliaSACE(const QString &testo, int colonne, QList<QStringList> &righe)
{
    righe.clear();
    if (testo.trimmed().isEmpty())
        return true;
    // The header has its own mark: two rows give three parts, less one.
    const int numeroRighe = static_cast<int>(testo.split(kFineRigaGriglia, Qt::SkipEmptyParts).size()) - 1;
    QStringList celle = testo.split(QLatin1Char('\t'), Qt::SkipEmptyParts);
    for (QString &c : celle)
        c.remove(kFineRigaGriglia);
    celle.removeAll(QString());  // what followed the last row
    bool ok = false;
    const int n = celle.isEmpty() ? 0 : celle.first().trimmed().toInt(&ok);
    // With 4 columns and 2 rows: 1 + 4 + 2 * 4 = 13 cells. Captions are counted, not compared.
    if (!ok || n != colonne || numeroRighe < 0 || celle.size() != 1 + n + numeroRighe * n)
        return false;
    for (int r = 0; r < numeroRighe; ++r) {
        QStringList riga;
        for (int c = 0; c < n; ++c) {
            // Skips the count and captions: n = 4, r = 1, c = 2 gives index 11.
            const QString cella = celle.at(1 + n + r * n + c);
            riga << (cella == kCellaVuota ? QString() : cella);
        }
        righe << riga;
    }
    return true;
}
