/*
 * Reads comma-separated extracts line by line: the constructor keeps the header's fields, riga()
 * splits the next line into as many values, and testo() and numero() find a value by its column's
 * position in the header. riga() must have returned true before either is called. Failures are
 * thrown as db::Error.
 */
#include "project/archives/estratti_csv.h"

#include "platform/db/error.h"

QStringList CampiCSV(const QString &riga)
{
    QStringList campi;
    QString campo;
    bool virgolette = false;
    for (qsizetype i = 0; i < riga.size(); ++i) {
        const QChar c = riga[i];
        if (virgolette) {
            // Tested before the lone quote, or the first of a pair would close the field: "a
            // ""b"", c",d gives a "b", c and d.
            if (c == u'"' && i + 1 < riga.size() && riga[i + 1] == u'"') {
                campo += u'"';
                ++i;
            } else if (c == u'"') {
                virgolette = false;
            } else {
                campo += c;
            }
        } else if (c == u'"') {
            virgolette = true;
        } else if (c == u',') {
            campi << campo;
            campo.clear();
        } else {
            campo += c;
        }
    }
    // No comma follows the last field: "a," gives two fields, an empty line one empty field.
    campi << campo;
    return campi;
}

Estratto::Estratto(const QString &cartella, const QString &nome) : file_(cartella + u'/' + nome)
{
    if (!file_.open(QIODevice::ReadOnly | QIODevice::Text))
        throw db::Error(QStringLiteral("Impossibile leggere il file %1").arg(file_.fileName()), db::Error::Kind::Open);
    in_.setDevice(&file_);
    QString riga;
    if (leggiRiga(riga))
        intestazione_ = CampiCSV(riga);
}

bool Estratto::leggiRiga(QString &riga)
{
    while (!in_.atEnd()) {
        riga = in_.readLine();
        // Comment lines count too, so errore() gives the line's position in the file.
        ++numero_;
        if (!riga.startsWith(u'#'))
            return true;
    }
    return false;
}

bool Estratto::riga()
{
    QString riga;
    if (!leggiRiga(riga))
        return false;
    valori_ = CampiCSV(riga);
    // Equal sizes let testo() use a header index on valori_ unchecked.
    if (valori_.size() != intestazione_.size())
        errore(QStringLiteral("numero di campi errato"));
    return true;
}

QString Estratto::testo(const QString &campo) const
{
    const qsizetype i = intestazione_.indexOf(campo);
    if (i < 0)
        errore(QStringLiteral("manca la colonna %1").arg(campo));
    return valori_[i];
}

double Estratto::numero(const QString &campo) const
{
    bool ok = false;
    const double v = testo(campo).toDouble(&ok);
    if (!ok)
        errore(QStringLiteral("%1 non è un numero").arg(campo));
    return v;
}

void Estratto::errore(const QString &cosa) const
{
    throw db::Error(QStringLiteral("File %1, riga %2: %3").arg(file_.fileName()).arg(numero_).arg(cosa),
                    db::Error::Kind::Value);
}
