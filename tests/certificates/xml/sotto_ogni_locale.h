#pragma once
// Runs a check under several machine locales (Qt's and the C library's, where the machine
// has it) and under both number formats of the program: what the files hold must not change.

#include "common/number_format.h"

#include <QLocale>
#include <clocale>
#include <functional>
#include <string>

inline void SottoOgniLocale(const std::function<void(const std::string &)> &controllo)
{
    const QLocale localeQt;
    const std::string localeC = std::setlocale(LC_ALL, nullptr);
    const FormatoNumeri formatoProgramma = FormatoNumeriProgramma();
    const std::pair<const char *, QLocale> locali[] = {
        {"it_IT.UTF-8", QLocale(QLocale::Italian, QLocale::Italy)},
        {"en_US.UTF-8", QLocale(QLocale::English, QLocale::UnitedStates)},
        {"C", QLocale::c()},
        {"tr_TR.UTF-8", QLocale(QLocale::Turkish, QLocale::Turkey)},  // its own upper case of "i"
    };
    for (const auto &[nome, locale] : locali) {
        QLocale::setDefault(locale);
        std::setlocale(LC_ALL, nome);
        for (const FormatoNumeri formato : {FormatoNumeri{u',', u'.'}, FormatoNumeri{u'.', u','}}) {
            ImpostaFormatoNumeri(formato);
            controllo(std::string(nome) + " " + QString(formato.separatoreDecimale).toStdString());
        }
    }
    ImpostaFormatoNumeri(formatoProgramma);
    std::setlocale(LC_ALL, localeC.c_str());
    QLocale::setDefault(localeQt);
}
