#include "cad/building/ispettore_vano.h"

#include "cad/base/numeri.h"
#include "cad/building/scelta_struttura.h"

#include <cmath>

namespace cad {

namespace {

const char *const kChiaviIspettore[kRigheIspettore] = {"Entità", "TIPO", "ID", "Descrizione", "Struttura inf.",
                                                        "Struttura sup.", "Confine inf.", "Confine sup.", "Altezza",
                                                        "Perimetro", "Area", "Volume"};

int parteIntera(const QString &testo)
{
    const double v = StringaAReale(testo);
    return std::isfinite(v) && std::fabs(v) < 2e9 ? int(std::trunc(v)) : 0;
}

}  // namespace

std::vector<RigaIspettore> RigheIspettoreVano(const Mur_Entita &vano)
{
    const QString valori[kRigheIspettore] = {QStringLiteral("VANO"),
                                             QString::number(vano.Tipo),
                                             QString::number(vano.ID),
                                             vano.Descrizione,
                                             vano.CodiceStrutt,
                                             vano.CodiceStruttSup,
                                             QString::number(vano.Confine),
                                             QString::number(vano.ConfineSup),
                                             TestoTreDecimali(vano.Altezza),
                                             TestoTreDecimali(vano.Lunghezza),
                                             TestoTreDecimali(vano.Area),
                                             TestoTreDecimali(vano.Volume)};
    std::vector<RigaIspettore> righe;
    for (int i = 0; i < kRigheIspettore; ++i)
        righe.push_back({QString::fromUtf8(kChiaviIspettore[i]), valori[i]});
    return righe;
}

bool RigaModificabile(int riga) { return riga == riga_ispettore::Descrizione || riga == riga_ispettore::Altezza; }

QStringList VociConfineIspettore(const QString &cartellaProgetto, QString *errore)
{
    QStringList voci;
    for (const ZonaConfinante &z : ZoneConfinanti(cartellaProgetto, errore))
        voci << QString::number(z.IDUNICO) + QStringLiteral(" | ") + z.Descrizione;
    voci << QStringLiteral("-2 | Interno") << QStringLiteral("-3 | Terreno");
    return voci;
}

int ConfineDaTesto(const QString &testo)
{
    const int fine = testo.indexOf(QLatin1String(" |"));
    return parteIntera(fine < 0 ? testo : testo.left(fine));
}

QString TestoModificatoIspettore(int riga, const QString &testo)
{
    if (riga == riga_ispettore::Descrizione)
        return testo;
    QString t = testo;
    return t.replace(QLatin1Char(','), QLatin1Char('.'));
}

bool AnnullaValoreVisibile(int riga, const QString &valore)
{
    if (riga == riga_ispettore::StrutturaInf || riga == riga_ispettore::StrutturaSup)
        return !valore.isEmpty();
    return riga == riga_ispettore::ConfineInf || riga == riga_ispettore::ConfineSup;
}

int VanoSelezionatoIspettore(const ContestoDisegno &ctx)
{
    const int vano = CercaNomeLayer(QLatin1String(LayerElementi[tipo_elemento::Vano]), ctx.ListaLayer);
    const ListaRecord &l = ctx.ListaEntita;
    for (int i = int(l.size()) - 1; vano >= 0 && i >= 0; --i) {
        const InfoEntita &r = *l[std::size_t(i)];
        Mur_Entita m;
        if (r.testata() && r.Entita == QChar(entita::Polilinea) && r.Layer == vano && r.Selezionato == 1
            && LeggiAttributiElemento(l, i, m) == tipo_elemento::Vano)
            return i;
    }
    return -1;
}

bool ScriviRigheIspettore(ContestoDisegno &ctx, std::vector<RigaIspettore> &righe)
{
    const int indice = VanoSelezionatoIspettore(ctx);
    if (indice < 0 || righe.size() < std::size_t(kRigheIspettore))
        return false;
    const auto valore = [&righe](int riga) { return righe[std::size_t(riga)].Valore; };
    const double altezza = StringaAReale(valore(riga_ispettore::Altezza));
    const double area = StringaAReale(valore(riga_ispettore::Area));
    // A changed height changes the volume: the one shown would otherwise be the old one.
    const double volume = altezza * area;
    righe[riga_ispettore::Volume].Valore = TestoTreDecimali(volume);
    ScriviAttributiVano(ctx.ListaEntita, indice, parteIntera(valore(riga_ispettore::ID)),
                        ConfineDaTesto(valore(riga_ispettore::ConfineInf)),
                        ConfineDaTesto(valore(riga_ispettore::ConfineSup)), valore(riga_ispettore::Descrizione),
                        valore(riga_ispettore::StrutturaInf), valore(riga_ispettore::StrutturaSup), altezza,
                        StringaAReale(valore(riga_ispettore::Perimetro)), area, volume);
    ctx.DisegnoModificato = true;
    return true;
}

}  // namespace cad
