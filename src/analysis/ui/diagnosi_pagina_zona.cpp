// The zone page of the diagnosis: the real-use conditions of the zone chosen in the zone tree.

#include "analysis/ui/diagnosi_form.h"

#include "analysis/ui/apporti_interni_utenza_form.h"
#include "analysis/ui/controlli_diagnosi.h"
#include "analysis/ui/seleziona_zona_form.h"
#include "analysis/ui/temperature_orarie_form.h"
#include "archives/envelope/ui/tabella_ventilazione_minima_form.h"
#include "calc/routines/ventilation/minimo_aria_ventilazione.h"
#include "common/messages.h"
#include "common/ui/form_handlers.h"
#include "common/ui/titolo_panel.h"
#include "platform/ui/db_check_box.h"
#include "platform/ui/field_link.h"
#include "project/document/pratica.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace diagnosi;

namespace {

struct Ventilazione {
    const char *campo, *etichetta, *unita;
};
constexpr Ventilazione kVentilazioneZona[] = {
    {"MINIMOARIAQOP_DGN", " Portata d'aria per persona: ", "Qop [m³/h]"},
    {"MINIMOARIAAFFOLLAMENTO_DGN", " Indice affollamento: ", "Ns [persone/m ²]"},
    {"VENTILAZIONEQOS_DGN", " Portata d'aria per superficie: ", "Qos [m³/h]"},
    {"VENTILAZIONEFVET_DGN", " Fattore di correzione: ", "Fve,t"},
    {"TASSORICAMBIOARIA_DGN", " Tasso ricambio d'aria di progetto:", "vol/h"},
};

} // namespace

QWidget *TDiagnosiForm::CreaPaginaZona()
{
    QWidget *pagina = nullptr;
    QVBoxLayout *l = diagnosi::PaginaScorrevole("TabSheetZONA", pagina);
    QWidget *contenuto = l->parentWidget();
    ui::DataSource *z = DataSourceEDIFICIO_DGN;

    l->addWidget(new TTitoloPanelVel(QStringLiteral(" Dati relativi alla zona termica:"), contenuto));
    auto *testa = new QHBoxLayout;
    testa->setContentsMargins(8, 0, 8, 0);
    cxDBEditDESCRIZIONEZONA = Campo(z, QStringLiteral("DESCRIZIONEBREVE"), {}, 0);
    cxDBEditDESCRIZIONEZONA->setObjectName(QStringLiteral("cxDBEditDESCRIZIONEZONA"));
    cxDBEditDESCRIZIONEZONA->link().setReadOnly(true);
    ImpostaSolaLettura(cxDBEditDESCRIZIONEZONA, true);
    cxDBEditDESCRIZIONEZONA->setMinimumWidth(300);
    testa->addWidget(cxDBEditDESCRIZIONEZONA, 1);
    SpeedButtonCOPIADAALTRAZONA = Pulsante("SpeedButtonCOPIADAALTRAZONA", QStringLiteral("Copia valori da altra zona termica"));
    testa->addWidget(SpeedButtonCOPIADAALTRAZONA);
    l->addLayout(testa);

    const auto pulsanteRiga = [](ui::DbLineEdit *campo, QPushButton *b) {
        auto *w = new QWidget;
        auto *h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(campo);
        h->addWidget(b);
        return w;
    };

    // temperatures
    l->addWidget(new TTitoloPanelVel(QStringLiteral(" Temperature interne in condizioni di utilizzo reale"), contenuto));
    QGridLayout *g = NuovaGriglia(l);
    cxDBEditTEMPERATURAINTERNA_DGN = Campo(z, QStringLiteral("TEMPERATURAINTERNA_DGN"),
                                           QStringLiteral(" Temperatura interna per il servizio di riscaldamento:"));
    SpeedButtonTEMPERATURARSC = Pulsante("SpeedButtonTEMPERATURARSC", QStringLiteral("Temperature orarie"));
    Riga(g, QStringLiteral(" Temperatura interna per il servizio di riscaldamento:"),
         pulsanteRiga(cxDBEditTEMPERATURAINTERNA_DGN, SpeedButtonTEMPERATURARSC), QStringLiteral("°C"));
    cxDBEditTEMPERATURAINTERNA_RFC_DGN = Campo(z, QStringLiteral("TEMPERATURAINTERNA_RFC_DGN"),
                                               QStringLiteral(" Temperatura interna per il servizio di raffrescamento:"));
    SpeedButtonTEMPERATURARFC = Pulsante("SpeedButtonTEMPERATURARFC", QStringLiteral("Temperature orarie"));
    Riga(g, QStringLiteral(" Temperatura interna per il servizio di raffrescamento:"),
         pulsanteRiga(cxDBEditTEMPERATURAINTERNA_RFC_DGN, SpeedButtonTEMPERATURARFC), QStringLiteral("°C"));

    const auto interruttore = [&](const char *campo) {
        auto *c = new ui::DbCheckBox(QStringLiteral("Utilizza valori in condizioni STANDARD"));
        c->setObjectName(QStringLiteral("cxDBCheckBox") + QLatin1String(campo));
        c->bind(z, QLatin1String(campo));
        auto *h = new QHBoxLayout;
        h->setContentsMargins(8, 0, 8, 0);
        h->addWidget(c);
        h->addStretch(1);
        l->addLayout(h);
        return c;
    };

    // internal gains
    l->addWidget(new TTitoloPanelVel(QStringLiteral(" Apporti interni in condizioni di utilizzo reale"), contenuto));
    cxDBCheckBoxAPPORTI_PRATICA = interruttore("APPORTI_PRATICA");
    g = NuovaGriglia(l);
    cxDBEditAPPORTIINTERNI_DGN = Campo(z, QStringLiteral("APPORTIINTERNI_DGN"), QStringLiteral(" Apporti interni sensibili:"),
                                       90, true);
    SpeedButtonAPPORTI = Pulsante("SpeedButtonAPPORTI", QStringLiteral("Valori di riferimento"));
    Riga(g, QStringLiteral(" Apporti interni sensibili:"), pulsanteRiga(cxDBEditAPPORTIINTERNI_DGN, SpeedButtonAPPORTI),
         QStringLiteral(" W/m²"));

    // natural ventilation
    l->addWidget(new TTitoloPanelVel(QStringLiteral(" Ventilazione naturale"), contenuto));
    cxDBCheckBoxVENTILAZIONE_PRATICA = interruttore("VENTILAZIONE_PRATICA");
    g = NuovaGriglia(l);
    for (size_t i = 0; i < std::size(kVentilazioneZona); ++i) {
        const Ventilazione &v = kVentilazioneZona[i];
        cxDBEditVENTILAZIONE[i] = Campo(z, QLatin1String(v.campo), QString::fromUtf8(v.etichetta), 90, true);
        Riga(g, QString::fromUtf8(v.etichetta), cxDBEditVENTILAZIONE[i], QString::fromUtf8(v.unita));
    }
    SpeedButtonVENTILAZIONE = Pulsante("SpeedButtonVENTILAZIONE", QStringLiteral("Valori da UNI 10339 e 11300-1"));
    g->addWidget(SpeedButtonVENTILAZIONE, g->rowCount(), 1, Qt::AlignLeft);

    // hot water
    l->addWidget(new TTitoloPanelVel(QStringLiteral(" Acqua calda per uso sanitario"), contenuto));
    cxDBCheckBoxACS_PRATICA = interruttore("ACS_PRATICA");
    g = NuovaGriglia(l);
    cxDBEditNUMEROBAGNI_DGN = Campo(z, QStringLiteral("NUMEROBAGNI_DGN"),
                                    QStringLiteral(" Volume medio di ACS richiesto (l/gg): "), 90, true);
    Riga(g, QStringLiteral(" Volume medio di ACS richiesto (l/gg): "), cxDBEditNUMEROBAGNI_DGN);
    cxDBEditACSTEMPERATURACALDA_DGN = Campo(z, QStringLiteral("ACSTEMPERATURACALDA_DGN"),
                                            QStringLiteral(" Temperatura di erogazione acqua calda sanitaria: "));
    Riga(g, QStringLiteral(" Temperatura di erogazione acqua calda sanitaria: "), cxDBEditACSTEMPERATURACALDA_DGN,
         QStringLiteral("°C"));
    l->addStretch(1);

    const auto comando = [this](QPushButton *b, std::function<void()> azione) {
        connect(b, &QPushButton::clicked, this, [azione] { EseguiMostrandoErrore(azione); });
    };
    comando(SpeedButtonCOPIADAALTRAZONA, [this] { SpeedButtonCOPIADAALTRAZONAClick(); });
    comando(SpeedButtonTEMPERATURARSC, [this] { SpeedButtonTEMPERATURAClick(QStringLiteral("RSC")); });
    comando(SpeedButtonTEMPERATURARFC, [this] { SpeedButtonTEMPERATURAClick(QStringLiteral("RFC")); });
    comando(SpeedButtonAPPORTI, [this] { SpeedButtonAPPORTIClick(); });
    comando(SpeedButtonVENTILAZIONE, [this] { SpeedButtonVENTILAZIONEClick(); });
    return pagina;
}

void TDiagnosiForm::SpeedButtonCOPIADAALTRAZONAClick()
{
    ui::commitFocusedControl();
    db::Table &z = dati.DBISAMTableEDIFICIO_DGN;
    if (!z.active() || z.isEmpty())
        return;
    const qint64 sorgente =
        ApriSelezionaZona(dati.pratica.cArchivioPath, z.field(QStringLiteral("IDUNICO")).asInteger(), this);
    if (sorgente == -1)
        return;
    dati.CopiaDatiZona(sorgente);
}

void TDiagnosiForm::SpeedButtonTEMPERATURAClick(const QString &servizio)
{
    ui::commitFocusedControl();
    db::Table &z = dati.DBISAMTableEDIFICIO_DGN;
    if (!z.active() || z.isEmpty())
        return;
    const double media = ApriTemperatureOrarie(dati.pratica.cArchivioPath, servizio,
                                               z.field(QStringLiteral("IDUNICO")).asInteger(), false, this);
    if (media > 0) {
        dati.pratica.SegnaPraticaModificata();  // the profile is the document's too
        dati.ImpostaTemperaturaZona(servizio, media);
    }
}

void TDiagnosiForm::SpeedButtonAPPORTIClick()
{
    db::Table &z = dati.DBISAMTableEDIFICIO_DGN;
    ApriApportiInterniUtenza(z.active() && !z.isEmpty() ? z.field(QStringLiteral("CATEGORIAZONA")).asString() : QString(),
                             this);
}

void TDiagnosiForm::SpeedButtonVENTILAZIONEClick()
{
    ui::commitFocusedControl();
    db::Table &z = dati.DBISAMTableEDIFICIO_DGN;
    if (!z.active() || z.isEmpty())
        return;
    ImpostaMinimoAriaVentilazione(
        [this](bool archivio, const QString &categoria, int chiave, DatiVentilazioneRec &scelta) {
            ApriTabellaVentilazioneMinima(archivio, categoria, chiave, scelta, this);
        },
        nullptr, z, QStringLiteral("_DGN"));
}
