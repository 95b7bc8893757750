// Draws the pages of the energy-diagnosis view of a document, calculated first; a document
// without bills is given two years of them, one without measures two of them, for the pictures:
//   analysis_schermate_diagnosi <document .QVN> <folder> [archive root] [texts folder]
// The document is opened in a temporary folder and left as it was. The pictures are
// diagnosi_generale.png, diagnosi_consumi.png, diagnosi_zona.png, diagnosi_risultati.png,
// diagnosi_grafici.png and diagnosi_miglioramenti.png; with the texts folder the diagnosis
// report is composed in the folder too (RTF), with the pictures it places.

#include "analysis/common/calcolo_analisi.h"
#include "analysis/ui/diagnosi_form.h"
#include "common/ui/qt_message_sink.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "project/document/documento.h"
#include "project/document/pratica.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// Two measures as an improvement project gives them: the energy cost after, the rated index.
void DueInterventi(TDiagnosiForm &f)
{
    db::Table &m = f.dati.DBISAMTableRACCOMANDAZIONI_DGN;
    const double prima = f.dati.SommaCostoDiagnosi();
    const double epgl = f.dati.DBISAMTableDATI_DGN.field(QStringLiteral("EPGLRAGG_DGN")).asDouble();
    const struct {
        const char *descrizione, *classe;
        double costo, quota, ep;
    } misure[] = {{"Sostituzione del generatore", "C", 6500, 0.8, 0.8}, {"Cappotto termico", "B", 28000, 0.6, 0.6}};
    for (const auto &r : misure) {
        m.append();
        m.field(QStringLiteral("PADRE")).setInteger(999);
        m.field(QStringLiteral("DESCRIZIONEBREVE")).setString(QString::fromUtf8(r.descrizione));
        m.field(QStringLiteral("EPGLRAGG")).setDouble(epgl * r.ep);
        m.field(QStringLiteral("CLASSERAGG")).setString(QLatin1String(r.classe));
        m.field(QStringLiteral("COSTOCOMBUSTIBILE")).setDouble(prima * r.quota);
        m.field(QStringLiteral("RISPARMIORISCALDAMENTO")).setDouble(prima * (1 - r.quota));
        m.field(QStringLiteral("COSTOINTERVENTO")).setDouble(r.costo);
        m.post();
    }
    f.dati.RicalcolaInterventi();
    f.AggiornaElencoInterventi();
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
    QString lavoro;
    const QDir cartella(argomenti[2]);
    if (argomenti.size() > 4) {
        s.TestiPath = argomenti[4];
        s.StampePath = cartella.absolutePath();
        s.TipoWP = 2;
    }
    os::setProgramSettings(s);
    if (!ApriPratica(argomenti[1], false, lavoro))
        return 1;
    Pratica pratica(QStringLiteral("Schermate"));
    pratica.cArchivioPath = lavoro;
    pratica.ApriTabelleArchivio();
    pratica.ApriTutto();
    if (const QString errore = CalcolaPraticaSenzaVideo(pratica); !errore.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(errore));
    {
        auto vista = IncorporaDiagnosi(pratica, nullptr, [&pratica] {
            OpzioniCalcoloPratica o;
            o.diagnosi = true;
            const QString errore = CalcolaPraticaSenzaVideo(pratica, o);
            if (!errore.isEmpty())
                std::fprintf(stderr, "%s\n", qPrintable(errore));
            return errore.isEmpty();
        });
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
        if (!f.EseguiCalcoli())
            std::fprintf(stderr, "diagnosi non calcolata\n");
        else {
            if (f.dati.DBISAMTableRACCOMANDAZIONI_DGN.isEmpty())
                DueInterventi(f);
            Salva(f, f.TabSheetRISULTATI, cartella.filePath(QStringLiteral("diagnosi_risultati.png")));
            Salva(f, f.TabSheetGRAFICI, cartella.filePath(QStringLiteral("diagnosi_grafici.png")));
            Salva(f, f.TabSheetMIGLIORAMENTI, cartella.filePath(QStringLiteral("diagnosi_miglioramenti.png")));
            if (argomenti.size() > 4) {
                f.OpzioniRelazioni.apri = [](const QString &, int) {};
                f.ComponiRelazioneDiagnosi();
                for (const QString &immagine : f.dati.FileGraficiRelazione())
                    QFile::copy(immagine, cartella.filePath(QFileInfo(immagine).fileName()));
            }
        }
    }
    pratica.Rilascia();
    return 0;
}
