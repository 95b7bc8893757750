// The charts page of the diagnosis ("Grafici"): the losses of the building's elements (a pie by
// category that opens on the structures of one), the yearly needs of the services included and
// the renewable, non-renewable and total primary-energy indices by service; and the pictures of
// the diagnosis report.

#include "analysis/ui/diagnosi_form.h"

#include "analysis/ui/grafici_interventi_form.h"
#include "analysis/ui/temperature_orarie_form.h"
#include "calc/routines/envelope/grafico_dispersioni.h"
#include "common/number_text.h"
#include "common/ui/form_handlers.h"
#include "common/ui/grafico_widget.h"
#include "common/ui/titolo_panel.h"
#include "platform/db/restore_on_exit.h"
#include "platform/db/table.h"
#include "project/document/pratica.h"
#include "platform/os/output_file.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The pictures' widths: the upper two charts share a half page, the lower three a third each.
constexpr int kLarghezzaSopra = 400, kLarghezzaSotto = 266, kAltezzaImmagine = 300;

// Collects the settings common to the charts; the empty text tells the user to calculate the
// diagnosis first. Axis and unit are decoded as UTF-8 because of the "²" in "kWh/m²".
OpzioniGrafico Opzioni(const char *asse, const char *unita)
{
    OpzioniGrafico o;
    o.titoloAsse = QString::fromUtf8(asse);
    o.unita = QString::fromUtf8(unita);
    o.vuoto = QStringLiteral("Nessun valore: calcolare la diagnosi");
    return o;
}

// Stacks the title, an optional strip and the chart, which alone stretches. The losses panel uses
// the strip for its level label and its back button.
QWidget *Pannello(const char *nome, const QString &titolo, QWidget *grafico, QWidget *sopra = nullptr)
{
    auto *p = new QWidget;
    p->setObjectName(QLatin1String(nome));
    auto *l = new QVBoxLayout(p);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new TTitoloPanelVel(titolo, p));
    if (sopra)
        l->addWidget(sopra);
    l->addWidget(grafico, 1);
    return p;
}

} // namespace

// Creates two pies above and three column charts below. Only the losses are loaded here; the other
// four charts stay without columns until AggiornaGrafici runs.
QWidget *TDiagnosiForm::CreaPaginaGrafici()
{
    auto *pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("TabSheetGRAFICI"));
    auto *l = new QVBoxLayout(pagina);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(6);

    cxGridDISPERSIONI = new GraficoWidget(pagina, TipoGrafico::Torta);
    cxGridDISPERSIONI->setObjectName(QStringLiteral("cxGridDISPERSIONI"));
    cxGridDISPERSIONI->setOpzioni(Opzioni("HTr [W/K]", " W/K"));
    // The capitals apply to the whole text, unit included: in the needs chart below, which is
    // built the same way, "kWh" is shown as "KWH".
    cxGridDISPERSIONI->setSuggerimento([](const ColonnaGrafico &c) {
        return (QStringLiteral("HTr ") + c.etichetta + QLatin1Char(' ') + FormattaNumero(c.valore, 2) + QStringLiteral(" W/K"))
            .toUpper();
    });
    // A press opens a category only from the top level; inside a category the slices are single
    // structures with nothing beneath them. value(i) returns a default column for an index out of
    // range, where indexing would not be valid.
    connect(cxGridDISPERSIONI, &GraficoWidget::colonnaPremuta, this, [this](int i) {
        if (categoriaDispersioni_.isEmpty())
            MostraDispersioni(cxGridDISPERSIONI->colonne().value(i).etichetta);
    });
    auto *livello = new QWidget;
    auto *ll = new QHBoxLayout(livello);
    ll->setContentsMargins(8, 0, 8, 0);
    cxLabelLIVELLODISPERSIONI = new QLabel;
    cxLabelLIVELLODISPERSIONI->setObjectName(QStringLiteral("cxLabelLIVELLODISPERSIONI"));
    ButtonTIPOLOGIE = new QPushButton(QStringLiteral("Tutte le tipologie"));
    ButtonTIPOLOGIE->setObjectName(QStringLiteral("ButtonTIPOLOGIE"));
    // In a Qt dialog an auto-default button can be triggered by Enter; this one changes the level
    // only when it is pressed itself.
    ButtonTIPOLOGIE->setAutoDefault(false);
    connect(ButtonTIPOLOGIE, &QPushButton::clicked, this, [this] { MostraDispersioni(); });
    ll->addWidget(cxLabelLIVELLODISPERSIONI, 1);
    ll->addWidget(ButtonTIPOLOGIE);

    cxGridFABBISOGNI = new GraficoWidget(pagina, TipoGrafico::Torta);
    cxGridFABBISOGNI->setObjectName(QStringLiteral("cxGridFABBISOGNI"));
    cxGridFABBISOGNI->setOpzioni(Opzioni("kWh", " kWh"));
    cxGridFABBISOGNI->setSuggerimento([](const ColonnaGrafico &c) {
        return (QStringLiteral("FABBISOGNO ") + c.etichetta + QLatin1Char(' ') + FormattaNumero(c.valore, 2) + QStringLiteral(" kWh"))
            .toUpper();
    });
    // The three index charts differ only in name. Their option unit is empty, as the axis title
    // already gives it, and the tooltip appends "kWh/m²" without capitals.
    const auto energia = [pagina](const char *nome) {
        auto *g = new GraficoWidget(pagina, TipoGrafico::Colonne);
        g->setObjectName(QLatin1String(nome));
        g->setOpzioni(Opzioni("kWh/m²", ""));
        g->setSuggerimento([](const ColonnaGrafico &c) {
            return QLatin1Char(' ') + c.etichetta + QLatin1Char(' ') + FormattaNumero(c.valore, 2) + QStringLiteral(" kWh/m²");
        });
        return g;
    };
    cxGridEPREN = energia("cxGridEPREN");
    cxGridEPNREN = energia("cxGridEPNREN");
    cxGridEPTOT = energia("cxGridEPTOT");

    auto *sopra = new QHBoxLayout;
    sopra->addWidget(Pannello("PanelDISPERSIONI", QStringLiteral(" Dispersioni elementi"), cxGridDISPERSIONI, livello), 1);
    sopra->addWidget(Pannello("PanelFABBISOGNI", QStringLiteral(" Fabbisogno di energia"), cxGridFABBISOGNI), 1);
    l->addLayout(sopra, 1);
    auto *sotto = new QHBoxLayout;
    sotto->addWidget(Pannello("PanelEPREN", QStringLiteral(" Energia primaria rinnovabile"), cxGridEPREN), 1);
    sotto->addWidget(Pannello("PanelEPNREN", QStringLiteral(" Energia primaria non rinnovabile"), cxGridEPNREN), 1);
    sotto->addWidget(Pannello("PanelEPTOT", QStringLiteral(" Energia primaria totale"), cxGridEPTOT), 1);
    l->addLayout(sotto, 1);
    // Comes last because it writes to the chart, the label and the button, which must all exist by
    // then. It also hides the button for the top level.
    MostraDispersioni();
    return pagina;
}

// An empty category means the top level, with one slice for each category; a name means the
// structures of that category. The choice is stored because the press handler reads it to know
// which level is on screen.
void TDiagnosiForm::MostraDispersioni(const QString &categoria)
{
    categoriaDispersioni_ = categoria;
    const QString tabella = dati.DBISAMTableGRAFICODISP.tableName();
    // The flag and the name always agree: an empty name passes true, any other name passes false.
    cxGridDISPERSIONI->setColonne(ColonneGraficoDispersioni(tabella, categoria.isEmpty(), categoria));
    cxLabelLIVELLODISPERSIONI->setText(categoria.isEmpty()
                                           ? QStringLiteral(" Tipologia: tutte (premere su una tipologia per le sue strutture)")
                                           : QStringLiteral(" Tipologia: ") + categoria);
    ButtonTIPOLOGIE->setVisible(!categoria.isEmpty());
}

// The tables are updated first and the charts then read from them; in the reverse order the charts
// would show the previous results. The losses go back to the top level, since the category that
// was open may no longer exist.
void TDiagnosiForm::AggiornaGrafici()
{
    dati.AggiornaGraficiDiagnosi();
    MostraDispersioni();
    cxGridFABBISOGNI->setColonne(DiagnosiPratica::ColonneTabella(dati.DBISAMTableFABBISOGNI, "FABBISOGNO"));
    cxGridEPREN->setColonne(DiagnosiPratica::ColonneTabella(dati.DBISAMTableEPREN, "VALORE"));
    cxGridEPNREN->setColonne(DiagnosiPratica::ColonneTabella(dati.DBISAMTableEPNREN, "VALORE"));
    cxGridEPTOT->setColonne(DiagnosiPratica::ColonneTabella(dati.DBISAMTableEPTOT, "VALORE"));
}

// Writes the five pictures, then goes through the zones and the measures to produce theirs. The
// losses are read anew, but the other charts supply the columns they hold, so AggiornaGrafici must
// have run before for the pictures to match the current results.
void TDiagnosiForm::SalvaGraficiRelazione()
{
    // the report shows the losses by category, whatever level the page shows
    const QList<ColonnaGrafico> categorie = ColonneGraficoDispersioni(dati.DBISAMTableGRAFICODISP.tableName(), true);
    // The names are matched to the charts by position, so this list and the array below must keep
    // the same order and hold at least five entries.
    const QStringList file = DiagnosiPratica::FileGraficiDiagnosi();
    const struct {
        GraficoWidget *grafico;
        QList<ColonnaGrafico> colonne;
        int larghezza;
        QString titolo;
    } grafici[] = {
        {cxGridDISPERSIONI, categorie, kLarghezzaSopra, QStringLiteral("Dispersioni elementi")},
        {cxGridFABBISOGNI, cxGridFABBISOGNI->colonne(), kLarghezzaSopra, QStringLiteral("Fabbisogno di energia")},
        {cxGridEPREN, cxGridEPREN->colonne(), kLarghezzaSotto, QStringLiteral("Energia primaria rinnovabile")},
        {cxGridEPNREN, cxGridEPNREN->colonne(), kLarghezzaSotto, QStringLiteral("Energia primaria non rinnovabile")},
        {cxGridEPTOT, cxGridEPTOT->colonne(), kLarghezzaSotto, QStringLiteral("Energia primaria totale")},
    };
    for (int i = 0; i < 5; ++i) {
        const auto &g = grafici[i];
        // The picture is drawn from the data at a fixed size and not captured from the screen, so
        // the window's size has no influence. Two upper pictures make 800 pixels and three lower
        // ones 798, so both rows come out about equally wide.
        os::writeWholeImageError(
            file[i], ImmagineGrafico(QSize(g.larghezza, kAltezzaImmagine), g.grafico->tipo(), g.colonne, g.grafico->opzioni(), g.titolo),
            "BMP");
    }

    // the zones' hourly profiles: a zone without one gets the defaults here
    const bool rfc = dati.ServizioRaffrescamento();
    db::Table &z = dati.DBISAMTableEDIFICIO_DGN;
    {
        // Puts the cursor and the zone handlers back when the block ends, also when an exception
        // leaves it. The bookmark comes first, while the handlers are still detached, so the move
        // back does not set them off.
        struct Ripristino {
            DiagnosiPratica &d;
            db::Bookmark posizione;
            ~Ripristino()
            {
                db::restoreOnExit([&] {
                    d.DBISAMTableEDIFICIO_DGN.gotoBookmark(posizione);
                    d.AgganciaGestoriZona(true);
                });
            }
        } ripristino{dati, z.bookmark()};
        // Detached only once the guard exists: from here on any exit attaches them again. During
        // the loop the moves from zone to zone must not run the handlers meant for the user's own
        // navigation.
        dati.AgganciaGestoriZona(false);
        for (z.first(); !z.eof(); z.next()) {
            const qint64 zona = z.field(QStringLiteral("IDUNICO")).asInteger();
            // Heating is handled for each zone, cooling only when the diagnosis includes that
            // service.
            ApriTemperatureOrarie(dati.pratica.cArchivioPath, QStringLiteral("RSC"), zona, true, this);
            if (rfc)
                ApriTemperatureOrarie(dati.pratica.cArchivioPath, QStringLiteral("RFC"), zona, true, this);
        }
    }

    db::Table &m = dati.DBISAMTableRACCOMANDAZIONI_DGN;
    // Nothing refers to this object again, yet it must stay: it works through its constructor and
    // destructor and covers the whole loop below.
    ScorrimentoSospeso sospeso(m);
    // The same function serves the button on the measures page, which passes the description and
    // false; here the title is empty and the last flag is true.
    for (m.first(); !m.eof(); m.next())
        ApriGraficiInterventiMigliorativi(dati.DBISAMTableANALISIECONOMICA, m.field(QStringLiteral("IDUNICO")).asInteger(), {},
                                          true, this);
}
