// Opens the text print window "Stampa" on a small table, on one of its pages, or the preview of
// its pages:
//   cad_shell_mostra_stampa_testo [--pagina <0..3>] [--anteprima] [--pdf <file.pdf>] [--schermata <picture.png>]
// With --pdf the pages are printed into the file through "Stampa", and the program ends.
// With --schermata the screen is taken into the picture once the window is drawn, and the
// program ends.

#include "cad/shell/printing/finestra_stampa_testo.h"
#include "cad/shell/window/messaggi_qt.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());
    cad::MessaggiQt messaggi;
    cad::UsaMessaggi legame(messaggi);
    const QStringList argomenti = app.arguments();
    const auto valore = [&](const char *nome) {
        const int i = int(argomenti.indexOf(QLatin1String(nome)));
        return i >= 0 && i + 1 < argomenti.size() ? argomenti[i + 1] : QString();
    };
    const QString schermata = valore("--schermata");
    const bool anteprima = argomenti.contains(QStringLiteral("--anteprima"));
    QTemporaryDir programma;
    cad::TFinStampaTesto f(programma.path() + QLatin1Char('/'));
    f.TestoDaStampare = {QStringLiteral("§§4    "), QStringLiteral("§C§1§Locale§3§S"),
                         QStringLiteral("§C§2§Superficie;[m²]§1§N2"), QStringLiteral("§C§3§Volume;[m³]§1§N2"),
                         QStringLiteral("§X§4§Note§2§S"), QStringLiteral("Elenco dei locali§C§1§§§§1.4"), QStringLiteral("-§")};
    for (int i = 1; i <= 70; ++i)
        f.TestoDaStampare << QStringLiteral("§Locale %1§%2§%3§").arg(i).arg(10 + i * 0.75).arg((10 + i * 0.75) * 2.7);
    f.TestoDaStampare << QStringLiteral("Fine dell'elenco§D");
    f.move(20, 20);
    f.show();
    f.StringaIntestazione->setPlainText(QStringLiteral("Studio Tecnico\nCertificazione energetica"));
    f.InserirePagina->click();
    f.PosizionePagina->impostaIndice(1);
    f.LineeEsterne->setChecked(true);
    f.GrigliaVerticale->setChecked(true);
    f.Pagine->setCurrentIndex(valore("--pagina").toInt());
    if (const QString pdf = valore("--pdf"); !pdf.isEmpty()) {
        f.StampaSuFile->setChecked(true);
        f.NomeFilePdf->setText(pdf);
        f.StampaButtonClick();
        return f.result() == QDialog::Accepted ? 0 : 1;
    }
    if (anteprima) {
        f.MostraAnteprima = [&](cad::TFinAnteprimaTesto &a) {
            a.setWindowState(Qt::WindowNoState);
            a.setGeometry(0, 0, 1000, 760);
            a.show();
            QApplication::processEvents();
            a.ZoomPag->click();
            if (!schermata.isEmpty())
                QTimer::singleShot(800, &a, [&] {
                    QApplication::primaryScreen()->grabWindow(0).save(schermata);
                    a.accept();
                });
            a.exec();
        };
        QTimer::singleShot(300, &f, [&] {
            f.AnteprimaButtonClick();
            app.quit();
        });
        return app.exec();
    }
    if (schermata.isEmpty())
        return app.exec();
    QTimer::singleShot(1000, &f, [&] {
        QApplication::primaryScreen()->grabWindow(0).save(schermata);
        app.quit();
    });
    return app.exec();
}
