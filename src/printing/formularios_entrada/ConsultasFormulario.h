#pragma once

#include "platform/core/Decimal.h"

#include <QString>

#include <optional>

namespace platform::db {
class Query;
}

// The statements of the pre-printed incoming-invoice forms, written once
// with their variants. Every statement is bound by the invoice key
// (:SEQUENCIAL_NOTA_ENTRADA) and runs on the library's shared connection.
namespace korva::formularios_entrada {

// Whose data fills the recipient block of the header row.
enum class Destinatario {
    Fornecedor,  // the invoice's supplier and its entity
    Cliente,     // the invoice's client and its entity (client invoices only)
};

struct ConsultaCabecalho {
    Destinatario destinatario = Destinatario::Fornecedor;
    bool horaEntrada = false;  // HORA_ENTRADA: the server's time at print time
    QString marca;             // the program mark of the first line
};

// Which items the items query returns.
enum class TiposMaterial { Todos, Produtos, Servicos };

struct ConsultaItens {
    QString marca;
    bool classificacao = false;            // CODIGO_CLASSIFICACAO of the material's fiscal class
    bool classificacaoDoProduto = false;   // the fiscal class (NCM and code) of the material's product
    bool quantidadeItens = false;          // QTD_ITENS: the invoice's item count on every row
    bool valorUnitarioCusto = false;       // VALOR_UNITARIO is the item's unit cost, not its price
    TiposMaterial tipos = TiposMaterial::Todos;
    bool descricaoDoMaterial = false;      // DESCRICAO is the material's name even with DETALHES
};

// The header row: one per invoice key; none for a key without invoice, or
// without the counterpart (supplier or client record) the form prints.
QString SqlCabecalho(const ConsultaCabecalho& consulta);
// The header of the client forms: the client and carrier the calling list
// holds (:CODIGO_CLIENTE, :TRANSPORTADORA) when the invoice has none.
QString SqlCabecalhoClienteDaLista(const QString& marca);
// The header of the numbering client forms: the client (:CODIGO_CLIENTE) and
// the cooperative's rural property (:PROPRIEDADE, found or not) of the print;
// the invoice's own carrier. ID_PROPRIEDADE_ENCONTRADA is the property found.
QString SqlCabecalhoClienteEPropriedade(const QString& marca);
// The client, carrier and rural property stored in the invoice.
QString SqlEscolhasDaNota();
// The invoice's titles payable of species "TIT", in the order they were written.
QString SqlTitulos(const QString& marca);
// The invoice's items by the material's registered name.
QString SqlItens(const ConsultaItens& consulta);
// Services total and ISS of the two-area form.
QString SqlTotalServicos(const QString& marca);
QString SqlValorIss(const QString& marca);
// The company's sales parameters (:CODIGO_EMPRESA).
QString SqlParametrosVenda();

// Binds the key as the exact number the caller passed.
void DefineChave(platform::db::Query& consulta, const QString& parametro, double sequencialNotaEntrada);

// The invoice's company (0 when it has none); nothing when the key has no invoice.
std::optional<platform::Decimal> EmpresaDaNota(double sequencialNotaEntrada, const QString& marca);
// The next number of the company's invoice series, as the forms that number
// at print time would give it (nothing is stored); 0 when the company has no
// sales parameters.
platform::Decimal ProximoNumeroNota(const platform::Decimal& codigoEmpresa);

}  // namespace korva::formularios_entrada
