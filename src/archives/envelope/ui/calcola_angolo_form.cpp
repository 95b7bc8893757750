/*
 * Builds a modal calculator for one of five shading kinds on the current row of a table the caller
 * owns. The constructor picks the fields for the kind, binds an editor to each and takes over the
 * change handlers of the fields the formula reads, so that a change in one runs Calcola(), which
 * refreshes nAngolo and the result label. The row must have no pending edit when the editors
 * start, because closing either posts or cancels the whole edit. done() puts the earlier handlers
 * back before it settles the row, and the destructor repeats this if done() has not run.
 */
#include "archives/envelope/ui/calcola_angolo_form.h"

#include "archives/envelope/windows/angoli_ombreggiatura.h"
#include "common/number_text.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "common/ui/titolo_panel.h"
#include "platform/db/restore_on_exit.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_line_edit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// altezza and distanza are names of table fields, while larghezza and altezzaFinestra are the
// window size in pixels. A null figura means no caption line; null field names mark the kinds that
// list their own inputs in the constructor.
struct TipoAngolo {
    const char *titolo, *figura, *altezza, *distanza;
    int larghezza, altezzaFinestra;
};

// Kinds 1 to 5: panel title, caption of the figure, height and distance fields, window size.
const TipoAngolo kTipi[] = {
    {" Orizzonte ombreggiato da ostruzione esterna", "angolo ostruzione", "OSTRUZIONIESTERNE_H", "OSTRUZIONIESTERNE_D",
     520, 255},
    {" Ombreggiatura da aggetto verticale", "sezione orizzontale", "AGGETTIVERTICALI_H", "AGGETTIVERTICALI_D", 520, 255},
    {" Ombreggiatura da aggetto orizzontale", "sezione verticale", "AGGETTIORIZZONTALI_H", "AGGETTIORIZZONTALI_D", 520,
     255},
    {" Orizzonte ombreggiato da ostruzione esterna", "indice profondità", nullptr, nullptr, 560, 255},
    {" Orizzonte ombreggiato da doppie facciate in vetratura", nullptr, nullptr, nullptr, 370, 195},
};

// Kinds 4 and 5 share these captions. Index i goes with field KAT(i+1) or KGDF(i+1), so the order
// here must follow the numbering of the fields.
const char *const kFattori[] = {" Fattore dello sporco sul soffitto dell'atrio:", " Fattore dei telai del soffitto dell'atrio:",
                                " Fattore dell'incidenza non perpendicolare della luce:"};

} // namespace

// A kind outside 1 to 5 falls back to 1, which keeps the index into kTipi valid: 0 and 7 both
// become 1, and 4 reads kTipi[3].
TCalcolaAngoloForm::TCalcolaAngoloForm(db::Table &tabella, int tipo, double angolo, QWidget *parent)
    : QDialog(parent), nAngolo(angolo), nTipo(tipo < 1 || tipo > 5 ? 1 : tipo), tabella_(tabella)
{
    setObjectName(QStringLiteral("CalcolaAngoloForm"));
    setWindowTitle(QStringLiteral(" Calcolatrice ombreggiature"));
    const TipoAngolo &k = kTipi[nTipo - 1];
    // Edits already pending on the row are settled first. Otherwise the cancel() in done() would
    // also drop what was typed before this dialog opened.
    PostaSeInModifica(tabella_);
    ds_ = new ui::DataSource(&tabella_, this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new TTitoloPanelVel(QString::fromUtf8(k.titolo), this));
    if (k.figura)
        layout->addWidget(new QLabel(QStringLiteral(" Figura: ") + QString::fromUtf8(k.figura)));
    PageControl = new QStackedWidget;
    layout->addWidget(PageControl, 1);
    const auto campo = [this](QFormLayout *f, const char *didascalia, const QString &nome, const char *unita) {
        auto *e = new ui::DbLineEdit;
        // The object name is the bare field name because Edit() finds the editor by it.
        e->setObjectName(nome);
        e->bind(ds_, nome);
        e->link().setAutoPost(false);  // kept only after "&Ok"
        e->setFixedWidth(110);
        auto *riga = new QHBoxLayout;
        riga->addWidget(e);
        riga->addWidget(new QLabel(QString::fromUtf8(unita)));
        riga->addStretch(1);
        f->addRow(QString::fromUtf8(didascalia), riga);
        edit_.push_back(e);
        return e;
    };
    // Sets the LabelRisultato member. Kind 5 does not call it, so the pointer stays null there and
    // Calcola() has to test it.
    const auto risultato = [this](QFormLayout *f, const char *didascalia, const char *unita) {
        LabelRisultato = new QLabel;
        LabelRisultato->setObjectName(QStringLiteral("LabelRisultato"));
        auto *riga = new QHBoxLayout;
        riga->addWidget(LabelRisultato);
        riga->addWidget(new QLabel(QString::fromUtf8(unita)));
        riga->addStretch(1);
        f->addRow(QString::fromUtf8(didascalia), riga);
    };

    auto *pagina = new QWidget;
    auto *f = new QFormLayout(pagina);
    switch (nTipo) {
    case 4:
        risultato(f, " Indice della profondità del pozzetto: ", "");
        campo(f, " Lunghezza dell'atrio o cortile:", QStringLiteral("CORTILI_L"), "m");
        campo(f, " Larghezza dell'atrio o cortile:", QStringLiteral("CORTILI_W"), "m");
        campo(f, " Altezza rispetto al livello del pavimento:", QStringLiteral("CORTILI_H"), "m");
        for (int i = 0; i < 3; ++i)
            campo(f, kFattori[i], QStringLiteral("KAT%1").arg(i + 1), "");
        campo(f, " Trasmissione della vetratura dell'atrio:", QStringLiteral("TRASMITTANZALUCEAT"), "");
        // Only the three sizes enter the well index. The KAT factors and the transmission are
        // edited and stored with the row, but a change in them computes nothing.
        campiCalcolo_ = {QStringLiteral("CORTILI_H"), QStringLiteral("CORTILI_L"), QStringLiteral("CORTILI_W")};
        break;
    case 5:
        for (int i = 0; i < 3; ++i)
            campo(f, kFattori[i], QStringLiteral("KGDF%1").arg(i + 1), "");
        campo(f, " Trasmissione della vetratura dell'atrio:", QStringLiteral("TRASMITTANZALUCEGDF"), "");
        campiCalcolo_ = {QStringLiteral("TRASMITTANZALUCEGDF"), QStringLiteral("KGDF1"), QStringLiteral("KGDF2"),
                         QStringLiteral("KGDF3")};
        break;
    // Kinds 1 to 3 differ only in their two field names, which are kept as members because
    // Calcola() reads the same fields later.
    default:
        NomeCampoAltezza = QLatin1String(k.altezza);
        NomeCampoDistanza = QLatin1String(k.distanza);
        risultato(f, " Angolo: ", "°");
        campo(f, " Distanza dal baricentro della superficie: ", NomeCampoDistanza, "m");
        campo(f, " Profondità ostruzione:", NomeCampoAltezza, "m");
        campiCalcolo_ = {NomeCampoAltezza, NomeCampoDistanza};
        break;
    }
    PageControl->addWidget(pagina);

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    ButtonOK = new QPushButton(QStringLiteral("&Ok"));
    ButtonOK->setDefault(true);
    ButtonANNULLA = new QPushButton(QStringLiteral("&Annulla"));
    pulsanti->addWidget(ButtonOK);
    pulsanti->addWidget(ButtonANNULLA);
    layout->addLayout(pulsanti);
    // The editors do not post by themselves, so each one is committed here. lPremutoOk must be set
    // before accept(), since accept() leads to done(), which reads it to choose between posting
    // and cancelling.
    connect(ButtonOK, &QPushButton::clicked, this, [this] {
        for (ui::DbLineEdit *e : edit_)
            e->commit();
        lPremutoOk = true;
        accept();
    });
    connect(ButtonANNULLA, &QPushButton::clicked, this, &QDialog::reject);
    resize(k.larghezza, k.altezzaFinestra);
    AttaccaGestoriEditor(this);

    // The table outlives the dialog, so the handler found on each field is saved before it is
    // replaced. While the dialog is open Calcola() runs in its place.
    for (const QString &c : campiCalcolo_) {
        gestoriPrecedenti_.emplace_back(c, tabella_.onChange(c));
        tabella_.setOnChange(c, [this](db::Field) { Calcola(); });
    }
    Calcola();
}

// After a normal close the list is already empty and the loop does nothing. It matters when the
// dialog is destroyed without done(), as the table would keep handlers that point to a dead
// object.
TCalcolaAngoloForm::~TCalcolaAngoloForm()
{
    db::restoreOnExit([&] {
        for (const auto &[campo, gestore] : gestoriPrecedenti_)
            tabella_.setOnChange(campo, gestore);
    });
}

ui::DbLineEdit *TCalcolaAngoloForm::Edit(const QString &campo) const
{
    for (ui::DbLineEdit *e : edit_)
        if (e->objectName().compare(campo, Qt::CaseInsensitive) == 0)
            return e;
    return nullptr;
}

// nAngolo keeps full precision and only the label is formatted to two decimals. For kinds 1 to 3
// AngoloOmbreggiatura may give no value, and then the previous nAngolo stays, which at first is
// the caller's.
void TCalcolaAngoloForm::Calcola()
{
    const auto numero = [this](const QString &c) { return tabella_.field(c).asDouble(); };
    switch (nTipo) {
    case 4:
        nAngolo = IndicePozzetto(numero(QStringLiteral("CORTILI_L")), numero(QStringLiteral("CORTILI_W")),
                                 numero(QStringLiteral("CORTILI_H")));
        break;
    case 5:
        nAngolo = TrasmissioneDoppiaFacciata(numero(QStringLiteral("TRASMITTANZALUCEGDF")), numero(QStringLiteral("KGDF1")),
                                             numero(QStringLiteral("KGDF2")), numero(QStringLiteral("KGDF3")));
        break;
    default:
        if (const auto angolo = AngoloOmbreggiatura(numero(NomeCampoAltezza), numero(NomeCampoDistanza)))
            nAngolo = *angolo;
        break;
    }
    if (LabelRisultato)
        LabelRisultato->setText(FormattaNumero(nAngolo, 2));
}

void TCalcolaAngoloForm::done(int esito)
{
    // The handlers go back before the row is posted or cancelled, so neither step can run
    // Calcola() and alter nAngolo. Clearing the list keeps the destructor from restoring them a
    // second time.
    for (const auto &[campo, gestore] : gestoriPrecedenti_)
        tabella_.setOnChange(campo, gestore);
    gestoriPrecedenti_.clear();
    if (lPremutoOk)
        PostaSeInModifica(tabella_);
    else if (tabella_.editing())
        tabella_.cancel();  // the depths and distances typed here are dropped
    QDialog::done(esito);
}

bool ApriCalcolaAngolo(db::Table &tabella, int tipo, double &angolo, QWidget *parent)
{
    TCalcolaAngoloForm form(tabella, tipo, angolo, parent);
    // exec() returns after done(), so by then the row is settled and the caller's handlers are
    // back on the table.
    form.exec();
    angolo = form.nAngolo;
    return form.lPremutoOk;
}
