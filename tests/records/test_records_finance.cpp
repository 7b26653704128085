// The gateways of titles receivable, bank movements, the cash register and
// sales orders: what they store is what was given, an update touches only
// what changed, and a refused or misplaced write leaves nothing behind.
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <functional>
#include <memory>

#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/db/UpdateSQL.h"
#include "src/records/banking/MovimentoBancario.h"
#include "src/records/banking/SaldoConta.h"
#include "src/records/cash/CaixaFinanceira.h"
#include "src/records/receivables/InstrucaoTitulo.h"
#include "src/records/receivables/TituloReceber.h"
#include "src/records/sales/ItemPedido.h"
#include "src/records/sales/LoteItemPedido.h"
#include "src/records/sales/Pedido.h"
#include "src/records/sales/Romaneio.h"
#include "tests/foundation/ImprimeQString.h"
#include "tests/support/FalhaInjetada.h"
#include "tests/support/TestDatabase.h"

namespace {

using platform::Decimal;
using platform::db::Database;
using platform::db::Query;
using platform::db::Transaction;
using namespace korva::registros;

Decimal D(const char* texto) { return Decimal::Parse(QString::fromLatin1(texto)); }
QDateTime Momento(int a, int m, int d, int h, int min, int s) { return QDateTime(QDate(a, m, d), QTime(h, min, s)); }

// Rows with every column filled, each with a value of its own, so that a
// column the gateway drops or mixes up does not read back.
TituloReceber Titulo()
{
    TituloReceber t;
    t.sequencialTituloReceber = 9101;
    t.numeroTitulo = QStringLiteral("5001/01");
    t.numeroTituloBanco = QStringLiteral("00012345");
    t.nossoNumeroBcoCorrespondente = QStringLiteral("99887766");
    t.codigoEmpresa = 1, t.codigoEmpresaLocal = 2, t.codigoEmpresaOrigem = 3;
    t.codigoCliente = 101, t.codigoClienteEmitente = 102, t.codigoCedente = 103;
    t.codigoRepresentante = 201, t.codigoRepresentanteBaixa = 202;
    t.codigoEmpenho = QStringLiteral("3.01.001");
    t.codigoObjetoCusto = 301, t.sequencialEspecieTitulo = 302, t.idEspecieCobranca = 303, t.codigoTipoBaixa = 304;
    t.codigoBanco = 237, t.sequencialContaCorrente = 401, t.bancoCorrespondente = 341, t.seqContaCorrespondente = 402;
    t.codigoIndice = 1, t.codigoIndiceLucroPerda = 5;
    t.sequencialCobranca = 501, t.sequencialNotaSaida = 502, t.sequencialTransportadora = 503;
    t.sequencialTituloAnterior = 504, t.sequencialBordero = 505, t.sequencialAd = 506, t.sequencialRomaneio = 507;
    t.idContrato = 508, t.numeroRecnoDataflex = 509;
    t.dataEmissao = QDate(2024, 5, 10), t.dataVencimentoOriginal = QDate(2024, 6, 10);
    t.dataVencimento = QDate(2024, 6, 11), t.dataDesconto = QDate(2024, 6, 1), t.dataLucroPerda = QDate(2024, 7, 1);
    t.dataBaixa = Momento(2024, 6, 12, 14, 35, 20), t.dataReabertura = Momento(2024, 6, 13, 8, 0, 1);
    t.dataComissao = Momento(2024, 6, 14, 9, 1, 2), t.dataFechamentoCambio = Momento(2024, 6, 15, 10, 2, 3);
    t.dataIntegracao = Momento(2024, 6, 16, 11, 3, 4), t.dataBaixaPerda = Momento(2024, 6, 17, 12, 4, 5);
    t.valor = D("1234.57"), t.multa = D("20.01"), t.moraDiaria = D("0.0330"), t.desconto = D("1.50");
    t.abatimento = D("10.10"), t.despesas = D("3.33"), t.valorRecebido = D("0.01"), t.comissao = D("2.5000");
    t.valorLucroPerda = D("7.77"), t.valorFechamentoCambio = D("5.40");
    t.juros = D("1.11"), t.jurosBanco = D("2.22"), t.jurosCheque = D("3.33"), t.jurosDinheiro = D("4.44");
    t.valorCambioFaturamento = D("5.123456");
    t.termoResponsabilidade = 1, t.numeroCobranca = 77, t.manual = 1, t.retornadoCarteiraCobranca = 0;
    t.origem = QStringLiteral("D"), t.situacao = QStringLiteral("G"), t.situacaoDuplicata = QStringLiteral("G");
    t.situacaoAprovacao = QStringLiteral("P"), t.usuarioAprovacao = QStringLiteral("APROVADOR");
    t.dataAprovacao = Momento(2024, 5, 11, 16, 0, 0);
    t.justificativa = QStringLiteral("Justificativa é necessária");
    t.observacao = QStringLiteral("Observação com acentuação: ação, pão");
    t.usuarioBaixa = QStringLiteral("BAIXADOR"), t.usuarioReabertura = QStringLiteral("REABRIDOR");
    t.linhaDigitavelBoleto = QStringLiteral("23790.12345 60000.000001 23000.456789 1 97650000123457");
    t.idIntegracaoPlugboleto = QStringLiteral("abc-123"), t.tipoRemessa = QStringLiteral("PM");
    t.supplierCodigoAutorizacao = QStringLiteral("AUT-9");
    return t;
}

InstrucaoTitulo Instrucao()
{
    InstrucaoTitulo i;
    i.sequencialInstrucaoReceber = 9201;
    i.sequencialTituloReceber = 9101, i.codigoInstrucaoCobranca = 6;
    i.data = Momento(2024, 5, 12, 9, 30, 0), i.dataCriacao = Momento(2024, 5, 12, 9, 30, 15);
    i.usuario = 42;
    i.complemento = QStringLiteral("15/06/2024");
    i.observacao = QStringLiteral("Prorrogar a pedido do cliente");
    i.situacaoAprovacao = QStringLiteral("A");
    i.idBoletimOcorrenciaDev = 61, i.sequencialRemessa = 62, i.sequencialRetorno = 63, i.seqContaCorrente = 64;
    return i;
}

MovimentoBancario Movimento()
{
    MovimentoBancario m;
    m.sequencialMovimentoBancario = 9301;
    m.sequencialContaCorrente = 10, m.codigoEmpresa = 1;
    m.data = QDate(2024, 5, 13), m.dataVencimento = QDate(2024, 5, 20);
    m.codigoHistorico = 15;
    m.codigoEspecieMovimento = QStringLiteral("CHE"), m.especie = QStringLiteral("CH");
    m.documento = QStringLiteral("-"), m.complemento = QStringLiteral("Pagamento fornecedor");
    m.nominal = QStringLiteral("Frigorífico São João");
    m.valor = D("98765.43");
    m.codigoEmpenho = QStringLiteral("4.01.002"), m.codigoObjetoCusto = 71, m.sequencialCobranca = 72;
    m.origem = QStringLiteral("P"), m.situacao = QStringLiteral("C"), m.dataConciliacao = QDate(2024, 5, 14);
    m.usuarioEstorno = QStringLiteral("ESTORNADOR"), m.justificativaEstorno = QStringLiteral("Cheque devolvido");
    m.dataEstorno = QDate(2024, 5, 15), m.imprimeRecibo = 1;
    return m;
}

SaldoConta Saldo()
{
    SaldoConta s;
    s.sequencialContaCorrente = 10;
    s.data = QDate(2024, 5, 13);
    s.valorDebito = D("150.05"), s.valorCredito = D("2000.99");
    return s;
}

LinhaCaixaFinanceira LinhaCaixa()
{
    LinhaCaixaFinanceira l;
    l.idCaixaFinanceira = 9401;
    l.sequencialContaCorrente = 10;
    l.valor = D("1234.50");
    l.tipo = QStringLiteral("+");
    // ESC SI, the fields, ESC P: the printer's control characters are stored as they are.
    l.linhaImpressa = QStringLiteral("\x1b\x0f" "01" "0000345" "042|" "05032024" "CAIXA01   " "000015|" "0009876"
                                     "      $1234,50" "+" "\x1bP");
    l.sequencial = 42;
    return l;
}

Pedido PedidoVenda()
{
    Pedido p;
    p.sequencialPedido = 9501;
    p.numeroPedido = QStringLiteral("9501");
    p.codigoEmpresa = 1, p.codigoCliente = 101, p.codigoRepresentante = 201;
    p.dataEmissao = Momento(2024, 5, 10, 8, 15, 0), p.dataChegada = Momento(2024, 5, 10, 8, 16, 0);
    p.dataEntrega = Momento(2024, 5, 20, 0, 0, 0), p.dataCancelamento = Momento(2024, 5, 21, 17, 0, 0);
    p.sequencialCategoriaPedido = 11, p.sequencialTabelaPreco = 12, p.sequencialCondicaoPagamento = 13;
    p.codigoCondicaoPagamento = 14, p.sequencialCota = 15, p.sequencialRedespacho = 16, p.idEspecieCobranca = 17;
    p.sequencialRegiaoVenda = 18, p.idSecaoComercial = 19, p.idEquipeVenda = 20;
    p.codigoNaturezaOperacao = 5102, p.codigoNaturezaRemessa = 5949;
    p.comissao = D("3.2500"), p.descontoPromocional = D("1.1000"), p.descontoConcedido = D("2.2000");
    p.descontoDuplicata = D("0.5000"), p.descontoEspecial = D("0.2500");
    p.valorFrete = D("350.75"), p.valorFretePagar = D("120.00");
    p.percentualFaturamento = D("100.0000"), p.percentualRecebimento = D("50.0000");
    p.pedidoCliente = QStringLiteral("PC-77"), p.mercado = QStringLiteral("E");
    p.preferenciaFaturamento = QStringLiteral("MANHA"), p.observacao = QStringLiteral("Entregar na doca 2");
    p.observacaoNota = QStringLiteral("Mercadoria resfriada"), p.usuarioDigitacao = QStringLiteral("VENDEDOR");
    p.formaPedido = QStringLiteral("V"), p.situacao = QStringLiteral("A");
    p.sequencialRomaneio = 9701, p.ordemCarregamento = 3;
    p.usuarioInclusaoRomaneio = QStringLiteral("ROTEIRO"), p.dataInclusaoRomaneio = Momento(2024, 5, 11, 6, 0, 0);
    p.idEntregaMonitoramento = 555;
    p.idLink = QStringLiteral("lnk-1"), p.urlLink = QStringLiteral("https://pagamento.example/l/1");
    p.cartaoSituacao = QStringLiteral("P"), p.orderNumberLink = QStringLiteral("ON-1");
    p.dataAlteracao = Momento(2024, 5, 12, 12, 0, 0);
    return p;
}

ItemPedido Item()
{
    ItemPedido i;
    i.sequencialItemPedido = 9601;
    i.sequencialPedido = 9501, i.sequencialProduto = 801;
    i.quantidade = D("12.5000"), i.valorUnitario = D("19.9900"), i.valorUnitarioTabela = D("21.0000");
    i.valorUnitarioMinimo = D("18.0000"), i.acrescimoFinanceiro = D("0.1000"), i.desconto = D("4.20");
    i.descontoContratual = D("1.00"), i.precoCusto = D("11.1111"), i.pesoMinimoNegociado = D("10.0000");
    i.tipoUnidadeMedida = QStringLiteral("P"), i.unidadeMedidaFaturamento = QStringLiteral("KG");
    i.quantidadeFaturamento = D("12.4000"), i.valorUnitarioFaturamento = D("20.0000");
    i.dataValidade = QDate(2024, 8, 1);
    i.modoEmbarque = QStringLiteral("B"), i.rotulo = QStringLiteral("Rótulo A");
    i.expedido = 1, i.permiteCarregarProducaoDia = 0;
    i.quantidadeExpedido = D("12.0000"), i.quantidadePeso = D("12.3450"), i.quantidadeFaturar = D("12.0000");
    i.quantidadeDevolvida = D("0.5000"), i.codigoMotivoDevolucao = 4, i.tipoDevolucao = QStringLiteral("D");
    return i;
}

LoteItemPedido Lote()
{
    LoteItemPedido l;
    l.idItemPedidoLote = 9651;
    l.sequencialItemPedido = 9601;
    l.sequencialProduto = 801, l.numeroCaixa = 123456, l.idLote = 81, l.idLoteValidade = 82;
    l.idItemPrateleira = 83, l.codigoAlmoxarifado = 84;
    l.dataProducao = QDate(2024, 5, 9);
    l.dataMovimentacao = Momento(2024, 5, 10, 7, 0, 0), l.dataDevolucao = Momento(2024, 5, 30, 7, 30, 0);
    l.quantidade = D("1.0000"), l.peso = D("23.4560"), l.pesoEmbalagem = D("0.3500");
    l.distribuido = 0, l.liberado = 1;
    l.sequencialContaCorrente = 85, l.contaCorrenteCancelada = 86, l.idItemRecepcaoProduto = 87;
    l.idItemSaidaProduto = 88;
    return l;
}

Romaneio Carga()
{
    Romaneio r;
    r.sequencialRomaneio = 9701;
    r.sequencialRomaneioMestre = 9700, r.transbordoCarga = 1, r.possuiRomaneioTransbordo = 0;
    r.codigoEmpresa = 1, r.sequencialRegiaoVenda = 18, r.sequencialTransportadora = 31;
    r.data = Momento(2024, 5, 11, 5, 0, 0), r.dataSaida = Momento(2024, 5, 11, 6, 30, 0);
    r.dataBaixa = Momento(2024, 5, 15, 18, 0, 0), r.dataRomaneio = QDate(2024, 5, 11);
    r.placa = QStringLiteral("ABC1D23"), r.uf = QStringLiteral("MT");
    r.placaVeiculo = QStringLiteral("XYZ9K87"), r.numeroLacre = QStringLiteral("L-0001");
    r.codigoVeiculo = 41, r.codigoMotorista = 42, r.idPesagem = 43;
    r.usuarioVisto = QStringLiteral("EXPEDICAO"), r.observacoes = QStringLiteral("Carga refrigerada");
    r.tipoTransporte = QStringLiteral("PR"), r.localExpedicao = QStringLiteral("L");
    r.codigoModalidadeFrete = QStringLiteral("0"), r.frete = QStringLiteral("E");
    r.liberado = 1, r.exportacao = 0, r.expedido = 0, r.emExpedicao = 1, r.impressoFaturamento = 0;
    r.impressoEstoque = 1, r.naoPossuiBo = 0, r.naoPossuiCheque = 1, r.pagarDescarga = 0, r.pagarEntrega = 1;
    r.expedicaoPalm = 0;
    r.valorFrete = D("800.00"), r.valorPedagio = D("45.60"), r.despesaAdicionalFrete = D("12.34");
    r.vale = D("100.00"), r.sobra = D("0.50"), r.kmInicial = D("0.000"), r.kmFinal = D("123.456");
    r.idIntegracaoRavex = QStringLiteral("rota-7"), r.idRetornoRoteirizador = 44;
    r.statusMonitoramento = QStringLiteral("P");
    r.xmlEnvioMonitoramento = QStringLiteral("<viagem id=\"1\"/>");
    r.xmlRetornoMonitoramento = QStringLiteral("<retorno ok=\"0\"/>");
    r.dataEnvioMonitoramento = Momento(2024, 5, 11, 7, 0, 0), r.dataCancelamentoMoni = Momento(2024, 5, 12, 7, 0, 0);
    r.usuarioEnvioMonitoramento = QStringLiteral("ENVIO"), r.usuarioCancelamentoMoni = QStringLiteral("CANCELA");
    r.protocoloEnvioMoni = 991, r.idViagemTrafegus = QStringLiteral("TRF-1"), r.idViagemMonitoramento = 992;
    return r;
}

// The columns the server fills when a row is inserted, taken from the row read.
template <class Linha>
Linha ComoGravada(Linha linha, const Linha&)
{
    return linha;
}
TituloReceber ComoGravada(TituloReceber t, const TituloReceber& lido)
{
    t.usuarioCriacao = lido.usuarioCriacao, t.dataCriacao = lido.dataCriacao;
    return t;
}
InstrucaoTitulo ComoGravada(InstrucaoTitulo i, const InstrucaoTitulo& lido)
{
    i.usuarioCriacao = lido.usuarioCriacao;
    return i;
}
LinhaCaixaFinanceira ComoGravada(LinhaCaixaFinanceira l, const LinhaCaixaFinanceira& lido)
{
    l.usuario = lido.usuario, l.data = lido.data;
    return l;
}
LoteItemPedido ComoGravada(LoteItemPedido l, const LoteItemPedido& lido)
{
    l.usuarioCriacao = lido.usuarioCriacao;
    return l;
}

// One gateway's table in the round trip: how to write its row, and a few of
// its columns as the server stores them (money to the cent, days, moments,
// what the server filled).
struct Caso {
    const char* tabela;
    QString onde;     // the row's key
    QString colunas;  // a text of some of its columns
    QString inserido, alterado;
    QString doOutroUsuario;  // what another clerk changes in the row (a SET list)
    std::function<void(Transaction&)> insere, atualiza, exclui;
    std::function<bool()> releInserido, releAlterado;
    std::function<qint64()> versao;  // of the row as stored now
};

template <class Gateway, class Linha, class Altera, class Le>
Caso Monta(Database& banco, const char* tabela, QString onde, QString colunas, QString inserido, QString alterado,
           QString doOutroUsuario, Linha linha, Altera altera, Le le)
{
    auto gateway = std::make_shared<Gateway>(banco);
    Linha nova = linha;
    altera(nova);
    // The version is the server's: it moves at every change.
    auto relido = [gateway, le](const Linha& esperada) {
        const std::optional<Linha> lida = le(*gateway);
        if (!lida)
            return false;
        Linha gravada = ComoGravada(esperada, *lida);
        gravada.versaoRegistro = lida->versaoRegistro;
        return gravada == *lida;
    };
    Caso caso{tabela, std::move(onde), std::move(colunas), std::move(inserido), std::move(alterado),
              std::move(doOutroUsuario), {}, {}, {}, {}, {}, {}};
    caso.insere = [gateway, linha](Transaction& t) { gateway->Insere(t, linha); };
    caso.atualiza = [gateway, linha, nova](Transaction& t) { gateway->Atualiza(t, linha, nova); };
    caso.exclui = [gateway, nova](Transaction& t) { gateway->Exclui(t, nova); };
    caso.releInserido = [relido, linha] { return relido(linha); };
    caso.releAlterado = [relido, nova] { return relido(nova); };
    caso.versao = [gateway, le] {
        const std::optional<Linha> lida = le(*gateway);
        return lida ? lida->versaoRegistro : -1;
    };
    return caso;
}

class RegistrosFinanceirosTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco.SetConnInfo(QString::fromStdString(korva::test::ConnInfo()));
        banco.Open();
        Executa(QStringLiteral("SELECT set_config('korva.agora', '2024-03-05 10:20:30', false)"));
        for (const char* tabela : {"korva_fin.titulo_receber", "korva_fin.instrucao_titulo",
                                   "korva_fin.movimento_bancario", "korva_fin.saldo_conta",
                                   "korva_fin.caixa_financeira", "korva_ven.pedido", "korva_ven.item_pedido",
                                   "korva_ven.item_pedido_lote", "korva_ven.romaneio"})
            Executa(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabela)));
    }
    void TearDown() override { banco.Close(); }

    void Executa(const QString& sql) { banco.Execute(sql); }
    QString Valor(const QString& sql)
    {
        const auto resultado = banco.Execute(sql);
        if (PQntuples(resultado.get()) == 0 || PQgetisnull(resultado.get(), 0, 0))
            return {};
        return QString::fromUtf8(PQgetvalue(resultado.get(), 0, 0));
    }
    QString Colunas(const Caso& caso)
    {
        return Valor(QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(caso.colunas, QLatin1String(caso.tabela), caso.onde));
    }
    int Linhas(const Caso& caso)
    {
        return Valor(QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(QLatin1String(caso.tabela), caso.onde)).toInt();
    }
    void Grava(const std::function<void(Transaction&)>& escrita)
    {
        Transaction transacao(banco);
        escrita(transacao);
        transacao.Commit();
    }

    std::vector<Caso> Casos()
    {
        const QString momento = QStringLiteral("'YYYY-MM-DD HH24:MI:SS'");
        return {
            Monta<TitulosReceber>(
                banco, "korva_fin.titulo_receber", QStringLiteral("sequencial_titulo_receber = 9101"),
                QStringLiteral("concat_ws(' ', valor, mora_diaria, desconto, to_char(data_vencimento, %1),"
                               " to_char(data_baixa, %1), usuario_criacao = korva.usuario(), to_char(data_criacao, %1))")
                    .arg(momento),
                QStringLiteral("1234.57 0.0330 1.50 2024-06-11 00:00:00 2024-06-12 14:35:20 t 2024-03-05 10:20:30"),
                QStringLiteral("0.10 0.0330 1.50 2024-07-01 00:00:00 2024-06-12 14:35:20 t 2024-03-05 10:20:30"),
                QStringLiteral("observacao = 'de B'"),
                Titulo(),
                [](TituloReceber& t) {
                    t.valor = D("0.10");
                    t.dataVencimento = QDate(2024, 7, 1);
                    t.codigoCliente.reset();
                },
                [](TitulosReceber& g) { return g.Le(9101); }),
            Monta<InstrucoesTitulo>(
                banco, "korva_fin.instrucao_titulo", QStringLiteral("sequencial_instrucao_receber = 9201"),
                QStringLiteral("concat_ws(' ', to_char(data, %1), usuario_criacao = korva.usuario(), observacao)").arg(momento),
                QStringLiteral("2024-05-12 09:30:00 t Prorrogar a pedido do cliente"),
                QStringLiteral("2024-05-12 09:30:00 t Cliente pediu de novo"),
                QStringLiteral("complemento = 'de B'"), Instrucao(),
                [](InstrucaoTitulo& i) { i.observacao = QStringLiteral("Cliente pediu de novo"); },
                [](InstrucoesTitulo& g) { return g.Le(9201); }),
            Monta<MovimentosBancarios>(
                banco, "korva_fin.movimento_bancario", QStringLiteral("sequencial_movimento_bancario = 9301"),
                QStringLiteral("concat_ws(' ', valor, data, documento, nominal)"),
                QStringLiteral("98765.43 2024-05-13 - Frigorífico São João"),
                QStringLiteral("98765.44 2024-05-13 000123 Frigorífico São João"),
                QStringLiteral("complemento = 'de B'"), Movimento(),
                [](MovimentoBancario& m) {
                    m.valor = D("98765.44");
                    m.documento = QStringLiteral("000123");
                },
                [](MovimentosBancarios& g) { return g.Le(9301); }),
            Monta<SaldosConta>(
                banco, "korva_fin.saldo_conta", QStringLiteral("sequencial_conta_corrente = 10 AND data = DATE '2024-05-13'"),
                QStringLiteral("concat_ws(' ', valor_debito, valor_credito)"), QStringLiteral("150.05 2000.99"),
                QStringLiteral("150.05 2001.00"),
                QStringLiteral("valor_debito = 7"), Saldo(), [](SaldoConta& s) { s.valorCredito = D("2001"); },
                [](SaldosConta& g) { return g.Le(10, QDate(2024, 5, 13)); }),
            Monta<CaixaFinanceira>(
                banco, "korva_fin.caixa_financeira", QStringLiteral("id_caixa_financeira = 9401"),
                QStringLiteral("concat_ws(' ', valor, tipo, sequencial, length(linha_impressa), ascii(linha_impressa),"
                               " usuario = korva.usuario(), to_char(data, %1))")
                    .arg(momento),
                QStringLiteral("1234.50 + 42 64 27 t 2024-03-05 10:20:30"),
                QStringLiteral("1234.50 * 42 64 27 t 2024-03-05 10:20:30"),
                QStringLiteral("valor = 9"), LinhaCaixa(),
                [](LinhaCaixaFinanceira& l) { l.tipo = QStringLiteral("*"); },
                [](CaixaFinanceira& g) { return g.Le(9401); }),
            Monta<Pedidos>(
                banco, "korva_ven.pedido", QStringLiteral("sequencial_pedido = 9501"),
                QStringLiteral("concat_ws(' ', valor_frete, comissao, pedido_cliente, mercado, to_char(data_emissao, %1))")
                    .arg(momento),
                QStringLiteral("350.75 3.2500 PC-77 E 2024-05-10 08:15:00"),
                QStringLiteral("350.80 3.2500 PC-77 E 2024-05-10 08:15:00"),
                QStringLiteral("observacao = 'de B'"), PedidoVenda(),
                [](Pedido& p) {
                    p.valorFrete = D("350.80");
                    p.situacao = QStringLiteral("F");
                },
                [](Pedidos& g) { return g.Le(9501); }),
            Monta<ItensPedido>(
                banco, "korva_ven.item_pedido", QStringLiteral("sequencial_item_pedido = 9601"),
                QStringLiteral("concat_ws(' ', quantidade, valor_unitario, desconto, data_validade)"),
                QStringLiteral("12.5000 19.9900 4.20 2024-08-01"), QStringLiteral("12.5000 19.9900 2024-08-01"),
                QStringLiteral("preco_custo = 1"), Item(),
                [](ItemPedido& i) { i.desconto.reset(); }, [](ItensPedido& g) { return g.Le(9601); }),
            Monta<LotesItemPedido>(
                banco, "korva_ven.item_pedido_lote", QStringLiteral("id_item_pedido_lote = 9651"),
                QStringLiteral("concat_ws(' ', sequencial_item_pedido, peso, usuario_criacao = korva.usuario())"),
                QStringLiteral("9601 23.4560 t"), QStringLiteral("9602 23.4560 t"),
                QStringLiteral("numero_caixa = 77"), Lote(),
                [](LoteItemPedido& l) { l.sequencialItemPedido = 9602; },
                [](LotesItemPedido& g) { return g.Le(9651); }),
            Monta<Romaneios>(
                banco, "korva_ven.romaneio", QStringLiteral("sequencial_romaneio = 9701"),
                QStringLiteral("concat_ws(' ', km_final, valor_pedagio, to_char(data_saida, %1), xml_envio_monitoramento)")
                    .arg(momento),
                QStringLiteral("123.456 45.60 2024-05-11 06:30:00 <viagem id=\"1\"/>"),
                QStringLiteral("123.456 45.60 2024-05-11 06:30:00 <viagem id=\"2\"/>"),
                QStringLiteral("observacoes = 'de B'"), Carga(),
                [](Romaneio& r) { r.xmlEnvioMonitoramento = QStringLiteral("<viagem id=\"2\"/>"); },
                [](Romaneios& g) { return g.Le(9701); }),
        };
    }

    Database banco{QStringLiteral("Data_Base")};
};

TEST_F(RegistrosFinanceirosTest, EachGatewayStoresReadsUpdatesAndDeletesItsRow)
{
    for (const Caso& caso : Casos()) {
        SCOPED_TRACE(caso.tabela);
        Grava(caso.insere);
        EXPECT_EQ(Colunas(caso), caso.inserido);
        EXPECT_TRUE(caso.releInserido());
        EXPECT_EQ(caso.versao(), 0);
        Grava(caso.atualiza);
        EXPECT_EQ(Colunas(caso), caso.alterado);
        EXPECT_TRUE(caso.releAlterado());
        EXPECT_EQ(caso.versao(), 1);
        Grava(caso.exclui);
        EXPECT_EQ(Linhas(caso), 0);
    }
}

// Another clerk (a session of its own) changes the row after this one read
// it: this one's update and its delete are each refused with the message
// naming who changed it, and nothing of this one's is written.
TEST_F(RegistrosFinanceirosTest, AStaleUpdateOrDeleteIsRefusedAndWritesNothing)
{
    for (const Caso& caso : Casos()) {
        SCOPED_TRACE(caso.tabela);
        Grava(caso.insere);
        korva::test::ExecSql(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                                 .arg(QLatin1String(caso.tabela), caso.doOutroUsuario, caso.onde)
                                 .toStdString());
        const QString doOutro = Colunas(caso);
        for (const auto& escrita : {caso.atualiza, caso.exclui}) {
            Transaction transacao(banco);
            try {
                escrita(transacao);
                ADD_FAILURE() << "a stale write was accepted";
            } catch (const platform::EDatabaseError& e) {
                EXPECT_EQ(e.Message(), QStringLiteral("O registro foi alterado por outro usuário. Feche e abra "
                                                      "novamente. Alterado por: POSTGRES."));
            }
        }
        EXPECT_EQ(Linhas(caso), 1);
        EXPECT_EQ(Colunas(caso), doOutro);
        EXPECT_EQ(caso.versao(), 1);
    }
}

TEST_F(RegistrosFinanceirosTest, ARefusedWriteLeavesTheTableAsItWas)
{
    for (const Caso& caso : Casos()) {
        SCOPED_TRACE(caso.tabela);
        {
            korva::test::FalhaInjetada recusa(banco, QString::fromLatin1(caso.tabela));
            Transaction transacao(banco);
            EXPECT_THROW(caso.insere(transacao), platform::EDatabaseError);
        }
        EXPECT_EQ(Linhas(caso), 0);

        Grava(caso.insere);
        for (const auto& escrita : {caso.atualiza, caso.exclui}) {
            korva::test::FalhaInjetada recusa(banco, QString::fromLatin1(caso.tabela));
            Transaction transacao(banco);
            try {
                escrita(transacao);
                ADD_FAILURE() << "the write was not refused";
            } catch (const platform::EDatabaseError& e) {
                EXPECT_TRUE(e.Message().contains(QStringLiteral("gravação recusada em ")))
                    << e.Message().toStdString();
            }
        }
        EXPECT_EQ(Colunas(caso), caso.inserido);
        Grava(caso.exclui);
    }
}

TEST_F(RegistrosFinanceirosTest, AWriteOutsideATransactionIsRefusedAndWritesNothing)
{
    for (const Caso& caso : Casos()) {
        SCOPED_TRACE(caso.tabela);
        Transaction encerrada(banco);
        encerrada.Commit();
        EXPECT_THROW(caso.insere(encerrada), platform::Exception);
        EXPECT_EQ(Linhas(caso), 0);
    }
}

// A title's settlement is the database's to keep: an update written by a
// window that read the title before the receipt leaves it as it is.
TEST_F(RegistrosFinanceirosTest, AnUpdateWritesOnlyWhatChanged)
{
    TitulosReceber titulos(banco);
    const TituloReceber lido = Titulo();
    Grava([&](Transaction& t) { titulos.Insere(t, lido); });
    Executa(QStringLiteral("UPDATE korva_fin.titulo_receber SET valor_recebido = 600, usuario_baixa = 'CAIXA'"
                           " WHERE sequencial_titulo_receber = 9101"));
    TituloReceber novo = lido;
    novo.observacao = QStringLiteral("Cliente avisado");
    Grava([&](Transaction& t) { titulos.Atualiza(t, lido, novo); });
    EXPECT_EQ(Valor(QStringLiteral("SELECT concat_ws(' ', valor_recebido, usuario_baixa, observacao)"
                                   " FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 9101")),
              QStringLiteral("600.00 CAIXA Cliente avisado"));
}

TEST_F(RegistrosFinanceirosTest, AnUpdateOrDeleteOfARowThatIsGoneIsRefused)
{
    TitulosReceber titulos(banco);
    TituloReceber ausente = Titulo();
    TituloReceber novo = ausente;
    novo.valor = D("1");
    const std::function<void(Transaction&)> escritas[] = {
        [&](Transaction& t) { titulos.Atualiza(t, ausente, novo); },
        [&](Transaction& t) { titulos.Exclui(t, ausente); },
        [&](Transaction& t) { titulos.AlteraSituacaoAprovacao(t, ausente.sequencialTituloReceber, QStringLiteral("N")); },
    };
    for (const auto& escrita : escritas) {
        Transaction transacao(banco);
        try {
            escrita(transacao);
            ADD_FAILURE() << "a write on a missing title was accepted";
        } catch (const platform::EDatabaseError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Registro não encontrado em korva_fin.titulo_receber."));
        }
    }
}

// The one-purpose updates that carry a rule of their own.
TEST_F(RegistrosFinanceirosTest, NarrowUpdatesChangeOnlyTheirColumns)
{
    TitulosReceber titulos(banco);
    Romaneios romaneios(banco);
    Pedidos pedidos(banco);
    TituloReceber titulo = Titulo();
    Grava([&](Transaction& t) {
        titulos.Insere(t, titulo);
        romaneios.Insere(t, Carga());
        pedidos.Insere(t, PedidoVenda());
    });
    struct CasoEstreito {
        const char* nome;
        std::function<void(Transaction&)> escrita;
        QString consulta;
        QString esperado;
    };
    const QString titulo9101 = QStringLiteral(" FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 9101");
    Executa(QStringLiteral("INSERT INTO korva_fin.serasa_pefin_item (id_serasa_pefin_item, sequencial_titulo_receber) VALUES (9801, 9101)"));
    BoletoItemSerasa boletoSerasa;
    boletoSerasa.boletoImpresso = QByteArray("%PDF-\x00\xff", 7);
    boletoSerasa.nomeArquivo = QStringLiteral("Tit9101.pdf");
    boletoSerasa.linhaDigitavel = QStringLiteral("34191090000000101005712345700000196560000123450");
    boletoSerasa.linhasInstrucao = {QStringLiteral("Pague em dia."), QStringLiteral("Multa de 2,00.")};
    boletoSerasa.localPagamento = QString(80, u'L');
    const QString romaneio9701 = QStringLiteral(" FROM korva_ven.romaneio WHERE sequencial_romaneio = 9701");
    const QString pedido9501 = QStringLiteral(" FROM korva_ven.pedido WHERE sequencial_pedido = 9501");
    const CasoEstreito casos[] = {
        {"approval sent: no approver left",
         [&](Transaction& t) { titulos.AlteraSituacaoAprovacao(t, 9101, QStringLiteral("N")); },
         QStringLiteral("SELECT concat_ws('|', situacao_aprovacao, usuario_aprovacao, data_aprovacao, valor)") + titulo9101,
         QStringLiteral("N|1234.57")},
        {"receipt undone: open again",
         [&](Transaction& t) { titulos.DesfazBaixa(t, 9101); },
         QStringLiteral("SELECT concat_ws('|', valor_recebido, codigo_tipo_baixa, data_baixa, usuario_baixa, valor)")
             + titulo9101,
         QStringLiteral("0.00|1234.57")},
        {"boleto printed twice: the last number, printed once",
         [&](Transaction& t) {
             titulos.MarcaBoletoImpresso(t, 9101, 777);
             titulos.MarcaBoletoImpresso(t, 9101, 778);
         },
         QStringLiteral("SELECT concat_ws('|', numero_titulo_banco, situacao)") + titulo9101, QStringLiteral("778|I")},
        {"trip accepted by monitoring",
         [&](Transaction& t) {
             romaneios.RegistraEnvioMonitoramento(t, 9701, QStringLiteral("<e/>"), QStringLiteral("<r/>"), 4321);
         },
         QStringLiteral("SELECT concat_ws('|', status_monitoramento, protocolo_envio_moni, data_envio_monitoramento,"
                        " usuario_envio_monitoramento = korva.usuario(), xml_retorno_monitoramento)")
             + romaneio9701,
         QStringLiteral("A|4321|2024-03-05 10:20:30|t|<r/>")},
        {"trip refused by monitoring",
         [&](Transaction& t) {
             romaneios.RegistraEnvioMonitoramento(t, 9701, QStringLiteral("<e/>"), QStringLiteral("<erro/>"), 0);
         },
         QStringLiteral("SELECT concat_ws('|', status_monitoramento, protocolo_envio_moni, data_envio_monitoramento,"
                        " usuario_envio_monitoramento, xml_retorno_monitoramento)")
             + romaneio9701,
         QStringLiteral("P|<erro/>")},
        {"trip cancelled",
         [&](Transaction& t) { romaneios.RegistraCancelamentoMonitoramento(t, 9701); },
         QStringLiteral("SELECT concat_ws('|', status_monitoramento, data_cancelamento_moni,"
                        " usuario_cancelamento_moni = korva.usuario())")
             + romaneio9701,
         QStringLiteral("C|2024-03-05 10:20:30|t")},
        {"boleto kept with the credit-bureau item",
         [&](Transaction& t) { titulos.GravaBoletoItemSerasa(t, 9801, boletoSerasa); },
         QStringLiteral("SELECT concat_ws('|', encode(boleto_impresso, 'hex'), nome_arquivo, linha_digitavel, linha_instrucao_1,"
                        " linha_instrucao_2, coalesce(linha_instrucao_3, '-'), length(local_pagamento))"
                        " FROM korva_fin.serasa_pefin_item WHERE id_serasa_pefin_item = 9801"),
         QStringLiteral("255044462d00ff|Tit9101.pdf|34191090000000101005712345700000196560000123450|Pague em dia.|"
                        "Multa de 2,00.|-|70")},
        {"order put on a load list",
         [&](Transaction& t) { pedidos.IncluiNoRomaneio(t, 9501, 9702); },
         QStringLiteral("SELECT concat_ws('|', sequencial_romaneio, ordem_carregamento)"
                        " FROM korva_ven.pedido WHERE sequencial_pedido = 9501"),
         QStringLiteral("9702|0")},
        {"card link made: order waiting for payment",
         [&](Transaction& t) {
             pedidos.GravaLinkCartao(t, 9501, QStringLiteral("lk-2"), QStringLiteral("https://u/2"), QStringLiteral("E"),
                                     QStringLiteral("P"));
         },
         QStringLiteral("SELECT concat_ws('|', id_link, url_link, situacao, cartao_situacao)") + pedido9501,
         QStringLiteral("lk-2|https://u/2|E|P")},
        {"card link deleted: the situation stays",
         [&](Transaction& t) { pedidos.GravaLinkCartao(t, 9501, {}, {}, {}, QStringLiteral("C")); },
         QStringLiteral("SELECT concat_ws('|', id_link, url_link, situacao, cartao_situacao)") + pedido9501,
         QStringLiteral("E|C")},
        {"card payment read without an order number: the number stays",
         [&](Transaction& t) {
             pedidos.GravaPagamentoCartao(t, 9501, {}, QStringLiteral("A"), QStringLiteral("A"),
                                          Momento(2024, 5, 13, 9, 0, 0));
         },
         QStringLiteral("SELECT concat_ws('|', order_number_link, situacao, cartao_situacao, data_alteracao)") + pedido9501,
         QStringLiteral("ON-1|A|A|2024-05-13 09:00:00")},
        {"card payment read with its order number",
         [&](Transaction& t) {
             pedidos.GravaPagamentoCartao(t, 9501, QStringLiteral("ON-2"), QStringLiteral("C"), QStringLiteral("R"),
                                          Momento(2024, 5, 14, 9, 0, 0));
         },
         QStringLiteral("SELECT concat_ws('|', order_number_link, situacao, cartao_situacao)") + pedido9501,
         QStringLiteral("ON-2|C|R")},
        {"card captured", [&](Transaction& t) { pedidos.GravaSituacaoCartao(t, 9501, QStringLiteral("A")); },
         QStringLiteral("SELECT concat_ws('|', situacao, cartao_situacao)") + pedido9501, QStringLiteral("C|A")},
    };
    for (const CasoEstreito& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Grava(caso.escrita);
        EXPECT_EQ(Valor(caso.consulta), caso.esperado);
    }
    // A card write must find its order.
    Transaction transacao(banco);
    EXPECT_THROW(pedidos.GravaSituacaoCartao(transacao, 9999, QStringLiteral("A")), platform::EDatabaseError);
}

TEST_F(RegistrosFinanceirosTest, ABoletoForAMissingCreditBureauItemIsRefused)
{
    TitulosReceber titulos(banco);
    Transaction transacao(banco);
    EXPECT_THROW(titulos.GravaBoletoItemSerasa(transacao, 424242, BoletoItemSerasa{}), platform::Exception);
}

// The titles list's update object, driven as the list's dataset drives it.
TEST_F(RegistrosFinanceirosTest, TheTitlesListUpdateObjectWritesWhatTheListSaves)
{
    platform::db::UpdateSQL atualizacao;
    TitulosReceber::PreparaListaTitulos(atualizacao);
    Query lista(&banco);
    lista.SQL().SetText(QStringLiteral("SELECT t.sequencial_titulo_receber chave, t.*"
                                       "  FROM korva_fin.titulo_receber t WHERE t.sequencial_titulo_receber = :chave"));
    lista.ParamByName(QStringLiteral("chave"))->SetAsInteger(9101);
    lista.SetCachedUpdates(true);
    lista.UpdateObject = &atualizacao;
    lista.Open();
    const QString linha = QStringLiteral(
        "SELECT concat_ws('|', manual, valor, multa, to_char(data_emissao, 'YYYY-MM-DD HH24:MI:SS'), abatimento,"
        " origem, usuario_criacao = korva.usuario()) FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 9101");

    lista.Insert();
    lista.FieldByName("CHAVE")->SetAsInteger(9101);
    lista.FieldByName("ORIGEM")->SetAsString(QStringLiteral("D"));
    lista.FieldByName("MANUAL")->SetAsInteger(0);
    lista.FieldByName("DATA_EMISSAO")->SetAsDateTime(Momento(2024, 5, 10, 13, 45, 0));
    lista.FieldByName("MULTA")->SetAsDecimal(D("2.50"));
    lista.FieldByName("ABATIMENTO")->SetAsDecimal(D("5.00"));
    lista.Post();
    Grava([&](Transaction&) { lista.ApplyUpdates(); });
    lista.CommitUpdates();
    // Manual by its origin, an empty value is 0, the day without its time.
    EXPECT_EQ(Valor(linha), QStringLiteral("1|0.00|2.50|2024-05-10 00:00:00|5.00|D|t"));

    lista.Edit();
    lista.FieldByName("VALOR")->SetAsDecimal(D("99.99"));
    lista.FieldByName("ABATIMENTO")->SetAsDecimal(D("9.00"));
    lista.FieldByName("ORIGEM")->SetAsString(QStringLiteral("P"));
    lista.Post();
    Grava([&](Transaction&) { lista.ApplyUpdates(); });
    lista.CommitUpdates();
    // The rebate and MANUAL are not the list's to change.
    EXPECT_EQ(Valor(linha), QStringLiteral("1|99.99|2.50|2024-05-10 00:00:00|5.00|P|t"));

    lista.Delete();
    Grava([&](Transaction&) { lista.ApplyUpdates(); });
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_receber")), QStringLiteral("0"));
}

// Other windows' update objects, each with the rule its statements carry.
TEST_F(RegistrosFinanceirosTest, WindowUpdateObjectsApplyTheirRules)
{
    Grava([&](Transaction& t) {
        InstrucoesTitulo(banco).Insere(t, Instrucao());
        ItensPedido(banco).Insere(t, Item());
    });
    struct CasoJanela {
        const char* nome;
        std::function<void(platform::db::UpdateSQL&)> prepara;
        QString consulta;  // the dataset's rows
        std::function<void(Query&)> edita;
        QString verificacao;
        QString esperado;
    };
    const CasoJanela casos[] = {
        {"instruction: only its observation changes", &InstrucoesTitulo::PreparaInstrucoesTitulo,
         QStringLiteral("SELECT * FROM korva_fin.instrucao_titulo WHERE sequencial_instrucao_receber = 9201"),
         [](Query& q) {
             q.Edit();
             q.FieldByName("COMPLEMENTO")->SetAsString(QStringLiteral("30/06/2024"));
             q.FieldByName("OBSERVACAO")->SetAsString(QStringLiteral("Nova observação"));
             q.Post();
         },
         QStringLiteral("SELECT concat_ws('|', complemento, observacao) FROM korva_fin.instrucao_titulo"),
         QStringLiteral("15/06/2024|Nova observação")},
        {"manual export: what is invoiced is what was shipped", &ItensPedido::PreparaExportacaoManual,
         QStringLiteral("SELECT sequencial_item_pedido, quantidade_expedido, quantidade_peso, quantidade_faturar,"
                        " versao_registro FROM korva_ven.item_pedido WHERE sequencial_item_pedido = 9601"),
         [](Query& q) {
             q.Edit();
             q.FieldByName("QUANTIDADE_EXPEDIDO")->SetAsDecimal(D("7"));
             q.FieldByName("QUANTIDADE_PESO")->SetAsDecimal(D("70.25"));
             q.Post();
         },
         QStringLiteral("SELECT concat_ws('|', quantidade_expedido, quantidade_peso, quantidade_faturar)"
                        " FROM korva_ven.item_pedido"),
         QStringLiteral("7.0000|70.2500|7.0000")},
        {"order of a return: empty texts and rates get their stand-ins", &Pedidos::PreparaPedidoDevolucao,
         QStringLiteral("SELECT * FROM korva_ven.pedido WHERE sequencial_pedido = :pedido"),
         [](Query& q) {
             q.Insert();
             q.FieldByName("SEQUENCIAL_PEDIDO")->SetAsInteger(9502);
             q.FieldByName("NUMERO_PEDIDO")->SetAsString(QStringLiteral("9502"));
             q.FieldByName("SITUACAO")->SetAsString(QStringLiteral("A"));
             q.Post();
         },
         QStringLiteral("SELECT concat_ws('|', numero_pedido, pedido_cliente, mercado, desconto_especial, situacao)"
                        " FROM korva_ven.pedido"),
         QStringLiteral("9502|S/N|I|0.0000|A")},
        {"a credit's return movement is of origin R", &MovimentosBancarios::PreparaDevolucaoCredito,
         QStringLiteral("SELECT * FROM korva_fin.movimento_bancario WHERE sequencial_movimento_bancario = :movimento"),
         [](Query& q) {
             q.Insert();
             q.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO")->SetAsInteger(9302);
             q.FieldByName("VALOR")->SetAsDecimal(D("250.10"));
             q.FieldByName("ORIGEM")->SetAsString(QStringLiteral("X"));
             q.FieldByName("DATA")->SetAsDateTime(Momento(2024, 5, 13, 16, 0, 0));
             q.Post();
         },
         QStringLiteral("SELECT concat_ws('|', valor, origem, data) FROM korva_fin.movimento_bancario"),
         QStringLiteral("250.10|R|2024-05-13")},
    };
    for (const CasoJanela& caso : casos) {
        SCOPED_TRACE(caso.nome);
        platform::db::UpdateSQL atualizacao;
        caso.prepara(atualizacao);
        Query janela(&banco);
        janela.SQL().SetText(caso.consulta);
        for (int i = 0; i < janela.Params().Count(); ++i)
            janela.Params().Items(i)->SetAsInteger(0);
        janela.SetCachedUpdates(true);
        janela.UpdateObject = &atualizacao;
        janela.Open();
        caso.edita(janela);
        Grava([&](Transaction&) { janela.ApplyUpdates(); });
        EXPECT_EQ(Valor(caso.verificacao), caso.esperado);
    }
}

}  // namespace

// Orders bound to a route planner's load list in one statement: all or,
// when one of them is missing, none.
TEST_F(RegistrosFinanceirosTest, OrdersBoundTogetherAreAllBoundOrNone)
{
    Executa(QStringLiteral("INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa) VALUES (9601, 1), (9602, 1), (9603, 1)"));
    Pedidos pedidos(banco);
    {
        Transaction transacao(banco);
        EXPECT_THROW(pedidos.VinculaRomaneioRoteirizado(transacao, std::vector<qint64>{9601, 9699}, 77),
                     platform::EDatabaseError);
    }
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_ven.pedido WHERE sequencial_romaneio IS NOT NULL")), "0");
    Grava([&](Transaction& t) { pedidos.VinculaRomaneioRoteirizado(t, std::vector<qint64>{9601, 9603}, 77); });
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(sequencial_pedido || ':' || sequencial_romaneio || ':' || "
                                   "(data_inclusao_romaneio IS NOT NULL), ',' ORDER BY sequencial_pedido) "
                                   "FROM korva_ven.pedido WHERE sequencial_romaneio IS NOT NULL")),
              "9601:77:true,9603:77:true");
    Grava([&](Transaction& t) { pedidos.VinculaRomaneioRoteirizado(t, std::vector<qint64>{}, 78); });
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_ven.pedido WHERE sequencial_romaneio = 78")), "0");
}
