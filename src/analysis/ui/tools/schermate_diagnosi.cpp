// Draws the general, bills and zone pages of the energy-diagnosis view of a document, calculated
// first; a document without bills is given two years of them for the pictures:
//   analysis_schermate_diagnosi <document .QVN> <folder> [archive root]
// The document is opened in a temporary folder and left as it was. The pictures are
// diagnosi_generale.png, diagnosi_consumi.png and diagnosi_zona.png.

#include "analysis/calcolo_analisi.h"
#include "analysis/ui/diagnosi_form.h"
#include "common/ui/qt_message_sink.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "project/documento.h"
#include "project/pratica.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <cstdio>

namespace {

void Salva(TDiagnosiForm &f, QWidget *pagina, const QString &file)
{
    f.MostraPagina(pagina);
    QApplication::processEvents();
    if (!f.grab().save(file))
        std::fprintf(stderr, "impossibile scrivere %s\n", qPrintable(file));
}

// Two years of bills of the building's first carrier in its energy summary (natural gas when
// the summary was not made), as a user types them.
void DueAnniDiBollette(TDiagnosiForm &f)
{
    db::Table &riepilogo = f.dati.pratica.DBISAMTableRIEPILOGOCOMBUSTIBILI;
    QString combustibile = QStringLiteral("Metano");
    if (riepilogo.active() && !riepilogo.isEmpty()) {
        riepilogo.first();
        combustibile = riepilogo.field(QStringLiteral("COMBUSTIBILE")).asString();
    }
    const struct {
        int anno;
        double consumo, costo;
        const char *descrizione;
    } bollette[] = {{2022, 1450, 1740, "Fornitura 2022"}, {2023, 1320, 1465.2, "Fornitura 2023"}};
    db::Table &b = f.dati.DBISAMTableCONSUMI_DGN;
    for (const auto &r : bollette) {
        f.MenuItemAppendiConsumoClick();
        const std::pair<const char *, QVariant> campi[] = {
            {"COMBUSTIBILE", combustibile}, {"ANNO", r.anno}, {"DAL", QDateTime(QDate(r.anno, 1, 1), QTime())},
            {"AL", QDateTime(QDate(r.anno, 12, 31), QTime())}, {"DESCRIZIONE", QString::fromUtf8(r.descrizione)},
            {"CONSUMO", r.consumo}, {"COSTOTOTALE", r.costo}, {"UTILIZZO", 90.0}};
        for (const auto &[campo, valore] : campi) {
            b.edit();
            b.field(QLatin1String(campo)).setValue(valore);
            b.post();
        }
    }
}

} // namespace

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
    s.TempPath = temporanea.path();
    if (argomenti.size() > 3)
        s.SystemPath2015 = argomenti[3];
    os::setProgramSettings(s);
    QString lavoro;
    if (!ApriPratica(argomenti[1], false, lavoro))
        return 1;
    Pratica pratica(QStringLiteral("Schermate"));
    pratica.cArchivioPath = lavoro;
    pratica.ApriTabelleArchivio();
    pratica.ApriTutto();
    if (const QString errore = CalcolaPraticaSenzaVideo(pratica); !errore.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(errore));
    const QDir cartella(argomenti[2]);
    {
        auto vista = IncorporaDiagnosi(pratica, nullptr);
        if (!vista)
            return 1;
        auto &f = static_cast<TDiagnosiForm &>(*vista);
        f.resize(1280, 860);
        f.show();
        if (f.dati.DBISAMTableCONSUMI_DGN.isEmpty())
            DueAnniDiBollette(f);
        Salva(f, f.TabSheetDATIGENERALI, cartella.filePath(QStringLiteral("diagnosi_generale.png")));
        Salva(f, f.TabSheetCONSUMI, cartella.filePath(QStringLiteral("diagnosi_consumi.png")));
        f.dati.DBISAMTableEDIFICIO_DGN.first();
        Salva(f, f.TabSheetZONA, cartella.filePath(QStringLiteral("diagnosi_zona.png")));
    }
    pratica.Rilascia();
    return 0;
}
