/*
 * Fills one row of a memory table with the data of a new room and, on OK, writes it to the
 * project's tables. The constructor builds and binds the editors; FormShow creates the table
 * behind them and hooks the handlers that recompute the volume and switch the lower floor between
 * structure and ground. A floor's choice is kept as a code in that row, or as a ground exchange
 * key in nIDUnicoScambioTerreno. ButtonOKClick saves the room first, since its lighting row and
 * floor elements need its key. Closing the dialog drops the memory table, so the row must be read
 * before accept().
 */
#include "shell/dialogs/nuovo_vano_form.h"

#include "common/field_display.h"
#include "common/physics/elementi.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "common/ui/formula_form.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/restore_on_exit.h"
#include "platform/os/program_settings.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/db_spin_edit.h"
#include "project/items/terreno_vano.h"
#include "project/schema/archivi.h"
#include "shell/project_window/pratica_form.h"
#include "shell/dialogs/selezione_strutture.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using db::FieldType;

const QString kTabella = QStringLiteral("VANOTEMP");
const QString kTestoSup = QStringLiteral(" Premere il pulsante per inserire la struttura del solaio superiore");
const QString kTestoInf = QStringLiteral(" Premere il pulsante per inserire la struttura del solaio inferiore");
const QString kTestoTerreno = QStringLiteral(" Premere il pulsante per inserire lo scambio terreno-pavimenti");

// The description shown beside a floor's code: not a field of the work table.
const char kDescrizione[] = "descrizioneSolaio";

// The editor is created without a parent: the dialog takes ownership when the layout receives it.
// Binding before the table is open is expected here, since the constructor runs before FormShow.
ui::DbLineEdit *Campo(ui::DataSource *ds, const char *nome)
{
    auto *e = new ui::DbLineEdit;
    e->bind(ds, QLatin1String(nome));
    return e;
}

} // namespace

TNuovoVanoForm::TNuovoVanoForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("NuovoVanoForm"));
    setWindowTitle(QStringLiteral("Nuovo vano"));
    auto *layout = new QVBoxLayout(this);
    auto *g = new QGridLayout;
    g->setHorizontalSpacing(8);
    g->setColumnStretch(2, 1);
    int r = 0;
    // One grid row: label, optional symbol, then the editor with its unit. The row counter r is
    // captured by reference and shared with the solaio lambda below, so the order of the calls is
    // the order on screen.
    const auto riga = [&](const QString &etichetta, QWidget *c, const QString &simbolo = {}, const QString &unita = {}) {
        g->addWidget(new QLabel(etichetta), r, 0);
        if (!simbolo.isEmpty())
            g->addWidget(new QLabel(simbolo), r, 1);
        auto *campo = new QHBoxLayout;
        campo->addWidget(c);
        if (!unita.isEmpty())
            campo->addWidget(new QLabel(unita));
        campo->addStretch(1);
        g->addLayout(campo, r, 2);
        ++r;
    };
    cxDBTextEditDESCRIZIONE = Campo(&dsVANOTEMP, "DESCRIZIONEBREVE");
    cxDBTextEditDESCRIZIONE->setFixedWidth(300);
    riga(QStringLiteral(" Descrizione del vano:"), cxDBTextEditDESCRIZIONE);
    cxDBButtonEditSUPERFICIE = Campo(&dsVANOTEMP, "SUPERFICIENETTA");
    cxDBButtonEditSUPERFICIE->addButton({}, QStringLiteral("Formula"));
    connect(cxDBButtonEditSUPERFICIE, &ui::DbLineEdit::buttonClicked, this, [this] { SuperficieButtonClick(); });
    cxDBTextEditALTEZZA = Campo(&dsVANOTEMP, "ALTEZZAMEDIA");
    cxDBTextEditVOLUME = Campo(&dsVANOTEMP, "VOLUMENETTO");
    // The volume is a result of CalcolaVolume, so it is kept out of typing and out of the tab
    // order.
    ImpostaSolaLettura(cxDBTextEditVOLUME, true);
    cxDBTextEditVOLUME->setFocusPolicy(Qt::NoFocus);
    for (ui::DbLineEdit *e : {cxDBButtonEditSUPERFICIE, cxDBTextEditALTEZZA, cxDBTextEditVOLUME})
        e->setFixedWidth(110);
    riga(QStringLiteral(" Superficie Utile: "), cxDBButtonEditSUPERFICIE, QStringLiteral("S"), QStringLiteral("m ²"));
    riga(QStringLiteral(" Altezza media netta del vano:"), cxDBTextEditALTEZZA, QStringLiteral("h"), QStringLiteral("m"));
    riga(QStringLiteral(" Volume Netto: "), cxDBTextEditVOLUME, QStringLiteral("V"), QStringLiteral("m ³"));

    // Builds the two grid rows of one floor: kind and code on the first, description with its
    // button on the second. It also sets the three member pointers of that floor, which the
    // handlers use later, so it has to run once for each floor.
    const auto solaio = [&](bool superiore) {
        ui::DbComboBox *tipo = new ui::DbComboBox;
        tipo->bind(&dsVANOTEMP, superiore ? QStringLiteral("TIPOSOLAIOSUP") : QStringLiteral("TIPOSOLAIOINF"));
        using Tipi = std::vector<std::pair<const char *, const char *>>;
        // The stored value is the digit, the text is only shown. "5" is offered for both floors;
        // "6" exists only for the lower one and is the value that TipoSolaioInferioreChange tests
        // to switch to the ground exchange. The starting values set in FormShow, "2" and "1", must
        // stay in these lists.
        const Tipi tipi = superiore ? Tipi{{"2", "Solaio superiore"}, {"3", "Solaio esterno orizzontale"},
                                           {"4", "Solaio esterno inclinato"}, {"5", "Solaio interno alla zona"}}
                                    : Tipi{{"1", "Solaio inferiore"}, {"5", "Solaio interno alla zona"},
                                           {"6", "Solaio su terreno"}};
        for (const auto &[valore, testo] : tipi)
            tipo->addItem(QString::fromLatin1(valore), QString::fromLatin1(testo));
        tipo->setFixedWidth(220);
        auto *voce = new ui::DbLineEdit;  // read-only: filled only through its button
        voce->setReadOnly(true);
        voce->setText(superiore ? kTestoSup : kTestoInf);
        voce->setMinimumWidth(420);
        voce->setProperty(kDescrizione, true);
        voce->addButton({}, QStringLiteral("Struttura"));
        // Lets eventFilter turn the focus away and open the choice on a double-click. The filter
        // recognises the entry by the member pointer assigned at the end of this lambda, so
        // earlier events simply pass through.
        voce->installEventFilter(this);
        // superiore is captured by value because the click comes long after the lambda's argument
        // is gone.
        connect(voce, &ui::DbLineEdit::buttonClicked, this, [this, superiore] { SolaioButtonClick(superiore); });
        ui::DbLineEdit *codice = Campo(&dsVANOTEMP, superiore ? "CODICESOLAIOSUP" : "CODICESOLAIOINF");
        ImpostaSolaLettura(codice, true);
        codice->setFocusPolicy(Qt::NoFocus);
        codice->setFixedWidth(110);
        g->addWidget(new QLabel(superiore ? QStringLiteral(" Solaio superiore:") : QStringLiteral(" Solaio inferiore:")), r, 0);
        auto *riga1 = new QHBoxLayout;
        riga1->addWidget(tipo);
        riga1->addWidget(codice);
        riga1->addStretch(1);
        g->addLayout(riga1, r++, 2);
        g->addWidget(voce, r++, 2);
        (superiore ? cxDBComboTIPOSOLAIOSUP : cxDBComboTIPOSOLAIOINF) = tipo;
        (superiore ? cxButtonEditSOLAIOSUP : cxButtonEditSOLAIOINF) = voce;
        (superiore ? cxDBTextEditCODICESUP : cxDBTextEditCODICEINF) = codice;
    };
    solaio(true);
    solaio(false);
    cxDBSpinEditNUMEROPARETI = new ui::DbSpinEdit;
    cxDBSpinEditNUMEROPARETI->bind(&dsVANOTEMP, QStringLiteral("NUMEROPARETI"));
    cxDBSpinEditNUMEROPARETI->setRange(0, 99);
    cxDBSpinEditNUMEROPARETI->setFixedWidth(70);
    riga(QStringLiteral(" Numero di pareti:"), cxDBSpinEditNUMEROPARETI);
    layout->addLayout(g);

    PanelPULSANTI = new QWidget;
    // This panel is where eventFilter sends the focus that reaches a floor's description.
    PanelPULSANTI->setFocusPolicy(Qt::StrongFocus);
    auto *pulsanti = new QHBoxLayout(PanelPULSANTI);
    pulsanti->setContentsMargins(0, 8, 0, 0);
    pulsanti->addStretch(1);
    ButtonOK = new QPushButton(QStringLiteral("OK"));
    ButtonOK->setDefault(true);
    ButtonANNULLA = new QPushButton(QStringLiteral("Annulla"));
    pulsanti->addWidget(ButtonOK);
    pulsanti->addWidget(ButtonANNULLA);
    layout->addWidget(PanelPULSANTI);
    // The dialog follows its layout's size hint, so it adapts when the lower floor's code is
    // hidden or shown, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(ButtonOK, &QPushButton::clicked, this, &TNuovoVanoForm::ButtonOKClick);
    // Leaves nResult as MostraNuovoVano set it, -1, which the caller reads as cancelled.
    connect(ButtonANNULLA, &QPushButton::clicked, this, &QDialog::reject);
}

TNuovoVanoForm::~TNuovoVanoForm()
{
    // Covers a dialog destroyed without passing through done(), which otherwise has already closed
    // and dropped the table.
    db::restoreOnExit([&] {
        VANOTEMP.close();
        CancellaTabellaMemoria(kTabella);
    });
}

void TNuovoVanoForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A dialog can receive more than one show event while open. The active table marks the form as
    // already prepared, so a later event does not rebuild it and lose what was typed.
    if (!VANOTEMP.active())
        FormShow();
}

void TNuovoVanoForm::FormShow()
{
    AttaccaGestoriEditor(this);
    auto memoria = db::Database::memory();
    VANOTEMP.close();
    // The table name is fixed: a leftover from an earlier use has to go before createTable, and
    // VANOTEMP is closed first so that it does not hold it.
    memoria->dropTableIfExists(kTabella);
    // The first five fields bear the same names as those of EDIFICIO, which lets ButtonOKClick
    // copy them by name. Renaming one here means changing the copy list and the bound editors too.
    memoria->createTable(kTabella, {{QStringLiteral("DESCRIZIONEBREVE"), FieldType::String, 40},
                                    {QStringLiteral("SUPERFICIENETTA"), FieldType::BCD, 2},
                                    {QStringLiteral("SUPERFICIENETTAFORMULA"), FieldType::Memo, 0},
                                    {QStringLiteral("ALTEZZAMEDIA"), FieldType::BCD, 2},
                                    {QStringLiteral("VOLUMENETTO"), FieldType::BCD, 2},
                                    {QStringLiteral("NUMEROPARETI"), FieldType::Integer, 0},
                                    {QStringLiteral("TIPOSOLAIOSUP"), FieldType::String, 1},
                                    {QStringLiteral("CODICESOLAIOSUP"), FieldType::String, 15},
                                    {QStringLiteral("TIPOSOLAIOINF"), FieldType::String, 1},
                                    {QStringLiteral("CODICESOLAIOINF"), FieldType::String, 15}});
    VANOTEMP.setDatabase(memoria);
    VANOTEMP.setTableName(kTabella);
    VANOTEMP.open();
    for (const char *campo : {"SUPERFICIENETTA", "ALTEZZAMEDIA", "VOLUMENETTO"})
        VANOTEMP.setOnGetText(QLatin1String(campo), TestoNumeroCampo);
    // Both factors of the volume recompute it. VOLUMENETTO has no handler of its own, so the write
    // made by CalcolaVolume does not start another round.
    VANOTEMP.setOnChange(QStringLiteral("SUPERFICIENETTA"), [this](db::Field) { CalcolaVolume(); });
    VANOTEMP.setOnChange(QStringLiteral("ALTEZZAMEDIA"), [this](db::Field) { CalcolaVolume(); });
    VANOTEMP.setOnChange(QStringLiteral("TIPOSOLAIOINF"), [this](db::Field) { TipoSolaioInferioreChange(); });
    VANOTEMP.append();
    VANOTEMP.field(QStringLiteral("DESCRIZIONEBREVE")).setString(QStringLiteral("Nuovo vano"));
    VANOTEMP.field(QStringLiteral("TIPOSOLAIOSUP")).setString(QStringLiteral("2"));
    VANOTEMP.field(QStringLiteral("TIPOSOLAIOINF")).setString(QStringLiteral("1"));
    VANOTEMP.field(QStringLiteral("NUMEROPARETI")).setInteger(0);
    // Posting the starting row leaves the table in Browse; this is why the methods that write to
    // it later call edit() first when they find that state.
    VANOTEMP.post();
    // The ground exchange is reset before the refresh below, which would otherwise look up the
    // description of an earlier choice.
    nIDUnicoScambioTerreno = -1;
    TipoSolaioInferioreChange();
    cxDBTextEditDESCRIZIONE->setFocus();
}

// Area times mean height: 20 m² by 2.7 m gives 54 m³. It leaves the row in edit without posting,
// because it runs inside a change of another field and whoever started that change posts both
// together.
void TNuovoVanoForm::CalcolaVolume()
{
    if (VANOTEMP.state() == db::State::Browse)
        VANOTEMP.edit();
    VANOTEMP.field(QStringLiteral("VOLUMENETTO"))
        .setDouble(VANOTEMP.field(QStringLiteral("SUPERFICIENETTA")).asDouble()
                   * VANOTEMP.field(QStringLiteral("ALTEZZAMEDIA")).asDouble());
}

void TNuovoVanoForm::SuperficieButtonClick()
{
    // Text still in the editor must reach the row first, so that the formula dialog and the
    // comparison below work on the area the user sees.
    cxDBButtonEditSUPERFICIE->commit();
    const double valore = ApriFormulaCampo(QStringLiteral("SUPERFICIENETTA"), VANOTEMP);
    // An unchanged result writes nothing. A new one goes through the field's change handler, so
    // the volume is recomputed before the post.
    if (valore != VANOTEMP.field(QStringLiteral("SUPERFICIENETTA")).asDouble()) {
        if (VANOTEMP.state() == db::State::Browse)
            VANOTEMP.edit();
        VANOTEMP.field(QStringLiteral("SUPERFICIENETTA")).setDouble(valore);
        VANOTEMP.post();
    }
}

// isHidden() reads the flag set explicitly by TipoSolaioInferioreChange, so the answer does not
// depend on whether the dialog itself is on screen. The visibility of the code field is therefore
// state: hiding it for another reason would change what the button and OK do.
bool TNuovoVanoForm::SuTerreno() const { return cxDBTextEditCODICEINF->isHidden(); }

void TNuovoVanoForm::SolaioButtonClick(bool superiore)
{
    if (!fPraticaForm)
        return;
    // On the ground there is no structure code to choose: the key of the exchange goes into a
    // member instead of the row. The text is refreshed after a cancel as well.
    if (!superiore && SuTerreno()) {
        // cancelled (-1): the floor chosen before stays
        if (const qint64 scelto = ApriScambioTerreno(&fPraticaForm->pratica, this); scelto >= 0)
            nIDUnicoScambioTerreno = scelto;
        TipoSolaioInferioreChange();
        return;
    }
    ModoSelezioneStruttureParete modo;
    modo.lStrutturaPrincipale = true;
    modo.lSolaio = true;
    const QString risposta = ApriSelezionaStruttureParete(fPraticaForm->pratica.cArchivioPath, modo, this);
    // The answer holds one leading character, the code, a tab and the description. With the tab at
    // index 4, mid(1, 3) takes the three characters of the code and the description starts at
    // index 5. Without a tab nothing was chosen and the row stays as it is.
    const int tab = int(risposta.indexOf(QLatin1Char('\t')));
    if (tab < 0)
        return;
    if (VANOTEMP.state() == db::State::Browse)
        VANOTEMP.edit();
    VANOTEMP.field(superiore ? QStringLiteral("CODICESOLAIOSUP") : QStringLiteral("CODICESOLAIOINF"))
        .setString(risposta.mid(1, tab - 1));
    ui::DbLineEdit *voce = superiore ? cxButtonEditSOLAIOSUP : cxButtonEditSOLAIOINF;
    voce->setText(QLatin1Char(' ') + risposta.mid(tab + 1));
    // The arrow cursor goes with a filled entry: once the code is set, eventFilter no longer opens
    // the choice on a double-click and the button is the way to replace it.
    voce->setCursor(Qt::ArrowCursor);
    VANOTEMP.post();
}

void TNuovoVanoForm::TipoSolaioInferioreChange()
{
    const bool terreno = VANOTEMP.active() && VANOTEMP.field(QStringLiteral("TIPOSOLAIOINF")).asString() == QLatin1String("6");
    // the ground floor chosen shows as a structure does: its description
    const QString pavimento = terreno ? DescrizioneScambioTerreno() : QString();
    // Three cases: the description of the exchange chosen, the prompt for the ground when none is,
    // the prompt for a structure when the floor is of another kind.
    cxButtonEditSOLAIOINF->setText(!pavimento.isEmpty() ? QLatin1Char(' ') + pavimento : terreno ? kTestoTerreno : kTestoInf);
    if (!pavimento.isEmpty())
        cxButtonEditSOLAIOINF->setCursor(Qt::ArrowCursor);
    // This is also the flag that SuTerreno() reads.
    cxDBTextEditCODICEINF->setHidden(terreno);
}

QString TNuovoVanoForm::DescrizioneScambioTerreno() const
{
    // An empty result tells TipoSolaioInferioreChange to show the prompt. It comes back when no
    // exchange is chosen, when the project has no TERRENO table yet, which is tested before
    // opening it, and when the key is no longer found.
    if (!fPraticaForm || nIDUnicoScambioTerreno <= 0
        || !db::Database::folderHasTable(fPraticaForm->pratica.cArchivioPath, QStringLiteral("TERRENO")))
        return {};
    db::Table terreno(db::Database::openFolder(fPraticaForm->pratica.cArchivioPath), QStringLiteral("TERRENO"));
    terreno.open();
    if (!terreno.locate(QStringLiteral("IDUNICO"), nIDUnicoScambioTerreno))
        return {};
    const QString descrizione = terreno.field(QStringLiteral("DESCRIZIONE")).asString().trimmed();
    // A blank description still needs something to show, or the choice would look as if it had not
    // been made: key 7 gives "Scambio terreno-pavimenti n. 7".
    return descrizione.isEmpty() ? QStringLiteral("Scambio terreno-pavimenti n. %1").arg(nIDUnicoScambioTerreno) : descrizione;
}

bool TNuovoVanoForm::eventFilter(QObject *oggetto, QEvent *evento)
{
    auto *voce = qobject_cast<ui::DbLineEdit *>(oggetto);
    if (voce && (voce == cxButtonEditSOLAIOSUP || voce == cxButtonEditSOLAIOINF)) {
        const bool superiore = voce == cxButtonEditSOLAIOSUP;
        if (evento->type() == QEvent::FocusIn) {
            // The entries cannot be typed into: the focus goes on to the buttons.
            PanelPULSANTI->setFocus();
        } else if (evento->type() == QEvent::MouseButtonDblClick
                   && VANOTEMP.field(superiore ? QStringLiteral("CODICESOLAIOSUP") : QStringLiteral("CODICESOLAIOINF"))
                          .asString()
                          .isEmpty()) {
            // The double-click works as the button only while the code is empty. It is consumed
            // here, whereas the focus event above continues to the base class.
            SolaioButtonClick(superiore);
            return true;
        }
    }
    return QDialog::eventFilter(oggetto, evento);
}

void TNuovoVanoForm::ButtonOKClick()
{
    // OK can be pressed with Enter while an editor still holds uncommitted text. The spin box is
    // of another class, so findChildren does not return it and it is committed separately; only
    // then is the row posted.
    for (ui::DbLineEdit *e : findChildren<ui::DbLineEdit *>())
        e->commit();
    cxDBSpinEditNUMEROPARETI->commit();
    PostaSeInModifica(VANOTEMP);
    Pratica &p = fPraticaForm->pratica;
    {
        db::Table vano(db::Database::openFolder(p.cArchivioPath), QStringLiteral("EDIFICIO"));
        vano.open();
        vano.append();
        vano.field(QStringLiteral("PADRE")).setInteger(nPadre);
        vano.field(QStringLiteral("TIPO")).setInteger(2);
        for (const char *campo : {"DESCRIZIONEBREVE", "SUPERFICIENETTA", "SUPERFICIENETTAFORMULA", "ALTEZZAMEDIA",
                                  "VOLUMENETTO"})
            vano.field(QLatin1String(campo)).setValue(VANOTEMP.field(QLatin1String(campo)).value());
        vano.field(QStringLiteral("ICONA")).setInteger(2);
        vano.field(QStringLiteral("VENTILAZIONEFVET")).setDouble(0.6);
        vano.field(QStringLiteral("TASSORICAMBIOARIA")).setDouble(0.5);
        // The room is posted before its key is read: the ground exchange, ORDINE and the rows
        // written further on all depend on a saved record.
        vano.post();
        if (SuTerreno() && nIDUnicoScambioTerreno >= 0)
            AssegnaScambioTerrenoVano(vano, nIDUnicoScambioTerreno);
        nIdUnico = vano.field(QStringLiteral("IDUNICO")).asInteger();
        vano.edit();
        // The order equals the key, so a room with key 57 gets ORDINE 57. This takes a second
        // edit, as the key is known only after the first post.
        vano.field(QStringLiteral("ORDINE")).setInteger(nIdUnico);
        vano.post();
    }
    db::Table &illuminazione = p.DBISAMTableILLUMINAZIONE;
    illuminazione.append();
    illuminazione.field(QStringLiteral("IDVANO")).setInteger(nIdUnico);
    illuminazione.field(QStringLiteral("FATTOREMANUTENZIONE")).setDouble(1.0);
    illuminazione.post();
    const QString sup = VANOTEMP.field(QStringLiteral("CODICESOLAIOSUP")).asString();
    const QString inf = VANOTEMP.field(QStringLiteral("CODICESOLAIOINF")).asString();
    // A floor without a code adds no element. Both calls rely on nIdUnico, set above, and on the
    // row in VANOTEMP.
    if (!sup.isEmpty())
        AggiungiSolaioVano(sup, true);
    if (!inf.isEmpty())
        AggiungiSolaioVano(inf, false);
    // Set after the writes and before accept(), which leads to done() and so to the loss of the
    // row.
    nResult = int(VANOTEMP.field(QStringLiteral("NUMEROPARETI")).asInteger());
    accept();
}

// Works in two stages: the element is always added, then the structure it names is copied from the
// archives if the project has none with that code. An early return in the second stage leaves the
// element in place with its code.
void TNuovoVanoForm::AggiungiSolaioVano(const QString &codice, bool superiore)
{
    Pratica &p = fPraticaForm->pratica;
    auto progetto = db::Database::openFolder(p.cArchivioPath);
    db::Table strutture(progetto, QStringLiteral("STRUTTUREH"));
    db::Table strati(progetto, QStringLiteral("STRATISTRUTTUREH"));
    db::Table elementi(progetto, QStringLiteral("ELEMENTI"));
    strutture.open();
    strati.open();
    elementi.open();
    elementi.append();
    elementi.field(QStringLiteral("IDVANO")).setInteger(nIdUnico);
    elementi.field(QStringLiteral("CODICESTRUTTURA")).setString(codice);
    elementi.field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("Solaio"));
    elementi.field(QStringLiteral("TIPO")).setInteger(4);
    const QVariant tipoSolaio =
        VANOTEMP.field(superiore ? QStringLiteral("TIPOSOLAIOSUP") : QStringLiteral("TIPOSOLAIOINF")).value();
    elementi.field(QStringLiteral("TIPOSOLAIO")).setValue(tipoSolaio);
    // the floor kind's own tilt (an outer inclined floor's too), which its solar gains read
    elementi.field(QStringLiteral("TILT")).setInteger(InclinazioneElemento(4, tipoSolaio.toString()));
    // The floor takes the room's net area: a room of 20 m² gets 20 m² for each floor that has a
    // structure.
    elementi.field(QStringLiteral("DIMENSIONE")).setValue(VANOTEMP.field(QStringLiteral("SUPERFICIENETTA")).value());
    elementi.field(QStringLiteral("PARETEINTERNA")).setBool(false);
    elementi.field(QStringLiteral("COEFFICIENTEESPOSIZIONE")).setDouble(1.0);
    elementi.field(QStringLiteral("COEFFICIENTEASSORBIMENTOSOLARE")).setDouble(0.3);
    elementi.field(QStringLiteral("CENED_FT")).setString(QStringLiteral("1"));
    elementi.field(QStringLiteral("CENED_FPT")).setString(QStringLiteral("1"));
    elementi.field(QStringLiteral("CENED_TIPO_ELEMENTO")).setString(QStringLiteral("6"));
    elementi.field(QStringLiteral("ESCLUDIDAVERIFICHE")).setBool(false);
    elementi.post();
    elementi.edit();
    elementi.field(QStringLiteral("ORDINE")).setInteger(elementi.field(QStringLiteral("IDUNICO")).asInteger());
    elementi.post();
    if (strutture.locate(QStringLiteral("CODICE"), codice))
        return;

    const QString radice = os::programSettings().SystemPath2015;
    const QString cartellaArchivi = radice.isEmpty() ? QString() : schema::PercorsoArchivi(radice);
    if (cartellaArchivi.isEmpty() || !db::Database::folderHasTable(cartellaArchivi, QStringLiteral("STRUTTUREH")))
        return;
    auto archivi = db::Database::openFolder(cartellaArchivi);
    // The memory database is shared, so the names of the two result tables carry the object name
    // of the project window to keep different windows apart.
    const QString nome1 = QStringLiteral("QVNASO1_") + fPraticaForm->objectName();
    const QString nome2 = QStringLiteral("QVNASO2_") + fPraticaForm->objectName();
    // Drops the result table on each way out, the early return for an empty result included. Each
    // guard is declared before the Table that opens its result: destruction runs in reverse, so
    // the Table goes first and the drop follows.
    struct Elimina {
        QString nome;
        ~Elimina() { db::restoreOnExit([&] { CancellaTabellaMemoria(nome); }); }
    } elimina1{nome1};
    {
        // The code goes in as a parameter, never into the statement's text.
        db::Query q(archivi, QStringLiteral("SELECT * FROM STRUTTUREH WHERE CODICE = :CODICE"));
        q.bind(QStringLiteral("CODICE"), codice);
        q.selectInto(nome1);
    }
    db::Table trovata(db::Database::memory(), nome1);
    trovata.open();
    if (trovata.isEmpty())
        return;
    CopiaCampiRecord(trovata, strutture, true);
    // The key of the project's copy, not of the archive's row. The layers are read with the latter
    // and written with the former: if the archive has 12 and the copy gets 40, the query asks for
    // 12 and each layer is saved with 40.
    const qint64 chiave = strutture.field(QStringLiteral("IDUNICO")).asInteger();
    strutture.edit();
    // The parent copied from the archive refers to the archive's own tree, so it is cleared.
    strutture.field(QStringLiteral("PADRE")).setInteger(0);
    strutture.field(QStringLiteral("ORDINE")).setInteger(chiave);
    strutture.post();
    Elimina elimina2{nome2};
    {
        db::Query q(archivi, QStringLiteral("SELECT * FROM STRATISTRUTTUREH WHERE IDUNICOSTRUTTURA = :ID"));
        q.bind(QStringLiteral("ID"), trovata.field(QStringLiteral("IDUNICO")).value());
        q.selectInto(nome2);
    }
    db::Table righe(db::Database::memory(), nome2);
    righe.open();
    for (righe.first(); !righe.eof(); righe.next()) {
        CopiaCampiRecord(righe, strati, true);
        strati.edit();
        strati.field(QStringLiteral("IDUNICOSTRUTTURA")).setInteger(chiave);
        strati.post();
    }
    righe.close();
    trovata.close();
}

void TNuovoVanoForm::done(int r)
{
    // accept() and reject() both arrive here. With the table closed, a later show of the same
    // dialog starts again from FormShow.
    QDialog::done(r);
    VANOTEMP.close();
    CancellaTabellaMemoria(kTabella);
}

int MostraNuovoVano(TPraticaForm *pratica, qint64 zona, qint64 &vano)
{
    // pratica must point to a live project window, since ButtonOKClick uses it without a test. The
    // results are preset before exec(), so a cancelled dialog gives -1 and sets vano to 0.
    TNuovoVanoForm form(pratica);
    form.fPraticaForm = pratica;
    form.nPadre = zona;
    form.nIdUnico = 0;
    form.nResult = -1;
    form.exec();
    vano = form.nIdUnico;
    return form.nResult;
}
