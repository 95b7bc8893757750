#pragma once
// The look of the project window's navigation bar and of the energy-diagnosis view's: view
// 100 ("MyNavBarExplorerBarView", tighter group margins than the kit's own) and the
// look-and-feel painter "MyPainter", whose buttons have a red frame, doubled on the default
// button.

#include "platform/ui/look_and_feel.h"

#include <QSize>

class QPainter;
class QRect;

constexpr int kVistaNavigazionePratica = 100;

// Margins (horizontal, vertical) between a bar of view 100 and its groups, in pixels, not
// scaled: (3, 0) for the diagnosis view's bar "dxNavBarDIAGNOSI", (7, 4) for any other.
QSize MarginiGruppiNavigazione(const QString &nomeBarra);

class TMyCustomPainter : public ui::LookAndFeelPainter {
    Q_OBJECT
public:
    TMyCustomPainter();

    QString LookAndFeelName() const override { return QStringLiteral("MyPainter"); }
    int LookAndFeelStyle() const override { return 5; }  // a skin of its own

    enum class StatoPulsante { Predefinito, Normale, Evidenziato, Premuto, Disabilitato };
    void DrawButtonBorder(QPainter *canvas, const QRect &rettangolo, StatoPulsante stato) const;

    void drawControl(ControlElement elemento, const QStyleOption *opzione, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
};

// View 100 and the painter, registered once for the run (the first project window asks).
void RegistraVistaNavigazionePratica();
