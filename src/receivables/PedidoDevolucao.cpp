/*
 * Loads one sales order into a cached-update dataset, fills in a new order's defaults and
 * validates the record before it is posted. Abre binds the key and opens the query; the dataset's
 * own events then drive the rest, AfterInsert for defaults and BeforePost for a numbered chain of
 * checks. Each check either completes fields from what the user typed or refuses with a message
 * and an abort, and later checks read fields that earlier ones wrote, so their order matters.
 * Choices that depend on the typing window are asked through JanelaPedido, with a fixed set of
 * answers when no window is attached. The company in empresaDevolucao has to be set before a
 * record is inserted.
 */
#include "src/receivables/PedidoDevolucao.h"

#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/records/sales/Pedido.h"

namespace korva::devolucao {

using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::Field;
using platform::ui::MessageDlg;

namespace {

// One sales order with its descriptions and totals; cancelled orders are
// left out. Orders without a team and orders whose team exists. The order's
// columns with CODIGO_CONDICAO_PAGAMENTO taken from the condition: the save
// writes only the condition's key, so the order's own code stays empty.
const char* const kSqlPedido = R"SQL(SELECT /*PRG #5123*/ pc.*,
       date_trunc('day', p.data_emissao) AS emissao,
       rv.nome AS regiao_venda,
       ec.codigo_entidade AS codigo_entidade_cliente,
       c.cgc AS cgc_cliente,
       ec.nome_fantasia AS nome_fantasia_cliente,
       c.razao_social AS razao_social_cliente,
       c.sequencial_situacao_cliente,
       sc.descricao AS descricao_situacao_cliente,
       c.sequencial_tabela_preco AS tabela_cliente,
       tp.numero_tabela,
       tp.descricao AS descricao_tabela_preco,
       cp.descricao AS descricao_condicao_pagamento,
       er.codigo_entidade AS codigo_entidade_representante,
       r.razao_social AS razao_social_representante,
       er.nome_fantasia AS nome_fantasia_representante,
       esp.descricao AS descricao_especie_cobranca,
       cat.descricao AS descricao_categoria,
       t.valor_total,
       coalesce(ecr.pedido_minimo, 0) AS pedido_minimo,
       t.quantia_itens,
       (SELECT count(*) FROM korva_mat.nota_saida n WHERE n.sequencial_pedido = p.sequencial_pedido) AS nota_saida,
       t.peso,
       ro.numero_lacre,
       e.razao_social,
       sec.descricao AS descricao_secao_comercial,
       r.percentual_limite_pedido,
       ev.codigo_equipe_venda,
       ev.descricao AS descricao_equipe_venda,
       CASE WHEN t.quantia_itens > 0 AND t.valor_total >= coalesce(ecr.pedido_minimo, 0) THEN 'C' ELSE 'E' END
           AS situacao_pedido,
       CASE WHEN (SELECT count(*) FROM korva_mat.nota_saida n WHERE n.sequencial_pedido = p.sequencial_pedido) > 0
                THEN 'FATURADO'
            WHEN p.sequencial_romaneio IS NULL THEN 'ABERTO'
            ELSE 'EXPEDIDO' END AS condicao_pedido,
       sum(t.valor_total) OVER () AS valor_total_geral,
       sum(t.peso) OVER () AS total_peso,
       count(*) OVER () AS total_pedido
  FROM korva_ven.pedido p
  JOIN korva_fin.representante r ON r.codigo_representante = p.codigo_representante
  JOIN korva_ven.entidade er ON er.id_entidade = r.id_entidade
  JOIN korva_fin.cliente c ON c.codigo_cliente = p.codigo_cliente
  JOIN korva_ven.entidade ec ON ec.id_entidade = c.id_entidade
  JOIN korva_fin.situacao_cliente sc ON sc.sequencial_situacao_cliente = c.sequencial_situacao_cliente
  JOIN korva_ven.tabela_preco tp ON tp.sequencial_tabela_preco = p.sequencial_tabela_preco
  JOIN korva_ven.condicao_pagamento cp ON cp.sequencial_condicao_pagamento = p.sequencial_condicao_pagamento
  JOIN korva_ven.categoria_pedido cat ON cat.sequencial_categoria_pedido = p.sequencial_categoria_pedido
  JOIN korva_fin.especie_cobranca esp ON esp.id_especie_cobranca = p.id_especie_cobranca
  JOIN korva_fin.regiao_venda rv ON rv.sequencial_regiao_venda = p.sequencial_regiao_venda
  JOIN korva_fis.empresa e ON e.codigo_empresa = p.codigo_empresa
  LEFT JOIN korva_ven.romaneio ro ON ro.sequencial_romaneio = p.sequencial_romaneio
  LEFT JOIN korva_ven.secao_comercial sec ON sec.id_secao_comercial = p.id_secao_comercial
  LEFT JOIN korva_ven.equipe_venda ev ON ev.id_equipe_venda = p.id_equipe_venda
  LEFT JOIN korva_fin.especie_cobranca_repres ecr
    ON ecr.codigo_representante = p.codigo_representante AND ecr.id_especie_cobranca = p.id_especie_cobranca
  CROSS JOIN LATERAL jsonb_populate_record(
       p, jsonb_build_object('codigo_condicao_pagamento', cp.codigo_condicao_pagamento)) pc
  CROSS JOIN LATERAL (
       SELECT coalesce(sum(i.quantidade * i.valor_unitario
                           * CASE WHEN i.tipo_unidade_medida = 'U' THEN coalesce(pr.peso_liquido, 0) ELSE 1 END), 0)
                  AS valor_total,
              count(i.sequencial_item_pedido) AS quantia_itens,
              coalesce(sum(CASE WHEN i.tipo_unidade_medida = 'P' THEN i.quantidade
                                ELSE coalesce(pr.peso_liquido, 0) * i.quantidade END), 0) AS peso
         FROM korva_ven.item_pedido i
         LEFT JOIN korva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
        WHERE i.sequencial_pedido = p.sequencial_pedido) t
 WHERE p.sequencial_pedido > 0
   AND p.sequencial_pedido = :SEQUENCIAL_PEDIDO
   AND coalesce(p.situacao, ' ') <> 'C'
   AND (p.id_equipe_venda IS NULL OR ev.id_equipe_venda IS NOT NULL))SQL";

Field* Campo(const DataSet& T, const char* nome) { return T.FieldByName(QLatin1String(nome)); }
// Text of blanks alone counts as empty, the same as null.
bool Vazio(const Field* f) { return f->IsNull() || f->AsString().trimmed().isEmpty(); }
// The zero test compares text, so "0" counts as not filled in while "00" or "0.00" does not match.
bool VazioOuZero(const Field* f) { return Vazio(f) || f->AsString().trimmed() == QLatin1String("0"); }
// Keeps null as an invalid QVariant, so that an unfilled field does not reach a query parameter as
// 0 or empty text.
QVariant Valor(const Field* f) { return f->IsNull() ? QVariant() : f->Value(); }

// Leaves by the exception that Abort raises and does not return. The checks depend on this: the
// code after a call to it runs only when the condition for refusing was false.
[[noreturn]] void Recusa(const QString& texto, platform::ui::MsgDlgType tipo)
{
    MessageDlg(texto, tipo, {platform::ui::mbOK});
    platform::Abort();
}

// Without a typing window: no team or region rules, the agent's species.
class SemJanela : public JanelaPedido {
public:
    // Empty text is neither "E" nor "R", so the team is cleared in step 6 and the region's agent
    // is not checked in step 11.
    QString FiltroDigitacaoPedido() const override { return {}; }
    // Zero sends step 10 to the agent's list of species instead of the customer's.
    int EspeciePagamentoCliente() const override { return 0; }
    // Keeps the check that the price table belongs to the agent in force when there is no window
    // to switch it off.
    bool TabelaPrecoHabilitada() const override { return true; }
    // Read only under the "R" filter, which this class does not report, so the value has no effect
    // here.
    int VisualizarPedidos() const override { return 0; }
};

QString UsuarioEntreAspas() { return QStringLiteral("\"%1\"").arg(RetornaUsuario()); }

void VerificaEquipeVenda(DataSet& T, const JanelaPedido& janela, JanelaPedido* focavel)
{
    if (janela.FiltroDigitacaoPedido() != QLatin1String("E")) {
        // Outside team mode a key left from an earlier entry must not be stored with the order.
        // The code and description fields are left as they are.
        Campo(T, "ID_EQUIPE_VENDA")->Clear();
        return;
    }
    auto foca = [&] {
        if (focavel)
            focavel->FocaEquipeVenda();
    };
    Field* codigo = Campo(T, "CODIGO_EQUIPE_VENDA");
    // A typed code is looked up together with the current database user, so a team that exists but
    // does not include that user is not found either.
    if (!VazioOuZero(codigo)) {
        const auto equipe = sql::Abre(QStringLiteral(R"SQL(SELECT ev.id_equipe_venda, ev.descricao
  FROM korva_ven.equipe_venda ev
  JOIN korva_ven.equipe_venda_usuario u ON u.id_equipe_venda = ev.id_equipe_venda
 WHERE ev.codigo_equipe_venda = :codigo
   AND u.username = korva.usuario())SQL"),
                                      {{"codigo", Valor(codigo)}});
        // The empty result does not tell an unknown team from a missing membership, which is why
        // the message names both.
        if (equipe->IsEmpty()) {
            MessageDlg(QStringLiteral("O usuário ") + UsuarioEntreAspas() +
                           QStringLiteral(" não possui permissão de cadastro de pedidos\n"
                                          "na Equipe de Venda informada ou a equipe de venda não existe.\n\n"
                                          "Informe uma Equipe de Venda válida!"),
                       platform::ui::mtInformation, {platform::ui::mbOK});
            // The focus has to move before the abort, since nothing after that call runs.
            foca();
            platform::Abort();
        }
        Campo(T, "ID_EQUIPE_VENDA")->SetValue(equipe->FieldByName("ID_EQUIPE_VENDA")->Value());
        Campo(T, "DESCRICAO_EQUIPE_VENDA")->SetValue(equipe->FieldByName("DESCRICAO")->Value());
        return;
    }
    // No code was typed, so the user's memberships decide: none is refused, one is taken over
    // silently, and several make the user choose. The window count repeats the total on each row,
    // so the first row is enough to tell these cases apart.
    const auto equipes = sql::Abre(QStringLiteral(R"SQL(SELECT ev.id_equipe_venda, ev.codigo_equipe_venda, ev.descricao,
       count(*) OVER () AS qtde_eqp
  FROM korva_ven.equipe_venda ev
  JOIN korva_ven.equipe_venda_usuario u ON u.id_equipe_venda = ev.id_equipe_venda
 WHERE u.username = korva.usuario())SQL"));
    // An empty result has no row to carry the count, so zero has to be supplied here.
    const int quantas = equipes->IsEmpty() ? 0 : equipes->FieldByName("QTDE_EQP")->AsInteger();
    if (quantas == 0)
        Recusa(QStringLiteral("O usuário ") + UsuarioEntreAspas() +
                   QStringLiteral(" não possui permissão de cadastro de pedidos\n"
                                  "em nenhuma Equipe de Venda. Complemente o cadastro de Equipe de Vendas por "
                                  "usuários."),
               platform::ui::mtInformation);
    if (quantas > 1) {
        MessageDlg(QStringLiteral("O usuário ") + UsuarioEntreAspas() +
                       QStringLiteral(" possui permissão de cadastro de pedidos \n"
                                      "em várias Equipes de Vendas. Informe a Equipe de Vendas para continuar."),
                   platform::ui::mtInformation, {platform::ui::mbOK});
        foca();
        platform::Abort();
    }
    // Exactly one team is left at this point, so the current row is the one to use. Code and
    // description are filled in too, so the record shows the team that was chosen for the user.
    Campo(T, "ID_EQUIPE_VENDA")->SetValue(equipes->FieldByName("ID_EQUIPE_VENDA")->Value());
    Campo(T, "CODIGO_EQUIPE_VENDA")->SetValue(equipes->FieldByName("CODIGO_EQUIPE_VENDA")->Value());
    Campo(T, "DESCRICAO_EQUIPE_VENDA")->SetValue(equipes->FieldByName("DESCRICAO")->Value());
}

// Checks that the category is linked to the agent or the customer, as the company's sales
// parameter demands, and is open to the order's company. The parameter also picks the message, so
// a new value needs both a case in the switch and a place in the query's IN lists.
void VerificaCategoria(DataSet& T)
{
    const QVariant empresa = Valor(Campo(T, "CODIGO_EMPRESA"));
    const QVariant filtro = RetornaValorCampo(QStringLiteral("KORVA_VEN.PARAMETROS"),
                                              QStringLiteral("FILTRO_CATEGORIA_PEDIDO"),
                                              QStringLiteral("CODIGO_EMPRESA"), {}, empresa);
    // A parameter that is not set counts as 0, the rule that looks at the agent.
    const int valor = filtro.isValid() ? filtro.toInt() : 0;
    QString mensagem;
    // Runs before the query, so an unsupported value is reported as a parameter problem and not as
    // an invalid category. Values 2 and 3 are treated alike here and in the query.
    switch (valor) {
    case 0:
        mensagem = QStringLiteral(
            "Esta não é uma Categoria válida para o Agente, ou não permitida para a Empresa do Pedido!");
        break;
    case 1:
        mensagem = QStringLiteral(
            "Esta não é uma Categoria válida para o Cliente, ou não permitida para a Empresa do Pedido!!");
        break;
    case 2:
    case 3:
        mensagem = QStringLiteral(
            "Esta não é uma Categoria válida para o Agente/Cliente, ou não permitida para a Empresa do Pedido!!");
        break;
    default:
        // No category rule for any other value: refused plainly instead of a database error.
        throw platform::Exception(
            QStringLiteral("Filtro de categoria de pedido inválido nos parâmetros de venda: %1").arg(valor));
    }
    // With filter 2 or 3 one link is enough: a category linked to the customer but not to the
    // agent passes. The company condition applies on top of it. A null or 0 permissao_empresa
    // opens the category to every company, 1 requires a row for the order's company, and any other
    // value satisfies neither branch and is refused.
    const bool valida = sql::Existe(QStringLiteral(R"SQL(SELECT 1 FROM korva_ven.categoria_pedido c
 WHERE c.sequencial_categoria_pedido = :categoria
   AND (   (CAST(:filtro AS integer) IN (0, 2, 3)
            AND EXISTS (SELECT 1 FROM korva_ven.categoria_pedido_representante r
                         WHERE r.sequencial_categoria_pedido = c.sequencial_categoria_pedido
                           AND r.codigo_representante = :representante))
        OR (CAST(:filtro AS integer) IN (1, 2, 3)
            AND EXISTS (SELECT 1 FROM korva_ven.categoria_pedido_cliente cc
                         WHERE cc.sequencial_categoria_pedido = c.sequencial_categoria_pedido
                           AND cc.codigo_cliente = :cliente)))
   AND (coalesce(c.permissao_empresa, 0) = 0
        OR (c.permissao_empresa = 1 AND EXISTS (SELECT 1 FROM korva_ven.categoria_pedido_empresa ce
                                                 WHERE ce.sequencial_categoria_pedido = c.sequencial_categoria_pedido
                                                   AND ce.codigo_empresa = :empresa))))SQL"),
                                    {{"categoria", Valor(Campo(T, "SEQUENCIAL_CATEGORIA_PEDIDO"))},
                                     {"filtro", valor},
                                     {"representante", Valor(Campo(T, "CODIGO_REPRESENTANTE"))},
                                     {"cliente", Valor(Campo(T, "CODIGO_CLIENTE"))},
                                     {"empresa", empresa}});
    if (!valida)
        Recusa(mensagem, platform::ui::mtInformation);
}

// Turns the typed table number into the table's key and then checks that the agent may use that
// table. The second part reads the field written by the first, so the two cannot be swapped.
void VerificaTabelaPreco(DataSet& T, const JanelaPedido& janela)
{
    const QVariant empresa = Valor(Campo(T, "CODIGO_EMPRESA"));
    // A missing parameter converts to 0, which means that tables are looked up without regard to
    // company.
    const int descentralizada = RetornaValorCampo(QStringLiteral("KORVA_VEN.PARAMETROS"),
                                                  QStringLiteral("TABELA_PRECO_DESCENTRALIZADA"),
                                                  QStringLiteral("CODIGO_EMPRESA"), {}, empresa)
                                    .toInt();
    // Several tables can share a number, and the lowest key wins. If number 10 exists as key 7 for
    // company 1 and key 9 for company 2, an order of company 2 gets 9 when descentralizada is 1,
    // and 7 otherwise.
    Campo(T, "SEQUENCIAL_TABELA_PRECO")
        ->SetValue(sql::Valor(QStringLiteral(R"SQL(SELECT t.sequencial_tabela_preco FROM korva_ven.tabela_preco t
 WHERE t.numero_tabela = :numero
   AND (CAST(:descentralizada AS integer) <> 1 OR t.codigo_empresa = :empresa)
 ORDER BY t.sequencial_tabela_preco LIMIT 1)SQL"),
                              {{"numero", Valor(Campo(T, "NUMERO_TABELA"))},
                               {"descentralizada", descentralizada},
                               {"empresa", empresa}}));
    // Tested after the key is written, so an order from a window with the price table disabled
    // still gets its key and skips only the agent check.
    if (!janela.TabelaPrecoHabilitada())
        return;
    const bool doAgente = sql::Existe(QStringLiteral(R"SQL(SELECT 1 FROM korva_ven.tabela_preco t
  JOIN korva_ven.tabela_preco_representante r ON r.sequencial_tabela_preco = t.sequencial_tabela_preco
 WHERE t.sequencial_tabela_preco = :tabela AND r.codigo_representante = :representante
   AND (CAST(:descentralizada AS integer) <> 1 OR t.codigo_empresa = :empresa))SQL"),
                                      {{"tabela", Valor(Campo(T, "SEQUENCIAL_TABELA_PRECO"))},
                                       {"representante", Valor(Campo(T, "CODIGO_REPRESENTANTE"))},
                                       {"descentralizada", descentralizada},
                                       {"empresa", empresa}});
    if (!doAgente)
        Recusa(QStringLiteral("Essa Tabela de Preço não pertence a este Representante!"), platform::ui::mtError);
}

}  // namespace

TPedidoDevolucao::TPedidoDevolucao(platform::db::Database& banco) : Q_Pedido(&banco), DS_Pedido(&Q_Pedido)
{
    // The item subquery aggregates without grouping, so an order without items still yields a row,
    // with value 0 and situation 'E'. For an item of 10 at a price of 5.00 and a net weight of 2,
    // unit 'U' gives a value of 10 * 5 * 2 = 100 and a weight of 20; unit 'P' gives 50 and 10. An
    // invoice outranks a romaneio in condicao_pedido. The inner joins mean that an order lacking,
    // for instance, its price table or region is not loaded at all.
    Q_Pedido.SQL().SetText(QString::fromUtf8(kSqlPedido));
    registros::Pedidos::PreparaPedidoDevolucao(UPD_Pedido);
    // The select mixes the order's columns with joined and computed ones, so the writing is left
    // to a separate update object prepared for the order.
    Q_Pedido.UpdateObject = &UPD_Pedido;
    Q_Pedido.SetCachedUpdates(true);
    // The handlers capture this, so the object has to stay at the same address for as long as they
    // are attached.
    Q_Pedido.AfterOpen = [this](DataSet& d) { Q_PedidoAfterOpen(d); };
    Q_Pedido.AfterInsert = [this](DataSet& d) { Q_PedidoAfterInsert(d); };
    Q_Pedido.BeforePost = [this](DataSet& d) { Q_PedidoBeforePost(d); };
}

// Detaches the handlers and the update object before the members are destroyed, so that nothing
// the dataset does while going away can call back into a half-destroyed object or reach
// UPD_Pedido.
TPedidoDevolucao::~TPedidoDevolucao()
{
    Q_Pedido.AfterOpen = nullptr;
    Q_Pedido.AfterInsert = nullptr;
    Q_Pedido.BeforePost = nullptr;
    Q_Pedido.UpdateObject = nullptr;
}

const JanelaPedido& TPedidoDevolucao::Janela() const
{
    static const SemJanela semJanela;
    if (janela)
        return *janela;
    return semJanela;
}

// Loads another order into the same dataset. The query asks for keys above 0, so a key of 0 leaves
// the dataset open without a row, ready for an insert.
void TPedidoDevolucao::Abre(qint64 sequencialPedido)
{
    Q_Pedido.Close();
    // The key travels as a double, which holds whole numbers exactly up to 2 to the power of 53.
    Q_Pedido.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(double(sequencialPedido));
    Q_Pedido.Open();
}

void TPedidoDevolucao::Q_PedidoAfterOpen(DataSet& T)
{
    // The formats change how the totals are displayed; the field values keep their full precision
    // for the comparisons and sums.
    Campo(T, "VALOR_TOTAL")->DisplayFormat = QStringLiteral(",0.00");
    Campo(T, "VALOR_TOTAL_GERAL")->DisplayFormat = QStringLiteral(",0.00");
    Campo(T, "TOTAL_PESO")->DisplayFormat = QStringLiteral(",0.0");
}

// Gives a new order its key and fixed starting values. The company comes from empresaDevolucao,
// which also chooses the sequence, so setting it after the insert would leave the order with a key
// and company that belong to the earlier value.
void TPedidoDevolucao::Q_PedidoAfterInsert(DataSet& T)
{
    QString sequencia = RetornaValorCampo(QStringLiteral("KORVA_VEN.PARAMETROS"), QStringLiteral("SQ_PEDIDO"),
                                          QStringLiteral("CODIGO_EMPRESA"), {}, empresaDevolucao)
                            .toString()
                            .trimmed();
    // A company without a sequence of its own, or with only blanks in that parameter, draws from
    // the shared one.
    if (sequencia.isEmpty())
        sequencia = QStringLiteral("Korva_Ven.SQ_Pedido");
    // The key is kept in the member because it is used three times below: as the order's key, as
    // its visible number and in the occurrence row.
    pedido = RetornaSequencial(sequencia);
    Campo(T, "SEQUENCIAL_PEDIDO")->SetAsInteger(pedido);
    Campo(T, "CODIGO_EMPRESA")->SetAsInteger(empresaDevolucao);
    Campo(T, "USUARIO_DIGITACAO")->SetAsString(RetornaUsuario());
    Campo(T, "MERCADO")->SetAsString(QStringLiteral("I"));
    Campo(T, "SITUACAO")->SetAsString(QStringLiteral("A"));
    // Midnight of the current day, so arrival and issue hold a date without a time of day.
    const QDateTime hoje(platform::Clock::Now().date(), QTime(0, 0));
    Campo(T, "DATA_CHEGADA")->SetAsDateTime(hoje);
    Campo(T, "DATA_EMISSAO")->SetAsDateTime(hoje);
    Campo(T, "PERCENTUAL_FATURAMENTO")->SetAsInteger(0);
    Campo(T, "PERCENTUAL_RECEBIMENTO")->SetAsInteger(0);
    Campo(T, "NUMERO_PEDIDO")->SetAsString(QString::number(pedido));
    Campo(T, "ORDEM_CARREGAMENTO")->SetAsInteger(0);

    v_controla_numeracao_pedido = RetornaConfig(QStringLiteral("controla_numeracao_pedido")).toInt();
    // The occurrence is written by a direct statement, not through the dataset, so it does not
    // wait for the order to be posted. A configuration value that is missing or not numeric
    // converts to 0 and skips it.
    if (v_controla_numeracao_pedido == 1)
        sql::Executa(QStringLiteral(R"SQL(INSERT INTO korva_ven.ocorrencia_pedido
       (id_ocorrencia_pedido, sequencial_pedido, codigo_empresa, data_ult_alteracao, status_pedido,
        usuario_ult_alt_pedido, status_faturamento, data_pedido)
VALUES (nextval('korva_ven.sq_ocorrencia_pedido'), :pedido, :empresa, korva.agora(), 0, :usuario, 0,
        korva.agora()))SQL"),
                     {{"pedido", pedido}, {"empresa", empresaDevolucao}, {"usuario", RetornaUsuario()}});
}

// Runs the whole chain on each post, for new and changed orders alike. Step 2 is limited to
// inserts, because a stored order from today would find itself, and any answer except Yes stops
// the post. In step 3 the newest history entry decides, with the higher id breaking a tie: a
// customer blocked once and given another type later passes. Fields written before a refusal keep
// their new values in the record.
void TPedidoDevolucao::Q_PedidoBeforePost(DataSet& T)
{
    const JanelaPedido& jan = Janela();
    // Read once at the start; none of the steps changes the customer or the agent, so the copies
    // stay valid to the end.
    const QVariant cliente = Valor(Campo(T, "CODIGO_CLIENTE"));
    const QVariant representante = Valor(Campo(T, "CODIGO_REPRESENTANTE"));

    // 1
    Campo(T, "FORMA_PEDIDO")
        ->SetValue(RetornaValorCampo(QStringLiteral("KORVA_FIN.REPRESENTANTE"), QStringLiteral("VENDA_PADRAO"),
                                     QStringLiteral("CODIGO_REPRESENTANTE"), {}, representante));
    // 2
    if (T.State() == DataSetState::Insert &&
        sql::Existe(QStringLiteral("SELECT 1 FROM korva_ven.pedido WHERE codigo_cliente = :cliente"
                                   " AND date_trunc('day', data_emissao) = date_trunc('day', korva.agora())"),
                    {{"cliente", cliente}}) &&
        MessageDlg(QStringLiteral("Já existe pedido para este Cliente nesta mesma data! Deseja continuar?"),
                   platform::ui::mtConfirmation, platform::ui::mbYesNo) != platform::ui::mrYes)
        platform::Abort();
    // 3
    if (sql::Valor(QStringLiteral("SELECT tipo FROM korva_fin.historico_bloqueio_cliente WHERE codigo_cliente = :cliente"
                                  " ORDER BY data DESC, id_historico_bloqueio_cliente DESC LIMIT 1"),
                   {{"cliente", cliente}})
            .toString() == QLatin1String("B"))
        Recusa(QStringLiteral("Não é possível realizar esta operação com um Cliente Bloqueado!"),
               platform::ui::mtError);
    // 4
    const bool doRepresentante =
        sql::Existe(QStringLiteral("SELECT 1 FROM korva_fin.cliente_representante WHERE codigo_cliente = :cliente"
                                   " AND codigo_representante = :representante"),
                    {{"cliente", cliente}, {"representante", representante}});
    if (!doRepresentante)
        Recusa(QStringLiteral("Esse Cliente não é desse Representante!"), platform::ui::mtError);
    // 5
    Field* regiao = Campo(T, "SEQUENCIAL_REGIAO_VENDA");
    // A region typed by the user is kept as it is; only an empty or zero one is replaced by the
    // customer's.
    if (VazioOuZero(regiao)) {
        const QVariant doCliente =
            RetornaValorCampo(QStringLiteral("KORVA_FIN.CLIENTE"), QStringLiteral("SEQUENCIAL_REGIAO_VENDA"),
                              QStringLiteral("CODIGO_CLIENTE"), {}, cliente);
        if (!doCliente.isValid() || doCliente.isNull())
            Recusa(QStringLiteral(" Este cliente não tem uma região de venda cadastrada.\n"
                                  " Cadastre uma região para o cliente ou informe uma região \n"
                                  " na tela de seleção de pedidos."),
                   platform::ui::mtInformation);
        // Stored before step 11, which checks the agent against this field and would otherwise see
        // no region.
        regiao->SetValue(doCliente);
    }
    // 6
    VerificaEquipeVenda(T, jan, janela);
    // 7
    VerificaCategoria(T);
    // 8
    VerificaTabelaPreco(T, jan);
    // 9
    Campo(T, "SEQUENCIAL_CONDICAO_PAGAMENTO")
        ->SetValue(sql::Valor(QStringLiteral("SELECT sequencial_condicao_pagamento FROM korva_ven.condicao_pagamento"
                                             " WHERE codigo_condicao_pagamento = :codigo"),
                              {{"codigo", Valor(Campo(T, "CODIGO_CONDICAO_PAGAMENTO"))}}));
    // The customer's situation, not the customer itself, lists the permitted conditions. The test
    // uses the key just derived from the typed code. For an order that was loaded, the query fills
    // that code from the stored condition, so posting it again without a change can resolve the
    // key anew.
    if (!sql::Existe(QStringLiteral(R"SQL(SELECT 1 FROM korva_fin.condicao_situacao cs
  JOIN korva_fin.cliente c ON c.sequencial_situacao_cliente = cs.sequencial_situacao_cliente
 WHERE c.codigo_cliente = :cliente AND cs.sequencial_condicao_pagamento = :condicao)SQL"),
                     {{"cliente", cliente}, {"condicao", Valor(Campo(T, "SEQUENCIAL_CONDICAO_PAGAMENTO"))}}))
        Recusa(QStringLiteral("Esta Condição de Pagamento não é autorizada para este Cliente!"), platform::ui::mtError);
    // 10
    const QVariant especie = Valor(Campo(T, "ID_ESPECIE_COBRANCA"));
    // Exactly one list is consulted: the customer's when the window asks for it, the agent's
    // otherwise. A species that only the other list allows is refused, and so is an empty one,
    // because null equals nothing in SQL.
    if (jan.EspeciePagamentoCliente() != 0) {
        if (!sql::Existe(QStringLiteral("SELECT 1 FROM korva_fin.especie_cobranca_cliente WHERE codigo_cliente = :cliente"
                                        " AND id_especie_cobranca = :especie"),
                         {{"cliente", cliente}, {"especie", especie}}))
            Recusa(QStringLiteral("Essa Espécie de Pagamento não é autorizada para este Cliente!"),
                   platform::ui::mtError);
    } else if (!sql::Existe(QStringLiteral("SELECT 1 FROM korva_fin.especie_cobranca_repres"
                                           " WHERE codigo_representante = :representante"
                                           " AND id_especie_cobranca = :especie"),
                            {{"representante", representante}, {"especie", especie}})) {
        Recusa(QStringLiteral("Essa Espécie de Pagamento não é desse Representante!"), platform::ui::mtError);
    }
    // 11: the agent of the region, bound by the agent's code (not its entity code).
    if (jan.FiltroDigitacaoPedido() == QLatin1String("R")) {
        // With 0 the region has to be assigned to the current user as well. Any other value drops
        // that condition, but the join remains, so the region still needs at least one user
        // assigned to it.
        const QString doUsuario =
            jan.VisualizarPedidos() == 0 ? QStringLiteral(" AND ru.usuario = korva.usuario()") : QString();
        if (!sql::Existe(QStringLiteral(R"SQL(SELECT 1 FROM korva_fin.regiao_representante rr
  JOIN korva_fin.regiao_usuario ru ON ru.sequencial_regiao_venda = rr.sequencial_regiao_venda
 WHERE rr.codigo_representante = :representante AND rr.sequencial_regiao_venda = :regiao)SQL") +
                             doUsuario,
                         {{"representante", representante}, {"regiao", Valor(regiao)}}))
            Recusa(QStringLiteral("Este não é um agente válido! "), platform::ui::mtInformation);
    }
    // 12: the customer of the agent, by customer and agent codes.
    if (!doRepresentante)
        Recusa(QStringLiteral("Este Cliente não pertence ao Agente informado! "), platform::ui::mtInformation);
    // 13
    InsereClausulaIn(0, Campo(T, "SEQUENCIAL_PEDIDO")->Value());
    // 14
    Field* secao = Campo(T, "ID_SECAO_COMERCIAL");
    // Whether the customer has sections at all is asked first, because it decides between clearing
    // the field and checking it.
    const bool temSecao = sql::Existe(
        QStringLiteral("SELECT 1 FROM korva_ven.secao_comercial_cliente WHERE codigo_cliente = :cliente"),
        {{"cliente", cliente}});
    if (!temSecao) {
        // A section left over from another customer must not stay on the order of a customer who
        // has none.
        secao->Clear();
    } else if (!VazioOuZero(secao) &&
               !sql::Existe(QStringLiteral("SELECT 1 FROM korva_ven.secao_comercial_cliente"
                                           " WHERE codigo_cliente = :cliente AND id_secao_comercial = :secao"),
                            {{"cliente", cliente}, {"secao", Valor(secao)}})) {
        // Reached only by a filled-in section that is not the customer's: with sections 3 and 5 on
        // record, 4 is refused, while an empty or zero field passes.
        Recusa(QStringLiteral("Seção inválida para o cliente informado !"), platform::ui::mtError);
    }
}

}  // namespace korva::devolucao
