// The header of every page of a data sheet: the frame 2 mm outside the margins, the title
// band with its rule, the code box of the envelope items, title, subtitle and code.

#include "documents/datasheets/stampa_scheda_form.h"

namespace {

constexpr double kFuori = 2;           // the frame lies this far outside the margins
constexpr double kAltezzaTitolo = 15;  // the title band
constexpr double kBoxCodice = 35;      // width of the code box
constexpr double kInizioCorpo = 19;    // the body starts this far below the top margin

// Relies on the numeric order of the sheet kinds: one placed after SchedaVano gets a code box
// unless it is excluded here by name.
bool HaBoxCodice(int tipo)
{
    return tipo > SchedaVano && tipo != SchedaVerificaTrasmittanze && tipo != SchedaTerreno;
}

// A closed or empty table gives an empty text, so the header still prints without a code.
QString CodiceMaiuscolo(db::Table &t)
{
    return t.active() && !t.isEmpty() ? t.field(QStringLiteral("CODICE")).asString().toUpper() : QString();
}

QString DescrizioneMaiuscola(db::Table &t, const char *campo = "DESCRIZIONEBREVE")
{
    return t.active() && !t.isEmpty() ? t.field(QLatin1String(campo)).asString().toUpper() : QString();
}

} // namespace

// Outside the building-plant sheet a title already in cTitolo wins, and the tables are read only
// when it is empty. ReportSystem1NewPage stores the result back in cTitolo, so the following pages
// repeat the first page's title until cTitolo is cleared.
QString TStampaSchedaForm::TitoloPagina()
{
    if (nTipo == SchedaSistemaEdificioImpianto) {
        // A subtitle is what marks a generator sheet here. The title is then read from the
        // generator row at every page, whatever cTitolo holds.
        if (!cSottoTitolo.isEmpty())  // a generator sheet is printing
            return DescrizioneMaiuscola(DBISAMTableGENERATORE, "TIPOGENERATORE");
        return cTitolo.isEmpty() ? QStringLiteral("CARATTERISTICHE DEL SISTEMA EDIFICIO-IMPIANTO") : cTitolo.toUpper();
    }
    if (!cTitolo.isEmpty())
        return cTitolo;
    switch (nTipo) {
    case SchedaZona:
    case SchedaVano: return DescrizioneMaiuscola(DBISAMTableEDIFICIO);
    case SchedaStrutturaVerticale:
    case SchedaStrutturaOrizzontale: return DescrizioneMaiuscola(DBISAMTableSTRUTTURE);
    case SchedaInfisso: return DescrizioneMaiuscola(DBISAMTableINFISSI);
    case SchedaPonteTermico: return DescrizioneMaiuscola(DBISAMTablePONTITERMICI);
    case SchedaVerificaTrasmittanze: return QStringLiteral("VERIFICA DELLA TRASMITTANZA LIMITE DELLE STRUTTURE");
    case SchedaTerreno: return DescrizioneMaiuscola(DBISAMTableTERRENO, "DESCRIZIONE");
    default: return cTitolo;
    }
}

// Draws the frame and the texts first and sets the body position last, so that whatever is printed
// next starts below the header.
void TStampaSchedaForm::ReportSystem1NewPage(report::Report &report)
{
    report.home();
    report.setPen({Qt::black, Qt::SolidLine, 1});
    const QRectF cornice = report.pageFrame(kFuori, kAltezzaTitolo);
    const double l = cornice.left(), t = cornice.top(), destraCornice = cornice.right();
    const bool box = HaBoxCodice(nTipo);
    if (box)
        report.line(destraCornice - kBoxCodice, t, destraCornice - kBoxCodice, t + kAltezzaTitolo);
    // Title text stops 1 mm short of the code box or, without one, of the frame: with the frame's
    // right edge at 200 the limit is 164 or 199.
    const double destra = box ? destraCornice - kBoxCodice - 1 : destraCornice - 1;

    // Paired with restoreFont below, so that the header's colour, size and style do not carry over
    // into the body of the page.
    report.saveFont();
    report.setFontColor(QColor(0, 0, 128));  // navy
    report.setFontSize(13);
    report.setBold(true);
    if (nTipo == SchedaSistemaEdificioImpianto) {
        const bool generatore = !cSottoTitolo.isEmpty();
        cTitolo = TitoloPagina();
        if (!generatore)
            cSottoTitolo.clear();
    } else {
        cTitolo = TitoloPagina();
    }
    StampaTestoAdattato(report, cTitolo, l + 1, destra, t + 7, 2);

    report.setBold(false);
    report.setFontSize(12);
    report.setItalic(true);
    StampaTestoAdattato(report, cSottoTitolo, l + 1, box ? destra : destraCornice, t + 12, 2);

    if (box) {
        report.setFontSize(10);
        // The code is read from the table of the item's kind; boxed kinds other than windows and
        // thermal bridges take it from the structures.
        db::Table &elemento = nTipo == SchedaInfisso ? DBISAMTableINFISSI
                            : nTipo == SchedaPonteTermico ? DBISAMTablePONTITERMICI
                                                          : DBISAMTableSTRUTTURE;
        StampaTestoAdattato(report, CodiceMaiuscolo(elemento), destraCornice - kBoxCodice + 1, destraCornice - 1, t + 11, 2);
    }
    report.setItalic(false);
    report.restoreFont();
    // Must stay after the header's own output, which moves the print position.
    report.gotoXY(report.marginLeft(), report.marginTop() + kInizioCorpo);
}
