// Opens a project document, calculates it as the certificate commands do and shows the ENEA
// summary window on it (nothing is saved):
//   certificates_documents_mostra_prospetto_enea <documento .QVN> [--archivi <cartella>]
//       [--sorgenti <sorgenti degli archivi, fatti in una cartella temporanea>]
//       [--schermata <immagine.png>] [--pagina <n>] [--stampa <file.pdf>] [--comma <tipo di lavori>]
// With --schermata the window, on its page n (from 0), is drawn into the picture; with
// --stampa its print is copied to the file (of the kind of works given by --comma, when given,
// written into the record first); then the program ends.

#include "archives/generators/servizi_calcolo_archivi.h"
#include "certificates/documents/calcolo_attestato.h"
#include "certificates/documents/ui/prospetto_enea_form.h"
#include "common/ui/qt_message_sink.h"
#include "project/archives/archivi_condivisi.h"
#include "platform/os/program_settings.h"
#include "project/document/documento.h"
#include "project/document/pratica.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    UsaServiziCalcoloArchivi();  // as the program registers them: the tool calculates as the window does
    UsaMessaggiQt();
    const QStringList a = app.arguments();
    if (a.size() < 2)
        return 2;
    const auto opzione = [&](const char *nome) {
        const qsizetype i = a.indexOf(QLatin1String(nome));
        return i > 0 && i + 1 < a.size() ? a[i + 1] : QString();
    };
    QTemporaryDir temp;
    os::ProgramSettings s = os::readProgramSettings();
    s.TempPath = temp.path();
    s.StampePath = temp.filePath(QStringLiteral("stampe"));
    if (const QString archivi = opzione("--archivi"); !archivi.isEmpty())
        s.SystemPath2015 = archivi;
    if (const QString sorgenti = opzione("--sorgenti"); !sorgenti.isEmpty()) {
        s.SystemPath2015 = temp.filePath(QStringLiteral("archivi"));
        os::setProgramSettings(s);
        CreaArchiviCondivisi(s.SystemPath2015, sorgenti);
    }
    os::setProgramSettings(s);
    Pratica pratica(QStringLiteral("PraticaMostraENEA"));
    QString cartella;
    if (const EsitoPratica esito = ApriPratica(QFileInfo(a[1]).absoluteFilePath(), false, cartella); !esito) {
        std::fprintf(stderr, "%s\n", esito.messaggio.toLocal8Bit().constData());
        return 1;
    }
    pratica.cArchivioPath = cartella;
    pratica.cNomeFileQuovara = QFileInfo(a[1]).absoluteFilePath();
    pratica.ApriTabelleArchivio();
    pratica.ApriTutto();
    int esito = 0;
    const EsitoCalcoloAttestato calcolo = CalcolaPerAttestato(pratica);
    if (!calcolo) {
        std::fprintf(stderr, "%s\n", calcolo.messaggio.toLocal8Bit().constData());
        esito = 1;
    } else {
        TStampaProspettoENEAForm form(pratica);
        const QString schermata = opzione("--schermata"), stampa = opzione("--stampa");
        if (schermata.isEmpty() && stampa.isEmpty()) {
            form.exec();
        } else {
            form.show();
            form.PageControlENEA->setCurrentIndex(opzione("--pagina").toInt());
            QTimer::singleShot(800, &form, [&] {
                if (const QString comma = opzione("--comma"); !comma.isEmpty()) {
                    db::Table &t = form.DBISAMTableENEA;
                    t.edit();
                    t.field(QStringLiteral("COMMAINTERVENTO")).setInteger(comma.toInt());
                    t.post();
                }
                if (!schermata.isEmpty())
                    form.grab().save(schermata);
                if (!stampa.isEmpty()) {
                    form.apriStampa = [&](const QString &file) {
                        QFile::remove(stampa);
                        QFile::copy(file, stampa);
                    };
                    form.btnStampaClick();
                }
                form.close();
                app.quit();
            });
            app.exec();
        }
    }
    pratica.Rilascia();
    return esito;
}
