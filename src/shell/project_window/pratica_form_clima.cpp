// The climate page of the project window: the site's climate as the climate routine derived it
// from the municipality and its stations, read only until "Modifica dati" releases it, the
// half-month temperatures of the partial season months, and the coordinates of the site.

#include "shell/project_window/pratica_form.h"

#include "calc/routines/climate/clima_digitato.h"
#include "calc/routines/climate/dati_climatici_comune.h"
#include "common/physics/numero_mese.h"
#include "common/messages.h"
#include "common/months.h"
#include "platform/ui/hourglass.h"
#include "platform/ui/page_stack.h"
#include "platform/ui/popup_menu.h"
#include "platform/db/database.h"
#include "calc/routines/base/valori_non_numerici.h"
#include "shell/project_window/clima_mancante.h"
#include "shell/project_window/coordinate_comune.h"
#include "shell/project_window/pages/moduli_pagina.h"
#include "shell/project_window/sito_digitato.h"
#include "project/archives/comuni.h"

#include <QPushButton>
#include <algorithm>
#include <QTimer>

using namespace moduli;

namespace {

// The months of the half-month table, in the order of their captions.
constexpr const char *kMezziMesi[] = {"MAR", "APR", "OTT", "NOV", "DIC"};

QLabel *Intestazione(const QString &testo)
{
    auto *l = new QLabel(testo);
    l->setAlignment(Qt::AlignCenter);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// A field that appears twice, such as a month's calculation temperature, can have two cells on the
// page, as each cell binds to the record and keeps no value of its own. The fixed width keeps the
// month columns evenly spaced.
ui::DbLineEdit *CellaMese(ui::DataSource *ds, const QString &campo)
{
    auto *e = new ui::DbLineEdit;
    e->bind(ds, campo);
    e->setFixedWidth(62);
    e->setAlignment(Qt::AlignRight);
    return e;
}

// The note above the monthly table keeps the height of its longest text, whatever it says now:
// the cells under the mouse do not move while the values are typed.
class AvvisoClima : public QLabel {
public:
    // Word wrap is what makes a QLabel's size policy depend on its width. Without it the layout
    // would not ask heightForWidth, and the reserved height would be lost.
    AvvisoClima() { setWordWrap(true); }
    int heightForWidth(int larghezza) const override
    {
        // The larger of the two heights wins, so a text taller than the reserved one, such as a
        // long list of values that are not numbers, still gets the room it needs.
        return std::max(QLabel::heightForWidth(larghezza), AltezzaMassima(larghezza));
    }
    QSize sizeHint() const override { return ConAltezzaMassima(QLabel::sizeHint()); }
    QSize minimumSizeHint() const override { return ConAltezzaMassima(QLabel::minimumSizeHint()); }

private:
    // The height of the longest note wrapped at this width. The margins come off the width before
    // measuring and go back onto the height: with the page's margins of 8, 4, 8, 4 and no label
    // margin, a width of 616 wraps the text at 600 and adds 8 to its height. The floor of 1 keeps
    // the rectangle valid when the label is narrower than its margins.
    int AltezzaMassima(int larghezza) const
    {
        const QMargins m = contentsMargins();
        const int testo = std::max(1, larghezza - m.left() - m.right() - 2 * margin());
        return fontMetrics().boundingRect(QRect(0, 0, testo, 1 << 20), Qt::TextWordWrap, TestoClimaMancantePiuLungo()).height()
               + m.top() + m.bottom() + 2 * margin();
    }
    QSize ConAltezzaMassima(QSize s) const
    {
        // Measured at the label's present width when it has one, otherwise at the width of the
        // hint itself. Only the height is raised, so the width the layout sees is still QLabel's.
        s.setHeight(std::max(s.height(), AltezzaMassima(width() > 0 ? width() : s.width())));
        return s;
    }
};

} // namespace

// Controls are registered while the rows are built: climaBloccato_ takes those to lock,
// celleClima_ those whose typing has consequences and which can be framed as missing. The loops at
// the end run over both, so a control registered after them would be neither locked nor connected.
QWidget *TPraticaForm::CreaPaginaDatiClimatici()
{
    QWidget *p = pagina("TabSheetDATICLIMATICI");
    QWidget *contenuto = contenutoScorrevole(p);
    Modulo m(contenuto, QStringLiteral(" Dati climatici"));

    auto *operazioni = new QPushButton(QStringLiteral("OPERAZIONI"));
    auto *menu = new ui::PopupMenu(this);
    menu->addItem(QStringLiteral("Modifica dati"), [this] { Consentimodificadeivalori1Click(); });
    connect(operazioni, &QPushButton::clicked, this, [menu, operazioni] { menu->popupBelow(operazioni); });
    auto *barra = new QWidget;
    auto *lb = new QHBoxLayout(barra);
    lb->setContentsMargins(8, 0, 8, 0);
    lb->addWidget(operazioni);
    lb->addStretch(1);
    m.sotto(barra);

    // What the site takes from its municipality and province: read only until released.
    const auto sito = [this](ui::DbLineEdit *e) {
        // Registers the editor for locking and hands the same pointer back, so it can wrap an
        // edit() call inside another expression.
        climaBloccato_ << e;
        return e;
    };
    ui::DbLineEdit *comune = sito(edit(&dsDATI, "COMUNE"));
    ui::DbLineEdit *zona = sito(edit(&dsDATI, "ZONACLIMA"));
    // These two editors are not in celleClima_, so they miss the common connection at the end of
    // the page. The zone gets its own editingFinished handler in this call; the municipality gets
    // only a text check.
    ControllaSitoDigitato(comune, zona);
    m.riga(QStringLiteral(" Comune di riferimento:"), comune, {}, nullptr, nullptr, 260);
    m.riga(QStringLiteral(" Zona Climatica:"), zona, {}, nullptr, nullptr, 50);
    celleClima_.insert(QStringLiteral("GRADIGIORNO"), sito(edit(&dsDATI, "GRADIGIORNO")));
    m.riga(QStringLiteral(" Gradi giorno:"), celleClima_.value(QStringLiteral("GRADIGIORNO")), QStringLiteral("GG"));
    // Not passed through sito, and neither are the coordinates below: these belong to the building
    // and can be typed without releasing the climate data.
    m.riga(QStringLiteral(" Altitudine:"), edit(&dsDATI, "ALTITUDINE"), QStringLiteral("m s.l.m."));
    const auto coordinata = [this](const char *gradi, const char *primi) {
        auto *w = new QWidget;
        auto *l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        // Degrees and minutes are two separate fields of the record, put side by side in one
        // widget because a form row takes a single control.
        for (const auto &[campo, segno] : {std::pair{gradi, "°"}, std::pair{primi, "'"}}) {
            ui::DbLineEdit *e = edit(&dsDATI, campo);
            e->setFixedWidth(50);
            l->addWidget(e);
            l->addWidget(new QLabel(QString::fromUtf8(segno)));
        }
        l->addStretch(1);
        return w;
    };
    m.riga(QStringLiteral(" Latitudine:"), coordinata("LATITUDINEGRADI", "LATITUDINEPRIMI"), {}, nullptr, nullptr, 0);
    m.riga(QStringLiteral(" Longitudine:"), coordinata("LONGITUDINEGRADI", "LONGITUDINEPRIMI"), {}, nullptr, nullptr, 0);
    btnCoordAltDaComune = m.riga(QString(), new QPushButton(QStringLiteral(" preleva coordinate Comunali ")), {}, nullptr,
                                 nullptr, 200);
    btnCoordAltDaComune->setObjectName(QStringLiteral("btnCoordAltDaComune"));
    connect(btnCoordAltDaComune, &QPushButton::clicked, this, [this] { btnCoordAltDaComuneClick(); });
    celleClima_.insert(QStringLiteral("TEMPERATURA"), sito(edit(&dsDATI, "TEMPERATURA")));
    m.riga(QStringLiteral(" Temperatura min:"), celleClima_.value(QStringLiteral("TEMPERATURA")), QStringLiteral("°C"));
    m.riga(QStringLiteral(" Temperatura max:"), sito(edit(&dsDATI, "TEMPERATURAMAXESTIVA")), QStringLiteral("°C"));
    m.riga(QStringLiteral(" Umidità relativa:"), sito(edit(&dsDATI, "UMIDITARELATIVA")), QStringLiteral("%"));
    celleClima_.insert(QStringLiteral("VELOCITAVENTO"), sito(edit(&dsDATI, "VELOCITAVENTO")));
    m.riga(QStringLiteral(" Velocità Vento:"), celleClima_.value(QStringLiteral("VELOCITAVENTO")), QStringLiteral("m/s"));
    ui::DbComboBox *fascia = m.riga(QStringLiteral(" Fascia Solare:"), combo(&dsDATI, "FASCIASOLARE"));
    for (int i = 1; i <= 5; ++i)
        fascia->addItem(i, QStringLiteral("Fascia %1").arg(i));
    // Added by hand because sito accepts only line editors. The locking loop also has to disable
    // this one.
    climaBloccato_ << fascia;
    m.riga(QStringLiteral(" Riflettanza superficie circostante:"), edit(&dsDATI, "RIFLETTANZACIRCOSTANTE"));

    // The monthly values of the site.
    m.titolo(QString(), contenuto);
    // Finds the strip just created by taking the last title in the page, so this must stay right
    // after the titolo call. Once the half-month title below is added, the last one would be that.
    TitoloPanelVelDATICLIMATICI = contenuto->findChildren<TTitoloPanelVel *>().back();
    TitoloPanelVelDATICLIMATICI->setObjectName(QStringLiteral("TitoloPanelVelDATICLIMATICI"));
    TitoloPanelVelDATICLIMATICI->setText(QStringLiteral(" Dati climatici mensili"));
    LabelCLIMAMANCANTE = new AvvisoClima;
    LabelCLIMAMANCANTE->setObjectName(QStringLiteral("LabelCLIMAMANCANTE"));
    LabelCLIMAMANCANTE->setContentsMargins(8, 4, 8, 4);
    LabelCLIMAMANCANTE->setStyleSheet(QStringLiteral("QLabel { color: #a00000; }"));
    LabelCLIMAMANCANTE->hide();
    m.sotto(LabelCLIMAMANCANTE);
    auto *mensili = new QWidget;
    mensili->setObjectName(QStringLiteral("PanelDATIMENSILI"));
    auto *g = new QGridLayout(mensili);
    g->setContentsMargins(8, 4, 8, 4);
    g->setHorizontalSpacing(3);
    g->setVerticalSpacing(3);
    // Grid columns: 0 holds the row captions, 1 to 12 the months, 13 the unit, and 14 takes the
    // spare width so that the cells stay together.
    for (int c = 0; c < 12; ++c)
        g->addWidget(Intestazione(QLatin1String(MesiAbbreviati[size_t(c)])), 0, c + 1);
    int r = 1;
    for (const RigaClimaMensile &riga : kRigheClimaMensili) {
        g->addWidget(new QLabel(QString::fromUtf8(riga.didascalia)), r, 0);
        for (int c = 0; c < 12; ++c) {
            // The month must stay at the end of the field name: ClimaDigitato gets it back from
            // the last three letters.
            const QString campo = QLatin1String(riga.prefisso) + QLatin1String(MesiAbbreviati[size_t(c)]);
            ui::DbLineEdit *e = CellaMese(&dsDATI, campo);
            climaBloccato_ << e;
            celleClima_.insert(campo, e);
            g->addWidget(e, r, c + 1);
        }
        g->addWidget(new QLabel(QString::fromUtf8(riga.unita)), r, 13);
        ++r;
    }
    g->setColumnStretch(14, 1);
    m.sotto(mensili);
    m.riga(QString(), spunta(&dsDATI, "PRESSIONEIMPUTATA", QStringLiteral("Pressioni mensili inserite dall'utente")), {},
           nullptr, nullptr, 0);

    // The partial months of the heating season.
    m.titolo(QStringLiteral(" Temperature dei mesi parzialmente compresi nella stagione di riscaldamento"), contenuto);
    m.riga(QString(),
           spuntaLunga(&dsDATI, "T_MEZZIMESI_CALCOLATE",
                  QStringLiteral("Media ricalcolata solo sui giorni effettivamente all'interno della stagione di riscaldamento")),
           {}, nullptr, nullptr, 0);
    auto *mezzi = new QWidget;
    mezzi->setObjectName(QStringLiteral("PanelMEZZIMESI"));
    auto *gm = new QGridLayout(mezzi);
    gm->setContentsMargins(8, 4, 8, 4);
    gm->setHorizontalSpacing(3);
    // The label array sets the count and kMezziMesi is read with the same index, so the two must
    // keep the same length and order. MostraMezziMesi relies on that order too when it rewrites
    // the captions.
    for (size_t c = 0; c < LabelMezziMesi.size(); ++c) {
        LabelMezziMesi[c] = Intestazione(QLatin1String(kMezziMesi[c]));
        gm->addWidget(LabelMezziMesi[c], 0, int(c) + 1);
    }
    gm->addWidget(new QLabel(QStringLiteral(" Temperatura media del mese intero")), 1, 0);
    gm->addWidget(new QLabel(QStringLiteral(" Temperatura media di calcolo")), 2, 0);
    for (size_t c = 0; c < LabelMezziMesi.size(); ++c) {
        // never half-month corrected: what the station gives, or the month's typed mean; typed here
        // too, after "Modifica dati"
        const QString campoIntero = QStringLiteral("TEMPERATUREMESIINTERI_") + QLatin1String(kMezziMesi[c]);
        ui::DbLineEdit *intero = CellaMese(&dsDATI, campoIntero);
        climaBloccato_ << intero;
        celleClima_.insert(campoIntero, intero);
        gm->addWidget(intero, 1, int(c) + 1);
        ui::DbLineEdit *calcolo = CellaMese(&dsDATI, QStringLiteral("GLASER_TEMPEXT_") + QLatin1String(kMezziMesi[c]));
        // Locked here and left out of climaBloccato_, so "Modifica dati" does not release it: in
        // this table the calculation mean is a result, and the whole-month mean above it is the
        // input.
        ImpostaSolaLettura(calcolo, true);
        gm->addWidget(calcolo, 2, int(c) + 1);
    }
    gm->addWidget(new QLabel(QStringLiteral("°C")), 1, 6);
    gm->addWidget(new QLabel(QStringLiteral("°C")), 2, 6);
    gm->setColumnStretch(7, 1);
    m.sotto(mezzi);
    LabelTemperaturaMezziMesi = new QLabel(
        QStringLiteral("(*) Mese compreso solo in parte nella stagione di riscaldamento: la temperatura media è "
                       "ricalcolata sui soli giorni di riscaldamento."));
    LabelTemperaturaMezziMesi->setObjectName(QStringLiteral("LabelTemperaturaMezziMesi"));
    LabelTemperaturaMezziMesi->setWordWrap(true);
    LabelTemperaturaMezziMesi->setContentsMargins(8, 0, 8, 0);
    LabelTemperaturaMezziMesi->hide();
    m.sotto(LabelTemperaturaMezziMesi);
    m.fine();
    for (QWidget *w : climaBloccato_) {
        ImpostaSolaLettura(w, true);
        if (qobject_cast<QComboBox *>(w))
            w->setEnabled(false);  // a list has no read-only state of its own
    }
    // a value typed (or cleared) changes what follows from it and what is missing
    for (auto it = celleClima_.cbegin(); it != celleClima_.cend(); ++it)
        connect(it.value(), &QLineEdit::editingFinished, this,
                [this, campo = it.key()] { QTimer::singleShot(0, this, [this, campo] { ClimaDigitato(campo); }); });
    // Refreshed on each entry to the page, because what is missing also depends on data edited
    // elsewhere, such as the floors that make the wind speed necessary. Comparing the widget
    // rather than an index keeps this independent of the page order.
    connect(PageControlDATI, &QTabWidget::currentChanged, this, [this, p] {
        if (PageControlDATI->currentWidget() == p)
            AggiornaClimaMancante();
    });
    return p;
}

// The checks outlive this call. The captured reference is to the table inside `pratica`, which
// belongs to the window, and the archive database is fetched at each check instead of being stored
// when the page is built.
void TPraticaForm::ControllaSitoDigitato(ui::DbLineEdit *comune, ui::DbLineEdit *zona)
{
    db::Table &dati = pratica.DBISAMTableDATI;
    const auto archivi = [this] { return pratica.DBISAMTableDATICOMUNI.database(); };
    comune->setTextCheck([&dati, archivi](const QString &digitato, QString &messaggio) {
        return ComuneRiferimentoAmmesso(archivi(), digitato, dati.field(QStringLiteral("SIGLA")).asString(), messaggio);
    });
    zona->setTextCheck([&dati, archivi](const QString &digitata, QString &messaggio) {
        // The zone is judged against the municipality and province in the record at the moment of
        // the check. When the lookup gives no value, an empty string is passed on in its place.
        const std::optional<QVariant> delComune =
            CampoComune(archivi(), dati.field(QStringLiteral("COMUNE")).asString(),
                        dati.field(QStringLiteral("SIGLA")).asString(), QStringLiteral("ZONACLIMA"));
        return ZonaClimaticaAmmessa(digitata, delComune ? delComune->toString() : QString(), messaggio);
    });
    // a zone typed changes the season, so the partial months and what follows from them
    connect(zona, &QLineEdit::editingFinished, this, [this] {
        // Deferred until control returns to the event loop, so the work does not run inside the
        // editor's own signal. The captions come second because they are read from the record that
        // ClimaDigitato may just have posted.
        QTimer::singleShot(0, this, [this] {
            ClimaDigitato(QStringLiteral("ZONACLIMA"));
            MostraMezziMesi();
        });
    });
}

void TPraticaForm::MostraMezziMesi()
{
    db::Table &dati = pratica.DBISAMTableDATI;
    // Without an open table and a record no field may be read. The captions are then asked for
    // with an empty zone and the recalculation off, so the labels still get a text.
    const bool righe = dati.active() && !dati.isEmpty();
    const DidascalieMezziMesi d =
        DidascalieMezziMesiZona(righe ? dati.field(QStringLiteral("ZONACLIMA")).asString() : QString(),
                                righe && dati.field(QStringLiteral("T_MEZZIMESI_CALCOLATE")).asBool());
    for (size_t c = 0; c < LabelMezziMesi.size(); ++c)
        LabelMezziMesi[c]->setText(d.mesi[c]);
    LabelTemperaturaMezziMesi->setVisible(d.nota);
}

void TPraticaForm::MostraEsitoDatiClimatici(const EsitoDatiClimatici &esito)
{
    // An empty title leaves the strip as it was.
    if (!esito.titoloPannello.isEmpty())
        TitoloPanelVelDATICLIMATICI->setText(esito.titoloPannello);
    // After a real update, an empty title means that no station was found. An outcome with
    // `aggiornati` false says nothing about stations, so the earlier state stays. The flag has to
    // be set before AggiornaClimaMancante, which reads it.
    if (esito.aggiornati)
        climaSenzaStazione_ = esito.titoloPannello.isEmpty();
    MostraMezziMesi();
    AggiornaClimaMancante();
}

// Brings the record in line after `campo` was typed: copies between the two temperature rows,
// empties a pressure that no longer holds, posts, and then runs the completion that suits the
// site. The note and the red frames are refreshed last, even without a record.
void TPraticaForm::ClimaDigitato(const QString &campo)
{
    db::Table &dati = pratica.DBISAMTableDATI;
    if (dati.active() && !dati.isEmpty()) {
        // TEMPERATUREMESIINTERI_NOV gives NOV, and the two names built from it can match.
        // VELOCITAVENTO gives NTO and ZONACLIMA gives IMA, which match neither name, so those
        // fields skip the copies and go straight to the completion.
        const QString mese = campo.right(3);
        const QString temperatura = QStringLiteral("GLASER_TEMPEXT_") + mese, intero = QStringLiteral("TEMPERATUREMESIINTERI_") + mese;
        // The list counts months from zero, hence the minus one. If 9.5 is typed as the
        // whole-month mean of November, it is copied to the calculation temperature when the month
        // is not partial; when it is, the copy is skipped, since the calculation covers only the
        // heating days.
        const bool parziale = dati.field(QStringLiteral("T_MEZZIMESI_CALCOLATE")).asBool()
            && std::ranges::count(MesiParzialiStagione(dati.field(QStringLiteral("ZONACLIMA")).asString()),
                                  NumeroMeseAbbreviato(mese) - 1) > 0;
        // Opens the edit only if none is in progress and does not post, so the copy and the
        // cleared pressure reach the table in a single post below.
        const auto copia = [&dati](const QString &da, const QString &a) {
            if (!dati.editing())
                dati.edit();
            dati.field(a).setValue(dati.field(da).value());
        };
        // a temperature typed in either row is the month's whole-month mean; the value of the
        // calculation of a partial month follows from it
        if (campo == temperatura)
            copia(temperatura, intero);
        else if (campo == intero && !parziale)
            copia(intero, temperatura);
        // a pressure derived from the month's temperature and humidity follows them
        if ((campo == temperatura || campo == intero || campo == QStringLiteral("GLASER_UMIDITAEXT_") + mese)
            && climaSenzaStazione_ && !dati.field(QStringLiteral("PRESSIONEIMPUTATA")).asBool()) {
            if (!dati.editing())
                dati.edit();
            // Only for a site without a station and with pressures not entered by the user. Left
            // in place, the old figure would no longer agree with the new temperature or humidity.
            dati.field(QStringLiteral("PRESSIONE") + mese).clear();
        }
        // Posted before the completion, which works on this same table.
        if (dati.editing())
            dati.post();
        if (climaSenzaStazione_)
            CompletaClimaDigitato(dati);
        else
            CompletaTemperatureMensili(dati);
    }
    AggiornaClimaMancante();
}

void TPraticaForm::AggiornaClimaMancante()
{
    // The label is created with the page, so a call that comes before then has nothing to update.
    if (!LabelCLIMAMANCANTE)
        return;
    // the wind speed is read for suspended floors over a ventilated crawl space
    const bool vento = climaSenzaStazione_ && ClimaRichiedeVento(pratica.cArchivioPath);
    // a value of the project that is no number is none: nothing follows from it, and the page
    // names it as the calculation does
    const std::vector<ValoreNonNumerico> nonNumeri = CercaValoriNonNumerici(pratica.cArchivioPath, {QStringLiteral("DATI")});
    // what follows from the typed values is shown with them
    if (climaSenzaStazione_ && nonNumeri.empty())
        CompletaClimaDigitato(pratica.DBISAMTableDATI);
    // With a station nothing counts as missing, and the list starts empty; only the values that
    // are not numbers are added to it below.
    ClimaMancante mancanti =
        climaSenzaStazione_ ? ValoriClimaMancanti(pratica.DBISAMTableDATI, vento) : ClimaMancante{};
    for (const ValoreNonNumerico &v : nonNumeri) {
        // Upper case, like the GRADIGIORNO or VELOCITAVENTO keys of celleClima_, so that the loop
        // over the cells finds the field whatever case the scan reports.
        mancanti.campi << v.campo.toUpper();
        mancanti.righe << (v.etichetta.isEmpty() ? v.campo : v.etichetta) + QStringLiteral(": ") + v.cosa();
    }
    // Without a station the note stays visible even when nothing is missing. With one, it appears
    // only for values that are not numbers.
    LabelCLIMAMANCANTE->setVisible(climaSenzaStazione_ || !nonNumeri.empty());
    if (climaSenzaStazione_)
        LabelCLIMAMANCANTE->setText(TestoClimaMancante(mancanti, vento));
    else if (!nonNumeri.empty())
        LabelCLIMAMANCANTE->setText(MessaggioValoriNonNumerici(nonNumeri));
    for (auto it = celleClima_.cbegin(); it != celleClima_.cend(); ++it) {
        const bool manca = mancanti.campi.contains(it.key());
        // Cells whose state has not changed are skipped, since setting a style sheet makes Qt
        // restyle the widget. A cell never marked has no such property, which reads as false, so a
        // complete cell is left alone from the start.
        if (it.value()->property("valoreMancante").toBool() == manca)
            continue;
        it.value()->setProperty("valoreMancante", manca);
        it.value()->setStyleSheet(manca ? QStringLiteral("QLineEdit { border: 2px solid #c00000; }") : QString());
    }
}

void TPraticaForm::Consentimodificadeivalori1Click()
{
    for (QWidget *w : climaBloccato_) {
        ImpostaSolaLettura(w, false);
        // Needed for the solar band list, which was disabled as well as made read only; for the
        // editors it changes nothing.
        w->setEnabled(true);
    }
    AggiornaClimaMancante();
}

void TPraticaForm::btnCoordAltDaComuneClick()
{
    if (!ChiediConfermaOkAnnulla(
            QStringLiteral("Impostare le coordinate geografiche dell'edificio uguali a quelle del comune?"),
            QStringLiteral("CANCEL")))
        return;
    // A value still being typed is committed first, so that it is in the record before the
    // coordinates are taken.
    ui::commitFocusedControl();
    ui::Hourglass clessidra;
    // An empty result leaves the page as it is. Otherwise the title, captions and missing values
    // are refreshed while the hourglass is still in scope.
    if (const std::optional<EsitoDatiClimatici> esito = PrelevaCoordinateComune(pratica))
        MostraEsitoDatiClimatici(*esito);
}
