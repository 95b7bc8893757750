#pragma once
// The print of the tax-deduction summary for ENEA: the beneficiary, the building and the kind
// of works, then from a new page the rows of Allegato A, F or E by the kind of works, drawn on
// A4 portrait pages with the page header and the footer "Pagina n di m".

#include "platform/report/report_system.h"

#include <QString>
#include <QStringList>

class Pratica;
namespace db {
class Table;
}

class StampaProspettoENEA {
public:
    // `enea` on its record; the project gives its DATI, deductions and windows.
    StampaProspettoENEA(Pratica &pratica, db::Table &enea);

    // Writes the PDF (synchronously); throws report::Error when it cannot.
    void Esegui(const QString &file);

    report::ReportSystem ReportSystem1;

private:
    void Intestazione(report::Report &r);
    void PiePagina(report::Report &r);
    void Corpo(report::Report &r);
    void AllegatoA(report::Report &r);
    void AllegatoF(report::Report &r);
    void AllegatoE(report::Report &r);
    // The three costs, the title "Date e Firme:" (with the dates straight under it when
    // `titoloUnito`) and the three dates, under the six labels.
    void CostiEDate(report::Report &r, const QStringList &etichette, bool titoloUnito);

    // A section title (9 pt) or a paragraph title (8 pt): bold across the row, no rules; the
    // font goes back to 8 pt.
    void StampaTitolo(report::Report &r, double punti, const QString &testo);
    // A pair (label 70, value 110), a wide pair (90 and 90), or with four columns a quadruple
    // (label 70, count 30, caption 50, figure 30).
    void StampaRiga(report::Report &r, const QString &etichetta, const QString &valore, bool larga = false,
                    int colonne = 2, const QString &didascalia = {}, const QString &figura = {});
    void StampaRigaInfissi(report::Report &r, const QStringList &testi);
    void StampaRigaTesto(report::Report &r, const QString &etichetta, const char *campoMemo);

    QString Testo(const char *campo);
    QString Decimale(const char *campo);
    QString Intero(const char *campo);
    QString Data(const char *campo);
    QString SiNo(const char *campo);
    QString Dato(const char *campo);

    Pratica &p_;
    db::Table &e_;
};

// The kind of works' text of "Comma intervento" and its Allegato letter ('A', 'F' or 'E').
QString TestoCommaENEA(qint64 comma);
char AllegatoCommaENEA(qint64 comma);
// The generator text of Allegato F: the first kind A to I with a count, else the standard boiler.
QString TestoGeneratoreENEA(db::Table &enea);

// Prints the record to "Prospetto Riassuntivo ENEA.PDF" in the prints folder (the file of an
// earlier print replaced, or the next " (n)" name when a viewer holds it) and returns the file;
// throws report::Error when it cannot be written.
QString StampaProspettoRiassuntivoENEA(Pratica &pratica, db::Table &enea);
