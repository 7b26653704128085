#pragma once

#include "src/integrations/trips/GravacaoLogViagem.h"
#include "src/integrations/trips/SQLMonitoramentoViagens.h"
#include "src/integrations/trips/SessaoMonitoramento.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

// The REST calls to the layout-"X" monitoring service: each looks up or
// creates one record there and keeps the service's id on the ERP row.
// Values come as display texts (system decimal separator); members the
// service reads as numbers with a point are converted at their first comma.
namespace korva::integracoes::viagens {

// The order with its client and delivery place.
struct PedidoFonteRavex {
    QString codigoCliente;
    QString cgc;
    QString inscricaoEstadual;
    QString razaoSocial;
    QString email;
    QString telefone;
    QString endereco;
    QString bairro;
    QString cep;
    QString latitude;
    QString longitude;
    QString uf;
    QString cidade;
    bool ufDoLocalEntrega = false;  // "localEntrega": the place has a state
    QString idCidadeRavex;          // the place's, else the client's
    QString idUfRavex;
    qint64 sequencialLocalEntrega = 0;  // 0: none
    qint64 sequencialPedido = 0;
    QString grupoReferenciaId;
    QString pontoReferenciaId;
    QString descricaoTipoCliente;
    qint64 sequencialTipoCliente = 0;
    QString idTipoClienteAntes;  // the type's id as read before the call
    // Order members.
    QDateTime dataEntrega;
    QDateTime dataEmissao;
    QString valor;
    QString observacao;
    QString idEmpresaRavex;
    // Gross weight of each product of the order.
    std::vector<QString> pesosProdutos;
};

struct ItemPedidoFonteRavex {
    qint64 sequencialItemPedido = 0;
    qint64 sequencialProduto = 0;
    QString codigoProduto;
    QString descricao;
    QString unidadeMedidaIndea;
    QString pesoBruto;
    QString pesoLiquido;
    QString quantidade;
    QString valorUnitario;
    QString pedidoIntegracaoRavex;
    QString produtoIntegracaoRavex;
};

struct VeiculoFonteRavex {
    QString nomeProprietario;
    QString pesoKg;     // the type's capacity in kilograms
    QString cubagemM3;  // the type's capacity in cubic metres
    QString taraTipo;   // the largest tare among the type's equipment
    QString codigoTipo;
    QString cnpjCpfProprietario;
    QString idTipoRavex;
    QString idTransportadoraRavex;
    QString frota;
    QString placa;
    QString tara;  // the equipment's
    int eixos = 3;
    QString codigoProprietario;
    QString codigoEquipamento;
    QString idEquipamentoRavex;
};

struct ViagemFonteRavex {
    QString identificador;  // '' when the load list yields no trip
    QString temperaturaMinima = QStringLiteral("0");
    QString temperaturaMaxima = QStringLiteral("0");
    QString tipo = QStringLiteral("DIS");
    QString pesoBrutoTotal;
    QString pesoLiquidoTotal;
    QString valor;
    QString kmEstimado;
    QString quantidadeCaixas;
    QString idEmbarcadorRavex;
    QString unidadeId;
    QString transportadoraId;  // also the cooperative
    QString veiculoId;
    qint64 idMonitoramento = 0;
};

struct EntregaFonteRavex {
    QString sequencia;
    QString latitude;
    QString longitude;
    QString pesoBruto;
    QString pesoLiquido;
    QString tipoCliente;
    QString cidade;
    QString bairro;
    QString pontoReferenciaId;
    qint64 sequencialPedido = 0;
    qint64 idEntregaMonitoramento = 0;
};

struct NotaFonteRavex {
    QString numero;
    QString serie;
    QString pesoBruto;
    QString pesoLiquido;
    QString valor;
    QString quantidadeCaixas;
    std::optional<QString> numeroCte;  // only with an authorised CT-e
    QDateTime dataEmissaoCte;
    QString valorCte;
    QString remetenteId;
    QString idEntregaMonitoramento;
    qint64 idViagemMonitoramento = 0;
    QString idMonitoramentoNota;
    qint64 idNotaFiscal = 0;
};

struct ItemNotaFonteRavex {
    QString sequencia;
    QString referenciaItem;
    QString descricaoItem;
    QString unidade;
    QString valorUnitario;
    QString quantidade;
    QString pesoBruto;
    QString pesoLiquido;
    QString prioridade;
    QString produtoId;
    qint64 idItemNota = 0;
    QString idIntegracaoMonitoramento;
};

// The ERP rows that keep the service's ids.
enum class DestinoIdRavex {
    TipoCliente,
    Cliente,
    UfLocalEntrega,
    UfCliente,
    CidadeLocalEntrega,
    CidadeCliente,
    Produto,
    TipoFrota,
    Proprietario,
    Equipamento,
    Pedido,
    ItemPedido,
    Romaneio,
    EntregaPedido,
    NotaFiscal,
    ItemNota,
};

class BaseRavex {
public:
    virtual ~BaseRavex() = default;
    virtual std::optional<RecursoIntegracao> Recurso(const QString& nome) = 0;
    // One id stored (an empty text clears it) under the row's key.
    virtual void GravaId(DestinoIdRavex destino, const QString& chave, const QString& id) = 0;
    virtual void GravaLog(const RegistroLogViagem& registro) = 0;
    // The database server's current moment.
    virtual QDateTime AgoraServidor() = 0;
};

class OperacoesRavex {
public:
    OperacoesRavex(SessaoMonitoramento& sessao, BaseRavex& base) : s_(sessao), base_(base) {}

    // Registry. Stopping members fill the failure fields and abort; the
    // others return false.
    bool EnviarGrupoReferencia(const PedidoFonteRavex& p);
    bool ObterEstado(const PedidoFonteRavex& p);
    bool ObterCidade(const PedidoFonteRavex& p);
    bool EnviarPontoReferencia(const PedidoFonteRavex& p);
    bool AlterarPontoReferencia(const PedidoFonteRavex& p);
    bool EnviarProdutos(const ItemPedidoFonteRavex& item);
    bool EnviarTipoVeiculo(const VeiculoFonteRavex& v);
    bool LocalizarTransportadora(const VeiculoFonteRavex& v);
    bool EnviarVeiculo(const VeiculoFonteRavex& v);
    bool AlterarVeiculo(const VeiculoFonteRavex& v);
    bool existeTransportadora() const { return existeTransportadora_; }

    // Trip.
    bool EnviarPedido(const PedidoFonteRavex& p);
    bool EnviarItensPedido(const ItemPedidoFonteRavex& item);
    bool LocalizarViagemFaturada(const ViagemFonteRavex& v);
    bool EnviarViagemFaturada(const ViagemFonteRavex& v);
    bool LocalizarEntrega(const ViagemFonteRavex& v, const EntregaFonteRavex& e);
    bool EnviarEntrega(const ViagemFonteRavex& v, const EntregaFonteRavex& e);
    // The invoice, then its items without an id (`itens`), whatever they give.
    bool EnviarNotaFiscal(const NotaFonteRavex& n, const std::vector<ItemNotaFonteRavex>& itens);
    bool EnviarItemNotaFiscal(const NotaFonteRavex& n, const ItemNotaFonteRavex& item);
    // On success the ids of the load list's trip, its orders' deliveries,
    // its NF-e and their items are cleared.
    struct Cancelamento {
        std::vector<qint64> pedidos;
        std::vector<qint64> notas;
        std::vector<qint64> itensNota;
    };
    bool CancelarViagemFaturada(const ViagemFonteRavex& v, const Cancelamento& limpa);

    struct Chamada;

private:
    bool Executa(const Chamada& c);

    SessaoMonitoramento& s_;
    BaseRavex& base_;
    bool existeTransportadora_ = false;
};

// "2024-03-01T10:00:00.000Z" of a local moment.
QString DataIsoUtc(const QDateTime& local);
// The text with its first comma turned into a point.
QString VirgulaParaPonto(QString texto);

}  // namespace korva::integracoes::viagens
