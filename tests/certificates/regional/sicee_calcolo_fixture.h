#pragma once
// A new project in Cuneo (Piemonte) for the tests of the SICEE sheet: the general data of a
// calculated project, the in-memory result tables of its "last calculation" filled by the tests,
// and a calculation that stands for the project's: each run writes the legal-check rows given
// for the municipality DATI names at that moment, so that the results in Torino and at home
// tell each other apart. The sheet's context is open on its QUADROSICEE record.

#include "certificates/documents/certificato_fixture.h"
#include "certificates/regional/piemonte/avviso_sicee.h"
#include "certificates/regional/piemonte/contesto_sicee.h"
#include "certificates/regional/piemonte/localizzazione_torino.h"
#include "support/progetto_certificato_prova.h"

#include <QDate>
#include <QMap>
#include <stdexcept>
#include <tuple>

struct RigaLeggeProva {
    const char *tipo;
    double calcolato, limite;
};

// What the tests give the stand-in calculation and what it saw.
struct CalcoloProvaSICEE {
    QMap<QString, std::vector<RigaLeggeProva>> righe;  // by municipality
    QStringList comuni;   // DATI COMUNE at each run
    int erroreAlGiro = 0; // the run (from 1) that fails with an error, 0 for none
    int comuniCambiati = 0;
};

class RicalcoloProvaSICEE final : public RicalcoloSICEE {
public:
    RicalcoloProvaSICEE(Pratica &pratica, CalcoloProvaSICEE &stato) : pratica_(pratica), stato_(stato) {}
    void ComuneCambiato() override { ++stato_.comuniCambiati; }
    bool Ricalcola() override
    {
        db::Table &dati = pratica_.DBISAMTableDATI;
        dati.first();
        const QString comune = dati.field(QStringLiteral("COMUNE")).asString();
        stato_.comuni << comune;
        if (stato_.comuni.size() == stato_.erroreAlGiro)
            throw std::runtime_error("calcolo interrotto");
        db::Table legge(db::Database::memory(), pratica_.DBISAMTableVERIFICHELEGGE.tableName());
        legge.open();
        while (!legge.isEmpty()) {
            legge.first();
            legge.remove();
        }
        for (const RigaLeggeProva &r : stato_.righe.value(comune))
            AggiungiRigaProva(legge, {{"TIPOCALCOLO", QLatin1String(r.tipo)}, {"CALCOLATO", r.calcolato}, {"LIMITE", r.limite}});
        return true;
    }

private:
    Pratica &pratica_;
    CalcoloProvaSICEE &stato_;
};

class AvvisoProvaSICEE final : public AvvisoSICEE {
public:
    void Mostra(const QString &fase, const QString &localizzazione) override { fasi << fase + QLatin1Char('|') + localizzazione; }
    void Nascondi() override { ++nascosto; }
    QStringList fasi;
    int nascosto = 0;
};

class SiceeCalcoloTest : public CertificatoTest {
protected:
    void SetUp() override
    {
        CertificatoTest::SetUp();
        contesto.reset();
        ImpostaDati({{"COMUNE", QStringLiteral("CUNEO")}, {"SIGLA", QStringLiteral("CN")},
                     {"REGIONE", QStringLiteral("PIEMONTE")}, {"ZONACLIMA", QStringLiteral("F")}, {"GRADIGIORNO", 3012},
                     {"ALTITUDINE", 534}, {"VOLUMELORDO", 600.0}, {"SUPERFICIEINVOLUCRO", 330.0},
                     {"PERMESSODATA", QDate(2010, 5, 4)}, {"EPGLRAGG", 61.5}, {"EDIFICIOPUBBLICO", false},
                     {"EDIFICIOUSOPUBBLICO", false}});
        for (const char *prefisso : {schema::prefisso::VERIFICALEGGE, schema::prefisso::VERIFICA, schema::prefisso::VERIFICARFC})
            if (const QString nome = schema::NomeTabellaRisultati(QLatin1String(prefisso), pratica->NomeComponente());
                !db::Database::memory()->tableExists(nome)) {
                schema::CreaTabellaRisultati(QLatin1String(prefisso), pratica->NomeComponente());
                pratica->Proprietario.ownMemoryTable(nome);
            }
        // the building's useful area, as the calculation sums it from the zones
        ASSERT_TRUE(pratica->DBISAMTableEDIFICIO.locate(QStringLiteral("IDUNICO"), 1));
        progetto_certificato_prova::Imposta(pratica->DBISAMTableEDIFICIO, {{"SUPERFICIENETTA", 150.0}});
        // the two sites as the shared archives list them
        const db::DatabasePtr archivi = pratica->DBISAMTableDATICOMUNI.database();
        AggiungiRigaProva(archivi, QStringLiteral("DATICOMUNI"),
                          {{"COMUNE", QStringLiteral("TORINO")}, {"SIGLA", QStringLiteral("TO")}, {"ZONACLIMA", QStringLiteral("E")},
                           {"GRADIGIORNO", 2617}, {"ALTITUDINE", 239}, {"LATITUDINEGRADI", 45}, {"LONGITUDINEGRADI", 7}});
        AggiungiRigaProva(archivi, QStringLiteral("DATICOMUNI"),
                          {{"COMUNE", QStringLiteral("CUNEO")}, {"SIGLA", QStringLiteral("CN")}, {"ZONACLIMA", QStringLiteral("F")},
                           {"GRADIGIORNO", 3012}, {"ALTITUDINE", 534}, {"LATITUDINEGRADI", 44}, {"LONGITUDINEGRADI", 8}});
        for (const auto &[sigla, altitudine, temperatura] : {std::tuple{"TO", 239, -8.0}, std::tuple{"CN", 534, -10.0}})
            AggiungiRigaProva(archivi, QStringLiteral("DATIPROVINCE"),
                              {{"SIGLA", QLatin1String(sigla)}, {"REGIONE", QStringLiteral("PIEMONTE")},
                               {"ALTITUDINE", altitudine}, {"TEMPERATURA", temperatura}});
        pratica->DBISAMTableDATICOMUNI.refresh();
        pratica->DBISAMTableDATIPROVINCE.refresh();
        precedente = ImpostaCreatoreRicalcoloSICEE(
            [this](Pratica &p) { return std::make_unique<RicalcoloProvaSICEE>(p, calcolo); });
        avvisoPrecedente = ImpostaAvvisoSICEE(&avviso);
        sicee = std::make_unique<ContestoSICEE>(*pratica, -1);
        sicee->ApriRecord();
    }
    void TearDown() override
    {
        sicee.reset();
        ImpostaAvvisoSICEE(avvisoPrecedente);
        ImpostaCreatoreRicalcoloSICEE(std::move(precedente));
        CertificatoTest::TearDown();
    }

    // The sheet of a zone instead of the whole building.
    void FoglioZona(qint64 zona)
    {
        sicee = std::make_unique<ContestoSICEE>(*pratica, zona);
        sicee->ApriRecord();
    }
    // The legal-check rows of the last calculation, and those the next runs give for the
    // municipality (the same at home unless given).
    void Legge(std::vector<RigaLeggeProva> righe, std::vector<RigaLeggeProva> torino = {})
    {
        calcolo.righe[QStringLiteral("CUNEO")] = righe;
        calcolo.righe[QStringLiteral("TORINO")] = torino.empty() ? righe : torino;
        RicalcoloProvaSICEE(*pratica, calcolo).Ricalcola();
        calcolo.comuni.clear();
    }
    qint64 Zona(ValoriProva valori)
    {
        const qint64 id = AggiungiRigaProva(pratica->DBISAMTableEDIFICIO, {{"PADRE", 1}, {"TIPO", 1}, {"ORDINE", ++ordine}});
        progetto_certificato_prova::Imposta(pratica->DBISAMTableEDIFICIO, valori);
        return id;
    }
    void Generatore(ValoriProva valori) { AggiungiRigaProva(pratica->DBISAMTableGENERATORE, valori); }
    // A zone's monthly result row of the last calculation (MJ).
    void TotaleZona(qint64 zona, int ordine, double mj, bool raffrescamento = false)
    {
        Riga((raffrescamento ? pratica->DBISAMTableVERIFICHEMENSILIRFC : pratica->DBISAMTableVERIFICHEMENSILI).tableName(),
             {{"IDUNICOEDIFICIO", zona}, {"ORDINE", ordine}, {"IDIMPIANTO", -1}, {"TOTALE", mj}});
    }
    db::Field Sicee(const char *nome) { return sicee->Campo(QLatin1String(nome)); }
    void ImpostaSicee(ValoriProva valori) { progetto_certificato_prova::Imposta(sicee->DBISAMTableQUADROSICEE, valori); }

    CalcoloProvaSICEE calcolo;
    AvvisoProvaSICEE avviso;
    std::unique_ptr<ContestoSICEE> sicee;
    CreatoreRicalcoloSICEE precedente;
    AvvisoSICEE *avvisoPrecedente = nullptr;
    int ordine = 100;
};
