// The header of every page of a data sheet: the frame 2 mm outside the margins, the title
// band with its rule, the code box of the envelope items, title, subtitle and code.

#include "documents/datasheets/common/stampa_scheda_form.h"

#include "platform/report/page_frame.h"

namespace {

constexpr double kFuori = 2;           // the frame lies this far outside the margins
constexpr double kAltezzaTitolo = 15;  // the title band
constexpr double kBoxCodice = 35;      // width of the code box
constexpr double kInizioCorpo = 19;    // the body starts this far below the top margin

bool HaBoxCodice(int tipo)
{
    return tipo > SchedaVano && tipo != SchedaVerificaTrasmittanze && tipo != SchedaTerreno;
}

QString CodiceMaiuscolo(db::Table &t)
{
    return t.active() && !t.isEmpty() ? t.field(QStringLiteral("CODICE")).asString().toUpper() : QString();
}

QString DescrizioneMaiuscola(db::Table &t, const char *campo = "DESCRIZIONEBREVE")
{
    return t.active() && !t.isEmpty() ? t.field(QLatin1String(campo)).asString().toUpper() : QString();
}

} // namespace

QString TStampaSchedaForm::TitoloPagina()
{
    if (nTipo == SchedaSistemaEdificioImpianto) {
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

void TStampaSchedaForm::ReportSystem1NewPage(report::Report &report)
{
    const bool box = HaBoxCodice(nTipo);
    if (nTipo == SchedaSistemaEdificioImpianto) {
        const bool generatore = !cSottoTitolo.isEmpty();
        cTitolo = TitoloPagina();
        if (!generatore)
            cSottoTitolo.clear();
    } else {
        cTitolo = TitoloPagina();
    }
    const QRectF cornice = report::printTitledFrame(report, kFuori, kAltezzaTitolo,
                                                    {cTitolo, cSottoTitolo, 7, 12, box ? kBoxCodice : 0}, kInizioCorpo);
    if (!box)
        return;
    const double destra = cornice.right(), t = cornice.top();
    report.line(destra - kBoxCodice, t, destra - kBoxCodice, t + kAltezzaTitolo);
    db::Table &elemento = nTipo == SchedaInfisso        ? DBISAMTableINFISSI
                          : nTipo == SchedaPonteTermico ? DBISAMTablePONTITERMICI
                                                        : DBISAMTableSTRUTTURE;
    const double x = report.xPos(), y = report.yPos();
    report.saveFont();
    report.setFontColor(QColor(0, 0, 128));  // navy
    report.setFontSize(10);
    report.setBold(false);
    report.setItalic(true);
    StampaTestoAdattato(report, CodiceMaiuscolo(elemento), destra - kBoxCodice + 1, destra - 1, t + 11, 2);
    report.restoreFont();
    report.gotoXY(x, y);
}
