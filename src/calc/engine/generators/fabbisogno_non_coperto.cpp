#include "calc/engine/generators/fabbisogno_non_coperto.h"

#include "calc/engine/generators/generatore_corrente.h"
#include "calc/engine/generators/ripartizione_generatori.h"
#include "calc/engine/pass/stato_calcolo.h"
#include "calc/routines/base/codici_errore.h"
#include "platform/db/table.h"
#include "project/document/errori_calcolo.h"
#include "project/document/pratica.h"

#include <QLocale>
#include <QStringList>
#include <QVariantList>

namespace {

QString Testo(db::Table &t, const char *campo)
{
    return t.field(QLatin1String(campo)).asString().trimmed();
}

// Adds `calore` to the generator's row of the month and service, or appends it.
void AggiungiAlGeneratore(db::Table &pesi, int indice, int mese, int servizio, double calore)
{
    if (pesi.locate(QStringLiteral("IDGENERATORE;MESE;IDSERVIZIO"), QVariantList{indice, mese, servizio})) {
        pesi.edit();
        pesi.field(QStringLiteral("FABBRESIDUO")).setDouble(pesi.field(QStringLiteral("FABBRESIDUO")).asDouble() + calore);
        pesi.post();
    } else {
        AggiungiRigaPesiMese(pesi, 1, indice, servizio, mese, 1, calore);
    }
}

QString Kwh(double mj)
{
    return QLocale(QLocale::Italian, QLocale::Italy).toString(mj / 3.6, 'f', 2);
}

// "gennaio 12,34 kWh, febbraio ..." over the months with uncovered heat.
QString MesiScoperti(const Mensili &scoperto, const NomiMesi &mesi, double &totale)
{
    QStringList parti;
    for (int m = 0; m < 12; ++m) {
        if (scoperto[m] <= kScopertoTrascurabileMJ)
            continue;
        totale += scoperto[m];
        parti << QStringLiteral("%1 %2 kWh").arg(mesi[m].trimmed().toLower(), Kwh(scoperto[m]));
    }
    return parti.join(QStringLiteral(", "));
}

} // namespace

void AffidaScopertoUltimoGeneratore(db::Table &generatori, db::Table &pesi, bool acsLocale, Mensili &fabbisognoRsc,
                                    Mensili &fabbisognoAcs)
{
    int ultimoRsc = 0, ultimoAcs = 0, indice = 1;
    for (generatori.first(); !generatori.eof(); generatori.next(), ++indice) {
        if (!(generatori.field(QStringLiteral("POTENZANOMINALE")).asDouble() > 0))
            continue;
        if (generatori.field(QStringLiteral("SERVIZIO_RSC")).asBool())
            ultimoRsc = indice;
        if (generatori.field(QStringLiteral("SERVIZIO_ACS")).asBool() && !acsLocale)
            ultimoAcs = indice;
    }
    for (int m = 0; m < 12; ++m) {
        if (ultimoRsc > 0 && fabbisognoRsc[m] > 0) {
            AggiungiAlGeneratore(pesi, ultimoRsc, m + 1, 1, fabbisognoRsc[m]);
            fabbisognoRsc[m] = 0;
        }
        if (ultimoAcs > 0 && fabbisognoAcs[m] > 0) {
            AggiungiAlGeneratore(pesi, ultimoAcs, m + 1, 2, fabbisognoAcs[m]);
            fabbisognoAcs[m] = 0;
        }
    }
}

void SegnalaFabbisognoNonCoperto(StatoCalcolo &s)
{
    if (s.TabDATI->field(QStringLiteral("RESISTENZAELETTRICA")).asBool())
        return;
    double totaleRsc = 0, totaleAcs = 0;
    const QString rsc = s.ImpiantoAssente ? QString() : MesiScoperti(s.QResistenzaRsc, s.MesiH, totaleRsc);
    const QString acs = MesiScoperti(s.QResistenzaAcs, s.MesiH, totaleAcs);
    if (rsc.isEmpty() && acs.isEmpty())
        return;

    db::Table &g = *s.TabGeneratori;
    QStringList nomi;
    double potenza = 0;
    for (g.first(); !g.eof(); g.next()) {
        nomi << QStringLiteral("[%1]").arg(Testo(g, "DESCRIZIONE"));
        potenza += g.field(QStringLiteral("POTENZANOMINALE")).asDouble();
    }
    const QLocale italiano(QLocale::Italian, QLocale::Italy);
    const QString generatori = nomi.isEmpty()
        ? QStringLiteral("non ha generatori che forniscano il calore richiesto")
        : QStringLiteral("ha i generatori %1, di potenza nominale complessiva %2 kW, che non forniscono tutto il "
                         "calore richiesto")
              .arg(nomi.join(QStringLiteral(", ")), italiano.toString(potenza, 'f', 2));
    QStringList servizi;
    if (!rsc.isEmpty())
        servizi << QStringLiteral("per il riscaldamento %1 kWh (%2)").arg(Kwh(totaleRsc), rsc);
    if (!acs.isEmpty())
        servizi << QStringLiteral("per l'ACS %1 kWh (%2)").arg(Kwh(totaleAcs), acs);
    const qint64 impianto = s.TabImpianti.field(QStringLiteral("IDUNICO")).asInteger();
    AggiungiErroreCalcolo(
        s.pratica.DBISAMTableERRORI,
        QStringLiteral("L'impianto [%1] %2: calore non fornito %3. "
                       "Aumentare la potenza nominale dei generatori, aggiungere un generatore all'impianto oppure "
                       "applicare l'integrazione termica con resistenza elettrica (\"Parametri e opzioni\": \"Applica "
                       "integrazione termica\")")
            .arg(Testo(s.TabImpianti, "DESCRIZIONEBREVE"), generatori, servizi.join(QStringLiteral("; "))),
        int(impianto), QLatin1String(kCodiceErroreFabbisognoNonCoperto));
}
