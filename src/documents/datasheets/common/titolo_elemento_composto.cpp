/*
 * Builds a two-by-two bordered table at the caret, filling each cell through one local lambda that
 * places the caret, sets the character format and then writes the text, and finally leaves plain
 * black text below the table.
 */
#include "documents/datasheets/common/titolo_elemento_composto.h"

#include "documents/datasheets/common/schede_pennalo_form.h"

#include <QColor>

namespace {

// The two top cells share one border kind, while the bottom cells need one each.
constexpr int kTitoloSopraLati = 11, kTitoloSinistraSotto = 12, kTitoloLatiSotto = 14;  // border kinds

} // namespace

void ComponiTitoloElemento(TStSchedePennaloForm &f, const QString &nome, const QString &sottotitolo,
                           const QString &codice)
{
    richtext::Document &tx = f.TX;
    const double a = f.nAreaStampa;
    tx.setAlignment(richtext::Alignment(CellaGiustificata));
    tx.setPointSize(10);
    f.InserisciTabella(2, 2);
    // The code column is fixed at 1500 and the name column takes the rest, so the two together
    // fill nAreaStampa.
    f.LarghezzaColonna(1, a - 1500);
    f.LarghezzaColonna(2, 1500);
    const auto cella = [&](int r, int c, const QString &testo, int bordo, double corpo, bool grassetto, bool corsivo,
                           const QColor &colore) {
        f.CursoreInCella(r, c);
        tx.setColor(colore);
        tx.setPointSize(corpo);
        tx.setBold(grassetto);
        tx.setItalic(corsivo);
        f.ScriviCella(r, c, CellaCentrata, testo, bordo);
    };
    cella(1, 1, nome.toUpper(), kTitoloSopraLati, 13, true, false, QColor(0, 0, 128));
    cella(1, 2, QStringLiteral("CODICE"), kTitoloSopraLati, 10, false, true, Qt::black);
    cella(2, 1, sottotitolo, kTitoloSinistraSotto, 12, false, true, Qt::black);
    cella(2, 2, codice, kTitoloLatiSotto, 10, false, true, Qt::black);
    f.CursoreAllaFine();
    // The last cell leaves italic on; it is cleared before the blank lines go in, so that they and
    // what follows do not inherit it.
    tx.setItalic(false);
    tx.setBold(false);
    f.InserisciRigheVuote(2, 10);
}
