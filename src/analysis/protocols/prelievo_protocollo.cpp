/*
 * Carries values from the last calculation's results and the project's data into a scoring record,
 * under one fill rule. The constructor opens the result tables, ScegliEPi settles which EPi row
 * counts, and Inizia starts the edit and reads the reference unit. The Preleva and Metti methods
 * then fill fields, Ricalcola derives the indicators from them, and Registra posts. If the draw
 * ends before that, the destructor cancels the edit.
 */
#include "analysis/protocols/prelievo_protocollo.h"

#include "analysis/protocols/protocollo.h"
#include "calc/routines/envelope/trasmittanze_medie.h"
#include "calc/verification/limiti_trasmittanza.h"
#include "calc/verification/verifica_trasmittanze_limite.h"
#include "certificates/documents/record_certificato.h"
#include "common/messages.h"
#include "platform/db/database.h"
#include "project/document/pratica.h"
#include "project/schema/memoria.h"
#include "project/items/zone.h"

namespace {

const QString kEPiReale = QStringLiteral("EPi,real");
constexpr int kPrimariaRiscaldamentoNonRinnovabile = 21;  // Ep,H,nren of the heating results

} // namespace

RiferimentoProtocollo LeggiRiferimentoProtocollo(Pratica &pratica)
{
    RiferimentoProtocollo r;
    const QString categoria = LeggiCategoriaZona(pratica.cArchivioPath, -1);
    r.residenziale = categoria == QLatin1String("E1 (1)") || categoria == QLatin1String("E1 (2)")
                     || categoria == QLatin1String("E1 (3)");
    r.superficie = LeggiSuperficieNetta(pratica.cArchivioPath, -1);
    db::Table &dati = pratica.DBISAMTableDATI;
    // With DATI closed or empty the volume is 0, so a non-residential building has no divisor and
    // its per-unit fields are left alone.
    r.volume = dati.active() && !dati.isEmpty() ? dati.field(QStringLiteral("VOLUMELORDO")).asDouble() : 0;
    return r;
}

double EnergiaRinnovabileACS(Pratica &pratica)
{
    db::Table edificio(db::Database::openFolder(pratica.cArchivioPath), QStringLiteral("EDIFICIO"));
    edificio.open();
    edificio.first();
    // A missing EDIFICIO row reads as 0, the same as a building with no renewable heat.
    return edificio.eof() ? 0 : edificio.field(QStringLiteral("FABBENERGIALOCALEACQUA")).asDouble();
}

namespace {

// The result table of the project when the last calculation made it; left closed otherwise.
void ApriRisultati(db::Table &t, const char *prefisso, const QString &componente)
{
    const QString nome = schema::NomeTabellaRisultati(QLatin1String(prefisso), componente);
    if (!db::Database::memory()->tableExists(nome))
        return;
    t.setDatabase(db::Database::memory());
    t.setTableName(nome);
    t.open();
}

} // namespace

// Any of the three tables may stay closed here; Verifica and TotaleMensileProgetto test active()
// and answer none instead of failing.
PrelievoProtocollo::PrelievoProtocollo(Pratica &p, db::Table &r, bool s) : pratica(p), record(r), sovrascrivi(s)
{
    ApriRisultati(verifiche_, schema::prefisso::VERIFICALEGGE, p.NomeComponente());
    ApriRisultati(mensili_, schema::prefisso::VERIFICA, p.NomeComponente());
    ApriRisultati(mensiliRaffrescamento_, schema::prefisso::VERIFICARFC, p.NomeComponente());
}

PrelievoProtocollo::~PrelievoProtocollo()
{
    // Cancels only an edit that Inizia opened. If the caller already had the record in edit,
    // inModifica_ stays false and the caller keeps control of it.
    if (inModifica_ && record.editing()) {
        try {
            record.cancel();
        } catch (...) {  // the failure that ended the draw is the one to report
        }
    }
}

void PrelievoProtocollo::ScegliEPi()
{
    epiReale_ = true;
    if (record.field(QStringLiteral("EPI")).asInteger() == 0 || sovrascrivi)
        epiReale_ = Verifica(kEPiReale).has_value()
                    && ChiediConfermaSiNo(QStringLiteral("Nelle verifiche di legge EPi è stato posto uguale ad EPi Limite.\r\n"
                                                         "Utilizzare nella stampa dell'attestato il valore reale di EPi così "
                                                         "come calcolato?"),
                                          QStringLiteral("YES"));
}

void PrelievoProtocollo::Inizia()
{
    if (!record.editing()) {
        record.edit();
        inModifica_ = true;
    }
    // Until this is read both quantities are 0 and so is Divisore(), so a MettiPerUnita called
    // before Inizia would write nothing.
    riferimento_ = LeggiRiferimentoProtocollo(pratica);
}

std::optional<RigaVerificaLegge> PrelievoProtocollo::Verifica(const QString &tipo)
{
    if (!verifiche_.active() || !verifiche_.locate(QStringLiteral("TIPOCALCOLO"), tipo))
        return std::nullopt;
    // The two numbers are copied out, so a later Verifica that moves the table's cursor does not
    // change a row already returned.
    return RigaVerificaLegge{verifiche_.field(QStringLiteral("CALCOLATO")).asDouble(),
                             verifiche_.field(QStringLiteral("LIMITE")).asDouble()};
}

std::optional<RigaVerificaLegge> PrelievoProtocollo::Verifica(std::initializer_list<const char *> tipi)
{
    // The order of the list is the priority: the first name found wins, even when later ones exist
    // too.
    for (const char *tipo : tipi)
        if (auto riga = Verifica(QLatin1String(tipo)))
            return riga;
    return std::nullopt;
}

std::optional<double> PrelievoProtocollo::TotaleMensileProgetto(int ordine, bool raffrescamento)
{
    db::Table &t = raffrescamento ? mensiliRaffrescamento_ : mensili_;
    if (!t.active() || !t.locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE"), {-1, ordine}))
        return std::nullopt;
    const double totale = t.field(QStringLiteral("TOTALE")).asDouble();
    // One kWh is 3.6 MJ, so 3600 MJ become 1000 kWh. A unit other than "MJ" is returned
    // unconverted.
    return t.field(QStringLiteral("UNITAMISURA")).asString() == QLatin1String("MJ") ? totale / 3.6 : totale;
}

// The leading :: reaches the free function; the member of the same name would otherwise hide it.
bool PrelievoProtocollo::DaRiempire(const char *campo) { return ::DaRiempire(record.field(QLatin1String(campo)), sovrascrivi); }

void PrelievoProtocollo::Metti(const char *campo, const QVariant &valore)
{
    if (DaRiempire(campo))
        record.field(QLatin1String(campo)).setValue(valore);
}

void PrelievoProtocollo::Svuota(const char *campo)
{
    if (DaRiempire(campo))
        record.field(QLatin1String(campo)).clear();
}

void PrelievoProtocollo::MettiPerUnita(const char *campo, double totale)
{
    // For a residential building of 150 m², a total of 9000 kWh is written as 60.
    if (const double d = riferimento_.Divisore(); d > 0)
        Metti(campo, totale / d);
}

double PrelievoProtocollo::Numero(const char *campo) { return record.field(QLatin1String(campo)).asDouble(); }

db::Field PrelievoProtocollo::Dati(const char *campo) { return pratica.DBISAMTableDATI.field(QLatin1String(campo)); }

void PrelievoProtocollo::PrelevaEPi()
{
    if (!DaRiempire("EPI"))
        return;
    // EPI alone decides: both fields are then set directly, bypassing Metti, so that a limit
    // already in the record cannot stay paired with an EPI from another row.
    if (const auto riga = Verifica(epiReale_ ? kEPiReale : QStringLiteral("EPi"))) {
        record.field(QStringLiteral("EPI")).setDouble(riga->calcolato);
        record.field(QStringLiteral("EPILIM")).setDouble(riga->limite);
        return;
    }
    const auto primaria = TotaleMensileProgetto(kPrimariaRiscaldamentoNonRinnovabile);
    if (!primaria || riferimento_.Divisore() <= 0)
        return;
    record.field(QStringLiteral("EPI")).setDouble(*primaria / riferimento_.Divisore());
    // Clears any earlier limit, which would otherwise be compared with an index it does not belong
    // to.
    record.field(QStringLiteral("EPILIM")).clear();
}

void PrelievoProtocollo::PrelevaTrasmittanzeMedie()
{
    // Skips the envelope calculation when neither field would take its result.
    if (!DaRiempire("UMEDIA") && !DaRiempire("UMEDIALIM"))
        return;
    const LimitiTrasmittanza limiti = LeggiLimitiTrasmittanza(pratica.DBISAMTableDATI);
    bool senzaLimite = false;
    double uMedia = 0, uLimite = 0;
    // The callback supplies the limit for each type requested and notes in senzaLimite whether one
    // was 0 or less, so the flag means something only after this call returns. A type that is
    // neither windows nor roofs gets the floor limit.
    CalcolaTrasmittanzeMedieITACA(pratica, uMedia, uLimite, [&](int tipo) {
        const double l = tipo == LimiteInfissi ? limiti.infissi : tipo == LimiteCoperture ? limiti.coperture : limiti.pavimenti;
        senzaLimite = senzaLimite || l <= 0;
        return l;
    });
    // The actual mean does not depend on the limits, so it is offered even when one of them is
    // missing.
    Metti("UMEDIA", uMedia);
    // a mean over limits the regime does not give would be no legal reference
    if (!senzaLimite)
        Metti("UMEDIALIM", uLimite);
}

void PrelievoProtocollo::Ricalcola(const Protocollo &protocollo, const char *criterio)
{
    // Works on the record as it stands, so the criterion's inputs must be written before this
    // call.
    RicalcolaCriterio(record, protocollo.Criterio(QLatin1String(criterio)));
}

void PrelievoProtocollo::Registra()
{
    record.post();
    // Reached only if the post succeeds; when it throws, the flag stays set and the destructor can
    // still cancel.
    inModifica_ = false;
}
