/*
 * Runs the modal window that shows the surveyed entities as records, lets the user edit and select
 * them, and ends the session on closing. ApriFunzioniMisura checks the input, builds the form and
 * runs it. The first show opens the session and binds its table to the controls through sorgente_;
 * every way out passes through done(), where FormClose hands the pending edits and the save flag
 * to the session. The flags mostrata_ and chiusa_ mark the time between, and selection changes
 * outside it are ignored.
 */
#include "cad/building/ui/rilievo_componenti_form.h"

#include "cad/base/messaggi.h"
#include "cad/building/ui/pannelli_misura.h"
#include "cad/building/ui/selezione_strutture.h"
#include "cad/properties/ui/modale.h"

#include "platform/ui/data_source.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/popup_menu.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace cad {

namespace {

// The height as the measurement windows keep it, typed with "." or ","; 0 when it is no number.
double AltezzaInNumero(const QString &testo)
{
    // For example " 2,70 " gives 2.7, while "1.234,5" turns into "1.234.5", fails to parse and
    // gives 0.
    QString t = testo.trimmed();
    t.replace(u',', u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : 0.0;
}

struct ColonnaRilievo {
    const char *campo, *titolo;
    int larghezza;
};
// The intestazione is null for a page without a description line, which creaPagina tests.
struct PaginaRilievo {
    const char *nome, *didascalia, *intestazione;
    std::vector<ColonnaRilievo> colonne;
};

// The order of the pages is that of the survey types: type nTipo has its page at index nTipo - 1.
// The same field may carry another heading on another page: DIMENSIONE is "L." for the vertical
// structures and "Area" for the horizontal ones.
const std::array<PaginaRilievo, 4> &PagineRilievo()
{
    static const std::vector<ColonnaRilievo> verticali{{"TIPOENTITA", " Tipo Entità", 120}, {"ZONA", " Zona", 120},
                                                       {"VANO", " Vano", 120}, {"DIMENSIONE", "L.", 70}, {"ALTEZZA", "H.", 70}};
    static const std::array<PaginaRilievo, 4> p{{
        {"STRUTTUREV", " Strutture Verticali Rilevate", "Descrizione Struttura: ", verticali},
        {"STRUTTUREH", " Strutture Orizzontali Rilevate", "Descrizione Struttura: ",
         {{"TIPOENTITA", " Tipo Entità", 120}, {"ZONA", " Zona", 120}, {"VANO", " Vano", 120}, {"DIMENSIONE", "Area", 70},
          {"ALTEZZA", "Perimetro", 70}}},
        {"INFISSI", " Infissi Rilevati", "Descrizione Infissi:", verticali},
        {"ELENCO", " Elenco Componenti Rilevati", nullptr,
         {{"TIPOENTITA", " Tipo Entità", 110}, {"DESCRIZIONE", " Struttura", 180}, {"ZONA", " Zona", 110},
          {"VANO", " Vano", 110}, {"DIMENSIONE", "L.", 70}}},
    }};
    return p;
}

TLabelPanelVel *CellaRilievo(QWidget *parent, const QString &testo)
{
    auto *l = new TLabelPanelVel(parent);
    l->setText(testo);
    return l;
}

void SolaLetturaRilievo(ui::DbLineEdit *e)
{
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::ClickFocus);  // Enter and Tab pass it by
    QPalette p = e->palette();
    p.setColor(QPalette::Base, ColoreAlbicocca());
    e->setPalette(p);
}

}  // namespace

// The type is clamped to 1 to 4 so that nTipo - 1 is a valid page index. The session is built from
// the clamped nTipo, so the class must declare nTipo before sessione_, as members are initialised
// in the order of declaration.
TQVNFunzioniForm::TQVNFunzioniForm(ContestoDisegno &ctx, const LuogoMisure &luogo, int tipo, const VoceRilievo &voce,
                                   QWidget *parent)
    : QDialog(parent), nTipo(std::clamp(tipo, 1, 4)), ctx_(ctx), voce_(voce), sessione_(ctx, luogo, nTipo)
{
    setObjectName(QStringLiteral("QVNFunzioniForm"));
    // The source must exist before the pages, because creaPagina binds their grids and lines to
    // it. It has no table until FormShow attaches one.
    sorgente_ = new ui::DataSource(nullptr, this);
    auto *colonna = new QVBoxLayout(this);
    PageControl = new QStackedWidget(this);
    for (int k = 0; k < 4; ++k)
        PageControl->addWidget(creaPagina(k));
    colonna->addWidget(PageControl, 1);

    TitoloDettaglio = CellaRilievo(this, AssegnaTesto(QStringLiteral(" Dettaglio entità")));
    colonna->addWidget(TitoloDettaglio);
    auto *dettaglio = new QGridLayout;
    const auto pulsante = [this](const char *nome, const char *suggerimento) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(nome));
        b->setText(QStringLiteral("»"));
        b->setToolTip(AssegnaTesto(QString::fromUtf8(suggerimento)));
        return b;
    };
    dettaglio->addWidget(CellaRilievo(this, AssegnaTesto(QStringLiteral(" Nome Zona: "))), 0, 0);
    EditZONA = new ui::DbComboBox(this);
    EditZONA->setObjectName(QStringLiteral("EditZONA"));
    EditZONA->setEditable(true);
    dettaglio->addWidget(EditZONA, 0, 1);
    SpeedBtnNOMEZONA = pulsante("SpeedBtnNOMEZONA", "Applica a tutti i record questo Nome Zona");
    dettaglio->addWidget(SpeedBtnNOMEZONA, 0, 2);
    dettaglio->addWidget(CellaRilievo(this, AssegnaTesto(QStringLiteral(" Nome Vano: "))), 1, 0);
    EditVANO = new ui::DbComboBox(this);
    EditVANO->setObjectName(QStringLiteral("EditVANO"));
    EditVANO->setEditable(true);
    dettaglio->addWidget(EditVANO, 1, 1);
    SpeedBtnNOMEVANO = pulsante("SpeedBtnNOMEVANO", "Applica a tutti i record questo Nome Vano");
    dettaglio->addWidget(SpeedBtnNOMEVANO, 1, 2);
    EtichettaAltezza = CellaRilievo(this, AssegnaTesto(QStringLiteral(" Altezza: ")));
    dettaglio->addWidget(EtichettaAltezza, 2, 0);
    EditALTEZZA = new ui::DbLineEdit(this);
    EditALTEZZA->setObjectName(QStringLiteral("EditALTEZZA"));
    dettaglio->addWidget(EditALTEZZA, 2, 1);
    SpeedBtnALTEZZA = pulsante("SpeedBtnALTEZZA", "Applica a tutti i record questa Altezza");
    dettaglio->addWidget(SpeedBtnALTEZZA, 2, 2);
    dettaglio->addWidget(CellaRilievo(this, AssegnaTesto(QStringLiteral(" Gestore: "))), 3, 0);
    EditGESTORE = new ui::DbLineEdit(this);
    EditGESTORE->setObjectName(QStringLiteral("EditGESTORE"));
    SolaLetturaRilievo(EditGESTORE);
    dettaglio->addWidget(EditGESTORE, 3, 1);
    dettaglio->setColumnStretch(1, 1);
    colonna->addLayout(dettaglio);
    // The filter sits on the combo boxes themselves; eventFilter then finds the line inside them.
    for (QWidget *w : std::initializer_list<QWidget *>{EditZONA, EditVANO, EditALTEZZA, EditGESTORE})
        w->installEventFilter(this);

    cxCheckBox1 = new QCheckBox(AssegnaTesto(QStringLiteral("Seleziona nel disegno l'entita corrente")), this);
    colonna->addWidget(cxCheckBox1);
    auto *basso = new QHBoxLayout;
    btnSalva = new QPushButton(AssegnaTesto(QStringLiteral("&Salva")), this);
    btnAnnulla = new QPushButton(AssegnaTesto(QStringLiteral("&Annulla")), this);
    // Buttons in a QDialog are auto-default. Without these two lines, Enter in a field could press
    // one of them and close the window.
    btnSalva->setAutoDefault(false);
    btnAnnulla->setAutoDefault(false);
    basso->addStretch(1);
    basso->addWidget(btnSalva);
    basso->addWidget(btnAnnulla);
    colonna->addLayout(basso);

    connect(btnSalva, &QPushButton::clicked, this, &TQVNFunzioniForm::btnSalvaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TQVNFunzioniForm::btnAnnullaClick);
    connect(SpeedBtnNOMEZONA, &QToolButton::clicked, this, &TQVNFunzioniForm::SpeedBtnNOMEZONAClick);
    connect(SpeedBtnNOMEVANO, &QToolButton::clicked, this, &TQVNFunzioniForm::SpeedBtnNOMEVANOClick);
    connect(SpeedBtnALTEZZA, &QToolButton::clicked, this, &TQVNFunzioniForm::SpeedBtnALTEZZAClick);
    connect(cxCheckBox1, &QCheckBox::clicked, this, &TQVNFunzioniForm::cxCheckBox1Click);
    // The zone and room names post as soon as they are chosen.
    for (ui::DbComboBox *c : {EditZONA, EditVANO})
        connect(c, &QComboBox::activated, this, [this, c] {
            c->commit();
            // The commit may leave the table out of edit mode, and then there is nothing to post.
            if (sessione_.Tabella().editing())
                sessione_.Tabella().post();
        });
    resize(720, 520);
}

TQVNFunzioniForm::~TQVNFunzioniForm()
{
    // After a normal closing FormClose returns at once. It does its work here only for a form that
    // was shown but destroyed without done(), and a database error must not leave a destructor, as
    // that would end the program.
    try {
        FormClose();
    } catch (const db::Error &) {
        // Closed without its window: nothing is left to report the failure to.
    }
}

QWidget *TQVNFunzioniForm::creaPagina(int indice)
{
    const PaginaRilievo &p = PagineRilievo()[std::size_t(indice)];
    auto *pagina = new QWidget(this);
    pagina->setObjectName(QLatin1String(p.nome));
    auto *v = new QVBoxLayout(pagina);
    v->setContentsMargins(0, 0, 0, 0);
    Didascalie[std::size_t(indice)] = CellaRilievo(pagina, AssegnaTesto(QString::fromUtf8(p.didascalia)));
    v->addWidget(Didascalie[std::size_t(indice)]);
    if (p.intestazione) {
        auto *riga = new QHBoxLayout;
        riga->addWidget(CellaRilievo(pagina, AssegnaTesto(QString::fromUtf8(p.intestazione))));
        auto *descrizione = new ui::DbLineEdit(pagina);
        descrizione->setObjectName(QLatin1String(p.nome) + QStringLiteral("DESCRIZIONE"));
        descrizione->bind(sorgente_, QStringLiteral("DESCRIZIONE"));
        SolaLetturaRilievo(descrizione);
        riga->addWidget(descrizione, 1);
        v->addLayout(riga);
    }
    auto *g = new ui::DbGrid(pagina);
    g->setObjectName(QLatin1String(p.nome) + QStringLiteral("Griglia"));
    for (const ColonnaRilievo &c : p.colonne) {
        ui::Column col;
        col.field = QLatin1String(c.campo);
        col.caption = AssegnaTesto(QString::fromUtf8(c.titolo));
        col.width = c.larghezza;
        // The grid is for reading and selecting only; values are changed in the detail fields
        // below it.
        col.editable = false;
        g->addColumn(col);
    }
    g->setMultiSelect(true);
    g->setSource(sorgente_);
    g->setEmptyText(AssegnaTesto(QStringLiteral("Nessuna entità rilevata")));
    connect(g->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { cxGridDBTableView1SelectionChanged(); });
    Griglie[std::size_t(indice)] = g;
    v->addWidget(g, 1);
    // Index 3 is the list of all components, the one page with the menu to select all rows or
    // delete the chosen ones.
    if (indice == 3) {
        MenuElenco = new ui::PopupMenu(this);
        MenuElenco->addItem(AssegnaTesto(QStringLiteral("Seleziona Tutti")), [this] { btnSelezionaTuttiClick(); });
        MenuElenco->addItem(AssegnaTesto(QStringLiteral("Elimina")), [this] { btnEliminaClick(); },
                            QKeySequence(Qt::CTRL | Qt::Key_Delete));
        MenuElenco->attachTo(g);
    }
    return pagina;
}

void TQVNFunzioniForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A show event comes again whenever the window is hidden and shown, but the session may be
    // opened only once. The flag is set before FormShow, so a failed opening is reported and not
    // tried again, and FormClose still runs later.
    if (!mostrata_) {
        mostrata_ = true;
        try {
            FormShow();
        } catch (const db::Error &e) {
            MostraErrore(e.message());
        }
    }
}

void TQVNFunzioniForm::FormShow()
{
    lPremutoSalva = false;
    PageControl->setCurrentIndex(nTipo - 1);
    // The session opens first, since the field definitions, the bindings and the name lists below
    // all come from its table.
    sessione_.Apri(voce_, AltezzaInNumero(UltimaAltezzaMisure()));
    db::Table &t = sessione_.Tabella();
    // BCD fields get their text from TestoCampoReale, with the field's size as the number of
    // decimals. That size is copied into the handler, which outlives this loop. The handlers are
    // set before the table is attached, so the controls have them from the first text they show.
    for (const db::FieldDef &f : t.fieldDefs())
        if (f.type == db::FieldType::BCD) {
            const int decimali = f.size;
            t.setOnGetText(f.name, [decimali](db::Field campo, bool mostra) {
                return TestoCampoReale(campo.asDouble(), decimali, mostra);
            });
        }
    sorgente_->setTable(&t);
    EditZONA->bind(sorgente_, QStringLiteral("ZONA"));
    EditVANO->bind(sorgente_, QStringLiteral("VANO"));
    EditALTEZZA->bind(sorgente_, QStringLiteral("ALTEZZA"));
    EditGESTORE->bind(sorgente_, QStringLiteral("GESTORE"));
    EditZONA->setTextItems(sessione_.NomiDistinti(QStringLiteral("ZONA")));
    EditVANO->setTextItems(sessione_.NomiDistinti(QStringLiteral("VANO")));
    t.first();
    setWindowTitle(AssegnaTesto(QString::fromUtf8(PagineRilievo()[std::size_t(nTipo - 1)].didascalia)).trimmed());
    // The horizontal structures have no height to edit, as their page shows the ALTEZZA field as
    // the perimeter. The zone and room fields stay, but without their buttons for applying a name
    // to other records.
    if (nTipo == tipo_rilievo::StruttureOrizzontali)
        for (QWidget *w : std::initializer_list<QWidget *>{EtichettaAltezza, EditALTEZZA, SpeedBtnNOMEZONA, SpeedBtnNOMEVANO,
                                                           SpeedBtnALTEZZA})
            w->hide();
    // With btnSalva hidden the list can only end with lPremutoSalva false, also by its "Ok", which
    // is btnAnnulla under another caption.
    if (nTipo == tipo_rilievo::Elenco) {
        btnSalva->hide();
        btnAnnulla->setText(AssegnaTesto(QStringLiteral("&Ok")));
    } else if (Rigenera) {
        Rigenera();  // the entities surveyed are no longer selected
    }
}

void TQVNFunzioniForm::FormClose()
{
    // Both done() and the destructor call this, and only the first call after a showing does the
    // work. A form never shown has opened no session.
    if (chiusa_ || !mostrata_)
        return;
    chiusa_ = true;
    // The table can be inactive when opening the session failed.
    if (!sessione_.Tabella().active())
        return;
    // The field still being typed in is committed first; otherwise its last value would be missing
    // when the session closes.
    sorgente_->commitControls();
    double altezza = AltezzaInNumero(UltimaAltezzaMisure());
    const bool cambiato = sessione_.Chiudi(lPremutoSalva, altezza, GestoreArea);
    // Chiudi may change the height passed to it. The remembered text is replaced only when the
    // number differs: "2,70" stays as typed while the height is still 2.7, and a new height of
    // 3.05 is stored as "3.05".
    if (altezza != AltezzaInNumero(UltimaAltezzaMisure()))
        UltimaAltezzaMisure() = QString::number(altezza);
    if (cambiato && Rigenera)
        Rigenera();
}

// QDialog sends Esc and the title bar's close button here as well, so the session is ended on each
// of these ways. An error is shown, but the window closes all the same.
void TQVNFunzioniForm::done(int risultato)
{
    try {
        FormClose();
    } catch (const db::Error &e) {
        MostraErrore(e.message());
    }
    QDialog::done(risultato);
}

void TQVNFunzioniForm::btnSalvaClick()
{
    // The flag must be set before done(), because FormClose reads it in there. A window closed
    // without this button keeps the false set by FormShow.
    lPremutoSalva = true;
    done(kModaleOk);
}

void TQVNFunzioniForm::btnAnnullaClick()
{
    lPremutoSalva = false;
    done(kModaleAnnulla);
}

bool TQVNFunzioniForm::eventFilter(QObject *oggetto, QEvent *evento)
{
    // For a combo box the key is handled on its inner line, which is null when the box is not
    // editable. The last argument is true for the height field alone. A key that
    // GestisciTastoCampo has dealt with is swallowed, so neither the field nor the dialog sees it.
    if (evento->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent *>(evento)->key();
        QLineEdit *campo = qobject_cast<QLineEdit *>(oggetto);
        if (auto *c = qobject_cast<QComboBox *>(oggetto))
            campo = c->lineEdit();
        if (campo && GestisciTastoCampo(campo, tasto, oggetto == EditALTEZZA))
            return true;
    }
    return QDialog::eventFilter(oggetto, evento);
}

std::vector<int> TQVNFunzioniForm::righeScelte() const
{
    const QList<int> r = GrigliaCorrente()->selectedRows();
    return {r.begin(), r.end()};
}

void TQVNFunzioniForm::applica(const QString &campo)
{
    // The value just typed must be in the record before the session applies the field to the
    // chosen rows.
    sorgente_->commitControls();
    sessione_.ApplicaCampo(campo, righeScelte());
}

void TQVNFunzioniForm::SpeedBtnNOMEZONAClick() { applica(QStringLiteral("ZONA")); }
void TQVNFunzioniForm::SpeedBtnNOMEVANOClick() { applica(QStringLiteral("VANO")); }
void TQVNFunzioniForm::SpeedBtnALTEZZAClick() { applica(QStringLiteral("ALTEZZA")); }

void TQVNFunzioniForm::selezionaNelDisegno()
{
    const std::vector<int> righe = righeScelte();
    // Nothing is done unless the box is ticked, at least one row is chosen and the table is open,
    // so the selection in the drawing stays as it was in the other cases.
    if (!cxCheckBox1->isChecked() || righe.empty() || !sessione_.Tabella().active())
        return;
    const QStringList scartati = sessione_.SelezionaNelDisegno(righe);
    // The redraw comes before the message, so the drawing already shows the new selection when the
    // discarded handles are listed.
    if (Rigenera)
        Rigenera();
    if (!scartati.isEmpty())
        MostraInformazione(SessioneRilievo::MessaggioGestoriNonValidi(scartati));
}

void TQVNFunzioniForm::cxGridDBTableView1SelectionChanged()
{
    // The grids are connected in the constructor, so the signal could arrive before the session is
    // open or while it is being closed.
    if (!mostrata_ || chiusa_)
        return;
    selezionaNelDisegno();
    const int quante = int(righeScelte().size());
    // The hints come in the order zone, height, room, which is not the order of the buttons on the
    // form.
    const QStringList s = SuggerimentiApplica(quante);
    SpeedBtnNOMEZONA->setToolTip(s.at(0));
    SpeedBtnALTEZZA->setToolTip(s.at(1));
    SpeedBtnNOMEVANO->setToolTip(s.at(2));
    // The other pages hold one kind of entity, so their detail part was settled in FormShow and
    // does not depend on the row.
    if (nTipo != tipo_rilievo::Elenco)
        return;
    db::Table &t = sessione_.Tabella();
    // No chosen row counts like one, and the current record then decides. A record with TIPOLOGIA
    // 2 hides the height fields; with two or more rows chosen they are shown again, whatever the
    // records are, and the title names no entity.
    const bool una = quante < 2;
    const bool orizzontale = una && !t.isEmpty() && t.field(QStringLiteral("TIPOLOGIA")).asInteger() == 2;
    for (QWidget *w : std::initializer_list<QWidget *>{EtichettaAltezza, EditALTEZZA, SpeedBtnALTEZZA})
        w->setVisible(!orizzontale);
    TitoloDettaglio->setText(una && !t.isEmpty()
                                 ? AssegnaTesto(QStringLiteral(" Dettaglio entità: ")) + t.field(QStringLiteral("DESCRIZIONE")).asString()
                                 : AssegnaTesto(QStringLiteral(" Dettaglio entità ")));
}

void TQVNFunzioniForm::cxCheckBox1Click()
{
    selezionaNelDisegno();
}

void TQVNFunzioniForm::btnEliminaClick()
{
    // The rows are taken before the question, so exactly those counted in it are deleted.
    const std::vector<int> righe = righeScelte();
    if (righe.empty())
        return;
    if (!ConfermaOkAnnulla(DomandaEliminaRighe(int(righe.size()))))
        return;
    sessione_.EliminaRighe(righe);
    // The row numbers of the old selection no longer stand for the same records after the
    // deletion.
    GrigliaCorrente()->clearSelection();
}

void TQVNFunzioniForm::btnSelezionaTuttiClick()
{
    // This raises the grid's selection signal, so with the box ticked all the rows are also
    // selected in the drawing.
    GrigliaCorrente()->selectAll();
}

bool ApriFunzioniMisura(ContestoDisegno &ctx, const QString &percorsoDisegno, int tipo, const VoceRilievo &voce,
                        const std::function<void()> &rigenera, std::int64_t gestoreArea, QWidget *parent)
{
    // The place of the measurements is derived from the drawing's path; a drawing that yields none
    // is turned away before a form is built.
    const auto luogo = LuogoMisureDisegno(percorsoDisegno);
    if (!luogo) {
        MostraInformazione(AssegnaTesto(MessaggioDisegnoSenzaNome()));
        return false;
    }
    // The first three types survey what is selected in the drawing, so at least one entity with a
    // header and a positive Selezionato is required. The list needs no selection.
    if (tipo >= tipo_rilievo::StruttureVerticali && tipo <= tipo_rilievo::Infissi) {
        const bool qualcosa = std::any_of(ctx.ListaEntita.begin(), ctx.ListaEntita.end(),
                                          [](const auto &r) { return r->testata() && r->Selezionato > 0; });
        if (!qualcosa) {
            MostraInformazione(AssegnaTesto(QStringLiteral("Nessuna entità selezionata")));
            return false;
        }
    }
    TQVNFunzioniForm finestra(ctx, *luogo, tipo, voce, parent);
    // Both must be set before the window runs, as FormShow and FormClose use them.
    finestra.Rigenera = rigenera;
    finestra.GestoreArea = gestoreArea;
    EseguiModale(finestra);
    // The answer is the save flag, not the dialog's result code, so closing the window by any
    // other way than btnSalva gives false.
    return finestra.lPremutoSalva;
}

}  // namespace cad
