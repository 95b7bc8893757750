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
#include "common/ui/qt_message_sink.h"
#include "platform/os/program_settings.h"
#include "project/document/documento.h"
#include "project/document/pratica.h"

#include <QApplication>
#include <QDate>
#include <QFileInfo>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <memory>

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
    if (const QString archivi = opzione("--archivi"); !archivi.isEmpty())
        s.SystemPath2015 = archivi;
    os::setProgramSettings(s);
    Pratica pratica(QStringLiteral("PraticaMostraAttestato"));
    QString cartella;
    if (const EsitoPratica esito = ApriPratica(QFileInfo(a[1]).absoluteFilePath(), false, cartella); !esito) {
        std::fprintf(stderr, "%s\n", esito.messaggio.toLocal8Bit().constData());
        return 1;
    }
    pratica.cArchivioPath = cartella;
    pratica.cNomeFileQuovara = QFileInfo(a[1]).absoluteFilePath();
    pratica.ApriTabelleArchivio();
    pratica.ApriTutto();
    const bool precedente = a.contains(QStringLiteral("--precedente"));
    if (precedente) {
        db::Table &dati = pratica.DBISAMTableDATI;
        dati.first();
        dati.edit();
        dati.field(QStringLiteral("DATAAPPLICAZIONE")).setDate(QDate(2014, 6, 1));
        dati.post();
    }
    int esito = 0;
    const EsitoCalcoloAttestato calcolo = CalcolaPerAttestato(pratica);
    if (calcolo.erroriBloccanti)
        std::fprintf(stderr, "Attenzione: %s\n", calcolo.messaggio.toLocal8Bit().constData());
    if (!calcolo) {
        std::fprintf(stderr, "%s\n", calcolo.messaggio.toLocal8Bit().constData());
        esito = 1;
    } else {
        const int tipo = opzione("--tipo").isEmpty() ? kStampaAPE : opzione("--tipo").toInt();
        std::unique_ptr<QDialog> form;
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
            QTimer::singleShot(800, form.get(), [&] {
                form->grab().save(schermata);
                form->close();
                app.quit();
            });
            app.exec();
        }
    }
    pratica.Rilascia();
    return esito;
}
