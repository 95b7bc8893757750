/*
 * Turns the certificate record into the general section of the XML, one child element after
 * another, so the order of the calls is the order of the elements in the file. ScriviDatiGenerali
 * drives the section and hands the identification data and the service flags to local helpers,
 * which read the record by field name. A missing or invalid value does not stop the writing: it is
 * listed on the shared ScritturaXML, and the exporter later refuses to save the tree. Municipality
 * names and codes come from the DATICOMUNI archive, reached through the project's own table.
 */
#include "certificates/xml/certificate/dati_generali.h"

#include "calc/engine/results/riferimento_edificio.h"
#include "certificates/documents/contesto_certificato.h"
#include "certificates/documents/record_certificato.h"
#include "certificates/xml/writing/elementi_xml.h"
#include "certificates/xml/certificate/foto_edificio.h"
#include "certificates/xml/codes/liste_codici.h"
#include "certificates/xml/writing/valori_xml.h"
#include "common/numbers.h"
#include "common/physics/geografia.h"
#include "platform/db/table.h"
#include "project/archives/comuni.h"
#include "project/document/pratica.h"

#include <cmath>

namespace {

QString CampoTesto(ContestoCertificato &c, const char *nome) { return TestoRecord(c.Campo(QLatin1String(nome))); }
qint64 CampoIntero(ContestoCertificato &c, const char *nome) { return c.Campo(QLatin1String(nome)).asInteger(); }
bool CampoVero(ContestoCertificato &c, const char *nome) { return c.Campo(QLatin1String(nome)).asBool(); }

// The format wants "1" and "0" as text, so a bool must pass through here before it becomes a
// node's text.
QString BandieraServizio(bool vero) { return vero ? QStringLiteral("1") : QStringLiteral("0"); }

// A sub-unit typed as text: its whole number, or nothing (listed) when it is none.
QString SubalternoIntero(ScritturaXML &scrittura, const QString &testo, const QString &voce)
{
    // The empty optional is tested first because the later tests dereference it. Comparing with
    // the floor rejects 12.5 and also NaN, and the limit of 1e9 rejects infinity and keeps the
    // cast to qint64 below within range.
    const std::optional<double> valore = TestoInNumero(testo.trimmed());
    if (!valore || *valore != std::floor(*valore) || std::abs(*valore) > 1e9) {
        // The message quotes the text as typed, untrimmed, so the user can find it in the form.
        scrittura.segnalaMancante(QStringLiteral("Dati catastali: %1 deve essere un numero intero (\"%2\")").arg(voce, testo));
        return {};
    }
    // Going through qint64 prints 12.0 as "12", with no decimal point or exponent.
    return QString::number(qint64(*valore));
}

// The value of `campo` in the DATICOMUNI row whose key fields hold the values, through a cursor
// of its own; empty when there is no such row or no archive.
QString ValoreComune(const db::DatabasePtr &archivi, const QString &chiavi, const QVariantList &valori,
                     const QString &campo)
{
    // Testing for the table before opening it makes a missing archive an ordinary empty result,
    // and ScriviDatiCatastali then falls back on the building's municipality.
    if (!archivi || !archivi->tableExists(QStringLiteral("DATICOMUNI")))
        return {};
    // A separate table object means the lookup does not move the project's own DATICOMUNI table.
    db::Table comuni(archivi, QStringLiteral("DATICOMUNI"));
    comuni.open();
    // A row whose field is null also ends as an empty string, so callers cannot tell it from a row
    // that was not found.
    const std::optional<QVariant> valore = comuni.lookup(chiavi, valori, campo);
    return valore ? valore->toString() : QString();
}

// The archive has no handle of its own here: it is the database the project's DATICOMUNI table is
// attached to.
db::DatabasePtr ArchivioComuni(Pratica &pratica) { return pratica.DBISAMTableDATICOMUNI.database(); }

// Without a photo no `fotoEdificio` element appears at all. A photo that cannot be decoded is
// treated more severely than a missing value: RidimensionaFotoJPEG throws, which ends the whole
// export.
void ScriviFoto(ContestoCertificato &c, const FormatProfile &profilo, xml::Element identificativi)
{
    const QByteArray foto = c.Campo(QStringLiteral("FOTOEDIFICIO")).asBytes();
    if (foto.isEmpty())
        return;
    // The conversion runs before the element is created. Its result is JPEG whatever format the
    // record held, which is why `formatoImmagine` can be the constant "JPG".
    const QString base64 = FotoBase64(RidimensionaFotoJPEG(foto, profilo));
    xml::Element nodo = identificativi.appendChild(QStringLiteral("fotoEdificio"));
    ImpostaTestoNodo(nodo.appendChild(QStringLiteral("immagine")), base64);
    ImpostaTestoNodo(nodo.appendChild(QStringLiteral("formatoImmagine")), QStringLiteral("JPG"));
}

void ScriviIdentificativi(ScritturaXML &scrittura, ContestoCertificato &c, Pratica &pratica, xml::Element nodo)
{
    // The profile's length limit is applied through `testo` to address, floor and unit number
    // only; the other texts are written in full.
    const int testi = scrittura.profilo().lunghezzaTestiAttestato;
    const auto testo = [&](const char *campo) { return TestoTroncato(CampoTesto(c, campo), testi); };
    const auto elemento = [&](const char *nome, const QString &valore) {
        ImpostaTestoNodo(nodo.appendChild(QLatin1String(nome)), valore);
    };
    const db::DatabasePtr archivi = ArchivioComuni(pratica);

    ScriviFoto(c, scrittura.profilo(), nodo);
    elemento("codiceISTAT", CodiceISTATCertificato(scrittura, c, pratica));
    elemento("indirizzo", testo("UBICAZIONE"));
    // An empty floor is written as "-", and further down an empty construction year as "0000",
    // while an empty `interno` stays empty. None of these is listed as missing.
    const QString piano = testo("PIANO");
    elemento("piano", piano.isEmpty() ? QStringLiteral("-") : piano);
    elemento("interno", testo("INTERNO"));
    // Four decimals of a degree are a step of about eleven metres in latitude.
    ImpostaNumeroNodo(scrittura, nodo.appendChild(QStringLiteral("LatitudineGIS")), LatitudineCertificato(c), 4);
    ImpostaNumeroNodo(scrittura, nodo.appendChild(QStringLiteral("LongitudineGIS")), LongitudineCertificato(c), 4);
    elemento("zonaClimatica", CampoTesto(c, "ZONACLIMATICA"));
    const QString anno = CampoTesto(c, "ANNOCOSTRUZIONE");
    elemento("annoCostruzione", anno.isEmpty() ? QStringLiteral("0000") : anno);
    // Each pair is the element's name and the record's field. The list's order is the order in the
    // file, so a new pair must go where the format expects its element.
    for (const auto &[nome, campo] : {std::pair{"superficieUtileRiscaldata", "SUPERFICIEUTILE"},
                                      std::pair{"superficieUtileRaffrescata", "SUPERFICIEUTILERFC"},
                                      std::pair{"volumeLordoRiscaldato", "VOLUMELORDO"},
                                      std::pair{"volumeLordoRaffrescato", "VOLUMELORDORFC"}})
        ScriviNumeroDueDecimali(scrittura, nodo.appendChild(QLatin1String(nome)), c.Campo(QLatin1String(campo)).asDouble());

    xml::Element catasto = nodo.appendChild(QStringLiteral("catasto"));
    // The building's municipality is only the fallback name for items whose cadastral code finds
    // none in the archive.
    const QString comune = CampoTesto(c, "EDIFICIO_COMUNE");
    for (const DatiCatastaliXML &dato : DatiCatastaliCertificato(scrittura, c))
        ScriviDatiCatastali(catasto.appendChild(QStringLiteral("datiCatastali")), archivi, dato, comune);
}

void ScriviServiziPresenti(ContestoCertificato &c, Pratica &pratica, xml::Element nodo)
{
    // In VENETO a heating service set in the record is still written as "0" when the check on the
    // project returns true. The check comes last in the condition, so it does not run for other
    // regions or when heating is already excluded.
    bool invernale = CampoVero(c, "RISCALDAMENTOINCLUSO");
    if (invernale && CampoTesto(c, "EDIFICIO_REGIONE") == QLatin1String("VENETO")
        && ControllaImpiantoRiscaldamentoAssente(pratica, false))
        invernale = false;
    ImpostaTestoNodo(nodo.appendChild(QStringLiteral("climatizzazioneInvernale")), BandieraServizio(invernale));
    for (const auto &[nome, campo] : {std::pair{"climatizzazioneEstiva", "RAFFRESCAMENTOINCLUSO"},
                                      std::pair{"ventilazioneMeccanica", "VENTILAZIONEINCLUSO"},
                                      std::pair{"produzioneAcquaCaldaSanitaria", "ACSINCLUSO"},
                                      std::pair{"illuminazione", "ILLUMINAZIONEINCLUSO"},
                                      std::pair{"trasportoPersoneCose", "TRASPORTOINCLUSO"}})
        ImpostaTestoNodo(nodo.appendChild(QLatin1String(nome)), BandieraServizio(CampoVero(c, campo)));
}

// Degrees, minutes and seconds are three separate integer fields; 45, 27 and 36 give 45 + 27/60 +
// 36/3600 = 45.46.
double GradiDecimali(ContestoCertificato &c, const char *gradi, const char *primi, const char *secondi)
{
    return ConvertiGradiDecimali(int(CampoIntero(c, gradi)), int(CampoIntero(c, primi)), int(CampoIntero(c, secondi)));
}

} // namespace

QString CodiceISTATCertificato(ScritturaXML &scrittura, ContestoCertificato &c, Pratica &pratica)
{
    QString motivo;
    // CampoComune fills `motivo` when it finds no value, and that text is used below only in that
    // case. The search needs both municipality and province.
    const std::optional<QVariant> istat = CampoComune(ArchivioComuni(pratica), CampoTesto(c, "EDIFICIO_COMUNE"),
                                                      CampoTesto(c, "EDIFICIO_PROV"), QStringLiteral("CODICEISTAT"), &motivo);
    // Two failures meet here: no value from the lookup, and a row whose code is blank. The message
    // gives a fixed reason for the second and the lookup's reason for the first, with its first
    // letter lowered because it continues the sentence after the colon.
    if (!istat || istat->toString().trimmed().isEmpty()) {
        scrittura.segnalaMancante(
            QStringLiteral("il codice ISTAT del comune dell'edificio (\"Comune\" e \"Provincia\" dei dati dell'edificio): %1")
                .arg(istat ? QStringLiteral("l'archivio dei comuni non lo indica") : motivo.front().toLower() + motivo.mid(1)));
        return {};
    }
    return istat->toString();
}

double LatitudineCertificato(ContestoCertificato &c)
{
    return GradiDecimali(c, "LATITUDINEGRADI", "LATITUDINEPRIMI", "LATITUDINESECONDI");
}

double LongitudineCertificato(ContestoCertificato &c)
{
    return GradiDecimali(c, "LONGITUDINEGRADI", "LONGITUDINEPRIMI", "LONGITUDINESECONDI");
}

QList<DatiCatastaliXML> DatiCatastaliCertificato(ScritturaXML &scrittura, ContestoCertificato &c)
{
    QList<DatiCatastaliXML> dati;
    // With this flag set the single fields are not read at all, and a text without usable lines
    // gives an empty list, so `catasto` has no children.
    if (CampoVero(c, "PIUDATICATASTALI")) {
        for (const DatoCatastale &riga : DecodificaDatiCatastali(CampoTesto(c, "DATICATASTALIMULTIPLI"))) {
            DatiCatastaliXML d{riga.comune, riga.catasto, riga.sezione, riga.foglio, riga.particella, {}, {}};
            // `subalternoDa` and `subalternoA` are parallel: the same index is one range. A range
            // without a start is dropped whole, one without an end is kept: starts "3", "", "7"
            // with ends "5", "", "" give ("3", "5") and ("7", ""). These cells stay text and do
            // not go through SubalternoIntero.
            for (size_t i = 0; i < riga.subalternoDa.size(); ++i)
                if (!riga.subalternoDa[i].isEmpty())
                    d.subalterni.append({riga.subalternoDa[i], riga.subalternoA[i]});
            for (const QString &altro : riga.altriSubalterni)
                if (!altro.isEmpty())
                    d.altriSubalterni << altro;
            dati.append(d);
        }
        return dati;
    }
    // The braces fill the struct by position, so the arguments must follow the order in which
    // DatiCatastaliXML declares its members.
    DatiCatastaliXML d{CampoTesto(c, "CODICECATASTALE"), CampoTesto(c, "TIPOCATASTO"), CampoTesto(c, "SEZIONE"),
                       CampoTesto(c, "FOGLIO"), CampoTesto(c, "PARTICELLA"), {}, {}};
    // a missing last sub-unit (null or 0) leaves its place empty
    const auto fine = [&](const QString &campo) {
        const qint64 a = c.Campo(campo).asInteger();
        return a > 0 ? QString::number(a) : QString();
    };
    // The first range differs from the others because its start is a text field, so it needs the
    // whole-number check. When the check fails the pair is still added with an empty start, but
    // the value is then listed as missing.
    if (const QString primo = CampoTesto(c, "SUBALTERNO"); !primo.isEmpty())
        d.subalterni.append({SubalternoIntero(scrittura, primo, QStringLiteral("il subalterno \"da 1\"")),
                             fine(QStringLiteral("SUBALTERNOA"))});
    // The first range's fields carry no digit, so numbering starts at 2. For example, SUBALTERNO3
    // = 12 with SUBALTERNOA3 = 0 adds ("12", ""), while a start of 0 or null adds nothing.
    for (int n = 2; n <= 4; ++n)
        if (const qint64 da = c.Campo(QStringLiteral("SUBALTERNO%1").arg(n)).asInteger(); da > 0)
            d.subalterni.append({QString::number(da), fine(QStringLiteral("SUBALTERNOA%1").arg(n))});
    // A gap does not end the loop: ALTROSUBALTERNO5 is still read when ALTROSUBALTERNO4 is 0.
    for (int n = 1; n <= 20; ++n)
        if (const qint64 altro = c.Campo(QStringLiteral("ALTROSUBALTERNO%1").arg(n)).asInteger(); altro > 0)
            d.altriSubalterni << QString::number(altro);
    // The single fields give exactly one item, even when they are all empty.
    dati.append(d);
    return dati;
}

void ScriviDatiCatastali(xml::Element nodo, const db::DatabasePtr &archivi, const DatiCatastaliXML &dato,
                         const QString &comune)
{
    ImpostaTestoNodo(nodo.appendChild(QStringLiteral("codiceCatastale")), dato.codice);
    // An empty code skips the lookup, so it cannot match a row whose own code is blank.
    const QString nome = dato.codice.isEmpty() ? QString()
                                               : ValoreComune(archivi, QStringLiteral("CODICECATASTALE"), {dato.codice},
                                                              QStringLiteral("COMUNE"));
    ImpostaTestoNodo(nodo.appendChild(QStringLiteral("comuneCatastale")), nome.isEmpty() ? comune : nome);
    const QString tipo = dato.tipo == QLatin1String("CT")   ? QStringLiteral("0")
                         : dato.tipo == QLatin1String("CF") ? QStringLiteral("1")
                                                            : dato.tipo;
    ImpostaTestoNodo(nodo.appendChild(QStringLiteral("tipoCatasto")), tipo);
    ImpostaTestoNodo(nodo.appendChild(QStringLiteral("sezione")), dato.sezione);
    ImpostaTestoNodo(nodo.appendChild(QStringLiteral("foglio")), dato.foglio);
    ImpostaTestoNodo(nodo.appendChild(QStringLiteral("particella")), dato.particella);
    // The wrapper element exists only when there is a range. Inside it the pairs are told apart by
    // position alone, so `subA` must follow its `subDA` even when it is empty.
    if (!dato.subalterni.isEmpty()) {
        xml::Element subalterni = nodo.appendChild(QStringLiteral("subalterni"));
        for (const auto &[da, a] : dato.subalterni) {
            ImpostaTestoNodo(subalterni.appendChild(QStringLiteral("subDA")), da);
            ImpostaTestoNodo(subalterni.appendChild(QStringLiteral("subA")), a);
        }
    }
    for (const QString &altro : dato.altriSubalterni)
        ImpostaTestoNodo(nodo.appendChild(QStringLiteral("altriSubalterni")), altro);
}

void ScriviDatiGenerali(ScritturaXML &scrittura, ContestoCertificato &c, Pratica &pratica, xml::Element nodo,
                        const QString &destinazioneUso)
{
    const auto elemento = [&](const char *nome, const QString &valore) {
        ImpostaTestoNodo(nodo.appendChild(QLatin1String(nome)), valore);
    };
    // The comparison is exact: an empty category or another spelling counts as "1".
    elemento("destinazioneUso", destinazioneUso == QLatin1String("E1 (1)") ? QStringLiteral("0") : QStringLiteral("1"));
    elemento("classificazioneDPR412", CodiceClassificazioneDPR412(destinazioneUso));

    const QString oggetto = CampoTesto(c, "OGGETTOAPE");
    // toInt also fails on an empty text, so the empty case is tested apart. "5" gives 5 - 3 = "2";
    // an empty field gives the default "3" without complaint; "abc" gives "3" too but is listed as
    // missing.
    bool numero = false;
    const int codiceOggetto = oggetto.toInt(&numero);
    if (!oggetto.isEmpty() && !numero)
        scrittura.segnalaMancante(QStringLiteral("L'oggetto dell'attestato non è valido (\"%1\")").arg(oggetto));
    elemento("oggettoAttestato", oggetto.isEmpty() || !numero ? QStringLiteral("3") : QString::number(codiceOggetto - 3));
    const qint64 unita = CampoIntero(c, "NUMAPPARTAMENTI");
    if (unita < 1)
        scrittura.segnalaMancante(QStringLiteral("il numero di unità immobiliari di cui è composto l'edificio"));
    elemento("numeroUnitaImmobiliari", QString::number(unita));
    // Reasons 6 to 11 become 0 to 5, so 9 is written as "3". Any other value is still appended,
    // but listing it keeps the document from being saved. Reason 11 alone sets `altraMotivazione`
    // and adds the description.
    const qint64 motivo = CampoIntero(c, "TIPOCERTIFICATO");
    if (motivo < 6 || motivo > 11)
        scrittura.segnalaMancante(QStringLiteral("la motivazione dell'attestato"));
    elemento("motivazione", QString::number(motivo - 6));
    elemento("altraMotivazione", BandieraServizio(motivo == 11));
    if (motivo == 11)
        elemento("descrizioneAltraMotivazione", CampoTesto(c, "ALTRAMOTIVAZIONE"));

    ScriviIdentificativi(scrittura, c, pratica, nodo.appendChild(QStringLiteral("datiIdentificativi")));
    ScriviServiziPresenti(c, pratica, nodo.appendChild(QStringLiteral("serviziEnergeticiPresenti")));
}
