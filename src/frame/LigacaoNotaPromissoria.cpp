// The settlement detail's "Imprime" of a conversion receipt: the promissory
// note the titles-receivable subsystem prints for the receipt transaction.
#include "src/receivables/api/NotaPromissoria.h"
#include "src/settlement/AberturasLiquidacao.h"

namespace {

struct NotaDaLiquidacaoRegistrada {
    NotaDaLiquidacaoRegistrada()
    {
        korva::liquidacao::RegistraNotaPromissoria([](QObject*, qint64 idTransacaoRecebimento, qint64) {
            korva::titulo_receber::NotaPromissoriaRegistrada().ImprimeNotaDaTransacao(idTransacaoRecebimento);
        });
    }
};

NotaDaLiquidacaoRegistrada notaDaLiquidacaoRegistrada;

}  // namespace
