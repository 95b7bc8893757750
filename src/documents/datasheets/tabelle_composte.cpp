// The composed pieces that the building-system and generator sheets share: the title box, the
// heading line, the table of label, value and unit rows and the monthly tables.

#include "documents/datasheets/schede_pennalo_form.h"

#include "documents/datasheets/righe_mensili.h"

#include <QColor>

#include <algorithm>

namespace {

// Each value is a sum of 1 for top, 2 for right, 4 for bottom and 8 for left: 11 is 8 + 2 + 1 and
// 14 is 8 + 4 + 2.
constexpr int kBordoSenzaFondo = 11, kBordoSenzaCima = 14;  // left, top and right; left, bottom and right
constexpr double kCorpoComposto = 7;

} // namespace

// Builds one visible box out of two cells: the title has no bottom border and the subtitle no top
// border, so no line separates them. In each cell the cursor is placed first, then the typing
// format is set, then the text is written.
void TStSchedePennaloForm::ComponiRiquadroTitolo(const QString &titolo, const QString &sottotitolo)
{
    InserisciTabella(2, 1);
    LarghezzaColonna(1, nAreaStampa);
    CursoreInCella(1, 1);
    TX.setColor(QColor(0, 0, 128));
    TX.setPointSize(13);
    TX.setBold(true);
    ScriviCella(1, 1, CellaCentrata, titolo, kBordoSenzaFondo);
    CursoreInCella(2, 1);
    TX.setColor(QColor(0, 0, 128));
    TX.setPointSize(11);
    TX.setItalic(true);
    TX.setBold(false);
    ScriviCella(2, 1, CellaCentrata, sottotitolo, kBordoSenzaCima);
}

// Appends at the end of the document, wherever the cursor was: the label in bold, a tab, then the
// text in normal weight.
void TStSchedePennaloForm::ComponiRigaDescrizione(const QString &etichetta, const QString &testo)
{
    CursoreAllaFine();
    InserisciRigheVuote(1, 8);
    TX.setPointSize(kCorpoComposto);
    TX.setBold(true);
    InserisciTesto(etichetta + QLatin1Char('\t'));
    TX.setBold(false);
    InserisciTesto(testo);
    CursoreAllaFine();
}

// Makes at least righeMinime rows and never fewer than one, so an empty list still gives a blank
// table. The widths of 3/8, 1/2 and 1/8 add up to the printable width.
void TStSchedePennaloForm::ComponiTabellaDati(const RigheScheda &righe, int righeMinime)
{
    const double a = nAreaStampa;
    TX.setPointSize(kCorpoComposto);
    TX.setBold(false);
    InserisciTabella(std::max(int(righe.size()), std::max(righeMinime, 1)), 3);
    LarghezzaColonna(1, a * 3 / 8);
    LarghezzaColonna(2, a / 2);
    LarghezzaColonna(3, a / 8);
    // The loop follows the rows the table really has; those beyond the list have a null riga and
    // are written blank.
    const int n = TX.tableRows(nIDTabella);
    for (int r = 1; r <= n; ++r) {
        const RigaScheda *riga = r <= int(righe.size()) ? &righe[size_t(r - 1)] : nullptr;
        ScriviCella(r, 1, CellaGiustificata, riga ? riga->etichetta : QString());
        // Numbers go to the right and texts are justified; the choice rests on the value itself,
        // not on its label.
        ScriviCella(r, 2, !riga || riga->valore.numero() ? CellaADestra : CellaGiustificata,
                    riga ? riga->valore.Scritto(Supporto::Composizione) : QString());
        ScriviCella(r, 3, CellaGiustificata, riga ? riga->unita : QString());
    }
    CursoreAllaFine();
}

// Creates the table with its heading in row 1 and leaves the other rows for the caller to fill
// from row 2. The m + 4 columns are the first one, the title, the months, the total and the unit.
void TStSchedePennaloForm::IntestaTabellaMensile(int righe, const QStringList &mesi, double primaColonna,
                                                 const QString &titolo, bool totale)
{
    const int m = int(mesi.size());
    const double a = nAreaStampa, mese = a / 18;
    TX.setPointSize(kCorpoComposto);
    TX.setBold(false);
    InserisciTabella(righe + 1, m + 4);
    SfondoIntestazione();
    LarghezzaColonna(1, primaColonna);
    // The title column takes what the others leave. With 6 months and a first column of a/18 it
    // gets 9.3 eighteenths: 18 less 1, less 7 for months and total, less 0.7 for the unit, whose
    // a/25 is about that much.
    LarghezzaColonna(2, a - primaColonna - (m + 1.7) * mese);
    for (int c = 3; c <= m + 3; ++c)
        LarghezzaColonna(c, mese);
    LarghezzaColonna(m + 4, a / 25);
    ScriviCella(1, 1, CellaGiustificata, QString());
    ScriviCella(1, 2, CellaCentrata, titolo);
    for (int i = 0; i < m; ++i)
        ScriviCella(1, 3 + i, CellaCentrata, mesi[i]);
    // Without a total the column stays with an empty heading, so both half-year tables have the
    // same layout.
    ScriviCella(1, m + 3, CellaCentrata, totale ? QStringLiteral("TOTALE") : QString());
    ScriviCella(1, m + 4, CellaCentrata, QStringLiteral("U.M"));
}

// Writes the rows named by the bookmarks, in the order of the list, and moves the current record
// of righe as it goes.
void TStSchedePennaloForm::ComponiTabellaMensile(db::Table &righe, const std::vector<db::Bookmark> &scelte,
                                                 const QString &titolo, double primaColonna, bool generatore)
{
    const IntestazioneMensile intestazione = LeggiIntestazioneMensile(righe);
    IntestaTabellaMensile(righe.recordCount(), intestazione.nomiMesi.mid(0, intestazione.mesi), primaColonna, titolo, true);
    int riga = 2;
    for (const db::Bookmark &b : scelte) {
        // A bookmark that cannot be reached is passed over before riga advances, so the written
        // rows stay consecutive.
        if (!righe.gotoBookmark(b))
            continue;
        if (generatore)
            ComponiRigaRisultatiGeneratore(righe, riga++);
        else
            ComponiRigaRisultatiMensili(righe, riga++);
    }
    CursoreAllaFine();
}

// Splits the year into two tables, months 1 to 6 and 7 to 12, going through the records again from
// the first for each. The total is asked for only in the second.
void TStSchedePennaloForm::ComponiTabelleSemestrali(db::Table &righe, const QString &titolo)
{
    const IntestazioneMensile intestazione = LeggiIntestazioneMensile(righe);
    for (const bool secondo : {false, true}) {
        CursoreAllaFine();
        InserisciRigheVuote(2, 5);
        const int primo = secondo ? 7 : 1;
        IntestaTabellaMensile(righe.recordCount(), intestazione.nomiMesi.mid(primo - 1, 6), nAreaStampa / 18.0, titolo,
                              secondo);
        int riga = 2;
        for (righe.first(); !righe.eof(); righe.next())
            ComponiRigaRisultatiMesi(righe, riga++, primo, primo + 5, secondo);
        CursoreAllaFine();
    }
}
