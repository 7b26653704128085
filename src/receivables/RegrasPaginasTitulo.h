#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

// Rules of the detail window's further pages that need no window: the
// receipt history merged from its five sources, the "Liquidado" rows of the
// currency summary, which boleto buttons may be used, who may change or
// delete a comment, and the invoice guard of the boleto operations.
namespace korva::titulo_receber {

// Where a history line comes from.
enum class FonteHistorico { Recebimento, Cheque, Fatura, FaturaWorkflow, Titulo };

struct LinhaHistorico {
    FonteHistorico fonte = FonteHistorico::Recebimento;
    QDate data;
    QVariant dataLiquidacao;  // Null for cheques, invoices and the title itself
    QVariant tipoBaixa;
    QString descricaoBaixa;
    QString especie;
    QVariant documento;
    QVariant banco;
    QString agencia;
    QVariant conta;
    QString situacao;
    QVariant idTransacaoLiquidacao;
    QString cifra;
    platform::Decimal valor, acrescimos, descontos, valorLiquido, valorCotacao;
    QString usuario;
    QDateTime dataCriacao;
    QVariant numeroComprovanteRetencao;
    QVariant dataPagamento;
    QVariant numeroFatura;
    QString observacao;
};

// The title as the history needs it (its own "BAI" line).
struct TituloDoHistorico {
    QVariant numeroTitulo;
    QDate dataBaixa;  // null: not settled
    platform::Decimal valor, valorRecebido;
    QString cifra;
    QString usuarioBaixa;
    QVariant codigoTransacao;
};

// The lines of the five sources, each as read; the title's own line is made
// here when it is settled and none of the first three sources has a row.
struct FontesHistorico {
    std::vector<LinhaHistorico> recebimentos, cheques, faturas, faturasWorkflow;
    TituloDoHistorico titulo;
};

// "Aprovação", or "Aguardando Aprovação" for invoice receipts awaiting it.
QString SituacaoDaFonte(FonteHistorico fonte);
// The currency of an invoice receipt: the title's index when it is one of the
// two configured foreign currencies, else the national one.
QString CifraDaFatura(const QString& indiceTitulo, const QString& estrangeira1, const QString& estrangeira2,
                      const QString& nacional);
// The receipt history ordered by DATA, BANCO (the order of the sources kept
// between equal keys); first 240 characters of an invoice's observation.
std::vector<LinhaHistorico> HistoricoRecebimento(const FontesHistorico& fontes);

// The two "Liquidado" rows of the currency summary.
struct ConfigResumo {
    QString estrangeira1, estrangeira2;        // symbols of MOEDA_ESTRANGEIRA1/2 of the configuration
    int contaMoedaInternacional = 0;           // CONTA_MOEDA_INTERNACIONAL
    QString moedaInternacional1, moedaInternacional2;  // the title's receipt currencies other than national
};
struct LinhasLiquidado {
    bool primeira = false, segunda = false;
    QString legendaPrimeira, legendaSegunda;  // "Liquidado (" symbol ") "
};
LinhasLiquidado LinhasDoResumo(const ConfigResumo& c);
// Net received in a foreign currency: without CONTA_MOEDA_INTERNACIONAL the
// configured currency's sum, or the receipt currency's when that one is 0;
// with it, always the receipt currency's.
platform::Decimal LiquidoEstrangeiro(int contaMoedaInternacional, const platform::Decimal& somaConfigurada,
                                     const platform::Decimal& somaDoRecebimento);
// A caption with a currency symbol appended: "Liquidado (US$) ".
QString LegendaComCifra(const QString& legenda, const QString& cifra);

// The five boleto buttons of page "Boleto".
struct BotoesBoleto {
    bool visualiza = false, envia = false, atualizar = false, substituir = false, complementar = false;
};
struct TituloDoBoleto {
    bool temEspecieCobranca = false;
    bool temNotaSaida = false;
    QString calculoFaturamento;   // CALCULO_FATURAMENTO of the configuration
    QString tipoEspecieCobranca;  // TIPO of the collection species
    QString origem;
    bool autorizacaoSupplier = false;  // a supplier authorisation code is set
};
BotoesBoleto BotoesDoBoleto(const TituloDoBoleto& t);

// Comments: only the creator changes one; deleting follows the sales parameters.
bool PodeAlterarComentario(const QString& usuarioDoComentario, const QString& usuarioConectado);
struct ParametrosExclusaoComentario {
    int permiteUsuarioExcluir = 0;  // BO_PERMITE_USUARIO_EXCLUIR
    int permiteOutrosExcluir = 0;   // BO_PERMITE_OUTROS_EXCLUIR
    bool usuarioDeCobranca = false; // listed in PARAMETROS_USUARIO_COBRANCA for the company
};
bool PodeExcluirComentario(const ParametrosExclusaoComentario& p, const QString& usuarioDoComentario,
                           const QString& usuarioConectado);
// The grid shows the first 200 characters of a comment.
QString ComentarioNaGrade(const QString& comentario);

// An observation line posted without its day or value is removed again.
bool LinhaObservacaoIncompleta(const QVariant& dia, const QVariant& valor);

// A fully received title shows today's rate as 0.
bool ZeraCotacaoHoje(const platform::Decimal& valorAberto, const platform::Decimal& liquidoN,
                     const platform::Decimal& liquidoE1, const platform::Decimal& liquidoE2);

// Page "Negociação": which radio button a bordero selects.
enum class NegociadoCom { Nenhum, Banco, Factoring };
NegociadoCom NegociacaoDoBordero(const QVariant& empresaColigada, const QVariant& codigoBanco,
                                 const QVariant& codigoFactoring);

// The commission-transfer panel's text: one line per destination title.
struct TituloTransferido {
    QString numero;
    QVariant chave;
};
QString TextoComissaoTransferida(const std::vector<TituloTransferido>& titulos);

// The NF-e of the title's outgoing invoice (first row), for the boleto guard.
struct NotaDoTitulo {
    QString situacao;
    QVariant numeroDocumento;
};
// Null when the boleto may go on (no invoice, or it is authorised "A");
// else the refusal: the headless text, or the box text with its closing.
std::optional<QString> RecusaSituacaoNota(const std::optional<NotaDoTitulo>& nota, bool semTela);

}  // namespace korva::titulo_receber
