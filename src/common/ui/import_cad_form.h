#pragma once
// A picture taken from a drawing file ("Importazione disegno"): the drawing shown in a view the
// user pans and zooms, and what the view shows stored as a JPEG picture 1000 pixels wide in a
// picture field. The drawing is read and drawn by the CAD library, which the program installs
// at start-up through DisegnoImportato (the common routines come before it).

#include "platform/db/field.h"

#include <QDialog>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QStatusBar;
class QToolButton;

// A drawing as the import dialog needs it.
class DisegnoImportato {
public:
    virtual ~DisegnoImportato() = default;
    // Reads the file; false with the reason in `errore`.
    virtual bool Carica(const QString &file, QString &errore) = 0;
    // The extents in world units (east to the right, north upwards) and the size along the
    // third axis; an empty drawing has empty extents.
    virtual QRectF Estensione() const = 0;
    virtual double AltezzaQuote() const = 0;
    // Draws the world rectangle `mondo` stretched over `destinazione` of the painter (north up).
    virtual void Disegna(QPainter &painter, const QRectF &mondo, const QRectF &destinazione) = 0;
};
using FabbricaDisegni = std::function<std::unique_ptr<DisegnoImportato>()>;
void ImpostaFabbricaDisegni(FabbricaDisegni fabbrica);

// The view of the drawing: a world rectangle shown centred in the widget at a scale in pixels per
// world unit; white background.
class VistaDisegnoImportato : public QWidget {
    Q_OBJECT
public:
    explicit VistaDisegnoImportato(QWidget *parent = nullptr);
    DisegnoImportato *disegno = nullptr;
    double ScalaAdattata = 1;  // pixels per world unit with the extents fitted
    double Fattore = 1;        // the zoom over the fitted scale
    QPointF Centro;            // the world point at the widget's centre
    bool ZoomLibero = false;   // rectangle zoom and wheel scaling
    bool Adattata = true;      // fitted, and fitted again when resized, until panned or zoomed

    double Scala() const { return ScalaAdattata * Fattore; }  // pixels per world unit
    void Adatta();  // the drawing's extents fill the view
    QRectF MondoVisibile() const;
    // The visible part drawn into a picture of that width, its height in proportion (rounded).
    QImage Immagine(int larghezza) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPointF PointTemp{-1, -1};  // the last mouse position while panning
    QPointF inizioRiquadro_{-1, -1}, fineRiquadro_;
};

class TImportCADForm : public QDialog {
    Q_OBJECT
public:
    explicit TImportCADForm(QWidget *parent = nullptr);
    ~TImportCADForm() override;

    bool lResult = false;
    std::optional<db::Field> FieldIMMAGINE;
    QString cFileName;
    std::unique_ptr<DisegnoImportato> disegno;

    VistaDisegnoImportato *sgDrawingNavigatorDISEGNO = nullptr;
    QToolButton *btnStandard = nullptr, *btnFREEZOOM = nullptr, *btnZOOMIN = nullptr, *btnZOOMOUT = nullptr,
                *btnFITZOOM = nullptr, *btnSAVE = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    QLabel *PannelloDimensioni = nullptr;

    // Reads cFileName; false (said in a message) when it does not read.
    bool Carica();
    void ZoomIn();
    void ZoomOut();
    void Adatta();
    // The view's picture into the field, and the dialog closes whatever happens.
    void Salva();
};

// The picture of the view stored as the program stores it: 1000 pixels wide, the height in
// proportion to the view's. Files larger than kMassimoFileDisegno are not read.
inline constexpr qint64 kMassimoFileDisegno = 64ll * 1024 * 1024;
inline constexpr int kLarghezzaImmagineDisegno = 1000;

// Shows the drawing dialog modally (`esegui` replaces the modal run in tests) and gives whether
// a picture was stored. Without an installed CAD library, or for a file too large, a message.
bool ApriImportCAD(db::Field campo, const QString &file, const std::function<int(TImportCADForm &)> &esegui = {});

// Makes the picture fields take drawing files through ApriImportCAD.
void UsaImportatoreDisegni();
