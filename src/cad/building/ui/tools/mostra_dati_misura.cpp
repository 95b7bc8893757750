// Shows the data window of a room measured on a 4 × 3 rectangle, or the openings window of that
// room with two openings, for a look at the windows:
//   cad_building_mostra_dati_misura [--schermata <picture.png>] [--fori] [--muro]
// The measurement tables go to a temporary folder. With --schermata the window is drawn into the
// picture and the program ends.

#include "cad/building/contorno_misura.h"
#include "cad/building/dimensioni_fori.h"
#include "cad/building/ui/dimensioni_fori_form.h"
#include "cad/building/ui/finestra_dati_misura.h"
#include "cad/building/comandi_misura.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

int main(int argc, char **argv)
{
    using namespace cad;
    QApplication app(argc, argv);
    const QStringList argomenti = app.arguments();
    const int i = int(argomenti.indexOf(QStringLiteral("--schermata")));
    const QString schermata = i >= 0 && i + 1 < argomenti.size() ? argomenti[i + 1] : QString();
    QTemporaryDir dir;
    CartelleCAD cartelle;
    cartelle.BinPath = dir.path() + QLatin1Char('/');
    const LuogoMisure luogo = *LuogoMisureDisegno(dir.filePath(QStringLiteral("Casa.dxf")));
    ContestoDisegno ctx;
    ctx.ListaLayer.push_back(DatiLayer{QStringLiteral("0")});
    const auto mostra = [&](QWidget &w) {
        if (!schermata.isEmpty())
            QTimer::singleShot(300, [&] {
                w.grab().save(schermata);
                app.quit();
            });
    };
    if (argomenti.contains(QStringLiteral("--fori"))) {
        ScriviDimensioniPredefinite(cartelle.BinPath + kFileDimensioniFori, {QStringLiteral("0.80 X 2.10"), QStringLiteral("1.20 X 1.40")});
        RigaMisura r;
        r.Tipologia = QStringLiteral("VANI");
        r.Descrizione = QStringLiteral("Cucina");
        r.NumFori = 2;
        const qint64 chiave = RegistraMisura(luogo, r);
        TFinDimensioni fori(cartelle);
        mostra(fori);
        fori.Mostra(TitoloForiTipologia(r.Tipologia), r.NumFori, chiave, luogo);
        return 0;
    }
    const bool muro = argomenti.contains(QStringLiteral("--muro"));
    CreaAreaDiagonale(ctx, {0, 0, 0}, {4, 3, 0}, false);
    const auto finestra = CreaFinestraDati(muro ? stato_misura::Muri : stato_misura::Vani, ctx, cartelle);
    finestra->Prepara(0, luogo);
    if (muro)
        finestra->MyShow(QStringLiteral("4.0000 + 3.0000"), QStringLiteral("1"), true);
    finestra->CBNome->setCurrentText(QStringLiteral("Cucina"));
    finestra->EditGRUPPO->setCurrentText(QStringLiteral("Piano terra"));
    finestra->EAltezza->setText(QStringLiteral("2.70"));
    if (muro)
        finestra->ESpessore->setText(QStringLiteral("0.30"));
    finestra->ENumFori->setValue(2);
    mostra(*finestra);
    finestra->show();
    QObject::connect(finestra.get(), &QDialog::finished, &app, &QApplication::quit);
    return app.exec();
}
