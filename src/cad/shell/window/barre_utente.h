#pragma once
// The user tool bars of "TOOLSBAR.INI": up to NMaxWin bars of command buttons chosen by code,
// each a floating tool window (horizontal or vertical) or docked along an edge of the drawing
// window. A right click on a bar opens the shared pop-up that docks, floats, re-fits and
// switches the bars; every change goes to the file at once and the bar is built again. The file
// lives in the user's folder, seeded from the installed copy.

#include "cad/shell/commands/tabella_comandi.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <map>

class QAction;
class QMenu;
class QToolBar;

namespace cad {

class IniFile;
class TFinPrincipale;

inline constexpr char kFileBarreStrumenti[] = "TOOLSBAR.INI";

struct ImpostazioniBarra {
    int Numero = 0;
    bool Visible = false;
    QString Title;
    int AnchorType = 0;  // 0 floating horizontal, -1 floating vertical, 1 left, 2 right, 3 top, 4 bottom
    int Left = 0, Top = 0, ILeft = 0, ITop = 0;
    QString Buttons;
};

// [MAIN] NMaxWin (10) and NMaxIco (40).
int NumeroMassimoBarre(const IniFile &ini);
int NumeroMassimoPulsanti(const IniFile &ini);
// The section "TOOLSBAR" n with its defaults.
QString SezioneBarra(int numero);
ImpostazioniBarra LeggiBarra(const IniFile &ini, int numero);
// The codes of the buttons, in list order: fields 1 to NMaxIco of the list, each a code the
// table has (a word, an empty field or a code without entry gives no button).
std::vector<int> CodiciPulsantiBarra(const TabellaComandi &tabella, const QString &buttons, int nMaxIco);
// A floating window kept on the screen: a left past the screen's right edge puts the window's
// right edge there, a negative one becomes 0; a top past the bottom puts its bottom edge there,
// a top of 0 or less becomes 5n + 10.
QPoint PosizioneFinestraBarra(QPoint posizione, QSize finestra, QSize schermo, int numero);
// The bar number in a name "TOOLSBAR" n (the two characters after it); 0 when none.
int NumeroBarraDaNome(const QString &nome);

// The floating window of a bar: caption, tool window, always on top, its buttons in `BoxBt`.
class TFinStrumenti : public QWidget {
    Q_OBJECT
public:
    explicit TFinStrumenti(QWidget *parent = nullptr);
    QToolBar *BoxBt;
    std::function<void()> FormDeactivate;
    std::function<void(const QPoint &globale)> MenuContestuale;

protected:
    bool event(QEvent *e) override;
};

class BarreStrumenti : public QObject {
    Q_OBJECT
public:
    explicit BarreStrumenti(TFinPrincipale &finestra);
    ~BarreStrumenti() override;

    QString File() const;
    // STRUMENTI Barra of CAD.INI for the menu bar, then bars 1 to NMaxWin.
    void CaricaBarreStrumenti();
    void CostruisciBarraUtente(int numero);
    // The positions of every bar into the file (at close).
    void SalvaBarreStrumenti();

    // The pop-up of the bar last right-clicked (its number in Tag, 0 none).
    QMenu *PMFunzioniFS;
    int Tag = 0;
    QAction *Posizione1, *Attaccaa1, *Attaccaadestra1, *Attaccasopra2, *Attaccasopra1, *FinestraOrizzontale1,
        *FinestraVerticale1, *Adattadimensione1, *N1;
    void PMFunzioniFSPopup();
    void AggiornaVoceBarra(int numero);
    void Ancora(int anchorType);
    void AdattaDimensione();
    void EsempioLinkClick(int numero);

    // What is built now: the floating windows and the docked bars by number.
    std::map<int, QPointer<TFinStrumenti>> Finestre;
    std::map<int, QPointer<QToolBar>> Agganciate;
    std::map<int, QAction *> Voci;  // the pop-up items of the bars, "LINKTOOLSBAR" n

private:
    bool rimuovi(int numero, IniFile &ini);  // true when it wrote a position into `ini`
    void pulsanti(QToolBar *barra, const std::vector<int> &codici, bool verticale);
    void menuSu(int numero, const QPoint &globale);
    void scrivi(int numero, const std::function<void(IniFile &, const QString &sezione)> &azione);

    TFinPrincipale &finestra_;
};

}  // namespace cad
