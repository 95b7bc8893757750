// Opens a project document, calculates it as the scoring commands do (calculation, legal checks,
// transmittance check) and shows the ITACA or the VEA ITACA 2011 window on it (nothing is saved):
//   analysis_ui_mostra_protocollo <documento .QVN> itaca|vea [--archivi <cartella radice>]
//       [--schermata <immagine.png>] [--pagina <n>] [--stampa <file.pdf>] [--epi-reale si|no]
// With --schermata the window, on its page n (from 0), is drawn into the picture; with --stampa
// its print is copied to the file; the record is then listed field by field and the program
// ends. Without them the window stays open. The question on the real EPi is answered by
// --epi-reale (its default button, "Si", when not given) and listed. Blocking calculation
// errors, on which the project window's commands refuse, are listed as a warning.

#include "analysis/common/calcolo_analisi.h"
#include "analysis/ui/stampa_protocolli_form.h"
#include "calc/engine/pass/uscita_strumenti.h"
#include "calc/verification/righe_verifica_legge.h"
#include "calc/verification/verifica_trasmittanze_limite.h"
#include "common/recorded_messages.h"
#include "common/ui/qt_message_sink.h"
#include "platform/db/error.h"
#include "platform/os/program_settings.h"
#include "platform/os/tool_usage.h"
#include "project/document/documento.h"
#include "project/document/modifiche_pratica.h"
#include "project/document/pratica.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTabWidget>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

void Scrivi(FILE *f, const QString &testo) { std::fprintf(f, "%s\n", testo.toUtf8().constData()); }

void ElencaRecord(db::Table &t)
{
    for (const db::FieldDef &d : t.fieldDefs())
        Scrivi(stdout, d.name + QStringLiteral(" = ") + t.field(d.name).asString());
}

int Esegui(QApplication &app, const QStringList &a, const std::function<QString(const char *)> &opzione)
{
    Pratica pratica(QStringLiteral("PraticaMostraProtocollo"));
    struct Fine {
        Pratica &p;
        ~Fine() { p.Rilascia(); }
    } fine{pratica};
    QString cartella;
    if (const EsitoPratica esito = ApriDocumentoEsistente(QFileInfo(a[1]).absoluteFilePath(), cartella); !esito) {
        Scrivi(stderr, esito.messaggio);
        return 1;
    }
    pratica.cArchivioPath = cartella;
    pratica.ApriTabelleArchivio();
    pratica.ApriTutto();
    if (const QString errore = CalcolaPraticaSenzaVideo(pratica); !errore.isEmpty()) {
        Scrivi(stderr, errore);
        return 1;
    }
    VerificaTrasmittanzeLimite(pratica, 1, false);
    // the project window refuses the scoring commands here; the window is still shown, on
    // legal checks that hold only the errors
    if (VerificheConErroriBloccanti(pratica)) {
        Scrivi(stderr, QStringLiteral("Attenzione: sono stati trovati errori bloccanti per il calcolo (il comando della "
                                      "pratica non apre la finestra):"));
        db::Table &errori = pratica.DBISAMTableERRORI;
        if (errori.active())
            for (errori.first(); !errori.eof(); errori.next())
                Scrivi(stderr, QStringLiteral("[%1] %2").arg(errori.field(QStringLiteral("CODICERRORE")).asString(),
                                                             errori.field(QStringLiteral("DESCRIZIONE")).asString()));
    }

    std::unique_ptr<FinestraProtocollo> form;
    if (a[2] == QLatin1String("itaca"))
        form = std::make_unique<TStampaProtocolloITACAForm>(pratica);
    else
        form = std::make_unique<TStampaProtocolloVEAITACAForm>(pratica);
    const QString schermata = opzione("--schermata"), stampa = opzione("--stampa");
    if (schermata.isEmpty() && stampa.isEmpty()) {
        form->exec();
        return 0;
    }
    RecordedMessages messaggi;
    if (const QString reale = opzione("--epi-reale"); !reale.isEmpty())
        messaggi.answer(reale == QLatin1String("no") ? Button::No : Button::Yes);
    form->show();
    form->PageControlITACA->setCurrentIndex(opzione("--pagina").toInt());
    QTimer::singleShot(500, form.get(), [&] {
        if (!schermata.isEmpty())
            form->grab().save(schermata);
        if (!stampa.isEmpty()) {
            form->apriStampa = [&](const QString &file) {
                QFile::remove(stampa);
                QFile::copy(file, stampa);
            };
            form->btnStampaClick();
        }
        for (const QString &m : messaggi.texts())
            Scrivi(stdout, QStringLiteral("Messaggio: ") + m);
        ElencaRecord(form->DBISAMTable);
        form->close();
        app.quit();
    });
    app.exec();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    UsaMessaggiQt();
    const QStringList a = app.arguments();
    if (const bool aiuto = os::usageAsked(argc, argv);
        aiuto || a.size() < 3 || (a[2] != QLatin1String("itaca") && a[2] != QLatin1String("vea")))
        return os::printUsage(aiuto,
                         "uso: %s <documento .QVN> itaca|vea [--archivi <cartella>] [--schermata <png>] "
                         "[--pagina <n>] [--stampa <pdf>] [--epi-reale si|no]",
                         argv[0]);
    const auto opzione = [&](const char *nome) {
        const qsizetype i = a.indexOf(QLatin1String(nome));
        return i > 0 && i + 1 < a.size() ? a[i + 1] : QString();
    };
    const os::TemporaryFolder temp;
    if (!os::temporaryFolderReady(temp))
        return kUscitaErrore;
    os::ProgramSettings s = os::readProgramSettings();
    s.TempPath = temp.path();
    s.StampePath = temp.filePath(QStringLiteral("stampe"));
    if (const QString archivi = opzione("--archivi"); !archivi.isEmpty())
        s.SystemPath2015 = archivi;
    os::setProgramSettings(s);
    try {
        return Esegui(app, a, opzione);
    } catch (const db::Error &e) {
        Scrivi(stderr, MessaggioErrorePratica(e));
    } catch (const std::exception &e) {
        Scrivi(stderr, QString::fromUtf8(e.what()));
    }
    return kUscitaErrore;
}
