/*
 * Lets a single plant step run without the whole pass, by filling in by hand the StatoCalcolo it
 * works on. A test adds records with Zona, Impianto and Legame, puts the cursors in place with
 * SuLegame or narrows the links with FiltraLegami, writes the input rows the step expects, calls
 * the step on the state and reads the tables back with Trova, Mesi and Totale. The state only
 * points to the result tables, which the fixture owns, so both sides see the same rows. Ricomincia
 * allows several cases in one test.
 */
#pragma once
// A pass state on the test project for the plant steps: the cursors they move, the cooling,
// lighting and transport result tables in memory, grid factors 1.95 and 0.47, and a cooling
// season in calendar order whose only days are the 30 of June.

#include "calc/engine/pass/finestra_progetto.h"
#include "calc/engine/pass/mesi_stagioni.h"
#include "calc/engine/results/righe_risultati.h"
#include "calc/engine/pass/stato_calcolo.h"
#include "calc/routines/results/risultati_mensili.h"
#include "progetto_motore.h"

#include <QVariantList>

class PassoImpianto : public ProgettoMotore {
protected:
    // Counted from 0 with January first, so it is June only while the months are in calendar
    // order; a test that reorders MesiC needs its own positions.
    static constexpr int kGiugno = 5;

    void SetUp() override
    {
        ProgettoMotore::SetUp();
        for (const char *t : {"TRASPORTO", "ILLUMINAZIONE"})
            database->emptyTable(QLatin1String(t));
        stato = std::make_unique<StatoCalcolo>(pratica, finestra);
        StatoCalcolo &s = *stato;
        // Each pair holds the address of a pointer in the state, so the end of the loop can aim
        // that pointer at the table just opened.
        for (auto &[tabella, nome] : {std::pair{&s.RisultatiH, "PROVAH"}, std::pair{&s.RisultatiC, "PROVARFC"},
                                      std::pair{&s.RisultatiL, "PROVAILL"}, std::pair{&s.RisultatiT, "PROVATRA"}}) {
            risultati.push_back(std::make_unique<db::Table>());
            db::Table &t = *risultati.back();
            // The memory database is shared, so any table of this name is deleted before a new one
            // is created.
            CancellaMemoria(QLatin1String(nome));
            schema::CreaMemoriaRisultatiMensili(QLatin1String(nome));
            t.setDatabase(db::Database::memory());
            t.setTableName(QLatin1String(nome));
            t.open();
            *tabella = &t;
        }
        s.TabDATI = &dati();
        s.TabTubazioni = &pratica.DBISAMTableTUBAZIONI;
        // Several cursors share EDIFICIO but are separate tables with their own position and
        // filter: moving the zone cursor leaves the plant cursor where it was.
        static constexpr struct {
            db::Table StatoCalcolo::*cursore;
            const char *tabella, *filtro;
        } kCursori[] = {
            {&StatoCalcolo::TabZone, "EDIFICIO", "TIPO=1"}, {&StatoCalcolo::TabImpianti, "EDIFICIO", "TIPO=10"},
            {&StatoCalcolo::TabImpiantiPerZona, "IMPIANTIPERZONA", ""}, {&StatoCalcolo::TabEdificioA, "EDIFICIO", ""},
            {&StatoCalcolo::TabEdificioB, "EDIFICIO", ""}, {&StatoCalcolo::TabEdificioC, "EDIFICIO", ""},
            {&StatoCalcolo::TabIlluminazione, "ILLUMINAZIONE", ""}, {&StatoCalcolo::TabTrasporto, "TRASPORTO", ""},
        };
        for (const auto &c : kCursori) {
            db::Table &t = s.*c.cursore;
            t.setDatabase(database);
            t.setTableName(QLatin1String(c.tabella));
            // An empty string means no filter, and the cursor then sees the whole table.
            if (*c.filtro) {
                t.setFilter(QLatin1String(c.filtro));
                t.setFiltered(true);
            }
            t.open();
        }
        s.MesiCalendario = s.MesiC = MesiCalendario();
        s.GiorniCalendario = s.GiorniMeseC = GiorniMesiCalendario();
        s.GiorniC = GiorniMensili{};
        s.GiorniC[kGiugno] = 30;
        // Twelve and not one: June sits at position 5, which a shorter season would leave out.
        s.NumMesiC = 12;
        s.FpEleNren = 1.95;
        s.FpEleRen = 0.47;
        s.TempEsterneDati = LeggiTemperatureEsterneDati(dati());
    }
    void TearDown() override
    {
        for (auto &t : risultati) {
            const QString nome = t->tableName();
            t->close();
            CancellaMemoria(nome);
        }
        // The state goes before the base TearDown, because its cursors are open on the project's
        // database.
        stato.reset();
        ProgettoMotore::TearDown();
    }

    // Empties the project's zones, plants and links, the transport rows and the result tables.
    void Ricomincia()
    {
        // ILLUMINAZIONE is not in this list, so lighting rows carry over from one case to the
        // next.
        for (const char *t : {"EDIFICIO", "IMPIANTIPERZONA", "TRASPORTO"})
            database->emptyTable(QLatin1String(t));
        for (auto &t : risultati) {
            db::Database::memory()->emptyTable(t->tableName());
            // The rows were removed through the database and not through this cursor, which has to
            // be refreshed to notice.
            t->refresh();
        }
        StatoCalcolo &s = *stato;
        for (db::Table *t : {&s.TabZone, &s.TabImpianti, &s.TabImpiantiPerZona, &s.TabTrasporto})
            t->refresh();
    }

    // Records of EDIFICIO and IMPIANTIPERZONA, with the cursor of the steps on them.
    qint64 Zona(const Valori &altri)
    {
        Valori v{{"TIPO", 1}, {"DESCRIZIONEBREVE", "Zona"}};
        v.insert(v.end(), altri.begin(), altri.end());
        const qint64 id = Aggiungi(stato->TabZone, v);
        // EXPECT and not ASSERT, because an ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(stato->TabZone.locate(QStringLiteral("IDUNICO"), id));
        return id;
    }
    qint64 Impianto(const Valori &altri)
    {
        Valori v{{"TIPO", 10}, {"DESCRIZIONEBREVE", "Impianto"}};
        v.insert(v.end(), altri.begin(), altri.end());
        const qint64 id = Aggiungi(stato->TabImpianti, v);
        EXPECT_TRUE(stato->TabImpianti.locate(QStringLiteral("IDUNICO"), id));
        return id;
    }
    // Leaves the zone and plant cursors alone; a test with several zones or plants calls SuLegame
    // afterwards to choose the pair.
    void Legame(qint64 zona, qint64 impianto, const Valori &altri = {})
    {
        Valori v{{"IDZONA", zona}, {"IDIMPIANTO", impianto}};
        v.insert(v.end(), altri.begin(), altri.end());
        Aggiungi(stato->TabImpiantiPerZona, v);
    }
    // Puts the step cursors on the link (zone, plant).
    void SuLegame(qint64 zona, qint64 impianto)
    {
        // A failed ASSERT leaves only this helper, and the test that called it goes on.
        ASSERT_TRUE(stato->TabImpiantiPerZona.locate(QStringLiteral("IDZONA;IDIMPIANTO"), QVariantList{zona, impianto}));
        ASSERT_TRUE(stato->TabZone.locate(QStringLiteral("IDUNICO"), zona));
        ASSERT_TRUE(stato->TabImpianti.locate(QStringLiteral("IDUNICO"), impianto));
    }
    void FiltraLegami(qint64 impianto)
    {
        // The filter stays on until another call replaces it: Ricomincia does not lift it, so a
        // later case with a new plant must set it again.
        stato->TabImpiantiPerZona.setFilter(QStringLiteral("IDIMPIANTO=%1").arg(impianto));
        stato->TabImpiantiPerZona.setFiltered(true);
    }

    // A row of the cooling table in season order, as a step of the pass writes it.
    void RigaRfc(qint64 id, int ordine, qint64 impianto, const Mensili &valori)
    {
        // The values follow the positions of MesiC. The field suffix comes from the state, as in
        // Mesi and Totale, so that what is written here is found again there.
        ScriviRigaRisultatiMensili(*stato->RisultatiC, id, ordine, 12, QStringLiteral("x"), QStringLiteral("x"),
                                   QStringLiteral("MJ"), stato->MesiC, valori, 0, false, true, 0, stato->SuffissoCampi,
                                   false, impianto, false);
    }
    void GiorniRaffrescamento(qint64 id, const GiorniMensili &giorni)
    {
        // Copied month by month because the row writer takes Mensili; the days end up as an
        // ordinary row of order -101 with no plant.
        Mensili g{};
        for (int k = 0; k < 12; ++k)
            g[k] = giorni[k];
        RigaRfc(id, -101, -1, g);
    }
    // Giugno(10) gives 10 at position 5 and 0 elsewhere, so the year's total equals the June
    // value.
    static Mensili Giugno(double v)
    {
        Mensili m{};
        m[kGiugno] = v;
        return m;
    }

    // Use this to check that a row is absent: Mesi and Totale return only numbers and do not say
    // whether the row was there.
    static bool Trova(db::Table &t, qint64 id, int ordine, qint64 impianto)
    {
        return t.locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE;IDIMPIANTO"), QVariantList{id, ordine, impianto});
    }
    Mensili Mesi(db::Table &t, qint64 id, int ordine, qint64 impianto)
    {
        Mensili m{};
        LeggiRigaRisultatiMensili(t, stato->SuffissoCampi, ordine, m, id, false, false, impianto);
        return m;
    }
    double Totale(db::Table &t, qint64 id, int ordine, qint64 impianto)
    {
        Mensili m{};
        return LeggiRigaRisultatiMensili(t, stato->SuffissoCampi, ordine, m, id, false, false, impianto);
    }

    // Declared before the state, which is built with it, so that it is destroyed after it.
    FinestraSenzaVideo finestra;
    std::unique_ptr<StatoCalcolo> stato;
    // Held by pointer so that the addresses kept in the state stay valid when the vector grows.
    std::vector<std::unique_ptr<db::Table>> risultati;
};
