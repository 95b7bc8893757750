// Opens a project document, calculates it as the certificate commands do and shows the 2015
// certificate window on it (nothing is saved):
//   certificates_documents_mostra_attestato <documento .QVN> [--tipo 1|2] [--archivi <cartella>]
//                                           [--schermata <immagine.png>] [--pagina <n>] [--precedente]
// With --schermata the window, on its page n (from 0), is drawn into the picture and the
// program ends. With --precedente the project is dated 1 June 2014 and the window of the
// earlier certificates opens (kinds 1 to 4).

#include "archives/generators/servizi_calcolo_archivi.h"
#include "certificates/documents/calcolo_attestato.h"
#include "certificates/documents/ui/stampa_attestato_2015_form.h"
#include "certificates/documents/ui/stampa_attestato_form.h"
#include "calc/engine/pass/uscita_strumenti.h"
#include "common/ui/qt_message_sink.h"
#include "platform/db/error.h"
#include "platform/os/program_settings.h"
#include "platform/os/tool_usage.h"
#include "project/document/documento.h"
#include "project/document/modifiche_pratica.h"
#include "project/document/pratica.h"

#include <QApplication>
#include <QDate>
#include <QFileInfo>
#include <QTabWidget>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

// Returns 0 once the window has been shown and 1 when the document does not open or the
// calculation gives no result. Database and other exceptions are not caught here: they pass to
// main, which turns them into its own exit code. The caller must have checked that a[1] exists and
// have installed the program settings.
int Esegui(QApplication &app, const QStringList &a)
{
    const auto opzione = [&](const char *nome) {
        // Index 0 is the program itself, so a match must lie after it. An option that is the last
        // argument has no value and gives the same empty text as an absent one.
        const qsizetype i = a.indexOf(QLatin1String(nome));
        return i > 0 && i + 1 < a.size() ? a[i + 1] : QString();
    };
    Pratica pratica(QStringLiteral("PraticaMostraAttestato"));
    // The destructor releases the project on the early return, on the normal end and when an
    // exception passes through. Being declared after pratica, it runs while the project still
    // exists; the window, in an inner block, is gone by then.
    struct Fine {
        Pratica &p;
        ~Fine() { p.Rilascia(); }
    } fine{pratica};
    QString cartella;
    if (const EsitoPratica esito = ApriDocumentoEsistente(QFileInfo(a[1]).absoluteFilePath(), cartella); !esito) {
        std::fprintf(stderr, "%s\n", esito.messaggio.toLocal8Bit().constData());
        return 1;
    }
    pratica.cArchivioPath = cartella;
    pratica.cNomeFileQuovara = QFileInfo(a[1]).absoluteFilePath();
    pratica.ApriTabelleArchivio();
    pratica.ApriTutto();
    const bool precedente = a.contains(QStringLiteral("--precedente"));
    // The date is written and posted before the calculation below, so the results come from a
    // project already dated 1 June 2014.
    if (precedente) {
        db::Table &dati = pratica.DBISAMTableDATI;
        dati.first();
        dati.edit();
        dati.field(QStringLiteral("DATAAPPLICAZIONE")).setDate(QDate(2014, 6, 1));
        dati.post();
    }
    int esito = 0;
    const EsitoCalcoloAttestato calcolo = CalcolaPerAttestato(pratica);
    // Blocking errors alone give a warning and the window still opens; it is withheld when the
    // result itself tests false.
    if (calcolo.erroriBloccanti)
        std::fprintf(stderr, "Attenzione: %s\n", calcolo.messaggio.toLocal8Bit().constData());
    if (!calcolo) {
        std::fprintf(stderr, "%s\n", calcolo.messaggio.toLocal8Bit().constData());
        esito = 1;
    } else {
        const int tipo = opzione("--tipo").isEmpty() ? kStampaAPE : opzione("--tipo").toInt();
        std::unique_ptr<QDialog> form;
        // Taken from the concrete window type in each branch, because the QDialog pointer kept in
        // form does not expose the page control.
        QTabWidget *pagine = nullptr;
        if (precedente) {
            auto *f = new TStampaAttestatoForm(pratica, tipo, -1, false);
            pagine = f->PageControlQUALIFICAZIONE;
            form.reset(f);
        } else {
            auto *f = new TStampaAttestato2015Form(pratica, tipo, false, -1, QString());
            pagine = f->PageControlQUALIFICAZIONE;
            form.reset(f);
        }
        const QString schermata = opzione("--schermata");
        if (schermata.isEmpty()) {
            form->exec();
        } else {
            form->show();
            pagine->setCurrentIndex(opzione("--pagina").toInt());
            // The wait of 800 ms runs inside app.exec(), which gives the shown window time to lay
            // itself out and paint before it is grabbed. The lambda captures locals by reference;
            // they stay alive because this block does not end until app.quit() makes app.exec()
            // return.
            QTimer::singleShot(800, form.get(), [&] {
                form->grab().save(schermata);
                form->close();
                app.quit();
            });
            app.exec();
        }
    }
    return esito;
}

} // namespace

int main(int argc, char **argv)
{
    // Handled before QApplication is built, so the usage text needs no display.
    if (const bool aiuto = os::usageAsked(argc, argv); aiuto || argc < 2)
        return os::printUsage(aiuto,
                         "uso: %s <documento .QVN> [--tipo 1|2] [--archivi <cartella>] [--schermata <immagine.png>] "
                         "[--pagina <n>] [--precedente]",
                         argv[0]);
    QApplication app(argc, argv);
    UsaServiziCalcoloArchivi();  // as the program registers them: the tool calculates as the window does
    UsaMessaggiQt();
    // Lives until main returns, so the folder outlasts the project that Esegui opens and releases.
    const os::TemporaryFolder temp;
    if (!os::temporaryFolderReady(temp))
        return kUscitaErrore;
    os::ProgramSettings s = os::readProgramSettings();
    s.TempPath = temp.path();
    const QStringList a = app.arguments();
    if (const qsizetype i = a.indexOf(QStringLiteral("--archivi")); i > 0 && i + 1 < a.size())
        s.SystemPath2015 = a[i + 1];
    // Must come before Esegui, so that opening and calculating find the temporary folder and the
    // chosen archives.
    os::setProgramSettings(s);
    try {
        return Esegui(app, a);
    } catch (const db::Error &e) {
        std::fprintf(stderr, "%s\n", MessaggioErrorePratica(e).toLocal8Bit().constData());
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
    return kUscitaErrore;
}
