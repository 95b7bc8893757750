/*
 * Gives two independent reasons to refuse a regional export, each as the complete text for the
 * user, with an empty string meaning that the export may go on. RifiutoRegimeRegistro decides from
 * the registry and the application date, RifiutoTerritorioRegistro from the region in the
 * project's DATI record. Neither shows a message, so the caller has to test the text and display
 * it.
 */
#include "certificates/regional/common/regime_registri.h"

#include "platform/db/table.h"
#include "project/document/pratica.h"

QString RifiutoRegimeRegistro(RegistroRegionale registro, const QDate &dataApplicazione)
{
    // An invalid date gives no refusal. The first day of the new rules already counts as new:
    // 30/09/2015 passes, while 01/10/2015 goes on to the switch.
    if (!dataApplicazione.isValid() || dataApplicazione < kInizioRegole2015)
        return {};
    QString formato, registra;
    switch (registro) {
    case RegistroRegionale::Piemonte:
        formato = QStringLiteral("Il formato SICEE della Regione Piemonte");
        registra = QStringLiteral("che il SICEE registra con il file XML nazionale nel formato 5.00 della Regione Piemonte");
        break;
    case RegistroRegionale::Veneto:
        formato = QStringLiteral("Il formato VE.NET della Regione Veneto");
        registra = QStringLiteral("che il VE.NET registra con il file XML nazionale dell'APE 2015");
        break;
    case RegistroRegionale::Abruzzo:
        formato = QStringLiteral("Il file CSV della Regione Abruzzo");
        registra = QStringLiteral("che la Regione Abruzzo registra con il file XML nazionale dell'APE 2015");
        break;
    // Liguria and EmiliaRomagna end here, so the date never refuses them. A registry added to the
    // enum behaves the same way until it gets a case of its own.
    default:
        return {};
    }
    return QStringLiteral("%1 è per gli attestati secondo il D.M. 26/06/2009, cioè per i progetti con \"Data di "
                          "applicazione\" anteriore al 1° ottobre 2015: questo progetto (\"Data di applicazione\" %2 nei "
                          "\"Dati dell'opera\" dei dati generali) segue i decreti del 26/06/2015, e il suo attestato è "
                          "l'APE 2015, %3. Per questo progetto stampare l'APE 2015 ed esportarne il file XML con il "
                          "pulsante \"Esporta XML\" della finestra \"Stampa Attestato\"; se l'attestato è del periodo "
                          "precedente, correggere la \"Data di applicazione\" e ripetere il calcolo.")
        .arg(formato, dataApplicazione.toString(QStringLiteral("dd/MM/yyyy")), registra);
}

QString RifiutoTerritorioRegistro(RegistroRegionale registro, Pratica &pratica)
{
    // The fields come from the record on which the project's DATI cursor stands at the call; the
    // cursor is not moved.
    db::Table &dati = pratica.DBISAMTableDATI;
    const auto testo = [&](const char *campo) { return dati.field(QLatin1String(campo)).asString().trimmed(); };
    const QString regione = testo("REGIONE");
    struct Registro {
        RegistroRegionale registro;
        const char *regione, *file;
    };
    static constexpr Registro registri[] = {
        {RegistroRegionale::Liguria, "LIGURIA", "Il file CELESTE della Regione Liguria"},
        {RegistroRegionale::Piemonte, "PIEMONTE", "Il file SICEE della Regione Piemonte"},
        {RegistroRegionale::EmiliaRomagna, "EMILIA ROMAGNA", "Il file SACE della Regione Emilia-Romagna"},
        {RegistroRegionale::Veneto, "VENETO", "Il file VE.NET della Regione Veneto"},
        {RegistroRegionale::Abruzzo, "ABRUZZO", "Il file CSV della Regione Abruzzo"},
    };
    for (const Registro &r : registri) {
        if (r.registro != registro)
            continue;
        // The table above spells regions in capitals with a space, and the project's text is
        // brought to that form before comparing: "Emilia-Romagna" becomes "EMILIA ROMAGNA" and
        // matches. An empty region matches no row's name, so it is refused, with its own wording
        // below.
        const QString propria = QLatin1String(r.regione);
        // the archive's spelling, whatever the case and the hyphen of an older document
        if (QString(regione).toUpper().replace(u'-', u' ') == propria)
            return {};
        const QString dove = regione.isEmpty() ? QStringLiteral("in una regione non indicata")
                                               : QStringLiteral("nella regione %1").arg(regione);
        // All five texts go in through a single arg call. With chained calls, a municipality text
        // holding something like "%4" would be taken for a placeholder by the next one.
        return QStringLiteral("%1 è per gli edifici della regione %2: questo progetto è nel comune \"%3\" (%4), %5 "
                              "(\"Dati dell'opera\" dei dati generali). Per un edificio fuori regione esportare il file "
                              "XML nazionale con il pulsante \"Esporta XML\" della finestra \"Stampa Attestato\", o "
                              "correggere il comune e ripetere il calcolo.")
            .arg(QLatin1String(r.file), propria, testo("COMUNE"), testo("SIGLA"), dove);
    }
    // Reached only by a registry without a row in the table, which is then not refused by
    // territory; the five present values each have one.
    return {};
}
