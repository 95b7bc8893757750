/*
 * Runs the energy calculation of a project window and refreshes its result pages.
 * EseguiComandoCalcolo turns the sender into options, locks the window with FinestraBloccata and
 * calls EseguiPassaggi, which works through the list of PianificaPassaggi from its end, so that
 * the real building comes last. The legal checks and the result pages follow only a completed run,
 * and the diagnosis skips the checks. InCorso, shared by the windows, stops a second run of the
 * same one. PrimaDelCollegamento uses the same command before a result link opens, when
 * RicalcoloNecessario asks for it.
 */
#include "shell/comando_calcolo.h"

#include "calc/engine/calcolo_energetico.h"
#include "calc/engine/finestra_progetto.h"
#include "calc/routines/calcola_elementi_disperdenti.h"
#include "calc/routines/controlla_edificio_pubblico.h"
#include "calc/routines/dati_climatici_comune.h"
#include "calc/routines/determina_regime_legislativo.h"
#include "calc/routines/letture_progetto.h"
#include "calc/verification/verifiche_legge_2015.h"
#include "common/calculation_progress.h"
#include "common/messages.h"
#include "common/table_routines.h"
#include "platform/ui/db_tree_list.h"
#include "platform/ui/hourglass.h"
#include "project/generatori_zone.h"
#include "project/ricalcolo.h"
#include "project/schema/memoria.h"
#include "shell/agganci_tempo_reale.h"
#include "shell/pagine_risultati.h"
#include "shell/pratica_form.h"
#include "shell/zona_non_riscaldata_form.h"

#include <QApplication>
#include <QDate>
#include <QSet>

namespace {

// First day that can have reference buildings: 01/10/2015 itself qualifies, while 30/09/2015 gets
// the real building's pass alone, unless the run is a diagnosis.
const QDate kDm2015(2015, 10, 1);

// The windows with a run in progress, known by address. FinestraBloccata adds and removes them.
QSet<const TPraticaForm *> &InCorso()
{
    static QSet<const TPraticaForm *> finestre;
    return finestre;
}

// What the engine's pass asks of the window.
class FinestraCalcolo final : public FinestraProgetto {
public:
    explicit FinestraCalcolo(TPraticaForm &f) : f_(f) {}
    // The :: is needed here and in the next method: the member hides the free function of the same
    // name, and the call with f_ would not compile without it.
    void AgganciaEventiZona(bool aggancia) override { ::AgganciaEventiZona(f_, aggancia); }
    void CalcolaZonaNonRiscaldata() override { ::CalcolaZonaNonRiscaldata(f_); }
    void BloccaInput(bool) override {}  // the command holds the window for the whole run

private:
    TPraticaForm &f_;
};

// One run of the engine. An empty suffisso stands for the real building, any other for a reference
// building.
struct Passaggio {
    QString suffisso;
    bool riferimentoStandard = false;
    QString descrizione;
};

// diagnosi wins over the other two: PianificaPassaggi tests it first, and EseguiPassaggi passes
// miglioramento on only without it.
struct OpzioniPassaggi {
    bool diagnosi = false, soloReale = false, miglioramento = false;
};

// The passes, listed from the real building's; they run backwards.
std::vector<Passaggio> PianificaPassaggi(db::Table &dati, const OpzioniPassaggi &o)
{
    std::vector<QString> s{QString()};
    const QDate data = dati.field(QStringLiteral("DATAAPPLICAZIONE")).asDate();
    const int valutazione = int(dati.field(QStringLiteral("TIPOVALUTAZIONE")).asInteger());
    const bool pubblico = ControllaEdificioPubblico(dati);
    if (o.diagnosi) {
        // The diagnosis adds one reference building whatever the date. Otherwise soloReale, a
        // missing date or one before kDm2015 take the empty branch below and leave the real
        // building alone.
        s.push_back(QStringLiteral("_2021"));
    } else if (o.soloReale || !data.isValid() || data < kDm2015) {
    } else if (valutazione == 1) {
        // The border day still belongs to the earlier rules: a non-public building dated
        // 01/01/2021 gets "_2015", one dated 02/01/2021 gets "_2021". For a public one the border
        // is 01/01/2019.
        if (data <= (pubblico ? QDate(2019, 1, 1) : QDate(2021, 1, 1))) {
            s.push_back(QStringLiteral("_2015"));
            const QString lavori = dati.field(QStringLiteral("TIPOINTERVENTO")).asString();
            if (lavori == QLatin1String("11") || lavori == QLatin1String("12") || lavori == QLatin1String("14"))
                s.push_back(QStringLiteral("_2021"));
        } else {
            s.push_back(QStringLiteral("_2021"));
        }
    } else if (!o.miglioramento) {
        // Three passes in all: a non-public building dated 01/05/2020 gets "", "_2015" and
        // "_2021"; dated 01/05/2022 it gets "", "_2021" and "_2021", where only the position tells
        // the two references apart.
        s.push_back(data > (pubblico ? QDate(2019, 1, 1) : QDate(2021, 1, 1)) ? QStringLiteral("_2021")
                                                                              : QStringLiteral("_2015"));
        s.push_back(QStringLiteral("_2021"));
    }
    std::vector<Passaggio> passaggi;
    for (int i = 0; i < int(s.size()); ++i) {
        Passaggio p;
        p.suffisso = s[size_t(i)];
        const int L = i + 1;
        const bool nzeb = L == 3 && p.suffisso == QLatin1String("_2021");
        // The standard reference is third in a normal run and second in the diagnosis, whose list
        // has just two entries. In the 2022 example L = 2 gives false and L = 3 true.
        p.riferimentoStandard = data.isValid() && data >= kDm2015 && valutazione == 2
                                && p.suffisso == QLatin1String("_2021") && L == (o.diagnosi ? 2 : 3);
        if (o.diagnosi && valutazione == 2)
            p.descrizione = QStringLiteral("Diagnosi energetica - Edificio di riferimento");
        else if (valutazione == 2)
            p.descrizione = nzeb ? QStringLiteral("Edificio di riferimento (Standard)")
                                 : QStringLiteral("Edificio di riferimento (di Progetto)");
        else
            p.descrizione = nzeb ? QStringLiteral("Edificio energia quasi zero (NZEB)") : QStringLiteral("Edificio di riferimento");
        passaggi.push_back(p);
    }
    return passaggi;
}

void SvuotaErrori(Pratica &pratica)
{
    db::Table &errori = pratica.DBISAMTableERRORI;
    // The name is read before the table is dropped, because the new empty one must take the same
    // name. The filter goes too, or it could hide the errors of the new run.
    const QString nome = errori.tableName();
    errori.close();
    errori.setFiltered(false);
    errori.setFilter(QString());
    CancellaTabellaMemoria(nome);
    schema::CreaMemoriaErroriCalcolo(nome);
    errori.setDatabaseName(QStringLiteral("MEMORY"));
    errori.open();
}

// The passes of the project, each with its heat-loss elements and the site's climate again.
// False, with the message shown, when the input stops the run before the passes.
bool EseguiPassaggi(Pratica &pratica, FinestraProgetto &finestra, const OpzioniPassaggi &o)
{
    PostaTabelleAperte(pratica.Proprietario, true);
    AssociaGeneratoriZone(pratica, false);
    SvuotaErrori(pratica);
    db::Table &generatori = pratica.DBISAMTableGENERATORE;
    // Looks at the row on which the generator table stands. The stop comes before CALCOLIREALTIME
    // is touched, so there is nothing to restore.
    if (generatori.active() && !generatori.eof()
        && generatori.field(QStringLiteral("TIPOGENERATORE")).asString().toUpper() == QLatin1String("CALDAIA A GAS A CONDENSAZIONE")
        && generatori.field(QStringLiteral("COMBUSTIBILE")).asString().trimmed().isEmpty()) {
        MostraMessaggio(QStringLiteral("Per procedere con i calcoli e le verifiche è necessario inserire il tipo di "
                                       "combustibile utilizzato per la caldaia a condensazione"));
        return false;
    }
    // The diagnosis calculates on its own data table, but CALCOLIREALTIME is read and written in
    // DATI in both cases.
    db::Table &dati = o.diagnosi ? pratica.DBISAMTableDATI_DGN : pratica.DBISAMTableDATI;
    const std::vector<Passaggio> passaggi = PianificaPassaggi(dati, o);
    const int n = int(passaggi.size());
    db::Table &datiProgetto = pratica.DBISAMTableDATI;
    const bool tempoReale = datiProgetto.field(QStringLiteral("CALCOLIREALTIME")).asBool();
    const auto impostaTempoReale = [&datiProgetto](bool v) {
        if (!datiProgetto.editing())
            datiProgetto.edit();
        datiProgetto.field(QStringLiteral("CALCOLIREALTIME")).setBool(v);
        datiProgetto.post();
    };
    // A single pass leaves the flag as it is; with several it stays off until the loop ends, and
    // is set back after an exception too.
    const bool sospendi = n > 1 && tempoReale;
    if (sospendi)
        impostaTempoReale(false);
    try {
        // With n = 3 the order is L = 3, 2, 1. The engine learns from L == n which pass is the
        // first.
        for (int L = n; L >= 1; --L) {
            const Passaggio &p = passaggi[size_t(L - 1)];
            // With live calculation and a single pass the elements are not calculated again here.
            // With several passes they are calculated for each suffix, whatever the flag was.
            if (!(n == 1 && tempoReale)) {
                OpzioniElementiDisperdenti elementi;
                elementi.mostraProgresso = true;
                elementi.diagnosi = o.diagnosi;
                elementi.descrizione = p.descrizione;
                elementi.suffisso = p.suffisso;
                elementi.miglioramento = o.miglioramento && !o.diagnosi;
                CalcolaElementiDisperdenti(pratica, elementi);
            }
            EseguiCalcoloEnergetico(pratica, finestra, dati, pratica.DBISAMTableVERIFICHEMENSILI, generatori,
                                    pratica.DBISAMTableVERIFICHEMENSILIRFC, pratica.DBISAMTableTUBAZIONI,
                                    pratica.DBISAMTableVERIFICHEMENSILIILL, pratica.DBISAMTableVERIFICHEMENSILITRA,
                                    o.miglioramento && !o.diagnosi, p.suffisso, L == n, p.riferimentoStandard, o.diagnosi);
            if (dati.editing())
                dati.post();
            // Reference passes and the diagnosis leave the zones' needs as they are.
            if (!o.diagnosi && p.suffisso.isEmpty())
                AggiornaFabbisognoMqZone(pratica);
            CalcolaDatiClimaticiComune(pratica, QStringLiteral("SIGLA"));
        }
    } catch (...) {
        if (sospendi && datiProgetto.active())
            impostaTempoReale(true);
        throw;
    }
    if (sospendi)
        impostaTempoReale(true);
    return true;
}

// One zone in "E1 (3)" is enough for false; a building without heated zones counts as residential.
bool EdificioSoloResidenziale(Pratica &pratica)
{
    // A table of its own on the work folder, so that the filter and the scan do not move the
    // window's tree.
    db::Table zone(db::Database::openFolder(pratica.cArchivioPath), QStringLiteral("EDIFICIO"));
    zone.setFilter(QStringLiteral("TIPO=1"));
    zone.setFiltered(true);
    zone.open();
    for (zone.first(); !zone.eof(); zone.next()) {
        const QString c = zone.field(QStringLiteral("CATEGORIAZONA")).asString();
        if (c != QLatin1String("E1 (1)") && c != QLatin1String("E1 (2)"))
            return false;
    }
    return true;
}

// The data-aware controls of every table of the window, disabled for the run and enabled on
// every way out; the window refuses input meanwhile.
class FinestraBloccata {
public:
    explicit FinestraBloccata(TPraticaForm &f) : f_(f)
    {
        InCorso().insert(&f_);
        // The list is kept so that the destructor enables exactly the tables disabled here.
        tabelle_ = f_.pratica.TabelleProgetto();
        for (db::Table *t : tabelle_)
            t->disableControls();
        f_.setEnabled(false);
    }
    // The window leaves InCorso last, so whatever the re-enabled controls set off still finds the
    // run in progress and cannot start another.
    ~FinestraBloccata()
    {
        f_.setEnabled(true);
        for (db::Table *t : tabelle_)
            t->enableControls();
        InCorso().remove(&f_);
    }
    // A copy would enable the controls a second time and take the window out of InCorso too early.
    FinestraBloccata(const FinestraBloccata &) = delete;
    FinestraBloccata &operator=(const FinestraBloccata &) = delete;

private:
    TPraticaForm &f_;
    std::vector<db::Table *> tabelle_;
};

// What the recalculation check asks of the window.
class PraticaForm final : public PraticaDaStampare {
public:
    explicit PraticaForm(TPraticaForm &f) : f_(f) {}
    bool EsisteGeneratoreNonAssociato() override
    {
        db::Table generatori(db::Database::openFolder(f_.pratica.cArchivioPath), QStringLiteral("GENERATORE"));
        db::Table collegati(db::Database::openFolder(f_.pratica.cArchivioPath), QStringLiteral("GENERATORIPERZONA"));
        generatori.open();
        collegati.open();
        // The first generator without a row in GENERATORIPERZONA settles the answer; with no
        // generators it is false.
        for (generatori.first(); !generatori.eof(); generatori.next())
            if (!collegati.locate(QStringLiteral("IDGENERATORE"), generatori.field(QStringLiteral("IDUNICO")).asInteger()))
                return true;
        return false;
    }
    void AssociaGeneratoriZone() override { ::AssociaGeneratoriZone(f_.pratica, false); }
    bool MostraRisultatiCalcolo() const override
    {
        const QString p = f_.PaginaAttiva();
        return p == QLatin1String("TabSheetCALCOLI") || p == QLatin1String("TabSheetFABBISOGNICOMBUSTIBILE");
    }

private:
    TPraticaForm &f_;
};

} // namespace

bool CalcoloFinestraInCorso(const TPraticaForm &finestra) { return InCorso().contains(&finestra); }

bool EseguiComandoCalcolo(TPraticaForm &f, MittenteCalcolo mittente)
{
    if (CalcoloFinestraInCorso(f) || CalcoloInCorso(f.pratica))
        return false;
    Pratica &pratica = f.pratica;
    db::Table &albero = pratica.DBISAMTableEDIFICIO;
    const db::Bookmark posizione = albero.bookmark();
    OpzioniPassaggi o;
    o.diagnosi = mittente == MittenteCalcolo::DiagnosiPrincipale;
    o.soloReale = mittente == MittenteCalcolo::ActionDiagnosi;
    o.miglioramento = mittente == MittenteCalcolo::QuadroInterventi || mittente == MittenteCalcolo::StampaInterventi;
    // Narrower than o.miglioramento: StampaInterventi plans its passes as an improvement but hands
    // false to the checks.
    const bool miglioramento = mittente == MittenteCalcolo::QuadroInterventi;
    bool eseguito = false;
    {
        FinestraBloccata bloccata(f);
        // Declared after bloccata and so destroyed before it: FineCalcolo runs with the window
        // still locked, after an exception as well.
        struct Fine {
            TPraticaForm &f;
            ~Fine() { f.risultati->FineCalcolo(); }
        } fine{f};
        f.risultati->InizioCalcolo();
        FinestraCalcolo finestra(f);
        {
            ui::Hourglass clessidra;
            pratica.lProgressBarVisibile = true;
            SessioneProgressBar progresso(true);
            // Declared after progresso, so that it resets the shared bar while the progress
            // session still exists.
            struct Chiudi {
                Pratica &p;
                ~Chiudi()
                {
                    p.lProgressBarVisibile = false;
                    if (ProgressBarCondivisa())
                        ProgressBarCondivisa()->lNeverCloseForm = false;
                }
            } chiudi{pratica};
            eseguito = EseguiPassaggi(pratica, finestra, o);
            if (eseguito && !o.diagnosi) {
                db::Table &dati = pratica.DBISAMTableDATI;
                QString regione;
                const int regime = DeterminaRegimeLegislativo(dati, regione, dati.field(QStringLiteral("DATAAPPLICAZIONE")).asDate());
                // Only the navigation bar honours OMETTICONDENSAVIDEO; for the other senders this
                // is false.
                const bool omettiCondensa = mittente == MittenteCalcolo::BarraNavigazione
                                            && dati.field(QStringLiteral("OMETTICONDENSAVIDEO")).asBool();
                if (regime == 2015) {
                    EseguiVerificheLegge2015(pratica, f.risultati->Verifiche(), pratica.DBISAMTableVERIFICHEMENSILI,
                                             pratica.DBISAMTableVERIFICHEMENSILIRFC, pratica.DBISAMTableVERIFICHEMENSILIILL,
                                             pratica.DBISAMTableVERIFICHEMENSILITRA, omettiCondensa, miglioramento);
                } else {
                    // The checks of the earlier regimes are not in this version: an empty table, never
                    // the rows of another project or regime.
                    db::Table &verifiche = pratica.DBISAMTableVERIFICHELEGGE;
                    const QString nome = verifiche.tableName();
                    verifiche.close();
                    CancellaTabellaMemoria(nome);
                    schema::CreaMemoriaVerificheLegge(nome);
                    verifiche.setDatabaseName(QStringLiteral("MEMORY"));
                    verifiche.open();
                }
            }
        }
        if (eseguito) {
            const bool altri = !EdificioSoloResidenziale(pratica);
            albero.gotoBookmark(posizione);
            f.risultati->SceltaEdificio(o.diagnosi);
            f.VisualizzaColonneCalcoli(altri, altri, QString());
        }
    }
    // The controls are enabled again by now. The tree returns to its row also when EseguiPassaggi
    // stopped the run, and the scroll handler is called to bring the window in line with that row.
    albero.gotoBookmark(posizione);
    f.DBISAMTableEDIFICIOAfterScroll();
    return eseguito;
}

void PrimaDelCollegamento(TPraticaForm &f, int collegamento)
{
    // 5 transmittance checks, 6 efficiencies and needs, 7 energy balance.
    if (collegamento == 5) {
        if (!f.pratica.DBISAMTableDATI.field(QStringLiteral("CALCOLIREALTIME")).asBool()) {
            ui::Hourglass clessidra;
            CalcolaElementiDisperdenti(f.pratica);
        }
        return;
    }
    if (collegamento != 6 && collegamento != 7)
        return;
    PraticaForm p(f);
    if (RicalcoloNecessario(p))
        EseguiComandoCalcolo(f, MittenteCalcolo::BarraNavigazione);
    // The summary is made even when no recalculation was needed.
    if (collegamento == 7)
        f.risultati->RiepilogaBilancio();
}

// --- the project window's own entries ---

bool TPraticaForm::cxBtnVerificaClick(MittenteCalcolo mittente) { return EseguiComandoCalcolo(*this, mittente); }

bool TPraticaForm::cxBtnVerificaClick() { return EseguiComandoCalcolo(*this, MittenteCalcolo::Nessuno); }
