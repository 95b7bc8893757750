#pragma once
// The generator row of the real layout for the dialog tests, with the one QApplication.

#include "archives/generators/riga_generatore.h"
#include "support/dialogo_modale.h"
#include "support/qt_applicazione.h"

#include <QApplication>
#include <QComboBox>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

class DialoghiGeneratore : public RigaGeneratore {
protected:
    static void SetUpTestSuite() { AvviaApplicazioneDiTest<QApplication>("archives_generators_ui_tests"); }
};

// A choice in a combo as the user makes it.
inline void Scegli(QComboBox *c, int riga)
{
    c->setCurrentIndex(riga);
    emit c->activated(riga);
}
