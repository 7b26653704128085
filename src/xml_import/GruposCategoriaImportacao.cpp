/*
 * Builds the SQL for the import window's search lists and reads back the one row the user picked.
 * The list functions return a ConsultaPesquisa, text plus named parameters, and run nothing
 * themselves. The read functions open their query at once and most return nothing when no row
 * answers, so a typed number can be checked the same way as a picked one. The contract searches
 * share one definition of an open title, which keeps a contract's pending value in step with the
 * parcels offered for it.
 */
#include "src/xml_import/GruposCategoriaImportacao.h"

#include "platform/db/Query.h"
#include "src/foundation/data/ConsultaSql.h"

namespace korva::xml {

namespace {

// Titles of a contract still open: not written off and not tied to another
// incoming invoice.
const QString kTitulosAbertosContrato = QStringLiteral(
    "p.data_baixa IS NULL "
    "AND NOT EXISTS (SELECT 1 FROM korva_mat.nota_entrada n "
    "                 WHERE n.sequencial_titulo_pagar = p.sequencial_titulo_pagar "
    "                   AND n.sequencial_nota_entrada IS DISTINCT FROM p.sequencial_nota_entrada)");

// Sums the open titles of a contract in a subquery whose alias must stay p, because the shared
// condition names that alias. A contract with no open title gets NULL, not zero, and the callers'
// test for a value above 0 drops it as well. With open titles of 100 and 50 and a third of 30
// already written off, the pending value is 150. The left join keeps a contract that has no type.
QString ContratosPendentes()
{
    return QStringLiteral(
               "SELECT c.id_contrato, c.descricao AS descricao_contrato, c.id_tipo_contrato, "
               "t.descricao AS descricao_tipo, c.codigo_fornecedor, "
               "(SELECT SUM(p.valor) FROM korva_fin.titulo_pagar p WHERE p.id_contrato = c.id_contrato AND ")
        + kTitulosAbertosContrato
        + QStringLiteral(") AS valor_pendente "
                         "FROM korva_fin.contrato c LEFT JOIN korva_fin.tipo_contrato t "
                         "ON t.id_tipo_contrato = c.id_tipo_contrato");
}

// Keeps a null column apart from a stored zero, which AsLargeInt alone would not let the caller
// tell.
std::optional<qint64> Inteiro(platform::db::Query& q, const char* campo)
{
    auto* f = q.FieldByName(QString::fromLatin1(campo));
    if (f->IsNull())
        return std::nullopt;
    return f->AsLargeInt();
}

}  // namespace

// An entity may have several customer rows; the ordering makes the lowest code the one taken, so
// repeated calls agree.
std::optional<ClienteBoletim> ClienteDaEntidade(qint64 idEntidade)
{
    auto q = korva::sql::Abre(QStringLiteral("SELECT CODIGO_CLIENTE, CGC FROM KORVA_FIN.CLIENTE WHERE ID_ENTIDADE = :ID_ENTIDADE "
                                             "ORDER BY CODIGO_CLIENTE"),
                              {{"ID_ENTIDADE", idEntidade}});
    if (q->IsEmpty())
        return std::nullopt;
    return ClienteBoletim{q->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->AsLargeInt(),
                          q->FieldByName(QStringLiteral("CGC"))->AsString()};
}

// The customer's own code or a cgc_matriz equal to its CGC is enough to match, so bulletins of
// sister branches appear too. In SQL a null nota_entrada or operacao fails these comparisons, so
// such a bulletin is not listed.
ConsultaPesquisa ConsultaBoletinsCliente(const ClienteBoletim& cliente, qint64 codigoEmpresa)
{
    return {QStringLiteral(
                "SELECT /*PRG #1754*/ o.id_boletim_ocorrencia_dev \"Número\", o.data \"Data\", "
                "o.sequencial_pedido \"Pedido\", "
                "CASE WHEN o.gera_recepcao_fisica = 1 THEN 'Sim' ELSE 'Não' END \"Efetuar Devolução Física\", "
                "o.codigo_cliente \"Código\", c.razao_social \"Cliente\" "
                "FROM korva_ven.boletim_ocorrencia_dev o JOIN korva_fin.cliente c ON c.codigo_cliente = o.codigo_cliente "
                "WHERE o.nota_entrada = 0 AND o.operacao <> 'R' AND o.codigo_empresa = :codigo_empresa "
                "AND (c.codigo_cliente = :codigo_cliente OR c.cgc_matriz = :cnpj)"),
            {{QStringLiteral("codigo_empresa"), codigoEmpresa},
             {QStringLiteral("codigo_cliente"), cliente.codigo},
             {QStringLiteral("cnpj"), cliente.cnpj}},
            1};
}

// The inner join on the items is what makes a bulletin without items come back empty, while the
// left join keeps one whose order has no outgoing invoice. An operation other than 'I' or 'P'
// gives a null return type, and 'R' is refused here as it is in the search.
std::optional<LinhaBoletim> PrimeiroItemBoletim(qint64 idBoletim)
{
    auto q = korva::sql::Abre(
        QStringLiteral("SELECT b.id_boletim_ocorrencia_dev, i.sequencial_produto, b.data, b.sequencial_pedido, "
                       "CASE WHEN b.gera_recepcao_fisica = 1 THEN 'Sim' ELSE 'Não' END AS desc_recepcao_fisica, "
                       "ns.nota_saida AS nf, "
                       "CASE b.operacao WHEN 'I' THEN 'Integral' WHEN 'P' THEN 'Parcial' END AS tipo_devolucao "
                       "FROM korva_ven.boletim_ocorrencia_dev b "
                       "JOIN korva_ven.boletim_ocorrencia_dev_item i ON i.id_boletim_ocorrencia_dev = b.id_boletim_ocorrencia_dev "
                       "LEFT JOIN korva_mat.nota_saida ns ON ns.sequencial_pedido = b.sequencial_pedido "
                       "WHERE b.id_boletim_ocorrencia_dev = :id AND b.operacao <> 'R' "
                       "ORDER BY i.id_boletim_ocorrencia_dev_item LIMIT 1"),
        {{"id", idBoletim}});
    if (q->IsEmpty())
        return std::nullopt;
    LinhaBoletim l;
    l.id = q->FieldByName(QStringLiteral("id_boletim_ocorrencia_dev"))->AsLargeInt();
    l.data = q->FieldByName(QStringLiteral("data"))->AsDateTime();
    // A bulletin may have no order, and then no invoice can be joined either; both fields stay
    // unset instead of becoming 0.
    l.sequencialPedido = Inteiro(*q, "sequencial_pedido");
    l.recepcaoFisica = q->FieldByName(QStringLiteral("desc_recepcao_fisica"))->AsString();
    l.notaFiscal = Inteiro(*q, "nf");
    l.tipoDevolucao = q->FieldByName(QStringLiteral("tipo_devolucao"))->AsString();
    return l;
}

namespace {
// Shared by the list and the single read so that both resolve the names alike. The joins are all
// left joins: an order without a property, rancher or entity still appears, with those columns
// null.
const QString kOrdensGado = QStringLiteral(
    "FROM korva_pec.ordem_compra_gado o "
    "LEFT JOIN korva_pec.propriedade_rural p ON p.id_propriedade_rural = o.id_propriedade_rural "
    "LEFT JOIN korva_pec.pecuarista e ON e.id_pecuarista = p.id_pecuarista "
    "LEFT JOIN korva_ven.entidade ent ON ent.id_entidade = p.id_entidade ");
}

// The entity's name wins over the rancher's own when both exist. NULLS LAST is needed because
// PostgreSQL puts nulls first in a descending order, which would place undated orders at the top.
ConsultaPesquisa ConsultaOrdensCompraGado()
{
    return {QStringLiteral("SELECT o.id_ordem_compra_gado \"Número\", "
                           "to_char(o.valor_total, 'FM999G999G999D90') \"Valor\", e.id_pecuarista \"Código\", "
                           "COALESCE(ent.nome, e.nome) \"Pecuarista\", p.descricao \"Propriedade\" ")
                + kOrdensGado + QStringLiteral("WHERE o.valor_total > 0 ORDER BY o.data_emissao DESC NULLS LAST"),
            {},
            4};
}

// Looks the order up by id alone, without the list's test for a value above 0, so an order the
// list leaves out can still be read here.
std::optional<OrdemCompraGado> LeOrdemCompraGado(qint64 id)
{
    auto q = korva::sql::Abre(QStringLiteral("SELECT o.id_ordem_compra_gado, o.valor_total, "
                                             "COALESCE(ent.nome, e.nome) AS pecuarista, p.descricao AS propriedade ")
                                  + kOrdensGado + QStringLiteral("WHERE o.id_ordem_compra_gado = :id"),
                              {{"id", id}});
    if (q->IsEmpty())
        return std::nullopt;
    return OrdemCompraGado{id, q->FieldByName(QStringLiteral("pecuarista"))->AsString(),
                           q->FieldByName(QStringLiteral("propriedade"))->AsString(),
                           q->FieldByName(QStringLiteral("valor_total"))->AsDecimal()};
}

// The pending value is a computed alias, which a WHERE at the same level cannot name; wrapping the
// query as x makes it available to the filter.
ConsultaPesquisa ConsultaContratosFornecedor(qint64 codigoFornecedor)
{
    return {QStringLiteral("SELECT x.id_contrato \"Contrato\", x.descricao_contrato \"Descrição\", "
                           "x.id_tipo_contrato \"Tipo\", x.descricao_tipo \"Descrição Tipo\", "
                           "to_char(x.valor_pendente, 'FM999G999G990D90') \"Valor Pendente\" FROM (")
                + ContratosPendentes()
                + QStringLiteral(") x WHERE x.valor_pendente > 0 AND x.codigo_fornecedor = :codigo_fornecedor "
                                 "ORDER BY x.id_contrato"),
            {{QStringLiteral("codigo_fornecedor"), codigoFornecedor}},
            1};
}

// An unknown contract and one whose titles are all settled give the same empty result.
std::optional<QString> DescricaoContratoPendente(qint64 idContrato)
{
    auto q = korva::sql::Abre(QStringLiteral("SELECT x.descricao_contrato FROM (") + ContratosPendentes()
                                  + QStringLiteral(") x WHERE x.valor_pendente > 0 AND x.id_contrato = :id_contrato"),
                              {{"id_contrato", idContrato}});
    if (q->IsEmpty())
        return std::nullopt;
    return q->FieldByName(QStringLiteral("descricao_contrato"))->AsString();
}

namespace {
// Ends inside an open WHERE clause, so callers may append an AND or an ORDER BY, starting with a
// blank to keep the words apart. The alias p is required by the shared condition.
QString TitulosDoContrato()
{
    return QStringLiteral("FROM korva_fin.contrato c JOIN korva_fin.titulo_pagar p ON p.id_contrato = c.id_contrato "
                          "WHERE c.id_contrato = :id_contrato AND ")
        + kTitulosAbertosContrato;
}
}  // namespace

ConsultaPesquisa ConsultaParcelasContrato(qint64 idContrato)
{
    return {QStringLiteral("SELECT p.sequencial_titulo_pagar \"Sequencial\", p.numero_titulo \"Número Título\", "
                           "p.data_vencimento \"Data Vencimento\", to_char(p.valor, 'FM999G999G990D90') \"Valor\" ")
                + TitulosDoContrato() + QStringLiteral(" ORDER BY p.data_vencimento DESC"),
            {{QStringLiteral("id_contrato"), idContrato}},
            2};
}

// Turns the key picked in the parcel list into the title number, which LeParcelaContrato takes
// together with the contract. It does not test whether the title is open; that read does.
QString NumeroTituloParcela(qint64 sequencialTituloPagar)
{
    return korva::sql::Valor(QStringLiteral("select numero_titulo from korva_fin.titulo_pagar "
                                            "where sequencial_titulo_pagar = :sequencial_titulo_pagar"),
                             {{"sequencial_titulo_pagar", sequencialTituloPagar}})
        .toString();
}

// Several open titles of a contract can carry the same number, hence the ordering and the limit of
// one row. A title settled since the list was shown is no longer found.
std::optional<ParcelaContrato> LeParcelaContrato(qint64 idContrato, const QString& numeroTitulo)
{
    auto q = korva::sql::Abre(QStringLiteral("SELECT p.numero_titulo, p.data_vencimento, p.valor ") + TitulosDoContrato()
                                  + QStringLiteral(" AND p.numero_titulo = :numero_titulo "
                                                   "ORDER BY p.data_vencimento, p.numero_titulo DESC LIMIT 1"),
                              {{"id_contrato", idContrato}, {"numero_titulo", numeroTitulo}});
    if (q->IsEmpty())
        return std::nullopt;
    return ParcelaContrato{q->FieldByName(QStringLiteral("numero_titulo"))->AsString(),
                           q->FieldByName(QStringLiteral("data_vencimento"))->AsDateTime().date(),
                           q->FieldByName(QStringLiteral("valor"))->AsDecimal()};
}

// Without a valid entry date there is nothing to compare, so the answer is false even for an empty
// due date. Equal dates are accepted: with entry on the 10th, a due date on the 10th gives false
// and one on the 9th gives true.
bool VencimentoAntesDaEntrada(const QDate& vencimento, const QDate& entrada)
{
    if (!entrada.isValid())
        return false;
    return !vencimento.isValid() || vencimento < entrada;
}

}  // namespace korva::xml
