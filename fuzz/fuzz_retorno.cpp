// Every return reader on any file: decoding, the control-character check and
// each reader's record parsing, with the item lookups answered in memory. A
// bad file may only be refused (the warning) or raise the reader's error
// naming the line; anything else is a finding.
#include "src/bankfiles/retorno/Campos.h"
#include "src/bankfiles/retorno/RetornoBradescoPagFor.h"
#include "src/bankfiles/retorno/RetornoCNAB240.h"
#include "src/bankfiles/retorno/RetornoHSBC.h"
#include "src/bankfiles/retorno/RetornoItau.h"
#include "src/bankfiles/retorno/RetornoReal.h"
#include "src/bankfiles/retorno/RetornoSafra.h"
#include "src/bankfiles/retorno/RetornoSantander.h"
#include "src/bankfiles/retorno/RetornoUnibanco.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

using namespace korva::retorno;

namespace {

// Odd keys are electronic items, even ones transfers; codes of odd length
// are tracked boletos.
class ItensEmMemoria : public LocalizadorItens {
public:
    std::optional<ItemPagamento> Eletronico(const QString&, QStringView chave) override
    {
        if (chave.isEmpty() || (chave.back().unicode() & 1) == 0)
            return std::nullopt;
        return ItemPagamento{QVariant(chave.toString()), QVariant(qint64(chave.size()))};
    }
    std::optional<QVariant> Transferencia(QStringView chave) override
    {
        if (chave.isEmpty() || (chave.back().unicode() & 1) != 0)
            return std::nullopt;
        return QVariant(chave.toString());
    }
    std::optional<QVariant> ModalidadePorRastreamento(const QString& codigo) override
    {
        return codigo.size() % 2 == 1 ? std::optional<QVariant>(QVariant(qint64(codigo.size()))) : std::nullopt;
    }
};

class PagamentosEmMemoria : public PagamentoDaModalidade {
public:
    QString NumeroPagamento(const QVariant& id) override { return id.isNull() ? QStringLiteral("0") : id.toString(); }
};

using FuncaoLeitura = ResultadoLeitura (*)(ContextoLeitura&);
const FuncaoLeitura kLeitores[] = {LeRetornoCNAB240,  LeRetornoBradescoCNAB240, LeRetornoBradescoPagFor,
                            LeRetornoHSBC,     LeRetornoItau,            LeRetornoReal,
                            LeRetornoSafra,    LeRetornoSantander,       LeRetornoUnibanco};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    const ArquivoRetorno arquivo =
        ArquivoRetorno::DeBytes(QByteArray(reinterpret_cast<const char*>(dados), qsizetype(tamanho)));
    try {
        for (const Registro& registro : arquivo.Registros())
            RecusaCaracteresDeControle(registro);
    } catch (const ErroArquivoRetorno&) {
        return 0;
    }
    ItensEmMemoria itens;
    PagamentosEmMemoria pagamentos;
    for (const FuncaoLeitura leitor : kLeitores) {
        for (int confirmacao : {0, 1}) {
            ContextoLeitura contexto{arquivo, itens, pagamentos, confirmacao};
            try {
                const ResultadoLeitura resultado = leitor(contexto);
                (void)resultado;
            } catch (const ErroArquivoRetorno&) {
                // A bad file, named by its line: the expected refusal.
            }
        }
    }
    return 0;
}
