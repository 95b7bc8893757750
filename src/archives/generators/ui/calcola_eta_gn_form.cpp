/*
 * Offers three ways to enter generator efficiency data, one page each, of which nTipo selects the
 * one shown. The constructor builds all the pages on one data source and files their rows by field
 * name, so that later code can lock them or attach default buttons. FormShow binds the row, turns
 * automatic posting off and sizes the window to its page. From then on edits stay pending: OK and
 * the close box post them, "Annulla" and Escape cancel them. Only the first page computes an
 * efficiency; the others leave their data in the row and return -1.
 */
#include "archives/generators/ui/calcola_eta_gn_form.h"

#include "archives/generators/rendimento_combustione.h"
#include "archives/generators/testi_rendimento.h"
#include "archives/generators/voci_codificate.h"
#include "archives/generators/ui/calc_potenza_terminali_form.h"
#include "archives/generators/ui/scegli_valore_form.h"
#include "common/messages.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "common/ui/titolo_panel.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/popup_menu.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using enum DatoDefaultEtaGN;

QGridLayout *Griglia(QWidget *w)
{
    auto *g = new QGridLayout(w);
    g->setContentsMargins(10, 6, 10, 6);
    g->setVerticalSpacing(3);
    g->setHorizontalSpacing(12);
    g->setColumnStretch(1, 1);
    return g;
}

// Returns the whole page, title bar included, and hands back through contenuto the empty area
// below the title, which the caller fills with its own layout.
QWidget *Pagina(const QString &titolo, QWidget *&contenuto)
{
    auto *p = new QWidget;
    auto *v = new QVBoxLayout(p);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(new TTitoloPanelVel(titolo, p));
    contenuto = new QWidget;
    v->addWidget(contenuto, 1);
    return p;
}

} // namespace

TCalcolaEtaGNForm::TCalcolaEtaGNForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CalcolaEtaGNForm"));
    setWindowTitle(QStringLiteral(" Calcolo rendimento di generazione"));
    // These functions let the default value routines ask the user something without knowing this
    // dialog; they are handed over with each default request.
    servizi.scegliValore = ApriScegliValore;
    // Captures this rather than the table or the losses, because both are assigned only after
    // construction. They are read when the button is pressed.
    servizi.calcolaPotenza = [this](bool avanti, double attuale) {
        return ApriCalcPotenzaTerminali(*DBISAMTableGENERATORE, avanti, this, dispersioni, attuale);
    };
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    PageControl = new QStackedWidget;
    // The order fixes the numbering: page n sits at index n - 1. FormShow, ImpostaTuttiIDati and
    // ButtonOKClick all rely on it.
    PageControl->addWidget(CreaPagina1());
    PageControl->addWidget(CreaPagina2());
    PageControl->addWidget(CreaPagina3());
    layout->addWidget(PageControl, 1);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->setContentsMargins(10, 6, 10, 0);
    pulsanti->addWidget(cxButtonOPERAZIONIB2 = new QPushButton(QStringLiteral("OPERAZIONI")));
    pulsanti->addWidget(cxButtonOPERAZIONIB3 = new QPushButton(QStringLiteral("OPERAZIONI")));
    pulsanti->addStretch(1);
    ButtonOK = new QPushButton(QStringLiteral("OK"));
    ButtonOK->setDefault(true);
    ButtonANNULLA = new QPushButton(QStringLiteral("Annulla"));
    pulsanti->addWidget(ButtonOK);
    pulsanti->addWidget(ButtonANNULLA);
    layout->addLayout(pulsanti);
    connect(ButtonOK, &QPushButton::clicked, this, &TCalcolaEtaGNForm::ButtonOKClick);
    connect(ButtonANNULLA, &QPushButton::clicked, this, &TCalcolaEtaGNForm::ButtonANNULLAClick);

    // The all-data items: the OPERAZIONI menus and the right-click menu of the data panels.
    for (auto [pulsante, testo] : {std::pair{cxButtonOPERAZIONIB2, "Imposta tutti i dati come da Appendice B.2"},
                                   std::pair{cxButtonOPERAZIONIB3, "Imposta tutti i dati con valori di default"}}) {
        // One menu serves both the button and the right click on its page, so the two offer the
        // same item. The dialog owns it as parent.
        auto *menu = new ui::PopupMenu(this);
        menu->addItem(QString::fromUtf8(testo), [this] { ImpostaTuttiIDati(); });
        // Buttons in a dialog are auto-default; without this, Enter could open the menu while the
        // button has the focus, instead of reaching OK.
        pulsante->setAutoDefault(false);
        connect(pulsante, &QPushButton::clicked, this, [menu, pulsante] {
            menu->popup(pulsante->mapToGlobal(pulsante->rect().bottomRight()));
        });
        // Index 1 is the page of Appendix B.2 and index 2 that of B.3.
        menu->attachTo(PageControl->widget(pulsante == cxButtonOPERAZIONIB2 ? 1 : 2));
    }
}

// Registers a row's button under the default it supplies and connects it. The row must have been
// created with a button caption, because its button is used unchecked.
QPushButton *TCalcolaEtaGNForm::Pulsante(const RigaDialogo &riga, DatoDefaultEtaGN dato)
{
    pulsantiDefault[dato] = riga.pulsante;
    connect(riga.pulsante, &QPushButton::clicked, this, [this, dato] { SpeedButtonProspetto5Click(dato); });
    return riga.pulsante;
}

QWidget *TCalcolaEtaGNForm::CreaPagina1()
{
    QWidget *c = nullptr;
    QWidget *p = Pagina(QStringLiteral(" UNI/TS 11300-2 Prospetti 25-29"), c);
    RigheDialogo r(Griglia(c), &DataSourceGENERATORE);
    // Rows are filed under their field name, and DBISAMTableP23TIPOChange finds them by the same
    // strings, so a renamed field has to change in both places.
    righe.insert(QStringLiteral("P23TIPO"), r.scelta("P23TIPO", " Classificazione del generatore: "));
    cxDBImageComboBoxP23TIPO = static_cast<ui::DbComboBox *>(righe[QStringLiteral("P23TIPO")].controllo);
    for (const auto &[valore, testo] : ClassiProspetti25_29())
        cxDBImageComboBoxP23TIPO->addItem(valore, testo);
    cxDBImageComboBoxP23TIPO->setMinimumWidth(420);
    // The width hint no longer follows the longest class description, which would stretch the
    // whole page; the minimum width above sets the size instead.
    cxDBImageComboBoxP23TIPO->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Created without items: the ratios depend on the class and are filled in by
    // DBISAMTableP23TIPOChange.
    righe.insert(QStringLiteral("P23RAPPORTOPOTENZA"),
                 r.scelta("P23RAPPORTOPOTENZA", " Rapporto tra potenza del generatore e potenza di progetto: "));
    cxDBImageComboBoxP23RAPPORTOPOTENZA =
        static_cast<ui::DbComboBox *>(righe[QStringLiteral("P23RAPPORTOPOTENZA")].controllo);
    righe.insert(QStringLiteral("P23DIFFERENZAACQUAFUMI"),
                 r.scelta("P23DIFFERENZAACQUAFUMI", " Differenza tra temperatura dei fumi e dell'acqua di ritorno: ",
                          {{1, "Minore di 12°C"}, {2, "da 12°C fino a 24°C"}, {3, "Maggiore di 24°C"}}));
    // The codes do not follow the order on screen: the first item, "Maggiore di 60°C", stores 4,
    // while "40°C" stores 1. Reordering the items is harmless, renumbering them is not.
    righe.insert(QStringLiteral("P23TEMPMESEFREDDO"),
                 r.scelta("P23TEMPMESEFREDDO", " Temperatura di ritorno in caldaia nel mese più freddo: ",
                          {{4, "Maggiore di 60°C"}, {1, "40°C"}, {2, "50°C"}, {3, "60°C"}}));
    // None of these check boxes reacts to the others; the generator class alone decides which are
    // enabled.
    for (auto [campo, testo] :
         {std::pair{"P23ESTERNO", "Installazione all'esterno"},
          std::pair{"P23CAMINO10METRI", "Camino di altezza maggiore di 10m"},
          std::pair{"P23TEMPERATURAOLTRE65", "Temperatura media di caldaia maggiore di 65°C in condizioni di progetto"},
          std::pair{"P23GENERATOREMONOSTADIO", "Generatore monostadio"},
          std::pair{"P23ASSENZACHIUSURAARIA", "Camino di altezza maggiore di 10m in assenza di chiusura dell'aria "
                                              "comburente all'arresto (non applicabile ai premiscelati)"},
          std::pair{"P23ACCUMULOESTERNO", "Con accumulo installato all'esterno"},
          std::pair{"P23ANTE1996", "Generatore antecedente al 1996"}})
        righe.insert(QLatin1String(campo), r.spunta(campo, testo));
    return p;
}

// Adds the temperature rows shared by pages 2 and 3. The argument must be one of these two
// numbers, since pagina - 2 indexes righeTritorno_.
void TCalcolaEtaGNForm::RigheTemperature(RigheDialogo &r, int pagina)
{
    // Both pages bind controls to the same fields, so the suffix keeps the second set from
    // replacing the first in righe. On page 3 the key is "CALCOLA_TRITORNO_B3", while the control
    // still edits CALCOLA_TRITORNO.
    const QString s = pagina == 2 ? QString() : QStringLiteral("_B3");
    const auto tieni = [&](const char *campo, const RigaDialogo &riga) {
        righe.insert(QLatin1String(campo) + s, riga);
        return riga;
    };
    tieni("CALCOLA_TRITORNO", r.spunta("CALCOLA_TRITORNO", "Temperature di esercizio medie e di ritorno calcolate "
                                                           "(UNI 11300-2 A.3.2)"));
    // The mean temperature is typed by hand only when it is not calculated, so it goes in the list
    // that is enabled in the opposite case to the one below.
    righeMediaEsercizio_ << tieni("B2_TMEDIAESERCIZIO",
                                  r.numero("B2_TMEDIAESERCIZIO", " Temperatura media di esercizio del generatore: ", "°C"));
    // A reference, not a copy: the rows appended here are those that
    // DBISAMTableCALCOLA_TRITORNOChange later switches.
    QList<RigaDialogo> &calcolate = righeTritorno_[pagina - 2];
    calcolate << tieni("B2_TMANDATAESERCIZIO", r.numero("B2_TMANDATAESERCIZIO", " Temperatura di mandata di progetto: ", "°C"));
    if (pagina == 2)
        tieni("B2_TRITORNOESERCIZIO", r.numero("B2_TRITORNOESERCIZIO", " Temperatura di ritorno di esercizio: ", "°C"));
    calcolate << tieni("CURVATERMINALIEROGAZIONE",
                       r.numero("CURVATERMINALIEROGAZIONE", " Esponente della curva dei terminali di erogazione: "));
    calcolate << tieni("POTENZATERMINALIEROGAZIONE",
                       r.numero("POTENZATERMINALIEROGAZIONE", " Potenza di progetto dei terminali di erogazione: ", "W",
                                "Calcola Potenza"));
    // Relies on the power row being the last one appended; a row added to the list in between
    // would get the wrong button connected.
    Pulsante(calcolate.last(), pagina == 2 ? CalcolaPotenzaB2 : CalcolaPotenzaB3);
    // This row joins neither list, so the calculation check box leaves it as it is.
    if (pagina == 2)
        tieni("B2_TACSESERCIZIO", r.numero("B2_TACSESERCIZIO", " Temperatura media di esercizio in A.C.S.: ", "°C"));
}

QWidget *TCalcolaEtaGNForm::CreaPagina2()
{
    QWidget *c = nullptr;
    QWidget *p = Pagina(QStringLiteral("  UNI/TS 11300-2 Appendice B.2, Metodo 1 - Direttiva 92/42/CEE"), c);
    RigheDialogo r(Griglia(c), &DataSourceGENERATORE);
    // Files the row and returns it, so that a call can be wrapped in Pulsante. Rows without a
    // caption for the button are not wrapped.
    const auto riga = [&](const char *campo, const char *testo, const char *unita = "", const char *pulsante = nullptr) {
        righe.insert(QLatin1String(campo), r.numero(campo, testo, unita, pulsante));
        return righe[QLatin1String(campo)];
    };
    riga("RENDIMENTOUTILE100", " Rendimento utile a potenza nominale: ", "%");
    riga("B2_TMEDIATESTNOMINALE", " Temperatura media dell'acqua nella prova a potenza nominale: ", "°C");
    Pulsante(riga("B2_FATTORERENDIMENTONOMINALE", " Variazione del rendimento a potenza nominale: ", "%/°C",
                  "Dati da Prospetto B.1"),
             ProspettoB1);
    riga("RENDIMENTOUTILE30", " Rendimento utile a potenza intermedia: ", "%");
    Pulsante(riga("B2_TMEDIATESTINT", " Temperatura media dell'acqua nella prova a potenza intermedia: ", "°C",
                  "Dati da Prospetto B.2"),
             ProspettoB2Temperatura);
    Pulsante(riga("B2_FATTORERENDIMENTOINT", " Variazione del rendimento a potenza intermedia: ", "%/°C",
                  "Dati da Prospetto B.2"),
             ProspettoB2Fattore);
    Pulsante(riga("B2_POTENZACARICONULLO", " Perdite a carico nullo: ", "W", "Dati da Prospetto B.6"), ProspettoB6);
    righe.insert(QStringLiteral("B2_TIPOBRUCIATORE"),
                 r.scelta("B2_TIPOBRUCIATORE", " Tipo di bruciatore: ", kTipiBruciatore));
    Pulsante(riga("B2_PERDITECARICONULLO", " Frazione recuperata delle perdite a carico nullo: ", "",
                  "Dati da Prospetto B.5"),
             ProspettoB5);
    RigheTemperature(r, 2);
    return p;
}

// Builds the analytical method on two tabs, general data first. Which parts of the second tab can
// be used is not known yet, as the row is attached only in FormShow.
QWidget *TCalcolaEtaGNForm::CreaPagina3()
{
    QWidget *c = nullptr;
    QWidget *p = Pagina(QStringLiteral("  UNI/TS 11300-2 Appendice B.3, Metodo 2 - Analitico"), c);
    auto *v = new QVBoxLayout(c);
    v->setContentsMargins(4, 4, 4, 0);
    PageControlB3 = new QTabWidget;
    v->addWidget(PageControlB3);
    auto *generali = new QWidget;
    PageControlB3->addTab(generali, QStringLiteral(" DATI GENERALI "));
    RigheDialogo r(Griglia(generali), &DataSourceGENERATORE);
    // Unlike its namesake on page 2, this takes the row builder as an argument, because the page
    // fills three separate grids.
    const auto riga = [this](RigheDialogo &r, const char *campo, const char *testo, const char *unita = "",
                             const char *pulsante = nullptr) {
        righe.insert(QLatin1String(campo), r.numero(campo, testo, unita, pulsante));
        return righe[QLatin1String(campo)];
    };
    Pulsante(riga(r, "B3_POTENZAFOCOLARE", " Potenza al focolare: ", "kW", "Valore di default"), PotenzaFocolare);
    riga(r, "B3_AUXPRIMAFOC", " Potenza degli ausiliari a monte del focolare: ", "W");
    riga(r, "B3_AUXDOPOFOC", " Potenza degli ausiliari a valle del focolare: ", "W");
    Pulsante(riga(r, "B3_ESPONENTE_N", " Esponente n (perdite a bruciatore acceso): ", "", "Dati da Prospetto B.9"),
             ProspettoB9);
    Pulsante(riga(r, "B3_ESPONENTE_M", " Esponente m (perdite a bruciatore spento): ", "", "Dati da Prospetto B.12"),
             ProspettoB12);
    Pulsante(riga(r, "PERDITECAMINOACCESO", " Perdite al camino a bruciatore acceso: ", "%", "Dati da Prospetto B.8"),
             ProspettoB8);
    Pulsante(riga(r, "PERDITEINVOLUCRO", " Perdite al mantello: ", "%", "Dati da Prospetto B.10"), ProspettoB10);
    Pulsante(riga(r, "PERDITECAMINOSPENTO", " Perdite al camino a bruciatore spento: ", "%", "Dati da Prospetto B.13"),
             ProspettoB13);
    // Placed on the general tab, below the loss data, through the same builder.
    RigheTemperature(r, 3);

    auto *condensazione = new QWidget;
    PageControlB3->addTab(condensazione, QStringLiteral(" CONDENSAZIONE e MULTISTADIO "));
    auto *vc = new QVBoxLayout(condensazione);
    // Both groups are always built; FormShow then disables this one or hides the multistage one to
    // suit the generator.
    GroupBoxCONDENSAZIONE = new QGroupBox(QStringLiteral(" Caldaie a condensazione "));
    RigheDialogo rc(Griglia(GroupBoxCONDENSAZIONE), &DataSourceGENERATORE);
    riga(rc, "B3_TEMPARIA", " Temperatura dell'aria comburente: ", "°C");
    Pulsante(riga(rc, "B3_DELTATACQUAFUMI", " Differenza tra temperatura dei fumi e dell'acqua di ritorno: ", "°C",
                  "Dati da Prospetto B.18"),
             ProspettoB18DeltaT);
    Pulsante(riga(rc, "B3_TENOREOSSIGENO", " Tenore di ossigeno nei fumi: ", "%", "Dati da Prospetto B.18"),
             ProspettoB18Ossigeno);
    Pulsante(riga(rc, "B3_HUMAIR", " Umidità relativa dell'aria comburente: ", "%", "Dati da Prospetto B.18"),
             ProspettoB18UmiditaAria);
    Pulsante(riga(rc, "B3_HUMFL", " Umidità relativa dei fumi: ", "%", "Dati da Prospetto B.18"),
             ProspettoB18UmiditaFumi);
    Pulsante(riga(rc, "B3_VOLSTECHIOFUMI", " Volume stechiometrico dei fumi: ", "Nm³/Nm³", "Dati da Prospetto B.23"),
             ProspettoB23);
    riga(rc, "B3_VOLSTECHIOARIA", " Volume stechiometrico dell'aria: ", "Nm³/Nm³");
    riga(rc, "B3_PRODSTECHIOVAPORE", " Produzione stechiometrica di vapore: ", "kg/Nm³");
    riga(rc, "B3_HI", " Potere calorifico inferiore: ", "kWh/Nm³");
    vc->addWidget(GroupBoxCONDENSAZIONE);
    GroupBoxMULTISTADIO = new QGroupBox(QStringLiteral(" Generatori multistadio o modulanti "));
    RigheDialogo rm(Griglia(GroupBoxMULTISTADIO), &DataSourceGENERATORE);
    Pulsante(riga(rm, "B3_MULTIPOTENZAMINIMA", " Potenza minima al focolare: ", "kW", "Dati da Prospetto B.15"),
             ProspettoB15);
    Pulsante(riga(rm, "B3_MULTIPCHONMINIMA", " Perdite al camino alla potenza minima: ", "%", "Dati da Prospetto B.16"),
             ProspettoB16);
    Pulsante(riga(rm, "B3_MULTIELETTRICAMINIMA", " Potenza degli ausiliari alla potenza minima: ", "W",
                  "Dati da Prospetto B.17"),
             ProspettoB17);
    riga(rm, "B3_MULTIDELTATFUMIACQUA", " Differenza tra temperatura dei fumi e dell'acqua alla potenza minima: ", "°C");
    riga(rm, "B3_MULTIOSSIGENO", " Tenore di ossigeno nei fumi alla potenza minima: ", "%");
    vc->addWidget(GroupBoxMULTISTADIO);
    // The entries of the two groups in one column.
    for (QGroupBox *gruppo : {GroupBoxCONDENSAZIONE, GroupBoxMULTISTADIO})
        static_cast<QGridLayout *>(gruppo->layout())->setColumnMinimumWidth(0, 430);
    vc->addStretch(1);
    return p;
}

void TCalcolaEtaGNForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A repeated show event must not bind again or connect a second change handler.
    if (!mostrato_) {
        mostrato_ = true;
        FormShow();
    }
}

void TCalcolaEtaGNForm::FormShow()
{
    AttaccaGestoriEditor(this);
    db::Table *g = DBISAMTableGENERATORE;
    if (!g)
        return;
    // Posting what the caller left open marks the point that "Annulla" returns to: cancelling then
    // drops only edits pending since the dialog opened.
    PostaSeInModifica(*g);
    // Every edit stays pending in the row until OK posts it or "Annulla" cancels it.
    for (ui::FieldLink *l : findChildren<ui::FieldLink *>())
        l->setAutoPost(false);
    // Attached after automatic posting is off, so no control can write to the row under the old
    // setting.
    DataSourceGENERATORE.setTable(g);
    // A number out of range falls to the nearest page: 0 shows page 1 and 5 shows page 3.
    const int pagina = std::clamp(nTipo, 1, 3);
    PageControl->setCurrentIndex(pagina - 1);
    // The window takes the size of its page, not of the largest one.
    for (int i = 0; i < PageControl->count(); ++i)
        PageControl->widget(i)->setSizePolicy(i == pagina - 1 ? QSizePolicy::Preferred : QSizePolicy::Ignored,
                                              i == pagina - 1 ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    cxButtonOPERAZIONIB2->setVisible(pagina == 2);
    cxButtonOPERAZIONIB3->setVisible(pagina == 3);
    const int tritorno = g->fieldIndex(QStringLiteral("CALCOLA_TRITORNO"));
    const int classe = g->fieldIndex(QStringLiteral("P23TIPO"));
    // The handler holds copies of the indexes and of the page number, since it outlives this
    // method. A change of class matters only on page 1, where its rows are shown.
    cambi_ = connect(&DataSourceGENERATORE, &ui::DataSource::fieldChanged, this, [=, this](int campo) {
        if (campo == tritorno)
            DBISAMTableCALCOLA_TRITORNOChange();
        else if (campo == classe && pagina == 1)
            DBISAMTableP23TIPOChange();
    });
    // Applies the state stored in the row; the handler covers only the changes that follow.
    DBISAMTableCALCOLA_TRITORNOChange();
    if (pagina == 1)
        DBISAMTableP23TIPOChange();
    const bool condensazione = CaldaiaCondensazione(g->field(QStringLiteral("TIPOGENERATORE")).asString());
    // One stage, or a stored 0, counts as single stage; 2 or more brings up the multistage group.
    const bool multistadio = g->field(QStringLiteral("B3_NUMEROSTADI")).asInteger() > 1;
    PageControlB3->setCurrentIndex(0);
    // With neither feature the second tab has nothing to enter, so the tab bar goes and the
    // general data fill the page.
    PageControlB3->tabBar()->setVisible(condensazione || multistadio);
    // The two groups are treated differently: a two-stage boiler without condensation shows this
    // one greyed out above the usable multistage group, while a single-stage condensing boiler
    // does not show the multistage group at all.
    GroupBoxCONDENSAZIONE->setEnabled(condensazione);
    GroupBoxMULTISTADIO->setVisible(multistadio);
    setMinimumSize(0, 0);
    // Page 3 starts at 595 by 460, or 622 by 488 when its second tab can be reached. The size hint
    // can only enlarge these figures, so larger fonts do not clip the rows.
    const QSize misura = pagina == 1 ? QSize(712, 320) : pagina == 2 ? QSize(595, 420)
                                     : condensazione || multistadio ? QSize(622, 488) : QSize(595, 460);
    resize(misura.expandedTo(sizeHint()));
}

void TCalcolaEtaGNForm::DBISAMTableCALCOLA_TRITORNOChange()
{
    // One field drives the rows of both pages, including the page not shown. When true, flow
    // temperature, exponent and power are enabled and the mean temperature is locked; when false,
    // the reverse.
    const bool calcolate = DBISAMTableGENERATORE->field(QStringLiteral("CALCOLA_TRITORNO")).asBool();
    for (const QList<RigaDialogo> &pagina : righeTritorno_)
        for (const RigaDialogo &r : pagina)
            r.abilita(calcolate);
    for (const RigaDialogo &r : std::as_const(righeMediaEsercizio_))
        r.abilita(!calcolate);
}

void TCalcolaEtaGNForm::DBISAMTableP23TIPOChange()
{
    // The class code is translated into a set of flags, one for each dependent row, plus the
    // ratios it allows.
    const StatoProspetti25_29 s = StatoControlliProspetti25_29(int(DBISAMTableGENERATORE->field(QStringLiteral("P23TIPO")).asInteger()));
    const auto abilita = [this](const char *campo, bool stato) { righe[QLatin1String(campo)].abilita(stato); };
    abilita("P23RAPPORTOPOTENZA", s.rapportoPotenza);
    abilita("P23DIFFERENZAACQUAFUMI", s.differenzaAcquaFumi);
    abilita("P23TEMPMESEFREDDO", s.tempMeseFreddo);
    abilita("P23ESTERNO", s.esterno);
    abilita("P23CAMINO10METRI", s.camino10Metri);
    abilita("P23TEMPERATURAOLTRE65", s.temperaturaOltre65);
    abilita("P23GENERATOREMONOSTADIO", s.monostadio);
    abilita("P23ASSENZACHIUSURAARIA", s.assenzaChiusuraAria);
    abilita("P23ACCUMULOESTERNO", s.accumuloEsterno);
    abilita("P23ANTE1996", s.ante1996);
    // The old ratios are removed first, or those of the previous class would remain beside the new
    // ones.
    cxDBImageComboBoxP23RAPPORTOPOTENZA->clearItems();
    for (const auto &[codice, testo] : s.rapporti)
        cxDBImageComboBoxP23RAPPORTOPOTENZA->addItem(codice, testo);
}

void TCalcolaEtaGNForm::SpeedButtonProspetto5Click(DatoDefaultEtaGN dato)
{
    // Text still in an editor goes to the row first, so the default routine works on current data
    // and its value is not overwritten by a late commit.
    DataSourceGENERATORE.commitControls();
    ImpostaDatoDefaultEtaGN(*DBISAMTableGENERATORE, dato, servizi);
}

void TCalcolaEtaGNForm::ImpostaTuttiIDati()
{
    DataSourceGENERATORE.commitControls();
    // The page number, counted from 1, tells the routine which set of defaults to apply.
    ImpostaTuttiDefaultEtaGN(*DBISAMTableGENERATORE, PageControl->currentIndex() + 1, servizi);
}

void TCalcolaEtaGNForm::ButtonOKClick()
{
    DataSourceGENERATORE.commitControls();
    db::Table *g = DBISAMTableGENERATORE;
    // Posted before the calculation, which reads the stored row.
    PostaSeInModifica(*g);
    // Stands for "no efficiency" and remains the answer of pages 2 and 3, whose outcome is the
    // data just posted.
    nResult = -1;
    if (PageControl->currentIndex() == 0) {
        nResult = RendimentoProspetti25_29(LeggiDatiProspetti25_29(*g));
        // A negative result means the class is missing. The user is told, and the dialog still
        // closes with the data kept.
        if (nResult < 0)
            MostraMessaggio(TestoClasseGeneratoreMancante);
    }
    FormClose();
    accept();
}

void TCalcolaEtaGNForm::ButtonANNULLAClick()
{
    // Has to come before FormClose, which would otherwise post the very edits being given up.
    if (DBISAMTableGENERATORE && DBISAMTableGENERATORE->editing())
        DBISAMTableGENERATORE->cancel();
    nResult = -1;
    FormClose();
    // The base version is needed here: the override would call this method again.
    QDialog::reject();
}

void TCalcolaEtaGNForm::closeEvent(QCloseEvent *event)
{
    // QDialog answers a close event by calling reject, just as Escape does. The flag is set only
    // during that call, so reject can tell the two apart.
    daTitolo_ = true;
    QDialog::closeEvent(event);
    daTitolo_ = false;
}

void TCalcolaEtaGNForm::reject()
{
    // Escape takes the same path as "Annulla" and cancels the pending edits.
    if (!daTitolo_) {
        ButtonANNULLAClick();
        return;
    }
    // The close box keeps what was typed, as leaving the window does; it gives no efficiency.
    DataSourceGENERATORE.commitControls();
    nResult = -1;
    FormClose();
    QDialog::reject();
}

void TCalcolaEtaGNForm::FormClose()
{
    // The closing work is done once; a second call finds the table already detached and returns.
    if (chiuso_)
        return;
    chiuso_ = true;
    // Disconnected first, so that nothing signalled while posting or detaching reaches the
    // handlers.
    disconnect(cambi_);
    // Whatever is still pending is posted here. After "Annulla" nothing is, because the edit was
    // cancelled before.
    if (DBISAMTableGENERATORE)
        PostaSeInModifica(*DBISAMTableGENERATORE);
    DataSourceGENERATORE.setTable(nullptr);
}

double ApriCalcolaEtaGN(db::Table &generatore, int pagina, const DispersioniProgetto &dispersioni)
{
    TCalcolaEtaGNForm f;
    f.DBISAMTableGENERATORE = &generatore;
    f.nTipo = pagina;
    f.dispersioni = dispersioni;
    // Set before exec, like the fields above, which FormShow needs at the first show; the caller
    // gets -1 unless page 1 computes a value.
    f.nResult = -1;
    f.exec();
    return f.nResult;
}
