#pragma once
// A new project (a copy of the test program's model) with what the scoring draws read, as the
// calculation leaves it: the building's net floor area (100 m²) and renewable hot-water heat, its
// first zone's use category, DATI's volume (400 m³), envelope surface, degree days and climate zone, the
// generators, and in-memory legal-check rows and monthly rows of the whole project that each
// test writes. The envelope has no elements. A print folder of its own.

#include "platform/db/database.h"
#include "platform/os/program_settings.h"
#include "project/document/pratica.h"
#include "project/schema/memoria.h"
#include "support/progetto_modello.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>

class ProtocolloProva {
public:
    explicit ProtocolloProva(const QString &nome, const QString &categoria = QStringLiteral("E1 (1)"))
    {
        const ProgettoModello &m = ProgettoModelloProva();
        precedenti_ = os::programSettings();
        os::ProgramSettings s;
        s.TempPath = m.radice.filePath(QStringLiteral("temp"));
        s.SystemPath2015 = m.archivi;
        s.StampePath = dir_.filePath(QStringLiteral("stampe"));
        os::setProgramSettings(s);
        const QString cartella = dir_.filePath(QStringLiteral("lavoro"));
        CopiaDatabaseProva(m.progetto, cartella);
        pratica = std::make_unique<Pratica>(nome);
        pratica->cArchivioPath = cartella;
        pratica->ApriTabelleArchivio();
        pratica->ApriTutto();
        Pratica &p = *pratica;
        for (db::Table *t : {&p.DBISAMTableVERIFICHELEGGE, &p.DBISAMTableVERIFICHEMENSILI}) {
            db::Database::memory()->dropTableIfExists(t->tableName());
            if (t == &p.DBISAMTableVERIFICHELEGGE)
                schema::CreaMemoriaVerificheLegge(t->tableName());
            else
                schema::CreaMemoriaRisultatiMensili(t->tableName());
            t->setDatabase(db::Database::memory());
            t->open();
        }
        db::Table &g = p.DBISAMTableGENERATORE;
        for (g.first(); !g.eof();)
            g.remove();
        SuperficieNetta(100);
        db::Table &e = p.DBISAMTableEDIFICIO;
        e.append();
        e.field(QStringLiteral("TIPO")).setInteger(1);
        e.field(QStringLiteral("PADRE")).setInteger(1);  // the building
        e.field(QStringLiteral("ORDINE")).setInteger(1);
        e.field(QStringLiteral("CATEGORIAZONA")).setString(categoria);
        e.post();
        Dati({{"VOLUMELORDO", 400.0}, {"SUPERFICIEINVOLUCRO", 300.0}, {"GRADIGIORNO", 1821}, {"ZONACLIMA", "D"}});
    }
    ~ProtocolloProva()
    {
        pratica->Rilascia();
        os::setProgramSettings(precedenti_);
    }
    ProtocolloProva(const ProtocolloProva &) = delete;
    ProtocolloProva &operator=(const ProtocolloProva &) = delete;

    void Dati(std::initializer_list<std::pair<const char *, QVariant>> campi)
    {
        db::Table &d = pratica->DBISAMTableDATI;
        d.first();
        d.edit();
        for (const auto &[campo, valore] : campi)
            d.field(QLatin1String(campo)).setValue(valore);
        d.post();
    }
    // On the building row, the first by key.
    void SuperficieNetta(double m2)
    {
        db::Table e(db::Database::openFolder(pratica->cArchivioPath), QStringLiteral("EDIFICIO"));
        e.setIndexName(QStringLiteral("CodIndex"));
        e.open();
        e.first();
        e.edit();
        e.field(QStringLiteral("SUPERFICIENETTA")).setDouble(m2);
        e.post();
    }
    // FABBENERGIALOCALEACQUA of the first EDIFICIO row, where the calculation leaves it, kWh.
    void RinnovabileACS(double kWh)
    {
        db::Table e(db::Database::openFolder(pratica->cArchivioPath), QStringLiteral("EDIFICIO"));
        e.open();
        e.first();
        e.edit();
        e.field(QStringLiteral("FABBENERGIALOCALEACQUA")).setDouble(kWh);
        e.post();
    }
    void Verifica(const QString &tipo, double calcolato, double limite = 0)
    {
        db::Table &v = pratica->DBISAMTableVERIFICHELEGGE;
        v.append();
        v.field(QStringLiteral("ORDINE")).setInteger(++ordine_);
        v.field(QStringLiteral("TIPOCALCOLO")).setString(tipo);
        v.field(QStringLiteral("CALCOLATO")).setDouble(calcolato);
        v.field(QStringLiteral("LIMITE")).setDouble(limite);
        v.post();
    }
    // A monthly row of the whole project (IDUNICOEDIFICIO -1).
    void Mensile(int ordine, double totale, const QString &unita)
    {
        db::Table &m = pratica->DBISAMTableVERIFICHEMENSILI;
        m.append();
        m.field(QStringLiteral("IDUNICOEDIFICIO")).setInteger(-1);
        m.field(QStringLiteral("ORDINE")).setInteger(ordine);
        m.field(QStringLiteral("UNITAMISURA")).setString(unita);
        m.field(QStringLiteral("TOTALE")).setDouble(totale);
        m.post();
    }
    void Generatore(const QString &tipo, const QString &combustibile, bool acs, double fotovoltaico = 0)
    {
        db::Table &g = pratica->DBISAMTableGENERATORE;
        g.append();
        g.field(QStringLiteral("TIPOGENERATORE")).setString(tipo);
        g.field(QStringLiteral("COMBUSTIBILE")).setString(combustibile);
        g.field(QStringLiteral("SERVIZIO_ACS")).setBool(acs);
        g.field(QStringLiteral("ENERGIA_ELE_FOTOVOLTAICO")).setDouble(fotovoltaico);
        g.post();
    }
    QString Stampe() const { return dir_.filePath(QStringLiteral("stampe")); }

    std::unique_ptr<Pratica> pratica;

private:
    QTemporaryDir dir_;
    os::ProgramSettings precedenti_;
    int ordine_ = 0;
};
