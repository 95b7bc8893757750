#include "cad/base/ini_file.h"

#include "cad/base/numeri.h"
#include "cad/base/testi.h"
#include "cad/base/windows1252.h"
#include "platform/os/output_file.h"

#include <QFile>
#include <algorithm>

namespace cad {

namespace {

bool stessaChiave(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

bool racchiusaTraVirgolette(const QString &v)
{
    return v.size() >= 2 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\''))
           && v.back() == v.front();
}

// The value as the Windows profile routines give it back: trimmed, enclosing quotes removed.
QString valoreLetto(const QString &grezzo)
{
    const QString v = TogliSpazi(grezzo);
    return racchiusaTraVirgolette(v) ? v.mid(1, v.size() - 2) : v;
}

// The text to write so that reading it gives the value back unchanged.
QString valoreScritto(const QString &valore)
{
    if (valoreLetto(valore) == valore)
        return valore;
    return QLatin1Char('"') + valore + QLatin1Char('"');
}

bool haInterruzioni(const QString &s) { return s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r')); }

bool rappresentabile(const QString &s)
{
    bool completo = false;
    aWindows1252(s, &completo);
    return completo;
}

}  // namespace

IniFile::IniFile(const QString &percorso) { load(percorso); }

bool IniFile::load(const QString &percorso)
{
    path_ = percorso;
    preambolo_.clear();
    sezioni_.clear();
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString testo = daWindows1252(file.readAll());
    QStringList righe = QString(testo).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                            .replace(QLatin1Char('\r'), QLatin1Char('\n'))
                            .split(QLatin1Char('\n'));
    if (!righe.isEmpty() && righe.back().isEmpty())
        righe.removeLast();
    for (const QString &riga : righe) {
        const QString pulita = TogliSpazi(riga);
        if (pulita.startsWith(QLatin1Char('['))) {
            const qsizetype chiusa = pulita.indexOf(QLatin1Char(']'));
            sezioni_.push_back({TogliSpazi(pulita.mid(1, chiusa < 0 ? -1 : chiusa - 1)), {}});
            continue;
        }
        Riga r{riga, {}, {}};
        const qsizetype uguale = pulita.indexOf(QLatin1Char('='));
        if (!pulita.startsWith(QLatin1Char(';')) && uguale > 0) {
            r.chiave = TogliSpazi(pulita.left(uguale));
            r.valore = valoreLetto(pulita.mid(uguale + 1));
        }
        (sezioni_.empty() ? preambolo_ : sezioni_.back().righe).push_back(r);
    }
    return true;
}

bool IniFile::save(QString *errore) const { return saveAs(path_, errore); }

bool IniFile::saveAs(const QString &percorso, QString *errore) const
{
    if (percorso.isEmpty())
        return false;
    QString testo;
    const auto aggiungi = [&testo](const QString &riga) { testo += riga + QStringLiteral("\r\n"); };
    for (const Riga &r : preambolo_)
        aggiungi(r.testo);
    for (const Sezione &s : sezioni_) {
        aggiungi(QLatin1Char('[') + s.nome + QLatin1Char(']'));
        for (const Riga &r : s.righe)
            aggiungi(r.testo);
    }
    const QString fallito = os::writeWholeFileError(percorso, aWindows1252(testo));
    if (errore)
        *errore = fallito;
    return fallito.isEmpty();
}

const IniFile::Sezione *IniFile::trovaSezione(const QString &sezione) const
{
    const QString nome = TogliSpazi(sezione);
    for (const Sezione &s : sezioni_)
        if (stessaChiave(s.nome, nome))
            return &s;
    return nullptr;
}

IniFile::Sezione *IniFile::trovaSezione(const QString &sezione)
{
    return const_cast<Sezione *>(std::as_const(*this).trovaSezione(sezione));
}

const IniFile::Riga *IniFile::trovaChiave(const Sezione &s, const QString &chiave)
{
    const QString nome = TogliSpazi(chiave);
    for (const Riga &r : s.righe)
        if (!r.chiave.isEmpty() && stessaChiave(r.chiave, nome))
            return &r;
    return nullptr;
}

bool IniFile::sectionExists(const QString &sezione) const { return trovaSezione(sezione) != nullptr; }

bool IniFile::keyExists(const QString &sezione, const QString &chiave) const { return value(sezione, chiave).has_value(); }

QStringList IniFile::sections() const
{
    QStringList nomi;
    for (const Sezione &s : sezioni_)
        if (!std::any_of(nomi.begin(), nomi.end(), [&](const QString &n) { return stessaChiave(n, s.nome); }))
            nomi << s.nome;
    return nomi;
}

QStringList IniFile::keys(const QString &sezione) const
{
    QStringList chiavi;
    if (const Sezione *s = trovaSezione(sezione))
        for (const Riga &r : s->righe)
            if (!r.chiave.isEmpty() && trovaChiave(*s, r.chiave) == &r)
                chiavi << r.chiave;
    return chiavi;
}

QStringList IniFile::sortedKeys(const QString &sezione) const
{
    QStringList chiavi = keys(sezione);
    std::stable_sort(chiavi.begin(), chiavi.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return chiavi;
}

std::optional<QString> IniFile::value(const QString &sezione, const QString &chiave) const
{
    const Sezione *s = trovaSezione(sezione);
    if (!s)
        return std::nullopt;
    const Riga *r = trovaChiave(*s, chiave);
    if (!r)
        return std::nullopt;
    return r->valore;
}

QString IniFile::readString(const QString &sezione, const QString &chiave, const QString &predefinito) const
{
    return value(sezione, chiave).value_or(predefinito);
}

int IniFile::readInteger(const QString &sezione, const QString &chiave, int predefinito) const
{
    const auto v = value(sezione, chiave);
    if (!v)
        return predefinito;
    return ConvertiIntero(*v).value_or(predefinito);
}

bool IniFile::readBool(const QString &sezione, const QString &chiave, bool predefinito) const
{
    const auto v = value(sezione, chiave);
    if (!v)
        return predefinito;
    const auto n = ConvertiIntero(*v);
    return n ? *n != 0 : predefinito;
}

double IniFile::readFloat(const QString &sezione, const QString &chiave, double predefinito) const
{
    const auto v = value(sezione, chiave);
    if (!v)
        return predefinito;
    return ConvertiReale(*v).value_or(predefinito);
}

bool IniFile::writeString(const QString &sezione, const QString &chiave, const QString &valore)
{
    const QString nomeSezione = TogliSpazi(sezione);
    const QString nomeChiave = TogliSpazi(chiave);
    if (nomeSezione.isEmpty() || nomeChiave.isEmpty() || haInterruzioni(nomeSezione) || haInterruzioni(nomeChiave)
        || haInterruzioni(valore) || nomeSezione.contains(QLatin1Char(']')) || nomeChiave.contains(QLatin1Char('='))
        || nomeChiave.startsWith(QLatin1Char('[')) || nomeChiave.startsWith(QLatin1Char(';'))
        || !rappresentabile(nomeSezione + nomeChiave + valore))
        return false;
    Sezione *s = trovaSezione(nomeSezione);
    if (!s) {
        sezioni_.push_back({nomeSezione, {}});
        s = &sezioni_.back();
    }
    if (const Riga *esistente = trovaChiave(*s, nomeChiave)) {
        Riga &r = const_cast<Riga &>(*esistente);
        r.testo = r.chiave + QLatin1Char('=') + valoreScritto(valore);
        r.valore = valore;
        return true;
    }
    // A new key follows the last key of the section, ahead of trailing blank lines.
    auto dopo = s->righe.end();
    while (dopo != s->righe.begin() && TogliSpazi(std::prev(dopo)->testo).isEmpty())
        --dopo;
    s->righe.insert(dopo, Riga{nomeChiave + QLatin1Char('=') + valoreScritto(valore), nomeChiave, valore});
    return true;
}

bool IniFile::writeInteger(const QString &sezione, const QString &chiave, int valore)
{
    return writeString(sezione, chiave, QString::number(valore));
}

bool IniFile::writeBool(const QString &sezione, const QString &chiave, bool valore)
{
    return writeString(sezione, chiave, valore ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::writeFloat(const QString &sezione, const QString &chiave, double valore)
{
    return writeString(sezione, chiave, QString::number(valore, 'g', 15));
}

bool IniFile::deleteKey(const QString &sezione, const QString &chiave)
{
    Sezione *s = trovaSezione(sezione);
    if (!s)
        return false;
    const QString nome = TogliSpazi(chiave);
    const auto prima = s->righe.size();
    s->righe.erase(std::remove_if(s->righe.begin(), s->righe.end(),
                                  [&](const Riga &r) { return !r.chiave.isEmpty() && stessaChiave(r.chiave, nome); }),
                   s->righe.end());
    return s->righe.size() != prima;
}

bool IniFile::eraseSection(const QString &sezione)
{
    const QString nome = TogliSpazi(sezione);
    const auto prima = sezioni_.size();
    sezioni_.erase(std::remove_if(sezioni_.begin(), sezioni_.end(),
                                  [&](const Sezione &s) { return stessaChiave(s.nome, nome); }),
                   sezioni_.end());
    return sezioni_.size() != prima;
}

}  // namespace cad
