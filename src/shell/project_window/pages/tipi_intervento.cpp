#include "shell/project_window/pages/tipi_intervento.h"

#include "shell/project_window/immagini_albero.h"
#include "shell/project_window/immagini_elementi.h"

#include <QComboBox>
#include <QStringList>
#include <QTreeWidget>

namespace {

constexpr TipoIntervento kTipi[] = {
    {1, "Isolamento strutture opache verticali verso l'esterno", "Edificio", 3},
    {2, "Isolamento strutture opache verticali verso zone non riscaldate", "Edificio", 3},
    {3, "Isolamento strutture opache orizzontali verso l'esterno (pavimenti)", "Edificio", 4},
    {4, "Isolamento strutture opache orizzontali verso zone non riscaldate", "Edificio", 4},
    {5, "Isolamento coperture esterne", "Edificio", 4},
    {6, "Sostituzione componenti finestrati", "Edificio", 5},
    {7, "Sostituzione generatore per riscaldamento", "Impianto", 11},
    {8, "Sostituzione generatore per ACS", "Impianto", 11},
    {9, "Sostituzione generatore combinato", "Impianto", 11},
    {10, "Installazione impianto solare termico per riscaldamento", "Impianto", 12},
    {11, "Installazione impianto solare termico per ACS", "Impianto", 12},
    {12, "Installazione impianto solare termico combinato", "Impianto", 12},
    {13, "Installazione impianto fotovoltaico", "Impianto", 13},
    {14, "Sostituzione macchina frigorifera per raffrescamento", "Impianto", 11},
    {15, "Sostituzione sistema di regolazione del riscaldamento", "Impianto", 11},
};

// Pictures 3 to 5 are the element kinds', the others the tree's.
QIcon Immagine(int indice) { return indice >= 3 && indice <= 5 ? ImmagineElemento(indice) : ImmagineVoce(indice); }

} // namespace

std::span<const TipoIntervento> TipiIntervento() { return kTipi; }

int IndiceImmagineIntervento(int codice)
{
    for (const TipoIntervento &t : kTipi)
        if (t.codice == codice)
            return t.immagine;
    return -1;
}

void RiempiSceltaInterventi(QComboBox &scelta)
{
    scelta.clear();
    for (const TipoIntervento &t : kTipi)
        scelta.addItem(Immagine(t.immagine), QString::fromUtf8(t.descrizione), t.codice);
}

void RiempiAlberoInterventi(QTreeWidget &albero, const QString &selezionati)
{
    const QStringList scelti = selezionati.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    albero.clear();
    albero.setColumnCount(2);
    for (const auto &[gruppo, immagine] : {std::pair{"Impianto", 10}, std::pair{"Edificio", 0}}) {
        auto *radice = new QTreeWidgetItem(&albero, {QLatin1String(gruppo)});
        radice->setIcon(0, ImmagineVoce(immagine));
        for (const TipoIntervento &t : kTipi) {
            if (QLatin1String(t.gruppo) != QLatin1String(gruppo))
                continue;
            auto *voce = new QTreeWidgetItem(radice, {QString::fromUtf8(t.descrizione), QString::number(t.codice)});
            voce->setIcon(0, Immagine(t.immagine));
            voce->setCheckState(0, scelti.contains(QString::number(t.codice)) ? Qt::Checked : Qt::Unchecked);
        }
    }
    albero.expandAll();
}
