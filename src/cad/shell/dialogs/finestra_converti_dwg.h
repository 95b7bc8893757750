#pragma once
// The window "Converti dwg": the options of a DWG conversion, the DXF format and its ASCII
// options for an import only, and the converter program.

#include "cad/commands/conversione_dwg.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace cad {

class TFinConvertiDwg : public QDialog {
    Q_OBJECT
public:
    // Shows the options; Ok writes the choices back into them.
    TFinConvertiDwg(OpzioniDwg &opzioni, UsoConversione uso, QWidget *parent = nullptr);

    QGroupBox *OpzioniGenerali;
    QComboBox *cbVerAcad;
    QCheckBox *cbConvPol;
    QSpinBox *seAttConv;
    QLineEdit *Convertitore;
    QGroupBox *rgTipoDxf;
    QRadioButton *Binario, *Ascii;
    QGroupBox *OpzioniAscii;
    QCheckBox *cbAzzQuote, *cbAzzQuoteNeg, *cbHeader;
    QSpinBox *sePrecisione;

    // The ASCII options enabled only while the format is "ASCII".
    void rgTipoDxfClick();
    // Where the converter is chosen; none: the open dialog.
    std::function<QString(const QString &proposto)> ScegliConvertitore;

private:
    void OkClick();
    OpzioniDwg &opzioni_;
};

}  // namespace cad
