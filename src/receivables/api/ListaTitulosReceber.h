#pragma once

#include "platform/core/Exceptions.h"

#include <QObject>
#include <QtGlobal>

// What other subsystems reach of the titles-receivable list: one title
// shown read-only (the settlement shows the title it settles).
namespace korva::titulo_receber {

class ListaTitulosReceber {
public:
    virtual ~ListaTitulosReceber() = default;
    // The list, opened on the title alone, every control disabled but "Sair",
    // shown modally and released.
    virtual void MostraTituloSomenteLeitura(QObject* owner, qint64 sequencialTituloReceber) = 0;
};

namespace registro {
inline ListaTitulosReceber* lista = nullptr;
}  // namespace registro

inline void RegistraListaTitulosReceber(ListaTitulosReceber* lista) { registro::lista = lista; }

inline ListaTitulosReceber& ListaTitulosReceberRegistrada()
{
    if (!registro::lista)
        throw platform::Exception(QStringLiteral("Os títulos a receber não estão disponíveis nesta instalação."));
    return *registro::lista;
}

}  // namespace korva::titulo_receber
