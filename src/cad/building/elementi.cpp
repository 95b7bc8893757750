/*
 * Stores building elements as KEY=VALUE lines on polyline records and turns those lines into
 * Mur_Entita values and back. Reading looks each key up in one table and accepts it on any kind,
 * while writing follows a fixed list of keys per kind, so fields outside that list are not kept.
 * The writers for the single kinds fill a fresh Mur_Entita and pass it to ScriviAttributiElemento.
 * ProssimoIDElemento is a global counter that AggiornaProssimoIDElemento sets again from the IDs
 * in a drawing. The searches find elements by layer name and by the ID in their lines.
 */
#include "cad/building/elementi.h"

#include "cad/base/liste_disegno.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace cad {

// The position is the element kind, so the order must stay that of the tipo_elemento constants.
// The names are looked up in the drawing's layer list, and changing one would leave elements of
// existing drawings unfound.
const std::array<const char *, kTipiElemento> LayerElementi = {
    "MURO_ESTERNO", "MURO_NONRISCAL", "MURO_TRAMEZZA", "MURO_DIVISORIO", "PORTA", "FINESTRA", "VANO"};
// The bytes run blue, green, red: 0x00A5FF is blue 00, green A5, red FF, an orange, and 0x0000FF
// is red.
const std::array<int, kTipiElemento> ColoriElementi = {0x008000, 0x0000FF, 0xFF00FF, 0x00A5FF, 0x00FFFF, 0xFFFF00, 0x0000FF};
// A reference, not a copy, so these descriptions are the very names the polyline command uses.
const std::array<const char *, kTipiElemento> &DescrizioniElementi = NomiElementiTracciati;

int ProssimoIDElemento = 1;

namespace {

// The keys and the fields they fill; every key is read on every kind.
enum class Chiave {
    Tipo, ID, Orient, CodStr1, CodStr2, CodPar1, CodCas1, CodPt1, IdVano1, IdVano2, IdParete, Altezza, AltezzaPar,
    AltezzaCas, Lunghez, Area, Volume, Confin1, Confin2, Interna, Descr
};

struct VoceChiave {
    const char *nome;
    Chiave chiave;
};

// Used in both directions: the reader goes from name to key, the writer from key to name. Names
// must be upper case, because the reader upper-cases the key before comparing.
constexpr VoceChiave kChiaviElemento[] = {
    {"TIPO", Chiave::Tipo},         {"ID", Chiave::ID},           {"ORIENT", Chiave::Orient},
    {"CODSTR1", Chiave::CodStr1},   {"CODSTR2", Chiave::CodStr2}, {"CODPAR1", Chiave::CodPar1},
    {"CODCAS1", Chiave::CodCas1},   {"CODPT1", Chiave::CodPt1},   {"IDVANO1", Chiave::IdVano1},
    {"IDVANO2", Chiave::IdVano2},   {"IDPARETE", Chiave::IdParete}, {"ALTEZZA", Chiave::Altezza},
    {"ALTEZZAPAR", Chiave::AltezzaPar}, {"ALTEZZACAS", Chiave::AltezzaCas}, {"LUNGHEZ", Chiave::Lunghez},
    {"AREA", Chiave::Area},         {"VOLUME", Chiave::Volume},   {"CONFIN1", Chiave::Confin1},
    {"CONFIN2", Chiave::Confin2},   {"INTERNA", Chiave::Interna}, {"DESCR", Chiave::Descr},
};

// The lines after "TIPO=" by kind, in their order.
const std::array<std::vector<Chiave>, kTipiElemento> kRigheElemento = {{
    {Chiave::ID, Chiave::Orient, Chiave::CodStr1, Chiave::IdVano1, Chiave::Altezza, Chiave::Lunghez, Chiave::Area},
    {Chiave::ID, Chiave::Confin1, Chiave::CodStr1, Chiave::IdVano1, Chiave::Altezza, Chiave::Lunghez, Chiave::Area},
    {Chiave::ID, Chiave::Confin1, Chiave::CodStr1, Chiave::IdVano1, Chiave::IdVano2, Chiave::Altezza, Chiave::Lunghez,
     Chiave::Area},
    {Chiave::ID, Chiave::Confin1, Chiave::CodStr1, Chiave::IdVano1, Chiave::IdVano2, Chiave::Altezza, Chiave::Lunghez,
     Chiave::Area},
    {Chiave::ID, Chiave::Interna, Chiave::Confin1, Chiave::Orient, Chiave::CodStr1, Chiave::IdVano1, Chiave::IdVano2,
     Chiave::IdParete, Chiave::Altezza, Chiave::Lunghez, Chiave::Area},
    {Chiave::ID, Chiave::Orient, Chiave::CodStr1, Chiave::CodPar1, Chiave::CodCas1, Chiave::CodPt1, Chiave::IdVano1,
     Chiave::IdParete, Chiave::Altezza, Chiave::AltezzaPar, Chiave::AltezzaCas, Chiave::Lunghez, Chiave::Area,
     Chiave::Interna, Chiave::Confin1},
    {Chiave::ID, Chiave::Descr, Chiave::CodStr1, Chiave::CodStr2, Chiave::Confin1, Chiave::Confin2, Chiave::Altezza,
     Chiave::Lunghez, Chiave::Area, Chiave::Volume},
}};

const char *nomeChiaveAttributo(Chiave c)
{
    // A key without an entry would give an empty name, and its line would then start with "=" and
    // be ignored by the reader.
    for (const VoceChiave &v : kChiaviElemento)
        if (v.chiave == c)
            return v.nome;
    return "";
}

// Values that do not convert, empty ones and numbers out of range read as 0.
std::int32_t interoAttributo(const QString &valore)
{
    // The whole text must be an integer: "12" gives 12, while "12.5" and "" give 0.
    bool ok = false;
    const int v = valore.toInt(&ok);
    return ok ? v : 0;
}

double realeAttributo(const QString &valore)
{
    bool ok = false;
    const double v = valore.toDouble(&ok);  // the point is the decimal separator, whatever the locale
    return ok && std::isfinite(v) ? v : 0;
}

// Numbers that fail to convert store 0, which differs from a missing line: without IDVANO1 the
// room stays -1, with "IDVANO1=" it becomes 0.
void assegnaAttributo(Mur_Entita &m, Chiave c, const QString &valore)
{
    switch (c) {
    case Chiave::Tipo: m.Tipo = interoAttributo(valore); break;
    case Chiave::ID: m.ID = interoAttributo(valore); break;
    // Only the low byte is kept, so 258 would read as 2.
    case Chiave::Orient: m.Orientamento = std::uint8_t(interoAttributo(valore) & 0xFF); break;
    case Chiave::CodStr1: m.CodiceStrutt = valore; break;
    case Chiave::CodStr2: m.CodiceStruttSup = valore; break;
    case Chiave::CodPar1: m.CodiceParapetto = valore; break;
    case Chiave::CodCas1: m.CodiceCassonetto = valore; break;
    case Chiave::CodPt1: m.CodicePonteTermico = valore; break;
    case Chiave::IdVano1: m.ID_Vano = interoAttributo(valore); break;
    case Chiave::IdVano2: m.ID_Vano2 = interoAttributo(valore); break;
    case Chiave::IdParete: m.ID_Parete = interoAttributo(valore); break;
    case Chiave::Altezza: m.Altezza = realeAttributo(valore); break;
    case Chiave::AltezzaPar: m.AltezzaParapetto = realeAttributo(valore); break;
    case Chiave::AltezzaCas: m.AltezzaCassonetto = realeAttributo(valore); break;
    case Chiave::Lunghez: m.Lunghezza = realeAttributo(valore); break;
    case Chiave::Area: m.Area = realeAttributo(valore); break;
    case Chiave::Volume: m.Volume = realeAttributo(valore); break;
    case Chiave::Confin1: m.Confine = interoAttributo(valore); break;
    case Chiave::Confin2: m.ConfineSup = interoAttributo(valore); break;
    // Just the number 1 means internal; "0", "2" and "true" all read as false.
    case Chiave::Interna: m.IsInterna = interoAttributo(valore) == 1; break;
    case Chiave::Descr: m.Descrizione = valore; break;
    }
}

// The counterpart of assegnaAttributo: what is written here must be readable there.
QString valoreAttributo(const Mur_Entita &m, Chiave c)
{
    switch (c) {
    case Chiave::Tipo: return QString::number(m.Tipo);
    case Chiave::ID: return QString::number(m.ID);
    case Chiave::Orient: return QString::number(m.Orientamento);
    case Chiave::CodStr1: return m.CodiceStrutt;
    case Chiave::CodStr2: return m.CodiceStruttSup;
    case Chiave::CodPar1: return m.CodiceParapetto;
    case Chiave::CodCas1: return m.CodiceCassonetto;
    case Chiave::CodPt1: return m.CodicePonteTermico;
    case Chiave::IdVano1: return QString::number(m.ID_Vano);
    case Chiave::IdVano2: return QString::number(m.ID_Vano2);
    case Chiave::IdParete: return QString::number(m.ID_Parete);
    // Reals are saved with three decimals, so 2.70049 is written as "2.700" and reads back as 2.7.
    // A record compared with its re-read copy can therefore differ.
    case Chiave::Altezza: return TestoTreDecimali(m.Altezza);
    case Chiave::AltezzaPar: return TestoTreDecimali(m.AltezzaParapetto);
    case Chiave::AltezzaCas: return TestoTreDecimali(m.AltezzaCassonetto);
    case Chiave::Lunghez: return TestoTreDecimali(m.Lunghezza);
    case Chiave::Area: return TestoTreDecimali(m.Area);
    case Chiave::Volume: return TestoTreDecimali(m.Volume);
    case Chiave::Confin1: return QString::number(m.Confine);
    case Chiave::Confin2: return QString::number(m.ConfineSup);
    case Chiave::Interna: return m.IsInterna ? QStringLiteral("1") : QStringLiteral("0");
    case Chiave::Descr: return m.Descrizione;
    }
    // Reached only by a value outside the enumeration, as each key returns above.
    return {};
}

bool polilineaConAttributi(const ListaRecord &lista, int indice)
{
    // Checks the index and the entity type, not whether there are attribute lines; the reader does
    // that next. The bounds come first because the record is accessed in the same expression.
    return indice >= 0 && indice < int(lista.size()) && lista[std::size_t(indice)]->Entita == QChar(entita::Polilinea);
}

// A wall of a kind from an empty record: the fields its lines carry.
void scriviMuroNuovo(ListaRecord &lista, int indice, int tipo, int id, int orientamento, int confine, int vano,
                     int vano2, const QString &codice, double altezza, double lunghezza, double area)
{
    // Fields not passed in keep their defaults. The caller hands over -1 or 0 for those its kind
    // does not use.
    Mur_Entita m;
    m.Tipo = tipo;
    m.ID = id;
    m.Orientamento = std::uint8_t(orientamento & 0xFF);
    m.Confine = confine;
    m.ID_Vano = vano;
    m.ID_Vano2 = vano2;
    m.CodiceStrutt = codice;
    m.Altezza = altezza;
    m.Lunghezza = lunghezza;
    m.Area = area;
    ScriviAttributiElemento(lista, indice, m);
}

}  // namespace

// The defaults matter to the reader: with ID at -1, lines that contain no ID key end in the answer
// -1.
void AzzeraDatiElemento(Mur_Entita &elemento) { elemento = Mur_Entita(); }

int LeggiAttributiElemento(const ListaRecord &lista, int indice, Mur_Entita &elemento)
{
    if (!polilineaConAttributi(lista, indice))
        return -1;
    const InfoEntita &r = *lista[std::size_t(indice)];
    if (!r.Attributi || r.Attributi->size() < 2)
        return -1;
    // The reset comes after the checks, so a rejected record leaves the caller's data alone. Past
    // this point the element is overwritten even if the answer is -1 for want of a positive ID, so
    // callers must test the result before using the fields.
    AzzeraDatiElemento(elemento);
    for (const QString &riga : *r.Attributi) {
        // The split is at the first equals sign, so a description may contain others:
        // "DESCR=Sala=1" gives the key DESCR and the value "Sala=1". A line with no sign is a key
        // with an empty value.
        const int uguale = riga.indexOf(QLatin1Char('='));
        const QString chiave = (uguale < 0 ? riga : riga.left(uguale)).trimmed().toUpper();
        const QString valore = uguale < 0 ? QString() : riga.mid(uguale + 1).trimmed();
        // Unknown keys are passed over without an error. When a key occurs twice the later line
        // wins.
        for (const VoceChiave &v : kChiaviElemento)
            if (chiave == QLatin1String(v.nome)) {
                assegnaAttributo(elemento, v.chiave, valore);
                break;
            }
    }
    // A positive ID without a TIPO line still answers -1, since the kind keeps its default.
    return elemento.ID > 0 ? elemento.Tipo : -1;
}

QStringList RigheAttributiElemento(const Mur_Entita &elemento)
{
    QStringList righe{QStringLiteral("TIPO=") + QString::number(elemento.Tipo)};
    // A kind beyond the table yields the TIPO line alone, and this check keeps the array access in
    // range. The reader rejects such a record for having fewer than two lines.
    if (elemento.Tipo >= 0 && elemento.Tipo < kTipiElemento)
        for (Chiave c : kRigheElemento[std::size_t(elemento.Tipo)])
            righe << QLatin1String(nomeChiaveAttributo(c)) + QLatin1Char('=') + valoreAttributo(elemento, c);
    return righe;
}

int ScriviAttributiElemento(ListaRecord &lista, int indice, const Mur_Entita &elemento)
{
    // ID 0 is refused as well, because the reader would not recognise the element afterwards.
    if (elemento.Tipo < 0 || elemento.ID <= 0 || indice < 0 || indice >= int(lista.size()))
        return 0;
    // The old lines are replaced as a whole, so attributes the kind does not list are dropped,
    // even if they were read from this record before.
    lista[std::size_t(indice)]->Attributi = RigheAttributiElemento(elemento);
    return 0;
}

void ScriviAttributiMuroEsterno(ListaRecord &lista, int indice, int id, int orientamento, int vano,
                                const QString &codice, double altezza, double lunghezza, double area)
{
    // The boundary and second room passed as -1 are not among this kind's lines, so they do not
    // reach the drawing.
    scriviMuroNuovo(lista, indice, tipo_elemento::MuroEsterno, id, orientamento, -1, vano, -1, codice, altezza,
                    lunghezza, area);
}

void ScriviAttributiMuroNonRiscaldato(ListaRecord &lista, int indice, int id, int confine, int vano,
                                      const QString &codice, double altezza, double lunghezza, double area)
{
    // The orientation is a mere filler here: this kind writes CONFIN1 and no ORIENT.
    scriviMuroNuovo(lista, indice, tipo_elemento::MuroNonRiscaldato, id, 0, confine, vano, -1, codice, altezza,
                    lunghezza, area);
}

void ScriviAttributiMuroTramezza(ListaRecord &lista, int indice, int id, int vano, int vano2, const QString &codice,
                                 double altezza, double lunghezza, double area)
{
    // The boundary is written as CONFIN1=-1; what this wall separates is given by the two room
    // IDs.
    scriviMuroNuovo(lista, indice, tipo_elemento::MuroTramezza, id, 0, -1, vano, vano2, codice, altezza, lunghezza,
                    area);
}

void ScriviAttributiMuroDivisorio(ListaRecord &lista, int indice, int id, int confine, int vano,
                                  const QString &codice, double altezza, double lunghezza, double area)
{
    // Only one room is known, so IDVANO2 is written as -1, while the other side is described by
    // the boundary.
    scriviMuroNuovo(lista, indice, tipo_elemento::MuroDivisorio, id, 0, confine, vano, -1, codice, altezza, lunghezza,
                    area);
}

void ScriviAttributiPorta(ListaRecord &lista, int indice, int id, int confineOrientamento, int vano, int vano2,
                          int parete, bool interna, const QString &codice, double altezza, double lunghezza,
                          double area)
{
    Mur_Entita m;
    m.Tipo = tipo_elemento::Porta;
    m.ID = id;
    // One parameter serves two fields. An internal door with value 5 gets CONFIN1=5 and ORIENT=0;
    // an external one gets ORIENT=5 and CONFIN1=-1. INTERNA is written too, so a reader knows
    // which of the two counts.
    if (interna)
        m.Confine = confineOrientamento;
    else
        m.Orientamento = std::uint8_t(confineOrientamento & 0xFF);
    m.ID_Vano = vano;
    m.ID_Vano2 = vano2;
    m.ID_Parete = parete;
    m.IsInterna = interna;
    m.CodiceStrutt = codice;
    m.Altezza = altezza;
    m.Lunghezza = lunghezza;
    m.Area = area;
    ScriviAttributiElemento(lista, indice, m);
}

void ScriviAttributiFinestra(ListaRecord &lista, int indice, int id, int confineOrientamento, int vano, int parete,
                             const QString &codice, const QString &codiceParapetto, const QString &codiceCassonetto,
                             double altezza, double altezzaParapetto, double altezzaCassonetto, double lunghezza,
                             double area, bool interna, const QString &codicePonteTermico)
{
    Mur_Entita m;
    m.Tipo = tipo_elemento::Finestra;
    m.ID = id;
    // Same double use as for doors: the field not chosen keeps its default, and both are written.
    // Windows have no line for a second room.
    if (interna)
        m.Confine = confineOrientamento;
    else
        m.Orientamento = std::uint8_t(confineOrientamento & 0xFF);
    m.ID_Vano = vano;
    m.ID_Parete = parete;
    m.CodiceStrutt = codice;
    m.CodiceParapetto = codiceParapetto;
    m.CodiceCassonetto = codiceCassonetto;
    m.CodicePonteTermico = codicePonteTermico;
    m.Altezza = altezza;
    m.AltezzaParapetto = altezzaParapetto;
    m.AltezzaCassonetto = altezzaCassonetto;
    m.Lunghezza = lunghezza;
    m.Area = area;
    m.IsInterna = interna;
    ScriviAttributiElemento(lista, indice, m);
}

void ScriviAttributiVano(ListaRecord &lista, int indice, int id, int confine, int confineSup,
                         const QString &descrizione, const QString &codice, const QString &codiceSup, double altezza,
                         double perimetro, double area, double volume)
{
    Mur_Entita m;
    m.Tipo = tipo_elemento::Vano;
    m.ID = id;
    m.Confine = confine;
    m.ConfineSup = confineSup;
    m.Descrizione = descrizione;
    m.CodiceStrutt = codice;
    m.CodiceStruttSup = codiceSup;
    m.Altezza = altezza;
    // The perimeter of a room goes into the length field and so into the LUNGHEZ line; code
    // reading Lunghezza has to look at the kind first.
    m.Lunghezza = perimetro;
    m.Area = area;
    m.Volume = volume;
    ScriviAttributiElemento(lista, indice, m);
}

void AggiornaProssimoIDElemento(const ListaRecord &lista)
{
    // Starts from 1, not from the current value, so the counter can also go down. IDs 3, 7 and 5
    // give 8, and records the reader rejects do not count. It belongs after the entity list has
    // changed as a whole, before new elements take their IDs.
    ProssimoIDElemento = 1;
    Mur_Entita m;
    for (int i = 0; i < int(lista.size()); ++i)
        if (LeggiAttributiElemento(lista, i, m) >= 0 && m.ID >= ProssimoIDElemento)
            ProssimoIDElemento = m.ID + 1;
}

bool DisegnoConElementi(const ContestoDisegno &ctx)
{
    // One flag per layer of the drawing lets each entity be tested by its index, without comparing
    // names again.
    std::vector<bool> elemento(ctx.ListaLayer.size(), false);
    bool alcuno = false;
    // Drawings need not have every element layer; missing ones are skipped, and with none at all
    // the entity list is not scanned.
    for (const char *nome : LayerElementi)
        if (const int layer = CercaNomeLayer(QLatin1String(nome), ctx.ListaLayer); layer >= 0)
            elemento[std::size_t(layer)] = alcuno = true;
    if (!alcuno)
        return false;
    return std::any_of(ctx.ListaEntita.begin(), ctx.ListaEntita.end(), [&elemento](const auto &r) {
        // Only head records count, and the layer index is checked against the flags because an
        // entity might carry one outside the list.
        return r->testata() && r->Layer >= 0 && r->Layer < std::int64_t(elemento.size()) && elemento[std::size_t(r->Layer)];
    });
}

int CercaElementoPerID(const ContestoDisegno &ctx, int id)
{
    // Without the room layer there is nothing to search. The search covers this layer alone, so
    // doors and windows are found through their copies on a room's outline.
    const int vano = CercaNomeLayer(QLatin1String(LayerElementi[tipo_elemento::Vano]), ctx.ListaLayer);
    if (vano < 0)
        return -1;
    const ListaRecord &l = ctx.ListaEntita;
    Mur_Entita m;
    for (int i = 0; i < int(l.size()); ++i) {
        const InfoEntita &r = *l[std::size_t(i)];
        // Skips entities of other types or layers, and records that are not the head of an entity.
        if (!r.testata() || r.Entita != QChar(entita::Polilinea) || r.Layer != vano)
            continue;
        // The room's own ID is compared before those of its sides, so on equal IDs the head is
        // returned. The result of the read is tested first because `m` may still hold data from an
        // earlier record.
        if (LeggiAttributiElemento(l, i, m) >= 0 && m.ID == id)
            return i;
        const int ultimo = UltimoRecordEntita(l, i);
        // The first vertex carries nothing.
        for (int k = i + 2; k <= ultimo; ++k)
            if (LeggiAttributiElemento(l, k, m) >= 0 && m.ID == id)
                return k;
        // Jumps to the end of the entity just searched, and the loop's increment then moves to the
        // next one.
        i = ultimo;
    }
    return -1;
}

namespace {
// The position is the sector number, clockwise from north, so 2 is "Est" and 6 is "Ovest".
// NomeSettore and SettoreDaNome both rely on this order.
const char *const kNomiSettori[] = {"Nord", "Nord Est", "Est", "Sud Est", "Sud", "Sud Ovest", "Ovest", "Nord Ovest"};
}

QString NomeSettore(int settore)
{
    return QString::fromUtf8(settore >= 0 && settore <= 7 ? kNomiSettori[settore] : kNomiSettori[0]);
}

int SettoreDaNome(const QString &nome)
{
    // Case and spacing count: "Nord Est" gives 1, "nord est" gives 0. As 0 is also the answer for
    // "Nord", callers cannot tell an unknown name from north.
    for (int k = 0; k < 8; ++k)
        if (nome == QLatin1String(kNomiSettori[k]))
            return k;
    return 0;
}

// 2.7 is padded to 13 characters and trimmed to "2.700". The decimal separator is a point in any
// locale, as realeAttributo needs to read the value back.
QString TestoTreDecimali(double valore) { return QString::asprintf("%13.3f", valore).trimmed(); }

}  // namespace cad
