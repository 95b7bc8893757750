// The composed pieces that the building-system and generator sheets share: the title box, the
// heading line, the table of label, value and unit rows and the monthly tables.

#include "documents/datasheets/common/schede_pennalo_form.h"

#include "documents/datasheets/project_elements/righe_mensili.h"

#include <QColor>

#include <algorithm>

namespace {

constexpr int kBordoSenzaFondo = 11, kBordoSenzaCima = 14;  // left, top and right; left, bottom and right
constexpr double kCorpoComposto = 7;
constexpr char kFontSimboli[] = "Symbol";

} // namespace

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

void TStSchedePennaloForm::ComponiTabellaDati(const RigheScheda &righe, int righeMinime)
{
    const double a = nAreaStampa;
    TX.setPointSize(kCorpoComposto);
    TX.setBold(false);
    InserisciTabella(std::max(int(righe.size()), std::max(righeMinime, 1)), 3);
    LarghezzaColonna(1, a * 3 / 8);
    LarghezzaColonna(2, a / 2);
    LarghezzaColonna(3, a / 8);
    const int n = TX.tableRows(nIDTabella);
    for (int r = 1; r <= n; ++r) {
        const RigaScheda *riga = r <= int(righe.size()) ? &righe[size_t(r - 1)] : nullptr;
        ScriviCella(r, 1, CellaGiustificata, riga ? riga->etichetta : QString());
        ScriviCella(r, 2, !riga || riga->valore.numero() ? CellaADestra : CellaGiustificata,
                    riga ? riga->valore.Scritto(Supporto::Composizione) : QString());
        ScriviCella(r, 3, CellaGiustificata, riga ? riga->unita : QString());
    }
    CursoreAllaFine();
}

void TStSchedePennaloForm::IntestaTabellaMensile(int righe, const QStringList &mesi, double primaColonna,
                                                 const QString &titolo, bool totale)
{
    const double a = nAreaStampa;
    IntestaTabellaMensile(righe, mesi, {primaColonna, a / 18, a / 25, 1.7}, titolo, totale);
}

void TStSchedePennaloForm::IntestaTabellaMensile(int righe, const QStringList &mesi, const LarghezzeMensili &l,
                                                 const QString &titolo, bool totale)
{
    const int m = int(mesi.size());
    const double a = nAreaStampa;
    TX.setPointSize(kCorpoComposto);
    TX.setBold(false);
    InserisciTabella(righe + 1, m + 4);
    SfondoIntestazione();
    LarghezzaColonna(1, l.prima);
    LarghezzaColonna(2, a - l.prima - (m + l.riserva) * l.mese);
    for (int c = 3; c <= m + 3; ++c)
        LarghezzaColonna(c, l.mese);
    LarghezzaColonna(m + 4, l.unita);
    ScriviCella(1, 1, CellaGiustificata, QString());
    ScriviCella(1, 2, CellaCentrata, titolo);
    for (int i = 0; i < m; ++i)
        ScriviCella(1, 3 + i, CellaCentrata, mesi[i]);
    ScriviCella(1, m + 3, CellaCentrata, totale ? QStringLiteral("TOTALE") : QString());
    ScriviCella(1, m + 4, CellaCentrata, QStringLiteral("U.M"));
}

void TStSchedePennaloForm::ComponiTabellaMensile(db::Table &righe, const std::vector<db::Bookmark> &scelte,
                                                 const QString &titolo, double primaColonna, bool generatore)
{
    const IntestazioneMensile intestazione = LeggiIntestazioneMensile(righe);
    IntestaTabellaMensile(righe.recordCount(), intestazione.nomiMesi.mid(0, intestazione.mesi), primaColonna, titolo, true);
    int riga = 2;
    for (const db::Bookmark &b : scelte) {
        if (!righe.gotoBookmark(b))
            continue;
        if (generatore)
            ComponiRigaRisultatiGeneratore(righe, riga++);
        else
            ComponiRigaRisultatiMensili(righe, riga++);
    }
    CursoreAllaFine();
}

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

void TStSchedePennaloForm::ComponiTabellaMesi(const TabellaMensileScheda &tabella, const QString &titolo, int primoMese,
                                              int numeroMesi, bool totale, const LarghezzeMensili &larghezze)
{
    QStringList mesi = tabella.nomiMesi.mid(primoMese - 1, numeroMesi);
    while (mesi.size() < numeroMesi)
        mesi << QString();
    const int righe = std::max(tabella.righeTabella, int(tabella.righe.size()));
    IntestaTabellaMensile(righe, mesi, larghezze, titolo, totale);
    int riga = 2;
    for (const RigaMensileScheda &r : tabella.righe) {
        ScriviCella(riga, 1, CellaGiustificata, r.simbolo);
        ScriviCella(riga, 2, CellaGiustificata, r.descrizione);
        const int ultimo = std::min(int(r.mesi.size()), primoMese + numeroMesi - 1);
        for (int m = primoMese; m <= ultimo; ++m)
            ScriviCella(riga, m - primoMese + 3, CellaADestra, r.mesi[m - 1]);
        ScriviCella(riga, numeroMesi + 3, CellaADestra, totale ? r.totale : QString());
        ScriviCella(riga, numeroMesi + 4, CellaGiustificata, r.unita);
        ++riga;
    }
    CursoreAllaFine();
}

void TStSchedePennaloForm::ScriviCellaDeltaT(int riga, int colonna, int allineamento)
{
    ScriviCellaSimboli(riga, colonna, allineamento, QStringLiteral("δ T"));
}

void TStSchedePennaloForm::ScriviCellaSimboli(int riga, int colonna, int allineamento, const QString &testo, int tipoBordo)
{
    const char lettera = LetteraSimbolo(testo);
    if (!lettera) {
        ScriviCella(riga, colonna, allineamento, testo, tipoBordo);
        return;
    }
    ScriviCella(riga, colonna, allineamento, testo.mid(1), tipoBordo);
    CursoreInCella(riga, colonna);
    TX.setFontName(QLatin1String(kFontSimboli));
    InserisciTesto(QString(QLatin1Char(lettera)));
    TX.setFontName(QStringLiteral("Arial"));
}
