/*
 * Turns a set of DXF format codes into one text line and back, and keeps such lines as numbered
 * entries of an INI section. Both directions walk the same ordered list of pointers into the
 * struct, so that list alone fixes a field's place in the line. Registering a preset compares its
 * name with the stored ones, then overwrites the match or appends.
 */
#include "cad/files/formato_dxf.h"

#include "cad/base/ini_file.h"
#include "cad/base/numeri.h"
#include "cad/base/testi.h"

#include <array>

namespace cad {

namespace {

const QString kSezione = QStringLiteral("COMPATIBILITA");
const QChar kSeparatore(0x00A7);  // "§"

// The codes in the order of a preset line.
std::array<int *, 14> codici(FormatoDXF &f)
{
    // Saved lines hold no field names, so reordering or inserting here would change the meaning of
    // presets already stored.
    return {&f.Layer,         &f.Fonti,           &f.Tipolinea, &f.Punti,    &f.Tratteggi, &f.Area,    &f.Colori,
            &f.PolilineaTipo, &f.PolilineaChiusa, &f.AcadVer,   &f.Faccia3D, &f.Blocchi,   &f.Gestori, &f.Attributi};
}

QString chiave(int indice) { return QStringLiteral("C%1").arg(indice); }
QString nomePredefinito(int indice) { return QStringLiteral("COMP%1").arg(indice); }

}  // namespace

FormatoDXF FormatoNativo()
{
    FormatoDXF f;
    f.Fonti = 1;
    f.Blocchi = 1;
    f.Gestori = 1;
    f.Attributi = 1;
    return f;
}

namespace {
const char *const kVersioni[] = {"AC1006", "AC1009", "AC1012", "AC1014", "AC1015",
                                 "AC1018", "AC1021", "AC1024", "AC1027", "AC1032"};
}

const char *NomeVersioneDXF(int codice)
{
    return codice >= 1 && codice <= kUltimaVersioneDXF ? kVersioni[codice - 1] : nullptr;
}

int CodiceVersioneDXF(const QString &acadver)
{
    const QString v = acadver.trimmed().toUpper();
    if (!v.startsWith(QLatin1String("AC")))
        return 0;
    // The names have equal length, so text order is version order; searching downwards finds the
    // newest one not above the value: AC1020 stops at AC1018 and gives 6.
    for (int i = kUltimaVersioneDXF; i >= 1; --i)
        if (v >= QLatin1String(kVersioni[i - 1]))
            return i;
    return 1;
}

PresetCompatibilita PresetDaRiga(const QString &riga)
{
    const QStringList campi = riga.split(kSeparatore);
    PresetCompatibilita p;
    p.Nome = campi.value(0);
    const auto c = codici(p.Formato);
    // Field 0 is the name, so code i sits in field i + 1; a short line leaves the remaining
    // defaults.
    for (int i = 0; i < int(c.size()) && i + 1 < campi.size(); ++i)
        if (const auto valore = ConvertiIntero(campi[i + 1]))
            *c[i] = *valore;
    return p;
}

QString RigaPreset(const PresetCompatibilita &preset)
{
    FormatoDXF f = preset.Formato;
    QStringList campi{preset.Nome};
    for (const int *codice : codici(f))
        campi << QString::number(*codice);
    return campi.join(kSeparatore);
}

QStringList NomiPresetCompatibilita(const IniFile &ini)
{
    QStringList nomi;
    // Num is the highest index, not a count: 2 means C0 to C2, and -1 yields an empty list.
    const int ultimo = ini.readInteger(kSezione, QStringLiteral("Num"), -1);
    for (int i = 0; i <= ultimo; ++i)
        nomi << LeggiPresetCompatibilita(ini, i).Nome;
    return nomi;
}

PresetCompatibilita LeggiPresetCompatibilita(const IniFile &ini, int indice)
{
    return PresetDaRiga(ini.readString(kSezione, chiave(indice), nomePredefinito(indice)));
}

int UltimoPresetUsato(const IniFile &ini) { return ini.readInteger(kSezione, QStringLiteral("UltimaConf"), 0); }

int RegistraPresetCompatibilita(IniFile &ini, const PresetCompatibilita &preset)
{
    PresetCompatibilita p = preset;
    p.Nome = TogliSpazi(p.Nome);
    const QStringList nomi = NomiPresetCompatibilita(ini);
    int indice = -1;
    // A missing entry takes part under its default name, so saving COMP3 can fill an absent C3.
    for (int i = 0; i < nomi.size() && indice < 0; ++i)
        if (nomi[i].compare(p.Nome, Qt::CaseInsensitive) == 0)
            indice = i;
    if (indice < 0) {
        indice = ini.readInteger(kSezione, QStringLiteral("Num"), -1) + 1;
        ini.writeInteger(kSezione, QStringLiteral("Num"), indice);
    }
    ini.writeString(kSezione, chiave(indice), RigaPreset(p));
    ini.writeInteger(kSezione, QStringLiteral("UltimaConf"), indice);
    return indice;
}

}  // namespace cad
