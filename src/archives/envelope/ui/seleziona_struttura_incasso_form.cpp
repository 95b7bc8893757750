/*
 * Lets the user pick a vertical or horizontal structure from one folder and, if asked, one of its
 * layers, and leaves the answer as text in cResult. Changing the page refills the structures, and
 * selecting a structure refills its layers. The tables are opened only while a list is being
 * filled; what the answer needs is kept in the list items' data roles.
 */
#include "archives/envelope/ui/seleziona_struttura_incasso_form.h"

#include "common/number_text.h"
#include "platform/db/database.h"
#include "platform/db/table.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Page 1 is horizontal; any other index, also the -1 of an empty combo box, counts as vertical.
QString TabellaPaginaIncasso(int pagina) { return pagina == 1 ? QStringLiteral("STRUTTUREH") : QStringLiteral("STRUTTUREV"); }

// The description of a layer's material in the folder's tables, by the prefix of its code.
QString DescrizioneStratoIncasso(const QString &cartella, const QString &codice)
{
    // The prefix test is case-sensitive, and a code with neither prefix is looked for among the
    // materials: "SOL.12" goes to SOLAI, "ABC" to MATERIALI.
    const QString tabella = codice.startsWith(QLatin1String("SOL."))   ? QStringLiteral("SOLAI")
                            : codice.startsWith(QLatin1String("MUR.")) ? QStringLiteral("MURATURE")
                                                                       : QStringLiteral("MATERIALI");
    if (!db::Database::folderHasTable(cartella, tabella))
        return {};
    db::Table t(db::Database::openFolder(cartella), tabella);
    t.open();
    // The columns are tried from the most detailed on. One that the table lacks is passed over,
    // and the first lookup that finds the code gives the text.
    for (const char *campo : {"DESCRIZIONEESTESA", "DESCRIZIONEBREVE", "DESCRIZIONE"})
        if (t.findField(QLatin1String(campo)))
            if (const auto v = t.lookup(QStringLiteral("CODICE"), codice, QLatin1String(campo)))
                return v->toString();
    return {};
}

} // namespace

TSelezionaStrutturaIncassoForm::TSelezionaStrutturaIncassoForm(const QString &cartellaLavoro, bool conStrato,
                                                               QWidget *parent)
    : QDialog(parent), cartella_(cartellaLavoro), conStrato_(conStrato)
{
    setObjectName(QStringLiteral("SelezionaStrutturaIncassoForm"));
    setWindowTitle(QStringLiteral("Selezione della muratura o solaio di incasso"));
    auto *layout = new QVBoxLayout(this);
    ComboPAGINA = new QComboBox;
    ComboPAGINA->addItems({QStringLiteral("Strutture Verticali"), QStringLiteral("Strutture Orizzontali")});
    layout->addWidget(ComboPAGINA);
    ListaSTRUTTURE = new QListWidget;
    ListaSTRUTTURE->setMinimumSize(460, 220);
    layout->addWidget(ListaSTRUTTURE, 1);
    ListaSTRATI = new QListWidget;
    ListaSTRATI->setMinimumHeight(140);
    // The layer list exists in both modes because RiempiStrati clears it without asking; without
    // layers it is only hidden.
    if (conStrato_) {
        layout->addWidget(new QLabel(QStringLiteral(" S T R A T I G R A F I A")));
        layout->addWidget(ListaSTRATI);
    } else
        ListaSTRATI->hide();
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    ButtonOK = new QPushButton(QStringLiteral("OK"));
    ButtonOK->setDefault(true);
    ButtonANNULLA = new QPushButton(QStringLiteral("Annulla"));
    pulsanti->addWidget(ButtonOK);
    pulsanti->addWidget(ButtonANNULLA);
    layout->addLayout(pulsanti);
    // Connected after the combo box got its entries, so filling it does not start a load. The call
    // at the end of the constructor does the first one.
    connect(ComboPAGINA, &QComboBox::currentIndexChanged, this, &TSelezionaStrutturaIncassoForm::RiempiStrutture);
    connect(ListaSTRUTTURE, &QListWidget::currentRowChanged, this, &TSelezionaStrutturaIncassoForm::RiempiStrati);
    // A double click confirms on the list where the choice is completed: the layers when one is
    // wanted, the structures otherwise.
    connect(conStrato_ ? ListaSTRATI : ListaSTRUTTURE, &QListWidget::itemDoubleClicked, this,
            &TSelezionaStrutturaIncassoForm::ButtonOKClick);
    connect(ButtonOK, &QPushButton::clicked, this, &TSelezionaStrutturaIncassoForm::ButtonOKClick);
    connect(ButtonANNULLA, &QPushButton::clicked, this, &QDialog::reject);
    RiempiStrutture();
}

void TSelezionaStrutturaIncassoForm::RiempiStrutture()
{
    ListaSTRUTTURE->clear();
    const QString tabella = TabellaPaginaIncasso(ComboPAGINA->currentIndex());
    if (!cartella_.isEmpty() && db::Database::folderHasTable(cartella_, tabella)) {
        db::Table t(db::Database::openFolder(cartella_), tabella);
        t.open();
        for (t.first(); !t.eof(); t.next()) {
            if (t.field(QStringLiteral("TIPO")).asInteger() == 0)
                continue;  // a category
            const QString codice = t.field(QStringLiteral("CODICE")).asString();
            const QString descrizione = t.field(QStringLiteral("DESCRIZIONEBREVE")).asString();
            // Creating the item with the list as parent also appends it and gives it to the list.
            auto *r = new QListWidgetItem(QStringLiteral("[%1] %2").arg(codice, descrizione), ListaSTRUTTURE);
            // The roles hold what is needed later without reopening the table: the code, the
            // description, IDUNICO to find the layers and RESISTENZA for the answer.
            r->setData(Qt::UserRole, codice);
            r->setData(Qt::UserRole + 1, descrizione);
            r->setData(Qt::UserRole + 2, t.field(QStringLiteral("IDUNICO")).asInteger());
            r->setData(Qt::UserRole + 3, t.field(QStringLiteral("RESISTENZA")).asDouble());
        }
    }
    // Called even when no table was found, so that the layers of the previous page do not remain.
    RiempiStrati();
}

void TSelezionaStrutturaIncassoForm::RiempiStrati()
{
    // Cleared before the checks, so that with no structure selected or no layer table the list
    // ends up empty.
    ListaSTRATI->clear();
    QListWidgetItem *s = ListaSTRUTTURE->currentItem();
    const QString tabella = QStringLiteral("STRATI") + TabellaPaginaIncasso(ComboPAGINA->currentIndex());
    if (!conStrato_ || !s || !db::Database::folderHasTable(cartella_, tabella))
        return;
    db::Table strati(db::Database::openFolder(cartella_), tabella);
    // Only the layers of the selected structure are wanted; the filter is set before opening and
    // uses the key stored with the item.
    strati.setFilter(QStringLiteral("IDUNICOSTRUTTURA = %1").arg(s->data(Qt::UserRole + 2).toLongLong()));
    strati.setFiltered(true);
    strati.open();
    for (strati.first(); !strati.eof(); strati.next()) {
        const QString codice = strati.field(QStringLiteral("CODICESTRATO")).asString();
        // The three texts are given to a single arg call, so a percent sign inside a description
        // is not taken for a placeholder.
        auto *r = new QListWidgetItem(QStringLiteral("%1  %2  (%3 mm)")
                                          .arg(codice, DescrizioneStratoIncasso(cartella_, codice),
                                               strati.field(QStringLiteral("SPESSORE")).asString()),
                                      ListaSTRATI);
        r->setData(Qt::UserRole, strati.field(QStringLiteral("IDUNICO")).asInteger());
    }
}

// Selects a structure by code, and a layer by key unless strato is negative. It relies on the
// signals: changing page or row refills the dependent list before the next statement runs.
bool TSelezionaStrutturaIncassoForm::Scegli(const QString &codice, qint64 strato)
{
    for (int pagina = 0; pagina < 2; ++pagina) {
        ComboPAGINA->setCurrentIndex(pagina);
        for (int i = 0; i < ListaSTRUTTURE->count(); ++i)
            if (ListaSTRUTTURE->item(i)->data(Qt::UserRole).toString() == codice) {
                ListaSTRUTTURE->setCurrentRow(i);
                if (strato < 0)
                    return true;
                for (int j = 0; j < ListaSTRATI->count(); ++j)
                    if (ListaSTRATI->item(j)->data(Qt::UserRole).toLongLong() == strato) {
                        ListaSTRATI->setCurrentRow(j);
                        return true;
                    }
                // The code was found but the layer was not: the structure stays selected and the
                // other page is not tried.
                return false;
            }
    }
    return false;
}

void TSelezionaStrutturaIncassoForm::ButtonOKClick()
{
    QListWidgetItem *s = ListaSTRUTTURE->currentItem();
    if (!s)
        return;
    if (!conStrato_) {
        // The dots are group separators and are removed, leaving the comma: "1.234,5" becomes
        // "1234,5".
        cResult = FormattaNumero(s->data(Qt::UserRole + 3).toDouble(), 4, 15).remove(QLatin1Char('.'));
        accept();
        return;
    }
    QListWidgetItem *strato = ListaSTRATI->currentItem();
    if (!strato)
        return;  // a layer has to be chosen
    // A vertical structure with code M1, description Muro and layer 12 gives "3M1", a tab, "Muro",
    // a tab and "12".
    cResult = (ComboPAGINA->currentIndex() == 0 ? QStringLiteral("3") : QStringLiteral("5"))
              + s->data(Qt::UserRole).toString() + QLatin1Char('\t') + s->data(Qt::UserRole + 1).toString()
              + QLatin1Char('\t') + QString::number(strato->data(Qt::UserRole).toLongLong());
    accept();
}

QString ApriSelezionaStrutturaIncasso(const QString &cartellaLavoro, bool conStrato)
{
    TSelezionaStrutturaIncassoForm f(cartellaLavoro, conStrato);
    return f.exec() == QDialog::Accepted ? f.cResult : QString();
}
