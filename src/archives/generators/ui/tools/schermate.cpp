// Pictures of the generator dialogs, drawn on a condensing boiler of two stages and on a
// water-air cooling zone of a scratch work folder, and of the generator archive on a heat pump:
//   archives_generators_schermate <folder>
// Each dialog is shown as the user sees it and grabbed from the screen (run it under a real
// display, such as Xvfb), then closed without writing anything.

#include "archives/envelope/ui/tools/foto_finestra.h"
#include "archives/generators/ui/calc_potenza_terminali_form.h"
#include "archives/generators/ui/calcola_eta_gn_pdc_form.h"
#include "archives/generators/ui/calcola_eta_gn_biomasse_form.h"
#include "archives/generators/ui/calcola_eta_gn_form.h"
#include "archives/generators/ui/scegli_coeff_correttivi_rfc_form.h"
#include "archives/generators/ui/scegli_valore_form.h"
#include "archives/generators/ui/tabella_generatori_form.h"
#include "common/field_display.h"
#include "common/ui/qt_message_sink.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "platform/ui/db_tree_list.h"
#include "project/archives/archivi_condivisi.h"
#include "project/schema/archivi.h"
#include "project/schema/edificio.h"
#include "project/schema/generatore.h"

#include <QApplication>
#include <QComboBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWindow>

namespace {

// Filled once in main from the first argument, before the first picture is taken; Foto passes it
// on, so its callers give just the window and the file name.
QString cartella;

void Foto(QWidget &w, const QString &nome) { FotoFinestra(w, cartella, nome); }

// Adds one row and posts it, writing the fields in the order given. The callers count on the
// cursor staying on the new row: right after the call they read its IDUNICO.
void Appendi(db::Table &t, std::initializer_list<std::pair<const char *, QVariant>> valori)
{
    t.append();
    for (const auto &[campo, valore] : valori)
        t.field(QLatin1String(campo)).setValue(valore);
    t.post();
}

// Changes the current row instead of adding one, so the table must already stand on a row: main
// appends and posts the boiler first, then calls this.
void Scrivi(db::Table &t, std::initializer_list<std::pair<const char *, QVariant>> valori)
{
    t.edit();
    for (const auto &[campo, valore] : valori)
        t.field(QLatin1String(campo)).setValue(valore);
    t.post();
}

// The generator archive on an air-to-water heat pump of its own shared archives, and the
// heat pump's performance maps.
void FotoArchivioGeneratori()
{
    // Declared first and so destroyed last: the tables, the archive window and the dialog declared
    // below are gone before the folder is removed.
    QTemporaryDir radice;
    // The archive window is given no folder of its own, so the settings point to the scratch root
    // before it is built. The change stays in force after the return; main calls this function
    // last.
    os::ProgramSettings s = os::programSettings();
    s.SystemPath2015 = radice.path();
    os::setProgramSettings(s);
    CreaArchiviCondivisi(radice.path());
    const db::DatabasePtr archivio = db::Database::openFolder(schema::PercorsoArchivi(radice.path()));
    db::Table g(archivio, QStringLiteral("GENERATORI"));
    g.open();
    // The root of a small tree: PADRE 0 and TIPO 0 make the category, whose IDUNICO becomes the
    // PADRE of the two generators, rows of TIPO 1.
    Appendi(g, {{"PADRE", 0}, {"TIPO", 0}, {"DESCRIZIONE", "Pompe di calore"}});
    const qint64 categoria = g.field(QStringLiteral("IDUNICO")).asInteger();
    Appendi(g, {{"PADRE", categoria}, {"TIPO", 1}, {"DESCRIZIONE", "Pompa di calore aria-acqua 12 kW"},
                {"TIPOGENERATORE", "POMPA DI CALORE"}, {"FLUIDOTERMOVETTORE", "ACQUA"},
                {"COMBUSTIBILE", "Elettricità"}, {"METODO_PDC", 1}, {"PDC_FONTESORGFREDDA", "2"},
                {"PDC_TIPOLOGIAPOMPA", "1"}, {"POTENZANOMINALE", 12.0}, {"COPPOMPA", 3.8},
                {"PDC_PN_AUX_ESTERNI", 60.0}, {"PDC_T_FREDDA_OFF", -20.0}, {"PDC_T_CALDA_OFF", 60.0},
                {"PDC_T_SORGFREDDA", 7.0}, {"PDC_T_POZZOCALDO_H", 35.0}, {"PDC_T_TOL", -15.0},
                {"SERVIZIO_RSC", true}, {"SERVIZIO_ACS", true}});
    // Read before the next append, which moves the cursor to the boiler. The key links the map
    // rows below to the pump and later picks it in the tree.
    const qint64 pompa = g.field(QStringLiteral("IDUNICO")).asInteger();
    Appendi(g, {{"PADRE", categoria}, {"TIPO", 1}, {"DESCRIZIONE", "Caldaia a condensazione 24 kW"},
                {"TIPOGENERATORE", "CALDAIA A GAS A CONDENSAZIONE"}, {"COMBUSTIBILE", "Metano"},
                {"METODO_ETAGN", 1}});
    // a map of manufacturer's data: power and COP at 35, 45, 55 °C
    const double potenze[4][3] = {{8.1, 7.6, 7.0}, {10.2, 9.6, 9.0}, {12.0, 11.4, 10.7}, {13.6, 12.9, 12.1}};
    const double cop[4][3] = {{2.6, 2.1, 1.7}, {3.3, 2.7, 2.2}, {4.1, 3.3, 2.7}, {4.8, 3.8, 3.1}};
    const int fredde[] = {-7, 2, 7, 12}, calde[] = {35, 45, 55};
    // Both tables get 4 × 3 = 12 rows, one for each pair of temperatures. With i = 2 and j = 1 the
    // pair is 7 and 45, and the row holds 11.4 in PDCPOTENZETERMICHE and 3.3 in PDCCOP.
    for (const auto &[tabella, valori] : {std::pair{"PDCPOTENZETERMICHE", &potenze}, std::pair{"PDCCOP", &cop}}) {
        db::Table t(archivio, QLatin1String(tabella));
        t.open();
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 3; ++j)
                Appendi(t, {{"IDGENERATORE", pompa}, {"TSORGENTEFREDDA", fredde[i]},
                            {"TSORGENTECALDA", calde[j]}, {"VALORE", (*valori)[i][j]}});
    }

    TTabellaGeneratoriForm f;
    f.show();
    QApplication::processEvents();
    f.cxDBTreeListGENERATORI->expandAll();
    f.cxDBTreeListGENERATORI->focusKey(pompa);
    Foto(f, QStringLiteral("archivio_pompa_di_calore"));
    // The dialog borrows the archive window's own table instead of opening another, so it has to
    // be closed before that window. Declared after f, it is also destroyed first.
    TCalcolaEtaGNPdCForm d;
    d.DBISAMTableGENERATORE = &f.DBISAMTableGENERATORI;
    d.lDaArchivio = true;
    Foto(d, QStringLiteral("prestazioni_pompa_di_calore"));
    d.ButtonANNULLAClick();
    f.reject();
}

} // namespace

// Exit codes: 2 without a target folder, 1 when ApriRiga returns false, 0 at the end.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    UsaMessaggiQt();
    if (argc < 2)
        return 2;
    cartella = QString::fromLocal8Bit(argv[1]);
    QTemporaryDir lavoro;
    schema::CreaTabellaEDIFICIO(lavoro.path());
    schema::CreaTabellaGENERATORE(lavoro.path());
    db::Table g(db::Database::openFolder(lavoro.path()), QStringLiteral("GENERATORE"));
    g.open();
    ImpostaTestoNumeroCampi(g);  // as the project window shows its numbers
    g.append();
    g.field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("Caldaia"));
    g.post();
    Scrivi(g, {{"TIPOGENERATORE", QStringLiteral("CALDAIA A GAS A CONDENSAZIONE")},
               {"COMBUSTIBILE", QStringLiteral("Metano")},
               {"POTENZANOMINALE", 24.0},
               {"B3_NUMEROSTADI", 2},
               {"B2_TIPOBRUCIATORE", 2},
               {"P23TIPO", 6},
               {"P23DIFFERENZAACQUAFUMI", 1},
               {"P23TEMPMESEFREDDO", 2},
               {"P23RAPPORTOPOTENZA", 1},
               {"RENDIMENTOUTILE100", 97.5},
               {"RENDIMENTOUTILE30", 107.2},
               {"B2_TMEDIATESTNOMINALE", 70.0},
               {"B2_TMEDIATESTINT", 30.0},
               {"CALCOLA_TRITORNO", true},
               {"CURVATERMINALIEROGAZIONE", 1.3},
               {"B3_POTENZAFOCOLARE", 24.7},
               {"BM_TIPOBIOMASSA", QStringLiteral("3")}});

    // A new form for each page, on the same row of g: three pictures, and a fourth for the second
    // tab of PageControlB3 on page 3.
    for (int pagina = 1; pagina <= 3; ++pagina) {
        TCalcolaEtaGNForm f;
        f.DBISAMTableGENERATORE = &g;
        f.nTipo = pagina;
        Foto(f, QStringLiteral("combustione_pagina%1").arg(pagina));
        if (pagina == 3) {
            f.PageControlB3->setCurrentIndex(1);
            Foto(f, QStringLiteral("combustione_pagina3_condensazione"));
        }
        f.ButtonANNULLAClick();
    }
    {
        TCalcolaEtaGNBiomasseForm f;
        f.DBISAMTableGENERATORE = &g;
        Foto(f, QStringLiteral("biomasse"));
        f.ButtonANNULLAClick();
    }
    {
        TCalcPotenzaTerminaliForm f;
        f.DBISAMTableGENERATORE = &g;
        f.nValoreAttuale = 8000;
        f.nMaxDispersioniTr = 5000;
        f.nMaxDispersioniVe = 2000;
        f.nSupUtileRSC = 100;
        Foto(f, QStringLiteral("potenza_terminali"));
        f.AnnullaButtonClick();
    }
    {
        TScegliValoreForm f;
        f.nTipo = 29;
        f.nIndice = 1;
        Foto(f, QStringLiteral("scegli_valore"));
    }
    db::Table edificio(db::Database::openFolder(lavoro.path()), QStringLiteral("EDIFICIO"));
    edificio.open();
    // Nothing is appended to EDIFICIO here, so the row of TIPO 10 has to come from
    // CreaTabellaEDIFICIO; its key goes to nIDImpianto below.
    edificio.locate(QStringLiteral("TIPO"), 10);
    const int impianto = int(edificio.field(QStringLiteral("IDUNICO")).asInteger());
    for (int tipo : {2, 1}) {
        TScegliCoeffCorrettiviRFCForm f;
        f.nTipoMacchinaRFC = tipo;
        f.nIdZona = -1;
        f.cArchivioPath = lavoro.path();
        f.nIDImpianto = impianto;
        // Called once the four fields above are set. A false result ends the whole run with 1, so
        // the archive pictures are left out too.
        if (!f.ApriRiga())
            return 1;
        // Up to 7 pictures for type 2 and 5 for type 1, each taken before ButtonAVANTIClick moves
        // the form on. When that step closes the form there is nothing left to show, so the loop
        // ends early; the cancel below still runs.
        for (int eta = 1; eta <= (tipo == 2 ? 7 : 5); ++eta) {
            Foto(f, QStringLiteral("raffrescamento_tipo%1_eta%2").arg(tipo).arg(eta));
            f.ButtonAVANTIClick();
            if (!f.isVisible())
                break;
        }
        f.ButtonANNULLAClick();
    }
    FotoArchivioGeneratori();
    return 0;
}
