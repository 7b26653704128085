/*
 * Writes the header row of an incoming invoice in two ways. PreparaAtualizacaoNotaEntrada loads a
 * caller's UpdateSQL with the insert and update built from the column lists and the table
 * description below. The other functions each run one fixed statement on the shared database, in
 * the transaction they are given. Those that update change single columns and insert nothing, so
 * the header must already be there. MarcaNotaEntradaImpressa is the one that also asks for a
 * commit; with the rest, the caller decides when the work becomes permanent.
 */
#include "src/records/invoice/RegistroNotaEntrada.h"

#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/records/tabela/TabelaRegistro.h"

#include <QStringList>

namespace korva::registros {

namespace {

// The header's amounts are never stored empty.
const QStringList kValores = Nomes({"DESPESAS_ACESSORIAS", "DESCONTOS",         "TOTAL_PRODUTOS", "VALOR_IPI",
                                "FRETE",               "SUBSTITUICAO_ICMS", "VALOR_SERVICO"});

// Written as they come by both statements.
const QStringList kColunasComuns = Nomes({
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
});

// Only the insert writes these.
const QStringList kSoInsercao = Nomes({"SENHA", "VOUCHER", "VOUCHER_UTILIZADO"});
// Only the update writes these.
const QStringList kSoAlteracao = Nomes({"USUARIO_BAIXA_DIVERGENCIA", "DATA_BAIXA_DIVERGENCIA",
                                    "JUSTIFICATIVA_BAIXA_DIVERGEN", "SEQUENCIAL_TRANSPORTADORA"});
// Both, by rules of their own.
const QStringList kComRegra = Nomes({"CODIGO_FORNECEDOR", "CODIGO_CLIENTE", "VALOR_TOTAL", "CONFERIDA",
                                 "CHAVE_ACESSO_NFE"});

// Built on the first call and shared by later ones. The five lists together name the columns that
// either statement may write, so a column added to one of them reaches this description and the
// matching profile in PreparaAtualizacaoNotaEntrada with a single edit.
const EsquemaTabela& Cabecalhos()
{
    // A stale header (another clerk saved, closed or reopened it since the
    // window read it) is refused by the update.
    static const EsquemaTabela esquema =
        EsquemaTabela(QStringLiteral("KORVA_MAT.NOTA_ENTRADA"), QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"),
                      kComRegra + kSoInsercao + kValores + kColunasComuns + kSoAlteracao)
            .ComVersao();
    return esquema;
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

// Chooses the columns of each statement first, then attaches SQL expressions to those that need a
// rule; a column without an expression is written as it comes. An empty FRETE, for example, is
// stored as 0 by both statements, while an empty SERIE stays empty.
void PreparaAtualizacaoNotaEntrada(platform::db::UpdateSQL& atualizacao)
{
    PerfilAtualizacao perfil;
    // kSoAlteracao is left out, so a new header says nothing about a settled divergence.
    perfil.insercao = kComRegra + kSoInsercao + kValores + kColunasComuns;
    // kSoInsercao is left out, so SENHA and the voucher columns keep what the insert gave them,
    // whatever the edited row carries.
    perfil.alteracao = kComRegra + kSoAlteracao + kValores + kColunasComuns;
    // Columns and rule come from the same list, so an amount added to kValores is written and
    // zero-filled together. VALOR_TOTAL is not in that list; its zero rule sits with the update's
    // expressions.
    for (const QString& valor : kValores)
        perfil.expressoes.emplace_back(valor, ZeroSeVazio(valor));
    // The literal carries its own SQL quotes because it becomes part of the statement's text and
    // is not bound as a value.
    perfil.expressoes.emplace_back(QStringLiteral("CONFERIDA"),
                                   LiteralSeVazio(QStringLiteral("CONFERIDA"), QStringLiteral("'N'")));
    // A code of 0 stands for no customer and is stored as NULL; a code of 15 is stored as 15.
    perfil.expressoes.emplace_back(QStringLiteral("CODIGO_CLIENTE"), NuloSeZero(QStringLiteral("CODIGO_CLIENTE")));
    // Rules for the insert alone. SENHA has its rule here because the update does not write that
    // column.
    perfil.expressoesInsercao = {
        {QStringLiteral("CODIGO_FORNECEDOR"), NuloSeZero(QStringLiteral("CODIGO_FORNECEDOR"))},
        {QStringLiteral("SENHA"), ZeroSeVazio(QStringLiteral("SENHA"))},
    };
    // In an UPDATE a bare column name on the right side is the stored value from before the
    // change, so the IMPORTADA tested here is the old one even though the same statement also sets
    // it. With IMPRIME_NOTA empty and IMPORTADA empty, both count as 0 and the new key is taken;
    // with IMPRIME_NOTA 1, or a stored IMPORTADA of 1, the column is set to itself. IMPRIME_NOTA
    // is only a parameter, so the edited row has to supply it.
    perfil.expressoesAlteracao = {
        {QStringLiteral("VALOR_TOTAL"), ZeroSeVazio(QStringLiteral("VALOR_TOTAL"))},
        // The key of an invoice the company issued, or of an imported one,
        // stays as stored.
        {QStringLiteral("CHAVE_ACESSO_NFE"),
         QStringLiteral("CASE WHEN NVL(CAST(:IMPRIME_NOTA AS NUMERIC), 0) = 0 AND NVL(IMPORTADA, 0) <> 1\n"
                        "                             THEN :CHAVE_ACESSO_NFE ELSE CHAVE_ACESSO_NFE END")},
    };
    // Comes last, since the profile has to be complete when the statements are made from it.
    Cabecalhos().Prepara(atualizacao, perfil);
}

// The key must already be drawn by the caller; only SENHA takes its number from a sequence here.
// For model "06" the two lookups in PARAMETRO_MATERIAIS give the company's values; for "55" they
// find no row and both columns become NULL. Those lookups have no MIN, so the statement relies on
// one parameter row per company at most. The MIN in the city and document model lookups gives one
// value when several rows match and NULL when none does, so an unregistered municipality does not
// stop the insert.
void InsereNotaImportada(platform::db::Transaction& transacao, const LinhaNotaImportada& l)
{
    Comando c(BancoCompartilhado(), QString::fromUtf8(kInsereImportada));
    // Values are bound by name, so their order is free, but each name must match a placeholder in
    // kInsereImportada. One that occurs several times there, such as MODELO, CODIGO_EMPRESA or
    // DATA_ENTRADA, is bound once.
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

// Finds the header by its key alone and replaces a text stored earlier; a key without a row
// changes nothing.
void GravaArquivoXml(platform::db::Transaction& transacao, qint64 sequencialNotaEntrada, const QString& texto)
{
    Comando(BancoCompartilhado(), QStringLiteral("UPDATE KORVA_MAT.NOTA_ENTRADA SET ARQUIVO_XML = :ARQUIVO_XML "
                           "WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"))
        .Texto(QStringLiteral("ARQUIVO_XML"), texto)
        .Inteiro(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), sequencialNotaEntrada)
        .Executa(transacao);
}

// The same column is in kColunasComuns, so a later save through the prepared update writes
// whatever value its row carries over this 'R'.
void MarcaRegraFinanceiraReembolso(platform::db::Transaction& transacao, qint64 sequencialNotaEntrada)
{
    ExecutaPorChaves(BancoCompartilhado(), transacao,
                     QStringLiteral("UPDATE KORVA_MAT.NOTA_ENTRADA SET REGRA_FINANCEIRA_DEVOLUCAO = 'R' "
                                    "WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"),
                     {{"NOTA", sequencialNotaEntrada}});
}

// Both right sides read the row as it was before the statement, so one UPDATE can move the value:
// 'A' goes to SITUACAO_ANTERIOR while SITUACAO becomes 'O'. Call it once per analysis: a second
// call would keep 'O' as the earlier situation and the 'A' would be gone.
void EnviaParaAnalise(platform::db::Transaction& transacao, qint64 sequencialNotaEntrada)
{
    ExecutaPorChaves(BancoCompartilhado(), transacao,
                     QStringLiteral("UPDATE KORVA_MAT.NOTA_ENTRADA SET SITUACAO_ANTERIOR = SITUACAO, SITUACAO = 'O' "
                                    "WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"),
                     {{"NOTA", sequencialNotaEntrada}});
}

// Needs an earlier EnviaParaAnalise: it takes the kept 'A' back into SITUACAO and empties
// SITUACAO_ANTERIOR. With nothing kept, SITUACAO itself would become NULL.
void DesfazEnvioParaAnalise(platform::db::Transaction& transacao, qint64 sequencialNotaEntrada)
{
    ExecutaPorChaves(BancoCompartilhado(), transacao,
                     QStringLiteral("UPDATE KORVA_MAT.NOTA_ENTRADA SET SITUACAO = SITUACAO_ANTERIOR, "
                                    "SITUACAO_ANTERIOR = NULL WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"),
                     {{"NOTA", sequencialNotaEntrada}});
}

void MarcaNotaEntradaImpressa(platform::db::Transaction& transacao, qint64 sequencialNotaEntrada,
                              const QString& marcaPrograma)
{
    const QString marca = marcaPrograma.isEmpty() ? QString() : marcaPrograma + u' ';
    Comando comando(BancoCompartilhado(), QStringLiteral("UPDATE %1KORVA_MAT.NOTA_ENTRADA SET USO_INTERNO = 'I' "
                                                         "WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA")
                                              .arg(marca));
    // Set before Executa so that it is in force when the statement runs. Work that must still be
    // open to a rollback cannot be pending at this point.
    comando.Consulta().EndsWithCommit = true;
    comando.Inteiro(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), sequencialNotaEntrada).Executa(transacao);
}

// Finds the header by the NF-e's id and not by the invoice's own key, so a header without that id
// is left alone.
void GravaObservacoesAdicionaisNFe(platform::db::Transaction& transacao, qint64 idNotaFiscal, const QString& texto)
{
    Comando(BancoCompartilhado(), QStringLiteral("UPDATE KORVA_MAT.NOTA_ENTRADA SET OBSERVACOES_ADICIONAIS = :OBSERVACOES "
                                                 "WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL"))
        .Texto(QStringLiteral("OBSERVACOES"), texto)
        .Inteiro(QStringLiteral("ID_NOTA_FISCAL"), idNotaFiscal)
        .Executa(transacao);
}

}  // namespace korva::registros
