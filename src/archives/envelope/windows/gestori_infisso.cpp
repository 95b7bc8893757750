/*
 * Refreshes the dialog's layout rules while a window type row is edited, and computes the row
 * again once it is posted. Collega hangs the handlers on the table's fields; these call the
 * dialog's actions where a rule depends on the field and set pendente_, and the table's afterPost
 * then leads through DopoPost to Ricalcola. Detachments are counted in staccati_, so a
 * recalculation or a bulk write may nest inside another. No field handler is attached until the
 * first StaccaAttaccaMetodi(true).
 */
#include "archives/envelope/windows/gestori_infisso.h"

#include "calc/routines/windows/componenti_infisso.h"

#include <QStringList>
#include <exception>

namespace {

// Lists each name of gemelli twice, plain and with EXT, and each name of soli once: {"TIPOVETRO"},
// {"ORIENTAMENTO"} gives TIPOVETRO, TIPOVETROEXT, ORIENTAMENTO.
QStringList ConGemelli(std::initializer_list<const char *> gemelli, std::initializer_list<const char *> soli = {})
{
    QStringList campi;
    for (const char *c : gemelli)
        campi << QLatin1String(c) << QLatin1String(c) + QStringLiteral("EXT");
    for (const char *c : soli)
        campi << QLatin1String(c);
    return campi;
}

// The window of a field: the outer one for an "EXT" twin.
int FinestraDelCampo(const QString &campo)
{
    return campo.endsWith(QLatin1String("EXT"), Qt::CaseInsensitive) ? kFinestraEsterna : kFinestraInterna;
}

// The field name without its window and in capitals, so that one comparison serves both twins:
// "TipoVetroExt" loses its last three characters and becomes TIPOVETRO.
QString Radice(const QString &campo)
{
    return FinestraDelCampo(campo) == kFinestraEsterna ? campo.chopped(3).toUpper() : campo.toUpper();
}

} // namespace

GestoriInfisso::GestoriInfisso(db::Table &infissi, Azioni azioni)
    : infissi_(infissi), azioni_(std::move(azioni)), precedente_(infissi.afterPost)
{
    // The lambda holds this, so it must not stay on the table after the object is gone; the
    // destructor sees to that.
    infissi_.afterPost = [this](db::Table &t) {
        if (precedente_)
            precedente_(t);
        DopoPost();
    };
}

GestoriInfisso::~GestoriInfisso()
{
    // Restored before the try, so that the table gets its handler back even when detaching the
    // fields fails. Two of these objects on one table must be destroyed in reverse order of
    // creation, or the handler of a dead one would come back.
    infissi_.afterPost = precedente_;
    try {
        if (attaccati_)
            Collega(false);
    } catch (...) {  // the table may be closed with its dialog
    }
}

void GestoriInfisso::DopoPost()
{
    // the recalculation's own post comes while the triggers are detached
    if (!pendente_ || staccati_ > 0 || !attaccati_)
        return;
    // Cleared before the call, so that a post made during the recalculation finds nothing pending.
    // A mark met by the early return above is kept and waits for a post after the triggers are
    // attached again.
    pendente_ = false;
    Ricalcola();
}

QStringList GestoriInfisso::CampiGeometria()
{
    return ConGemelli({"NUMEROANTE", "DIMTELAIOSUPERIORE", "DIMTELAIOINFERIORE", "DIMTELAIOLATERALE", "DIMTELAIOCENTRALE",
                       "NUMTRAVERSE", "DIMTRAVERSE", "SOPRALUCEALTEZZA", "SOPRALUCEDIMTELAIOSUP", "SOPRALUCEDIMTELAIOINF",
                       "SOPRALUCEDIMTELAIOLAT"},
                      {"ALTEZZAINFISSO", "LARGHEZZAINFISSO", "SPESSOREINTERCAPEDINE", "EMISSIVITASUPERFICIE",
                       "CONSIDERATAPPARELLE", "PERMEABILITAARIATAPP", "TIPOTAPPARELLE", "ADDUTTANZAINTERNA",
                       "ADDUTTANZAESTERNA", "ORIENTAMENTO", "INFISSOCALCOLATO"});
}

QStringList GestoriInfisso::CampiTelaio()
{
    // the four areas of a metal section are fields of the inner window and of the outer one
    return ConGemelli({"MATERIALETELAIO", "TIPOTELAIO", "TIPOTELAIODIM1", "TIPOTELAIODIM2", "TIPOTELAIODIM3",
                       "TIPOTELAIODIM4", "TELAIOAREA_ADI", "TELAIOAREA_ADE", "TELAIOAREA_AFI", "TELAIOAREA_AFE"});
}

QStringList GestoriInfisso::CampiVetro()
{
    return ConGemelli({"TIPOVETRO", "DIMVETROINTERNO", "DIMVETROMEDIANO", "DIMVETROESTERNO", "TIPOGASINTERCAPVETRO1",
                       "TIPOGASINTERCAPVETRO2", "EMISSIVITAINTERCAPVETRO1", "EMISSIVITAINTERCAPVETRO2",
                       "DIMINTERCAPVETRO1", "DIMINTERCAPVETRO2"});
}

QStringList GestoriInfisso::CampiApportiSolari()
{
    return ConGemelli({"TRASMISSIONESOLAREVETRO"}, {"OSTRUZIONIESTERNE", "AGGETTIVERTICALI", "AGGETTIORIZZONTALI"});
}

QStringList GestoriInfisso::CampiComponenti()
{
    // the methods of Uf and Ug too: what the row and its warnings say follows the one chosen
    return ConGemelli({"SUPERFICIEVETRO", "PERIMETROVETRO", "COEFTRASMITTANZAVETRO", "SUPERFICIETELAIO",
                       "COEFTRASMITTANZATELAIO", "TRASMITTANZADISTANZIAVETRO", "SUPERFICIEOPACO",
                       "COEFTRASMITTANZAOPACO", "PERIMETROOPACO", "TRASMITTANZADISTANZIAOPACO", "CODICEPANNELLOOPACO",
                       "ALTEZZAOPACO", "DIMTELAIOSUPOPACO"},
                      {"INFISSODOPPIO", "TIPOCALCOLOTELAIO", "TIPOCALCOLOVETRO"});
}

void GestoriInfisso::StaccaAttaccaMetodi(bool attacca)
{
    if (!attacca) {
        // Only the outermost false detaches. Two nested pairs take the counter through 1, 2, 1, 0:
        // the handlers go at the first step and come back at the last, while the controls are
        // disabled and enabled once per pair.
        if (staccati_++ == 0 && attaccati_)
            Collega(false);
        infissi_.disableControls();
        return;
    }
    // The dialog's first true has no false before it, so it must not enable controls that nobody
    // disabled; it goes straight on to attaching.
    if (staccati_ > 0) {
        --staccati_;
        infissi_.enableControls();
    }
    if (staccati_ == 0 && !attaccati_)
        Collega(true);
}

void GestoriInfisso::Collega(bool attacca)
{
    // With the table closed attaccati_ keeps its value, so a true that came too early can be
    // repeated once the table is open.
    if (!infissi_.active())
        return;
    attaccati_ = attacca;
    const auto per = [&](const QStringList &campi, const std::function<void(const QString &)> &f) {
        for (const QString &c : campi) {
            if (infissi_.fieldIndex(c) < 0)
                continue;  // a twin the table does not have
            // The handler outlives this call, so it takes its own copies of the function and of
            // the field name.
            if (attacca)
                infissi_.setOnChange(c, [f, c](db::Field) { f(c); });
            else
                infissi_.clearOnChange(c);
        }
    };
    per(CampiGeometria(), [this](const QString &) { CambioGeometria(); });
    per(CampiTelaio(), [this](const QString &c) { CambioTelaio(c); });
    per(CampiVetro(), [this](const QString &c) { CambioVetro(c); });
    // No layout rule depends on the solar and component fields; they only ask for a new
    // calculation.
    per(CampiApportiSolari(), [this](const QString &) { pendente_ = true; });
    per(CampiComponenti(), [this](const QString &) { pendente_ = true; });
}

void GestoriInfisso::Ricalcola()
{
    // Whatever was pending is covered by the calculation that starts now, so the next post does
    // not repeat it.
    pendente_ = false;
    StaccaAttaccaMetodi(false);
    // Declared after the detaching, so that its destructor undoes exactly that one on a normal
    // return and on an exception alike. Inside an outer detachment the counter only returns to the
    // outer level and the triggers stay off.
    struct Riattacca {
        GestoriInfisso *g;
        ~Riattacca()
        {
            try {
                g->StaccaAttaccaMetodi(true);
            } catch (...) {  // the error of the recalculation matters more
            }
        }
    } riattacca{this};
    if (azioni_.ricalcola)
        azioni_.ricalcola();
}

void GestoriInfisso::CambioGeometria()
{
    // a type declared from the appendix has no central piece to enable
    const bool dichiaratoDaAppendice = !infissi_.field(QStringLiteral("INFISSOCALCOLATO")).asBool()
                                       && infissi_.field(QStringLiteral("TIPONONCALCOLATO")).asString() == QLatin1String("1");
    // Any geometry field leads here without its name, so the rule is refreshed for both windows.
    // With INFISSOCALCOLATO true the rule runs even if TIPONONCALCOLATO still holds "1".
    if (!dichiaratoDaAppendice && azioni_.telaioCentrale) {
        azioni_.telaioCentrale(kFinestraInterna);
        azioni_.telaioCentrale(kFinestraEsterna);
    }
    pendente_ = true;
}

void GestoriInfisso::CambioTelaio(const QString &campo)
{
    if (infissi_.field(QStringLiteral("TIPO")).asInteger() <= 0)
        return;  // a category has no frame
    const QString radice = Radice(campo);
    // Only the material and the section change what is shown: TIPOTELAIOEXT calls
    // telaio(kFinestraEsterna, false), while TIPOTELAIODIM1 just marks the row.
    if (azioni_.telaio && (radice == QLatin1String("MATERIALETELAIO") || radice == QLatin1String("TIPOTELAIO")))
        azioni_.telaio(FinestraDelCampo(campo), radice == QLatin1String("MATERIALETELAIO"));
    pendente_ = true;
}

void GestoriInfisso::CambioVetro(const QString &campo)
{
    // Thicknesses, gases and emissivities leave the pane groups as they are; only TIPOVETRO and
    // its twin switch them.
    if (azioni_.vetro && Radice(campo) == QLatin1String("TIPOVETRO"))
        azioni_.vetro(FinestraDelCampo(campo));
    pendente_ = true;
}
