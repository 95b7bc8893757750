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

#include <QVariantList>

#include <functional>
#include <vector>

namespace {

// Rows of the monthly results, kWh once the calculation ends.
constexpr int kUscitaRscGeneratore = -1, kUscitaAcsGeneratore = -2, kRendimentoGeneratore = 19,
              kIngressoRsc = 27, kIngressoAcs = 28, kUscitaRscImpianto = 18, kUscitaAcsImpianto = 22;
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
        const Mensili richiestoH = Riga(-2, kUscitaRscImpianto, impianto);
        const Mensili richiestoW = Riga(-2, kUscitaAcsImpianto, impianto);
        Mensili fornitoH = Integrazione(21, fP), fornitoW = Integrazione(24, fP);
        double caloreTotale = 0;
        for (g.first(); !g.eof(); g.next()) {
            if (g.field("IDIMPIANTO").asInteger() != impianto)
                continue;
            const qint64 chiave = -10 * g.field("IDUNICO").asInteger();
            const std::string nome = g.field("DESCRIZIONE").asString().toStdString();
            const Mensili uscitaH = Riga(chiave, kUscitaRscGeneratore, impianto);
            const Mensili uscitaW = Riga(chiave, kUscitaAcsGeneratore, impianto);
            const Mensili ingressoH = Riga(chiave, kIngressoRsc, impianto);
            const Mensili ingressoW = Riga(chiave, kIngressoAcs, impianto);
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

    ServiziArchivi servizi_;  // the biomass and cogeneration calculators, as the program registers them
    std::unique_ptr<DocumentoProva> documento_;
};

void Tipo(Pratica &p, qint64 g, const char *tipo, const char *combustibile, const Valori &altri = {})
{
    db::Table &t = p.DBISAMTableGENERATORE;
    ASSERT_TRUE(t.locate(QStringLiteral("IDUNICO"), g));
    Imposta(t, {{"TIPOGENERATORE", QString::fromUtf8(tipo)}, {"COMBUSTIBILE", QString::fromUtf8(combustibile)}});
    if (!altri.empty())
        Imposta(t, altri);
}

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
    };
    for (const Variante &v : varianti) {
        NuovoEsempio();
        db::Table &g = p().DBISAMTableGENERATORE;
        g.first();
        v.imposta(p(), g.field("IDUNICO").asInteger());
        Verifica(v);
    }
}

}  // namespace
