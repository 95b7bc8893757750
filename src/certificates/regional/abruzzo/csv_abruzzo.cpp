/*
 * Builds the one-row CSV file of the Abruzzo registry from the certificate data record and writes
 * it to disk. A row composer appends one field per call, so the sequence of calls is the column
 * layout. Along the way it gathers two lists: errors, which stop the export, and missing data,
 * which the user may accept. The writing function checks the registry settings, composes the row,
 * deals with the two lists in that order, then converts the text to Windows-1252 and saves it.
 */
#include "certificates/regional/abruzzo/csv_abruzzo.h"

#include "calc/routines/base/controlla_edificio_pubblico.h"
#include "certificates/documents/record_certificato.h"
#include "certificates/regional/common/impostazioni_registri.h"
#include "certificates/regional/common/regime_registri.h"
#include "certificates/regional/common/software_registri.h"
#include "certificates/xml/writing/scrittura_xml.h"
#include "common/messages.h"
#include "documents/templates/cursore_attesa.h"
#include "platform/db/table.h"
#include "platform/os/output_file.h"
#include "platform/richtext/code_page.h"
#include "project/document/pratica.h"


namespace {

// Default for the additional information column, used only when the certificate type is 4 and the
// record's own text is empty.
const QString kInformazioniLocazione = QStringLiteral(
    "Il presente ape e' stato redatto per la stipula di un contratto di locazione, nel rispetto della normativa "
    "vigente");

// Every appending method adds exactly one field, except soggetto, which adds eight. Adding,
// dropping or moving a call shifts all the columns after it. The table is held by reference and
// must outlive this object.
class ComposizioneRiga {
public:
    ComposizioneRiga(db::Table &qualificazione) : q_(qualificazione) {}

    RigaCSVAbruzzo esito;

    db::Field campo(const QString &nome) { return q_.field(nome); }
    // All the other appending methods end here, so an empty text still takes up its column as a
    // bare comma.
    void costante(const QString &testo, bool virgolette = false) { AggiungiCampoCSV(testo, virgolette, esito.riga); }
    void testo(const QString &nome, bool virgolette = true) { costante(TestoRecord(campo(nome)), virgolette); }
    void intero(const QString &nome) { costante(QString::number(campo(nome).asInteger())); }
    // A text of the record that the registry takes as a whole number: when it is not one, the
    // line names the field as the certificate window shows it and where.
    void interoDaTesto(const QString &nome, const QString &etichetta, const QString &dove, const QString &cosa)
    {
        // The value is trimmed, then parsed as decimal: " 012 " is written as 12, while "12/A" is
        // an error.
        const QString t = campo(nome).asString().trimmed();
        bool ok = false;
        const qlonglong n = t.toLongLong(&ok);
        // Two messages, so that the user knows whether to fill in the field or to correct what is
        // there; both name the field by its window label.
        if (!ok && t.isEmpty())
            esito.errori << QStringLiteral("%1: il campo \"%1:\" %2 della finestra dell'attestato è vuoto; il file della "
                                           "Regione Abruzzo vuole %3 come numero intero")
                                .arg(etichetta, dove, cosa);
        else if (!ok)
            esito.errori << QStringLiteral("%1: \"%2\" non è un numero intero, e il file della Regione Abruzzo vuole %3 "
                                           "come numero intero: correggerlo nel campo \"%1:\" %4 della finestra "
                                           "dell'attestato")
                                .arg(etichetta, t, cosa, dove);
        // The column is added even after an error, empty, so that the fields that follow keep
        // their position.
        costante(ok ? QString::number(n) : QString());
    }
    // A number without a value is left empty, never a 0 standing for it; it is missing unless
    // `facoltativo`.
    void numero(const QString &nome, const QString &descrizione, bool facoltativo = false)
    {
        // The same field can be written in more than one column, as EPI and EPACS are; the
        // contains test keeps its description from being listed twice.
        const db::Field f = campo(nome);
        if (f.isNull() && !facoltativo && !esito.mancanti.contains(descrizione))
            esito.mancanti << descrizione;
        // The field's size is used as the number of decimals: with size 2, a value of 7.5 becomes
        // "7.50".
        costante(f.isNull() ? QString() : FormattaNumeroCSV(f.size(), f.asDouble()));
    }
    void booleano(const QString &nome) { costante(campo(nome).asBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE")); }
    // An empty date leaves the field empty.
    void data(const QString &nome)
    {
        const QDate d = campo(nome).asDate();
        costante(d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    }
    // Surname, name, address, municipality, province, postcode, telephone or e-mail, second one.
    void soggetto(const QString &p)
    {
        // The suffixes are irregular: some begin with an underscore and others don't, as in
        // PROGARCH_COGN and PROGARCHINDIRIZZO. They have to match the record's field names
        // exactly.
        for (const QString &nome : {p + QStringLiteral("_COGN"), p + QStringLiteral("_NOME"), p + QStringLiteral("INDIRIZZO"),
                                    p + QStringLiteral("_COMUNE"), p + QStringLiteral("_PROV")})
            testo(nome);
        // The postcode goes out as unquoted text, not as a number, so a leading zero such as in
        // "00100" survives.
        testo(p + QStringLiteral("_CAP"), false);
        testo(p + QStringLiteral("NUMTELEMAIL"));
        testo(p + QStringLiteral("NUMTELEMAIL2"));
    }

private:
    db::Table &q_;
};

// Looks for the codes anywhere in the text, with the space before the bracket as part of the
// match. Whatever contains none of the three, an empty text included, counts as non-residential.
QString Residenziale(const QString &destinazione)
{
    for (const char *codice : {"E1 (1)", "E1 (2)", "E1 (3)"})
        if (destinazione.contains(QLatin1String(codice)))
            return QStringLiteral("Edifici residenziali");
    return QStringLiteral("Edifici non residenziali");
}

// Gives one byte for each QChar; a character with no place in the code page (negative result)
// becomes '?', so the conversion itself never fails.
QByteArray InWindows1252(const QString &testo)
{
    QByteArray out;
    out.reserve(testo.size());
    for (const QChar c : testo) {
        const int b = richtext::toCp1252(c);
        out.append(b < 0 ? '?' : char(b));
    }
    return out;
}

} // namespace

// QString::number ignores the locale and always uses a point, which matters here because a comma
// would split the field in two. A negative count of decimals is taken as 0.
QString FormattaNumeroCSV(int decimali, double valore)
{
    QString t = QString::number(valore, 'f', qMax(0, decimali));
    // Tests the rounded text, not the value: -0.004 with two decimals gives "-0.00", nothing is
    // left once zeros and point are removed, and the sign goes. "-0.01" leaves a 1 and keeps its
    // sign.
    if (t.startsWith(u'-') && t.mid(1).remove(u'0').remove(u'.').isEmpty())
        t.remove(0, 1);  // no "-0.00"
    return t;
}

// Appends one field and its trailing comma. Text holding a comma, a quote or a line break is
// quoted even if the caller didn't ask, with inner quotes doubled: Via "A", 3 becomes "Via ""A"",
// 3" in the row.
void AggiungiCampoCSV(const QString &testo, bool virgolette, QString &riga)
{
    static const QString kSpeciali = QStringLiteral(",\"\r\n");
    const bool speciale = std::any_of(testo.cbegin(), testo.cend(), [](QChar c) { return kSpeciali.contains(c); });
    // An empty text is never quoted, even on request: it leaves nothing between the commas.
    if (!testo.isEmpty() && (virgolette || speciale))
        riga += u'"' + QString(testo).replace(u'"', QStringLiteral("\"\"")) + u'"';
    else
        riga += testo;
    riga += u',';
}

// Composes the whole row without showing any message; the caller must look at errori before using
// riga, since the row is completed even when a field was rejected.
RigaCSVAbruzzo ComponiRigaCSVAbruzzo(Pratica &pratica)
{
    db::Table &q = pratica.DBISAMTableQUALIFICAZIONE;
    ComposizioneRiga r(q);
    // When the territory is refused, that is the only error returned and the row stays empty.
    if (const QString fuori = RifiutoTerritorioRegistro(RegistroRegionale::Abruzzo, pratica); !fuori.isEmpty()) {
        r.esito.errori << fuori;
        return r.esito;
    }
    const auto s = [](const char *nome) { return QLatin1String(nome); };
    r.costante(QStringLiteral("1"));
    r.costante(ControllaEdificioPubblico(pratica.DBISAMTableDATI) ? QStringLiteral("2") : QStringLiteral("1"));
    r.costante(Residenziale(r.campo(s("DESTINAZIONEUSO")).asString()));
    // The municipality is written twice: unquoted here, and quoted after the building's postcode.
    r.testo(s("EDIFICIO_COMUNE"), false);
    r.testo(s("SEZIONE"));
    const QString catasto = QStringLiteral("dei dati catastali");
    r.interoDaTesto(s("FOGLIO"), QStringLiteral("Foglio"), catasto, QStringLiteral("il numero del foglio catastale"));
    r.interoDaTesto(s("PARTICELLA"), QStringLiteral("Particella"), catasto, QStringLiteral("il numero della particella"));
    r.interoDaTesto(s("SUBALTERNO"), QStringLiteral("Subalterno"), catasto, QStringLiteral("il numero del subalterno"));
    for (const char *nome : {"CATEGORIA", "ZONA", "CLASSE", "CONSISTENZA", "UBICAZIONE"})
        r.testo(s(nome));
    r.testo(s("EDIFICIO_CAP"), false);
    r.testo(s("EDIFICIO_COMUNE"));
    r.testo(s("EDIFICIO_PROV"));
    r.intero(s("TIPOCERTIFICATO"));
    for (const char *nome : {"PROPRIETA_COGN", "PROPRIETA_NOME", "PROPRIETAINDIRIZZO", "PROPRIETA_PROV"})
        r.testo(s(nome));
    r.testo(s("PROPRIETA_CAP"), false);
    for (const char *nome : {"PROPRIETA_COMUNE", "PROPRIETANUMTELEMAIL", "PROPRIETANUMTELEMAIL2", "CLASSEENERGETICA"})
        r.testo(s(nome));
    r.numero(s("EMCO2"), QStringLiteral("Emissioni di CO2"));
    // what all the measures reach: empty without their result, as an empty measure slot
    r.numero(s("PRESTENERGRAGG"), QStringLiteral("Prestazione energetica raggiungibile"), true);
    {
        // The total of EPI and EPACS, written with EPI's decimals: 40.25 and 12.5 with size 2 give
        // "52.75". Gaps in either value are reported by the two calls that follow.
        const db::Field epi = r.campo(s("EPI"));
        r.costante(FormattaNumeroCSV(epi.size(), epi.asDouble() + r.campo(s("EPACS")).asDouble()));
    }
    r.numero(s("EPI"), QStringLiteral("Indice di prestazione energetica per la climatizzazione invernale (EPi)"));
    r.numero(s("EPACS"), QStringLiteral("Indice di prestazione energetica per l'acqua calda sanitaria (EPacs)"));
    r.testo(s("QUALITAINVOLUCRO"), false);
    r.costante(QStringLiteral("Norme UNI/TS 11300 - D.M 26/06/2009 - Allegato A"), true);
    for (int n = 1; n <= 5; ++n) {
        const QString i = QString::number(n);
        // a slot without a measure has no performance, class nor payback to give
        if (r.campo(QStringLiteral("INTERVENTI") + i).asString().trimmed().isEmpty()) {
            // Four empty columns, matching the four calls below for a filled slot; the two counts
            // must stay equal or the rest of the row shifts.
            for (int campo = 0; campo < 4; ++campo)
                r.costante(QString());
            continue;
        }
        r.testo(QStringLiteral("INTERVENTI") + i);
        // The slot number is part of the description, so each measure lacking a value gets its own
        // line in the missing list.
        r.numero(QStringLiteral("PRESTAZIONEENERGETICA") + i,
                 QStringLiteral("Prestazione energetica dopo l'intervento %1").arg(n));
        r.testo(QStringLiteral("CLASSE") + i);
        r.intero(QStringLiteral("TEMPORITORNO") + i);
    }
    r.numero(s("PRESTENERGRAGG"), QStringLiteral("Prestazione energetica raggiungibile"), true);
    // The null test comes first because intero makes none of its own.
    if (r.campo(s("PRESTENERGRAGGTEMPORITORNO")).isNull())
        r.costante(QString());
    else
        r.intero(s("PRESTENERGRAGGTEMPORITORNO"));
    r.costante(QStringLiteral("TRUE"));
    r.booleano(s("ACSINCLUSO"));
    r.numero(s("EPEINV"), QStringLiteral("Indice di prestazione termica estiva dell'involucro (EPe,invol)"));
    r.numero(s("EPI"), QStringLiteral("Indice di prestazione energetica per la climatizzazione invernale (EPi)"));
    r.numero(s("EPILIM"), QStringLiteral("Limite di legge dell'EPi"));
    r.numero(s("EPIINV"), QStringLiteral("Indice di prestazione termica invernale dell'involucro (EPi,invol)"));
    r.numero(s("ETAG"), QStringLiteral("Rendimento medio stagionale dell'impianto"));
    r.numero(s("FONTIRINNOVABILIRISC"), QStringLiteral("Energia termica da fonti rinnovabili per il riscaldamento"));
    r.numero(s("EPACS"), QStringLiteral("Indice di prestazione energetica per l'acqua calda sanitaria (EPacs)"));
    r.numero(s("FONTIRINNOVABILIACS"), QStringLiteral("Energia termica da fonti rinnovabili per l'acqua calda sanitaria"));
    for (const char *nome : {"NOTE", "TIPOLOGIA", "TIPOLOGIACOSTRUTTIVA", "ANNOCOSTRUZIONE"})
        r.testo(s(nome));
    r.intero(s("NUMAPPARTAMENTI"));
    r.numero(s("VOLUMELORDO"), QStringLiteral("Volume lordo riscaldato"));
    r.numero(s("SUPERFICIEUTILE"), QStringLiteral("Superficie utile"));
    r.numero(s("SUPERFICIEDISPERDENTE"), QStringLiteral("Superficie disperdente"));
    r.testo(s("ZONACLIMATICA"));
    r.interoDaTesto(s("GRADIGIORNO"), QStringLiteral("Gradi giorno"), QStringLiteral("della pagina \"EDIFICIO\""),
                    QStringLiteral("i gradi giorno"));
    r.numero(s("RAPPORTOSV"), QStringLiteral("Rapporto S/V"));
    r.testo(s("DESTINAZIONEUSO"));
    r.testo(s("RISCALDAMENTOANNO"));
    r.numero(s("RISCALDAMENTOPOTENZANOMINALE"), QStringLiteral("Potenza nominale dell'impianto di riscaldamento"));
    for (const char *nome : {"TIPOGENERATORE", "COMBUSTIBILE", "ACSANNO"})
        r.testo(s(nome));
    r.numero(s("ACSPOTENZANOMINALE"), QStringLiteral("Potenza nominale dell'impianto di acqua calda sanitaria"));
    for (const char *nome : {"ACSTIPOLOGIA", "ACSCOMBUSTIBILE", "FRANNO_ELE"})
        r.testo(s(nome));
    r.numero(s("FRENERGIAANNUALE_ELE"), QStringLiteral("Energia annua dell'impianto elettrico da fonti rinnovabili"));
    r.testo(s("FRANNO"));
    r.numero(s("FRENERGIAANNUALE"), QStringLiteral("Energia annua dell'impianto termico da fonti rinnovabili"));
    r.testo(s("TIPOLOGIARINNOVABILI"));
    // Four subjects with eight columns each, 32 in all, in this order.
    for (const char *soggetto : {"PROGARCH", "PROGIMP", "COSTRUTTORE", "DIRLAV"})
        r.soggetto(s(soggetto));
    r.testo(s("TECNICODICHIARAZIONE"));
    const QString info = r.campo(s("INFOAGGIUNTIVE")).asString();
    // The default sentence never replaces a text that was entered; for types other than 4 an empty
    // text stays empty.
    r.costante(r.campo(s("TIPOCERTIFICATO")).asInteger() == 4 && info.isEmpty() ? kInformazioniLocazione : info, true);
    for (const char *nome : {"SOPRALLUOGHI1", "SOPRALLUOGHI2", "SOPRALLUOGHI3"})
        r.testo(s(nome));
    r.intero(s("DATIINGRESSO"));
    r.testo(s("PROVRESPONSABILITA"));
    r.costante(NomeSoftwareRegistri(), true);
    r.costante(ProduttoreSoftwareRegistri(), true);
    // Reported as missing data and not as an error, so the user can still go ahead with the
    // export.
    if (!NumeroCertificatoSoftwareImpostato())
        r.esito.mancanti << QStringLiteral("Numero del certificato di conformità del software (impostazione "
                                           "dell'installazione: %1)")
                                .arg(QString::fromUtf8(kDoveImpostazioniEsportazioni));
    r.costante(DichiarazioneConformitaSoftware(), true);
    r.data(s("DATAASSTECNICO"));
    return r.esito;
}

// Answers true only once the file is written; false covers incomplete settings, errors in the row,
// a refusal by the user and a failed write.
bool ScriviCSVAbruzzo(TEsportaCertificatoAbruzzoCSVForm &form)
{
    if (!ImpostazioniRegistroComplete(RegistroRegionale::Abruzzo))
        return false;
    RigaCSVAbruzzo riga;
    {
        // The inner block ends the wait cursor's lifetime before any of the messages below is
        // shown.
        CursoreAttesa attesa;
        riga = ComponiRigaCSVAbruzzo(*form.fPraticaForm);
    }
    // Errors come before missing data: there is no point in asking for a confirmation when the
    // export can't go on.
    if (!riga.errori.isEmpty()) {
        MostraMessaggioErrore(QStringLiteral("Impossibile esportare il file CSV:\n") + riga.errori.join(u'\n'));
        return false;
    }
    if (!riga.mancanti.isEmpty()
        && !ChiediConfermaSiNo(QStringLiteral("I seguenti dati non sono compilati (i valori numerici saranno lasciati "
                                              "vuoti):\n")
                                   + riga.mancanti.join(u'\n') + QStringLiteral("\n\nProcedere con l'esportazione?"),
                               QStringLiteral("NO")))
        return false;
    QString errore;
    {
        CursoreAttesa attesa;
        // The line ending is added only here, after the comma that closes the last field. An empty
        // string returned means the write succeeded.
        errore = os::writeWholeFileError(form.cFileName, InWindows1252(riga.riga + QStringLiteral("\r\n")));
    }
    if (!errore.isEmpty()) {
        MostraMessaggioErrore(errore);
        return false;
    }
    MostraMessaggio(QStringLiteral("Esportazione completata, il file ") + form.cFileName + QStringLiteral(" è stato creato."));
    return true;
}

// Runs the export for a given file name; the outcome reaches the user through the messages alone,
// as the returned value is dropped.
void EseguiEsportaCSVAbruzzo(Pratica &pratica, const QString &file)
{
    TEsportaCertificatoAbruzzoCSVForm form{&pratica, file};
    ScriviCSVAbruzzo(form);
}
