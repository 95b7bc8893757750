// The sample house placed in Rome, its generators' power from a tenth of the need to ten times
// it, calculated by the calculation command: either the generators give all the heat asked of
// them, or the calculation stops naming the plant and the heat left out; with the electric
// integration applied, that heat is the integration's.

#include "calc/engine/pass/calcolo_pratica.h"

#include "calc/engine/pass/finestra_progetto.h"
#include "calc/engine/results/indici_calcolo.h"
#include "calc/routines/results/fattori_elettrici.h"
#include "calc/routines/results/risultati_mensili.h"
#include "../progetto_motore.h"
#include "support/comune_digitato.h"
#include "support/documento_prova.h"
#include "support/servizi_archivi_prova.h"
#include "../varianti_esempio.h"

#include <QRegularExpression>
#include <QVariantList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct Calcolo {
    bool eseguito = false;
    QStringList bloccanti;
    QStringList nonCoperto;  // the entries "[17] ..."
    IndiciCalcolo indici;
    double richiesto = 0;     // kWh asked of the plant's generators: rows 18 and 22 of the plant
    double fornito = 0;       // kWh their rows "QH,gn,out" and "QW,gn,out" give
    double integrazione = 0;  // kWh of the integration's rows, through the grid factor
};

double Totale(db::Table &h, qint64 edificio, int ordine, qint64 impianto)
{
    Mensili v{};
    return LeggiRigaRisultatiMensili(h, QString(), ordine, v, edificio, false, false, impianto);
}

class PotenzaGeneratori : public testing::Test {
protected:
    void SetUp() override
    {
        documento_ = DocumentoEsempio(QStringLiteral("PraticaPotenza"));
        ASSERT_TRUE(DigitaComune(p(), QStringLiteral("ROMA"), QStringLiteral("RM")).aggiornati);
    }
    Pratica &p() { return *documento_->pratica; }
    db::Table &generatori() { return p().DBISAMTableGENERATORE; }

    std::vector<qint64> Chiavi()
    {
        std::vector<qint64> chiavi;
        for (generatori().first(); !generatori().eof(); generatori().next())
            if (generatori().field("SERVIZIO_RSC").asBool() || generatori().field("SERVIZIO_ACS").asBool())
                chiavi.push_back(generatori().field("IDUNICO").asInteger());
        return chiavi;
    }
    void ImpostaGeneratore(qint64 chiave, const Valori &valori)
    {
        ASSERT_TRUE(generatori().locate(QStringLiteral("IDUNICO"), chiave));
        Imposta(generatori(), valori);
    }
    void Integrazione(bool applicata) { Imposta(p().DBISAMTableDATI, {{"RESISTENZAELETTRICA", applicata}}); }

    Calcolo Calcola()
    {
        Calcolo c;
        FinestraSenzaVideo finestra;
        c.eseguito = static_cast<bool>(EseguiCalcoloPratica(p(), finestra));
        c.bloccanti = ErroriBloccantiCalcolo(p().DBISAMTableERRORI);
        c.nonCoperto = c.bloccanti.filter(QStringLiteral("[17]"));
        c.indici = LeggiIndiciCalcolo(p());
        db::Table &h = p().DBISAMTableVERIFICHEMENSILI;
        db::Table &g = generatori();
        std::vector<qint64> impianti;
        for (g.first(); !g.eof(); g.next()) {
            const qint64 impianto = g.field("IDIMPIANTO").asInteger();
            if (std::find(impianti.begin(), impianti.end(), impianto) == impianti.end())
                impianti.push_back(impianto);
            const qint64 chiave = -10 * g.field("IDUNICO").asInteger();
            c.fornito += Totale(h, chiave, -1, impianto) + Totale(h, chiave, -2, impianto);
        }
        for (qint64 impianto : impianti)
            c.richiesto += Totale(h, -2, 18, impianto) + Totale(h, -2, 22, impianto);
        double fP = 0, fPren = 0;
        CalcolaFattoriEnergiaElettrica(p(), fP, fPren, false);
        for (int ordine : {21, 24})
            if (h.locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE"), QVariantList{-999990, ordine}))
                c.integrazione += h.field("TOTALE").asDouble() / fP;
        return c;
    }

    // The power, kW, that the plant's heat of its worst month asks over a 30-day month.
    double PotenzaFabbisogno()
    {
        db::Table &h = p().DBISAMTableVERIFICHEMENSILI;
        const qint64 impianto = generatori().field("IDIMPIANTO").asInteger();
        Mensili rsc{}, acs{};
        LeggiRigaRisultatiMensili(h, QString(), 18, rsc, -2, false, false, impianto);
        LeggiRigaRisultatiMensili(h, QString(), 22, acs, -2, false, false, impianto);
        double massimo = 0;
        for (int m = 0; m < 12; ++m)
            massimo = std::max(massimo, rsc[m] + acs[m]);
        return massimo / (24 * 30);
    }

    // What a combustion generator can give of its fuel's PCI: PCS/PCI, the archive's when it has
    // one, else natural gas's (55.5 / 50.0 MJ/kg for methane, condensing all the water).
    double LimiteCombustione(qint64 chiave)
    {
        EXPECT_TRUE(generatori().locate(QStringLiteral("IDUNICO"), chiave));
        const QString combustibile = generatori().field("COMBUSTIBILE").asString();
        db::Table &c = p().DBISAMTableCOMBUSTIBILI;
        EXPECT_TRUE(c.locate(QStringLiteral("DESCRIZIONE"), combustibile)) << combustibile.toStdString();
        const double pci = c.field("PCI").asDouble(), pcs = c.field("PCS").asDouble();
        EXPECT_GT(pci, 0);
        return pcs > pci ? pcs / pci : 55.5 / 50.0;
    }

    // Calculates every power of the table with and without the integration and checks that no
    // heat is lost and that no figure is better than one where the power covers the need.
    // `riferimentoCostante`: one generator, whose power cannot move the reference building at
    // all. With several the reference building shares its need among them by their powers, as
    // the real one; below the power that covers its need (a fifth of the real one's covers far
    // less than the reference building's) they grow in their proportions: the same figure.
    void Tabella(const std::function<void(double)> &potenza, double limiteRendimento, const QString &impianto,
                 bool riferimentoCostante)
    {
        const double fattori[] = {0.1, 0.2, 0.35, 0.5, 0.7, 0.85, 1.0, 1.2, 1.5, 2, 5, 10};
        const double richiesta = PotenzaFabbisogno();
        ASSERT_GT(richiesta, 0);
        double minimoCoperto = 1e300;
        int coperti = 0, bloccati = 0;
        struct Integrato {
            double fattore, EPgl;
        };
        std::vector<Integrato> integrati;
        for (double f : fattori) {
            const std::string caso = "potenza " + std::to_string(f) + " x " + std::to_string(richiesta) + " kW";
            potenza(f * richiesta);
            Integrazione(false);
            const Calcolo senza = Calcola();
            ASSERT_TRUE(senza.eseguito) << caso;
            ASSERT_GT(senza.richiesto, 0) << caso;
            Integrazione(true);
            const Calcolo con = Calcola();
            ASSERT_TRUE(con.eseguito) << caso;
            EXPECT_TRUE(con.nonCoperto.isEmpty()) << caso;
            const double mancante = senza.richiesto - senza.fornito;
            if (senza.nonCoperto.isEmpty()) {
                ++coperti;
                EXPECT_TRUE(senza.bloccanti.isEmpty()) << caso << " " << senza.bloccanti.join('\n').toStdString();
                EXPECT_NEAR(senza.fornito, senza.richiesto, 0.01 * senza.richiesto / 100 + 0.05) << caso;
                EXPECT_NEAR(con.integrazione, 0, 0.05) << caso;
                EXPECT_NEAR(con.indici.EPglNren, senza.indici.EPglNren, 0.005) << caso;
                if (limiteRendimento > 0)
                    EXPECT_LE(senza.indici.EtaGenerazione, limiteRendimento + 1e-4) << caso;
                minimoCoperto = std::min(minimoCoperto, senza.indici.EPglNren);
            } else {
                ++bloccati;
                // every entry names the plant; together they give its generators, the heat of
                // every month and the remedy
                for (const QString &e : senza.nonCoperto) {
                    EXPECT_TRUE(e.contains(QStringLiteral("L'impianto [%1]").arg(impianto))) << e.toStdString();
                    EXPECT_LT(e.size(), 250) << e.toStdString();
                }
                const QString tutto = senza.nonCoperto.join(QLatin1Char('\n'));
                for (const QString &g : nomiGeneratori_)
                    EXPECT_TRUE(tutto.contains(QStringLiteral("[%1]").arg(g))) << tutto.toStdString();
                EXPECT_TRUE(tutto.contains(QStringLiteral("aumentare la potenza nominale"))) << tutto.toStdString();
                EXPECT_TRUE(tutto.contains(QStringLiteral("integrazione termica"))) << tutto.toStdString();
                // each month of the entries and of the rows is rounded to the hundredth
                EXPECT_NEAR(SommaMesi(senza.nonCoperto), mancante, 0.005 * 12 * 6) << tutto.toStdString();
                EXPECT_GT(mancante, 0.01) << caso;
                // the integration gives what the generators do not
                EXPECT_NEAR(con.integrazione, con.richiesto - con.fornito, 0.01 * con.richiesto / 100 + 0.05) << caso;
                EXPECT_NEAR(con.integrazione, mancante, 0.01 * senza.richiesto / 100 + 0.05) << caso;
                EXPECT_GT(con.integrazione, 0.01) << caso;
                if (limiteRendimento > 0)
                    EXPECT_LE(con.indici.EtaGenerazione, limiteRendimento + 1e-4) << caso;
                integrati.push_back({f, con.indici.EPglNren});
            }
            // the reference building has its own generators, of whatever power its need asks
            EXPECT_GT(con.indici.EPglNrenRiferimento, 0) << caso;
            EXPECT_NEAR(senza.indici.EPglNrenRiferimento, con.indici.EPglNrenRiferimento, 0.005) << caso;
            if (riferimentoCostante || f <= 0.2) {
                if (riferimento_ < 0)
                    riferimento_ = con.indici.EPglNrenRiferimento;
                EXPECT_NEAR(con.indici.EPglNrenRiferimento, riferimento_, 0.005) << caso;
            }
        }
        EXPECT_GT(coperti, 0);
        EXPECT_GT(bloccati, 0);
        // a resistance gives its heat at more primary energy than any generator that covers
        for (const Integrato &i : integrati)
            EXPECT_GE(i.EPgl, minimoCoperto - 0.005) << "potenza " << i.fattore;
    }

    // The heat of the months listed by the entries "..., calore non fornito per ...: nov 1.234,56
    // kWh; dic ...", kWh.
    static double SommaMesi(const QStringList &voci)
    {
        double somma = 0;
        const QRegularExpression mese(QStringLiteral("([a-z]+) ([0-9.]+,[0-9]{2}) kWh"));
        for (const QString &v : voci) {
            const int dopo = v.indexOf(QStringLiteral("calore non fornito per "));
            if (dopo < 0 || !v.contains(QStringLiteral(": "), Qt::CaseSensitive))
                continue;
            const QString mesi = v.mid(v.indexOf(QStringLiteral(": "), dopo) + 2);
            for (auto it = mese.globalMatch(mesi); it.hasNext();) {
                QString n = it.next().captured(2);
                somma += n.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
            }
        }
        return somma;
    }

    QStringList nomiGeneratori_;
    ServiziArchivi servizi_;  // as the program registers them
    double riferimento_ = -1;
    std::unique_ptr<DocumentoProva> documento_;
};

TEST_F(PotenzaGeneratori, CaldaiaDellEsempio)
{
    const std::vector<qint64> chiavi = Chiavi();
    ASSERT_EQ(chiavi.size(), 1u);
    ASSERT_TRUE(Calcola().eseguito);
    const QString impianto = [&] {
        EXPECT_TRUE(generatori().locate(QStringLiteral("IDUNICO"), chiavi[0]));
        db::Table &e = p().DBISAMTableEDIFICIO;
        EXPECT_TRUE(e.locate(QStringLiteral("IDUNICO"), generatori().field("IDIMPIANTO").asInteger()));
        return e.field("DESCRIZIONEBREVE").asString().trimmed();
    }();
    nomiGeneratori_ << generatori().field("DESCRIZIONE").asString().trimmed();
    const double limite = LimiteCombustione(chiavi[0]);
    Tabella([&](double kw) { ImpostaGeneratore(chiavi[0], {{"POTENZANOMINALE", kw}}); }, limite, impianto, true);
}

// A heat pump first and the sample's boiler after it, each of half the power of the table.
TEST_F(PotenzaGeneratori, PompaDiCaloreECaldaia)
{
    const std::vector<qint64> chiavi = Chiavi();
    ASSERT_EQ(chiavi.size(), 1u);
    const qint64 caldaia = CopiaGeneratore(p(), chiavi[0], {{"DESCRIZIONE", "Caldaia di integrazione"}});
    PompaCalore(p(), chiavi[0]);
    ImpostaGeneratore(chiavi[0], {{"DESCRIZIONE", "Pompa di calore"}});
    ASSERT_TRUE(Calcola().eseguito);
    nomiGeneratori_ << "Pompa di calore" << "Caldaia di integrazione";
    const QString impianto = [&] {
        db::Table &e = p().DBISAMTableEDIFICIO;
        EXPECT_TRUE(e.locate(QStringLiteral("IDUNICO"), generatori().field("IDIMPIANTO").asInteger()));
        return e.field("DESCRIZIONEBREVE").asString().trimmed();
    }();
    Tabella(
        [&](double kw) {
            ImpostaGeneratore(chiavi[0], {{"POTENZANOMINALE", kw / 2}});
            ImpostaGeneratore(caldaia, {{"POTENZANOMINALE", kw / 2}});
        },
        0, impianto, false);
}

}  // namespace
