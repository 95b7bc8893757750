/*
 * Text replacements in the template documents of the base-text folder, done by loading each
 * template, applying every search and saving it again. The two version functions build parallel
 * lists of searches, replacements, alignments and shifts, and EseguiAggiornaTestiBase applies them
 * by index. A replacement that contains its own search text is recognized where it already stands,
 * so a repeated run does not insert it twice.
 */
#include "upgrades/chain/testi_base.h"

#include "documents/templates/controllo_tx.h"
#include "platform/os/program_settings.h"
#include "platform/richtext/document.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A paragraph end counts one position in the document.
QString ComeNelDocumento(QString testo)
{
    // The pair has to be replaced before the single "\r": the other way round "\r\n" would become
    // two line ends, and the comparison with the document would fail.
    return testo.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// True when the found text at `trovato` already sits inside the replacement, where an earlier
// run put it.
bool GiaSostituito(const QString &documento, int trovato, const QString &cercato, const QString &sostituto)
{
    // With the searched text 100 characters into the replacement and a match at 130, the document
    // is compared from position 30. A replacement that does not contain the searched text gives
    // -1, and the match is always replaced.
    const qsizetype dentro = sostituto.indexOf(cercato);
    return dentro >= 0 && trovato >= dentro && documento.mid(trovato - dentro, sostituto.size()) == sostituto;
}

void SostituisciNelDocumento(richtext::Document &TX, const QString &cercato, const QString &sostituto,
                             int allineamento, int spostamento)
{
    const QString testo = ComeNelDocumento(sostituto);
    int da = 0;
    for (;;) {
        const int trovato = TX.find(cercato, da);
        if (trovato < 0)
            return;
        // The text is read again at each match because earlier replacements change it. Going on
        // after the match keeps the loop from finding the same place forever.
        if (GiaSostituito(TX.plainText(), trovato, cercato, testo)) {
            da = trovato + int(cercato.size());
            continue;
        }
        TX.setSelStart(trovato);
        TX.setSelLength(0);
        TX.setAlignment(richtext::Alignment(allineamento));
        TX.replace(trovato, int(cercato.size()), QString());
        // The shift counts from where the removed text began: a match at 500 with shift -2 inserts
        // at 498. Near the start, a match at 1 would give -1 and is held at 0.
        const int posizione = std::clamp(trovato + spostamento, 0, TX.length());
        da = InserisciTestoTX(TX, sostituto, posizione);
    }
}

// The templates of the base-text folder; a name is matched without regard to letter case, as
// the names were written for a file system that ignores it ("Relazione59PIEMONTE.vel").
QStringList FileTestiBase(std::initializer_list<const char *> nomi)
{
    const QString testi = os::programSettings().TestiPath;
    // An empty path would make QDir stand for the current directory, and templates would be sought
    // there.
    if (testi.isEmpty())
        return {};
    const QDir cartella(testi);
    const QStringList presenti = cartella.entryList(QDir::Files);
    QStringList file;
    for (const char *nome : nomi) {
        // A name with no match stays as written, and the caller then drops it because the file
        // does not exist.
        QString trovato = QLatin1String(nome);
        for (const QString &p : presenti)
            if (p.compare(trovato, Qt::CaseInsensitive) == 0) {
                trovato = p;
                break;
            }
        file << cartella.filePath(trovato);
    }
    return file;
}

const QString kDichiarazioneInizio = QStringLiteral(
    "Ai sensi dell'art. 15, comma 1 del D.Lgs. 192/2005 come modificato dall'art. 12 del D.L. 63/2013, la presente ");
const QString kDichiarazioneFine = QStringLiteral(
    " è resa, dal sottoscritto, in forma di dichiarazione sostitutiva di atto notorio ai sensi dell'art. 47 del D.P.R. "
    "445/2000.\r\nSi allega copia fotostatica del documento di identità.");

} // namespace

// The length of cerca sets the number of replacements. In a shorter companion list value(i) gives
// an empty string: the found text is then deleted, or the alignment or shift becomes 0.
void EseguiAggiornaTestiBase(const QStringList &testiBase, const QStringList &cerca, const QStringList &sostituisci,
                             const QStringList &allineamenti, const QStringList &spostamenti)
{
    for (const QString &file : testiBase) {
        if (!QFileInfo::exists(file))  // a template the installation does not hold: nothing to update
            continue;
        richtext::Document TX;
        PreparaControlliTX(TX, true);
        // Filled by the load and handed back to the save, so the page data read from a template
        // returns to the same template.
        RecordPagina pagina;
        // A template that cannot be loaded is not saved: it would get another one's text.
        if (!CaricaDocumentoTX(file, FormatoVel, false, {}, TX, false, pagina))
            continue;
        for (qsizetype i = 0; i < cerca.size(); ++i)
            SostituisciNelDocumento(TX, cerca[i], sostituisci.value(i), allineamenti.value(i).toInt(), spostamenti.value(i).toInt());
        SalvaDocumentoTX(file, pagina.flagIntestazione, {}, TX, false, pagina);
    }
}

void AggiornaTestiBaseVersione502e()
{
    // The chain's gate decides: the update runs after the commit, when the archives already
    // carry the current version.
    const QString aCapo = QStringLiteral("\r\n\r\n");
    const QString relazione = kDichiarazioneInizio + QStringLiteral("RELAZIONE TECNICA") + kDichiarazioneFine;
    const QString asseverazione = kDichiarazioneInizio + QStringLiteral("ASSEVERAZIONE DELLE OPERE") + kDichiarazioneFine;
    const QString data = QStringLiteral("Data $DATAODIERNA$");
    const QString allegato = QStringLiteral("(allegato alla presente asseverazione).");
    // Both replacements contain their search text, the date at the end of the first and the
    // attachment note at the start of the second. That is what lets a further run recognize them
    // and leave the declarations single.
    EseguiAggiornaTestiBase(FileTestiBase({"Relazione59.vel", "Asseverazione.vel"}), {data, allegato},
                            {relazione + aCapo + data, allegato + aCapo + asseverazione}, {QStringLiteral("3"), QStringLiteral("3")},
                            {QStringLiteral("-2"), QStringLiteral("0")});
}

void AggiornaTestiBaseVersione601l()
{
    const char *const descrizioni[] = {
        "DESCRIZIONEIMPIANTO",          "DESCRIZIONESISTEMIREGOLAZIONE", "DESCRIZIONECONTATORI",
        "DESCRIZIONETERMINALIEROGAZIONE", "DESCRIZIONECONDOTTIEVACUAZIONE", "DESCRIZIONESISTEMITRATTACQUA",
        "DESCRIZIONEISOLAMENTORETE",    "DESCRIZIONEPOMPACIRCOLAZIONE",  "DESCRIZIONESOLARETERMICO",
        "DESCRIZIONEFOTOVOLTAICO",      "DESCRIZIONEALTRIIMPIANTI",
    };
    QStringList cerca, sostituisci, allineamenti, spostamenti;
    for (const char *d : descrizioni) {
        // All four lists grow together, so one index always means one placeholder.
        // "$GENERATORE.DESCRIZIONECONTATORI$" becomes "$EDIFICIO.DESCRIZIONECONTATORI$", which no
        // longer contains the searched text, so a further run finds nothing to replace.
        cerca << QStringLiteral("$GENERATORE.%1$").arg(QLatin1String(d));
        sostituisci << QStringLiteral("$EDIFICIO.%1$").arg(QLatin1String(d));
        allineamenti << QStringLiteral("3");
        spostamenti << QStringLiteral("0");
    }
    EseguiAggiornaTestiBase(FileTestiBase({"Relazione.vel", "Relazione311.vel", "Relazione311PIEMONTE.vel", "Relazione59.vel",
                                           "Relazione59PIEMONTE.vel"}),
                            cerca, sostituisci, allineamenti, spostamenti);
}
