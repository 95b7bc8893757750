/*
 * Holds fixed lists of reference values, each under a kind number, and finds a list by its kind or
 * a row by its value. The rows sit in constant arrays named after their kind, and kListe joins
 * each array to a title and a column label. A caller goes from the kind to the list, and from a
 * current value to the index of the matching row. Stored and searched values pass through the same
 * rounding to four decimals, so a value taken from a list can be found again later.
 */
#include "archives/generators/valori_default.h"

#include "common/numbers.h"

#include <cmath>

namespace {

// The label of kind 20, which has none of its own.
constexpr const char *kEtichetta20 = " Temperature di mandata e ritorno: ";

// Rows are looked up by value, so a figure is also the key of its row: with 0.15 changed to 0.16,
// a field that still holds 0.15 would give -1 instead of index 2.
constexpr RigaValoreDefault k1[] = {
    {"Generatore a parete, generatori in alluminio", 0.05},
    {"Generatore di acciaio", 0.1},
    {"Generatore in ghisa", 0.15},
};

// Here 0 is an ordinary value at index 0, so a field that holds 0 matches the first row even if
// nobody chose it.
constexpr RigaValoreDefault k2[] = {
    {"Circolazione permanente", 0},
    {"Interruzione a temperatura ambiente raggiunta (Mgn < 1kg/kW)", 0.15},
    {"Interruzione a temperatura ambiente raggiunta (1 < Mgn < 3 kg/kW)", 0.1},
    {"Interruzione a temperatura ambiente raggiunta (Mgn > 3 kg/kW)", 0.05},
};

// The limit of 102 is text for the user; no code here compares an efficiency with it.
constexpr RigaValoreDefault k3[] = {
    {"> 102", 20},
    {"< 102", 60},
};

constexpr RigaValoreDefault k4[] = {
    {"Generatore atmosferico tipo B", 15},
    {"Generatore di tipo C11 (tiraggio forzato)", 12},
    {"Caldaia a gas con bruciatore ad aria soffiata", 8},
    {"Caldaia a condensazione", 5},
    {"Caldaia a gasolio/biodiesel con bruciatore ad aria soffiata", 10},
};

// Steps of 0.001 survive the rounding to four decimals, so the rows stay distinct: 0.003 gives
// index 1.
constexpr RigaValoreDefault k5[] = {
    {"Ventilatore aria comburente ed ausiliari bruciatore (gas)", 0.002},
    {"Ventilatore aria comburente ed ausiliari bruciatore (gasolio)", 0.003},
    {"Ventilatore aria comburente ed ausiliari bruciatore - senza riscaldatore (olio combustibile)", 0.004},
    {"Ventilatore aria comburente ed ausiliari bruciatore - con riscaldatore (olio combustibile)", 0.02},
};

constexpr RigaValoreDefault k6[] = {
    {"Generatore alto rendimento, ben isolato", 1},
    {"Generatore ben isolato e mantenuto", 2},
    {"Generatore vecchio, isolamento medio", 3},
    {"Generatore vecchio, isolamento scadente", 4},
    {"Generatore non isolato", 5},
};

// Three rows share the value 10; going back from it gives the first of them, index 1, whichever
// was chosen.
constexpr RigaValoreDefault k7[] = {
    {"Generatore atmosferico di tipo B", 12},
    {"Generatore di tipo C a tiraggio forzato", 10},
    {"Caldaia a gas con bruciatore ad aria soffiata", 10},
    {"Caldaia a gasolio/biodiesel con bruciatore ad aria soffiata", 10},
};

// Seven rows but four different values: 0.2 leads back to index 0, and 1.2 to index 4 even if the
// atmospheric burner at index 5 was picked.
constexpr RigaValoreDefault k8[] = {
    {"Con bruciatori ad aria soffiata con chiusura dell'aria comburente all'arresto", 0.2},
    {"Con bruciatori soffiati a premiscelazione totale", 0.2},
    {"Generatori con scarico a parete", 0.2},
    {"Con bruciatori ad aria soffiata senza chiusura dell'aria, camino < 10m.", 1},
    {"Con bruciatori ad aria soffiata senza chiusura dell'aria, camino > 10m.", 1.2},
    {"Con bruciatori atmosferici a gas, camino < 10m.", 1.2},
    {"Con bruciatori atmosferici a gas, camino > 10m.", 1.6},
};

// The last six rows, for ducted units, hold twice the values of k22 at the same air flow: 1500
// m³/h has 180 here and 90 there.
constexpr RigaValoreDefault k10[] = {
    {"Terminali privi di ventilatore o per immisione di aria (bocchette e diffusori in genere)", 0},
    {"Terminali con ventilatore a bordo e portata d'aria < 200 m³/h", 40},
    {"Terminali con ventilatore a bordo e portata d'aria < 400 m³/h", 50},
    {"Terminali con ventilatore a bordo e portata d'aria < 600 m³/h", 60},
    {"Unità canalizzabili (pensili o a basamento - rooftop) e portata d'aria 1500 m³/h", 180},
    {"Unità canalizzabili (pensili o a basamento - rooftop) e portata d'aria 2500 m³/h", 340},
    {"Unità canalizzabili (pensili o a basamento - rooftop) e portata d'aria 3000 m³/h", 500},
    {"Unità canalizzabili (pensili o a basamento - rooftop) e portata d'aria 4000 m³/h", 700},
    {"Unità canalizzabili (pensili o a basamento - rooftop) e portata d'aria 6000 m³/h", 1400},
    {"Unità canalizzabili (pensili o a basamento - rooftop) e portata d'aria 8000 m³/h", 1800},
};

constexpr RigaValoreDefault k11[] = {
    {"Condensatori raffredati ad aria - con ventilatori elicoidali non canalizzati", 30},
    {"Condensatori raffredati ad aria - con ventilatori centrifughi canalizzati", 50},
    {"Condensatori evaporativi", 19.75},
    {"Torri di raffreddamento a circuito aperto", 13},
    {"Torri di raffreddamento a circuito chiuso", 12.4},
};

// Three values occur twice: 0.07 at indexes 1 and 4, 0.26 at 5 and 10, 0.2 at 9 and 12. The lookup
// gives the first of each pair, so the surface cannot be told from the number alone: green grass
// comes back as the autumn wood.
constexpr RigaValoreDefault k12[] = {
    {"Neve (caduta di fresco o con film di ghiaccio)", 0.75},
    {"Superfici acquose", 0.07},
    {"Suolo (creta, marne)", 0.14},
    {"Strade sterrate", 0.04},
    {"Bosco di conifere d'inverno", 0.07},
    {"Bosco in autunno/campi con raccolti maturi e piante", 0.26},
    {"Asfalto invecchiato", 0.1},
    {"Calcestruzzo invecchiato", 0.22},
    {"Foglie morte", 0.3},
    {"Erba secca", 0.2},
    {"Erba verde", 0.26},
    {"Tetti o terrazzi in bitume", 0.13},
    {"Pietrisco", 0.2},
    {"Superfici scure di edifici (mattoni scuri, vernici scure, ecc)", 0.27},
    {"Superfici chiare di edifici (mattoni chiari, vernici chiare, ecc)", 0.6},
};

// The values number the rows from 1 to 4 rather than measure something. A row that is moved has to
// keep its number, or a stored 3 would no longer mean the flat glazed collector.
constexpr RigaValoreDefault k13[] = {
    {"Collettori a tubi sottovuoto con assorbitore piano", 1},
    {"Collettori a tubi sottovuoto con assorbitore circolare", 2},
    {"Collettori piani vetrati", 3},
    {"Collettori non vetrati", 4},
};

// Degrees from south, positive towards west and negative towards east, in steps of 45. North is
// held as 180, so -180 is not found and gives -1, while 0 is south at index 4.
constexpr RigaValoreDefault k14[] = {
    {"Nord", 180},
    {"Nord Ovest", 135},
    {"Ovest", 90},
    {"Sud Ovest", 45},
    {"Sud", 0},
    {"Sud Est", -45},
    {"Est", -90},
    {"Nord Est", -135},
};

// The values 0.035, 0.095 and 0.105 have three decimals, within the four that the lookup keeps:
// 0.095 gives index 5.
constexpr RigaValoreDefault k15[] = {
    {"Silicio mono cristallino", 0.15},
    {"Silicio multi cristallino", 0.13},
    {"Film sottile di silicio amorfo", 0.06},
    {"Altri strati di film sottile", 0.035},
    {"Film sottile di diseleniuro di iridio-rame-gallio (CIGS)", 0.105},
    {"Film sottile di telluro di cadmio (CdTe)", 0.095},
};

constexpr RigaValoreDefault k16[] = {
    {"Moduli non ventilati", 0.7},
    {"Moduli moderatamente ventilati", 0.75},
    {"Moduli molto ventilati o con ventilazione forzata", 0.8},
};

constexpr RigaValoreDefault k17[] = {
    {"Rete ad acqua calda bassa temperatura", 70},
    {"Rete ad acqua surriscaldata", 90},
};

// As in k13 the value is the number of the row, not the factor named in the list's title: 8 means
// no sensor and is found at index 7.
constexpr RigaValoreDefault k18[] = {
    {"Rilevamento di presenza - bocchetta con rilevatore integrato", 1},
    {"Rilevamento di presenza - Modulo di regolazione della portata", 2},
    {"Rilevamento di presenza - Ventilatore a velocità variabile", 3},
    {"Sensore di movimento - Modulo di regolazione della portata", 4},
    {"Sensore di movimento - Ventilatore a velocità variabile", 5},
    {"Sensore di CO2 - Modulo di regolazione della portata", 6},
    {"Sensore di CO2 - Ventilatore a velocità variabile", 7},
    {"Nessun sensore di rilevamento", 8},
};

// The pipe dialog searches this list for the conductivity of a layer. The value 0.042 stands at
// indexes 2 and 4, so preformed polyurethane is found again as the glass wool of 100 kg/m³.
constexpr RigaValoreDefault k19[] = {
    {"Materiali espansi organici a cella chiusa", 0.04},
    {"Lana di vetro, massa volumica 50 kg/m³", 0.045},
    {"Lana di vetro, massa volumica 100 kg/m³", 0.042},
    {"Lana di roccia", 0.06},
    {"Poliuretano espanso (preformati)", 0.042},
};

constexpr RigaValoreDefault k20[] = {
    {"Temperatura mandata e ritorno = 80/60 °C - Delta T = 50°C", 50},
    {"Temperatura mandata e ritorno = 80/60 °C - Delta T = 45°C", 45},
    {"Temperatura mandata e ritorno = 70/55 °C - Delta T = 42.5°C", 42.5},
    {"Temperatura mandata e ritorno = 70/55 °C - Delta T = 40°C", 40},
    {"Temperatura mandata e ritorno = 70/55 °C - Delta T = 35°C", 35},
    {"Temperatura mandata e ritorno = 55/45 °C - Delta T = 30°C", 30},
    {"Temperatura mandata e ritorno = 55/45 °C - Delta T = 25°C", 25},
    {"Temperatura mandata e ritorno = 55/45 °C - Delta T = 20°C", 20},
    {"Temperatura mandata e ritorno = 55/45 °C - Delta T = 15°C", 15},
    {"Temperatura mandata e ritorno = 35/30 °C - Delta T = 12.5°C", 12.5},
    {"Temperatura mandata e ritorno = 35/30 °C - Delta T = 10°C", 10},
};

// The ranges meet at 200 and 400 in the text; no code here compares a flow with them, so the
// boundary is left to whoever picks the row.
constexpr RigaValoreDefault k21[] = {
    {"fino a 200 m³/h", 40},
    {"da 200 a 400 m³/h", 50},
    {"da 400 a 600 m³/h", 60},
};

constexpr RigaValoreDefault k22[] = {
    {"1500 m³/h", 90},
    {"2500 m³/h", 170},
    {"3000 m³/h", 250},
    {"4000 m³/h", 350},
    {"6000 m³/h", 700},
    {"8000 m³/h", 900},
};

// Three networks share 48 °C, so a search for 48 gives index 1 for any of them.
constexpr RigaValoreDefault k23[] = {
    {"Temperatura di riferimento all'erogazione (40°C)", 40},
    {"Temperatura nella rete di distribuzione alle utenze (48°C)", 48},
    {"Temperatura nella rete di ricircolo (48°C)", 48},
    {"Temperatura nella rete di distribuzione finale (48°C)", 48},
    {"Temperatura nel serbatoio di accumulo (60°C)", 60},
    {"Temperatura nel circuito primario serbatoio/generatore (temperatura media) (70°C)", 70},
};

constexpr RigaValoreDefault k24[] = {
    {"Radiatori", 1.3},
    {"Termoconvettori", 1.4},
    {"Pannelli Radianti", 1.1},
    {"Aerotermi e ventiloconvettori", 1},
};

// Speeds repeat across the kinds of building: 5 stands in four rows and is found at index 4, the
// main ducts of private offices.
constexpr RigaValoreDefault k25[] = {
    {"Teatri e auditorium (condotte principali)", 3.3},
    {"Teatri e auditorium (condotte secondarie)", 2.5},
    {"Appartamenti, alberghi ed ospedali (condotte principali)", 4},
    {"Appartamenti, alberghi ed ospedali (condotte secondarie)", 3},
    {"Uffici privati, uffici direzionali e bibblioteche (condotte principali)", 5},
    {"Uffici privati, uffici direzionali e bibblioteche (condotte secondarie)", 4},
    {"Uffici aperti, ristoranti e banche (condotte principali)", 6},
    {"Uffici aperti, ristoranti e banche (condotte secondarie)", 5},
    {"Bar e magazzini (condotte principali)", 6},
    {"Bar e magazzini (condotte secondarie)", 5},
    {"Industrie (condotte principali)", 6.5},
    {"Industrie (condotte secondarie)", 5},
};

// The value equals the digit of the category in the text, 5 for 5A; a new row has to keep the two
// in step.
constexpr RigaValoreDefault k27[] = {
    {"1A - Edifici fino a 4 unità immobiliari", 1},
    {"2A - Edifici fino a 10 unità immobiliari", 2},
    {"3A - Edifici fino a 20 unità immobiliari", 3},
    {"4A - Edifici fino a 30 unità immobiliari", 4},
    {"5A - Edifici fino a 50 unità immobiliari", 5},
    {"6A - Edifici con più di 50 unità immobiliari", 6},
    {"7A - Uffici in edifici con più di 100 m di altezza", 7},
};

constexpr RigaValoreDefault k28[] = {
    {"1H - Servizio di accessibilità pubblica in negozi o enti pubblici", 1},
    {"2H - Servizio di accessibilità pubblica in uffici o centri commerciali, stazioni e aeroporti", 2},
    {"3H - Casa di riposo per anziani e/o accessibilità pubblica in uffici e aziende sanitarie", 3},
    {"4H - Casa di riposo per anziani e/o accessibilità pubblica in uffici e aziende sanitarie specifiche per disabili", 4},
};

constexpr RigaValoreDefault k29[] = {
    {"Negozi, musei, biblioteche, luoghi di ricreazione", 3000},
    {"Grandi magazzini, centri commerciali, aeroporti di media dimensione, stazioni per treni regionali, stazioni metropolitane con traffico basso, percorsi pedonali meccanizzati", 10000},
    {"Aeroporti di media dimensione, stazioni ferroviarie principali, stazioni metropolitane con traffico medio", 15000},
    {"Stazioni metropolitane con traffico intenso", 20000},
};

constexpr RigaValoreDefault k30[] = {
    {"Vetro singolo", 0.85},
    {"Doppio vetro normale", 0.75},
    {"Doppio vetro con rivestimento basso-emissivo", 0.67},
    {"Triplo vetro normale", 0.7},
    {"Triplo vetro con doppio rivestimento basso-emissivo", 0.5},
    {"Doppia finestra", 0.751},
};

// The numbering has gaps, with no kind 9 or 26, so position and kind drift apart: kind 10 is at
// index 8. Lists are therefore searched by tipo, not indexed by it. A new list needs a number not
// yet taken, because the search stops at the first match.
constexpr ListaValoriDefault kListe[] = {
    {1, " UNI/TS 11300-2 - Prospetto B.13 - Valori di default esponente \"n\" ", " Tipologia del generatore: ", k1},
    {2, " UNI/TS 11300-2 - Prospetto B.16 - Valori di default dei parametri \"m\" e \"p\"", " Circolazione acqua in caldaia: ", k2},
    {3, " UNI/TS 11300-2 - Prospetto B.22 - Delta T tra fumi e acqua di ritorno", " Rendimento del generatore a Pn: ", k3},
    {4, " UNI/TS 11300-2 - Prospetto B.20 - Valori di default di P'ch,ON,min", " Tipo di generatore: ", k4},
    {5, " UNI/TS 11300-2 - Prospetto B.21 - Potenze ausiliari alla minima potenza del focolare", " Ausiliari: ", k5},
    {6, " UNI/TS 11300-2 - Prospetto B.14 - Perdite al mantello in condizioni di prova", " Tipo di isolamento del mantello: ", k6},
    {7, " UNI/TS 11300-2 - Prospetto B.12 - Perdite al camino a bruciatore acceso", " Tipo generatore: ", k7},
    {8, " UNI/TS 11300-2 - Prospetto B.17 - Perdite al camino a bruciatore spento", " Tipo generatore: ", k8},
    {10, " UNI/TS 11300-3 prospetto 8 - Valori di default della potenza dei terminali di erogazione", " Tipo di terminali: ", k10},
    {11, " UNI/TS 11300-3 prospetto 9 - Valori di default della potenza degli ausiliari esterni di produzione", " Tipo di componente: ", k11},
    {12, " UNI 10349-1 prospetto C.2 - Valori di riflettanza per diverse superfici", " Tipo di superficie: ", k12},
    {13, " UNI/TS 11300-4 prospetto C.2 - Valori di default in base alle caratteristiche dei collettori solari", " Tipologia del collettore: ", k13},
    {14, " Valori di azimut per orientamenti standard", " Orientamento: ", k14},
    {15, " Valori del fattore di potenza di picco Kpv", " Tipo di modulo fotovoltaico: ", k15},
    {16, " Valori di efficienza dei moduli fotovoltaici", " Grado di ventilazione: ", k16},
    {17, " Temperature fluido termovettore per teleriscaldamento", " Temperature medie in sottostazione: ", k17},
    {18, " Fattore di efficienza della regolazione - 11300-1 Prospetto 11", " Tipo di sensore: ", k18},
    {19, " Valori indicativi della conduttività di alcuni materiali - 11300-2 Prospetto A.3", " Materiale: ", k19},
    {20, " Temperature di mandata e di ritorno e corrispondete Delta T - 11300-2 Prospetto 24", kEtichetta20, k20},
    {21, " UNI 11300-2 Prospetto 36 - Terminali di erogazione ad acqua con ventilatore ", " Portata d'aria (m³/h): ", k21},
    {22, " UNI 11300-2 Prospetto 36 - Generatori d'aria calda NON canalizzati ", " Portata d'aria (m³/h): ", k22},
    {23, " UNI 11300-2 Prospetti 32 e 33 - Temperature dell'acqua nella rete distribuzione ACS ", " Temperatura (°C): ", k23},
    {24, " UNI 11300-2 Prospetto A.5 - Valori di default per esponente caratteristico dei terminali ", " Tipo di terminali: ", k24},
    {25, " UNI 11300-2 Prospetto A.7 - Velocità aria nelle condotte ", " Tipo applicazione: ", k25},
    {27, " UNI/TS 11300-6 prospetto 6 - Tipologia degli ascensori e loro utilizzo in funzione del tipo di edificio", " Categoria d'uso ascensore:", k27},
    {28, " UNI/TS 11300-6 prospetto 9 - Tipologia degli impianti e loro utilizzo in funzione del tipo di edificio", " Categoria d'uso:", k28},
    {29, " UNI/TS 11300-6 prospetto 11 - Condizioni tipiche di utilizzo di scale e marciapiedi mobili", " Num. medio passeggeri al giorno:", k29},
    {30, " UNI/TS 11300-1 prospetto B.5 - Trasmittanza di energia solare totale ggl,n di alcuni tipi di vetro", " Tipo di vetro:", k30},
};

} // namespace

std::span<const ListaValoriDefault> ListeValoriDefault() { return kListe; }

// Gives nullptr for a kind without a list, such as 9 or 26, so the result has to be tested before
// use. A pointer that is found refers to constant static data and stays valid for the whole run.
const ListaValoriDefault *ListaValoriDefaultTipo(int nTipo)
{
    for (const ListaValoriDefault &l : kListe)
        if (l.tipo == nTipo)
            return &l;
    return nullptr;
}

// The rounding is the one IndiceValoreDefault applies to the value it looks for; with two
// different roundings a value from the list might not be found again.
double ValoreRigaDefault(const RigaValoreDefault &riga) { return ArrotondaDecimali(4, riga.valore); }

int IndiceValoreDefault(int nTipo, double valore)
{
    const ListaValoriDefault *lista = ListaValoriDefaultTipo(nTipo);
    if (!lista)
        return -1;
    const double cercato = ArrotondaDecimali(4, valore);
    // Rounded values that differ are about 0.0001 or more apart, so the tolerance of 1e-9 absorbs
    // the binary error of the doubles without joining two rows. Searching upwards makes the first
    // of several equal rows win.
    for (size_t i = 0; i < lista->righe.size(); ++i)
        if (std::abs(ValoreRigaDefault(lista->righe[i]) - cercato) < 1e-9)
            return int(i);
    return -1;
}
