// The composed room sheet: title box, zone and generator lines, the table of the summary beside
// the legend, the table of the room's elements.

#include "documents/datasheets/common/schede_pennalo_form.h"

#include "documents/datasheets/project_elements/vano_scheda.h"

#include <stdexcept>

namespace {

constexpr double kCorpoVano = 7;
constexpr int kBordoDestro = 2, kBordiLaterali = 10;

} // namespace

// Builds the sheet from top to bottom, moving to the end of the text after each table before
// anything else is inserted. The project check comes first, so a refused call adds nothing to the
// sheet.
void TStSchedePennaloForm::ComponiCaratteristicheVano(qint64 vano)
{
    if (!fPraticaForm)
        throw std::runtime_error("La scheda del vano richiede una pratica aperta");
    const ContenutoVano c = ContenutoSchedaVano(*fPraticaForm, vano, Supporto::Composizione);
    const double a = nAreaStampa;

    ComponiRiquadroTitolo(c.titolo, QStringLiteral("Caratteristiche del vano"));
    CursoreAllaFine();
    InserisciRigheVuote(1, 10);
    TX.setPointSize(kCorpoVano);
    InserisciTesto(QStringLiteral("ZONA:\t") + c.zona);
    InserisciRigheVuote(1, 10);
    TX.setPointSize(kCorpoVano);
    InserisciTesto(QStringLiteral("GENERATORE:\t") + DescrizioneGeneratoreCorrente());
    InserisciRigheVuote(2, 10);
    TX.setPointSize(kCorpoVano);

    // the summary in columns 1 to 4, the legend in 6 to 8; the losses end on row 14
    InserisciTabella(15, 8);
    // The widths add up to the printable width: in 64ths of a, 2 + 20 + 4 + 4 + 1 + 5 + 24 + 4 =
    // 64. Column 5 is the narrow gap between summary and legend.
    const double larghezze[] = {a / 32, 5 * a / 16, a / 16, a / 16, a / 64, 5 * a / 64, 3 * a / 8, a / 16};
    for (int col = 1; col <= 8; ++col)
        LarghezzaColonna(col, larghezze[col - 1]);
    // One entry per table row; a null pointer marks a row whose summary half stays empty. The
    // pointers refer into c.riepilogo, which must not change while they are in use.
    std::vector<const RigaScheda *> riepilogo(15, nullptr);
    for (size_t i = 0; i < 3; ++i)
        riepilogo[i] = &c.riepilogo[i];
    // The losses are placed so that the total lands on row 14 in both cases. With the ground loss
    // there are 4, on indexes 10 to 13 and so rows 11 to 14; without it there are 3, on rows 12 to
    // 14.
    const size_t perdite = c.riepilogo.size() - 3;
    for (size_t i = 0; i < perdite; ++i)
        riepilogo[14 - perdite + i] = &c.riepilogo[3 + i];
    for (int r = 1; r <= 15; ++r) {
        if (const RigaScheda *s = riepilogo[size_t(r - 1)]) {
            ScriviCella(r, 1, CellaCentrata, s->simbolo);
            ScriviCella(r, 2, CellaGiustificata, s->etichetta);
            ScriviCella(r, 3, CellaADestra, s->valore.Scritto(Supporto::Composizione));
            ScriviCella(r, 4, CellaGiustificata, s->unita);
            ScriviCella(r, 5, CellaGiustificata, QString(), kBordiLaterali);
        } else {
            ScriviCella(r, 5, CellaGiustificata, QString(), kBordoDestro);
        }
        // The legend is indexed without a check, so it must hold at least fifteen rows.
        const RigaScheda &l = c.legenda[size_t(r - 1)];
        // kSimboloDeltaT serves as a marker here: ScriviCellaDeltaT writes that cell instead of
        // the plain text call.
        if (l.simbolo == kSimboloDeltaT)
            ScriviCellaDeltaT(r, 6, CellaCentrata);
        else
            ScriviCella(r, 6, CellaCentrata, l.simbolo);
        ScriviCella(r, 7, CellaGiustificata, l.etichetta);
        ScriviCella(r, 8, l.unita == QLatin1String("W/K") ? CellaGiustificata : CellaCentrata, l.unita);
    }
    CursoreAllaFine();

    // the elements
    InserisciRigheVuote(1, 10);
    TX.setPointSize(kCorpoVano);
    InserisciTabella(int(c.elementi.size()) + 1, 15);
    SfondoIntestazione();
    // In 48ths of a these are 3, 6, 3, 6, 3, 3, 3, 2, 2, 2 and five times 3, which makes 48.
    // Widening one column means narrowing another.
    const double colonne[] = {a / 16, a / 8, a / 16, a / 8, a / 16, a / 16, a / 16, a / 24,
                              a / 24, a / 24, a / 16, a / 16, a / 16, a / 16, a / 16};
    for (int col = 1; col <= 15; ++col)
        LarghezzaColonna(col, colonne[col - 1]);
    const QStringList intestazioni = IntestazioniElementiVano();
    for (int col = 1; col <= 15; ++col) {
        if (intestazioni[col - 1] == kSimboloDeltaT)
            ScriviCellaDeltaT(1, col, CellaCentrata);
        else
            ScriviCella(1, col, CellaCentrata, QString(intestazioni[col - 1]).replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
    }
    int riga = 2;
    for (const QStringList &elemento : c.elementi) {
        for (int col = 1; col <= 15; ++col) {
            // The choice follows the cell order of CelleElemento: code, description and boundary
            // are justified, the shading answer is centred, the rest are figures.
            const int allineamento = col == 1 || col == 2 || col == 4 ? CellaGiustificata
                                   : col == 6                         ? CellaCentrata
                                                                      : CellaADestra;
            ScriviCella(riga, col, allineamento, elemento.value(col - 1));
        }
        ++riga;
    }
    CursoreAllaFine();
    InserisciRigheVuote(1, 10);
}
