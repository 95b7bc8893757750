// The writing moves of the composed sheets: texts, empty lines and page breaks at the caret,
// tables and their cells, and the rows of the monthly results tables.

#include "documents/datasheets/common/schede_pennalo_form.h"

#include "documents/datasheets/common/contenuto_scheda.h"
#include "documents/templates/controllo_tx.h"

#include <QColor>

#include <algorithm>

namespace {

constexpr int kBordoSottile = 1;

} // namespace

void TStSchedePennaloForm::InserisciRigheVuote(int n, double dimensione)
{
    const double prima = TX.charStyle().points;
    for (int i = 0; i < n; ++i) {
        TX.setPointSize(dimensione);
        InserisciTestoTX(TX, QStringLiteral("\r\n"), TX.selStart());
    }
    TX.setPointSize(prima);
}

void TStSchedePennaloForm::InserisciInterruzionePagina()
{
    TX.insertPageBreak();
}

void TStSchedePennaloForm::CursoreAllaFine()
{
    TX.setSelStart(TX.length());
}

void TStSchedePennaloForm::InserisciTesto(const QString &testo)
{
    InserisciTestoTX(TX, testo, TX.selStart());
}

int TStSchedePennaloForm::InserisciTabella(int righe, int colonne)
{
    nIDTabella = qint16(TX.insertTable(righe, colonne));
    return nIDTabella;
}

void TStSchedePennaloForm::LarghezzaColonna(int colonna, double larghezza)
{
    ImpostaBordiCellaTX(TX, nIDTabella, colonna, int(larghezza), -1, 0);
}

void TStSchedePennaloForm::ScriviCella(int riga, int colonna, int allineamento, const QString &testo, int tipoBordo)
{
    ScriviCellaTabellaTX(TX, nIDTabella, riga, colonna, allineamento, tipoBordo, kBordoSottile, testo);
}

void TStSchedePennaloForm::CursoreInCella(int riga, int colonna)
{
    TX.setSelStart(TX.cellStart(nIDTabella, riga, colonna));
}

void TStSchedePennaloForm::SfondoIntestazione()
{
    TX.setCellBackground(nIDTabella, 1, 0, QColor(192, 192, 192));
}

void TStSchedePennaloForm::ComponiRigaRisultatiMensili(db::Table &righe, int riga)
{
    const int mesi = std::clamp(int(righe.field(QStringLiteral("MESIRISCALDAMENTO")).asInteger()), 0, 12);
    ComponiRigaRisultati(righe, riga, righe.field(QStringLiteral("TIPOCALCOLO")).asString(), 1, mesi, true);
}

void TStSchedePennaloForm::ComponiRigaRisultatiGeneratore(db::Table &righe, int riga)
{
    const int mesi = std::clamp(int(righe.field(QStringLiteral("MESIRISCALDAMENTO")).asInteger()), 0, 12);
    // The engine's symbols of a plant's generators end in "-" and the generator's number.
    QString simbolo = righe.field(QStringLiteral("TIPOCALCOLO")).asString();
    const QString coda = QStringLiteral("-%1").arg(nOrdinaleGeneratore);
    if (const qsizetype i = simbolo.indexOf(coda); i >= 0)
        simbolo.remove(i, coda.size());
    ComponiRigaRisultati(righe, riga, simbolo, 1, mesi, true);
}

void TStSchedePennaloForm::ComponiRigaRisultatiMesi(db::Table &righe, int riga, int primoMese, int ultimoMese, bool totale)
{
    ComponiRigaRisultati(righe, riga, righe.field(QStringLiteral("TIPOCALCOLO")).asString(), primoMese, ultimoMese, totale);
}

void TStSchedePennaloForm::ComponiRigaRisultati(db::Table &righe, int riga, const QString &simbolo, int primoMese,
                                                int ultimoMese, bool totale)
{
    const auto numero = [&righe](const QString &campo) {
        return ValoreScheda::DiCampo(righe.field(campo)).Scritto(Supporto::Composizione);
    };
    int colonna = 1;
    ScriviCella(riga, colonna++, CellaGiustificata, simbolo);
    ScriviCella(riga, colonna++, CellaGiustificata, righe.field(QStringLiteral("DESCRIZIONE")).asString());
    for (int m = primoMese; m <= ultimoMese; ++m)
        ScriviCella(riga, colonna++, CellaADestra, numero(QStringLiteral("MESE%1").arg(m)));
    ScriviCella(riga, colonna++, CellaADestra, totale ? numero(QStringLiteral("TOTALE")) : QString());
    ScriviCella(riga, colonna, CellaGiustificata, righe.field(QStringLiteral("UNITAMISURA")).asString());
}
