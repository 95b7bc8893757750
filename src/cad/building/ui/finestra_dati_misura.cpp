/*
 * Builds, feeds and closes the windows that turn an outline of the drawing into a measurement row.
 * One base class serves the five kinds; the kind decides which controls exist and which formulas
 * apply. Prepara must come first, since it alone sets the table location and clears the row key;
 * MyShow then adds side lengths and handles for wall faces and walls. Riga is the single place
 * where controls become a row, used for the live values, for "Edita..." and for "&Salva".
 * Risultato stays -1 while the window is undecided, and the closing handlers rely on it to cancel
 * once at most.
 */
#include "cad/building/ui/finestra_dati_misura.h"

#include "cad/base/messaggi.h"
#include "cad/base/numeri.h"
#include "cad/building/comandi_misura.h"
#include "cad/building/ui/dimensioni_fori_form.h"
#include "cad/building/ui/pannelli_misura.h"
#include "common/number_text.h"
#include "platform/db/error.h"
#include "platform/db/table.h"

#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace cad {

namespace {

// Enter to the next control, Ctrl+Enter to the previous one.
class FiltroInvioMisura : public QObject {
public:
    // The window is also the QObject parent, so the filter dies with it and finestra_ stays valid
    // as long as the filter exists.
    explicit FiltroInvioMisura(QWidget *finestra) : QObject(finestra), finestra_(finestra) {}
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return QObject::eventFilter(o, e);
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter)
            return QObject::eventFilter(o, e);
        auto *w = qobject_cast<QWidget *>(o);
        if (!w)
            return false;
        // The widget that owns the focus chain: an editor inside a combo box or spin box moves as it.
        QWidget *editore = w;
        // Starting from an inner line edit, the chain would first lead back into the same combo or
        // spin box; climbing to the outer control makes one Enter leave it.
        while (editore->parentWidget() && editore->parentWidget() != finestra_ &&
               (qobject_cast<QComboBox *>(editore->parentWidget()) || qobject_cast<QAbstractSpinBox *>(editore->parentWidget())))
            editore = editore->parentWidget();
        // Only Control reverses the direction; other modifiers still move forward.
        QWidget *prossimo = (k->modifiers() & Qt::ControlModifier) ? editore->previousInFocusChain() : editore->nextInFocusChain();
        // Skip what cannot take the focus (the line edit inside a combo box, labels).
        for (int giri = 0; prossimo && giri < 64; ++giri) {
            // Visibility is asked relative to the window, so a control hidden by the kind is
            // skipped. TabFocus is required to pass over labels and plain containers, which are
            // part of the chain too.
            if (prossimo->isVisibleTo(finestra_) && prossimo->isEnabled() && (prossimo->focusPolicy() & Qt::TabFocus) &&
                prossimo != editore && !qobject_cast<QComboBox *>(prossimo->parentWidget()) &&
                !qobject_cast<QAbstractSpinBox *>(prossimo->parentWidget()))
                break;
            // The focus chain is a ring: without the limit of 64 steps, a window with no suitable
            // control would loop here forever.
            prossimo = (k->modifiers() & Qt::ControlModifier) ? prossimo->previousInFocusChain() : prossimo->nextInFocusChain();
        }
        if (prossimo)
            prossimo->setFocus(k->modifiers() & Qt::ControlModifier ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        // The key is consumed even when the focus does not move. If it went on, QDialog would
        // treat Enter as a click on its default button, and could save or cancel the measure in
        // the middle of typing.
        return true;
    }

private:
    QWidget *finestra_;
};

// What differs between the kinds in captions and controls. The pointers refer to string literals,
// so the structure can be copied and returned freely.
struct FormaFinestraDati {
    const char *oggetto;
    const char *titolo;
    const char *nome;
    // Read only when the lists are filled: when false, the name box is still editable but offers
    // no names.
    bool nomeElenco;  // the name picked among those of the kind, or typed
    bool altezza, spessore, metodo;
};

// Rooms are the default case, so an unknown state also gets the room layout; CreaFinestraDati is
// what refuses such states.
FormaFinestraDati FormaDati(int stato)
{
    switch (stato) {
    case stato_misura::Strutture: return {"FinInsDatiStrutt", "Computo: Struttura", " Nome Struttura: ", true, true, false, true};
    case stato_misura::Prospetti: return {"FinInsDatiProsp", "Computo: Prospetto", " Nome Prospetto: ", true, false, false, true};
    case stato_misura::Pareti: return {"FinInsDatiParete", "Computo: Parete", " Nome: ", false, true, false, false};
    case stato_misura::Muri: return {"FinInsDatiMuro", "Computo: Muro", " Nome: ", false, true, true, false};
    default: return {"FinInsDatiVano", "Computo: Vano", " Nome Vano: ", true, true, false, true};
    }
}

QString NumeroDatiMisura(double v)
{
    return FormattaNumeroPunto(v, 3);
}

}  // namespace

// Has to run after the controls are created, because findChildren sees only those that exist at
// that moment. The search is recursive, so it reaches the spin box and the radio buttons inside
// their containers. Push buttons are left out and keep their own reaction to Enter.
void InvioComeTab(QWidget &finestra)
{
    auto *filtro = new FiltroInvioMisura(&finestra);
    for (QWidget *w : finestra.findChildren<QWidget *>())
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractSpinBox *>(w) ||
            qobject_cast<QRadioButton *>(w) || qobject_cast<QPlainTextEdit *>(w))
            w->installEventFilter(filtro);
}

// Only a reference to the drawing context is kept, so the context must outlive the window; the
// folders are copied. With CustomizeWindowHint and no close button hint, the title bar asks for no
// close button, leaving the two buttons and Esc as the usual ways out.
TFinInsDatiMisura::TFinInsDatiMisura(int stato, ContestoDisegno &ctx, const CartelleCAD &cartelle, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      stato_(stato), ctx_(ctx), cartelle_(cartelle)
{
    const FormaFinestraDati forma = FormaDati(stato);
    setObjectName(QString::fromLatin1(forma.oggetto));
    setWindowTitle(AssegnaTesto(QString::fromUtf8(forma.titolo)));
    setModal(false);
    auto *g = new QGridLayout;
    int riga = 0;
    // Each call takes the next grid row, so the order of the calls is the order on screen.
    const auto etichetta = [&](const char *testo, QWidget *editore) {
        auto *l = new TLabelPanelVel(this);
        l->setText(AssegnaTesto(QString::fromUtf8(testo)));
        l->setMinimumWidth(130);
        g->addWidget(l, riga, 0);
        g->addWidget(editore, riga, 1);
        ++riga;
    };
    // Takes the member pointer by reference and creates the label on demand. Values that a kind
    // does not show keep a null pointer, which aggiorna tests before writing.
    const auto valore = [this](QLabel *&l) {
        l = new QLabel(this);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return l;
    };
    CBNome = new QComboBox(this);
    CBNome->setObjectName(QStringLiteral("CBNome"));
    CBNome->setEditable(true);
    CBNome->setInsertPolicy(QComboBox::NoInsert);
    EditGRUPPO = new QComboBox(this);
    EditGRUPPO->setObjectName(QStringLiteral("EditGRUPPO"));
    EditGRUPPO->setEditable(true);
    EditGRUPPO->setInsertPolicy(QComboBox::InsertAlphabetically);
    EAltezza = new QLineEdit(this);
    EAltezza->setObjectName(QStringLiteral("EAltezza"));
    ESpessore = new QLineEdit(this);
    ESpessore->setObjectName(QStringLiteral("ESpessore"));
    ENumFori = new QSpinBox(this);
    ENumFori->setObjectName(QStringLiteral("ENumFori"));
    ENumFori->setRange(0, 999);
    BEdita = new QPushButton(AssegnaTesto(QStringLiteral("Edita...")), this);
    etichetta(forma.nome, CBNome);
    etichetta(" Gruppo:", EditGRUPPO);
    if (forma.altezza)
        etichetta(stato == stato_misura::Strutture ? " Altezza/Spessore: " : " Altezza: ", EAltezza);
    else
        EAltezza->hide();
    if (forma.spessore)
        etichetta(" Spessore: ", ESpessore);
    else
        ESpessore->hide();
    auto *fori = new QWidget(this);
    auto *hf = new QHBoxLayout(fori);
    hf->setContentsMargins(0, 0, 0, 0);
    hf->addWidget(ENumFori, 1);
    hf->addWidget(BEdita);
    etichetta(" Numero Fori: ", fori);
    const bool area = stato != stato_misura::Pareti && stato != stato_misura::Muri;
    if (area) {
        etichetta(" Superficie Netta: ", valore(LSuperficie));
        etichetta(" Perimetro: ", valore(LPerimetro));
    } else {
        // For walls the same label shows the developed length, which Riga stores in Perimetro.
        etichetta(" Sviluppo: ", valore(LPerimetro));
        LSuperficie = nullptr;
    }
    if (stato == stato_misura::Vani || stato == stato_misura::Pareti)
        etichetta(stato == stato_misura::Vani ? " Superficie pareti: " : " Superficie: ", valore(LSuperficiePareti));
    if (stato == stato_misura::Strutture || stato == stato_misura::Muri)
        etichetta(" Volume: ", valore(LVolume));

    RBRettangoli = new QRadioButton(AssegnaTesto(QStringLiteral("Rettangoli")), this);
    RBTriangoli = new QRadioButton(AssegnaTesto(QStringLiteral("Triangoli")), this);
    RBErone = new QRadioButton(AssegnaTesto(QStringLiteral("Erone")), this);
    auto *gruppoMetodo = new QButtonGroup(this);
    auto *metodi = new QWidget(this);
    auto *hm = new QHBoxLayout(metodi);
    hm->setContentsMargins(0, 0, 0, 0);
    for (QRadioButton *rb : {RBRettangoli, RBTriangoli, RBErone}) {
        gruppoMetodo->addButton(rb);
        hm->addWidget(rb);
    }
    // Checked before the signals are connected, so it does not start a calculation while Memo1 is
    // still null.
    RBTriangoli->setChecked(true);
    if (forma.metodo)
        etichetta(" Calcolo: ", metodi);
    else
        metodi->hide();

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setFixedHeight(64);

    BSalva = new QPushButton(AssegnaTesto(QStringLiteral("&Salva")), this);
    BAnnulla = new QPushButton(AssegnaTesto(QStringLiteral("&Annulla")), this);
    connect(BSalva, &QPushButton::clicked, this, [this] { SalvaClick(); });
    connect(BAnnulla, &QPushButton::clicked, this, [this] { AnnullaClick(); });
    connect(BEdita, &QPushButton::clicked, this, [this] { EditaClick(); });
    // The values follow every change, once every control is there.
    for (QLineEdit *e : {EAltezza, ESpessore})
        connect(e, &QLineEdit::textChanged, this, [this] { aggiorna(); });
    for (QRadioButton *rb : {RBRettangoli, RBTriangoli, RBErone})
        connect(rb, &QRadioButton::toggled, this, [this] { aggiorna(); });

    auto *v = new QVBoxLayout(this);
    v->addLayout(g);
    v->addWidget(Memo1);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(BSalva);
    pulsanti->addWidget(BAnnulla);
    v->addLayout(pulsanti);
    InvioComeTab(*this);
    // The signals are connected by now, so a non-empty remembered height already runs aggiorna;
    // this is why it comes after all the controls.
    EAltezza->setText(UltimaAltezzaMisure());
    resize(380, sizeHint().height());
}

bool TFinInsDatiMisura::area() const
{
    return stato_ != stato_misura::Pareti && stato_ != stato_misura::Muri;
}

MetodoFormula TFinInsDatiMisura::metodo() const
{
    if (RBRettangoli->isChecked())
        return MetodoFormula::Rettangoli;
    if (RBErone->isChecked())
        return MetodoFormula::Erone;
    // Triangles are also the answer when no button is checked, so a method always results.
    return MetodoFormula::Triangoli;
}

// Called by Prepara after luogo_ is set, since the table to read depends on it. Clearing first
// prevents entries of a previous measure from piling up.
void TFinInsDatiMisura::riempiElenchi()
{
    // The names of the measures of the kind and every group met, to pick from.
    CBNome->clear();
    EditGRUPPO->clear();
    try {
        const db::DatabasePtr d = DatabaseMisure(luogo_);
        if (!d->tableExists(luogo_.TabellaMisure()))
            return;
        db::Table t(d, luogo_.TabellaMisure());
        t.open();
        QStringList nomi, gruppi;
        for (t.first(); !t.eof(); t.next()) {
            const QString g = t.field(QStringLiteral("GRUPPO")).asString();
            // Groups come from rows of every kind and ignore case: "Piano 1" and "PIANO 1" give
            // one entry, spelled as first met. Names, below, must match the kind and are compared
            // with case.
            if (!g.isEmpty() && !gruppi.contains(g, Qt::CaseInsensitive))
                gruppi << g;
            const QString n = t.field(QStringLiteral("DESCRIZIONE")).asString();
            if (t.field(QStringLiteral("TIPOLOGIA")).asString() == Tipologia() && !n.isEmpty() && !nomi.contains(n))
                nomi << n;
        }
        gruppi.sort(Qt::CaseInsensitive);
        EditGRUPPO->addItems(gruppi);
        if (FormaDati(stato_).nomeElenco)
            CBNome->addItems(nomi);
    } catch (const db::Error &) {
        // No lists to offer: the names are typed.
    }
    // Adding items to an empty combo box selects the first one. Without this reset, a new measure
    // would silently take the first existing name and group.
    CBNome->setCurrentText(QString());
    EditGRUPPO->setCurrentText(QString());
}

// Starts a new measure. The key goes back to 0 so that saving does not rewrite the row of the
// previous one, and the old outline is dropped, because a leftover curva_ would take precedence
// over the corners in Riga.
void TFinInsDatiMisura::Prepara(int tag, const LuogoMisure &luogo)
{
    Tag = tag;
    luogo_ = luogo;
    chiave_ = 0;
    identita_ = 0;
    angoli_.clear();
    curva_.reset();
    if (tag == 2) {
        curva_ = SuperficieCurvaSelezionata(ctx_);
        // Takes the first selected entity in list order that passes testata(); its handle
        // identifies the measure in the row.
        for (const auto &r : ctx_.ListaEntita)
            if (r->testata() && r->Selezionato > 0) {
                identita_ = r->Gestore;
                break;
            }
    } else {
        angoli_ = AngoliUltimaArea(ctx_);
        // Searches backwards, so the newest qualifying entity at the end of the list is the one
        // linked to the row. If none is found, the identity stays 0.
        for (int i = int(ctx_.ListaEntita.size()) - 1; i >= 0; --i)
            if (ctx_.ListaEntita[std::size_t(i)]->testata()) {
                identita_ = ctx_.ListaEntita[std::size_t(i)]->Gestore;
                break;
            }
    }
    // A rectangle is written as one product.
    (ContornoRettangolare(angoli_) ? RBRettangoli : RBTriangoli)->setChecked(true);
    riempiElenchi();
    Risultato = -1;
    aggiorna();
}

// Leaves the table location, the row key and Tag as Prepara set them, and replaces the identity
// with the first handle: "12§15" gives 12. An empty or non-numeric first part gives 0.
void TFinInsDatiMisura::MyShow(const QString &Lunghezze, const QString &Gestori, bool AbilitaFori)
{
    lunghezze_ = Lunghezze;
    gestori_ = Gestori;
    identita_ = Gestori.section(QStringLiteral("§"), 0, 0).toLongLong();
    ENumFori->setEnabled(AbilitaFori);
    BEdita->setEnabled(AbilitaFori);
    Risultato = -1;
    aggiorna();
}

// Nothing is written here, so it can run at every keystroke; aggiorna passes false to avoid a
// message while a number is half typed.
std::optional<RigaMisura> TFinInsDatiMisura::Riga(bool avvisa)
{
    const auto numero = [&](QLineEdit *e, const char *messaggio) -> std::optional<double> {
        // An empty field counts as 0, not as an error. isHidden is used because isVisible is false
        // for every control until the window is shown, and the values are already computed before
        // that.
        if (e->isHidden() || e->text().trimmed().isEmpty())
            return 0.0;
        if (const auto v = ConvertiReale(e->text()))
            return *v;
        if (avvisa) {
            MostraInformazione(AssegnaTesto(QString::fromUtf8(messaggio)));
            e->selectAll();
            e->setFocus();
        }
        return std::nullopt;
    };
    const auto altezza = numero(EAltezza, "Il valore dell'altezza non è un numero!");
    if (!altezza)
        return std::nullopt;
    const auto spessore = numero(ESpessore, "Il valore dello spessore non è un numero!");
    if (!spessore)
        return std::nullopt;
    RigaMisura r;
    r.Tipologia = Tipologia();
    r.Gruppo = EditGRUPPO->currentText().trimmed();
    r.Descrizione = CBNome->currentText().trimmed();
    r.NumFori = ENumFori->value();
    r.Identita = identita_;
    r.Altezza = *altezza;
    if (area()) {
        // A picked curve wins over the corners, and the chosen method then has no effect.
        const SuperficieMisura s = curva_ ? *curva_ : SuperficieContorno(angoli_, metodo());
        r.SupNetta = s.Area;
        r.Perimetro = s.Perimetro;
        r.Formula = s.Formula;
        r.Metodo = s.Metodo;
        // Room example: perimeter 14, area 12 and height 2.7 give 37.8 of walls and a volume of
        // 32.4. Elevations have no height field, so both values stay at their defaults.
        if (stato_ == stato_misura::Vani)
            r.SupPareti = s.Perimetro * r.Altezza;
        if (stato_ == stato_misura::Vani || stato_ == stato_misura::Strutture)
            r.Volume = s.Area * r.Altezza;
        return r;
    }
    // Wall faces and walls: the developed length of the sides.
    const std::optional<double> sviluppo = SommaLunghezze(lunghezze_);
    r.Perimetro = sviluppo.value_or(0);
    QStringList lati;
    // Both separators are made equal before splitting, so the sides of all polylines end in one
    // sum: "4 + 3; 5" becomes the three terms 4, 3 and 5.
    for (const QString &l : QString(lunghezze_).replace(QStringLiteral("; "), QStringLiteral(" + ")).split(QStringLiteral(" + "), Qt::SkipEmptyParts))
        lati << NumeroDatiMisura(StringaAReale(l));
    QString formula = QStringLiteral("(%1) x %2").arg(lati.join(QStringLiteral(" + ")), NumeroDatiMisura(r.Altezza));
    // With a length of 12 and a height of 3, a wall face gets a surface of 36; a wall 0.3 thick
    // gets a volume of 10.8 instead, and its formula a third factor.
    if (stato_ == stato_misura::Pareti) {
        r.SupPareti = r.Perimetro * r.Altezza;
    } else {
        r.Spessore = *spessore;
        r.Volume = r.Perimetro * r.Altezza * r.Spessore;
        formula += QStringLiteral(" x ") + NumeroDatiMisura(r.Spessore);
    }
    r.Formula = formula;
    return r;
}

void TFinInsDatiMisura::aggiorna()
{
    const std::optional<RigaMisura> r = Riga(false);
    const auto scrivi = [](QLabel *l, const QString &testo) {
        if (l)
            l->setText(testo);
    };
    if (!r) {
        // Only the values that depend on typed numbers are dashed; net surface and perimeter come
        // from the outline and remain valid.
        for (QLabel *l : {LSuperficiePareti, LVolume})
            scrivi(l, QStringLiteral("-"));
        return;
    }
    scrivi(LSuperficie, NumeroDatiMisura(r->SupNetta));
    scrivi(LPerimetro, NumeroDatiMisura(r->Perimetro));
    scrivi(LSuperficiePareti, NumeroDatiMisura(r->SupPareti));
    scrivi(LVolume, NumeroDatiMisura(r->Volume));
    Memo1->setPlainText(r->Formula);
}

void TFinInsDatiMisura::EditaClick()
{
    const std::optional<RigaMisura> r = Riga();
    if (!r)
        return;
    try {
        // The openings belong to a row: it is written now and rewritten by "&Salva"; a cancel of
        // the measure takes both back.
        chiave_ = RegistraMisura(luogo_, *r, chiave_);
        TFinDimensioni dimensioni(cartelle_, this);
        dimensioni.Mostra(TitoloForiTipologia(r->Tipologia), r->NumFori, chiave_, luogo_);
    } catch (const db::Error &e) {
        MostraErrore(e.message());
    }
}

void TFinInsDatiMisura::SalvaClick()
{
    const std::optional<RigaMisura> r = Riga();
    if (!r)
        return;
    try {
        chiave_ = RegistraMisura(luogo_, *r, chiave_);
    } catch (const db::Error &e) {
        MostraErrore(e.message());
        // On a database error the window stays open with Risultato still -1, so the user can try
        // again or cancel.
        return;
    }
    // Set before chiudi, so the regeneration callback already finds the outcome and a later close
    // event does not cancel a saved measure.
    Risultato = 1;
    ctx_.DisegnoModificato = true;
    chiudi();
}

void TFinInsDatiMisura::AnnullaClick()
{
    // Only an outline with tag 0 is removed; with tag 2 the entity was picked from the drawing and
    // must stay. Tag has to be read here, because chiudi resets it.
    if (Tag == 0 && RimuoviContornoMisura(ctx_, stato_, gestori_) > 0)
        ctx_.DisegnoModificato = true;
    Risultato = 0;
    chiudi();
}

// Common end of saving and cancelling. The height is remembered in both cases, but only if
// numeric, and is offered by windows created later. Rigenera may be unset; when set, it runs after
// the drawing has changed and while Tag still holds its value.
void TFinInsDatiMisura::chiudi()
{
    if (EValoreNumerico(EAltezza->text()))
        UltimaAltezzaMisure() = EAltezza->text().trimmed();
    if (Rigenera)
        Rigenera();
    Tag = -1;
    hide();
}

// Every show makes the measure undecided again, so a window that is reused after saving can be
// cancelled with Esc.
void TFinInsDatiMisura::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    Risultato = -1;
    CBNome->setFocus();
}

// Does not call QDialog::reject, so the rejected and finished signals are not emitted on this
// path; callers must look at Risultato.
void TFinInsDatiMisura::reject()
{
    if (Risultato == -1)
        AnnullaClick();
    else
        hide();
}

void TFinInsDatiMisura::closeEvent(QCloseEvent *e)
{
    // Closing an undecided window counts as a cancel. After "&Salva" or "&Annulla" the result is
    // no longer -1, so the outline is not removed a second time.
    if (Risultato == -1)
        AnnullaClick();
    e->accept();
}

TFinInsDatiVano::TFinInsDatiVano(ContestoDisegno &ctx, const CartelleCAD &c, QWidget *p)
    : TFinInsDatiMisura(stato_misura::Vani, ctx, c, p) {}
TFinInsDatiStrutt::TFinInsDatiStrutt(ContestoDisegno &ctx, const CartelleCAD &c, QWidget *p)
    : TFinInsDatiMisura(stato_misura::Strutture, ctx, c, p) {}
TFinInsDatiProsp::TFinInsDatiProsp(ContestoDisegno &ctx, const CartelleCAD &c, QWidget *p)
    : TFinInsDatiMisura(stato_misura::Prospetti, ctx, c, p) {}
TFinInsDatiParete::TFinInsDatiParete(ContestoDisegno &ctx, const CartelleCAD &c, QWidget *p)
    : TFinInsDatiMisura(stato_misura::Pareti, ctx, c, p) {}
TFinInsDatiMuro::TFinInsDatiMuro(ContestoDisegno &ctx, const CartelleCAD &c, QWidget *p)
    : TFinInsDatiMisura(stato_misura::Muri, ctx, c, p) {}

// The caller owns the window, yet a given parent would delete it too. The returned pointer must
// therefore be released before the parent is destroyed; the window then detaches itself from the
// parent.
std::unique_ptr<TFinInsDatiMisura> CreaFinestraDati(int stato, ContestoDisegno &ctx, const CartelleCAD &cartelle, QWidget *parent)
{
    switch (stato) {
    case stato_misura::Vani: return std::make_unique<TFinInsDatiVano>(ctx, cartelle, parent);
    case stato_misura::Strutture: return std::make_unique<TFinInsDatiStrutt>(ctx, cartelle, parent);
    case stato_misura::Prospetti: return std::make_unique<TFinInsDatiProsp>(ctx, cartelle, parent);
    case stato_misura::Pareti: return std::make_unique<TFinInsDatiParete>(ctx, cartelle, parent);
    case stato_misura::Muri: return std::make_unique<TFinInsDatiMuro>(ctx, cartelle, parent);
    default: return nullptr;
    }
}

}  // namespace cad
