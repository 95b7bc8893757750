// The economics of the diagnosis's measures: each measure's investment figures over the
// technical life of the plants and its yearly rows, again for every measure when a parameter
// of the diagnosis changes or after a calculation.

#include "analysis/diagnosis/diagnosi_pratica.h"

#include "analysis/diagnosis/investimento_diagnosi.h"
#include "common/table_routines.h"

#include <functional>

namespace {

double Valore(db::Table &t, const char *campo) { return t.field(QLatin1String(campo)).asDouble(); }

// The measures' writes do not start the economics again; the flag comes back on every exit.
struct Scrittura {
    // The former value is kept rather than assumed false, so a nested guard, such as
    // CalcolaAnalisiEconomica inside PerOgniIntervento, leaves the flag up for the outer one.
    bool &flag, prima;
    explicit Scrittura(bool &f) : flag(f), prima(f) { flag = true; }
    ~Scrittura() { flag = prima; }
};

// The action on every measure from the first, without the measures' handlers; the current
// measure and the scroll handler come back on every exit.
void PerOgniIntervento(db::Table &m, bool &inEconomia, const std::function<void()> &azione)
{
    if (!m.active() || m.isEmpty())
        return;
    // Runs before the flag is raised, so it works with the flag as the caller left it.
    PostaSeInModifica(m);
    Scrittura scrittura(inEconomia);
    // Declared after the flag guard and therefore undone before it: the return to the current
    // measure still happens with the flag up.
    ScorrimentoSospeso sospeso(m);
    // The loop advances from wherever the action leaves the cursor, so an action must stay on the
    // record it was given.
    for (m.first(); !m.eof(); m.next())
        azione();
}

} // namespace

QString DiagnosiPratica::EtichettaTempoRitorno(bool conveniente)
{
    return conveniente ? QStringLiteral(" Tempo di ritorno dell'investimento:")
                       : QStringLiteral(" Tempo di ritorno dell'investimento: (INVESTIMENTO NON CONVENIENTE)");
}

// Works on the measure under the cursor: its costs and the diagnosis's rates go through
// CalcolaInvestimento, the results return to the same record and its yearly rows are replaced. The
// caller has to place the cursor first.
void DiagnosiPratica::CalcolaAnalisiEconomica()
{
    db::Table &m = DBISAMTableRACCOMANDAZIONI_DGN;
    db::Table &d = DBISAMTableDATI_DGN;
    if (!m.active() || m.isEmpty() || !d.active() || d.isEmpty())
        return;
    Scrittura scrittura(inEconomia_);
    DatiInvestimento dati;
    dati.costoIntervento = Valore(m, "COSTOINTERVENTO");
    dati.costoPrima = SommaCostoDiagnosi();
    dati.costoDopo = Valore(m, "COSTOCOMBUSTIBILE");
    // Without a cost the savings stay 0, and CalcolaInvestimento answers with zeros for each year,
    // which overwrite the earlier figures.
    if (dati.costoIntervento > 0) {
        dati.risparmioEnergia = Valore(m, "RISPARMIORISCALDAMENTO");
        dati.risparmioManutenzione = Valore(m, "RISPARMIOMANUTENZIONE");
        dati.risparmioGestione = Valore(m, "RISPARMIOGESTIONE");
        dati.detrazioni = Valore(m, "DETRAZIONI");
    }
    dati.anni = d.field(QStringLiteral("VITAIMPIANTI")).asInteger();
    dati.tassoSconto = Valore(d, "TASSOSCONTO");
    dati.tassoInflazione = Valore(d, "TASSOINFLAZIONE");
    dati.aumentoEnergia = Valore(d, "AUMENTOENERGIA");
    const EsitoInvestimento e = CalcolaInvestimento(dati);

    // A record already being edited or inserted is left in that state, so its pending values are
    // posted together with the results.
    if (m.state() == db::State::Browse)
        m.edit();
    m.field(QStringLiteral("VAN")).setDouble(e.van);
    m.field(QStringLiteral("TIR")).setDouble(e.tir.percentuale);
    m.field(QStringLiteral("IP")).setDouble(e.ip);
    m.field(QStringLiteral("TEMPORITORNO")).setDouble(e.tempoRitorno());
    m.post();

    const qint64 id = m.field(QStringLiteral("IDUNICO")).asInteger();
    db::Table &a = DBISAMTableANALISIECONOMICA;
    if (!a.active())
        a.open();
    a.disableControls();
    // Removing a row brings the following one under the cursor, so next() is called just for the
    // rows that stay; calling it after a removal would skip one.
    for (a.first(); !a.eof();) {
        if (a.field(QStringLiteral("IDINTERVENTO")).asInteger() == id)
            a.remove();
        else
            a.next();
    }
    // Year 0 is included: a life of 10 years gives 11 rows.
    for (const RigaInvestimento &r : e.righe) {
        a.append();
        a.field(QStringLiteral("IDINTERVENTO")).setInteger(id);
        a.field(QStringLiteral("ANNO")).setInteger(r.anno);
        a.field(QStringLiteral("COSTOPREINTERVENTO")).setDouble(r.costoPrima);
        a.field(QStringLiteral("COSTOPOSTINTERVENTO")).setDouble(r.costoDopo);
        a.field(QStringLiteral("FLUSSOCASSA")).setDouble(r.flussoCassa);
        a.field(QStringLiteral("FLUSSOCASSACUMULATO")).setDouble(r.flussoCumulato);
        a.field(QStringLiteral("RISPARMIOMANUTENZIONE")).setDouble(r.manutenzione);
        a.field(QStringLiteral("RISPARMIOGESTIONE")).setDouble(r.gestione);
        a.field(QStringLiteral("DETRAZIONIFISCALI")).setDouble(r.detrazioni);
        a.post();
    }
    a.enableControls();
}

void DiagnosiPratica::RicalcolaInterventi()
{
    PerOgniIntervento(DBISAMTableRACCOMANDAZIONI_DGN, inEconomia_, [this] { CalcolaAnalisiEconomica(); });
}

void DiagnosiPratica::AggiornaRisparmiInterventi()
{
    db::Table &m = DBISAMTableRACCOMANDAZIONI_DGN;
    if (!m.active() || m.isEmpty())
        return;
    // Taken once before the loop, so each measure is compared with the same starting cost.
    const double prima = SommaCostoDiagnosi();
    PerOgniIntervento(m, inEconomia_, [&m, prima] {
        m.edit();
        // With 3000 before and 2200 after the saving is 800; a measure that costs more to run gets
        // a negative one.
        m.field(QStringLiteral("RISPARMIORISCALDAMENTO")).setDouble(prima - Valore(m, "COSTOCOMBUSTIBILE"));
        m.post();
    });
    // A second pass, because the economics read RISPARMIORISCALDAMENTO back from the posted
    // record.
    RicalcolaInterventi();
}
