/*
 * Gathers what a certificate record lacks, or holds inconsistently, and refuses the XML export or
 * the print when a blocking item is found. One collector object runs groups of rules in turn over
 * the record, and each group appends headings and items to the same result. The complete run goes
 * on to the tables of the work folder and to Liguria's own rules. Export and print share these
 * rules; the print takes its format from the region's export choice and also asks for the
 * certificate code. On refusal the lists are sorted, a message is shown and the list is printed.
 */
#include "certificates/documents/verifica_dati_mancanti.h"

#include "calc/routines/results/classi_energetiche.h"
#include "certificates/documents/area_solare_estiva.h"
#include "certificates/documents/contesto_certificato.h"
#include "certificates/documents/controlli_involucro.h"
#include "certificates/documents/esportazione_xml.h"
#include "certificates/documents/record_certificato.h"
#include "certificates/documents/stampa_dati_mancanti_attestato.h"
#include "common/messages.h"
#include "common/number_text.h"
#include "common/numbers.h"
#include "platform/db/database.h"
#include "project/document/pratica.h"

#include <utility>

namespace {

const QString kVirgoletteDatiMancanti = QStringLiteral("\"");

// Serves one collection: the result grows with each rule and is never cleared, so a second run on
// the same object would repeat the items. The region is read once, at construction, and a later
// change of the project's REGIONE is not seen.
class RaccoltaDatiMancanti {
public:
    explicit RaccoltaDatiMancanti(ContestoCertificato &c)
        : c_(c), regione_(c.fPraticaForm.DBISAMTableDATI.field(QStringLiteral("REGIONE")).asString())
    {
    }

    // Headings and items are two separate lists, not pairs: a heading is repeated for each of its
    // items, and AggiungiUnaVolta may add a heading with no new item. What ties an item to its
    // heading is the letter both begin with, as in "T-Dati generali" and "T-la motivazione
    // dell'attestato", so a new rule must use the same letter in both.
    DatiMancanti esito;

    // Format 0 means "take it from the region": PIEMONTE gives 5, LIGURIA 4 and any other region
    // 3. Within these rules the number decides whether the thermal bridge heading is passed to the
    // envelope checks. The order of the groups does not affect the refusal, since each one just
    // appends.
    void Regole(bool completo, int formato)
    {
        if (formato == 0)
            formato = regione_ == QLatin1String("PIEMONTE") ? 5 : regione_ == QLatin1String("LIGURIA") ? 4 : 3;
        Raccomandazioni();
        ClassiDellaScala();
        Certificatore();
        // Written as a negated "greater than", so that zero, a negative value and a NaN are all
        // refused.
        if (Vuoto("RIFERIMENTICLASSE") || !(Numero("RIFERIMENTIEPGLNREN") > 0))
            Aggiungi(kGenerali, QStringLiteral("T-la classe energetica e l'indice EPgl,nren dell'edificio di riferimento "
                                               "(requisiti minimi): ricalcolare la pratica"));
        // the reason and the units the model has the certifier state, never a default
        const qint64 motivo = Campo("TIPOCERTIFICATO").asInteger();
        if (motivo < 6 || motivo > 11)
            Aggiungi(kGenerali, QStringLiteral("T-la motivazione dell'attestato"));
        if (Campo("NUMAPPARTAMENTI").asInteger() < 1)
            Aggiungi(kGenerali, QStringLiteral("T-il numero di unità immobiliari di cui è composto l'edificio"));
        // The flag and the date are both required, and one item covers either lack: a visit ticked
        // without its date is reported like no visit at all.
        if (!Bool("SOPRALLUOGO") || Vuoto("DATA_SOPRALLUOGO"))
            Aggiungi(kSoggetto, QStringLiteral("B-i dati del sopralluogo"));
        DatiIdentificativi();
        if (!AreaSolareEstivaDelCalcolo(c_))
            Aggiungi(QStringLiteral("D-Fabbricato e Impianti | FABBRICATO"),
                     QStringLiteral("D-l'area solare equivalente estiva Asol,est/Asup,utile: il calcolo non ne ha il valore "
                                    "di luglio, ricalcolare la pratica"));
        if (Bool("RAFFRESCAMENTOINCLUSO") && Numero("VOLUMELORDORFC") == 0)
            Aggiungi(QStringLiteral("D-Fabbricato e Impianti | FABBRICATO"), QStringLiteral("D-il volume lordo raffrescato"));
        Impianti();
        if (Vuoto("VALIDITA2015"))
            Aggiungi(kGenerali, QStringLiteral("T-la data di fine validità dell'attestato di prestazione energetica"));
        if (Vuoto("DATAASSTECNICO"))
            Aggiungi(QStringLiteral("B-Soggetto certificatore | Data emissione"),
                     QStringLiteral("B-la data di emissione dell'attestato di prestazione energetica"));
        // The short run ends here with the rules on the record, without opening the work folder
        // that Involucro and Trasporto read.
        if (!completo)
            return;
        Involucro(formato != 5);
        Trasporto();
        if (regione_ == QLatin1String("LIGURIA"))
            Liguria();
    }

private:
    // The text before the first dash is the letter that groups the report; changing it here means
    // changing it in every item added under that heading.
    inline static const QString kSoggetto = QStringLiteral("B-Soggetto certificatore");
    inline static const QString kGenerali = QStringLiteral("T-Dati generali");
    inline static const QString kIdentificativi = QStringLiteral("C-Dati generali | DATI IDENTIFICATIVI");
    inline static const QString kImpianti = QStringLiteral("E-Fabbricato e Impianti | IMPIANTI");

    db::Field Campo(const QString &nome) { return c_.Campo(nome); }
    db::Field Campo(const char *nome) { return c_.Campo(QLatin1String(nome)); }
    QString Testo(const char *nome) { return TestoRecord(Campo(nome)); }
    bool Bool(const char *nome) { return Campo(nome).asBool(); }
    double Numero(const QString &nome) { return Campo(nome).asDouble(); }
    double Numero(const char *nome) { return Campo(nome).asDouble(); }
    bool Vuoto(const QString &nome) { return CampoVuoto(Campo(nome)); }
    bool Vuoto(const char *nome) { return CampoVuoto(Campo(nome)); }

    // With conta false the item is listed but does not block by itself. The flag is only ever
    // raised: an item that does not count cannot undo an earlier one that did.
    void Aggiungi(const QString &categoria, const QString &voce, bool conta = true)
    {
        esito.categorie << categoria;
        esito.voci << voce;
        esito.bloccanti = esito.bloccanti || conta;
    }
    // The heading always, the item only once (and only a new item counts).
    void AggiungiUnaVolta(const QString &categoria, const QString &voce)
    {
        esito.categorie << categoria;
        // The comparison is on the whole text, so two findings with identical wording give one
        // line. The repeat leaves bloccanti as it was, which the first occurrence had already set.
        if (!esito.voci.contains(voce)) {
            esito.voci << voce;
            esito.bloccanti = true;
        }
    }

    // A year between 1000 and 2100 both included; a text that is no number is out of range.
    static bool AnnoValido(const QString &anno)
    {
        if (!VerificaNumero(anno, false))
            return false;
        // A text that passes the check above but does not convert becomes 0, which falls outside
        // the range and is refused.
        const double a = TestoInNumero(anno).value_or(0);
        return a > 999 && a < 2101;
    }

    // Works at three levels: at least one measure with class and performance, the result reachable
    // with all measures together, then the details of each measure in use. An empty record
    // therefore gives the first two items and none of the third kind.
    void Raccomandazioni()
    {
        const QString categoria = QStringLiteral("A-Raccomandazioni");
        // the registry wants one measure at least, and the class all of them reach
        bool misura = false;
        // The search stops at the first slot that has both a class and a positive performance. It
        // looks at slots 1 to 6, while the detail loop below goes through 1 to 5.
        for (int n = 1; n <= 6 && !misura; ++n)
            misura = !Vuoto(QStringLiteral("CLASSE") + QString::number(n))
                     && Numero(QStringLiteral("PRESTAZIONEENERGETICA") + QString::number(n)) > 0;
        if (!misura)
            Aggiungi(categoria, QStringLiteral("A-almeno un intervento raccomandato con la sua classe energetica e la sua "
                                               "prestazione raggiungibile"));
        if (Vuoto("CLASSERAGG") || Numero("PRESTENERGRAGG") == 0)
            Aggiungi(categoria, QStringLiteral("A-la classe energetica e la prestazione raggiungibili con tutti gli "
                                               "interventi raccomandati"));
        for (int n = 1; n <= 5; ++n) {
            const QString s = QString::number(n);
            // A slot with neither code nor description is unused and owes nothing. Either one
            // makes it used: with INTERVENTI3 filled and CLASSE3 and TEMPORITORNO3 empty or zero,
            // measure 3 gives two items, one for the class or performance and one for the payback
            // time.
            if (Vuoto(QStringLiteral("CODICEINT") + s) && Vuoto(QStringLiteral("INTERVENTI") + s))
                continue;
            if (Vuoto(QStringLiteral("CLASSE") + s) || Numero(QStringLiteral("PRESTAZIONEENERGETICA") + s) == 0)
                Aggiungi(categoria, QStringLiteral("A-la classe energetica o la prestazione raggiungibile dell'intervento "
                                                   "raccomandato n. ")
                                        + s);
            if (Numero(QStringLiteral("TEMPORITORNO") + s) == 0)
                Aggiungi(categoria, QStringLiteral("A-il tempo di ritorno dell'intervento raccomandato n. ") + s);
        }
    }

    // Every class of the record is the class the scale gives its index, against the standard
    // reference building's EPgl,nren (EPGLEDRIF), as CalcolaClasseEnergetica2015 takes them: a
    // class typed otherwise is named with the scale's, and stops the export.
    void ClassiDellaScala()
    {
        const QString raccomandazioni = QStringLiteral("A-Raccomandazioni");
        struct ClasseRecord {
            QString categoria, classe, indice, voce;
        };
        // Each row joins a class field to the index it must agree with and to the opening words of
        // its item. A class added to the record is checked by adding a row here.
        QList<ClasseRecord> classi{
            {kGenerali, QStringLiteral("CLASSEENERGETICA"), QStringLiteral("EPGLNREN"),
             QStringLiteral("T-la classe energetica dell'edificio")},
            {kGenerali, QStringLiteral("RIFERIMENTICLASSE"), QStringLiteral("RIFERIMENTIEPGLNREN"),
             QStringLiteral("T-la classe energetica dell'edificio di riferimento (requisiti minimi)")},
        };
        for (int n = 1; n <= 6; ++n)
            classi.append({raccomandazioni, QStringLiteral("CLASSE%1").arg(n), QStringLiteral("PRESTAZIONEENERGETICA%1").arg(n),
                           QStringLiteral("A-la classe energetica dell'intervento raccomandato n. %1").arg(n)});
        classi.append({raccomandazioni, QStringLiteral("CLASSERAGG"), QStringLiteral("PRESTENERGRAGG"),
                       QStringLiteral("A-la classe energetica raggiungibile con tutti gli interventi raccomandati")});
        const double riferimento = Numero("EPGLEDRIF");
        bool nonVerificabili = false;
        for (const ClasseRecord &c : classi) {
            const QString classe = Campo(c.classe).asString().trimmed();
            const double indice = Numero(c.indice);
            // Without a class or a positive index there is nothing to compare. Regole and
            // Raccomandazioni report the absences they care about, so this check does not add a
            // second item for them.
            if (classe.isEmpty() || !(indice > 0))
                continue;
            // Without the reference value the scale has no thresholds to judge by. The flag leads
            // to a single item after the loop instead of one for each class, and it is raised only
            // if some class was there to verify.
            if (!(riferimento > 0)) {
                nonVerificabili = true;
                continue;
            }
            const QString scala = CalcolaClasseEnergetica2015(indice, riferimento);
            // Case is ignored, so "a1" agrees with "A1". If the scale gives C for an index and the
            // record says B, the item names C and adds "(indicata B)". The three texts go in
            // through one arg call, so a percent sign in the typed class is not taken for a
            // placeholder.
            if (classe.compare(scala, Qt::CaseInsensitive) != 0)
                Aggiungi(c.categoria, c.voce
                                          + QStringLiteral(" che la scala dell'edificio dà a %1 kWh/m² anno: %2 (indicata %3)")
                                                .arg(FormattaNumero(indice, 2), scala, classe));
        }
        if (nonVerificabili)
            Aggiungi(kGenerali, QStringLiteral("T-l'EPgl,nren,rif,standard dell'edificio di riferimento, senza il quale le "
                                               "classi energetiche non sono verificabili: ricalcolare la pratica"));
    }

    // Who signs the certificate, in every region.
    void Certificatore()
    {
        // Either name is enough: the item appears only when both the surname and the company or
        // body name are empty.
        if (Vuoto("COGNOMECERTIFICATORE") && Vuoto("TECNICODENOMINAZIONE"))
            Aggiungi(kSoggetto, QStringLiteral("B-i dati del soggetto certificatore"));
        // the kind the print ticks and the XML codes: never one chosen in the certifier's place
        if (const int tipo = c_.TipoTecnicoRecord(); tipo < kTecnicoEntePubblico || tipo > kTecnicoSocieta)
            Aggiungi(kSoggetto, QStringLiteral("B-il tipo di soggetto certificatore (ente o organismo pubblico, tecnico "
                                               "abilitato, organismo o società)"));
        // The two contact fields have nearly the same name but separate items: TECNICOTELEMAIL is
        // asked for as the e-mail address and TECNICOTELEMAIL2 as the telephone.
        const std::pair<const char *, const char *> campi[] = {{"TECNICOINDIRIZZO", "l'indirizzo"},
                                                                {"TECNICOTELEMAIL", "l'indirizzo e-mail"},
                                                                {"TECNICOTELEMAIL2", "il telefono"},
                                                                {"TECNICOTITOLO", "il titolo"}};
        for (const auto &[campo, testo] : campi)
            if (Vuoto(campo))
                Aggiungi(kSoggetto, QStringLiteral("B-%1 del soggetto certificatore").arg(QString::fromUtf8(testo)));
    }

    // A sub-unit longer than 4 digits. The record keeps them as whole numbers (the first one as
    // text): a text that is no whole number is judged by its length.
    static bool SubalternoLungo(const db::Field &campo)
    {
        // An absent sub-unit is not an error here; this function judges length and not presence.
        if (campo.isNull())
            return false;
        const QString testo = campo.asString().trimmed();
        bool intero = false;
        const qlonglong valore = testo.toLongLong(&intero);
        if (!intero)
            return testo.size() > 4;
        // Counting the digits of the number ignores leading zeros: "00012" becomes 12 and passes,
        // "12345" has five digits and is too long. A text such as "12A45" does not convert and was
        // judged above on its five characters. Zero and negative numbers are never too long.
        return valore > 0 && QString::number(valore).size() > 4;
    }

    // The first part holds for every region and asks for presence and form; the second applies
    // Piemonte's limits on length. An empty field is reported in the first part alone, since an
    // empty text exceeds no limit.
    void DatiIdentificativi()
    {
        const QString anno = Testo("ANNOCOSTRUZIONE");
        if (anno.isEmpty())
            Aggiungi(kIdentificativi, QStringLiteral("C-l'anno di costruzione"));
        else if (!AnnoValido(anno))
            Aggiungi(kIdentificativi, QStringLiteral("C-per l'anno di costruzione un valore compreso tra 1000 e 2100"));
        const QString cap = Testo("EDIFICIO_CAP");
        if (cap.isEmpty())
            Aggiungi(kIdentificativi, QStringLiteral("C-il cap"));
        else if (cap.size() < 5)
            Aggiungi(kIdentificativi, QStringLiteral("C-il cap (cinque cifre)"));
        if (Vuoto("UBICAZIONE"))
            Aggiungi(kIdentificativi, QStringLiteral("C-l'indirizzo di ubicazione"));
        // When the record declares further cadastral data, the single sheet and parcel are not
        // demanded, and further down Piemonte's limits on section, sheet, parcel and sub-units are
        // skipped too.
        const bool piuDati = Bool("PIUDATICATASTALI");
        if (!piuDati && Vuoto("FOGLIO"))
            Aggiungi(kIdentificativi, QStringLiteral("C-il foglio"));
        if (!piuDati && Vuoto("PARTICELLA"))
            Aggiungi(kIdentificativi, QStringLiteral("C-la particella"));
        const QString piano = Testo("PIANO");
        const bool piemonte = regione_ == QLatin1String("PIEMONTE");
        if (piano.isEmpty())
            Aggiungi(kIdentificativi, QStringLiteral("C-il piano"));
        else if (piemonte && !VerificaNumero(piano, false))
            Aggiungi(kIdentificativi, QStringLiteral("C-il piano in numero (es P.T.=0, Primo=1 ecc.)"));
        if (!piemonte)
            return;
        if (Testo("INTERNO").size() > 10)
            Aggiungi(kIdentificativi, QStringLiteral("C-per l'interno una lunghezza di massimo 10 caratteri"));
        if (piuDati)
            return;
        // Each limit is the longest length accepted: a sheet of 5 characters passes and "123456",
        // with 6, is reported together with its limit.
        const struct {
            const char *campo, *testo;
            int massimo;
        } lunghezze[] = {{"SEZIONE", "la sezione", 5}, {"FOGLIO", "il foglio", 5}, {"PARTICELLA", "la particella", 9}};
        for (const auto &l : lunghezze)
            if (Testo(l.campo).size() > l.massimo)
                Aggiungi(kIdentificativi, QStringLiteral("C-per %1 una lunghezza di massimo %2 caratteri")
                                              .arg(QString::fromUtf8(l.testo))
                                              .arg(l.massimo));
        // The first field of each series has no number in its name: 1 gives SUBALTERNO and 2 gives
        // SUBALTERNO2. The item still shows the 1. The ALTROSUBALTERNO series below is numbered
        // from 1 and does not use this helper.
        const auto suffisso = [](int j) { return j == 1 ? QString() : QString::number(j); };
        for (int j = 1; j <= 4; ++j)
            if (SubalternoLungo(Campo(QStringLiteral("SUBALTERNO") + suffisso(j))))
                Aggiungi(kIdentificativi, QStringLiteral("C-per il subalterno ") + kVirgoletteDatiMancanti + QStringLiteral("da ")
                                              + QString::number(j) + kVirgoletteDatiMancanti
                                              + QStringLiteral(" una lunghezza di massimo 4 caratteri"));
        // The SUBALTERNOA series holds the "a" end of the ranges whose "da" end was checked just
        // above, so the two loops must cover the same numbers.
        for (int j = 1; j <= 4; ++j)
            if (SubalternoLungo(Campo(QStringLiteral("SUBALTERNOA") + suffisso(j))))
                Aggiungi(kIdentificativi, QStringLiteral("C-per il subalterno ") + kVirgoletteDatiMancanti + QStringLiteral("a ")
                                              + QString::number(j) + kVirgoletteDatiMancanti
                                              + QStringLiteral(" una lunghezza di massimo 4 caratteri"));
        for (int j = 1; j <= 20; ++j)
            if (SubalternoLungo(Campo(QStringLiteral("ALTROSUBALTERNO") + QString::number(j))))
                Aggiungi(kIdentificativi, QStringLiteral("C-per l'altro subalterno ") + kVirgoletteDatiMancanti + QString::number(j)
                                              + kVirgoletteDatiMancanti + QStringLiteral(" una lunghezza di massimo 4 caratteri"));
    }

    // Checks the installation years in two steps: one year for each service included in the
    // certificate, then a multi-line list of years for the plants on renewable sources.
    void Impianti()
    {
        const struct {
            const char *incluso, *anno, *servizio;
        } servizi[] = {
            {"RISCALDAMENTOINCLUSO", "RISCALDAMENTOANNO", "climatizzazione invernale"},
            {"RAFFRESCAMENTOINCLUSO", "RAFFRESCAMENTOANNO", "climatizzazione estiva"},
            {"ACSINCLUSO", "ACSANNO", "produzione ACS"},
            {"VENTILAZIONEINCLUSO", "VENTILAZIONEANNO", "ventilazione meccanica"},
            {"ILLUMINAZIONEINCLUSO", "ILLUMINAZIONEANNO", "illuminazione"},
            {"TRASPORTOINCLUSO", "TRASPORTOANNO", "trasporto"},
        };
        for (const auto &s : servizi) {
            // A service left out of the certificate needs no year, and whatever is still written
            // in its year field is ignored.
            if (!Bool(s.incluso))
                continue;
            const QString anno = Testo(s.anno), servizio = QString::fromUtf8(s.servizio);
            if (anno.isEmpty())
                Aggiungi(kImpianti, QStringLiteral("E-l'anno di installazione dell'impianto di ") + servizio);
            else if (!AnnoValido(anno))
                Aggiungi(kImpianti, QStringLiteral("E-per l'anno di installazione dell'impianto di ") + servizio
                                        + QStringLiteral(" un valore compreso tra 1000 e 2100"));
        }
        // The list of years is required when there is a solar or photovoltaic contribution, or
        // when the text describing several plants is filled; otherwise an empty FRANNO is
        // accepted.
        if (!(Numero("CONSUMOSOLARE") > 0 || Numero("CONSUMOFOTOVOLTAICO") > 0 || !Vuoto("FRDATIIMPIANTOMULTIPLO")))
            return;
        // Two flags instead of direct items, so that each message appears once however many lines
        // are wrong. Lines "2010", an empty one and "950" set both flags and give two items. An
        // entirely empty field splits into one empty line and counts as a missing year.
        bool mancante = false, fuoriIntervallo = false;
        // one year per plant, line by line: an empty line (the last one too) is a plant without its year
        for (const QString &riga : Campo("FRANNO").asString().split(kFineRiga)) {
            const QString anno = riga.trimmed();
            // A line that is no number counts as a missing year, not as one out of range.
            if (anno.isEmpty() || !VerificaNumero(anno, false))
                mancante = true;
            else if (!AnnoValido(anno))
                fuoriIntervallo = true;
        }
        if (mancante)
            Aggiungi(kImpianti, QStringLiteral("E-l'anno di installazione degli impianti di produzione da fonti rinnovabili"));
        if (fuoriIntervallo)
            Aggiungi(kImpianti, QStringLiteral("E-per l'anno di installazione degli impianti di produzione da fonti "
                                               "rinnovabili un valore compreso tra 1000 e 2100"));
    }

    // Depends on cArchivioPath, which must already hold the project's work folder when the
    // complete run starts.
    db::DatabasePtr Lavoro() { return db::Database::openFolder(c_.fPraticaForm.cArchivioPath); }

    // Elements, materials and windows of the work folder, under this report's letters.
    void Involucro(bool pontiNonPositivi)
    {
        // The headings are assigned by position, so their order must follow the fields of
        // CategorieInvolucro. The one for thermal bridges is filled for every format except 5.
        const CategorieInvolucro categorie{
            QStringLiteral("F-Elementi con dimensione minore o uguali a zero"),
            pontiNonPositivi ? QStringLiteral("G-Ponti termici con trasmittanza lineica negativa") : QString(),
            QStringLiteral("H-Materiali con massa volumica uguale a zero"),
            QStringLiteral("I-Materiali con calore specifico uguale a zero"),
            QStringLiteral("L-Componenti finestrati con superficie vetro negativa"),
            QStringLiteral("M-Componenti finestrati con perimetro vetro negativo"),
            QStringLiteral("N-Componenti finestrati con superficie telaio negativa"),
        };
        const db::DatabasePtr lavoro = Lavoro();
        // Every element found is added, repeats included, and blocks. Materials and windows go
        // through unaVolta instead, where a text met again adds its heading but no second item.
        ControllaElementiInvolucro(lavoro, categorie, [this](const QString &c, const QString &v) { Aggiungi(c, v); });
        const auto unaVolta = [this](const QString &c, const QString &v) { AggiungiUnaVolta(c, v); };
        ControllaMaterialiInvolucro(lavoro, categorie, unaVolta);
        ControllaInfissiInvolucro(lavoro, categorie, unaVolta);
    }

    // These items do not count towards the refusal. A project whose sole finding is a transport
    // service without motor power goes ahead, and the certifier sees no list; the service is named
    // only when something else blocks.
    void Trasporto()
    {
        db::Table trasporto(Lavoro(), QStringLiteral("TRASPORTO"));
        // The filter is set and switched on before the table is opened, so the loop below meets
        // nothing but the services to report.
        trasporto.setFilter(QStringLiteral("POTENZAMOTORE<=0 OR POTENZAMOTORE=NULL"));
        trasporto.setFiltered(true);
        trasporto.open();
        for (trasporto.first(); !trasporto.eof(); trasporto.next())
            Aggiungi(QStringLiteral("S-Servizi trasporto con potenza motore uguale a zero"),
                     QStringLiteral("S-il servizio di trasporto ") + trasporto.field(QStringLiteral("DESCRIZIONE")).asString(),
                     false);
    }

    // Two rules of this region: the certificate code must begin with "07", and the certifier's
    // number must be given as a number.
    void Liguria()
    {
        const QString codice = Testo("CODICECERTIFICATO");
        // The same wording serves the empty code and the wrong one. Its example reads 07, then the
        // year 2017, then the number 45158; the test below looks at the first two characters.
        const QString criterio = kVirgoletteDatiMancanti + QStringLiteral("07") + kVirgoletteDatiMancanti
                                 + QStringLiteral("|ANNO|Numero certificato (es. 07201745158)");
        if (codice.isEmpty())
            Aggiungi(kGenerali, QStringLiteral("T-il codice certificato valorizzandolo secondo il seguente criterio ") + criterio);
        else if (!codice.startsWith(QLatin1String("07")))
            Aggiungi(kGenerali, QStringLiteral("T-il codice certificato con il seguente criterio ") + criterio);
        // The certifier's number is taken from the field of additional information, so ordinary
        // notes written there block a certificate of this region. The refused text is quoted in
        // the item to show what was read.
        const QString numero = Testo("INFOAGGIUNTIVE");
        const QString campo = kVirgoletteDatiMancanti + QStringLiteral("Informazioni aggiuntive") + kVirgoletteDatiMancanti;
        if (numero.trimmed().isEmpty())
            Aggiungi(kSoggetto, QStringLiteral("B-il numero del certificatore nel campo ") + campo);
        else if (!VerificaNumero(numero, false))
            Aggiungi(kSoggetto, QStringLiteral("B-nel campo ") + campo + QStringLiteral(" il numero del certificatore, "
                                "che la Regione Liguria vuole di sole cifre: ") + kVirgoletteDatiMancanti + numero.trimmed()
                                    + kVirgoletteDatiMancanti + QStringLiteral(" non è un numero"));
    }

    // Held by reference: the context must outlive the collector, which is why the collector is a
    // local of RaccogliDatiMancanti.
    ContestoCertificato &c_;
    QString regione_;
};

} // namespace

// Collects without showing or printing anything, and returns the lists in the order of the rules;
// sorting is left to Rifiuta. Format 0 lets the region decide.
DatiMancanti RaccogliDatiMancanti(ContestoCertificato &contesto, bool completo, int formato)
{
    RaccoltaDatiMancanti raccolta(contesto);
    raccolta.Regole(completo, formato);
    return raccolta.esito;
}

namespace {

// Returns true when the command may go on. The result is taken by value, so sorting it does not
// disturb a list the caller keeps.
bool Rifiuta(DatiMancanti esito, const QString &messaggio, ComandoDatiMancanti comando)
{
    // Items that do not count are dropped silently here: the lists may hold entries and still no
    // message appears.
    if (!esito.bloccanti)
        return true;
    // The two lists are sorted independently, which works because the leading letter puts headings
    // and items in the same order of groups: A for the recommendations first, T for the general
    // data last.
    esito.categorie.sort(Qt::CaseInsensitive);
    esito.voci.sort(Qt::CaseInsensitive);
    MostraMessaggio(messaggio);
    StampaElencoDatiMancanti(esito.categorie, esito.voci, comando);
    return false;
}

} // namespace

// Gives no format of its own to the collection, unlike the print check, which derives one from the
// region's export choice.
bool VerificaDatiMancanti(ContestoCertificato &contesto, bool completo)
{
    return Rifiuta(RaccogliDatiMancanti(contesto, completo), kRifiutoDatiMancantiXML, ComandoDatiMancanti::EsportazioneXML);
}

// Applies to the print the rules of the XML export that the region would use, so that a
// certificate is not printed with data the export would refuse, then adds the certificate code.
DatiMancanti RaccogliDatiMancantiStampa(ContestoCertificato &contesto)
{
    const QString regione = contesto.fPraticaForm.DBISAMTableDATI.field(QStringLiteral("REGIONE")).asString();
    const SceltaEsportazioneXML scelta = ScegliEsportazioneXML(regione);
    // Any choice other than version 5 or 4 becomes 3. The collector thus never receives 0 from
    // here, and its own choice by region is not used.
    const int formato = scelta.formato == FormatoXMLAPE::Versione5   ? 5
                        : scelta.formato == FormatoXMLAPE::Versione4 ? 4
                                                                     : 3;
    DatiMancanti esito = RaccogliDatiMancanti(contesto, scelta.completo, formato);
    // Liguria's rule asks the code in its own form already
    if (CampoVuoto(contesto.Campo(QStringLiteral("CODICECERTIFICATO"))) && regione != QLatin1String("LIGURIA")) {
        // The collector has already handed over its result, so heading, item and flag are set by
        // hand; without the flag the missing code would be listed but would not stop the print.
        esito.categorie << QStringLiteral("T-Dati generali");
        esito.voci << QStringLiteral("T-il codice identificativo dell'attestato");
        esito.bloccanti = true;
    }
    return esito;
}

// Differs from the export check in the set of rules, the message and the command passed on to the
// printed list; the refusal itself is the same.
bool VerificaDatiMancantiStampa(ContestoCertificato &contesto)
{
    return Rifiuta(RaccogliDatiMancantiStampa(contesto), kRifiutoDatiMancantiStampa, ComandoDatiMancanti::StampaAttestato);
}
