#include "src/xml_import/CabecalhoNotaImportada.h"

#include "platform/db/Query.h"

namespace korva::xml {

namespace {

using platform::db::Query;

void Texto(Query& q, const char* nome, const QString& valor) { q.ParamByName(QLatin1String(nome))->SetAsString(valor); }

void Numero(Query& q, const char* nome, const platform::Decimal& valor)
{
    q.ParamByName(QLatin1String(nome))->SetAsDecimal(valor);
}

void Inteiro(Query& q, const char* nome, std::optional<qint64> valor)
{
    if (valor)
        q.ParamByName(QLatin1String(nome))->SetAsInteger(*valor);
    else
        q.ParamByName(QLatin1String(nome))->Clear();
}

void Data(Query& q, const char* nome, const QDate& data)
{
    if (data.isValid())
        q.ParamByName(QLatin1String(nome))->SetAsDateTime(data.startOfDay());
    else
        q.ParamByName(QLatin1String(nome))->Clear();
}

// Weights are texts of the document: a point-decimal number, empty as 0.
platform::Decimal NumeroDoTexto(const QString& texto)
{
    return texto.trimmed().isEmpty() ? platform::Decimal() : platform::Decimal::Parse(texto.trimmed());
}

// The model code decides the power-supply columns (electricity bills); the
// municipality codes of a CT-e give the freight's cities when registered.
constexpr const char* kInsereCabecalho = R"SQL(INSERT INTO KORVA_MAT.NOTA_ENTRADA
  (SEQUENCIAL_NOTA_ENTRADA, CODIGO_FORNECEDOR, CODIGO_CLIENTE, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE, ESPECIE,
   DATA_EMISSAO, DATA_ENTRADA, DESPESAS_ACESSORIAS, VALOR_TOTAL, DESCONTOS, TOTAL_PRODUTOS, SENHA, CONFERIDA,
   BASE_ICMS, ALIQUOTA_ICMS, VALOR_ICMS, ISENTOS_ICMS, OUTRAS_ICMS, BASE_IPI, ALIQUOTA_IPI, ISENTOS_IPI, OUTRAS_IPI,
   VALOR_IPI, FRETE, SITUACAO, VALOR_TRANSFERIDO, SEQUENCIAL_CATEGORIA_ENTRADA, USUARIO, TIPO_FRETE, PESO_BRUTO,
   PESO_LIQUIDO, ESPECIE_VOLUMES, DATA_LIVRO, SUBSTITUICAO_ICMS, ORIGEM, UF, COMPLEMENTO, VALOR_SERVICO,
   IMPRESSAO_BASE_ICMS, PLACA_VEICULO, CODIGO_INDICE, NECESSITA_AJUSTE_MANUAL, CHAVE_ACESSO_NFE, UF_PLACA,
   ACERTO_PESSOA_JURIDICA, VALOR_IMPOSTO_IMPORTACAO, ID_MODELO_DOCUMENTO_EFD, SEQUENCIAL_CONDICAO_PAGAMENTO,
   IMPORTADA, CODIGO_TIPO_LIGACAO, CODIGO_GRUPO_TENSAO, ORIGEM_FRETE, DESTINO_FRETE, ID_MODALIDADE_TRANSPORTE,
   ID_CONTRATO, VENCIMENTO_PARCELA)
VALUES (:SEQUENCIAL_NOTA_ENTRADA, :CODIGO_FORNECEDOR, :CODIGO_CLIENTE, :CODIGO_EMPRESA, :NOTA_ENTRADA, :SERIE, :ESPECIE,
        :DATA_EMISSAO, :DATA_ENTRADA, :DESPESAS_ACESSORIAS, :VALOR_TOTAL, :DESCONTOS, :TOTAL_PRODUTOS,
        nextval('korva_mat.sq_senha_nota'), 'N',
        0, 0, 0, 0, 0, 0, 0, 0, 0,
        :VALOR_IPI, :FRETE, 'A', 0, :SEQUENCIAL_CATEGORIA_ENTRADA, korva.usuario(), :TIPO_FRETE, :PESO_BRUTO,
        :PESO_LIQUIDO, :ESPECIE_VOLUMES, :DATA_ENTRADA, :SUBSTITUICAO_ICMS, 'M', :UF, 0, :VALOR_SERVICO,
        0, :PLACA_VEICULO, 1, 0, :CHAVE_ACESSO_NFE, :UF_PLACA,
        0, 0, (SELECT MIN(M.ID_MODELO_DOCUMENTO_EFD) FROM KORVA_FIS.MODELO_DOCUMENTO_EFD M WHERE M.CODIGO = :MODELO), NULL,
        1,
        (SELECT P.CODIGO_TIPO_LIGACAO FROM KORVA_MAT.PARAMETRO_MATERIAIS P
          WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND :MODELO IN ('06', '28', '29')),
        (SELECT P.CODIGO_GRUPO_TENSAO FROM KORVA_MAT.PARAMETRO_MATERIAIS P
          WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND :MODELO IN ('06', '28', '29')),
        (SELECT MIN(C.ID_CIDADE) FROM KORVA_FIN.CIDADE C WHERE C.CODIGO_MUNICIPIO_IBGE = :MUNICIPIO_ORIGEM),
        (SELECT MIN(C.ID_CIDADE) FROM KORVA_FIN.CIDADE C WHERE C.CODIGO_MUNICIPIO_IBGE = :MUNICIPIO_DESTINO),
        :ID_MODALIDADE_TRANSPORTE, :ID_CONTRATO, :VENCIMENTO_PARCELA))SQL";

}  // namespace

QString EspecieNotaImportada(const QString& especie)
{
    if (especie == QLatin1String("55") || especie == QLatin1String("NFe"))
        return QStringLiteral("NFe");
    if (especie == QLatin1String("57") || especie == QLatin1String("CTe"))
        return QStringLiteral("CTe");
    return QStringLiteral("NF");
}

QString ChaveAcessoNotaImportada(const QString& chave)
{
    QString semPrefixo = chave;
    return semPrefixo.remove(QStringLiteral("NFe"));
}

QString TipoFreteNotaImportada(bool documentoNFe, const QString& modFrete)
{
    return !documentoNFe || modFrete == QLatin1String("0") ? QStringLiteral("C") : QStringLiteral("F");
}

void AjustaCabecalhoPorCategoria(CabecalhoNotaImportada& c, const ValoresCabecalhoImportacao& v,
                                 const platform::Decimal& valorServicoCTe, qint64 codigoParceiro)
{
    c.tipoFrete = TipoFreteNotaImportada(v.documentoNFe, v.modFrete);
    if (v.categoriaServico) {
        c.valorServico = v.documentoNFe ? c.totalProdutos : valorServicoCTe;
        c.totalProdutos = platform::Decimal();
    } else {
        c.valorServico = platform::Decimal();
    }
    c.codigoFornecedor.reset();
    c.codigoCliente.reset();
    (v.devolucao ? c.codigoCliente : c.codigoFornecedor) = codigoParceiro;
}

void InsereCabecalhoNotaImportada(platform::db::Database& banco, const CabecalhoNotaImportada& c)
{
    Query q(&banco);
    q.SQL().SetText(QString::fromUtf8(kInsereCabecalho));
    Inteiro(q, "SEQUENCIAL_NOTA_ENTRADA", c.sequencialNotaEntrada);
    Inteiro(q, "CODIGO_FORNECEDOR", c.codigoFornecedor);
    Inteiro(q, "CODIGO_CLIENTE", c.codigoCliente);
    Inteiro(q, "CODIGO_EMPRESA", c.codigoEmpresa);
    Texto(q, "NOTA_ENTRADA", c.notaEntrada);
    Texto(q, "SERIE", c.serie);
    Texto(q, "ESPECIE", EspecieNotaImportada(c.especieDocumento));
    Data(q, "DATA_EMISSAO", c.dataEmissao);
    Data(q, "DATA_ENTRADA", c.dataEntrada);
    Numero(q, "DESPESAS_ACESSORIAS", c.despesasAcessorias);
    Numero(q, "VALOR_TOTAL", c.valorTotal);
    Numero(q, "DESCONTOS", c.descontos);
    Numero(q, "TOTAL_PRODUTOS", c.totalProdutos);
    Numero(q, "VALOR_IPI", c.valorIpi);
    Numero(q, "FRETE", c.frete);
    Inteiro(q, "SEQUENCIAL_CATEGORIA_ENTRADA", c.categoria);
    Texto(q, "TIPO_FRETE", c.tipoFrete);
    Numero(q, "PESO_BRUTO", NumeroDoTexto(c.pesoBruto));
    Numero(q, "PESO_LIQUIDO", NumeroDoTexto(c.pesoLiquido));
    Texto(q, "ESPECIE_VOLUMES", c.especieVolumes);
    Numero(q, "SUBSTITUICAO_ICMS", c.substituicaoIcms);
    Texto(q, "UF", c.uf);
    Numero(q, "VALOR_SERVICO", c.valorServico);
    Texto(q, "PLACA_VEICULO", c.placaVeiculo);
    Texto(q, "CHAVE_ACESSO_NFE", ChaveAcessoNotaImportada(c.chaveAcesso));
    Texto(q, "UF_PLACA", c.ufPlaca);
    Texto(q, "MODELO", c.especieDocumento);
    Texto(q, "MUNICIPIO_ORIGEM", c.municipioOrigem);
    Texto(q, "MUNICIPIO_DESTINO", c.municipioDestino);
    Inteiro(q, "ID_MODALIDADE_TRANSPORTE", c.idModalidadeTransporte);
    Inteiro(q, "ID_CONTRATO", c.idContrato);
    Data(q, "VENCIMENTO_PARCELA", c.vencimentoParcela);
    q.ExecSQL();
}

void GravaXMLNotaImportada(platform::db::Database& banco, qint64 sequencialNotaEntrada, const QString& texto)
{
    Query q(&banco);
    q.SQL().SetText(QStringLiteral("UPDATE KORVA_MAT.NOTA_ENTRADA SET ARQUIVO_XML = :ARQUIVO_XML "
                                   "WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"));
    Texto(q, "ARQUIVO_XML", texto);
    Inteiro(q, "SEQUENCIAL_NOTA_ENTRADA", sequencialNotaEntrada);
    q.ExecSQL();
}

void InsereOrdemCompraGado(platform::db::Database& banco, qint64 sequencialNotaEntrada, qint64 idOrdemCompraGado)
{
    Query q(&banco);
    q.SQL().SetText(QStringLiteral(R"SQL(INSERT INTO KORVA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO
  (ID_NOTA_ENTRADA_ORD_COMP_GADO, SEQUENCIAL_NOTA_ENTRADA, ID_ORDEM_COMPRA_GADO)
VALUES (nextval('korva_mat.sq_nota_entrada_ord_comp_gado'), :SEQUENCIAL_NOTA_ENTRADA, :ID_ORDEM_COMPRA_GADO))SQL"));
    Inteiro(q, "SEQUENCIAL_NOTA_ENTRADA", sequencialNotaEntrada);
    Inteiro(q, "ID_ORDEM_COMPRA_GADO", idOrdemCompraGado);
    q.ExecSQL();
}

void VinculaBoletimNotaImportada(platform::db::Database& banco, qint64 sequencialNotaEntrada, qint64 idBoletim,
                                 bool marcaNotaEntrada)
{
    Query q(&banco);
    q.SQL().SetText(QStringLiteral(R"SQL(UPDATE KORVA_VEN.BOLETIM_OCORRENCIA_DEV
   SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA,
       NOTA_ENTRADA = CASE WHEN :MARCA = 1 THEN 1 ELSE NOTA_ENTRADA END
 WHERE ID_BOLETIM_OCORRENCIA_DEV = :ID
   AND COALESCE(OPERACAO, ' ') <> 'R')SQL"));
    Inteiro(q, "SEQUENCIAL_NOTA_ENTRADA", sequencialNotaEntrada);
    Inteiro(q, "MARCA", marcaNotaEntrada ? 1 : 0);
    Inteiro(q, "ID", idBoletim);
    q.ExecSQL();
}

void DesvinculaBoletimNotaImportada(platform::db::Database& banco, qint64 idBoletim)
{
    Query q(&banco);
    q.SQL().SetText(QStringLiteral(R"SQL(UPDATE KORVA_VEN.BOLETIM_OCORRENCIA_DEV
   SET SEQUENCIAL_NOTA_ENTRADA = NULL, NOTA_ENTRADA = 0
 WHERE ID_BOLETIM_OCORRENCIA_DEV = :ID
   AND COALESCE(OPERACAO, ' ') <> 'R')SQL"));
    Inteiro(q, "ID", idBoletim);
    q.ExecSQL();
}

void MarcaRegraFinanceiraReembolso(platform::db::Database& banco, qint64 sequencialNotaEntrada)
{
    Query q(&banco);
    q.SQL().SetText(QStringLiteral("UPDATE KORVA_MAT.NOTA_ENTRADA SET REGRA_FINANCEIRA_DEVOLUCAO = 'R' "
                                   "WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"));
    Inteiro(q, "SEQUENCIAL_NOTA_ENTRADA", sequencialNotaEntrada);
    q.ExecSQL();
}

void AtualizaQuantidadeCaixasNota(platform::db::Database& banco, qint64 sequencialNotaEntrada)
{
    Query q(&banco);
    q.SQL().SetText(QStringLiteral("SELECT pkg_ordem_transferencia.atualiza_qtde_cx_nota_entrada(:SEQUENCIAL_NOTA_ENTRADA)"));
    Inteiro(q, "SEQUENCIAL_NOTA_ENTRADA", sequencialNotaEntrada);
    q.Open();
}

}  // namespace korva::xml
