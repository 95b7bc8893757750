/*
 * Reads the indices of the last calculation and turns them into an energy class with an
 * explanation. LeggiClasseEnergetica tests its conditions in order: a result row, an application
 * date on the 2015 scale, a usable reference figure. The first that fails puts its reason in testo
 * and returns with classe empty, so a caller can show testo in either case. PosizioniRisultati
 * brackets the reading, which works on the document's own tables. ColoreClasseEnergetica takes the
 * code found and needs no document.
 */
#include "shell/project_window/pages/classe_energetica.h"

#include "calc/engine/results/indici_calcolo.h"
#include "calc/routines/results/classi_energetiche.h"
#include "common/number_text.h"
#include "platform/db/restore_on_exit.h"
#include "project/document/pratica.h"

#include <QDate>
#include <array>

namespace {

// The reading moves the cursors of the result grids: they go back where they were.
class PosizioniRisultati {
public:
    explicit PosizioniRisultati(Pratica &p)
        : tabelle_{&p.DBISAMTableVERIFICHEMENSILI, &p.DBISAMTableVERIFICHEMENSILIRFC, &p.DBISAMTableVERIFICHEMENSILIILL,
                   &p.DBISAMTableVERIFICHEMENSILITRA}
    {
        // recNo counts from 1, so 0 can mark a table that was closed and has no row to go back to.
        for (size_t i = 0; i < tabelle_.size(); ++i)
            righe_[i] = tabelle_[i]->active() ? tabelle_[i]->recNo() : 0;
    }
    ~PosizioniRisultati()
    {
        // Active is tested again here, because a table may have been closed since its row was
        // noted.
        db::restoreOnExit([&] {
            for (size_t i = 0; i < tabelle_.size(); ++i)
                if (tabelle_[i]->active() && righe_[i] > 0)
                    tabelle_[i]->setRecNo(righe_[i]);
        });
    }
    // A copy would put the rows back a second time, when it is destroyed in its turn.
    PosizioniRisultati(const PosizioniRisultati &) = delete;
    PosizioniRisultati &operator=(const PosizioniRisultati &) = delete;

private:
    std::array<db::Table *, 4> tabelle_;
    std::array<int, 4> righe_{};
};

QString Indice(double v) { return FormattaNumero(v, 2) + QStringLiteral(" kWh/m² anno"); }

} // namespace

ClasseEnergeticaPratica LeggiClasseEnergetica(Pratica &p)
{
    ClasseEnergeticaPratica c;
    db::Table &h = p.DBISAMTableVERIFICHEMENSILI;
    // An open table without rows counts as not calculated, like a closed one.
    if (!h.active() || h.isEmpty()) {
        c.testo = QStringLiteral("Classe non ancora calcolata: premere \"Calcola\" nella pagina \"Rendimenti, fabbisogni ed EP\".");
        return c;
    }
    db::Table &dati = p.DBISAMTableDATI;
    // A closed or empty DATI gives a null date, which is not valid and ends in the same refusal as
    // an early one: 30/09/2015 is refused, 01/10/2015 goes on.
    const QDate data = dati.active() && !dati.isEmpty() ? dati.field(QStringLiteral("DATAAPPLICAZIONE")).asDate() : QDate();
    if (!data.isValid() || data < QDate(2015, 10, 1)) {
        c.testo = QStringLiteral("La scala delle classi del D.M. 26/06/2015 si applica alle pratiche dal 1° ottobre 2015.");
        return c;
    }
    // Declared outside the block so that it outlives the guard: the rows are back in place before
    // the text is built.
    IndiciCalcolo r;
    {
        PosizioniRisultati posizioni(p);
        r = LeggiIndiciCalcolo(p);
    }
    const QString reale = QStringLiteral("EPgl,nren edificio reale: ") + Indice(r.EPglNren);
    // The reference figure is what the real one is divided by, so zero or less stops here; the
    // real building's index is still shown.
    if (r.suffissoRiferimento.isEmpty() || r.EPglNrenRiferimento <= 0) {
        c.testo = reale + QStringLiteral("\nClasse non determinabile: manca l'EPgl,nren dell'edificio di riferimento.");
        return c;
    }
    // A reference figure above zero can still be incomplete, so this is tested apart from its
    // value.
    if (!r.riferimentoNonDeterminabile.isEmpty()) {
        c.testo = reale + QStringLiteral("\nClasse non determinabile: l'EPgl,nren dell'edificio di riferimento manca dei "
                                         "rendimenti di generazione di riferimento (vedere l'elenco degli errori).");
        return c;
    }
    // The class and the ratio in the text are worked out from the same two figures.
    c.classe = CalcolaClasseEnergetica2015(r.EPglNren, r.EPglNrenRiferimento);
    // which rating's reference building gave the figure: the standard one of an asset rating, or
    // the design rating's (the same plants, so the same figure on one document)
    const QString riferimento = r.suffissoRiferimento != QLatin1String("_2021")
                                    ? QStringLiteral("EPgl,nren,rif (2015): ")
                                : r.valutazioneStandard ? QStringLiteral("EPgl,nren,rif,standard (2019/21): ")
                                                        : QStringLiteral("EPgl,nren,rif (2019/21, valutazione di progetto): ");
    c.testo = reale + QStringLiteral(" - ") + riferimento + Indice(r.EPglNrenRiferimento)
              + QStringLiteral("\nRapporto EPgl,nren / EPgl,nren,rif = ")
              + FormattaNumero(RapportoClasseEnergetica2015(r.EPglNren, r.EPglNrenRiferimento), 2);
    return c;
}

QColor ColoreClasseEnergetica(const QString &classe)
{
    // The values are 0xRRGGBB without an alpha byte; the QColor constructor from a QRgb ignores
    // alpha and gives an opaque colour. 0x00843d is red 0, green 132, blue 61.
    static const struct {
        const char *classe;
        QRgb colore;
    } scala[] = {
        {"A4", 0x00843d}, {"A3", 0x259b3c}, {"A2", 0x4fb03b}, {"A1", 0x8cc63e}, {"B", 0xc4d82e},
        {"C", 0xf2e600}, {"D", 0xf6b41a}, {"E", 0xef7d1a}, {"F", 0xe6471b}, {"G", 0xc8161d},
    };
    // The match is exact and case-sensitive: an empty class, or "a4", falls through to grey.
    for (const auto &s : scala)
        if (classe == QLatin1String(s.classe))
            return QColor(s.colore);
    return QColor(Qt::gray);
}
