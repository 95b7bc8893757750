// Opens "Gestione blocchi" on drawing files loaded as blocks, with the north symbol:
//   cad_shell_mostra_blocchi <support folder> <file.dxf>... [--blocco <name>] [--pagina <0-2>]
//                            [--schermata <picture.png>]
// Each file becomes the block named after it. With --schermata the window is drawn into the
// picture and the program ends.

#include "cad/base/messaggi.h"
#include "cad/files/caricamento_blocchi.h"
#include "cad/shell/dialogs/finestra_blocchi.h"
#include "cad/shell/window/messaggi_qt.h"

#include <QApplication>
#include <QFileInfo>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());
    cad::MessaggiQt messaggi;
    cad::UsaMessaggi legame(messaggi);
    QStringList argomenti = app.arguments().mid(1);
    // Takes the option and its value out of the list, so that once the three calls are done the
    // folder and the files remain in order. An option without a value gives an empty string and
    // stays in the list.
    const auto opzione = [&](const char *nome) {
        const int i = int(argomenti.indexOf(QLatin1String(nome)));
        if (i < 0 || i + 1 >= argomenti.size())
            return QString();
        const QString valore = argomenti[i + 1];
        argomenti.remove(i, 2);
        return valore;
    };
    const QString schermata = opzione("--schermata");
    const QString blocco = opzione("--blocco");
    // A missing or non-numeric page reads as 0.
    const int pagina = opzione("--pagina").toInt();
    if (argomenti.isEmpty())
        return 2;

    // The program folder is a new temporary one, removed at the end, so no earlier settings are
    // found in it.
    QTemporaryDir programma;
    cad::ContestoDisegno ctx;
    ctx.Cartelle.BinPath = programma.path() + QLatin1Char('/');
    // takeFirst removes the folder, leaving just drawing files for the loop below.
    ctx.Cartelle.TipiPath = ctx.Cartelle.SupportPath = QFileInfo(argomenti.takeFirst()).absoluteFilePath() + QLatin1Char('/');
    ctx.CaricaImpostazioniCAD();
    for (const QString &file : argomenti)
        cad::CaricaBloccoDaFile(ctx, QFileInfo(file).completeBaseName(), file);
    cad::CaricaDefinizioneOrientamento(ctx);

    cad::TFBlocchi finestra(ctx);
    // Page 2 is opened as 0 here and selected further down through the tab control.
    finestra.ApriGestioneBlocchi(pagina == 1 ? 1 : 0);
    if (!blocco.isEmpty()) {
        // The whole name must match, but upper and lower case are equal.
        const QList<QListWidgetItem *> voci = finestra.BoxBlocchi->findItems(blocco, Qt::MatchFixedString);
        if (!voci.isEmpty())
            finestra.BoxBlocchi->setCurrentItem(voci.front());
    }
    if (pagina == 2)
        finestra.PageControl1->setCurrentIndex(2);
    if (schermata.isEmpty())
        return app.exec();
    // The delay lets the event loop paint the window first. The click handler is called by hand to
    // bring the page up to date with the selected block before the grab.
    QTimer::singleShot(800, &finestra, [&] {
        finestra.BoxBlocchiClick();
        finestra.grab().save(schermata);
        app.quit();
    });
    return app.exec();
}
