#pragma once
// Predefined texts (titles): the list kept in "Qvr_Tito.txt", the height on paper turned into a
// drawing height by the drawing scale, the text prepared by a double click and its placing by a
// click or a typed point (command state 13).

#include "cad/commands/convenzioni_comandi.h"

#include <QString>
#include <QStringList>
#include <array>

namespace cad {

inline constexpr int kComandoTestoPredefinito = 13;
inline constexpr char kFileTestiPredefiniti[] = "Qvr_Tito.txt";

// The drawing scales offered, "1/50" to "1/5000".
const std::array<const char *, 9> &ScaleTestoPredefinito();
// The denominator of the scale item (the text after "/"); 1 for an item out of range.
QString DenominatoreScala(int indice);

// The titles of the file, one a line in order; nothing when the file is missing.
std::optional<QStringList> CaricaTestiPredefiniti(const QString &file);
// Rewrites the file with every title, one a line (UTF-8), whole or not at all; false when it could
// not be written, with the message naming the file and the reason in `errore` when given.
bool SalvaTestiPredefiniti(const QString &file, const QStringList &titoli, QString *errore = nullptr);

// A height on paper in millimetres at the scale, in drawing units: × denominator / 1000, then
// by the user east scale factor.
double AltezzaTestoPredefinito(double millimetri, int scala, const ContestoDisegno &ctx);
// The title, with " - Sc. 1/" and the denominator appended when the scale factor is asked for.
QString TestoPredefinitoPreparato(const QString &titolo, int scala, bool fattoreScala);

// The text and height prepared by the last double click, kept until the next one.
struct TestoPredefinitoPreparatoDati {
    QString Testo;
    double Altezza = 1;
};

// Starts the placing: state 13 and the prompt "TESTO: Inserire il punto iniziale (e,n,q)".
void AvviaTestoPredefinito(ContestoDisegno &ctx);
// The text at the world point P: current style and layer, by layer, second point at P + height
// north, width 1, rotation 0, the current undo group with undo code 10. Answers its index.
int CreaTestoPredefinito(ContestoDisegno &ctx, const Punto3D &p, const QString &testo, double altezza);
// A press in state 13: button 0 (left) places the text at the snapped point, 1 (right) writes
// "- Annullato -"; every press ends the command. True when a text was placed.
bool PuntoTestoPredefinito(ContestoDisegno &ctx, int x, int y, int pulsante, const TestoPredefinitoPreparatoDati &t,
                           const FunzioneOsnap &osnap);
// A key in state 13: 13 reads the typed point (a text that is not a point keeps the command
// waiting with "Punto non valido - Reinserirlo"), 27 cancels. True when the command line is to be cleared.
bool PuntoTestoPredefinitoDigitato(ContestoDisegno &ctx, int tasto, const QString &riga,
                                   const TestoPredefinitoPreparatoDati &t);

}  // namespace cad
