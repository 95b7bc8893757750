// Pictures of the window archive on a double window (general data, frame and glazing pages):
//   archives_envelope_schermate_infissi <folder> [sources of the archives' tables]
// The dialog is shown as the user sees it and grabbed from the screen (run it under a real
// display, such as Xvfb), then closed; the archives are written in a temporary folder.

#include "archives/envelope/windows/infissi_archivio.h"
#include "archives/envelope/ui/tabella_infissi_form.h"
#include "archives/envelope/ui/tools/foto_finestra.h"
#include "platform/db/database.h"
#include "platform/ui/db_spin_edit.h"
#include "platform/ui/db_tree_list.h"
#include "project/archives/archivi_condivisi.h"
#include "project/schema/archivi.h"

#include <QApplication>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

QString cartellaFoto;

void FotoFinestra(QWidget &w, const QString &nome) { FotoFinestra(w, cartellaFoto, nome); }

// A wooden French window with an outer aluminium window in front, both computed.
qint64 FinestraDoppia(const db::DatabasePtr &archivi)
{
    db::Table t(archivi, QStringLiteral("INFISSI"));
    t.open();
    t.append();
    t.field(QStringLiteral("TIPO")).setInteger(0);
    t.field(QStringLiteral("PADRE")).setInteger(0);
    t.field(QStringLiteral("DESCRIZIONEBREVE")).setString(QStringLiteral("Finestre e porte finestre"));
    t.post();
    const qint64 categoria = t.field(QStringLiteral("IDUNICO")).asInteger();
    t.append();
    t.field(QStringLiteral("TIPO")).setInteger(1);
    t.field(QStringLiteral("PADRE")).setInteger(categoria);
    t.field(QStringLiteral("CODICE")).setString(QStringLiteral("INF.001"));
    ValoriNuovoInfisso(t);
    t.field(QStringLiteral("DESCRIZIONEBREVE")).setString(QStringLiteral("Doppia finestra legno e alluminio"));
    t.field(QStringLiteral("DESCRIZIONEESTESA"))
        .setString(QStringLiteral("Finestra in legno a due ante con controfinestra esterna in alluminio a taglio termico"));
    t.field(QStringLiteral("INFISSODOPPIO")).setBool(true);
    t.field(QStringLiteral("NUMEROANTE")).setInteger(2);
    t.field(QStringLiteral("DIMTELAIOCENTRALE")).setInteger(120);
    t.field(QStringLiteral("NUMEROANTEEXT")).setInteger(2);
    t.field(QStringLiteral("DIMTELAIOCENTRALEEXT")).setInteger(80);
    t.field(QStringLiteral("MATERIALETELAIOEXT")).setInteger(3);
    t.field(QStringLiteral("TIPOTELAIOEXT")).setInteger(7);
    t.field(QStringLiteral("TIPOTELAIODIM1EXT")).setInteger(60);
    t.field(QStringLiteral("TIPOVETROEXT")).setString(QStringLiteral("Singolo"));
    t.field(QStringLiteral("TIPOGASINTERCAPVETRO1")).setInteger(2);
    t.field(QStringLiteral("DIMINTERCAPVETRO1")).setInteger(15);
    t.field(QStringLiteral("EMISSIVITAINTERCAPVETRO1")).setInteger(4);
    t.post();
    const qint64 id = t.field(QStringLiteral("IDUNICO")).asInteger();
    t.locate(QStringLiteral("IDUNICO"), id);
    ArchiviCalcoloCondivisi condivisi;
    RicalcolaInfissoArchivio(t, condivisi.archivi());
    return id;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir lavoro;
    cartellaFoto = PreparaSchermate(argc, argv, lavoro);
    if (cartellaFoto.isEmpty())
        return 2;
    const os::ProgramSettings s = os::programSettings();
    // with the sources the gap resistances and the other extracted tables are there
    CreaArchiviCondivisi(s.SystemPath2015, argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString());
    const qint64 doppia = FinestraDoppia(db::Database::openFolder(schema::PercorsoArchivi(s.SystemPath2015)));

    TTabellaInfissiForm f;
    f.show();
    f.cxDBTreeListINFISSI->expandAll();
    f.cxDBTreeListINFISSI->focusKey(doppia);
    // one sash more and back, as the user would: the type is computed again and says what it misses
    ui::DbSpinEdit *ante = f.cxDBSpin.value(QStringLiteral("NUMEROANTE"));
    ante->stepBy(1);
    ante->stepBy(-1);
    FotoFinestra(f, QStringLiteral("archivio_infissi_doppio"));
    f.PageControlDETTAGLIO->setCurrentWidget(f.TabSheetSTRUTTURA);
    FotoFinestra(f, QStringLiteral("archivio_infissi_struttura"));
    f.PageControlDETTAGLIO->setCurrentWidget(f.TabSheetTELAIO);
    FotoFinestra(f, QStringLiteral("archivio_infissi_telaio"));
    f.PageControlDETTAGLIO->setCurrentWidget(f.TabSheetVETRO);
    FotoFinestra(f, QStringLiteral("archivio_infissi_vetro"));
    f.accept();
    return 0;
}
