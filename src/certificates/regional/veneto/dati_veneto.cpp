/*
 * Fills the open QUADROVENET record from the project's tables, the subjects' archive, the
 * certificate record, the generators and the legal checks of the last calculation.
 * PrelevaDatiVENET drives the sequence, and CompilazioneVENET decides field by field whether a
 * value may be written. The order matters: ratios, specific energies, emissions, class and
 * envelope quality are computed from fields read back from the record, so a value typed by the
 * certifier feeds them too. RicalcolaIndiciVENET and ImpostaProvinciaProprietarioVENET redo single
 * derived fields after an edit, while the code and factor functions depend on their arguments
 * alone.
 */
#include "certificates/regional/veneto/dati_veneto.h"

#include "archives/envelope/limits/limite_ep_zona_climatica.h"
#include "calc/routines/results/classi_energetiche.h"
#include "calc/routines/results/fattori_elettrici.h"
#include "certificates/regional/veneto/contesto_veneto.h"
#include "certificates/regional/veneto/generatori_veneto.h"
#include "common/messages.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "project/archives/comuni.h"
#include "project/document/pratica.h"
#include "project/schema/memoria.h"
#include "project/items/zone.h"

#include <QHash>
#include <cmath>

namespace {

// Assignments of the gathering: a field is written only when it is empty (no text, a number
// of 0, false) or when every field is written again.
class CompilazioneVENET {
public:
    CompilazioneVENET(db::Table &record, bool forza) : r_(record), forza_(forza) {}

    db::Field campo(const char *nome) const { return r_.field(QLatin1String(nome)); }
    bool vuoto(const char *nome) const
    {
        // A typed 0 or a false cannot be told from a field never filled, so a gathering without
        // forza writes over it; a date counts as empty when it is not valid.
        const db::Field f = campo(nome);
        if (f.isNull())
            return true;
        switch (f.type()) {
        case db::FieldType::Boolean: return !f.asBool();
        case db::FieldType::Date: return !f.asDate().isValid();
        case db::FieldType::String:
        case db::FieldType::Memo: return f.asString().isEmpty();
        default: return f.asDouble() == 0;
        }
    }
    bool scrivibile(const char *nome) const { return forza_ || vuoto(nome); }
    // True when the field was written.
    bool assegna(const char *nome, const QVariant &valore)
    {
        // The result matters to PrelevaDatiVENET, which renews the five measures only when
        // PRESTENERGRAGG was really written.
        if (!scrivibile(nome))
            return false;
        campo(nome).setValue(valore);
        return true;
    }
    double numero(const char *nome) const { return campo(nome).asDouble(); }
    bool forza() const { return forza_; }

private:
    db::Table &r_;
    bool forza_;
};

// CALCOLATO of the legal-check rows of the last calculation, by TIPOCALCOLO (the first row of
// each kind).
QHash<QString, double> LeggiVerificheLeggeVENET(Pratica &pratica)
{
    QHash<QString, double> righe;
    const QString nome = schema::NomeTabellaRisultati(QLatin1String(schema::prefisso::VERIFICALEGGE), pratica.NomeComponente());
    // Without a results table the hash stays empty, and the indices that depend on it are then
    // left as they are.
    if (!db::Database::memory()->tableExists(nome))
        return righe;
    db::Table verifiche(db::Database::memory(), nome);
    verifiche.open();
    for (verifiche.first(); !verifiche.eof(); verifiche.next()) {
        const QString tipo = verifiche.field(QStringLiteral("TIPOCALCOLO")).asString();
        // Inserting an existing key would replace its value and let the last row win; this test
        // keeps the first.
        if (!righe.contains(tipo))
            righe.insert(tipo, verifiche.field(QStringLiteral("CALCOLATO")).asDouble());
    }
    return righe;
}

struct SoggettoVENET {
    QString cognome, nome, citta, provincia, cap, indirizzo, telefono, email;
    // NOMINATIVO and NOME, the name alone when there is none.
    QString nominativo() const { return nome.isEmpty() ? cognome : cognome + u' ' + nome; }
    QString recapito() const
    {
        // With one contact missing the other is returned without the separator; with both missing
        // the result is empty.
        if (telefono.isEmpty() || email.isEmpty())
            return telefono.isEmpty() ? email : telefono;
        return telefono + QStringLiteral(" / ") + email;
    }
};

// The first subject of the figure, compared without regard to case.
std::optional<SoggettoVENET> TrovaSoggettoVENET(db::Table &soggetti, const QString &figura)
{
    db::LocateOptions senzaMaiuscole;
    senzaMaiuscole.caseInsensitive = true;
    if (!soggetti.locate(QStringLiteral("FIGURA"), figura, senzaMaiuscole))
        return std::nullopt;
    const auto t = [&](const char *campo) { return soggetti.field(QLatin1String(campo)).asString(); };
    return SoggettoVENET{t("NOMINATIVO"), t("NOME"), t("CITTA"), t("PROVINCIA"), t("CAP"), t("INDIRIZZO"), t("TEL"), t("EMAIL")};
}

// The client goes into separate owner fields, with telephone and e-mail apart. Each other role has
// a prefix from which its three field names are built: PROGIMP gives PROGIMP, PROGIMPINDIRIZZO and
// PROGIMPNUMTELEMAIL. A figure that is not found leaves its fields untouched, even with forza.
void PrelevaSoggettiVENET(Pratica &p, CompilazioneVENET &r)
{
    db::Table soggetti(db::Database::openFolder(p.cArchivioPath), QStringLiteral("SOGGETTI"));
    soggetti.open();
    if (const auto s = TrovaSoggettoVENET(soggetti, QStringLiteral("COMMITTENTE"))) {
        r.assegna("PROPRIETA_COGN", s->cognome);
        r.assegna("PROPRIETA_NOME", s->nome);
        r.assegna("PROPRIETA_COMUNE", s->citta);
        r.assegna("PROPRIETA_PROV", s->provincia);
        r.assegna("PROPRIETA_CAP", s->cap);
        r.assegna("PROPRIETAINDIRIZZO", s->indirizzo);
        r.assegna("PROPRIETANUMTELEMAIL", s->telefono);
        r.assegna("PROPRIETANUMTELEMAIL2", s->email);
    }
    const struct {
        const char *prefisso;
        std::initializer_list<const char *> figure;
    } ruoli[] = {{"PROGARCH", {"Progettista Architettonico"}},
                 {"PROGIMP", {"Progettista Impianti"}},
                 {"COSTRUTTORE", {"Impresa", "Costruttore"}},
                 {"DIRLAV", {"Direttore dei Lavori"}}};
    for (const auto &ruolo : ruoli) {
        std::optional<SoggettoVENET> s;
        // The names are tried in order and the first one found is kept: "Costruttore" is looked up
        // only when there is no "Impresa".
        for (const char *figura : ruolo.figure)
            if (!s)
                s = TrovaSoggettoVENET(soggetti, QLatin1String(figura));
        if (!s)
            continue;
        // This p hides the Pratica parameter for the rest of the loop body. The joined names below
        // are temporaries that last until the end of their assegna call.
        const QByteArray p = ruolo.prefisso;
        r.assegna(p.constData(), s->nominativo());
        r.assegna((p + "INDIRIZZO").constData(), s->indirizzo);
        r.assegna((p + "NUMTELEMAIL").constData(), s->recapito());
    }
}

// What the certifier already typed into the project's certificate record: the cadastral and
// address data, the owner (where the subjects' archive left it empty, or on "Preleva dati"),
// the year of construction and of the plants. A number field of this
// record takes the certificate's text only when it reads as a whole number (a "12/A" sheet is
// the certifier's to type here).
void PrelevaAttestatoVENET(Pratica &p, CompilazioneVENET &r)
{
    db::Table attestato(db::Database::openFolder(p.cArchivioPath), QStringLiteral("QUALIFICAZIONE"));
    // A project may have no certificate table, or one without rows; both cases leave the record as
    // the subjects filled it.
    if (!attestato.database()->tableExists(attestato.tableName()))
        return;
    attestato.open();
    if (attestato.isEmpty())
        return;
    attestato.first();
    static const char *const kCampi[] = {
        "SEZIONE", "FOGLIO", "PARTICELLA", "SUBALTERNO", "CIVICO", "INTERNO", "EDIFICIO_CAP", "ANNOCOSTRUZIONE",
        "RISCALDAMENTOANNO", "ACSANNO", "RAFFRESCAMENTOANNO", "ILLUMINAZIONEANNO", "PROPRIETA_COGN", "PROPRIETA_NOME",
        "PROPRIETAINDIRIZZO", "PROPRIETA_COMUNE", "PROPRIETA_PROV", "PROPRIETA_CAP", "PROPRIETANUMTELEMAIL",
        "PROPRIETANUMTELEMAIL2",
    };
    for (const char *nome : kCampi) {
        const QString testo = attestato.field(QLatin1String(nome)).asString().trimmed();
        // A blank in the certificate never erases anything, not even with forza, so what
        // PrelevaSoggettiVENET wrote survives.
        if (testo.isEmpty())
            continue;
        if (r.campo(nome).type() == db::FieldType::Integer) {
            bool intero = false;
            const qint64 numero = testo.toLongLong(&intero);
            if (intero)
                r.assegna(nome, numero);
        } else {
            r.assegna(nome, testo);
        }
    }
}

// The renewable energy per m² of useful area (residential) or per m³ of gross volume; nothing
// when that divisor is 0.
std::optional<double> EnergiaSpecificaVENET(bool residenziale, double energia, double superficie, double volume)
{
    // An energy of 1200 gives 12 for a residential project of 100 m², and 3 for any other of 400
    // m³.
    if (residenziale)
        return superficie > 0 ? std::optional(energia / superficie) : std::nullopt;
    return volume > 0 ? std::optional(energia / volume) : std::nullopt;
}

// Works on the values the record holds at the time of the call, so the indices, the limit, the
// area, the volume and ACSINCLUSO must be written before it runs.
QString ClasseVENET(ContestoVeneto &c)
{
    const auto n = [&](const char *campo) { return c.Campo(QLatin1String(campo)).asDouble(); };
    return CalcolaClasseEnergeticaDM2009(c.Campo(QStringLiteral("ACSINCLUSO")).asBool(), c.lResidenziale, n("EPI"), n("EPACS"),
                                         n("EPILIM"), n("SUPERFICIEUTILE"), n("VOLUMELORDO"));
}

} // namespace

QString CodiceTipologiaVENET(const QString &categoria)
{
    static const std::pair<const char *, const char *> codici[] = {
        {"E1 (1)", "3"},  {"E1 (2)", "4"},  {"E1 (3)", "37"}, {"E2", "19"},     {"E3", "23"},
        {"E4 (1)", "38"}, {"E4 (2)", "27"}, {"E4 (3)", "31"}, {"E5", "30"},     {"E6 (1)", "41"},
        {"E6 (2)", "42"}, {"E6 (3)", "43"}, {"E7", "47"},     {"E8", "36"},
    };
    // The comparison is exact, blank and case included: "E1 (2)" gives "4", while "E1(2)" or "e1
    // (2)" gives the empty code.
    for (const auto &[cat, codice] : codici)
        if (categoria == QLatin1String(cat))
            return QLatin1String(codice);
    return {};
}

QString CalcolaQualitaInvolucroVENET(double epe)
{
    // Each bound belongs to the band above it: 9.9 gives "I", 10 gives "II" and 40 gives "V". Zero
    // and negative values fall in "I".
    if (epe < 10)
        return QStringLiteral("I");
    if (epe < 20)
        return QStringLiteral("II");
    if (epe < 30)
        return QStringLiteral("III");
    if (epe < 40)
        return QStringLiteral("IV");
    return QStringLiteral("V");
}

QString CodiceCombustibileVENET(const QString &combustibile)
{
    const QString c = combustibile.toUpper();
    if (c == QLatin1String("LEGNAME") || c == QLatin1String("PELLETS"))
        return QStringLiteral("5");
    // Only the stem is searched, so the name matches whether its last letter is accented, plain or
    // followed by an apostrophe.
    if (c.contains(QLatin1String("ELETTRICIT")))
        return QStringLiteral("4");
    if (c == QLatin1String("G.P.L."))
        return QStringLiteral("2");
    if (c == QLatin1String("GASOLIO"))
        return QStringLiteral("3");
    // Methane ends here, and so do an unknown name and an empty one; a caller that wants no code
    // for a missing fuel must test for it first.
    return QStringLiteral("1");
}

double FattoreCO2VENET(const QString &combustibile, double fattoreRete)
{
    const QString c = combustibile.toUpper();
    // Butane and propane are liquefied petroleum gases: they take the LPG factor.
    static const std::pair<const char *, double> fattori[] = {
        {"METANO", 1.957}, {"GASOLIO", 3.173}, {"G.P.L.", 3.024}, {"OLIO COMBUSTIBILE", 3.16}, {"BUTANO", 3.024},
        {"PROPANO", 3.024}, {"KEROSENE", 3.186}, {"LEGNAME", 0}, {"PELLETS", 0},
    };
    // Apart from electricity the whole name must match, in any case. A name that is not in the
    // table gets 0 and so adds nothing to the emissions.
    for (const auto &[nome, fattore] : fattori)
        if (c == QLatin1String(nome))
            return fattore;
    // A grid factor of 0.4 gives 1 / 0.4 = 2.5. The 0 for a missing factor only avoids the
    // division: EmissioniCO2VENET returns no figure at all when an electric generator meets such a
    // factor.
    if (c.contains(QLatin1String("ELETTRICIT")))
        return fattoreRete > 0 ? 1 / fattoreRete : 0;
    return 0;
}

// Writes without asking whether the fields are empty, so the decision to replace the measures
// belongs to the caller, and they are replaced as a block.
void PrelevaRaccomandazioniVENET(ContestoVeneto &c)
{
    db::Table raccomandazioni(db::Database::openFolder(c.fPraticaForm.cArchivioPath), QStringLiteral("RACCOMANDAZIONI"));
    raccomandazioni.setFilter(QStringLiteral("PADRE>0"));
    raccomandazioni.setFiltered(true);
    raccomandazioni.open();
    if (raccomandazioni.isEmpty())
        return;
    // All five slots are emptied first; otherwise a shorter list, or a row skipped below, would
    // leave an earlier gathering's measure in place.
    for (int n = 1; n <= 5; ++n) {
        const QString i = QString::number(n);
        c.Campo(QStringLiteral("INTERVENTI") + i).setString(QString());
        c.Campo(QStringLiteral("PRESTAZIONEENERGETICA") + i).setDouble(0);
        c.Campo(QStringLiteral("TEMPORITORNO") + i).setInteger(0);
    }
    int n = 0;
    for (raccomandazioni.first(); !raccomandazioni.eof() && n < 5; raccomandazioni.next()) {
        // The counter moves before the payback is tested, so a skipped row still uses up its slot.
        // Paybacks of 8, 0 and 5.7 fill slot 1 with 8 and slot 3 with 5, and slot 2 stays empty.
        const QString i = QString::number(++n);
        const double ritorno = raccomandazioni.field(QStringLiteral("TEMPORITORNO")).asDouble();
        if (ritorno <= 0)
            continue;
        c.Campo(QStringLiteral("INTERVENTI") + i).setString(raccomandazioni.field(QStringLiteral("DESCRIZIONEBREVE")).asString());
        c.Campo(QStringLiteral("PRESTAZIONEENERGETICA") + i).setDouble(raccomandazioni.field(QStringLiteral("EPGLRAGG")).asDouble());
        c.Campo(QStringLiteral("TEMPORITORNO") + i).setInteger(qint64(std::trunc(ritorno)));
    }
}

// Reads the plants and the legal checks and puts its question before it opens the edit, then
// writes in an order where each step may use the fields of the earlier ones, and posts once at the
// end.
void PrelevaDatiVENET(ContestoVeneto &c, bool forza)
{
    Pratica &p = c.fPraticaForm;
    db::Table &record = c.DBISAMTableQUADROVENET;
    db::Table &dati = p.DBISAMTableDATI;
    const auto datiNumero = [&](const char *campo) { return dati.field(QLatin1String(campo)).asDouble(); };
    const auto datiTesto = [&](const char *campo) { return dati.field(QLatin1String(campo)).asString(); };

    // 1. what the project's zones, building and generators give
    const ImpiantiVENET impianti = LeggiImpiantiVENET(p.cArchivioPath);

    // 2. the real EPi or the one capped at its limit
    const QHash<QString, double> verifiche = LeggiVerificheLeggeVENET(p);
    const QString kReale = QStringLiteral("EPi,real");
    bool usaReale = true;
    // TIPOCERTIFICATO is still 0 only before the first gathering, since it is set to 1 below; this
    // test must therefore stay ahead of that write. Later openings without forza do not ask again,
    // and an EPI already filled is not touched. When there is no "EPi,real" row the question is
    // skipped, usaReale becomes false and the plain "EPi" row is used.
    if (record.field(QStringLiteral("TIPOCERTIFICATO")).asInteger() == 0 || forza) {
        usaReale = verifiche.contains(kReale)
                   && ChiediConfermaSiNo(QStringLiteral("Nelle verifiche di legge EPi è stato posto uguale ad EPi Limite.\n"
                                                        "Utilizzare nell'esportazione il valore reale di EPi così come calcolato?"),
                                         QStringLiteral("YES"));
    }

    // 3.
    if (!record.editing())
        record.edit();
    CompilazioneVENET r(record, forza);
    // A kind already chosen is kept even with forza, unlike the fields written through assegna.
    if (r.campo("TIPOCERTIFICATO").asInteger() == 0)
        r.campo("TIPOCERTIFICATO").setInteger(1);

    // 4. the building
    r.assegna("EDIFICIO_COMUNE", datiTesto("COMUNE"));
    r.assegna("EDIFICIO_PROV", datiTesto("SIGLA"));
    r.assegna("UBICAZIONE", datiTesto("UBICAZIONE").replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
    r.assegna("VOLUMELORDO", datiNumero("VOLUMELORDO"));
    r.assegna("SUPERFICIEDISPERDENTE", datiNumero("SUPERFICIEINVOLUCRO"));
    // Both numbers come from the record and not from the project, so the ratio agrees with what
    // the certifier sees: 300 m² over 600 m³ gives 0.5. The test on the volume also keeps the
    // division from meeting 0.
    if (r.numero("SUPERFICIEDISPERDENTE") != 0 && r.numero("VOLUMELORDO") != 0)
        r.assegna("RAPPORTOSV", r.numero("SUPERFICIEDISPERDENTE") / r.numero("VOLUMELORDO"));
    // A count below 1 is taken as not given, and the field keeps its content.
    if (const qint64 unita = dati.field(QStringLiteral("NUMEROUNITA")).asInteger(); unita >= 1)
        r.assegna("NUMAPPARTAMENTI", unita);
    // Read back further down as the divisor of the specific energies and of the emissions, so it
    // has to be written before them.
    r.assegna("SUPERFICIEUTILE", LeggiSuperficieNetta(p.cArchivioPath, -1));

    // 5. and 6. the owner, the designers, the builder and the works director
    PrelevaSoggettiVENET(p, r);
    // Runs after the subjects: without forza it fills just the owner fields they left empty, and
    // with forza its texts are written last and prevail.
    PrelevaAttestatoVENET(p, r);

    // 7. to 12. heating and hot water
    if (const std::optional<QString> tipo = TipologiaRiscaldamentoVENET(p.cArchivioPath))
        r.assegna("RISCALDAMENTOTIPOLOGIA", *tipo);
    r.assegna("RISCALDAMENTOPOTENZANOMINALE", impianti.potenzaRiscaldamento);
    r.assegna("RISCALDAMENTOCOMBUSTIBILE", impianti.combustibileRiscaldamento);
    r.assegna("ACSCOMBUSTIBILE", impianti.combustibileACS);
    // Hot water produced zone by zone has a fixed code, and the kinds of the central generators
    // are then not looked at.
    if (impianti.acsLocalePerZona)
        r.assegna("ACSTIPOLOGIA", QStringLiteral("6"));
    else if (const std::optional<QString> tipo = TipologiaACSVENET(p.cArchivioPath))
        r.assegna("ACSTIPOLOGIA", *tipo);
    r.assegna("ACSPOTENZANOMINALE", impianti.potenzaACS);

    // 13. renewables
    if (impianti.energiaLocaleRiscaldamento > 0 || impianti.energiaLocaleACS > 0 || impianti.energiaFotovoltaica > 0)
        r.assegna("FRINCLUSO", true);
    if (const std::optional<QString> tipo = TipologiaRinnovabiliVENET(p.cArchivioPath))
        r.assegna("FRTIPOLOGIA", *tipo);
    if (impianti.energiaFotovoltaica > 0)
        r.assegna("FRTIPOLOGIA_ELE", QStringLiteral("13"));
    // Photovoltaic energy stays out of this sum, since it has a field of its own on the next line.
    r.assegna("FRENERGIAANNUALE", impianti.energiaLocaleRiscaldamento + impianti.energiaLocaleACS);
    r.assegna("FRENERGIAANNUALE_ELE", impianti.energiaFotovoltaica);

    // 14. to 18. the indices of the legal checks
    const auto daVerifica = [&](const char *campo, const QString &tipo) {
        // An index that the last calculation did not produce leaves its field unchanged, even with
        // forza.
        if (verifiche.contains(tipo))
            r.assegna(campo, verifiche.value(tipo));
    };
    daVerifica("EPI", usaReale && verifiche.contains(kReale) ? kReale : QStringLiteral("EPi"));
    // The date passed is fixed, so the limit does not move with the day of the gathering. A
    // negative result means that no limit applies, while 0 is written as a limit.
    const double limite = LimiteEPZonaClimatica(int(dati.field(QStringLiteral("GRADIGIORNO")).asInteger()),
                                                c.lResidenziale ? QStringLiteral("E1") : QStringLiteral("TUTTI"), QString(),
                                                datiNumero("SUPERFICIEINVOLUCRO"), datiNumero("VOLUMELORDO"), QDate(2010, 1, 1),
                                                false);
    if (limite >= 0)
        r.assegna("EPILIM", limite);
    else if (r.scrivibile("EPILIM"))  // no band of the limits: no limit, never an earlier gathering's
        r.campo("EPILIM").clear();
    daVerifica("EPIINV", QStringLiteral("EPi,invol"));
    daVerifica("ETAG", QStringLiteral("etaG"));
    // The area and the volume are those of the record, typed or gathered. When the divisor needed
    // is 0 the field is not written and keeps what it had.
    if (const auto fonti = EnergiaSpecificaVENET(c.lResidenziale, impianti.energiaLocaleRiscaldamento, r.numero("SUPERFICIEUTILE"),
                                                 r.numero("VOLUMELORDO")))
        r.assegna("FONTIRINNOVABILIRISC", *fonti);
    daVerifica("EPEINV", QStringLiteral("EPe"));
    daVerifica("EPACS", QStringLiteral("EPacs"));

    // 19. CO2 emissions per m² of useful area
    double fpNonRinnovabile = 0, fpRinnovabile = 0;
    // The call fills both factors by reference; only the non-renewable one goes into the
    // emissions.
    CalcolaFattoriEnergiaElettrica(p, fpNonRinnovabile, fpRinnovabile, false);
    // without the grid's factor or the area there is no figure: the field is left empty for the
    // export to name, never an earlier gathering's value or 0
    const std::optional<double> co2 = EmissioniCO2VENET(impianti, fpNonRinnovabile);
    // Emissions of 2400 kg on 120 m² give 20. Clearing in the other branch still respects a figure
    // already present when forza is false.
    if (const double superficie = r.numero("SUPERFICIEUTILE"); co2 && superficie > 0)
        r.assegna("EMCO2", *co2 / superficie);
    else if (r.scrivibile("EMCO2"))
        r.campo("EMCO2").clear();

    // 20.
    if (const auto fonti = EnergiaSpecificaVENET(c.lResidenziale, impianti.energiaLocaleACS, r.numero("SUPERFICIEUTILE"),
                                                 r.numero("VOLUMELORDO")))
        r.assegna("FONTIRINNOVABILIACS", *fonti);

    // 21. to 24. the building type and the services included
    r.assegna("TIPOLOGIA", CodiceTipologiaVENET(LeggiCategoriaZona(p.cArchivioPath, -1)));
    r.assegna("TIPOLOGIACOSTRUTTIVA", QStringLiteral("Mista calcestruzzo armato e laterizio"));
    r.assegna("RISCALDAMENTOINCLUSO", true);
    r.assegna("RAFFRESCAMENTOINCLUSO", false);
    // Must come before the class, because ClasseVENET reads this flag back from the record.
    r.assegna("ACSINCLUSO", impianti.generatoreACS || impianti.acsLocalePerZona);
    r.assegna("ILLUMINAZIONEINCLUSO", false);

    // 25. and 26. the class and the envelope quality
    r.assegna("CLASSEENERGETICA", ClasseVENET(c));
    r.assegna("QUALITAINVOLUCRO", CalcolaQualitaInvolucroVENET(r.numero("EPEINV")));

    // 27. to 30. the certifier, the data's origin, what the building could reach
    if (r.campo("TIPOTECNICO").asInteger() == 0)
        r.campo("TIPOTECNICO").setInteger(2);
    r.assegna("PROVRESPONSABILITA", QStringLiteral("Attestato qualificazione a.q.e."));
    // The fraction of the payback is dropped, not rounded: 7.9 becomes 7.
    r.assegna("PRESTENERGRAGGTEMPORITORNO", qint64(std::trunc(datiNumero("TEMPORITORNORAGG"))));
    // The measures go with this value: if it was already there and forza is false, the five slots
    // are not touched either.
    if (r.assegna("PRESTENERGRAGG", datiNumero("EPGLRAGG")))
        PrelevaRaccomandazioniVENET(c);

    // 31.
    if (record.editing())
        record.post();
}

// Unlike the gathering, this overwrites the class or the quality whatever it holds, because the
// value it depends on has just changed.
void RicalcolaIndiciVENET(ContestoVeneto &c, const QString &campo)
{
    db::Table &record = c.DBISAMTableQUADROVENET;
    // Remembers who opened the edit: one opened here is posted here, while posting the caller's
    // would also store its other pending changes too early.
    const bool giaInModifica = record.editing();
    if (!giaInModifica)
        record.edit();
    // Any name other than EPEINV, in any case, leads to the class.
    if (campo.compare(QLatin1String("EPEINV"), Qt::CaseInsensitive) == 0)
        c.Campo(QStringLiteral("QUALITAINVOLUCRO")).setString(CalcolaQualitaInvolucroVENET(c.Campo(campo).asDouble()));
    else
        c.Campo(QStringLiteral("CLASSEENERGETICA")).setString(ClasseVENET(c));
    if (!giaInModifica)
        record.post();
}

void ImpostaProvinciaProprietarioVENET(ContestoVeneto &c)
{
    // the province of a name of one province; of a name that several share, the one typed
    const auto sigla = CampoComune(c.DBISAMTableDATICOMUNI.database(), c.Campo(QStringLiteral("PROPRIETA_COMUNE")).asString(),
                                   c.Campo(QStringLiteral("PROPRIETA_PROV")).asString(), QStringLiteral("SIGLA"), nullptr, true);
    // When the archive gives no answer for the name, the province already in the record stays.
    if (!sigla)
        return;
    db::Table &record = c.DBISAMTableQUADROVENET;
    const bool giaInModifica = record.editing();
    if (!giaInModifica)
        record.edit();
    c.Campo(QStringLiteral("PROPRIETA_PROV")).setString(sigla->toString());
    if (!giaInModifica)
        record.post();
}
