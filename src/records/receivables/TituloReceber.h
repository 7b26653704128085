#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include "platform/core/Decimal.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/db/UpdateSQL.h"

namespace korva::registros {

// A title receivable (korva_fin.titulo_receber): one instalment a customer owes.
// The amounts stored as 0 when empty are plain decimals; the days are kept
// without time, the moments with it.
struct TituloReceber {
    qint64 sequencialTituloReceber = 0;
    QString numeroTitulo;
    QString numeroTituloBanco;  // the bank's number ("nosso número")
    QString nossoNumeroBcoCorrespondente;
    std::optional<qint64> codigoEmpresa, codigoEmpresaLocal, codigoEmpresaOrigem;
    std::optional<qint64> codigoCliente, codigoClienteEmitente, codigoCedente;
    std::optional<qint64> codigoRepresentante, codigoRepresentanteBaixa;
    QString codigoEmpenho;  // commitment or ledger account
    std::optional<qint64> codigoObjetoCusto;
    std::optional<qint64> sequencialEspecieTitulo, idEspecieCobranca, codigoTipoBaixa;
    std::optional<qint64> codigoBanco, sequencialContaCorrente, bancoCorrespondente, seqContaCorrespondente;
    std::optional<qint64> codigoIndice, codigoIndiceLucroPerda;
    std::optional<qint64> sequencialCobranca, sequencialNotaSaida, sequencialTransportadora, sequencialTituloAnterior,
        sequencialBordero, sequencialAd, sequencialRomaneio, idContrato, numeroRecnoDataflex;
    QDate dataEmissao, dataVencimentoOriginal, dataVencimento, dataDesconto, dataLucroPerda;
    QDateTime dataBaixa, dataReabertura, dataComissao, dataFechamentoCambio, dataIntegracao, dataBaixaPerda;
    platform::Decimal valor, multa, moraDiaria, desconto, abatimento, despesas, valorRecebido, comissao,
        valorLucroPerda, valorFechamentoCambio;
    std::optional<platform::Decimal> juros, jurosBanco, jurosCheque, jurosDinheiro, valorCambioFaturamento;
    qint64 termoResponsabilidade = 0, numeroCobranca = 0;
    std::optional<qint64> manual, retornadoCarteiraCobranca;
    // D various, P forecast, F billing, T contract, A advance, M monthly fee, O conversion.
    QString origem;
    QString situacao;            // boleto: 'G' generated, 'I' printed
    QString situacaoDuplicata;   // duplicate: 'G' generated, 'I' printed
    QString situacaoAprovacao;   // 'P' pending, 'N' awaiting, 'R' refused, 'A' or empty approved
    QString usuarioAprovacao;
    QDateTime dataAprovacao;
    QString justificativa, observacao, usuarioBaixa, usuarioReabertura;
    QString linhaDigitavelBoleto, idIntegracaoPlugboleto, tipoRemessa, supplierCodigoAutorizacao;
    // Written by the server when the row is inserted.
    QString usuarioCriacao;
    QDateTime dataCriacao;
    // The version of the row as read (korva.confere_versao); only the server
    // moves it.
    qint64 versaoRegistro = 0;

    bool operator==(const TituloReceber&) const = default;
};

// A boleto rendered for a title sent to the credit bureau
// (korva_fin.serasa_pefin_item): it is kept with the bureau's item.
struct BoletoItemSerasa {
    QByteArray boletoImpresso;
    QString nomeArquivo, linhaDigitavel, localPagamento;
    QStringList linhasInstrucao;  // up to eight
};

// The only writer of korva_fin.titulo_receber. Every write runs inside the
// caller's transaction.
class TitulosReceber {
public:
    explicit TitulosReceber(platform::db::Database& banco) : banco_(banco) {}

    void Insere(platform::db::Transaction& transacao, const TituloReceber& titulo);
    // Writes what differs from the title as read, on the key as read.
    void Atualiza(platform::db::Transaction& transacao, const TituloReceber& comoLido, const TituloReceber& novo);
    void Exclui(platform::db::Transaction& transacao, const TituloReceber& comoLido);
    std::optional<TituloReceber> Le(qint64 sequencialTituloReceber);

    // A printed boleto: its bank number, and a title still at 'G' becomes 'I'.
    void MarcaBoletoImpresso(platform::db::Transaction& transacao, qint64 sequencialTituloReceber,
                             qint64 numeroTituloBanco);
    // A printed duplicate: 'G' becomes 'I', any other situation stays.
    void MarcaDuplicataImpressa(platform::db::Transaction& transacao, qint64 sequencialTituloReceber);
    // Sent for approval or back to editing: the new situation, no approver.
    void AlteraSituacaoAprovacao(platform::db::Transaction& transacao, qint64 sequencialTituloReceber,
                                 const QString& situacao);
    void GravaLinhaDigitavel(platform::db::Transaction& transacao, qint64 sequencialTituloReceber,
                             const QString& linhaDigitavel);
    // The boleto of a credit-bureau item; the item must exist.
    void GravaBoletoItemSerasa(platform::db::Transaction& transacao, qint64 idSerasaPefinItem,
                               const BoletoItemSerasa& boleto);
    // The credit-bureau item no longer names the temporary title of its boleto.
    void LiberaTituloGeradoSerasa(platform::db::Transaction& transacao, qint64 idSerasaPefinItem);
    // The boleto web service registered the title.
    void GravaRegistroBoleto(platform::db::Transaction& transacao, qint64 sequencialTituloReceber,
                             const QString& idIntegracao, const QString& tipoRemessa);
    // A cancelled receipt leaves the title open again.
    void DesfazBaixa(platform::db::Transaction& transacao, qint64 sequencialTituloReceber);
    void AlteraEmpresaLocal(platform::db::Transaction& transacao, qint64 sequencialTituloReceber,
                            qint64 codigoEmpresaLocal);

    // Update objects: the titles list's (the key in field CHAVE, MANUAL from
    // ORIGEM) and the conversion dialog's destination titles.
    static void PreparaListaTitulos(platform::db::UpdateSQL& atualizacao);
    static void PreparaTitulosConversao(platform::db::UpdateSQL& atualizacao);

private:
    void Executa(platform::db::Transaction& transacao, const QString& texto, qint64 sequencialTituloReceber,
                 bool exigeTitulo, const std::function<void(platform::db::Query&)>& liga = {});

    platform::db::Database& banco_;
};

}  // namespace korva::registros
