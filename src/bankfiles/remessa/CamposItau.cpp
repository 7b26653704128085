/*
 * Resolves the item query's columns into field pointers, works out an item's amounts in whole
 * cents and copies the paying company's parameters into plain strings. CamposItem keeps pointers
 * into the data set, so what it reads follows the current row, while Empresa holds text that stays
 * as it was read. CalculaValores takes a resolved CamposItem, computes in exact decimals and turns
 * to cents only at the end.
 */
#include "src/bankfiles/remessa/CamposItau.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "src/bankfiles/remessa/CamposRemessa.h"

namespace korva::remessa::itau {

namespace {

// The lookups of this file pass through here, by column name. The pointer is not owned by the
// caller, who only reads through it.
const platform::db::Field* Campo(const platform::db::DataSet& dados, const char* nome)
{
    return dados.FieldByName(nome);
}

}  // namespace

// Members are initialized in the order the header declares them, so a new column needs its member
// there and its lookup here in the same place. Ajustes resolves its own columns from the same data
// set, which keeps both on the same row.
CamposItem::CamposItem(const platform::db::DataSet& i)
    : Tipo(Campo(i, "TIPO")),
      SequencialItemPagamento(Campo(i, "SEQUENCIAL_ITEM_PAGAMENTO")),
      CodigoBancoFornecedor(Campo(i, "CODIGO_BANCO_FORNECEDOR")),
      CodigoAgenciaFornecedor(Campo(i, "CODIGO_AGENCIA_FORNECEDOR")),
      ContaCorrente(Campo(i, "CONTA_CORRENTE")),
      DigitoContaCorrente(Campo(i, "DIGITO_CONTA_CORRENTE")),
      RazaoSocialFavorecido(Campo(i, "RAZAO_SOCIAL_FAVORECIDO")),
      TipoPessoaFavorecido(Campo(i, "TIPO_PESSOA_FAVORECIDO")),
      CnpjFavorecido(Campo(i, "CNPJ_FAVORECIDO")),
      DataPagamentoSemFormato(Campo(i, "DATA_PAGAMENTO_SEM_FORMATO")),
      DataVencimentoSemFormato(Campo(i, "DATA_VENCIMENTO_SEM_FORMATO")),
      CodigoIspb(Campo(i, "CODIGO_ISPB")),
      ValorBruto(Campo(i, "VALOR_BRUTO")),
      TipoChave(Campo(i, "TIPO_CHAVE")),
      ChavePix(Campo(i, "CHAVE_PIX")),
      PixQrCode(Campo(i, "PIX_QRCODE")),
      EnderecoFornecedor(Campo(i, "ENDERECO_FORNECEDOR")),
      BairroFornecedor(Campo(i, "BAIRRO_FORNECEDOR")),
      CidadeFornecedor(Campo(i, "CIDADE_FORNECEDOR")),
      CepFornecedor(Campo(i, "CEP_FORNECEDOR")),
      UfFornecedor(Campo(i, "UF_FORNECEDOR")),
      EmailFornecedor(Campo(i, "EMAIL_FORNECEDOR")),
      FoneFornecedor(Campo(i, "FONE_FORNECEDOR")),
      DigitoCodigoBarra(Campo(i, "DIGITO_CODIGO_BARRA")),
      FatorVencimento(Campo(i, "FATOR_VENCIMENTO")),
      ValorDocumento(Campo(i, "VALOR_DOCUMENTO")),
      CampoLivre(Campo(i, "CAMPO_LIVRE")),
      ValorMora(Campo(i, "VALOR_MORA")),
      Multa(Campo(i, "MULTA")),
      TipoPessoaPagador(Campo(i, "TIPO_PESSOA_PAGADOR")),
      CnpjCpfPagador(Campo(i, "CNPJ_CPF_PAGADOR")),
      RazaoSocialPagador(Campo(i, "RAZAO_SOCIAL_PAGADOR")),
      TipoPessoaSacador(Campo(i, "TIPO_PESSOA_SACADOR")),
      CnpjCpfSacador(Campo(i, "CNPJ_CPF_SACADOR")),
      RazaoSocialSacador(Campo(i, "RAZAO_SOCIAL_SACADOR")),
      LinhaDigitavelBoleto(Campo(i, "LINHA_DIGITAVEL_BOLETO")),
      CodigoParametroPagInss(Campo(i, "CODIGO_PARAMETRO_PAG_INSS")),
      CodigoReceitaTributo(Campo(i, "CODIGO_RECEITA_TRIBUTO")),
      TipoContribuinte(Campo(i, "TIPO_CONTRIBUINTE")),
      IdContribuinte(Campo(i, "ID_CONTRIBUINTE")),
      NomeContribuinte(Campo(i, "NOME_CONTRIBUINTE")),
      Exercicio(Campo(i, "EXERCICIO")),
      NumeroReferenciaTributo(Campo(i, "NUMERO_REFERENCIA_TRIBUTO")),
      ValorReceitaBrutaAcumulada(Campo(i, "VALOR_RECEITA_BRUTA_ACUMULADA")),
      InscricaoEstadualTributo(Campo(i, "INSCRICAO_ESTADUAL_TRIBUTO")),
      CodigoDividaAtiva(Campo(i, "CODIGO_DIVIDA_ATIVA")),
      NumeroParcelaNotificacao(Campo(i, "NUMERO_PARCELA_NOTIFICACAO")),
      Renavam(Campo(i, "RENAVAM")),
      UnidadeFederativa(Campo(i, "UNIDADE_FEDERATIVA")),
      CodigoMunicipio(Campo(i, "CODIGO_MUNICIPIO")),
      Placa(Campo(i, "PLACA")),
      ValorHonorario(Campo(i, "VALOR_HONORARIO")),
      Ajustes(i)
{
}

// Reads the row that is current at the call, so it has to run before the query moves on. The two
// dates matter only for a title item, where they go into the adjustment calculation.
ValoresItem CalculaValores(const CamposItem& campos, bool documentoEhBruto, const QDate& dataPagamento,
                           const QDate& hoje)
{
    const platform::Decimal bruto = ValorDoCampo(*campos.ValorBruto);
    AjustesTitulo ajustes;
    // The match is exact and untrimmed: only "D" gets adjustments, any other type keeps the
    // default-constructed ajustes.
    if (campos.Tipo->AsString() == QStringLiteral("D"))
        ajustes = CalculaAjustesTitulo(DadosAjusteDoItem(campos.Ajustes), dataPagamento, hoje);
    const platform::Decimal acrescimos = ajustes.Acrescimos();
    const platform::Decimal deducoes = ajustes.Deducoes();

    ValoresItem v;
    v.Bruto = bruto.ToCents();
    v.Acrescimos = acrescimos.ToCents();
    v.Deducoes = deducoes.ToCents();
    // Worked from the exact decimals and not from the cents above, so that rounding happens once.
    // With gross 100.00, additions 0.335 and no deductions the result is 99.665, hence 9967, while
    // subtracting the rounded cents, 10000 - 34, would give 9966.
    v.Documento = documentoEhBruto ? v.Bruto : (bruto - acrescimos + deducoes).ToCents();
    return v;
}

// Reads the parameter row that is current at the call; the returned Empresa no longer depends on
// the data set.
Empresa Empresa::DoParametro(const platform::db::DataSet& p)
{
    // The lookup is dereferenced at once, so the parameter query must have each column named
    // below.
    const auto texto = [&](const char* nome) { return Campo(p, nome)->AsString(); };
    Empresa e;
    e.TipoInscricao = texto("TIPO_INSCRICAO_EMPRESA");
    e.Cnpj = texto("CNPJ_EMPRESA");
    e.Agencia = texto("CODIGO_AGENCIA");
    e.Conta = texto("NUMERO_CONTA");
    e.DigitoConta = texto("DIGITO_CONTA");
    e.RazaoSocial = texto("RAZAO_SOCIAL_EMPRESA");
    e.Endereco = texto("ENDERECO");
    e.Cidade = texto("CIDADE");
    e.Cep = texto("CEP");
    e.ComplementoCep = texto("COMPLEMENTO_CEP");
    e.Uf = texto("UF");
    return e;
}

}  // namespace korva::remessa::itau
