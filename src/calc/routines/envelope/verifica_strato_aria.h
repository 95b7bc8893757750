#pragma once
// Recognises an air layer by the description of its material.

#include <QString>

bool VerificaStratoAria(const QString &descrizione);
