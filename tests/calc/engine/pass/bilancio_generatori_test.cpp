// The sample house with each kind of generator the window offers, calculated by the
// calculation command: month by month, every service's heat asked of the plant's generators is
// the heat they give (with the electric integration's, when any), and each generator's energy
// in times its efficiency is the heat out.

#include "calc/engine/pass/calcolo_pratica.h"

#include "calc/engine/pass/finestra_progetto.h"
#include "calc/routines/results/fattori_elettrici.h"
#include "calc/routines/results/risultati_mensili.h"
#include "../progetto_motore.h"
#include "support/documento_prova.h"
#include "support/servizi_archivi_prova.h"
#include "../varianti_esempio.h"

#include <QVariantList>

#include <array>
#include <functional>
#include <vector>

namespace {

// Rows of the monthly results, kWh once the calculation ends.
constexpr int kUscitaRscGeneratore = -1, kUscitaAcsGeneratore = -2, kRendimentoGeneratore = 19,
              kIngressoRsc = 27, kIngressoAcs = 28, kUscitaRscImpianto = 18, kUscitaAcsImpianto = 22;
constexpr int kSolareRsc = -8, kSolareAcs = -9, kProduzioneFotovoltaico = 250;
constexpr qint64 kChiaveIntegrazione = -999990;

// What a generator can give of the energy into it, as a fraction: the fuel's PCS/PCI for
// combustion (methane 55.5 / 50.0 MJ/kg, wood pellets 20.5 / 19.0 with all the water
// condensed), 1 for a resistance and a substation, the Carnot COP between 0 °C and 35 °C for a
// heat pump (308.15 / 35).
constexpr double kLimiteMetano = 55.5 / 50.0, kLimitePellets = 20.5 / 19.0, kLimiteSenzaCombustione = 1.0,
                 kLimiteCarnot = 308.15 / 35;

struct Variante {
    const char *nome;
    double limite;
    std::function<void(Pratica &, qint64 generatore)> imposta;
};

// The generator's rows of energy in, over the energy itself: a heat pump on electricity gives
// them as primary energy, heating at FC_EPNR + FC_EPR and hot water at FC_EPNR per kWh.
struct Divisori {
    double rsc = 1, acs = 1;
};
Divisori DivisoriIngresso(db::Table &g)
{
    if (g.field("TIPOGENERATORE").asString() != QLatin1String("POMPA DI CALORE")
        || !g.field("COMBUSTIBILE").asString().toUpper().contains(QStringLiteral("ELETTRICIT")))
        return {};
    return {g.field("FC_EPNR").asDouble() + g.field("FC_EPR").asDouble(), g.field("FC_EPNR").asDouble()};
}

class BilancioGeneratori : public testing::Test {
protected:
    // A new copy of the sample (the previous one goes first: it gives the settings back).
    void NuovoEsempio()
    {
        documento_.reset();
        documento_ = DocumentoEsempio(QStringLiteral("PraticaBilancio"));
    }
    Pratica &p() { return *documento_->pratica; }

    Mensili Riga(qint64 edificio, int ordine, qint64 impianto)
    {
        Mensili v{};
        LeggiRigaRisultatiMensili(p().DBISAMTableVERIFICHEMENSILI, QString(), ordine, v, edificio, false, false,
                                  impianto);
        return v;
    }
    Mensili Integrazione(int ordine, double fP)
    {
        Mensili v{};
        db::Table &h = p().DBISAMTableVERIFICHEMENSILI;
        if (h.locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE"), QVariantList{kChiaveIntegrazione, ordine}))
            for (int m = 0; m < 12; ++m)
                v[m] = h.field(QStringLiteral("MESE%1").arg(m + 1)).asDouble() / fP;
        return v;
    }

    // Calculates and checks every balance of the plant's services, month by month.
    void Verifica(const Variante &v)
    {
        SCOPED_TRACE(v.nome);
        FinestraSenzaVideo finestra;
        ASSERT_TRUE(EseguiCalcoloPratica(p(), finestra));
        const QStringList bloccanti = ErroriBloccantiCalcolo(p().DBISAMTableERRORI);
        EXPECT_TRUE(bloccanti.isEmpty()) << bloccanti.join(QLatin1Char('\n')).toStdString();
        double fP = 0, fPren = 0;
        CalcolaFattoriEnergiaElettrica(p(), fP, fPren, false);
        ASSERT_GT(fP, 0);
        db::Table &g = p().DBISAMTableGENERATORE;
        g.first();
        const qint64 impianto = g.field("IDIMPIANTO").asInteger();
        Mensili richiestoH = Riga(-2, kUscitaRscImpianto, impianto);
        Mensili richiestoW = Riga(-2, kUscitaAcsImpianto, impianto);
        if (!primoRichiesto_) {
            primoRichiesto_ = true;
            richiestoEsempioH_ = richiestoH;
            richiestoEsempioW_ = richiestoW;
        }
        Mensili fornitoH = Integrazione(21, fP), fornitoW = Integrazione(24, fP);
        double caloreTotale = 0;
        for (g.first(); !g.eof(); g.next()) {
            if (g.field("IDIMPIANTO").asInteger() != impianto)
                continue;
            const qint64 chiave = -10 * g.field("IDUNICO").asInteger();
            const std::string nome = g.field("DESCRIZIONE").asString().toStdString();
            if (g.field("TIPOGENERATORE").asString() == QLatin1String("SOLARE TERMICO")) {
                // The collectors give their heat before the generators share what is left: with
                // theirs, the heat is the sample's whole need.
                const Mensili solareH = Riga(chiave, kSolareRsc, impianto), solareW = Riga(chiave, kSolareAcs, impianto);
                double solare = 0;
                for (int m = 0; m < 12; ++m) {
                    fornitoH[m] += solareH[m];
                    fornitoW[m] += solareW[m];
                    solare += solareH[m] + solareW[m];
                }
                EXPECT_GT(solare, 0) << nome;
                richiestoH = richiestoEsempioH_;
                richiestoW = richiestoEsempioW_;
                continue;
            }
            if (g.field("TIPOGENERATORE").asString() == QLatin1String("FOTOVOLTAICO"))
                EXPECT_GT(Riga(chiave, kProduzioneFotovoltaico, impianto)[6], 0) << nome;
            const Mensili uscitaH = Riga(chiave, kUscitaRscGeneratore, impianto);
            const Mensili uscitaW = Riga(chiave, kUscitaAcsGeneratore, impianto);
            const Divisori divisori = DivisoriIngresso(g);
            Mensili ingressoH = Riga(chiave, kIngressoRsc, impianto);
            Mensili ingressoW = Riga(chiave, kIngressoAcs, impianto);
            for (int m = 0; m < 12; ++m) {
                ingressoH[m] /= divisori.rsc;
                ingressoW[m] /= divisori.acs;
            }
            const Mensili eta = Riga(chiave, kRendimentoGeneratore, impianto);
            for (int m = 0; m < 12; ++m) {
                fornitoH[m] += uscitaH[m];
                fornitoW[m] += uscitaW[m];
                caloreTotale += uscitaH[m] + uscitaW[m];
                // energy in × efficiency = heat out, within the rows' two decimals
                if (uscitaH[m] > 0) {
                    // the efficiency row has two decimals of a percentage
                    EXPECT_NEAR(ingressoH[m] * eta[m] / 100, uscitaH[m], 0.005 / 100 * ingressoH[m] + 0.02)
                        << nome << " riscaldamento, mese " << m + 1;
                    EXPECT_LE(eta[m] / 100, v.limite + 1e-4) << nome << " mese " << m + 1;
                }
                if (uscitaW[m] > 0) {
                    EXPECT_GT(ingressoW[m], 0) << nome << " ACS, mese " << m + 1;
                    EXPECT_LE(uscitaW[m], ingressoW[m] * v.limite + 0.02) << nome << " ACS, mese " << m + 1;
                }
            }
        }
        EXPECT_GT(caloreTotale, 0);
        for (int m = 0; m < 12; ++m) {
            EXPECT_NEAR(fornitoH[m], richiestoH[m], 2e-4 * richiestoH[m] + 0.05) << "riscaldamento, mese " << m + 1;
            EXPECT_NEAR(fornitoW[m], richiestoW[m], 2e-4 * richiestoW[m] + 0.05) << "ACS, mese " << m + 1;
        }
    }

    // The variant made on a new copy of the sample's first generator, then checked.
    void VerificaSuEsempio(const Variante &v)
    {
        NuovoEsempio();
        db::Table &g = p().DBISAMTableGENERATORE;
        g.first();
        v.imposta(p(), g.field("IDUNICO").asInteger());
        Verifica(v);
    }

    // The sample's own plant rows, the first variant's.
    bool primoRichiesto_ = false;
    Mensili richiestoEsempioH_{}, richiestoEsempioW_{};
    ServiziArchivi servizi_;  // the biomass and cogeneration calculators, as the program registers them
    std::unique_ptr<DocumentoProva> documento_;
};

TEST_F(BilancioGeneratori, OgniTipoDiGeneratore)
{
    const Variante varianti[] = {
        {"caldaia a condensazione dell'esempio", kLimiteMetano, [](Pratica &, qint64) {}},
        {"caldaia standard", kLimiteMetano,
         [](Pratica &p, qint64 g) { Tipo(p, g, "CALDAIA A COMBUSTIONE STANDARD", "Metano"); }},
        {"teleriscaldamento", kLimiteSenzaCombustione,
         [](Pratica &p, qint64 g) {
             Tipo(p, g, "TELERISCALDAMENTO", "Teleriscaldamento",
                  {{"TR_TETA_SS_W", 70}, {"TR_UBICAZIONE_SS", 3}, {"TR_KSS_NOTO", false}});
         }},
        {"caldaia elettrica", kLimiteSenzaCombustione,
         [](Pratica &p, qint64 g) {
             Tipo(p, g, "CALDAIA ELETTRICA", "Elettricità",
                  {{"B2_UBICAZIONE", 3}, {"GELE_TMEDIA", 60}, {"GELE_DELTA_T", 50},
                   {"GELE_FATTORE_PERDITA_NOTO", false}});
         }},
        {"generatore a biomassa", kLimitePellets,
         [](Pratica &p, qint64 g) { Tipo(p, g, "GENERATORE A BIOMASSA", "Pellets"); }},
        {"pompa di calore", 308.15 / 25, PompaCalore},
        {"cogeneratore", kLimiteMetano,
         [](Pratica &p, qint64 g) {
             // two units for heating, the sample's boiler after them for the rest and hot water
             CopiaGeneratore(p, g, {});
             // a storage the units charge: their coverage is not bounded by the table of sizes
             db::Table &nodi = p.DBISAMTableEDIFICIO;
             ASSERT_TRUE(nodi.locate(QStringLiteral("IDUNICO"), p.DBISAMTableGENERATORE.field("IDIMPIANTO").asInteger()));
             Imposta(nodi, {{"ACCUMULATOREVOLUME", 3000}});
             Tipo(p, g, "COGENERATORE", "Metano",
                  {{"CG_METODOCALCOLO", 1}, {"SERVIZIO_ACS", false}, {"B2_TMANDATAESERCIZIO", 70},
                   {"B2_TRITORNOESERCIZIO", 50}});
             for (int unita = 0; unita < 2; ++unita)
                 Aggiungi(p.DBISAMTableCOGENERATORI,
                          {{"IDGENERATORE", g}, {"MODULOATTIVO", true}, {"P_TH_OUT_NOM", 1.0}, {"P_EL_OUT_NOM", 0.5},
                           {"ETA_TH_NOM", 0.55}, {"ETA_EL_NOM", 0.30}});
         }},
        {"solare termico prima della caldaia", kLimiteMetano,
         [](Pratica &p, qint64 g) {
             const qint64 solare = CopiaGeneratore(
                 p, g,
                 {{"TIPOGENERATORE", "SOLARE TERMICO"}, {"DESCRIZIONE", "Collettori solari"}, {"METODO_SOLARE", 1},
                  {"ST_SUPERFICIE", 4}, {"INCLINAZIONE", 30}, {"AZIMUT", 0}, {"FATTOREOMBREGGIATURA", 1},
                  {"POTENZANOMINALE", 0}, {"ORDINE", p.DBISAMTableGENERATORE.field("ORDINE").asInteger() - 2}});
             for (const auto &[fabbisogno, fsol] : {std::pair{1000.0, 0.4}, std::pair{20000.0, 0.2}})
                 Aggiungi(p.DBISAMTableSOLAREMETODOA,
                          {{"IDGENERATORE", solare}, {"FABBISOGNOAPPLICATO", fabbisogno}, {"FSOL", fsol},
                           {"QPAR", 30.0}});
         }},
        {"fotovoltaico con la caldaia", kLimiteMetano,
         [](Pratica &p, qint64 g) {
             CopiaGeneratore(p, g,
                             {{"TIPOGENERATORE", "FOTOVOLTAICO"}, {"DESCRIZIONE", "Moduli fotovoltaici"},
                              {"SERVIZIO_RSC", false}, {"SERVIZIO_ACS", false}, {"COMBUSTIBILE", "Elettricità"},
                              {"FV_SUPERFICIE", 20}, {"FV_FATTOREPOTENZA", 0.15}, {"FV_FATTOREEFFICIENZA", 0.75},
                              {"INCLINAZIONE", 30}, {"AZIMUT", 0}, {"FATTOREOMBREGGIATURA", 1},
                              {"QUOTE_FV_AUTOMATICHE", true}, {"POTENZANOMINALE", 0}});
         }},
    };
    for (const Variante &v : varianti)
        VerificaSuEsempio(v);
}

// A substation or an electric boiler colder than its surroundings, or so large that the default
// loss correlation falls below zero, gains no heat from them: neither service of the sample gets
// more heat than the network or the grid delivers.
TEST_F(BilancioGeneratori, PerditeVersoLAmbienteMaiUnGuadagno)
{
    const auto teleriscaldamento = [](double tSottostazione, int ubicazione, double potenza) {
        return [=](Pratica &p, qint64 g) {
            Tipo(p, g, "TELERISCALDAMENTO", "Teleriscaldamento",
                 {{"TR_TETA_SS_W", tSottostazione}, {"TR_UBICAZIONE_SS", ubicazione}, {"TR_KSS_NOTO", false},
                  {"POTENZANOMINALE", potenza}});
        };
    };
    const auto elettrica = [](double tMedia, int ubicazione, double potenza) {
        return [=](Pratica &p, qint64 g) {
            Tipo(p, g, "CALDAIA ELETTRICA", "Elettricità",
                 {{"B2_UBICAZIONE", ubicazione}, {"GELE_TMEDIA", tMedia}, {"GELE_DELTA_T", 50},
                  {"GELE_FATTORE_PERDITA_NOTO", false}, {"POTENZANOMINALE", potenza}});
        };
    };
    const Variante varianti[] = {
        {"sottostazione convertita da una caldaia, senza temperatura del fluido", kLimiteSenzaCombustione,
         teleriscaldamento(0, 3, 24)},
        {"sottostazione a 10 °C in centrale termica", kLimiteSenzaCombustione, teleriscaldamento(10, 1, 24)},
        {"sottostazione a 18 °C nell'ambiente riscaldato", kLimiteSenzaCombustione, teleriscaldamento(18, 2, 24)},
        {"sottostazione da 20 MW all'esterno", kLimiteSenzaCombustione, teleriscaldamento(70, 3, 20000)},
        {"caldaia elettrica a 0 °C all'aperto", kLimiteSenzaCombustione, elettrica(0, 1, 24)},
        {"caldaia elettrica a 60 °C all'aperto", kLimiteSenzaCombustione, elettrica(60, 1, 24)},
        {"caldaia elettrica da 20 MW in centrale termica", kLimiteSenzaCombustione, elettrica(60, 2, 20000)},
    };
    for (const Variante &v : varianti)
        VerificaSuEsempio(v);
}

}  // namespace
