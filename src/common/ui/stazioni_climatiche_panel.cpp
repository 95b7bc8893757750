/*
 * Edits the climate stations of the shared archive: a combo box picks the station, bound controls
 * edit its record and a menu creates, duplicates, renames, deletes or pastes monthly values. The
 * constructor builds everything disabled, and Apri must open the table before it can be used. The
 * panel works on one table whose current record is the station shown. Posta stores pending edits
 * before most operations move or change that record, and mostraCorrente rebuilds the list after
 * the set of stations or a name has changed.
 */
#include "common/ui/stazioni_climatiche_panel.h"

#include "common/field_display.h"
#include "common/messages.h"
#include "common/months.h"
#include "common/numbers.h"
#include "common/table_routines.h"
#include "common/ui/gradienti_verticali.h"
#include "common/ui/titolo_panel.h"
#include "platform/db/database.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/hourglass.h"

#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <optional>
#include <vector>

namespace {

const QString kStazioni = QStringLiteral("DATISTAZIONI");

// A width of 0 leaves the editor free to stretch. The object name is the prefix plus the field, as
// in "cxDBTextEditALTITUDINE".
ui::DbLineEdit *Casella(QWidget *padre, ui::DataSource *s, const QString &campo, int larghezza)
{
    auto *e = new ui::DbLineEdit(padre);
    e->setObjectName(QStringLiteral("cxDBTextEdit") + campo);
    e->bind(s, campo);
    if (larghezza > 0)
        e->setFixedWidth(larghezza);
    return e;
}

// A caption, the field's editors and the unit, on one row of the grid.
void Riga(QWidget *padre, QGridLayout *g, int riga, const QString &nome, const QList<QWidget *> &editor,
          const QString &unita)
{
    g->addWidget(new QLabel(nome, padre), riga, 0);
    auto *campi = new QHBoxLayout;
    for (QWidget *e : editor)
        campi->addWidget(e);
    // The stretch takes the spare width, so that fixed-width editors stay together at the left.
    campi->addStretch(1);
    g->addLayout(campi, riga, 1);
    g->addWidget(new QLabel(unita, padre), riga, 2);
}

// A number of a pasted cell. A sheet copies its numbers as it shows them: with a comma anywhere in
// what was copied the Italian way ("1.200,5": points group the thousands), otherwise with a point
// before the decimals ("1200.5").
std::optional<double> NumeroIncollato(QString cella, bool italiano)
{
    cella = cella.trimmed();
    if (italiano)
        return TestoInNumero(cella, true);
    if (cella.contains(QLatin1Char(',')))
        return std::nullopt;
    // The point becomes the decimal comma before the conversion: "1200.5" is passed on as
    // "1200,5".
    return TestoInNumero(cella.replace(QLatin1Char('.'), QLatin1Char(',')));
}

} // namespace

TStazioniClimatichePanel::TStazioniClimatichePanel(QWidget *parent)
    : QWidget(parent), wwDataSourceDATISTAZIONI(&DBISAMTableDATISTAZIONI)
{
    setObjectName(QStringLiteral("PanelSTAZIONI"));
    auto *v = new QVBoxLayout(this);
    auto *titolo = new TTitoloPanelVel(QStringLiteral(" Stazioni climatiche (UNI 10349)"), this);
    titolo->setMinimumHeight(21);
    v->addWidget(titolo);
    LabelPROVENIENZA = new QLabel(
        QStringLiteral(
            "I dati delle stazioni climatiche sono quelli dei prospetti della norma UNI 10349 (dati climatici delle "
            "località) in possesso dell'utente: i prospetti della norma non sono pubblici e l'archivio fornito non "
            "contiene stazioni. I valori inseriti qui sono dell'utente, che ne risponde; restano nell'archivio "
            "condiviso e valgono per ogni progetto il cui comune ha questa stazione come la più vicina (per il vento, "
            "la più vicina della stessa zona di vento del comune). Le temperature mensili sono riportate all'altitudine "
            "del sito con il gradiente verticale; la temperatura esterna di progetto e la temperatura massima estiva "
            "vengono dalla provincia (scheda \"Province e comuni\").\n"
            "Per incollare i valori mensili copiare dal foglio di calcolo da una a quattro righe di 12 valori, "
            "nell'ordine della tabella, e scegliere OPERAZIONI > Incolla valori mensili."),
        this);
    LabelPROVENIENZA->setObjectName(QStringLiteral("LabelPROVENIENZA"));
    LabelPROVENIENZA->setWordWrap(true);
    v->addWidget(LabelPROVENIENZA);

    auto *testa = new QHBoxLayout;
    testa->addWidget(new QLabel(QStringLiteral(" Stazione:"), this));
    cxLookupComboBoxSTAZIONE = new QComboBox(this);
    cxLookupComboBoxSTAZIONE->setObjectName(QStringLiteral("cxLookupComboBoxSTAZIONE"));
    cxLookupComboBoxSTAZIONE->setMaxVisibleItems(20);
    cxLookupComboBoxSTAZIONE->setMinimumWidth(260);
    testa->addWidget(cxLookupComboBoxSTAZIONE, 1);
    ButtonOPERAZIONISTAZIONI = new QPushButton(QStringLiteral("OPERAZIONI"), this);
    ButtonOPERAZIONISTAZIONI->setObjectName(QStringLiteral("ButtonOPERAZIONISTAZIONI"));
    // Keeps Enter, typed in a field of a surrounding dialog, from pressing this button.
    ButtonOPERAZIONISTAZIONI->setAutoDefault(false);
    testa->addWidget(ButtonOPERAZIONISTAZIONI);
    v->addLayout(testa);

    ui::DataSource *s = &wwDataSourceDATISTAZIONI;
    // the values of the current station: nothing to type while there is none
    campi_ = new QWidget(this);
    auto *vc = new QVBoxLayout(campi_);
    vc->setContentsMargins(0, 0, 0, 0);
    auto *g = new QGridLayout;
    Riga(this, g, 0, QStringLiteral(" Località (stazione): "), {Casella(this, s, QStringLiteral("STAZIONE"), 0)}, {});
    Riga(this, g, 1, QStringLiteral(" Provincia (sigla): "), {Casella(this, s, QStringLiteral("SIGLA"), 40)}, {});
    // Builds the three editors of a coordinate from the start of its field names: "LATITUDINE"
    // gives LATITUDINEGRADI, LATITUDINEPRIMI and LATITUDINESECONDI.
    const auto coordinate = [&](const char *nome) {
        return QList<QWidget *>{
            Casella(this, s, QLatin1String(nome) + QStringLiteral("GRADI"), 50),
            Casella(this, s, QLatin1String(nome) + QStringLiteral("PRIMI"), 50),
            Casella(this, s, QLatin1String(nome) + QStringLiteral("SECONDI"), 50)};
    };
    Riga(this, g, 2, QStringLiteral(" Latitudine nord: "), coordinate("LATITUDINE"),
         QStringLiteral("gradi, primi, secondi"));
    Riga(this, g, 3, QStringLiteral(" Longitudine est: "), coordinate("LONGITUDINE"),
         QStringLiteral("gradi, primi, secondi"));
    Riga(this, g, 4, QStringLiteral(" Altitudine sul livello del mare: "),
         {Casella(this, s, QStringLiteral("ALTITUDINE"), 70)}, QStringLiteral("m"));
    auto *zona = new ui::DbComboBox(this);
    zona->setObjectName(QStringLiteral("cxDBComboBoxZONAVENTO"));
    zona->bind(s, QStringLiteral("ZONAVENTO"));
    // The field stores the number 1 to 4, while the list shows "Zona 1" to "Zona 4".
    for (int z = 1; z <= 4; ++z)
        zona->addItem(z, QStringLiteral("Zona %1").arg(z));
    Riga(this, g, 5, QStringLiteral(" Zona di vento: "), {zona}, {});
    Riga(this, g, 6, QStringLiteral(" Velocità media del vento: "),
         {Casella(this, s, QStringLiteral("VELOCITAVENTO"), 70)}, QStringLiteral("m/s"));
    auto *gradiente = new ui::DbComboBox(this);
    gradiente->setObjectName(QStringLiteral("cxDBComboBoxGRADIENTEVERTICALE"));
    gradiente->bind(s, QStringLiteral("GRADIENTEVERTICALE"));
    // Shows each gradient also as a fraction, rounding the inverse to a whole number: a value of
    // 0.005 would read 1/200. The values in the table must therefore not be zero.
    for (const GradienteVerticale &r : kGradientiVerticali)
        gradiente->addItem(r.valore, QStringLiteral("%1 (1/%2)").arg(QString::fromUtf8(r.descrizione)).arg(qRound(1.0 / r.valore)));
    Riga(this, g, 7, QStringLiteral(" Gradiente verticale di temperatura: "), {gradiente}, QStringLiteral("°C/m"));
    g->setColumnStretch(1, 1);
    // The editors above were created with the panel as parent; adding the grid here moves them
    // under campi_, so that disabling campi_ disables them too.
    vc->addLayout(g);

    auto *mesi = new QGroupBox(QStringLiteral(" Medie mensili: "), campi_);
    auto *gm = new QGridLayout(mesi);
    for (int m = 0; m < 12; ++m)
        gm->addWidget(new QLabel(QLatin1String(MesiAbbreviati[size_t(m)]), mesi), 0, m + 1);
    // Row 0 holds the month names, so the series start at row 1. Column 0 has the series name,
    // columns 1 to 12 the months and column 13 the unit.
    int r = 1;
    for (const SerieStazione &serie : kSerieStazione) {
        auto *nome = new QLabel(QString::fromUtf8(serie.nome), mesi);
        nome->setWordWrap(true);
        nome->setMinimumWidth(220);
        gm->addWidget(nome, r, 0);
        // The field name is the series prefix followed by the month's abbreviation.
        // IncollaValoriMensili composes it the same way, so the two must change together.
        for (int m = 0; m < 12; ++m)
            gm->addWidget(Casella(mesi, s, QLatin1String(serie.prefisso) + QLatin1String(MesiAbbreviati[size_t(m)]), 58),
                          r, m + 1);
        gm->addWidget(new QLabel(QString::fromUtf8(serie.unita), mesi), r, 13);
        ++r;
    }
    vc->addWidget(mesi);
    v->addWidget(campi_);
    v->addStretch(1);

    menuStazioni = new QMenu(this);
    menuStazioni->addAction(QStringLiteral("Nuova"), QKeySequence(QStringLiteral("Ctrl+Ins")), this,
                            &TStazioniClimatichePanel::NuovaStazione);
    menuStazioni->addAction(QStringLiteral("Duplica"), QKeySequence(Qt::Key_F7), this,
                            &TStazioniClimatichePanel::DuplicaStazione);
    menuStazioni->addAction(QStringLiteral("Rinomina"), this, &TStazioniClimatichePanel::RinominaStazione);
    menuStazioni->addAction(QStringLiteral("Incolla valori mensili"), QKeySequence(QStringLiteral("Ctrl+Shift+V")), this,
                            &TStazioniClimatichePanel::IncollaDagliAppunti);
    menuStazioni->addAction(QStringLiteral("Elimina"), QKeySequence(QStringLiteral("Ctrl+Del")), this,
                            &TStazioniClimatichePanel::EliminaStazione);
    connect(ButtonOPERAZIONISTAZIONI, &QPushButton::clicked, this, [this] {
        menuStazioni->popup(ButtonOPERAZIONISTAZIONI->mapToGlobal(QPoint(0, ButtonOPERAZIONISTAZIONI->height())));
    });
    // Reacts only to a choice by the user: while mostraCorrente refills the list, sospeso_ is
    // above zero and the index changes are ignored.
    connect(cxLookupComboBoxSTAZIONE, &QComboBox::currentIndexChanged, this, [this] {
        if (sospeso_ == 0)
            cambiaStazione();
    });
    // Nothing can be used until Apri has found the table.
    setEnabled(false);
}

// May be called again: the table is opened only the first time, then each call goes back to the
// first station and refills the list. When the archive or its table is missing, the panel stays as
// it was and the note at the top says why.
void TStazioniClimatichePanel::Apri(const db::DatabasePtr &archivi)
{
    if (!archivi || !archivi->tableExists(kStazioni)) {
        LabelPROVENIENZA->setText(QStringLiteral("L'archivio condiviso non contiene la tabella delle stazioni climatiche."));
        return;
    }
    if (!DBISAMTableDATISTAZIONI.active()) {
        DBISAMTableDATISTAZIONI.setDatabase(archivi);
        DBISAMTableDATISTAZIONI.setTableName(kStazioni);
        DBISAMTableDATISTAZIONI.open();
        ImpostaTestoNumeroCampi(DBISAMTableDATISTAZIONI);
    }
    setEnabled(true);
    DBISAMTableDATISTAZIONI.first();
    mostraCorrente();
}

// Also true while the table is not open, so callers need no separate test before reading the
// current record.
bool TStazioniClimatichePanel::Vuoto()
{
    return !DBISAMTableDATISTAZIONI.active() || DBISAMTableDATISTAZIONI.isEmpty();
}

// Refills the combo box from the table and selects the station that was current on entry. The loop
// moves the table through all its records, so the current key is saved first and located again
// afterwards.
void TStazioniClimatichePanel::mostraCorrente()
{
    // Clearing and filling the combo box change its index. Without this count each change would
    // call cambiaStazione, which would post and move the table in the middle of the loop below.
    ++sospeso_;
    db::Table &t = DBISAMTableDATISTAZIONI;
    const qint64 corrente = Vuoto() ? 0 : t.field("IDUNICO").asInteger();
    cxLookupComboBoxSTAZIONE->clear();
    if (!Vuoto()) {
        // Each entry shows the name and the province code and carries IDUNICO as its data;
        // cambiaStazione finds the record by that key, so two stations may have the same name.
        for (t.first(); !t.eof(); t.next())
            cxLookupComboBoxSTAZIONE->addItem(t.field("STAZIONE").asString() + QStringLiteral(" (")
                                                  + t.field("SIGLA").asString() + QStringLiteral(")"),
                                              t.field("IDUNICO").asInteger());
        t.locate(QStringLiteral("IDUNICO"), corrente);
        cxLookupComboBoxSTAZIONE->setCurrentIndex(cxLookupComboBoxSTAZIONE->findData(corrente));
    }
    // With no station left the editors are disabled, but the menu button stays usable to create
    // one.
    campi_->setEnabled(!Vuoto());
    --sospeso_;
}

// Pending edits belong to the station being left, so they are posted before the table moves. If
// that fails, the table stays on its record.
void TStazioniClimatichePanel::cambiaStazione()
{
    if (!Posta())
        return;
    DBISAMTableDATISTAZIONI.locate(QStringLiteral("IDUNICO"), cxLookupComboBoxSTAZIONE->currentData());
}

// Stores what is being edited and tells whether the caller may go on. A database error is shown to
// the user here and gives false, so callers simply return; a table that is not open has nothing to
// store and gives true.
bool TStazioniClimatichePanel::Posta()
{
    if (!DBISAMTableDATISTAZIONI.active())
        return true;
    // Must come before the post: text still being typed in the focused control has to reach its
    // field first, or it would be missing from the stored record.
    ui::commitFocusedControl();
    try {
        PostaSeInModifica(DBISAMTableDATISTAZIONI);
    } catch (const db::Error &e) {
        MostraMessaggioErrore(e.message());
        return false;
    }
    return true;
}

void TStazioniClimatichePanel::NuovaStazione()
{
    if (!DBISAMTableDATISTAZIONI.active() || !Posta())
        return;
    // The proposed name, replaced by the user's answer. Cancelling or leaving only spaces creates
    // nothing.
    QString nome = QStringLiteral("NUOVA STAZIONE");
    if (!ChiediTesto(QStringLiteral(" Nuova stazione climatica"),
                     QStringLiteral("Digitare il nome della località della nuova stazione: "), nome)
        || nome.trimmed().isEmpty())
        return;
    db::Table &t = DBISAMTableDATISTAZIONI;
    t.append();
    // Only the name is set here; the user fills in the other values through the bound editors.
    // After the post the new record is current, so mostraCorrente selects it.
    t.field("STAZIONE").setString(nome.trimmed().toUpper());
    t.post();
    mostraCorrente();
}

void TStazioniClimatichePanel::DuplicaStazione()
{
    if (Vuoto() || !Posta())
        return;
    ui::Hourglass clessidra;
    db::Table &t = DBISAMTableDATISTAZIONI;
    // A second table object on the same data holds the source record still while `t` receives the
    // copy, so its name can be read again below. It finds the record as stored, which is why Posta
    // has to run first.
    db::Table origine(t.database(), kStazioni);
    origine.open();
    if (!origine.locate(QStringLiteral("IDUNICO"), t.field("IDUNICO").value()))
        return;
    CopiaCampiRecord(origine, t, true);
    t.edit();
    // The suffix tells the copy from its source in the list: "ROMA" becomes "ROMA (copia)".
    t.field("STAZIONE").setString(origine.field("STAZIONE").asString() + QStringLiteral(" (copia)"));
    t.post();
    mostraCorrente();
}

void TStazioniClimatichePanel::RinominaStazione()
{
    // Posting first keeps values typed before the rename even if the user then cancels the request
    // for the name.
    if (Vuoto() || !Posta())
        return;
    db::Table &t = DBISAMTableDATISTAZIONI;
    QString nome = t.field("STAZIONE").asString();
    if (!ChiediTesto(QStringLiteral(" Rinomina stazione climatica"),
                     QStringLiteral("Digitare il nuovo nome della località della stazione: "), nome)
        || nome.trimmed().isEmpty())
        return;
    t.edit();
    // Trimmed and put in capitals, as for a new station.
    t.field("STAZIONE").setString(nome.trimmed().toUpper());
    t.post();
    mostraCorrente();
}

void TStazioniClimatichePanel::EliminaStazione()
{
    if (Vuoto())
        return;
    db::Table &t = DBISAMTableDATISTAZIONI;
    if (!ChiediConfermaOkAnnulla(QStringLiteral("Eliminare la stazione climatica di ") + t.field("STAZIONE").asString()
                                     + QStringLiteral("? I progetti dei comuni che serve prenderanno i dati della "
                                                      "stazione più vicina che resta."),
                                 QStringLiteral("CANCEL")))
        return;
    // Edits not yet posted are dropped rather than stored, since their record is about to go. This
    // happens only after the confirmation, so a refusal leaves them in place.
    if (t.editing())
        t.cancel();
    t.remove();
    mostraCorrente();
}

// Only fetches the clipboard text; the parsing takes plain text and does not depend on the
// clipboard.
void TStazioniClimatichePanel::IncollaDagliAppunti()
{
    IncollaValoriMensili(QGuiApplication::clipboard()->text());
}

// Works in two phases: the whole text is parsed and checked into `righe`, then the record is
// written. An error in the first phase returns before any field is touched, which is what the
// messages promise. Row r goes to series r of kSerieStazione, so the order of the pasted rows
// matters; series without a pasted row keep their values.
void TStazioniClimatichePanel::IncollaValoriMensili(const QString &testo)
{
    if (Vuoto()) {
        MostraMessaggioErrore(QStringLiteral("Creare prima la stazione (OPERAZIONI > Nuova), poi incollarne i valori "
                                             "mensili."));
        return;
    }
    std::vector<std::vector<double>> righe;
    // One comma anywhere makes the whole paste Italian. With "3,5" in one cell, "1.200" in another
    // is read with its point grouping thousands.
    const bool italiano = testo.contains(QLatin1Char(','));
    const QStringList linee = testo.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")), Qt::SkipEmptyParts);
    for (const QString &linea : linee) {
        // Blank lines are skipped and not counted, so the row number in the messages refers to
        // rows with content.
        if (linea.trimmed().isEmpty())
            continue;
        // Tabs and semicolons are tried first, so that a caption with spaces stays one cell. Only
        // a line without either is split at runs of spaces.
        QStringList celle = linea.split(QRegularExpression(QStringLiteral("\t|;")));
        if (celle.size() == 1)
            celle = linea.trimmed().split(QRegularExpression(QStringLiteral("\\s+")));
        // a caption in front of the values
        if (!celle.isEmpty() && !NumeroIncollato(celle.front(), italiano))
            celle.removeFirst();
        // Empty cells at the end come from a selection wider than the data: 12 values followed by
        // a tab give 13 cells, and the last is removed. An empty cell between values is kept, so
        // that the months after it do not shift.
        while (!celle.isEmpty() && celle.back().trimmed().isEmpty())
            celle.removeLast();
        std::vector<double> valori;
        for (const QString &c : celle) {
            const std::optional<double> v = NumeroIncollato(c, italiano);
            if (!v) {
                MostraMessaggioErrore(QStringLiteral("Riga %1 dei valori incollati: \"%2\" non è un numero. Nessun "
                                                     "valore è stato cambiato.")
                                          .arg(righe.size() + 1)
                                          .arg(c.trimmed()));
                return;
            }
            valori.push_back(*v);
        }
        // Exactly one value a month: 11 or 13 values refuse the whole paste, as there is no
        // telling which month is wrong.
        if (valori.size() != 12) {
            MostraMessaggioErrore(QStringLiteral("Riga %1 dei valori incollati: %2 valori invece di 12 (uno per mese). "
                                                 "Nessun valore è stato cambiato.")
                                      .arg(righe.size() + 1)
                                      .arg(valori.size()));
            return;
        }
        righe.push_back(std::move(valori));
    }
    // Reached with no rows when the text is empty or blank. The upper limit also keeps the index
    // into kSerieStazione within bounds in the loop below.
    if (righe.empty() || righe.size() > std::size(kSerieStazione)) {
        MostraMessaggioErrore(QStringLiteral("Incollare da una a %1 righe di 12 valori mensili (%2): gli appunti ne "
                                             "contengono %3. Nessun valore è stato cambiato.")
                                  .arg(std::size(kSerieStazione))
                                  .arg(QStringLiteral("temperature, pressioni del vapore, irradiazione diretta e "
                                                      "diffusa sul piano orizzontale"))
                                  .arg(righe.size()));
        return;
    }
    // Earlier edits are posted on their own first, so that the cancel below can undo only the
    // pasted values.
    if (!Posta())
        return;
    db::Table &t = DBISAMTableDATISTAZIONI;
    t.edit();
    // Two pasted rows write 2 x 12 = 24 fields, all in a single edit and post.
    for (size_t r = 0; r < righe.size(); ++r)
        for (size_t m = 0; m < 12; ++m)
            t.field(QLatin1String(kSerieStazione[r].prefisso) + QLatin1String(MesiAbbreviati[m])).setDouble(righe[r][m]);
    try {
        t.post();
    } catch (const db::Error &e) {
        // Takes the record out of editing and drops all the pasted values together, before the
        // message is shown.
        t.cancel();
        MostraMessaggioErrore(e.message());
    }
}
