/*
 * Prints the summary of the improvement measures on landscape pages: the state of fact, one table
 * for plant measures and one for building measures, then the result of them all together. The
 * report object calls back into Corpo, which draws everything from top to bottom. A single
 * vertical position, y_, is shared by the drawing methods: most draw at it without moving it, and
 * whoever called them steps it on. Whether the project shows an energy class is read once at the
 * start and widens the tables by a column.
 */
#include "analysis/measures/stampa_interventi.h"

#include "analysis/measures/interventi_campi.h"
#include "analysis/measures/interventi_economia.h"
#include "analysis/measures/interventi_migliorativi.h"
#include "analysis/reports/stampa_analisi.h"
#include "common/number_text.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "project/document/pratica.h"

namespace {

using report::Justify;
using namespace campi_interventi;

constexpr double kRiga = 6;          // a row's height
constexpr double kIntestazione = 12;  // the measure tables' header
constexpr double kInizio = 18;       // the body's first band, below the top margin
// Same scale as y_, so a row fits when y_ + kRiga is at most 180: one starting at 174 is printed,
// one starting later goes to the next page.
constexpr double kFondo = 180;       // the printing area's bottom, below the top margin

class StampaInterventi {
public:
    explicit StampaInterventi(InterventiMigliorativi &im)
        : stampa(kNomeStampaInterventi, report::Orientation::Landscape), im_(im)
    {
        stampa.cTitolo = QStringLiteral("RIEPILOGO RISULTATI INTERVENTI MIGLIORATIVI");
        stampa.nYTitolo = 9.5;
        stampa.nInizioCorpo = 19;
        // The callback captures this, so the object must stay where it was built until printing is
        // over; copying it would leave the callback pointing at the first one.
        stampa.Corpo = [this](report::Report &r) { Corpo(r); };
    }
    StampaAnalisi stampa;

private:
    InterventiMigliorativi &im_;
    // Members are initialised in the order they are declared, so this one must stay below im_,
    // which it reads.
    bool classe_ = im_.lAPENazionale;
    // Top of the band being drawn, measured from the top margin; Scrivi and Fascia add the margin
    // themselves.
    double y_ = kInizio;

    static QString Numero(double valore, int decimali = 2) { return FormattaNumero(valore, decimali); }
    double Dati(const char *campo) { return im_.fPraticaForm.DBISAMTableDATI.field(QLatin1String(campo)).asDouble(); }

    void Scrivi(report::Report &r, const QString &testo, Justify allineamento, double x1, double x2, double y)
    {
        r.printFitted(testo, allineamento, r.marginLeft() + x1, r.marginLeft() + x2, r.marginTop() + y);
    }

    // Draws at y_ without advancing it, so the caller adds kRiga before drawing what comes next.
    void Fascia(report::Report &r, double x2, const QString &titolo)
    {
        r.setBrush({QColor(242, 242, 242), Qt::SolidPattern});
        r.rectangle(r.marginLeft(), r.marginTop() + y_, r.marginLeft() + x2, r.marginTop() + y_ + kRiga);
        r.setBold(true);
        Scrivi(r, titolo, Justify::Left, 1, stampa.nAreaStampa, y_ + 4);
        r.setBold(false);
    }

    // A row of the state of fact or of the summary at y_: code, description, value, unit.
    void RigaRiepilogo(report::Report &r, const QString &codice, const QString &descrizione, const QString &valore,
                       const QString &unita, bool centrato = false)
    {
        // The box runs from 0 to 158 with dividers at 14, 114 and 136; the text limits below sit
        // just inside these and have to change with them.
        DisegnaRiquadro(r, Riquadro{y_, kRiga, 0, 158, {14, 114, 136}});
        const double y = y_ + 4;
        Scrivi(r, codice, Justify::Center, 1, 14, y);
        Scrivi(r, descrizione, Justify::Left, 15, 114, y);
        Scrivi(r, valore, centrato ? Justify::Center : Justify::Right, 115, 135, y);
        Scrivi(r, unita, Justify::Left, 137, stampa.nAreaStampa, y);
    }

    Riquadro CasellaInterventi(double altezza) const
    {
        // The measure columns after the first are 22 wide. The class column takes 180 to 202 and
        // pushes the payback column out to 224; without it the payback column itself ends at 202.
        return classe_ ? Riquadro{y_, altezza, 0, 224, {114, 136, 158, 180, 202}}
                       : Riquadro{y_, altezza, 0, 202, {114, 136, 158, 180}};
    }

    void IntestazioneInterventi(report::Report &r)
    {
        DisegnaRiquadro(r, CasellaInterventi(kIntestazione));
        struct Colonna {
            double x1, x2;
            QString prima, seconda, terza;
        };
        std::vector<Colonna> colonne = {
            {1, 114, QStringLiteral("Intervento"), {}, {}},
            {115, 136, QStringLiteral("Costo"), QStringLiteral("intervento"), {}},
            {137, 158, QStringLiteral("Prestazione"), QStringLiteral("raggiungibile"), u'(' + kUnitaIndiceInterventi + u')'},
            {159, 180, QStringLiteral("Costo"), QStringLiteral("combustibile"), {}},
        };
        if (classe_)
            colonne.push_back({181, 202, QStringLiteral("Classe"), QStringLiteral("energetica"), {}});
        // The payback column starts at 203 after the class column, or at 181 in its place, and
        // ends 21 further on at the table's right edge, 224 or 202.
        const double x = classe_ ? 203 : 181;
        colonne.push_back({x, x + 21, QStringLiteral("Tempo"), QStringLiteral("di ritorno"), QStringLiteral("(anni)")});
        for (const Colonna &c : colonne) {
            Scrivi(r, c.prima, Justify::Center, c.x1, c.x2, y_ + 4);
            Scrivi(r, c.seconda, Justify::Center, c.x1, c.x2, y_ + 7.25);
            // Only the third line, with the units, is set in the smaller size; size 8 is restored
            // at once because the rest of the body relies on it.
            r.setFontSize(7);
            Scrivi(r, c.terza, Justify::Center, c.x1, c.x2, y_ + 10.5);
            r.setFontSize(8);
        }
        // Unlike the band and the rows, the header advances y_ itself, so the first row can be
        // drawn straight after the call.
        y_ += kIntestazione;
    }

    void NuovaPagina(report::Report &r)
    {
        r.newPage();
        y_ = kInizio;
    }

    // A section's band and header; the rows of the group, breaking onto a new page (under the
    // header again) rather than passing the bottom margin.
    void SezioneInterventi(report::Report &r, const QString &titolo, const QString &gruppo, db::Table &righe)
    {
        // Band, header and one row need 6 + 12 + 6 = 24, so a section starting below 156 moves to
        // a new page rather than leaving its title without a row.
        if (y_ + kRiga + kIntestazione + kRiga > kFondo)
            NuovaPagina(r);
        Fascia(r, classe_ ? 224 : 202, titolo);
        y_ += kRiga;
        IntestazioneInterventi(r);
        // The group row is found by its name under parent 0, and its key is what the measures hold
        // in PADRE. Without a group row the section is just its band and header.
        const auto padre = righe.lookup(QStringLiteral("PADRE;DESCRIZIONEBREVE"), {0, gruppo}, kIdUnico);
        if (!padre)
            return;
        for (righe.first(); !righe.eof(); righe.next()) {
            // Rows of the other group and the group rows themselves are skipped here rather than
            // by a filter, so the same table serves both sections.
            if (righe.field(kPadre).asInteger() != padre->toLongLong())
                continue;
            if (y_ + kRiga > kFondo) {
                NuovaPagina(r);
                IntestazioneInterventi(r);
            }
            DisegnaRiquadro(r, CasellaInterventi(kRiga));
            const double y = y_ + 4;
            Scrivi(r, righe.field(QStringLiteral("DESCRIZIONEBREVE")).asString(), Justify::Left, 1, 114, y);
            Scrivi(r, QStringLiteral("€ ") + Numero(righe.field(QStringLiteral("COSTOINTERVENTO")).asDouble()),
                   Justify::Right, 115, 135, y);
            // a measure never recalculated (nothing chosen yet) has no results to print
            const db::Field indice = righe.field(QStringLiteral("EPGLRAGG")), costo = righe.field(QStringLiteral("COSTOCOMBUSTIBILE"));
            // A null index or fuel cost leaves its cell blank, where asDouble would make it look
            // like a calculated zero.
            if (!indice.isNull())
                Scrivi(r, Numero(indice.asDouble()), Justify::Right, 137, 157, y);
            if (!costo.isNull())
                Scrivi(r, QStringLiteral("€ ") + Numero(costo.asDouble()), Justify::Right, 159, 179, y);
            const QString ritorno = TestoRitornoIntervento(righe.field(QStringLiteral("TEMPORITORNO")).asDouble());
            if (classe_) {
                Scrivi(r, righe.field(QStringLiteral("CLASSERAGG")).asString(), Justify::Center, 181, 201, y);
                Scrivi(r, ritorno, Justify::Right, 203, 223, y);
            } else {
                Scrivi(r, ritorno, Justify::Right, 181, 201, y);
            }
            y_ += kRiga;
        }
    }

    void Corpo(report::Report &r)
    {
        r.setFont(QStringLiteral("Arial"), 8);
        // Set again here so that every run of the body starts at the top, wherever an earlier one
        // ended.
        y_ = kInizio;
        Fascia(r, 158, QStringLiteral("STATO DI FATTO"));
        y_ += kRiga;
        const QString indice = QStringLiteral("Indice prestazione energetica globale");
        const QString combustibile = QStringLiteral("Costo totale combustibile");
        const QString classe = QStringLiteral("Classe energetica dell'edificio");
        const QString euro = QStringLiteral("€");
        RigaRiepilogo(r, QStringLiteral("EPgl"), indice, Numero(Dati("EPGLPREC")), kUnitaIndiceInterventi);
        y_ += kRiga;
        // The stored cost is text that may contain the euro sign. It is taken out because the unit
        // column prints its own.
        RigaRiepilogo(r, {}, combustibile, QString(im_.cCostoStatoDiFatto).remove(euro).trimmed(), euro);
        y_ += kRiga;
        if (classe_) {
            RigaRiepilogo(r, {}, classe, im_.cClasseStatoDiFatto, {}, true);
            y_ += kRiga;
        }
        y_ += 12;

        db::Table righe(db::Database::openFolder(im_.fPraticaForm.cArchivioPath), QStringLiteral("RACCOMANDAZIONI"));
        // Within one parent the rows follow ORDINE, with IDUNICO settling ties, and this becomes
        // their printed order. The index is set on a table opened just for the print, not on the
        // one held by the measures object.
        righe.setIndexFieldNames(QStringLiteral("PADRE;ORDINE;IDUNICO"));
        righe.open();
        SezioneInterventi(r, QStringLiteral("INTERVENTI MIGLIORATIVI IMPIANTO"), kGruppoImpianto, righe);
        y_ += kRiga;
        SezioneInterventi(r, QStringLiteral("INTERVENTI MIGLIORATIVI EDIFICIO"), kGruppoEdificio, righe);

        // the summary goes to a new page when its rows would pass the frame (the page's
        // position, from the paper's top)
        if (r.marginTop() + y_ > (classe_ ? 155 : 160))
            NuovaPagina(r);
        else
            y_ += kRiga;
        // From here the rows are drawn without further page checks; the test above has to leave
        // enough room for the band and the four or five rows below it.
        Fascia(r, 158, QStringLiteral("RISULTATO A VALLE DI TUTTI GLI INTERVENTI"));
        y_ += kRiga;
        RigaRiepilogo(r, QStringLiteral("EPgl"), indice, Numero(Dati("EPGLRAGG")), kUnitaIndiceInterventi);
        y_ += kRiga;
        RigaRiepilogo(r, {}, combustibile, Numero(Dati("COSTOCOMBUSTIBILERAGG")), euro);
        y_ += kRiga;
        // The total is worked out from the measures object's own table and not from the one opened
        // for printing, while the other figures of this block come from DATI.
        RigaRiepilogo(r, {}, QStringLiteral("Costo totale interventi"),
                      Numero(CostoTotaleInterventi(im_.DBISAMTableRACCOMANDAZIONI, true)), euro);
        y_ += kRiga;
        RigaRiepilogo(r, {}, QStringLiteral("Tempo di ritorno"), TestoRitornoIntervento(Dati("TEMPORITORNORAGG")), QStringLiteral("anni"));
        if (classe_) {
            // The step comes before the row here because the payback row above did not advance y_;
            // without it the class would be printed over that row.
            y_ += kRiga;
            RigaRiepilogo(r, {}, classe, im_.fPraticaForm.DBISAMTableDATI.field(QStringLiteral("CLASSERAGG")).asString(), {},
                          true);
        }
    }
};

} // namespace

QString StampaRiepilogoInterventi(InterventiMigliorativi &interventi, const QString &file,
                                  std::vector<report::PageRecord> *pagine)
{
    StampaInterventi s(interventi);
    s.stampa.Stampa(file);
    // The pages can be copied only after Stampa has run; a null pagine means the caller does not
    // want them.
    if (pagine)
        *pagine = s.stampa.ReportSystem1.pages();
    return file;
}

QString StampaRiepilogoInterventiNellaCartella(InterventiMigliorativi &interventi)
{
    // The temporary lives until the end of the full expression, so the callback's this pointer
    // stays valid for the whole print.
    return StampaInterventi(interventi).stampa.StampaNellaCartella();
}
