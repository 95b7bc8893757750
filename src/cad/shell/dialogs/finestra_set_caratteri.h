#pragma once
// The character-set viewer "Set Caratteri": forty characters at a time, codes 32 to 255 of the
// current text style's font (a stroke font or an installed font), each with the keys that type it.

#include "cad/base/fonti.h"

#include <QDialog>
#include <QLineF>
#include <QString>
#include <vector>

class QLabel;
class QPushButton;

namespace cad {

class ContestoDisegno;

inline constexpr int kCaratteriPagina = 40;
inline constexpr int kPrimoCarattere = 32;
inline constexpr int kUltimoCarattere = 255;

// The label of a code: the character itself for 32 to 126, "Alt+0" and the code for 127 to 255,
// nothing beyond.
QString EtichettaCarattere(int codice);
// The first code of the next (avanti) or previous page; the same when it would leave 32..255.
int PaginaCaratteri(int primo, bool avanti);
// The lines of a stroke glyph in a cell: from (15, 50) pixels, 40 pixels for the capitals' height;
// none for codes outside 32..255 and for a font without a height.
std::vector<QLineF> SegmentiCarattere(const InfoFonte &fonte, int codice);

class TFinSetCaratteri : public QDialog {
    Q_OBJECT
public:
    explicit TFinSetCaratteri(const ContestoDisegno &ctx, QWidget *parent = nullptr);

    std::vector<QWidget *> Car;     // the forty cells
    std::vector<QLabel *> Etichette;
    QPushButton *ChiudiButton, *SuccessivoButton, *PrecedenteButton;
    int Primo = kPrimoCarattere;    // the first code of the page

    void SuccessivoButtonClick();
    void PrecedenteButtonClick();
    // Paints cell n (0 to 39) on the painter of its box.
    void DisegnaCarattereSet(int codice, QWidget *cella, QLabel *etichetta);
    // The font of the current text style: a stroke font, else an installed font's face (or none).
    const InfoFonte *FonteVettoriale() const;
    QString FonteWindows() const;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void FormShow();
    void aggiornaEtichette();
    const ContestoDisegno &ctx_;
};

}  // namespace cad
