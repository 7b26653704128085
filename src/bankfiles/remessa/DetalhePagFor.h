#pragma once

#include "src/bankfiles/remessa/AjustesTitulo.h"

#include <QDate>
#include <QString>

#include <cstdint>

namespace platform::db {
class DataSet;
class Field;
}  // namespace platform::db

// The detail record of a Bradesco PagFor file (500 positions).
namespace korva::remessa::pagfor {

// The modalities the detail knows.
bool ModalidadeConhecida(const QString& modalidade);

// The item columns the detail reads, looked up once per run.
struct CamposDetalhe {
    using F = const platform::db::Field*;
    CamposAjusteTitulo Ajustes;
    F Tipo, SequencialItem, Modalidade, TipoDocumento, NumeroTitulo, Origem;
    F TipoPessoa, CgcFornecedor, CpfFornecedor, RazaoFornecedor, EnderecoFornecedor, CepFornecedor;
    F RazaoFavorecido, TipoPessoaFavorecido, CnpjFavorecido, CpfFavorecido;
    F BancoFornecedor, Agencia, DigitoAgencia, Conta, DigitoConta, TipoConta, TipoContaTitulo, Finalidade;
    F Carteira, NossoNumero, CampoLivre, DigitoCodigoBarra, CodigoIndice, FatorVencimento, Moeda,
        ReconhecimentoDivida, MotivoAlegacao, CodigoRastreamento;
    F DataVencimento, DataEmissao, DataDesconto, ValorBruto, ValorDocumento, Instrucao, HoraConsultaSaldo;

    static CamposDetalhe Resolve(const platform::db::DataSet& itens);
};

// What the detail takes from outside the item.
struct ContextoDetalhe {
    QDate DataPagamento;
    QDate Hoje;
    QString DataPagamentoArquivo;  // "YYYYMMDD"
    QString ContaComplementar;
    int Sequencia = 0;
};

// The detail of the current item and its payment amount in cents. The
// discount and addition fields carry the title's deductions and additions
// both, so that document - discount + addition = payment.
QString Detalhe(const CamposDetalhe& campos, const ContextoDetalhe& contexto, std::int64_t& pagamento);

}  // namespace korva::remessa::pagfor
