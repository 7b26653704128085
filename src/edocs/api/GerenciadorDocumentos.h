#pragma once

#include "platform/core/Exceptions.h"

#include <QString>

// The e-document manager window as the rest of the system reaches it: the
// entry routines the invoice lists and the host's forms call, and the log of
// the open window that the boleto printing and trip monitoring write into.
// The frame registers the implementation.
namespace korva::edoc {

// Log colours: black for steps, green for success, red for failures.
enum class CorLog { Preta, Verde, Vermelha };

struct SituacaoNFe {
    int id_nota = 0;
    QString situacao, descricao_situacao;
};

class GerenciadorDocumentos {
public:
    virtual ~GerenciadorDocumentos() = default;
    // The NF-e page on one invoice, shown modally; the situation after closing.
    virtual SituacaoNFe gerenciarNFe(const QString& Identificador, int IdNotaFiscal) = 0;
    // The load-list page on the lists under key 14 of KORVA.CLAUSULA_IN.
    virtual void gerenciarRomaneio() = 0;
    // The purchase-order page on the NF-e of one cattle purchase order.
    virtual void gerenciarOrdemCompra(int IdOrdemCompra) = 0;
    // One line in the open window's log; false when no window is open.
    virtual bool exibirLog(const QString& Texto, CorLog Cor) = 0;
};

namespace registro {
inline GerenciadorDocumentos* gerenciador = nullptr;
}

inline void RegistraGerenciadorDocumentos(GerenciadorDocumentos* g) { registro::gerenciador = g; }

inline GerenciadorDocumentos& GerenciadorDocumentosRegistrado()
{
    if (!registro::gerenciador)
        throw platform::Exception(QStringLiteral("O Gerenciador e-Doc não está disponível nesta instalação."));
    return *registro::gerenciador;
}

}  // namespace korva::edoc
