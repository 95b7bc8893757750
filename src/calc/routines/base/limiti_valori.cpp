#include "calc/routines/base/limiti_valori.h"

#include "calc/routines/base/etichette_campi.h"
#include "platform/db/database.h"
#include "platform/db/table.h"

#include <QLocale>
#include <QStringList>

#include <cmath>
#include <limits>

namespace {

constexpr double kInfinito = std::numeric_limits<double>::infinity();
constexpr double kZeroAssoluto = 273.15;  // K at 0 °C

enum class Genere {
    Frazione,     // (0, 1]
    NonNegativo,  // [0, ∞)
    Positivo,     // (0, ∞)
    Combustione,  // (0, PCS/PCI of the generator's fuel]
    CopCarnot,    // (0, Carnot COP between the row's two source temperatures)
    EerCarnot,    // (0, Carnot EER between the chilled water and the condenser's rating temperature)
};

// The rows a bound applies to.
using Condizione = bool (*)(const CampoRiga &);

QString Testo(const CampoRiga &r, const char *campo) { return r(campo).toString().trimmed().toUpper(); }
bool Vero(const CampoRiga &r, const char *campo)
{
    const QVariant v = r(campo);
    return v.isValid() && !v.isNull() && (v.typeId() == QMetaType::Bool ? v.toBool() : v.toDouble() != 0);
}
int Intero(const CampoRiga &r, const char *campo) { return r(campo).toInt(); }

// The generator kinds that burn a fuel, as GENERATORE TIPOGENERATORE names them.
bool ACombustione(const CampoRiga &r)
{
    static const QStringList kinds = {QStringLiteral("CALDAIA A COMBUSTIONE STANDARD"),
                                      QStringLiteral("CALDAIA A GAS A CONDENSAZIONE"),
                                      QStringLiteral("CALDAIA A BASSA TEMPERATURA"),
                                      QStringLiteral("GENERATORE A BIOMASSA")};
    return kinds.contains(Testo(r, "TIPOGENERATORE"));
}
bool Biomassa(const CampoRiga &r) { return Testo(r, "TIPOGENERATORE") == QLatin1String("GENERATORE A BIOMASSA"); }

// The generation efficiency the calculation takes as stored: every method of a combustion
// generator but the appendix B ones, which work it out from their own data.
bool RendimentoGenerazioneLetto(const CampoRiga &r)
{
    if (!ACombustione(r))
        return false;
    const int metodo = Biomassa(r) ? Intero(r, "METODO_BM") : Intero(r, "METODO_ETAGN");
    return Biomassa(r) ? metodo != 3 : metodo != 3 && metodo != 4;
}
bool RendimentoAcsLetto(const CampoRiga &r) { return ACombustione(r) && Vero(r, "SERVIZIO_ACS"); }
// A generator whose nominal power is the heat it can give: not an absent plant, and not the solar
// fields, which are sized by their area.
bool GeneratoreConServizio(const CampoRiga &r)
{
    static const QStringList senzaPotenza = {QStringLiteral("IMPIANTO RISCALDAMENTO ASSENTE"),
                                             QStringLiteral("SOLARE TERMICO"), QStringLiteral("FOTOVOLTAICO")};
    return (Vero(r, "SERVIZIO_RSC") || Vero(r, "SERVIZIO_ACS")) && !senzaPotenza.contains(Testo(r, "TIPOGENERATORE"));
}
bool Raffrescamento(const CampoRiga &r) { return Vero(r, "SERVIZIO_RFC"); }
bool EmissioneDichiarata(const CampoRiga &r) { return Intero(r, "METODO_ETAE") == 1; }
bool RegolazioneDichiarata(const CampoRiga &r) { return Intero(r, "METODO_ETAR") == 1; }
bool Vano(const CampoRiga &r) { return Intero(r, "TIPO") == 2; }
// The loss coefficients the certifier declares, read only with their "noto" box ticked.
bool KssDichiarato(const CampoRiga &r)
{
    return Testo(r, "TIPOGENERATORE") == QLatin1String("TELERISCALDAMENTO") && Vero(r, "TR_KSS_NOTO");
}
bool PerditaCaldaiaElettricaDichiarata(const CampoRiga &r)
{
    return Testo(r, "TIPOGENERATORE") == QLatin1String("CALDAIA ELETTRICA") && Vero(r, "GELE_FATTORE_PERDITA_NOTO");
}
// The solar loop's efficiency as typed: the monthly method on a collector area, unless it is worked
// out from the loop's own data.
bool RendimentoCircuitoSolareLetto(const CampoRiga &r)
{
    return Testo(r, "TIPOGENERATORE") == QLatin1String("SOLARE TERMICO") && Intero(r, "METODO_SOLARE") != 1 &&
           !Vero(r, "ST_ETALOOP_CALCOLATO") && r("ST_SUPERFICIE").toDouble() > 0;
}

struct Limite {
    const char *tabella, *campo;
    Genere genere;
    Condizione applica;  // null: every row
    const char *motivo;
    double scala = 1;    // the window shows the fraction in per cent
    double condensatore = 0;  // °C, the EER's rating temperature of the heat rejected
};

constexpr char kMotivoFrazione[] =
    "un sottosistema non rende più del calore che riceve (bilancio di energia, UNI/TS 11300-2)";
constexpr char kMotivoCombustione[] =
    "un generatore a combustione non dà più del potere calorifico superiore del combustibile, riferito "
    "all'inferiore (PCS/PCI, UNI/TS 11300-2)";
constexpr char kMotivoPotenza[] = "una potenza nulla o negativa non esiste";
constexpr char kMotivoArea[] = "una superficie nulla o negativa non esiste";
constexpr char kMotivoFattore[] = "un fattore di energia primaria non è negativo (D.M. 26/06/2015, Allegato 1)";
constexpr char kMotivoPerdita[] =
    "una perdita di calore non è negativa: un fattore di perdita sotto zero sarebbe calore guadagnato "
    "dal locale in cui si trova il generatore";
constexpr char kMotivoCop[] =
    "nessuna pompa di calore supera il COP di Carnot tra le temperature delle sue sorgenti, T calda / (T calda - T fredda)";
constexpr char kMotivoEer[] =
    "nessuna macchina frigorifera supera l'EER di Carnot tra l'acqua refrigerata (7 °C, UNI EN 14511, o quella "
    "indicata) e la temperatura di prova del condensatore ad acqua (30, 26, 22, 18 °C ai carichi 100, 75, 50, 25 %, "
    "UNI/TS 11300-3), T fredda / (T calda - T fredda)";

// The table of bounds: one row per field.
const Limite kLimiti[] = {
    {"GENERATORE", "ETAGN", Genere::Combustione, RendimentoGenerazioneLetto, kMotivoCombustione, 100},
    {"GENERATORE", "ACSETAGN", Genere::Combustione, RendimentoAcsLetto, kMotivoCombustione, 100},
    {"GENERATORE", "RENDIMENTODISTRIB", Genere::Frazione, nullptr, kMotivoFrazione, 100},
    {"GENERATORE", "RENDIMENTODISTRIBW", Genere::Frazione, nullptr, kMotivoFrazione, 100},
    {"EDIFICIO", "RENDIMENTODISTRIB", Genere::Frazione, nullptr, kMotivoFrazione, 100},
    {"EDIFICIO", "RENDIMENTODISTRIBW", Genere::Frazione, nullptr, kMotivoFrazione, 100},
    {"IMPIANTIPERZONA", "ETAE", Genere::Frazione, EmissioneDichiarata, kMotivoFrazione, 100},
    {"IMPIANTIPERZONA", "ETAR", Genere::Frazione, RegolazioneDichiarata, kMotivoFrazione, 100},
    {"GENERATORE", "POTENZANOMINALE", Genere::Positivo, GeneratoreConServizio, kMotivoPotenza},
    {"GENERATORE", "POTENZANOMINALE_RFC", Genere::Positivo, Raffrescamento, kMotivoPotenza},
    {"GENERATORE", "FC_EPNR", Genere::NonNegativo, nullptr, kMotivoFattore},
    {"GENERATORE", "FC_EPR", Genere::NonNegativo, nullptr, kMotivoFattore},
    {"GENERATORE", "EER1_RFC", Genere::EerCarnot, Raffrescamento, kMotivoEer, 1, 30},
    {"GENERATORE", "EER2_RFC", Genere::EerCarnot, Raffrescamento, kMotivoEer, 1, 26},
    {"GENERATORE", "EER3_RFC", Genere::EerCarnot, Raffrescamento, kMotivoEer, 1, 22},
    {"GENERATORE", "EER4_RFC", Genere::EerCarnot, Raffrescamento, kMotivoEer, 1, 18},
    {"PDCCOP", "VALORE", Genere::CopCarnot, nullptr, kMotivoCop},
    {"EDIFICIO", "SUPERFICIENETTA", Genere::Positivo, Vano, kMotivoArea},
    {"GENERATORE", "TR_KSS", Genere::NonNegativo, KssDichiarato, kMotivoPerdita},
    {"GENERATORE", "GELE_FATTORE_PERDITA", Genere::NonNegativo, PerditaCaldaiaElettricaDichiarata, kMotivoPerdita},
    {"GENERATORE", "ST_ETALOOP", Genere::Frazione, RendimentoCircuitoSolareLetto, kMotivoFrazione},
};

// The higher over the lower heating value of the gases of UNI EN 437's reference conditions
// (15 °C, 1013,25 mbar), for a fuels archive that lacks the higher value (the shipped one).
struct RapportoPoteri {
    const char *combustibile;
    double pcs, pci;
};
constexpr RapportoPoteri kGas[] = {
    {"METANO", 37.78, 34.02},   // G20, MJ/m³
    {"PROPANO", 95.65, 88.00},  // G31, MJ/m³
    {"G.P.L.", 95.65, 88.00},   // as propane, the larger of its two gases
    {"BUTANO", 125.81, 116.09}, // G30, MJ/m³
};
// Of every fuel the ratio grows with its hydrogen: hydrogen's own (141,8 / 120,0 MJ/kg) bounds
// the fuels neither the archive nor the table above gives.
constexpr double kRapportoIdrogeno = 141.8 / 120.0;

double RapportoPCSPCI(const QString &combustibile, db::Table *combustibili)
{
    const QString nome = combustibile.trimmed();
    if (combustibili && combustibili->active() && !nome.isEmpty()) {
        // a cursor of its own: the one given may be a window's
        db::Table archivio(combustibili->database(), combustibili->tableName());
        archivio.open();
        if (archivio.locate(QStringLiteral("DESCRIZIONE"), nome, {.caseInsensitive = true})) {
            const double pci = archivio.field(QStringLiteral("PCI")).asDouble();
            const double pcs = archivio.field(QStringLiteral("PCS")).asDouble();
            if (pci > 0 && pcs >= pci)
                return pcs / pci;
        }
    }
    for (const RapportoPoteri &g : kGas)
        if (nome.toUpper() == QLatin1String(g.combustibile))
            return g.pcs / g.pci;
    return kRapportoIdrogeno;
}

// The project table whose bounds a table shares: the unheated zones' twins, and the generator
// archive, whose rows become the project's generators.
QString TabellaDeiLimiti(const QString &tabella)
{
    QString t = tabella.toUpper();
    if (t.endsWith(QLatin1String("NON_RISC")))
        t.chop(8);
    if (t == QLatin1String("GENERATORI"))
        t = QStringLiteral("GENERATORE");
    return t;
}

const Limite *LimiteDi(const QString &tabella, const QString &campo)
{
    const QString t = TabellaDeiLimiti(tabella);
    for (const Limite &l : kLimiti)
        if (t == QLatin1String(l.tabella) && campo.compare(QLatin1String(l.campo), Qt::CaseInsensitive) == 0)
            return &l;
    return nullptr;
}

std::optional<IntervalloAmmesso> Intervallo(const Limite &l, const CampoRiga &riga, db::Table *combustibili)
{
    if (l.applica && !l.applica(riga))
        return std::nullopt;
    IntervalloAmmesso i;
    i.motivo = QString::fromUtf8(l.motivo);
    switch (l.genere) {
    case Genere::Frazione:
        i.massimo = 1;
        break;
    case Genere::NonNegativo:
        i.minimoIncluso = true;
        i.massimo = kInfinito;
        break;
    case Genere::Positivo:
        i.massimo = kInfinito;
        break;
    case Genere::Combustione:
        i.massimo = RapportoPCSPCI(riga("COMBUSTIBILE").toString(), combustibili);
        break;
    case Genere::CopCarnot: {
        const double caldo = riga("TSORGENTECALDA").toDouble() + kZeroAssoluto;
        const double freddo = riga("TSORGENTEFREDDA").toDouble() + kZeroAssoluto;
        i.massimo = caldo > freddo ? caldo / (caldo - freddo) : kInfinito;
        i.massimoIncluso = false;
        break;
    }
    case Genere::EerCarnot: {
        const QVariant acqua = riga("RFC_T_ACQUAOUT");
        const double freddo = (acqua.isNull() || !acqua.isValid() ? 7.0 : acqua.toDouble()) + kZeroAssoluto;
        const double caldo = l.condensatore + kZeroAssoluto;
        i.massimo = caldo > freddo ? freddo / (caldo - freddo) : kInfinito;
        i.massimoIncluso = false;
        break;
    }
    }
    return i;
}

QString Numero(double v) { return QLocale(QLocale::Italian, QLocale::Italy).toString(v, 'f', 2); }

} // namespace

bool IntervalloAmmesso::Contiene(double v) const
{
    if (!std::isfinite(v))
        return false;
    const bool sopra = minimoIncluso ? v >= minimo : v > minimo;
    const bool sotto = std::isinf(massimo) || (massimoIncluso ? v <= massimo : v < massimo);
    return sopra && sotto;
}

QString IntervalloAmmesso::Testo(double scala) const
{
    QString t = (minimoIncluso ? QStringLiteral("almeno %1") : QStringLiteral("maggiore di %1")).arg(Numero(minimo * scala));
    if (!std::isinf(massimo))
        t += (massimoIncluso ? QStringLiteral(" e al più %1") : QStringLiteral(" e minore di %1")).arg(Numero(massimo * scala));
    return t;
}

std::optional<IntervalloAmmesso> IntervalloCampo(const QString &tabella, const QString &campo, const CampoRiga &riga,
                                                 db::Table *combustibili)
{
    const Limite *l = LimiteDi(tabella, campo);
    return l ? Intervallo(*l, riga, combustibili) : std::nullopt;
}

std::vector<QString> CampiConLimite(const QString &tabella)
{
    std::vector<QString> campi;
    const QString t = TabellaDeiLimiti(tabella);
    for (const Limite &l : kLimiti)
        if (t == QLatin1String(l.tabella))
            campi.push_back(QLatin1String(l.campo));
    return campi;
}

QString ValoreFuoriLimite::testo() const
{
    const QString campoTesto = etichetta.isEmpty() ? QStringLiteral("campo %1 (tabella %2)").arg(campo, tabella)
                                                   : QStringLiteral("\"%1\" (%2)").arg(etichetta, dove);
    return QStringLiteral("%1, %2: il valore %3 non è ammesso, deve essere %4 (%5)")
        .arg(elemento, campoTesto, Numero(valore * scala) + (scala == 100 ? QStringLiteral(" %") : QString()),
             intervallo.Testo(scala), intervallo.motivo);
}

std::vector<ValoreFuoriLimite> CercaValoriFuoriLimite(const QString &cartellaPratica, db::Table *combustibili)
{
    std::vector<ValoreFuoriLimite> trovati;
    if (cartellaPratica.isEmpty())
        return trovati;
    const db::DatabasePtr d = db::Database::openFolder(cartellaPratica);
    QStringList tabelle;
    for (const Limite &l : kLimiti)
        if (!tabelle.contains(QLatin1String(l.tabella)))
            tabelle << QLatin1String(l.tabella);
    for (const QString &nome : tabelle) {
        if (!d->tables().contains(nome, Qt::CaseInsensitive))
            continue;
        db::Table t(d, nome);
        t.open();
        const CampoRiga riga = [&t](const char *campo) {
            const QString c = QLatin1String(campo);
            return t.fieldIndex(c) >= 0 ? t.field(c).value() : QVariant();
        };
        for (t.first(); !t.eof(); t.next())
            for (const Limite &l : kLimiti) {
                if (nome != QLatin1String(l.tabella) || t.fieldIndex(QLatin1String(l.campo)) < 0)
                    continue;
                const db::Field f = t.field(QLatin1String(l.campo));
                if (f.isNull())
                    continue;  // an empty value is the missing data's own error
                const std::optional<IntervalloAmmesso> i = Intervallo(l, riga, combustibili);
                if (!i || i->Contiene(f.asDouble()))
                    continue;
                ValoreFuoriLimite v;
                v.tabella = nome;
                v.campo = QLatin1String(l.campo);
                v.idUnico = t.fieldIndex(QStringLiteral("IDUNICO")) >= 0 ? t.field(QStringLiteral("IDUNICO")).asInteger() : 0;
                v.elemento = DescrizioneRigaProgetto(*d, nome, t.currentRowid());
                const EtichettaCampo e = EtichettaCampoProgetto(nome, v.campo);
                v.etichetta = e.etichetta;
                v.dove = e.dove;
                v.valore = f.asDouble();
                v.intervallo = *i;
                v.scala = l.scala;
                trovati.push_back(v);
            }
    }
    return trovati;
}
