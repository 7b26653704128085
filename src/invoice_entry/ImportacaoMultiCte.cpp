/*
 * Builds the listing of the Multi CT-e tab and imports one of its rows unattended. The row import
 * clears the old error text, checks the automatic tax rules and the company's parameters, gathers
 * the values for the save, and then has the importer load a window and save it unshown. Refusals
 * travel as exceptions up to the row import, which writes their text into the row's error column.
 * While the window exists, a global flag and the application's exception handler are switched
 * over, and destructors switch them back.
 */
#include "src/invoice_entry/ImportacaoMultiCte.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/invoice_entry/ImportacaoDocumentosDestinados.h"
#include "src/invoice_items/api/RegrasImpostoAutomaticas.h"

namespace korva::nota_entrada {

namespace {

// One selection of the listing: the rows of a Multi CT-e table with the
// recipient document and the invoice of the same key.
QString SelecaoMultiCte(bool complementar)
{
    // Called once for each half of the listing's union, so both variants must yield the same
    // columns in the same order and with compatible types.
    const QString tabela = complementar ? QStringLiteral("KORVA_VEN.MULTICTE_COMPLEMENTAR")
                                        : QStringLiteral("KORVA_VEN.ITEM_MULTICTE");
    // Seven columns in either variant. The complementary table's own key takes the name
    // ID_ITEM_MULTICTE, and typed NULLs stand in for the other columns so that the union can match
    // the types.
    const QString proprios = complementar
                                 ? QStringLiteral("'MultiCTe Complementar' TIPO, I.ID_MULTICTE_COMPLEMENTAR ID_ITEM_MULTICTE, "
                                                  "NULL::numeric SEQUENCIAL_ROMANEIO, NULL::numeric SEQUENCIAL_PEDIDO, "
                                                  "NULL::numeric PROTOCOLO_INTEGRACAO_CARGA, NULL::varchar TOKEN_NF, "
                                                  "NULL::text CTE_PDF")
                                 : QStringLiteral("'MultiCTe' TIPO, I.ID_ITEM_MULTICTE, I.SEQUENCIAL_ROMANEIO, "
                                                  "I.SEQUENCIAL_PEDIDO, I.PROTOCOLO_INTEGRACAO_CARGA, I.TOKEN_NF, I.CTE_PDF");
    // A complementary CT-e is listed only when its recipient document exists.
    const QString juncaoMde = complementar ? QStringLiteral("JOIN") : QStringLiteral("LEFT JOIN");
    // The filter marker is an SQL comment, so the text stays valid when nothing replaces it; a
    // replacement has to begin with its own AND or OR. TRUNC drops the time, so a document issued
    // at 15:30 on DATA_FINAL is still inside the range, and ELIMINAR_FILTRO_DATA = 1 switches the
    // range off. The joins go by access key, so a key with two invoices appears as two rows.
    return QStringLiteral(R"SQL(SELECT %1,
       I.INTEGRADO, I.PROTOCOLO_INTEGRACAO, I.CTE_NUMERO, I.CTE_SERIE, I.CTE_CHAVE_ACESSO, I.CTE_DATA_EMISSAO,
       I.CTE_SITUACAO, I.CTE_XML, I.CTE_LOG_ERROS, I.CTE_FINALIZADO,
       MDE.ID_MDECONSULTARETORNO, MDE.CHAVE, MDE.SITUACAO_NFE SITUACAO, MDE.SERIE, MDE.NNF,
       MDE.CNPJ_EMITENTE CNPJ, MDE.NOME_EMITENTE NOMEEMITENTE, MDE.VALOR_TOTAL VALORTOTAL, MDE.DHEMI DTEMISSAO,
       MDE.HANDLE, MDE.TIPO_CONSULTA ESPECIE,
       CASE WHEN MDE.XML_DOWNLOAD = 'S' THEN 'Sim' ELSE 'Não' END "XML",
       MDE.ARQUIVO_XML_INVALIDO, MDE.CIENCIAOPERACAO_CONFIRMADA,
       CASE WHEN F.CGC IS NULL THEN C.CODIGO_CLIENTE ELSE F.CODIGO_FORNECEDOR END CODIGO_CLIENTE_FORNECEDOR,
       CASE I.CTE_SITUACAO WHEN 'A' THEN 'Autorizada' WHEN 'C' THEN 'Cancelada' WHEN 'G' THEN 'Denegada'
                           WHEN 'D' THEN 'Digitação' WHEN 'P' THEN 'Processamento' WHEN 'R' THEN 'Rejeitada'
                           WHEN 'T' THEN 'Transmitida' WHEN 'V' THEN 'Validada' WHEN 'I' THEN 'Incompleta'
       END DESCRICAO_CTE_SITUACAO,
       N.SEQUENCIAL_NOTA_ENTRADA, N.SITUACAO SITUACAO_NOTA_ENTRADA, N.NOTA_ENTRADA DOCUMENTO_NOTA_ENTRADA,
       N.DATA_EMISSAO EMISSAO_NOTA_ENTRADA, N.SERIE SERIE_NOTA_ENTRADA
  FROM %2 I
  %3 KORVA_FIS.MDE_CONSULTARETORNO MDE ON MDE.CHAVE = I.CTE_CHAVE_ACESSO
  LEFT JOIN KORVA_MAT.NOTA_ENTRADA N ON N.CHAVE_ACESSO_NFE = I.CTE_CHAVE_ACESSO
  LEFT JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
  LEFT JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
 WHERE NVL(I.CTE_FINALIZADO, 0) = 0
   AND (:ELIMINAR_FILTRO_DATA = 1 OR TRUNC(I.CTE_DATA_EMISSAO) BETWEEN :DATA_INICIAL AND :DATA_FINAL)
   /*FILTRO*/)SQL")
        .arg(proprios, tabela, juncaoMde);
}

// Only sets the connection and the text; binding the parameters and running the query is left to
// the caller.
void Prepara(platform::db::Query& q, const QString& sql)
{
    q.SetDatabase(&Data_Base());
    q.SQL().SetText(sql);
}

// A refusal of the import: its text goes into the row's error column.
class RecusaMultiCte : public platform::Exception {
public:
    using platform::Exception::Exception;
};

// While the import window runs, a failure that reaches the application (a
// guarded handler of the window) is written into the row instead of shown;
// the handler installed before is put back however the import ends.
class NotificacaoErroMultiCte {
public:
    // The current handler is saved in the initialiser, before the body replaces it. The lambda
    // holds its own copy of the row, so it does not depend on the caller's object.
    explicit NotificacaoErroMultiCte(const LinhaMultiCte& linha)
        : anterior_(platform::ui::Application::Instance().OnException)
    {
        platform::ui::Application::Instance().OnException = [linha](QObject*, const std::exception& erro) {
            NotificarErroMultiCTE(linha, erro);
        };
    }
    ~NotificacaoErroMultiCte() { platform::ui::Application::Instance().OnException = anterior_; }
    // Not copyable, because the destructor of a copy would put the old handler back a second time,
    // possibly over one installed in between.
    NotificacaoErroMultiCte(const NotificacaoErroMultiCte&) = delete;
    NotificacaoErroMultiCte& operator=(const NotificacaoErroMultiCte&) = delete;

private:
    platform::ui::Application::ExceptionHandler anterior_;
};

// Puts the flag back however the import ends.
class FlagImportacaoMultiCte {
public:
    // The destructor sets false rather than an earlier value, so two of these must not be nested:
    // the inner one would end the unattended mode of the outer.
    FlagImportacaoMultiCte() { ImportacaoMultiCTeAtiva = true; }
    ~FlagImportacaoMultiCte() { ImportacaoMultiCTeAtiva = false; }
};

// The constant is in capitals, so the type is raised first: "MultiCTe Complementar" matches. Any
// other type, an empty one included, counts as an ordinary Multi CT-e.
bool Complementar(const QString& tipo) { return tipo.toUpper() == QLatin1String(kTipoComplementar); }

// Does the part of the import that needs the document itself. It reports nothing on its own: each
// failure leaves as an exception for ImportaLinhaMultiCte to record.
void ImportaXmlCte(const LinhaMultiCte& linha, qint64 empresa, const DadosMultiCte& dados,
                   ImportadorDocumentoRecebido& importador)
{
    // The query lives only inside the lambda, so it is gone before the window is loaded. A company
    // without a parameter row gives an empty UF.
    const QString uf = [&] {
        platform::db::Query q;
        Prepara(q, SQLParametrosEDoc());
        q.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsInteger(empresa);
        q.Open();
        return q.IsEmpty() ? QString() : q.FieldByName("UF")->AsString();
    }();
    // The XML comes from the listing row and not from the recipient documents' store, so a row can
    // be imported without having a recipient document.
    if (linha.xml.isNull() || linha.xml.toString().isEmpty())
        throw RecusaMultiCte(QStringLiteral("Erro ao importar XML do CTe: Chave de Acesso: ") + linha.chave
                             + QStringLiteral(" não encontrada!"));
    const QByteArray xml = linha.xml.toString().toUtf8();
    try {
        const QString versao = RetornaVersaoXML(xml, QStringLiteral("CTE"));
        // Thrown as a plain exception on purpose of the handler below, which wraps it like a parse
        // error: both end up with the same prefix and the access key at the end.
        if (versao != QLatin1String("3.00") && versao != QLatin1String("4.00"))
            throw platform::Exception(
                QStringLiteral("Versão de XML não suportada! Apenas permitida versão 4.00 do layout da NFe!"));
    } catch (const std::exception& e) {
        throw RecusaMultiCte(QStringLiteral("Erro ao importar XML: ") + QString::fromUtf8(e.what())
                             + QStringLiteral(" - Chave de Acesso: ") + linha.chave);
    }
    // Layouts 3.00 and 4.00 both go through the newer import window, the one
    // that records its refusals instead of showing them.
    const FlagImportacaoMultiCte flag;
    const NotificacaoErroMultiCte notificacao(linha);
    // Declared after the flag and the handler, so it is destroyed before them: the window's own
    // teardown still runs in unattended mode with its errors going to the row. Moving this
    // declaration up would lose that.
    std::unique_ptr<JanelaImportacaoDocumento> janela =
        importador.Carrega(DocumentoParaImportar{empresa, uf, linha.chave, QStringLiteral("CTE"), xml});
    // Refusals raise out of here, and the three locals above are unwound on that path too.
    janela->GravaSemMostrar(dados);
}

}  // namespace

// The ORDER BY belongs to the whole union and names the key by position, so column 2 must stay the
// key. Keys of both tables are sorted together: complementary row 90 comes before ordinary row 85.
// Parameters and the filter marker occur twice in the text, once per half, and have to be filled
// in both.
QString SQLMultiCte()
{
    return SelecaoMultiCte(false) + QStringLiteral("\nUNION ALL\n") + SelecaoMultiCte(true)
           + QStringLiteral("\n ORDER BY 2 DESC");
}

const ColunasPesquisa& ColunasPesquisaMultiCte()
{
    // These expressions go into the WHERE of both halves, so they use the table aliases I, F and C
    // that both share. The third repeats the listing's CASE because a WHERE cannot refer to a
    // column alias of its own SELECT.
    static const ColunasPesquisa colunas{
        QStringLiteral("I.CTE_NUMERO"),
        QStringLiteral("I.CTE_CHAVE_ACESSO"),
        QStringLiteral("CASE WHEN F.CGC IS NULL THEN C.CODIGO_CLIENTE ELSE F.CODIGO_FORNECEDOR END"),
        QStringLiteral("C.CGC"),
        QStringLiteral("CASE WHEN F.CGC IS NULL THEN C.RAZAO_SOCIAL ELSE F.RAZAO_SOCIAL END"),
    };
    return colunas;
}

QString SQLParametroMultiCte()
{
    // The company's own row sorts before that of a company listing it as a branch, and LIMIT 1
    // keeps the first: for company 3, a branch of 1, the row of 3 wins and the row of 1 serves
    // only when 3 has none. The account is an inner join, so a parameter row counts only together
    // with an account of the company or its head.
    return QStringLiteral(R"SQL(SELECT P.CODIGO_EMPRESA,
       NVL(P.MULTICTE_CATEGORIA, 0) MULTICTE_CATEGORIA,
       NVL(P.MULTICTE_COMP_CATEGORIA, 0) MULTICTE_COMP_CATEGORIA,
       NVL(P.MULTICTE_CONTA_CONTABIL, '0') MULTICTE_CONTA_CONTABIL,
       NVL(P.MULTICTE_OBJETO_CUSTO, 0) MULTICTE_OBJETO_CUSTO,
       CC.DESCRICAO DESCR_CONTA_CONTABIL_MC,
       OC.DESCRICAO DESCR_OBJETO_CUSTO_MC,
       NVL(CC.POSSUI_CENTRO_CUSTO, 0) POSSUI_CENTRO_CUSTO,
       CC.CONTA
  FROM KORVA_VEN.PARAMETROS P
  JOIN KORVA_FIS.CONTA_CONTABIL CC ON CC.CONTA = P.MULTICTE_CONTA_CONTABIL
                                  AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA
                                       OR CC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM KORVA_FIS.FILIAL FI
                                                                 WHERE FI.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))
  LEFT JOIN KORVA_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = P.MULTICTE_OBJETO_CUSTO
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
    OR P.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM KORVA_FIS.FILIAL FI
                             WHERE FI.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)
 ORDER BY CASE WHEN P.CODIGO_EMPRESA = :CODIGO_EMPRESA THEN 0 ELSE 1 END
 LIMIT 1)SQL");
}

// The type picks the table and the protocol picks the row. The new text replaces the old one and
// is not appended, so only the last message of an import remains.
void GravaLogErroMultiCTE(const QString& Tipo, const QVariant& Protocolo, const QString& Texto)
{
    platform::db::Query q;
    Prepara(q,
        Complementar(Tipo)
            ? QStringLiteral("UPDATE KORVA_VEN.MULTICTE_COMPLEMENTAR SET CTE_LOG_ERROS = :ERRO "
                             "WHERE PROTOCOLO_INTEGRACAO = :PROTOCOLO")
            : QStringLiteral("UPDATE KORVA_VEN.ITEM_MULTICTE SET CTE_LOG_ERROS = :ERRO "
                             "WHERE PROTOCOLO_INTEGRACAO = :PROTOCOLO"));
    q.ParamByName(QStringLiteral("ERRO"))->SetAsString(Texto);
    q.ParamByName(QStringLiteral("PROTOCOLO"))->SetValue(Protocolo);
    q.ExecSQL();
}

// Writes to the same column as the row import, so an exception that later leaves the window
// replaces this text.
void NotificarErroMultiCTE(const LinhaMultiCte& Linha, const std::exception& E)
{
    GravaLogErroMultiCTE(Linha.tipo, Linha.protocolo, QString::fromUtf8(E.what()));
}

// Checks run from general to specific, and the first that fails decides the message. Handlers at
// the end stop the exceptions of the import, so a caller going through several rows can carry on
// with the next.
void ImportaLinhaMultiCte(const LinhaMultiCte& Linha, qint64 Empresa, ImportadorDocumentoRecebido& Importador)
{
    const auto registra = [&Linha](const QString& texto) { GravaLogErroMultiCTE(Linha.tipo, Linha.protocolo, texto); };
    try {
        // Clears the text of an earlier attempt first; without it a row that now imports correctly
        // would go on showing its old error.
        registra(QString());
        auto& regras = itens_entrada::RegrasImpostoAutomaticasRegistradas();
        if (!regras.ImpostoEntradaAutomaticoAtivo())
            throw RecusaMultiCte(QStringLiteral(
                "É necessário ativar as Regras de Imposto Automático para realizar a importação do Multi Cte"));
        const QVariant inicio = regras.InicioImpostoEntradaAutomatico();
        // Compares days and not times: with a start at 14:00, a document issued at 08:00 on that
        // same day is accepted. A null start sets no limit.
        if (!inicio.isNull() && Linha.dataEmissao.date() < inicio.toDateTime().date())
            throw RecusaMultiCte(QStringLiteral(
                "Data de Emissão é \"anterior\" a data de ativação das Regras de Imposto Automático"));

        platform::db::Query parametro;
        Prepara(parametro, SQLParametroMultiCte());
        parametro.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsInteger(Empresa);
        parametro.Open();
        const bool temParametro = !parametro.IsEmpty();
        // Both readers answer for a missing parameter row as well, with an empty text or 0, so the
        // checks below treat no row and an unset value alike.
        const auto valor = [&](const char* campo) {
            return temParametro ? parametro.FieldByName(QLatin1String(campo))->AsString() : QString();
        };
        const auto codigo = [&](const char* campo) {
            return temParametro ? parametro.FieldByName(QLatin1String(campo))->AsLargeInt() : qint64(0);
        };
        DadosMultiCte dados;
        dados.dataEmissao = Linha.dataEmissao;
        // Ordinary and complementary documents have separate categories, and one does not fall
        // back to the other. 0 means not configured.
        dados.categoria = codigo(Complementar(Linha.tipo) ? "MULTICTE_COMP_CATEGORIA" : "MULTICTE_CATEGORIA");
        if (dados.categoria == 0)
            throw RecusaMultiCte(QStringLiteral(
                "Não foi configurado uma \"Categoria de Entrada\" para a importação do Multi Cte!\rVerifique em: "
                "Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> \"Categoria CTe\"."));
        const QString conta = valor("MULTICTE_CONTA_CONTABIL");
        if (conta.isEmpty() || conta == QLatin1String("0"))
            throw RecusaMultiCte(QStringLiteral(
                "Não foi configurado uma \"Conta Contábil\" para a importação do Multi Cte!\rVerifique em: "
                "Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> Distribuição Financeira -> \"Conta Contábil\"."));
        // The import window names the account by its number; one it cannot
        // read as a number would leave the cost row without an account.
        bool contaNumerica = false;
        // Only the success flag matters and the number is dropped: "110203" passes, "1.1.02" is
        // refused.
        conta.toDouble(&contaNumerica);
        if (!contaNumerica)
            throw RecusaMultiCte(QStringLiteral("A Conta Contábil \"%1\" configurada para a importação do Multi Cte "
                                                "não é numérica!").arg(conta));
        dados.objetoCusto = codigo("MULTICTE_OBJETO_CUSTO");
        // The cost object is required only for an account that works with cost centres; for other
        // accounts 0 is accepted and passed on to the window.
        if (valor("POSSUI_CENTRO_CUSTO").toInt() == 1 && dados.objetoCusto == 0)
            throw RecusaMultiCte(QStringLiteral(
                "Não foi configurado um \"Objeto de Custo\" para a importação do Multi Cte!\rVerifique em: "
                "Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> Distribuição Financeira -> \"Objeto de Custo\"."));
        // The check above read the parameter's account and this reads the account table's; the
        // join in the SELECT makes them the same number.
        dados.conta = valor("CONTA");
        dados.descricaoConta = valor("DESCR_CONTA_CONTABIL_MC");
        dados.descricaoObjetoCusto = valor("DESCR_OBJETO_CUSTO_MC");
        // Comes last, so a window is created only once every parameter has passed its check.
        ImportaXmlCte(Linha, Empresa, dados, Importador);
    } catch (const platform::EAbort&) {
        // A silent refusal of the import window leaves no text of its own.
    } catch (const std::exception& e) {
        // Receives the refusals raised above as well as unexpected errors, such as a failing
        // query, and stores their text in the same way.
        registra(QString::fromUtf8(e.what()));
    }
}

}  // namespace korva::nota_entrada
