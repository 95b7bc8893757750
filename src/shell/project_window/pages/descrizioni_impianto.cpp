/*
 * Holds the fixed table of plant chapters and the one routine that edits or explains a chapter. A
 * page takes the rows from CapitoliImpianto and hands one back to ModificaCapitoloImpianto with
 * the number of the button pressed. Button 0 carries the text from the EDIFICIO row to the editor
 * and back; the others lead to the guidance, which needs no table. The table drives it all: the
 * field written, the title and the archive chapter come from the row passed in.
 */
#include "shell/project_window/pages/descrizioni_impianto.h"

#include "common/table_routines.h"
#include "common/ui/testo_descrizione.h"

#include <iterator>

namespace {

// The strings are matched to the members of CapitoloImpianto by position, and since all six are
// plain text a swapped pair would still compile. The order of the rows is the order
// CapitoliImpianto gives. The numbers of the button edits are names, not indices: they go from 6
// to 10 between the seventh row and the one before it. The field name does not always tell the
// subject either: DESCRIZIONEPOMPACIRCOLAZIONE holds the text on the functional diagrams. The
// archive code is a key and need not match the paragraph in the guidance: "51J" goes with
// paragraph 5.3.
constexpr CapitoloImpianto kCapitoli[] = {
    {"cxDBButtonEdit1", "DESCRIZIONEIMPIANTO", " Descrizione dell'impianto termico:", "Descrizione dell'impianto termico",
     "51A",
     "Relazione Tecnica paragrafo 5.1 a) Dati relativi agli impianti termici\n"
     "Indicare dettagli relativi agli impianti termici ed in particolare:\n"
     "- Tipologia di impianti termici\n"
     "- Sistemi di termoregolazione\n"
     "- Sistemi di contabilizzazione dell'energia termica\n"
     "- Sistemi di distribuzione del vettore termico: tipologie\n"
     "- Sistemi di accumulo termico: tipologie\n"
     "- Sistemi di produzione e di distribuzione dell'acqua calda sanitaria\n"
     "- Durezza dell'acqua di alimentazione dei generatori di calore (per potenza installata > 350kW)."},
    {"cxDBButtonEdit2", "DESCRIZIONESISTEMIREGOLAZIONE", " Specifiche relative ai sistemi di regolazione dell'impianto termico:",
     "Specifiche relative ai sistemi di regolazione dell'impianto termico", "51C",
     "Relazione Tecnica paragrafo 5.1 c) Specifiche relativi ai sistemi di regolazione dell'impianto termico\n"
     "Indicare dettagli relativi ai sistemi di regolazione dell'impianto termico ed in particolare:\n"
     "- Tipologia di conduzione prevista\n"
     "- Sistema di telegestione dell'impianto termico, se esistente\n"
     "- Sistema di regolazione climatica in centrale termica (solo per impianti centralizzati)\n"
     "- Regolatori climatici delle singole zone o unità immobiliari\n"
     "- Dispositivi per la regolazione automatica della temperatura ambiente nei singoli locali."},
    {"cxDBButtonEdit3", "DESCRIZIONECONTATORI", " Dispositivi per la contabilizzazione del calore nelle singole unità immobiliari:",
     "Dispositivi per la contabilizzazione del calore nelle singole unità immobiliari", "51D",
     "Relazione Tecnica paragrafo 5.1 d) Dispositivi per la contabilizzazione del calore nelle singole unità "
     "immobiliari (solo per impianti centralizzati).\n"
     "Indicare numero e descrizione sintetica dei dispositivi."},
    {"cxDBButtonEdit4", "DESCRIZIONETERMINALIEROGAZIONE", " Terminali di erogazione dell'energia termica:",
     "Terminali di erogazione dell'energia termica", "51E",
     "Relazione Tecnica paragrafo 5.1 e) Terminali di erogazione dell'energia termica\n"
     "Indicare numero, tipo e potenza termica nominale (quando applicabile)."},
    {"cxDBButtonEdit5", "DESCRIZIONECONDOTTIEVACUAZIONE", " Condotti di evacuazione dei prodotti della combustione:",
     "Condotti di evacuazione dei prodotti della combustione", "51F",
     "Relazione Tecnica paragrafo 5.1 f) Condotti di evacuazione dei prodotti della combustione\n"
     "Indicare le caratteristiche principali e con quale norma è stato eseguito il dimensionamento."},
    {"cxDBButtonEdit6", "DESCRIZIONESISTEMITRATTACQUA", " Sistemi di trattamento dell'acqua:",
     "Sistemi di trattamento dell'acqua", "51G",
     "Relazione Tecnica paragrafo 5.1 g) Sistemi di trattamento dell'acqua\n"
     "Indicare il tipo di trattamento dell'acqua."},
    {"cxDBButtonEdit10", "DESCRIZIONEISOLAMENTORETE", " Isolamento termico della rete di distribuzione:",
     "Isolamento termico della rete di distribuzione", "51H",
     "Relazione Tecnica paragrafo 5.1 h) Specifiche dell'isolamento termico della rete di distribuzione\n"
     "Indicare la tipologia di isolamento, la conduttività termica e lo spessore."},
    {"cxDBButtonEdit11", "DESCRIZIONEPOMPACIRCOLAZIONE", " Schemi funzionali degli impianti termici:",
     "Schemi funzionali impianti termici", "51I",
     "Relazione Tecnica paragrafo 5.1 i) Schemi funzionali degli impianti termici\n"
     "In allegato inserire schema unifilare degli impianti termici con specificato:\n"
     "- posizionamento e potenze dei terminali\n"
     "- posizionamento e tipo dei generatori\n"
     "- posizionamento e tipo degli elementi di distribuzione\n"
     "- posizionamento e tipo degli elementi di controllo\n"
     "- posizionamento e tipo degli elementi di sicurezza"},
    {"cxDBButtonEdit12", "DESCRIZIONESOLARETERMICO", " Descrizione impianti solari termici:", "Descrizione impianti solari termici",
     "51J",
     "Relazione Tecnica paragrafo 5.3) Impianti solari termici\n"
     "Indicare la descrizione e le caratteristiche tecniche e schemi funzionali in allegato."},
    {"cxDBButtonEdit13", "DESCRIZIONEFOTOVOLTAICO", " Descrizione impianti fotovoltaici:", "Descrizione impianti fotovoltaici", "52",
     "Relazione Tecnica paragrafo 5.2 Impianti fotovoltaici\n"
     "Riportare la descrizione, le caratteristiche tecniche e gli schemi funzionali in allegato"},
    {"cxDBButtonEdit14", "DESCRIZIONEALTRIIMPIANTI", " Descrizione di altri impianti:", "Descrizione di altri impianti", "53",
     "Relazione Tecnica paragrafo 5.5 Altri impianti\n"
     "Riportare la descrizione e caratteristiche tecniche di apparecchiature, sistemi e impianti di rilevante "
     "importanza funzionale."},
};

} // namespace

// The span points into a constant array that lives for the whole run, so the caller may keep it
// and the rows in it; its length follows the array.
std::span<const CapitoloImpianto> CapitoliImpianto() { return kCapitoli; }

QString GuidaCapitolo(const CapitoloImpianto &c)
{
    // The guidance has accented letters, hence fromUtf8. The table must keep bare "\n": "a\nb"
    // becomes "a\r\nb", while a "\r\n" written there would come out with two carriage returns.
    return QString::fromUtf8(c.guida).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void ModificaCapitoloImpianto(db::Table &edificio, const CapitoloImpianto &c, int pulsante)
{
    // Titles can hold accents ("unità immobiliari") and are decoded as UTF-8; field names and
    // chapter codes are plain ASCII, so Latin-1 is enough for them below.
    const QString titolo = QString::fromUtf8(c.titolo);
    // This branch comes before the checks on the table, so the guidance opens even when EDIFICIO
    // is closed or empty. What the editor returns is dropped, and nothing is written.
    if (pulsante != 0) {
        ModificaTestoDescrizione(titolo, GuidaCapitolo(c), false, kSenzaArchivio, QString());
        return;
    }
    // Without a current row there is no text to edit, and the call ends without a message.
    if (!edificio.active() || edificio.isEmpty())
        return;
    // A pending edit of the row is posted before the editor opens, so the text is read from a
    // settled row and the edit below is a new one.
    PostaSeInModifica(edificio);
    const QString campo = QLatin1String(c.campo);
    // The row is not in edit state while the user writes: edit() comes after the text is back, and
    // the change is opened and posted in one go.
    const QString testo = ModificaTestoDescrizione(titolo, edificio.field(campo).asString(), true,
                                                   kArchivioDescrizioniImpianti, QLatin1String(c.capitolo));
    // A dismissed editor needs no case of its own: the same text comes back and the post leaves
    // the field as it was.
    edificio.edit();
    edificio.field(campo).setString(testo);
    edificio.post();
}
