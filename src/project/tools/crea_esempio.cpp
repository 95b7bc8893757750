// Writes the sample project document: a single-storey detached house in Florence (see
// esempio/), made by the program's own creators and initialisers.
//   project_crea_esempio <document .QVN> <archive root>
// A document already there is replaced only when its tables differ from the new ones, so
// that rebuilding leaves an unchanged sample alone.

#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "platform/os/tool_usage.h"
#include "project/document/documento.h"
#include "project/document/pratica.h"
#include "esempio/esempio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Every table's fields and rows as text: two documents with the same are the same sample.
QStringList contenuto(const QString &cartella)
{
    QStringList out;
    const auto database = db::Database::openFolder(cartella);
    for (const QString &nome : database->tables()) {
        db::Table t(database, nome);
        t.open();
        QStringList campi;
        for (const db::FieldDef &f : t.fieldDefs())
            campi << QStringLiteral("%1:%2:%3").arg(f.name).arg(int(f.type)).arg(f.size);
        out << nome + QLatin1Char('|') + campi.join(QLatin1Char(','));
        for (int r = 0; r < t.recordCount(); ++r) {
            QStringList riga;
            for (int f = 0; f < t.fieldCount(); ++f)
                riga << t.valueAt(r, f).toString();
            out << riga.join(QLatin1Char('|'));
        }
    }
    return out;
}

bool uguale(const QString &documento, const QString &cartellaNuova)
{
    if (!QFileInfo::exists(documento))
        return false;
    QString cartella;
    if (!ApriPratica(documento, false, cartella) || cartella.isEmpty())
        return false;
    return contenuto(cartella) == contenuto(cartellaNuova);
}

} // namespace

int main(int argc, char **argv)
{
    if (const bool aiuto = os::usageAsked(argc, argv); aiuto || argc != 3)
        return os::printUsage(aiuto, "uso: %s <documento .QVN> <cartella radice degli archivi>", argv[0]);
    const QString documento = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    QTemporaryDir temp;
    os::ProgramSettings impostazioni;
    impostazioni.TempPath = temp.path();
    impostazioni.SystemPath2015 = QString::fromLocal8Bit(argv[2]);
    os::setProgramSettings(impostazioni);
    try {
        QString cartella;
        if (const EsitoPratica esito = NuovaPratica(cartella); !esito) {
            std::fprintf(stderr, "%s\n", esito.messaggio.toLocal8Bit().constData());
            return 1;
        }
        Pratica pratica(QStringLiteral("PraticaEsempio"));
        pratica.cArchivioPath = cartella;
        pratica.ApriTabelleArchivio();
        pratica.ApriTutto();
        esempio::datiGenerali(pratica);
        esempio::componenti(pratica);
        esempio::edificio(pratica);
        pratica.ChiudiTutto();
        if (uguale(documento, cartella))
            return 0;
        QDir().mkpath(QFileInfo(documento).absolutePath());
        QFile::remove(documento);  // no backups of the sample
        if (const EsitoPratica esito = SalvaPratica(cartella, documento); !esito) {
            std::fprintf(stderr, "%s\n", esito.messaggio.toLocal8Bit().constData());
            return 1;
        }
    } catch (const db::Error &e) {
        std::fprintf(stderr, "%s\n", e.message().toLocal8Bit().constData());
        return 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
