/*
 * Keeps the plans of the selected thermal zone as TAVOLE rows, each paired with a drawing in the
 * project's work folder that is named after the row's id. The commands first put pending edits
 * into the tables, then append, open or delete a plan; drawing itself is left to the external CAD
 * program, which gets file paths as arguments. One page shows either the grid or an inviting
 * panel, and a single refresh routine chooses between them after scrolling, appending and
 * deleting. The page must be built after the window's actions and zone tabs exist, because it
 * rebinds the former and joins the latter.
 */
#include "shell/project_window/planimetrie_zona.h"

#include "cad/base/registro_cad.h"
#include "common/messages.h"
#include "common/table_routines.h"
#include "platform/os/program_settings.h"
#include "platform/os/program_start.h"
#include "platform/os/settings.h"
#include "platform/pdf/page_image.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/field_link.h"
#include "platform/ui/popup_menu.h"
#include "shell/project_window/pages/moduli_pagina.h"
#include "shell/project_window/pratica_form.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString kIdTavola = QStringLiteral("IDTAVOLA");
const QString kEstensione = QStringLiteral("ESTENSIONE");
const QString kNomeOriginale = QStringLiteral("NOMEORIGINALE");

// Holds the replacement for the open dialog, empty until one is set. Being a function-local
// static, it is constructed on first use and shared by the picker and the setter.
SceltaSfondoPlanimetria &SceltaSfondo()
{
    static SceltaSfondoPlanimetria scelta;
    return scelta;
}

QString ScegliSfondo(QWidget *parent, const QString &cartella)
{
    // A replacement, when set, answers in place of the dialog, and its result is passed on
    // unchanged; an empty text means cancelled in both cases.
    if (SceltaSfondo())
        return SceltaSfondo()(parent, cartella);
    QFileDialog dialogo(parent, QString(), cartella,
                        QStringLiteral("Tutti i file (*.dxf *.jpg *.jpeg *.bmp *.pdf);;Formato DXF (*.dxf);;"
                                       "Formato Bitmap (*.bmp);;Formato JPEG (*.jpg *.jpeg);;Formato PDF (*.pdf)"));
    dialogo.setFileMode(QFileDialog::ExistingFile);
    return dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty() ? dialogo.selectedFiles().front()
                                                                                     : QString();
}

// A plan's file in the work folder, or the empty text when the name would lead outside it.
QString FileNellaCartella(const QString &cartellaLavoro, const QString &nome)
{
    // Both paths are made absolute and cleaned before the comparison, so that ".." is resolved
    // first. With the folder /lavoro, "12.dxf" gives /lavoro/12.dxf and is accepted, while
    // "../x.dxf" becomes /x.dxf, whose folder is /, and gives the empty text. A name with a
    // subfolder is refused too, since the file must lie directly in the folder.
    const QString cartella = QDir::cleanPath(QDir(cartellaLavoro).absolutePath());
    const QString file = QDir::cleanPath(cartella + QLatin1Char('/') + nome);
    return QFileInfo(file).absolutePath() == cartella ? file : QString();
}

// The drawing's name depends on the plan's id alone: plan 12 is 12.dxf. Appending, opening and
// deleting all get the path here, so a change of the naming rule would lose the drawings already
// saved.
QString FilePianta(Pratica &pratica, qint64 tavola)
{
    return FileNellaCartella(pratica.cArchivioPath, QString::number(tavola) + QStringLiteral(".dxf"));
}

void AvviaCAD(const QStringList &argomenti)
{
    // The folder is tested before starting because an unset one also makes the program's path
    // empty; the user is then told which key to fill in.
    const QString cartella = CartellaProgrammaCAD();
    if (cartella.isEmpty()) {
        MostraMessaggioErrore(QStringLiteral("Impossibile avviare QuovaraCAD: la cartella del programma (BinPath "
                                             "della chiave %1) non è impostata.")
                                  .arg(QLatin1String(cad::kChiaveRegistroCAD)));
        return;
    }
    if (!os::startProgram(ProgrammaCAD(), argomenti, cartella))
        MostraMessaggioErrore(QStringLiteral("Impossibile avviare QuovaraCAD: %1").arg(QDir::toNativeSeparators(ProgrammaCAD())));
}

void NessunaPlanimetria() { MostraMessaggio(QStringLiteral("Nessuna planimetria è associata alla zona termica selezionata.")); }

// The picture that a PDF background became: its name, the page number and ".JPG".
QString NomeSfondoPDF(const QString &nomePdf) { return QFileInfo(nomePdf).completeBaseName() + QStringLiteral("1.JPG"); }

// Deletes the picture rendered from the PDF background of the plan, unless another plan was
// made over a PDF of the same name and may still be drawn over it.
void EliminaSfondoPDF(Pratica &pratica, qint64 tavola, const QString &nome)
{
    // The scan uses a table object of its own, so the project's TAVOLE cursor stays on the plan
    // being deleted.
    db::Table tavole(db::Database::openFolder(pratica.cArchivioPath), QStringLiteral("TAVOLE"));
    tavole.open();
    // The plan itself is still in the table at this point, hence the test that skips its id. One
    // other PDF plan with the same stored name is enough to keep the picture.
    for (tavole.first(); !tavole.eof(); tavole.next())
        if (tavole.field(kIdTavola).asInteger() != tavola && tavole.field(kEstensione).asString() == QLatin1String("PDF")
            && tavole.field(kNomeOriginale).asString() == nome)
            return;
    // the name was kept in upper case: the picture is found whatever its letter case
    const QString cercato = nome + QStringLiteral("1.JPG");
    // The folder is listed and compared name by name because a direct removal would miss the file
    // where letter case matters: "Pianta.pdf" is stored as PIANTA and rendered as Pianta1.JPG,
    // while the name sought is PIANTA1.JPG.
    for (const QFileInfo &f : QDir(pratica.cArchivioPath).entryInfoList(QDir::Files))
        if (f.fileName().compare(cercato, Qt::CaseInsensitive) == 0)
            QFile::remove(f.absoluteFilePath());
}

void Appendi(TPraticaForm &f)
{
    Pratica &pratica = f.pratica;
    db::Table &albero = pratica.DBISAMTableEDIFICIO;
    // A plan belongs to a zone, so the current tree row must have TIPO 1; its IDUNICO becomes the
    // plan's IDZONA.
    if (!albero.active() || albero.isEmpty() || albero.field(QStringLiteral("TIPO")).asInteger() != 1) {
        MostraMessaggio(QStringLiteral("Le planimetrie si associano alle zone termiche: selezionare una zona nella "
                                       "struttura del progetto."));
        return;
    }
    // The background is chosen before a row is appended, so cancelling leaves the table untouched.
    const QString sfondo = ScegliSfondo(&f, os::programSettings().PlanimetriePath);
    if (sfondo.isEmpty())
        return;
    db::Table &tavole = pratica.DBISAMTableTAVOLE;
    const QFileInfo scelto(sfondo);
    tavole.append();
    tavole.field(QStringLiteral("IDZONA")).setInteger(albero.field(QStringLiteral("IDUNICO")).asInteger());
    // Only the last suffix is split off: "casa.v2.pdf" is stored as the name CASA.V2 and the
    // extension PDF. The upper case matters later, when the extension is compared with "PDF" and
    // the rendered picture is searched for.
    tavole.field(kNomeOriginale).setString(scelto.completeBaseName().toUpper());
    const QString estensione = scelto.suffix().left(4).toUpper();
    tavole.field(kEstensione).setString(estensione);
    QString fileSfondo = scelto.absoluteFilePath();
    // For a PDF the CAD program receives the rendered picture in the work folder; the other
    // formats are passed with the path where the user chose them.
    if (estensione == QLatin1String("PDF")) {
        // the first page at 300 dpi; a PDF that cannot be rendered leaves no picture, and the CAD
        // program then reports the background as missing
        fileSfondo = QDir(pratica.cArchivioPath).filePath(NomeSfondoPDF(scelto.fileName()));
        pdf::RenderPageToJpeg(scelto.absoluteFilePath(), 1, 300, 100, fileSfondo);
    }
    tavole.post();
    // The id is not set here, so it is read after the post and then names the drawing.
    const qint64 tavola = tavole.field(kIdTavola).asInteger();
    DBISAMTableTAVOLEAfterScroll(f);
    const QString pianta = FilePianta(pratica, tavola);
    if (pianta.isEmpty())
        return;
    AvviaCAD({QStringLiteral("/CREASFONDO"), fileSfondo, QStringLiteral("/SALVA:") + pianta});
}

void Apri(TPraticaForm &f)
{
    db::Table &tavole = f.pratica.DBISAMTableTAVOLE;
    if (!tavole.active() || tavole.isEmpty())
        return NessunaPlanimetria();
    const QString pianta = FilePianta(f.pratica, tavole.field(kIdTavola).asInteger());
    if (!pianta.isEmpty())
        AvviaCAD({pianta});
}

} // namespace

QString CartellaProgrammaCAD()
{
    QString cartella = os::Settings(os::SettingsRoot::Machine, QLatin1String(cad::kChiaveRegistroCAD))
                           .value(QStringLiteral("BinPath"), QString())
                           .trimmed();
    // Trailing separators go because the program's name is later joined with its own slash:
    // "/opt/cad//" becomes "/opt/cad". The size test leaves a lone "/" as it is.
    while (cartella.size() > 1 && (cartella.endsWith(QLatin1Char('/')) || cartella.endsWith(QLatin1Char('\\'))))
        cartella.chop(1);
    return cartella;
}

QString ProgrammaCAD()
{
    const QString cartella = CartellaProgrammaCAD();
    return cartella.isEmpty() ? QString() : cartella + QStringLiteral("/QuovaraCAD");
}

// Returns the previous choice, so that a caller can put it back when done.
SceltaSfondoPlanimetria ImpostaSceltaSfondoPlanimetria(SceltaSfondoPlanimetria scelta)
{
    return std::exchange(SceltaSfondo(), std::move(scelta));
}

void ActionAppendiPlanimetriaExecute(TPraticaForm &f, bool appendi)
{
    // The text being typed must reach its field before the open tables are posted; in the reverse
    // order it would be left out of that post.
    ui::commitFocusedControl();
    // the CAD program reads the project's tables as they are now
    PostaTabelleAperte(f.pratica.Proprietario, true);
    appendi ? Appendi(f) : Apri(f);
}

// The plan's row goes last, since its id and background name are needed to find the files and the
// measured rooms. Refusing the confirmation, whose default is to cancel, changes nothing.
void ActionEliminaPlanimetriaExecute(TPraticaForm &f)
{
    Pratica &pratica = f.pratica;
    db::Table &tavole = pratica.DBISAMTableTAVOLE;
    if (!tavole.active() || tavole.isEmpty())
        return NessunaPlanimetria();
    if (!ChiediConfermaOkAnnulla(QStringLiteral("Eliminare la planimetria selezionata?"), QStringLiteral("CANCEL")))
        return;
    const qint64 tavola = tavole.field(kIdTavola).asInteger();
    if (const QString pianta = FilePianta(pratica, tavola); !pianta.isEmpty())
        QFile::remove(pianta);  // a missing file is no error
    if (tavole.field(kEstensione).asString() == QLatin1String("PDF"))
        EliminaSfondoPDF(pratica, tavola, tavole.field(kNomeOriginale).asString());
    db::Table &stanze = pratica.DBISAMTablePLANIMETRIE;
    if (stanze.active()) {
        // The range narrows the table to the rooms of this plan, which makes the empty test mean
        // "none left for this plan". The loop has no step forward because each removal shortens
        // the range; cancelling it afterwards brings the other plans' rooms back into view.
        stanze.setRange({tavola}, {tavola});
        for (stanze.first(); !stanze.isEmpty();)
            stanze.remove();
        stanze.cancelRange();
    }
    tavole.remove();
    DBISAMTableTAVOLEAfterScroll(f);
}

void DBISAMTableTAVOLEAfterScroll(TPraticaForm &f)
{
    auto *pagine = f.findChild<QStackedWidget *>(QStringLiteral("PagineTAVOLE"));
    auto *griglia = f.findChild<ui::DbGrid *>(QStringLiteral("cxGridTAVOLE"));
    auto *pannello = f.findChild<QWidget *>(QStringLiteral("PanelNESSUNAPLANIMETRIA"));
    // The widgets are looked up by object name, so renaming one where the page is built would
    // silently stop this refresh. Nothing is done while any of them is absent.
    if (!pagine || !griglia || !pannello)
        return;
    db::Table &tavole = f.pratica.DBISAMTableTAVOLE;
    const bool vuota = !tavole.active() || tavole.isEmpty();
    pagine->setCurrentWidget(vuota ? pannello : griglia);
    // With no current plan the grid's menu is turned off together with the switch to the panel,
    // whose button remains the way to append.
    griglia->setContextMenuPolicy(vuota ? Qt::NoContextMenu : Qt::CustomContextMenu);
}

void CreaPaginaPlanimetrie(TPraticaForm &f)
{
    auto *pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("TabSheetPLANIMETRIE"));
    moduli::Modulo modulo(pagina, QStringLiteral(" Planimetrie associate alla zona termica"));
    auto *ds = new ui::DataSource(&f.pratica.DBISAMTableTAVOLE, pagina);
    ui::DbGrid *griglia = moduli::griglia(
        ds, {moduli::colonnaSolaLettura(kIdTavola, QStringLiteral("ID Planimetria"), 110),
             moduli::colonnaSolaLettura(kEstensione, QStringLiteral("Tipo file"), 90),
             moduli::colonnaSolaLettura(kNomeOriginale, QStringLiteral("Nome disegno originale"), 300)});
    griglia->setObjectName(QStringLiteral("cxGridTAVOLE"));
    // The grid needs no hint of its own, as the panel covers it whenever the list is empty.
    griglia->setEmptyText(QString());
    QObject::connect(griglia, &QAbstractItemView::doubleClicked, &f, [&f] { ActionAppendiPlanimetriaExecute(f, false); });

    auto *pannello = new QWidget;
    pannello->setObjectName(QStringLiteral("PanelNESSUNAPLANIMETRIA"));
    auto *centro = new QVBoxLayout(pannello);
    auto *pulsante = new QPushButton(QStringLiteral("Premere qui per associare una planimetria alla zona"));
    pulsante->setObjectName(QStringLiteral("SpeedButtonPLANIMETRIA"));
    pulsante->setAutoDefault(false);
    pulsante->setMinimumHeight(40);
    pulsante->setMinimumWidth(420);
    // near the top: the zone page is taller than most windows
    centro->addSpacing(24);
    centro->addWidget(pulsante, 0, Qt::AlignHCenter);
    centro->addStretch(1);
    QObject::connect(pulsante, &QPushButton::clicked, &f, [&f] { ActionAppendiPlanimetriaExecute(f, true); });

    auto *pagine = new QStackedWidget;
    pagine->setObjectName(QStringLiteral("PagineTAVOLE"));
    pagine->addWidget(griglia);
    pagine->addWidget(pannello);
    modulo.sotto(pagine, 1);

    // Creating the actions connected these three to the "not available yet" message, so every
    // handler of the signal is dropped before the real command is connected; otherwise both would
    // run. The action is used without a null test, so the name must be one the window has created.
    const auto lega = [&f](const char *nome, std::function<void()> comando) {
        QAction *a = f.Azione(QLatin1String(nome));
        QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
        QObject::connect(a, &QAction::triggered, &f, std::move(comando));
        return a;
    };
    auto *menu = new ui::PopupMenu(griglia);
    menu->setObjectName(QStringLiteral("PopupMenuTAVOLE"));
    menu->addAction(lega("ActionAppendiPlanimetria", [&f] { ActionAppendiPlanimetriaExecute(f, true); }));
    menu->addAction(lega("ActionModificaPlanimetria", [&f] { ActionAppendiPlanimetriaExecute(f, false); }));
    menu->addAction(lega("ActionEliminaPlanimetria", [&f] { ActionEliminaPlanimetriaExecute(f); }));
    menu->attachTo(griglia);
    f.PageControlZONA->addTab(pagina, QStringLiteral(" PLANIMETRIE "));
    // From here on, moving through the plans refreshes the page. The direct call that follows sets
    // the first state, and it comes after the tab is added because the lookup by name finds only
    // widgets already inside the window.
    f.pratica.DBISAMTableTAVOLE.afterScroll = [&f](db::Table &) { DBISAMTableTAVOLEAfterScroll(f); };
    DBISAMTableTAVOLEAfterScroll(f);
}
