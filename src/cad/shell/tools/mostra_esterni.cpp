// Opens the window "Collega", the character-set viewer on a stroke font and the window "Converti dwg":
//   cad_shell_mostra_esterni [--fonte <font.FNT>] [--schermata <picture.png>]
// With --schermata the screen is taken into the picture once the windows are drawn, and the
// program ends.

#include "cad/base/fonti.h"
#include "cad/commands/aggancio_cad.h"
#include "cad/geometry/contesto_disegno.h"
#include "cad/shell/dialogs/finestra_aggancio.h"
#include "cad/shell/dialogs/finestra_converti_dwg.h"
#include "cad/shell/dialogs/finestra_set_caratteri.h"
#include "cad/shell/window/messaggi_qt.h"
#include "cad/shell/tools/opzioni_strumento.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());
    cad::MessaggiQt messaggi;
    cad::UsaMessaggi legame(messaggi);
    const QStringList argomenti = app.arguments();
    const QString schermata = ValoreOpzione(argomenti, "--schermata");
    // A --fonte at the end of the line, with no value after it, counts as no font.
    const int f = int(argomenti.indexOf(QStringLiteral("--fonte")));
    const QString fonte = f >= 0 && f + 1 < argomenti.size() ? argomenti[f + 1] : QString();

    QTemporaryDir programma;
    QDir(programma.path()).mkpath(QStringLiteral("programmi"));
    // Two tiny shell scripts give the link window programs that exist and can be run. The
    // permission is added after closing, once the file has been written.
    for (const char *nome : {"programmi/cadesterno", "programmi/visore"}) {
        QFile p(programma.filePath(QLatin1String(nome)));
        if (p.open(QIODevice::WriteOnly))
            p.write("#!/bin/sh\n");
        p.close();
        p.setPermissions(p.permissions() | QFile::ExeOwner);
    }
    QFile ini(programma.filePath(QStringLiteral("CAD.INI")));
    // The quotes are split over two keys: DirApp3 opens them and ExeApp3 closes them, so the two
    // values joined form one quoted path to cadesterno. The keys end in 3 to agree with TipoApp.
    // Latin-1 writes the separator § as a single byte.
    if (ini.open(QIODevice::WriteOnly))
        ini.write(QStringLiteral("[COMPATIBILITA]\r\nNum=1\r\nC0=Nativo\r\nC1=AutoCAD R12§2§0§1§0§0§0§1§3§0§1\r\n[AGGANCIO]\r\nTipoApp=3\r\n"
                                 "DirApp3=\"%1/programmi/\r\nExeApp3=cadesterno\"\r\nFormato3=1\r\n")
                      .arg(programma.path())
                      .toLatin1());
    // Closing flushes the text, which must be on disk before the window below is given the file's
    // path.
    ini.close();

    cad::ContestoDisegno ctx;
    ctx.Cartelle.BinPath = programma.path() + QLatin1Char('/');
    QString nome;
    cad::AggancioCAD aggancio(ctx, nome);
    aggancio.PercorsoIni = ini.fileName();
    cad::TFinAggancioCAD collega(aggancio, ini.fileName(), ctx.Cartelle.BinPath);
    collega.move(10, 10);
    collega.show();

    if (!fonte.isEmpty())
        cad::CaricaFileFonte(fonte, ctx.ListaFonti, ctx.Messaggi);
    // The style refers to font 1 when a font was loaded and to -1 when the list is empty.
    ctx.ListaStiliTesto.push_back({QStringLiteral("STANDARD"), ctx.ListaFonti.empty() ? -1 : 1, 1, 1});
    cad::TFinSetCaratteri caratteri(ctx);
    // The position comes from the frame of the first window, so that window has to be moved and
    // shown before this one. The third is placed to its right in the same way.
    caratteri.move(10, collega.frameGeometry().bottom() + 20);
    caratteri.show();
    cad::OpzioniDwg opzioni;
    opzioni.Convertitore = QStringLiteral("/opt/convertitore/dwg2dxf");
    cad::TFinConvertiDwg converti(opzioni, cad::UsoConversione::Importazione);
    converti.move(collega.frameGeometry().right() + 20, 10);
    converti.show();
    if (schermata.isEmpty())
        return app.exec();
    // The wait gives the three windows time to appear. The whole screen is taken because a grab of
    // one widget would leave the others out.
    QTimer::singleShot(1500, &app, [&] {
        QApplication::primaryScreen()->grabWindow(0).save(schermata);
        app.quit();
    });
    return app.exec();
}
