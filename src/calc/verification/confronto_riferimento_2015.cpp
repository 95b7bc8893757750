#include "calc/verification/confronto_riferimento_2015.h"

#include "calc/routines/indicatori_involucro.h"
#include "calc/routines/tabelle_archivio.h"
#include "calc/verification/righe_verifica_legge.h"
#include "common/number_text.h"

#include "platform/db/table.h"

#include <QDate>

namespace {

const QString kVerificato = QStringLiteral("VERIFICATO");
const QString kNonVerificato = QStringLiteral("NON Verificato");

bool Tra(const QString &codice, std::initializer_list<const char *> codici)
{
    for (const char *c : codici)
        if (codice == QLatin1String(c))
            return true;
    return false;
}

// A reference of exactly -1 means the engine could not tell S/V.
void ControllaRiferimento(ValoriConfronto2015 &v, double riferimento)
{
    static const QString kMessaggio = QStringLiteral(
        "Specificare la superficie dell'involucro edilizio ed il volume lordo per il calcolo del rapporto S/V"
        " (pagina Parametri di Calcolo)");
    if (riferimento == -1.0 && !v.datiMancanti.contains(kMessaggio))
        v.datiMancanti << kMessaggio;
}

void Indice(db::Table &t, ValoriConfronto2015 &v, int ordine, const char *tipo, const char *descrizione,
            const Terna &terna, bool raffrescamento)
{
    ControllaRiferimento(v, terna.riferimento);
    Terna r = terna;
    if (v.superficieNetta > 0.0) {
        r.effettivo /= v.superficieNetta;
        r.riferimento /= v.superficieNetta;
        r.v2021 /= v.superficieNetta;
    } else if (raffrescamento) {
        r = Terna{};
    }
    const bool nonVerificato = raffrescamento ? (r.riferimento < r.effettivo && r.riferimento > 0.0)
                                              : (r.riferimento < r.effettivo || r.effettivo == 0.0);
    AggiungiRigaVerificaLegge(t, ordine, QLatin1String(tipo), QString::fromUtf8(descrizione), QStringLiteral("kWh/m²"),
                              r.effettivo, r.riferimento, nonVerificato ? kNonVerificato : kVerificato, RigaOrdinaria,
                              true);
    v.nzeb = v.nzeb && r.effettivo > 0.0 && r.effettivo <= r.v2021;
}

void Efficienza(db::Table &t, ValoriConfronto2015 &v, int ordine, const char *tipo, const char *descrizione,
                const Terna &terna)
{
    ControllaRiferimento(v, terna.riferimento);
    Terna r = terna;
    if (r.effettivo == 0.0 && r.riferimento == 0.0) {
        r.effettivo = r.riferimento = 1.0;
        if (r.v2021 == 0.0)
            r.v2021 = 1.0;
    }
    const bool verificato = r.effettivo >= r.riferimento && r.effettivo != 0.0;
    AggiungiRigaVerificaLegge(t, ordine, QLatin1String(tipo), QString::fromUtf8(descrizione), QString(), r.effettivo,
                              r.riferimento, verificato ? kVerificato : kNonVerificato, RigaOrdinaria, true);
    v.nzeb = v.nzeb && r.effettivo >= r.v2021 && r.effettivo > 0.0;
}

} // namespace

double LeggiCoefficienteHtLimite(const QString &colonna, const QString &tipoIntervento, double sv)
{
    db::Table t;
    ApriTabellaArchivio(t, QStringLiteral("Coeff_Ht_Limite"));
    const auto valore = [&]() { return t.findField(colonna) ? t.field(colonna).asDouble() : -1.0; };
    if (Tra(tipoIntervento, {"12", "13", "15"}) && t.locate(QStringLiteral("RIGA"), QStringLiteral("4")))
        return valore();
    const QString riga = sv >= 0.7 ? QStringLiteral("1") : sv >= 0.4 ? QStringLiteral("2") : QStringLiteral("3");
    if (colonna.isEmpty() || !t.locate(QStringLiteral("RIGA"), riga))
        return -1.0;
    return valore();
}

double LimiteAsolEstSuAsup(const QString &gruppo) { return gruppo == QLatin1String("TUTTI") ? 0.04 : 0.03; }

QString TogliZeriFinali(const QString &testo, int decimali)
{
    return decimali < 0 ? testo : TogliZeriDecimali(testo);
}

void VerificaConfrontoRiferimento2015(db::Table &t, db::Table &dati, const QString &cartellaLavoro,
                                      ValoriConfronto2015 &v)
{
    const QString lavori = dati.field(QStringLiteral("TIPOINTERVENTO")).asString().trimmed();
    const bool completi = Tra(lavori, {"11", "12", "14"});
    const bool impianti = Tra(lavori, {"15", "17"});
    if (completi) {
        Indice(t, v, 30, "EpH,nd", "Indice prestazione energetica del'involucro per climatizzazione invernale", v.qhNd,
               false);
        Indice(t, v, 31, "EpC,nd", "Indice prestazione energetica del'involucro per climatizzazione estiva", v.qcNdInv,
               true);
        Indice(t, v, 32, "EpGl,tot", "Indice prestazione energetica globale dell'edificio, totale ", v.epGl, false);
    }
    const auto intervento = [&](const char *campo) {
        return completi || (impianti && dati.field(QLatin1String(campo)).asBool());
    };
    if (intervento("INTERVENTO_SU_RSC"))
        Efficienza(t, v, 33, "EtaH", "Efficienza per climatizzazione invernale", v.etaH);
    if (v.acsPresente && intervento("INTERVENTO_SU_ACS"))
        Efficienza(t, v, 34, "EtaW", "Efficienza per Acqua Calda per uso Sanitario", v.etaW);
    if (v.etaC.effettivo > 0.0 && intervento("INTERVENTO_SU_RFC"))
        Efficienza(t, v, 35, "EtaC", "Efficienza per climatizzazione estiva", v.etaC);

    const bool dal2015 = dati.field(QStringLiteral("DATAAPPLICAZIONE")).asDate() >= QDate(2015, 10, 1);
    if (dal2015 && Tra(lavori, {"11", "12", "13", "14", "15"})) {
        double superficie = 0;
        const double h = CalcolaCoefficienteHT(cartellaLavoro, lavori == QLatin1String("11"), superficie);
        if (lavori == QLatin1String("11") || dati.field(QStringLiteral("HTDIVISOSUPTOTALE")).asBool())
            superficie = dati.field(QStringLiteral("SUPERFICIEINVOLUCRO")).asDouble();
        const double limite =
            LeggiCoefficienteHtLimite(dati.field(QStringLiteral("ZONACLIMA")).asString(), lavori, v.sv);
        const double ht = superficie > 0.0 ? h / superficie : 0.0;
        AggiungiRigaVerificaLegge(t, 40, QStringLiteral("Ht"),
                                  QStringLiteral("Coefficiente globale di scambio termico DM 26/06/2015"),
                                  QStringLiteral("W/m²K"), ht, limite, ht > limite ? kNonVerificato : kVerificato,
                                  RigaOrdinaria, true);
        v.nzeb = v.nzeb && ht > 0.0 && ht <= limite;
    }
    if (dal2015 && Tra(lavori, {"11", "12", "13", "14"})) {
        const double limite = LimiteAsolEstSuAsup(v.gruppoCategoria);
        const double valore = v.superficieNetta > 0.0 ? v.asolEstLuglio / v.superficieNetta : 0.0;
        QString descrizione = QStringLiteral("Area solare equivalente estiva DM 26/06/2015");
        if (valore > 0.025 && valore < 0.035)
            descrizione += QStringLiteral(" (valore effettivo calcolato ") + TogliZeriFinali(FormattaNumero(valore, 4), 4)
                           + QLatin1Char(')');
        AggiungiRigaVerificaLegge(t, 41, QStringLiteral("Asol,est"), descrizione, QString(), valore, limite,
                                  valore < limite ? kVerificato : kNonVerificato, RigaOrdinaria, true);
        v.nzeb = v.nzeb && valore > 0.0 && valore < limite;
    }
}
