#pragma once
// The settings windows driven as a user would: each modal showing is answered by the next
// routine of a queue, which works the window's controls and gives the modal result; the
// "Carica..." buttons get the files queued for them.

#include "../disegno_layer.h"

#include "cad/properties/ui/modale.h"

#include <deque>

namespace prova {

struct FinestreProva : DisegnoLayer {
    std::deque<std::function<int(QDialog &)>> passi;
    std::deque<QString> file;
    QStringList titoli;  // the windows shown, in order

    FinestreProva()
    {
        cad::EseguiFinestraProva = [this](QDialog &d) {
            titoli << d.windowTitle();
            if (passi.empty())
                return cad::kModaleAnnulla;
            auto passo = std::move(passi.front());
            passi.pop_front();
            return passo(d);
        };
        cad::ScegliFileProprieta = [this](const QString &, const QString &, const QString &) {
            if (file.empty())
                return QString();
            const QString f = file.front();
            file.pop_front();
            return f;
        };
    }
    ~FinestreProva()
    {
        cad::EseguiFinestraProva = nullptr;
        cad::ScegliFileProprieta = nullptr;
    }
    template <class Finestra>
    void poi(std::function<int(Finestra &)> passo)
    {
        passi.push_back([passo](QDialog &d) {
            auto *f = dynamic_cast<Finestra *>(&d);
            EXPECT_NE(f, nullptr) << d.windowTitle().toStdString();
            return f ? passo(*f) : cad::kModaleAnnulla;
        });
    }
};

}  // namespace prova
