/*
 * Compares the open project with a reference project, the state before the works, and keeps the
 * outcome in the first row of RACCOMANDAZIONI. The reference's stored results give the "before"
 * fields, the open project's the "after" fields, and their differences the savings. The fuel cost
 * comparison goes further: it unpacks the reference again, upgrades and calculates it, and derives
 * the payback time from the two costs. Methods that write open the edit with Modifica and close it
 * with Posta, so one that calls another posts first and lets the other open its own edit.
 */
#include "analysis/reports/raffronto_riferimento.h"

#include "analysis/common/calcolo_analisi.h"
#include "calc/routines/results/risultati_mensili.h"
#include "calc/verification/finestra_bilancio.h"
#include "calc/verification/riepilogo_prestazione.h"
#include "common/field_display.h"
#include "common/messages.h"
#include "common/number_text.h"
#include "common/numbers.h"
#include "platform/db/database.h"
#include "project/document/documento.h"
#include "project/document/pratica.h"
#include "project/document/versioni.h"
#include "project/items/zone.h"
#include "upgrades/chain/aggiorna_pratica.h"
#include "upgrades/chain/versioni_schema.h"

#include <QFileInfo>

#include <array>

namespace {

// The five services: the project's stored result (whole building in DATI, a zone in EDIFICIO),
// the record's before and after fields and saving.
struct ServizioRaffronto {
    // Field names in this order: two to read from, by building or by zone, and three to write on
    // the record.
    const char *edificio, *zona, *prec, *ragg, *risparmio;
};
// Heating and hot water have different names in DATI and EDIFICIO; the other three services have
// the same name in both.
constexpr std::array<ServizioRaffronto, 5> kServiziRaffronto = {{
    {"Q_COMPLESSIVO", "EPHNREN", "QPREC", "QRAGG", "RISPARMIORISCALDAMENTO"},
    {"QW_COMPLESSIVO", "EPWNREN", "QWPREC", "QWRAGG", "RISPARMIOACS"},
    {"EPCNREN", "EPCNREN", "EPCPREC", "EPCRAGG", "RISPARMIORAFFRESCAMENTO"},
    {"EPLNREN", "EPLNREN", "EPLPREC", "EPLRAGG", "RISPARMIOILLUMINAZIONE"},
    {"EPVNREN", "EPVNREN", "EPVPREC", "EPVRAGG", "RISPARMIOVENTILAZIONE"},
}};

const QString kNonAggiornata = QStringLiteral("Pratica di riferimento non aggiornata alla versione %1. E' necessario "
                                              "prima: Aprire la pratica, Lanciare il calcolo, Salvare.");

QString MessaggioVersione() { return kNonAggiornata.arg(QLatin1String(VersioneCorrente)); }

// The reference document unpacked into a work folder of its own, as a project of its own (its
// in-memory results are its own); released, and the folder deleted, however the scope ends.
class PraticaDiRiferimento {
public:
    // The suffix keeps the component name apart from the open project's, as both projects are
    // alive together.
    explicit PraticaDiRiferimento(Pratica &aperta) : pratica(aperta.NomeComponente() + QStringLiteral("_RIF")) {}
    ~PraticaDiRiferimento() { pratica.Rilascia(); }
    // A copy would release the same project twice.
    PraticaDiRiferimento(const PraticaDiRiferimento &) = delete;
    PraticaDiRiferimento &operator=(const PraticaDiRiferimento &) = delete;

    // False, after saying why, when the document cannot be unpacked.
    bool Apri(const QString &file)
    {
        QString cartella;
        if (const EsitoPratica esito = ApriDocumentoEsistente(file, cartella); !esito) {
            MostraMessaggio(esito.messaggio);
            return false;
        }
        // Set before the check, so the project already knows its folder if the check fails.
        pratica.cArchivioPath = cartella;
        return ContienePratica(cartella);
    }
    Pratica pratica;
};

// The sum over the energy carriers of the summary's costs, each service weighted by its share.
double CostoCombustibili(Pratica &p, qint64 zona)
{
    // heating, hot water, cooling, lighting, ventilation
    std::array<double, 5> quote = {1, 1, 1, 1, 1};
    if (zona != -1) {
        // cursors of their own: unfiltered, and the window's grids stay where they are
        db::Table h(db::Database::memory(), p.DBISAMTableVERIFICHEMENSILI.tableName());
        db::Table c(db::Database::memory(), p.DBISAMTableVERIFICHEMENSILIRFC.tableName());
        db::Table l(db::Database::memory(), p.DBISAMTableVERIFICHEMENSILIILL.tableName());
        for (db::Table *t : {&h, &c, &l})
            t->open();
        // The shares follow the order of quote: the first two and the last come from the heating
        // table, the third from cooling, the fourth from lighting. For the whole building this is
        // skipped and each share stays 1.
        quote = {CalcolaQuotaRisultatoEdificio(h, 27, zona), CalcolaQuotaRisultatoEdificio(h, 28, zona),
                 CalcolaQuotaRisultatoEdificio(c, 31, zona), CalcolaQuotaRisultatoEdificio(l, 4, zona),
                 CalcolaQuotaRisultatoEdificio(h, 151, zona)};
    }
    db::Table combustibili(db::Database::memory(), p.DBISAMTableRIEPILOGOCOMBUSTIBILI.tableName());
    combustibili.open();
    double totale = 0;
    for (combustibili.first(); !combustibili.eof(); combustibili.next()) {
        const auto costo = [&](const char *campo) { return combustibili.field(QLatin1String(campo)).asDouble(); };
        // With a heating cost of 1000 and a hot water cost of 300, and zone shares of 0.4 and 0.5,
        // a carrier adds 400 + 150 = 550; for the whole building it adds 1300.
        totale += costo("RSCCOSTO") * quote[0] + costo("ACSCOSTO") * quote[1] + costo("RFCCOSTO") * quote[2]
                  + costo("ILLCOSTO") * quote[3] + costo("VENCOSTO") * quote[4];
    }
    return totale;
}

// The whole building's summary of a calculated project, and its cost.
double CostoRiepilogo(Pratica &p, qint64 zona)
{
    FinestraBilancioSenzaVideo senzaVideo;
    // The summary is made for the whole building (-1) even when a zone is asked for: the zone
    // comes in afterwards, through its shares of the costs. It must run first, as it precedes the
    // reading of the carriers' table.
    RiepilogaIndiciPrestazioneEnergetica(p, senzaVideo, -1);
    return CostoCombustibili(p, zona);
}

QString Euro(double valore) { return QStringLiteral("€ ") + FormattaNumero(valore, 2); }

} // namespace

QString TestoTempoRitorno(double anni)
{
    // Rounded before the choice of the word, so that number and noun agree: 1.3 gives "1 anno",
    // 2.6 gives "3 anni" and 0.2 gives "0 anni".
    const double n = ArrotondaDecimali(0, anni);
    return FormattaNumero(n, 0) + (n == 1 ? QStringLiteral(" anno") : QStringLiteral(" anni"));
}

RaffrontoRiferimento::RaffrontoRiferimento(Pratica &pratica, qint64 zona) : fPraticaForm(pratica), nIDUnicoZona(zona) {}

// An edit still open is the window's to post (Posta, when it closes): nothing is written here.
RaffrontoRiferimento::~RaffrontoRiferimento() = default;

void RaffrontoRiferimento::Modifica()
{
    // Does nothing when an edit is already open, so a method can call it without knowing whether
    // the window has begun one.
    db::Table &t = DBISAMTableRACCOMANDAZIONI;
    if (!t.editing())
        t.edit();
}

void RaffrontoRiferimento::Posta()
{
    if (DBISAMTableRACCOMANDAZIONI.editing())
        DBISAMTableRACCOMANDAZIONI.post();
}

void RaffrontoRiferimento::Apri()
{
    db::Table &t = DBISAMTableRACCOMANDAZIONI;
    t.setDatabase(db::Database::openFolder(fPraticaForm.cArchivioPath));
    t.setTableName(QStringLiteral("RACCOMANDAZIONI"));
    t.open();
    ImpostaTestoNumeroCampi(t);
    t.first();
    if (t.isEmpty()) {
        // the root row that every project's table starts with
        t.append();
        t.field(QStringLiteral("PADRE")).setInteger(0);
        t.field(QStringLiteral("DESCRIZIONEBREVE")).setString(QStringLiteral("Impianto"));
        t.field(QStringLiteral("ICONA")).setInteger(10);
        t.field(QStringLiteral("ORDINE")).setInteger(1);
        t.post();
        t.first();
    }
    // Done at each opening, since the project may have been recalculated since the last one.
    AggiornaValoriRaggiungibili();
    const QString file = Campo("FILENAME").asString();
    if (!file.isEmpty() && !QFileInfo::exists(file)) {
        MostraMessaggio(QStringLiteral("Attenzione Pratica di riferimento non individuata, sarà necessario selezionarla "
                                       "attraverso l'apposito pulsante"));
        // Both fields are emptied together: RiferimentoPresente looks at the name, the cost
        // comparison at the file. The "before" values already taken stay on the record.
        Modifica();
        Campo("PRATICARIFERIMENTO").setString(QString());
        Campo("FILENAME").setString(QString());
        Posta();
    }
}

bool RaffrontoRiferimento::RiferimentoPresente()
{
    return DBISAMTableRACCOMANDAZIONI.active() && !Campo("PRATICARIFERIMENTO").asString().isEmpty();
}

bool RaffrontoRiferimento::PrelevaRiferimento(const QString &file, const QString &nome)
{
    PraticaDiRiferimento riferimento(fPraticaForm);
    if (!riferimento.Apri(file))
        return false;
    const QString cartella = riferimento.pratica.cArchivioPath;
    // Checked before any result is read: the fields wanted below are those of the current version.
    // Nothing has been written yet, so the record keeps its earlier reference.
    if (VersionePrecedente(LeggiVersionePratica(cartella), QLatin1String(VersioneCorrente))) {
        MostraMessaggio(MessaggioVersione());
        return false;
    }
    // Declared after riferimento, so the tables and this handle are destroyed before the project
    // is released and its work folder deleted.
    const std::shared_ptr<db::Database> database = db::Database::openFolder(cartella);
    db::Table dati(database, QStringLiteral("DATI"));
    db::Table edificio(database, QStringLiteral("EDIFICIO"));
    dati.open();
    dati.first();
    edificio.open();
    // The area is the open project's, not the reference's, so that EPGLPREC and EPGLRAGG are
    // divided by the same number and can be compared.
    const double area = LeggiSuperficieNetta(fPraticaForm.cArchivioPath, nIDUnicoZona);

    Modifica();
    Campo("PRATICARIFERIMENTO").setString(nome);
    Campo("FILENAME").setString(file);
    const auto copia = [&](db::Table &origine, bool zona) {
        double somma = 0;
        for (const ServizioRaffronto &s : kServiziRaffronto) {
            const double v = origine.field(QLatin1String(zona ? s.zona : s.edificio)).asDouble();
            Campo(s.prec).setDouble(v);
            somma += v;
        }
        // Five services adding up to 12000 over an area of 100 give 120; with no area the field is
        // 0 and the division is avoided.
        Campo("EPGLPREC").setDouble(area > 0 ? somma / area : 0);
    };
    if (nIDUnicoZona == -1) {
        copia(dati, false);
    } else if (edificio.locate(QStringLiteral("IDUNICO"), nIDUnicoZona)) {
        // A zone is matched by its IDUNICO in the reference's EDIFICIO. A heating result above 0
        // is taken as the sign that the reference was calculated.
        if (edificio.field(QStringLiteral("EPHNREN")).asDouble() > 0)
            copia(edificio, true);
        else
            MostraMessaggio(QStringLiteral("Nella pratica di riferimento non è stato effettuato il calcolo. E' necessario "
                                           "prima: Aprire la pratica, Lanciare il calcolo, Salvare."));
    }
    // Posted first, because CalcolaRisparmi opens and posts an edit of its own over the fields
    // just written.
    Posta();
    CalcolaRisparmi();
    return true;
}

void RaffrontoRiferimento::AggiornaValoriRaggiungibili()
{
    const double area = LeggiSuperficieNetta(fPraticaForm.cArchivioPath, nIDUnicoZona);
    const std::shared_ptr<db::Database> database = db::Database::openFolder(fPraticaForm.cArchivioPath);
    db::Table dati(database, QStringLiteral("DATI"));
    db::Table edificio(database, QStringLiteral("EDIFICIO"));
    dati.open();
    dati.first();
    edificio.open();
    Modifica();
    const bool zona = nIDUnicoZona != -1;
    db::Table *origine = &dati;
    // A zone not found leaves no source: the "after" fields then keep their values, and the
    // savings are still worked out from them.
    if (zona)
        origine = edificio.locate(QStringLiteral("IDUNICO"), nIDUnicoZona) ? &edificio : nullptr;
    if (origine) {
        double somma = 0;
        for (const ServizioRaffronto &s : kServiziRaffronto) {
            const double v = origine->field(QLatin1String(zona ? s.zona : s.edificio)).asDouble();
            Campo(s.ragg).setDouble(v);
            somma += v;
        }
        Campo("EPGLRAGG").setDouble(area > 0 ? somma / area : 0);
    }
    Posta();
    CalcolaRisparmi();
}

void RaffrontoRiferimento::CalcolaRisparmi()
{
    Modifica();
    double totale = 0;
    for (const ServizioRaffronto &s : kServiziRaffronto) {
        const double prec = Valore(s.prec);
        // Without a "before" value there is nothing to compare, so the saving is 0: 100 before and
        // 60 after give 40, but 0 before and 60 after give 0 and not -60. A service that got
        // worse, 50 against 60, counts as -10 in the total.
        Campo(s.risparmio).setDouble(prec > 0 ? prec - Valore(s.ragg) : 0);
        totale += Valore(s.risparmio);
    }
    Campo("RISPARMIOTOTALE").setDouble(totale);
    Posta();
}

bool RaffrontoRiferimento::ConfrontaCostiCombustibile()
{
    // The open project: its results as its calculation command left them (the print's entry
    // recalculates when needed); calculated here only when it has none.
    if (!fPraticaForm.DBISAMTableVERIFICHEMENSILI.active()) {
        if (const QString errore = CalcolaPraticaSenzaVideo(fPraticaForm); !errore.isEmpty()) {
            MostraMessaggio(errore);
            return false;
        }
    }
    // Both costs are worked out before the record is edited, so an early return on the reference
    // leaves the stored comparison as it was.
    const double adesso = CostoRiepilogo(fPraticaForm, nIDUnicoZona);
    double riferimento = 0;
    {
        PraticaDiRiferimento r(fPraticaForm);
        if (!r.Apri(Campo("FILENAME").asString()))
            return false;
        Pratica &p = r.pratica;
        // The upgrade works on the unpacked copy and comes before its tables are opened, so they
        // are opened in the current structure. Unlike PrelevaRiferimento, an older reference is
        // accepted here if it can be upgraded.
        if (!AggiornaTutto(p)) {
            MostraMessaggio(MessaggioVersione());
            return false;
        }
        p.ApriTabelleArchivio();
        p.ApriTutto();
        // the real building alone, as the improvement measures calculate it
        OpzioniCalcoloPratica opzioni;
        opzioni.miglioramento = true;
        if (const QString errore = CalcolaPraticaSenzaVideo(p, opzioni); !errore.isEmpty()) {
            MostraMessaggio(QStringLiteral("Pratica di riferimento: ") + errore);
            return false;
        }
        // Kept outside the block, whose end releases the reference project and deletes its folder
        // before the results are written.
        riferimento = CostoRiepilogo(p, nIDUnicoZona);
    }
    Modifica();
    const double risparmio = riferimento - adesso;
    cRisparmioEconomico = Euro(riferimento > 0 ? risparmio : 0);
    Campo("COSTOCOMBUSTIBILE").setDouble(risparmio);
    const double costo = Valore("COSTOINTERVENTO"), economico = Valore("COSTOCOMBUSTIBILE");
    // All three must be positive: without an energy saving, a cost of the works and a yearly gain,
    // a payback time has no meaning, and the division by economico needs it above 0.
    if (Valore("RISPARMIOTOTALE") > 0 && costo > 0 && economico > 0) {
        const qint64 anni = Campo("ANNIDETRAZIONI").asInteger();
        // The deductions are spread evenly over their years and added to the yearly saving. Works
        // of 10000 with a saving of 500 and deductions of 5000 over 10 years give 10000 / (500 +
        // 500) = 10; without deduction years, 10000 / 500 = 20.
        Campo("TEMPORITORNO").setDouble(anni >= 1 ? costo / (economico + Valore("DETRAZIONI") / double(anni))
                                                  : costo / economico);
        cTempoRitorno = TestoTempoRitorno(Valore("TEMPORITORNO"));
    } else {
        // The stored time and its text are reset together, so a result of an earlier comparison
        // does not remain.
        Campo("TEMPORITORNO").setDouble(0);
        cTempoRitorno.clear();
    }
    Posta();
    return true;
}

QString RaffrontoRiferimento::FormulaTempoRitorno()
{
    // Spells out the division made in ConfrontaCostiCombustibile from the stored fields, with the
    // same test on the deduction years; a change to one has to be made in the other. The result is
    // the rounded one, so it may differ slightly from what the shown amounts give.
    const QString anni = FormattaNumero(ArrotondaDecimali(0, Valore("TEMPORITORNO")), 0);
    const qint64 periodo = Campo("ANNIDETRAZIONI").asInteger();
    if (periodo >= 1)
        return Euro(Valore("COSTOINTERVENTO")) + QStringLiteral(" / (") + Euro(Valore("COSTOCOMBUSTIBILE"))
               + QStringLiteral(" + ") + Euro(Valore("DETRAZIONI") / double(periodo)) + QStringLiteral(") = ") + anni;
    return Euro(Valore("COSTOINTERVENTO")) + QStringLiteral(" / ") + Euro(Valore("COSTOCOMBUSTIBILE"))
           + QStringLiteral(" = ") + anni;
}

QString RaffrontoRiferimento::NomeRiferimento() { return Campo("PRATICARIFERIMENTO").asString(); }

QString RaffrontoRiferimento::NomeDocumento() const
{
    const QString nome = QFileInfo(fPraticaForm.cNomeFileQuovara).fileName();
    // Drops the last four characters, a dot and a three-letter extension.
    return nome.left(nome.size() - 4);
}
