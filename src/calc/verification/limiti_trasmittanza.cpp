#include "calc/verification/limiti_trasmittanza.h"

#include "calc/routines/determina_regime_legislativo.h"
#include "calc/routines/tabelle_archivio.h"
#include "calc/verification/controlli_legge.h"

#include "platform/db/table.h"

namespace {

// Piemonte's element limit, -1 when the regional table has none.
double LimiteRegionale(int codice, const QDate &data)
{
    const int riga = (codice == LimiteCoperture || codice == LimitePavimenti) ? 2
                     : (codice == LimiteInfissi || codice == LimiteVetri)     ? 3
                                                                               : 1;
    const int tabella = data > QDate(2009, 9, 30) ? 104 : 102;
    db::Table regionali;
    ApriTabellaArchivio(regionali, QStringLiteral("REQUISITIREGIONALI"));
    if (!regionali.locate(QStringLiteral("REGIONE;TABELLA;SCAGLIONE"), {QStringLiteral("PIEMONTE"), tabella, riga}))
        return -1.0;
    return regionali.field(QStringLiteral("VALORE1")).asDouble();
}

} // namespace

double LeggiTrasmittanzaLimite(db::Table &dati, int codice)
{
    const QDate data = dati.field(QStringLiteral("DATAAPPLICAZIONE")).asDate();
    const QString zona = dati.field(QStringLiteral("ZONACLIMA")).asString();
    const bool fiscali = dati.field(QStringLiteral("USALIMITIFISCALI")).asBool();
    QString variante;
    const int regime = DeterminaRegimeLegislativo(dati, variante, data);

    if (regime == 2015 && !fiscali) {
        const int tabella = codice == LimitePareti      ? 1
                            : codice == LimiteCoperture ? 2
                            : codice == LimitePavimenti ? 3
                            : codice == LimiteInfissi   ? 4
                                                        : 0;
        return LeggiTrasmittanzaLimite2015(tabella, zona, ControllaEdificioPubblico(dati), data);
    }

    double regionale = -1.0;
    if (regime != 2015 && regime != 192 && variante.toUpper() == QLatin1String("PIEMONTE"))
        regionale = LimiteRegionale(codice, data);

    db::Table requisiti;
    ApriTabellaArchivio(requisiti, QStringLiteral("REQUISITI"));
    if (!requisiti.locate(QStringLiteral("TABELLA;ZONA"), {codice, zona}))
        return -1.0;
    // an empty value is a limit the archive lacks, not "no limit"
    const auto campo = [&](const char *nome) {
        const db::Field f = requisiti.field(QLatin1String(nome));
        return f.isNull() ? -1.0 : f.asDouble();
    };
    if (regime == 2015)
        return campo("FISCALE2010");

    double valore;
    if (codice == LimiteVetri) {
        if (data >= QDate(2010, 1, 1) && fiscali)
            valore = campo("FISCALE2010");
        else if (data >= QDate(2010, 7, 1))
            valore = campo("U2010");
        else if (data >= QDate(2008, 7, 1))
            valore = campo("U2008");
        else
            valore = campo("U2006");
    } else if (data < QDate(2010, 1, 1)) {
        valore = data < QDate(2008, 1, 1) ? campo("U2006") : campo("U2008");
    } else {
        valore = fiscali ? campo("FISCALE2010") : campo("U2010");
    }
    // the regional rule can only make the limit stricter
    if (regionale > -1.0 && !fiscali && regionale < valore)
        return regionale;
    return valore;
}

double LeggiTrasmittanzaLimite2015(int tabella, const QString &zona, bool pubblico, const QDate &data)
{
    db::Table requisiti;
    ApriTabellaArchivio(requisiti, QStringLiteral("REQUISITI2015"));
    if (!requisiti.locate(QStringLiteral("TABELLA;ZONA"), {tabella, zona}))
        return 0.0;
    return requisiti.field(RequisitiDal2021InVigore(pubblico, data) ? QStringLiteral("U2021") : QStringLiteral("U2015"))
        .asDouble();
}
