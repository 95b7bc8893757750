/*
 * Gives the summary tests a project whose monthly results are written by hand, so that the
 * expected indices follow from a few rows. A test adds zones and result rows, calls `esegui()` and
 * then reads the summary tables as maps from field name to value. Result and summary tables live
 * in a memory database under fixed names, so they are made anew before a test and removed after
 * it.
 */
#pragma once
// A calculated project reduced to the result rows that the energy performance summary reads:
// the four result tables made afresh, the shared carrier archive open, rows written by key.

#include "calc/routines/base/mensili.h"
#include "calc/verification/finestra_bilancio.h"
#include "calc/verification/riepilogo_prestazione.h"
#include "common/months.h"
#include "common/table_routines.h"
#include "project/schema/memoria.h"
#include "verifiche_fixture.h"

#include <cmath>
#include <map>
#include <vector>

using RigaTabella = std::map<QString, QVariant>;

class RiepilogoTest : public VerificheTest {
protected:
    void SetUp() override
    {
        VerificheTest::SetUp();
        // The monthly result tables share one layout and one creation function; the error table
        // has its own.
        for (db::Table *t : {&h(), &c(), &l(), &tr()})
            ricrea(*t, schema::CreaMemoriaRisultatiMensili);
        ricrea(pratica->DBISAMTableERRORI, schema::CreaMemoriaErroriCalcolo);
        pratica->ApriTabelleArchivio();
        // From October 2015 grid electricity takes the archive's factor (1.95).
        impostaDati({{"DATAAPPLICAZIONE", QDate(2016, 3, 1)}});
        // A new project has the building row and one plant row.
        db::Table t(lavoro, QStringLiteral("EDIFICIO"));
        t.open();
        ASSERT_TRUE(t.locate(QStringLiteral("TIPO"), 0));
        // The ids are read from the rows of the new project rather than assumed; `zona()` needs
        // the building's id as the parent, and tests use both as keys.
        edificio = t.field(QStringLiteral("IDUNICO")).asInteger();
        imposta(t, {{"SUPERFICIENETTA", 100.0}});
        ASSERT_TRUE(t.locate(QStringLiteral("TIPO"), 10));
        impianto = t.field(QStringLiteral("IDUNICO")).asInteger();
    }
    // Fields of a project-tree row.
    void nodo(qint64 id, Valori valori)
    {
        db::Table t(lavoro, QStringLiteral("EDIFICIO"));
        t.open();
        ASSERT_TRUE(t.locate(QStringLiteral("IDUNICO"), id));
        imposta(t, valori);
    }
    void TearDown() override
    {
        for (db::Table *t : pratica->TabelleRisultati()) {
            // The name is taken before the table is closed, because the memory table is removed by
            // name. This runs before the base class teardown, while `pratica` is still usable.
            const QString nome = t->tableName();
            t->close();
            CancellaTabellaMemoria(nome);
        }
        VerificheTest::TearDown();
    }
    static void ricrea(db::Table &t, void (*crea)(const QString &))
    {
        // The order matters: the handle is closed before its table is removed, and opened again
        // once the new one exists. The handle keeps its name throughout, so the project goes on
        // using the same object.
        t.close();
        CancellaTabellaMemoria(t.tableName());
        crea(t.tableName());
        t.open();
    }

    db::Table &h() { return pratica->DBISAMTableVERIFICHEMENSILI; }
    db::Table &c() { return pratica->DBISAMTableVERIFICHEMENSILIRFC; }
    db::Table &l() { return pratica->DBISAMTableVERIFICHEMENSILIILL; }
    db::Table &tr() { return pratica->DBISAMTableVERIFICHEMENSILITRA; }

    // A result row; `mesi` by calendar month, stored in the order of a season that starts in
    // `primoMese` (1..12), as the engine stores them.
    static void riga(db::Table &t, qint64 chiave, int ordine, double totale, const char *unita = "kWh",
                     const Mensili &mesi = {}, int primoMese = 1, qint64 impianto = -1)
    {
        t.append();
        t.field(QStringLiteral("IDUNICOEDIFICIO")).setInteger(chiave);
        t.field(QStringLiteral("ORDINE")).setInteger(ordine);
        t.field(QStringLiteral("IDIMPIANTO")).setInteger(impianto);
        t.field(QStringLiteral("UNITAMISURA")).setString(QString::fromUtf8(unita));
        // The total is stored as given and not summed from `mesi`, so a test can set a yearly
        // figure and leave the months at zero.
        t.field(QStringLiteral("TOTALE")).setDouble(totale);
        for (int j = 1; j <= 12; ++j) {
            // Turns a position in the season into a calendar index from 0. With `primoMese` 10, j
            // = 1 gives (9 + 0) % 12 = 9, October, and j = 4 gives 12 % 12 = 0, January. Name and
            // value use the same index, so each column stays labelled with its own month.
            const size_t m = size_t((primoMese - 1 + j - 1) % 12);
            t.field(QStringLiteral("NOMEMESE%1").arg(j)).setString(QLatin1String(MesiAbbreviati[m]));
            t.field(QStringLiteral("MESE%1").arg(j)).setDouble(mesi[m]);
        }
        t.post();
    }

    qint64 zona(const char *nome, double superficie, Valori altri = {})
    {
        // The zone hangs from the building row; the returned id is the key for its result rows and
        // for `esegui()`. Further fields are written afterwards through `nodo()`.
        const qint64 id = progetto("EDIFICIO", {{"TIPO", 1}, {"PADRE", edificio}, {"DESCRIZIONEBREVE", nome},
                                                {"SUPERFICIENETTA", superficie}});
        if (altri.size() > 0)
            nodo(id, altri);
        return id;
    }

    void esegui(qint64 chiave = -1)
    {
        // Rows were written through other table handles, so project and fuel data are read again
        // before the summary is worked out.
        rileggi();
        pratica->DBISAMTableCOMBUSTIBILI.refresh();
        RiepilogaIndiciPrestazioneEnergetica(*pratica, finestra, chiave);
    }

    // Rows of a summary table in its primary order.
    static std::vector<RigaTabella> righe(db::Table &t)
    {
        std::vector<RigaTabella> r;
        // Reads through a second handle, so the cursor of the project's own table does not move.
        db::Table copia(db::Database::memory(), t.tableName());
        copia.open();
        for (copia.first(); !copia.eof(); copia.next()) {
            RigaTabella riga;
            // Field names become upper-case keys, and `at()` in the helpers below throws for a
            // name that is missing or written in another case.
            for (const db::FieldDef &f : copia.fieldDefs())
                riga[f.name.toUpper()] = copia.field(f.name).value();
            r.push_back(riga);
        }
        return r;
    }
    std::vector<RigaTabella> energia() { return righe(pratica->DBISAMTableENERGIAPRIMARIA); }
    std::vector<RigaTabella> indici() { return righe(pratica->DBISAMTableINDICIPRESTAZIONE); }
    std::vector<RigaTabella> bilancio() { return righe(pratica->DBISAMTableBILANCIOENERGETICO); }
    std::vector<RigaTabella> riepilogo() { return righe(pratica->DBISAMTableRIEPILOGOCOMBUSTIBILI); }

    // The first row whose field holds the text; null when none does.
    static const RigaTabella *trova(const std::vector<RigaTabella> &r, const char *campo, const QString &testo)
    {
        // The result points into the vector passed in, so the caller must keep that vector in a
        // variable; the rows of a temporary would be gone after the statement.
        for (const RigaTabella &riga : r)
            if (riga.at(QLatin1String(campo)).toString() == testo)
                return &riga;
        return nullptr;
    }
    // An empty field also reads as 0 here; use `vuoto()` to tell a missing value from a computed
    // zero.
    static double valore(const RigaTabella &r, const char *campo) { return r.at(QLatin1String(campo)).toDouble(); }
    static bool vuoto(const RigaTabella &r, const char *campo) { return r.at(QLatin1String(campo)).isNull(); }
    // Rounds an expected value to two decimals, halves away from zero: 3.0769 becomes 3.08.
    static double r2(double v) { return std::round(v * 100) / 100; }

    QStringList errori()
    {
        QStringList e;
        db::Table t(db::Database::memory(), pratica->DBISAMTableERRORI.tableName());
        t.open();
        for (t.first(); !t.eof(); t.next())
            e << t.field(QStringLiteral("DESCRIZIONE")).asString();
        return e;
    }

    FinestraBilancioSenzaVideo finestra;
    qint64 edificio = 0, impianto = 0;
};
