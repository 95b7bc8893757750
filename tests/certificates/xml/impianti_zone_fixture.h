#pragma once
// The certificate fixture with its envelope (involucro_fixture.h) and what the generators and the
// service zones of the calculation data read besides: the plant's generators' monthly results,
// the heat pump's performance rows, the office's own chiller (cooling zone by zone) with its rows and the appendix C coefficients
// of its kind, the zones' heat-transfer data and balances, their plant links, the office's
// ventilation and lighting, the site's design temperature and airtightness class.

#include "calc/routines/base/mensili.h"
#include "certificates/xml/plants/lista_generatori.h"
#include "certificates/xml/envelope/zone_climatizzazione.h"
#include "certificates/xml/plants/zone_servizi.h"
#include "involucro_fixture.h"
#include "project/schema/archivi.h"

#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

class ImpiantiZoneTest : public InvolucroTest {
protected:
    void SetUp() override
    {
        InvolucroTest::SetUp();
        using namespace calcolo_certificato_prova;
        ImpostaDati({{"TEMPERATURA", 0.0}, {"PERMEABILITAALVENTO", QStringLiteral("Media")},
                     {"PIUFACCEALVENTO", true}, {"RESIDENZIALEMONOFAMILIARE", false}});
        ImpostaNodo(progetto.zonaAbitazione,
                    {{"COEFFICIENTEH", 62.4}, {"DISPERSIONEVENTILAZIONE", 560.0}, {"CAPACITATERMICAZONA", 12800.0},
                     {"TEMPERATURAINTERNA", 20.0}, {"TEMPERATURAINTERNA_RFC", 26.0}, {"ACSTEMPERATURACALDA", 48},
                     {"TIPOVENTILAZIONE", QStringLiteral("1")}, {"ACSPROSPETTO31INDEX", 3},
                     {"COMBUSTIBILEACS", QStringLiteral("Metano")}});
        ImpostaNodo(progetto.zonaUffici,
                    {{"COEFFICIENTEH", 30.5}, {"DISPERSIONEVENTILAZIONE", 480.0}, {"CAPACITATERMICAZONA", 6400.0},
                     {"TIPOVENTILAZIONE", QStringLiteral("2")}, {"RSC_UTA", true}, {"DIST_ARIA_PRESENTE", true},
                     {"VENTILAZIONE_QVE_SUP", 120.0}, {"VENTILAZIONE_QVE_EXT", 110.0}, {"VENTILAZIONE_THETASUP", 18.0},
                     {"TIPOEMISSIONERFC", 2}, {"W_AUX_EMISSIONE_RFC", 120.0}, {"SISTEMAREGOLAZIONERFC", 2},
                     {"TIPOREGOLAZIONERFC", 2}, {"POTENZANOMINALE_RFC", 6.5}, {"VETTOREENERGETICO_RFC", 1},
                     {"EER1_RFC", 3.1}, {"TIPOMACCHINA_RFC", 1}, {"RFC_T_ACQUAOUT", 0.0}, {"RFC_ETAMM_ETA2", 0.95},
                     {"RFC_ETAMM_ETA3", 0.0}, {"RFC_ETAMM_ETA4", 1.2}, {"RFC_ETAMM_ETA5", 0.98},
                     {"RFC_ETAMM_ETA6", 0.97}, {"RFC_ETAMM_ETA7", 1.0}});
        // the zones' links to the plant, as the new zones got them
        db::Table collegamenti(Lavoro(), QStringLiteral("IMPIANTIPERZONA"));
        collegamenti.open();
        for (const auto &[zona, potenza, emissione, prodotto] :
             {std::tuple{progetto.zonaAbitazione, 6.5, 40, "Regolatore modulante (banda passante 1 °C)"},
              std::tuple{progetto.zonaUffici, 3.2, 25, "PI o PID"}}) {
            if (!collegamenti.locate(QStringLiteral("IDZONA"), zona))
                collegamenti.append();
            else
                collegamenti.edit();
            for (const auto &[campo, v] :
                 {std::pair<const char *, QVariant>{"IDZONA", zona}, {"IDIMPIANTO", progetto.impianto}, {"RSC", true},
                  {"POTENZATERMICA_PRG", potenza}, {"ENERGIAEMISSIONE", emissione}, {"TIPOEMISSIONE", 2},
                  {"SISTEMAREGOLAZIONE", QStringLiteral("Climatica + ambiente con regolatore")},
                  {"TIPOPRODOTTO", QString::fromUtf8(prodotto)}})
                collegamenti.field(QLatin1String(campo)).setValue(v);
            collegamenti.post();
        }

        // the generators' data and months: the boiler for heating and hot water, the heat pump for heating
        ImpostaRiga("GENERATORE", "IDUNICO", progetto.caldaia,
                    {{"RENDIMENTOUTILE100", 98.0}, {"ENERGIABRUCIATORE", 42.0}, {"METODO_ETAGN", 3}});
        ImpostaRiga("GENERATORE", "IDUNICO", progetto.pompaDiCalore,
                    {{"COPPOMPA", 3.8}, {"PDC_FONTESORGFREDDA", QStringLiteral("1")}, {"PDC_T_FREDDA_OFF", -10.0}});
        for (const auto &[generatore, quota] : {std::pair{progetto.caldaia, 0.7}, std::pair{progetto.pompaDiCalore, 0.3}}) {
            const qint64 voce = -10 * generatore;
            RigaImpianto(voce, -1, 8400 * quota);
            RigaImpianto(voce, 27, (generatore == progetto.caldaia ? 9100 : 2600) * quota);
            RigaImpianto(voce, 20, (generatore == progetto.caldaia ? 45 : 780) * quota);
            RigaImpianto(voce, 19, generatore == progetto.caldaia ? 0.92 : 3.05, Costante(generatore == progetto.caldaia ? 0.92 : 3.05, kInverno));
        }
        // the heating circuit's pipe to the offices, its design temperatures 70 / 50 °C, by the
        // analytical method
        ImpostaRiga("EDIFICIO", "IDUNICO", progetto.impianto, {{"METODO_ETAD", 1}});
        Aggiungi("TUBAZIONI", {{"TIPO", 1}, {"IDIMPIANTO", progetto.impianto}, {"IDZONA", progetto.zonaUffici},
                               {"TRASMITTANZA", 0.25}, {"LUNGHEZZA", 15.0}, {"SPESSORE1", 0.02}, {"TMANDATAPRG", 70.0},
                               {"TRITORNOPRG", 50.0}, {"ESPONENTETERMINALI", 1.3}, {"TEMPERATURA_GEN", 15.0}});
        // the heat pump's performance table: two sink and three source temperatures
        for (const auto &[caldo, freddo] : {std::pair{35, 7}, std::pair{35, 2}, std::pair{45, 7}, std::pair{45, -7}})
            Aggiungi("PDCPOTENZETERMICHE", {{"IDGENERATORE", progetto.pompaDiCalore}, {"TSORGENTECALDA", caldo},
                                            {"TSORGENTEFREDDA", freddo}, {"VALORE", 8.0}});
        RigaImpianto(-10 * progetto.caldaia, -2, 2090, Ripartisci(2090, kAnno));
        RigaImpianto(-10 * progetto.caldaia, 28, 2320, Ripartisci(2320, kAnno));
        RigaImpianto(-10 * progetto.caldaia, 23, 35, Ripartisci(35, kAnno));

        // the zones' balances, in calendar order; the office's cooling season rows
        const auto zona = [&](db::Table &t, qint64 z, int ordine, double annuo, const std::array<double, 12> &quote) {
            RigaMensileProva(t, z, ordine, Ripartisci(annuo, quote), annuo);
        };
        for (const auto &[z, quota] : {std::pair{progetto.zonaAbitazione, 0.68}, std::pair{progetto.zonaUffici, 0.32}}) {
            db::Table &h = contesto->DBISAMTableVERIFICHEMENSILITEMP;
            for (const auto &[ordine, annuo] : {std::pair{-201, 310.0}, std::pair{1, 5200.0}, std::pair{2, 2650.0},
                                                std::pair{4, 1480.0}, std::pair{5, 1920.0}, std::pair{70, 7400.0},
                                                std::pair{11, 7600.0}, std::pair{12, 380.0}})
                if (ordine != 1 || z != progetto.zonaAbitazione)  // the flat's transmission is the fixture's
                    zona(h, z, ordine, annuo * quota, kInverno);
            RigaMensileProva(h, z, 13, Costante(95.0, kInverno), 95.0);
            RigaMensileProva(h, z, 14, Costante(97.0, kInverno), 97.0);
            db::Table &c = contesto->DBISAMTableVERIFICHEMENSILIRFCTEMP;
            for (const auto &[ordine, annuo] : {std::pair{-201, 40.0}, std::pair{1, 1210.0}, std::pair{2, 380.0},
                                                std::pair{4, 1650.0}, std::pair{5, 960.0}, std::pair{70, 1480.0},
                                                std::pair{11, 1520.0}, std::pair{13, 60.0}, std::pair{14, 45.0}})
                zona(c, z, ordine, annuo * quota, kEstate);
        }
        db::Table &h = contesto->DBISAMTableVERIFICHEMENSILITEMP;
        zona(h, progetto.zonaAbitazione, 8, 54.75, kAnno);
        zona(h, progetto.zonaUffici, 150, 310.0, kAnno);
        db::Table &c = contesto->DBISAMTableVERIFICHEMENSILIRFCTEMP;
        for (const auto &[ordine, annuo] : {std::pair{19, 540.0}, std::pair{20, 25.0}, std::pair{31, 190.0},
                                            std::pair{25, 185.0}})
            zona(c, progetto.zonaUffici, ordine, annuo, kEstate);
        RigaMensileProva(c, progetto.zonaUffici, 21, Costante(2.9, kEstate), 2.9);
        RigaMensileProva(c, progetto.zonaUffici, -101, {0, 0, 0, 0, 0, 23, 31, 31, 14, 0, 0, 0}, 99);
        RigaMensileProva(contesto->DBISAMTableVERIFICHEMENSILIILLTEMP, progetto.zonaUffici, 1,
                         Ripartisci(640.0, kAnno), 640.0);
        // the studio's maintained illuminance
        ImpostaRiga("ILLUMINAZIONE", "IDVANO", progetto.vani[2], {{"ILLUMINAMENTOMANTENUTO", 500}});
        CorrezioniAppendiceC(1, 0.9);
    }

    // A monthly row of the plant in the heating and hot-water table (the plant's key).
    void RigaImpianto(qint64 voce, int ordine, double totale, const Mensili &mesi = {})
    {
        RigaMensileProva(contesto->DBISAMTableVERIFICHEMENSILITEMP, voce, ordine,
                         mesi == Mensili{} ? calcolo_certificato_prova::Ripartisci(totale, calcolo_certificato_prova::kInverno)
                                           : mesi,
                         totale, 0, {{"IDIMPIANTO", progetto.impianto}});
    }

    // The appendix C coefficients of the machine kind: the same at every load, temperature and
    // condenser column.
    void CorrezioniAppendiceC(int tipo, double coefficiente)
    {
        db::Table t(db::Database::openFolder(schema::PercorsoArchivi(os::programSettings().SystemPath2015)),
                    QStringLiteral("113003AppendiceC"));
        t.open();
        for (int carico : {25, 50, 75, 100})
            for (double temperatura : {5.0, 20.0}) {
                t.append();
                t.field(QStringLiteral("TIPOMACCHINA")).setInteger(tipo);
                t.field(QStringLiteral("FATTORECARICO")).setInteger(carico);
                t.field(QStringLiteral("TEMPERATURARIF")).setDouble(temperatura);
                for (int colonna = 1; colonna <= 7; ++colonna)
                    t.field(QStringLiteral("COLONNA%1").arg(colonna)).setDouble(coefficiente);
                t.post();
            }
    }

    // The building tree's row of that key, through a cursor of the test's own.
    std::unique_ptr<db::Table> Nodo(qint64 id)
    {
        auto t = std::make_unique<db::Table>(Lavoro(), QStringLiteral("EDIFICIO"));
        t->setIndexName(QStringLiteral("CodIndex"));
        t->open();
        EXPECT_TRUE(t->findKey({id})) << id;
        return t;
    }

    // The generation of a plant service, written as the root `generazione`.
    xml::Document Generazione(FormatoXML formato, ServizioImpiantoXML impianto)
    {
        return Scrivi(formato, "generazione", [&](ScritturaXML &s, xml::Element e) {
            ScriviListaGeneratori(s, *contesto, *pratica, e, impianto);
        });
    }
    // The central plant's heating (combined: the boiler also makes the hot water).
    ServizioImpiantoXML Riscaldamento(bool combinato = true)
    {
        nodoImpianto = Nodo(progetto.impianto);
        return {progetto.impianto, *nodoImpianto, kRisultatoImpianto, false, combinato, 'H'};
    }
    // The per-zone service of the zone: the view of the zones `zone` positioned on it.
    ServizioImpiantoXML DiZona(char servizio, qint64 zona, const QString &filtro)
    {
        zone = std::make_unique<db::Table>(Lavoro(), QStringLiteral("EDIFICIO"));
        zone->setFilter(filtro);
        zone->setFiltered(true);
        zone->open();
        EXPECT_TRUE(zone->locate(QStringLiteral("IDUNICO"), zona));
        return {-1, *zone, zona, true, false, servizio};
    }

    // A zone record written as the root `nome` by the builder.
    using CostruttoreZona = void (*)(ScritturaXML &, ContestoCertificato &, Pratica &, xml::Element, qint64);
    xml::Document Zona(FormatoXML formato, const char *nome, CostruttoreZona costruttore, qint64 zona)
    {
        return Scrivi(formato, nome, [&](ScritturaXML &s, xml::Element e) { costruttore(s, *contesto, *pratica, e, zona); });
    }

    std::unique_ptr<db::Table> nodoImpianto, zone;
};
