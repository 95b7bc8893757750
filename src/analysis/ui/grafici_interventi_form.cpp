/*
 * Charts four yearly series of one measure, read from an economic table, either in a dialog or as
 * picture files. The constructor calls ColonneInvestimento once for each entry of kGrafici and
 * gives the result to a GraficoWidget, so the table is read only while the form is built.
 * kGrafici, cxGrid and the file list from DiagnosiPratica are matched by index and must keep one
 * order. Print mode builds the same form, because SalvaGrafici takes its pictures from the
 * widgets.
 */
#include "analysis/ui/grafici_interventi_form.h"

#include "analysis/diagnosis/diagnosi_pratica.h"

#include "common/number_text.h"
#include "common/ui/grafico_widget.h"
#include "platform/db/table.h"
#include "platform/os/output_file.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <map>

namespace {

// campo is both the table field to read and the end of the widget's object name; titolo is used
// only for the saved picture.
struct GraficoInvestimento {
    const char *campo, *titolo, *asse, *nomeSuggerimento;
};
constexpr GraficoInvestimento kGrafici[] = {
    {"COSTOPREINTERVENTO", "Costi totali prima dell'intervento", "Costi totali €", "Costi totali"},
    {"COSTOPOSTINTERVENTO", "Costi totali dopo l'intervento", "Costi totali €", "Costi totali"},
    {"FLUSSOCASSA", "Flussi di cassa annuali ", "Flussi di cassa €", "Flusso di cassa"},
    {"FLUSSOCASSACUMULATO", "Flussi di cassa annuali cumulati", "Flussi di cassa cumulati €", "Flusso di cassa cumulato"},
};
constexpr int kLarghezzaStampa = 800, kAltezzaStampa = 360;

} // namespace

QList<ColonnaGrafico> ColonneInvestimento(db::Table &economia, qint64 intervento, const char *campo)
{
    // The map sorts by year and keeps one value for each: rows for years 3, 1, 3 give two columns,
    // 1 and then 3, the second with the value of the last row read.
    std::map<qint64, double> anni;
    // An inactive table gives an empty list. The scan moves the caller's cursor and leaves it at
    // the end of the table.
    if (economia.active())
        for (economia.first(); !economia.eof(); economia.next())
            if (economia.field(QStringLiteral("IDINTERVENTO")).asInteger() == intervento)
                anni[economia.field(QStringLiteral("ANNO")).asInteger()] = economia.field(QLatin1String(campo)).asDouble();
    QList<ColonnaGrafico> colonne;
    for (const auto &[anno, valore] : anni)
        colonne.append({QString::number(anno), valore});
    return colonne;
}

TGraficiInterventiMigliorativiForm::TGraficiInterventiMigliorativiForm(db::Table &economia, qint64 intervento,
                                                                       const QString &descrizione, QWidget *parent)
    : QDialog(parent), intervento_(intervento)
{
    setObjectName(QStringLiteral("GraficiInterventiMigliorativiForm"));
    setWindowTitle(QStringLiteral("Grafici intervento - ") + descrizione);
    auto *layout = new QVBoxLayout(this);
    auto *griglia = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        const GraficoInvestimento &g = kGrafici[i];
        auto *w = new GraficoWidget(this);
        w->setObjectName(QStringLiteral("cxGrid") + QLatin1String(g.campo));
        w->setMinimumSize(420, 260);
        OpzioniGrafico o;
        o.titoloAsse = QString::fromUtf8(g.asse);
        o.titoloCategorie = QStringLiteral("Anni");
        o.vuoto = QStringLiteral("Nessun dato: l'investimento non è indicato");
        w->setOpzioni(o);
        const QString nome = QString::fromUtf8(g.nomeSuggerimento);
        // nome is captured by value because the widget calls this long after the loop variable is
        // gone.
        w->setSuggerimento([nome](const ColonnaGrafico &c) {
            return (nome + QStringLiteral(" per il ") + c.etichetta + QStringLiteral(" ° anno € ") + FormattaNumero(c.valore, 2))
                .toUpper();
        });
        w->setColonne(ColonneInvestimento(economia, intervento, g.campo));
        cxGrid[i] = w;
        // Two charts to a row: index 2 goes to row 1, column 0.
        griglia->addWidget(w, i / 2, i % 2);
    }
    layout->addLayout(griglia, 1);
    auto *barra = new QHBoxLayout;
    barra->addStretch(1);
    auto *chiudi = new QPushButton(QStringLiteral("Chiudi"));
    chiudi->setObjectName(QStringLiteral("ButtonCHIUDI"));
    connect(chiudi, &QPushButton::clicked, this, &QDialog::accept);
    barra->addWidget(chiudi);
    layout->addLayout(barra);
}

bool TGraficiInterventiMigliorativiForm::SalvaGrafici()
{
    const QStringList file = DiagnosiPratica::FileGraficiIntervento(intervento_);
    bool scritti = true;
    for (int i = 0; i < 4; ++i)
        scritti = os::writeWholeImageError(
                      file[i], cxGrid[i]->immagine(QSize(kLarghezzaStampa, kAltezzaStampa), QString::fromUtf8(kGrafici[i].titolo)),
                      "BMP")
                      .isEmpty()
                  && scritti;
    return scritti;
}

void ApriGraficiInterventiMigliorativi(db::Table &economia, qint64 intervento, const QString &descrizione, bool stampa,
                                       QWidget *parent)
{
    TGraficiInterventiMigliorativiForm form(economia, intervento, descrizione, parent);
    if (stampa)
        form.SalvaGrafici();
    else
        form.exec();
}
