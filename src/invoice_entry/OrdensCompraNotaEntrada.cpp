/*
 * Links purchase orders to an incoming invoice, generates the invoice's items from them and brings
 * their totals into its header. OrdensCompraNota attaches itself to a query owned by the caller:
 * an insert stamps the invoice key, a post looks up and checks the typed order number, and the
 * finished post or delete is written at once in its own transaction. Item generation comes after
 * that, since it needs the order's year and number, which the post fills in. The invoice data
 * comes from the nota_ callback on each use, so it follows the invoice currently shown.
 */
#include "src/invoice_entry/OrdensCompraNotaEntrada.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/db/Param.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/records/invoice/VinculosNotaEntrada.h"

namespace korva::nota_entrada {

using platform::db::DataSet;
using platform::db::DataSetState;
using platform::Decimal;
using platform::ui::mbOK;
using platform::ui::MessageDlg;
using platform::ui::mtError;

namespace {

// Suppliers of the group named by :FORNECEDOR (a tax number): the same tax
// number, the same head office, the head office itself, or its branches.
const QString kGrupoFornecedor = QStringLiteral(R"SQL(O.CODIGO_FORNECEDOR IN (
       SELECT F.CODIGO_FORNECEDOR
         FROM KORVA_MAT.FORNECEDOR F
        WHERE F.CGC = :FORNECEDOR
           OR F.CGC_MATRIZ = :FORNECEDOR
           OR F.CGC_MATRIZ IN (SELECT K.CGC_MATRIZ FROM KORVA_MAT.FORNECEDOR K WHERE K.CGC = :FORNECEDOR)
           OR F.CGC IN (SELECT K.CGC_MATRIZ FROM KORVA_MAT.FORNECEDOR K WHERE K.CGC = :FORNECEDOR))
)SQL");

// Sent, approved, not written off and with an approved item still to receive.
const QString kOrdemAberta = QStringLiteral(R"SQL(O.ENVIADA = 1 AND O.APROVADO = 'S' AND O.DATA_BAIXA IS NULL
   AND EXISTS (SELECT 1
                 FROM KORVA_MAT.ITEM_COMPRA I
                WHERE I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA
                  AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA
                  AND I.APROVADO = 1
                  AND NVL(I.QUANTIDADE_RECEBIDA, 0) < I.QUANTIDADE)
)SQL");

// The payment condition the order's supplier quoted, else the order's own terms.
const QString kPrazoPagamento = QStringLiteral(R"SQL(SUBSTR(COALESCE(
       (SELECT CP.DESCRICAO
          FROM KORVA_MAT.COTACAO_COMPRA CC
          JOIN KORVA_MAT.COTACAO_COMPRA_FORNECEDOR CF
            ON CF.ID_COTACAO_COMPRA = CC.ID_COTACAO_COMPRA AND CF.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR
          JOIN KORVA_MAT.CONDICAO_PAGAMENTO_COMPRA CP
            ON CP.ID_CONDICAO_PAGAMENTO_COMPRA = CF.ID_CONDICAO_PAGAMENTO_COMPRA
         WHERE CC.ANO_PROCESSO = O.ANO_PROCESSO AND CC.NUMERO_PROCESSO = O.NUMERO_PROCESSO
         ORDER BY CC.ID_COTACAO_COMPRA
         LIMIT 1),
       PKG_ORDEM_COMPRA.CONCATENA_FORMA_PAGAMENTO(O.NUMERO_ORDEM_COMPRA, O.ANO_ORDEM_COMPRA)), 1, 40))SQL");

// The index factor of the order on the invoice's emission date (0 or unknown is 1).
const QString kFatorIndice =
    QStringLiteral("COALESCE(NULLIF(KORVA_FIN.VALOR_INDICE(O.CODIGO_INDICE, CAST(:DATA_EMISSAO AS DATE)), 0), 1)");

// Year and number joined and cut to 12 characters: year 2030 and process 153 give "2030/153".
// Without a process number the result is null. The fragment expects the order table under the
// alias O, as the other fragments here do.
const QString kProcesso = QStringLiteral(
    "CASE WHEN O.NUMERO_PROCESSO IS NOT NULL THEN SUBSTR(O.ANO_PROCESSO || '/' || O.NUMERO_PROCESSO, 1, 12) END");

// The single quotes belong to the text, because it is spliced into the SQL as a literal. The mask
// has no FM, so TO_CHAR pads the result with blanks on the left, which is why OrdemAbertaPorNumero
// trims the value it returns.
const QString kMascaraValor = QStringLiteral("'999G999G999G999D99'");

// Shared by VerificaSegundaOrdem, which looks at the loaded list, and AntesDeGravar, which asks
// the database when a link is posted.
const QString kMensagemUmaOrdem =
    QStringLiteral("Operação não permitida! Está configurado nos Parâmetros Nota Entrada que não permite Várias "
                   "Ordens de Compra para a mesma nota fiscal. Por favor verifique.");

// Does not return, and callers count on it: the statements after a refusal read fields or go on
// with the post as if the check had passed.
[[noreturn]] void Recusa(const QString& mensagem)
{
    MessageDlg(mensagem, mtError, {mbOK});
    platform::Abort();
}

// A null date gives an empty text. Day and month take two digits, so 5 March begins with 05/03.
QString DataExibida(const QVariant& data)
{
    return data.isNull() ? QString() : data.toDate().toString(QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

// The number bound to :FORNECEDOR in kGrupoFornecedor. A head office number of blanks counts as
// missing, and the supplier's own number is used. The SQL then reaches the rest of the group from
// either one: from a head office its branches, from a branch its head office and sister branches.
QString NotaDasOrdens::GrupoFornecedor() const
{
    return cgcMatriz.trimmed().isEmpty() ? cgcFornecedor : cgcMatriz;
}

// The join to ORDEM_COMPRA supplies the alias O that kPrazoPagamento refers to. As an inner join
// it also leaves out a link whose order does not exist.
QString SQLOrdensDaNota()
{
    return QStringLiteral(R"SQL(SELECT V.*, )SQL") + kPrazoPagamento + QStringLiteral(R"SQL( AS PRAZO_PAGAMENTO
  FROM KORVA_MAT.V_ORDEM_COMPRA_ENTREGUE V
  JOIN KORVA_MAT.ORDEM_COMPRA O
    ON O.ANO_ORDEM_COMPRA = V.ANO_ORDEM_COMPRA AND O.NUMERO_ORDEM_COMPRA = V.NUMERO_ORDEM_COMPRA
 WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY V.ANO_ORDEM_COMPRA, V.NUMERO_ORDEM_COMPRA)SQL");
}

QString SQLPesquisaOrdemCompra()
{
    // Pending values, index factors and quoted terms are joined as whole sets
    // rather than looked up row by row: over thousands of open orders the
    // per-row subqueries made the plan costly enough for the server to compile
    // it (JIT) on every opening, which took most of the time.
    return QStringLiteral(R"SQL(SELECT SUBSTR(O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA, 1, 12) "Ordem Compra",
       O.NUMERO_ORDEM "Documento",
       O.DATA_EMISSAO "Data",
       O.ID_INTEGRACAO "Cód. NIMBI",
       )SQL") + kProcesso + QStringLiteral(R"SQL( "Processo Compra",
       O.PREVISAO_ENTREGA "Previsão Entrega",
       GREATEST(CURRENT_DATE - O.PREVISAO_ENTREGA, 0) "Atraso",
       TO_CHAR(O.VALOR_TOTAL * NVL(X.FATOR, 1), )SQL") + kMascaraValor + QStringLiteral(R"SQL() "Valor",
       TO_CHAR(P.PENDENTE * NVL(X.FATOR, 1), )SQL") + kMascaraValor + QStringLiteral(R"SQL() "Vr.Pendente",
       IDX.DESCRICAO "Índice",
       TO_CHAR(O.VALOR_TOTAL, )SQL") + kMascaraValor + QStringLiteral(R"SQL() "Valor Índice",
       SUBSTR(COALESCE(Q.DESCRICAO, PKG_ORDEM_COMPRA.CONCATENA_FORMA_PAGAMENTO(O.NUMERO_ORDEM_COMPRA, O.ANO_ORDEM_COMPRA)),
              1, 40) "Prazo Pagamento"
  FROM KORVA_MAT.ORDEM_COMPRA O
  JOIN (SELECT I.ANO_ORDEM_COMPRA, I.NUMERO_ORDEM_COMPRA,
               SUM((I.QUANTIDADE - NVL(I.QUANTIDADE_RECEBIDA, 0)) * I.VALOR_UNITARIO) PENDENTE
          FROM KORVA_MAT.ITEM_COMPRA I
         GROUP BY I.ANO_ORDEM_COMPRA, I.NUMERO_ORDEM_COMPRA
        HAVING BOOL_OR(I.APROVADO = 1 AND NVL(I.QUANTIDADE_RECEBIDA, 0) < I.QUANTIDADE)) P
    ON P.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND P.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA
  LEFT JOIN KORVA_FIN.INDICE IDX ON IDX.CODIGO_INDICE = O.CODIGO_INDICE
  LEFT JOIN (SELECT XI.CODIGO_INDICE,
                    NULLIF(KORVA_FIN.VALOR_INDICE(XI.CODIGO_INDICE, CAST(:DATA_EMISSAO AS DATE)), 0) FATOR
               FROM KORVA_FIN.INDICE XI) X ON X.CODIGO_INDICE = O.CODIGO_INDICE
  LEFT JOIN (SELECT DISTINCT ON (CC.ANO_PROCESSO, CC.NUMERO_PROCESSO, CF.CODIGO_FORNECEDOR)
                    CC.ANO_PROCESSO, CC.NUMERO_PROCESSO, CF.CODIGO_FORNECEDOR, CP.DESCRICAO
               FROM KORVA_MAT.COTACAO_COMPRA CC
               JOIN KORVA_MAT.COTACAO_COMPRA_FORNECEDOR CF ON CF.ID_COTACAO_COMPRA = CC.ID_COTACAO_COMPRA
               JOIN KORVA_MAT.CONDICAO_PAGAMENTO_COMPRA CP
                 ON CP.ID_CONDICAO_PAGAMENTO_COMPRA = CF.ID_CONDICAO_PAGAMENTO_COMPRA
              ORDER BY CC.ANO_PROCESSO, CC.NUMERO_PROCESSO, CF.CODIGO_FORNECEDOR, CC.ID_COTACAO_COMPRA) Q
    ON Q.ANO_PROCESSO = O.ANO_PROCESSO AND Q.NUMERO_PROCESSO = O.NUMERO_PROCESSO
   AND Q.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR
 WHERE O.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND O.ENVIADA = 1 AND O.APROVADO = 'S' AND O.DATA_BAIXA IS NULL
   AND )SQL") + kGrupoFornecedor + QStringLiteral(R"SQL(   AND NOT EXISTS (SELECT 1
                     FROM KORVA_MAT.ORDEM_COMPRA_ENTREGUE E
                     JOIN KORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = E.SEQUENCIAL_NOTA_ENTRADA
                    WHERE E.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA
                      AND E.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA
                      AND NVL(N.SITUACAO, ' ') <> 'F')
 ORDER BY O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA)SQL");
}

// Takes over the caller's query: its SQL, update object and four events. The query must outlive
// this object, because the destructor still reaches it, and the object must stay at its address,
// since the handlers capture `this`.
OrdensCompraNota::OrdensCompraNota(platform::db::Query& Q_Ordem_Compra_Entregue, LeNota nota)
    : link_(Q_Ordem_Compra_Entregue), nota_(std::move(nota))
{
    registros::PreparaAtualizacaoOrdensCompraEntregues(upd_);
    link_.SQL().SetText(SQLOrdensDaNota());
    link_.UpdateObject = &upd_;
    // Posts and deletes stay in the local cache until Aplica writes them, which puts the write and
    // its commit under this class's control.
    link_.SetCachedUpdates(true);
    link_.AfterInsert = [this](DataSet& d) { AoInserir(d); };
    link_.BeforePost = [this](DataSet& d) { AntesDeGravar(d); };
    link_.AfterPost = [this](DataSet& d) { Aplica(d); };
    link_.AfterDelete = [this](DataSet& d) { Aplica(d); };
}

OrdensCompraNota::~OrdensCompraNota()
{
    // Cleared only while it still points to this object's upd_, so an update object set by someone
    // else since then is kept.
    if (link_.UpdateObject == &upd_)
        link_.UpdateObject = nullptr;
    // The handlers hold `this`; left in place, the next insert, post or delete on the caller's
    // query would call into a destroyed object.
    link_.AfterInsert = nullptr;
    link_.BeforePost = nullptr;
    link_.AfterPost = nullptr;
    link_.AfterDelete = nullptr;
}

// Must run again when the invoice changes, because the parameter keeps the key it was given here.
void OrdensCompraNota::Abre()
{
    link_.Close();
    link_.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->SetValue(nota_().chave);
    link_.Open();
}

void OrdensCompraNota::AoInserir(DataSet& link) const
{
    link.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetValue(nota_().chave);
}

// Runs after each post and each delete of a link.
void OrdensCompraNota::Aplica(DataSet& link) const
{
    // A link is stored the moment it is posted or deleted, apart from the header's save.
    platform::db::Transaction transacao(*link_.GetDatabase());
    link.ApplyUpdates();
    transacao.Commit();
    // Comes last so that the cache forgets the change only once the database has committed it. If
    // ApplyUpdates or Commit throws, this line is not reached and the change stays pending.
    link.CommitUpdates();
}

bool OrdensCompraNota::UmaOrdemPorNota() const
{
    const QVariant permite = korva::sql::Valor(QStringLiteral(R"SQL(SELECT PERMITE_VARIAS_ORDENS_COMPRA
  FROM KORVA_MAT.NOTA_ENTRADA_PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA)SQL"),
                                           {{"CODIGO_EMPRESA", nota_().empresa}});
    // Only a stored 0 restricts the invoice to one order. A company without a parameter row, or
    // with a null there, may link several.
    return permite.isValid() && !permite.isNull() && permite.toInt() == 0;
}

// An early check against the loaded list, which must be open to count. AntesDeGravar repeats it
// against the stored links, so a closed list does not let a second order through.
void OrdensCompraNota::VerificaSegundaOrdem() const
{
    if (UmaOrdemPorNota() && link_.Active() && !link_.IsEmpty())
        Recusa(kMensagemUmaOrdem);
}

// The flag is part of the WHERE clause, so a row comes back only when the category requires the
// check. A null or unknown category gives false.
bool OrdensCompraNota::ValidarEmissaoCompra() const
{
    return korva::sql::Valor(QStringLiteral(R"SQL(SELECT 1 FROM KORVA_MAT.CATEGORIA_NOTA_ENTRADA
 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA AND VALIDAR_EMISSAO_ORDEM_COMPRA = 1)SQL"),
                         {{"CATEGORIA", nota_().categoria}})
        .isValid();
}

// Finds an open order of the supplier's group by its document number, ignoring outer blanks. When
// the number repeats, the highest year and then the highest order number wins. The value is
// converted by the index on the invoice's emission date: 100.00 at a factor of 5.2 gives 520.00.
// AntesDeGravar searches without the open-order conditions, so an empty result here does not by
// itself mean that a post would be refused.
std::optional<OrdemAberta> OrdensCompraNota::OrdemAbertaPorNumero(const QString& numeroOrdem) const
{
    const NotaDasOrdens nota = nota_();
    const auto ordem = korva::sql::Abre(
        QStringLiteral(R"SQL(SELECT O.DATA_EMISSAO "Data", O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA,
       )SQL") + kProcesso + QStringLiteral(R"SQL( "Processo Compra",
       TO_CHAR(O.VALOR_TOTAL * )SQL") + kFatorIndice + QStringLiteral(", ") + kMascaraValor
            + QStringLiteral(R"SQL() "Valor"
  FROM KORVA_MAT.ORDEM_COMPRA O
 WHERE TRIM(O.NUMERO_ORDEM) = TRIM(:NUMERO_ORDEM)
   AND )SQL") + kOrdemAberta + QStringLiteral("   AND ") + kGrupoFornecedor
            + QStringLiteral(" ORDER BY O.ANO_ORDEM_COMPRA DESC, O.NUMERO_ORDEM_COMPRA DESC"),
        {{"NUMERO_ORDEM", numeroOrdem}, {"FORNECEDOR", nota.GrupoFornecedor()}, {"DATA_EMISSAO", nota.dataEmissao}});
    if (ordem->IsEmpty())
        return std::nullopt;
    return OrdemAberta{ordem->FieldByName("ANO_ORDEM_COMPRA")->Value(),
                       ordem->FieldByName("NUMERO_ORDEM_COMPRA")->Value(), ordem->FieldByName("Data")->AsString(),
                       ordem->FieldByName("Processo Compra")->AsString(),
                       ordem->FieldByName("Valor")->AsString().trimmed()};
}

// Turns the typed document number into a complete link, or stops the post. The single-order rule
// is tested first, then that a number was given, then that the order exists in the supplier's
// group, and last the emission dates.
void OrdensCompraNota::AntesDeGravar(DataSet& link) const
{
    const QString numeroOrdem = link.FieldByName("NUMERO_ORDEM")->AsString().trimmed();
    if (UmaOrdemPorNota() && !numeroOrdem.isEmpty()
        && korva::sql::Valor(QStringLiteral(R"SQL(SELECT 1 FROM KORVA_MAT.V_ORDEM_COMPRA_ENTREGUE
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA LIMIT 1)SQL"),
                         {{"SEQUENCIAL_NOTA_ENTRADA", nota_().chave}})
               .isValid())
        Recusa(kMensagemUmaOrdem);
    // A link without a number is dropped without a message; the single-order check above lets it
    // pass for the same reason.
    if (numeroOrdem.isEmpty())
        platform::Abort();

    const NotaDasOrdens nota = nota_();
    // The number may repeat over the years, so the newest order comes first and the fields below
    // are read from that row.
    const auto ordem = korva::sql::Abre(QStringLiteral(R"SQL(SELECT O.NUMERO_ORDEM_COMPRA, O.ANO_ORDEM_COMPRA,
       O.CODIGO_EMPENHO, O.DATA_EMISSAO, )SQL") + kPrazoPagamento
                                        + QStringLiteral(R"SQL( AS PRAZO_PAGAMENTO
  FROM KORVA_MAT.ORDEM_COMPRA O
 WHERE TRIM(O.NUMERO_ORDEM) = :NUMERO_ORDEM
   AND )SQL") + kGrupoFornecedor
                                        + QStringLiteral(" ORDER BY O.ANO_ORDEM_COMPRA DESC, O.NUMERO_ORDEM_COMPRA DESC"),
                                    {{"NUMERO_ORDEM", numeroOrdem}, {"FORNECEDOR", nota.GrupoFornecedor()}});
    if (ordem->IsEmpty())
        Recusa(QStringLiteral("Ordem compra inexistente ou não pertence ao mesmo fornecedor da nota !"));
    // The user supplies only the document number. The year and number copied here are the order's
    // key, which GravaEGeraItens later hands to the item generation.
    for (const char* coluna : {"NUMERO_ORDEM_COMPRA", "ANO_ORDEM_COMPRA", "CODIGO_EMPENHO", "PRAZO_PAGAMENTO"})
        link.FieldByName(coluna)->SetValue(ordem->FieldByName(coluna)->Value());

    const QVariant emissaoOrdem = ordem->FieldByName("DATA_EMISSAO")->Value();
    // Applies only when the category asks for it and both dates are known. Time of day is ignored
    // and equal dates pass: an order of the 10th is refused for an invoice of the 9th, but
    // accepted for one of the 10th.
    if (ValidarEmissaoCompra() && !nota.dataEmissao.isNull() && !emissaoOrdem.isNull()
        && nota.dataEmissao.toDate() < emissaoOrdem.toDate())
        Recusa(QStringLiteral("A emissão da ordem compra (") + DataExibida(emissaoOrdem)
               + QStringLiteral(") não pode ser maior que a emissão da nota (") + DataExibida(nota.dataEmissao)
               + QStringLiteral(") !"));
}

void OrdensCompraNota::GravaEGeraItens() const
{
    // A link that cannot be stored makes no items: its error goes on.
    if (link_.State() == DataSetState::Insert || link_.State() == DataSetState::Edit) {
        // Post runs AntesDeGravar and then Aplica, so the link is committed before any item is
        // generated. A refusal leaves by exception, and GeraItens is not reached.
        link_.Post();
        // Post ends the editing state; this puts the row back into it, also when it began as an
        // insert.
        link_.Edit();
    }
    // Read after the post, because AntesDeGravar fills both fields. Outside insert and edit state
    // the current row's values are used as they are.
    GeraItens(link_.FieldByName("ANO_ORDEM_COMPRA")->Value(), link_.FieldByName("NUMERO_ORDEM_COMPRA")->Value());
}

// Uses a transaction apart from the one that stored the link, so a failed generation leaves the
// link in place.
void OrdensCompraNota::GeraItens(const QVariant& ano, const QVariant& numero) const
{
    platform::db::Transaction transacao(korva::BancoCompartilhado());
    korva::sql::Executa(QStringLiteral("CALL PKG_ITEM_ENTRADA.GERA_ITEM_ENTRADA(:SEQUENCIAL_NOTA, :ANO, :ORDEM)"),
                   {{"SEQUENCIAL_NOTA", nota_().chave}, {"ANO", ano}, {"ORDEM", numero}});
    transacao.Commit();
}

void OrdensCompraNota::GeraItensDeTodas() const
{
    // Reads the stored links and not link_, so it works with the list closed and does not move its
    // cursor. Links without an order year are skipped, having no order to generate from.
    const auto ordens = korva::sql::Abre(QStringLiteral(R"SQL(SELECT ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA
  FROM KORVA_MAT.ORDEM_COMPRA_ENTREGUE
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND ANO_ORDEM_COMPRA IS NOT NULL
 ORDER BY ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA)SQL"),
                                     {{"SEQUENCIAL_NOTA_ENTRADA", nota_().chave}});
    // One transaction spans the whole loop: if the call for any order throws, Commit is not
    // reached for the earlier ones either.
    platform::db::Transaction transacao(korva::BancoCompartilhado());
    for (ordens->First(); !ordens->Eof(); ordens->Next())
        korva::sql::Executa(QStringLiteral("CALL PKG_ITEM_ENTRADA.GERA_ITEM_ENTRADA(:SEQUENCIAL_NOTA, :ANO, :ORDEM)"),
                       {{"SEQUENCIAL_NOTA", nota_().chave},
                        {"ANO", ordens->FieldByName("ANO_ORDEM_COMPRA")->Value()},
                        {"ORDEM", ordens->FieldByName("NUMERO_ORDEM_COMPRA")->Value()}});
    transacao.Commit();
}

// Adds up the orders linked to the invoice. Items are summed per order in the lateral subquery, so
// header amounts are not multiplied by the item count: an order with IPI 10 and three items adds
// 10, not 30. Material type 'S' counts as service and the rest, null included, as product.
// Discounts count only where the order's company has CONSIDERA_DESC_OC_NE set to 1. With no linked
// order the aggregate still returns one row, filled with zeros.
TotaisDasOrdens OrdensCompraNota::Totais() const
{
    // An order whose company has no materials parameters still counts, without its discount.
    const auto somas = korva::sql::Abre(QStringLiteral(R"SQL(SELECT
       COALESCE(SUM(CASE WHEN P.CONSIDERA_DESC_OC_NE = 1 THEN NVL(O.VALOR_DESCONTOS, 0) ELSE 0 END), 0) DESCONTOS,
       COALESCE(SUM(NVL(O.IPI, 0)), 0) IPI,
       COALESCE(SUM(NVL(O.VALOR_ACRESCIMOS, 0)), 0) ACRESCIMOS,
       COALESCE(SUM(T.PRODUTOS), 0) PRODUTOS,
       COALESCE(SUM(T.SERVICOS), 0) SERVICOS
  FROM KORVA_MAT.ORDEM_COMPRA_ENTREGUE E
  JOIN KORVA_MAT.ORDEM_COMPRA O
    ON O.ANO_ORDEM_COMPRA = E.ANO_ORDEM_COMPRA AND O.NUMERO_ORDEM_COMPRA = E.NUMERO_ORDEM_COMPRA
  LEFT JOIN KORVA_MAT.PARAMETRO_MATERIAIS P ON P.CODIGO_EMPRESA = O.CODIGO_EMPRESA
 CROSS JOIN LATERAL (
       SELECT COALESCE(SUM(CASE WHEN NVL(M.TIPO_MATERIAL, ' ') <> 'S' THEN I.VALOR_TOTAL END), 0) PRODUTOS,
              COALESCE(SUM(CASE WHEN M.TIPO_MATERIAL = 'S' THEN I.VALOR_TOTAL END), 0) SERVICOS
         FROM KORVA_MAT.ITEM_COMPRA I
         JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
        WHERE I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA) T
 WHERE E.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)SQL"),
                                    {{"SEQUENCIAL_NOTA_ENTRADA", nota_().chave}});
    auto valor = [&](const char* coluna) { return somas->FieldByName(coluna)->AsDecimal(); };
    // The values are matched by position, so this order must stay that of the fields of
    // TotaisDasOrdens.
    return {valor("PRODUTOS"), valor("SERVICOS"), valor("IPI"), valor("DESCONTOS"), valor("ACRESCIMOS")};
}

// Product, service and IPI totals overwrite the header unconditionally; discount and surcharge
// only under the conditions below. Either callback may be empty, and each runs after its field has
// its new value.
void AplicaTotaisDasOrdens(platform::db::DataSet& cabecalho, const TotaisDasOrdens& totais,
                           const std::function<void()>& SaiDoDesconto, const std::function<void()>& SaiDasDespesas)
{
    cabecalho.FieldByName("TOTAL_PRODUTOS")->SetAsDecimal(totais.produtos);
    cabecalho.FieldByName("VALOR_SERVICO")->SetAsDecimal(totais.servicos);
    cabecalho.FieldByName("VALOR_IPI")->SetAsDecimal(totais.ipi);
    const Decimal zero;
    // Read back from the header and not from `totais`, so the conditions test what the fields hold
    // after the assignment.
    const bool produtos = cabecalho.FieldByName("TOTAL_PRODUTOS")->AsDecimal() > zero;
    const bool servicos = cabecalho.FieldByName("VALOR_SERVICO")->AsDecimal() > zero;
    // With products only, a discount of 0 leaves the header's discount as it was. With a service
    // value the discount is written even when it is 0: services of 80 and no discount set
    // DESCONTOS to 0 and still run the callback.
    if ((totais.descontos > zero && produtos) || servicos) {
        cabecalho.FieldByName("DESCONTOS")->SetAsDecimal(totais.descontos);
        if (SaiDoDesconto)
            SaiDoDesconto();
    }
    // The same rule for surcharges: products of 500 with 20 of surcharge write 20, while products
    // of 500 with none keep the expenses already in the header.
    if ((totais.acrescimos > zero && produtos) || servicos) {
        cabecalho.FieldByName("DESPESAS_ACESSORIAS")->SetAsDecimal(totais.acrescimos);
        if (SaiDasDespesas)
            SaiDasDespesas();
    }
}

}  // namespace korva::nota_entrada
