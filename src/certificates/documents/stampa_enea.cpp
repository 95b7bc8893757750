/*
 * Prints the summary sheet for the ENEA tax deductions as a PDF, from the deduction record and the
 * DATI table of the pratica. The report system drives the work through three handlers for header,
 * body and footer. The body prints the beneficiary, the building and the works, then opens a new
 * page for one annex, A, F or E, chosen by the clause number. Small row helpers set their own tabs
 * each time, while the font size comes from the last title printed. Both records must already
 * stand on the right row, since the code here reads their fields and does not move them.
 */
#include "certificates/documents/stampa_enea.h"

#include "common/number_text.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "platform/os/work_folders.h"
#include "project/document/nomi_uscita.h"
#include "project/document/pratica.h"

#include <QDir>

namespace {

// In millimetres. The column widths written in the row helpers add up to this value: 70 + 110, 90
// + 90 and 70 + 30 + 50 + 30. The window table is narrower, 7 x 25 = 175. Changing this constant
// does not change those widths, so they have to be adjusted together.
constexpr double kLarghezzaRigaEnea = 180;
constexpr double kMargineCellaEnea = 5 * 0.254;  // five hundredths of an inch
constexpr int kOmbraEnea = 5;                     // per cent of grey behind the labels
const QString kFontEnea = QStringLiteral("Arial");

// The label tables are plain char literals with accented letters, as in "più", so they must be
// decoded as UTF-8.
QString Utf8(const char *testo) { return QString::fromUtf8(testo); }

// The text of a letter field among its cases, `altro` for any other.
QString TestoLettera(const QString &lettera, std::initializer_list<const char *> testi, const char *altro)
{
    // The place in the list gives the letter: the first text answers to A, the second to B and so
    // on, in either case of the field. With two texts, "b" returns the second, while "C" or an
    // empty field returns `altro`. Inserting a text in the middle therefore shifts the meaning of
    // the letters after it.
    const QString l = lettera.toUpper();
    char c = 'A';
    for (const char *t : testi) {
        if (l == QLatin1Char(c))
            return Utf8(t);
        ++c;
    }
    return Utf8(altro);
}

} // namespace

// Clauses 1 to 6 have their own text; 7, and also 0 or any other number, gives the building
// automation text. The wording must stay in step with AllegatoCommaENEA and
// TipologiaInterventoEnea, which read the same number.
QString TestoCommaENEA(qint64 comma)
{
    switch (comma) {
    case 1: return QStringLiteral("344 ristrutturazione globale edificio");
    case 2:
        return QStringLiteral("345a coibentazione pareti, tetti, solai e sostituzione di finestre e infissi (diversi 345b)");
    case 3: return QStringLiteral("345b sostituzione di finestre comprensive di infissi in singole unità immobiliari");
    case 4: return QStringLiteral("345c installazione di schermature solari");
    case 5: return QStringLiteral("346 installazione di pannelli solari termici");
    case 6: return QStringLiteral("347 sostituzione impianti termici - impianti con generatore a biomassa");
    default: return QStringLiteral("B.A. installazione di soli sistemi di building automation");
    }
}

// Clauses 1 and 2 use annex A, 3 to 5 annex F, and the rest annex E, including 0 when the field
// holds no choice. AllegatoF has a branch for each of its three clauses and AllegatoE treats
// whatever is not 6 as building automation, so moving a clause to another annex means moving its
// branch too.
char AllegatoCommaENEA(qint64 comma)
{
    if (comma == 1 || comma == 2)
        return 'A';
    if (comma >= 3 && comma <= 5)
        return 'F';
    return 'E';
}

QString TestoGeneratoreENEA(db::Table &enea)
{
    static const char *const kGeneratori[] = {
        "Caldaia ad acqua calda standard", "Caldaia ad acqua a bassa temperatura", "Caldaia a gas condensazione",
        "Caldaia a gasolio a condensazione", "Pompa di calore", "Generatore ad aria calda",
        "Scambiatore per teleriscaldamento", "Caldaia a biomassa", "Altro"};
    // Index and letter go together, 0 with A up to 8 with I, so the order of kGeneratori must
    // follow the field names and the bound must equal its length.
    for (int i = 0; i < 9; ++i)
        if (enea.field(QStringLiteral("GENERATOREH_TIPO%1_NUM").arg(QChar(u'A' + i))).asInteger() >= 1)
            return QString::fromLatin1(kGeneratori[i]);
    // With no count of 1 or more the first description is returned, so the result is never empty.
    return QString::fromLatin1(kGeneratori[0]);
}

StampaProspettoENEA::StampaProspettoENEA(Pratica &pratica, db::Table &enea) : p_(pratica), e_(enea)
{
    ReportSystem1.orientation = report::Orientation::Portrait;
    ReportSystem1.margin = 15;
    ReportSystem1.title = QStringLiteral("Prospetto Riassuntivo ENEA");
    // The handlers capture this object and are called during Esegui, so it must not be moved or
    // destroyed before that call returns.
    ReportSystem1.onNewPage = [this](report::Report &r) { Intestazione(r); };
    ReportSystem1.onPrint = [this](report::Report &r) { Corpo(r); };
    ReportSystem1.onPrintFooter = [this](report::Report &r) { PiePagina(r); };
}

void StampaProspettoENEA::Esegui(const QString &file) { ReportSystem1.execute(file); }

// --- values ---

QString StampaProspettoENEA::Testo(const char *campo) { return e_.field(QLatin1String(campo)).asString(); }

// For fields of the deduction record, with two decimals; the DATI table has its own reader, Dato.
QString StampaProspettoENEA::Decimale(const char *campo)
{
    return FormattaNumero(e_.field(QLatin1String(campo)).asDouble(), 2);
}

QString StampaProspettoENEA::Intero(const char *campo) { return QString::number(e_.field(QLatin1String(campo)).asInteger()); }

QString StampaProspettoENEA::Data(const char *campo)
{
    // a field without a date prints nothing
    const QDate d = e_.field(QLatin1String(campo)).asDate();
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString StampaProspettoENEA::SiNo(const char *campo)
{
    return e_.field(QLatin1String(campo)).asBool() ? QStringLiteral("Sì") : QStringLiteral("No");
}

// Same format as Decimale but another source: the pratica's DATI table. The two readers are not
// interchangeable, because a field name is looked up in the table that the reader belongs to.
QString StampaProspettoENEA::Dato(const char *campo)
{
    return FormattaNumero(p_.DBISAMTableDATI.field(QLatin1String(campo)).asDouble(), 2);
}

// --- page events ---

void StampaProspettoENEA::Intestazione(report::Report &r)
{
    r.home();
    r.setFont(kFontEnea, 7);
    r.clearTabs();
    // A single tab across the whole row with just a bottom line: it draws the rule under the
    // heading along with the text.
    r.setTab({r.marginLeft(), report::Justify::Left, kLarghezzaRigaEnea, 0, report::LineBottom, 0});
    r.printTab(QStringLiteral("Prospetto Riassuntivo ENEA per detrazioni fiscali"));
    r.newLine();
    r.newLine();
}

void StampaProspettoENEA::PiePagina(report::Report &r)
{
    constexpr int kSlotPiePagina = 1;
    // Whatever tabs are set when the footer is called are put away here and brought back at the
    // end, because the footer needs two tabs of its own.
    r.saveTabs(kSlotPiePagina);
    r.setFont(kFontEnea, 7);
    // The footer lies inside the bottom margin, 5 mm below the edge of the print area: on a page
    // 297 mm high with a margin of 15 this is 287 mm from the top.
    r.gotoXY(r.marginLeft(), r.pageHeight() - r.marginBottom() + 5);
    const double meta = r.printWidth() / 2;
    r.clearTabs();
    r.setTab({r.marginLeft(), report::Justify::Left, meta, kMargineCellaEnea, report::LineTop, 0});
    r.setTab({report::kAfterPrevious, report::Justify::Right, meta, kMargineCellaEnea, report::LineTop, 0});
    r.printTab(QStringLiteral("Velmora srl"));
    r.printTab(QStringLiteral("Pagina ") + QString::number(r.currentPage()) + QStringLiteral(" di ") + report::kTotalPages);
    // Back to the size of the table rows, which do not set a font themselves.
    r.setFont(kFontEnea, 8);
    r.restoreTabs(kSlotPiePagina);
}

// --- rows ---

void StampaProspettoENEA::StampaTitolo(report::Report &r, double punti, const QString &testo)
{
    r.clearTabs();
    r.setTab({r.marginLeft(), report::Justify::Left, kLarghezzaRigaEnea, kMargineCellaEnea, report::LineNone, 0});
    r.setFont(kFontEnea, punti);
    r.setBold(true);
    r.printTab(testo);
    r.setBold(false);
    // The row helpers print in whatever font is current, so they rely on this title having left
    // Arial 8, not bold. A group of rows printed before any title would come out in the header's
    // size 7.
    r.setFontSize(8);
    r.newLine();
}

void StampaProspettoENEA::StampaRiga(report::Report &r, const QString &etichetta, const QString &valore, bool larga,
                                     int colonne, const QString &didascalia, const QString &figura)
{
    // One labelled row. Normally it has two cells, 70 + 110 mm, or 90 + 90 with `larga` for long
    // labels. With `colonne` equal to 4 it has two label and value pairs, and `larga` is not
    // looked at; `didascalia` and `figura` are printed in that form alone.
    r.clearTabs();
    // The first cell is given the left margin as its position; the others take the default, which
    // places them directly after the one before, so the borders meet without gaps.
    const auto cella = [&](double larghezza, bool ombra, double posizione = report::kAfterPrevious) {
        r.setTab({posizione, report::Justify::Left, larghezza, kMargineCellaEnea, report::LineAll, ombra ? kOmbraEnea : 0});
    };
    if (colonne == 4) {
        cella(70, true, r.marginLeft());
        cella(30, false);
        cella(50, true);
        cella(30, false);
        // Each printTab fills the next tab, so this order must match that of the cells above:
        // label, value, caption, figure.
        for (const QString &t : {etichetta, valore, didascalia, figura})
            r.printTab(t);
    } else {
        cella(larga ? 90 : 70, true, r.marginLeft());
        cella(larga ? 90 : 110, false);
        r.printTab(etichetta);
        r.printTab(valore);
    }
    r.newLine();
}

void StampaProspettoENEA::StampaRigaInfissi(report::Report &r, const QStringList &testi)
{
    r.clearTabs();
    // Grey falls on the first, third and sixth columns. The array, the loop bounds and the
    // headings passed by AllegatoF all count seven columns and must change together.
    static const bool kOmbre[] = {true, false, true, false, false, true, false};
    for (int i = 0; i < 7; ++i)
        r.setTab({i == 0 ? r.marginLeft() : report::kAfterPrevious, report::Justify::Left, 25, kMargineCellaEnea,
                  report::LineAll, kOmbre[i] ? kOmbraEnea : 0});
    // value(i) gives an empty string past the end of the list, so a shorter list leaves blank
    // cells instead of reading out of range.
    for (int i = 0; i < 7; ++i)
        r.printTab(testi.value(i));
    r.newLine();
}

void StampaProspettoENEA::StampaRigaTesto(report::Report &r, const QString &etichetta, const char *campoMemo)
{
    const QString testo = Testo(campoMemo);
    r.clearTabs();
    r.setTab({r.marginLeft(), report::Justify::Left, 70, kMargineCellaEnea, report::LineAll, kOmbraEnea});
    r.setTab({report::kAfterPrevious, report::Justify::Left, 110, kMargineCellaEnea, report::LineAll, 0});
    // An empty text still gets one row with its label and a blank cell; the loop below prints one
    // row per memo line and would depend on how many lines an empty memo has.
    if (testo.isEmpty()) {
        r.printTab(etichetta);
        r.printTab(QString());
        r.newLine();
        return;
    }
    // The text stays 1 mm inside the borders of the second cell. With a left margin of 15 it runs
    // from 86 to 194 mm, so lines are wrapped at 108 mm. The 70 is the width of the label cell
    // above.
    const double x1 = r.marginLeft() + 70 + 1, x2 = r.marginLeft() + kLarghezzaRigaEnea - 1;
    const report::Memo memo(r, testo, x1, x2);
    for (int i = 0; i < memo.lineCount(); ++i) {
        // A long text becomes several bordered rows, one per wrapped line, with the label on the
        // first and a blank label cell on the others.
        r.printTab(i == 0 ? etichetta : QString());
        // The cell is printed empty to get its borders, then the line is written over it at x1,
        // the position it was wrapped for. Both must happen before newLine moves the height on.
        r.printTab(QString());
        r.printLeft(memo.line(i).text, x1, r.yPos());
        r.newLine();
    }
}

// --- body ---

void StampaProspettoENEA::Corpo(report::Report &r)
{
    r.newLine();
    r.newLine();
    StampaTitolo(r, 9, QStringLiteral("1. DATI ANAGRAFICI"));
    r.newLine();
    // 1 is a natural person; any other number, 0 included, is printed as a legal entity. The two
    // branches share columns of the record: COGNOME_RAGSOC is the surname in one and the company
    // name in the other, and the _RESIDENZA fields hold either the home address or the registered
    // office.
    if (e_.field(QStringLiteral("TIPOBENEFICIARIO")).asInteger() == 1) {
        StampaRiga(r, QStringLiteral("Tipologia beneficiario"), QStringLiteral("Persona Fisica"));
        StampaRiga(r, QStringLiteral("Nome"), Testo("NOME"));
        StampaRiga(r, QStringLiteral("Cognome"), Testo("COGNOME_RAGSOC"));
        StampaRiga(r, QStringLiteral("Sesso"), Testo("SESSO").toUpper());
        StampaRiga(r, QStringLiteral("Data di nascita"), Data("DATA_NASCITA"));
        // Label and field name side by side; the rows come out in the order of the table, so a new
        // row needs just a new pair at its place.
        static const std::pair<const char *, const char *> kNatoResidente[] = {
            {"Luogo di nascita - Nazione", "NAZIONE_NASCITA"},   {"Luogo di nascita - Regione", "REGIONE_NASCITA"},
            {"Luogo di nascita - Provincia", "PROVINCIA_NASCITA"}, {"Luogo di nascita - Comune", "COMUNE_NASCITA"},
            {"Residenza - Nazione", "NAZIONE_RESIDENZA"},        {"Residenza - Regione", "REGIONE_RESIDENZA"},
            {"Residenza - Provincia", "PROVINCIA_RESIDENZA"},    {"Residenza - Comune", "COMUNE_RESIDENZA"},
            {"Residenza - Indirizzo", "INDIRIZZO_RESIDENZA"},    {"Residenza - Civico", "CIVICO_RESIDENZA"},
            {"Residenza - CAP", "CAP_RESIDENZA"},                {"Codice fiscale", "CODFISC"}};
        for (const auto &[etichetta, campo] : kNatoResidente)
            StampaRiga(r, Utf8(etichetta), Testo(campo));
    } else {
        StampaRiga(r, QStringLiteral("Tipologia beneficiario"), QStringLiteral("Persona Giuridica"));
        StampaRiga(r, QStringLiteral("Ragione sociale"), Testo("COGNOME_RAGSOC"));
        StampaRiga(r, QStringLiteral("Partita IVA"), Testo("PIVA"));
        // Printed as "SI" or "NO" in capitals, unlike the "Sì" and "No" of SiNo.
        StampaRiga(r, QStringLiteral("Condominio senza P.IVA (codice fiscale obbligatorio)"),
                   e_.field(QStringLiteral("CONDOMINIO_NOPIVA")).asBool() ? QStringLiteral("SI") : QStringLiteral("NO"));
        static const std::pair<const char *, const char *> kSede[] = {
            {"Codice fiscale", "CODFISC"},
            {"Sede legale - Nazione", "NAZIONE_RESIDENZA"},     {"Sede legale - Regione", "REGIONE_RESIDENZA"},
            {"Sede legale - Provincia", "PROVINCIA_RESIDENZA"}, {"Sede legale - Comune", "COMUNE_RESIDENZA"},
            {"Sede legale - Indirizzo", "INDIRIZZO_RESIDENZA"}, {"Sede legale - Civico", "CIVICO_RESIDENZA"},
            {"Sede legale - CAP", "CAP_RESIDENZA"}};
        for (const auto &[etichetta, campo] : kSede)
            StampaRiga(r, Utf8(etichetta), Testo(campo));
    }
    StampaRiga(r, QStringLiteral("Telefono"), Testo("TEL"));
    r.newLine();

    StampaTitolo(r, 9, QStringLiteral("2. DATI IMMOBILE"));
    r.newLine();
    // The building is identified in one way only: cadastral data for 1, the address for any other
    // number. Data filled in for the other way is not printed.
    if (e_.field(QStringLiteral("TIPODATICATASTALI")).asInteger() == 1) {
        static const std::pair<const char *, const char *> kCatasto[] = {
            {"Dati catastali - Codice Comune", "CODICECATASTALE"}, {"Dati catastali - Foglio", "FOGLIO"},
            {"Dati catastali - Mappale", "MAPPALE"},               {"Dati catastali - Subalterno", "SUBALTERNO"}};
        for (const auto &[etichetta, campo] : kCatasto)
            StampaRiga(r, Utf8(etichetta), Testo(campo));
    } else {
        static const std::pair<const char *, const char *> kUbicazione[] = {
            {"Ubicazione immobile - Regione", "REGIONE_IMMOBILE"},     {"Ubicazione immobile - Provincia", "PROVINCIA_IMMOBILE"},
            {"Ubicazione immobile - Comune", "COMUNE_IMMOBILE"},       {"Ubicazione immobile - Indirizzo", "INDIRIZZO_IMMOBILE"},
            {"Ubicazione immobile - Civico", "CIVICO_IMMOBILE"},       {"Ubicazione immobile - Scala", "SCALA_IMMOBILE"},
            {"Ubicazione immobile - Interno", "INTERNO_IMMOBILE"},     {"Ubicazione immobile - CAP", "CAP_IMMOBILE"}};
        for (const auto &[etichetta, campo] : kUbicazione)
            StampaRiga(r, Utf8(etichetta), Testo(campo));
    }
    StampaRiga(r, QStringLiteral("Titolo di possesso"), Testo("TITOLOPOSSESSO"));
    StampaRiga(r, QStringLiteral("Numero di unità immobiliari oggetto di intervento"), Intero("NUMEROIMMOBILI"));
    StampaRiga(r, QStringLiteral("Anno di costruzione (anche stimato)"), Testo("ANNOCOSTRUZIONE"));
    StampaRiga(r, QStringLiteral("Destinazione d'uso generale"), Testo("DESTINAZIONEUSOGENERALE"));
    StampaRiga(r, QStringLiteral("Destinazione d'uso particolare"), Testo("DESTINAZIONEUSOPARTICOLARE"));
    StampaRiga(r, QStringLiteral("Tipologia edilizia"), Testo("TIPOLOGIAEDILIZIA"));
    StampaRiga(r, QStringLiteral("Superficie utile calpestabile [mq]"), Decimale("SUPERFICIEUTILE"));
    r.newLine();

    // Read once for both the description and the annex letter, so the two cannot differ on the
    // same sheet.
    const qint64 comma = e_.field(QStringLiteral("COMMAINTERVENTO")).asInteger();
    StampaTitolo(r, 9, QStringLiteral("3. INTERVENTO"));
    r.newLine();
    StampaRiga(r, QStringLiteral("Comma intervento"), TestoCommaENEA(comma));
    r.newLine();

    const char allegato = AllegatoCommaENEA(comma);
    // The annex starts on a page of its own. The title that follows also brings the font back from
    // the header's 7 to the 8 that the rows expect.
    r.newPage();
    StampaTitolo(r, 9, QStringLiteral("ALLEGATO ") + QLatin1Char(allegato));
    r.newLine();
    if (allegato == 'A')
        AllegatoA(r);
    else if (allegato == 'F')
        AllegatoF(r);
    else
        AllegatoE(r);
}

// Annex of clauses 1 and 2. Volume, envelope surface and climate data come from the pratica's DATI
// table through `dati` or Dato; the remaining rows come from the deduction record. The numbers in
// the labels are fixed text, so inserting a row means renumbering those after it by hand.
void StampaProspettoENEA::AllegatoA(report::Report &r)
{
    db::Table &dati = p_.DBISAMTableDATI;
    StampaRiga(r, QStringLiteral("7.a Destinazione d'uso"), Testo("DESTINAZIONE_A"));
    StampaRiga(r, QStringLiteral("7.b Numero unità presenti nell'intero edificio"), Intero("DESTINAZIONE_B"));
    StampaRiga(r, QStringLiteral("8. Tipologia costruttiva"), Testo("TIPOLOGIACOSTRUTTIVA"));
    StampaRiga(r, QStringLiteral("9. Volume lordo riscaldato V [mc]"), Dato("VOLUMELORDO"));
    StampaRiga(r, QStringLiteral("10. Superficie disperdente S [mq]"), Dato("SUPERFICIEINVOLUCRO"));
    // The ratio is computed from the stored values and not from the rounded figures printed above:
    // 450 mq over 1000 mc gives 0.45. A volume of 0 or less prints "n.d.", which avoids a division
    // by zero.
    const double volume = dati.field(QStringLiteral("VOLUMELORDO")).asDouble();
    StampaRiga(r, QStringLiteral("11. Rapporto S/V"),
               volume > 0 ? FormattaNumero(dati.field(QStringLiteral("SUPERFICIEINVOLUCRO")).asDouble() / volume, 2)
                          : QStringLiteral("n.d."));
    StampaRiga(r, QStringLiteral("12. Superficie utile [mq]"), Decimale("SUPERFICIEUTILE"));
    StampaRigaTesto(r, QStringLiteral("13. Eventuali interventi di manutenzione"), "EVENTUALIINTERVENTI");
    StampaRiga(r, QStringLiteral("14. Anno installazione generatore di calore"), Intero("ANNOGENERATORE"));
    // This field holds a letter, and TestoLettera matches it by position, so the "a.", "b."
    // written in the texts must keep the order of the list. An empty field falls under "f. altro".
    // The next two rows work the same way.
    StampaRiga(r, QStringLiteral("15. Tipo impianto di riscaldamento"),
               TestoLettera(Testo("TIPOIMPIANTO_H"),
                            {"a. impianto autonomo", "b. impianto centralizzato",
                             "c. impianto centralizzato con contabilizzazione per singolo utente",
                             "d. impianto centralizzato con più generatori di calore",
                             "e. impianto centralizzato con più generatori di calore e contabilizzatore calore"},
                            "f. altro"));
    StampaRiga(r, QStringLiteral("16. Tipo terminali di erogazione"),
               TestoLettera(Testo("TIPOEROGAZIONE_H"),
                            {"a. termoconvettori", "b. ventilconvettori", "c. bocchette aria calda", "d. radiatori",
                             "e. pannelli radianti isolati dalle strutture", "f. pannelli radianti annegati nella struttura"},
                            "g. altro"));
    StampaRiga(r, QStringLiteral("17. Tipo di distribuzione"),
               TestoLettera(Testo("TIPODISTRIBUZIONE_H"),
                            {"a. colonne montanti all'interno di ambienti riscaldati",
                             "b. colonne montanti, non isolate, poste all'interno di pareti",
                             "c. colonne montanti, isolate scondo normativa, poste all'interno di pareti",
                             "d. distribuzione orizzontale o ad anello"},
                            "e. altro (specificare)"));
    // Unlike the three rows before it, this field is printed as stored, without a translation from
    // a letter.
    StampaRiga(r, QStringLiteral("18. Tipo di regolazione"), Testo("TIPOREGOLAZIONE_H"));
    r.newLine();
    StampaTitolo(r, 8, QStringLiteral("Tipo e numero di generatori presenti"));
    r.newLine();
    static const char *const kTipi[] = {
        "19.a. Caldaia ad acqua standard: ",       "19.b. Caldaia ad acqua a bassa temperatura: ",
        "19.c. Caldaia a gas a condensazione: ",   "19.d. Caldaia a gasolio a condensazione: ",
        "19.e. Pompa di Calore/impianto geotermico: ", "19.f. Generatore aria calda: ",
        "19.g. Scambiatore per teleriscaldamento: ", "19.h. Caldaia a biomassa: "};
    for (int i = 0; i < 8; ++i) {
        // Field names are built from the index: i = 4 gives the letter E, hence
        // GENERATOREH_TIPOE_NUM for the count and GENERATOREH_TIPOE_REN for the figure beside it.
        // The order of kTipi must therefore follow the letters A to H.
        const QByteArray tipo = QByteArrayLiteral("GENERATOREH_TIPO") + char('A' + i);
        const QByteArray numero = tipo + "_NUM", figura = tipo + "_REN";
        // The heat pump at index 4 shows a P.E.A. where the other types show an efficiency; the
        // figure comes from the _REN field in both cases.
        StampaRiga(r, Utf8(kTipi[i]), Intero(numero.constData()), false, 4,
                   i == 4 ? QStringLiteral("P.E.A.:") : QStringLiteral("rendimento:"), Decimale(figura.constData()));
    }
    // The ninth type stays outside the loop because its last cell is a free description from the
    // _SPE field, not a number.
    StampaRiga(r, QStringLiteral("19.i. Altro: "), Intero("GENERATOREH_TIPOI_NUM"), false, 4, QStringLiteral("specificare:"),
               Testo("GENERATOREH_TIPOI_SPE"));
    StampaRiga(r, QStringLiteral("20. Combustibile prevalente "), Testo("COMBUSTIBILE"));
    StampaRiga(r, QStringLiteral("21. Potenza nominale o somma potenze"), Decimale("SOMMA_POTENZE_GENERATORI"));
    StampaRigaTesto(r, QStringLiteral("22. Eventuali interventi sull'impianto"), "EVENTUALIINTERVENTI_IMPIANTO");
    r.newLine();

    StampaTitolo(r, 8, QStringLiteral("Dati climatici"));
    r.newLine();
    StampaRiga(r, QStringLiteral("23. Zona Climatica"), dati.field(QStringLiteral("ZONACLIMA")).asString());
    // Read directly as a whole number, since Dato would add two decimals.
    StampaRiga(r, QStringLiteral("24. Gradi giorno"), QString::number(dati.field(QStringLiteral("GRADIGIORNO")).asInteger()));
    StampaRiga(r, QStringLiteral("25. Temperatura esterna di progetto"), Dato("TEMPERATURA"));
    StampaRiga(r, QStringLiteral("26. Tipologia di sistemi utilizzazione fonti rinnovabili"), Testo("TIPORINNOVABILI"));
    r.newLine();

    StampaTitolo(r, 8, QStringLiteral("Dati generali"));
    r.newLine();
    StampaRigaTesto(r, QStringLiteral("27. Norme tecniche utilizzate"), "NORMETECNICHE");
    StampaRigaTesto(r, QStringLiteral("28. Metodo di valutazione"), "METODOVALUTAZIONE");
    r.newLine();

    StampaTitolo(r, 8, QStringLiteral("Dati di ingresso"));
    r.newLine();
    StampaRigaTesto(r, QStringLiteral("29. Descrizione dell'edificio"), "DESCRIZIONEEDIFICIO");
    r.newLine();

    StampaTitolo(r, 8, QStringLiteral("Risultati"));
    r.newLine();
    // From here the rows printed with `true` split the width evenly, to give the long labels 90
    // mm. The text rows in between keep 70 + 110, because StampaRigaTesto has fixed widths.
    StampaRiga(r, QStringLiteral("30. Fabbisogno di energia primaria per climatizzazione invernale"), Decimale("EPHTOT"), true);
    StampaRiga(r, QStringLiteral("31. Indice di prestazione energetica per la climatizzazione invernale"), Decimale("EPIHTOT"),
               true);
    StampaRiga(r, QStringLiteral("32. Valore limite dell'indice di prestazione energetica invernale"), Decimale("EPIHLIM"),
               true);
    StampaRigaTesto(r, QStringLiteral("33. Raccomandazioni"), "RACCOMANDAZIONI");
    StampaRigaTesto(r, QStringLiteral("34. Dati relativi al tecnico compilatore"), "DATITECNICO");
    StampaRiga(r, QStringLiteral("35. Luogo di compilazione"), Testo("LUOGOCOMPILAZIONE"), true);
    StampaRiga(r, QStringLiteral("36. Data di compilazione"), Data("DATACOMPILAZIONE"), true);
}

namespace {

// "Comma ..." of the kind of works in Allegati F and E; empty for a kind outside 1 to 7.
QString TipologiaInterventoEnea(qint64 comma)
{
    static const char *const kTesti[] = {"Comma 344", "Comma 345a", "Comma 345b", "Comma 345c",
                                         "Comma 346", "Comma 347",  "B.A."};
    // The index is the clause less one, so 3 gives "Comma 345b". The range check protects the
    // array, and on an empty result both annexes leave the whole row out.
    return comma >= 1 && comma <= 7 ? QString::fromLatin1(kTesti[comma - 1]) : QString();
}

const QString kTotaleRisparmio = QStringLiteral("Totale dei dati tecnici/finanziari del risparmio energetico: ");

} // namespace

// The closing rows shared by annexes F and E: three amounts, then three dates. The labels come
// from the caller because the numbering differs, 14 to 19 in F and 7 to 12 in E. `etichette` must
// hold six texts in the order of kCampi, since it is indexed without a check. `titoloUnito` leaves
// out the blank line between the title and the first date.
void StampaProspettoENEA::CostiEDate(report::Report &r, const QStringList &etichette, bool titoloUnito)
{
    // Amounts first and dates after: the two loops split the array at index 3 and read its halves
    // with different readers, so a field in the wrong half would be formatted as the wrong type.
    static const char *const kCampi[] = {"COSTOINTERVENTONETTO", "COSTOSPESEPROF", "IMPORTOINDETRAZIONE",
                                         "DATAINIZIOLAVORI",     "DATAFINELAVORI", "DATACOMPILAZIONE"};
    for (int i = 0; i < 3; ++i)
        StampaRiga(r, etichette[i], Decimale(kCampi[i]));
    r.newLine();
    StampaTitolo(r, 8, QStringLiteral("Date e Firme:"));
    if (!titoloUnito)
        r.newLine();
    for (int i = 3; i < 6; ++i)
        StampaRiga(r, etichette[i], Data(kCampi[i]));
}

// Annex of clauses 3 to 5. The rows on the building and the heating system are common; the middle
// part changes with the clause, and CostiEDate closes the sheet for all three.
void StampaProspettoENEA::AllegatoF(report::Report &r)
{
    const qint64 comma = e_.field(QStringLiteral("COMMAINTERVENTO")).asInteger();
    StampaRiga(r, QStringLiteral("7.a Destinazione d'uso"), Testo("DESTINAZIONE_A"));
    StampaRiga(r, QStringLiteral("7.b Numero unità presenti nell'intero edificio"), Intero("DESTINAZIONE_B"));
    StampaRiga(r, QStringLiteral("8. Richiesta anche per conto di altri"), Testo("RICHIESTACONTOALTRI"));
    if (const QString tipologia = TipologiaInterventoEnea(comma); !tipologia.isEmpty())
        StampaRiga(r, QStringLiteral("9. Tipologia di intervento eseguito"), tipologia);
    r.newLine();
    r.newLine();
    StampaTitolo(r, 8, QStringLiteral("Dati identificativi dell'impianto termico: "));
    r.newLine();
    StampaRiga(r, QStringLiteral("10. Tipo generatore di calore per riscaldamento "), TestoGeneratoreENEA(e_));
    StampaRiga(r, QStringLiteral("11. Combustibile utilizzato "), Testo("COMBUSTIBILE"));
    if (comma == 3) {
        r.newLine();
        StampaTitolo(r, 8, QStringLiteral("12. Infissi: "));
        r.newLine();
        db::DatabasePtr lavoro = db::Database::openFolder(p_.cArchivioPath);
        // A table object of its own for the walk: the filter and the position set here belong to
        // it, and the infissi table opened below uses the same database.
        db::Table detrazioni(lavoro, QStringLiteral("DETRAZIONI"));
        detrazioni.open();
        // The filter is active before first() is called, so eof() straight after it means that no
        // row has TIPO 5. In that case a note asks for the data to be entered on the ENEA site, in
        // place of the table.
        detrazioni.setFilter(QStringLiteral("TIPO = 5"));
        detrazioni.setFiltered(true);
        detrazioni.first();
        if (detrazioni.eof()) {
            StampaRiga(r, QStringLiteral("Infissi  "),
                       QStringLiteral("*inserire i dati su sito ENEA \"Aggiungi nuovo gruppo di infissi\"*"));
        } else {
            db::Table infissi(lavoro, QStringLiteral("INFISSI"));
            infissi.open();
            // The headings go through the same helper as the data rows, which keeps the seven
            // columns aligned.
            StampaRigaInfissi(r, {QStringLiteral("telaio vecchio"), QStringLiteral("vetro vecchio"), QStringLiteral("U vecchio"),
                                  QStringLiteral("superficie"), QStringLiteral("telaio nuovo"), QStringLiteral("vetro nuovo"),
                                  QStringLiteral("U nuovo")});
            // Reads the row that `detrazioni` stands on at the moment of the call, so one lambda
            // serves the whole loop.
            const auto numero = [&](const char *campo) {
                return FormattaNumero(detrazioni.field(QLatin1String(campo)).asDouble(), 2);
            };
            for (; !detrazioni.eof(); detrazioni.next()) {
                // The glass type is not in DETRAZIONI: the row's CODICESTRUTTURA is looked up as
                // CODICE in INFISSI. When nothing is found the cell shows a dash.
                const auto vetro = infissi.lookup(QStringLiteral("CODICE"), detrazioni.field(QStringLiteral("CODICESTRUTTURA")).value(),
                                                  QStringLiteral("TIPOVETRO"));
                // The values follow the order of the headings: old frame, old glass, old U,
                // surface, new frame, new glass, new U. The old frame, the old glass and the new
                // frame are fixed dashes, as no field is read for them.
                StampaRigaInfissi(r, {QStringLiteral("-"), QStringLiteral("-"), numero("TRASMITTANZAPRECEDENTE"),
                                      numero("SUPERFICIESOSTITUITA"), QStringLiteral("-"),
                                      vetro ? vetro->toString() : QStringLiteral("-"), numero("TRASMITTANZA")});
            }
        }
        r.newLine();
        StampaTitolo(r, 8, kTotaleRisparmio);
        r.newLine();
    } else if (comma == 4) {
        StampaRiga(r, QStringLiteral("11.a Presenza impianto climatizzazione estiva  "), Testo("CLIMATIZZAZIONE_ESTIVA"));
        r.newLine();
        StampaTitolo(r, 8, QStringLiteral("Schermature solari: "));
        r.newLine();
        // A fixed note takes the place of the shading data, which is to be entered on the ENEA
        // site; the saving below is read from the record.
        StampaRiga(r, QStringLiteral("12. Schermature solari  "),
                   QStringLiteral("*inserire i dati su sito ENEA \"Aggiungi nuovo gruppo di coperture solari\"*"));
        r.newLine();
        StampaTitolo(r, 8, kTotaleRisparmio);
        r.newLine();
        StampaRiga(r, QStringLiteral("13. Risparmio energetico stimato [kWh]  "), Decimale("RISPARMIOENERGETICO"));
    } else if (comma == 5) {
        r.newLine();
        StampaTitolo(r, 8, QStringLiteral("Solare termico: "));
        r.newLine();
        StampaRiga(r, QStringLiteral("12.a Superficie netta totale pannelli piani "), Decimale("SOLARE_SUPERFICIEPIANI"));
        StampaRiga(r, QStringLiteral("12.b Superficie netta pannelli sottovuoto "), Decimale("SOLARE_SUPERFICIEVUOTO"));
        StampaRiga(r, QStringLiteral("12.c Tipo installazione "), Testo("SOLARE_TIPOINSTALLAZIONE"));
        StampaRiga(r, QStringLiteral("12.d Accumulo [litri] "), Intero("SOLARE_ACCUMULO"));
        StampaRiga(r, QStringLiteral("12.e Acqua calda pannello usata per riscaldamento "), Testo("SOLARE_SERVIZIO_H"));
        StampaRiga(r, QStringLiteral("12.f Acqua calda pannello usata per servizi igienici "), Testo("SOLARE_SERVIZIO_W"));
        StampaRiga(r, QStringLiteral("12.g Tipo impianto integrato o sostituito "), Testo("SOLARE_VECCHIOIMPIANTO"));
        r.newLine();
        StampaRiga(r, QStringLiteral("Sistemi Building Automation per produzione di ACS"), SiNo("BA_W"));
        r.newLine();
        StampaTitolo(r, 8, kTotaleRisparmio);
        r.newLine();
    }
    // These numbers stay the same whichever branch ran, even though the branches above use
    // different numbers up to 13.
    CostiEDate(r,
               {QStringLiteral("14. Costo intervento al netto spese professionali "),
                QStringLiteral("15. Costo delle spese professionali "),
                QStringLiteral("16. Detrazione fiscale (55% o 65% del totale costi) "),
                QStringLiteral("17. Data inizio lavori"), QStringLiteral("18. Data ultimazione dei lavori (collaudo)"),
                QStringLiteral("19. Data di compilazione")},
               false);
}

// Annex of clause 6 and of any clause that AllegatoCommaENEA does not send to A or F. For a number
// outside 1 to 7 the row on the kind of works is left out, while the building automation part
// below is still printed.
void StampaProspettoENEA::AllegatoE(report::Report &r)
{
    const qint64 comma = e_.field(QStringLiteral("COMMAINTERVENTO")).asInteger();
    StampaRiga(r, QStringLiteral("3. Richiesta anche per conto di altri"), Testo("RICHIESTACONTOALTRI"));
    if (const QString tipologia = TipologiaInterventoEnea(comma); !tipologia.isEmpty())
        StampaRiga(r, QStringLiteral("5. Tipologia di intervento eseguito"), tipologia);
    r.newLine();
    // Clause 6 replaces heating systems and reports two savings, one for heating and one for hot
    // water. The other branch lists the three building automation services and a single saving,
    // read from the same RISPARMIOENERGETICO field as the heating one.
    if (comma == 6) {
        StampaTitolo(r, 8, QStringLiteral("a. Climatizzazione invernale: "));
        StampaRiga(r, QStringLiteral("Generatori per climatizzazione invernale  "),
                   QStringLiteral("*inserire i dati su sito ENEA \"Aggiungi nuovo generatore di calore\"*"));
        r.newLine();
        StampaTitolo(r, 8, QStringLiteral("b. Scaldacqua a pompa di calore per acqua calda sanitaria: "));
        StampaRiga(r, QStringLiteral("Scaldacqua a pompa di calore"),
                   QStringLiteral("*inserire i dati su sito ENEA \"Aggiungi nuovo scaldacqua\"*"));
        r.newLine();
        StampaRiga(r, QStringLiteral("Sistemi Building Automation per produzione di ACS"), SiNo("BA_W"));
        r.newLine();
        StampaTitolo(r, 8, QStringLiteral("Totale dei dati tecnici/finanziari del risparmio energetico:"));
        r.newLine();
        StampaRiga(r, QStringLiteral("6.a Risparmio energetico per impianto termico [kWh] "), Decimale("RISPARMIOENERGETICO"));
        StampaRiga(r, QStringLiteral("6.b Risparmio energetico per produzione di A.C.S. [kWh] "),
                   Decimale("RISPARMIOENERGETICOACS"));
    } else {
        StampaRiga(r, QStringLiteral("Sistemi Building Automation per riscaldamento"), SiNo("BA_H"));
        StampaRiga(r, QStringLiteral("Sistemi Building Automation per raffrescamento"), SiNo("BA_C"));
        StampaRiga(r, QStringLiteral("Sistemi Building Automation per produzione di ACS"), SiNo("BA_W"));
        r.newLine();
        StampaTitolo(r, 8, kTotaleRisparmio);
        r.newLine();
        StampaRiga(r, QStringLiteral("6. Risparmio energetico in fonti primarie [kWh] "), Decimale("RISPARMIOENERGETICO"));
    }
    CostiEDate(r,
               {QStringLiteral("7. Costo intervento al netto spese professionali "),
                QStringLiteral("8. Costo delle spese professionali "),
                QStringLiteral("9. Detrazione fiscale (55% o 65% del totale costi) "),
                QStringLiteral("10. Data inizio lavori"), QStringLiteral("11. Data ultimazione dei lavori (collaudo)"),
                QStringLiteral("12. Data di compilazione")},
               true);
}

// Chooses the folder and a file name, prints the sheet and returns its path. Errors are not caught
// here: the report::Error thrown below, or one raised while printing, reaches the caller, who has
// to show it.
QString StampaProspettoRiassuntivoENEA(Pratica &pratica, db::Table &enea)
{
    QString cartella = os::programSettings().StampePath;
    // The configured print folder is preferred and created when it does not exist; mkpath also
    // succeeds when it is already there. If it is not set or cannot be created, the user's private
    // temporary folder takes over, and the error is thrown only when that fails as well.
    if (cartella.isEmpty() || !QDir().mkpath(cartella))
        cartella = os::privateFolder(os::programSettings().TempPath);
    if (cartella.isEmpty())
        throw report::Error(QStringLiteral("Impossibile trovare la cartella delle stampe"));
    const QString file = NomeDocumentoUnivoco(QDir(cartella).filePath(QStringLiteral("Prospetto Riassuntivo ENEA")),
                                              QStringLiteral("PDF"), true, false);
    StampaProspettoENEA stampa(pratica, enea);
    stampa.Esegui(file);
    return file;
}
