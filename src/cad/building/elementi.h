#pragma once
// Building elements of a floor plan: polylines whose records carry attribute lines KEY=VALUE
// (walls of four kinds, doors, windows, rooms). The kinds with their layers, colours and
// descriptions, the element record, and the operations that reset, parse, write, number and
// find element records of the drawing's entity list.

#include "cad/commands/comandi_disegno.h"
#include "cad/geometry/contesto_disegno.h"

#include <QString>
#include <array>
#include <cstdint>

namespace cad {

namespace tipo_elemento {
inline constexpr int MuroEsterno = 0, MuroNonRiscaldato = 1, MuroTramezza = 2, MuroDivisorio = 3, Porta = 4,
                     Finestra = 5, Vano = 6;
}
inline constexpr int kTipiElemento = 7;

// By kind: the layer, its colour ($00BBGGRR) and the description shown in prompts and lists.
extern const std::array<const char *, kTipiElemento> LayerElementi;
extern const std::array<int, kTipiElemento> ColoriElementi;
extern const std::array<const char *, kTipiElemento> &DescrizioniElementi;  // the polyline command's names

// Boundary values besides the keys of zones.
namespace confine {
inline constexpr int Esterno = -1, InternoZona = -2, SuTerreno = -3;
}

// One element's data.
struct Mur_Entita {
    std::int32_t Tipo = -1;
    std::int32_t ID = -1;
    std::uint8_t Orientamento = 0;
    QString CodiceStrutt;
    QString CodiceStruttSup;
    std::int32_t ID_Vano = -1;
    std::int32_t ID_Vano2 = -1;
    double Altezza = 0;
    double Lunghezza = 0;
    double Area = 0;
    std::int32_t Confine = -1;
    std::int32_t ConfineSup = -1;
    bool IsInterna = false;
    QString Descrizione;
    double Volume = 0;
    std::int32_t ID_Parete = -1;
    QString CodiceParapetto;
    QString CodiceCassonetto;
    QString CodicePonteTermico;
    double AltezzaParapetto = 0;
    double AltezzaCassonetto = 0;
    bool operator==(const Mur_Entita &) const = default;
};

// The identifier the next new element receives; whoever creates one takes it and adds one.
extern int ProssimoIDElemento;

void AzzeraDatiElemento(Mur_Entita &elemento);

// Parses the attribute lines of the polyline record at the index: the kind when the parsed ID
// is positive, else -1. A record that is no polyline, has no lines or fewer than two leaves the
// element untouched.
int LeggiAttributiElemento(const ListaRecord &lista, int indice, Mur_Entita &elemento);
// Replaces the record's attribute lines with those of the element's kind ("TIPO=" first);
// nothing for a negative kind, an ID not above 0 or an index outside the list. Answers 0.
int ScriviAttributiElemento(ListaRecord &lista, int indice, const Mur_Entita &elemento);
// The lines the element's kind writes.
QStringList RigheAttributiElemento(const Mur_Entita &elemento);

// One writer per kind: an empty record filled with these values, then written.
void ScriviAttributiMuroEsterno(ListaRecord &lista, int indice, int id, int orientamento, int vano,
                                const QString &codice, double altezza, double lunghezza, double area);
void ScriviAttributiMuroNonRiscaldato(ListaRecord &lista, int indice, int id, int confine, int vano,
                                      const QString &codice, double altezza, double lunghezza, double area);
void ScriviAttributiMuroTramezza(ListaRecord &lista, int indice, int id, int vano, int vano2, const QString &codice,
                                 double altezza, double lunghezza, double area);
void ScriviAttributiMuroDivisorio(ListaRecord &lista, int indice, int id, int confine, int vano,
                                  const QString &codice, double altezza, double lunghezza, double area);
// `confineOrientamento`: the bordering zone when `interna`, the orientation sector otherwise.
void ScriviAttributiPorta(ListaRecord &lista, int indice, int id, int confineOrientamento, int vano, int vano2,
                          int parete, bool interna, const QString &codice, double altezza, double lunghezza,
                          double area);
void ScriviAttributiFinestra(ListaRecord &lista, int indice, int id, int confineOrientamento, int vano, int parete,
                             const QString &codice, const QString &codiceParapetto, const QString &codiceCassonetto,
                             double altezza, double altezzaParapetto, double altezzaCassonetto, double lunghezza,
                             double area, bool interna, const QString &codicePonteTermico);
void ScriviAttributiVano(ListaRecord &lista, int indice, int id, int confine, int confineSup,
                         const QString &descrizione, const QString &codice, const QString &codiceSup, double altezza,
                         double perimetro, double area, double volume);

// ProssimoIDElemento one above the highest ID of the drawing (1 for none).
void AggiornaProssimoIDElemento(const ListaRecord &lista);
// The record on the layer "VANO" (a room head, a side of a room, an opening copied onto it)
// that carries the ID; -1 when none.
int CercaElementoPerID(const ContestoDisegno &ctx, int id);
// Whether some entity lies on an element layer: walls, doors or windows traced, or rooms.
bool DisegnoConElementi(const ContestoDisegno &ctx);

// The name of an orientation sector (SettoreOrientamento, geometria_piana.h); "Nord" outside 0..7.
QString NomeSettore(int settore);
// The sector of a name, by exact comparison; any other text gives 0.
int SettoreDaNome(const QString &nome);

// "%13.3f" trimmed: reals as the attribute lines and the room windows show them.
QString TestoTreDecimali(double valore);

}  // namespace cad
