// The rows of the generator sheet by kind and their values in both media, on generators of a
// scratch folder.

#include "documents/datasheets/project_elements/generatore_scheda.h"

#include "platform/db/database.h"
#include "project/schema/dati.h"
#include "project/schema/generatore.h"
#include "project/schema/tabelle_piccole.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

using Campi = std::vector<std::pair<const char *, QVariant>>;

// Generator sheets are tested here on bare tables in a scratch folder, with no calculated project.
// Generatore adds a row and leaves the table on it, Unita attaches cogeneration units to that row,
// and Contenuto builds the sheet from it. Generatore must therefore come first in each case; rows
// of earlier cases stay in the table and do not matter, because the content is taken from the
// current row.
class GeneratoreSchedaTest : public testing::Test {
protected:
    void SetUp() override
    {
        schema::CreaTabellaGENERATORE(dir_.path());
        // COGENERATORI gets no member: Unita opens it for itself, and the content function is
        // handed just the other two tables.
        schema::CreaTabellaCOGENERATORI(dir_.path());
        schema::CreaTabellaDATI(dir_.path(), false);
        const db::DatabasePtr cartella = db::Database::openFolder(dir_.path());
        generatori_ = std::make_unique<db::Table>(cartella, QStringLiteral("GENERATORE"));
        generatori_->open();
        dati_ = std::make_unique<db::Table>(cartella, QStringLiteral("DATI"));
        dati_->open();
        // The project's data must be a single row. It is added if the new table is empty and
        // edited if creation already put one there, so a second row never appears.
        if (dati_->isEmpty())
            dati_->append();
        else
            dati_->edit();
        dati_->field(QStringLiteral("RIFLETTANZACIRCOSTANTE")).setDouble(0.2);
        dati_->post();
    }

    // A generator of the kind with the fields given, on which the table then stands.
    void Generatore(const QString &tipo, const Campi &campi)
    {
        generatori_->append();
        generatori_->field(QStringLiteral("TIPOGENERATORE")).setString(tipo);
        generatori_->field(QStringLiteral("FLUIDOTERMOVETTORE")).setString(QStringLiteral("ACQUA"));
        generatori_->field(QStringLiteral("COMBUSTIBILE")).setString(QStringLiteral("Metano"));
        // The fields of the case are written after the defaults and win over them: with
        // {"COMBUSTIBILE", "Elettricità"} the row ends up with that fuel and not with Metano.
        for (const auto &[nome, valore] : campi)
            generatori_->field(QLatin1String(nome)).setValue(valore);
        generatori_->post();
    }

    void Unita(bool attiva, double potenzaElettrica)
    {
        db::Table unita(generatori_->database(), QStringLiteral("COGENERATORI"));
        unita.open();
        unita.append();
        // The unit is tied to the generator on which generatori_ stands at this moment, so a later
        // Generatore call would send the next units to another one. The order of the calls is the
        // order in which the sheet numbers the units.
        unita.field(QStringLiteral("IDGENERATORE")).setValue(generatori_->field(QStringLiteral("IDUNICO")).value());
        unita.field(QStringLiteral("MODULOATTIVO")).setBool(attiva);
        unita.field(QStringLiteral("P_EL_OUT_NOM")).setDouble(potenzaElettrica);
        unita.post();
    }

    // Built anew at each call, so an edit of the current row shows in the next content without any
    // refresh.
    ContenutoGeneratore Contenuto(Supporto s) { return ContenutoSchedaGeneratore(*generatori_, *dati_, s); }

    // The label must match exactly, spaces and case included, and the first match wins. The row is
    // returned as a copy because Valore passes a temporary content, which is gone by the time the
    // row is read.
    static std::optional<RigaScheda> Riga(const ContenutoGeneratore &c, const QString &etichetta)
    {
        for (const RigaScheda &r : c.righe)
            if (r.etichetta == etichetta)
                return r;
        return std::nullopt;
    }
    // The value of the row with that label in a medium; "<none>" when there is no such row.
    QString Valore(const QString &etichetta, Supporto s)
    {
        const auto r = Riga(Contenuto(s), etichetta);
        return r ? r->valore.Scritto(s) : QStringLiteral("<none>");
    }

    // Declared before the tables, hence destroyed after them: the table objects go first and the
    // folder is removed last.
    QTemporaryDir dir_;
    std::unique_ptr<db::Table> generatori_, dati_;
};

constexpr Supporto kStampa = Supporto::Stampa, kComposto = Supporto::Composizione;

TEST_F(GeneratoreSchedaTest, EveryKindHasTheRowsOfItsSection)
{
    // One generator and what its sheet must look like; the row count and first label hold for both
    // media.
    struct Caso {
        const char *nome;
        QString tipo;
        Campi campi;
        int righe;
        QString prima;  // the label of the first row
    };
    const QString caldaia = QStringLiteral("Potenza termica utile nominale");
    // The kind is compared with its case, so "Pompa di calore" gets the 9 rows of a boiler even
    // with METODO_PDC set. For a real heat pump, method 0 and no method give the sheet of method
    // 2, with 11 rows. DISTRIB_INERZ adds one row where it is tried: 9 to 10 for the boiler, 8 to
    // 9 and 10 to 11 for solar method 1. A known loss adds one for district heating, 5 to 6, while
    // the maker's efficiency takes one from the hot-water heater, 5 to 4.
    const Caso casi[] = {
        {"boiler", QStringLiteral("CALDAIA A GAS A CONDENSAZIONE"), {}, 9, caldaia},
        {"boiler with distribution", QStringLiteral("GENERATORE A BIOMASSA"), {{"DISTRIB_INERZ", true}}, 10, caldaia},
        {"heat pump in another case", QStringLiteral("Pompa di calore"), {{"METODO_PDC", 1}}, 9, caldaia},
        {"heat pump, method 1", QStringLiteral("POMPA DI CALORE"), {{"METODO_PDC", 1}}, 12, QStringLiteral("Potenza nominale utile")},
        {"heat pump, method 2", QStringLiteral("POMPA DI CALORE"), {{"METODO_PDC", 2}}, 11, QStringLiteral("Potenza termica resa")},
        {"heat pump, method 0", QStringLiteral("POMPA DI CALORE"), {{"METODO_PDC", 0}}, 11, QStringLiteral("Potenza termica resa")},
        {"heat pump, no method", QStringLiteral("POMPA DI CALORE"), {}, 11, QStringLiteral("Potenza termica resa")},
        {"district heating", QStringLiteral("TELERISCALDAMENTO"), {}, 5, QStringLiteral("Potenza nominale della sottostazione")},
        {"district heating, known loss", QStringLiteral("TELERISCALDAMENTO"), {{"TR_KSS_NOTO", true}}, 6,
         QStringLiteral("Potenza nominale della sottostazione")},
        {"photovoltaic", QStringLiteral("FOTOVOLTAICO"), {}, 8, QStringLiteral("Inclinazione")},
        {"solar A, preheating", QStringLiteral("SOLARE TERMICO"), {{"METODO_SOLARE", 1}, {"ST_TIPOSISTEMA", 1}}, 8,
         QStringLiteral("Inclinazione")},
        {"solar A, preheating, distribution", QStringLiteral("SOLARE TERMICO"),
         {{"METODO_SOLARE", 1}, {"ST_TIPOSISTEMA", 1}, {"DISTRIB_INERZ", true}}, 9, QStringLiteral("Inclinazione")},
        {"solar A, integration", QStringLiteral("SOLARE TERMICO"), {{"METODO_SOLARE", 1}, {"ST_TIPOSISTEMA", 2}}, 10,
         QStringLiteral("Inclinazione")},
        {"solar A, integration, distribution", QStringLiteral("SOLARE TERMICO"),
         {{"METODO_SOLARE", 1}, {"ST_TIPOSISTEMA", 2}, {"DISTRIB_INERZ", true}}, 11, QStringLiteral("Inclinazione")},
        {"solar B", QStringLiteral("SOLARE TERMICO"), {{"METODO_SOLARE", 2}}, 18, QStringLiteral("Inclinazione")},
        {"cogenerator without units", QStringLiteral("COGENERATORE"), {}, 8, QStringLiteral("Metodo di calcolo:")},
        {"hot-water heater, maker's efficiency", QStringLiteral("BOLLITORE PER A.C.S."), {{"ACSETAGNPRODUTTORE", true}}, 4,
         QStringLiteral("Potenza nominale utile")},
        {"hot-water heater", QStringLiteral("BOLLITORE PER A.C.S."), {{"ACSETAGNPRODUTTORE", false}}, 5,
         QStringLiteral("Potenza nominale utile")},
    };
    for (const Caso &c : casi) {
        Generatore(c.tipo, c.campi);
        for (const Supporto s : {kStampa, kComposto}) {
            const ContenutoGeneratore contenuto = Contenuto(s);
            // An ASSERT, because front() and back() below are undefined on an empty list.
            ASSERT_EQ(int(contenuto.righe.size()), c.righe) << c.nome;
            EXPECT_EQ(contenuto.righe.front().etichetta, c.prima) << c.nome;
            // Whatever the section, the fuel closes the sheet.
            EXPECT_EQ(contenuto.righe.back().etichetta, QStringLiteral("Combustibile")) << c.nome;
        }
    }
}

TEST_F(GeneratoreSchedaTest, HeatPumpsTellTheirKindAndSource)
{
    struct Caso {
        const char *tipologia, *combustibile, *sorgente;
        QString cop, pompa, motore, fredda;
    };
    // The pump type decides both the first label and the kind: "1" is compression with C.O.P., "2"
    // absorption with G.U.E. The motor follows the fuel's text: "Elettricità" and "energia
    // elettricità" count as electric, but "ENERGIA ELETTRICA" does not and gives "Endotermico".
    // Source "3" is water, while an empty code and "5" leave the value empty.
    const Caso casi[] = {
        {"1", "Elettricità", "3", QStringLiteral("C.O.P. pompa di calore"), QStringLiteral("Compressione"),
         QStringLiteral("Elettrico"), QStringLiteral("Acqua")},
        {"2", "ENERGIA ELETTRICA", "", QStringLiteral("G.U.E. pompa di calore"), QStringLiteral("Assorbimento"),
         QStringLiteral("Endotermico"), QString()},
        {"1", "energia elettricità", "5", QStringLiteral("C.O.P. pompa di calore"), QStringLiteral("Compressione"),
         QStringLiteral("Elettrico"), QString()},
    };
    for (const Caso &c : casi) {
        Generatore(QStringLiteral("POMPA DI CALORE"), {{"METODO_PDC", 1},
                                                        {"PDC_TIPOLOGIAPOMPA", QString::fromUtf8(c.tipologia)},
                                                        {"COMBUSTIBILE", QString::fromUtf8(c.combustibile)},
                                                        {"PDC_FONTESORGFREDDA", QString::fromUtf8(c.sorgente)},
                                                        {"COPPOMPA", 3.2}});
        const ContenutoGeneratore g = Contenuto(kStampa);
        // The second row is taken by its place, since its label is the thing that changes with the
        // pump type.
        EXPECT_EQ(g.righe[1].etichetta, c.cop) << c.tipologia;
        EXPECT_EQ(Valore(QStringLiteral("Tipo pompa"), kStampa), c.pompa);
        EXPECT_EQ(Valore(QStringLiteral("Tipo motore"), kStampa), c.motore) << c.combustibile;
        EXPECT_EQ(Valore(QStringLiteral("Sorgente fredda"), kStampa), c.fredda) << c.sorgente;
        EXPECT_EQ(Valore(QStringLiteral("Combustibile"), kStampa), QString::fromUtf8(c.combustibile));
    }
    // The cut-off temperatures print as the fields' own texts.
    Generatore(QStringLiteral("POMPA DI CALORE"), {{"METODO_PDC", 1}, {"PDC_T_FREDDA_OFF", -7.5}, {"PDC_T_CALDA_OFF", 0}});
    EXPECT_EQ(Valore(QStringLiteral("Temperatura minima di Cut-Off"), kStampa), QStringLiteral("-7,5"));
    EXPECT_EQ(Valore(QStringLiteral("Temperatura minima di Cut-Off"), kComposto), QStringLiteral("-7,50"));
    // A temperature of 0 is printed, unlike a power of 0, whose printed cell stays empty.
    EXPECT_EQ(Valore(QStringLiteral("Temperatura massima di Cut-Off"), kStampa), QStringLiteral("0"));
    EXPECT_EQ(Valore(QStringLiteral("Temperatura massima di Cut-Off"), kComposto), QStringLiteral("0,00"));
    EXPECT_EQ(Valore(QStringLiteral("Temperatura della Sorgente Fredda"), kStampa), QString());  // never written
}

TEST_F(GeneratoreSchedaTest, NumbersInPrintAndComposed)
{
    struct Caso {
        // A QVariant, so that a case can also hand over no value at all.
        QVariant potenza;
        QString stampa, composto;
    };
    // Zero and null behave alike: nothing in print, "0,00" when composed. 1234.5 takes the dot for
    // thousands and the comma for two decimals in both media.
    const Caso casi[] = {
        {0.0, QString(), QStringLiteral("0,00")},
        {1234.5, QStringLiteral("1.234,50"), QStringLiteral("1.234,50")},
        {QVariant(), QString(), QStringLiteral("0,00")},
    };
    for (const Caso &c : casi) {
        Generatore(QStringLiteral("CALDAIA A COMBUSTIONE STANDARD"), {{"POTENZANOMINALE", c.potenza}});
        EXPECT_EQ(Valore(QStringLiteral("Potenza termica utile nominale"), kStampa), c.stampa);
        EXPECT_EQ(Valore(QStringLiteral("Potenza termica utile nominale"), kComposto), c.composto);
    }
    // The distribution efficiency is a percentage with its zero written in both media.
    const struct {
        int metodo;
        double rendimento;
        QString stampa, composto, valore;
    } distribuzioni[] = {
        {1, 0.9, QStringLiteral("Rendimento di distribuzione (UNI/TS 11300-2 Appendice A)"),
         QStringLiteral("Rendimento di distribuzione (UNI/TS 11300-2 Appendice A)"), QStringLiteral("90,00")},
        {0, 0, QStringLiteral("Rendimento di distribuzione (UNI/TS 11300-2 Prospetti 21-23)"),
         QStringLiteral("Rendimento di distribuzione (UNI/TS 11300-2 Prospetti 21)"), QStringLiteral("0,00")},
    };
    for (const auto &d : distribuzioni) {
        Generatore(QStringLiteral("CALDAIA A COMBUSTIONE STANDARD"),
                   {{"DISTRIB_INERZ", true}, {"METODO_ETAD", d.metodo}, {"RENDIMENTODISTRIB", d.rendimento}});
        // Both contents are kept in named variables because s and c below are references into
        // them.
        const ContenutoGeneratore stampa = Contenuto(kStampa), composto = Contenuto(kComposto);
        // Index 7 is the eighth row, where the distribution efficiency stands once DISTRIB_INERZ
        // is set. It is taken by place because its label depends on the method and the medium.
        const RigaScheda &s = stampa.righe[7], &c = composto.righe[7];
        EXPECT_EQ(s.etichetta, d.stampa);
        EXPECT_EQ(c.etichetta, d.composto);
        EXPECT_EQ(s.valore.Scritto(kStampa), d.valore);
        EXPECT_EQ(c.valore.Scritto(kComposto), d.valore);
        EXPECT_EQ(s.unita, QStringLiteral("%"));
        EXPECT_TRUE(s.valore.numero());
    }
}

TEST_F(GeneratoreSchedaTest, PhotovoltaicAndSolarTexts)
{
    Generatore(QStringLiteral("FOTOVOLTAICO"), {{"FATTOREOMBREGGIATURA", 0.8}, {"INCLINAZIONE", 30}, {"AZIMUT", 0},
                                                {"FV_FATTOREPOTENZA", 0.15}, {"RIFLETTANZACIRCOSTANTE", 0.5}});
    // Print shows the factor as the field's own text, "0,8", and composition with two decimals,
    // "0,80". The power factor below differs in the same way, with four decimals when composed.
    EXPECT_EQ(Valore(QStringLiteral("Fattore di ombreggiatura (0..1)"), kStampa), QStringLiteral("0,8"));
    EXPECT_EQ(Valore(QStringLiteral("Fattore di ombreggiatura (0..1)"), kComposto), QStringLiteral("0,80"));
    EXPECT_EQ(Valore(QStringLiteral("Angolo azimutale"), kStampa), QStringLiteral("0"));
    EXPECT_EQ(Valore(QStringLiteral("Azimut"), kComposto), QStringLiteral("0"));
    // The azimuth row is labelled "Angolo azimutale" in print and "Azimut" when composed, so the
    // printed label finds nothing in the other medium.
    EXPECT_EQ(Valore(QStringLiteral("Angolo azimutale"), kComposto), QStringLiteral("<none>"));
    EXPECT_EQ(Valore(QStringLiteral("Fattore di potenza"), kStampa), QStringLiteral("0,15"));
    EXPECT_EQ(Valore(QStringLiteral("Fattore di potenza"), kComposto), QStringLiteral("0,1500"));
    // the project's reflectance, not the generator's own
    EXPECT_EQ(Valore(QStringLiteral("Riflettanza superficie circostante"), kStampa), QStringLiteral("0,20"));
    // Generatore writes ACQUA into each row, so the row is missing because of the kind and not
    // because the field is empty.
    EXPECT_EQ(Valore(QStringLiteral("Fluido termovettore"), kStampa), QStringLiteral("<none>"));
    // The stored fuel is Metano, from Generatore's defaults; the sheet of this kind writes
    // electricity regardless, in capitals only in print.
    EXPECT_EQ(Valore(QStringLiteral("Combustibile"), kStampa), QStringLiteral("ELETTRICITÀ"));
    EXPECT_EQ(Valore(QStringLiteral("Combustibile"), kComposto), QStringLiteral("Elettricità"));

    const struct {
        double coefficiente;
        QString testo;
    } controlli[] = {
        {1, QStringLiteral("Integrazione permanente (x=1,00)")},
        {0.75, QStringLiteral("Integrazione solo notturna (x=0,75)")},
        {0.5, QStringLiteral("Integrazione di sola emergenza (x=0,30)")},
        {0.3, QStringLiteral("Integrazione di sola emergenza (x=0,30)")},
    };
    for (const auto &c : controlli) {
        Generatore(QStringLiteral("SOLARE TERMICO"), {{"METODO_SOLARE", 2}, {"ST_COEFFCONTROLLO", c.coefficiente}});
        EXPECT_EQ(Valore(QStringLiteral("Tipo di integrazione (coefficiente di controllo)"), kStampa), c.testo);
        // Again the stored Metano is not shown: solar has a dash in the fuel row.
        EXPECT_EQ(Valore(QStringLiteral("Combustibile"), kStampa), QStringLiteral("-"));
    }
    Generatore(QStringLiteral("SOLARE TERMICO"), {{"METODO_SOLARE", 1}, {"ST_TIPOSISTEMA", 0}});
    EXPECT_EQ(Valore(QStringLiteral("Tipo di sistema"), kStampa),
              QStringLiteral("Sistema collegato ad accumulo (con integrazione termica)"));
    // System type 0 is described as one with thermal integration, yet it has no row for the pipes;
    // type 2 below has them.
    EXPECT_EQ(Valore(QStringLiteral("Isolamento delle tubazioni"), kStampa), QStringLiteral("<none>"));
    Generatore(QStringLiteral("SOLARE TERMICO"), {{"METODO_SOLARE", 1}, {"ST_TIPOSISTEMA", 2}, {"ST_TUBAZIONIISOLAMENTO", 1}});
    EXPECT_EQ(Valore(QStringLiteral("Isolamento delle tubazioni"), kStampa), QStringLiteral("Isolate"));
    // The position of the pipes is not set by this test, and the sheet then says "Esterno".
    EXPECT_EQ(Valore(QStringLiteral("Ubicazione delle tubazioni"), kStampa), QStringLiteral("Esterno"));
}

TEST_F(GeneratoreSchedaTest, ACogeneratorNumbersItsActiveUnits)
{
    Generatore(QStringLiteral("COGENERATORE"), {{"ENERGIAPOMPE", 0}, {"VELOCITAPOMPA", 1}, {"CG_METODOCALCOLO", 1}});
    Unita(true, 10);
    Unita(false, 20);
    Unita(true, 30);
    const ContenutoGeneratore g = Contenuto(kStampa);
    // The 8 rows of a cogenerator without units, plus 4 for each of the two active units, make 16.
    ASSERT_EQ(g.righe.size(), 8u + 2 * 4);
    // Units start after the sixth row, so the first is at index 6 and the second at 6 + 4 = 10.
    // The inactive unit of 20 uses up no number, which is why the third one added appears as n. 2.
    EXPECT_EQ(g.righe[6].etichetta, QStringLiteral("Unità n. 1 - Potenza elettrica nominale:"));
    EXPECT_EQ(g.righe[6].valore.Scritto(kStampa), QStringLiteral("10,00"));
    EXPECT_EQ(g.righe[10].etichetta, QStringLiteral("Unità n. 2 - Potenza elettrica nominale:"));
    EXPECT_EQ(g.righe[10].valore.Scritto(kStampa), QStringLiteral("30,00"));  // the third unit
    // VELOCITAPOMPA is 1 here, but with a pump energy of 0 the speed stays empty. Once the energy
    // is 40, further down, the same field reads "Costante".
    EXPECT_EQ(Valore(QStringLiteral("Velocità del circolatore:"), kStampa), QString());
    EXPECT_EQ(Valore(QStringLiteral("Metodo di calcolo:"), kStampa), QStringLiteral("Metodo A - Contributo frazionale mensile"));

    // Edits the row on which Generatore left the table; the units opened their own table and did
    // not move it.
    generatori_->edit();
    generatori_->field(QStringLiteral("CG_METODOCALCOLO")).setInteger(2);
    generatori_->field(QStringLiteral("ENERGIAPOMPE")).setInteger(40);
    generatori_->post();
    // Method 2 gives each unit a fifth row: 8 + 2 x 5 = 18.
    EXPECT_EQ(Contenuto(kStampa).righe.size(), 8u + 2 * 5);
    // The printed label has two spaces after the dash and the composed one has a single space;
    // Riga compares them exactly, so both must be kept as they are. The load factor was not set,
    // hence empty in print and "0,00" when composed.
    EXPECT_EQ(Valore(QStringLiteral("Unità n. 2 -  Fattore di carico elettrico minimo:"), kStampa), QString());
    EXPECT_EQ(Valore(QStringLiteral("Unità n. 2 - Fattore di carico elettrico minimo:"), kComposto), QStringLiteral("0,00"));
    EXPECT_EQ(Valore(QStringLiteral("Velocità del circolatore:"), kStampa), QStringLiteral("Costante"));
}

TEST_F(GeneratoreSchedaTest, HotWaterHeaterKinds)
{
    const struct {
        bool produttore;
        int indice;
        QString testo;
    } casi[] = {
        {true, 9, QStringLiteral("<none>")},
        {false, 0, QString()},
        {false, 9, QStringLiteral("Bollitore ad accumulo a fuoco diretto a condensazione")},
        {false, 10, QString()},
    };
    for (const auto &c : casi) {
        Generatore(QStringLiteral("BOLLITORE PER A.C.S."), {{"ACSETAGNPRODUTTORE", c.produttore}, {"ACSPROSPETTO31INDEX", c.indice}});
        EXPECT_EQ(Valore(QStringLiteral("Tipo di generatore per ACS"), kStampa), c.testo) << c.indice;
    }
}

} // namespace
