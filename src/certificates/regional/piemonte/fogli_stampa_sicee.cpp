/*
 * Draws the summary sheets of one record onto the pages of a report. ReportSystem1Print runs the
 * four sheet methods in order; each describes its rows as lists of cells, and Riga turns a list
 * into tab stops, prints the texts and feeds the line. Most field values reach a cell through V,
 * which formats them with Valore according to the field's type. The header and footer are separate
 * entry points that share the report's font and tab stops with the body, so they have to leave
 * both fit for the rows that follow. The record is only read, and never moved to another row.
 */
#include "certificates/regional/piemonte/fogli_stampa_sicee.h"

#include "common/number_text.h"
#include "platform/report/page_frame.h"
#include "platform/db/table.h"

#include <QDate>

#include <algorithm>

using report::Justify;

namespace {

// The literal widths of a full-width row add up to this, as in the cadastral row: 20 + 25 four
// times makes 180. They are not computed from it, so a new value means reworking the rows too.
constexpr double kLarghezzaStampaSICEE = 180;     // mm between the margins
// This is 1.27 mm. Riga takes it off both sides before it judges whether a text fits, which leaves
// 17.46 mm of a 20 mm cell.
constexpr double kMargineCellaSICEE = 0.05 * 25.4;  // the cells' inner margin, 0.05 inch
constexpr double kScalaLogoSICEE = 0.65;
// Riga stops shrinking here even if the text is still wider than its cell.
constexpr double kCorpoMinimoSICEE = 5;             // pt: the smallest size a long text shrinks to
const QString kArialSICEE = QStringLiteral("Arial");
const QString kProduttoreSICEE = QStringLiteral("Velmora srl");
const QString kPaginaRendimentiSICEE = QStringLiteral("\"Rendimenti, fabbisogni ed EPi\"");

// The picture's size on paper at its own resolution (96 dpi when it has none).
QSizeF DimensioneLogoSICEE(const QImage &logo)
{
    // 96 dpi is about 3780 dots per metre, so a picture 378 pixels wide with no resolution of its
    // own measures about 100 mm. The test also keeps a zero resolution out of the division below.
    const double dpmX = logo.dotsPerMeterX() > 0 ? logo.dotsPerMeterX() : 96 / 0.0254;
    const double dpmY = logo.dotsPerMeterY() > 0 ? logo.dotsPerMeterY() : 96 / 0.0254;
    return {logo.width() / dpmX * 1000, logo.height() / dpmY * 1000};
}

// A number as its plain text, in the program's decimal format, without fixed decimals.
QString NumeroSempliceSICEE(double valore)
{
    // Up to 15 significant digits and no padding zeros: 1250.5 becomes "1250,5" and 1200 stays
    // "1200". From 1e15 upwards the 'g' format would switch to an exponent.
    return QString::number(valore, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

// The record is held by reference and must outlive this object. The unit is settled here once, so
// a change of the sheet's destination needs a new object. The picture is loaded from its path now;
// a failed load leaves a null image, which the page header tests for.
FogliStampaSICEE::FogliStampaSICEE(db::Table &record, bool nonResidenziale, const QString &logo)
    : record_(record), unita_(nonResidenziale ? QStringLiteral("m³") : QStringLiteral("m²")), logo_(logo)
{
}

FogliStampaSICEE::Cella FogliStampaSICEE::Etichetta(const QString &testo, double larghezza)
{
    return {testo, larghezza, Justify::Left, report::LineAll, 5};
}

QString FogliStampaSICEE::Testo(const QString &campo) { return record_.field(campo).asString(); }

QString FogliStampaSICEE::Valore(const QString &campo)
{
    const db::Field f = record_.field(campo);
    // The stored type of the field decides the format, not its name, so altering a column's type
    // alters the print. A BCD field of scale 4 prints four decimals, one of scale 0 still prints
    // two. A null number gives an empty cell rather than "0,00", which would read as a real
    // result.
    switch (f.type()) {
    case db::FieldType::BCD:
    case db::FieldType::Float:
        // 2 decimals, or the field's own when it keeps more (mean transmittances, woodland area)
        return f.isNull() ? QString() : FormattaNumero(f.asDouble(), f.type() == db::FieldType::BCD ? std::max(2, f.size()) : 2);
    // A DateTime loses its time of day here, and an empty or invalid date leaves the cell blank.
    case db::FieldType::Date:
    case db::FieldType::DateTime:
        return f.asDate().isValid() ? f.asDate().toString(QStringLiteral("dd/MM/yyyy")) : QString();
    default:
        return f.asString();
    }
}

FogliStampaSICEE::Cella FogliStampaSICEE::V(const QString &campo, double larghezza, Justify a, bool scura)
{
    // Grey shading and white ink are switched by the same flag because each needs the other: white
    // text on an unshaded cell could not be read.
    return {Valore(campo), larghezza, a, report::LineAll, scura ? 50 : 0, scura};
}

// Nothing is put between label and bracket, so the caller's text brings its own final space or
// asterisk, as in "Limite di normativa regionale [kWh/m²]".
QString FogliStampaSICEE::Specifico(const QString &testo) const { return testo + QStringLiteral("[kWh/") + unita_ + u']'; }

// Prints one row in two passes: first a tab stop for each cell, then the texts. Each stop starts
// where the one before ends, so the order and widths of the cells are the whole layout. The tab
// stops of the previous row are dropped, and the font is left as it was found.
void FogliStampaSICEE::Riga(report::Report &r, std::initializer_list<Cella> celle)
{
    r.clearTabs();
    for (const Cella &c : celle)
        r.setTab({report::kAfterPrevious, c.allineamento, c.larghezza, kMargineCellaSICEE, c.linee, c.ombra});
    int numero = 0;
    for (const Cella &c : celle) {
        // Tab stops count from 1, hence the increment before the call. The stop is needed for its
        // position and width when a text has to be placed by hand.
        const report::Tab tab = r.tab(++numero);
        // A copy of the row's font, put back after the cell, so that bold, white ink or a reduced
        // size does not reach the next one.
        const report::Font prima = r.font();
        if (c.grassetto)
            r.setBold(true);
        if (c.scura)
            r.setFontColor(Qt::white);
        // Measured after bold has been set, since bold letters are wider. A 15 mm cell has 12.46
        // mm for its text.
        if (r.textWidth(c.testo) <= c.larghezza - 2 * kMargineCellaSICEE) {
            r.printTab(c.testo);
        } else {
            // A text longer than its cell is printed smaller, on the row's line and inside the
            // row's frame, rather than over its neighbour.
            r.printTab(QString());
            // Taken after the empty tab has drawn the frame and before the free printing moves the
            // cursor: the next cell must start from this point.
            const double y = r.yPos(), x = r.xPos();
            // Half a point at a time with a new measure at each step: from 8 pt it tries 7.5, then
            // 7, and goes on until the text fits or the minimum is reached.
            while (r.font().size > kCorpoMinimoSICEE && r.textWidth(c.testo) > c.larghezza - 2 * kMargineCellaSICEE)
                r.setFontSize(r.font().size - 0.5);
            // Free printing does not follow the tab's justification, so the anchor is worked out
            // here: the middle of the cell, its right edge less the margin, or its left edge plus
            // the margin.
            switch (c.allineamento) {
            case Justify::Center: r.printCenter(c.testo, tab.position + tab.width / 2, y); break;
            case Justify::Right: r.printRight(c.testo, tab.position + tab.width - kMargineCellaSICEE, y); break;
            default: r.printLeft(c.testo, tab.position + kMargineCellaSICEE, y); break;
            }
            // back on the row's line, in the row's font
            r.font() = prima;
            r.setYPos(y);
            r.setXPos(x);
        }
        r.font() = prima;
    }
    // The row's font is in force again by now, so a cell that was shrunk does not reduce the
    // height of the line feed.
    r.newLine();
}

void FogliStampaSICEE::ReportSystem1NewPage(report::Report &r)
{
    r.setFont(kArialSICEE, 7);
    r.home();
    if (!logo_.isNull()) {
        // Only the printed size is scaled: a logo of 40 mm comes out 26 mm wide, and both sides
        // shrink alike.
        const QSizeF mm = DimensioneLogoSICEE(logo_) * kScalaLogoSICEE;
        r.printImage(QRectF(QPointF(r.marginLeft(), r.marginTop()), mm), logo_);
    }
    // The logo is drawn in a fixed rectangle, so the room under the top margin comes from these
    // four feeds in Arial 7. They run without a logo too, and the body then starts at the same
    // height.
    for (int i = 0; i < 4; ++i)
        r.newLine();
}

void FogliStampaSICEE::ReportSystem1PrintFooter(report::Report &r)
{
    // Slot 1 is used here and slot 2 in ReportSystem1Print, so neither saved set of tab stops
    // overwrites the other. The footer prints in 7 pt and then leaves Arial 8, the size of the
    // body rows.
    r.saveTabs(1);
    r.setFont(kArialSICEE, 7);
    report::printPageFooter(r, kProduttoreSICEE);
    r.setFont(kArialSICEE, 8);
    r.restoreTabs(1);
}

// Besides printing the title, this sets the font of the section. Riga chooses none itself, so rows
// printed after it without a title or subtitle of their own rely on the plain Arial 8 left here.
void FogliStampaSICEE::StampaTitoloSezione(report::Report &r, const QString &testo)
{
    r.setFont(kArialSICEE, 9);
    r.setBold(true);
    Riga(r, {{testo, kLarghezzaStampaSICEE, Justify::Left, report::LineNone}});
    // the line feed above was in the title's font; the rows that follow are in Arial 8
    r.setFont(kArialSICEE, 8);
    r.setBold(false);
}

void FogliStampaSICEE::StampaSottotitoloSezione(report::Report &r, const QString &testo)
{
    r.setFont(kArialSICEE, 8);
    r.setBold(true);
    Riga(r, {{testo, kLarghezzaStampaSICEE, Justify::Left, report::LineNone}});
    r.setBold(false);
}

void FogliStampaSICEE::StampaBloccoResponsabile(report::Report &r, const QString &prefisso)
{
    // The prefix picks the title and also the fields: "DL_" gives "Direttore lavori" and reads
    // DL_NOME, DL_COGNOME and so on. Anything other than "PROG_" and "DL_" is titled
    // "Costruttore".
    const QString titolo = prefisso == QLatin1String("PROG_") ? QStringLiteral("Progettista")
                           : prefisso == QLatin1String("DL_") ? QStringLiteral("Direttore lavori")
                                                              : QStringLiteral("Costruttore");
    // the title in a two-line band open at the bottom
    Riga(r, {{titolo, kLarghezzaStampaSICEE, Justify::Left, report::LineLeft | report::LineRight | report::LineTop, 5, false, true}});
    // The second half of the band has side rules only. Its lower edge is the top rule of the name
    // row that follows, so the band looks like one cell two lines high.
    Riga(r, {{QString(), kLarghezzaStampaSICEE, Justify::Left, report::LineLeft | report::LineRight, 5}});
    const auto campo = [&](const char *nome) { return prefisso + QLatin1String(nome); };
    Riga(r, {Etichetta(QStringLiteral("Nome"), 20), V(campo("NOME"), 62.5), Etichetta(QStringLiteral("Cognome"), 20),
             V(campo("COGNOME"), 77.5)});
    Riga(r, {Etichetta(QStringLiteral("Comune"), 20), V(campo("COMUNE"), 70), Etichetta(QStringLiteral("Provincia"), 20),
             V(campo("PROVINCIA"), 15), Etichetta(QStringLiteral("Regione"), 20), V(campo("REGIONE"), 35)});
    Riga(r, {Etichetta(QStringLiteral("Indirizzo"), 20), V(campo("INDIRIZZO"), 99), Etichetta(QStringLiteral("Numero civico"), 21),
             V(campo("CIVICO"), 15), Etichetta(QStringLiteral("CAP"), 10), V(campo("CAP"), 15)});
    Riga(r, {Etichetta(QStringLiteral("Telefono"), 20), V(campo("TEL"), 25), Etichetta(QStringLiteral("Cell."), 20),
             V(campo("CELL"), 25), Etichetta(QStringLiteral("E-Mail"), 20), V(campo("EMAIL"), 25),
             Etichetta(QStringLiteral("Fax"), 20), V(campo("FAX"), 25)});
}

void FogliStampaSICEE::StampaTabellaRaccomandazioni(report::Report &r)
{
    // The columns fill the page: 7 + 4 × 43.25 = 180 mm. Headings and rows both take their widths
    // from here and so stay aligned.
    const double colonne[] = {7, 43.25, 43.25, 43.25, 43.25};
    const auto intestazione = [&](int i, const char *testo) {
        return Cella{QString::fromUtf8(testo), colonne[i], Justify::Center, report::LineAll, 5};
    };
    Riga(r, {intestazione(0, "Nr."), intestazione(1, "Sistema *"), intestazione(2, "Intervento *"),
             intestazione(3, "Priorità *"), intestazione(4, "Tempo di ritorno *")});
    // Four rows are printed however many recommendations there are; an unused slot keeps its
    // number and frame. The slot number completes the field names, so row 2 reads SISTEMA2,
    // INTERVENTO2, PRIORITA2 and TEMPORITORNO2.
    for (int i = 1; i <= 4; ++i) {
        const QString n = QString::number(i);
        // The payback time goes through asInteger instead of V, which prints it as a whole number
        // without the two decimals of Valore.
        Riga(r, {{n, colonne[0], Justify::Right}, V(QStringLiteral("SISTEMA") + n, colonne[1]),
                 V(QStringLiteral("INTERVENTO") + n, colonne[2]), V(QStringLiteral("PRIORITA") + n, colonne[3]),
                 {QString::number(record_.field(QStringLiteral("TEMPORITORNO") + n).asInteger()), colonne[4], Justify::Right}});
    }
}

// Prints a long text over as many framed rows as it needs, where Riga would shrink it to fit one
// line. The text is wrapped first; each wrapped line then gets a row of its own, and the label
// appears only in the first.
void FogliStampaSICEE::StampaMemo(report::Report &r, const QString &etichetta, double larghezzaEtichetta, const QString &campo,
                                  double larghezzaValore)
{
    // Left edge of the value cell, which has to agree with the tab stops set in the loop, because
    // the text is printed at this position and not through a tab.
    const double x1 = r.marginLeft() + larghezzaEtichetta;
    // One millimetre is kept free on each side, so a value cell of 136 mm wraps its text at 134
    // mm.
    const report::Memo memo(r, Testo(campo), x1 + 1, x1 + larghezzaValore - 1);
    // An empty text has no lines but still prints one framed row with its label. That is why the
    // loop checks lineCount before it asks for a line.
    const int righe = std::max(1, memo.lineCount());
    for (int i = 0; i < righe; ++i) {
        r.clearTabs();
        r.setTab({report::kAfterPrevious, Justify::Left, larghezzaEtichetta, kMargineCellaSICEE, report::LineAll, 5});
        r.setTab({report::kAfterPrevious, Justify::Left, larghezzaValore, kMargineCellaSICEE, report::LineAll, 0});
        r.printTab(i == 0 ? etichetta : QString());
        r.printTab(QString());
        if (i < memo.lineCount())
            r.printLeft(memo.line(i).text, x1 + 1, r.yPos());
        r.newLine();
    }
}

void FogliStampaSICEE::Fogli1e2(report::Report &r)
{
    // The labels hold characters such as "°" and "²", so the literals have to be read as UTF-8;
    // Latin-1 would print each of them as two wrong characters.
    const auto E = [](const char *t, double w) { return Etichetta(QString::fromUtf8(t), w); };
    StampaTitoloSezione(r, QStringLiteral("1. Dati anagrafici dell'immobile"));
    Vuota(r);
    StampaSottotitoloSezione(r, QStringLiteral("1.1 Dati catastali"));
    Vuota(r);
    Riga(r, {E("Provincia *", 20), V("PROVINCIA", 10), E("Comune *", 20), V("COMUNE", 65), E("Zona climatica", 22),
             V("ZONACLIMATICA", 8, Justify::Left, true), E("Gradi Giorno", 21), VR("GRADIGIORNO", 14, true)});
    Riga(r, {E("Indirizzo *", 20), V("INDIRIZZO", 99), E("Numero civico", 21), V("CIVICO", 15), E("CAP *", 11), V("CAP", 14)});
    Riga(r, {E("Sezione", 20), V("SEZIONE", 25), E("Foglio *", 20), V("FOGLIO", 25), E("Particella *", 20),
             V("PARTICELLA", 25), E("Subalterno", 20), V("SUB", 25)});
    Riga(r, {E("Piano *", 20), V("PIANO", 15), E("Piani totali *", 17.5), V("TOTPIANI", 14.5), E("N°appart.unità", 23),
             V("TOTUNITA", 15), E("Scala", 14), V("SCALA", 26), E("Interno", 20), V("INTERNO", 15)});
    Vuota(r);
    StampaSottotitoloSezione(r, QStringLiteral("1.2 Responsabili"));
    Vuota(r);
    // The order here is the order on paper. Another prefix would also need its own title in
    // StampaBloccoResponsabile, where unknown ones fall back to "Costruttore".
    for (const char *prefisso : {"PROG_", "DL_", "COST_"}) {
        StampaBloccoResponsabile(r, QLatin1String(prefisso));
        Vuota(r);
    }
    StampaSottotitoloSezione(r, QStringLiteral("1.3 Co-certificatore"));
    Vuota(r);
    Riga(r, {E("Nome", 20), V("COCERT_NOME", 62.5), E("Cognome", 20), V("COCERT_COGNOME", 77.5)});
    Riga(r, {E("Num. matricola elenco regionale", 45), V("COCERT_MATRICOLA", 135)});
    Vuota(r);

    StampaTitoloSezione(r, QStringLiteral("2. Dati tecnici generali"));
    Vuota(r);
    Riga(r, {E("Destinazione d'uso *", 53), V("DESTINAZIONEUSO", 15), E("Edificio pubblico o ad uso pubblico *", 55),
             V("EDIFICIOPUBBLICO", 8), E("Anno costruzione *", 34), VR("ANNOCOSTRUZIONE", 15)});
    Riga(r, {E("Anno ultima ristrutturazione", 38), VR("ANNORISTRUTTURAZIONE", 15), E("Tipologia edificio *", 30),
             V("TIPOEDIFICIO", 97)});
    // The empty cell of 112 mm completes the row, 53 + 15 + 112 = 180; without it the frame would
    // stop at 68 mm, short of the rows around it.
    Riga(r, {E("Superficie utile climatizzata (SU) *[m²]", 53), VR("SUPERFICIEUTILE", 15), {QString(), 112}});
    Riga(r, {E("Volume lordo riscaldato (V) *[m³]", 53), VR("VOLUMELORDO", 15), E("Superficie disperdente totale (S) *[m²]", 50),
             VR("SUPERFICIEDISPERDENTE", 15), E("Fattore Forma (S/V)", 32), VR("RAPPORTOSV", 15, true)});
    Riga(r, {E("Trasmittanza media superfici opache verticali *[W/m²K] ", 75), VR("U_MEDIA_OPACHE", 15),
             E("Trasmittanza media superfici trasparenti *[W/m²K]", 75), VR("U_MEDIA_VETRI", 15)});
    Vuota(r);
}

void FogliStampaSICEE::Fogli3e4(report::Report &r)
{
    // label 120 mm, value 16 mm right-justified
    const auto R = [&](const QString &etichetta, const char *campo, bool scura = false) {
        // These rows are 136 mm wide, not the full page. The unit is part of the label: Specifico
        // adds the one chosen in the constructor, while a label with its unit written out keeps it
        // for every destination.
        Riga(r, {Etichetta(etichetta, 120), VR(campo, 16, scura)});
    };
    const auto T = [](const char *t) { return QString::fromUtf8(t); };
    StampaTitoloSezione(r, QStringLiteral("3. Indici di fabbisogno"));
    Vuota(r);
    R(Specifico(T("Fabbisogno di energia termica utile ideale (QH,nd) per unità di sup/vol *")), "QH");
    R(Specifico(T("Limite normativo regionale (Qhlimite) *")), "QH_LIM", true);
    R(T("Fabbisogno di energia termica utile per acqua calda sanitaria (Qh,w) *[kWh·anno]"), "QHW");
    R(T("Fabbisogno di energia termica utile per acqua calda sanitaria soddisfatto da fonti rinnovabili *[kWh·anno]"),
      "QACS_RINNOVABILI");
    R(Specifico(T("Indice prestazione energetica per acqua calda sanitaria (EPacs) ")), "EPACS");
    R(Specifico(T("Fabbisogno di energia utile per climatizzazione estiva (QC,nd) per unità di sup/vol ")), "EPEINV");
    R(T("Fabbisogno di energia elettrica per illuminazione"), "EPILL");
    Vuota(r);
    StampaTitoloSezione(r, QStringLiteral("4. Classe energetica"));
    Vuota(r);
    StampaSottotitoloSezione(r, QStringLiteral("4.1 Localizzazione reale dell'edificio"));
    Vuota(r);
    R(T("Rendimento di generazione *"), "ETAGN");
    R(T("Rendimento di regolazione *"), "ETARG");
    R(T("Rendimento di emissione *"), "ETAE");
    R(T("Rendimento di distribuzione *"), "ETAD");
    R(T("Rendimento medio globale impianto termico (ETAg)"), "ETAG");
    // Written out instead of going through R because it has a third, unframed cell. Its "(1)"
    // refers to the note that ReportSystem1Print puts after the last section.
    Riga(r, {Etichetta(Specifico(T("Indice di prestazione energetica riscaldamento invernale (EPi,r) ")), 120),
             VR("EPI", 16, true), {QStringLiteral(" (1)"), 16, Justify::Left, report::LineNone}});
    R(T("Indice di prestazione energetica per la climatizzazione estiva"), "EPE");
    R(T("Indice prestazione energetica per l'illuminazione"), "EPILL");
    R(Specifico(T("Indice di prestazione energetica globale (EPL lordo) ")), "EPI_LORDO", true);

    // Section 4.2 starts on a new page however much room is left. The subtitle sets Arial 8
    // itself, so the font in force after the break does not matter.
    r.newPage();
    StampaSottotitoloSezione(r, QStringLiteral("4.2 Localizzazione teorica dell'edificio a Torino"));
    Vuota(r);
    // The values of this section come from the calculation in Torino. When that gives no index,
    // EPI_TO, EPI_LORDO_TO and CLASSEENERGETICA have been cleared and their cells stay empty.
    R(Specifico(T("Fabbisogno di energia termica utile ideale (QH,nd To) per unità di sup/vol *")), "QH_TO");
    R(Specifico(T("Limite di normativa regionale ")), "QH_LIM_TO", true);
    R(Specifico(T("Indice di prestazione energetica per il riscaldamento invernale (Epi To) *")), "EPI_TO");
    R(T("Fabbisogno di energia termica utile per acqua calda sanitaria (QH,w) *[kWh·anno]"), "QHW_TO");
    R(T("Fabbisogno di energia termica utile per acqua calda sanitaria soddisfatto da fonti rinnovabili *[kWh·anno]"),
      "QACS_RINNOVABILI_TO");
    R(Specifico(T("Indice prestazione energetica acqua calda sanitaria (EPacs To) *")), "EPACS_TO");
    R(Specifico(T("Indice di prestazione energetica globale (EPL lordo) ")), "EPI_LORDO_TO", true);
    Riga(r, {Etichetta(QStringLiteral("Classe Energetica"), 120), V("CLASSEENERGETICA", 16, Justify::Left, true)});
    // The text needs more room than a number, so the split changes but the sum does not: 60 + 76 =
    // 120 + 16, and the right edge stays in line.
    Riga(r, {Etichetta(QStringLiteral("Servizi energetici inclusi nella classificazione"), 60),
             V("SERVIZIINCLUSI", 76, Justify::Left, true)});
    Vuota(r);
}

void FogliStampaSICEE::Fogli5e6(report::Report &r)
{
    const auto E = [](const char *t, double w) { return Etichetta(QString::fromUtf8(t), w); };
    // For the renewable energy amounts, which print only the decimals they have: 1200 shows as
    // "1200" where Valore would give "1200,00". A null field stays blank.
    const auto N = [&](const char *campo) {
        const db::Field f = record_.field(QString::fromLatin1(campo));
        return Cella{f.isNull() ? QString() : NumeroSempliceSICEE(f.asDouble()), 20, Justify::Right};
    };
    StampaTitoloSezione(r, QStringLiteral("5. Energia da fonti rinnovabili"));
    Vuota(r);
    Riga(r, {E("Tecnologie uso fonti rinnovabili", 42), V("TECONOLOGIE_RINNOV", 92), E("Anno installazione", 26),
             VR("ANNO_RINNOV", 20)});
    Riga(r, {E("Energia termica prodotta [kWh·anno]", 70), N("PROD_TERMICO_RINNOV"), E("Energia elettrica prodotta [kWh]", 70),
             N("PROD_ELETTRICO_RINNOV")});
    Riga(r, {E("Autoconsumo termico", 70), N("AUTOCONSUMO_TERMICO_RINNOV"), E("Autoconsumo elettrico", 70),
             N("AUTOCONSUMO_ELETTRICO_RINNOV")});
    Vuota(r);

    StampaTitoloSezione(r, QStringLiteral("6. Altre informazioni"));
    Vuota(r);
    StampaSottotitoloSezione(r, QStringLiteral("6.1 Informazioni generali"));
    Vuota(r);
    Riga(r, {E("Motivazione rilascio *", 44), V("MOTIVAZIONE", 136)});
    Riga(r, {E("Metodologia di calcolo adottata *", 44), V("METODOCALCOLO", 136)});
    Riga(r, {E("Software utilizzato", 44), V("SOFTWARE", 136)});
    Riga(r, {E("Denominazione produttore", 44), V("PRODUTTORE", 136)});
    // The one entry of this group that may run over several lines; the rows above it shrink a long
    // text instead. 44 + 136 mm matches their columns.
    StampaMemo(r, QStringLiteral("Rispondenza a UNI TS 11300 *"), 44, "RISPONDENZAUNI11300", 136);
    Vuota(r);
    Vuota(r);
    StampaSottotitoloSezione(r, QStringLiteral("6.2 Raccomandazioni"));
    Vuota(r);
    StampaTabellaRaccomandazioni(r);
    Vuota(r);
    StampaSottotitoloSezione(r, QStringLiteral("6.3 Informazioni energetiche"));
    Vuota(r);
    // Unlike its namesake in Fogli3e4, this one takes the justification, because the section mixes
    // numbers, set to the right, with classes and ratings in words, set to the left.
    const auto R = [&](const QString &etichetta, const char *campo, Justify a = Justify::Right, bool scura = false) {
        Riga(r, {Etichetta(etichetta, 120), V(campo, 16, a, scura)});
    };
    const auto T = [](const char *t) { return QString::fromUtf8(t); };
    R(T("Classe energetica globale nazionale edificio *"), "CLASSENAZIONALE", Justify::Left);
    R(Specifico(T("Indice di prestazione energetica raggiungibile *")), "EPGL_RAGGIUNGIBILE");
    R(Specifico(T("Indice prestazione energetica riscaldamento invernale nazionale (EPi naz) *")), "EPI_NAZIONALE");
    R(Specifico(T("Limite normativo nazionale per il riscaldamento *")), "EPI_LIM_NAZIOANLE");
    R(T("Qualità termica estiva edificio *"), "QUALITAINVOLUCRO", Justify::Left);
    R(T("Rendimento medio globale dell'impianto di riscaldamento (ETAg)"), "ETAG", Justify::Right, true);
    R(T("Coefficiente di prestazione della pompa di calore (se installata)"), "COPPOMPA");
    R(T("Limite normativo per prestazione energetica della pompa di calore (se installata)"), "COPPOMPA_LIM");
    Vuota(r);
    StampaSottotitoloSezione(r, QStringLiteral("6.4 Sopralluoghi e dati di ingresso"));
    Vuota(r);
    Riga(r, {E("Data sopralluogo *", 44), V("DATASOPRALLUOGO", 22.75, Justify::Center), E("Dati redazione *", 27),
             V("DATIREDAZIONE", 43)});
    Vuota(r);
}

void FogliStampaSICEE::Fogli7a11(report::Report &r)
{
    const auto E = [](const char *t, double w) { return Etichetta(QString::fromUtf8(t), w); };
    StampaTitoloSezione(r, QStringLiteral("7. Normative energetiche"));
    Vuota(r);
    Riga(r, {E("Data della richiesta del titolo abitativo a costruire/ristrutturare:", 87),
             V("DATAAPPLICAZIONE", 49.75, Justify::Center)});
    // Both rows of this section end at the same edge: 87 + 49.75 and 17.5 + 32.5 + 71.75 + 15 each
    // make 136.75 mm.
    Riga(r, {E("Normativa:", 17.5), V("NORMATIVA", 32.5), E("Rispetto degli obblighi normativi in campo energetico:", 71.75),
             V("RISPETTOOBBLIGHI", 15)});
    Vuota(r);

    StampaTitoloSezione(r, QStringLiteral("8. Impianti"));
    Vuota(r);
    StampaSottotitoloSezione(r, QStringLiteral("8.1 Riscaldamento"));
    Vuota(r);
    // Several rows of 8.1 share a cell border at 84 mm: 29 + 8 + 24 + 23 here, 61 + 23 for the
    // power and 29 + 55 for the plant type. Moving it in one row breaks the vertical line in the
    // others.
    Riga(r, {E("Impianto col bollino *", 29), V("CONBOLLINO", 8), E("Numero bollino *", 24), V("NUMEROBOLLINO", 23),
             E("Codice impianto *", 25), V("CODICEIMPIANTO", 28), E("Anno installazione", 30), VR("ANNOINSTALLAZIONE_GEN", 13)});
    Riga(r, {E("Potenza utile nominale *", 61), VR("POTENZANOMINALE", 23),
             E("Limite normativo regionale impianto termico (D.G.R.46-11968) *", 83), VR("ETAG_LIM_NAZIOANLE", 13, true)});
    Riga(r, {E("Rendimento di generazione", 61), VR("ETAGN", 23, true), E("Classe efficenza energetica", 45),
             VR("CLASSE_GEN", 51)});
    Riga(r, {E("Fonte energetica utilizzata *", 61), V("COMBUSTIBILE", 119)});
    Riga(r, {E("Unità immobiliari servite", 29), V("UNITASERVITE", 55), E("Contabilizzazione/ripartizione", 37),
             V("CONTABILIZZAZIONE", 59)});
    Riga(r, {E("Tipo impianto *", 29), V("TIPOIMPIANTO", 55), E("Tipo terminali di erogazione", 37), V("TIPOEROGAZIONE", 59)});
    Riga(r, {E("Tipo di distribuzione", 29), V("TIPODISTRIBUZIONE", 55), E("Tipo di regolazione", 37),
             V("TIPOREGOLAZIONE", 59)});
    Vuota(r);
    r.newPage();
    StampaSottotitoloSezione(r, QStringLiteral("8.2 Acqua calda sanitaria"));
    Vuota(r);
    // From here to section 10 the second label starts at 90 mm, from 61 + 29 in this section and
    // 62 + 28 in section 10. The two rows of section 9 fill just that left half.
    Riga(r, {E("Anno installazione sistema", 61), V("ANNOINSTALLAZIONE_ACS", 29), E("Potenza utile nominale complessiva", 61),
             V("PN_ACS", 29)});
    Riga(r, {E("Classe efficenza energetica", 61), V("CLASSE_ACS", 29), E("Fonte energetica utilizzata *", 41),
             V("COMBUSTIBILE_ACS", 49)});
    Vuota(r);

    StampaTitoloSezione(r, QStringLiteral("9. Emissioni gas serra"));
    Vuota(r);
    Riga(r, {E("Emissioni gas serra *[kg/m³·anno]", 62), VR("GASSERRA", 28)});
    // Valore follows the scale of the field, which matters for small areas: 0,01234 would shrink
    // to 0,01 with two decimals.
    Riga(r, {E("Superficie di bosco equivalente *[ha]", 62), VR("BOSCOEQUIVALENTE", 28)});
    Vuota(r);

    StampaTitoloSezione(r, QStringLiteral("10. Consumi reali"));
    Vuota(r);
    Riga(r, {E("Annuale termico da fossile [kWh]", 62), VR("TERMICO_FOSSILE", 28), E("Annuale elettrico da fossile [kWh]", 62),
             VR("ELETTRICO_FOSSILE", 28)});
    Riga(r, {E("Annuale termico da fonti rinnovabili [kWh]", 62), VR("TERMICO_RINNOV", 28),
             E("Annuale elettrico da fonti rinnovabili [kWh]", 62), VR("ELETTRICO_RINNOV", 28)});
    Riga(r, {E("Medio complessivo termico (su 3 anni) [kWh]", 62), VR("TERMICO_3ANNI", 28),
             E("Medio complessivo elettrico (su 3 anni) [kWh]", 62), VR("ELETTRICO_3ANNI", 28)});
    Vuota(r);

    StampaTitoloSezione(r, QStringLiteral("11. Dichiarazioni"));
    Vuota(r);
    Riga(r, {E("Data Dichiarazione *", 30), V("DATA_DICHIARAZIONE", 23, Justify::Center), E("Luogo dichiarazione *", 32),
             V("LUOGO_DICHIARAZIONE", 95)});
}

void FogliStampaSICEE::ReportSystem1Print(report::Report &r)
{
    // Every Riga clears the tab stops, so those of the report are put aside before the first row.
    r.saveTabs(2);
    Riga(r, {{QStringLiteral("I campi contrassegnati con asterisco (*) sono obbligatori"), kLarghezzaStampaSICEE, Justify::Left,
              report::LineNone}});
    Vuota(r);
    // The sheets must run in this order, since the section numbers are literals in the titles and
    // two of these methods contain the page breaks.
    Fogli1e2(r);
    Fogli3e4(r);
    Fogli5e6(r);
    Fogli7a11(r);
    r.restoreTabs(2);
    Vuota(r);
    // The cell is wider than the 180 mm of the page on purpose of measure: Riga keeps the font
    // size for texts up to 207.46 mm. It has no rules, so no frame shows beyond the margin.
    Riga(r, {{QStringLiteral("(1) Valore ricalcolato per maggiore conformità al SICEE. Può differire dal valore mostrato "
                             "nella sezione del software ")
                  + kPaginaRendimentiSICEE,
              210, Justify::Left, report::LineNone}});
}
