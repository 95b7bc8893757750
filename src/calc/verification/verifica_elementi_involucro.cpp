/*
 * Checks the thermal transmittance of a building's envelope elements against the limits read from
 * the project data, and writes one result row per checked case. VerificaElementiInvolucro creates
 * a Controllo and runs its passes in turn: composite walls and floors go to one result table;
 * single vertical and horizontal structures, ground exchange and windows go to the other. Each
 * pass selects rows from ELEMENTI or EDIFICIO, finds the value and the limit, and lets Verdetto
 * judge the row before it is posted. The passes share the limits, the EDIFICIO cursor and the
 * outcome object, which gathers failures and unavailable limits. The application date and the E8
 * category change the grouping and what is checked.
 */
#include "calc/verification/verifica_elementi_involucro.h"

#include "calc/routines/envelope/adduttanze_struttura.h"
#include "calc/routines/base/archivi_calcolo.h"
#include "calc/routines/windows/elemento_infisso.h"
#include "calc/routines/envelope/leggi_fattore_btr.h"
#include "calc/verification/limiti_trasmittanza.h"
#include "calc/verification/verifica_trasmittanze_limite.h"
#include "project/document/pratica.h"

#include "platform/db/query.h"
#include "platform/db/table.h"

#include <QSet>
#include <QStringList>

namespace {

// The comparison is inclusive: an application date of exactly 1 October 2015 already follows the
// newer rules.
const QDate kDal2015(2015, 10, 1);

// Returns true only the first time a key is seen, so callers can skip repeats with a single test.
// The order of the query thus decides which element represents its group.
template <typename Chiave> bool Aggiungi(QSet<Chiave> &visti, const Chiave &k)
{
    if (visti.contains(k))
        return false;
    visti.insert(k);
    return true;
}

// Outside, or an internal wall towards an unheated space; `soloEsterni` keeps only the first.
QString CondizioneVersoEsterno(bool soloEsterni)
{
    // COALESCE makes a null PARETEINTERNA count as an outside element; a plain comparison with
    // null would drop the row.
    if (soloEsterni)
        return QStringLiteral("COALESCE(PARETEINTERNA, 0) = 0");
    return QStringLiteral("(COALESCE(PARETEINTERNA, 0) = 0 OR CONFINE IN"
                          " (SELECT IDUNICO FROM EDIFICIO WHERE COALESCE(ZONANONRISCALDATA, 0) <> 0))");
}

// Holds the state of one run. The project, its data table and the outcome are references, so they
// must outlive the object.
class Controllo {
public:
    Controllo(Pratica &p, int modo, bool regionale, const db::DatabasePtr &cartella, EsitoTrasmittanze &esito)
        : p_(p), modo_(modo), regionale_(regionale), cartella_(cartella), esito_(esito),
          dati_(p.DBISAMTableDATI), edificio_(cartella, QStringLiteral("EDIFICIO"))
    {
        edificio_.open();
        limiti_ = LeggiLimitiTrasmittanza(dati_);
        // Settled once here, because this flag changes the grouping, the SQL and the use of the
        // exchange factor in the passes below.
        dal2015_ = dati_.field(QStringLiteral("DATAAPPLICAZIONE")).asDate() >= kDal2015;
        if (dal2015_) {
            // One E8 zone is enough to set the flag. For earlier dates the query is not run and
            // the flag stays false, so windows are then checked whatever the category.
            db::Query q(cartella_, QStringLiteral("SELECT COUNT(*) AS N FROM EDIFICIO WHERE TIPO = 1 AND CATEGORIAZONA = 'E8'"));
            industriale_ = q.open().field(QStringLiteral("N")).asInteger() > 0;
        }
    }

    void Compositi(db::Table &t);
    void Verticali(db::Table &t);
    void Orizzontali(db::Table &t);
    void Terreno(db::Table &t);
    void Infissi(db::Table &t, const ContestoElementi *contesto);
    // Public because VerificaElementiInvolucro reads it to decide whether the window pass runs.
    bool industriale_ = false;

private:
    // A positive exchange factor loosens the limit by division: 0.30 with btr 0.6 gives 0.50,
    // which LimiteDelModo then adapts to the mode. Zero means no correction and also avoids
    // dividing by zero.
    double Limite(double l, double btr = 0.0) const { return LimiteDelModo(btr > 0.0 ? l / btr : l, modo_); }
    // The verdict of the row on the limit of the element kind: a failure fails the run, a limit
    // the archives lack is named once.
    void Verdetto(db::Table &t, int codice, const QString &calcolato = QStringLiteral("CALCOLATO"),
                  const QString &limite = QStringLiteral("LIMITE"), const QString &verificata = QStringLiteral("VERIFICATA"))
    {
        // The calculated and limit fields must be filled and the row not yet posted, since the
        // verdict belongs to the same record. The code -1 is looked at only when the rule reports
        // no failure; it marks a row without a usable limit and does not fail the run.
        if (!ApplicaRegolaVerifica(t, calcolato, limite, verificata))
            esito_.nonVerificata = true;
        else if (t.field(verificata).asInteger() == -1
                 && !esito_.limitiMancanti.contains(limiti_.mancanti[size_t(codice)]))
            esito_.limitiMancanti << limiti_.mancanti[size_t(codice)];
    }
    // The unheated zone named by an internal element: its name and exchange factor.
    bool Zona(qint64 confine, QString &nome, double &btr)
    {
        // On false, nome and btr keep the caller's values, so callers start btr at 0. A successful
        // call leaves the shared EDIFICIO cursor on the zone found.
        if (confine < 1 || !edificio_.locate(QStringLiteral("IDUNICO"), confine))
            return false;
        nome = edificio_.field(QStringLiteral("DESCRIZIONEBREVE")).asString();
        btr = LeggiFattoreBtr(edificio_.field(QStringLiteral("FATTOREBTRX")).asString());
        return true;
    }
    void RigaStruttura(db::Table &t, const QString &codice, int tipo, const QString &descrizione, bool conLimite,
                       int codiceLimite, double limite, double calcolato);

    Pratica &p_;
    int modo_;
    bool regionale_;
    db::DatabasePtr cartella_;
    EsitoTrasmittanze &esito_;
    db::Table &dati_;
    // One cursor shared by the passes, and moved by Zona and Compositi. Read what you need from a
    // record before the next locate.
    db::Table edificio_;
    LimitiTrasmittanza limiti_;
    bool dal2015_ = false;
};

// Gives each composite wall or floor a mean transmittance weighted by DIMENSIONE, plus its linear
// thermal bridges spread over the same total. With 0.30 on 4 and 0.50 on 1 the mean is 1.7 / 5 =
// 0.34; a bridge of 0.1 over length 2.5 adds 0.25 / 5 = 0.05, so 0.39 is compared with the limit.
void Controllo::Compositi(db::Table &t)
{
    QStringList nonRiscaldate;
    for (edificio_.first(); !edificio_.eof(); edificio_.next())
        if (edificio_.field(QStringLiteral("TIPO")).asInteger() == 9
            && edificio_.field(QStringLiteral("ZONANONRISCALDATA")).asBool())
            nonRiscaldate << QString::number(edificio_.field(QStringLiteral("IDUNICO")).asInteger());
    QString confine = QStringLiteral("COALESCE(PARETEINTERNA, 0) = 0");
    // An empty list would produce "IN ()", which is not valid SQL, so the clause is added only
    // when there are unheated zones. In regional mode only outside elements are taken, whatever
    // the date.
    if (!regionale_ && !nonRiscaldate.isEmpty())
        confine = QStringLiteral("(%1 OR CONFINE IN (%2))").arg(confine, nonRiscaldate.join(QLatin1Char(',')));
    // Selects only the main element of each composite, so a composite gives at most one row
    // however many parts it has. COALESCE keeps rows whose orientation, floor type or exclusion
    // flag is null.
    db::Query principali(cartella_, QStringLiteral(
        "SELECT IDPARETE, IDVANO, TIPO, TIPOSOLAIO FROM ELEMENTI WHERE COALESCE(ISMAINSTRU, 0) <> 0 AND IDPARETE > 0"
        " AND ((TIPO = 3 AND COALESCE(ORIENTAMENTO, '') <> 'Parete Interna') OR (TIPO = 4 AND COALESCE(TIPOSOLAIO, '') <> '5'))"
        " AND COALESCE(ESCLUDIDAVERIFICHE, 0) = 0 AND %1 ORDER BY IDUNICO").arg(confine));
    db::Table strutV(cartella_, QStringLiteral("STRUTTUREV")), strutH(cartella_, QStringLiteral("STRUTTUREH"));
    strutV.open();
    strutH.open();
    for (db::Table &m = principali.open(); !m.eof(); m.next()) {
        const qint64 idParete = m.field(QStringLiteral("IDPARETE")).asInteger();
        // The main element decides whether the result counts as wall or floor; each part still
        // picks its structure table by its own type.
        const bool orizzontale = m.field(QStringLiteral("TIPO")).asInteger() == 4;
        const bool inferiore = m.field(QStringLiteral("TIPOSOLAIO")).asString() == QLatin1String("1");
        // Parts are matched on both IDVANO and IDPARETE, so an equal IDPARETE under another IDVANO
        // is not mixed in.
        db::Query parti(cartella_, QStringLiteral("SELECT * FROM ELEMENTI WHERE IDVANO = :V AND IDPARETE = :P ORDER BY IDUNICO"));
        parti.bind(QStringLiteral("V"), m.field(QStringLiteral("IDVANO")).asInteger());
        parti.bind(QStringLiteral("P"), idParete);
        // w is the sum of the weights, s the sum of transmittance times weight, b the contribution
        // of the thermal bridges.
        double w = 0, s = 0, b = 0;
        qint64 vano = 0, chiaveConfine = 0;
        QString lato;
        db::Table &e = parti.open();
        for (e.first(); !e.eof(); e.next()) {
            const qint64 tipo = e.field(QStringLiteral("TIPO")).asInteger();
            const bool parteOrizzontale = tipo == 4;
            // Doors stay out of the mean: neither their size nor their transmittance is counted.
            if (tipo == 3 && e.field(QStringLiteral("DESCRIZIONE")).asString() == QLatin1String("Porta"))
                continue;
            if (tipo != 3 && tipo != 4)
                continue;
            db::Table &st = parteOrizzontale ? strutH : strutV;
            // A part whose structure code is not found is left out of both sums, so it does not
            // pull the mean towards zero.
            if (!st.locate(QStringLiteral("CODICE"), e.field(QStringLiteral("CODICESTRUTTURA")).asString()))
                continue;
            const double d = e.field(QStringLiteral("DIMENSIONE")).asDouble();
            w += d;
            s += st.field(QStringLiteral("TRASMITTANZA")).asDouble() * d;
            // These values are overwritten by each counted part, so the last one supplies the
            // boundary and side for the whole composite.
            vano = e.field(QStringLiteral("IDVANO")).asInteger();
            chiaveConfine = e.field(QStringLiteral("CONFINE")).asInteger();
            // An internal floor gets an empty side on purpose: the empty text later triggers the
            // search for the bordering zone. A wall takes its orientation, and an empty one leads
            // to the same search.
            if (orizzontale)
                lato = e.field(QStringLiteral("PARETEINTERNA")).asBool() ? QString()
                       : inferiore                                       ? QStringLiteral("Inferiore")
                                                                         : QStringLiteral("Superiore");
            else
                lato = e.field(QStringLiteral("ORIENTAMENTO")).asString();
        }
        // Without a positive total there is nothing to average; the composite gets no row and the
        // divisions by w below are never reached with zero.
        if (!(w > 0.0 && s > 0.0))
            continue;
        // Needs a second pass, because each bridge is divided by the full weight, known only once
        // all parts have been summed.
        for (e.first(); !e.eof(); e.next())
            if (e.field(QStringLiteral("TIPO")).asInteger() == 6)
                b += e.field(QStringLiteral("TRASMITTANZALINEICA")).asDouble() * e.field(QStringLiteral("LUNGHEZZAPONTE")).asDouble() / w;

        QString nomeVano, nomeZona, testoConfine = lato;
        double btr = 0.0;
        // Goes from the room to its parent to get the zone name. The room's name and PADRE are
        // read first, since the second locate moves the same cursor.
        if (edificio_.locate(QStringLiteral("IDUNICO"), vano)) {
            nomeVano = edificio_.field(QStringLiteral("DESCRIZIONEBREVE")).asString();
            const qint64 padre = edificio_.field(QStringLiteral("PADRE")).asInteger();
            if (edificio_.locate(QStringLiteral("IDUNICO"), padre))
                nomeZona = edificio_.field(QStringLiteral("DESCRIZIONEBREVE")).asString();
        }
        // Runs only when the side is empty. With a side known, btr stays 0 and the limit is not
        // corrected.
        if (testoConfine.isEmpty() && edificio_.locate(QStringLiteral("IDUNICO"), chiaveConfine)) {
            testoConfine = edificio_.field(QStringLiteral("DESCRIZIONEBREVE")).asString();
            btr = LeggiFattoreBtr(edificio_.field(QStringLiteral("FATTOREBTRX")).asString());
        }
        const int codiceLimite = !orizzontale ? LimitePareti : inferiore ? LimitePavimenti : LimiteCoperture;
        const double base = !orizzontale ? limiti_.pareti : inferiore ? limiti_.pavimenti : limiti_.coperture;
        t.append();
        t.field(QStringLiteral("ZONA")).setString(nomeZona);
        t.field(QStringLiteral("VANO")).setString(nomeVano);
        t.field(QStringLiteral("CONFINE")).setString(testoConfine);
        t.field(QStringLiteral("DESCRIZIONE"))
            .setString((orizzontale ? QStringLiteral("Solaio (ID %1)") : QStringLiteral("Parete (ID %1)")).arg(idParete));
        // The zone's exchange factor affects the limit only from the 2015 date on; before it the
        // plain limit applies even to internal elements.
        t.field(QStringLiteral("LIMITE")).setDouble(Limite(base, dal2015_ ? btr : 0.0));
        t.field(QStringLiteral("CALCOLATO")).setDouble(s / w + b);
        Verdetto(t, codiceLimite);
        t.post();
    }
}

// Common row writer for the structure and ground passes. It appends, fills, judges and posts in
// one go, so callers must not leave another edit open on t.
void Controllo::RigaStruttura(db::Table &t, const QString &codice, int tipo, const QString &descrizione,
                              bool conLimite, int codiceLimite, double limite, double calcolato)
{
    t.append();
    t.field(QStringLiteral("CODICE")).setString(codice);
    t.field(QStringLiteral("TIPO")).setInteger(tipo);
    t.field(QStringLiteral("DESCRIZIONE")).setString(descrizione);
    // With conLimite false the LIMITE field is not written, though Verdetto still judges the row.
    // This happens when an internal element's zone cannot be found.
    if (conLimite)
        t.field(QStringLiteral("LIMITE")).setDouble(limite);
    t.field(QStringLiteral("CALCOLATO")).setDouble(calcolato);
    // The glass columns have no meaning for opaque structures and are set to zero; only Infissi
    // gives them real values.
    t.field(QStringLiteral("LIMITEVETRO")).setDouble(0.0);
    t.field(QStringLiteral("CALCOLATOVETRO")).setDouble(0.0);
    Verdetto(t, codiceLimite);
    t.post();
}

// Works from each structure to the elements that use it. Before the 2015 date a structure in use
// gives one row; from then on it gives one row for each distinct CONFINE, because the limit
// depends on the zone behind the wall.
void Controllo::Verticali(db::Table &t)
{
    db::Table strutture(cartella_, QStringLiteral("STRUTTUREV"));
    strutture.open();
    // Elements with a positive IDPARETE belong to composites and are left to Compositi. The null
    // description is turned into an empty string because null NOT IN (...) is not true in SQL and
    // would drop the element. The ordering fixes which element comes first, and so speaks for its
    // group.
    const QString sql = QStringLiteral(
        "SELECT * FROM ELEMENTI WHERE CODICESTRUTTURA = :C AND %1 AND COALESCE(ORIENTAMENTO, '') <> 'Parete Interna'"
        " AND COALESCE(IDPARETE, 0) <= 0 AND COALESCE(DESCRIZIONE, '') NOT IN ('Parapetto', 'Cassonetto')"
        " AND COALESCE(ESCLUDIDAVERIFICHE, 0) = 0 %2")
        .arg(CondizioneVersoEsterno(regionale_ && !dal2015_),
             dal2015_ ? QStringLiteral("ORDER BY COALESCE(CONFINE, 0), IDUNICO")
                     : QStringLiteral("ORDER BY IDUNICO"));
    for (strutture.first(); !strutture.eof(); strutture.next()) {
        const QString codice = strutture.field(QStringLiteral("CODICE")).asString();
        db::Query q(cartella_, sql);
        q.bind(QStringLiteral("C"), codice);
        db::Table &e = q.open();
        // A structure that no eligible element uses gives no row, and its transmittance is not
        // worked out.
        if (e.eof())
            continue;
        // The transmittance belongs to the structure, so it is read once and shared by all of its
        // rows; only the limit and the name vary.
        RecordAdduttanze u;
        LeggiAdduttanzeStruttura(strutture, dati_, 1, u);
        const QString nome = strutture.field(QStringLiteral("DESCRIZIONEBREVE")).asString();
        QSet<qint64> gruppi;  // one row per boundary, on its first element
        for (; !e.eof(); e.next()) {
            if (dal2015_ && !Aggiungi(gruppi, e.field(QStringLiteral("CONFINE")).asInteger()))
                continue;
            // A door is judged against the limit for windows instead of the one for walls. The
            // test ignores case and looks at the element that represents the row.
            const bool porta = e.field(QStringLiteral("DESCRIZIONE")).asString().toUpper() == QLatin1String("PORTA");
            const int codiceLimite = porta ? LimiteInfissi : LimitePareti;
            const double base = porta ? limiti_.infissi : limiti_.pareti;
            if (!dal2015_) {
                RigaStruttura(t, codice, 3, nome, true, codiceLimite, Limite(base), u.U);
                // The first element in IDUNICO order alone decides whether this single row is
                // judged as door or wall.
                break;  // one row per structure
            }
            const qint64 confine = e.field(QStringLiteral("CONFINE")).asInteger();
            // An outside element, or one without a bordering zone, gets the uncorrected limit.
            if (!e.field(QStringLiteral("PARETEINTERNA")).asBool() || confine < 1) {
                RigaStruttura(t, codice, 3, nome, true, codiceLimite, Limite(base), u.U);
                continue;
            }
            QString zona;
            double btr = 0.0;
            const bool trovata = Zona(confine, zona, btr);
            // When the zone is found, its name is added to the description and its factor corrects
            // the limit. Otherwise the row keeps the plain name and carries no limit.
            RigaStruttura(t, codice, 3, trovata ? nome + QStringLiteral(" (verso ") + zona + QLatin1Char(')') : nome,
                          trovata, codiceLimite, Limite(base, btr), u.U);
        }
    }
}

// Same scheme as Verticali for floors and roofs, where TIPOSOLAIO picks the limit: '1' is judged
// as a floor, '2', '3' and '4' as a roof.
void Controllo::Orizzontali(db::Table &t)
{
    db::Table strutture(cartella_, QStringLiteral("STRUTTUREH"));
    strutture.open();
    // From the 2015 date on, an industrial building has only its type '1' floors checked. Before
    // that date the SQL does not restrict the type, and the loop below ignores other values.
    const QString sql = QStringLiteral(
        "SELECT * FROM ELEMENTI WHERE CODICESTRUTTURA = :C AND %1 AND COALESCE(IDPARETE, 0) <= 0"
        " AND COALESCE(ESCLUDIDAVERIFICHE, 0) = 0 %2")
        .arg(CondizioneVersoEsterno(regionale_ && !dal2015_),
             !dal2015_      ? QString()
             : industriale_ ? QStringLiteral("AND TIPOSOLAIO = '1' ORDER BY TIPOSOLAIO, COALESCE(CONFINE, 0), IDUNICO")
                            : QStringLiteral("AND TIPOSOLAIO IN ('1', '2', '3', '4')"
                                             " ORDER BY TIPOSOLAIO, COALESCE(CONFINE, 0), IDUNICO"));
    for (strutture.first(); !strutture.eof(); strutture.next()) {
        const QString codice = strutture.field(QStringLiteral("CODICE")).asString();
        const QString nome = strutture.field(QStringLiteral("DESCRIZIONEBREVE")).asString();
        db::Query q(cartella_, sql);
        q.bind(QStringLiteral("C"), codice);
        db::Table &e = q.open();
        if (!dal2015_) {
            // All elements are scanned first, because the row names depend on whether the
            // structure is used on both sides. The result is at most one upper and one lower row.
            bool superiore = false, inferiore = false;
            for (; !e.eof(); e.next()) {
                const QString solaio = e.field(QStringLiteral("TIPOSOLAIO")).asString();
                superiore |= solaio == QLatin1String("2") || solaio == QLatin1String("3") || solaio == QLatin1String("4");
                inferiore |= solaio == QLatin1String("1");
            }
            RecordAdduttanze u;
            if (superiore) {
                // The upper and lower cases read the transmittance with different codes, 10 and
                // 11, so u is filled again for each row and must be used before the next read.
                LeggiAdduttanzeStruttura(strutture, dati_, 10, u);
                RigaStruttura(t, codice, 4, inferiore ? nome + QStringLiteral(" (sup.)") : nome, true,
                              LimiteCoperture, Limite(limiti_.coperture), u.U);
            }
            if (inferiore) {
                LeggiAdduttanzeStruttura(strutture, dati_, 11, u);
                RigaStruttura(t, codice, 4, superiore ? nome + QStringLiteral(" (inf.)") : nome, true,
                              LimitePavimenti, Limite(limiti_.pavimenti), u.U);
            }
            continue;
        }
        if (e.eof())
            continue;
        RecordAdduttanze u;
        LeggiAdduttanzeStruttura(strutture, dati_, 10, u);
        // The key needs both values: a structure bordering zone 7 once as type '1' and once as
        // type '2' gives two rows with different limits. Types '2' and '3' towards the same zone
        // also stay separate, though both use the roof limit.
        QSet<QPair<QString, qint64>> gruppi;
        for (; !e.eof(); e.next()) {
            const QString solaio = e.field(QStringLiteral("TIPOSOLAIO")).asString();
            const qint64 confine = e.field(QStringLiteral("CONFINE")).asInteger();
            if (!Aggiungi(gruppi, qMakePair(solaio, confine)))
                continue;
            const bool inferiore = solaio == QLatin1String("1");
            const int codiceLimite = inferiore ? LimitePavimenti : LimiteCoperture;
            const double base = inferiore ? limiti_.pavimenti : limiti_.coperture;
            const QString lato = inferiore ? QStringLiteral("inf.") : QStringLiteral("sup.");
            if (!e.field(QStringLiteral("PARETEINTERNA")).asBool() || confine < 1) {
                RigaStruttura(t, codice, 4, nome + QStringLiteral(" (") + lato + QLatin1Char(')'), true, codiceLimite,
                              Limite(base), u.U);
                continue;
            }
            QString zona;
            double btr = 0.0;
            const bool trovata = Zona(confine, zona, btr);
            // The side is always named and the zone only if found, as in "(inf. verso Cantina)" or
            // just "(inf.)". In the second case the row has no limit.
            RigaStruttura(t, codice, 4,
                          nome + QStringLiteral(" (") + lato + (trovata ? QStringLiteral(" verso ") + zona : QString())
                              + QLatin1Char(')'),
                          trovata, codiceLimite, Limite(base, btr), u.U);
        }
    }
}

// Adds one row for each room with a ground record and a positive transmission loss. Rooms sharing
// a ground record each get their own row.
void Controllo::Terreno(db::Table &t)
{
    db::Query vani(cartella_, QStringLiteral("SELECT DESCRIZIONEBREVE, IDUNICOTERRENO FROM EDIFICIO WHERE TIPO = 2"
                                             " AND IDUNICOTERRENO > 0 AND DISPERSIONETRASMISSIONE > 0 ORDER BY IDUNICO"));
    // Counts written rows, not rooms read, so the codes run without gaps.
    int contatore = 0;
    for (db::Table &v = vani.open(); !v.eof(); v.next()) {
        db::Query terreno(cartella_, QStringLiteral("SELECT TRASMITTANZAGLOBALE FROM TERRENO WHERE IDUNICO = :K"
                                                    " AND COALESCE(ESCLUDIDAVERIFICHE, 0) = 0"));
        terreno.bind(QStringLiteral("K"), v.field(QStringLiteral("IDUNICOTERRENO")).asInteger());
        db::Table &r = terreno.open();
        // No row comes back when the ground record does not exist or is excluded from the checks;
        // the room is then skipped.
        if (r.eof())
            continue;
        // The number is padded to three digits: STP.001, STP.002, and from the thousandth row
        // simply STP.1000. The stored global transmittance is compared with the floor limit
        // without an exchange factor.
        RigaStruttura(t, QStringLiteral("STP.%1").arg(++contatore, 3, 10, QLatin1Char('0')), 4,
                      QStringLiteral("Scambio terreno-pavimento (") + v.field(QStringLiteral("DESCRIZIONEBREVE")).asString()
                          + QLatin1Char(')'),
                      true, LimitePavimenti, Limite(limiti_.pavimenti),
                      r.field(QStringLiteral("TRASMITTANZAGLOBALE")).asDouble());
    }
}

// Writes one row per distinct window code and size, since the transmittance is recalculated for
// the dimensions of the element. Both the whole window and its glass are judged.
void Controllo::Infissi(db::Table &t, const ContestoElementi *contesto)
{
    // Windows towards unheated zones are included in every mode and at every date, unlike in the
    // structure passes.
    db::Query finestre(cartella_, QStringLiteral(
        "SELECT CODICESTRUTTURA, DIMENSIONE, ALTEZZA, IDUNICO FROM ELEMENTI WHERE TIPO = 5 AND %1"
        " AND COALESCE(ORIENTAMENTO, '') <> 'Parete Interna' AND COALESCE(ESCLUDIDAVERIFICHE, 0) = 0 ORDER BY IDUNICO")
        .arg(CondizioneVersoEsterno(false)));
    // A cursor separate from the project's own ELEMENTI table, because the calculation may edit
    // the element it stands on. The project's table is refreshed at the end for this reason.
    db::Table elementi(cartella_, QStringLiteral("ELEMENTI"));
    elementi.open();
    db::Table infissi(cartella_, QStringLiteral("INFISSI"));
    infissi.setIndexName(QStringLiteral("CodiceIndex"));
    infissi.open();
    const ArchiviCalcolo archivi = ArchiviCalcoloPratica(p_);
    // Fallback context built from the project's own archives. It is declared at function level
    // because contesto may point to it throughout the loop.
    const ContestoElementi diPratica{&archivi, &p_.DBISAMTableORIENTAMENTO, &p_.DBISAMTableERRORI, nullptr};
    if (!contesto)
        contesto = &diPratica;
    const double he = dati_.field(QStringLiteral("ADDUTTANZAEXTSTRUTTURE")).asDouble();
    const double temperatura = dati_.field(QStringLiteral("TEMPERATURA")).asDouble();
    const int latG = int(dati_.field(QStringLiteral("LATITUDINEGRADI")).asInteger());
    const int latP = int(dati_.field(QStringLiteral("LATITUDINEPRIMI")).asInteger());
    QSet<QString> misure;
    bool elementiCambiati = false;
    for (db::Table &f = finestre.open(); !f.eof(); f.next()) {
        const QString codice = f.field(QStringLiteral("CODICESTRUTTURA")).asString();
        const double larghezza = f.field(QStringLiteral("DIMENSIONE")).asDouble();
        const double altezza = f.field(QStringLiteral("ALTEZZA")).asDouble();
        // The separator keeps code and sizes apart, so "A1" with width 2 cannot be confused with
        // "A" and width 12. Seventeen significant digits distinguish any two different doubles.
        // Two windows of 1.2 by 1.5 with one code share a row; one of 1.2 by 1.6 gets another.
        if (!Aggiungi(misure, QStringLiteral("%1\x1f%2\x1f%3").arg(codice).arg(larghezza, 0, 'g', 17).arg(altezza, 0, 'g', 17)))
            continue;
        const qint64 id = f.field(QStringLiteral("IDUNICO")).asInteger();
        if (!infissi.locate(QStringLiteral("CODICE"), codice))
            continue;  // no window row to check
        // Both cursors must be in place before the calculation: infissi on the window code,
        // elementi on the element giving the size. The reads from infissi further down depend on
        // this step.
        if (elementi.locate(QStringLiteral("IDUNICO"), id)) {
            // the window row takes the values of this size
            CalcolaElementoInfisso(infissi, &elementi, edificio_, he, temperatura, latG, latP, &dati_, *contesto,
                                   QString(), 0.0);
            // Writes an edit left open by the calculation before the cursor moves to the next
            // element.
            if (elementi.state() != db::State::Browse)
                elementi.post();
            elementiCambiati = true;
        }
        t.append();
        t.field(QStringLiteral("CODICE")).setString(infissi.field(QStringLiteral("CODICE")).asString());
        t.field(QStringLiteral("TIPO")).setInteger(5);
        t.field(QStringLiteral("DESCRIZIONE")).setString(infissi.field(QStringLiteral("DESCRIZIONEBREVE")).asString());
        // Both limits are used without an exchange factor, also for windows facing an unheated
        // zone.
        t.field(QStringLiteral("LIMITE")).setDouble(Limite(limiti_.infissi));
        t.field(QStringLiteral("CALCOLATO")).setDouble(infissi.field(QStringLiteral("CONDUTTIVITATERMICA")).asDouble());
        t.field(QStringLiteral("LIMITEVETRO")).setDouble(Limite(limiti_.vetri));
        // For a double window the glass value is the total over its panes' field; otherwise the
        // single glass coefficient is used.
        t.field(QStringLiteral("CALCOLATOVETRO"))
            .setDouble(infissi.field(infissi.field(QStringLiteral("INFISSODOPPIO")).asBool()
                                         ? QStringLiteral("TRASMITTANZATOTALEVETRI")
                                         : QStringLiteral("COEFTRASMITTANZAVETRO"))
                           .asDouble());
        // The two verdicts use separate fields and limit codes, so a window can pass as a whole
        // and fail on its glass. Either failure fails the run.
        Verdetto(t, LimiteInfissi);
        Verdetto(t, LimiteVetri, QStringLiteral("CALCOLATOVETRO"), QStringLiteral("LIMITEVETRO"),
                 QStringLiteral("VERIFICATAVETRO"));
        // Records the size and the element that represents it; other elements with the same code
        // and size are not listed.
        t.field(QStringLiteral("LARGHEZZAINFISSO")).setDouble(larghezza);
        t.field(QStringLiteral("ALTEZZAINFISSO")).setDouble(altezza);
        t.field(QStringLiteral("IDUNICOELEMENTO")).setInteger(id);
        t.post();
    }
    // The elements were changed through another cursor, so the project's table is reloaded, but
    // only if it is open and something was calculated.
    if (elementiCambiati && p_.DBISAMTableELEMENTI.active())
        p_.DBISAMTableELEMENTI.refresh();
}

} // namespace

// Results are appended to media and limite, which are not emptied here; both must be ready to
// accept rows. The outcome is only added to, so a failure already set in esito stays set.
void VerificaElementiInvolucro(Pratica &pratica, int modo, bool regionale, db::Table &media, db::Table &limite,
                               const db::DatabasePtr &cartella, const ContestoElementi *contestoInfissi,
                               EsitoTrasmittanze &esito)
{
    Controllo c(pratica, modo, regionale, cartella, esito);
    c.Compositi(media);
    c.Verticali(limite);
    c.Orizzontali(limite);
    c.Terreno(limite);
    // Known since the constructor ran. An industrial building under the newer rules gets no window
    // rows at all.
    if (!c.industriale_)
        c.Infissi(limite, contestoInfissi);
}
