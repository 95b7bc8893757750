// The parameters page of the project window: the building's surface and volume (or their
// calculation from the rooms), conductances, ground and wind, the calculation options, the
// primary-energy factors of grid electricity and the provisions of the legal regime.

#include "shell/project_window/pratica_form.h"

#include "calc/routines/base/determina_regime_legislativo.h"
#include "common/messages.h"
#include "platform/db/restore_on_exit.h"
#include "platform/ui/hourglass.h"
#include "shell/project_window/pages/moduli_pagina.h"
#include "shell/project_window/pages/regole_pagine.h"


using namespace moduli;

namespace {

// A conductance offered as the usual values, any other typed in.
ui::DbComboBox *Adduttanza(ui::DataSource *ds, const char *campo)
{
    // The list is only a shortcut. An editable combo also accepts a coefficient that is not among
    // the items, so code reading the field must not assume one of the four values.
    ui::DbComboBox *c = combo(ds, campo);
    c->setEditable(true);
    // The item value is the number and the text is its Italian form with a decimal comma. The
    // pairs must all have the same type for the braced list to compile, which is why 10.0 and 25.0
    // are written as doubles: a plain 10 would make a pair of int and break the deduction.
    for (const auto &[valore, testo] : {std::pair{5.9, "5,9"}, std::pair{7.7, "7,7"}, std::pair{10.0, "10"},
                                        std::pair{25.0, "25"}})
        c->addItem(valore, QLatin1String(testo));
    return c;
}

// A panel of options under a title of its own.
QWidget *Gruppo(const QString &titolo, std::initializer_list<QWidget *> controlli, const char *nome)
{
    // The panel is created without a parent, so until the caller lays it out in a page nothing
    // owns it.
    auto *p = new QWidget;
    p->setObjectName(QLatin1String(nome));
    auto *l = new QVBoxLayout(p);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new TTitoloPanelVel(titolo, p));
    // This inner layout is not attached to the panel while the controls are being added. The
    // addLayout call below attaches it and makes the panel the parent of the controls. Its 8 pixel
    // side margins indent the options under the title, which runs the full width.
    auto *righe = new QVBoxLayout;
    righe->setContentsMargins(8, 4, 8, 4);
    for (QWidget *c : controlli)
        righe->addWidget(c);
    l->addLayout(righe);
    return p;
}

// Asked by cxDBCheckBoxSV_AUTOMATICOPropertiesValidate before the automatic calculation is
// switched on, because surface and volume would then be estimated from the net areas instead of
// being typed in from the drawings.
const QString kDomandaSV = QStringLiteral(
    "E' sempre consigliabile inserire direttamente i valori relativi alla superficie disperdente ed al volume lordo "
    "riscaldato rilevandoli dal progetto. Si desidera procedere ugualmente con il calcolo empirico di S/V a partire "
    "dalle superfici nette imputate?");

} // namespace

// Builds the page from top to bottom and returns it. It also fills the member pointers that
// MostraParametri, TabSheetPARAMETRIEnter and CambiaSVAutomatico use without checking them, so it
// must run before any of the three.
QWidget *TPraticaForm::CreaPaginaParametri()
{
    QWidget *p = pagina("TabSheetPARAMETRI");
    QWidget *contenuto = contenutoScorrevole(p);
    Modulo m(contenuto, QStringLiteral(" Parametri e opzioni"));

    ui::DbComboBox *tipologia = m.riga(QStringLiteral(" Tipologia dell'edificio:"), combo(&dsDATI, "TIPOLOGIAEDIFICIO"));
    tipologia->setTextItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    // The keys are text, and the last one is open-ended: a building of five floors is stored as
    // "3", the same as one of three.
    ui::DbComboBox *piani = m.riga(QStringLiteral(" Numero di piani:"), combo(&dsDATI, "NUMEROPIANI"));
    for (const auto &[valore, testo] : {std::pair{"1", "1 piano"}, std::pair{"2", "2 piani"}, std::pair{"3", "3 piani o più"}})
        piani->addItem(QLatin1String(valore), QString::fromUtf8(testo));
    m.riga(QStringLiteral(" Altezza dell'edificio:"), edit(&dsDATI, "ALTEZZAEDIFICIO"), QStringLiteral("m"));
    m.riga(QStringLiteral(" Numero di unità immobiliari:"), edit(&dsDATI, "NUMEROUNITA"));
    // The row label is left empty because each check box carries its own text. The texts go
    // through fromUtf8 since a new entry may hold accented letters; the field names are plain
    // ASCII.
    for (const auto &[campo, testo] :
         {std::pair{"EDIFICIOPUBBLICO", "Edificio pubblico"}, std::pair{"EDIFICIOUSOPUBBLICO", "Edificio ad uso pubblico"},
          std::pair{"CENTROSTORICO", "Edificio situato in centro storico"},
          std::pair{"RISTRUTTURAZIONERILEVANTE", "Edificio sottoposto a ristrutturazione rilevante (D. Lgs. 28/2011)"},
          std::pair{"RESIDENZIALEMONOFAMILIARE", "Edificio residenziale monofamiliare (UNI/TS 11300-1:2014 Prospetti 9 e 13)"}})
        m.riga(QString(), spuntaLunga(&dsDATI, campo, QString::fromUtf8(testo)), {}, nullptr, nullptr, 0);

    m.titolo(QStringLiteral(" Superficie disperdente e volume lordo riscaldato"), contenuto);
    cxDBCheckBoxSV_AUTOMATICO = m.riga(
        QString(), spuntaLunga(&dsDATI, "SV_AUTOMATICO", QStringLiteral("Calcola automaticamente Superficie (S) e Volume (V)")),
        {}, nullptr, nullptr, 0);
    cxDBCheckBoxSV_AUTOMATICO->setObjectName(QStringLiteral("cxDBCheckBoxSV_AUTOMATICO"));
    // The lambda reads the form through this, so the form must outlive the check box.
    cxDBCheckBoxSV_AUTOMATICO->setValidator([this](bool spuntata) { return cxDBCheckBoxSV_AUTOMATICOPropertiesValidate(spuntata); });
    // This editor and the volume below are kept as members because CambiaSVAutomatico locks and
    // recolours them when the two figures are calculated.
    cxDBTextEditSUPERFICIEINVOLUCRO =
        m.riga(QStringLiteral(" Superficie involucro edilizio:"), edit(&dsDATI, "SUPERFICIEINVOLUCRO"), QStringLiteral("m²"));
    cxDBTextEditVOLUMELORDO = m.riga(QStringLiteral(" Volume lordo:"), edit(&dsDATI, "VOLUMELORDO"), QStringLiteral("m³"));
    m.riga(QString(),
           spuntaLunga(&dsDATI, "SUPERFICIESOLOESTERNO",
                  QStringLiteral("Calcolo della superficie (S) considerando soltanto la superficie che delimita verso "
                                 "l'esterno (ovvero verso zone non dotate di impianto di riscaldamento) il volume "
                                 "riscaldato (V)")),
           {}, nullptr, nullptr, 0);

    m.titolo(QStringLiteral(" Adduttanze"), contenuto);
    // A surface conductance is the reciprocal of the surface resistance, so a higher figure means
    // less resistance: 7.7 W/m²K corresponds to about 0.13 m²K/W and 25 W/m²K to 0.04 m²K/W.
    m.riga(QStringLiteral(" Adduttanza interna strutture opache:"), Adduttanza(&dsDATI, "ADDUTTANZAINTSTRUTTURE"),
           QStringLiteral("W/m²K"));
    m.riga(QStringLiteral(" Adduttanza esterna strutture opache:"), Adduttanza(&dsDATI, "ADDUTTANZAEXTSTRUTTURE"),
           QStringLiteral("W/m²K"));
    m.riga(QStringLiteral(" Adduttanza interna componenti finestrati:"), Adduttanza(&dsDATI, "ADDUTTANZAINTINFISSI"),
           QStringLiteral("W/m²K"));
    m.riga(QStringLiteral(" Adduttanza esterna infissi:"), Adduttanza(&dsDATI, "ADDUTTANZAEXTINFISSI"), QStringLiteral("W/m²K"));
    m.riga(QStringLiteral(" Adduttanza interna discendente:"), Adduttanza(&dsDATI, "ADDUTTANZAINTDISCENDENTE"),
           QStringLiteral("W/m²K"));
    m.riga(QStringLiteral(" Adduttanza interna ascendente:"), Adduttanza(&dsDATI, "ADDUTTANZAINTASCENDENTE"),
           QStringLiteral("W/m²K"));

    m.titolo(QStringLiteral(" Terreno e vento"), contenuto);
    // The riga call hands back the control it was given, with its own type, so the items can be
    // set in the same statement that places the combo.
    m.riga(QStringLiteral(" Tipologia di terreno:"), combo(&dsDATI, "TIPOTERRENO"), {}, nullptr, nullptr, 240)
        ->setTextItems({QStringLiteral("Argilla o Fango (Categoria 1)"), QStringLiteral("Sabbia o Ghiaia (Categoria 2)"),
                        QStringLiteral("Roccia omogenea (Categoria 3)")});
    m.riga(QStringLiteral(" Conduttività del terreno:"), edit(&dsDATI, "CONDUTTANZATERRENO"), QStringLiteral("W/mK"));
    // each floor on the ground keeps its own conductivity (UNI EN ISO 13370): this one only starts
    // the new ones and the pipes laid in the ground
    auto *notaTerreno = new QLabel(QStringLiteral(
        "Valore proposto ai nuovi scambi con il terreno e usato per la trasmittanza delle tubazioni interrate. "
        "Il calcolo delle dispersioni usa la conduttività di ciascuno scambio con il terreno (finestra dello scambio "
        "con il terreno): cambiarla qui non cambia quella degli scambi già inseriti."));
    notaTerreno->setObjectName(QStringLiteral("LabelNOTACONDUTTANZATERRENO"));
    // Without wrapping, the note would be one very long line and would push the minimum width of
    // the page far beyond the window.
    notaTerreno->setWordWrap(true);
    m.riga(QString(), notaTerreno, {}, nullptr, nullptr, 0);
    m.riga(QStringLiteral(" Classe di protezione dal vento:"), combo(&dsDATI, "PROTEZIONEVENTO"), {}, nullptr, nullptr, 240)
        ->setTextItems({QStringLiteral("Posizione protetta"), QStringLiteral("Posizione media"),
                        QStringLiteral("Posizione esposta")});
    m.riga(QStringLiteral(" Coeff. schermatura - UNI13370 (Fw):"), edit(&dsDATI, "COEFFICIENTEVENTO"));
    m.riga(QStringLiteral(" Permeabilità dell'involucro al vento:"), combo(&dsDATI, "PERMEABILITAALVENTO"))
        ->setTextItems({QStringLiteral("Bassa"), QStringLiteral("Media"), QStringLiteral("Alta")});
    m.riga(QString(),
           spuntaLunga(&dsDATI, "PIUFACCEALVENTO",
                  QStringLiteral("Edificio con più di una facciata esposta al vento (UNI/TS 11300-1:2014 Prospetto 10)")),
           {}, nullptr, nullptr, 0);

    m.titolo(QStringLiteral(" Metodi e opzioni di calcolo"), contenuto);
    ui::DbComboBox *valutazione = m.riga(QStringLiteral(" Tipologia di valutazione:"), combo(&dsDATI, "TIPOVALUTAZIONE"));
    valutazione->addItem(1, QStringLiteral("di Progetto"));
    valutazione->addItem(2, QStringLiteral("Standard"));
    ui::DbComboBox *cm =
        m.riga(QStringLiteral(" Tipo calcolo capacità termica (Cm):"), combo(&dsDATI, "TIPOVALUTAZIONECM"), {}, nullptr, nullptr, 300);
    cm->addItem(1, QStringLiteral("di Progetto (UNI EN ISO 13786:2008)"));
    cm->addItem(2, QStringLiteral("Standard (UNI/TS 11300-1 Prospetto 16)"));
    ui::DbComboBox *luce = m.riga(QStringLiteral(" Tipo calcolo fattore luce diurna (Fd):"), combo(&dsDATI, "TIPOCALCOLOFATTORELUCE"));
    // The keys of this list are strings, while the two lists above use the integers 1 and 2. An
    // added entry has to follow the key type of its own list.
    luce->addItem(QStringLiteral("1"), QStringLiteral("di Progetto"));
    luce->addItem(QStringLiteral("2"), QStringLiteral("Standard"));
    m.riga(QStringLiteral(" Fattore di conversione biomasse in energia primaria:"), edit(&dsDATI, "FATTORECONVERSIONEBIOMASSE"));
    for (const auto &[campo, testo] :
         {std::pair{"CALCOLIREALTIME", "Esegui i calcoli di dispersione dei componenti edilizi in real-time (minore "
                                       "velocità di calcolo)"},
          std::pair{"OMETTICONDENSAVIDEO", "Omettere il calcolo della condensa interstiziale e superficiale nelle "
                                           "verifiche a video (maggiore velocità di calcolo)"},
          std::pair{"UNICAZONAAPPORTIINTERNI", "Considera come unica zona per il calcolo degli apporti interni"},
          std::pair{"RESISTENZAELETTRICA", "Applica integrazione termica (il fabbisogno termico residuo, non soddisfatto "
                                           "dai generatori, si considera soddisfatto da una resistenza elettrica)"},
          std::pair{"DETRAI_FV_DAEPI", "Detrai da EPi l'energia elettrica prodotta localmente da fotovoltaico o altre "
                                       "fonti rinnovabili"},
          std::pair{"DETRAI_SOLARE_DAEP", "Detrai da fabbisogno di Energia Primaria per la climatizzazione invernale, "
                                          "l'energia termica prodotta da pannelli solari per riscaldamento"},
          std::pair{"USALIMITIFISCALI", "Usa limiti per detrazioni fiscali (D.M. 26/01/2010)"}}) {
        // One of these, CALCOLIREALTIME, is also read by CambiaSVAutomatico: it decides whether
        // ticking the automatic surface and volume starts a calculation at once, and how the two
        // figures are coloured.
        ui::DbCheckBox *c = m.riga(QString(), spuntaLunga(&dsDATI, campo, QString::fromUtf8(testo)), {}, nullptr, nullptr, 0);
        // The object name is the prefix plus the field name, for example
        // cxDBCheckBoxCALCOLIREALTIME, so renaming a field in the list above also renames its
        // control.
        c->setObjectName(QStringLiteral("cxDBCheckBox") + QLatin1String(campo));
    }

    // Grid electricity: the method and its factor only before 1 October 2015, whose carriers
    // table gives the factors afterwards; the factors in use are always shown.
    m.titolo(QStringLiteral(" Conversione dell'energia elettrica in energia primaria"), contenuto);
    PanelCONVERSIONEELETTRICA = new QWidget;
    PanelCONVERSIONEELETTRICA->setObjectName(QStringLiteral("PanelCONVERSIONEELETTRICA"));
    auto *g = new QGridLayout(PanelCONVERSIONEELETTRICA);
    g->setContentsMargins(8, 0, 8, 0);
    g->setHorizontalSpacing(8);
    g->addWidget(new QLabel(QStringLiteral(" Metodo di conversione energia elettrica in primaria:")), 0, 0);
    auto *metodo = new ui::DbComboBox;
    metodo->bind(&dsDATI, QStringLiteral("METODOCONVERSIONEELETTRICA"));
    // The position in this array is the key saved in METODOCONVERSIONEELETTRICA. Add new methods
    // at the end: reordering would change the meaning of projects already stored, and
    // MostraParametri relies on 0 being the authority's method.
    const char *const metodi[] = {"Fattore di conversione da Autorità per Energia (UNI 11300-2 6.1)",
                                  "Rendimento elettrico del sistema energetico nazionale (etaSen)",
                                  "Rendimento elettrico indicato da SICEE Regione Piemonte (0,46)",
                                  "Rendimento elettrico del sistema energetico nazionale (Racc. 14/2012 CTI)"};
    // The bound must match the length of the array above, or an added method would not be offered.
    for (int i = 0; i < 4; ++i)
        metodo->addItem(i, QString::fromUtf8(metodi[i]));
    // The combo spans columns 1 and 2, so it is as wide as the factor editor and its "/1000" label
    // together.
    g->addWidget(metodo, 0, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral(" Fattore di conversione AEEG: ")), 1, 0);
    cxDBTextEditFATTORECONVERSIONEELETTRICA = edit(&dsDATI, "FATTORECONVERSIONEELETTRICA");
    cxDBTextEditFATTORECONVERSIONEELETTRICA->setObjectName(QStringLiteral("cxDBTextEditFATTORECONVERSIONEELETTRICA"));
    cxDBTextEditFATTORECONVERSIONEELETTRICA->setFixedWidth(100);
    ImpostaRegolaNumero(cxDBTextEditFATTORECONVERSIONEELETTRICA, QStringLiteral(" Fattore di conversione AEEG: "));
    g->addWidget(cxDBTextEditFATTORECONVERSIONEELETTRICA, 1, 1);
    // The factor is entered in thousandths, as the label shows: 2500 stands for 2.5.
    g->addWidget(new QLabel(QStringLiteral("/1000")), 1, 2);
    // Column 3 holds nothing and takes the spare width, which keeps the labels and editors
    // together on the left.
    g->setColumnStretch(3, 1);
    m.sotto(PanelCONVERSIONEELETTRICA);
    // The two shares are there to be read, not typed: MostraParametri makes both editors read-only
    // whatever the method.
    cxDBTextEditELE_FP_NREN = m.riga(QStringLiteral(" Quota non rinnovabile:"), edit(&dsDATI, "ELE_FP_NREN"));
    cxDBTextEditELE_FP_REN = m.riga(QStringLiteral(" Quota rinnovabile:"), edit(&dsDATI, "ELE_FP_REN"));

    // The provisions of the legal regime that the kind of works allows.
    PanelDISPOSTOART11 = Gruppo(QStringLiteral(" Applicazione del disposto dell'art. 11, D.Lgs. 192/2005"),
                                {spuntaLunga(&dsDATI, "DISPOSTOART11",
                                        QStringLiteral("Omettere sempre il calcolo del FAEP ed effettuare la verifica "
                                                       "delle trasmittanze limite"))},
                                "PanelDISPOSTOART11");
    // The provisions are split into separate panels so that TabSheetPARAMETRIEnter can show or
    // hide each one together with its title.
    PanelCOMMA6_311 = Gruppo(
        QStringLiteral(" Applicazione del disposto del comma 6, Allegato I, D.Lgs. 311/2006"),
        {spuntaLunga(&dsDATI, "DISPOSTOPUNTO6",
                QStringLiteral("Se EPi maggiore di EPi Limite, omettere il calcolo di EPi, considerando il rapporto tra "
                               "la superficie trasparente e la superficie utile come inferiore a 0,18")),
         spuntaLunga(&dsDATI, "MOSTRAEPICALCOLATO",
                QStringLiteral("Se EPi maggiore di EPi Limite, visualizzare e stampare EPi effettivamente calcolato anche "
                               "in caso di applicazione comma 6, Allegato I"))},
        "PanelCOMMA6_311");
    PanelCOMMA9_311 = Gruppo(QStringLiteral(" Applicazione del disposto del comma 9, Allegato I, D.Lgs. 311/2006"),
                             {spuntaLunga(&dsDATI, "OMETTIVERIFICAMS",
                                     QStringLiteral("Omettere verifica della Massa Superficiale, utilizzo di tecniche e "
                                                    "materiali, anche innovativi, per contenere le oscillazioni di "
                                                    "temperatura"))},
                             "PanelCOMMA9_311");
    // The panels are placed whatever the regime; which of them the user sees is settled later, in
    // TabSheetPARAMETRIEnter.
    for (QWidget *pannello : {PanelDISPOSTOART11, PanelCOMMA6_311, PanelCOMMA9_311})
        m.sotto(pannello);
    m.fine();
    return p;
}

// Brings the electricity editors into line with the current record. It changes no data, so it can
// be called again whenever the method or the record changes.
void TPraticaForm::MostraParametri()
{
    db::Table &dati = pratica.DBISAMTableDATI;
    // With the table closed or empty this is false, and the && below then skips reading a field
    // that has no row; the factor ends up locked.
    const bool righe = dati.active() && !dati.isEmpty();
    // the factor typed in counts only for the authority's method
    const bool manuale = righe && dati.field(QStringLiteral("METODOCONVERSIONEELETTRICA")).asInteger() == 0;
    // Method 0 leaves the factor open to typing; method 2, for example, makes it read-only and
    // disabled, with its stored value untouched.
    ImpostaSolaLettura(cxDBTextEditFATTORECONVERSIONEELETTRICA, !manuale);
    cxDBTextEditFATTORECONVERSIONEELETTRICA->setEnabled(manuale);
    for (ui::DbLineEdit *e : {cxDBTextEditELE_FP_NREN, cxDBTextEditELE_FP_REN})
        ImpostaSolaLettura(e, true);
}

// Decides which legal provisions to show. The regime is worked out afresh at each call from the
// current record, so a changed application date or kind of works is picked up the next time this
// runs.
void TPraticaForm::TabSheetPARAMETRIEnter()
{
    db::Table &dati = pratica.DBISAMTableDATI;
    if (!dati.active() || dati.isEmpty())
        return;
    // Passed because the function below takes it; nothing in this method reads it afterwards.
    QString regione;
    const int regime = DeterminaRegimeLegislativo(dati, regione, dati.field(QStringLiteral("DATAAPPLICAZIONE")).asDate());
    const std::optional<PannelliParametri> p =
        PannelliPaginaParametri(regime, dati.field(QStringLiteral("TIPOINTERVENTO")).asString());
    // No result means that nothing is decided for this regime and kind of works, and the panels
    // stay as they were.
    if (!p)
        return;
    // Only the visibility changes. An option ticked earlier keeps its value in the record even
    // while its panel is hidden, so calculations cannot take a hidden panel to mean an option that
    // is off.
    PanelDISPOSTOART11->setVisible(p->art11);
    PanelCOMMA6_311->setVisible(p->comma6);
    PanelCOMMA9_311->setVisible(p->comma9);
}

bool TPraticaForm::cxDBCheckBoxSV_AUTOMATICOPropertiesValidate(bool spuntata)
{
    // Returns true when the change may go ahead. Clearing the tick passes at once, since || stops
    // before the question; only setting it asks the user.
    return !spuntata || ChiediConfermaSiNo(kDomandaSV, QStringLiteral("NO"));
}

// Applies the state of the automatic calculation to the editors. campo is the name of the field
// that changed: SV_AUTOMATICO may start the calculation, while another name, such as
// CALCOLIREALTIME, only refreshes locks and colours.
void TPraticaForm::CambiaSVAutomatico(const QString &campo)
{
    db::Table &dati = pratica.DBISAMTableDATI;
    if (!dati.active() || dati.isEmpty())
        return;
    // its own writes (the recalculation's S and V) must not start it again
    const db::Table::FieldEvent gestore = dati.onChange(QStringLiteral("SV_AUTOMATICO"));
    // The handler has to be copied before this line, because clearing loses it. The early return
    // above comes first, so there is nothing to restore on that path.
    dati.clearOnChange(QStringLiteral("SV_AUTOMATICO"));
    struct Riaggancia {
        db::Table &dati;
        db::Table::FieldEvent gestore;
        // Running in the destructor puts the handler back on every way out, including an exception
        // thrown by the calculation. Without it, later ticks of the box would go unnoticed.
        ~Riaggancia() { db::restoreOnExit([&] { dati.setOnChange(QStringLiteral("SV_AUTOMATICO"), gestore); }); }
    } riaggancia{dati, gestore};

    const bool automatico = dati.field(QStringLiteral("SV_AUTOMATICO")).asBool();
    const bool tempoReale = dati.field(QStringLiteral("CALCOLIREALTIME")).asBool();
    // The two editors ending in ZONA are not created by CreaPaginaParametri, yet they are locked
    // here too, so all four must exist before this method runs.
    const std::array<ui::DbLineEdit *, 4> editor = {cxDBTextEditSUPERFICIEINVOLUCRO, cxDBTextEditVOLUMELORDO,
                                                    cxDBTextEditVOLUMELORDOZONA, cxDBTextEditSUPERFICIEINVOLUCROZONA};
    for (ui::DbLineEdit *e : editor) {
        // The lock is set on the data link as well as on the widget, so the binding and the
        // control agree on whether the field may be edited.
        e->link().setReadOnly(automatico);
        e->setReadOnly(automatico);
        e->setEnabled(!automatico);
    }
    if (automatico) {
        // The calculation needs the switch itself to be the field that changed, real time to be on
        // and a function to be assigned. With SV_AUTOMATICO already on, turning on CALCOLIREALTIME
        // therefore recolours the figures without calculating. The comparison ignores case, so the
        // caller may pass the field name in either.
        if (campo.compare(QLatin1String("SV_AUTOMATICO"), Qt::CaseInsensitive) == 0 && tempoReale
            && CalcolaElementiDisperdenti) {
            // The hourglass lasts as long as this block, so it is gone before the colours are set,
            // or as soon as the calculation throws.
            ui::Hourglass clessidra;
            CalcolaElementiDisperdenti();
        }
        // calculated values: kept current in real time, greyed otherwise
        for (ui::DbLineEdit *e : {cxDBTextEditSUPERFICIEINVOLUCRO, cxDBTextEditVOLUMELORDO}) {
            // The editors were disabled above, so only the Disabled colours of the palette have
            // any visible effect. The zone editors are locked but not recoloured.
            QPalette pal = e->palette();
            pal.setColor(QPalette::Disabled, QPalette::Base,
                         tempoReale ? ColoreSolaLettura() : pal.color(QPalette::Active, QPalette::Button));
            // In real time the text takes the normal window colour, so the figures read as valid;
            // otherwise it is dimmed, as they may not match the current rooms.
            pal.setColor(QPalette::Disabled, QPalette::Text,
                         tempoReale ? pal.color(QPalette::Active, QPalette::WindowText)
                                    : pal.color(QPalette::Active, QPalette::Dark));
            e->setPalette(pal);
        }
    } else {
        // An empty palette drops the colours set by the other branch and lets the editor inherit
        // the usual ones again. Doing it for all four is harmless for those that were never
        // recoloured.
        for (ui::DbLineEdit *e : editor)
            e->setPalette(QPalette());
    }
}
