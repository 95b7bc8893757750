/*
 * Edits the caller's SalvataggioConNome through its controls and starts the save from it. FormShow
 * and codiciNeiControlli carry values from scelte_ to the controls; scelteDaControlli carries them
 * back, and must run before Salva or Registra so that these work on what is on screen. The
 * fourteen format codes are tied by index alone: kCombo, campi and Codici share one order. scelte_
 * is a reference that must outlive the window, and browsing, choosing a preset or registering one
 * works on it before the window closes.
 */
#include "cad/shell/dialogs/finestra_salva.h"

#include "cad/base/messaggi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace cad {

namespace {

// One format code: its label and its choices. The position of a choice is the code's value, so for
// the layer format "Numerico" is 1; a choice inserted in the middle would shift the codes after
// it.
struct Combo {
    const char *etichetta;
    std::vector<const char *> voci;
};

// In the order of a preset line: Layer, Fonti, Tipolinea, Punti, Tratteggi, Area, Colori,
// PolilineaTipo, PolilineaChiusa, AcadVer, Faccia3D, Blocchi, Gestori, Attributi.
const std::array<Combo, 14> kCombo = {{
    {"Formato layer:", {"Esteso", "Numerico", "AutoCAD"}},
    {"Formato fonti:", {"Nessuno", "Completo"}},
    {"Formato tipolinea:", {"Esteso", "AutoCAD", "Nessuno"}},
    {"Formato punto:", {"Punto", "Croce +", "Croce x", "Nessuno"}},
    {"Formato tratteggio:", {"Esteso", "Nessuno", "Esploso"}},
    {"Formato area:", {"Esteso", "Nessuno", "Polilinea", "Linea"}},
    {"Formato colori:", {"RGB 16M Colori", "AutoCAD 7 Colori", "Nero", "Nessuno", "Bianco (RGB)", "Bianco (AutoCAD)", ""}},
    {"Tipo di polilinea:", {"3D", "2D", "Automatico", "Linea"}},
    {"Chiusura polilinea", {"Solo aperte", "Aperte/chiuse", "Automatico"}},
    {"Versione CAD:", {"Nessuna", "AutoCAD 10", "AutoCAD 11-12-LT2", "AutoCAD 13-LT3(95)", "AutoCAD 14-LT97-LT98",
                       "AutoCAD 2000-LT2000"}},
    {"Formato faccia 3D:", {"Faccia3D esteso", "Faccia3D Acad", "Polilinea", "Linea"}},
    {"Formato blocchi:", {"Nessuno", "Completo"}},
    {"Formato gestori entità:", {"Nessuno", "Completo"}},
    {"Formato attributi:", {"Nessuno", "Esteso", "AutoCAD"}},
}};

// Gives the codes as pointers into `f`, so that loops can read and write them by index. They are
// valid only while `f` lives, and their order must match kCombo.
std::array<int *, 14> campi(FormatoDXF &f)
{
    return {&f.Layer, &f.Fonti, &f.Tipolinea, &f.Punti, &f.Tratteggi, &f.Area, &f.Colori, &f.PolilineaTipo,
            &f.PolilineaChiusa, &f.AcadVer, &f.Faccia3D, &f.Blocchi, &f.Gestori, &f.Attributi};
}

QString t(const char *s) { return AssegnaTesto(QString::fromUtf8(s)); }

}  // namespace

TFinSalva::TFinSalva(SalvataggioConNome &scelte, QWidget *parent) : QDialog(parent), scelte_(scelte)
{
    setWindowTitle(t("Salva"));
    auto *colonna = new QVBoxLayout(this);

    auto *gruppoNome = new QGroupBox(t("Nome Del File:"), this);
    auto *rigaNome = new QHBoxLayout(gruppoNome);
    NomeF = new QLineEdit(gruppoNome);
    SfogliaButton = new QPushButton(QStringLiteral("..."), gruppoNome);
    rigaNome->addWidget(NomeF, 1);
    rigaNome->addWidget(SfogliaButton);
    colonna->addWidget(gruppoNome);

    auto *gruppoEntita = new QGroupBox(t("Entità:"), this);
    auto *colEntita = new QVBoxLayout(gruppoEntita);
    const char *voci[] = {"Tutto", "Solo entità scongelate", "Solo entità selezionate"};
    for (int i = 0; i < 3; ++i) {
        Entita[i] = new QRadioButton(t(voci[i]), gruppoEntita);
        colEntita->addWidget(Entita[i]);
    }
    colonna->addWidget(gruppoEntita);

    auto *gruppoOpzioni = new QGroupBox(t("Opzioni:"), this);
    auto *formOpzioni = new QFormLayout(gruppoOpzioni);
    NumDecimali = new QSpinBox(gruppoOpzioni);
    NumDecimali->setRange(0, 9);
    SoloEntita = new QCheckBox(t("Salvare solo le entità"), gruppoOpzioni);
    formOpzioni->addRow(t("Precisione: numero di decimali:"), NumDecimali);
    formOpzioni->addRow(SoloEntita);
    colonna->addWidget(gruppoOpzioni);

    Compatibilita = new QGroupBox(t("Compatibilità:"), this);
    auto *colComp = new QVBoxLayout(Compatibilita);
    auto *rigaPreset = new QHBoxLayout;
    ElencoCompatibili = new QComboBox(Compatibilita);
    ElencoCompatibili->setEditable(true);
    // A name typed is the name "Registra" stores the codes under, not one more item.
    ElencoCompatibili->setInsertPolicy(QComboBox::NoInsert);
    Registra = new QPushButton(t("Registra"), Compatibilita);
    Espandi = new QPushButton(QStringLiteral("..."), Compatibilita);
    rigaPreset->addWidget(ElencoCompatibili, 1);
    rigaPreset->addWidget(Registra);
    rigaPreset->addWidget(Espandi);
    colComp->addLayout(rigaPreset);
    Tratto = new QFrame(Compatibilita);
    Tratto->setFrameShape(QFrame::HLine);
    colComp->addWidget(Tratto);
    // The codes in two columns, so that the expanded window fits a screen 1000 pixels high.
    auto *formCodici = new QGridLayout;
    for (std::size_t i = 0; i < kCombo.size(); ++i) {
        Codici[i] = new QComboBox(Compatibilita);
        for (const char *v : kCombo[i].voci)
            Codici[i]->addItem(t(v));
        auto *etichetta = new QLabel(t(kCombo[i].etichetta), Compatibilita);
        // Two codes to a row, each taking a label column and a box column: code 5 gets row 2, with
        // its label in column 2 and its box in column 3.
        const int riga = int(i) / 2, colonna = int(i) % 2 * 2;
        formCodici->addWidget(etichetta, riga, colonna);
        formCodici->addWidget(Codici[i], riga, colonna + 1);
        // The attribute format is kept but not offered.
        if (i == 13) {
            etichetta->setVisible(false);
            Codici[i]->setVisible(false);
        } else {
            // EspandiClick toggles just the widgets listed here. The attribute row is left out and
            // so stays hidden, though its code still passes through its combo box.
            righeFormato_.push_back(etichetta);
            righeFormato_.push_back(Codici[i]);
        }
    }
    colComp->addLayout(formCodici);
    colonna->addWidget(Compatibilita);

    auto *pulsanti = new QHBoxLayout;
    Salva = new QPushButton(t("Salva"), this);
    Salva->setDefault(true);
    Annulla = new QPushButton(t("Annulla"), this);
    pulsanti->addStretch(1);
    pulsanti->addWidget(Salva);
    pulsanti->addWidget(Annulla);
    colonna->addLayout(pulsanti);

    connect(NomeF, &QLineEdit::textChanged, this, [this] { NomeFChange(); });
    connect(SfogliaButton, &QPushButton::clicked, this, [this] { SfogliaButtonClick(); });
    connect(Salva, &QPushButton::clicked, this, [this] { SalvaButtonClick(); });
    connect(Annulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(Registra, &QPushButton::clicked, this, [this] { RegistraButtonClick(); });
    connect(Espandi, &QPushButton::clicked, this, [this] { EspandiClick(); });
    connect(ElencoCompatibili, &QComboBox::currentIndexChanged, this, [this] { ElencoCompatibiliChange(); });
    FormShow();
}

void TFinSalva::FormShow()
{
    NomeF->setText(scelte_.NomeF);
    // A choice outside 0 to 2 would index past the array, so it is brought to the nearest end.
    Entita[std::clamp(scelte_.SceltaEntita, 0, 2)]->setChecked(true);
    NumDecimali->setValue(scelte_.NumDecimali);
    SoloEntita->setChecked(scelte_.SoloEntita);
    // Without the blocker, filling the emptied list would select its first item and fire
    // ElencoCompatibiliChange, applying that preset over the codes held in scelte_.
    const QSignalBlocker blocco(ElencoCompatibili);
    ElencoCompatibili->clear();
    ElencoCompatibili->addItems(scelte_.Preset);
    ElencoCompatibili->setCurrentIndex(scelte_.PresetScelto);
    codiciNeiControlli();
    // Always opens compact.
    espanso_ = true;
    // EspandiClick flips the flag, so it has to be true beforehand to end up false.
    EspandiClick();
    // setText signals only a change, so an empty name at the start would otherwise leave Salva
    // enabled.
    NomeFChange();
}

void TFinSalva::NomeFChange() { Salva->setEnabled(!NomeF->text().trimmed().isEmpty()); }

void TFinSalva::SfogliaButtonClick()
{
    const QString titolo = t("Sfoglia"), filtro = t("File DXF (*.dxf);;Tutti i files (*.*)");
    // The typed name is stored first, so that the proposal is asked of up-to-date choices.
    scelte_.NomeF = NomeF->text();
    const QString proposto = scelte_.NomeProposto();
    // The two dialogs take the filter and the proposed name in opposite order.
    const QString scelto = ScegliFile ? ScegliFile(titolo, filtro, proposto)
                                      : QFileDialog::getSaveFileName(this, titolo, proposto, filtro);
    if (!scelto.isEmpty())
        NomeF->setText(scelto);
}

void TFinSalva::scelteDaControlli()
{
    scelte_.NomeF = NomeF->text();
    for (int i = 0; i < 3; ++i)
        if (Entita[i]->isChecked())
            scelte_.SceltaEntita = i;
    scelte_.NumDecimali = NumDecimali->value();
    scelte_.SoloEntita = SoloEntita->isChecked();
    // `c` points into scelte_.Formato, so the loop below writes the codes in place; a box with no
    // selection, index -1, is stored as 0.
    const auto c = campi(scelte_.Formato);
    for (std::size_t i = 0; i < c.size(); ++i)
        *c[i] = std::max(Codici[i]->currentIndex(), 0);
}

void TFinSalva::codiciNeiControlli()
{
    // A code outside the list is clamped to an existing item: a 5 for the three layer formats
    // selects item 2, and the next scelteDaControlli stores that 2.
    const auto c = campi(scelte_.Formato);
    for (std::size_t i = 0; i < c.size(); ++i)
        Codici[i]->setCurrentIndex(std::clamp(*c[i], 0, Codici[i]->count() - 1));
}

void TFinSalva::SalvaButtonClick()
{
    scelteDaControlli();
    if (!scelte_.Salva([](const QString &testo) { return ConfermaOkAnnulla(testo); }))
        return;  // not overwritten: the window stays open
    accept();
}

void TFinSalva::RegistraButtonClick()
{
    scelteDaControlli();
    // The typed name is read before the list is cleared; the list is then rebuilt from Preset,
    // with signals blocked so that no preset is applied over the codes on screen.
    scelte_.Registra(ElencoCompatibili->currentText());
    const QSignalBlocker blocco(ElencoCompatibili);
    ElencoCompatibili->clear();
    ElencoCompatibili->addItems(scelte_.Preset);
    ElencoCompatibili->setCurrentIndex(scelte_.PresetScelto);
}

void TFinSalva::ElencoCompatibiliChange()
{
    // A preset chosen from the list sets the codes; a name being typed leaves them as they are,
    // to be stored under it by "Registra".
    const int indice = ElencoCompatibili->currentIndex();
    if (indice < 0)
        return;
    scelte_.ApplicaPreset(indice);
    // The boxes must follow the preset, or the next scelteDaControlli would write their old codes
    // back over it.
    codiciNeiControlli();
}

void TFinSalva::EspandiClick()
{
    espanso_ = !espanso_;
    for (QWidget *w : righeFormato_)
        w->setVisible(espanso_);
    // Visibility comes first: adjustSize measures the layout without its hidden widgets, so the
    // window shrinks or grows with the rows.
    adjustSize();
}

}  // namespace cad
