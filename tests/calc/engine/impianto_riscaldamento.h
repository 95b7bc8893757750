/*
 * Sets up a pass state on the base fixture's project, with cursors opened on that project's
 * database and the result tables opened in the in-memory one. A test adds zones, plants and links,
 * moves the cursors onto them with Posiziona, writes the input rows with Riga or GiorniZona, and
 * reads results back with Mesi, Totale or Testo. The state holds plain pointers to the fixture's
 * tables, so setup and teardown order matters.
 */
#pragma once
// A pass state over a calendar-ordered heating season of twelve months, with the four result
// tables in memory and the cursors the heating-plant steps use; rows that other steps would
// have written are put in by hand.

#include "calc/engine/pass/finestra_progetto.h"
#include "calc/engine/pass/mesi_stagioni.h"
#include "calc/engine/results/righe_risultati.h"
#include "calc/engine/pass/stato_calcolo.h"
#include "calc/routines/results/risultati_mensili.h"
#include "progetto_motore.h"

#include <QVariantList>

class ImpiantoRiscaldamento : public ProgettoMotore {
protected:
    void SetUp() override
    {
        ProgettoMotore::SetUp();
        // TabCondotteAria is opened below on the whole table, so rows already there would enter
        // the tests.
        for (const char *t : {"CONDOTTEARIA"})
            database->emptyTable(QLatin1String(t));
        stato = std::make_unique<StatoCalcolo>(pratica, finestra);
        StatoCalcolo &s = *stato;
        db::Table *risultati[] = {&h, &c, &l, &t};
        for (int i = 0; i < 4; ++i) {
            nomi[i] = QStringLiteral("IMPRISC%1").arg(i);
            // Dropping the name before creating it lets setup start from a new table even if one
            // was left behind.
            CancellaMemoria(nomi[i]);
            schema::CreaMemoriaRisultatiMensili(nomi[i]);
            risultati[i]->setDatabase(db::Database::memory());
            risultati[i]->setTableName(nomi[i]);
            risultati[i]->open();
        }
        // The state only borrows these tables; they are members of the fixture and must stay open
        // while a step runs.
        s.RisultatiH = &h;
        s.RisultatiC = &c;
        s.RisultatiL = &l;
        s.RisultatiT = &t;
        s.TabDATI = &dati();
        s.TabTubazioni = &pratica.DBISAMTableTUBAZIONI;
        s.TabGeneratori = &pratica.DBISAMTableGENERATORE;
        // Three of these cursors read EDIFICIO, each with its own position, so moving the zone
        // cursor leaves the plant cursor where it is.
        const struct {
            db::Table *cursore;
            const char *tabella, *filtro;
        } cursori[] = {
            {&s.TabZone, "EDIFICIO", "TIPO=1"},       {&s.TabImpianti, "EDIFICIO", "TIPO=10"},
            {&s.TabImpiantiPerZona, "IMPIANTIPERZONA", ""}, {&s.TabEdificioB, "EDIFICIO", ""},
            {&s.TabCondotteAria, "CONDOTTEARIA", ""},
        };
        for (const auto &k : cursori) {
            k.cursore->setDatabase(database);
            k.cursore->setTableName(QLatin1String(k.tabella));
            if (*k.filtro) {
                k.cursore->setFilter(QLatin1String(k.filtro));
                k.cursore->setFiltered(true);
            }
            k.cursore->open();
        }
        s.MesiCalendario = MesiCalendario();
        s.MesiH = s.MesiC = MesiCalendario();
        s.GiorniMeseH = s.GiorniMeseC = GiorniMesiCalendario();
        // Copies the line above, so it must follow it: the heating and cooling days start as full
        // calendar months.
        s.GiorniH = s.GiorniC = s.GiorniMeseH;
        s.NumMesiH = s.NumMesiC = 12;
        s.PrimoMeseH = 1;
        s.FpEleNren = 1.95;
        s.FpEleRen = 0.47;
    }
    void TearDown() override
    {
        // The tables are closed before their in-memory storage is dropped, and the state, whose
        // cursors use the project's database, goes before the base teardown.
        for (db::Table *r : {&h, &c, &l, &t})
            r->close();
        for (const QString &n : nomi)
            CancellaMemoria(n);
        stato.reset();
        ProgettoMotore::TearDown();
    }

    qint64 Zona(const Valori &altri = {})
    {
        Valori v{{"TIPO", 1}, {"DESCRIZIONEBREVE", "Zona"}};
        // The extra values follow the defaults, so a field given in both appears twice, default
        // first.
        v.insert(v.end(), altri.begin(), altri.end());
        return Aggiungi(edificio(), v);
    }
    qint64 Impianto(const Valori &altri = {})
    {
        Valori v{{"TIPO", 10}, {"DESCRIZIONEBREVE", "Impianto"}};
        v.insert(v.end(), altri.begin(), altri.end());
        const qint64 id = Aggiungi(edificio(), v);
        // The row was added through another table object, so this cursor is refreshed to see it.
        stato->TabImpianti.refresh();
        return id;
    }
    qint64 Legame(qint64 zona, qint64 impianto, const Valori &altri = {})
    {
        Valori v{{"IDZONA", zona}, {"IDIMPIANTO", impianto}, {"RSC", true}};
        v.insert(v.end(), altri.begin(), altri.end());
        stato->TabImpiantiPerZona.refresh();
        return Aggiungi(stato->TabImpiantiPerZona, v);
    }
    // The cursors on the link (zone, plant) and its records; the links filtered on the plant.
    void Posiziona(qint64 zona, qint64 impianto)
    {
        StatoCalcolo &s = *stato;
        s.TabZone.refresh();
        s.TabImpianti.refresh();
        // A failed ASSERT returns from this helper only, and the calling test goes on. The macro
        // also requires the helper to return void.
        ASSERT_TRUE(s.TabZone.locate(QStringLiteral("IDUNICO"), zona));
        ASSERT_TRUE(s.TabImpianti.locate(QStringLiteral("IDUNICO"), impianto));
        // The filter comes before the search by zone: a zone linked to two plants would otherwise
        // stop at whichever link is found first.
        FiltraLegami(impianto);
        ASSERT_TRUE(s.TabImpiantiPerZona.locate(QStringLiteral("IDZONA"), zona));
    }
    void FiltraLegami(qint64 impianto)
    {
        StatoCalcolo &s = *stato;
        // Replaces any earlier filter and stays on the cursor after the call, until another plant
        // is chosen.
        s.TabImpiantiPerZona.setFilter(QStringLiteral("IDIMPIANTO=%1").arg(impianto));
        s.TabImpiantiPerZona.setFiltered(true);
        s.TabImpiantiPerZona.refresh();
    }
    // Leaves the zone cursor alone and picks no particular link, for steps that work on the whole
    // plant.
    void Posiziona(qint64 impianto)
    {
        stato->TabImpianti.refresh();
        ASSERT_TRUE(stato->TabImpianti.locate(QStringLiteral("IDUNICO"), impianto));
        FiltraLegami(impianto);
    }

    // The month names from the given calendar month (1..12), wrapping over the year end.
    static NomiMesi MesiStagioneDa(int primo)
    {
        NomiMesi m;
        for (int k = 0; k < 12; ++k)
            m[k] = MesiCalendario()[(primo - 1 + k) % 12];
        return m;
    }
    // January alone of a row put in by hand.
    static Mensili Gennaio(double v)
    {
        Mensili m{};
        m[0] = v;
        return m;
    }
    void Riga(db::Table &tabella, qint64 id, int ordine, qint64 impianto, const Mensili &valori,
              const QString &suffisso = {}, const char *simbolo = "x", double totale = -1)
    {
        // The sign of totale chooses the flag: the default -1 passes true, while 0 or more passes
        // false along with the given total, so 0 counts as a total.
        ScriviRigaRisultatiMensili(tabella, id, ordine, 12, QLatin1String(simbolo), QStringLiteral("riga"),
                                   QStringLiteral("MJ"), MesiCalendario(), valori, totale, false, totale < 0, 1,
                                   suffisso, false, impianto, false);
    }
    void Riga(qint64 id, int ordine, qint64 impianto, const Mensili &valori) { Riga(h, id, ordine, impianto, valori); }
    Mensili Mesi(qint64 id, int ordine, qint64 impianto, const QString &suffisso = {}, db::Table *tabella = nullptr)
    {
        Mensili m{};
        LeggiRigaRisultatiMensili(tabella ? *tabella : h, suffisso, ordine, m, id, false, false, impianto);
        return m;
    }
    double Totale(qint64 id, int ordine, qint64 impianto, db::Table *tabella = nullptr)
    {
        Mensili m{};
        return LeggiRigaRisultatiMensili(tabella ? *tabella : h, {}, ordine, m, id, false, false, impianto);
    }
    bool Trova(qint64 id, int ordine, qint64 impianto, db::Table *tabella = nullptr)
    {
        // On success this also leaves the table on the row found, which Testo relies on. The
        // suffix is not part of the key.
        return (tabella ? *tabella : h)
            .locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE;IDIMPIANTO"), QVariantList{id, ordine, impianto});
    }
    QString Testo(qint64 id, int ordine, qint64 impianto, const char *campo, db::Table *tabella = nullptr)
    {
        // A missing row gives an empty string, so a test that must tell it from an empty field
        // should check Trova first.
        return Trova(id, ordine, impianto, tabella) ? (tabella ? *tabella : h).field(QLatin1String(campo)).asString()
                                                    : QString();
    }
    // Heating days of the zone's season row.
    void GiorniZona(qint64 zona, const GiorniMensili &giorni)
    {
        Mensili v{};
        for (int k = 0; k < 12; ++k)
            v[k] = giorni[k];
        // Written to the heating table with plant -1, so the row belongs to the zone alone and
        // must be read back with that same plant value.
        ScriviRigaRisultatiMensili(h, zona, -101, 12, QStringLiteral("gg H"), QStringLiteral("giorni"),
                                   QStringLiteral("gg"), MesiCalendario(), v, 0, false, true, -1, {}, false, -1, false);
    }
    int Errori(const QString &codice)
    {
        int n = 0;
        for (errori().first(); !errori().eof(); errori().next())
            n += errori().field(QStringLiteral("CODICERRORE")).asString() == codice;
        return n;
    }

    FinestraSenzaVideo finestra;
    db::Table h, c, l, t;
    QString nomi[4];
    // Declared after the window and tables it refers to, so it would be destroyed before them even
    // without the reset in TearDown.
    std::unique_ptr<StatoCalcolo> stato;
};
