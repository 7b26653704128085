#include "src/records/invoice/RegistroNotaEntrada.h"

#include <QStringList>

namespace korva::registros {

namespace {

const QString kTabela = QStringLiteral("KORVA_MAT.NOTA_ENTRADA");

// A header column the list's statements write, with its rule.
struct ColunaCabecalho {
    const char* nome;
    RegraNulo regra = RegraNulo::Valor;
};

// The header's amounts are never stored empty.
const ColunaCabecalho kValores[] = {
    {"DESPESAS_ACESSORIAS", RegraNulo::ZeroSeNulo}, {"DESCONTOS", RegraNulo::ZeroSeNulo},
    {"TOTAL_PRODUTOS", RegraNulo::ZeroSeNulo},      {"VALOR_IPI", RegraNulo::ZeroSeNulo},
    {"FRETE", RegraNulo::ZeroSeNulo},               {"SUBSTITUICAO_ICMS", RegraNulo::ZeroSeNulo},
    {"VALOR_SERVICO", RegraNulo::ZeroSeNulo},
};

// Written as they come by both statements.
const char* const kColunasComuns[] = {
    "CODIGO_EMPRESA", "NOTA_ENTRADA", "SERIE", "ESPECIE", "DATA_EMISSAO", "DATA_ENTRADA", "NOTA_SAIDA", "ORIGEM",
    "OBSERVACOES", "SITUACAO", "SEQUENCIAL_CATEGORIA_ENTRADA", "CODIGO_OBJETO_CUSTO", "CODIGO_EMPENHO", "DOCUMENTO",
    "NUMERO_COMPLEMENTO", "CODIGO_INDICE", "ID_PROPRIEDADE_RURAL", "UF_DESTINO", "NOTA_COMPLEMENTO",
    "SERIE_COMPLEMENTO", "CODIGO_FUNCIONARIO", "ID_BOLETIM_OCORRENCIA_DEV", "PLACA_VEICULO", "UF_PLACA",
    "TIPO_FRETE", "ID_RECEPCAO_PRODUTO", "ID_MODALIDADE_TRANSPORTE", "ID_CONTA_CORRENTE_AGENTE", "PESO_BRUTO",
    "PESO_LIQUIDO", "ID_ORDEM_COMPRA_ANIMAL", "VALOR_IMPOSTO_IMPORTACAO", "ID_MODELO_DOCUMENTO_EFD",
    "ESPECIE_VOLUMES", "QUANTIDADE_VOLUMES", "ID_CONTROLE_TIMBRADO", "FORMA_PAGAMENTO", "IMPORTADA",
    "TIPO_DOCUMENTOS_RELACIONADOS", "RATEIO_MANUAL", "ID_CONTRATO", "SEQUENCIAL_TITULO_PAGAR",
    "VENCIMENTO_PARCELA", "CODIGO_TIPO_LIGACAO", "CODIGO_GRUPO_TENSAO", "ID_CONTA_CORRENTE_ENTIDADE",
    "ORIGEM_FRETE", "DESTINO_FRETE", "REGRA_FINANCEIRA_DEVOLUCAO",
};

const QString kConferida = QStringLiteral("NVL(CAST(:CONFERIDA AS VARCHAR), 'N')");

QString Valor(const ColunaCabecalho& c) { return ValorEscrito(QLatin1String(c.nome), c.regra); }

QString Atribuicao(const QString& coluna, const QString& valor) { return coluna + QStringLiteral(" = ") + valor; }

QString SQLInsere()
{
    const ColunaCabecalho primeiras[] = {
        {"SEQUENCIAL_NOTA_ENTRADA"}, {"CODIGO_FORNECEDOR", RegraNulo::NuloSeZero},
        {"CODIGO_CLIENTE", RegraNulo::NuloSeZero}, {"VALOR_TOTAL"}, {"SENHA", RegraNulo::ZeroSeNulo}};
    QStringList colunas, valores;
    for (const ColunaCabecalho& c : primeiras) {
        colunas << QLatin1String(c.nome);
        valores << Valor(c);
    }
    colunas << QStringLiteral("CONFERIDA") << QStringLiteral("VOUCHER") << QStringLiteral("VOUCHER_UTILIZADO")
            << QStringLiteral("CHAVE_ACESSO_NFE");
    valores << kConferida << QStringLiteral(":VOUCHER") << QStringLiteral(":VOUCHER_UTILIZADO")
            << QStringLiteral(":CHAVE_ACESSO_NFE");
    for (const ColunaCabecalho& c : kValores) {
        colunas << QLatin1String(c.nome);
        valores << Valor(c);
    }
    for (const char* c : kColunasComuns) {
        colunas << QLatin1String(c);
        valores << Valor({c});
    }
    return TextoInsert(kTabela, colunas, valores);
}

QString SQLAltera()
{
    QStringList atribuicoes{
        Atribuicao(QStringLiteral("CODIGO_FORNECEDOR"), QStringLiteral(":CODIGO_FORNECEDOR")),
        Atribuicao(QStringLiteral("CODIGO_CLIENTE"), Valor({"CODIGO_CLIENTE", RegraNulo::NuloSeZero})),
        Atribuicao(QStringLiteral("VALOR_TOTAL"), Valor({"VALOR_TOTAL", RegraNulo::ZeroSeNulo})),
        Atribuicao(QStringLiteral("CONFERIDA"), kConferida),
        // The key of an invoice the company issued, or of an imported one,
        // stays as stored.
        Atribuicao(QStringLiteral("CHAVE_ACESSO_NFE"),
                   QStringLiteral("CASE WHEN NVL(CAST(:IMPRIME_NOTA AS NUMERIC), 0) = 0 AND NVL(IMPORTADA, 0) <> 1\n"
                                  "                             THEN :CHAVE_ACESSO_NFE ELSE CHAVE_ACESSO_NFE END")),
    };
    for (const char* c : {"USUARIO_BAIXA_DIVERGENCIA", "DATA_BAIXA_DIVERGENCIA", "JUSTIFICATIVA_BAIXA_DIVERGEN",
                          "SEQUENCIAL_TRANSPORTADORA"})
        atribuicoes << Atribuicao(QLatin1String(c), Valor({c}));
    for (const ColunaCabecalho& c : kValores)
        atribuicoes << Atribuicao(QLatin1String(c.nome), Valor(c));
    for (const char* c : kColunasComuns)
        atribuicoes << Atribuicao(QLatin1String(c), Valor({c}));
    return TextoUpdate(kTabela, atribuicoes, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA = :OLD_SEQUENCIAL_NOTA_ENTRADA"));
}

// The model code decides the power-supply columns (electricity and gas
// bills); the municipality codes of a CT-e give the freight's cities when
// registered.
constexpr const char* kInsereImportada = R"SQL(INSERT INTO KORVA_MAT.NOTA_ENTRADA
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

ComandosAtualizacao ComandosNotaEntrada()
{
    return {SQLInsere(), SQLAltera(),
            QStringLiteral("DELETE FROM KORVA_MAT.NOTA_ENTRADA\n WHERE SEQUENCIAL_NOTA_ENTRADA = :OLD_SEQUENCIAL_NOTA_ENTRADA")};
}

void InsereNotaImportada(platform::db::Transaction& transacao, const LinhaNotaImportada& l)
{
    Comando c(QString::fromUtf8(kInsereImportada));
    c.Inteiro(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), l.sequencialNotaEntrada)
        .Inteiro(QStringLiteral("CODIGO_FORNECEDOR"), l.codigoFornecedor)
        .Inteiro(QStringLiteral("CODIGO_CLIENTE"), l.codigoCliente)
        .Inteiro(QStringLiteral("CODIGO_EMPRESA"), l.codigoEmpresa)
        .Texto(QStringLiteral("NOTA_ENTRADA"), l.notaEntrada)
        .Texto(QStringLiteral("SERIE"), l.serie)
        .Texto(QStringLiteral("ESPECIE"), l.especie)
        .Data(QStringLiteral("DATA_EMISSAO"), l.dataEmissao)
        .Data(QStringLiteral("DATA_ENTRADA"), l.dataEntrada)
        .Numero(QStringLiteral("DESPESAS_ACESSORIAS"), l.despesasAcessorias)
        .Numero(QStringLiteral("VALOR_TOTAL"), l.valorTotal)
        .Numero(QStringLiteral("DESCONTOS"), l.descontos)
        .Numero(QStringLiteral("TOTAL_PRODUTOS"), l.totalProdutos)
        .Numero(QStringLiteral("VALOR_IPI"), l.valorIpi)
        .Numero(QStringLiteral("FRETE"), l.frete)
        .Inteiro(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"), l.categoria)
        .Texto(QStringLiteral("TIPO_FRETE"), l.tipoFrete)
        .Numero(QStringLiteral("PESO_BRUTO"), l.pesoBruto)
        .Numero(QStringLiteral("PESO_LIQUIDO"), l.pesoLiquido)
        .Texto(QStringLiteral("ESPECIE_VOLUMES"), l.especieVolumes)
        .Numero(QStringLiteral("SUBSTITUICAO_ICMS"), l.substituicaoIcms)
        .Texto(QStringLiteral("UF"), l.uf)
        .Numero(QStringLiteral("VALOR_SERVICO"), l.valorServico)
        .Texto(QStringLiteral("PLACA_VEICULO"), l.placaVeiculo)
        .Texto(QStringLiteral("CHAVE_ACESSO_NFE"), l.chaveAcesso)
        .Texto(QStringLiteral("UF_PLACA"), l.ufPlaca)
        .Texto(QStringLiteral("MODELO"), l.modelo)
        .Texto(QStringLiteral("MUNICIPIO_ORIGEM"), l.municipioOrigem)
        .Texto(QStringLiteral("MUNICIPIO_DESTINO"), l.municipioDestino)
        .Inteiro(QStringLiteral("ID_MODALIDADE_TRANSPORTE"), l.idModalidadeTransporte)
        .Inteiro(QStringLiteral("ID_CONTRATO"), l.idContrato)
        .Data(QStringLiteral("VENCIMENTO_PARCELA"), l.vencimentoParcela)
        .Executa(transacao);
}

void GravaArquivoXml(platform::db::Transaction& transacao, qint64 sequencialNotaEntrada, const QString& texto)
{
    Comando(QStringLiteral("UPDATE KORVA_MAT.NOTA_ENTRADA SET ARQUIVO_XML = :ARQUIVO_XML "
                           "WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"))
        .Texto(QStringLiteral("ARQUIVO_XML"), texto)
        .Inteiro(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), sequencialNotaEntrada)
        .Executa(transacao);
}

void MarcaRegraFinanceiraReembolso(platform::db::Transaction& transacao, qint64 sequencialNotaEntrada)
{
    Comando(QStringLiteral("UPDATE KORVA_MAT.NOTA_ENTRADA SET REGRA_FINANCEIRA_DEVOLUCAO = 'R' "
                           "WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"))
        .Inteiro(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), sequencialNotaEntrada)
        .Executa(transacao);
}

void EnviaParaAnalise(platform::db::Transaction& transacao, qint64 sequencialNotaEntrada)
{
    Comando(QStringLiteral("UPDATE KORVA_MAT.NOTA_ENTRADA SET SITUACAO_ANTERIOR = SITUACAO, SITUACAO = 'O' "
                           "WHERE SEQUENCIAL_NOTA_ENTRADA = :ID_NOTA_ENTRADA"))
        .Inteiro(QStringLiteral("ID_NOTA_ENTRADA"), sequencialNotaEntrada)
        .Executa(transacao);
}

void DesfazEnvioParaAnalise(platform::db::Transaction& transacao, qint64 sequencialNotaEntrada)
{
    Comando(QStringLiteral("UPDATE KORVA_MAT.NOTA_ENTRADA SET SITUACAO = SITUACAO_ANTERIOR, "
                           "SITUACAO_ANTERIOR = NULL WHERE SEQUENCIAL_NOTA_ENTRADA = :ID_NOTA_ENTRADA"))
        .Inteiro(QStringLiteral("ID_NOTA_ENTRADA"), sequencialNotaEntrada)
        .Executa(transacao);
}

}  // namespace korva::registros
