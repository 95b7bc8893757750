// The general page of the diagnosis: the climate data used, the periods of the plants, the
// services included and the date of the assignment.

#include "analysis/ui/diagnosi_form.h"

#include "analysis/ui/controlli_diagnosi.h"
#include "analysis/ui/giorni_esclusione_impianti_form.h"
#include "analysis/ui/parametri_validazione_diagnosi_form.h"
#include "common/messages.h"
#include "common/months.h"
#include "common/ui/titolo_panel.h"
#include "platform/ui/db_check_box.h"
#include "platform/ui/db_date_edit.h"
#include "platform/ui/field_link.h"
#include "project/document/pratica.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using namespace diagnosi;

namespace {

// Builds the page on DataSourceDATI_DGN, to which the climate tables, the plant dates, the service
// check boxes and the assignment date are bound, so values reach the record through the bindings
// and not through code here. The monthly tables are generated from series descriptions, whose
// prefix joined to a month abbreviation gives the field name. The click handlers first commit the
// focused control, then call the shared dati object or open a dialog on the project's path. A
// dialog that returns true sets RicalcoloRichiesto and marks the project as modified.
struct SerieMensile {
    // The prefix is read as Latin-1 because it becomes a field name; caption and unit are decoded
    // as UTF-8, since they hold characters such as "à", "°" and "²".
    const char *didascalia, *prefisso, *unita;
};
// These prefixes end with their own underscore, because TabellaMensile joins prefix and month
// without a separator. The irradiation fields below have none.
constexpr SerieMensile kMedie[] = {
    {" Temperature:", "GLASER_TEMPEXT_", "°C"},
    {" Umidità Relativa:", "GLASER_UMIDITAEXT_", "%"},
};
// The order is the order of the rows: from north through west, south and east, with the horizontal
// plane last. The page passes the entries one by one by index, so a new entry must also be added
// to that call.
constexpr SerieMensile kIrradiazioni[] = {
    {" Irradiamento Nord:", "IRRADIAMENTON", "MJ/m²"},
    {" Irradiamento Nord - Ovest:", "IRRADIAMENTONW", "MJ/m²"},
    {" Irradiamento Ovest:", "IRRADIAMENTOW", "MJ/m²"},
    {" Irradiamento Sud - Ovest:", "IRRADIAMENTOSW", "MJ/m²"},
    {" Irradiamento Sud:", "IRRADIAMENTOS", "MJ/m²"},
    {" Irradiamento Sud - Est:", "IRRADIAMENTOSE", "MJ/m²"},
    {" Irradiamento Est:", "IRRADIAMENTOE", "MJ/m²"},
    {" Irradiamento Nord - Est:", "IRRADIAMENTONE", "MJ/m²"},
    {" Irradiamento Orizzontale:", "IRRADIAMENTOORIZ", "MJ/m²"},
};

// The twelve months of each series under their abbreviations.
QWidget *TabellaMensile(ui::DataSource *ds, std::initializer_list<SerieMensile> serie, bool intestazione)
{
    auto *w = new QWidget;
    auto *g = new QGridLayout(w);
    g->setContentsMargins(8, 2, 8, 2);
    g->setHorizontalSpacing(3);
    g->setVerticalSpacing(3);
    // The series start at row 0, or at row 1 when the header takes the first one.
    int r = 0;
    if (intestazione) {
        // Column 0 belongs to the captions, so month index 0 goes to column 1 and index 11 to
        // column 12; the unit follows in column 13.
        for (int c = 0; c < 12; ++c)
            g->addWidget(Intestazione(QLatin1String(MesiAbbreviati[size_t(c)])), 0, c + 1);
        r = 1;
    }
    // The page stacks two of these tables and only the first has a header. The same caption width
    // in both keeps the months of the second aligned under it.
    g->setColumnMinimumWidth(0, 190);
    for (const SerieMensile &s : serie) {
        const QString etichetta = QString::fromUtf8(s.didascalia);
        g->addWidget(new QLabel(etichetta), r, 0);
        for (int c = 0; c < 12; ++c) {
            // The caption is passed along with the field, so the twelve editors of a row share one
            // text and differ only in the month of their field name.
            ui::DbLineEdit *e =
                Campo(ds, QLatin1String(s.prefisso) + QLatin1String(MesiAbbreviati[size_t(c)]), etichetta, 62);
            e->setAlignment(Qt::AlignRight);
            g->addWidget(e, r, c + 1);
        }
        g->addWidget(new QLabel(QString::fromUtf8(s.unita)), r, 13);
        ++r;
    }
    // Column 14 holds nothing and absorbs the surplus width, which keeps the month columns packed
    // to the left.
    g->setColumnStretch(14, 1);
    return w;
}

// Makes a date editor without a caption, which the caller supplies. The object name derives from
// the field: "DDINI_RSC" gives cxDBDateEditDDINI_RSC.
ui::DbDateEdit *Data(ui::DataSource *ds, const char *campo)
{
    auto *d = new ui::DbDateEdit;
    d->setObjectName(QStringLiteral("cxDBDateEdit") + QLatin1String(campo));
    d->bind(ds, QLatin1String(campo));
    d->setFixedWidth(120);
    return d;
}

} // namespace

QWidget *TDiagnosiForm::CreaPaginaDatiGenerali()
{
    // PaginaScorrevole sets this pointer and returns the layout to fill. The sections go on the
    // widget that owns the layout, while the page itself is what the method returns.
    QWidget *pagina = nullptr;
    QVBoxLayout *l = diagnosi::PaginaScorrevole("TabSheetDATIGENERALI", pagina);
    QWidget *contenuto = l->parentWidget();

    // --- climate ---
    l->addWidget(new TTitoloPanelVel(QStringLiteral(" Dati climatici "), contenuto));
    SpeedButtonRIPRISTINADATICLIMATICI =
        Pulsante("SpeedButtonRIPRISTINADATICLIMATICI", QStringLiteral("Ripristina dati climatici da 10349"));
    auto *riga = new QHBoxLayout;
    riga->setContentsMargins(8, 0, 8, 0);
    auto *medie = new QLabel(QStringLiteral(" Medie mensili"));
    // A copy of the label's font, made bold once and used again for the irradiation toggle, so
    // that the two headings match.
    QFont grassetto = medie->font();
    grassetto.setBold(true);
    medie->setFont(grassetto);
    riga->addWidget(medie);
    riga->addStretch(1);
    riga->addWidget(SpeedButtonRIPRISTINADATICLIMATICI);
    l->addLayout(riga);
    l->addWidget(TabellaMensile(DataSourceDATI_DGN, {kMedie[0], kMedie[1]}, true));
    cxGroupBoxIRRADIAZIONI = new QToolButton;
    cxGroupBoxIRRADIAZIONI->setObjectName(QStringLiteral("cxGroupBoxIRRADIAZIONI"));
    cxGroupBoxIRRADIAZIONI->setText(QStringLiteral(" Valori irradiazioni"));
    cxGroupBoxIRRADIAZIONI->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The right arrow, the unchecked state and the hidden panel together are the closed state.
    // Only a toggle updates them afterwards, so a change to one initial value needs the others
    // changed too.
    cxGroupBoxIRRADIAZIONI->setArrowType(Qt::RightArrow);
    cxGroupBoxIRRADIAZIONI->setCheckable(true);
    cxGroupBoxIRRADIAZIONI->setAutoRaise(true);
    cxGroupBoxIRRADIAZIONI->setFont(grassetto);
    l->addWidget(cxGroupBoxIRRADIAZIONI);
    // Without a header: the months are read from the table above.
    PanelIRRADIAZIONI = TabellaMensile(DataSourceDATI_DGN,
                                       {kIrradiazioni[0], kIrradiazioni[1], kIrradiazioni[2], kIrradiazioni[3],
                                        kIrradiazioni[4], kIrradiazioni[5], kIrradiazioni[6], kIrradiazioni[7],
                                        kIrradiazioni[8]},
                                       false);
    PanelIRRADIAZIONI->setObjectName(QStringLiteral("PanelIRRADIAZIONI"));
    PanelIRRADIAZIONI->hide();  // collapsed at first
    l->addWidget(PanelIRRADIAZIONI);
    connect(cxGroupBoxIRRADIAZIONI, &QToolButton::toggled, this, [this](bool aperto) {
        cxGroupBoxIRRADIAZIONI->setArrowType(aperto ? Qt::DownArrow : Qt::RightArrow);
        PanelIRRADIAZIONI->setVisible(aperto);
    });

    // --- plant periods ---
    l->addWidget(new TTitoloPanelVel(QStringLiteral(" Periodi attivazione degli impianti"), contenuto));
    auto *gruppi = new QHBoxLayout;
    gruppi->setContentsMargins(8, 0, 8, 0);
    // Returns the box together with the grid inside it. The box's own layout is vertical, with the
    // grid first, so that esclusione can append its button underneath.
    const auto gruppo = [&](const char *nome, const QString &titolo) {
        auto *g = new QGroupBox(titolo);
        g->setObjectName(QLatin1String(nome));
        gruppi->addWidget(g);
        auto *v = new QVBoxLayout(g);
        auto *righe = new QGridLayout;
        v->addLayout(righe);
        return std::pair{g, righe};
    };
    // The editors are taken as references to pointers because the lambda assigns the form's
    // members; passed by value, the members would stay unset.
    const auto periodo = [&](QGridLayout *righe, ui::DbDateEdit *&inizio, ui::DbDateEdit *&fine, const char *ini,
                             const char *fin) {
        inizio = Data(DataSourceDATI_DGN, ini);
        fine = Data(DataSourceDATI_DGN, fin);
        Riga(righe, QStringLiteral(" Data attivazione: "), inizio);
        Riga(righe, QStringLiteral(" Data spegnimento: "), fine);
    };
    // The service code is captured by value at both levels, since the click arrives long after the
    // argument has gone. The same code tells SpeedButtonACSClick which plant it is working for.
    const auto esclusione = [&](QGroupBox *g, const char *nome, const QString &servizio) {
        QPushButton *b = Pulsante(nome, QStringLiteral("Giorni esclusione impianto"));
        // The cast holds only because gruppo gives each box a QVBoxLayout; another layout type
        // there would make it undefined behaviour.
        static_cast<QVBoxLayout *>(g->layout())->addWidget(b, 0, Qt::AlignLeft);
        connect(b, &QPushButton::clicked, this,
                [this, servizio] { EseguiMostrandoErrore([this, servizio] { SpeedButtonACSClick(servizio); }); });
        return b;
    };
    {
        // Each group has its own block so that the names g and righe can be reused for the next
        // one.
        auto [g, righe] = gruppo("GroupBoxRISCALDAMENTO", QStringLiteral(" Riscaldamento "));
        GroupBoxRISCALDAMENTO = g;
        periodo(righe, cxDBDateEditDDINI_RSC, cxDBDateEditDDFIN_RSC, "DDINI_RSC", "DDFIN_RSC");
        SpeedButtonRSC = esclusione(g, "SpeedButtonRSC", QStringLiteral("RSC"));
    }
    {
        auto [g, righe] = gruppo("GroupBoxRAFFRESCAMENTO", QStringLiteral(" Raffrescamento "));
        GroupBoxRAFFRESCAMENTO = g;
        periodo(righe, cxDBDateEditDDINI_RFC, cxDBDateEditDDFIN_RFC, "DDINI_RFC", "DDFIN_RFC");
        SpeedButtonRFC = esclusione(g, "SpeedButtonRFC", QStringLiteral("RFC"));
    }
    {
        auto [g, righe] = gruppo("GroupBoxACS", QStringLiteral(" Produzione A.C.S. "));
        GroupBoxACS = g;
        // Hot water has a count of days in place of a start and an end. The count is locked on the
        // editor and on its link, because it is set through SpeedButtonACSClick and not by typing.
        cxDBEditGGUTILIZZOACS = Campo(DataSourceDATI_DGN, QStringLiteral("GGUTILIZZOACS"), {}, 70);
        cxDBEditGGUTILIZZOACS->setReadOnly(true);
        cxDBEditGGUTILIZZOACS->link().setReadOnly(true);
        Riga(righe, QStringLiteral(" Giorni di utilizzo ACS: "), cxDBEditGGUTILIZZOACS);
        SpeedButtonACS = esclusione(g, "SpeedButtonACS", QStringLiteral("ACS"));
    }
    gruppi->addStretch(1);
    l->addLayout(gruppi);

    // --- services ---
    l->addWidget(new TTitoloPanelVel(QStringLiteral(" Servizi inclusi nella diagnosi energetica"), contenuto));
    auto *servizi = new QVBoxLayout;
    servizi->setContentsMargins(8, 0, 8, 0);
    // Returns the check box for the form's member. The name is built from the field, as for the
    // dates.
    const auto servizio = [&](const char *campo, const char *testo) {
        auto *c = new ui::DbCheckBox(QString::fromUtf8(testo));
        c->setObjectName(QStringLiteral("cxDBCheckBox") + QLatin1String(campo));
        c->bind(DataSourceDATI_DGN, QLatin1String(campo));
        servizi->addWidget(c);
        return c;
    };
    cxDBCheckBoxSERVIZIO_RSC_DGN = servizio("SERVIZIO_RSC_DGN", "Servizio RISCALDAMENTO");
    cxDBCheckBoxSERVIZIO_ACS_DGN = servizio("SERVIZIO_ACS_DGN", "Servizio A.C.S.");
    cxDBCheckBoxSERVIZIO_RFC_DGN = servizio("SERVIZIO_RFC_DGN", "Servizio RAFFRESCAMENTO");
    l->addLayout(servizi);

    // --- assignment ---
    l->addWidget(new TTitoloPanelVel(
        QStringLiteral(" Data incarico diagnosi e parametri per la validazione del modello di calcolo"), contenuto));
    auto *incarico = new QHBoxLayout;
    incarico->setContentsMargins(8, 0, 8, 0);
    incarico->addWidget(new QLabel(QStringLiteral(" Data di incarico: ")));
    cxDBDateEditDATAINCARICO_DGN = Data(DataSourceDATI_DGN, "DATAINCARICO_DGN");
    incarico->addWidget(cxDBDateEditDATAINCARICO_DGN);
    incarico->addSpacing(20);
    SpeedButtonPARAMETRIVALIDAZIONE = Pulsante("SpeedButtonPARAMETRIVALIDAZIONE",
                                               QStringLiteral("Imposta parametri validazione modello di calcolo"));
    incarico->addWidget(SpeedButtonPARAMETRIVALIDAZIONE);
    incarico->addStretch(1);
    l->addLayout(incarico);
    l->addStretch(1);

    connect(SpeedButtonRIPRISTINADATICLIMATICI, &QPushButton::clicked, this,
            [this] { EseguiMostrandoErrore([this] { SpeedButtonRIPRISTINADATICLIMATICIClick(); }); });
    connect(SpeedButtonPARAMETRIVALIDAZIONE, &QPushButton::clicked, this,
            [this] { EseguiMostrandoErrore([this] { SpeedButtonPARAMETRIVALIDAZIONEClick(); }); });
    return pagina;
}

// The pending edit is committed before the climate data are replaced; left pending, it could be
// written afterwards over a restored value.
void TDiagnosiForm::SpeedButtonRIPRISTINADATICLIMATICIClick()
{
    ui::commitFocusedControl();
    dati.RipristinaDatiClimatici();
}

// Serves the three exclusion buttons; servizio is "RSC", "RFC" or "ACS". The dialog reports
// through its result whether a recalculation is due and through totale a number of days, which is
// used for hot water alone.
void TDiagnosiForm::SpeedButtonACSClick(const QString &servizio)
{
    ui::commitFocusedControl();
    int totale = 0;
    if (ApriGiorniEsclusioneImpianti(totale, dati.pratica.cArchivioPath, servizio, this)) {
        dati.RicalcoloRichiesto = true;
        dati.pratica.SegnaPraticaModificata();
    }
    // Outside the test on the dialog's result, so the days of use are set even when it returns
    // false. The dialog must therefore leave a valid total in both cases; if it leaves totale
    // untouched, 0 is passed.
    if (servizio == QLatin1String("ACS"))
        dati.ImpostaGiorniUtilizzoAcs(totale);
}

void TDiagnosiForm::SpeedButtonPARAMETRIVALIDAZIONEClick()
{
    ui::commitFocusedControl();
    if (ApriParametriValidazioneDiagnosi(dati.pratica.cArchivioPath, this)) {
        dati.RicalcoloRichiesto = true;
        dati.pratica.SegnaPraticaModificata();
    }
    // The dialog is given the project's path and not this table, so the table is read again to
    // show what was stored, whatever the dialog returned.
    dati.DBISAMTableDATI_DGN.refresh();
}
