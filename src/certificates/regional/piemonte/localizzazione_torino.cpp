/*
 * Works out the figures the building would have if it stood in Torino. LocalizzazioneTeoricaTorino
 * moves the project there through SpostamentoTorino, has a RicalcoloSICEE run the calculation,
 * lets ScriviValoriTorino copy the results into the sheet, then moves the project back and
 * recalculates it. The project holds the results of one calculation at a time, so the sheet must
 * be written before the return. The real efficiency, ETAG, has to be in the sheet beforehand.
 */
#include "certificates/regional/piemonte/localizzazione_torino.h"

#include "archives/envelope/limits/limite_requisito_regionale.h"
#include "calc/engine/pass/calcolo_pratica.h"
#include "calc/engine/pass/finestra_progetto.h"
#include "calc/verification/controlli_legge.h"
#include "calc/verification/finestra_verifiche.h"
#include "certificates/regional/piemonte/avviso_sicee.h"
#include "certificates/regional/piemonte/contesto_sicee.h"
#include "certificates/regional/piemonte/risultati_sicee.h"
#include "common/table_routines.h"
#include "platform/db/restore_on_exit.h"
#include "platform/db/table.h"
#include "project/document/pratica.h"

#include <array>
#include <utility>
#include <vector>

namespace {

const QString kTorinoSICEE = QStringLiteral("TORINO");
const QString kComuneDatiSICEE = QStringLiteral("COMUNE");

CreatoreRicalcoloSICEE &CreatoreRicalcolo()
{
    // One creator for the whole program, built at first use, so it is ready even for code that
    // runs during static initialisation.
    static CreatoreRicalcoloSICEE creatore;
    return creatore;
}

// The change handlers of every DATI field, detached for a write that must not derive
// anything, and attached again on every way out.
class GestoriDatiStaccatiTorino {
public:
    explicit GestoriDatiStaccatiTorino(db::Table &dati) : dati_(dati)
    {
        for (const db::FieldDef &f : dati_.fieldDefs())
            if (db::Table::FieldEvent h = dati_.onChange(f.name)) {
                // Only fields that have a handler are remembered; the destructor moves each one
                // back under its field name.
                gestori_.emplace_back(f.name, std::move(h));
                dati_.clearOnChange(f.name);
            }
    }
    ~GestoriDatiStaccatiTorino()
    {
        db::restoreOnExit([&] {
            for (auto &[campo, h] : gestori_)
                dati_.setOnChange(campo, std::move(h));
        });
    }
    // A copy would hand the same handlers back a second time.
    GestoriDatiStaccatiTorino(const GestoriDatiStaccatiTorino &) = delete;
    GestoriDatiStaccatiTorino &operator=(const GestoriDatiStaccatiTorino &) = delete;

private:
    db::Table &dati_;
    std::vector<std::pair<QString, db::Table::FieldEvent>> gestori_;
};

// The project in Torino for the time of the theoretical calculation. It keeps DATI as it was
// (every field) and the modified mark; Ripristina puts them back and recalculates, and the
// destructor does it when an error left the project in Torino (its own errors then give way
// to the one that is on its way).
class SpostamentoTorino {
public:
    SpostamentoTorino(Pratica &pratica, RicalcoloSICEE &ricalcolo)
        : pratica_(pratica), ricalcolo_(ricalcolo), modificata_(pratica.lPraticaModificata)
    {
        db::Table &dati = pratica_.DBISAMTableDATI;
        // A pending edit is posted first, so the values kept below include it. The modified mark
        // was already read in the initialiser list, before this post could touch it.
        PostaSeInModifica(dati);
        dati.first();
        for (int i = 0; i < dati.fieldCount(); ++i)
            valori_.push_back(dati.field(i).value());
    }
    ~SpostamentoTorino()
    {
        if (!spostato_)
            return;
        // An exception leaving a destructor would end the program.
        try {
            Ripristina();
        } catch (...) {
        }
    }
    SpostamentoTorino(const SpostamentoTorino &) = delete;
    SpostamentoTorino &operator=(const SpostamentoTorino &) = delete;

    // DATI in Torino with the archive's data of its site; false when the archives lack them.
    bool Sposta()
    {
        db::Table &dati = pratica_.DBISAMTableDATI;
        // Set before the first write, so that an error halfway through still makes the destructor
        // restore the project.
        spostato_ = true;
        {
            GestoriDatiStaccatiTorino staccati(dati);
            dati.first();
            dati.edit();
            dati.field(kComuneDatiSICEE).setString(kTorinoSICEE);
            dati.post();
        }
        // The block above has closed, so the handlers are attached again here; only the write of
        // the town itself went without them.
        const EsitoDatiClimatici esito = CalcolaDatiClimaticiComune(pratica_, kComuneDatiSICEE, ricalcolo_.Seguiti());
        ricalcolo_.ComuneCambiato();
        return esito.aggiornati;
    }

    void Ripristina()
    {
        // Cleared first: if the restoration fails, the destructor does not try it again.
        spostato_ = false;
        db::Table &dati = pratica_.DBISAMTableDATI;
        PostaSeInModifica(dati);
        {
            GestoriDatiStaccatiTorino staccati(dati);
            dati.first();
            dati.edit();
            // Values are matched by field position. Unchanged fields and the AutoInc key are not
            // written.
            for (int i = 0; i < dati.fieldCount() && i < int(valori_.size()); ++i)
                if (dati.fieldDefs()[size_t(i)].type != db::FieldType::AutoInc && dati.field(i).value() != valori_[size_t(i)])
                    dati.field(i).setValue(valori_[size_t(i)]);
            dati.post();
        }
        ricalcolo_.ComuneCambiato();
        // The mark is put back whether the recalculation succeeds or throws, so a project that was
        // unmodified does not end up marked by this round trip.
        try {
            ricalcolo_.Ricalcola();
        } catch (...) {
            pratica_.lPraticaModificata = modificata_;
            throw;
        }
        pratica_.lPraticaModificata = modificata_;
    }

private:
    Pratica &pratica_;
    RicalcoloSICEE &ricalcolo_;
    bool modificata_;
    bool spostato_ = false;
    std::vector<QVariant> valori_;
};

struct TotaliZonaTorino {
    double qhnd = 0, qwnd = 0, epwnren = 0;
};

TotaliZonaTorino LeggiTotaliZonaTorino(Pratica &pratica, const ValoriSICEE &v)
{
    // The zeros are never used: ScriviValoriTorino reads these totals only for a zone's sheet.
    if (!v.foglioZona)
        return {};
    return {TotaleZonaSICEE(pratica, v.zona, 7), TotaleZonaSICEE(pratica, v.zona, 9),
            TotaleZonaSICEE(pratica, v.zona, 24)};
}

// No theoretical index: the index, the total and the class drawn from them are left empty, for
// the file to name as missing, never a 0 or the figures of an earlier fetch.
void SvuotaIndiceTorino(ContestoSICEE &c)
{
    for (const char *nome : {"EPI_TO", "EPI_LORDO_TO", "CLASSEENERGETICA"})
        c.Campo(QLatin1String(nome)).clear();
}

// Steps of the theoretical values, from the results of the calculation just made.
void ScriviValoriTorino(ContestoSICEE &c, const ValoriSICEE &v)
{
    Pratica &p = c.fPraticaForm;
    const auto campo = [&](const char *nome) { return c.Campo(QLatin1String(nome)); };
    const TotaliZonaTorino t = LeggiTotaliZonaTorino(p, v);

    if (const RigaLeggeSICEE pie = LeggiVerificaSICEE(p, QStringLiteral("EPi-Pie")); pie.presente) {
        if (v.foglioZona) {
            campo("QH_TO").setDouble(v.PerUnita(t.qhnd));
            campo("QH_LIM_TO").setDouble(LimiteRequisitoRegionale(p.DBISAMTableDATI, v.classe, true, v.Vz));
        } else {
            campo("QH_TO").setDouble(pie.calcolato);
            campo("QH_LIM_TO").setDouble(pie.limite);
        }
    }
    // The real efficiency is applied to the demand in Torino. With QH_TO 90 and ETAG 0.75, EPI_TO
    // is 120; an EPACS_TO of 18 brings the total to 138, class C for a dwelling. A zero ETAG
    // raises the error flag instead of dividing, and the hot water values are still written.
    const double etag = campo("ETAG").asDouble();
    const bool indice = etag != 0;
    if (indice)
        campo("EPI_TO").setDouble(campo("QH_TO").asDouble() / etag);
    else
        c.lErroreCalcolo = true;
    const double qhwb = LeggiVerificaSICEE(p, QStringLiteral("QHW")).calcolato;
    campo("QHW_TO").setDouble(v.foglioZona ? t.qwnd : qhwb);
    if (v.foglioZona) {
        campo("EPACS_TO").setDouble(v.PerUnita(t.epwnren));
    } else if (const RigaLeggeSICEE epacs = LeggiVerificaSICEE(p, QStringLiteral("EPacs")); epacs.presente) {
        campo("EPACS_TO").setDouble(epacs.calcolato);
    }
    // Cut to zero before the sum below, so that a negative value cannot lower the total.
    if (campo("EPACS_TO").asDouble() < 0)
        campo("EPACS_TO").setDouble(0);
    // A zone gets its share of the local energy by hot water demand: 400 with 1000 out of 4000
    // gives 100.
    if (v.foglioZona)
        campo("QACS_RINNOVABILI_TO").setDouble(qhwb > 0 ? v.fabbEnergiaLocaleAcqua * t.qwnd / qhwb : 0);
    else
        campo("QACS_RINNOVABILI_TO").setDouble(v.fabbEnergiaLocaleAcqua);
    if (!indice) {
        SvuotaIndiceTorino(c);
        return;
    }
    campo("EPI_LORDO_TO").setDouble(campo("EPI_TO").asDouble() + campo("EPACS_TO").asDouble());
    campo("CLASSEENERGETICA").setString(ClasseEnergeticaPiemonte(campo("EPI_LORDO_TO").asDouble(), v.Residenziale()));
}

} // namespace

bool RicalcoloSICEESenzaVideo::Ricalcola()
{
    FinestraSenzaVideo finestra;
    // A failed calculation stops here, before the legal checks are run on it.
    if (!EseguiCalcoloPratica(pratica_, finestra))
        return false;
    FinestraVerificheSenzaVideo verifiche;
    EseguiVerificheLegge(pratica_, verifiche, false, false);
    return true;
}

CreatoreRicalcoloSICEE ImpostaCreatoreRicalcoloSICEE(CreatoreRicalcoloSICEE creatore)
{
    // The previous creator goes back to the caller, who can reinstall it later.
    CreatoreRicalcoloSICEE precedente = std::move(CreatoreRicalcolo());
    CreatoreRicalcolo() = std::move(creatore);
    return precedente;
}

std::unique_ptr<RicalcoloSICEE> CreaRicalcoloSICEE(Pratica &pratica)
{
    // Without a creator, or when it returns null, the version without windows is used, so the
    // result is never null.
    if (CreatoreRicalcolo())
        if (std::unique_ptr<RicalcoloSICEE> r = CreatoreRicalcolo()(pratica))
            return r;
    return std::make_unique<RicalcoloSICEESenzaVideo>(pratica);
}

QString ClasseEnergeticaPiemonte(double epiLordoTorino, bool residenziale)
{
    struct Banda {
        const char *classe;
        double residenziale, altri;
    };
    static constexpr std::array<Banda, 8> kBande{{{"A+", 27, 9},
                                                  {"A", 44, 14},
                                                  {"B", 82, 27},
                                                  {"C", 143, 46},
                                                  {"D", 201, 64},
                                                  {"E", 249, 79},
                                                  {"F", 300, 95},
                                                  {"G", 435, 137}}};
    // The limits are exclusive and must stay in ascending order, since the first match wins: a
    // dwelling at 44 is B, not A, and from 435 upwards it is "NC".
    for (const Banda &b : kBande)
        if (epiLordoTorino < (residenziale ? b.residenziale : b.altri))
            return QLatin1String(b.classe);
    return QStringLiteral("NC");
}

void LocalizzazioneTeoricaTorino(ContestoSICEE &contesto, const ValoriSICEE &valori)
{
    Pratica &pratica = contesto.fPraticaForm;
    db::Table &dati = pratica.DBISAMTableDATI;
    dati.first();
    // The results at hand are already those of Torino, so nothing is moved or recalculated.
    // Upper-casing lets "Torino" match as well.
    if (dati.field(kComuneDatiSICEE).asString().toUpper() == kTorinoSICEE) {
        ScriviValoriTorino(contesto, valori);
        return;
    }
    MostraInfoSicee(QStringLiteral("Fase 2 di 3 ..."), QStringLiteral("Localizzazione teorica dell'edificio a Torino..."));
    const std::unique_ptr<RicalcoloSICEE> ricalcolo = CreaRicalcoloSICEE(pratica);
    // Declared after the recalculation object, and therefore destroyed before it: its destructor
    // may still need to recalculate.
    SpostamentoTorino torino(pratica, *ricalcolo);
    // When the archives lack the climate data, the calculation is not started at all.
    if (torino.Sposta() && ricalcolo->Ricalcola()) {
        ScriviValoriTorino(contesto, valori);
    } else {
        // Without the results in Torino there is no theoretical index: the window says so.
        SvuotaIndiceTorino(contesto);
        contesto.lErroreCalcolo = true;
    }
    MostraInfoSicee(QStringLiteral("Fase 3 di 3 ..."),
                    QStringLiteral("Ripristino della localizzazione reale dell'edificio ..."));
    // Called openly so that an error in the return reaches the caller; the destructor would
    // swallow it.
    torino.Ripristina();
}
