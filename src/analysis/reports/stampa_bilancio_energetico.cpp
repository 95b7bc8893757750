/*
 * Prints the energy balance as landscape tables drawn from the project's own result tables,
 * optionally followed by one page or more for each zone. A static description gives each table its
 * columns and its source, and one routine draws them all: header, then a row for each record. The
 * vertical position travels from table to table in nYPos, which the new-page event resets to the
 * body start. The zone pages recalculate the project's indices zone by zone in place, so the
 * whole-building calculation has to be run again before the print ends.
 */
#include "analysis/reports/stampa_bilancio_energetico.h"

#include "analysis/reports/stampa_analisi.h"
#include "calc/verification/finestra_bilancio.h"
#include "calc/verification/riepilogo_prestazione.h"
#include "common/messages.h"
#include "common/number_text.h"
#include "documents/templates/testi_campo.h"
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/db/table.h"
#include "project/document/pratica.h"
#include "project/document/visualizza_stampa.h"

#include <array>
#include <vector>

namespace {

using report::Justify;

const QString kTitoloBilancio = QStringLiteral("BILANCIO ENERGETICO E CONSUMI");
const QString kTitoloZona = QStringLiteral("RIPARTIZIONE ENERGIA PRIMARIA E INDICI PRESTAZIONE ENERGETICA [ZONA ");
constexpr double kInizioCorpo = 18;
constexpr double kPrimaRiga = 18.5;  // the first row's baseline, below the header's top
const QString kUnitaMisura = QStringLiteral("Unità\ndi misura");

// Widths are in millimetres. The label is split at '\n' and at most its first two lines are drawn.
struct Colonna {
    QString campo;
    double larghezza;
    Justify allineamento;
    QString etichetta;  // a second line after '\n'
};

// The number finds the table, selects its special cases and is the slot where its row tabs are
// saved, so it must be unique and differ from 98 and 99, which the running header and the footer
// use. The source is a pointer to member, so one static description serves any project.
struct Tabella {
    int numero;
    const char *titolo;
    std::vector<Colonna> colonne;
    db::Table Pratica::*sorgente;
};

// The services' columns of tables 2 to 4, in the order of their labels.
std::vector<Colonna> ColonneServizi(const QString &descrizione, const QString &etichettaDescrizione, const QString &unita,
                                    Justify allineamentoUnita, const QString &etichettaUnita, const QString &suffisso)
{
    static const std::array<std::pair<const char *, const char *>, 7> kServizi = {{{"RSC", "Riscaldamento"},
                                                                                    {"ACS", "ACS"},
                                                                                    {"RFC", "Raffrescamento"},
                                                                                    {"VEN", "Ventilazione"},
                                                                                    {"ILL", "Illuminazione"},
                                                                                    {"TRA", "Trasporto"},
                                                                                    {"TOTALE", "Totale"}}};
    std::vector<Colonna> c = {{descrizione, 77, Justify::Left, etichettaDescrizione},
                              {unita, 15, allineamentoUnita, etichettaUnita}};
    // The field name is the service code plus the suffix: RSC with CONSUMO reads RSCCONSUMO, and
    // with an empty suffix it reads RSC. This lets tables 3 and 4 take quantities and costs from
    // the same records.
    for (const auto &[servizio, etichetta] : kServizi)
        c.push_back({QLatin1String(servizio) + suffisso, 25, Justify::Right, QLatin1String(etichetta)});
    return c;
}

const std::vector<Tabella> &Tabelle()
{
    // The widths of each table add up to 267 mm, the width of a landscape A4 page less two 15 mm
    // margins: 147 + 20 + 4 × 25 for table 1, and 77 + 15 + 7 × 25 for tables 2 to 4. Keep the sum
    // when changing a column, or the header and the row cells stop lining up at the right edge.
    static const std::vector<Tabella> tabelle = {
        {1, "RIPARTIZIONE DELL'ENERGIA PRIMARIA",
         {{QStringLiteral("SERVIZIO"), 147, Justify::Left, QStringLiteral("Servizio")},
          {QStringLiteral("UM"), 20, Justify::Left, kUnitaMisura},
          {QStringLiteral("EPREN"), 25, Justify::Right, QStringLiteral("Ep rinnovabile")},
          {QStringLiteral("EPNREN"), 25, Justify::Right, QStringLiteral("Ep\nnon rinnovabile")},
          {QStringLiteral("EPTOT"), 25, Justify::Right, QStringLiteral("Ep totale")},
          {QStringLiteral("QR"), 25, Justify::Right, QStringLiteral("Quota\nda rinnovabili")}},
         &Pratica::DBISAMTableENERGIAPRIMARIA},
        {5, "INDICI DI PRESTAZIONE ENERGETICA",
         {{QStringLiteral("SERVIZIO"), 172, Justify::Left, QStringLiteral("Servizio")},
          {QStringLiteral("UM"), 20, Justify::Left, kUnitaMisura},
          {QStringLiteral("EPIREN"), 25, Justify::Right, QStringLiteral("Ep rinnovabile")},
          {QStringLiteral("EPINREN"), 25, Justify::Right, QStringLiteral("Ep\nnon rinnovabile")},
          {QStringLiteral("EPITOT"), 25, Justify::Right, QStringLiteral("Ep totale")}},
         &Pratica::DBISAMTableINDICIPRESTAZIONE},
        {2, "BILANCIO ENERGETICO DELL'EDIFICIO",
         ColonneServizi(QStringLiteral("DESCRIZIONE"), QStringLiteral("Descrizione"), QStringLiteral("UM"), Justify::Left,
                        kUnitaMisura, QString()),
         &Pratica::DBISAMTableBILANCIOENERGETICO},
        {3, "RIPARTIZIONE DEL FABBISOGNO DI COMBUSTIBILE TRA I SERVIZI",
         ColonneServizi(QStringLiteral("COMBUSTIBILE"), QStringLiteral("Combustibile"), QStringLiteral("UMCONSUMO"),
                        Justify::Left, kUnitaMisura, QStringLiteral("CONSUMO")),
         &Pratica::DBISAMTableRIEPILOGOCOMBUSTIBILI},
        {4, "RIPARTIZIONE DEI COSTI TRA I SERVIZI",
         ColonneServizi(QStringLiteral("COMBUSTIBILE"), QStringLiteral("Combustibile"), QStringLiteral("COSTOUNITARIO"),
                        Justify::Right, QStringLiteral("Costo\nunitario"), QStringLiteral("COSTO")),
         &Pratica::DBISAMTableRIEPILOGOCOMBUSTIBILI},
    };
    return tabelle;
}

// The list is searched by number, not by position, since table 5 stands second in it. An unknown
// number gives the first table.
const Tabella &TabellaNumero(int n)
{
    for (const Tabella &t : Tabelle())
        if (t.numero == n)
            return t;
    return Tabelle().front();
}

// One object makes one print. nYPos is the top of the next table: StampaTabella advances it after
// the rows, and the new-page event overwrites it, so code that may break the page must read it
// afterwards.
class StampaBilancio {
public:
    StampaBilancio(Pratica &pratica, bool dettaglioZone)
        : fPraticaForm(pratica), lDettaglioZone(dettaglioZone),
          stampa_(kNomeStampaBilancio, report::Orientation::Landscape)
    {
        stampa_.cTitolo = kTitoloBilancio;
        stampa_.nInizioCorpo = kInizioCorpo;
        stampa_.DopoNuovaPagina = [this](report::Report &r) { nYPos = r.yPos(); };
        stampa_.Corpo = [this](report::Report &r) { ReportSystem1Print(r); };
    }

    QString Stampa(const QString &file, std::vector<report::PageRecord> *pagine)
    {
        stampa_.Stampa(file);
        // The page records are copied after the run, when the report has filled them.
        if (pagine)
            *pagine = stampa_.ReportSystem1.pages();
        return file;
    }
    QString StampaNellaCartella() { return stampa_.StampaNellaCartella(); }

private:
    void ReportSystem1Print(report::Report &r)
    {
        for (const int n : {1, 5, 2, 3, 4})
            StampaTabella(r, n);
        if (lDettaglioZone)
            StampaZone(r);
    }

    // Each zone's calculation must come before its two tables, because StampaTabella reads the
    // project's shared tables and would otherwise print the previous zone's figures. Tables 2 to 4
    // are not repeated for zones.
    void StampaZone(report::Report &r)
    {
        FinestraBilancioSenzaVideo senzaVideo;
        try {
            db::Table zone(db::Database::openFolder(fPraticaForm.cArchivioPath), QStringLiteral("EDIFICIO"));
            zone.setFilter(QStringLiteral("TIPO=1"));
            zone.setFiltered(true);
            zone.open();
            for (zone.first(); !zone.eof(); zone.next()) {
                RiepilogaIndiciPrestazioneEnergetica(fPraticaForm, senzaVideo, zone.field(QStringLiteral("IDUNICO")).asInteger());
                // The title is changed before newPage because the frame is drawn during that call.
                // The closing bracket completes the one opened in kTitoloZona, as in "[ZONA Piano
                // terra]".
                stampa_.cTitolo = kTitoloZona + zone.field(QStringLiteral("DESCRIZIONEBREVE")).asString() + u']';
                r.newPage();
                StampaTabella(r, 1);
                StampaTabella(r, 5);
            }
        } catch (...) {
            // The whole-building results are put back even when a zone fails. A second failure
            // here is swallowed so that the throw below still reports the first one.
            try {
                RiepilogaIndiciPrestazioneEnergetica(fPraticaForm, senzaVideo, -1);
            } catch (...) {
            }
            throw;
        }
        RiepilogaIndiciPrestazioneEnergetica(fPraticaForm, senzaVideo, -1);
    }

    // The shaded two-row header at nYPos: the title across the print width, the column labels
    // below it; then the row tabs, and the print position on the first row's line.
    void IntestazioneTabellaBilancio(report::Report &r, const Tabella &t, int righeMinime)
    {
        // A header with no room for its first rows goes to the next page with them.
        r.setYPos(nYPos + kPrimaRiga);
        // The lines are counted from the first row's baseline, not from the header's top, so a
        // header is never left at the foot of a page without space for rows.
        if (r.linesLeft() < righeMinime)
            r.newPage();
        // Read after the possible page break, which has moved nYPos to the new page's body start.
        const double y = nYPos, l = r.marginLeft(), w = stampa_.nAreaStampa;
        r.home();
        r.setYPos(y);
        r.setPen({Qt::black, Qt::SolidLine, 1});
        r.setBrush({QColor(242, 242, 242), Qt::SolidPattern});
        r.rectangle(l, y + 0.5, l + w, y + 15.5);
        r.moveTo(l, y + 5.5);
        r.lineTo(l + w, y + 5.5);
        r.lineTo(l + w, y + 15.5);
        r.lineTo(l, y + 15.5);
        r.lineTo(l, y + 5.5);
        std::vector<double> bordi = {0};
        for (const Colonna &c : t.colonne)
            bordi.push_back(bordi.back() + c.larghezza);
        // For table 1 the edges are 0, 147, 167, 192, 217, 242 and 267. Forcing the last one to
        // the print width affects the header alone; the row tabs below keep the declared width.
        // The loop skips both outer edges, which the rectangle has already drawn.
        bordi.back() = w;  // the last column ends at the print width
        for (size_t i = 1; i + 1 < bordi.size(); ++i)
            r.line(l + bordi[i], y + 5.5, l + bordi[i], y + 15.5);

        r.setBold(true);
        r.setFontSize(r.font().size + 2);
        r.printFitted(QString::fromUtf8(t.titolo), Justify::Center, l, l + w, y + 4.5);
        r.setFontSize(r.font().size - 2);
        for (size_t i = 0; i < t.colonne.size(); ++i) {
            const QStringList righe = t.colonne[i].etichetta.split(u'\n');
            const double x1 = l + bordi[i], x2 = l + bordi[i + 1];
            if (righe.size() == 1) {
                r.printFitted(righe[0], Justify::Center, x1, x2, y + 11.5);
            } else {
                // Two lines sit 1.5 mm above and below the 11.5 mm baseline of a single-line
                // label, so both kinds look centred in the row.
                r.printFitted(righe[0], Justify::Center, x1, x2, y + 10);
                r.printFitted(righe[1], Justify::Center, x1, x2, y + 13);
            }
        }
        r.setBold(false);

        r.clearTabs();
        // Each tab starts where the previous one ends. No top rule is asked for: the header's
        // lower edge or the bottom rule of the row above closes the cell.
        for (const Colonna &c : t.colonne)
            r.setTab({report::kAfterPrevious, c.allineamento, c.larghezza, MargineTab(6),
                      report::LineLeft | report::LineRight | report::LineBottom, 0});
        r.saveTabs(t.numero);
        // The rows start from this position: 18.5 mm is 3 mm below the header's lower edge at
        // 15.5.
        r.gotoXY(l, y + kPrimaRiga);
    }

    // Needs nYPos at the table's top and leaves it below the last row. The header is drawn even
    // when the source is closed or empty, so the table then appears without rows.
    void StampaTabella(report::Report &r, int n)
    {
        const Tabella &t = TabellaNumero(n);
        const int righeMinime = n == 4 ? 2 : 3;
        IntestazioneTabellaBilancio(r, t, righeMinime);
        db::Table &sorgente = fPraticaForm.*t.sorgente;
        if (sorgente.active()) {
            sorgente.disableControls();
            try {
                for (sorgente.first(); !sorgente.eof(); sorgente.next()) {
                    // The result is ignored because the rows simply continue on the new page with
                    // the same tabs and no repeated header.
                    SaltoPaginaTabella(r, righeMinime);
                    StampaRiga(r, t, sorgente);
                    r.newLine();
                }
            } catch (...) {
                // Every disableControls needs its enableControls, so the controls are enabled
                // again here before the error goes on.
                sorgente.enableControls();
                throw;
            }
            sorgente.enableControls();
        }
        // The blank line separates a table from the next. Table 4 closes the building's part and
        // the zones start on a new page, so it needs none.
        if (n != 4)
            r.newLine();
        nYPos = r.yPos();
    }

    void StampaRiga(report::Report &r, const Tabella &t, db::Table &sorgente)
    {
        // Each column must print exactly one cell, empty or not, because printTab advances by one
        // tab; a skipped column would shift the rest of the row. Tabs count from 1, hence i + 1.
        for (size_t i = 0; i < t.colonne.size(); ++i) {
            const db::Field campo = sorgente.field(t.colonne[i].campo);
            if (campo.type() == db::FieldType::String || campo.type() == db::FieldType::Memo)
                ScriviTabAdattato(r, int(i) + 1, campo.asString());
            else if (t.numero == 4)  // amounts, the unit cost included; an empty cell for 0
                r.printTab(FormattaImportoTesto(18, DecimaliCampo(campo), true, false, campo.asDouble()));
            else
                r.printTab(NumeroStampa(campo));
        }
    }

    Pratica &fPraticaForm;
    bool lDettaglioZone;
    double nYPos = 0;
    StampaAnalisi stampa_;
};

} // namespace

QString StampaBilancioSuPDF(Pratica &pratica, bool dettaglioZone, const QString &file,
                            std::vector<report::PageRecord> *pagine)
{
    return StampaBilancio(pratica, dettaglioZone).Stampa(file, pagine);
}

// A report error is shown and ends the command without opening the viewer; errors of other types,
// such as those from the database, pass to the caller.
void EseguiStampaBilancioEnergetico(Pratica &pratica, bool dettaglioZone)
{
    QString file;
    try {
        file = StampaBilancio(pratica, dettaglioZone).StampaNellaCartella();
    } catch (const report::Error &e) {
        MostraMessaggioErrore(e.message());
        return;
    }
    VisualizzaStampa(file);
}
