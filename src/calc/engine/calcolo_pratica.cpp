#include "calc/engine/calcolo_pratica.h"

#include "calc/engine/calcolo_energetico.h"
#include "calc/routines/archivi_calcolo.h"
#include "calc/routines/calcola_elementi_disperdenti.h"
#include "calc/routines/controlla_edificio_pubblico.h"
#include "calc/routines/dati_climatici_comune.h"
#include "calc/routines/letture_progetto.h"
#include "common/table_routines.h"
#include "platform/db/table.h"
#include "project/generatori_zone.h"
#include "project/pratica.h"
#include "project/schema/memoria.h"

#include <QDate>
#include <QVariant>

#include <optional>

namespace {

const QDate kDm2015(2015, 10, 1);

// Real-time recalculation off for a run of several passes, and back on every way out.
class TempoRealeSospeso {
public:
    TempoRealeSospeso(db::Table &dati, bool sospendi) : dati_(dati)
    {
        if (!sospendi || !dati_.field(QStringLiteral("CALCOLIREALTIME")).asBool())
            return;
        Imposta(false);
        sospeso_ = true;
    }
    ~TempoRealeSospeso()
    {
        if (sospeso_ && dati_.active())
            Imposta(true);
    }
    TempoRealeSospeso(const TempoRealeSospeso &) = delete;
    TempoRealeSospeso &operator=(const TempoRealeSospeso &) = delete;

private:
    void Imposta(bool valore)
    {
        if (!dati_.editing())
            dati_.edit();
        dati_.field(QStringLiteral("CALCOLIREALTIME")).setBool(valore);
        dati_.post();
    }
    db::Table &dati_;
    bool sospeso_ = false;
};

// The diagnosis record as it was before the run, put back after every pass.
class CopiaRecord {
public:
    explicit CopiaRecord(db::Table &t) : t_(t)
    {
        for (const db::FieldDef &f : t_.fieldDefs())
            if (f.type != db::FieldType::AutoInc)
                valori_.emplace_back(f.name, t_.field(f.name).value());
    }
    void Ripristina()
    {
        if (!t_.editing())
            t_.edit();
        for (const auto &[nome, valore] : valori_)
            t_.field(nome).setValue(valore);
        t_.post();
    }

private:
    db::Table &t_;
    std::vector<std::pair<QString, QVariant>> valori_;
};

void SvuotaErrori(Pratica &pratica)
{
    db::Table &errori = pratica.DBISAMTableERRORI;
    const QString nome = errori.tableName();
    errori.close();
    errori.setFiltered(false);
    errori.setFilter(QString());
    CancellaTabellaMemoria(nome);
    schema::CreaMemoriaErroriCalcolo(nome);
    errori.setDatabaseName(QStringLiteral("MEMORY"));
    errori.open();
}

// A condensing boiler needs its fuel before anything is calculated.
bool CaldaiaSenzaCombustibile(db::Table &generatori)
{
    return generatori.active() && !generatori.eof()
        && generatori.field(QStringLiteral("TIPOGENERATORE")).asString().toUpper()
        == QLatin1String("CALDAIA A GAS A CONDENSAZIONE")
        && generatori.field(QStringLiteral("COMBUSTIBILE")).asString().trimmed().isEmpty();
}

} // namespace

std::vector<PassaggioCalcolo> PianificaPassaggiCalcolo(db::Table &dati, const OpzioniCalcoloPratica &opzioni)
{
    std::vector<QString> suffissi{QString()};
    const QDate data = dati.field(QStringLiteral("DATAAPPLICAZIONE")).asDate();
    const int valutazione = int(dati.field(QStringLiteral("TIPOVALUTAZIONE")).asInteger());
    if (opzioni.diagnosi) {
        suffissi.push_back(QStringLiteral("_2021"));
    } else if (opzioni.soloEdificioReale || !data.isValid() || data < kDm2015) {
    } else if (valutazione == 1) {
        const QDate cambio = ControllaEdificioPubblico(dati) ? QDate(2019, 1, 1) : QDate(2021, 1, 1);
        if (data <= cambio) {
            suffissi.push_back(QStringLiteral("_2015"));
            const QString intervento = dati.field(QStringLiteral("TIPOINTERVENTO")).asString();
            if (intervento == QLatin1String("11") || intervento == QLatin1String("12")
                || intervento == QLatin1String("14"))
                suffissi.push_back(QStringLiteral("_2021"));
        } else {
            suffissi.push_back(QStringLiteral("_2021"));
        }
    } else if (!opzioni.miglioramento) {
        const bool nuoviRequisiti = ControllaEdificioPubblico(dati) ? data > QDate(2019, 1, 1) : data > QDate(2021, 1, 1);
        suffissi.push_back(nuoviRequisiti ? QStringLiteral("_2021") : QStringLiteral("_2015"));
        suffissi.push_back(QStringLiteral("_2021"));
    }

    std::vector<PassaggioCalcolo> passaggi;
    const int n = int(suffissi.size());
    for (int i = 0; i < n; ++i) {
        PassaggioCalcolo p;
        p.suffisso = suffissi[size_t(i)];
        const int numero = i + 1;
        p.riferimentoStandard = data.isValid() && data >= kDm2015 && valutazione == 2
            && p.suffisso == QLatin1String("_2021") && numero == (opzioni.diagnosi ? 2 : 3);
        if (p.suffisso.isEmpty())
            p.descrizione = QStringLiteral("Edificio reale");
        else if (opzioni.diagnosi && valutazione == 2)
            p.descrizione = QStringLiteral("Diagnosi energetica - Edificio di riferimento");
        else if (valutazione == 2)
            p.descrizione = numero == 3 && p.suffisso == QLatin1String("_2021")
                ? QStringLiteral("Edificio di riferimento (Standard)")
                : QStringLiteral("Edificio di riferimento (di Progetto)");
        else
            p.descrizione = numero == 3 && p.suffisso == QLatin1String("_2021")
                ? QStringLiteral("Edificio energia quasi zero (NZEB)")
                : QStringLiteral("Edificio di riferimento");
        passaggi.push_back(p);
    }
    return passaggi;
}

EsitoCalcoloPratica EseguiCalcoloPratica(Pratica &pratica, FinestraProgetto &finestra,
                                         const OpzioniCalcoloPratica &opzioni)
{
    EsitoCalcoloPratica esito;
    if (CalcoloInCorso(pratica)) {
        esito.messaggio = QStringLiteral("Un calcolo della pratica è già in corso.");
        return esito;
    }
    PostaTabelleAperte(pratica.Proprietario, true);
    AssociaGeneratoriZone(pratica, false);
    SvuotaErrori(pratica);
    if (CaldaiaSenzaCombustibile(pratica.DBISAMTableGENERATORE)) {
        esito.messaggio = QStringLiteral("Per procedere con i calcoli e le verifiche è necessario inserire il tipo di "
                                         "combustibile utilizzato per la caldaia a condensazione");
        return esito;
    }

    db::Table &dati = opzioni.diagnosi ? pratica.DBISAMTableDATI_DGN : pratica.DBISAMTableDATI;
    const std::vector<PassaggioCalcolo> passaggi = PianificaPassaggiCalcolo(dati, opzioni);
    const int n = int(passaggi.size());
    const bool tempoReale = pratica.DBISAMTableDATI.field(QStringLiteral("CALCOLIREALTIME")).asBool();
    std::optional<CopiaRecord> diagnosiPrima;
    if (opzioni.diagnosi)
        diagnosiPrima.emplace(pratica.DBISAMTableDATI_DGN);
    TempoRealeSospeso sospeso(pratica.DBISAMTableDATI, n > 1);
    const ArchiviCalcolo archivi = ArchiviCalcoloPratica(pratica);

    for (int L = n; L >= 1; --L) {
        const PassaggioCalcolo &p = passaggi[size_t(L - 1)];
        if (!(n == 1 && tempoReale)) {
            OpzioniElementiDisperdenti elementi;
            elementi.mostraProgresso = opzioni.mostraProgresso;
            elementi.diagnosi = opzioni.diagnosi;
            elementi.descrizione = p.descrizione;
            elementi.suffisso = p.suffisso;
            elementi.miglioramento = opzioni.miglioramento && !opzioni.diagnosi;
            CalcolaElementiDisperdenti(pratica, archivi, elementi);
        }
        EseguiCalcoloEnergetico(pratica, finestra, dati, pratica.DBISAMTableVERIFICHEMENSILI,
                                pratica.DBISAMTableGENERATORE, pratica.DBISAMTableVERIFICHEMENSILIRFC,
                                pratica.DBISAMTableTUBAZIONI, pratica.DBISAMTableVERIFICHEMENSILIILL,
                                pratica.DBISAMTableVERIFICHEMENSILITRA, opzioni.miglioramento && !opzioni.diagnosi,
                                p.suffisso, L == n, p.riferimentoStandard, opzioni.diagnosi);
        if (dati.editing())
            dati.post();
        if (diagnosiPrima)
            diagnosiPrima->Ripristina();
        else if (p.suffisso.isEmpty())
            AggiornaFabbisognoMqZone(pratica);
        CalcolaDatiClimaticiComune(pratica, QStringLiteral("SIGLA"));
    }
    esito.eseguito = true;
    return esito;
}
