#pragma once
// The eleven SICEE summary sheets drawn on report pages: a header with the region's logo, a
// footer with the producer and "Pagina n di m", and rows of framed cells (labels shaded 5 %,
// values unshaded, dark values white on 50 % grey) from the QUADROSICEE record. Mandatory
// entries of the registry carry an asterisk in their labels.

#include "platform/report/report.h"

#include <QImage>
#include <QString>
#include <initializer_list>

namespace db {
class Table;
}

class FogliStampaSICEE {
public:
    // `record` stands on the sheet's record; `logo` is the picture of the page header (a
    // missing file prints the pages without it).
    FogliStampaSICEE(db::Table &record, bool nonResidenziale, const QString &logo);

    void ReportSystem1NewPage(report::Report &r);
    void ReportSystem1PrintFooter(report::Report &r);
    void ReportSystem1Print(report::Report &r);

    // A cell of a row: its text, width (mm), justification, rules and shading.
    struct Cella {
        QString testo;
        double larghezza;
        report::Justify allineamento = report::Justify::Left;
        unsigned linee = report::LineAll;
        int ombra = 0;
        bool scura = false;  // white text on 50 % grey
        bool grassetto = false;
    };
    static Cella Etichetta(const QString &testo, double larghezza);

    // The record's field as printed: numbers with 2 decimals (the mean transmittances with 4,
    // the woodland area with 5),
    // dates as "dd/MM/yyyy" or nothing, the rest as its text.
    QString Valore(const QString &campo);

private:
    void Riga(report::Report &r, std::initializer_list<Cella> celle);
    void Vuota(report::Report &r) { r.newLine(); }
    void StampaTitoloSezione(report::Report &r, const QString &testo);
    void StampaSottotitoloSezione(report::Report &r, const QString &testo);
    void StampaBloccoResponsabile(report::Report &r, const QString &prefisso);
    void StampaTabellaRaccomandazioni(report::Report &r);
    void StampaMemo(report::Report &r, const QString &etichetta, double larghezzaEtichetta, const QString &campo,
                    double larghezzaValore);

    // A value cell of the field.
    Cella V(const QString &campo, double larghezza, report::Justify a = report::Justify::Left, bool scura = false);
    Cella VR(const QString &campo, double larghezza, bool scura = false) { return V(campo, larghezza, report::Justify::Right, scura); }
    QString Specifico(const QString &testo) const;  // a label ending in "[kWh/" u "]"
    QString Testo(const QString &campo);  // the field's plain text

    void Fogli1e2(report::Report &r);
    void Fogli3e4(report::Report &r);
    void Fogli5e6(report::Report &r);
    void Fogli7a11(report::Report &r);

    db::Table &record_;
    QString unita_;  // "m²" or "m³"
    QImage logo_;
};
