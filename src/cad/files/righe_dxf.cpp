#include "cad/files/righe_dxf.h"

#include "cad/base/file_supporto.h"
#include "cad/base/messaggi.h"
#include "cad/base/numeri.h"
#include "cad/base/testi.h"
#include "cad/base/windows1252.h"

#include <QFile>

namespace cad {

RigheDXF::RigheDXF(const QString &percorso)
{
    QFile file(percorso);
    if (!file.exists())
        throw ErroreFileSupporto(AssegnaTesto(QStringLiteral("Il file \"%1\" non esiste")).arg(percorso));
    if (!file.open(QIODevice::ReadOnly))
        throw ErroreFileSupporto(AssegnaTesto(QStringLiteral("Impossibile leggere il file \"%1\"")).arg(percorso));
    const QByteArray dati = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw ErroreFileSupporto(AssegnaTesto(QStringLiteral("Errore di lettura del file \"%1\"")).arg(percorso));
    testo_ = daWindows1252(dati);
}

RigheDXF RigheDXF::DaTesto(const QString &testo)
{
    RigheDXF righe;
    righe.testo_ = testo;
    return righe;
}

QStringView RigheDXF::leggi()
{
    const qsizetype inizio = prossima_;
    const qsizetype n = testo_.size();
    const QChar *dati = testo_.constData();
    qsizetype i = inizio;
    while (i < n && dati[i] != QLatin1Char('\n') && dati[i] != QLatin1Char('\r'))
        ++i;
    const QStringView riga(dati + inizio, i - inizio);
    if (i < n && dati[i] == QLatin1Char('\r'))
        ++i;
    if (i < n && dati[i] == QLatin1Char('\n'))
        ++i;
    prossima_ = i;
    return riga;
}

QStringView Taglia(QStringView riga)
{
    qsizetype inizio = 0, fine = riga.size();
    while (inizio < fine && riga[inizio].unicode() <= 32)
        ++inizio;
    while (fine > inizio && riga[fine - 1].unicode() <= 32)
        --fine;
    return riga.sliced(inizio, fine - inizio);
}

QString Chiave(QStringView riga) { return Maiuscolo(Taglia(riga).toString()); }

int CodiceDXF(QStringView riga)
{
    const QStringView t = Taglia(riga);
    if (t.isEmpty() || t.size() > 9)
        return -1;
    int codice = 0;
    for (const QChar c : t) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        codice = codice * 10 + (c.unicode() - '0');
    }
    return codice;
}

void LeggiCoppiaDXF(RigheDXF &righe, QString &codice, QString &valore)
{
    codice = Taglia(righe.leggi()).toString();
    valore = righe.leggi().toString();
}

void SaltaEntitaDXF(RigheDXF &righe)
{
    while (!righe.fine()) {
        if (CodiceDXF(righe.leggi()) == 0)
            return;
        righe.leggi();
    }
}

void CercaCoppiaDXF(RigheDXF &righe, const QStringList &codici, bool provaCorrente, QString &valore, QString &codice,
                    const QStringList &valori)
{
    const auto trovata = [&] {
        const QString c = Taglia(codice).toString();
        if (!c.isEmpty() && codici.contains(c))
            return true;
        const QString v = Chiave(valore);
        return !v.isEmpty() && valori.contains(v);
    };
    if (provaCorrente && trovata())
        return;
    while (!righe.fine()) {
        LeggiCoppiaDXF(righe, codice, valore);
        if (trovata())
            return;
    }
}

std::int64_t ConvertiGestoreDXF(QStringView testo)
{
    const auto valore = ConvertiIntero(QStringLiteral("$") + Taglia(testo).toString());
    return valore ? std::int64_t(*valore) : 0;
}

double RealeDXF(QStringView testo) { return NumeroCampo(testo.toString()); }

int InteroDXF(QStringView testo)
{
    const auto valore = ConvertiIntero(testo);
    if (!valore)
        throw ErroreFileSupporto(
            AssegnaTesto(QStringLiteral("'%1' non è un numero intero valido")).arg(Taglia(testo).toString()));
    return *valore;
}

}  // namespace cad
