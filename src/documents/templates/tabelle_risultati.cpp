// The result tables of zones, building and generators, their temperature charts, the final
// legal checks (of the calculation and of the diagnosis) and the summer need per zone.

#include "documents/templates/stampa_documenti_form.h"
#include "documents/templates/tabelle_documento.h"
#include "documents/templates/testi_campo.h"

#include "platform/db/database.h"
#include "platform/os/program_settings.h"
#include "platform/richtext/document.h"
#include "project/document/pratica.h"

#include <QDir>
#include <algorithm>
#include <memory>

namespace {

struct RigaRisultato {
    QString tipo, descrizione, totale, unita;
};

// The rows of a node of the whole system (IDIMPIANTO -1, or the plant given: the calculation
// keys a generator's own rows by its plant) with a positive total, in INDICE order, but the
// excluded codes.
std::vector<RigaRisultato> RigheRisultati(const db::Table &tabellaProgetto, const QString &prefisso, const Pratica &p,
                                          qint64 nodo, const std::vector<qint64> &esclusi, bool simboloBreve,
                                          qint64 impianto = -1)
{
    const QString nome = tabellaProgetto.tableName().isEmpty() ? prefisso + p.NomeComponente() : tabellaProgetto.tableName();
    db::Table righe(db::Database::memory(), nome);
    righe.setIndexName(QStringLiteral("IndiceIndex"));
    righe.open();
    righe.setRange({nodo}, {nodo});
    std::vector<RigaRisultato> out;
    for (righe.first(); !righe.eof(); righe.next()) {
        const db::Field totale = righe.field(QStringLiteral("TOTALE"));
        const qint64 ordine = righe.field(QStringLiteral("ORDINE")).asInteger();
        const qint64 impiantoRiga = righe.field(QStringLiteral("IDIMPIANTO")).asInteger();
        if (totale.asDouble() <= 0 || (impiantoRiga != -1 && impiantoRiga != impianto)
            || std::find(esclusi.begin(), esclusi.end(), ordine) != esclusi.end())
            continue;
        QString tipo = righe.field(QStringLiteral("TIPOCALCOLO")).asString();
        if (simboloBreve)
            tipo = tipo.section(QLatin1Char('-'), 0, 0);
        out.push_back({tipo, righe.field(QStringLiteral("DESCRIZIONE")).asString(), NumeroTabella(totale),
                       righe.field(QStringLiteral("UNITAMISURA")).asString()});
    }
    return out;
}

// A plain table of the rows, in the size given (two points below the placeholder's when 0).
void TabellaRisultati(richtext::Document &TX, int posizione, int lunghezza, const std::vector<RigaRisultato> &righe,
                      const std::vector<int> &larghezze, double dimensione)
{
    const double punti = SostituisciConTesto(TX, posizione, lunghezza, {});
    if (righe.empty())
        return;
    TX.setPointSize(dimensione > 0 ? dimensione : punti - 2);
    TabellaComposta t(TX, int(righe.size()), larghezze, StileTabella::Semplice, false);
    for (size_t i = 0; i < righe.size(); ++i) {
        const int r = int(i) + 1;
        t.Scrivi(r, 1, kSinistra, righe[i].tipo);
        t.Scrivi(r, 2, kSinistra, righe[i].descrizione);
        t.Scrivi(r, 3, kDestra, righe[i].totale);
        t.Scrivi(r, 4, kSinistra, righe[i].unita);
    }
    t.Chiudi();
}

void GraficoTemperature(richtext::Document &TX, int posizione, int lunghezza, const QString &file)
{
    SostituisciConTesto(TX, posizione, lunghezza, {});
    InserisciImmagine(TX, file, 100, 1);
}

const std::vector<int> kLarghezzeEdificio{950, 6750, 1200, 600};

// The legal-check rows as the project window shows them (visible ones), or read anew.
class RigheVerifiche {
public:
    explicit RigheVerifiche(Pratica &p)
    {
        if (p.DBISAMTableVERIFICHELEGGE.active()) {
            t_ = &p.DBISAMTableVERIFICHELEGGE;
            return;
        }
        proprie_ = std::make_unique<db::Table>(db::Database::memory(), p.DBISAMTableVERIFICHELEGGE.tableName());
        proprie_->open();
        t_ = proprie_.get();
    }
    db::Table &operator*() { return *t_; }
    db::Table *operator->() { return t_; }

private:
    std::unique_ptr<db::Table> proprie_;
    db::Table *t_ = nullptr;
};

QString NumeroPositivo(const db::Field &campo)
{
    return campo.asDouble() > 0 ? NumeroTabella(campo) : QString();
}

} // namespace

void TabelleRisultati(TStampaDocumentiForm &f)
{
    Pratica &p = *f.fPraticaForm;
    richtext::Document &TX = f.TX;
    const db::DatabasePtr lavoro = db::Database::openFolder(p.cArchivioPath);
    const QString temp = os::programSettings().TempPath;
    db::Table zone(lavoro, QStringLiteral("EDIFICIO"));
    zone.open();
    zone.setFilter(QStringLiteral("TIPO = 1"));
    zone.setFiltered(true);
    for (zone.first(); !zone.eof(); zone.next()) {
        const qint64 id = zone.field(QStringLiteral("IDUNICO")).asInteger();
        const QString n = QString::number(id);
        const QString tabella = QStringLiteral("$TABELLA.CALCOLIZONE.%1$").arg(n);
        EspandiSegnaposto(TX, tabella, [&](int pos) {
            TabellaRisultati(TX, pos, int(tabella.size()),
                             RigheRisultati(p.DBISAMTableVERIFICHEMENSILI, QStringLiteral("VERIFICA_"), p, id, {-20, -21}, false),
                             {1000, 6900, 1200, 400}, 8);
        });
        for (const char *servizio : {"RSC", "RFC"}) {
            const QString segnaposto = QStringLiteral("$GRAFICOTEMPERATURE%1.%2$").arg(QLatin1String(servizio), n);
            EspandiSegnaposto(TX, segnaposto, [&](int pos) {
                GraficoTemperature(TX, pos, int(segnaposto.size()),
                        QDir(temp).filePath(n + QStringLiteral("_TEMPERATURE_%1.bmp").arg(QLatin1String(servizio))));
            });
        }
    }

    const QString edificio = QStringLiteral("$TABELLA.CALCOLIEDIFICIO$");
    EspandiSegnaposto(TX, edificio, [&](int pos) {
        TabellaRisultati(TX, pos, int(edificio.size()),
                         RigheRisultati(p.DBISAMTableVERIFICHEMENSILI, QStringLiteral("VERIFICA_"), p, -1, {-20, -21}, false),
                         kLarghezzeEdificio, 0);
    });

    db::Table generatori(lavoro, QStringLiteral("GENERATORE"));
    generatori.open();
    for (generatori.first(); !generatori.eof(); generatori.next()) {
        const qint64 id = generatori.field(QStringLiteral("IDUNICO")).asInteger();
        const qint64 impianto = generatori.field(QStringLiteral("IDIMPIANTO")).asInteger();
        const QString segnaposto = QStringLiteral("$TABELLA.CALCOLIGENERATORE.%1$").arg(id);
        EspandiSegnaposto(TX, segnaposto, [&](int pos) {
            TabellaRisultati(TX, pos, int(segnaposto.size()),
                             RigheRisultati(p.DBISAMTableVERIFICHEMENSILI, QStringLiteral("VERIFICA_"), p, id * -10, {},
                                            true, impianto < 0 ? -1 : impianto),
                             kLarghezzeEdificio, 0);
        });
    }
}

void TabelleEdificioDiagnosi(TStampaDocumentiForm &f)
{
    Pratica &p = *f.fPraticaForm;
    richtext::Document &TX = f.TX;
    const struct {
        const char *segnaposto;
        const db::Table &tabella;
        const char *prefisso;
        std::vector<qint64> esclusi;
    } tabelle[] = {
        {"$TABELLA.CALCOLIEDIFICIODGNRSC$", p.DBISAMTableVERIFICHEMENSILI, "VERIFICA_", {-20, -21}},
        {"$TABELLA.CALCOLIEDIFICIODGNRFC$", p.DBISAMTableVERIFICHEMENSILIRFC, "VERIFICARFC_", {-24, -25}},
    };
    for (const auto &t : tabelle) {
        const QString segnaposto = QLatin1String(t.segnaposto);
        EspandiSegnaposto(TX, segnaposto, [&](int pos) {
            TabellaRisultati(TX, pos, int(segnaposto.size()),
                             RigheRisultati(t.tabella, QLatin1String(t.prefisso), p, -1, t.esclusi, false),
                             kLarghezzeEdificio, 0);
        });
    }
}

void TabellaVerificheFinali(TStampaDocumentiForm &f)
{
    Pratica &p = *f.fPraticaForm;
    richtext::Document &TX = f.TX;
    const QString segnaposto = QStringLiteral("$TABELLA.VERIFICHEFINALI$");
    EspandiSegnaposto(TX, segnaposto, [&](int pos) {
        const double punti = SostituisciConTesto(TX, pos, int(segnaposto.size()), {});
        RigheVerifiche righe(p);
        TX.setPointSize(punti - 2);
        TabellaComposta t(TX, righe->recordCount() + 1, {650, 4400, 950, 950, 950, 1600}, StileTabella::Riquadrata, true);
        t.Scrivi(1, 1, kSinistra, QString());
        t.Scrivi(1, 2, kCentro, QString());
        t.Scrivi(1, 3, kCentro, QStringLiteral("Valore\r\neffettivo"));
        t.Scrivi(1, 4, kCentro, QStringLiteral("Valore\r\nlimite"));
        t.Scrivi(1, 5, kSinistra, QString());
        t.Scrivi(1, 6, kSinistra, QString());
        int r = 2;
        for (righe->first(); !righe->eof(); righe->next(), ++r) {
            t.Scrivi(r, 1, kSinistra, righe->field(QStringLiteral("TIPOCALCOLO")).asString());
            t.Scrivi(r, 2, kGiustificato, righe->field(QStringLiteral("DESCRIZIONE")).asString());
            t.Scrivi(r, 3, kDestra, NumeroPositivo(righe->field(QStringLiteral("CALCOLATO"))));
            t.Scrivi(r, 4, kDestra, NumeroPositivo(righe->field(QStringLiteral("LIMITE"))));
            t.Scrivi(r, 5, kSinistra, righe->field(QStringLiteral("UNITA")).asString());
            t.Scrivi(r, 6, kSinistra, righe->field(QStringLiteral("ESITO")).asString());
        }
        t.Chiudi();
    });
}

void TabellaVerificheFinaliDiagnosi(TStampaDocumentiForm &f)
{
    Pratica &p = *f.fPraticaForm;
    richtext::Document &TX = f.TX;
    const QString segnaposto = QStringLiteral("$TABELLA.VERIFICHEFINALIDGN$");
    EspandiSegnaposto(TX, segnaposto, [&](int pos) {
        const double punti = SostituisciConTesto(TX, pos, int(segnaposto.size()), {});
        db::Table &dgn = p.DBISAMTableDATI_DGN;
        const bool acs = dgn.field(QStringLiteral("SERVIZIO_ACS_DGN")).asBool();
        const bool rfc = dgn.field(QStringLiteral("SERVIZIO_RFC_DGN")).asBool();
        RigheVerifiche righe(p);
        TX.setPointSize(punti - 2);
        TabellaComposta t(TX, 5 + int(acs) + int(rfc), {700, 4550, 850, 950}, StileTabella::Riquadrata, true);
        t.Scrivi(1, 1, kSinistra, QString());
        t.Scrivi(1, 2, kCentro, QString());
        t.Scrivi(1, 3, kCentro, QStringLiteral("Valore"));
        t.Scrivi(1, 4, kSinistra, QString());
        int r = 2;
        for (righe->first(); !righe->eof(); righe->next()) {
            const qint64 ordine = righe->field(QStringLiteral("ORDINE")).asInteger();
            if (!((ordine >= 30 && ordine <= 33) || (ordine == 34 && acs) || (ordine == 35 && rfc)))
                continue;
            t.Scrivi(r, 1, kSinistra, righe->field(QStringLiteral("TIPOCALCOLO")).asString());
            t.Scrivi(r, 2, kGiustificato, righe->field(QStringLiteral("DESCRIZIONE")).asString());
            t.Scrivi(r, 3, kDestra, NumeroPositivo(righe->field(QStringLiteral("CALCOLATO"))));
            t.Scrivi(r, 4, kSinistra, righe->field(QStringLiteral("UNITA")).asString());
            ++r;
        }
        t.Chiudi();
    });
}

void TabellaFtUnita(TStampaDocumentiForm &f)
{
    Pratica &p = *f.fPraticaForm;
    richtext::Document &TX = f.TX;
    const QString segnaposto = QStringLiteral("$TABELLA.FTUNITA$");
    EspandiSegnaposto(TX, segnaposto, [&](int pos) {
        const double punti = SostituisciConTesto(TX, pos, int(segnaposto.size()), {});
        db::Table zone(db::Database::openFolder(p.cArchivioPath), QStringLiteral("EDIFICIO"));
        zone.open();
        zone.setFilter(QStringLiteral("TIPO = 1"));
        zone.setFiltered(true);
        // The minimum starts at 0 and goes to a zone while it is 0 or the zone's value is
        // smaller; the maximum only to a strictly greater value.
        double minimo = 0, massimo = 0;
        int zonaMinimo = 0, zonaMassimo = 0, n = 0;
        for (zone.first(); !zone.eof(); zone.next()) {
            const double ft = zone.field(QStringLiteral("FTMQ_ZONA")).asDouble();
            ++n;
            if (minimo == 0 || ft < minimo) {
                minimo = ft;
                zonaMinimo = n;
            }
            if (ft > massimo) {
                massimo = ft;
                zonaMassimo = n;
            }
        }
        if (n == 0)
            return;
        TX.setPointSize(punti - 2);
        TabellaComposta t(TX, n, {3000, 1550, 1550}, StileTabella::Riquadrata, false);
        int r = 1;
        for (zone.first(); !zone.eof(); zone.next(), ++r) {
            t.Scrivi(r, 1, kSinistra, zone.field(QStringLiteral("DESCRIZIONEBREVE")).asString());
            t.Scrivi(r, 2, kDestra, NumeroTabella(zone.field(QStringLiteral("FTMQ_ZONA"))) + QStringLiteral(" kWh"));
            t.Scrivi(r, 3, kSinistra, r == zonaMinimo    ? QStringLiteral("FT minimo")
                                      : r == zonaMassimo ? QStringLiteral("FT massimo")
                                                         : QString());
        }
        t.Chiudi();
    });
}
