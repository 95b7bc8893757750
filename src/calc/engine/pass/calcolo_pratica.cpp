#include "calc/engine/pass/calcolo_pratica.h"

#include "common/cursori_calcolo.h"

#include "calc/engine/pass/calcolo_energetico.h"
#include "calc/routines/base/archivi_calcolo.h"
#include "calc/routines/envelope/calcola_elementi_disperdenti.h"
#include "calc/routines/base/codici_errore.h"
#include "calc/routines/base/controlla_edificio_pubblico.h"
#include "calc/routines/base/dati_vuoti.h"
#include "calc/routines/base/limiti_valori.h"
#include "calc/routines/base/valori_non_numerici.h"
#include "calc/routines/climate/clima_digitato.h"
#include "calc/routines/climate/dati_climatici_comune.h"
#include "calc/routines/results/letture_progetto.h"
#include "common/table_routines.h"
#include "platform/db/error.h"
#include "platform/db/table.h"
#include "project/items/generatori_zone.h"
#include "project/document/errori_calcolo.h"
#include "project/document/modifiche_pratica.h"
#include "project/document/pratica.h"
#include "project/schema/memoria.h"

#include <QDate>
#include <QVariant>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {

const QDate kDm2015(2015, 10, 1);

// Real-time recalculation off for a run of several passes, and back on when the run ends. The
// switch is written back by Riprendi, inside the run: a run that fails writes nothing on its way
// out, its writes (the switch's among them) are undone whole by the caller.
class TempoRealeSospeso {
public:
    TempoRealeSospeso(db::Table &dati, bool sospendi) : dati_(dati)
    {
        if (!sospendi || !dati_.field(QStringLiteral("CALCOLIREALTIME")).asBool())
            return;
        Imposta(false);
        sospeso_ = true;
    }
    void Riprendi()
    {
        if (sospeso_ && dati_.active())
            Imposta(true);
        sospeso_ = false;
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
    schema::SvuotaOCreaMemoria(nome, schema::CreaMemoriaErroriCalcolo);
    errori.setDatabaseName(QStringLiteral("MEMORY"));
    errori.open();
}

// The shared archives are only read while a building is calculated: one read transaction for the
// whole run spares SQLite taking and leaving their lock at each of their statements (hundreds a
// run), and the run reads one state of them.
class LetturaArchivi {
public:
    LetturaArchivi(const ArchiviCalcolo &archivi, const QString &cartellaPratica)
    {
        const db::DatabasePtr cartella = db::Database::openFolder(cartellaPratica);
        for (db::Table *t : {archivi.intercapedini, archivi.telai, archivi.struttureVerticali,
                             archivi.parametriRiferimento, archivi.esposizioneVetri}) {
            if (!t || !t->active())
                continue;
            const db::DatabasePtr d = t->database();
            if (d == cartella || d->isMemory() || std::find(database_.begin(), database_.end(), d) != database_.end())
                continue;
            database_.push_back(d);
            lettura_.push_back(std::make_unique<db::Database::Transaction>(*d));
        }
    }
    ~LetturaArchivi()
    {
        try {
            for (auto &t : lettura_)
                t->commit();  // nothing was written: the read ends
        } catch (...) {  // a destructor never throws; what ends badly is rolled back
        }
        lettura_.clear();  // before the databases they name
    }
    LetturaArchivi(const LetturaArchivi &) = delete;
    LetturaArchivi &operator=(const LetturaArchivi &) = delete;

private:
    std::vector<db::DatabasePtr> database_;
    std::vector<std::unique_ptr<db::Database::Transaction>> lettura_;
};

// A condensing boiler needs its fuel before anything is calculated.
bool CaldaiaSenzaCombustibile(db::Table &generatori)
{
    return generatori.active() && !generatori.eof()
        && generatori.field(QStringLiteral("TIPOGENERATORE")).asString().toUpper()
        == QLatin1String("CALDAIA A GAS A CONDENSAZIONE")
        && generatori.field(QStringLiteral("COMBUSTIBILE")).asString().trimmed().isEmpty();
}

// Why the site does not allow a calculation (no municipality, a municipality the archive lacks,
// no climate zone, the monthly climate neither derived nor typed), with the page to mend it;
// empty when it does. The site is derived from the archives first.
EsitoCalcoloPratica SitoNonCalcolabile(Pratica &pratica)
{
    EsitoCalcoloPratica esito;
    db::Table &dati = pratica.DBISAMTableDATI;
    const QString impossibile = QStringLiteral("Impossibile eseguire i calcoli: ");
    if (!dati.active() || dati.isEmpty() || dati.field(QStringLiteral("COMUNE")).asString().trimmed().isEmpty()) {
        esito.messaggio = MessaggioComuneMancante();
        esito.pagina = QStringLiteral("TabSheetDATIOPERA");
        return esito;
    }
    const EsitoDatiClimatici clima = CalcolaDatiClimaticiComune(pratica, QStringLiteral("SIGLA"));
    const QString comune = dati.field(QStringLiteral("COMUNE")).asString();
    if (!clima.aggiornati) {
        QString motivo = clima.errori.value(0);
        if (!motivo.isEmpty())
            motivo[0] = motivo[0].toLower();
        // archives that cannot be read are no fault of the municipality typed
        const bool archivi = !pratica.DBISAMTableDATICOMUNI.active() && !pratica.motivoArchivi.isEmpty();
        esito.messaggio = impossibile + motivo
            + (archivi ? QStringLiteral(". Controllare la cartella degli archivi nelle impostazioni del programma.")
                       : QStringLiteral(". Indicare il comune nella pagina \"Dati dell'opera\"."));
        if (!archivi)
            esito.pagina = QStringLiteral("TabSheetDATIOPERA");
    } else if (dati.field(QStringLiteral("ZONACLIMA")).asString().trimmed().isEmpty()) {
        esito.messaggio = impossibile
            + QStringLiteral("l'archivio dei comuni non indica la zona climatica del comune \"%1\". Inserirla in "
                             "\"Dati climatici delle località\".")
                  .arg(comune);
    } else if (const ClimaMancante mancanti = ValoriClimaMancanti(dati, ClimaRichiedeVento(pratica.cArchivioPath));
               !mancanti.vuoto()) {
        esito.messaggio = impossibile
            + QStringLiteral("nessuna stazione climatica dell'archivio fornisce i dati climatici del comune \"%1\" e il "
                             "progetto non li contiene tutti. Inserire nella pagina \"Dati climatici\" (OPERAZIONI > "
                             "Modifica dati) i valori mancanti: %2.")
                  .arg(comune, mancanti.righe.join(QStringLiteral("; ")));
        esito.pagina = QStringLiteral("TabSheetDATICLIMATICI");
    }
    return esito;
}

} // namespace

QStringList ErroriBloccantiCalcolo(db::Table &errori)
{
    QStringList bloccanti;
    if (errori.active())
        for (errori.first(); !errori.eof(); errori.next())
            if (const QString codice = errori.field(QStringLiteral("CODICERRORE")).asString(); !ErroreNonBloccante(codice))
                bloccanti << QStringLiteral("[%1] %2").arg(codice, errori.field(QStringLiteral("DESCRIZIONE")).asString());
    return bloccanti;
}

QString MessaggioComuneMancante()
{
    return QStringLiteral("Impossibile eseguire i calcoli: non è stato indicato il comune dell'edificio. Indicarlo "
                          "nella pagina \"Dati dell'opera\".");
}

std::vector<PassaggioCalcolo> PianificaPassaggiCalcolo(db::Table &dati, const OpzioniCalcoloPratica &opzioni)
{
    std::vector<PassaggioCalcolo> passaggi(1);
    passaggi[0].descrizione = QStringLiteral("Edificio reale");
    const auto aggiungi = [&](const char *suffisso, bool standard, const char *descrizione) {
        PassaggioCalcolo p;
        p.suffisso = QLatin1String(suffisso);
        p.riferimentoStandard = standard;
        p.descrizione = QLatin1String(descrizione);
        passaggi.push_back(p);
    };
    const QDate data = dati.field(QStringLiteral("DATAAPPLICAZIONE")).asDate();
    const int valutazione = int(dati.field(QStringLiteral("TIPOVALUTAZIONE")).asInteger());
    const bool dm2015 = data.isValid() && data >= kDm2015;
    if (opzioni.diagnosi) {
        const bool standard = dm2015 && valutazione == 2;
        aggiungi("_2021", standard,
                 valutazione == 2 ? "Diagnosi energetica - Edificio di riferimento" : "Edificio di riferimento");
    } else if (opzioni.soloEdificioReale || !dm2015) {
    } else if (valutazione == 1) {
        const QDate cambio = ControllaEdificioPubblico(dati) ? QDate(2019, 1, 1) : QDate(2021, 1, 1);
        if (data <= cambio) {
            aggiungi("_2015", false, "Edificio di riferimento");
            const QString intervento = dati.field(QStringLiteral("TIPOINTERVENTO")).asString();
            if (intervento == QLatin1String("11") || intervento == QLatin1String("12")
                || intervento == QLatin1String("14"))
                aggiungi("_2021", false, "Edificio energia quasi zero (NZEB)");
        } else {
            aggiungi("_2021", false, "Edificio di riferimento");
        }
    } else if (!opzioni.miglioramento) {
        // Under the 2019/2021 requirements the reference building of the limits has the very
        // columns of the standard one ("_2021"): a second pass on them would add its rows that
        // sum over zones and plants to the first pass's. One pass fills them, the standard
        // building's in asset rating, the one the energy class is drawn from.
        const bool nuoviRequisiti = ControllaEdificioPubblico(dati) ? data > QDate(2019, 1, 1) : data > QDate(2021, 1, 1);
        const bool standard = valutazione == 2;
        if (!nuoviRequisiti)
            aggiungi("_2015", false, standard ? "Edificio di riferimento (di Progetto)" : "Edificio di riferimento");
        if (standard)
            aggiungi("_2021", true, "Edificio di riferimento (Standard)");
        else
            aggiungi("_2021", false,
                     nuoviRequisiti ? "Edificio di riferimento" : "Edificio energia quasi zero (NZEB)");
    }
    return passaggi;
}

namespace {

// The run itself, its writes kept only when it ends: `edificio` follows the pass running.
EsitoCalcoloPratica EseguiPassaggi(Pratica &pratica, FinestraProgetto &finestra, const OpzioniCalcoloPratica &opzioni,
                                   QString &edificio)
{
    EsitoCalcoloPratica esito;
    ModifichePratica modifiche(pratica);
    const auto rifiuta = [&](const QString &messaggio) {
        modifiche.Conferma();  // what was done before the refusal stays, as in the window
        esito.messaggio = messaggio;
        return esito;
    };
    // a number or a yes/no the document holds that is none would be read as 0 or no, by the
    // calculation and by what it derives first (the services of the plants)
    if (const QString nonNumeri = MessaggioValoriNonNumerici(CercaValoriNonNumerici(pratica.cArchivioPath));
        !nonNumeri.isEmpty())
        return rifiuta(nonNumeri);
    AssociaGeneratoriZone(pratica, false);
    // the services a plant gives its zones, from its generators as they are now: a service
    // ticked after the zone was made counts
    AggiornaServiziImpiantiPerZona(pratica.cArchivioPath);
    if (pratica.DBISAMTableIMPIANTIPERZONA.active())
        pratica.DBISAMTableIMPIANTIPERZONA.refresh();
    SvuotaErrori(pratica);
    if (CaldaiaSenzaCombustibile(pratica.DBISAMTableGENERATORE))
        return rifiuta(QStringLiteral("Per procedere con i calcoli e le verifiche è necessario inserire il tipo di "
                                      "combustibile utilizzato per la caldaia a condensazione"));
    if (EsitoCalcoloPratica sito = SitoNonCalcolabile(pratica); !sito.messaggio.isEmpty()) {
        rifiuta(sito.messaggio);
        return sito;
    }
    // what the building leaves empty blocks the checks and the certificate, as every blocking error
    for (const DatoVuoto &v : CercaDatiVuoti(pratica.cArchivioPath))
        AggiungiErroreCalcolo(pratica.DBISAMTableERRORI, v.testo, int(v.idUnico), QLatin1String(kCodiceErroreDatiMancanti));
    // and so does what physics does not allow
    for (const ValoreFuoriLimite &v : CercaValoriFuoriLimite(pratica.cArchivioPath, &pratica.DBISAMTableCOMBUSTIBILI))
        AggiungiErroreCalcolo(pratica.DBISAMTableERRORI, v.testo(), int(v.idUnico), QLatin1String(kCodiceErroreFuoriLimite));

    db::Table &dati = opzioni.diagnosi ? pratica.DBISAMTableDATI_DGN : pratica.DBISAMTableDATI;
    const std::vector<PassaggioCalcolo> passaggi = PianificaPassaggiCalcolo(dati, opzioni);
    const int n = int(passaggi.size());
    const bool tempoReale = pratica.DBISAMTableDATI.field(QStringLiteral("CALCOLIREALTIME")).asBool();
    std::optional<CopiaRecord> diagnosiPrima;
    if (opzioni.diagnosi) {
        // the diagnosis's climate is typed (or copied) month by month: its whole-month means follow
        CompletaMesiInteri(pratica.DBISAMTableDATI_DGN);
        diagnosiPrima.emplace(pratica.DBISAMTableDATI_DGN);
    }
    {
        TempoRealeSospeso sospeso(pratica.DBISAMTableDATI, n > 1);
        const ArchiviCalcolo archivi = ArchiviCalcoloPratica(pratica);
        const LetturaArchivi letturaArchivi(archivi, pratica.cArchivioPath);
        // every pass and its heat-loss elements open each of their cursors once
        const CursoriCalcolo cursori;
        // and the rows they read stay read for the other cursors and the later passes
        const db::Database::KeepRows righe;

        for (int L = n; L >= 1; --L) {
            const PassaggioCalcolo &p = passaggi[size_t(L - 1)];
            edificio = p.descrizione;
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
        sospeso.Riprendi();
        edificio.clear();
    }
    modifiche.Conferma();
    esito.eseguito = true;
    return esito;
}

} // namespace

EsitoCalcoloPratica EseguiCalcoloPratica(Pratica &pratica, FinestraProgetto &finestra,
                                         const OpzioniCalcoloPratica &opzioni)
{
    EsitoCalcoloPratica esito;
    if (CalcoloInCorso(pratica)) {
        esito.messaggio = QStringLiteral("Un calcolo della pratica è già in corso.");
        return esito;
    }
    // The edits the user left open are the user's: they go in first, and stay whatever the run does.
    PostaTabelleAperte(pratica.Proprietario, true);
    QString edificio;
    try {
        return EseguiPassaggi(pratica, finestra, opzioni, edificio);
    } catch (const db::Error &e) {
        // A number the calculation cannot store comes from a datum of the project that is none:
        // the run is refused, and said in terms of the building calculated.
        if (e.kind() != db::Error::Kind::NotFinite)
            throw;
        const QString cosa = edificio.isEmpty() ? QStringLiteral("i calcoli")
                                                : QStringLiteral("i calcoli per \"%1\"").arg(edificio);
        esito.messaggio = MessaggioErrorePratica(e, cosa);
        return esito;
    }
}
