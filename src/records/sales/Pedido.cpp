/*
 * Maps rows of korva_ven.pedido to Pedido through one shared column table, and adds narrow updates
 * for load lists, the card checkout and delivery monitoring. Whole records are read and written by
 * the table, with the record as read passed along on update and delete. The narrow updates skip
 * the record: they take the order's key and set a few columns by SQL, so a Pedido read earlier
 * does not show their changes. They run in the caller's transaction, which the caller also ends. A
 * separate method sets up the update object for orders typed for a return.
 */
#include "src/records/sales/Pedido.h"

#include "src/records/tabela/ComandoRegistro.h"
#include "src/records/tabela/TabelaRegistro.h"

#include <QStringList>

namespace korva::registros {

namespace {

using P = Pedido;
using C = Coluna<P>;

// Ties each column to its member of Pedido and marks how special ones are stored. Zero() is on the
// five rates, whose members are plain Decimals and cannot be empty. The texts given to NuloComo
// are SQL expressions, which is why 'S/N' and 'I' carry their own quotes.
const Tabela<P>& TabelaPedidos()
{
    // Built on the first call and shared from then on by the methods below.
    static const Tabela<P> tabela("korva_ven.pedido", {
        C{"SEQUENCIAL_PEDIDO", &P::sequencialPedido}.Chave(),
        C{"NUMERO_PEDIDO", &P::numeroPedido},
        C{"CODIGO_EMPRESA", &P::codigoEmpresa},
        C{"CODIGO_CLIENTE", &P::codigoCliente},
        C{"CODIGO_REPRESENTANTE", &P::codigoRepresentante},
        C{"DATA_EMISSAO", &P::dataEmissao},
        C{"DATA_CHEGADA", &P::dataChegada},
        C{"DATA_ENTREGA", &P::dataEntrega},
        C{"DATA_CANCELAMENTO", &P::dataCancelamento},
        C{"SEQUENCIAL_CATEGORIA_PEDIDO", &P::sequencialCategoriaPedido},
        C{"SEQUENCIAL_TABELA_PRECO", &P::sequencialTabelaPreco},
        C{"SEQUENCIAL_CONDICAO_PAGAMENTO", &P::sequencialCondicaoPagamento},
        C{"CODIGO_CONDICAO_PAGAMENTO", &P::codigoCondicaoPagamento},
        C{"SEQUENCIAL_COTA", &P::sequencialCota},
        C{"SEQUENCIAL_REDESPACHO", &P::sequencialRedespacho},
        C{"ID_ESPECIE_COBRANCA", &P::idEspecieCobranca},
        C{"SEQUENCIAL_REGIAO_VENDA", &P::sequencialRegiaoVenda},
        C{"ID_SECAO_COMERCIAL", &P::idSecaoComercial},
        C{"ID_EQUIPE_VENDA", &P::idEquipeVenda},
        C{"CODIGO_NATUREZA_OPERACAO", &P::codigoNaturezaOperacao},
        C{"CODIGO_NATUREZA_REMESSA", &P::codigoNaturezaRemessa},
        C{"COMISSAO", &P::comissao}.Zero(),
        C{"DESCONTO_PROMOCIONAL", &P::descontoPromocional}.Zero(),
        C{"DESCONTO_CONCEDIDO", &P::descontoConcedido}.Zero(),
        C{"DESCONTO_DUPLICATA", &P::descontoDuplicata}.Zero(),
        C{"DESCONTO_ESPECIAL", &P::descontoEspecial}.Zero(),
        C{"VALOR_FRETE", &P::valorFrete},
        C{"VALOR_FRETE_PAGAR", &P::valorFretePagar},
        C{"PERCENTUAL_FATURAMENTO", &P::percentualFaturamento},
        C{"PERCENTUAL_RECEBIMENTO", &P::percentualRecebimento},
        C{"PEDIDO_CLIENTE", &P::pedidoCliente}.NuloComo("'S/N'"),
        C{"MERCADO", &P::mercado}.NuloComo("'I'"),
        C{"PREFERENCIA_FATURAMENTO", &P::preferenciaFaturamento},
        C{"OBSERVACAO", &P::observacao},
        C{"OBSERVACAO_NOTA", &P::observacaoNota},
        C{"USUARIO_DIGITACAO", &P::usuarioDigitacao},
        C{"FORMA_PEDIDO", &P::formaPedido},
        C{"SITUACAO", &P::situacao},
        C{"SEQUENCIAL_ROMANEIO", &P::sequencialRomaneio},
        C{"ORDEM_CARREGAMENTO", &P::ordemCarregamento},
        C{"USUARIO_INCLUSAO_ROMANEIO", &P::usuarioInclusaoRomaneio},
        C{"DATA_INCLUSAO_ROMANEIO", &P::dataInclusaoRomaneio},
        C{"ID_ENTREGA_MONITORAMENTO", &P::idEntregaMonitoramento},
        C{"ID_LINK", &P::idLink},
        C{"URL_LINK", &P::urlLink},
        C{"CARTAO_SITUACAO", &P::cartaoSituacao},
        C{"ORDER_NUMBER_LINK", &P::orderNumberLink},
        C{"DATA_ALTERACAO", &P::dataAlteracao},
        C{"VERSAO_REGISTRO", &P::versaoRegistro}.Versao(),
    });
    return tabela;
}

}  // namespace

void Pedidos::Insere(platform::db::Transaction& transacao, const Pedido& pedido)
{
    TabelaPedidos().Insere(banco_, transacao, pedido);
}

// comoLido must stay as it was read, key and version included; edit a copy and pass it as novo.
void Pedidos::Atualiza(platform::db::Transaction& transacao, const Pedido& comoLido, const Pedido& novo)
{
    TabelaPedidos().Atualiza(banco_, transacao, comoLido, novo);
}

void Pedidos::Exclui(platform::db::Transaction& transacao, const Pedido& comoLido)
{
    TabelaPedidos().Exclui(banco_, transacao, comoLido);
}

std::optional<Pedido> Pedidos::Le(qint64 sequencialPedido)
{
    // A blank order with just its key set serves as the search record; the defaults in its other
    // fields are not criteria.
    Pedido chave;
    chave.sequencialPedido = sequencialPedido;
    return TabelaPedidos().Le(banco_, chave);
}

// Sets the loading order to 0 along with the load list, overwriting any position the order had.
// Unlike VinculaRomaneioRoteirizado, it leaves the user and date of inclusion as they were.
void Pedidos::IncluiNoRomaneio(platform::db::Transaction& transacao, qint64 sequencialPedido, qint64 sequencialRomaneio)
{
    TabelaPedidos().Esquema().Executa(
        banco_, transacao,
        QStringLiteral("UPDATE korva_ven.pedido SET ordem_carregamento = 0, sequencial_romaneio = :romaneio\n"
                       " WHERE sequencial_pedido = :pedido"),
        [&](platform::db::Query& q) {
            q.ParamByName(QStringLiteral("romaneio"))->SetAsInteger(sequencialRomaneio);
            q.ParamByName(QStringLiteral("pedido"))->SetAsInteger(sequencialPedido);
        },
        true);
}

// Leaves ordem_carregamento alone, so a loading position already stored survives. User and time
// come from korva.usuario() and korva.agora() inside the statement, so the client's clock has no
// part in them.
void Pedidos::VinculaRomaneioRoteirizado(platform::db::Transaction& transacao, qint64 sequencialPedido,
                                         qint64 sequencialRomaneio)
{
    TabelaPedidos().Esquema().Executa(
        banco_, transacao,
        QStringLiteral("UPDATE korva_ven.pedido SET sequencial_romaneio = :romaneio, usuario_inclusao_romaneio = "
                       "korva.usuario(), data_inclusao_romaneio = korva.agora()\n WHERE sequencial_pedido = :pedido"),
        [&](platform::db::Query& q) {
            q.ParamByName(QStringLiteral("romaneio"))->SetAsInteger(sequencialRomaneio);
            q.ParamByName(QStringLiteral("pedido"))->SetAsInteger(sequencialPedido);
        },
        true);
}

void Pedidos::VinculaRomaneioRoteirizado(platform::db::Transaction& transacao,
                                         const std::vector<qint64>& sequenciaisPedido, qint64 sequencialRomaneio)
{
    // An empty list is accepted and does nothing; not even the transaction check below is reached.
    if (sequenciaisPedido.empty())
        return;
    QStringList pedidos;
    for (const qint64 pedido : sequenciaisPedido)
        pedidos << QString::number(pedido);
    const EsquemaTabela& esquema = TabelaPedidos().Esquema();
    // This statement goes through Comando instead of the schema's Executa, so the transaction
    // requirement is stated here explicitly, before anything is sent.
    esquema.ExigeTransacao(transacao);
    // The keys travel as one text parameter, so the statement stays the same for any number of
    // orders. Orders 12 and 15 are bound as "12,15", which string_to_array splits and the cast
    // turns into the numeric array {12,15}.
    Comando comando(banco_, QStringLiteral(
        "UPDATE korva_ven.pedido SET sequencial_romaneio = :romaneio, usuario_inclusao_romaneio = korva.usuario(), "
        "data_inclusao_romaneio = korva.agora()\n WHERE sequencial_pedido = ANY (CAST(string_to_array(CAST(:pedidos "
        "AS text), ',') AS numeric[]))"));
    comando.Consulta().ParamByName(QStringLiteral("romaneio"))->SetAsInteger(sequencialRomaneio);
    comando.Consulta().ParamByName(QStringLiteral("pedidos"))->SetAsString(pedidos.join(QLatin1Char(',')));
    // ANY matches a row once however often its key is in the list, which is why the orders must be
    // distinct: 12, 12, 15 would change two rows against three keys and fail. ExigeUmaLinha(0)
    // reports a shortfall the way a single update that found no row would be reported. Orders that
    // were found are already bound at that point, until the caller rolls back.
    if (comando.Executa(transacao) != pedidos.size())
        esquema.ExigeUmaLinha(0);
}

// The link's id, its url and the card situation are replaced on each call, so a caller that wants
// to keep one must pass its current value. The order's situacao is the exception: COALESCE falls
// back to the stored value when the parameter arrives as null.
void Pedidos::GravaLinkCartao(platform::db::Transaction& transacao, qint64 sequencialPedido, const QString& idLink,
                              const QString& urlLink, const QString& situacao, const QString& cartaoSituacao)
{
    TabelaPedidos().Esquema().Executa(
        banco_, transacao,
        QStringLiteral(R"SQL(UPDATE korva_ven.pedido
   SET id_link = :id_link, url_link = :url_link, cartao_situacao = :cartao_situacao,
       situacao = COALESCE(CAST(:situacao AS varchar), situacao)
 WHERE sequencial_pedido = :pedido)SQL"),
        [&](platform::db::Query& q) {
            q.ParamByName(QStringLiteral("id_link"))->SetAsString(idLink);
            q.ParamByName(QStringLiteral("url_link"))->SetAsString(urlLink);
            q.ParamByName(QStringLiteral("cartao_situacao"))->SetAsString(cartaoSituacao);
            q.ParamByName(QStringLiteral("situacao"))->SetAsString(situacao);
            q.ParamByName(QStringLiteral("pedido"))->SetAsInteger(sequencialPedido);
        },
        true);
}

// Only the order number falls back to the stored value here. Situacao is overwritten
// unconditionally, unlike in GravaLinkCartao, so the caller must pass the real one. The change
// time is the caller's dataAlteracao and not the server's clock.
void Pedidos::GravaPagamentoCartao(platform::db::Transaction& transacao, qint64 sequencialPedido,
                                   const QString& orderNumberLink, const QString& situacao,
                                   const QString& cartaoSituacao, const QDateTime& dataAlteracao)
{
    TabelaPedidos().Esquema().Executa(
        banco_, transacao,
        QStringLiteral(R"SQL(UPDATE korva_ven.pedido
   SET order_number_link = COALESCE(CAST(:order_number AS varchar), order_number_link),
       situacao = :situacao, cartao_situacao = :cartao_situacao, data_alteracao = :data_alteracao
 WHERE sequencial_pedido = :pedido)SQL"),
        [&](platform::db::Query& q) {
            q.ParamByName(QStringLiteral("order_number"))->SetAsString(orderNumberLink);
            q.ParamByName(QStringLiteral("situacao"))->SetAsString(situacao);
            q.ParamByName(QStringLiteral("cartao_situacao"))->SetAsString(cartaoSituacao);
            q.ParamByName(QStringLiteral("data_alteracao"))->SetAsDateTime(dataAlteracao);
            q.ParamByName(QStringLiteral("pedido"))->SetAsInteger(sequencialPedido);
        },
        true);
}

// Touches one column, so the order's own situacao, its link and its order number stay as they are.
void Pedidos::GravaSituacaoCartao(platform::db::Transaction& transacao, qint64 sequencialPedido,
                                  const QString& cartaoSituacao)
{
    TabelaPedidos().Esquema().Executa(
        banco_, transacao,
        QStringLiteral("UPDATE korva_ven.pedido SET cartao_situacao = :cartao_situacao\n WHERE sequencial_pedido = :pedido"),
        [&](platform::db::Query& q) {
            q.ParamByName(QStringLiteral("cartao_situacao"))->SetAsString(cartaoSituacao);
            q.ParamByName(QStringLiteral("pedido"))->SetAsInteger(sequencialPedido);
        },
        true);
}

// Needs no database of its own: it fills a profile with the columns allowed in each kind of
// statement and lets the table set up the update object from it. The two lists differ on purpose
// of use, so a column wanted in both inserts and updates must be added to both.
void Pedidos::PreparaPedidoDevolucao(platform::db::UpdateSQL& atualizacao)
{
    PerfilAtualizacao perfil;
    // NUMERO_PEDIDO, CODIGO_EMPRESA, SITUACAO and ORDEM_CARREGAMENTO are listed for inserts alone,
    // so a later edit through this update object does not include them among its changes.
    perfil.insercao = {QStringLiteral("NUMERO_PEDIDO"),       QStringLiteral("CODIGO_EMPRESA"),
                       QStringLiteral("DATA_EMISSAO"),        QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"),
                       QStringLiteral("CODIGO_CLIENTE"),      QStringLiteral("SEQUENCIAL_TABELA_PRECO"),
                       QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"), QStringLiteral("CODIGO_REPRESENTANTE"),
                       QStringLiteral("DATA_CHEGADA"),        QStringLiteral("DESCONTO_PROMOCIONAL"),
                       QStringLiteral("DESCONTO_CONCEDIDO"),  QStringLiteral("DESCONTO_DUPLICATA"),
                       QStringLiteral("DESCONTO_ESPECIAL"),   QStringLiteral("PEDIDO_CLIENTE"),
                       QStringLiteral("OBSERVACAO"),          QStringLiteral("OBSERVACAO_NOTA"),
                       QStringLiteral("USUARIO_DIGITACAO"),   QStringLiteral("FORMA_PEDIDO"),
                       QStringLiteral("ID_ESPECIE_COBRANCA"), QStringLiteral("SITUACAO"),
                       QStringLiteral("MERCADO"),             QStringLiteral("ORDEM_CARREGAMENTO"),
                       QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), QStringLiteral("DATA_CANCELAMENTO"),
                       QStringLiteral("DATA_ENTREGA"),        QStringLiteral("ID_SECAO_COMERCIAL"),
                       QStringLiteral("ID_EQUIPE_VENDA")};
    // COMISSAO, SEQUENCIAL_COTA, SEQUENCIAL_REDESPACHO, PREFERENCIA_FATURAMENTO, VALOR_FRETE and
    // the two CODIGO_NATUREZA columns are listed for updates alone. The key SEQUENCIAL_PEDIDO is
    // in neither list.
    perfil.alteracao = {QStringLiteral("DATA_EMISSAO"),       QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"),
                        QStringLiteral("CODIGO_CLIENTE"),     QStringLiteral("SEQUENCIAL_TABELA_PRECO"),
                        QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"), QStringLiteral("CODIGO_REPRESENTANTE"),
                        QStringLiteral("COMISSAO"),           QStringLiteral("DATA_CHEGADA"),
                        QStringLiteral("SEQUENCIAL_COTA"),    QStringLiteral("SEQUENCIAL_REDESPACHO"),
                        QStringLiteral("DESCONTO_PROMOCIONAL"), QStringLiteral("DESCONTO_CONCEDIDO"),
                        QStringLiteral("DESCONTO_DUPLICATA"), QStringLiteral("DESCONTO_ESPECIAL"),
                        QStringLiteral("PEDIDO_CLIENTE"),     QStringLiteral("PREFERENCIA_FATURAMENTO"),
                        QStringLiteral("MERCADO"),            QStringLiteral("OBSERVACAO"),
                        QStringLiteral("OBSERVACAO_NOTA"),    QStringLiteral("VALOR_FRETE"),
                        QStringLiteral("CODIGO_NATUREZA_OPERACAO"), QStringLiteral("CODIGO_NATUREZA_REMESSA"),
                        QStringLiteral("USUARIO_DIGITACAO"),  QStringLiteral("FORMA_PEDIDO"),
                        QStringLiteral("ID_ESPECIE_COBRANCA"), QStringLiteral("SEQUENCIAL_REGIAO_VENDA"),
                        QStringLiteral("DATA_CANCELAMENTO"),  QStringLiteral("DATA_ENTREGA"),
                        QStringLiteral("ID_SECAO_COMERCIAL"), QStringLiteral("ID_EQUIPE_VENDA")};
    // Names in the profile are spelled as in TabelaPedidos; renaming a column there means renaming
    // it here too.
    TabelaPedidos().Prepara(atualizacao, perfil);
}

// The id_integracao_ravex column has no entry in TabelaPedidos and no member in Pedido, so Le does
// not bring back what is written here.
void Pedidos::GravaIdIntegracaoRavex(platform::db::Transaction& transacao, qint64 chave, const QString& id)
{
    TabelaPedidos().Esquema().Executa(
        banco_, transacao, QStringLiteral("UPDATE korva_ven.pedido SET id_integracao_ravex = :id WHERE sequencial_pedido = :chave"),
        [&](platform::db::Query& q) {
            q.ParamByName(QStringLiteral("id"))->SetAsString(id);
            q.ParamByName(QStringLiteral("chave"))->SetAsInteger(chave);
        },
        true);
}

// The id comes as text but the column is numeric. NULLIF turns an empty text into NULL before the
// cast, which PostgreSQL would otherwise reject: "4711" is stored as 4711 and "" as NULL. Text
// that is not a number makes the statement fail.
void Pedidos::GravaIdEntregaMonitoramento(platform::db::Transaction& transacao, qint64 chave, const QString& id)
{
    TabelaPedidos().Esquema().Executa(
        banco_, transacao, QStringLiteral("UPDATE korva_ven.pedido SET id_entrega_monitoramento = CAST(NULLIF(:id, '') AS numeric) WHERE sequencial_pedido = :chave"),
        [&](platform::db::Query& q) {
            q.ParamByName(QStringLiteral("id"))->SetAsString(id);
            q.ParamByName(QStringLiteral("chave"))->SetAsInteger(chave);
        },
        true);
}

}  // namespace korva::registros
