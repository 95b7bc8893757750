/*
 * Shows a modal, read-only dialog with fixed reference tables of internal heat gains in W/m². The
 * building category decides the layout: the three residential categories get one table by day and
 * hour, the others get three tabs, adding gains by occupancy and by equipment. The constructor
 * settles that choice first, then the filling methods build their grids through Tabella, and the
 * layout or the tab widget takes them over. The figures are literal text: nothing is calculated
 * here and no choice goes back to the caller.
 */
#include "analysis/ui/apporti_interni_utenza_form.h"

#include "analysis/ui/controlli_diagnosi.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <initializer_list>

namespace {

using Righe = std::initializer_list<std::initializer_list<const char *>>;

// Builds a grid that cannot be edited or selected. It is returned without a parent, so the caller
// must put it in a layout or a tab for it to be owned. The nested lists live only for the call,
// which is enough because each text is copied into its cell. Each row must have as many texts as
// there are columns.
QTableWidget *Tabella(const QString &nome, const QStringList &colonne, Righe righe)
{
    auto *t = new QTableWidget(int(righe.size()), int(colonne.size()));
    t->setObjectName(nome);
    t->setHorizontalHeaderLabels(colonne);
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    int r = 0;
    for (const auto &riga : righe) {
        int c = 0;
        for (const char *testo : riga) {
            auto *cella = new QTableWidgetItem(QString::fromUtf8(testo));
            // The first column keeps the default alignment, as row labels do, except in a table of
            // two columns, where both are centred. With four columns the days stay at the side and
            // the hours are centred.
            if (c > 0 || colonne.size() == 2)
                cella->setTextAlignment(Qt::AlignCenter);
            // The table takes ownership of the cell.
            t->setItem(r, c++, cella);
        }
        ++r;
    }
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    t->resizeRowsToContents();
    return t;
}

} // namespace

// The category must match to the letter, space included: "E1(1)" or an empty text counts as not
// residential. The flag is set before the body runs because RiempiApportiGlobali reads it to
// choose headings and figures.
TApportiInterniUtenzaForm::TApportiInterniUtenzaForm(const QString &categoria, QWidget *parent)
    : QDialog(parent),
      residenziale_(categoria == QLatin1String("E1 (1)") || categoria == QLatin1String("E1 (2)") ||
                    categoria == QLatin1String("E1 (3)"))
{
    setObjectName(QStringLiteral("ApportiInterniUtenzaForm"));
    setWindowTitle(QStringLiteral("Apporti interni con valutazione adattata all'utenza"));
    auto *layout = new QVBoxLayout(this);
    RiempiApportiGlobali();
    // In the residential case the tab widget and the other two grids are not created, so code that
    // uses those members must check the category first.
    if (residenziale_) {
        layout->addWidget(cxGridAPPORTIGLOBALI);
    } else {
        RiempiApportiOccupanti();
        RiempiApportiApparecchiature();
        PageControlAPPORTI = new QTabWidget;
        PageControlAPPORTI->setObjectName(QStringLiteral("PageControlAPPORTI"));
        PageControlAPPORTI->addTab(cxGridAPPORTIGLOBALI, QStringLiteral("Apporti globali"));
        PageControlAPPORTI->addTab(cxGridAPPORTIOCCUPANTI, QStringLiteral("Apporti dagli occupanti"));
        PageControlAPPORTI->addTab(cxGridAPPORTIAPPARECCHIATURE, QStringLiteral("Apporti apparecchiature"));
        PageControlAPPORTI->setCurrentIndex(0);
        layout->addWidget(PageControlAPPORTI);
    }
    // The bar holds one button, so the first of the list is the one to connect.
    QPushButton *chiudi = diagnosi::BarraPulsanti(layout, {{"ButtonCHIUDI", "Chiudi"}}).first();
    connect(chiudi, &QPushButton::clicked, this, &QDialog::accept);
    // The height depends on the layout: 358 for the single table, 397 with the tabs.
    resize(760, residenziale_ ? 278 + 80 : 317 + 80);
}

void TApportiInterniUtenzaForm::RiempiApportiGlobali()
{
    const QStringList colonne = residenziale_
                                    ? QStringList{QStringLiteral("Giorni"), QStringLiteral("Ore"),
                                                  QStringLiteral("Soggiorno e cucina [W/m²]"),
                                                  QStringLiteral("Altre aree climatizzate [W/m²]")}
                                    : QStringList{QStringLiteral("Giorni"), QStringLiteral("Ore"),
                                                  QStringLiteral("Ambienti ufficio [W/m²]"),
                                                  QStringLiteral("Altre stanzi, atri, corridoi [W/m²]")};
    // The three bands cover the day with 10, 6 and 8 hours, which are the weights of the "Media"
    // rows. Residential living area on weekdays: (8 x 10 + 20 x 6 + 2 x 8) / 24 = 9,00.
    const char *lv = "Lunedì-Venerdì", *sd = "Sabato-Domenica", *h1 = "Dalle ore 07:00 alle ore 17:00",
               *h2 = "Dalle ore 17:00 alle ore 23:00", *h3 = "Dalle ore 23:00 alle ore 07:00";
    // The averages are typed in, so a changed band value means working them out again by hand. The
    // last residential row weighs five weekdays and two weekend days: (5 x 2,67 + 2 x 3,83) / 7 =
    // 3,00.
    if (residenziale_)
        cxGridAPPORTIGLOBALI = Tabella(QStringLiteral("cxGridAPPORTIGLOBALI"), colonne,
                                       {{lv, h1, "8,00", "1,00"},
                                        {lv, h2, "20,00", "1,00"},
                                        {lv, h3, "2,00", "6,00"},
                                        {lv, "Media", "9,00", "2,67"},
                                        {sd, h1, "8,00", "2,00"},
                                        {sd, h2, "20,00", "4,00"},
                                        {sd, h3, "2,00", "6,00"},
                                        {sd, "Media", "9,00", "3,83"},
                                        {"Media", "-", "9,00", "3,00"}});
    else
        cxGridAPPORTIGLOBALI = Tabella(QStringLiteral("cxGridAPPORTIGLOBALI"), colonne,
                                       {{lv, h1, "20,00", "8,00"},
                                        {lv, h2, "2,00", "1,00"},
                                        {lv, h3, "2,00", "1,00"},
                                        {lv, "Media", "9,50", "3,92"},
                                        {sd, h1, "2,00", "1,00"},
                                        {sd, h2, "2,00", "1,00"},
                                        {sd, h3, "2,00", "1,00"},
                                        {sd, "Media", "2,00", "1,00"},
                                        {"Media", "-", "7,40", "3,10"}});
}

// The gain falls as the floor area per person grows, from 15 W/m² at 1 m² each to 2 W/m² at 20 m².
void TApportiInterniUtenzaForm::RiempiApportiOccupanti()
{
    cxGridAPPORTIOCCUPANTI =
        Tabella(QStringLiteral("cxGridAPPORTIOCCUPANTI"),
                {QStringLiteral("Classe di densità di occupazione"),
                 QStringLiteral("Superficie utile di pavimento per persona [m²]"),
                 QStringLiteral("Apporto termico medio [W/m²]")},
                {{"I", "1,00", "15,00"},
                 {"II", "2,50", "10,00"},
                 {"III", "5,50", "5,00"},
                 {"IV", "14,00", "3,00"},
                 {"V", "20,00", "2,00"}});
}

// Lists all its building categories whatever the one passed to the dialog, and marks none as
// current. Having two columns, it is the table that Tabella centres throughout.
void TApportiInterniUtenzaForm::RiempiApportiApparecchiature()
{
    cxGridAPPORTIAPPARECCHIATURE =
        Tabella(QStringLiteral("cxGridAPPORTIAPPARECCHIATURE"),
                {QStringLiteral("Categoria di edificio"), QStringLiteral("Apporto termico medio [W/m²]")},
                {{"Uffici", "3,00"},
                 {"Attività scolastiche", "1,00"},
                 {"Cura della salute, attività clinica", "4,00"},
                 {"Cura della salute, attività non clinica", "3,00"},
                 {"Servizi di approvvigionamento", "3,00"},
                 {"Esercizi commerciali", "3,00"},
                 {"Luoghi di riunione", "1,00"},
                 {"Alberghi e pensioni", "2,00"},
                 {"Penitenziari", "2,00"},
                 {"Attività sportive", "1,00"}});
}

// Returns only when the dialog is closed. The dialog is a local object, destroyed here before its
// parent, and the result of exec is dropped because there is nothing to confirm.
void ApriApportiInterniUtenza(const QString &categoria, QWidget *parent)
{
    TApportiInterniUtenzaForm f(categoria, parent);
    f.exec();
}
