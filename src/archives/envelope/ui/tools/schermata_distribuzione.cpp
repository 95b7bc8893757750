// Draws the distribution efficiency dialog, by the design method, on the heating network of the
// first zone and plant of a document; a network without runs is given three for the picture:
//   archives_envelope_schermata_distribuzione <document .QVN> <picture.png> [archive root]
// The document is opened in a temporary folder and left as it was. Run it under a real display
// (Xvfb).

#include "archives/envelope/distribution/tubazioni_distribuzione.h"
#include "archives/envelope/ui/calcola_eta_d_form.h"
#include "common/ui/qt_message_sink.h"
#include "platform/db/database.h"
#include "platform/os/program_settings.h"
#include "project/document/documento.h"
#include "project/document/pratica.h"

#include <QApplication>
#include <QPushButton>
#include <QDir>
#include <QLocale>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

// Returns 2 when arguments are missing, 1 when the document cannot be opened and 0 at the end. The
// steps build on each other: settings, document, sample runs, then the dialog, photographed from a
// timer while it is modal.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    UsaMessaggiQt();
    const QStringList argomenti = app.arguments();
    if (argomenti.size() < 3)
        return 2;
    QTemporaryDir temporanea;
    os::ProgramSettings s = os::programSettings();
    // The temporary path must be in place before ApriPratica, which hands back the working folder
    // in lavoro. The directory is deleted when main returns.
    s.TempPath = temporanea.path();
    if (argomenti.size() > 3)
        s.SystemPath2015 = argomenti[3];
    os::setProgramSettings(s);
    QString lavoro;
    if (!ApriPratica(argomenti[1], false, lavoro))
        return 1;
    Pratica pratica(QStringLiteral("Schermata"));
    pratica.cArchivioPath = lavoro;
    pratica.ApriTutto();
    db::Table &righe = pratica.DBISAMTableIMPIANTIPERZONA;
    // Zone and plant are taken from the same row, so they form a pair that the document really
    // contains.
    righe.first();
    const qint64 zona = righe.field(QStringLiteral("IDZONA")).asInteger();
    const qint64 impianto = righe.field(QStringLiteral("IDIMPIANTO")).asInteger();
    {
        // The inner block closes this table before the dialog opens its own on the same network.
        db::Table t;
        ApriTubazioniRete(t, lavoro, false, zona, -1, impianto);
        const struct {
            const char *descrizione, *ubicazione;
            double lunghezza, trasmittanza;
        } tratti[] = {{"Montante dalla caldaia", "1", 3.5, 0.21},
                      {"Collettore del soggiorno", "2", 8.0, 0.18},
                      {"Distribuzione sotto pavimento", "6", 12.5, 0.15}};
        // Runs already in the network are kept and drawn as they are; the samples are added only
        // to an empty one.
        if (t.isEmpty())
            for (const auto &r : tratti) {
                InserisciNuovaTubazione(t, false, zona, -1, impianto);
                // The inserted run is put in edit mode to take the sample values. The three runs
                // share 55, 45 and 1.3 and differ in description, location, length and
                // transmittance.
                t.edit();
                t.field(QStringLiteral("DESCRIZIONE")).setString(QString::fromUtf8(r.descrizione));
                t.field(QStringLiteral("UBICAZIONE")).setString(QLatin1String(r.ubicazione));
                t.field(QStringLiteral("LUNGHEZZA")).setDouble(r.lunghezza);
                t.field(QStringLiteral("TRASMITTANZA")).setDouble(r.trasmittanza);
                t.field(QStringLiteral("TMANDATAPRG")).setDouble(55);
                t.field(QStringLiteral("TRITORNOPRG")).setDouble(45);
                t.field(QStringLiteral("ESPONENTETERMINALI")).setDouble(1.3);
                t.post();
            }
    }
    TCalcolaEtaDForm f(pratica, ServiziEtaD{});
    f.nTipo = 1;
    f.nIDZona = zona;
    f.nIDImpianto = impianto;
    // exec() blocks, so the picture is taken from a timer that fires inside its event loop. The
    // final click on ButtonANNULLA closes the dialog; without it exec() would not return and the
    // program would hang.
    QTimer::singleShot(300, &f, [&] {
        f.DBISAMTableTUBAZIONI.first();
        // Twenty rounds of 20 ms give the window at least 400 ms to repaint after the move to the
        // first run.
        for (int i = 0; i < 20; ++i) {
            QApplication::processEvents();
            QThread::msleep(20);
        }
        // Where the screen gives nothing, or an image under 10 pixels wide, the widget draws
        // itself instead.
        QPixmap p = f.screen()->grabWindow(f.winId());
        if (p.isNull() || p.width() < 10)
            p = f.grab();
        p.save(argomenti[2]);
        f.ButtonANNULLA->click();
    });
    f.exec();
    // The document is released while its temporary folder still exists.
    pratica.Rilascia();
    return 0;
}
