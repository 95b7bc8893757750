// Opens a project document and leaves in a folder pictures of the room lighting dialog (on
// the first room, with the category of its zone or the one given), of the air-duct tree of
// the first plant (with a few ducts added) and of the heat-loss chart by structure and by
// category, with the chart's print, for a look under a virtual display:
//   shell_schermate_dialoghi <document .QVN> <folder> [--categoria <E2 ...>]
// The settings are the installation's (tools/run.sh writes them for a build); nothing is saved.

#include "common/calculation_progress.h"
#include "platform/os/shell_open.h"
#include "platform/ui/db_check_box.h"
#include "platform/ui/db_tree_list.h"
#include "shell/dialogs/calcola_eta_d_aria_form.h"
#include "common/ui/grafico_widget.h"
#include "shell/charts/grafico_dispersioni_form.h"
#include "shell/dialogs/illuminazione_interna_form.h"
#include "shell/dialogs/illuminazione_vano.h"
#include "shell/main_window/main_form.h"
#include "shell/project_window/pratica_form.h"
#include "shell/main_window/progress_form.h"
#include "shell/tools/avvio_strumento.h"

#include <QApplication>
#include <QComboBox>
#include <QTabWidget>
#include <QDir>
#include <QFile>
#include <QUrl>
#include <QTimer>

namespace {

bool Salva(QWidget &w, const QString &cartella, const char *nome)
{
    w.show();
    QApplication::processEvents();
    return w.grab().save(QDir(cartella).filePath(QLatin1String(nome)));
}

bool Schermate(TPraticaForm &f, const QString &cartella, const QString &categoriaData)
{
    db::Table &albero = f.pratica.DBISAMTableEDIFICIO;
    bool ok = true;
    if (albero.locate(QStringLiteral("TIPO"), 2)) {
        const QString categoria = categoriaData.isEmpty() ? CategoriaIlluminazione(albero, f.pratica.cArchivioPath) : categoriaData;
        TIlluminazioneInternaForm luce(f, categoria, albero.field(QStringLiteral("IDUNICO")).asInteger());
        luce.cxDBCheckBoxACCESSOLUCEDIURNA->click();
        ok &= Salva(luce, cartella, "illuminazione.png");
        luce.reject();
    }
    if (albero.locate(QStringLiteral("TIPO"), 10)) {
        TCalcolaEtaDAriaForm condotte(f, 1, albero.field(QStringLiteral("IDUNICO")).asInteger(), -1);
        condotte.InserisciCondottaClick(true);
        condotte.InserisciCondottaClick(false);
        condotte.InserisciCondottaClick(true);
        condotte.cxDBTreeListCONDOTTE->expandAll();
        ok &= Salva(condotte, cartella, "condotte.png");
    }
    // the plant page on its transport and report tabs
    if (albero.locate(QStringLiteral("TIPO"), 10)) {
        f.cxDBTreeListSTRUCT->focusKey(albero.field(QStringLiteral("IDUNICO")).asInteger());
        for (const auto &[scheda, nome] : {std::pair{"TabSheetIMPIANTOTRASPORTO", "impianto_trasporto.png"},
                                           std::pair{"TabSheetDESCRIZIONI_IMPIANTO", "impianto_relazione.png"}})
            for (int i = 0; i < f.PageControlIMPIANTO->count(); ++i)
                if (f.PageControlIMPIANTO->widget(i)->objectName() == QLatin1String(scheda)) {
                    f.PageControlIMPIANTO->setCurrentIndex(i);
                    ok &= Salva(*f.window(), cartella, nome);
                }
    }
    if (f.CalcolaElementiDisperdenti)
        f.CalcolaElementiDisperdenti();
    TGraficoDispersioniForm grafico(f, -1);
    ok &= Salva(grafico, cartella, "grafico.png");
    grafico.cxComboBoxLIVELLO->setCurrentIndex(1);
    ok &= Salva(grafico, cartella, "grafico_categorie.png");
    // the print, into the folder instead of a viewer
    os::setFileOpener([](const QUrl &) { return true; });
    const QString pdf = grafico.Stampa();
    os::setFileOpener({});
    const QString copia = QDir(cartella).filePath(QStringLiteral("grafico.pdf"));
    QFile::remove(copia);
    ok &= !pdf.isEmpty() && QFile::copy(pdf, copia) && QFile::remove(pdf);
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList argomenti = app.arguments();
    if (argomenti.size() < 3)
        return 2;
    const int c = argomenti.indexOf(QStringLiteral("--categoria"));
    const QString categoria = c > 0 ? argomenti.value(c + 1) : QString();
    AvviaStrumentoFinestre();
    QDir().mkpath(argomenti[2]);
    TMainForm finestra({argomenti[1]});
    TProgressForm avanzamento(&finestra);
    setProgressForm(&avanzamento);
    CreaProgressBar();
    finestra.show();
    int esito = 1;
    // the document opens from the start-up timer
    QTimer::singleShot(1500, &finestra, [&] {
        if (TPraticaForm *pratica = finestra.FinestraAttiva()) {
            esito = Schermate(*pratica, argomenti[2], categoria) ? 0 : 1;
            pratica->pratica.lPraticaModificata = false;  // a look changes nothing to keep
        }
        app.quit();
    });
    app.exec();
    setProgressForm(nullptr);
    return esito;
}
