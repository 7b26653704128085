/*
 * Lists the documents tied to an incoming invoice, prepares and checks a row of that list before
 * it is saved, and fills a row from documents already in the database. The list comes from one
 * union query whose edits stay cached; NovaLinha proposes the first values of a row and
 * AntesDeGravar has the last word on it. In between, the busca_documento functions supply the
 * lookups, and their fillers copy the found document into the row. The invoice header dataset is
 * the shared state: its key, type, freight and manual-apportionment flags choose the rules that
 * apply. A refusal shows its message and then aborts, so the steps after it do not run. Checks
 * against other rows query the tables, so they see what has been written there and not edits still
 * in the cache.
 */
#include "src/invoice_entry/DocumentosRelacionadosNotaEntrada.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/core/ChaveAcesso.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/records/invoice/VinculosNotaEntrada.h"
#include "src/records/tabela/ComandoRegistro.h"

#include <QRegularExpression>

using platform::Decimal;
using platform::db::DataSet;

namespace korva::nota_entrada {

namespace {

// Turns an empty text into a null parameter. The queries switch an optional filter off with
// "CAST(:X AS ...) IS NULL", and an empty string would instead reach the cast, which PostgreSQL
// rejects for numeric. A text of blanks is not empty here, so callers trim first.
QVariant NuloSeVazio(const QString& texto) { return texto.isEmpty() ? QVariant() : QVariant(texto); }

// A refusal: its message box, then the silent abort.
void Recusa(const QString& mensagem, platform::ui::MsgDlgType tipo = platform::ui::mtInformation)
{
    // The message has to come before the abort, which shows nothing itself. Callers write no
    // return after Recusa and rely on the abort leaving the method; if it came back, the save
    // would go on with the refused data.
    platform::ui::MessageDlg(mensagem, tipo, {platform::ui::mbOK});
    platform::Abort();
}

// Trimmed, so that a field holding only blanks counts as not filled in by the required-field
// checks and, through NuloSeVazio, as no filter in the searches.
QString Texto(const DataSet& linha, const char* campo) { return linha.FieldByName(QLatin1String(campo))->AsString().trimmed(); }

// Blank text counts as empty but the number 0 does not. Related-invoice columns use 0 for "none",
// so a caller that reads one of them has to test for 0 as well, as RecusaSaidaEmOutroFrete does.
bool Vazio(const QVariant& v) { return !v.isValid() || v.isNull() || v.toString().trimmed().isEmpty(); }

// Reduces a formatted document number to its digits, "12.345.678/0001-90" to "12345678000190", the
// form in which the access key carries it.
QString SoDigitos(QString texto) { return texto.remove(QRegularExpression(QStringLiteral("\\D"))); }

}  // namespace

// Loads the list query and ties it to the statements that save its rows. The query is a union over
// several tables, so the dataset could not derive its own updates from it; Gravacao supplies them.
// Lista keeps the address of Gravacao, which therefore has to live as long as Lista is in use.
void PreparaListaDocumentos(platform::db::Query& Lista, platform::db::UpdateSQL& Gravacao)
{
    // Each branch covers one way a row points to its document: incoming invoice by client or by
    // supplier, exit note, producer invoice without and with its own receipt, document not found,
    // typed producer invoice, CT-e. UNION ALL matches columns by position and takes the names from
    // the first branch, so a new column goes into all eight at the same place. ORDER BY 9 is
    // ID_NOTA_ENTRADA_DOCUMENTOS; a column put before it changes the sort. Without a receipt of
    // its own, a row shows the order's lowest one: of receipts 31 and 40, 31.
    Lista.SQL().SetText(QStringLiteral(R"SQL(SELECT CASE WHEN ND.TIPO = 'I' THEN 'Inconsistência' ELSE 'Entrada' END TIPO,
       NE.ESPECIE, NE.SERIE, CAST(NE.NOTA_ENTRADA AS varchar) NUMERO_DOCUMENTO, NE.DATA_EMISSAO, NE.DATA_ENTRADA,
       C.RAZAO_SOCIAL CLIENTE_FORNECEDOR, NE.VALOR_TOTAL, ND.ID_NOTA_ENTRADA_DOCUMENTOS, ND.SEQUENCIAL_NOTA_ENTRADA,
       CAST(C.CGC AS varchar) CODIGO_FORNECEDOR, CAST(NULL AS numeric) CODIGO_ENTIDADE,
       CAST(NULL AS varchar) DESCRICAO_FORNECEDOR, CAST(NULL AS varchar) DESCRICAO_NOTA, ND.ID_RECEBIMENTO_GADO,
       ND.ID_NOTA_FISCAL_PRODUTOR, CAST(NULL AS numeric) SEQUENCIAL_NOTA_SAIDA, ND.NOTA_ENTRADA_RELACIONADA,
       ND.NOTA_SAIDA_RELACIONADA, ND.SEQUENCIAL_ROMANEIO, CAST(0 AS numeric(15,2)) VALOR_FRETE,
       CAST(NF.CHAVE_ACESSO AS varchar) CHAVE_ACESSO, COALESCE(ND.VALOR_RATEIO, 0) VALOR_RATEIO,
       ND.NP_MODELO_DOCUMENTO_FISCAL, ND.NP_ID_PROPRIEDADE_RURAL, CAST(NULL AS varchar) DESC_PROPRIEDADE_RURAL,
       ND.NP_ID_ENTIDADE, ND.ID_CTE, ND.VERSAO_REGISTRO
  FROM KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS ND
  JOIN KORVA_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = ND.NOTA_ENTRADA_RELACIONADA
  JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NE.CODIGO_CLIENTE
  LEFT JOIN KORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NE.ID_NOTA_FISCAL
 WHERE ND.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND ND.NP_NUMERO_NOTA_FISCAL_PRODUTOR IS NULL AND ND.TIPO <> 'C'
UNION ALL
SELECT CASE WHEN ND.TIPO = 'I' THEN 'Inconsistência' ELSE 'Entrada' END,
       NE.ESPECIE, NE.SERIE, CAST(NE.NOTA_ENTRADA AS varchar), NE.DATA_EMISSAO, NE.DATA_ENTRADA,
       F.RAZAO_SOCIAL, NE.VALOR_TOTAL, ND.ID_NOTA_ENTRADA_DOCUMENTOS, ND.SEQUENCIAL_NOTA_ENTRADA,
       CAST(F.CGC AS varchar), NULL, F.RAZAO_SOCIAL, NULL, ND.ID_RECEBIMENTO_GADO, ND.ID_NOTA_FISCAL_PRODUTOR, NULL,
       ND.NOTA_ENTRADA_RELACIONADA, ND.NOTA_SAIDA_RELACIONADA, ND.SEQUENCIAL_ROMANEIO,
       COALESCE((SELECT SUM(OC.FRETE)
                   FROM KORVA_MAT.ORDEM_COMPRA OC
                  WHERE OC.SEQUENCIAL_ORDEM_COMPRA IN (
                          SELECT OE.SEQUENCIAL_ORDEM_COMPRA
                            FROM KORVA_MAT.ORDEM_COMPRA_ENTREGUE OE
                            JOIN KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D2
                              ON D2.NOTA_ENTRADA_RELACIONADA = OE.SEQUENCIAL_NOTA_ENTRADA
                           WHERE D2.SEQUENCIAL_NOTA_ENTRADA = ND.SEQUENCIAL_NOTA_ENTRADA)), 0),
       NF.CHAVE_ACESSO, COALESCE(ND.VALOR_RATEIO, 0), ND.NP_MODELO_DOCUMENTO_FISCAL, ND.NP_ID_PROPRIEDADE_RURAL, NULL,
       ND.NP_ID_ENTIDADE, ND.ID_CTE, ND.VERSAO_REGISTRO
  FROM KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS ND
  JOIN KORVA_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = ND.NOTA_ENTRADA_RELACIONADA
  JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR
  LEFT JOIN KORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NE.ID_NOTA_FISCAL
 WHERE ND.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND ND.NP_NUMERO_NOTA_FISCAL_PRODUTOR IS NULL AND ND.TIPO <> 'C'
UNION ALL
SELECT CASE WHEN ND.TIPO = 'I' THEN 'Inconsistência' ELSE 'Saída' END,
       NS.ESPECIE, NS.SERIE, CAST(NS.NOTA_SAIDA AS varchar), CAST(NS.DATA_SAIDA AS date), CAST(NS.DATA_SAIDA AS date),
       C.RAZAO_SOCIAL, NS.VALOR_TOTAL, ND.ID_NOTA_ENTRADA_DOCUMENTOS, ND.SEQUENCIAL_NOTA_ENTRADA, NULL, NULL, NULL,
       NULL, ND.ID_RECEBIMENTO_GADO, ND.ID_NOTA_FISCAL_PRODUTOR, NS.SEQUENCIAL_NOTA_SAIDA, ND.NOTA_ENTRADA_RELACIONADA,
       ND.NOTA_SAIDA_RELACIONADA, NS.SEQUENCIAL_ROMANEIO, COALESCE(P.VALOR_FRETE_PAGAR, 0), NS.CHAVE_ACESSO, 0,
       ND.NP_MODELO_DOCUMENTO_FISCAL, ND.NP_ID_PROPRIEDADE_RURAL, NULL, ND.NP_ID_ENTIDADE, ND.ID_CTE, ND.VERSAO_REGISTRO
  FROM KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS ND
  JOIN KORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = ND.NOTA_SAIDA_RELACIONADA
  LEFT JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
  LEFT JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
 WHERE ND.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND ND.NP_NUMERO_NOTA_FISCAL_PRODUTOR IS NULL AND ND.TIPO <> 'C'
UNION ALL
SELECT CASE WHEN ND.TIPO = 'I' THEN 'Inconsistência' ELSE 'Recebimento' END,
       NFP.ESPECIE, NFP.SERIE, CAST(NFP.NUMERO AS varchar), NFP.DATA_EMISSAO, NFP.DATA_EMISSAO, F.RAZAO_SOCIAL,
       NFP.VALOR_TOTAL, ND.ID_NOTA_ENTRADA_DOCUMENTOS, ND.SEQUENCIAL_NOTA_ENTRADA, CAST(F.CODIGO_FORNECEDOR AS varchar),
       NULL, F.RAZAO_SOCIAL, NFP.NUMERO || ' - ' || TO_CHAR(NFP.DATA_EMISSAO, 'DD/MM/YYYY'), RG.ID_RECEBIMENTO_GADO,
       ND.ID_NOTA_FISCAL_PRODUTOR, NULL, ND.NOTA_ENTRADA_RELACIONADA, ND.NOTA_SAIDA_RELACIONADA,
       ND.SEQUENCIAL_ROMANEIO, COALESCE(RG.VALOR_FRETE, 0), NULL, 0, ND.NP_MODELO_DOCUMENTO_FISCAL,
       ND.NP_ID_PROPRIEDADE_RURAL, NULL, ND.NP_ID_ENTIDADE, ND.ID_CTE, ND.VERSAO_REGISTRO
  FROM KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS ND
  JOIN KORVA_PEC.NOTA_FISCAL_PRODUTOR NFP ON NFP.ID_NOTA_FISCAL_PRODUTOR = ND.ID_NOTA_FISCAL_PRODUTOR
  LEFT JOIN KORVA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = NFP.ID_ENTIDADE
  LEFT JOIN KORVA_PEC.RECEBIMENTO_GADO RG ON RG.ID_RECEBIMENTO_GADO = (
             SELECT MIN(R2.ID_RECEBIMENTO_GADO) FROM KORVA_PEC.RECEBIMENTO_GADO R2
              WHERE R2.ID_ORDEM_COMPRA_GADO = NFP.ID_ORDEM_COMPRA_GADO)
 WHERE ND.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND ND.NP_NUMERO_NOTA_FISCAL_PRODUTOR IS NULL AND ND.TIPO <> 'C' AND ND.ID_RECEBIMENTO_GADO IS NULL
UNION ALL
SELECT CASE WHEN ND.TIPO = 'I' THEN 'Inconsistência' ELSE 'Recebimento' END,
       NFP.ESPECIE, NFP.SERIE, CAST(NFP.NUMERO AS varchar), NFP.DATA_EMISSAO, NFP.DATA_EMISSAO, F.RAZAO_SOCIAL,
       NFP.VALOR_TOTAL, ND.ID_NOTA_ENTRADA_DOCUMENTOS, ND.SEQUENCIAL_NOTA_ENTRADA, CAST(F.CODIGO_FORNECEDOR AS varchar),
       NULL, F.RAZAO_SOCIAL, NFP.NUMERO || ' - ' || TO_CHAR(NFP.DATA_EMISSAO, 'DD/MM/YYYY'), ND.ID_RECEBIMENTO_GADO,
       ND.ID_NOTA_FISCAL_PRODUTOR, NULL, ND.NOTA_ENTRADA_RELACIONADA, ND.NOTA_SAIDA_RELACIONADA,
       ND.SEQUENCIAL_ROMANEIO, COALESCE(RG.VALOR_FRETE, 0), NULL, 0, ND.NP_MODELO_DOCUMENTO_FISCAL,
       ND.NP_ID_PROPRIEDADE_RURAL, NULL, ND.NP_ID_ENTIDADE, ND.ID_CTE, ND.VERSAO_REGISTRO
  FROM KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS ND
  JOIN KORVA_PEC.NOTA_FISCAL_PRODUTOR NFP ON NFP.ID_NOTA_FISCAL_PRODUTOR = ND.ID_NOTA_FISCAL_PRODUTOR
  LEFT JOIN KORVA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = NFP.ID_ENTIDADE
  LEFT JOIN KORVA_PEC.RECEBIMENTO_GADO RG ON RG.ID_RECEBIMENTO_GADO = ND.ID_RECEBIMENTO_GADO
 WHERE ND.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND ND.NP_NUMERO_NOTA_FISCAL_PRODUTOR IS NULL AND ND.TIPO <> 'C' AND ND.ID_RECEBIMENTO_GADO IS NOT NULL
UNION ALL
SELECT CASE WHEN ND.TIPO = 'I' THEN 'Inconsistência' ELSE 'Recebimento' END,
       ND.MODELO, ND.SERIE, ND.NUMERO_DOCUMENTO, ND.DATA_EMISSAO, ND.DATA_EMISSAO, NULL, 0,
       ND.ID_NOTA_ENTRADA_DOCUMENTOS, ND.SEQUENCIAL_NOTA_ENTRADA, NULL, NULL,
       CASE WHEN ND.MODELO = 'NFP' THEN 'NFP não encontrada' ELSE 'nfe não encontrada' END, NULL,
       ND.ID_RECEBIMENTO_GADO, ND.ID_NOTA_FISCAL_PRODUTOR, NULL, ND.NOTA_ENTRADA_RELACIONADA,
       ND.NOTA_SAIDA_RELACIONADA, ND.SEQUENCIAL_ROMANEIO, 0, ND.CHAVE_ACESSO, 0, ND.NP_MODELO_DOCUMENTO_FISCAL,
       ND.NP_ID_PROPRIEDADE_RURAL, NULL, ND.NP_ID_ENTIDADE, ND.ID_CTE, ND.VERSAO_REGISTRO
  FROM KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS ND
 WHERE ND.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND ND.NP_NUMERO_NOTA_FISCAL_PRODUTOR IS NULL AND ND.TIPO <> 'C'
   AND ND.NOTA_ENTRADA_RELACIONADA IS NULL AND ND.NOTA_SAIDA_RELACIONADA IS NULL
   AND ND.ID_NOTA_FISCAL_PRODUTOR IS NULL
UNION ALL
SELECT CASE WHEN ND.TIPO = 'I' THEN 'Inconsistência' ELSE 'Nota Fiscal Produtor' END,
       ND.NP_ESPECIE, ND.NP_SERIE, ND.NP_NUMERO_NOTA_FISCAL_PRODUTOR, ND.NP_DATA_EMISSAO, ND.NP_DATA_EMISSAO,
       E.NOME, COALESCE(ND.VALOR_RATEIO, 0), ND.ID_NOTA_ENTRADA_DOCUMENTOS, ND.SEQUENCIAL_NOTA_ENTRADA,
       CAST(E.CPF_CNPJ AS varchar), E.CODIGO_ENTIDADE, NULL, NULL, ND.ID_RECEBIMENTO_GADO, ND.ID_NOTA_FISCAL_PRODUTOR,
       NULL, ND.NOTA_ENTRADA_RELACIONADA, ND.NOTA_SAIDA_RELACIONADA, ND.SEQUENCIAL_ROMANEIO, 0, ND.NP_CHAVE_ACESSO,
       COALESCE(ND.VALOR_RATEIO, 0), ND.NP_MODELO_DOCUMENTO_FISCAL, ND.NP_ID_PROPRIEDADE_RURAL, PR.DESCRICAO,
       ND.NP_ID_ENTIDADE, ND.ID_CTE, ND.VERSAO_REGISTRO
  FROM KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS ND
  LEFT JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = ND.NP_ID_ENTIDADE
  LEFT JOIN KORVA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = ND.NP_ID_PROPRIEDADE_RURAL
 WHERE ND.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND ND.TIPO IN ('P', 'I') AND ND.NP_NUMERO_NOTA_FISCAL_PRODUTOR IS NOT NULL
UNION ALL
SELECT 'CT-e', CT.ESPECIE, CAST(CT.SERIE AS varchar), CAST(CT.NUMERO_DOCUMENTO AS varchar), CT.DATA_EMISSAO,
       CT.DATA_EMISSAO, COALESCE(F.RAZAO_SOCIAL, C.RAZAO_SOCIAL), CT.VALOR_PRESTACAO_SERVICO_TOTAL,
       ND.ID_NOTA_ENTRADA_DOCUMENTOS, ND.SEQUENCIAL_NOTA_ENTRADA, CAST(COALESCE(F.CGC, C.CGC) AS varchar), NULL, NULL,
       NULL, ND.ID_RECEBIMENTO_GADO, ND.ID_NOTA_FISCAL_PRODUTOR, NULL, ND.NOTA_ENTRADA_RELACIONADA,
       ND.NOTA_SAIDA_RELACIONADA, ND.SEQUENCIAL_ROMANEIO, 0, CT.CHAVE_ACESSO, COALESCE(ND.VALOR_RATEIO, 0),
       ND.NP_MODELO_DOCUMENTO_FISCAL, ND.NP_ID_PROPRIEDADE_RURAL, NULL, ND.NP_ID_ENTIDADE, ND.ID_CTE, ND.VERSAO_REGISTRO
  FROM KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS ND
  JOIN KORVA_FIS.CTE CT ON CT.ID_CTE = ND.ID_CTE
  JOIN KORVA_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = ND.SEQUENCIAL_NOTA_ENTRADA
  LEFT JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR
  LEFT JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NE.CODIGO_CLIENTE
 WHERE ND.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND ND.TIPO = 'C'
 ORDER BY 9)SQL"));
    // 0 in a related-invoice column means none; the NP_ columns belong to
    // producer invoices typed by hand only.
    registros::PreparaAtualizacaoDocumentosNota(Gravacao);
    Lista.UpdateObject = &Gravacao;
    // With cached updates, posting a row changes only memory until the updates are applied. This
    // is why the checks below, which query the tables, do not see the pending rows of the same
    // list.
    Lista.SetCachedUpdates(true);
}

// Decides from the type of the related documents what the screen shows.
ExibicaoTipoDocumento ExibicaoDoTipo(const QString& Tipo, bool NotaFrete, bool FechamentoFreteFaturamento)
{
    // The first flag depends on type "NE" alone. The second needs all three conditions: type "NS"
    // on a freight invoice with freight closing off gives {false, false}, and so does type "NP"
    // whatever the other arguments are.
    return {Tipo == u"NE", Tipo == u"NS" && NotaFrete && FechamentoFreteFaturamento};
}

// Reads the company's parameter for closing freight through billing.
bool FechamentoFreteFaturamento(const QVariant& Empresa)
{
    // A company without a parameter row yields an invalid value, which toInt turns into 0, so the
    // answer is false; just the value 1 switches the option on.
    return korva::sql::Valor(
               QStringLiteral("SELECT FECHAMENTO_FRETE_FATURAMENTO FROM KORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA"),
               {{"EMPRESA", Empresa}})
               .toInt()
           == 1;
}

// --- rules of a row -----------------------------------------------------------------

QVariant RegrasDocumentosRelacionados::Nota() const
{
    // Read from the header at each call and not kept, so the rules follow the record the header
    // stands on. It is the :NOTA of the queries in this class.
    return cabecalho_.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->Value();
}

// When this is on, a new row is proposed the amount still to be apportioned, and a save demands a
// value other than zero that keeps the sum within the invoice total.
bool RegrasDocumentosRelacionados::RateioManual() const
{
    return cabecalho_.FieldByName(QStringLiteral("RATEIO_MANUAL"))->AsInteger() == 1;
}

// On a freight invoice an exit note may not be referenced again if another freight invoice already
// holds it; both the single entry and the romaneio batch ask this before they link one.
bool RegrasDocumentosRelacionados::NotaFrete() const
{
    return cabecalho_.FieldByName(QStringLiteral("EH_FRETE"))->AsInteger() == 1;
}

// NovaLinha and AntesDeGravar only ask whether this is "NP", the type with typed producer
// invoices. Otherwise the active tab of the dialog decides how the row is checked.
QString RegrasDocumentosRelacionados::TipoDaNota() const
{
    return cabecalho_.FieldByName(QStringLiteral("TIPO_DOCUMENTOS_RELACIONADOS"))->AsString();
}

// Fills in the first values of an inserted row. Each row gets its key and, under manual
// apportionment, a proposed amount; the rest applies to type "NP" only. These are proposals, and
// AntesDeGravar checks the row again when it is saved.
void RegrasDocumentosRelacionados::NovaLinha(DataSet& Linha) const
{
    auto campo = [&Linha](const char* nome) { return Linha.FieldByName(QLatin1String(nome)); };
    auto doCabecalho = [this](const char* nome) { return cabecalho_.FieldByName(QLatin1String(nome)); };
    // The key is taken when the row is opened and not when it is saved, because ValidaValorRateio
    // needs it to leave this row out of its sum. A sequence does not give numbers back, so
    // abandoned rows leave gaps in the keys.
    campo("ID_NOTA_ENTRADA_DOCUMENTOS")
        ->SetValue(korva::sql::Valor(QStringLiteral("SELECT nextval('korva_mat.sq_nota_entrada_documentos')")));
    // For an invoice of 1,000.00 with 600.00 already apportioned in the table, this proposes
    // 400.00.
    if (RateioManual())
        campo("VALOR_RATEIO")->SetAsDecimal(ValorPendente());
    if (TipoDaNota() != u"NP")
        return;
    campo("ESPECIE")->SetAsString(QStringLiteral("NFP"));
    // Producer and property are proposed as a pair. If the header lacks either, the name and the
    // property stay blank for the user to choose, since ValidaNotaProdutor accepts a property only
    // together with the breeder it belongs to.
    if (doCabecalho("CODIGO_FORNECEDOR")->IsNull() || doCabecalho("ID_PROPRIEDADE_RURAL")->IsNull()) {
        for (const char* nome : {"CODIGO_FORNECEDOR", "CLIENTE_FORNECEDOR", "NP_ID_PROPRIEDADE_RURAL", "DESC_PROPRIEDADE_RURAL"})
            campo(nome)->Clear();
    } else {
        // The header's supplier code is stored as an entity code, and ValidaNotaProdutor later
        // looks it up in ENTIDADE.CODIGO_ENTIDADE. A proposed row passes that check only where the
        // two codes are the same.
        campo("CODIGO_ENTIDADE")->SetValue(doCabecalho("CODIGO_FORNECEDOR")->Value());
        campo("CLIENTE_FORNECEDOR")->SetValue(doCabecalho("RAZAO_SOCIAL_FORNECEDOR")->Value());
        campo("NP_ID_PROPRIEDADE_RURAL")->SetValue(doCabecalho("ID_PROPRIEDADE_RURAL")->Value());
        campo("DESC_PROPRIEDADE_RURAL")->SetValue(doCabecalho("DESC_PROPRIEDADE_RURAL")->Value());
    }
    campo("DATA_EMISSAO")->SetValue(doCabecalho("DATA_EMISSAO")->Value());
    // This is the type that gets saved: outside the two invoice tabs, AntesDeGravar sets a type
    // only for rows with ID_NOTA_FISCAL_PRODUTOR. The list shows a row with a typed number only if
    // its type is 'P' or 'I'.
    campo("TIPO")->SetAsString(QStringLiteral("P"));
    campo("NP_MODELO_DOCUMENTO_FISCAL")->SetAsInteger(4);
}

// Checks and completes a row just before it is written. It ties the row to the header's invoice,
// applies the rules of the active tab, which also settle type and related keys, then the
// apportionment, and last the producer data. An invoice found by its typed data is also written
// back to the dialog, so this call changes more than the row.
void RegrasDocumentosRelacionados::AntesDeGravar(DataSet& Linha, DialogoDocumento& Dialogo) const
{
    auto campo = [&Linha](const char* nome) { return Linha.FieldByName(QLatin1String(nome)); };
    // Insert and edit differ on the incoming invoice tab: an edited row is already in the table,
    // so a duplicate search would find the row itself, and its related keys are left as they were
    // saved.
    const bool nova = Linha.State() == platform::db::DataSetState::Insert;
    campo("SEQUENCIAL_NOTA_ENTRADA")->SetValue(Nota());
    const AbaDocumento aba = Dialogo.AbaAtiva();

    // Only the presence of the CT-e is checked here. The row's type 'C' and its descriptive fields
    // come from busca_documento::PreencheCTe, which has to have run before the save.
    if (aba == AbaDocumento::CTe && Dialogo.CTe().trimmed().isEmpty())
        Recusa(QStringLiteral("Operação não permitida! CTe não informado!"));

    if (aba == AbaDocumento::NotaEntrada) {
        // Either a typed number or a key already chosen is enough. A key wins over the number,
        // since the search by number runs only when the key is empty.
        if (Dialogo.NumeroNota().trimmed().isEmpty() && Vazio(Dialogo.nota_entrada_relacionada))
            Recusa(QStringLiteral("Operação não permitida! Uma nota de entrada deve ser informada!"));
        if (Vazio(Dialogo.nota_entrada_relacionada)) {
            // The search uses the fields of the row and not the dialog's text, so number, series,
            // species and CNPJ must already be in Linha at this point. On -1 the user has already
            // seen the reason, and what is left is to stop the save.
            const qint64 chave = SequencialNota(TipoNota::Entrada, Linha);
            if (chave == -1)
                platform::Abort();
            // The key is kept in the dialog, so if a later check refuses the row, the next attempt
            // takes this invoice without searching again, unless the dialog empties the key in the
            // meantime.
            Dialogo.nota_entrada_relacionada = chave;
        }
        if (nova && !VerificaNotaRelacionada(aba, Dialogo.nota_entrada_relacionada))
            platform::Abort();
        campo("TIPO")->SetAsString(QStringLiteral("E"));
        if (nova) {
            campo("NOTA_ENTRADA_RELACIONADA")->SetValue(Dialogo.nota_entrada_relacionada);
            campo("NOTA_SAIDA_RELACIONADA")->SetAsInteger(0);
        }
    } else if (aba == AbaDocumento::NotaSaida) {
        const QString romaneio = Dialogo.Romaneio().trimmed();
        const QString numero = Dialogo.NumeroNota().trimmed();
        if (romaneio.isEmpty() && numero.isEmpty())
            Recusa(QStringLiteral("Operação não permitida! Um romaneio ou uma nota de saída deve ser informada!"));
        // A romaneio without a number stands for all of its exit notes. If both are given, a
        // single note is meant, and the romaneio only narrows the search in SequencialNota.
        if (!romaneio.isEmpty() && numero.isEmpty()) {
            InsereNotasDoRomaneio(romaneio);
            // The notes of the romaneio are already committed here, so nothing that happens
            // afterwards undoes them. Should this call return, the checks further down still run
            // on the open row.
            Dialogo.FechaAposRomaneio();
        } else {
            if (Vazio(Dialogo.nota_saida_relacionada)) {
                const qint64 chave = SequencialNota(TipoNota::Saida, Linha);
                if (chave == -1)
                    platform::Abort();
                Dialogo.nota_saida_relacionada = chave;
            }
            if (!VerificaNotaRelacionada(aba, Dialogo.nota_saida_relacionada))
                platform::Abort();
            campo("TIPO")->SetAsString(QStringLiteral("S"));
            campo("NOTA_SAIDA_RELACIONADA")->SetValue(Dialogo.nota_saida_relacionada);
            campo("NOTA_ENTRADA_RELACIONADA")->SetAsInteger(0);
        }
        // This has to follow the assignment above, because it reads the key from the row. After a
        // romaneio batch the field may be null or 0, and the check then does nothing; the batch
        // query has already left out notes held by freight invoices.
        if (NotaFrete())
            RecusaSaidaEmOutroFrete(campo("NOTA_SAIDA_RELACIONADA")->Value());
    } else if (!campo("ID_NOTA_FISCAL_PRODUTOR")->IsNull()) {
        // This branch goes by the field and not by the tab: once PreencheNotaProdutor has put a
        // producer invoice from the database into the row, the row is of type 'R' and has neither
        // an incoming nor an exit invoice.
        campo("TIPO")->SetAsString(QStringLiteral("R"));
        campo("NOTA_ENTRADA_RELACIONADA")->SetAsInteger(0);
        campo("NOTA_SAIDA_RELACIONADA")->SetAsInteger(0);
    }

    // Zero is refused on its own, because the sum check below would accept it: adding 0 can never
    // make the total larger.
    if (RateioManual() && campo("VALOR_RATEIO")->AsDecimal() == Decimal())
        Recusa(QStringLiteral("Atenção! Quando a opção Rateio Manual estiver selecionada para os documentos referenciados "
                              "é obrigatório preencher o Valor de Rateio!"),
               platform::ui::mtError);
    if (RateioManual())
        ValidaValorRateio(Linha);

    if (TipoDaNota() != u"NP") {
        // The two columns describe a typed producer invoice. Clearing them for other types keeps
        // values left in the row from being saved with a document they do not belong to.
        campo("NP_ID_PROPRIEDADE_RURAL")->Clear();
        campo("NP_MODELO_DOCUMENTO_FISCAL")->Clear();
    } else {
        ValidaNotaProdutor(Linha, Dialogo);
    }
}

// Links the available exit notes of a romaneio to the invoice in one go, writing straight to the
// table and not through the cached list. The list has to be read again before it shows them.
void RegrasDocumentosRelacionados::InsereNotasDoRomaneio(const QString& Romaneio) const
{
    // Takes the notes of the romaneio itself and of those that have it as master. Where
    // TRANSBORDO_CARGA is 1, the master's number is recorded: asked for 50, a note of romaneio 52
    // with master 50 is stored under 50, or under 52 without the flag. Notes in state 'C' or 'R'
    // and those already on this invoice are left out; a null state counts as 'A'. If :FRETE is 1,
    // notes that a freight invoice already holds are left out too.
    const auto notas = korva::sql::Abre(QStringLiteral(R"SQL(SELECT NS.SEQUENCIAL_NOTA_SAIDA,
       CASE WHEN R.SEQUENCIAL_ROMANEIO_MESTRE IS NOT NULL AND R.TRANSBORDO_CARGA = 1
            THEN R.SEQUENCIAL_ROMANEIO_MESTRE ELSE NS.SEQUENCIAL_ROMANEIO END ROMANEIO
  FROM KORVA_MAT.NOTA_SAIDA NS
  JOIN KORVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO
 WHERE (R.SEQUENCIAL_ROMANEIO = CAST(:ROMANEIO AS numeric) OR R.SEQUENCIAL_ROMANEIO_MESTRE = CAST(:ROMANEIO AS numeric))
   AND COALESCE(NS.SITUACAO, 'A') NOT IN ('C', 'R')
   AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D
                    WHERE D.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND D.NOTA_SAIDA_RELACIONADA = NS.SEQUENCIAL_NOTA_SAIDA)
   AND (CAST(:FRETE AS integer) <> 1
        OR NOT EXISTS (SELECT 1
                         FROM KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D
                         JOIN KORVA_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA
                         JOIN KORVA_MAT.CATEGORIA_NOTA_ENTRADA CAT
                           ON CAT.SEQUENCIAL_CATEGORIA_ENTRADA = NE.SEQUENCIAL_CATEGORIA_ENTRADA
                        WHERE CAT.FRETE = 1 AND D.TIPO = 'S'
                          AND D.NOTA_SAIDA_RELACIONADA = NS.SEQUENCIAL_NOTA_SAIDA))
 ORDER BY NS.SEQUENCIAL_NOTA_SAIDA)SQL"),
                                    {{"ROMANEIO", Romaneio}, {"NOTA", Nota()}, {"FRETE", NotaFrete() ? 1 : 0}});
    // The refusal comes before the transaction is opened, so an unknown romaneio and one whose
    // notes are all taken both end here with nothing written.
    if (notas->IsEmpty())
        Recusa(QStringLiteral("Não existem notas disponíveis para o romaneio informado!"));
    // The romaneio's invoices go in together or not at all.
    platform::db::Transaction transacao(BancoCompartilhado());
    for (notas->First(); !notas->Eof(); notas->Next())
        registros::InsereNotaSaidaDoRomaneio(transacao, registros::InteiroDe(Nota()).value_or(0),
                                             registros::InteiroDe(notas->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value()).value_or(0),
                                             registros::InteiroDe(notas->FieldByName(QStringLiteral("ROMANEIO"))->Value()));
    // Reached only if each insert went through; an exception in the loop skips it.
    transacao.Commit();
}

void RegrasDocumentosRelacionados::RecusaSaidaEmOutroFrete(const QVariant& NotaSaida) const
{
    // Null, blank and 0 all mean that the row has no exit note, so there is nothing to compare.
    if (Vazio(NotaSaida) || NotaSaida.toLongLong() == 0)
        return;
    // One match is enough for the message. This invoice itself is excluded, so saving a row it
    // already holds is not refused. Only rows of type 'S' on invoices whose category has FRETE = 1
    // block; the same note on an ordinary invoice does not.
    const auto outra = korva::sql::Abre(QStringLiteral(R"SQL(SELECT NE.ESPECIE, NE.NOTA_ENTRADA, NE.SERIE,
       TO_CHAR(NE.DATA_ENTRADA, 'DD/MM/YYYY') DATA_ENTRADA
  FROM KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D
  JOIN KORVA_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA
  JOIN KORVA_MAT.CATEGORIA_NOTA_ENTRADA CAT ON CAT.SEQUENCIAL_CATEGORIA_ENTRADA = NE.SEQUENCIAL_CATEGORIA_ENTRADA
 WHERE CAT.FRETE = 1 AND D.TIPO = 'S' AND D.NOTA_SAIDA_RELACIONADA = :SAIDA
   AND D.SEQUENCIAL_NOTA_ENTRADA <> :NOTA
 LIMIT 1)SQL"),
                                    {{"SAIDA", NotaSaida}, {"NOTA", Nota()}});
    if (outra->IsEmpty())
        return;
    auto texto = [&outra](const char* nome) { return outra->FieldByName(QLatin1String(nome))->AsString(); };
    // The multi-argument arg replaces the four places in one pass, so a percent sign inside a
    // value is not taken for a placeholder. The result reads like "NFe-1234-1", that is species,
    // number and series.
    Recusa(QStringLiteral("Não é permitido referenciar esta nota de saída neste documento de frete pois ela está sendo "
                          "referenciada no documento %1-%2-%3 do dia %4!")
               .arg(texto("ESPECIE"), texto("NOTA_ENTRADA"), texto("SERIE"), texto("DATA_ENTRADA")));
}

// Finds the key of an invoice from what was typed in the row. It answers -1 after showing the
// reason itself and does not abort, so the caller must test for -1 before using the result. It
// accepts exactly one match; with several, the user is sent to the search button and none is
// picked.
qint64 RegrasDocumentosRelacionados::SequencialNota(TipoNota Tipo, const DataSet& Linha) const
{
    const QString maisDeUma = QStringLiteral("\nPor favor, localize a nota desejada pelo botão de pesquisa!");
    const QString cancelada = QStringLiteral("Operação não permitida! Nota Fiscal Cancelada ou Denegada!");
    // Shows the reason and yields -1, so that each failed check is a single return.
    auto informa = [](const QString& texto) {
        platform::ui::MessageDlg(texto, platform::ui::mtInformation, {platform::ui::mbOK});
        return qint64(-1);
    };
    std::unique_ptr<platform::db::Query> notas;
    if (Tipo == TipoNota::Saida) {
        // Only the number is required. A blank romaneio, series or species becomes null and lifts
        // its filter, which makes several matches more likely. A blank number becomes null too,
        // but equals nothing, so the answer is "not found".
        notas = korva::sql::Abre(QStringLiteral(R"SQL(SELECT NS.SEQUENCIAL_NOTA_SAIDA CHAVE, NS.SITUACAO
  FROM KORVA_MAT.NOTA_SAIDA NS
 WHERE NS.NOTA_SAIDA = CAST(:NUMERO AS numeric)
   AND (CAST(:ROMANEIO AS numeric) IS NULL OR NS.SEQUENCIAL_ROMANEIO = CAST(:ROMANEIO AS numeric))
   AND (CAST(:SERIE AS varchar) IS NULL OR NS.SERIE = CAST(:SERIE AS varchar))
   AND (CAST(:ESPECIE AS varchar) IS NULL OR NS.ESPECIE = CAST(:ESPECIE AS varchar)))SQL"),
                             {{"NUMERO", NuloSeVazio(Texto(Linha, "NUMERO_DOCUMENTO"))},
                              {"ROMANEIO", NuloSeVazio(Texto(Linha, "SEQUENCIAL_ROMANEIO"))},
                              {"SERIE", NuloSeVazio(Texto(Linha, "SERIE"))},
                              {"ESPECIE", NuloSeVazio(Texto(Linha, "ESPECIE"))}});
        if (notas->RecordCount() == 0)
            return informa(QStringLiteral("A nota de saída informada não foi localizada. Por favor, verifique os dados!"));
        if (notas->RecordCount() > 1)
            return informa(QStringLiteral("Existe mais de uma nota de saída cadastrada com os parametros informados. ")
                           + maisDeUma);
    } else {
        // Unlike for exit notes, series and species are compared without a way round for null: if
        // either is blank, no invoice is found. Only the CNPJ is optional. It comes from the row's
        // CODIGO_FORNECEDOR, which for incoming invoices holds the CGC and not the supplier's
        // code.
        notas = korva::sql::Abre(QStringLiteral(R"SQL(SELECT NE.SEQUENCIAL_NOTA_ENTRADA CHAVE, NE.SITUACAO
  FROM KORVA_MAT.NOTA_ENTRADA NE
  LEFT JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NE.CODIGO_CLIENTE
  LEFT JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR
 WHERE (C.CODIGO_CLIENTE IS NOT NULL OR F.CODIGO_FORNECEDOR IS NOT NULL)
   AND NE.NOTA_ENTRADA = CAST(:NUMERO AS numeric)
   AND NE.SERIE = CAST(:SERIE AS varchar) AND NE.ESPECIE = CAST(:ESPECIE AS varchar)
   AND (CAST(:CGC AS varchar) IS NULL OR COALESCE(C.CGC, F.CGC) = CAST(:CGC AS varchar)))SQL"),
                             {{"NUMERO", NuloSeVazio(Texto(Linha, "NUMERO_DOCUMENTO"))},
                              {"SERIE", NuloSeVazio(Texto(Linha, "SERIE"))},
                              {"ESPECIE", NuloSeVazio(Texto(Linha, "ESPECIE"))},
                              {"CGC", NuloSeVazio(Texto(Linha, "CODIGO_FORNECEDOR"))}});
        if (notas->RecordCount() == 0)
            return informa(QStringLiteral("A nota de entrada informada não foi localizada. Por favor, verifique os dados!"));
        if (notas->RecordCount() > 1)
            return informa(QStringLiteral("Existe mais de uma nota de entrada cadastrada com os parametros informados. ")
                           + maisDeUma);
        // An invoice can match its own number, series and species, so the search may return the
        // one being edited, which must not refer to itself.
        if (notas->FieldByName(QStringLiteral("CHAVE"))->AsLargeInt() == Nota().toLongLong())
            return informa(QStringLiteral(
                "Operação não permitida! A Nota Fiscal que está sendo editada não pode ser relacionada a ela mesma!"));
    }
    // The state is tested after the search and not in its WHERE clause, so the user learns that
    // the invoice is cancelled or denied and not that it does not exist.
    const QString situacao = notas->FieldByName(QStringLiteral("SITUACAO"))->AsString();
    if (situacao == u"C" || situacao == u"R")
        return informa(cancelada);
    return notas->FieldByName(QStringLiteral("CHAVE"))->AsLargeInt();
}

// Answers true when the document is still free to be linked to this invoice; otherwise it shows
// the message and answers false, leaving the abort to the caller. Any tab other than NotaEntrada
// is compared by the exit note column.
bool RegrasDocumentosRelacionados::VerificaNotaRelacionada(AbaDocumento Aba, const QVariant& Chave) const
{
    const QString sql = Aba == AbaDocumento::NotaEntrada
                            ? QStringLiteral(R"SQL(SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS
 WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND NOTA_ENTRADA_RELACIONADA = :CHAVE)SQL")
                            : QStringLiteral(R"SQL(SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS
 WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND NOTA_SAIDA_RELACIONADA = :CHAVE)SQL");
    // The query selects a constant 1, so an invalid value can only mean that no row was found.
    if (!korva::sql::Valor(sql, {{"NOTA", Nota()}, {"CHAVE", Chave}}).isValid())
        return true;
    platform::ui::MessageDlg(QStringLiteral("Documento já relacionado!"), platform::ui::mtInformation, {platform::ui::mbOK});
    return false;
}

// Gives the part of the invoice total that no saved document has taken yet, and never a negative
// amount, since it is proposed as a row's value.
Decimal RegrasDocumentosRelacionados::ValorPendente() const
{
    // The left join keeps an invoice without documents, and COALESCE makes its sum 0, so the whole
    // total is pending. An invoice not yet in the table returns no row and is answered with zero
    // below. The total is the stored one, while ValidaValorRateio compares with the total in the
    // header dataset.
    const QVariant pendente = korva::sql::Valor(QStringLiteral(R"SQL(SELECT NE.VALOR_TOTAL - COALESCE(SUM(D.VALOR_RATEIO), 0)
  FROM KORVA_MAT.NOTA_ENTRADA NE
  LEFT JOIN KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D ON D.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA
 WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :NOTA
 GROUP BY NE.VALOR_TOTAL)SQL"),
                                            {{"NOTA", Nota()}});
    if (Vazio(pendente))
        return Decimal();
    const Decimal valor = Decimal::Parse(pendente.toString());
    // With a total of 1,000.00 and 1,200.00 apportioned, the difference is -200.00 and the answer
    // is 0.
    return valor > Decimal() ? valor : Decimal();
}

// Refuses a value that would take the apportioned sum above the invoice total; reaching the total
// exactly is allowed. With a total of 1,000.00 and 700.00 on the other rows, 300.00 passes and
// 300.01 is refused.
void RegrasDocumentosRelacionados::ValidaValorRateio(const DataSet& Linha) const
{
    // The row's own saved value is left out by its key; otherwise an edit would count the old
    // value and the new one together. COALESCE yields 0 when there are no other rows, so the text
    // parsed below is a number.
    const QVariant outras = korva::sql::Valor(QStringLiteral(R"SQL(SELECT COALESCE(SUM(VALOR_RATEIO), 0)
  FROM KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS
 WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND ID_NOTA_ENTRADA_DOCUMENTOS <> :ID)SQL"),
                                          {{"NOTA", Nota()},
                                           {"ID", Linha.FieldByName(QStringLiteral("ID_NOTA_ENTRADA_DOCUMENTOS"))->Value()}});
    const Decimal soma = Decimal::Parse(outras.toString()) + Linha.FieldByName(QStringLiteral("VALOR_RATEIO"))->AsDecimal();
    const platform::db::Field* total = cabecalho_.FieldByName(QStringLiteral("VALOR_TOTAL"));
    if (total->AsDecimal() >= soma)
        return;
    // Amounts as the clerk reads them elsewhere: "64.237,04".
    const QString formato = QStringLiteral(",0.00");
    Recusa(QStringLiteral("Atenção! O valor do Rateio dos documentos referenciados de Entrada R$ %1 ultrapassou o valor "
                          "da nota Fiscal R$ %2! Por Favor Verifique!")
               .arg(FormatFloat(formato, soma), FormatFloat(formato, total->AsDecimal())),
           platform::ui::mtError);
}

// Checks a typed producer invoice in a fixed order: the property must belong to the breeder, then
// the required fields must be filled in, then for species "NFe" the access key must agree with the
// rest. The first failure ends the save, so the later checks can rely on the earlier ones.
void RegrasDocumentosRelacionados::ValidaNotaProdutor(DataSet& Linha, const DialogoDocumento& Dialogo) const
{
    auto campo = [&Linha](const char* nome) { return Linha.FieldByName(QLatin1String(nome)); };
    const QVariant propriedade = campo("NP_ID_PROPRIEDADE_RURAL")->Value();
    // Requires that the entity has the type code 5 and owns the property. LePecuarista and
    // PesquisaPecuarista ask for the same code, so a change has to be made in all three, or the
    // lookup would offer breeders that are refused here. A null property or entity matches nothing
    // and is refused as well.
    const bool doPecuarista = korva::sql::Valor(QStringLiteral(R"SQL(SELECT 1
  FROM KORVA_PEC.PROPRIEDADE_RURAL PR
  JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = PR.ID_ENTIDADE
  JOIN KORVA_VEN.RELACIONAMENTO_ENTIDADE RE ON RE.ID_ENTIDADE = E.ID_ENTIDADE
  JOIN KORVA_VEN.TIPO_ENTIDADE TE ON TE.ID_TIPO_ENTIDADE = RE.ID_TIPO_ENTIDADE AND TE.CODIGO_TIPO_ENTIDADE = 5
 WHERE PR.ID_PROPRIEDADE_RURAL = :PROPRIEDADE AND E.CODIGO_ENTIDADE = :ENTIDADE)SQL"),
                                            {{"PROPRIEDADE", propriedade}, {"ENTIDADE", campo("CODIGO_ENTIDADE")->Value()}})
                                   .isValid();
    if (!doPecuarista) {
        platform::ui::MessageDlg(QStringLiteral("Propriedade Rural inválida para o Pecuarista informado ! "),
                                 platform::ui::mtInformation, {platform::ui::mbOK});
        // The property is cleared before the abort, so the rejected value does not stay in the
        // open row and the user has to choose again.
        campo("NP_ID_PROPRIEDADE_RURAL")->Clear();
        platform::Abort();
    }
    // The order of the table is the order of the messages: the user sees one at a time, for the
    // first field that is blank.
    const std::pair<const char*, const char*> obrigatorios[] = {
        {"NP_MODELO_DOCUMENTO_FISCAL", "O modelo do documento fiscal deve ser informado ! "},
        {"ESPECIE", "A Espécie deve ser informada ! "},
        {"NUMERO_DOCUMENTO", "O número do documento fiscal deve ser informado ! "},
        {"SERIE", "A Série deve ser informada ! "},
        {"CODIGO_ENTIDADE", "O Pecuarista deve ser informado ! "},
        {"NP_ID_PROPRIEDADE_RURAL", "A Propriedade Rural deve ser informada ! "},
        {"DATA_EMISSAO", "A Data de Emissão deve ser informada ! "},
    };
    for (const auto& [nome, mensagem] : obrigatorios)
        if (Texto(Linha, nome).isEmpty())
            Recusa(QString::fromUtf8(mensagem));
    // The comparison is exact, capitals included. The "NFP" proposed by NovaLinha ends here, so
    // its access key is neither required nor compared.
    if (Texto(Linha, "ESPECIE") != u"NFe")
        return;
    const QString chave = Texto(Linha, "CHAVE_ACESSO");
    if (chave.isEmpty())
        Recusa(QStringLiteral("A chave de acesso deve ser informada quando espécie for NFe! "));
    // Picks the document number the key must carry: the property's, else the breeder's, else the
    // entity's stripped to digits. NULLIF turns an empty text into null so that COALESCE goes on
    // to the next. POSSUI_CNPJ decides which of the breeder's two columns counts. The left joins
    // keep the row when the postal code leads to no city or state; only the state code is then
    // missing.
    const auto dados = korva::sql::Abre(QStringLiteral(R"SQL(SELECT ES.CODIGO_ORGAO_SEFAZ,
       COALESCE(NULLIF(PR.CNPJ_PROPRIEDADE, ''),
                NULLIF(CASE WHEN PE.POSSUI_CNPJ = 0 THEN PE.CPF_CNPJ ELSE PE.CNPJ END, ''),
                REGEXP_REPLACE(E.CPF_CNPJ, '\D', '', 'g')) CNPJ
  FROM KORVA_PEC.PROPRIEDADE_RURAL PR
  LEFT JOIN KORVA_PEC.PECUARISTA PE ON PE.ID_PECUARISTA = PR.ID_PECUARISTA
  LEFT JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = PR.ID_ENTIDADE
  LEFT JOIN KORVA_FIN.CEP CP ON CP.CEP = PR.CEP
  LEFT JOIN KORVA_FIN.CIDADE CI ON CI.ID_CIDADE = CP.CODIGO_CIDADE
  LEFT JOIN KORVA_MAT.ESTADO ES ON ES.UF = CI.UF
 WHERE PR.ID_PROPRIEDADE_RURAL = :PROPRIEDADE)SQL"),
                                    {{"PROPRIEDADE", propriedade}});
    const QString cnpj = SoDigitos(dados->FieldByName(QStringLiteral("CNPJ"))->AsString());
    // An access key begins with two digits for the state and four for year and month, followed by
    // the issuer's 14-digit CNPJ. That puts the CNPJ at offset 6, positions 7 to 20.
    const QString cnpjDaChave = chave.mid(6, 14);
    if (cnpjDaChave != cnpj)
        Recusa(QStringLiteral("O CNPJ %1 informado na chave de acesso diverge do CNPJ cadastrado na Propriedade rural "
                              "ou Entidade %2 !")
                   .arg(cnpjDaChave, cnpj),
               platform::ui::mtError);
    // The key is compared with the other data of the row; an empty text means that it agrees, and
    // anything else is the message to show. The issue date comes from the dialog and not from the
    // row. toInt gives 0 for a series or number that is not numeric, so such a text is compared as
    // 0.
    const QString erro = ValidaChaveAcesso(chave, dados->FieldByName(QStringLiteral("CODIGO_ORGAO_SEFAZ"))->AsInteger(),
                                           cnpj, Dialogo.DataEmissao(), 55, Texto(Linha, "SERIE").toInt(),
                                           Texto(Linha, "NUMERO_DOCUMENTO").toInt(), QString());
    if (!erro.isEmpty())
        Recusa(erro, platform::ui::mtError);
}

}  // namespace korva::nota_entrada

namespace korva::nota_entrada::busca_documento {

namespace {

void Define(DataSet& linha, const char* campo, const QVariant& valor) { linha.FieldByName(QLatin1String(campo))->SetValue(valor); }

// Source and target use the same field name, so the queries of the fillers alias their columns to
// the names of the list. A renamed alias has to be changed in the list of names at the call too.
void Copia(DataSet& linha, const platform::db::Query& origem, std::initializer_list<const char*> campos)
{
    for (const char* campo : campos)
        Define(linha, campo, origem.FieldByName(QLatin1String(campo))->Value());
}

// Romaneio R was carried by the partner's carrier or holds an exit note to the
// partner (a client of the partner's entity, or the partner's client code).
const char* const kRomaneioDoParceiro = R"SQL((EXISTS (SELECT 1 FROM KORVA_VEN.TRANSPORTADORA T
                  JOIN KORVA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = T.ID_ENTIDADE
                 WHERE T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA AND F.CODIGO_FORNECEDOR = :PARCEIRO)
        OR EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_SAIDA N2
                     JOIN KORVA_FIN.CLIENTE C2 ON C2.CODIGO_CLIENTE = N2.CODIGO_CLIENTE
                    WHERE N2.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
                      AND (C2.ID_ENTIDADE IN (SELECT F.ID_ENTIDADE FROM KORVA_MAT.FORNECEDOR F
                                               WHERE F.CODIGO_FORNECEDOR = :PARCEIRO)
                           OR C2.CODIGO_CLIENTE = :PARCEIRO))))SQL";

// Exit notes NS (romaneio R, client C) of the romaneio :ROMANEIO, itself or as
// master, or, without one, of the partner's romaneios.
const char* const kNotasSaidaDoRomaneio = R"SQL(  FROM KORVA_MAT.NOTA_SAIDA NS
  LEFT JOIN KORVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO
  LEFT JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
 WHERE CASE WHEN CAST(:ROMANEIO AS numeric) IS NOT NULL
            THEN CAST(:ROMANEIO AS numeric) IN (R.SEQUENCIAL_ROMANEIO, R.SEQUENCIAL_ROMANEIO_MESTRE)
            ELSE %1
       END)SQL";

// Incoming invoices NE (client C or supplier F) other than :NOTA, not cancelled
// or denied, that :NOTA does not reference yet.
const char* const kNotasEntradaDisponiveis = R"SQL(  FROM KORVA_MAT.NOTA_ENTRADA NE
  LEFT JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NE.CODIGO_CLIENTE
  LEFT JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR
 WHERE (C.CODIGO_CLIENTE IS NOT NULL OR F.CODIGO_FORNECEDOR IS NOT NULL)
   AND (CAST(:CGC AS varchar) IS NULL OR COALESCE(C.CGC, F.CGC) = CAST(:CGC AS varchar))
   AND COALESCE(NE.SITUACAO, 'A') NOT IN ('R', 'C') AND NE.SEQUENCIAL_NOTA_ENTRADA <> :NOTA
   AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D
                    WHERE D.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND D.NOTA_ENTRADA_RELACIONADA = NE.SEQUENCIAL_NOTA_ENTRADA))SQL";

// Active CT-e CT in which the partner entity E (the invoice's supplier's, else
// its client's) takes part, that no other incoming invoice references.
const char* const kCTesDoParceiro = R"SQL(  FROM KORVA_FIS.CTE CT
  JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = COALESCE(
         (SELECT F.ID_ENTIDADE FROM KORVA_MAT.FORNECEDOR F WHERE F.CODIGO_FORNECEDOR = :FORNECEDOR AND :FORNECEDOR > 0),
         (SELECT C.ID_ENTIDADE FROM KORVA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = :CLIENTE AND :CLIENTE > 0))
 WHERE CT.SITUACAO = 'A'
   AND E.ID_ENTIDADE IN (CT.EMITENTE_ID_ENTIDADE, CT.REMETENTE_ID_ENTIDADE, CT.DESTINATARIO_ID_ENTIDADE,
                         CT.TOMADOR_ID_ENTIDADE, CT.EXPEDIDOR_ID_ENTIDADE)
   AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D
                    WHERE D.ID_CTE = CT.ID_CTE AND D.SEQUENCIAL_NOTA_ENTRADA <> :NOTA))SQL";

QVariant NotaDoCabecalho(const DataSet& cabecalho) { return cabecalho.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->Value(); }

// Common reader behind both exit note fillers. A non-null chave selects the note by key, otherwise
// the number does. If nothing is found it returns an invalid value and leaves the row untouched;
// otherwise it copies the fields and returns the note's key, which the row itself does not receive
// here.
QVariant LeNotaSaida(DataSet& linha, const QVariant& chave, const QString& numero, const QString& romaneio,
                     const QVariant& parceiro)
{
    // The partner condition goes into the romaneio fragment first, and that into the query. It
    // takes effect only without a romaneio: with one given, its notes qualify whoever the partner
    // is, which is what RomaneioDoParceiro is there to check. Several notes can share a number
    // across series, and the lowest key is then taken.
    const auto nota = korva::sql::Abre(QStringLiteral(R"SQL(SELECT NS.SEQUENCIAL_NOTA_SAIDA, NS.SEQUENCIAL_ROMANEIO,
       CAST(NS.NOTA_SAIDA AS varchar) NUMERO_DOCUMENTO, NS.SERIE, NS.ESPECIE, NS.CHAVE_ACESSO,
       C.RAZAO_SOCIAL CLIENTE_FORNECEDOR
%1
   AND CASE WHEN CAST(:CHAVE AS numeric) IS NOT NULL THEN NS.SEQUENCIAL_NOTA_SAIDA = CAST(:CHAVE AS numeric)
            ELSE NS.NOTA_SAIDA = CAST(:NUMERO AS numeric) END
 ORDER BY NS.SEQUENCIAL_NOTA_SAIDA
 LIMIT 1)SQL")
                                       .arg(QString::fromUtf8(kNotasSaidaDoRomaneio).arg(QLatin1String(kRomaneioDoParceiro))),
                                   {{"CHAVE", chave}, {"NUMERO", numero}, {"ROMANEIO", NuloSeVazio(romaneio)}, {"PARCEIRO", parceiro}});
    if (nota->IsEmpty())
        return {};
    Copia(linha, *nota, {"SEQUENCIAL_ROMANEIO", "NUMERO_DOCUMENTO", "SERIE", "ESPECIE", "CHAVE_ACESSO", "CLIENTE_FORNECEDOR"});
    return nota->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value();
}

}  // namespace

// The supplier takes precedence over the client. The result is a bare code that does not say which
// of the two it is; the romaneio condition therefore compares it with supplier codes and client
// codes alike.
QVariant Parceiro(const DataSet& Cabecalho)
{
    const platform::db::Field* fornecedor = Cabecalho.FieldByName(QStringLiteral("CODIGO_FORNECEDOR"));
    return fornecedor->IsNull() ? Cabecalho.FieldByName(QStringLiteral("CODIGO_CLIENTE"))->Value() : fornecedor->Value();
}

// Searches clients and suppliers for the CNPJ exactly as it is stored. An unknown one gives an
// empty text, since the invalid value converts to that.
QString NomePorCGC(const QString& CGC)
{
    return korva::sql::Valor(QStringLiteral(R"SQL(SELECT RAZAO_SOCIAL FROM KORVA_FIN.CLIENTE WHERE CGC = :CGC
UNION ALL
SELECT RAZAO_SOCIAL FROM KORVA_MAT.FORNECEDOR WHERE CGC = :CGC
LIMIT 1)SQL"),
                         {{"CGC", CGC}})
        .toString();
}

// Finds an invoice by number within one partner. The shared fragment treats a null CNPJ as "any
// partner", so the query adds its own test against null: a number alone may occur at many
// suppliers. Series is not asked for, and among several matches the lowest key is returned; with
// none the value is invalid.
QVariant BuscaNotaEntrada(const QString& Numero, const QString& CGC, const QVariant& Nota)
{
    return korva::sql::Valor(QStringLiteral(R"SQL(SELECT NE.SEQUENCIAL_NOTA_ENTRADA
%1
   AND CAST(:CGC AS varchar) IS NOT NULL AND NE.NOTA_ENTRADA = CAST(:NUMERO AS numeric)
 ORDER BY NE.SEQUENCIAL_NOTA_ENTRADA
 LIMIT 1)SQL")
                             .arg(QLatin1String(kNotasEntradaDisponiveis)),
                         {{"NUMERO", Numero}, {"CGC", CGC}, {"NOTA", Nota}});
}

// Chave must be the key of an existing invoice, such as one returned by BuscaNotaEntrada, because
// the fields are copied without asking whether a row was found. CODIGO_FORNECEDOR receives the
// CGC, which is what SequencialNota expects there. Where an invoice has both, client data comes
// before supplier data.
void PreencheNotaEntrada(DataSet& Linha, const QVariant& Chave)
{
    const auto nota = korva::sql::Abre(QStringLiteral(R"SQL(SELECT COALESCE(C.CGC, F.CGC) CODIGO_FORNECEDOR,
       COALESCE(C.RAZAO_SOCIAL, F.RAZAO_SOCIAL) CLIENTE_FORNECEDOR, CAST(NE.NOTA_ENTRADA AS varchar) NUMERO_DOCUMENTO,
       NE.SERIE, NE.ESPECIE, NF.CHAVE_ACESSO, NE.DATA_ENTRADA
  FROM KORVA_MAT.NOTA_ENTRADA NE
  LEFT JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NE.CODIGO_CLIENTE
  LEFT JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR
  LEFT JOIN KORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NE.ID_NOTA_FISCAL
 WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :CHAVE)SQL"),
                                   {{"CHAVE", Chave}});
    Copia(Linha, *nota, {"CODIGO_FORNECEDOR", "CLIENTE_FORNECEDOR", "NUMERO_DOCUMENTO", "SERIE", "ESPECIE", "CHAVE_ACESSO",
                         "DATA_ENTRADA"});
}

// Tests a typed romaneio with the same condition that PesquisaRomaneio lists by, so typing a
// number and picking it from the lookup accept the same romaneios.
bool RomaneioDoParceiro(const QString& Romaneio, const QVariant& Parceiro)
{
    return korva::sql::Valor(QStringLiteral(R"SQL(SELECT 1
  FROM KORVA_VEN.ROMANEIO R
 WHERE R.SEQUENCIAL_ROMANEIO = CAST(:ROMANEIO AS numeric)
   AND %1)SQL")
                             .arg(QLatin1String(kRomaneioDoParceiro)),
                         {{"ROMANEIO", Romaneio}, {"PARCEIRO", Parceiro}})
        .isValid();
}

// Passes a null key, which makes the reader go by the number, within the romaneio if one is given
// and otherwise within the partner's romaneios.
QVariant PreencheNotaSaida(DataSet& Linha, const QString& Numero, const QString& Romaneio, const QVariant& Parceiro)
{
    return LeNotaSaida(Linha, QVariant(), Numero, Romaneio, Parceiro);
}

// Takes the key that PesquisaNotaSaida returns, which is unambiguous where a number is not. The
// note must still lie in the given romaneio or, without one, in the partner's.
QVariant PreencheNotaSaidaPorChave(DataSet& Linha, const QVariant& Chave, const QString& Romaneio, const QVariant& Parceiro)
{
    return LeNotaSaida(Linha, Chave, QString(), Romaneio, Parceiro);
}

// Fills the row from a CT-e and answers false, leaving the row untouched, if the partner may not
// use it. The partner is the supplier, or the client when the supplier code is null or 0. It
// shares its condition with PesquisaCTe, so a typed ID is accepted exactly when the lookup would
// list it.
bool PreencheCTe(DataSet& Linha, const QString& IdCTe, const DataSet& Cabecalho)
{
    const auto cte = korva::sql::Abre(QStringLiteral(R"SQL(SELECT E.NOME CLIENTE_FORNECEDOR,
       CAST(CT.NUMERO_DOCUMENTO AS varchar) NUMERO_DOCUMENTO, CAST(CT.SERIE AS varchar) SERIE, CT.ESPECIE,
       CT.CHAVE_ACESSO, CT.DATA_EMISSAO
%1
   AND CT.ID_CTE = CAST(:CTE AS numeric))SQL")
                                      .arg(QLatin1String(kCTesDoParceiro)),
                                  {{"CTE", IdCTe},
                                   {"FORNECEDOR", Cabecalho.FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->Value()},
                                   {"CLIENTE", Cabecalho.FieldByName(QStringLiteral("CODIGO_CLIENTE"))->Value()},
                                   {"NOTA", NotaDoCabecalho(Cabecalho)}});
    if (cte->IsEmpty())
        return false;
    Copia(Linha, *cte, {"CLIENTE_FORNECEDOR", "NUMERO_DOCUMENTO", "SERIE", "ESPECIE", "CHAVE_ACESSO", "DATA_EMISSAO"});
    // The type is set here because AntesDeGravar sets none on the CT-e tab, and the list finds a
    // CT-e row by its 'C'. ID_CTE is not among the copied fields and has to be put into the row by
    // the caller.
    Define(Linha, "TIPO", QStringLiteral("C"));
    return true;
}

// Fills the row from a producer invoice in the database; an unknown ID leaves it as it was.
// Setting ID_NOTA_FISCAL_PRODUTOR is what later makes AntesDeGravar save the row as type 'R'.
void PreencheNotaProdutor(DataSet& Linha, const QString& IdNota)
{
    // Invoice and receipts meet only through the cattle purchase order, so an invoice can have
    // several receipts. The lowest ID is taken, as the list does for rows without a receipt; an
    // invoice without one still fills the row, with null freight.
    const auto nota = korva::sql::Abre(QStringLiteral(R"SQL(SELECT NFP.ID_NOTA_FISCAL_PRODUTOR,
       NFP.NUMERO || ' - ' || TO_CHAR(NFP.DATA_EMISSAO, 'DD/MM/YYYY') DESCRICAO_NOTA, NFP.SERIE, NFP.VALOR_TOTAL,
       RG.VALOR_FRETE, RG.ID_RECEBIMENTO_GADO
  FROM KORVA_PEC.NOTA_FISCAL_PRODUTOR NFP
  LEFT JOIN KORVA_PEC.RECEBIMENTO_GADO RG ON RG.ID_ORDEM_COMPRA_GADO = NFP.ID_ORDEM_COMPRA_GADO
 WHERE NFP.ID_NOTA_FISCAL_PRODUTOR = CAST(:ID AS numeric)
 ORDER BY RG.ID_RECEBIMENTO_GADO
 LIMIT 1)SQL"),
                                   {{"ID", IdNota}});
    if (nota->IsEmpty())
        return;
    Copia(Linha, *nota, {"ID_NOTA_FISCAL_PRODUTOR", "DESCRICAO_NOTA", "SERIE", "VALOR_TOTAL", "VALOR_FRETE"});
    // A receipt already in the row is the user's choice and is kept; the one found is just a
    // default.
    if (Linha.FieldByName(QStringLiteral("ID_RECEBIMENTO_GADO"))->IsNull())
        Define(Linha, "ID_RECEBIMENTO_GADO", nota->FieldByName(QStringLiteral("ID_RECEBIMENTO_GADO"))->Value());
}

// Translates a breeder's code into name and entity ID. Code and ID are different keys: the
// property functions below want the ID. A code that does not exist, or whose entity lacks type 5,
// gives an empty result.
Pecuarista LePecuarista(const QVariant& Codigo)
{
    const auto entidade = korva::sql::Abre(QStringLiteral(R"SQL(SELECT E.NOME, E.ID_ENTIDADE
  FROM KORVA_VEN.ENTIDADE E
  JOIN KORVA_VEN.RELACIONAMENTO_ENTIDADE RE ON RE.ID_ENTIDADE = E.ID_ENTIDADE
  JOIN KORVA_VEN.TIPO_ENTIDADE TE ON TE.ID_TIPO_ENTIDADE = RE.ID_TIPO_ENTIDADE AND TE.CODIGO_TIPO_ENTIDADE = 5
 WHERE E.CODIGO_ENTIDADE = CAST(:CODIGO AS numeric))SQL"),
                                       {{"CODIGO", Codigo}});
    if (entidade->IsEmpty())
        return {};
    return {entidade->FieldByName(QStringLiteral("NOME"))->AsString(),
            entidade->FieldByName(QStringLiteral("ID_ENTIDADE"))->Value()};
}

// Proposes the property with the lowest ID, 12 out of 12 and 30. An entity without properties
// gives an invalid value and an empty text.
std::pair<QVariant, QString> PrimeiraPropriedade(const QVariant& IdEntidade)
{
    const auto propriedade = korva::sql::Abre(QStringLiteral(R"SQL(SELECT ID_PROPRIEDADE_RURAL, DESCRICAO
  FROM KORVA_PEC.PROPRIEDADE_RURAL WHERE ID_ENTIDADE = :ENTIDADE
 ORDER BY ID_PROPRIEDADE_RURAL LIMIT 1)SQL"),
                                          {{"ENTIDADE", IdEntidade}});
    if (propriedade->IsEmpty())
        return {};
    return {propriedade->FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL"))->Value(),
            propriedade->FieldByName(QStringLiteral("DESCRICAO"))->AsString()};
}

// Both IDs must match, so a property that belongs to another entity gives an empty text, just like
// one that does not exist.
QString DescricaoPropriedade(const QVariant& Propriedade, const QVariant& IdEntidade)
{
    return korva::sql::Valor(QStringLiteral(R"SQL(SELECT DESCRICAO FROM KORVA_PEC.PROPRIEDADE_RURAL
 WHERE ID_PROPRIEDADE_RURAL = CAST(:PROPRIEDADE AS numeric) AND ID_ENTIDADE = CAST(:ENTIDADE AS numeric))SQL"),
                         {{"PROPRIEDADE", Propriedade}, {"ENTIDADE", IdEntidade}})
        .toString();
}

// Reads the freight of one particular receipt, whereas PreencheNotaProdutor takes that of the
// lowest. An unknown receipt gives an invalid value.
QVariant FreteDoRecebimento(const QString& Recebimento)
{
    return korva::sql::Valor(
        QStringLiteral("SELECT VALOR_FRETE FROM KORVA_PEC.RECEBIMENTO_GADO WHERE ID_RECEBIMENTO_GADO = CAST(:ID AS numeric)"),
        {{"ID", Recebimento}});
}

// --- lookups ---------------------------------------------------------------------------

Pesquisa PesquisaClienteFornecedor()
{
    Pesquisa p;
    // Offers only clients and suppliers that have at least one incoming invoice, as no others
    // could lead to a document to relate.
    p.sql = QStringLiteral(R"SQL(SELECT C.RAZAO_SOCIAL "Razão Social", C.CGC "CNPJ", C.CODIGO_CLIENTE "Código"
  FROM KORVA_FIN.CLIENTE C
 WHERE EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA NE WHERE NE.CODIGO_CLIENTE = C.CODIGO_CLIENTE)
UNION ALL
SELECT F.RAZAO_SOCIAL, F.CGC, F.CODIGO_FORNECEDOR
  FROM KORVA_MAT.FORNECEDOR F
 WHERE EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA NE WHERE NE.CODIGO_FORNECEDOR = F.CODIGO_FORNECEDOR))SQL");
    // Result columns count from 1, so 2 is the CNPJ. That is the value the incoming invoice
    // functions take as CGC, not the code in the third column.
    p.colunaResultado = 2;
    return p;
}

// Lists the incoming invoices that can still be related to Nota. A blank CNPJ becomes null and
// opens the list to all partners, while BuscaNotaEntrada finds nothing without one.
Pesquisa PesquisaNotaEntrada(const QString& CGC, const QVariant& Nota)
{
    Pesquisa p;
    p.sql = QStringLiteral(R"SQL(SELECT NE.NOTA_ENTRADA "Número Documento", NE.SERIE "Série", NE.ESPECIE "Espécie",
       COALESCE(C.RAZAO_SOCIAL, F.RAZAO_SOCIAL) "Fornecedor/Cliente", NE.SEQUENCIAL_NOTA_ENTRADA "Sequencial",
       NE.DATA_ENTRADA "Data"
%1)SQL")
                .arg(QLatin1String(kNotasEntradaDisponiveis));
    p.parametros = {{QStringLiteral("CGC"), NuloSeVazio(CGC.trimmed())}, {QStringLiteral("NOTA"), Nota}};
    // The fifth column is the sequential key, the value PreencheNotaEntrada expects. A column
    // added before it in the SELECT moves this number.
    p.colunaResultado = 5;
    return p;
}

// Lists the partner's romaneios, newest first. PostgreSQL puts nulls first in a descending sort,
// so NULLS LAST is needed to keep undated ones from heading the list.
Pesquisa PesquisaRomaneio(const QVariant& Parceiro)
{
    Pesquisa p;
    p.sql = QStringLiteral(R"SQL(SELECT R.SEQUENCIAL_ROMANEIO "Romaneio", R.DATA_ROMANEIO "Data",
       R.PLACA || ' / ' || R.UF "Placa / U.F."
  FROM KORVA_VEN.ROMANEIO R
 WHERE %1
 ORDER BY R.DATA_ROMANEIO DESC NULLS LAST, R.SEQUENCIAL_ROMANEIO DESC)SQL")
                .arg(QLatin1String(kRomaneioDoParceiro));
    p.parametros = {{QStringLiteral("PARCEIRO"), Parceiro}};
    return p;
}

// Lists the exit notes that can still be linked to Nota. Given romaneio 50, it shows the notes of
// 50 and of romaneios whose master is 50; with a blank one, those of all the partner's romaneios.
// Notes in state 'R' or 'C' and those already on the invoice are left out.
Pesquisa PesquisaNotaSaida(const QString& Romaneio, const QVariant& Parceiro, const QVariant& Nota)
{
    Pesquisa p;
    p.sql = QStringLiteral(R"SQL(SELECT NS.NOTA_SAIDA "Número Documento", C.RAZAO_SOCIAL "Cliente", NS.SEQUENCIAL_ROMANEIO "Romaneio",
       NS.SERIE "Série", NS.ESPECIE "Espécie", NS.SEQUENCIAL_NOTA_SAIDA "Sequencial"
%1
   AND COALESCE(NS.SITUACAO, 'A') NOT IN ('R', 'C')
   AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D
                    WHERE D.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND D.NOTA_SAIDA_RELACIONADA = NS.SEQUENCIAL_NOTA_SAIDA))SQL")
                .arg(QString::fromUtf8(kNotasSaidaDoRomaneio).arg(QLatin1String(kRomaneioDoParceiro)));
    p.parametros = {{QStringLiteral("ROMANEIO"), NuloSeVazio(Romaneio.trimmed())},
                    {QStringLiteral("PARCEIRO"), Parceiro},
                    {QStringLiteral("NOTA"), Nota}};
    // Column 6 is the sequential key, which PreencheNotaSaidaPorChave takes; the visible number in
    // the first column may repeat.
    p.colunaResultado = 6;
    return p;
}

// Adds an entry with code 0 for all suppliers. PesquisaNotaProdutor reads that 0 as "no supplier
// filter", so the two have to change together.
Pesquisa PesquisaFornecedorGado()
{
    Pesquisa p;
    p.sql = QStringLiteral(R"SQL(SELECT 0 "Código", '<Todos>' "Razão Social", CAST(NULL AS varchar) "Fantasia"
UNION ALL
SELECT CODIGO_FORNECEDOR, RAZAO_SOCIAL, NOME_FANTASIA FROM KORVA_MAT.FORNECEDOR
 ORDER BY 1)SQL");
    return p;
}

// Lists producer invoices not yet on Nota whose purchase order has TIPO_FRETE 'C' and at least one
// receipt. The two filters treat a blank differently: a blank receipt lifts its filter, but a
// blank supplier becomes null, which neither equals 0 nor matches a code, so the list is empty.
// Supplier 0 is what shows them all.
Pesquisa PesquisaNotaProdutor(const QString& Fornecedor, const QString& Recebimento, const QVariant& Nota)
{
    Pesquisa p;
    p.sql = QStringLiteral(R"SQL(SELECT NFP.ID_NOTA_FISCAL_PRODUTOR "Código", NFP.NUMERO "Número", NFP.DATA_EMISSAO "Data",
       NFP.ESPECIE "Espécie"
  FROM KORVA_PEC.NOTA_FISCAL_PRODUTOR NFP
  JOIN KORVA_PEC.ORDEM_COMPRA_GADO OCG ON OCG.ID_ORDEM_COMPRA_GADO = NFP.ID_ORDEM_COMPRA_GADO AND OCG.TIPO_FRETE = 'C'
 WHERE EXISTS (SELECT 1 FROM KORVA_PEC.RECEBIMENTO_GADO RG
                WHERE RG.ID_ORDEM_COMPRA_GADO = OCG.ID_ORDEM_COMPRA_GADO
                  AND (CAST(:RECEBIMENTO AS numeric) IS NULL OR RG.ID_RECEBIMENTO_GADO = CAST(:RECEBIMENTO AS numeric)))
   AND (CAST(:FORNECEDOR AS numeric) = 0
        OR NFP.ID_ENTIDADE IN (SELECT F.ID_ENTIDADE FROM KORVA_MAT.FORNECEDOR F
                                WHERE F.CODIGO_FORNECEDOR = CAST(:FORNECEDOR AS numeric)))
   AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D
                    WHERE D.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND D.ID_NOTA_FISCAL_PRODUTOR = NFP.ID_NOTA_FISCAL_PRODUTOR)
 ORDER BY NFP.DATA_EMISSAO DESC, NFP.ID_NOTA_FISCAL_PRODUTOR DESC)SQL");
    p.parametros = {{QStringLiteral("FORNECEDOR"), NuloSeVazio(Fornecedor.trimmed())},
                    {QStringLiteral("RECEBIMENTO"), NuloSeVazio(Recebimento.trimmed())},
                    {QStringLiteral("NOTA"), Nota}};
    return p;
}

// The counterpart of PesquisaNotaProdutor: it lists receipts, narrowed to those sharing a purchase
// order with the given producer invoice. A blank invoice lists the receipts of each order with
// TIPO_FRETE 'C' that has a producer invoice.
Pesquisa PesquisaRecebimento(const QString& NotaProdutor)
{
    Pesquisa p;
    p.sql = QStringLiteral(R"SQL(SELECT RG.ID_RECEBIMENTO_GADO "Código", RG.DATA_EMISSAO "Data Emissão", RG.VALOR_FRETE "Valor"
  FROM KORVA_PEC.RECEBIMENTO_GADO RG
  JOIN KORVA_PEC.ORDEM_COMPRA_GADO OCG ON OCG.ID_ORDEM_COMPRA_GADO = RG.ID_ORDEM_COMPRA_GADO AND OCG.TIPO_FRETE = 'C'
 WHERE EXISTS (SELECT 1 FROM KORVA_PEC.NOTA_FISCAL_PRODUTOR NFP
                WHERE NFP.ID_ORDEM_COMPRA_GADO = OCG.ID_ORDEM_COMPRA_GADO
                  AND (CAST(:NOTA_PRODUTOR AS numeric) IS NULL
                       OR NFP.ID_NOTA_FISCAL_PRODUTOR = CAST(:NOTA_PRODUTOR AS numeric)))
 ORDER BY RG.ID_RECEBIMENTO_GADO DESC)SQL");
    p.parametros = {{QStringLiteral("NOTA_PRODUTOR"), NuloSeVazio(NotaProdutor.trimmed())}};
    return p;
}

// The breeder and property lookups open searching their second column by its end.
constexpr int kOperadorFinalizado = 3;

// Returns breeders by the same type code 5 that LePecuarista and ValidaNotaProdutor require.
// EXISTS keeps an entity to one line even if it has several relationships.
Pesquisa PesquisaPecuarista()
{
    Pesquisa p;
    p.sql = QStringLiteral(R"SQL(SELECT E.CODIGO_ENTIDADE "Entidade", E.NOME "Nome", E.CPF_CNPJ "CPF/CNPJ"
  FROM KORVA_VEN.ENTIDADE E
 WHERE EXISTS (SELECT 1 FROM KORVA_VEN.RELACIONAMENTO_ENTIDADE RE
                 JOIN KORVA_VEN.TIPO_ENTIDADE TE ON TE.ID_TIPO_ENTIDADE = RE.ID_TIPO_ENTIDADE
                WHERE RE.ID_ENTIDADE = E.ID_ENTIDADE AND TE.CODIGO_TIPO_ENTIDADE = 5))SQL");
    p.colunaPesquisa = 2;
    p.operador = kOperadorFinalizado;
    return p;
}

// Takes the entity ID from LePecuarista and not the breeder's code; a null ID lists nothing.
// COALESCE keeps the address visible when the number is missing, since joining a text with null
// would make the whole column null.
Pesquisa PesquisaPropriedade(const QVariant& IdEntidade)
{
    Pesquisa p;
    p.sql = QStringLiteral(R"SQL(SELECT ID_PROPRIEDADE_RURAL "Propriedade Rural", INSCRICAO_PRODUTOR "Inscrição Produtor",
       CEP "Cep", CNPJ_PROPRIEDADE "CNPJ", TRIM(COALESCE(ENDERECO, '') || ' ' || COALESCE(NUMERO, '')) "Endereço",
       TELEFONE "Telefone"
  FROM KORVA_PEC.PROPRIEDADE_RURAL
 WHERE ID_ENTIDADE = CAST(:ENTIDADE AS numeric))SQL");
    p.parametros = {{QStringLiteral("ENTIDADE"), IdEntidade}};
    p.colunaPesquisa = 2;
    p.operador = kOperadorFinalizado;
    return p;
}

// Lists by the same condition as PreencheCTe, so a CT-e picked here is accepted there. One already
// referenced by another incoming invoice is left out, but one referenced by this invoice still
// appears. The first column, ID_CTE, is the ID that PreencheCTe receives.
Pesquisa PesquisaCTe(const DataSet& Cabecalho)
{
    Pesquisa p;
    p.sql = QStringLiteral(R"SQL(SELECT CT.ID_CTE "CTE", CT.NUMERO_DOCUMENTO "Número Documento", CT.SERIE "Série",
       CT.ESPECIE "Espécie", E.NOME "Fornecedor/Cliente", CT.DATA_EMISSAO "Data Emissão", CT.CHAVE_ACESSO "Chave Acesso"
%1)SQL")
                .arg(QLatin1String(kCTesDoParceiro));
    p.parametros = {{QStringLiteral("FORNECEDOR"), Cabecalho.FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->Value()},
                    {QStringLiteral("CLIENTE"), Cabecalho.FieldByName(QStringLiteral("CODIGO_CLIENTE"))->Value()},
                    {QStringLiteral("NOTA"), NotaDoCabecalho(Cabecalho)}};
    return p;
}

}  // namespace korva::nota_entrada::busca_documento
