#pragma once
// Rows of the generator dialogs in a grid: caption, control, unit and an optional button,
// enabled or hidden together.

#include "platform/ui/data_source.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QVariant>
#include <initializer_list>
#include <utility>

namespace ui {
class DbCheckBox;
class DbComboBox;
class DbLineEdit;
}

struct RigaDialogo {
    QLabel *didascalia = nullptr;
    QWidget *controllo = nullptr;
    QLabel *unita = nullptr;
    QPushButton *pulsante = nullptr;

    void abilita(bool stato) const;  // the caption and unit too, so that they read as disabled
    void mostra(bool stato) const;
};

class RigheDialogo {
public:
    RigheDialogo(QGridLayout *griglia, ui::DataSource *ds) : griglia_(griglia), ds_(ds) {}

    RigaDialogo numero(const char *campo, const char *didascalia, const char *unita = "", const char *pulsante = nullptr);
    RigaDialogo scelta(const char *campo, const char *didascalia,
                       std::initializer_list<std::pair<QVariant, const char *>> voci = {});
    RigaDialogo spunta(const char *campo, const char *testo);
    // A row of its own control.
    RigaDialogo riga(const QString &didascalia, QWidget *controllo, const QString &unita = {},
                     const char *pulsante = nullptr);
    int righe() const { return riga_; }

private:
    QGridLayout *griglia_;
    ui::DataSource *ds_;
    int riga_ = 0;
};
