// The composed transmittance-limit check sheet: the sheet's title box, then each table under
// its own title box.

#include "documents/datasheets/common/schede_pennalo_form.h"

#include "documents/datasheets/project_elements/verifica_trasmittanze_scheda.h"

#include <QColor>

#include <stdexcept>

// Takes the sections ready made and only lays them out, one table per section, with columns and
// rows as the section gives them.
void TStSchedePennaloForm::ComponiVerificaTrasmittanzaLimite()
{
    if (!fPraticaForm)
        throw std::runtime_error("La verifica delle trasmittanze limite richiede una pratica aperta");
    const std::vector<SezioneVerificaScheda> sezioni =
        ContenutoVerificaTrasmittanze(*fPraticaForm, Supporto::Composizione, false);
    const double a = nAreaStampa;
    // One boxed, centred cell across the page.
    const auto riquadro = [&](const QString &testo, double corpo, const QColor &colore) {
        InserisciTabella(1, 1);
        LarghezzaColonna(1, a);
        // The cursor goes into the cell before colour, size and weight are set, and the text is
        // written last.
        CursoreInCella(1, 1);
        TX.setColor(colore);
        TX.setPointSize(corpo);
        TX.setBold(true);
        ScriviCella(1, 1, CellaCentrata, testo);
        CursoreAllaFine();
    };
    bool prima = true;
    for (const SezioneVerificaScheda &s : sezioni) {
        // The sheet's own title is written with the first section, so a project without sections
        // adds nothing at all.
        if (prima)
            riquadro(QStringLiteral("VERIFICA TRASMITTANZA LIMITE"), 13, QColor(0, 0, 128));
        prima = false;
        InserisciRigheVuote(1, 5);
        riquadro(s.titolo, 10, Qt::black);
        // riquadro turns bold on, so colour and weight are set again before the table is filled.
        TX.setColor(Qt::black);
        TX.setBold(false);
        const int n = int(s.colonne.size());
        TX.setPointSize(8);
        InserisciTabella(int(s.righe.size()) + 1, n);
        // Widths are given in parts of 633 and scaled to the page: a column of 211 takes a third
        // of a.
        for (int c = 1; c <= n; ++c)
            LarghezzaColonna(c, a * s.colonne[size_t(c - 1)].larghezza / 633);
        for (int c = 1; c <= n; ++c) {
            CursoreInCella(1, c);
            TX.setPointSize(10);
            ScriviCella(1, c, CellaCentrata, s.colonne[size_t(c - 1)].didascalia.toUpper());
        }
        int riga = 2;
        for (const QStringList &celle : s.righe) {
            // Columns marked as numbers are aligned right. A row shorter than the column list
            // gives empty cells, since value() returns an empty string beyond its end.
            for (int c = 1; c <= n; ++c)
                ScriviCella(riga, c, s.colonne[size_t(c - 1)].numero ? CellaADestra : CellaGiustificata,
                            celle.value(c - 1));
            ++riga;
        }
        CursoreAllaFine();
        InserisciRigheVuote(1, 5);
    }
}
