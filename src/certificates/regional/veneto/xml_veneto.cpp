/*
 * Builds the certificate as an XML tree in memory and saves it only if nothing was found missing
 * on the way. One ScritturaVENET is shared by the section writers: it reads the record's fields,
 * appends elements and gathers the names of the gaps, so a single pass both writes and checks. The
 * section writers append to the same root, so the order in which EsportaDocumentoVENET calls them
 * fixes the order of the elements and of the reported gaps. NumeroVENET and TestoVENET give most
 * values their final form and length. ScriviXMLVENET wraps the export with the wait cursor, the
 * messages and the handling of exceptions.
 */
#include "certificates/regional/veneto/xml_veneto.h"

#include "certificates/documents/record_certificato.h"
#include "certificates/regional/common/regime_registri.h"
#include "certificates/regional/veneto/contesto_veneto.h"
#include "certificates/regional/common/software_registri.h"
#include "common/messages.h"
#include "common/number_format.h"
#include "common/number_text.h"
#include "common/numbers.h"
#include "documents/templates/cursore_attesa.h"
#include "platform/db/error.h"
#include "platform/xml/document.h"
#include "platform/xml/xml_error.h"
#include "project/archives/comuni.h"
#include "project/document/pratica.h"

#include <QFile>

namespace {

// The labels of the message that lists what is missing; a field without one is listed by name.
const std::pair<const char *, const char *> kEtichetteVENET[] = {
    {"FOGLIO", "1. FOGLIO"},
    {"PARTICELLA", "1. MAPPALE"},
    {"UBICAZIONE", "1. EDIFICIO | INDIRIZZO"},
    {"CIVICO", "1. EDIFICIO | NUMERO CIVICO"},
    {"PROPRIETA_COGN", "1. PROPRIETARIO | COGNOME"},
    {"PROPRIETAINDIRIZZO", "1. PROPRIETARIO | INDIRIZZO"},
    {"PROPRIETACIVICO", "1. PROPRIETARIO | NUMERO CIVICO"},
    {"PROPRIETA_COMUNE", "1. PROPRIETARIO | RESIDENTE IN"},
    {"PROPRIETA_PROV", "1. PROPRIETARIO | PROVINCIA"},
    {"EMCO2", "2. EMISSIONI DI CO2"},
    {"EPI", "2. EPi - INDICE DI ENERGIA PRIMARIA"},
    {"EPILIM", "2. EPi - LIMITE DI LEGGE"},
    {"EPIINV", "2. EPi,inv - INDICE INVOLUCRO"},
    {"TIPOLOGIA", "3. TIPOLOGIA EDILIZIA"},
    {"TIPOLOGIACOSTRUTTIVA", "3. TIPOLOGIA COSTRUTTIVA"},
    {"ALTRATIPOLOGIACOSTRUTTIVA", "3. ALTRA TIPOLOGIA COSTRUTTIVA"},
    {"ANNOCOSTRUZIONE", "3. ANNO COSTRUZIONE"},
    {"NUMAPPARTAMENTI", "3. NUMERO APPARTAMENTI"},
    {"VOLUMELORDO", "3. VOLUME LORDO"},
    {"SUPERFICIEUTILE", "3. SUPERFICIE UTILE"},
    {"SUPERFICIEDISPERDENTE", "3. SUPERFICIE DISPERDENTE"},
    {"RISCALDAMENTOANNO", "4. RISCALDAMENTO | ANNO INSTALLAZIONE"},
    {"RISCALDAMENTOPOTENZANOMINALE", "4. RISCALDAMENTO | POTENZA NOMINALE"},
    {"RISCALDAMENTOTIPOLOGIA", "4. RISCALDAMENTO | TIPOLOGIA"},
    {"RISCALDAMENTOCOMBUSTIBILE", "4. RISCALDAMENTO | COMBUSTIBILE"},
    {"ACSANNO", "4. ACQUA CALDA SANITARIA | ANNO INSTALLAZIONE"},
    {"ACSPOTENZANOMINALE", "4. ACQUA CALDA SANITARIA | POTENZA NOMINALE"},
    {"ACSTIPOLOGIA", "4. ACQUA CALDA SANITARIA | TIPOLOGIA"},
    {"ACSCOMBUSTIBILE", "4. ACQUA CALDA SANITARIA | COMBUSTIBILE"},
    {"RAFFRESCAMENTOANNO", "4. RAFFRESCAMENTO | ANNO INSTALLAZIONE"},
    {"RAFFRESCAMENTOPOTENZANOMINALE", "4. RAFFRESCAMENTO | POTENZA NOMINALE"},
    {"RAFFRESCAMENTOTIPOLOGIA", "4. RAFFRESCAMENTO | TIPOLOGIA"},
    {"RAFFRESCAMENTOCOMBUSTIBILE", "4. RAFFRESCAMENTO | COMBUSTIBILE"},
    {"ILLUMINAZIONEANNO", "4. ILLUMINAZIONE | ANNO INSTALLAZIONE"},
    {"ILLUMINAZIONEPOTENZANOMINALE", "4. ILLUMINAZIONE | POTENZA NOMINALE"},
    {"ILLUMINAZIONETIPOLOGIA", "4. ILLUMINAZIONE | TIPOLOGIA"},
    {"FRANNO", "4. FONTI RINNOVABILI | ANNO INSTALLAZIONE"},
    {"FRTIPOLOGIA_ELE", "4. FONTI RINNOVABILI | TIPOLOGIA ELETTRICO"},
    {"FRTIPOLOGIA", "4. FONTI RINNOVABILI | TIPOLOGIA TERMICO"},
    {"FRENERGIAANNUALE_ELE", "4. FONTI RINNOVABILI | ENERGIA ELETTRICA ANNUALE"},
    {"FRENERGIAANNUALE", "4. FONTI RINNOVABILI | ENERGIA TERMICA ANNUALE"},
    {"PROVRESPONSABILITA", "7. DATI DI INGRESSO | PROVENIENZA"},
    {"DATAEMISSIONE", "7. DATA EMISSIONE CERTIFICATO"},
};

// Turns a name gathered by ScritturaVENET::manca into what the user reads. Text that is not in the
// table comes back unchanged, which also lets a caller of manca pass a complete sentence instead
// of a field name, as the ISTAT check on the building does.
QString EtichettaCampoVENET(const QString &campo)
{
    for (const auto &[nome, etichetta] : kEtichetteVENET)
        if (campo == QLatin1String(nome))
            return QLatin1String(etichetta);
    return campo;
}

// The elements of the file in document order, from the record, with the list of what is
// missing.
class ScritturaVENET {
public:
    // Keeps only a reference to the context, so the context must outlive this object.
    explicit ScritturaVENET(ContestoVeneto &c) : c_(c) {}

    QStringList mancanti;  // field names, each once, in the order met

    db::Field campo(const char *nome) const { return c_.Campo(QLatin1String(nome)); }
    QString testoCampo(const char *nome) const { return TestoRecord(campo(nome)); }
    double numeroCampo(const char *nome) const { return campo(nome).asDouble(); }
    void manca(const QString &nome)
    {
        // The same field can be reported from several places: EPILIM, for instance, by the nine
        // class bounds and again by the heating group. The check keeps it to one line of the
        // message, at the place where it was first met.
        if (!mancanti.contains(nome))
            mancanti << nome;
    }
    // A mandatory field is missing when nothing is stored: a number of 0 is a value.
    bool assente(const char *nome) const
    {
        const db::Field f = campo(nome);
        if (f.isNull())
            return true;
        // A date can be stored and still not be a valid one, so a non-null date field is also
        // checked for validity. Of the other types only texts can be missing without being null,
        // when TestoRecord gives nothing for them.
        if (f.type() == db::FieldType::Date)
            return !f.asDate().isValid();
        return f.type() == db::FieldType::String || f.type() == db::FieldType::Memo ? TestoRecord(f).isEmpty() : false;
    }

    // An element of text through the value rule; a mandatory field that is missing gives one space.
    xml::Element testo(xml::Element padre, const char *nome, const QString &valore, int massimo,
                       const char *obbligatorio = nullptr)
    {
        // The element is appended before the check, so a gap does not shift the elements that
        // follow. `obbligatorio` names the record field to test, not the element: the value may be
        // built from several fields or transformed, while the test stays on the stored one.
        xml::Element e = padre.appendChild(QLatin1String(nome));
        if (obbligatorio && assente(obbligatorio)) {
            manca(QLatin1String(obbligatorio));
            // The space only fills the tree while the remaining fields are checked: once manca has
            // been called, the export stops before saving.
            e.setText(QStringLiteral(" "));
        } else {
            e.setText(TestoVENET(valore, massimo));
        }
        return e;
    }
    // The field's own text through the value rule, the field guarding it when asked.
    void campoTesto(xml::Element padre, const char *nome, const char *campoRecord, int massimo, bool obbligatorio)
    {
        // The field guards itself: its own name is passed as the mandatory one, or null when a
        // blank is acceptable. A blank optional field still gives an element, holding the single
        // space of TestoVENET.
        testo(padre, nome, testoCampo(campoRecord), massimo, obbligatorio ? campoRecord : nullptr);
    }
    void numero(xml::Element padre, const char *nome, double valore, int massimo, const QString &segnalato,
                bool mancante = false)
    {
        // `segnalato` is the record field to name in the message. It is used both when the caller
        // says the value is missing and when the number does not fit, so even an optional number
        // can stop the export by being too long.
        xml::Element e = padre.appendChild(QLatin1String(nome));
        if (mancante) {
            manca(segnalato);
            e.setText(QStringLiteral(" "));
            return;
        }
        const std::optional<QString> t = NumeroVENET(valore, massimo);
        if (!t)
            manca(segnalato);  // its whole part does not fit: never cut into another magnitude
        e.setText(t.value_or(QStringLiteral(" ")));
    }
    void campoNumero(xml::Element padre, const char *nome, const char *campoRecord, int massimo, bool obbligatorio)
    {
        // The value is read even when the field is missing, but numero then ignores it because of
        // the last argument. An optional field with nothing stored is written as whatever number
        // the read gives, without being reported.
        numero(padre, nome, numeroCampo(campoRecord), massimo, QLatin1String(campoRecord),
               obbligatorio && assente(campoRecord));
    }
    // Leaves the element with no text at all, unlike testo, which writes one space for an empty
    // value.
    void vuoto(xml::Element padre, const char *nome) { padre.appendChild(QLatin1String(nome)); }

    // The six-digit ISTAT code of the municipality and province (CampoComune); none, with the
    // reason in `motivo` when given, when the archive does not hold them.
    std::optional<QString> codiceIstat(const QString &comune, const QString &provincia, QString *motivo = nullptr)
    {
        // `motivo` is handed on so that a failed lookup can explain itself; callers that do not
        // need the reason leave it null.
        const std::optional<QVariant> istat = CampoComune(c_.DBISAMTableDATICOMUNI.database(), comune, provincia,
                                                          QStringLiteral("CODICEISTAT"), motivo);
        bool numero = false;
        // The stored value is converted to a number so that it can be padded again: "28001"
        // becomes "028001". A lookup without result leaves `numero` false and so takes the same
        // exit as a text that is not a whole number.
        const qint64 codice = istat ? istat->toString().trimmed().toLongLong(&numero) : 0;
        if (!numero) {
            // Written only when the archive did return a value but not a numeric one; otherwise
            // the reason left by CampoComune would be overwritten.
            if (istat && motivo)
                *motivo = QStringLiteral("L'archivio dei comuni non indica il codice ISTAT del comune \"%1\"").arg(comune);
            return std::nullopt;
        }
        // TestoVENET edits the characters and does not convert the text to a number, so the
        // leading zeros survive.
        return TestoVENET(QStringLiteral("%1").arg(codice, 6, 10, QLatin1Char('0')), 6);
    }

private:
    ContestoVeneto &c_;
};

// Maps a choice stored as a number from 1 to the code at that position: with {"nc", "pp", "re",
// "lo", "de"}, 3 gives "re". Values outside the list give an empty string, which testo writes as a
// space without reporting it. The order of the codes is therefore part of the mapping and must not
// be changed.
QString CodiceDaElenco(qint64 valore, std::initializer_list<const char *> codici)
{
    return valore >= 1 && valore <= qint64(codici.size()) ? QLatin1String(codici.begin()[valore - 1]) : QString();
}

// The payback in years when it is from 2 to 9, else nothing.
QString TempoRitornoVENET(qint64 anni) { return anni >= 2 && anni <= 9 ? QString::number(anni) : QString(); }

void ScriviIdentificazioneVENET(ScritturaVENET &s, ContestoVeneto &c, xml::Element radice)
{
    s.testo(radice, "tipologia_edificio", c.lResidenziale ? QStringLiteral("re") : QStringLiteral("in"), 2);
    s.testo(radice, "tipo_richiesta", CodiceDaElenco(s.campo("TIPOCERTIFICATO").asInteger(), {"nc", "pp", "re", "lo", "de"}), 2);
    // The building's municipality comes from the project's DATI table and not from the certificate
    // record, which is why it is read without the helpers of ScritturaVENET.
    db::Table &dati = c.fPraticaForm.DBISAMTableDATI;
    QString motivo;
    const std::optional<QString> istat = s.codiceIstat(dati.field(QStringLiteral("COMUNE")).asString(),
                                                       dati.field(QStringLiteral("SIGLA")).asString(), &motivo);
    // The reason travels inside the name, and EtichettaCampoVENET passes it through as it is.
    // Without a code the two elements that carry it are left out below, which does no harm because
    // this entry already prevents the file from being saved.
    if (!istat)
        s.manca(QStringLiteral("Codice ISTAT del comune dell'edificio: ") + motivo);
    xml::Element catasto = radice.appendChild(QStringLiteral("riferimenti_catastali"));
    if (istat)
        s.testo(catasto, "cod_comune", *istat, 6);
    s.campoTesto(catasto, "foglio", "FOGLIO", 50, true);
    s.campoTesto(catasto, "mappale", "PARTICELLA", 50, true);
    s.campoTesto(catasto, "sub", "SUBALTERNO", 50, false);
    s.campoTesto(catasto, "sezione", "SEZIONE", 50, false);

    xml::Element indirizzo = radice.appendChild(QStringLiteral("indirizzo_edificio"));
    if (istat)
        s.testo(indirizzo, "comune", *istat, 6);
    s.campoTesto(indirizzo, "indirizzo", "UBICAZIONE", 255, true);
    s.campoTesto(indirizzo, "civico", "CIVICO", 50, true);
    s.campoTesto(indirizzo, "interno", "INTERNO", 50, false);
    s.campoTesto(indirizzo, "scala", "SCALA", 50, false);

    xml::Element proprietario = radice.appendChild(QStringLiteral("dati_proprietario"));
    // The joined text always contains the separating space and so is never empty; the check for a
    // missing name must therefore be made on the surname field itself.
    s.testo(proprietario, "nome", s.testoCampo("PROPRIETA_NOME") + u' ' + s.testoCampo("PROPRIETA_COGN"), 255, "PROPRIETA_COGN");
    s.campoTesto(proprietario, "indirizzo", "PROPRIETAINDIRIZZO", 255, true);
    s.campoTesto(proprietario, "civico", "PROPRIETACIVICO", 50, true);
    // For an owner abroad, marked by "EE" as province, the municipality field is written as the
    // foreign state and no ISTAT lookup is made. Otherwise the code is looked up, and a failure
    // lists both fields, since the archive is searched by the pair and either could be the wrong
    // one.
    if (s.testoCampo("PROPRIETA_PROV") == QLatin1String("EE")) {
        s.campoTesto(proprietario, "stato_estero", "PROPRIETA_COMUNE", 255, false);
    } else if (const auto codice = s.codiceIstat(s.testoCampo("PROPRIETA_COMUNE"), s.testoCampo("PROPRIETA_PROV"))) {
        s.testo(proprietario, "cod_comune", *codice, 6);
    } else {
        s.manca(QStringLiteral("PROPRIETA_COMUNE"));
        s.manca(QStringLiteral("PROPRIETA_PROV"));
    }
    s.campoTesto(proprietario, "telefono", "PROPRIETANUMTELEMAIL", 20, false);
    s.campoTesto(proprietario, "email", "PROPRIETANUMTELEMAIL2", 255, false);
}

void ScriviClassificazioneVENET(ScritturaVENET &s, ContestoVeneto &c, xml::Element radice)
{
    xml::Element edificio = radice.appendChild(QStringLiteral("dati_edificio"));
    s.campoTesto(edificio, "classe", "CLASSEENERGETICA", 2, false);
    s.campoNumero(edificio, "emissioni_co2", "EMCO2", 7, true);
    // The Roman numeral is written as its position, so "III" gives "3". The comparison is exact; a
    // text that matches none leaves the code empty and the element gets a space.
    static const char *const qualita[] = {"I", "II", "III", "IV", "V"};
    QString codiceQualita;
    for (int i = 0; i < 5; ++i)
        if (s.testoCampo("QUALITAINVOLUCRO") == QLatin1String(qualita[i]))
            codiceQualita = QString::number(i + 1);
    s.testo(edificio, "qualita_involucro", codiceQualita, 1);
    s.campoNumero(edificio, "prestazione_raggiungibile", "PRESTENERGRAGG", 255, false);
    // The text is set directly and not through testo, so a payback outside 2 to 9 years leaves the
    // element empty instead of holding a space. The same holds for the payback of the single
    // measures below.
    edificio.appendChild(QStringLiteral("tempo_ritorno"))
        .setText(TempoRitornoVENET(s.campo("PRESTENERGRAGGTEMPORITORNO").asInteger()));

    // the class bounds of the national scale on the record's limit; with hot water the bounds
    // add their fixed parts, per m² (r = 1) or, for a non-residential building, per m³
    const double limite = s.numeroCampo("EPILIM");
    const double superficie = s.numeroCampo("SUPERFICIEUTILE");
    // Dividing by r turns a fixed part per m² into one per m³. With a limit of 60, hot water
    // included, 300 m³ and 100 m², r is 3 and the class A bound is 0.5 × 60 + 9 / 3 = 33; a
    // residential building keeps r = 1 and gets 39. The test on the surface avoids a division by
    // zero and falls back to 1.
    const double r = !c.lResidenziale && superficie > 0 ? s.numeroCampo("VOLUMELORDO") / superficie : 1.0;
    const bool acs = s.campo("ACSINCLUSO").asBool();
    // For each element, m multiplies the limit and k is the fixed part added for hot water. The
    // legislative reference has the same pair as class C, and class G the same as class F, so
    // those elements carry equal numbers.
    const struct {
        const char *nome;
        double m, k;
    } classi[] = {{"riferimento_legislativo", 1, 18}, {"riferimento_classeAA", 0.25, 9}, {"riferimento_classeA", 0.5, 9},
                  {"riferimento_classeB", 0.75, 12},  {"riferimento_classeC", 1, 18},    {"riferimento_classeD", 1.25, 21},
                  {"riferimento_classeE", 1.75, 24},  {"riferimento_classeF", 2.5, 30},  {"riferimento_classeG", 2.5, 30}};
    xml::Element classificazione = radice.appendChild(QStringLiteral("classificazione_edificio"));
    // The bounds are derived from EPILIM, so one that is too long for 7 characters is reported
    // under that field. A missing limit is not checked here but by the heating group of
    // ScriviPrestazioniVENET, where EPILIM is mandatory.
    for (const auto &k : classi)
        s.numero(classificazione, k.nome, k.m * limite + (acs ? k.k / r : 0), 7, QStringLiteral("EPILIM"));

    for (int n = 1; n <= 5; ++n) {
        const QByteArray i = QByteArray::number(n);
        // A performance of 0 marks an unused slot. Slots need not be contiguous: with only 1 and 3
        // filled, two elements are written, in that order.
        if (s.numeroCampo(("PRESTAZIONEENERGETICA" + i).constData()) == 0)
            continue;
        xml::Element misura = radice.appendChild(QStringLiteral("raccomandazioni"));
        // The field name is a temporary byte array that lives until the end of the statement. The
        // pointer is good for the duration of the call, so the helpers must not keep it.
        s.campoTesto(misura, "interventi", ("INTERVENTI" + i).constData(), 255, false);
        s.campoNumero(misura, "prestazione_raggiungibile", ("PRESTAZIONEENERGETICA" + i).constData(), 255, false);
        s.campoTesto(misura, "note", ("NOTE" + i).constData(), 255, false);
        misura.appendChild(QStringLiteral("tempo_ritorno")).setText(TempoRitornoVENET(s.campo(("TEMPORITORNO" + i).constData()).asInteger()));
    }
}

void ScriviPrestazioniVENET(ScritturaVENET &s, xml::Element radice)
{
    xml::Element parziali = radice.appendChild(QStringLiteral("prestazioni_parziali"));
    using Voci = std::initializer_list<std::pair<const char *, const char *>>;
    // Writes one group of numbers, in the order of the list, each limited to 7 characters. A field
    // is mandatory when its record name is among `obbligatori`; the names are compared by content,
    // because equal string literals need not share an address.
    const auto gruppo = [&](const char *nome, Voci voci, std::initializer_list<const char *> obbligatori = {}) {
        xml::Element g = parziali.appendChild(QLatin1String(nome));
        for (const auto &[elemento, campo] : voci)
            s.campoNumero(g, elemento, campo, 7,
                          std::any_of(obbligatori.begin(), obbligatori.end(), [&](const char *o) { return qstrcmp(o, campo) == 0; }));
    };
    gruppo("raffrescamento", {{"indice_e_primaria", "EPE"},
                              {"indice_limite_involucro", "EPELIMITE"},
                              {"indice_involucro", "EPEINV"},
                              {"rendimento_impianto", "RENDIMENTOIMPIANTORAFFRESC"},
                              {"fonti_rinnovabili_elettrica", "FONT_RINN_ELE_RAFF"},
                              {"fonti_rinnovabili_termica", "FONTIRINNOVABILIRAFFRESC"}});
    // The only group with mandatory values. Gaps in the other three are not reported, although a
    // number too long for its element still is.
    gruppo("riscaldamento",
           {{"indice_e_primaria", "EPI"},
            {"indice_limite_involucro", "EPILIM"},
            {"indice_involucro", "EPIINV"},
            {"rendimento_medio_stagionale", "ETAG"},
            {"fonti_rinnovabili_elettrica", "FONT_RINN_ELE_RSC"},
            {"fonti_rinnovabili_termica", "FONTIRINNOVABILIRISC"}},
           {"EPI", "EPILIM", "EPIINV"});
    gruppo("acqua_calda_sanitaria", {{"indice_e_primaria", "EPACS"},
                                     {"fonti_rinnovabili_elettrica", "FONT_RINN_ELE_ACS"},
                                     {"fonti_rinnovabili_termica", "FONTIRINNOVABILIACS"}});
    gruppo("illuminazione", {{"indice_e_primaria", "EPILL"},
                             {"indice_limite_legge", "EPILLLIMITE"},
                             {"fonti_rinnovabili_elettrica", "FONT_RINN_ELE_ILL"},
                             {"fonti_rinnovabili_termica", "FONTIRINNOVABILIILL"}});
    s.vuoto(radice, "note");
}

void ScriviEdificioVENET(ScritturaVENET &s, xml::Element radice)
{
    xml::Element edificio = radice.appendChild(QStringLiteral("edificio"));
    s.campoTesto(edificio, "tipologia_edilizia", "TIPOLOGIA", 2, true);
    // Upper case is applied before the comparison below, so "Altro" and "ALTRO" both open the free
    // description.
    const QString costruttiva = s.testoCampo("TIPOLOGIACOSTRUTTIVA").toUpper();
    s.testo(edificio, "tipologia_costruttiva", costruttiva, 255, "TIPOLOGIACOSTRUTTIVA");
    // The free description is mandatory only for this type; for the others the element is kept,
    // but empty.
    if (costruttiva == QLatin1String("ALTRO"))
        s.testo(edificio, "altra_tipologia", s.testoCampo("ALTRATIPOLOGIACOSTRUTTIVA").toUpper(), 255, "ALTRATIPOLOGIACOSTRUTTIVA");
    else
        s.vuoto(edificio, "altra_tipologia");
    // Year and number of flats go through the text rule, not the number rule, so no decimals are
    // added to them.
    s.campoTesto(edificio, "anno_costruzione", "ANNOCOSTRUZIONE", 4, true);
    s.campoTesto(edificio, "numero_appartamenti", "NUMAPPARTAMENTI", 4, true);
    s.campoNumero(edificio, "volume_riscaldato", "VOLUMELORDO", 7, true);
    s.campoNumero(edificio, "superficie_utile", "SUPERFICIEUTILE", 7, true);
    s.campoNumero(edificio, "superficie_disperdente", "SUPERFICIEDISPERDENTE", 7, true);
}

void ScriviImpiantiVENET(ScritturaVENET &s, xml::Element radice)
{
    xml::Element impianti = radice.appendChild(QStringLiteral("impianti"));
    // One row per service: the element when it is present, the flag when it is not, then the
    // record fields. A null fuel means that the service has no fuel element, as for lighting.
    const struct {
        const char *elemento, *bandiera, *incluso, *anno, *potenza, *tipologia, *combustibile;
    } servizi[] = {
        {"riscaldamento", "riscaldamento_flag", "RISCALDAMENTOINCLUSO", "RISCALDAMENTOANNO", "RISCALDAMENTOPOTENZANOMINALE",
         "RISCALDAMENTOTIPOLOGIA", "RISCALDAMENTOCOMBUSTIBILE"},
        {"acqua_calda_sanitaria", "acquacalda_flag", "ACSINCLUSO", "ACSANNO", "ACSPOTENZANOMINALE", "ACSTIPOLOGIA",
         "ACSCOMBUSTIBILE"},
        {"raffrescamento", "raffrescamento_flag", "RAFFRESCAMENTOINCLUSO", "RAFFRESCAMENTOANNO",
         "RAFFRESCAMENTOPOTENZANOMINALE", "RAFFRESCAMENTOTIPOLOGIA", "RAFFRESCAMENTOCOMBUSTIBILE"},
        {"illuminazione", "illuminazione_flag", "ILLUMINAZIONEINCLUSO", "ILLUMINAZIONEANNO", "ILLUMINAZIONEPOTENZANOMINALE",
         "ILLUMINAZIONETIPOLOGIA", nullptr},
    };
    for (const auto &v : servizi) {
        // An excluded service gives only its flag, set to "false", in place of the whole group,
        // and its fields are not checked. An included one has no flag, and all its fields become
        // mandatory.
        if (!s.campo(v.incluso).asBool()) {
            impianti.appendChild(QLatin1String(v.bandiera)).setText(QStringLiteral("false"));
            continue;
        }
        xml::Element g = impianti.appendChild(QLatin1String(v.elemento));
        s.campoTesto(g, "anno_installazione", v.anno, 4, true);
        s.campoNumero(g, "potenza_nominale", v.potenza, 7, true);
        s.campoTesto(g, "tipologia", v.tipologia, 2, true);
        if (v.combustibile)
            s.campoTesto(g, "combustibile", v.combustibile, 2, true);
    }
    if (!s.campo("FRINCLUSO").asBool()) {
        impianti.appendChild(QStringLiteral("fontirinnovabili_flag")).setText(QStringLiteral("false"));
        // Returning here is right only while the renewable sources are the last part of this
        // function; something added after them would be skipped for buildings without any.
        return;
    }
    xml::Element fonti = impianti.appendChild(QStringLiteral("fonti_rinnovabili"));
    s.campoTesto(fonti, "anno_installazione", "FRANNO", 4, true);
    // "0" is the stored value for a kind of source that is not there. An empty type differs from
    // "0" and so counts as present, which makes the type and its energy mandatory and gets the gap
    // reported.
    const bool elettrica = s.testoCampo("FRTIPOLOGIA_ELE") != QLatin1String("0");
    const bool termica = s.testoCampo("FRTIPOLOGIA") != QLatin1String("0");
    // Both energies are written whichever kinds are present; the flag decides only whether a
    // missing one is reported.
    s.campoNumero(fonti, "energia_elettrica_annua", "FRENERGIAANNUALE_ELE", 7, elettrica);
    s.campoNumero(fonti, "energia_termica_annua", "FRENERGIAANNUALE", 7, termica);
    // An absent kind is written with the code "11" instead of the stored "0".
    if (elettrica)
        s.campoTesto(fonti, "tipologia_elettrica", "FRTIPOLOGIA_ELE", 2, true);
    else
        s.testo(fonti, "tipologia_elettrica", QStringLiteral("11"), 2);
    if (termica)
        s.campoTesto(fonti, "tipologia_termica", "FRTIPOLOGIA", 2, true);
    else
        s.testo(fonti, "tipologia_termica", QStringLiteral("11"), 2);
}

void ScriviSoggettiVENET(ScritturaVENET &s, xml::Element radice)
{
    // Each entry gives the element, the record field and the maximum length. Nothing is mandatory
    // here, so a blank contact becomes a space and does not stop the export.
    const auto gruppo = [&](const char *nome, std::initializer_list<std::tuple<const char *, const char *, int>> voci) {
        xml::Element g = radice.appendChild(QLatin1String(nome));
        for (const auto &[elemento, campo, massimo] : voci)
            s.campoTesto(g, elemento, campo, massimo, false);
    };
    gruppo("progettazione", {{"prog_architettonico", "PROGARCH", 255},
                             {"arch_indirizzo", "PROGARCHINDIRIZZO", 255},
                             {"arch_telefono", "PROGARCHNUMTELEMAIL", 50},
                             {"prog_impianti", "PROGIMP", 255},
                             {"imp_indirizzo", "PROGIMPINDIRIZZO", 255},
                             {"imp_telefono", "PROGIMPNUMTELEMAIL", 50}});
    gruppo("costruzione", {{"costruttore", "COSTRUTTORE", 255},
                           {"costr_indirizzo", "COSTRUTTOREINDIRIZZO", 255},
                           {"costr_telefono", "COSTRUTTORENUMTELEMAIL", 50},
                           {"direttore_lavori", "DIRLAV", 255},
                           {"dir_indirizzo", "DIRLAVINDIRIZZO", 255},
                           {"dir_telefono", "DIRLAVNUMTELEMAIL", 50}});

    xml::Element certificatore = radice.appendChild(QStringLiteral("certificatore"));
    s.testo(certificatore, "tipo", CodiceDaElenco(s.campo("TIPOTECNICO").asInteger(), {"eo", "ta", "em", "os"}), 2);
    s.campoTesto(certificatore, "info_aggiuntive", "INFOAGGIUNTIVE", 1000, false);
    s.campoTesto(certificatore, "sopralluoghi", "SOPRALLUOGHI", 3000, false);
    s.testo(certificatore, "provenienza", s.testoCampo("PROVRESPONSABILITA").toUpper(), 100, "PROVRESPONSABILITA");
    // The program's name and producer are set directly, so they are neither cut nor passed through
    // the value rule.
    certificatore.appendChild(QStringLiteral("software")).setText(NomeSoftwareRegistri());
    certificatore.appendChild(QStringLiteral("produttore")).setText(ProduttoreSoftwareRegistri());
    // The date is tested here and not through the mandatory argument of testo, because it has to
    // be valid before it can be formatted as year, month and day. Without one the element is left
    // out and the field is listed.
    const QDate emissione = s.campo("DATAEMISSIONE").asDate();
    if (emissione.isValid())
        s.testo(certificatore, "data_emissione", emissione.toString(QStringLiteral("yyyy-MM-dd")), 10);
    else
        s.manca(QStringLiteral("DATAEMISSIONE"));
}

} // namespace

std::optional<QString> NumeroVENET(double valore, int massimo)
{
    // Each attempt starts again from the original value, so roundings do not add up. Point and
    // sign count towards the length: 1234567.891 in 7 characters fails as "1234567.89" and as
    // "1234567.9" and is accepted as "1234568", while 12345678 gives nothing.
    for (int decimali = 2; decimali >= 0; --decimali) {
        const QString t = FormattaNumeroPunto(valore, decimali);
        if (t.size() <= massimo)
            return t;
    }
    return std::nullopt;
}

QString TestoVENET(const QString &valore, int massimo)
{
    if (valore.isEmpty())
        return QStringLiteral(" ");
    QString t = valore;
    // The rule looks at the text and not at the field, so a house number or a cadastral sheet that
    // reads as a number is rewritten too.
    if (VerificaNumero(valore, true)) {
        const FormatoNumeri &formato = FormatoNumeriProgramma();
        // The thousands separator must go first. With "." for thousands and "," for decimals,
        // "1.234,5" becomes "1234,5" and then "1234.5"; in the opposite order the new point would
        // be removed as well, leaving "12345".
        t.remove(formato.separatoreMigliaia);
        t.replace(formato.separatoreDecimale, u'.');
        t = t.trimmed();
    }
    // The cut comes after the separators are removed, so they do not use up the space: "1.234"
    // fits whole in 4 characters as "1234".
    return t.left(massimo);
}

EsitoVENET EsportaDocumentoVENET(ContestoVeneto &c, const QString &file)
{
    // A project that this registry does not cover is turned away before the record is read; the
    // result then has a message but an empty list of gaps.
    if (const QString fuori = RifiutoTerritorioRegistro(RegistroRegionale::Veneto, c.fPraticaForm); !fuori.isEmpty()) {
        EsitoVENET esito;
        esito.messaggio = fuori;
        return esito;
    }
    ScritturaVENET s(c);
    xml::Document documento = xml::Document::create(QStringLiteral("certificato"));
    xml::Element radice = documento.root();
    ScriviIdentificazioneVENET(s, c, radice);
    ScriviClassificazioneVENET(s, c, radice);
    ScriviPrestazioniVENET(s, radice);
    ScriviEdificioVENET(s, radice);
    ScriviImpiantiVENET(s, radice);
    ScriviSoggettiVENET(s, radice);

    EsitoVENET esito;
    // The names are turned into labels only now, so that the check for duplicates in manca works
    // on the field names.
    for (const QString &campo : s.mancanti)
        esito.mancanti << EtichettaCampoVENET(campo);
    if (!esito.mancanti.isEmpty()) {
        esito.messaggio = QStringLiteral("Attenzione, sono stati riscontrati valori non validi nei seguenti campi: \n\n")
                          + esito.mancanti.join(u'\n') + QStringLiteral("\n\nImpossibile creare il file. Inserire le informazioni mancanti.");
        return esito;
    }
    // The only step that touches the file. An exception while the sections are being built leaves
    // an existing file as it was.
    documento.save(file, xml::Layout::Compact);
    // Set after the save, so a save that throws can never be reported as written.
    esito.scritto = true;
    esito.messaggio = QStringLiteral("Esportazione completata, il file ") + file + QStringLiteral(" è stato creato.");
    return esito;
}

bool ScriviXMLVENET(ContestoVeneto &c, const QString &file)
{
    QString errore;
    try {
        EsitoVENET esito;
        {
            // The inner block ends the wait cursor before a message is shown. An exception also
            // destroys it while leaving the block, so the error message below appears without it
            // too.
            CursoreAttesa attesa;
            esito = EsportaDocumentoVENET(c, file);
        }
        // Gaps and a refused territory arrive here as a normal result, not as an exception, and
        // are shown with the message that the export prepared.
        if (esito.scritto)
            MostraMessaggio(esito.messaggio);
        else
            MostraMessaggioErrore(esito.messaggio);
        return esito.scritto;
    } catch (const xml::Error &e) {
        // Both handlers only store the reason, so that the same message serves XML and database
        // failures. Other exception types are not caught and reach the caller.
        errore = e.message();
    } catch (const db::Error &e) {
        errore = e.message();
    }
    MostraMessaggioErrore(QStringLiteral("Impossibile creare il file XML per VE.NET: %1").arg(errore));
    return false;
}
