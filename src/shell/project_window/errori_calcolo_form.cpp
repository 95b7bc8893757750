#include "shell/project_window/errori_calcolo_form.h"

#include "platform/ui/db_tree_list.h"
#include "shell/project_window/pratica_form.h"

#include <QRegularExpression>
#include <QTabWidget>
#include <QToolButton>

namespace {

const QString kTitoloBloccante = QStringLiteral("IMPOSSIBILE EFFETTUARE CORRETTAMENTE I CALCOLI E LE VERIFICHE DI LEGGE");

// The item shown as a click in the tree does: the tree's cursor moves and its page follows.
bool Seleziona(TPraticaForm &f, const QString &campo, qint64 chiave)
{
    db::Table &albero = f.pratica.DBISAMTableEDIFICIO;
    if (!albero.locate(campo, chiave))
        return false;
    f.cxDBTreeListSTRUCT->focusKey(albero.field(QStringLiteral("IDUNICO")).asInteger());
    f.DBISAMTableEDIFICIOAfterScroll();
    return true;
}

// The tab that holds the control named `nome` (a field's control, or a tab itself) comes
// forward and the control takes the focus, so that the value at fault is in sight.
void ApriScheda(QTabWidget *schede, const QString &nome)
{
    QWidget *controllo = schede ? schede->findChild<QWidget *>(nome) : nullptr;
    if (!controllo)
        return;
    for (int i = 0; i < schede->count(); ++i) {
        QWidget *scheda = schede->widget(i);
        if (scheda != controllo && !scheda->isAncestorOf(controllo))
            continue;
        if (schede->isTabVisible(i)) {
            schede->setCurrentIndex(i);
            if (scheda != controllo)
                controllo->setFocus();
        }
        return;
    }
}

// The page that a message of missing data names ("... (pagina \"Parametri e opzioni\")"), shown
// as its link of the navigation bar shows it.
void ApriPaginaNominata(TPraticaForm &f, const QString &messaggio)
{
    static const QRegularExpression pagina(QStringLiteral("\\(pagina \"([^\"]+)\"\\)"));
    const QRegularExpressionMatch m = pagina.match(messaggio);
    if (!m.hasMatch())
        return;
    if (QToolButton *collegamento = f.CollegamentoNavigazione(m.captured(1)))
        collegamento->click();  // nothing while the general data are incomplete: the link is off
}

} // namespace

void VaiAErroreCalcolo(TPraticaForm &f, int ordine, const QString &esito)
{
    const int punto = esito.indexOf(QLatin1Char('.'));
    if (punto < 0)
        return;
    bool numero = false;
    const int codice = esito.mid(punto + 1).trimmed().section(QLatin1Char('.'), 0, 0).toInt(&numero);
    if (!numero || codice < 1 || (codice > 10 && codice != 13))
        return;
    db::Table &errori = f.pratica.DBISAMTableERRORI;
    if (!errori.active() || !errori.locate(QStringLiteral("IDERRORE"), ordine))
        return;
    if (codice == 13) {  // data missing: the page where they are typed
        ApriPaginaNominata(f, errori.field(QStringLiteral("DESCRIZIONE")).asString());
        return;
    }
    const qint64 chiave = errori.field(QStringLiteral("IDRECORD")).asInteger();
    switch (codice) {
    case 1:
    case 3:
    case 7: {
        // The generator's node and its row must both be there.
        db::Table &g = f.pratica.DBISAMTableGENERATORE;
        if (!g.locate(QStringLiteral("IDUNICO"), chiave))
            return;
        if (!Seleziona(f, QStringLiteral("IDGENERATORE"), chiave))
            return;
        g.locate(QStringLiteral("IDUNICO"), chiave);
        const bool pompa = g.field(QStringLiteral("TIPOGENERATORE")).asString() == QLatin1String("POMPA DI CALORE");
        if (codice == 1)  // the nominal power
            ApriScheda(f.PageControlGENERATORE, QStringLiteral("POTENZANOMINALE"));
        else if (codice == 7)
            ApriScheda(f.PageControlGENERATORE, QStringLiteral("TabSheetGENPOMPADICALORE"));
        else if (!pompa)  // the generation efficiency of the service
            ApriScheda(f.PageControlGENERATORE, g.field(QStringLiteral("SERVIZIO_RSC")).asBool() ? QStringLiteral("ETAGN")
                                                                                                 : QStringLiteral("ACSETAGN"));
        break;
    }
    case 2:
        if (Seleziona(f, QStringLiteral("IDUNICO"), chiave))
            ApriScheda(f.PageControlIMPIANTO, QStringLiteral("TabSheetDATIIMPIANTO"));
        break;
    case 6:
        if (Seleziona(f, QStringLiteral("IDUNICO"), chiave)) {
            if (f.pratica.DBISAMTableIMPIANTIPERZONA.active())
                f.pratica.DBISAMTableIMPIANTIPERZONA.refresh();
            ApriScheda(f.PageControlZONA, QStringLiteral("ETAE__FEMB_ULATOEXT"));
        }
        break;
    case 9:
        if (Seleziona(f, QStringLiteral("IDUNICO"), chiave)) {
            const bool impianto = f.pratica.DBISAMTableEDIFICIO.field(QStringLiteral("TIPO")).asInteger() == 10;
            if (impianto)
                ApriScheda(f.PageControlIMPIANTO, QStringLiteral("TabSheetIMPIANTORAFFRESCAMENTO"));
            else
                ApriScheda(f.PageControlZONA, QStringLiteral("TabSheetZONARAFFRESCAMENTO"));
        }
        break;
    default:  // 4, 5, 8, 10: the zone, room or plant of the error
        Seleziona(f, QStringLiteral("IDUNICO"), chiave);
        break;
    }
}

bool EsistonoErroriBloccanti(TPraticaForm &f)
{
    db::Table righe(db::Database::memory(), f.pratica.DBISAMTableVERIFICHELEGGE.tableName());
    if (!f.pratica.DBISAMTableVERIFICHELEGGE.active())
        return false;
    righe.open();
    return righe.locate(QStringLiteral("ORDINE"), 1)
           && righe.field(QStringLiteral("DESCRIZIONE")).asString() == kTitoloBloccante;
}
