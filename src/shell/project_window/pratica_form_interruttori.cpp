// The project-data switches of the electricity factors, hooked to their DATI fields.

#include "shell/project_window/pratica_form.h"

#include "platform/db/restore_on_exit.h"
#include "shell/project_window/pages/interruttori_dati.h"

namespace {

const char *const kFattori[] = {"FATTORECONVERSIONEELETTRICA", "ELE_FP_NREN", "ELE_FP_REN"};

} // namespace

void TPraticaForm::AgganciaInterruttoriDati(bool aggancia)
{
    db::Table &dati = pratica.DBISAMTableDATI;
    const auto hook = [&dati, aggancia](const QString &campo, db::Table::FieldEvent gestore) {
        if (dati.active() && dati.fieldIndex(campo) < 0)
            return;
        if (aggancia)
            dati.setOnChange(campo, std::move(gestore));
        else
            dati.clearOnChange(campo);
    };
    // Each handler leaves the switches unhooked while it writes, so that its own writes do
    // not start it again.
    hook(QStringLiteral("METODOCONVERSIONEELETTRICA"), [this](db::Field) { CambiaMetodoConversioneElettrica(); });
    hook(QStringLiteral("TIPOINTERVENTO"), [this](db::Field) { CambiaTipoIntervento(); });
    for (const char *c : kFattori) {
        const QString campo = QLatin1String(c);
        hook(campo, [this, campo](db::Field) { ConInterruttoriStaccati([this, &campo] { CambiaFattoriElettrici(pratica, campo); }); });
    }
}

void TPraticaForm::ConInterruttoriStaccati(const std::function<void()> &lavoro)
{
    AgganciaInterruttoriDati(false);
    struct Riaggancia {
        TPraticaForm *f;
        ~Riaggancia() { db::restoreOnExit([&] { f->AgganciaInterruttoriDati(true); }); }
    } riaggancia{this};
    lavoro();
}

void TPraticaForm::CambiaMetodoConversioneElettrica()
{
    ConInterruttoriStaccati([this] { ::CambiaMetodoConversioneElettrica(pratica); });
    MostraParametri();  // the factor typed in counts for method 0 only
}
