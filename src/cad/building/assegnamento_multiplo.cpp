#include "cad/building/assegnamento_multiplo.h"

#include <cmath>

namespace cad {

namespace {

QString numero(double v) { return QString::number(v, 'f', 2); }
bool invariato(const QString &v) { return v == QLatin1String(kValoreInvariato); }

}  // namespace

double NumeroTollerante(const QString &testo)
{
    int k = 0;
    bool negativo = false;
    while (k < testo.size() && (testo[k].isSpace() || testo[k] == QLatin1Char('+') || testo[k] == QLatin1Char('(')))
        ++k;
    if (k < testo.size() && testo[k] == QLatin1Char('-')) {
        negativo = true;
        ++k;
    }
    QString resto = testo.mid(k).trimmed();
    if (resto.endsWith(QLatin1Char(')')))
        resto.chop(1);
    resto.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = resto.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return 0;
    return negativo ? -v : v;
}

QStringList ValoriPropostiVano(const RigaPlanimetria &vano)
{
    return {numero(vano.ALTEZZA), vano.SOLAIOSUP, QString::number(vano.CONFINESUP), vano.SOLAIOINF,
            QString::number(vano.CONFINEINF)};
}

QStringList ValoriPropostiElementi(const std::vector<RigaPlanimetria> &righe)
{
    QStringList v;
    for (int k = 0; k < kValoriElementi; ++k)
        v << QString();
    std::vector<bool> pieni(kValoriElementi, false);
    const auto proponi = [&](int slot, const QString &valore) {
        if (!pieni[std::size_t(slot)]) {
            v[slot] = valore;
            pieni[std::size_t(slot)] = true;
        }
    };
    for (const RigaPlanimetria &r : righe) {
        if (r.STRUTTURA.isEmpty())
            continue;
        switch (r.TIPO) {
        case tipo_riga::MuroEsterno: proponi(0, r.STRUTTURA); break;
        case tipo_riga::MuroNonRiscaldato: proponi(1, r.STRUTTURA); break;
        case tipo_riga::Tramezza: proponi(2, r.STRUTTURA); break;
        case tipo_riga::Porta: proponi(3, r.STRUTTURA); break;
        case tipo_riga::Finestra:
            // The heights of the first window with a structure, 0 included, go with it.
            if (!pieni[4]) {
                proponi(4, r.STRUTTURA);
                proponi(5, r.STRUTTURAPARA);
                proponi(6, r.STRUTTURACASSO);
                proponi(7, numero(r.ALTEZZAPARA));
                proponi(8, numero(r.ALTEZZACASSO));
                proponi(9, r.STRUTTURAPT);
            }
            break;
        default: break;
        }
    }
    return v;
}

bool ApplicaValoriVani(std::vector<RigaPlanimetria> &vani, const QStringList &valori)
{
    if (valori.size() < kValoriVano)
        return false;
    bool cambiato = false;
    for (RigaPlanimetria &r : vani) {
        if (!r.VanoDellElenco())
            continue;
        const RigaPlanimetria prima = r;
        if (!invariato(valori[0]))
            r.ALTEZZA = NumeroTollerante(valori[0]);
        if (!invariato(valori[1]))
            r.SOLAIOSUP = valori[1];
        if (!invariato(valori[2]))
            r.CONFINESUP = int(NumeroTollerante(valori[2]));
        if (!invariato(valori[3]))
            r.SOLAIOINF = valori[3];
        if (!invariato(valori[4]))
            r.CONFINEINF = int(NumeroTollerante(valori[4]));
        cambiato |= r.ALTEZZA != prima.ALTEZZA || r.SOLAIOSUP != prima.SOLAIOSUP || r.CONFINESUP != prima.CONFINESUP
                    || r.SOLAIOINF != prima.SOLAIOINF || r.CONFINEINF != prima.CONFINEINF;
    }
    return cambiato;
}

bool ApplicaValoriElementi(std::vector<RigaPlanimetria> &righe, const QStringList &valori)
{
    if (valori.size() < kValoriElementi)
        return false;
    bool cambiato = false;
    const auto testo = [&](QString &campo, int slot) {
        if (!invariato(valori[slot]) && campo != valori[slot]) {
            campo = valori[slot];
            cambiato = true;
        }
    };
    const auto altezza = [&](double &campo, int slot) {
        if (!invariato(valori[slot]) && campo != NumeroTollerante(valori[slot])) {
            campo = NumeroTollerante(valori[slot]);
            cambiato = true;
        }
    };
    for (RigaPlanimetria &r : righe)
        switch (r.TIPO) {
        case tipo_riga::MuroEsterno: testo(r.STRUTTURA, 0); break;
        case tipo_riga::MuroNonRiscaldato: testo(r.STRUTTURA, 1); break;
        case tipo_riga::Tramezza: testo(r.STRUTTURA, 2); break;
        case tipo_riga::Porta: testo(r.STRUTTURA, 3); break;
        case tipo_riga::Finestra:
            testo(r.STRUTTURA, 4);
            testo(r.STRUTTURAPARA, 5);
            testo(r.STRUTTURACASSO, 6);
            altezza(r.ALTEZZAPARA, 7);
            altezza(r.ALTEZZACASSO, 8);
            testo(r.STRUTTURAPT, 9);
            break;
        default: break;
        }
    return cambiato;
}

}  // namespace cad
