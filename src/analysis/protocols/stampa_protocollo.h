#pragma once
// The summary print of a scoring record (ITACA, VEA ITACA 2011), portrait on the analyses'
// print base: the protocol's running header on every page, each shown criterion's title and
// its rows in four boxed cells (symbol 20 mm, description 120 mm, value 20 mm right-justified,
// unit 20 mm; the indicator's row shaded 5 %), and the footer with "Pagina n di m". Numbers
// have two decimals, an empty field an empty cell, and a criterion without its data "non
// valutato"; texts are printed as stored, fitted into their cell (smaller, down to 6 pt, and
// then shortened with " ...").

#include <QString>

class StampaAnalisi;
struct Protocollo;
namespace db {
class Table;
}
namespace report {
class Report;
}

// The protocol's print on `s` (made with its name, portrait) from the record's current row;
// `uMis` is the reference unit of the specific quantities.
void PreparaStampaProtocollo(StampaAnalisi &s, const Protocollo &protocollo, db::Table &record, const QString &uMis);

// The PDF in the print folder under the protocol's name, replacing an earlier one; report::Error
// when it cannot be written.
QString StampaProspettoProtocollo(const Protocollo &protocollo, db::Table &record, const QString &uMis);

// One criterion's title: Arial 9 pt bold across the print width, then Arial 8 pt and a line feed.
void StampaTitoloCriterio(report::Report &r, const QString &testo);
// One row of four boxed cells, then a line feed.
void StampaRigaCriterio(report::Report &r, const QString &simbolo, const QString &descrizione, bool ombreggiata,
                        const QString &unita, const QString &valore);
