#pragma once
// The MEMORY work tables that a sheet makes for one run: named by a prefix and the project's
// component name, which must be a plain identifier, and dropped on every way out.

#include <QString>

class Pratica;

class TabellaLavoroScheda {
public:
    // Throws db::Error, with an Italian message, when the component name holds anything but
    // letters, digits and "_".
    TabellaLavoroScheda(const QString &prefisso, const Pratica &pratica);
    ~TabellaLavoroScheda();
    TabellaLavoroScheda(const TabellaLavoroScheda &) = delete;
    TabellaLavoroScheda &operator=(const TabellaLavoroScheda &) = delete;

    const QString &nome() const { return nome_; }

private:
    QString nome_;
};
