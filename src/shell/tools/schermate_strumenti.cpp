// Leaves in a folder pictures of the general settings (its three pages), of the system
// information, of the about box and of the update check on a sample answer of the service
// (a free update, and its news), for a look under a virtual display:
//   shell_schermate_strumenti <folder>
// Everything runs over settings and archives of its own below a temporary folder; the sample
// answer comes from a local server of this tool.

#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "platform/os/settings.h"
#include "project/archives/archivi_condivisi.h"
#include "shell/main_window/about_form.h"
#include "shell/main_window/auto_update_form.h"
#include "shell/main_window/impostazioni_form.h"
#include "shell/main_window/info_sistema_form.h"
#include "shell/tools/avvio_strumento.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

namespace {

// Shows the widget and lets pending events run before the grab, so that layout and first painting
// are done. The result is false when the picture can't be written, for instance because the folder
// is missing.
bool Salva(QWidget &w, const QString &cartella, const char *nome)
{
    w.show();
    QApplication::processEvents();
    return w.grab().save(QDir(cartella).filePath(QLatin1String(nome)));
}

// The sample answer separates its parts with <br>, and the news entries put a version before "##"
// and its text after. The %1 is filled with the local server's setup address when a request is
// answered, since the port isn't known before.
const char kRisposta[] = "ANNO:2017<br>VERSIONE:8.02a<br>%1<br>-<br>"
                         "8.02a##Nuovo attestato di prestazione energetica con i dati catastali multipli<br>"
                         "e la verifica dei requisiti minimi aggiornata<br>"
                         "8.01t##Correzioni nel calcolo delle pompe di calore a più stadi<br>FINE NOVITA";

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    AvviaStrumentoFinestre();
    // QApplication takes argc by reference and removes the options it handles itself, so this
    // count and argv[1] concern what is left for the tool. A missing folder gives exit code 2, a
    // failed picture 1.
    if (argc < 2)
        return 2;
    const QString uscita = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(uscita);
    // Deleted with its contents when main ends. It is declared ahead of the tables and windows
    // that use it, so they are gone by then.
    QTemporaryDir dir;
    // The settings folder is moved before the archives are created and before any window is made.
    os::Settings::setFolder(dir.filePath(QStringLiteral("config")));
    os::Settings::setMachineWritable(true);
    CreaArchiviCondivisi(dir.filePath(QStringLiteral("archivi")));
    os::ProgramSettings s = os::defaultProgramSettings();
    // This must be the folder the archives were just created in, because the tables below are
    // opened through it.
    s.SystemPath2015 = dir.filePath(QStringLiteral("archivi"));
    s.DataPath = QStringLiteral("/home/tecnico/Documenti/Quovara");
    s.StampePath = QStringLiteral("/home/tecnico/Documenti/Quovara/Stampe");
    s.PlanimetriePath = QStringLiteral("/home/tecnico/Documenti/Planimetrie");
    s.TipoWP = 2;
    os::setProgramSettings(s);
    {
        // The inner block ends the life of both tables before the windows open, so their edits are
        // posted and the tables released by then.
        db::Table chiave(db::Database::openFolder(s.SystemPath2015), QStringLiteral("CHIAVE"));
        chiave.open();
        chiave.edit();
        const std::pair<const char *, const char *> valori[] = {
            {"INTESTA1", "Studio Tecnico Bianchi"}, {"INDIRIZZO", "Via Roma 12"}, {"CAP", "10121"},
            {"CITTA", "Torino"}, {"PROVINCIA", "TO"}, {"TELEFONO", "011 5551234"}, {"EMAIL", "studio@bianchi.example"},
            {"TECNICONOME", "Anna Bianchi"}, {"TECNICOTITOLO", "Ingegnere"}, {"TECNICOALBO", "Ordine degli Ingegneri di Torino"},
            {"TECNICONUMERO", "12345X"}, {"TECNICOSESSO", "F"}, {"TECNICOSEDE", "Torino"},
        };
        // Writes go to the row the table stands on after opening; nothing is appended, so the
        // created archive has to supply that row.
        for (const auto &[campo, valore] : valori)
            chiave.field(QLatin1String(campo)).setString(QString::fromUtf8(valore));
        chiave.post();
        db::Table aggiornamento(db::Database::openFolder(s.SystemPath2015), QStringLiteral("AUTOUPDATE"));
        aggiornamento.open();
        aggiornamento.edit();
        aggiornamento.field(QStringLiteral("FREQUENZA")).setInteger(30);
        aggiornamento.post();
    }

    bool ok = true;
    {
        TImpostazioniForm impostazioni;
        impostazioni.show();
        for (int pagina = 0; pagina < 3; ++pagina) {
            impostazioni.PageControl->setCurrentIndex(pagina);
            // Page 0 gives "impostazioni_1.png". The name is held in a variable because Salva gets
            // only a pointer into it.
            const QByteArray nome = "impostazioni_" + QByteArray::number(pagina + 1) + ".png";
            // The &= still calls Salva after an earlier failure, so one bad picture doesn't keep
            // the others from being made.
            ok &= Salva(impostazioni, uscita, nome.constData());
        }
    }
    {
        TInfoSistemaForm info;
        ok &= Salva(info, uscita, "info_sistema.png");
    }
    {
        TAboutForm about;
        ok &= Salva(about, uscita, "informazioni_prodotto.png");
    }
    {
        QTcpServer server;
        // With no port given, the system picks a free one, which is why the base address is built
        // only after this call.
        server.listen(QHostAddress::LocalHost);
        const QString base = QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort());
        // The server lives in this thread and answers only while events are processed. It is
        // declared before the update window, so it is still there when that window is destroyed.
        QObject::connect(&server, &QTcpServer::newConnection, [&] {
            QTcpSocket *c = server.nextPendingConnection();
            // The socket is also the connection's context, so the handler goes away with it; the
            // lambda copies the base address.
            QObject::connect(c, &QTcpSocket::readyRead, c, [c, base] {
                // The path isn't looked at, only the method. A HEAD request gets the headers of a
                // 5 MiB file, a Content-Length of 5242880, without its body; any other request
                // gets the sample answer.
                const bool testa = c->readAll().startsWith("HEAD");
                const QByteArray corpo = testa ? QByteArray(5 * 1024 * 1024, 'x')
                                               : QString::fromLatin1(kRisposta).arg(base + QStringLiteral("/setup")).toUtf8();
                c->write("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " + QByteArray::number(corpo.size())
                         + "\r\n\r\n" + (testa ? QByteArray() : corpo));
                // Closing waits until the written data has been sent, so the answer isn't cut
                // short.
                c->disconnectFromHost();
            });
        });
        TAutoUpdateForm aggiornamento(true);
        // The service address has to be set before the first click below, so that the check asks
        // the local server.
        aggiornamento.urlServizio = QUrl(base + QStringLiteral("/velbin/update.aspx"));
        ok &= Salva(aggiornamento, uscita, "aggiornamento_benvenuto.png");
        // The pictures follow the window's own steps: the welcome page first, then the result
        // after this click, then the news.
        aggiornamento.ButtonAVANTIClick();
        ok &= Salva(aggiornamento, uscita, "aggiornamento_risultato.png");
        aggiornamento.ButtonNOVITAClick();
        ok &= Salva(aggiornamento, uscita, "aggiornamento_novita.png");
    }
    return ok ? 0 : 1;
}
