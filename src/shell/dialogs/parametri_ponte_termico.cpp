/*
 * Gives a variable of a thermal bridge formula the value of a structure or window frame picked by
 * the user. AggiornaParametriPonteTermicoVariabile opens the choice, splits the answer into
 * archive, table and code, and has ValoreVariabilePonteTermico read the number from that folder.
 * The number is stored in the variable's field, and for the project's own elements table the
 * formula is then evaluated again.
 */
#include "shell/dialogs/parametri_ponte_termico.h"

#include "calc/routines/base/archivi_calcolo.h"
#include "calc/routines/envelope/calcola_elementi_disperdenti.h"
#include "calc/routines/envelope/conduttivita_equivalente.h"
#include "calc/routines/thermal_bridges/valuta_formula_ponte_termico.h"
#include "common/messages.h"
#include "platform/db/database.h"
#include "platform/os/program_settings.h"
#include "project/schema/archivi.h"
#include "shell/project_window/pratica_form.h"
#include "shell/dialogs/selezione_strutture.h"

std::optional<double> ValoreVariabilePonteTermico(const QString &cartella, QChar tabella, const QString &codice, int tipo)
{
    // For table '5' only kind 1 has a value to read; the other kinds give zero without opening the
    // table.
    const bool infisso = tabella == QLatin1Char('5');
    if (infisso && tipo != 1)
        return 0.0;
    const QString nome = infisso ? QStringLiteral("INFISSI")
                         : tabella == QLatin1Char('3') ? QStringLiteral("STRUTTUREV")
                                                      : QStringLiteral("STRUTTUREH");
    if (cartella.isEmpty() || !db::Database::folderHasTable(cartella, nome))
        return std::nullopt;
    db::Table t(db::Database::openFolder(cartella), nome);
    t.open();
    if (!t.locate(QStringLiteral("CODICE"), codice))
        return std::nullopt;
    switch (tipo) {
    case 1:
        if (!infisso)
            return t.field(QStringLiteral("TRASMITTANZA")).asDouble();
        return t.field(QStringLiteral("TIPOCALCOLOTELAIO")).asInteger() == 3
                   ? t.field(QStringLiteral("CONDUTTIVITATERMICA")).asDouble()
                   : t.field(QStringLiteral("COEFTRASMITTANZATELAIO")).asDouble();
    case 2: {
        const double lambda = CalcolaConduttivitaEquivalenteStruttura(cartella, tabella.digitValue(), codice);
        // -1 signals that no equivalent conductivity is available, and the transmittance stands in
        // for it.
        return lambda == -1 ? t.field(QStringLiteral("TRASMITTANZA")).asDouble() : lambda;
    }
    case 3: {
        const qint64 spessore = t.field(QStringLiteral("SPESSORE")).asInteger();
        // From millimetres to metres: 300 gives 0.3. The divisor is a double because an integer
        // division would give 0.
        return spessore > 0 ? spessore / 1000.0 : 0.0;
    }
    default: return std::nullopt;
    }
}

void AggiornaParametriPonteTermicoVariabile(TPraticaForm &finestra, db::Table &tabella, const QString &variabile)
{
    Pratica &pratica = finestra.pratica;
    const bool elementi = &tabella == &pratica.DBISAMTableELEMENTI;
    const QString campo = QStringLiteral("FORMULAPTVAR") + variabile;
    // The field names end with variabile: "1" leads to FORMULAPTVAR1 and TIPOBTNCLICKPTVAR1.
    const int tipo = int(tabella.field(QStringLiteral("TIPOBTNCLICKPTVAR") + variabile).asInteger());
    ModoSelezioneStruttureParete modo;
    modo.lPerPonteTermico = true;
    modo.lTuttiTipi = true;
    const QString risposta = ApriSelezionaStruttureParete(pratica.cArchivioPath, modo, &finestra);
    const int tab = int(risposta.indexOf(QLatin1Char('\t')));
    // Two characters come before the code: the origin, 'A' for the shared archives, and the table.
    // "A3M01" and a tab put the tab at 5, hence table '3' and code "M01". A cancelled choice has
    // no tab and skips the write.
    if (tab >= 2) {
        const QString radice = os::programSettings().SystemPath2015;
        const QString cartella = risposta.at(0) == QLatin1Char('A')
                                     ? (radice.isEmpty() ? QString() : schema::PercorsoArchivi(radice))
                                     : pratica.cArchivioPath;
        if (const auto valore = ValoreVariabilePonteTermico(cartella, risposta.at(1), risposta.mid(2, tab - 2), tipo)) {
            if (tabella.state() == db::State::Browse)
                tabella.edit();
            tabella.field(campo).setDouble(*valore);
            tabella.post();
        }
    }
    if (!elementi)
        return;
    AmbitoFormulaPonte ambito;
    ambito.origine = OrigineTabellaPonte::Pratica;
    ambito.dati = &pratica.DBISAMTableDATI;
    ambito.pontiTermici = &pratica.DBISAMTablePONTITERMICI;
    // An error in this calculation is shown to the user and stops here, so it does not break off
    // the evaluation that called it.
    ambito.calcolaElementiDisperdenti = [&pratica] {
        try {
            CalcolaElementiDisperdenti(pratica, ArchiviCalcoloPratica(pratica));
        } catch (const std::exception &e) {
            MostraMessaggioErrore(QString::fromUtf8(e.what()));
        }
    };
    // Reached after a cancelled choice too.
    ValutaFormulaPonteTermico(tabella.field(campo), ambito);
}
