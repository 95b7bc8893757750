#pragma once
// The climate stations of the shared archives, which the certifier enters from the standard's
// tables once for every project: each station's position, wind and gradient and its monthly
// temperatures, vapour pressures and horizontal irradiation, typed or pasted from a sheet. A
// project takes its monthly climate from the station nearest to its municipality.

#include "platform/db/table.h"
#include "platform/ui/data_source.h"

#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;
class QMenu;
class QPushButton;

// The monthly series of a station: field prefix (followed by the month's code), what the
// standard calls it and its unit.
struct SerieStazione {
    const char *prefisso, *nome, *unita;
};
inline constexpr SerieStazione kSerieStazione[] = {
    {"TEMPERATURA", "Temperatura media mensile dell'aria esterna", "°C"},
    {"PRESSIONE", "Pressione parziale media mensile del vapore d'acqua", "Pa"},
    {"IRRADIAMENTOORIZDIR", "Irradiazione solare giornaliera media mensile diretta sul piano orizzontale", "MJ/m²"},
    {"IRRADIAMENTOORIZDIF", "Irradiazione solare giornaliera media mensile diffusa sul piano orizzontale", "MJ/m²"},
};

class TStazioniClimatichePanel : public QWidget {
    Q_OBJECT
public:
    explicit TStazioniClimatichePanel(QWidget *parent = nullptr);

    db::Table DBISAMTableDATISTAZIONI;
    ui::DataSource wwDataSourceDATISTAZIONI;

    QLabel *LabelPROVENIENZA = nullptr;  // where the values come from, and whose they are
    QComboBox *cxLookupComboBoxSTAZIONE = nullptr;
    QPushButton *ButtonOPERAZIONISTAZIONI = nullptr;
    QMenu *menuStazioni = nullptr;

    // Opens the stations of the shared archives; without the table the part stays disabled.
    void Apri(const db::DatabasePtr &archivi);
    bool Vuoto();  // the archive holds no station

    void NuovaStazione();
    void DuplicaStazione();
    void RinominaStazione();
    void EliminaStazione();
    // The monthly values copied from a sheet: one to four rows of twelve numbers (a leading
    // caption allowed), for the series in the order of the table from the first. Anything else is
    // refused, naming the row, and nothing is written.
    void IncollaValoriMensili(const QString &testo);
    void IncollaDagliAppunti();
    // A pending edit is posted (false, with the reason shown, when the row refuses it).
    bool Posta();

private:
    void mostraCorrente();
    void cambiaStazione();
    QWidget *campi_ = nullptr;  // the editors of the current station's values
    int sospeso_ = 0;
};
