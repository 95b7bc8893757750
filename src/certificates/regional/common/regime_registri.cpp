#include "certificates/regional/common/regime_registri.h"

QString RifiutoRegimeRegistro(RegistroRegionale registro, const QDate &dataApplicazione)
{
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
