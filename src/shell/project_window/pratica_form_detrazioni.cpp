// The tax-deduction page of the project window ("Interventi e risparmio energetico"): EPi and
// its limit under the deduction rules, and the clauses 344 to 347 with the yearly saving of each
// and their total; and the page of the regional parameters.

#include "shell/project_window/pratica_form.h"

#include "archives/envelope/limits/limite_ep_zona_climatica.h"
#include "calc/verification/figure_detrazioni.h"
#include "calc/verification/gestori_detrazioni.h"
#include "calc/verification/risparmi_detrazioni.h"
#include "calc/verification/verifiche_legge_59.h"
#include "common/messages.h"
#include "platform/db/restore_on_exit.h"
#include "platform/ui/hourglass.h"
#include "platform/ui/popup_menu.h"
#include "project/document/scritture_derivate.h"
#include "shell/project_window/immagini_elementi.h"
#include "shell/project_window/pages/moduli_pagina.h"
#include "shell/project_window/pages/pagine_risultati.h"

#include <QPushButton>
#include <QTabWidget>

using namespace moduli;

// Builds the deduction page and the regional page, fills the first with calculated figures and
// handles its grid of replaced structures. Most fields are bound straight to the project data, so
// the calculations write to the tables and the controls show the result. MostraDetrazioni runs the
// checks, then the limit, then the simplified EPi if that method is chosen, each step working on
// what the one before left. The grid commands change the rows of clause 345, and a deletion also
// brings the savings up to date. The deduction page has to be built before the other methods run,
// because they use its labels and tabs.
QWidget *TPraticaForm::CreaPaginaDetrazioni()
{
    QWidget *p = pagina("TabSheetDETRAZIONI");
    QWidget *contenuto = contenutoScorrevole(p);
    Modulo m(contenuto, QStringLiteral(" Interventi e risparmio energetico"));
    ui::DbComboBox *metodo =
        m.riga(QStringLiteral(" Metodo di calcolo di EPi:"), combo(&dsDATI, "FISCOMETODOCALCOLO"), {}, nullptr, nullptr, 320);
    // The keys are stored as text, and MostraDetrazioni compares the field with "2" to choose the
    // simplified method, so a key changed here must change there too.
    metodo->addItem(QStringLiteral("1"), QStringLiteral("EPi dal calcolo energetico dell'edificio"));
    metodo->addItem(QStringLiteral("2"), QStringLiteral("EPi semplificato (trasmittanze e rendimento di generazione)"));
    // Read-only edits over QUALIFICAZIONE: their figures come from the calculations started by
    // MostraDetrazioni, not from the user.
    const auto valore = [this](const char *campo) {
        ui::DbLineEdit *e = edit(&dsQUALIFICAZIONE, campo);
        ImpostaSolaLettura(e, true);
        return e;
    };
    // The last argument hands back the unit label of the row. The unit given here is just the
    // starting text, since MostraDetrazioni replaces it with the one the limit calculation
    // returns.
    m.riga(QStringLiteral(" EPi:"), valore("EPI"), QStringLiteral("kWh/(m²·anno)"), nullptr, &cxLabelUnitaMisEPI);
    m.riga(QStringLiteral(" EPi limite:"), valore("EPILIM"), QStringLiteral("kWh/(m²·anno)"), nullptr, &cxLabelUnitaMisEPILim);
    m.riga(QStringLiteral(" Rapporto S/V:"), valore("RAPPORTOSV"), QStringLiteral("1/m"));
    cxLabelUnitaMisEPI->setObjectName(QStringLiteral("cxLabelUnitaMisEPI"));
    cxLabelUnitaMisEPILim->setObjectName(QStringLiteral("cxLabelUnitaMisEPILim"));

    PageControlDETRAZIONI = new QTabWidget;
    PageControlDETRAZIONI->setObjectName(QStringLiteral("PageControlDETRAZIONI"));
    // Row for a saving the program works out, hence read-only. Clauses 345, 346 and 347 use it;
    // clause 344 builds its own row below because its saving is typed in by the user.
    const auto risparmio = [this](Modulo &s, const char *campo) {
        ui::DbLineEdit *e = s.riga(QStringLiteral(" Risparmio energetico conseguito:"), edit(&dsDATI, campo),
                                   QStringLiteral("kWh/anno"));
        ImpostaSolaLettura(e, true);
    };

    QWidget *s344 = pagina("TabSheetCOMMA344");
    Modulo m344(s344, QStringLiteral(" Riqualificazione energetica di edifici esistenti"));
    m344.riga(QString(), spunta(&dsDATI, "DETRAZIONECOMMA344", QStringLiteral("Comma 344")), {}, nullptr, nullptr, 0);
    m344.riga(QStringLiteral(" Risparmio energetico conseguito:"), edit(&dsDATI, "RISPARMIOCOMMA344"),
              QStringLiteral("kWh/anno"));
    m344.fine();
    PageControlDETRAZIONI->addTab(s344, QStringLiteral(" COMMA 344 "));

    // EliminaRigaDetrazioni recognises this tab by its object name, so renaming it here alone
    // would make the delete command do nothing.
    QWidget *s345 = pagina("TabSheetCOMMA345");
    Modulo m345(s345, QStringLiteral(" Interventi sull'involucro: strutture opache e infissi sostituiti"));
    m345.riga(QString(), spunta(&dsDATI, "DETRAZIONECOMMA345", QStringLiteral("Comma 345")), {}, nullptr, nullptr, 0);
    auto *operazioni = new QPushButton(QStringLiteral("OPERAZIONI"));
    // One menu serves both the OPERAZIONI button and the grid, to which it is attached further
    // down; the form owns it.
    auto *menu = new ui::PopupMenu(this);
    menu->addItem(QStringLiteral("Inserisci tutti gli elementi"), [this] { MenuItemDETRAZIONIInsTuttiClick(); });
    menu->addItem(QStringLiteral("Elimina"), [this] { Trafficator(7); });
    connect(operazioni, &QPushButton::clicked, this, [menu, operazioni] { menu->popupBelow(operazioni); });
    m345.riga(QString(), operazioni, {}, nullptr, nullptr, 120);
    const auto fissa = [](const char *campo, const char *titolo, int larghezza) {
        return colonnaSolaLettura(QLatin1String(campo), QString::fromUtf8(titolo), larghezza);
    };
    // The previous transmittance and the modified area are the two columns the user can edit. Both
    // are inputs of a saving and are flagged as not negative; the other columns are read-only.
    ui::Column precedente = colonna("TRASMITTANZAPRECEDENTE", "U Precedente", 95);
    precedente.nonNegative = true;
    ui::Column superficie = colonna("SUPERFICIESOSTITUITA", "Superficie Modificata", 130);
    superficie.nonNegative = true;
    cxGridDETRAZIONI = griglia(&dsDETRAZIONI, {fissa("TIPO", "", 28), fissa("CODICESTRUTTURA", "Codice", 85),
                                               fissa("DESCRIZIONEBREVE", "Descrizione della struttura", 260),
                                               fissa("TRASMITTANZA", "  U  Installata", 95), precedente, superficie,
                                               fissa("RISPARMIO", "Risparmio energetico", 130)});
    cxGridDETRAZIONI->setObjectName(QStringLiteral("cxGridDETRAZIONI"));
    cxGridDETRAZIONI->setMinimumHeight(220);
    // The kind of structure is drawn as a picture. The column is found by field name and not by
    // position, so the columns can be reordered without losing the icon.
    cxGridDETRAZIONI->gridModel()->setCellStyle([this](int riga, int c, ui::CellStyle &s) {
        if (cxGridDETRAZIONI->gridModel()->column(c).field == QLatin1String("TIPO")) {
            s.icon = ImmagineElemento(cxGridDETRAZIONI->gridModel()->storedValue(riga, c).toInt());
            // The text is cleared, otherwise the raw number of the kind would stand beside the
            // icon.
            s.text = QString();
        }
    });
    menu->attachTo(cxGridDETRAZIONI);
    TastoPremutoEditor(cxGridDETRAZIONI);  // "." typed in a cell is the decimal separator
    m345.sotto(cxGridDETRAZIONI, 1);
    risparmio(m345, "RISPARMIOCOMMA345");
    PageControlDETRAZIONI->addTab(s345, QStringLiteral(" COMMA 345 "));

    QWidget *s346 = pagina("TabSheetCOMMA346");
    Modulo m346(s346, QStringLiteral(" Installazione di pannelli solari per la produzione di acqua calda"));
    m346.riga(QString(), spunta(&dsDATI, "DETRAZIONECOMMA346", QStringLiteral("Comma 346")), {}, nullptr, nullptr, 0);
    // The keys are the integers 1 to 5, with captions built from the same number: key 3 reads
    // "Fascia 3".
    ui::DbComboBox *fascia = m346.riga(QStringLiteral(" Fascia Solare:"), combo(&dsDATI, "FASCIASOLARE"));
    for (int i = 1; i <= 5; ++i)
        fascia->addItem(i, QStringLiteral("Fascia %1").arg(i));
    ui::DbComboBox *collettori = m346.riga(QStringLiteral(" Tipo di collettore:"), combo(&dsDATI, "TIPOCOLLETTORI"));
    collettori->addItem(QStringLiteral("1"), QStringLiteral("Piano"));
    collettori->addItem(QStringLiteral("2"), QStringLiteral("Sottovuoto"));
    ui::DbComboBox *sostituito =
        m346.riga(QStringLiteral(" Impianto ACS sostituito o integrato:"), combo(&dsDATI, "IMPIANTOACSSOSTITUITO"));
    sostituito->addItem(QStringLiteral("1"), QStringLiteral("Boiler elettrico"));
    sostituito->addItem(QStringLiteral("2"), QStringLiteral("Gas, gasolio"));
    m346.riga(QStringLiteral(" Superficie di pannelli installata:"), edit(&dsDATI, "SUPERFICIECOLLETTORI"), QStringLiteral("m²"));
    risparmio(m346, "RISPARMIOCOMMA346");
    m346.fine();
    PageControlDETRAZIONI->addTab(s346, QStringLiteral(" COMMA 346 "));

    QWidget *s347 = pagina("TabSheetCOMMA347");
    Modulo m347(s347, QStringLiteral(" Sostituzione di impianti di climatizzazione invernale"));
    m347.riga(QString(), spunta(&dsDATI, "DETRAZIONECOMMA347", QStringLiteral("Comma 347")), {}, nullptr, nullptr, 0);
    m347.riga(QString(), spunta(&dsDATI, "CASAISOLATA347", QStringLiteral("Casa isolata (raddoppio del risparmio, vedi FAQ n. 33 ENEA)")),
              {}, nullptr, nullptr, 0);
    risparmio(m347, "RISPARMIOCOMMA347");
    m347.fine();
    PageControlDETRAZIONI->addTab(s347, QStringLiteral(" COMMA 347 "));
    m.sotto(PageControlDETRAZIONI, 1);

    // The total stands outside the tabs, so it stays in view whichever clause is open.
    ui::DbLineEdit *totale = m.riga(QStringLiteral(" Totale risparmio energetico:"), edit(&dsDATI, "RISPARMIOTOTALE"),
                                    QStringLiteral("kWh/anno"));
    ImpostaSolaLettura(totale, true);
    return p;
}

// Brings the figures of the page up to date. Without a data row it returns at once and leaves the
// labels and tables untouched.
void TPraticaForm::MostraDetrazioni()
{
    ui::Hourglass clessidra;
    db::Table &dati = pratica.DBISAMTableDATI;
    db::Table &verifiche = pratica.DBISAMTableVERIFICHELEGGE;
    if (!dati.active() || dati.isEmpty())
        return;
    // This must be a named local: it lives until the method returns and so covers all the
    // calculations below. An unnamed temporary would be destroyed at the end of this statement.
    const ScrittureDerivate derivate(pratica);  // the figures of the page, from the data
    // Both tables must be open for the checks to run. If one is closed they are skipped, and the
    // limit below works with what the tables already hold.
    if (verifiche.active() && pratica.DBISAMTableVERIFICHEMENSILI.active()) {
        risultati->InizioCalcolo();
        // Pairs FineCalcolo with the InizioCalcolo above. The destructor runs when this block is
        // left, also through an exception, and so before the limit is worked out.
        struct Fine {
            PagineRisultati *r;
            ~Fine() { db::restoreOnExit([&] { r->FineCalcolo(); }); }
        } fine{risultati};
        // the deductions follow the rules of 2009 whatever the application date
        EseguiVerificheLegge59(pratica, risultati->Verifiche(), pratica.DBISAMTableVERIFICHEMENSILI,
                               pratica.DBISAMTableVERIFICHEMENSILIRFC, false, false);
    }
    const QString unita = CalcolaLimiteEPiDetrazioni(pratica, dati, pratica.DBISAMTableQUALIFICAZIONE, verifiche);
    // EPi and its limit are compared with each other, so both labels take the same unit.
    cxLabelUnitaMisEPI->setText(unita);
    cxLabelUnitaMisEPILim->setText(unita);
    // Runs after the general limit calculation. The calculation is handed a function for the
    // limit, which it calls with its own degree days, category, surface, volume and date. With any
    // other method value the figures stay as the previous step left them.
    if (dati.field(QStringLiteral("FISCOMETODOCALCOLO")).asString() == QLatin1String("2"))
        CalcolaEPiSemplificatoDetrazioni(pratica, [](int gradiGiorno, const QString &categoria, double superficie,
                                                     double volume, const QDate &data) {
            return LimiteEPZonaClimatica(gradiGiorno, categoria, QString(), superficie, volume, data, false);
        });
}

// Fills the clause 345 rows from the structures of the project. The question comes first because
// rows already entered, with their typed transmittances and areas, are overwritten; a refusal
// leaves everything as it was.
void TPraticaForm::MenuItemDETRAZIONIInsTuttiClick()
{
    if (!ChiediConfermaOkAnnulla(QStringLiteral("Questa  operazione sovrascriverà tutti i dati, relativi al comma 345, "
                                                "precedentemente inseriti. Continuare?"),
                                 QStringLiteral("CANCEL")))
        return;
    ui::Hourglass clessidra;
    RiempiDetrazioniDaStrutture(pratica);
    // The rows were written by the filling routine, so the table is read again for the grid to
    // show them.
    pratica.DBISAMTableDETRAZIONI.refresh();
}

// Builds the page of the regional parameters, all bound to DATI. Two local helpers cover the two
// ways a choice is listed: codici pairs a number with each caption, testi has captions alone.
QWidget *TPraticaForm::CreaPaginaRegionali()
{
    QWidget *p = pagina("TabSheetREGIONALI");
    QWidget *contenuto = contenutoScorrevole(p);
    Modulo m(contenuto, QStringLiteral(" Parametri Regionali"));
    // The number is the value and the caption is just what is shown: choosing "Periferia" in the
    // first list gives 3. A caption can be reworded freely, but renumbering would change the
    // meaning of data already saved.
    const auto codici = [&m, this](const char *didascalia, const char *campo,
                                   std::initializer_list<std::pair<int, const char *>> voci) {
        ui::DbComboBox *c = m.riga(QString::fromUtf8(didascalia), combo(&dsDATI, campo), {}, nullptr, nullptr, 320);
        for (const auto &[valore, testo] : voci)
            c->addItem(valore, QString::fromUtf8(testo));
    };
    // These lists have no number behind the text, so the wording is the only thing that identifies
    // a choice; take care before correcting a spelling or an apostrophe.
    const auto testi = [&m, this](const char *didascalia, const char *campo, const QStringList &voci) {
        m.riga(QString::fromUtf8(didascalia), combo(&dsDATI, campo), {}, nullptr, nullptr, 320)->setTextItems(voci);
    };
    codici(" Contesto:", "LOMBARDIA_CONTESTO", {{1, "Centro storico"}, {2, "Centro citta`"}, {3, "Periferia"}, {4, "Campagna"}});
    codici(" Anno di costruzione:", "LOMBARDIA_ANNOCOSTRUZIONE",
           {{1, "Prima del 1930"}, {2, "1930 - 1945"}, {3, "1946 - 1960"}, {4, "1961 - 1976"}, {5, "1977 - 1992"},
            {6, "1993 - 2006"}, {7, "Dopo il 2007"}});
    m.riga(QStringLiteral(" Numero di piani climatizzati:"), edit(&dsDATI, "LOMBARDIA_NUMEROPIANI"));
    codici(" Tipologia di struttura portante:", "LOMBARDIA_STRUTTURA",
           {{1, "Muratura portante"}, {2, "Struttura mista in c.a. + muratura"}, {3, "Cemento armato"}});
    m.titolo(QStringLiteral(" Unità immobiliari per superficie utile"), contenuto);
    // Each tuple makes two rows, the number of flats and their total surface, so the four size
    // bands give eight rows. The literals have different lengths, but std::tuple turns them into
    // const char pointers, which gives the entries the one type that the list needs.
    for (const auto &[numero, superficie, testo] :
         {std::tuple{"LOMBARDIA_N_APP_50", "LOMBARDIA_SU_APP_50", " n° app.ti con superficie utile < 50m²:"},
          std::tuple{"LOMBARDIA_N_APP_120", "LOMBARDIA_SU_APP_120", " n° app.ti con superficie utile < 120m²:"},
          std::tuple{"LOMBARDIA_N_APP_200", "LOMBARDIA_SU_APP_200", " n° app.ti con superficie utile < 200m²:"},
          std::tuple{"LOMBARDIA_N_APP_OLTRE200", "LOMBARDIA_SU_APP_OLTRE200", " n° app.ti con superficie utile > 200m²:"}}) {
        m.riga(QString::fromUtf8(testo), edit(&dsDATI, numero));
        m.riga(QStringLiteral("     Superficie Totale:"), edit(&dsDATI, superficie), QStringLiteral("m²"));
    }
    m.titolo(QStringLiteral(" Impianto termico"), contenuto);
    testi(" Anno di installazione impianto:", "LOMBARDIA_ANNO_INSTAL",
          {QStringLiteral("prima del 1976"), QStringLiteral("dopo il 1976"), QStringLiteral("dopo il 1994")});
    testi(" Installazione generatore:", "LOMBARDIA_TIPO_INSTAL",
          {QStringLiteral("entro lo spazio riscaldato"), QStringLiteral("tipo B installato entro lo spazio riscaldato"),
           QStringLiteral("installato in centrale termica"), QStringLiteral("installato all`esterno")});
    testi(" Età generatore:", "LOMBARDIA_ETA_GENERATORE",
          {QStringLiteral("fino a 5 anni"), QStringLiteral("da 6 a 11 anni"), QStringLiteral("superiore a 12 anni")});
    codici(" Ubicazione centrale termica:", "LOMBARDIA_UBI_CALDAIA",
           {{1, "Centrale termica sotto piano campagna"},
            {2, "Centrale termica adiacente ad ambiente a temp controllata"},
            {3, "Centrale termica isolata o adiacente a locale non riscaldato"},
            {4, "Generatore installato all'esterno"},
            {5, "Generatore installato all'interno"}});
    m.fine();
    return p;
}

// Deletes the selected structure of clause 345 after a confirmation. It does nothing when another
// clause tab is in front, since the grid and its selection are then out of sight, or when there is
// no row to delete.
void TPraticaForm::EliminaRigaDetrazioni()
{
    db::Table &righe = pratica.DBISAMTableDETRAZIONI;
    if (PageControlDETRAZIONI->currentWidget()->objectName() != QLatin1String("TabSheetCOMMA345") || !righe.active()
        || righe.isEmpty())
        return;
    if (!ChiediConfermaOkAnnulla(QStringLiteral("Eliminare l'elemento selezionato?"), QStringLiteral("CANCEL")))
        return;
    righe.remove();
    pratica.SegnaPraticaModificata();
    // With rows left the savings are calculated again from them. Deleting one of three rows ends
    // here; deleting the only row goes on to the zeroing below.
    if (!righe.isEmpty()) {
        CalcolaRisparmioDetrazioni(pratica, QString());
        return;
    }
    // the last row gone: no saving of clause 345 is left
    db::Table &dati = pratica.DBISAMTableDATI;
    // The zero has to be posted before the total is calculated, so that the sum does not still
    // count the saving of the deleted row.
    dati.edit();
    dati.field(QStringLiteral("RISPARMIOCOMMA345")).setDouble(0);
    dati.post();
    CalcolaRisparmioTotaleDetrazioni(pratica);
}
