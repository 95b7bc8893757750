#pragma once
// Two generic prompt windows for one value (Tfingen) or two (Tfingen2). A caller fills the
// labels and edits, shows the window modally and reads the edits and the hidden flags after.

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace cad {

class Tfingen : public QDialog {
public:
    explicit Tfingen(QWidget *parent = nullptr);
    // With Tag 0 the value takes the focus when shown, with Tag 1 the OK button.
    int Tag = 0;
    QLabel *Scrgen;
    QLabel *Scrnota;
    QLineEdit *edfg;
    QPushButton *Chiudi;
    QPushButton *Annulla;
    QCheckBox *CBox;  // checked by OK, left as it is by Annulla: callers clear it first

protected:
    void showEvent(QShowEvent *e) override;
};

class Tfingen2 : public QDialog {
public:
    explicit Tfingen2(QWidget *parent = nullptr);
    QLabel *Label1, *Label2, *Label3;
    QLineEdit *Edit1, *Edit2;
    QPushButton *Button1;
    QPushButton *Button2;
    QCheckBox *cbValido;  // checked when made, cleared by Annulla: callers reusing it set it

protected:
    void showEvent(QShowEvent *e) override;
};

}  // namespace cad
