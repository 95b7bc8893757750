#pragma once
// The page conventions of the analyses' drawn prints, on the report kit. A print owns a
// StampaAnalisi, says what its pages carry (title, subtitle, body start, footer) and gives its
// body; Stampa writes the PDF. The routines below draw the common pieces on any report:
//
//   StampaAnalisi s(QStringLiteral("Bilancio energetico dell'edificio"), report::Orientation::Landscape);
//   s.cTitolo = QStringLiteral("BILANCIO ENERGETICO E CONSUMI");
//   s.nInizioCorpo = 18;
//   s.Corpo = [&](report::Report &r) { ... };
//   VisualizzaStampa(s.StampaNellaCartella());
//
// Every page: the frame 2 mm outside the 15 mm margins (or, for a print that names one, a
// running header instead), the title band 15 mm high with the
// title (13 pt bold navy, fitted between the frame's sides less 1 mm, 7 mm below the frame's
// top) and the optional subtitle (12 pt italic, at 12 mm), then the body from nInizioCorpo mm
// below the top margin in Arial 8 pt. Positions given to the box routines are millimetres
// from the left and top margins.

#include "platform/report/report_system.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <vector>

namespace db {
class Field;
}

// The producer named in the footer of the analyses' prints.
inline const QString kProduttoreStampeAnalisi = QStringLiteral("Velmora srl");

class StampaAnalisi {
public:
    // `nomeBase`: the name of the PDF in the print folder, without extension, and its title.
    StampaAnalisi(const QString &nomeBase, report::Orientation orientamento);
    StampaAnalisi(const StampaAnalisi &) = delete;
    StampaAnalisi &operator=(const StampaAnalisi &) = delete;

    // Margins 15 mm; its four events run the members below. A print may put its own new-page
    // event (a header without the frame) and keep the rest.
    report::ReportSystem ReportSystem1;
    QString cNomeBase;
    double nAreaStampa = 0;  // print width, set before the first page

    QString cIntestazione;   // not empty: every page opens with this running header instead of the frame
    QString cTitolo;         // read at every new page: a print may change it between pages
    QString cSottoTitolo;    // none when empty
    double nYTitolo = 7;     // the title's baseline below the frame's top
    double nInizioCorpo = 19;
    QString cProduttore;     // not empty: every page ends with the footer
    // After the frame of every page, with the print position at the body start.
    std::function<void(report::Report &)> DopoNuovaPagina;
    std::function<void(report::Report &)> Corpo;

    // Writes the PDF to `file` and returns it; report::Error when it cannot be written.
    QString Stampa(const QString &file);
    // The same under the report's name in the print folder, replacing an earlier file of that
    // name (the next " (n)" when a viewer holds it).
    QString StampaNellaCartella();
};

// Before the first page: the print width, and Arial 8 pt.
double IniziaPaginaAnalisi(report::Report &r);

// The frame with its title band, title and subtitle; the print position to the left margin at
// `inizioCorpo` mm below the top margin. The font and margins are left as they were.
void CorniceStampaAnalisi(report::Report &r, const QString &titolo, const QString &sottotitolo, double inizioCorpo,
                          double yTitolo = 7);

// The running header of the prints without a frame: the text in Arial 7 pt in one cell across
// the print width from the home position, ruled below, then two line feeds. The font and the
// tabs are left as they were.
void IntestazioneStampaAnalisi(report::Report &r, const QString &testo);

// The footer at the bottom of the printing area: two halves of the print width ruled on top,
// the producer on the left, "Pagina n di m" on the right, Arial 7 pt; the tabs and Arial 8 pt
// come back afterwards.
void PiePaginaStampaAnalisi(report::Report &r, const QString &produttore = kProduttoreStampeAnalisi);

// The inner margin of a tab given in hundredths of an inch, as the reports state it.
constexpr double MargineTab(int centesimiDiPollice) { return centesimiDiPollice * 0.254; }

// A section title: two line feeds below the last text drawn (none for the body's first, at
// the body start), bold in one left tab across the print width from the left margin. The tab
// set is left with that one tab.
void TitoloSezioneStampa(report::Report &r, const QString &titolo, bool aCapo = true);

// The cell of tab `numero` (from 1, the next one to print) with its rules, and the text fitted
// inside its margins as the tab justifies it: a text wider than the cell ends with " ...".
// With `corpoMinimo` (pt) a text too wide is first printed smaller, down to that size; the
// cell keeps the line of the current font.
void ScriviTabAdattato(report::Report &r, int numero, const QString &testo, double corpoMinimo = 0);

// Before a table's row: true, after starting a new page, when fewer than `righeMinime` lines
// of the current font are left; the rows then go on below the next page's frame with the same
// tabs, without the table's header.
bool SaltoPaginaTabella(report::Report &r, int righeMinime);

// A ruled box: white inside, black rules, from x1 to x2 and from y down by one line (4 mm)
// or two (8 mm), with vertical separators at the x given and, in a two-line box, a rule at
// half height from metaDa to metaA (none when they are equal).
inline constexpr double kRiquadroUnaRiga = 4;
inline constexpr double kRiquadroDueRighe = 8;
struct Riquadro {
    double y = 0, altezza = kRiquadroUnaRiga, x1 = 0, x2 = 0;
    std::vector<double> separatori;
    double metaDa = 0, metaA = 0;
};
void DisegnaRiquadro(report::Report &r, const Riquadro &q);

// The line of a box a text goes on: 3 mm below its top, 7 mm (a two-line box's second line),
// or 4.75 mm for a text that belongs to both lines.
enum class RigaRiquadro { Prima, Seconda, Entrambe };
double YRigaRiquadro(const Riquadro &q, RigaRiquadro riga);

// The text fitted into x1..x2 of the box's line (see report::Report::printFitted: 2 mm to
// spare, " ..." when shortened, nothing in a column without width).
void ScriviNelRiquadro(report::Report &r, const Riquadro &q, RigaRiquadro riga, const QString &testo,
                       report::Justify allineamento, double x1, double x2);

// A field's number as the prints write it: thousands grouping and the field's decimals.
QString NumeroStampa(const db::Field &campo);
