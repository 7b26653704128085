#pragma once

#include "src/bankfiles/remessa/AjustesTitulo.h"

#include <QDate>
#include <QString>

#include <cstdint>

namespace platform::db {
class DataSet;
class Field;
}  // namespace platform::db

// What the Itaú SISPAG records read: the item query's columns, looked up once
// for each opening of the query (a reopened query has new fields), the
// paying company's parameters, and the amounts of an item in whole cents.
namespace korva::remessa::itau {

struct CamposItem {
    explicit CamposItem(const platform::db::DataSet& itens);

    const platform::db::Field* Tipo;
    const platform::db::Field* SequencialItemPagamento;
    const platform::db::Field* CodigoBancoFornecedor;
    const platform::db::Field* CodigoAgenciaFornecedor;
    const platform::db::Field* ContaCorrente;
    const platform::db::Field* DigitoContaCorrente;
    const platform::db::Field* RazaoSocialFavorecido;
    const platform::db::Field* TipoPessoaFavorecido;
    const platform::db::Field* CnpjFavorecido;
    const platform::db::Field* DataPagamentoSemFormato;
    const platform::db::Field* DataVencimentoSemFormato;
    const platform::db::Field* CodigoIspb;
    const platform::db::Field* ValorBruto;
    const platform::db::Field* TipoChave;
    const platform::db::Field* ChavePix;
    const platform::db::Field* PixQrCode;
    const platform::db::Field* EnderecoFornecedor;
    const platform::db::Field* BairroFornecedor;
    const platform::db::Field* CidadeFornecedor;
    const platform::db::Field* CepFornecedor;
    const platform::db::Field* UfFornecedor;
    const platform::db::Field* EmailFornecedor;
    const platform::db::Field* FoneFornecedor;
    const platform::db::Field* DigitoCodigoBarra;
    const platform::db::Field* FatorVencimento;
    const platform::db::Field* ValorDocumento;
    const platform::db::Field* CampoLivre;
    const platform::db::Field* ValorMora;
    const platform::db::Field* Multa;
    const platform::db::Field* TipoPessoaPagador;
    const platform::db::Field* CnpjCpfPagador;
    const platform::db::Field* RazaoSocialPagador;
    const platform::db::Field* TipoPessoaSacador;
    const platform::db::Field* CnpjCpfSacador;
    const platform::db::Field* RazaoSocialSacador;
    const platform::db::Field* LinhaDigitavelBoleto;
    const platform::db::Field* CodigoParametroPagInss;
    const platform::db::Field* CodigoReceitaTributo;
    const platform::db::Field* TipoContribuinte;
    const platform::db::Field* IdContribuinte;
    const platform::db::Field* NomeContribuinte;
    const platform::db::Field* Exercicio;
    const platform::db::Field* NumeroReferenciaTributo;
    const platform::db::Field* ValorReceitaBrutaAcumulada;
    const platform::db::Field* InscricaoEstadualTributo;
    const platform::db::Field* CodigoDividaAtiva;
    const platform::db::Field* NumeroParcelaNotificacao;
    const platform::db::Field* Renavam;
    const platform::db::Field* UnidadeFederativa;
    const platform::db::Field* CodigoMunicipio;
    const platform::db::Field* Placa;
    const platform::db::Field* ValorHonorario;
    CamposAjusteTitulo Ajustes;
};

// Amounts of one item in whole cents, each rounded once from the exact values.
struct ValoresItem {
    std::int64_t Bruto = 0;
    std::int64_t Acrescimos = 0;
    std::int64_t Deducoes = 0;
    // Gross - additions + deductions; the gross itself in the lots that begin
    // with segment A.
    std::int64_t Documento = 0;
};

// Additions and deductions of a title item; a transfer carries none.
ValoresItem CalculaValores(const CamposItem& campos, bool documentoEhBruto, const QDate& dataPagamento,
                           const QDate& hoje);

// The paying company and its account, from the account's parameters.
struct Empresa {
    static Empresa DoParametro(const platform::db::DataSet& parametro);

    QString TipoInscricao;
    QString Cnpj;
    QString Agencia;
    QString Conta;
    QString DigitoConta;
    QString RazaoSocial;
    QString Endereco;
    QString Cidade;
    QString Cep;
    QString ComplementoCep;
    QString Uf;
};

// One item as its records are written: its columns and amounts, the lot it
// belongs to and the number of the record being written.
struct ItemEmEscrita {
    const CamposItem& Campos;
    ValoresItem Valores;
    QString NumeroLote;
    QString Modalidade;  // the lot's
    QDate DataPagamento;  // the payment's
    int NumeroRegistro = 0;
};

}  // namespace korva::remessa::itau
