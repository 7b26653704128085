/*
 * Groups the looked-up columns that several bank layouts read, one struct for the item query and
 * one for the account's parameters. Each has two states: default-constructed, with columns that
 * point to no field, and resolved from an opened data set by the explicit constructor. A layout
 * can thus hold them as members from the start and assign the resolved ones when writing begins.
 * After that the same objects serve row after row, since a Coluna reads its field anew at each
 * call.
 */
#pragma once

#include "src/bankfiles/remessa/AjustesTitulo.h"
#include "src/bankfiles/remessa/CamposRemessa.h"

#include <optional>

namespace platform::db {
class DataSet;
}

namespace korva::remessa {

// The item columns the layouts of banks 033, 356, 409, 422 and 745 read,
// looked up once after each opening of the item query.
struct ColunasItemRemessa {
    // Leaves each Coluna with a null field pointer and Ajuste empty. The Coluna readers do not
    // test the pointer, so nothing may be read before a resolved object is assigned.
    ColunasItemRemessa() = default;
    // Explicit, so that a data set is not turned into a full set of lookups by an unnoticed
    // conversion.
    explicit ColunasItemRemessa(const platform::db::DataSet& itens);

    Coluna Tipo;
    Coluna SequencialTituloPagar;
    // Identifies the item in the message when the DARF Simples fields are refused.
    Coluna SequencialItemPagamento;
    Coluna CodigoFornecedor;
    Coluna CgcFornecedor;
    Coluna TipoPessoa;
    Coluna CpfFornecedor;
    Coluna RazaoSocialFornecedor;
    Coluna EnderecoFornecedor;
    Coluna BairroFornecedor;
    Coluna CidadeFornecedor;
    Coluna CepFornecedor;
    Coluna UfFornecedor;
    Coluna NumeroTitulo;
    Coluna NumeroTituloBanco;
    Coluna DataVencimentoSemFormato;
    Coluna DataVencimentoOriginal;
    Coluna DataPagamentoSemFormato;
    // A Coluna has no fixed type; the reader picks it. For amounts, Valor() keeps the exact
    // decimal and Centavos() rounds it, so sums that must round once should start from Valor().
    Coluna ValorBruto;
    Coluna ValorDocumento;
    Coluna ValorTotal;
    Coluna QtdPagamentos;
    Coluna Abatimento;
    Coluna Desconto;
    Coluna Multa;
    Coluna ValorMora;
    Coluna ModalidadePagamento;
    Coluna DescricaoModalidade;
    Coluna FinalidadeDoc;
    Coluna TipoDocumento;
    Coluna IndicativoFormaPagamento;
    Coluna CodigoBancoFornecedor;
    Coluna NomeBancoFornecedor;
    Coluna CodigoIspb;
    Coluna CodigoAgenciaFornecedor;
    Coluna DigitoAgenciaFornecedor;
    Coluna ContaCorrente;
    Coluna DigitoContaCorrente;
    Coluna RazaoSocialFavorecido;
    Coluna TipoPessoaFavorecido;
    Coluna CnpjFavorecido;
    Coluna CpfFavorecido;
    Coluna CodigoCompensacao;
    Coluna CodigoFilial;
    Coluna ObservacaoPagfor;
    Coluna NossoNumero;
    Coluna FatorVencimento;
    Coluna CampoLivre;
    Coluna DigitoCodigoBarra;
    Coluna LinhaDigitavelBoleto;
    Coluna CodigoBarraBoleto;
    Coluna RazaoSocialPagador;
    Coluna TipoPessoaPagador;
    Coluna CnpjCpfPagador;
    Coluna RazaoSocialSacador;
    Coluna TipoPessoaSacador;
    Coluna CnpjCpfSacador;
    Coluna CodigoReceitaTributo;
    Coluna TipoContribuinte;
    Coluna IdContribuinte;
    Coluna NomeContribuinte;
    Coluna NumeroReferenciaTributo;
    Coluna InscricaoEstadualTributo;
    Coluna CodigoDividaAtiva;
    Coluna Exercicio;
    Coluna Renavam;
    Coluna NovoRenavam;
    Coluna UnidadeFederativa;
    Coluna CodigoMunicipio;
    Coluna Placa;
    Coluna NumeroParcelaNotificacao;
    // Divisor of the DARF Simples percentage: null or zero makes ReceitaEPercentualDarfSimples
    // raise an exception.
    Coluna ValorReceitaBrutaAcumulada;
    Coluna PagamentoFgts;
    Coluna IdFgts;
    Coluna NumeroLacreConectSocial;
    Coluna DigitoLacreConectSocial;
    // Optional, so that the struct can exist before there is a data set to resolve the adjustment
    // columns from. Check that it holds a value, or be sure the object was resolved, before
    // dereferencing it.
    std::optional<CamposAjusteTitulo> Ajuste;
};

// The columns of the payment account's parameters the same layouts read.
struct ColunasParametroRemessa {
    ColunasParametroRemessa() = default;
    // Holds pointers to the fields and not copies of their values, so the parameter query must
    // stay open while the columns are read.
    explicit ColunasParametroRemessa(const platform::db::DataSet& parametro);

    Coluna TipoInscricaoEmpresa;
    Coluna CnpjEmpresa;
    Coluna CodigoBanco;
    Coluna Banco;
    Coluna CodigoAgencia;
    Coluna DigitoAgencia;
    Coluna NumeroConta;
    Coluna DigitoConta;
    Coluna RazaoSocialEmpresa;
    Coluna Endereco;
    Coluna Cidade;
    Coluna Cep;
    Coluna ComplementoCep;
    Coluna Uf;
    Coluna IdentificacaoEmpresa;
    Coluna CodigoConvenioSantander;
};

}  // namespace korva::remessa
