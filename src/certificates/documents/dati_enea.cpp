/*
 * Fills one ENEA record from the project's data, the tables of its work folder and the results of
 * its last calculation. A RaccoltaEnea object lives for a single call: Esegui opens the edit, runs
 * the groups in a fixed order and posts once at the end. Edificio must come before Indici, which
 * needs the net area it reads. Where a write whose name ends in "Sempre" has to spare values
 * already in the record, the code first asks libero, vuoto or sovrascrivi.
 */
#include "certificates/documents/dati_enea.h"

#include "calc/routines/generation/sottostazione_teleriscaldamento.h"
#include "calc/verification/finestra_verifiche.h"
#include "calc/verification/righe_verifica_legge.h"
#include "calc/verification/verifiche_legge_2015.h"
#include "calc/verification/verifiche_legge_59.h"
#include "certificates/documents/riempimento_record.h"
#include "common/table_routines.h"
#include "platform/db/database.h"
#include "platform/db/restore_on_exit.h"
#include "platform/db/table.h"
#include "project/archives/comuni.h"
#include "project/document/pratica.h"
#include "project/schema/memoria.h"
#include "project/items/zone.h"

#include <map>
#include <memory>
#include <optional>

namespace {

// Compared literally with the UNITA text of the legal checks to choose between area and volume, so
// the two spellings must stay identical.
const QString kUnitaSuperficieEnea = QStringLiteral("kWh/m²");

QString TestoDi(db::Table &t, const char *campo) { return t.field(QLatin1String(campo)).asString(); }
double NumeroDi(db::Table &t, const char *campo) { return t.field(QLatin1String(campo)).asDouble(); }
qint64 InteroDi(db::Table &t, const char *campo) { return t.field(QLatin1String(campo)).asInteger(); }

// Both members point to string literals, so nothing has to be freed; the texts hold accented
// letters and are converted with fromUtf8 where they are written.
struct DestinazioneEnea {
    const char *generale;
    const char *particolare;
};

// The general and the particular use of the zone category.
DestinazioneEnea DestinazioneDaCategoria(const QString &categoria)
{
    // Built once, at the first call. The keys must match the category text exactly: "E1 (2)" is
    // found, while an unknown or empty category falls through to "Non residenziale" with an empty
    // particular use.
    static const std::map<QString, DestinazioneEnea> kDestinazioni = [] {
        std::map<QString, DestinazioneEnea> m;
        const char *residenza = "Edifici adibiti a residenza e assimilabili (continuativo o saltuario, alberghi e similari)";
        for (const char *c : {"E1 (1)", "E1 (2)", "E1 (3)", "E1 (A)"})
            m[QLatin1String(c)] = {"Residenziale", residenza};
        m[QStringLiteral("E2")] = {"Non residenziale", "Edifici adibiti a uffici e assimilabili"};
        m[QStringLiteral("E3")] = {"Non residenziale", "Edifici adibiti a ospedali, cliniche o case di cura e assimilabili"};
        for (const char *c : {"E4 (1)", "E4 (2)", "E4 (3)"})
            m[QLatin1String(c)] = {"Non residenziale",
                                   "Edifici adibiti ad attività ricreative, associative o di culto e assimilabili (cinema, "
                                   "sale riunioni, musei, chiese e similari)"};
        m[QStringLiteral("E5")] = {"Non residenziale", "Edifici adibiti ad attività commerciali e assimilabili"};
        for (const char *c : {"E6 (1)", "E6 (2)", "E6 (3)"})
            m[QLatin1String(c)] = {"Non residenziale",
                                   "Edifici adibiti ad attività sportive (piscine, palestre, servizi di supporto alle "
                                   "attività sportive)"};
        m[QStringLiteral("E7")] = {"Non residenziale", "Edifici adibiti ad attività scolastiche a tutti i livelli e assimilabili"};
        m[QStringLiteral("E8")] = {"Non residenziale", "Edifici adibiti ad attività industriali e artigianali e assimilabili"};
        return m;
    }();
    const auto it = kDestinazioni.find(categoria);
    return it != kDestinazioni.end() ? it->second : DestinazioneEnea{"Non residenziale", ""};
}

// Turns the emission type into the letter of the form: 2 gives "B", 5 gives "D", 18 gives "E", 10
// gives "F". Values outside the listed ranges, such as 0 or 12 to 16, end as "G".
QString LetteraErogazione(qint64 tipoEmissione)
{
    if (tipoEmissione >= 1 && tipoEmissione <= 3)
        return QString(QChar(u'A' + int(tipoEmissione - 1)));
    if (tipoEmissione >= 4 && tipoEmissione <= 7)
        return QStringLiteral("D");
    if (tipoEmissione == 8 || (tipoEmissione >= 17 && tipoEmissione <= 20))
        return QStringLiteral("E");
    if (tipoEmissione >= 9 && tipoEmissione <= 11)
        return QStringLiteral("F");
    return QStringLiteral("G");
}

// The distribution type counts only for plant type 3. Plant 3 with distribution 3 gives "A", plant
// 1 gives "D" whatever the distribution, and plant 3 with an unlisted distribution falls to "E".
// No input gives "C".
QString LetteraDistribuzione(qint64 tipoImpianto, qint64 tipoDistribuzione)
{
    if (tipoImpianto == 3 && tipoDistribuzione == 3)
        return QStringLiteral("A");
    if (tipoImpianto == 3 && (tipoDistribuzione == 1 || tipoDistribuzione == 2))
        return QStringLiteral("B");
    if (tipoImpianto == 1 || tipoImpianto == 2 || tipoImpianto == 4)
        return QStringLiteral("D");
    return QStringLiteral("E");
}

// Matches the whole text of the control system, so a renamed choice in the project would silently
// end in the last answer, "d.".
QString TestoRegolazione(const QString &sistema)
{
    if (sistema == QLatin1String("Regolazione manuale") || sistema == QLatin1String("Solo climatica (con sonda esterna)"))
        return QStringLiteral("a. regolazione centralizzata");
    if (sistema == QLatin1String("Solo ambiente con regolatore"))
        return QStringLiteral("b. regolazione su terminale di erogazione");
    if (sistema == QLatin1String("Climatica + ambiente con regolatore") || sistema == QLatin1String("Solo zona con regolatore")
        || sistema == QLatin1String("Climatica + zona con regolatore"))
        return QStringLiteral("c. regolazione ad ambiente o zona");
    return QStringLiteral("d. altro (specificare)");
}

const char *const kNormeTecnicheEnea =
    "UNI EN ISO 6946, UNI 10339, UNI 10349, UNI EN ISO 13789, UNI EN ISO 10077-1, UNI EN ISO 13370, UNI EN ISO 14683, "
    "UNI EN ISO 13788, UNI 10351, UNI 10355, UNI EN ISO 13786, UNI EN ISO 13790, UNI/TS 11300-1, UNI/TS 11300-2, "
    "UNI/TS 11300-3, UNI/TS 11300-4, UNI/TS 11300-5, UNI/TS 11300-6";

// Keeps only references to the project and the record, which must outlive it; the work folder's
// database is opened once and shared by the groups.
class RaccoltaEnea {
public:
    RaccoltaEnea(Pratica &pratica, db::Table &enea, bool sovrascrivi, const QDateTime &adesso)
        : p_(pratica), r_(enea, sovrascrivi), adesso_(adesso), lavoro_(db::Database::openFolder(pratica.cArchivioPath))
    {
    }

    void Esegui()
    {
        // Every group writes into this one edit, so it has to be open before the first of them and
        // posted after the last.
        r_.modifica();
        Edificio();
        Impianto();
        Generatori();
        r_.testoSempre("NORMETECNICHE", QLatin1String(kNormeTecnicheEnea));
        r_.testoSempre("METODOVALUTAZIONE", InteroDi(Dati(), "TIPOVALUTAZIONE") == 1
                                                ? QStringLiteral("UNI/TS-11300 - di Progetto")
                                                : QStringLiteral("UNI/TS-11300 - Standad"));
        Indici();
        DateERaffrescamento();
        Solare();
        Soggetti();
        r_.posta();
    }

private:
    // The project's own cursor, read at the row where it stands; nothing in this class moves it.
    db::Table &Dati() { return p_.DBISAMTableDATI; }
    // A copy of a result table of the project's last calculation in MEMORY; none when the
    // project has not made it.
    std::unique_ptr<db::Table> Risultati(const char *prefisso)
    {
        // The result is null when the table does not exist, so callers test it before use. Each
        // call opens a new cursor, and a search on one does not disturb another.
        const QString nome = schema::NomeTabellaRisultati(QLatin1String(prefisso), p_.NomeComponente());
        if (!db::Database::memory()->tableExists(nome))
            return nullptr;
        auto t = std::make_unique<db::Table>(db::Database::memory(), nome);
        t->open();
        return t;
    }

    void Edificio();
    void Impianto();
    void Generatori();
    void Indici();
    void DateERaffrescamento();
    void Solare();
    void Soggetti();

    Pratica &p_;
    RiempimentoRecord r_;
    const QDateTime adesso_;
    db::DatabasePtr lavoro_;
    // Net area of the whole building, set by Edificio and used by Indici; 0 until then.
    double superficie_ = 0;
};

void RaccoltaEnea::Edificio()
{
    // The -1 asks for the whole building instead of a single zone.
    const DestinazioneEnea uso = DestinazioneDaCategoria(LeggiCategoriaZona(p_.cArchivioPath, -1));
    superficie_ = LeggiSuperficieNetta(p_.cArchivioPath, -1);
    r_.numeroSempre("SUPERFICIEUTILE", superficie_);
    db::Table &dati = Dati();
    const QString comune = TestoDi(dati, "COMUNE"), sigla = TestoDi(dati, "SIGLA");
    // The municipality is looked up only when the field may be written; since that has been
    // settled here, the write itself can be unconditional. A municipality that is not found leaves
    // the field alone.
    if (r_.libero("CODICECATASTALE"))
        if (const auto codice = CampoComune(p_.DBISAMTableDATICOMUNI.database(), comune, sigla, QStringLiteral("CODICECATASTALE")))
            r_.testoSempre("CODICECATASTALE", codice->toString());
    r_.testo("REGIONE_IMMOBILE", TestoDi(dati, "REGIONE"));
    r_.testo("COMUNE_IMMOBILE", comune);
    r_.testo("PROVINCIA_IMMOBILE", sigla);
    r_.intero("NUMEROIMMOBILI", InteroDi(dati, "NUMEROUNITA"));
    r_.testo("DESTINAZIONEUSOGENERALE", QString::fromUtf8(uso.generale));
    r_.testo("DESTINAZIONEUSOPARTICOLARE", QString::fromUtf8(uso.particolare));
    r_.intero("TIPODATICATASTALI", 2);

    // the deduction flags of the project choose the kind of works whenever one is set
    static const std::pair<const char *, int> kCommi[] = {
        {"DETRAZIONECOMMA344", 1}, {"DETRAZIONECOMMA345", 2}, {"DETRAZIONECOMMA346", 5}, {"DETRAZIONECOMMA347", 6}};
    // The first flag set wins: with 345 and 347 both set, 2 is written. The numbers are the
    // positions, counted from 1, in the list of CommiInterventoENEA, so 346 is 5; reordering that
    // list means changing them too. With no flag the field keeps its value.
    for (const auto &[flag, comma] : kCommi)
        if (dati.field(QLatin1String(flag)).asBool()) {
            r_.interoSempre("COMMAINTERVENTO", comma);
            break;
        }
}

void RaccoltaEnea::Impianto()
{
    db::Table generatori(lavoro_, QStringLiteral("GENERATORE"));
    generatori.open();
    // None or one generator gives "A", two or more give "D".
    r_.testo("TIPOIMPIANTO_H", generatori.recordCount() <= 1 ? QStringLiteral("A") : QStringLiteral("D"));

    db::Table impianti(lavoro_, QStringLiteral("IMPIANTIPERZONA"));
    impianti.open();
    // Only the first row describes the emission and the control; with no row the two fields are
    // not touched.
    impianti.first();
    if (!impianti.eof()) {
        r_.testo("TIPOEROGAZIONE_H", LetteraErogazione(InteroDi(impianti, "TIPOEMISSIONE")));
        r_.testo("TIPOREGOLAZIONE_H", TestoRegolazione(TestoDi(impianti, "SISTEMAREGOLAZIONE")));
    }

    db::Table nodi(lavoro_, QStringLiteral("EDIFICIO"));
    nodi.open();
    nodi.setFilter(QStringLiteral("TIPO = 10"));
    nodi.setFiltered(true);
    nodi.first();
    // The letter is worked out only from the first node of TIPO 10, and only when its METODO_ETAD
    // is 2; otherwise the field is left as it was.
    if (!nodi.eof() && InteroDi(nodi, "METODO_ETAD") == 2)
        r_.testo("TIPODISTRIBUZIONE_H",
                 LetteraDistribuzione(InteroDi(nodi, "ETAD_TIPOIMPIANTO"), InteroDi(nodi, "ETAD_TIPODISTRIBUZIONE")));
}

void RaccoltaEnea::Generatori()
{
    // Clears the count and the figure of the letters A to I. conta adds to the count found in the
    // record, so without this a second run would add to the first one's result.
    static const char *const kLettere = "ABCDEFGHI";
    for (const char *l = kLettere; *l; ++l) {
        const QString tipo = QStringLiteral("GENERATOREH_TIPO") + QLatin1Char(*l);
        r_.interoSempre(qPrintable(tipo + QStringLiteral("_NUM")), 0);
        r_.numeroSempre(qPrintable(tipo + QStringLiteral("_REN")), 0);
    }
    r_.numeroSempre("SOMMA_POTENZE_GENERATORI", 0);
    db::Table g(lavoro_, QStringLiteral("GENERATORE"));
    g.open();
    g.first();
    // Starts with the first generator's fuel, whatever its type; regolaCombustibile later fills it
    // from a boiler if it is still empty.
    r_.testoSempre("COMBUSTIBILE", g.eof() ? QString() : TestoDi(g, "COMBUSTIBILE"));

    double somma = 0;
    // Counts a generator under its letter and stores its figure. The count adds up but the figure
    // is replaced: two standard boilers of 90 and 93 leave a count of 2 and a figure of 93.
    // Without a figure the field is not written.
    const auto conta = [&](char lettera, std::optional<double> figura) {
        const QString tipo = QStringLiteral("GENERATOREH_TIPO") + QLatin1Char(lettera);
        // The byte arrays are named so that the pointers taken from them stay valid through the
        // calls below.
        const QByteArray num = (tipo + QStringLiteral("_NUM")).toLatin1(), ren = (tipo + QStringLiteral("_REN")).toLatin1();
        r_.interoSempre(num.constData(), r_.campo(num.constData()).asInteger() + 1);
        if (figura)
            r_.numeroSempre(ren.constData(), *figura);
    };
    const auto regolaCombustibile = [&] {
        if (r_.campo("COMBUSTIBILE").asString().isEmpty())
            r_.testoSempre("COMBUSTIBILE", TestoDi(g, "COMBUSTIBILE"));
    };
    for (g.first(); !g.eof(); g.next()) {
        // The type text picks the branch and must match exactly; a type not listed is passed over.
        // TIPORINNOVABILI is overwritten by each renewable source met, so with biomass followed by
        // photovoltaic the second remains.
        const QString tipo = TestoDi(g, "TIPOGENERATORE");
        const double pn = NumeroDi(g, "POTENZANOMINALE"), rendimento = NumeroDi(g, "RENDIMENTOUTILE100");
        if (tipo == QLatin1String("CALDAIA A COMBUSTIONE STANDARD") || tipo == QLatin1String("CALDAIA A BASSA TEMPERATURA")
            || tipo == QLatin1String("CALDAIA A GAS A CONDENSAZIONE")) {
            // Standard boilers go under A, low temperature ones under B. Condensing boilers go
            // under D when the fuel is "GASOLIO" in any case of letters, otherwise under C.
            char lettera = 'A';
            if (tipo == QLatin1String("CALDAIA A BASSA TEMPERATURA"))
                lettera = 'B';
            else if (tipo == QLatin1String("CALDAIA A GAS A CONDENSAZIONE"))
                lettera = TestoDi(g, "COMBUSTIBILE").toUpper() == QLatin1String("GASOLIO") ? 'D' : 'C';
            conta(lettera, rendimento);
            regolaCombustibile();
            somma += pn;
        } else if (tipo == QLatin1String("CALDAIA ELETTRICA") || tipo == QLatin1String("COGENERATORE")) {
            conta('I', std::nullopt);
            r_.testoSempre("GENERATOREH_TIPOI_SPE", tipo);
            if (tipo == QLatin1String("CALDAIA ELETTRICA"))
                somma += pn;
            else
                r_.testoSempre("TIPORINNOVABILI", QStringLiteral("f. COGENERAZIONE"));
        } else if (tipo == QLatin1String("GENERATORE A BIOMASSA")) {
            conta('H', rendimento);
            somma += pn;
            r_.testoSempre("TIPORINNOVABILI", QStringLiteral("d. BIOMASSA"));
        } else if (tipo == QLatin1String("POMPA DI CALORE")) {
            // With method 2 the absorbed electric power replaces the nominal one, both in the
            // figure and in the sum.
            const double potenza = InteroDi(g, "METODO_PDC") == 2 ? NumeroDi(g, "PDC_POTENZAELETTRICAASSOR") : pn;
            conta('E', potenza);
            somma += potenza;
        } else if (tipo == QLatin1String("TELERISCALDAMENTO")) {
            // The substation's factor is computed from the row where the cursor stands, so the
            // call belongs inside the loop. District heating adds nothing to the power sum.
            conta('G', CalcolaFattorePerditaSottostazione(g, Dati()));
            r_.testoSempre("TIPORINNOVABILI", QStringLiteral("g. TELERISCALDAMENTO"));
        } else if (tipo == QLatin1String("FOTOVOLTAICO")) {
            r_.testoSempre("TIPORINNOVABILI", QStringLiteral("b. FOTOVOLTAICO"));
        } else if (tipo == QLatin1String("SOLARE TERMICO")) {
            r_.testoSempre("TIPORINNOVABILI", QStringLiteral("c. SOLARE TERMICO"));
        }
    }
    // With a 24 kW standard boiler, a heat pump counted at 6 and a district heating substation,
    // the sum written is 30.
    r_.numeroSempre("SOMMA_POTENZE_GENERATORI", somma);
    // Comes after the loop, so that "a. NESSUNA" is written only when the field is still empty.
    if (r_.campo("TIPORINNOVABILI").asString().isEmpty())
        r_.testoSempre("TIPORINNOVABILI", QStringLiteral("a. NESSUNA"));
}

// Gives the heating index, its limit and the yearly total. The legal checks are run first and
// their EPi row read; if that yields no index, the monthly results provide the total and the index
// is derived from it.
void RaccoltaEnea::Indici()
{
    // Set to 0 first, so that a path that finds nothing leaves zeros instead of the figures of an
    // earlier run.
    r_.numeroSempre("EPHTOT", 0);
    r_.numeroSempre("EPIHTOT", 0);
    r_.numeroSempre("EPIHLIM", 0);
    QString unita = kUnitaSuperficieEnea;
    const double volume = NumeroDi(Dati(), "VOLUMELORDO");
    double epi = 0;

    // The checks need both the heating and the cooling results; if either is missing, only the
    // monthly fallback below can give a value.
    std::unique_ptr<db::Table> h = Risultati(schema::prefisso::VERIFICA), c = Risultati(schema::prefisso::VERIFICARFC);
    if (h && c) {
        // the checks write into a table of their own, dropped at the end
        const QString nome = schema::NomeTabellaRisultati(QLatin1String(schema::prefisso::VERIFICALEGGE), p_.NomeComponente())
            + QStringLiteral("_ENEA");
        db::Table verifiche(db::Database::memory(), nome);
        // Removes the table on every way out of the block, exceptions included. It is declared
        // before privata, so it is destroyed after it: the project has stopped using the table by
        // the time it is closed and deleted.
        struct Elimina {
            db::Table &t;
            ~Elimina()
            {
                db::restoreOnExit([&] {
                    t.close();
                    CancellaTabellaMemoria(t.tableName());
                });
            }
        } elimina{verifiche};
        // Has to exist before the checks run and to last until they are done, as it is what makes
        // them write into this table.
        TabellaVerifichePrivata privata(p_, verifiche);
        FinestraVerificheSenzaVideo finestra;
        EseguiVerificheLegge59(p_, finestra, *h, *c, false, false);
        // Brings the cursor up to date with the rows the checks have just written, before
        // searching them.
        verifiche.refresh();
        // the frame of a pass that could not check writes an empty row 2: that is no index
        if (verifiche.locate(QStringLiteral("ORDINE"), 2) && TestoDi(verifiche, "TIPOCALCOLO") == QLatin1String("EPi")) {
            epi = NumeroDi(verifiche, "CALCOLATO");
            r_.numeroSempre("EPIHTOT", epi);
            r_.numeroSempre("EPIHLIM", NumeroDi(verifiche, "LIMITE"));
            unita = TestoDi(verifiche, "UNITA");
            // The index is per unit, so the total multiplies it back: 50 kWh/m² on 120 m² gives
            // 6000. Any other unit is taken as per volume and uses the gross volume.
            r_.numeroSempre("EPHTOT", epi * (unita != kUnitaSuperficieEnea ? volume : superficie_));
        }
        std::unique_ptr<db::Table> l = Risultati(schema::prefisso::VERIFICAILL), t = Risultati(schema::prefisso::VERIFICATRA);
        if (l && t)
            EseguiVerificheLegge2015(p_, finestra, *h, *c, *l, *t, false, false);
    }
    // An index of 0 counts as none and goes on to the monthly results.
    if (epi != 0)
        return;
    std::unique_ptr<db::Table> mensili = Risultati(schema::prefisso::VERIFICA);
    // The key is the whole building (-1) and row 30, whose TOTALE is the yearly figure.
    if (mensili && mensili->locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE"), {-1, 30})) {
        const double ep = NumeroDi(*mensili, "TOTALE");
        // The reverse of the calculation above: here the total is known and divided, so 6000 on
        // 120 m² gives 50. The limit stays as it was set before.
        const double divisore = unita != kUnitaSuperficieEnea ? volume : superficie_;
        r_.numeroSempre("EPHTOT", ep);
        // without the area or the volume there is no index to give
        r_.numeroSempre("EPIHTOT", divisore > 0 ? ep / divisore : 0);
    }
}

void RaccoltaEnea::DateERaffrescamento()
{
    db::Table &dati = Dati();
    r_.testo("LUOGOCOMPILAZIONE", TestoDi(dati, "COMUNE"));
    // Compilation and end of works take the same instant passed in by the caller, so they cannot
    // differ within one run.
    r_.data("DATACOMPILAZIONE", adesso_);
    // Written only when the project holds a valid date; the field takes a date with time, hence
    // the start of that day.
    if (const QDate applicazione = dati.field(QStringLiteral("DATAAPPLICAZIONE")).asDate(); applicazione.isValid())
        r_.data("DATAINIZIOLAVORI", applicazione.startOfDay());
    r_.data("DATAFINELAVORI", adesso_);
    r_.testo("RICHIESTACONTOALTRI", QStringLiteral("No"));
    std::unique_ptr<db::Table> c = Risultati(schema::prefisso::VERIFICARFC);
    // The mere presence of this row for the whole building means there is summer cooling; its
    // values are not read. Without a result table the answer is "No".
    const bool estiva = c && c->locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE;IDIMPIANTO"), {-1, 23, -1});
    r_.testo("CLIMATIZZAZIONE_ESTIVA", estiva ? QStringLiteral("Sì") : QStringLiteral("No"));
}

void RaccoltaEnea::Solare()
{
    db::Table &dati = Dati();
    // The two areas are treated as a pair, since one of them is always set to 0. Without
    // overwriting they are filled only when both are empty, so that a value already entered in
    // either is kept.
    if (r_.sovrascrivi() || (r_.vuoto("SOLARE_SUPERFICIEPIANI") && r_.vuoto("SOLARE_SUPERFICIEVUOTO"))) {
        const double superficie = NumeroDi(dati, "SUPERFICIECOLLETTORI");
        // Only "1" means flat collectors; any other text, an empty one included, puts the area
        // under the vacuum type.
        const bool piani = TestoDi(dati, "TIPOCOLLETTORI") == QLatin1String("1");
        r_.numeroSempre("SOLARE_SUPERFICIEPIANI", piani ? superficie : 0);
        r_.numeroSempre("SOLARE_SUPERFICIEVUOTO", piani ? 0 : superficie);
    }
    const QString sostituito = TestoDi(dati, "IMPIANTOACSSOSTITUITO");
    r_.testo("SOLARE_VECCHIOIMPIANTO", sostituito == QLatin1String("1")   ? QStringLiteral("i. Boiler elettrico")
                                       : sostituito == QLatin1String("2") ? QStringLiteral("ii. Scaldacqua a gas/gasolio")
                                                                          : QStringLiteral("iii. Nessuno"));
    // Adds the savings of every flag that is set, unlike Edificio, which stops at the first: 1000
    // for 344 and 500 for 346 give 1500.
    double risparmio = 0;
    for (const char *comma : {"344", "345", "346", "347"})
        if (dati.field(QStringLiteral("DETRAZIONECOMMA") + QLatin1String(comma)).asBool())
            risparmio += dati.field(QStringLiteral("RISPARMIOCOMMA") + QLatin1String(comma)).asDouble();
    r_.numero("RISPARMIOENERGETICO", risparmio);
    // Without overwriting, the three flags already in the record are not touched.
    if (r_.sovrascrivi())
        for (const char *campo : {"BA_W", "BA_H", "BA_C"})
            r_.booleanoSempre(campo, false);
}

void RaccoltaEnea::Soggetti()
{
    // This one field stands for the whole group: once it is filled, neither the beneficiary nor
    // the technician's text is written, unless overwriting.
    if (!r_.sovrascrivi() && !r_.vuoto("COGNOME_RAGSOC"))
        return;
    db::Table &s = p_.DBISAMTableSOGGETTI;
    if (!s.active())
        return;
    // The table is the project's own, so its current row is noted and found again at the end; 0
    // stands for no current row, and then nothing is restored.
    const qint64 corrente = s.eof() ? 0 : InteroDi(s, "IDUNICO");
    db::LocateOptions senzaMaiuscole;
    senzaMaiuscole.caseInsensitive = true;
    const auto valore = [&](const char *campo) { return TestoDi(s, campo); };
    if (s.locate(QStringLiteral("FIGURA"), QStringLiteral("COMMITTENTE"), senzaMaiuscole)) {
        // A VAT number makes the client a legal person (2), who gets PIVA; otherwise it is a
        // private one (1), who gets NOME and CODFISC. The fields of the other kind are not
        // cleared.
        const bool giuridica = !valore("PIVA").isEmpty();
        r_.interoSempre("TIPOBENEFICIARIO", giuridica ? 2 : 1);
        r_.testoSempre("COGNOME_RAGSOC", valore("NOMINATIVO"));
        static const std::pair<const char *, const char *> kResidenza[] = {
            {"PROVINCIA_RESIDENZA", "PROVINCIA"}, {"COMUNE_RESIDENZA", "CITTA"}, {"INDIRIZZO_RESIDENZA", "INDIRIZZO"},
            {"CAP_RESIDENZA", "CAP"},             {"TEL", "TEL"}};
        for (const auto &[campo, origine] : kResidenza)
            r_.testoSempre(campo, valore(origine));
        if (giuridica) {
            r_.testoSempre("PIVA", valore("PIVA"));
        } else {
            r_.testoSempre("NOME", valore("NOME"));
            r_.testoSempre("CODFISC", valore("CODFISC"));
        }
    }
    // The roles are tried in order of preference and the first one present supplies the text; the
    // works director is used only if nobody is charged with the APE.
    for (const char *ruolo : {"Tecnico Incaricato Redazione APE", "Direttore dei Lavori", "Responsabile dei Lavori"}) {
        if (!s.locate(QStringLiteral("FIGURA"), QString::fromUtf8(ruolo), senzaMaiuscole))
            continue;
        QString tecnico = valore("NOME") + u' ' + valore("NOMINATIVO") + QStringLiteral(", in qualità di ") + valore("FIGURA");
        // Postcode and street are added only after a town, so a person without CITTA is described
        // by name and role alone.
        if (!valore("CITTA").isEmpty()) {
            tecnico += QStringLiteral(", residente a ") + valore("CITTA") + u' ' + valore("PROVINCIA");
            if (!valore("CAP").isEmpty())
                tecnico += QStringLiteral(", CAP ") + valore("CAP");
            if (!valore("INDIRIZZO").isEmpty())
                tecnico += QStringLiteral(", in via ") + valore("INDIRIZZO");
        }
        r_.testoSempre("DATITECNICO", tecnico);
        break;
    }
    // Puts the project's cursor back where the caller had it.
    if (corrente != 0)
        s.locate(QStringLiteral("IDUNICO"), corrente);
}

} // namespace

// The order carries meaning: a position counted from 1 is the number that goes into
// COMMAINTERVENTO, so entries must not be moved or inserted without changing kCommi. The list is
// built once and returned by reference.
const QStringList &CommiInterventoENEA()
{
    static const QStringList commi = {
        QStringLiteral("344 ristrutturazione globale edificio"),
        QStringLiteral("345a coibentazione di pareti, tetti, solai e coperture e per la sostituzione di finestre e "
                       "infissi in casi diversi dal 345b"),
        QStringLiteral("345b sostituzione di finestre comprensive di infissi in singole unità immobiliari"),
        QStringLiteral("345c installazione di schermature solari"),
        QStringLiteral("346 installazione di pannelli solari termici"),
        QStringLiteral("347 sostituzione impianti termici - impianti con generatore a biomassa"),
        QStringLiteral("B.A. installazione di soli sistemi di building automation"),
    };
    return commi;
}

// The collector lives for this one statement, so it keeps no state from one filling to the next,
// and the record has been posted when the call returns normally.
void PrelevaDatiENEA(Pratica &pratica, db::Table &enea, bool sovrascrivi, const QDateTime &adesso)
{
    RaccoltaEnea(pratica, enea, sovrascrivi, adesso).Esegui();
}
