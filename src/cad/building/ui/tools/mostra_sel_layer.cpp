// Shows the walls-layer picker "Seleziona layer" over a few layers, for a look at the window:
//   cad_building_mostra_sel_layer [--schermata <picture.png>] [--info]
// With --schermata the window (with --info the information window of its help button) is drawn
// into the picture and the program ends.

#include "cad/building/ui/finestra_sel_layer.h"
#include "cad/building/ui/pannelli_misura.h"

#include <QApplication>
#include <QComboBox>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList argomenti = app.arguments();
    const int i = int(argomenti.indexOf(QStringLiteral("--schermata")));
    const QString schermata = i >= 0 && i + 1 < argomenti.size() ? argomenti[i + 1] : QString();
    const bool info = argomenti.contains(QStringLiteral("--info"));
    std::vector<cad::DatiLayer> layer{{QStringLiteral("0")}, {QStringLiteral("MURI_ESTERNI")}, {QStringLiteral("VANI")}};
    cad::TFinSelLayer finestra;
    cad::TFinInfoSel finestraInfo;
    QWidget &mostrata = info ? static_cast<QWidget &>(finestraInfo) : finestra;
    if (!schermata.isEmpty())
        QTimer::singleShot(300, [&] {
            mostrata.grab().save(schermata);
            app.quit();
        });
    if (info) {
        finestraInfo.show();
        return app.exec();
    }
    finestra.LabelPanelHelpVel1->setCaptionLabel(QStringLiteral("Selezionare il layer dei muri:"));
    for (const cad::DatiLayer &l : layer)
        finestra.CBLayer->addItem(l.Nome);
    finestra.show();
    return app.exec();
}
