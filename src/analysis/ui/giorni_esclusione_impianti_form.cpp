#include "analysis/ui/giorni_esclusione_impianti_form.h"

#include "analysis/ui/controlli_diagnosi.h"
#include "analysis/diagnosis/diagnosi_pratica.h"
#include "analysis/diagnosis/profili_diagnosi.h"
#include "common/months.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_spin_edit.h"
#include "platform/ui/field_link.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QString TitoloGiorniEsclusione(const QString &servizio)
{
    if (servizio == QLatin1String("ACS"))
        return QStringLiteral("Giorni di spegnimento dell'impianto per la produzione di ACS");
    if (servizio == QLatin1String("RFC"))
        return QStringLiteral("Giorni di spegnimento dell'impianto per la climatizzazione estiva");
    return QStringLiteral("Giorni di spegnimento dell'impianto per la climatizzazione invernale");
}

TGiorniEsclusioneImpiantiForm::TGiorniEsclusioneImpiantiForm(const QString &cartella, const QString &servizio,
                                                             QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("GiorniEsclusioneImpiantiForm"));
    setWindowTitle(TitoloGiorniEsclusione(servizio));
    ApriGiorniEsclusione(DBISAMTableGGESCLUSIONE, cartella, servizio);
    DataSourceGGESCLUSIONE = new ui::DataSource(&DBISAMTableGGESCLUSIONE, this);

    auto *layout = new QVBoxLayout(this);
    auto *griglia = new QGridLayout;
    griglia->setHorizontalSpacing(3);
    for (int m = 0; m < 12; ++m) {
        const QString mese = QLatin1String(MesiAbbreviati[size_t(m)]);
        auto *testa = new QLabel(mese);
        testa->setAlignment(Qt::AlignCenter);
        griglia->addWidget(testa, 0, m);
        auto *e = new ui::DbSpinEdit;
        e->setObjectName(QStringLiteral("cxSpinEdit") + mese);
        e->setRange(0, GiorniMese(m + 1));
        e->bind(DataSourceGGESCLUSIONE, mese);
        e->setMinimumWidth(54);
        griglia->addWidget(e, 1, m);
        cxSpinEditMESE[size_t(m)] = e;
        DBISAMTableGGESCLUSIONE.setOnChange(mese, [this](db::Field f) {
            modificato_ = modificato_ || DiagnosiPratica::ValoreCambiato(f);
        });
    }
    layout->addLayout(griglia);
    QPushButton *chiudi = diagnosi::BarraPulsanti(layout, {{"ButtonCHIUDI", "Chiudi"}}).first();
    connect(chiudi, &QPushButton::clicked, this, &QDialog::accept);
    AttaccaGestoriEditor(this);
}

TGiorniEsclusioneImpiantiForm::~TGiorniEsclusioneImpiantiForm() { DataSourceGGESCLUSIONE->setTable(nullptr); }

void TGiorniEsclusioneImpiantiForm::done(int risultato)
{
    // "Chiudi" and the close box alike: what was typed last counts
    ui::commitFocusedControl();
    PostaSeInModifica(DBISAMTableGGESCLUSIONE);
    totale_ = TotaleGiorniEsclusione(DBISAMTableGGESCLUSIONE);
    QDialog::done(risultato);
}

bool ApriGiorniEsclusioneImpianti(int &totale, const QString &cartella, const QString &servizio, QWidget *parent)
{
    TGiorniEsclusioneImpiantiForm f(cartella, servizio, parent);
    f.exec();
    totale = f.Totale();
    return f.Modificato();
}
